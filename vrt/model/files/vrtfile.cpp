#include "vrt/model/files/vrtfile.h"

#include "cmn/core/cmnlog.h"
#include "cmn/core/cmnstream.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <wx/intl.h>

namespace {

constexpr char magic[7] = {'V', 'i', 'n', 't', 'r', 'e', 'x'};
// The first version with the container flags byte.
constexpr int flagsVersion = 2200;
// The versions from which a part of the body is present or changed its form.
constexpr int importFlagVersion = 2190;     // the imported-text flag
constexpr int potentialVersion = 2171;      // the potential block
constexpr int fiveConditionsVersion = 2170; // the filter condition, equals per condition
constexpr int base4Version = 2150;          // sort details, pooling, eight tips to a word
constexpr int probabilityVersion = 2130;    // the probability condition
constexpr int utf8Version = 2123;           // texts in UTF-8
constexpr int filterVersion = 2122;         // 32-bit line counts, filter sets, removed lines
constexpr int conditionsVersion = 211;      // the conditions
constexpr int allMatchesVersion = 210;      // a record for every match of both counts
constexpr int distributionVersion = 200;    // the stored distribution, 32-bit odds
constexpr int knownVersions[] = {121,  200,  210,  211,  212,  2122, 2123, 2124,
                                 2130, 2134, 2150, 2170, 2171, 2190, 2200};

constexpr int maxLines = 0x0FFFFFFF;
// Lines to calculate above this are kept only together with a stored distribution of as many.
constexpr int plainLinesLimit = 10000;
// A stored distribution from this size on marks a document of a version without the
// imported-text flag as imported.
constexpr int importedLinesFrom = 1001;
constexpr int conditions = 5;
constexpr int linesPerWord = 8;
constexpr int oldLinesPerWord = 10;
// Before version 2170 the tries were reset to this on reading.
constexpr int oldTriesReset = 10;
constexpr int linesPerBitmapWord = 32;

// The fields of a body, written one after the other; the first failure sticks.
class FieldWriter {
public:
    explicit FieldWriter(wxOutputStream& stream) : stream(stream) {}

    void Short(int value) { Put(value, 1, 2); }
    void Long(int value) { Put(value, 1, 4); }
    void Word(unsigned value) { Put(static_cast<int>(value), 0, 2); }
    void Flag(bool value) { Short(value ? 1 : 0); }
    void Text(const wxString& text) { ok = ok && filewritestringUTF8(stream, text) == 0; }
    template <typename Values> void Shorts(const Values& values, int count) {
        for (int i = 0; i < count; ++i) {
            Short(values[i]);
        }
    }
    template <typename Values> void Flags(const Values& values, int count) {
        for (int i = 0; i < count; ++i) {
            Flag(values[i]);
        }
    }
    // A record that writes itself: 0 on success.
    void Record(int result) { ok = ok && result == 0; }
    void Bitmap(std::uint32_t word) { ok = ok && filewrite(stream, &word, 4, 0, 4) == 0; }

    wxOutputStream& stream;
    bool ok = true;

private:
    void Put(int value, unsigned isSigned, unsigned width) {
        ok = ok && filewrite(stream, &value, sizeof value, isSigned, width) == 0;
    }
};

// The fields of a body, read one after the other; a failed read or a value out of its range
// sticks, and the fields after it read as 0.
class FieldReader {
public:
    FieldReader(wxInputStream& stream, int version) : stream(stream), version(version) {}

    int Short() { return Get(1, 2); }
    int Long() { return Get(1, 4); }
    unsigned Word() { return static_cast<unsigned>(Get(0, 2)) & 0xFFFF; }
    // A flag keeps the low byte of its 16 bits.
    bool Flag() { return (Short() & 0xFF) != 0; }
    int Short(int lowest, int highest) { return Check(Short(), lowest, highest); }
    int Long(int lowest, int highest) { return Check(Long(), lowest, highest); }
    // A text in the form of the file's version.
    wxString Text() {
        wxString text;
        if (version >= utf8Version) {
            ok = ok && filereadstringUTF8(stream, text) == 0;
        } else {
            ok = ok && filereadstring(stream, &text, 0, 1) == 0;
        }
        return text;
    }
    template <typename Values> void Shorts(Values& values, int count) {
        for (int i = 0; i < count; ++i) {
            values[i] = Short();
        }
    }
    template <typename Values> void Flags(Values& values, int count) {
        for (int i = 0; i < count; ++i) {
            values[i] = Flag();
        }
    }
    void Record(int result) { ok = ok && result == 0; }
    std::uint32_t Bitmap() {
        std::uint32_t word = 0;
        ok = ok && fileread(stream, &word, 4, 0, 4) == 0;
        return word;
    }
    void Fail() { ok = false; }
    // Whether the rest of the stream can hold `bytes` more; a stream that does not know its
    // length is trusted, and the reads then find out.
    bool Holds(long long bytes) const {
        const wxFileOffset length = stream.GetLength();
        const wxFileOffset position = stream.TellI();
        return length == wxInvalidOffset || position == wxInvalidOffset ||
               bytes <= static_cast<long long>(length - position);
    }
    void Require(long long bytes) { ok = ok && Holds(bytes); }

    wxInputStream& stream;
    const int version;
    bool ok = true;

private:
    int Get(unsigned isSigned, unsigned width) {
        int value = 0;
        ok = ok && fileread(stream, &value, sizeof value, isSigned, width) == 0;
        return ok ? value : 0;
    }
    int Check(int value, int lowest, int highest) {
        if (value < lowest || value > highest) {
            ok = false;
        }
        return value;
    }
};

int bitmapwords(int lines) {
    return lines > 0 ? (lines - 1) / linesPerBitmapWord + 1 : 0;
}

// The line shown at each position: the order of the document's sort setting when it has been
// built, else the order of the line numbers.
std::vector<int> shownorder(const TipsDocumentModel& doc) {
    const int kind = std::clamp(doc.iSortKind, 0, int{sortUnsorted});
    int slot = g_sortindex[kind] + doc.aiSortOptions[kind];
    if (slot < 0 || slot >= sortSlotCount || !doc.abSlotValid[slot]) {
        slot = unsortedSlot;
    }
    std::vector<int> order(static_cast<std::size_t>(std::max(doc.iCalcLines, 0)));
    for (std::size_t position = 0; position < order.size(); ++position) {
        order[position] = doc.apLines[position]->aiSortSlot[slot];
    }
    return order;
}

// ---- writing ----

// The matches of the stored distribution. A count outside 2..20 could not be read back; the
// document's own matches take its place, as in a document without a distribution.
int storedcalcmatches(const TipsDocumentModel& doc) {
    return doc.iCalcMatches >= 2 && doc.iCalcMatches <= maxMatches ? doc.iCalcMatches
                                                                   : doc.iMatches;
}

void writematch(FieldWriter& out, const Match& match, const std::vector<int>& order) {
    out.Text(match.strName);
    out.Shorts(match.aiChance, 2);
    out.Shorts(match.aiChanceCalc, 2);
    out.Shorts(match.aiEnteredChance, 2);
    out.Flag(match.bHasTips);
    out.Shorts(match.aiTargetCount, 3);
    out.Short(match.iResult);
    out.Flag(match.bInterim);
    out.Text(match.strNotes);
    out.Flag(match.bDuplicates);
    out.Flag(match.bDuplicatesCalc);
    out.Short(match.iOverbetting);
    out.Short(match.iOverbettingCalc);
    out.Short(match.iPoolEmptyTips);
    out.Flag(match.bPooled);
    out.Short(match.iPoolWeight);
    out.Short(static_cast<int>(match.aQuotes.size()));
    for (const Quote& quote : match.aQuotes) {
        out.Long(quote.iOdds1);
        out.Long(quote.iOddsX);
        out.Long(quote.iOdds2);
    }
    if (!match.bHasTips) {
        return;
    }
    // Eight lines to a word in base 4, the first line of a group the highest digit.
    for (std::size_t first = 0; first < order.size(); first += linesPerWord) {
        const std::size_t last = std::min(first + linesPerWord, order.size());
        unsigned word = 0;
        for (std::size_t position = first; position < last; ++position) {
            word = word * 4 + (match.pcTips[static_cast<std::size_t>(order[position])] & 3);
        }
        out.Word(word);
    }
}

void writepotential(FieldWriter& out, const TipsDocumentModel& doc, int matches) {
    out.Record(doc.psApplied.Write(out.stream, matches));
    if (!doc.psApplied.bPresent) {
        return;
    }
    out.Record(doc.psStored.Write(out.stream, matches));
    for (int k = 0; k <= matches; ++k) {
        for (const std::uint32_t count : doc.aiStoredPotentialCounts[k]) {
            out.Long(static_cast<int>(count));
        }
    }
    for (const auto& details : doc.aiStoredPotentialDetails) {
        for (int k = 0; k <= matches; ++k) {
            out.Long(details[k]);
        }
    }
    out.Flag(doc.bPotentialDistributionChanged);
    out.Flag(doc.bPotentialConditionsChanged);
    out.Flag(doc.bPotentialDecimationChanged);
    out.Flags(doc.abStoredPotentialConditions, 4);
}

// ---- reading ----

bool ispermutation(const std::array<int, 6>& order) {
    std::array<bool, conditions> seen{};
    for (int i = 0; i < conditions; ++i) {
        if (order[i] < 0 || order[i] >= conditions || seen[order[i]]) {
            return false;
        }
        seen[order[i]] = true;
    }
    return true;
}

// Unset (both -1), or per mille values that leave the draw a chance of its own.
bool validchances(const ChancePair& chances) {
    if (chances[0] == -1 && chances[1] == -1) {
        return true;
    }
    return chances[0] >= 0 && chances[1] >= 0 && chances[0] + chances[1] <= 1000;
}

bool validodds(int odds) {
    return odds == -1 || (odds >= 100 && odds <= 3200000);
}

void readsizes(FieldReader& in, TipsDocumentModel& doc) {
    const int version = in.version;
    const bool wideCounts = version >= filterVersion;
    doc.iMatches = in.Short(2, maxMatches);
    doc.iLines = wideCounts ? in.Long(1, maxLines) : in.Short(1, maxLines);
    doc.bTipsFitChances = in.Flag();
    if (version >= distributionVersion) {
        doc.bHasDistribution = in.Flag();
        doc.iCalcLines = wideCounts ? in.Long() : in.Short();
        if (doc.iCalcLines != -1 && (doc.iCalcLines < 1 || doc.iCalcLines > maxLines)) {
            in.Fail();
        }
        doc.iCalcMatches = in.Short(2, maxMatches);
    }
    if (version >= distributionVersion && version < base4Version) {
        in.Short(0, maxMatches); // matches with chances, recounted after loading
    }
    doc.iSortKind = in.Short();
    if (version >= base4Version) {
        in.Shorts(doc.aiSortOptions, 4);
    } else {
        doc.aiSortOptions = {0, 0, 0, 0};
    }
    if (version >= distributionVersion && version <= probabilityVersion) {
        in.Short(0, 1); // a flag of no use today
    }
    if (version >= distributionVersion) {
        doc.iTipNotation = in.Short();
    }
    doc.iLinesPerTicket = in.Short(2, 14);
    doc.iRounds = in.Short(1, 1000);
    const int triesTop = version >= fiveConditionsVersion ? 100 : 10000;
    doc.iUnsuccessfulTries = in.Short(2, triesTop);
    doc.iDifference = in.Short(0, 100);
    doc.iExtraTries = in.Short(0, triesTop);
}

// The equals limit that versions before 2170 kept for all conditions, and its value at the last
// calculation.
struct CommonEquals {
    int iLimit = 2;
    int iLimitCalc = -1;
};

void readconditions(FieldReader& in, TipsDocumentModel& doc, CommonEquals& equals) {
    const int version = in.version;
    if (version < conditionsVersion) {
        return;
    }
    const int stored = version < probabilityVersion      ? 3
                       : version < fiveConditionsVersion ? 4
                                                         : conditions;
    in.Flags(doc.abCondEnabled, stored);
    if (version < fiveConditionsVersion) {
        std::array<int, conditions> dropped{};
        in.Shorts(dropped, stored);
    }
    in.Shorts(doc.aiCondInForceCalc, stored);
    doc.bCondAsCounts = in.Flag();
    in.Shorts(doc.aiCondRange, 12);
    in.Shorts(doc.aiCondLimitsCalc, 12);
    if (version >= probabilityVersion) {
        doc.bProbPerMille = in.Flag();
        doc.aiProbMin[0] = in.Short();
        doc.aiProbMin[1] = in.Short();
        doc.aiProbMax[0] = in.Short();
        doc.aiProbMax[1] = in.Short();
    }
    if (version >= fiveConditionsVersion) {
        in.Shorts(doc.aiCondEquals, 6);
        in.Shorts(doc.aiCondEqualsCalc, 6);
        in.Shorts(doc.aiCondOrder, 6);
        in.Shorts(doc.aiCondOrderCalc, 6);
        CountedResultSelection dropped;
        in.Record(dropped.Read(in.stream, doc.iMatches));
        in.Record(dropped.Read(in.stream, doc.iCalcMatches));
    } else {
        equals.iLimit = in.Short();
        equals.iLimitCalc = in.Short();
    }
}

void readpooling(FieldReader& in, TipsDocumentModel& doc) {
    if (in.version >= base4Version) {
        doc.bOverbetting = in.Flag();
        doc.bOverbettingCalc = in.Flag();
        doc.bPooling = in.Flag();
        doc.iPooledMatches = in.Short();
        doc.iFloatingMatches = in.Short();
        doc.bPoolingActive = in.Flag();
        doc.iPoolingHeuristic = in.Short();
    } else {
        doc.bOverbetting = doc.bOverbettingCalc = false;
        doc.bPooling = doc.bPoolingActive = false;
        doc.iPooledMatches = doc.iFloatingMatches = doc.iPoolingHeuristic = 0;
    }
    if (in.version >= importFlagVersion) {
        doc.bFromTextImport = in.Flag();
    }
}

wxString oldtriespage() {
    wxString page = _("Options");
    page.Replace("&", "");
    return page;
}

// Versions before 2170 allowed up to 10000 unsuccessful and extra tries; both are reset, and
// each changed value is logged. Returns the number of changed values.
int resettries(TipsDocumentModel& doc) {
    int updated = 0;
    const auto reset = [&](int& value, wxString label) {
        if (value != oldTriesReset) {
            label.Replace("&", "");
            logmessage(_("%s - '%s': Value updated from %d to %d"), oldtriespage(), label, value,
                       oldTriesReset);
            ++updated;
        }
        value = oldTriesReset;
    };
    reset(doc.iUnsuccessfulTries, _("&Unsuccessful Tries"));
    reset(doc.iExtraTries, _("E&xtra Tries"));
    return updated;
}

// The settings that an older file lacks get the values that make it behave as today's.
void migrate(TipsDocumentModel& doc, int version, const CommonEquals& equals) {
    if (version <= allMatchesVersion) {
        std::fill(doc.abCondEnabled.begin(), doc.abCondEnabled.begin() + 4, false);
        // Each range spans everything: from none to all tips of the line.
        const int top = doc.bCondAsCounts ? doc.iMatches : 100;
        for (std::size_t i = 0; i < doc.aiCondRange.size(); i += 2) {
            doc.aiCondRange[i] = 0;
            doc.aiCondRange[i + 1] = top;
        }
    }
    if (version < fiveConditionsVersion) {
        std::fill(doc.aiCondEquals.begin(), doc.aiCondEquals.begin() + conditions, equals.iLimit);
        std::fill(doc.aiCondEqualsCalc.begin(), doc.aiCondEqualsCalc.begin() + conditions,
                  equals.iLimitCalc);
        for (int c = 0; c < conditions; ++c) {
            doc.aiCondOrder[c] = c;
            doc.aiCondOrderCalc[c] = c;
        }
    }
}

// After the permutation check: what depends on the probability form and on the stored lines.
void migratelate(TipsDocumentModel& doc, int version) {
    if (version < probabilityVersion) {
        const int top = doc.bProbPerMille ? 1000 : 100;
        doc.aiProbMin = {0, 0};
        doc.aiProbMax = {top, top};
        doc.abCondEnabled[3] = false;
        doc.aiCondInForceCalc[3] = 0;
    }
    if (version < importFlagVersion) {
        doc.bFromTextImport = version >= distributionVersion && doc.iCalcLines >= importedLinesFrom;
    }
    // Without a distribution the matches of the last calculation are the document's matches,
    // as in a new document.
    if (version < distributionVersion) {
        doc.iTipNotation = 0;
        doc.bHasDistribution = doc.bTipsFitChances;
        doc.iCalcMatches = doc.iMatches;
        doc.iCalcLines = doc.bHasDistribution ? doc.iLines : -1;
    }
}

// Values that only need a correction are corrected; a priority order that is no permutation
// fails the read.
void normalise(FieldReader& in, TipsDocumentModel& doc) {
    doc.iSortKind = std::clamp(doc.iSortKind, 0, int{sortUnsorted});
    doc.aiSortOptions[0] = std::clamp(doc.aiSortOptions[0], 0, 5);
    doc.aiSortOptions[1] = std::clamp(doc.aiSortOptions[1], 0, 1);
    doc.aiSortOptions[2] = std::clamp(doc.aiSortOptions[2], 0, 3);
    doc.aiSortOptions[3] = 0;
    if (doc.iTipNotation < 0 || doc.iTipNotation > 4) {
        doc.iTipNotation = 0;
    }
    for (int c = 0; c < conditions; ++c) {
        if (doc.aiCondEquals[c] == -1) {
            doc.aiCondEquals[c] = 2;
            doc.aiCondEqualsCalc[c] = 2;
        }
        doc.aiCondEquals[c] = std::clamp(doc.aiCondEquals[c], 0, maxMatches);
        doc.aiCondEqualsCalc[c] = std::clamp(doc.aiCondEqualsCalc[c], -1, maxMatches);
        doc.aiCondInForceCalc[c] = std::clamp(doc.aiCondInForceCalc[c], 0, 1);
    }
    if (!ispermutation(doc.aiCondOrder) || !ispermutation(doc.aiCondOrderCalc)) {
        in.Fail();
    }
    // The copies of the last calculation stay -1 until the document is calculated.
    const int probabilityTop = doc.bProbPerMille ? 1000 : 100;
    for (int* limit : {&doc.aiProbMin[1], &doc.aiProbMax[1]}) {
        *limit = std::clamp(*limit, 0, probabilityTop);
    }
    for (int* limit : {&doc.aiProbMin[0], &doc.aiProbMax[0]}) {
        *limit = *limit == -1 ? -1 : std::clamp(*limit, 0, probabilityTop);
    }
    const int rangeTop = doc.bCondAsCounts ? maxMatches : 100;
    for (int& bound : doc.aiCondRange) {
        bound = std::clamp(bound, 0, rangeTop);
    }
    doc.iPooledMatches = std::clamp(doc.iPooledMatches, 0, maxMatches);
    doc.iFloatingMatches = std::clamp(doc.iFloatingMatches, 0, maxMatches);
    doc.iPoolingHeuristic = std::clamp(doc.iPoolingHeuristic, 0, 4);
    migratelate(doc, in.version);
    // A count that cannot be replaced by the stored lines stays, so that the file can be read
    // again.
    if (doc.iLines > plainLinesLimit && doc.iLines != doc.iCalcLines && doc.iCalcLines > 0) {
        doc.iLines = doc.iCalcLines;
    }
}

// Line storage for the stored lines, and for the lines to calculate up to the plain limit: a
// larger count without as many stored lines gets its storage when lines are calculated. It is
// allocated once the match records have been read, and only for lines that the body holds: the
// rest of the body must take the removed-lines bitmap, four bytes per 32 lines, and stored lines
// beyond the plain limit must have come with their tips.
bool allocatelines(FieldReader& in, TipsDocumentModel& doc, bool tipsRead) {
    const int bitmap = in.version >= filterVersion ? bitmapwords(doc.iCalcLines) : 0;
    if (!in.ok || !in.Holds(4LL * bitmap) || (doc.iCalcLines > plainLinesLimit && !tipsRead)) {
        return false;
    }
    const int lines = doc.iLines;
    doc.iLines = std::min(lines, std::max(plainLinesLimit, doc.iCalcLines));
    bool allocated = false;
    try {
        allocated = doc.ResizeMatchLines();
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    doc.iLines = lines;
    return allocated;
}

// The tip column grows with the words read, never ahead of them.
void growcolumn(Match& match, int lines) {
    if (match.pcTips.size() < static_cast<std::size_t>(lines)) {
        match.pcTips.resize(static_cast<std::size_t>(lines), tipNone);
    }
}

// Eight lines to a word in base 4 from version 2150 on, ten lines in base 3 before; the first
// line of a group is the highest digit.
void readtips(FieldReader& in, const TipsDocumentModel& doc, Match& match) {
    const int lines = doc.iCalcLines;
    const bool base4 = in.version >= base4Version;
    const int perWord = base4 ? linesPerWord : oldLinesPerWord;
    const unsigned base = base4 ? 4 : 3;
    in.Require(2LL * ((lines + perWord - 1) / perWord));
    for (int first = 0; in.ok && first < lines; first += perWord) {
        const int count = std::min(perWord, lines - first);
        unsigned word = in.Word();
        if (!in.ok) {
            return;
        }
        growcolumn(match, first + count);
        for (int position = first + count - 1; position >= first; --position) {
            match.SetTip(position, static_cast<unsigned char>(word % base));
            word /= base;
        }
        // A base-3 word beyond its number of digits is damaged.
        if (word != 0) {
            in.Fail();
        }
    }
}

// What the tips of a match read give its lines and its counts, once the lines are allocated:
// every empty tip is counted at its line, a pooled match without tips gives every line an empty
// tip, and the chances of an imported text file follow the tip counts.
void finishmatch(TipsDocumentModel& doc, Match& match) {
    if (match.bHasTips && doc.iCalcLines > 0) {
        for (int line = 0; line < doc.iCalcLines; ++line) {
            if (match.pcTips[static_cast<std::size_t>(line)] == tipEmpty) {
                ++doc.apLines[static_cast<std::size_t>(line)]->iEmptyTips;
            }
        }
        match.CountTips();
    } else if (match.bHasTips) {
        match.aiTipCount = {0, 0, 0};
        match.iEmptyCounted = 0;
    } else {
        if (match.bPooled) {
            for (const auto& line : doc.apLines) {
                ++line->iEmptyTips;
            }
        }
        match.aiTipCount = {-1, -1, -1};
        match.iEmptyCounted = -1;
    }
    if (doc.bFromTextImport && match.bHasTips) {
        match.ChancesFromTips();
    }
}

// Before version 200 an odds entry was three 16-bit values and a text of no use today.
Quote readquote(FieldReader& in, TipsDocumentModel& doc) {
    Quote quote;
    quote.pDocument = &doc;
    if (in.version >= distributionVersion) {
        quote.iOdds1 = in.Long();
        quote.iOddsX = in.Long();
        quote.iOdds2 = in.Long();
    } else {
        quote.iOdds1 = in.Short();
        quote.iOddsX = in.Short();
        quote.iOdds2 = in.Short();
        in.Text();
    }
    if (!validodds(quote.iOdds1) || !validodds(quote.iOddsX) || !validodds(quote.iOdds2)) {
        in.Fail();
    }
    return quote;
}

void readmatch(FieldReader& in, TipsDocumentModel& doc, Match& match) {
    const int version = in.version;
    match.strName = in.Text();
    match.aiChance = {in.Short(), in.Short()};
    match.aiChanceCalc =
        version >= conditionsVersion ? ChancePair{in.Short(), in.Short()} : match.aiChance;
    if (version >= distributionVersion) {
        match.aiEnteredChance = {in.Short(), in.Short()};
    }
    if (!validchances(match.aiChance) || !validchances(match.aiChanceCalc) ||
        !validchances(match.aiEnteredChance)) {
        in.Fail();
    }
    match.bHasTips = version >= distributionVersion ? in.Flag() : true;
    if (version >= conditionsVersion) {
        match.aiTargetCount = {in.Short(), in.Short(), in.Short()};
    }
    match.iResult = in.Short();
    if (match.iResult < -1 || match.iResult > tipAway) {
        match.iResult = -1;
    }
    if (version >= base4Version) {
        match.bInterim = in.Flag();
    }
    match.strNotes = in.Text();
    if (version >= conditionsVersion) {
        match.bDuplicates = in.Flag();
        match.bDuplicatesCalc = in.Flag();
    }
    if (version >= base4Version) {
        match.iOverbetting = std::clamp(in.Short(), -10, 10);
        match.iOverbettingCalc = std::clamp(in.Short(), -10, 10);
        match.iPoolEmptyTips = std::clamp(in.Short(), 0, std::max(doc.iLines, 0));
        match.bPooled = in.Flag();
        match.iPoolWeight = in.Short();
    }
    const int quotes = in.Short(0, 32767);
    in.Require((version >= distributionVersion ? 12LL : 8LL) * quotes);
    match.aQuotes.clear();
    for (int q = 0; in.ok && q < quotes; ++q) {
        match.aQuotes.push_back(readquote(in, doc));
    }
    // The chances of an early file without odds were the chances entered.
    if (version < distributionVersion && match.aQuotes.empty()) {
        match.aiEnteredChance = match.aiChance;
    }
    if (!in.ok) {
        return;
    }
    match.ApplyOverbetting();
    match.ApplyOverbettingCalc();
    if (match.bHasTips && doc.iCalcLines > 0) {
        readtips(in, doc, match);
    }
}

// The match records of the version; returns the matches that had a record.
std::vector<Match*> readmatches(FieldReader& in, TipsDocumentModel& doc) {
    const int matches = in.version < distributionVersion ? doc.iMatches
                        : in.version < allMatchesVersion ? doc.iCalcMatches
                                                         : std::max(doc.iMatches, doc.iCalcMatches);
    std::vector<Match*> read;
    for (int m = 0; in.ok && m < matches; ++m) {
        // Before version 200 a marker of 0 stands for a match without a record.
        if (in.version < distributionVersion && in.Short() == 0) {
            continue;
        }
        readmatch(in, doc, doc.aMatches[m]);
        read.push_back(&doc.aMatches[m]);
    }
    return read;
}

void readbitmap(FieldReader& in, TipsDocumentModel& doc) {
    const int lines = doc.iCalcLines;
    for (int word = 0; in.ok && word < bitmapwords(lines); ++word) {
        const std::uint32_t bits = in.Bitmap();
        const int first = word * linesPerBitmapWord;
        for (int k = 0; k < linesPerBitmapWord && first + k < lines; ++k) {
            if ((bits >> k) & 1) {
                doc.apLines[static_cast<std::size_t>(first + k)]->cDecimation |= 1;
            }
        }
    }
}

void readpotential(FieldReader& in, TipsDocumentModel& doc, int matches) {
    in.Record(doc.psApplied.Read(in.stream, matches));
    if (!in.ok || !doc.psApplied.bPresent) {
        return;
    }
    in.Record(doc.psStored.Read(in.stream, matches));
    doc.psSearched.CopyFrom(&doc.psStored);
    for (int k = 0; k <= matches; ++k) {
        for (std::uint32_t& count : doc.aiStoredPotentialCounts[k]) {
            count = static_cast<std::uint32_t>(in.Long());
        }
    }
    doc.aiPotentialCounts = doc.aiStoredPotentialCounts;
    doc.aiStoredPotentialDetails = {};
    for (auto& details : doc.aiStoredPotentialDetails) {
        for (int k = 0; k <= matches; ++k) {
            details[k] = in.Long();
        }
    }
    doc.aiPotentialDetails = doc.aiStoredPotentialDetails;
    doc.bPotentialDistributionChanged = in.Flag();
    doc.bPotentialConditionsChanged = in.Flag();
    doc.bPotentialDecimationChanged = in.Flag();
    in.Flags(doc.abStoredPotentialConditions, 4);
    doc.abPotentialConditions = doc.abStoredPotentialConditions;
    if (in.ok && !doc.bPotentialDistributionChanged) {
        doc.iPotentialStatus = 0;
    }
}

} // namespace

int writevrtheader(wxOutputStream& stream, const VrtHeader& header) {
    stream.Write(magic, sizeof magic);
    if (!stream.IsOk()) {
        return 1;
    }
    if (filewrite(stream, &header.iVersion, sizeof header.iVersion, 1, 2) != 0) {
        return 1;
    }
    if (header.iVersion < flagsVersion) {
        return 0;
    }
    const unsigned flags = (header.bCompressed ? 1U : 0U) | (header.bEncrypted ? 2U : 0U);
    return filewrite(stream, &flags, sizeof flags, 0, 1);
}

VrtHeaderStatus readvrtheader(wxInputStream& stream, VrtHeader& header) {
    char read[sizeof magic + 1] = {};
    stream.Read(read, sizeof magic);
    if (stream.LastRead() != sizeof magic) {
        return VrtHeaderStatus::ReadError;
    }
    int version = 0;
    unsigned flags = 0;
    if (fileread(stream, &version, sizeof version, 1, 2) != 0 ||
        (version >= flagsVersion && fileread(stream, &flags, sizeof flags, 0, 1) != 0)) {
        return VrtHeaderStatus::ReadError;
    }
    if (std::memcmp(read, magic, sizeof magic) != 0) {
        return VrtHeaderStatus::NotOurs;
    }
    if (std::find(std::begin(knownVersions), std::end(knownVersions), version) ==
        std::end(knownVersions)) {
        return VrtHeaderStatus::UnknownVersion;
    }
    header.iVersion = version == 2134 ? 2130 : version;
    header.bCompressed = (flags & 1) != 0;
    header.bEncrypted = (flags & 2) != 0;
    return VrtHeaderStatus::Ok;
}

bool isreadablevrtversion(int version) {
    return std::find(std::begin(knownVersions), std::end(knownVersions), version) !=
           std::end(knownVersions);
}

int writevrtbody(wxOutputStream& stream, const TipsDocumentModel& doc, int version) {
    FieldWriter out(stream);
    out.Short(doc.iMatches);
    out.Long(doc.iLines);
    out.Flag(doc.bTipsFitChances);
    out.Flag(doc.bHasDistribution);
    out.Long(doc.iCalcLines);
    const int calcMatches = storedcalcmatches(doc);
    out.Short(calcMatches);
    out.Short(doc.iSortKind);
    out.Shorts(doc.aiSortOptions, 4);
    out.Short(doc.iTipNotation);
    out.Short(doc.iLinesPerTicket);
    out.Short(doc.iRounds);
    out.Short(doc.iUnsuccessfulTries);
    out.Short(doc.iDifference);
    out.Short(doc.iExtraTries);

    out.Flags(doc.abCondEnabled, conditions);
    out.Shorts(doc.aiCondInForceCalc, conditions);
    out.Flag(doc.bCondAsCounts);
    out.Shorts(doc.aiCondRange, 12);
    out.Shorts(doc.aiCondLimitsCalc, 12);
    out.Flag(doc.bProbPerMille);
    out.Short(doc.aiProbMin[0]);
    out.Short(doc.aiProbMin[1]);
    out.Short(doc.aiProbMax[0]);
    out.Short(doc.aiProbMax[1]);
    out.Shorts(doc.aiCondEquals, 6);
    out.Shorts(doc.aiCondEqualsCalc, 6);
    out.Shorts(doc.aiCondOrder, 6);
    out.Shorts(doc.aiCondOrderCalc, 6);

    out.Record(CountedResultSelection().Write(stream, doc.iMatches));
    out.Record(CountedResultSelection().Write(stream, calcMatches));

    out.Flag(doc.bOverbetting);
    out.Flag(doc.bOverbettingCalc);
    out.Flag(doc.bPooling);
    out.Short(doc.iPooledMatches);
    out.Short(doc.iFloatingMatches);
    out.Flag(doc.bPoolingActive);
    out.Short(doc.iPoolingHeuristic);
    if (version >= importFlagVersion) {
        out.Flag(doc.bFromTextImport);
    }

    const std::vector<int> order = shownorder(doc);
    const int matches = std::max(doc.iMatches, calcMatches);
    for (int m = 0; m < matches; ++m) {
        writematch(out, doc.aMatches[m], order);
    }

    out.Record(doc.filterStandard.Write(stream));
    out.Record(doc.filterProfessional.Write(stream));
    out.Record(doc.filterCalc.Write(stream));

    for (std::size_t first = 0; first < order.size(); first += linesPerBitmapWord) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < linesPerBitmapWord && first + k < order.size(); ++k) {
            const SystemLine& line = *doc.apLines[static_cast<std::size_t>(order[first + k])];
            if (line.cDecimation & 1) {
                word |= std::uint32_t{1} << k;
            }
        }
        out.Bitmap(word);
    }

    writepotential(out, doc, calcMatches);
    return out.ok ? 0 : 1;
}

int readvrtbody(wxInputStream& stream, TipsDocumentModel& doc, int version, int* updatedValues) {
    if (!isreadablevrtversion(version)) {
        return 1;
    }
    FieldReader in(stream, version == 2134 ? probabilityVersion : version);
    readsizes(in, doc);
    if (!in.ok) {
        return 1;
    }
    CommonEquals equals;
    readconditions(in, doc, equals);
    readpooling(in, doc);
    if (!in.ok) {
        return 1;
    }
    if (in.version < fiveConditionsVersion) {
        const int updated = resettries(doc);
        if (updatedValues != nullptr) {
            *updatedValues = updated;
        }
    }
    migrate(doc, in.version, equals);
    normalise(in, doc);
    if (!in.ok) {
        return 1;
    }
    const std::vector<Match*> read = readmatches(in, doc);
    const bool tipsRead =
        std::any_of(read.begin(), read.end(), [](const Match* match) { return match->bHasTips; });
    if (!allocatelines(in, doc, tipsRead)) {
        return 1;
    }
    for (Match* match : read) {
        finishmatch(doc, *match);
    }
    if (in.version >= filterVersion) {
        in.Record(doc.filterStandard.Read(stream));
        in.Record(doc.filterProfessional.Read(stream));
        in.Record(doc.filterCalc.Read(stream));
    }
    if (!in.ok) {
        return 1;
    }
    doc.UpdateFilterList(false);
    if (in.version >= filterVersion) {
        readbitmap(in, doc);
    }
    if (in.version >= potentialVersion) {
        readpotential(in, doc, doc.iCalcMatches);
    }
    return in.ok ? 0 : 1;
}

void finishvrtload(TipsDocumentModel& doc) {
    doc.BuildLineMasks();
    doc.BuildResultMasks();
    doc.BuildDuplicatesMaskCalc();
    doc.ClassifyTipsAtLastCalculation();
    if (doc.bTipsFitChances) {
        doc.bTipsFitChances = doc.TargetsEqualCounts();
    }
}
