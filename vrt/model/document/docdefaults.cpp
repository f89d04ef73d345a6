/*
 * Reads the calculator's defaults and settings from a wxWidgets configuration, brings older
 * layouts up to date and writes the values back. Read takes the number of matches first, then the
 * settings word, then conditions and pooling: the later steps need the matches as a bound and the
 * settings to know whether condition values are counts or percentages. Condition values that
 * cannot be read fall back to defaults. Write converts the condition values if the chosen form
 * differs from the one they are held in, and PackSettings builds the word whose bit 6 records that
 * form.
 */
#include "vrt/model/document/docdefaults.h"

#include <algorithm>
#include <numeric>
#include <wx/confbase.h>
#include <wx/intl.h>

#include "vrt/model/tips/tiptypes.h"

namespace {

constexpr int VERSION_EXPORT_SORTED = 2150;    // older versions lack bit 14
constexpr int VERSION_COMPLIANCE_SHOWN = 2121; // up to this version also bit 7
constexpr int ITEM_UPDATED_TO = 10;

// Option names carry an ampersand as the marker of their shortcut key, which must not appear in
// running text: "E&xtra Tries" becomes "Extra Tries". Callers translate first, since the ampersand
// belongs to the text that is looked up.
wxString withoutampersands(const wxString& text) {
    wxString result = text;
    result.Replace("&", "");
    return result;
}

wxString updatenote(const wxString& valueName, int oldValue) {
    return wxString::Format(_("%s - '%s': Value updated from %d to %d"),
                            withoutampersands(_("Default &Options")),
                            withoutampersands(translatetext(valueName)), oldValue, ITEM_UPDATED_TO);
}

// A value of the newer layout, or else the older key's value, lowered to 10 with a note.
int readtries(const wxConfigBase& config, const wxString& newKey, const wxString& oldKey, int low,
              const wxString& valueName, wxString& note) {
    // The default of -1 tells a missing newer key from a stored 0, which counts as present and is
    // only raised to `low`.
    const int value = readconfigint(config, newKey, -1);
    if (value >= 0)
        return std::clamp(value, low, 100);
    // The older key is read with a far higher bound so that the note can show the stored number.
    // An old value of 50 gives a note "from 50 to 10" and the result 10, while an old value of 7
    // is kept without a note.
    const int old = readconfigclamped(config, oldKey, 10, low, 10000);
    if (old <= ITEM_UPDATED_TO)
        return old;
    note = updatenote(valueName, old);
    return ITEM_UPDATED_TO;
}

bool readnumbers(const wxConfigBase& config, const wxString& key, unsigned long* out, int count) {
    return commaseparatedstr2ULong(readconfigtext(config, key, ""), out, count);
}

// The comparison is made while both values are unsigned, so a huge stored number becomes `high`
// and cannot turn negative in the cast. `high` itself must not be negative.
int clampunsigned(unsigned long value, int high) {
    return static_cast<int>(std::min(value, static_cast<unsigned long>(high)));
}

// One value of a condition pair: two hexadecimal characters of the stored text.
int readpairvalue(const wxString& text, size_t pos, bool counts, int matches) {
    // A text too short for this position yields the default, written in hexadecimal like the
    // stored values: "64" is 100.
    wxString piece = text.length() >= pos + 2 ? text.Mid(pos, 2) : wxString(counts ? "0" : "64");
    const int fallback = counts ? 0 : 100;
    const int high = counts ? matches : 100;
    long value = 0;
    // A value out of range takes the default and is not clamped. With 13 matches a stored count of
    // "0F", 15, therefore reads as 0 and not as 13.
    if (!piece.ToLong(&value, 16) || value < 0 || value > high)
        return fallback;
    return static_cast<int>(value);
}

// Whether the text is `count` hexadecimal numbers of `width` characters each, a number that is
// shorter led by blanks, as "%2X" and "%3X" write them. Any other text is no stored value.
bool ishexfields(const wxString& text, size_t width, size_t count) {
    if (text.length() != width * count)
        return false;
    for (size_t at = 0; at < text.length(); at += width) {
        const wxString field = text.Mid(at, width);
        // Blanks are accepted only in front of the digits: " A" passes, while "A " and a field of
        // blanks alone make the whole text invalid.
        const size_t first = field.find_first_not_of(' ');
        if (first == wxString::npos || !std::all_of(field.begin() + first, field.end(), wxIsxdigit))
            return false;
    }
    return true;
}

// The stored pairs of a condition; a text that holds none reads as the empty text, and so all of
// its values take their defaults.
void readpairs(const wxConfigBase& config, const wxString& key, int* pairs, bool counts,
               int matches) {
    wxString text = readconfigtext(config, key, "");
    if (!ishexfields(text, 2, 6))
        text.clear();
    // Each of the three rows takes four characters, two for each value, so row 1 starts at
    // character 4.
    for (int j = 0; j < 3; ++j) {
        pairs[2 * j] = readpairvalue(text, 4 * j, counts, matches);
        pairs[2 * j + 1] = readpairvalue(text, 4 * j + 2, counts, matches);
    }
}

// Unlike readpairvalue, this clamps a number that is out of range and uses the fallback only for
// text that is no number: with a `high` of 1000, "FFF" gives 1000.
int readhexclamped(const wxString& text, int fallback, int high) {
    long value = 0;
    if (!text.ToLong(&value, 16))
        return fallback;
    return static_cast<int>(std::clamp(value, 0L, long{high}));
}

// A sorted copy equals 0 to 4 only if each number occurs exactly once, so a repeated or absent
// condition is detected.
bool ispermutation(const std::array<int, 5>& order) {
    std::array<int, 5> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    return sorted == std::array<int, 5>{0, 1, 2, 3, 4};
}

// The pairs of a condition, converted between the count form and the percent form.
void convertpairs(std::array<int, 12>& pairs, bool toCounts, int matches) {
    const float n = static_cast<float>(matches);
    // A third of the matches is the span of the first value of a pair, the other two thirds that
    // of the second. Read keeps the matches at 2 or more, so neither span is zero when it divides
    // below.
    const float w = n / 3;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const float a = static_cast<float>(pairs[i]);
        const float b = static_cast<float>(pairs[i + 1]);
        if (toCounts) {
            // The scales run in opposite directions, 100 per cent being a count of 0. With 13
            // matches, 0 per cent gives 4 for the first value and 9 for the second.
            pairs[i] = static_cast<int>((100 - a) * (w / 100) + 0.5f);
            pairs[i + 1] = static_cast<int>((100 - b) * ((n - w) / 100) + 0.5f);
        } else {
            // The clamp is needed because a count may exceed its span: with 13 matches a first
            // value of 5 would give about -15 per cent. Rounding makes the conversion lossy, as 0
            // per cent becomes the count 4, which turns back into 8 per cent.
            pairs[i] = std::clamp(static_cast<int>(((w - a) / w) * 100 + 0.5f), 0, 100);
            pairs[i + 1] =
                std::clamp(static_cast<int>((((n - w) - b) / (n - w)) * 100 + 0.5f), 0, 100);
        }
    }
}

// Blanks pad each value to two characters, the layout readpairs expects, so 10 is written as " A".
// The values must stay below 256, or the text grows too long to be read back.
wxString hexpairs(const int* pairs) {
    wxString text;
    for (int i = 0; i < 6; ++i)
        text << wxString::Format("%2X", pairs[i]);
    return text;
}

wxString joinnumbers(const std::array<int, 5>& values) {
    wxString text;
    for (int value : values)
        text << (text.empty() ? "" : ",") << value;
    return text;
}

template <size_t N> long bitsof(const std::array<bool, N>& flags) {
    long bits = 0;
    for (size_t i = 0; i < N; ++i)
        bits |= flags[i] ? 1L << i : 0;
    return bits;
}

// Bits beyond the size of the array are ignored, and flags whose bit is missing become false.
template <size_t N> void setbits(std::array<bool, N>& flags, long bits) {
    for (size_t i = 0; i < N; ++i)
        flags[i] = (bits >> i) & 1;
}

// Rounded whole-number quotient, halves away from zero.
int divroundhalfaway(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    // The remainder has the sign of the numerator because C++ division truncates towards zero,
    // hence the absolute value. The denominator must be positive. For 7250 / 100 the quotient 72
    // leaves 50, exactly half, and becomes 73.
    const int remainder = numerator % denominator;
    if (2 * std::abs(remainder) >= denominator)
        return quotient + (numerator < 0 ? -1 : 1);
    return quotient;
}

// 100 per cent stands for no lower bound and maps to 0. The others spread over 395 down to 251 per
// mille: 50 per cent gives 250 + 73 = 323.
int percenttopermillemin(int percent) {
    return percent == 100 ? 0 : 250 + divroundhalfaway((100 - percent) * 145, 100);
}

// 100 per cent stands for no upper bound and jumps to 1000, whereas 99 per cent gives only 499 and
// 0 per cent gives 405.
int percenttopermillemax(int percent) {
    return percent == 100 ? 1000 : 405 + divroundhalfaway(percent * 95, 100);
}

int permilletopercentmin(int perMille) {
    if (perMille <= 250)
        return 100;
    if (perMille > 394)
        return 0;
    const int scaled = (395 - perMille) * 100;
    // 73 is half of 145 rounded up, so the quotient is rounded to the nearest whole number. For
    // 323 per mille, 7200 / 145 is 49 with 95 left over, which gives 50 again.
    return scaled / 145 + (scaled % 145 >= 73 ? 1 : 0);
}

int permilletopercentmax(int perMille) {
    if (perMille < 406)
        return 0;
    if (perMille > 499)
        return 100;
    const int scaled = perMille * 100 - 40500;
    // 48 is half of 95 rounded up. The 100 percentages share fewer per mille values, so a round
    // trip may shift by one: 50 per cent becomes 453, which comes back as 51.
    return scaled / 95 + (scaled % 95 >= 48 ? 1 : 0);
}

} // namespace

// Bits are only added, never cleared. A stored version of 2130 gains bit 14 alone, 2121 gains bits
// 14 and 7, and 2150 or later passes unchanged.
uint32_t migratesettingsword(uint32_t word, int storedVersion) {
    if (storedVersion < VERSION_EXPORT_SORTED)
        word |= settingsbit(14);
    if (storedVersion <= VERSION_COMPLIANCE_SHOWN)
        word |= settingsbit(14) | settingsbit(7);
    return word;
}

uint32_t readsettingsword(const wxConfigBase& config, int storedVersion) {
    // The default word goes through the migration too, so a missing entry under an old version
    // still gains the added bits.
    return migratesettingsword(readconfigword(config, "Settings", DEFAULT_SETTINGS_WORD),
                               storedVersion);
}

void CalculatorConfig::Read(const wxConfigBase& config, int storedVersion, uint32_t settingsWord) {
    DocumentDefaults& d = defaults;
    // The matches must be read before the conditions and the pooling, which use them as the upper
    // bound of counts and as the number of flags to count.
    d.iMatches = readconfigclamped(config, "Games", 13, 2, 20);
    d.iLines = readconfigclamped(config, "Tips", 20, 1, maxCalculationLines);
    d.iLinesPerTicket = readconfigclamped(config, "TipsPerPage", 12, 2, 14);
    d.iRounds = readconfigclamped(config, "Tries", 100, 1, 1000);
    const bool oldLayout = storedVersion < CONFIG_VERSION;
    d.iUnsuccessfulTries = oldLayout ? readtries(config, "Tilts217", "Tilts", 2,
                                                 "&Unsuccessful Tries", astrUpdateNotes[0])
                                     : readconfigclamped(config, "Tilts217", 10, 2, 100);
    d.iDifference = readconfigclamped(config, "Diff", 5, 0, 100);
    d.iExtraTries = oldLayout ? readtries(config, "ExtraTilts217", "ExtraTilts", 0, "E&xtra Tries",
                                          astrUpdateNotes[1])
                              : readconfigclamped(config, "ExtraTilts217", 10, 0, 100);
    d.iSortKind = readconfigclamped(config, "Sort", 0, 0, 2);
    unsigned long sortOptions[4] = {};
    if (!readnumbers(config, "Sortoptions", sortOptions, 4))
        std::fill(std::begin(sortOptions), std::end(sortOptions), 0UL);
    d.aiSortOptions = {clampunsigned(sortOptions[0], 5), clampunsigned(sortOptions[1], 1),
                       clampunsigned(sortOptions[2], 3), 0};
    d.iTipNotation = readconfigclamped(config, "0forX", 0, 0, 4);
    strTicketFormat = readconfigtext(config, "Ticketformat", "");
    lDisplay = readconfigint(config, "Display", 1023);
    // This must come before ReadConditions, which takes the form of the stored values from
    // bCondAsCounts.
    ReadSettingsBits(settingsWord);
    ReadConditions(config, oldLayout);
    ReadPooling(config);
}

void CalculatorSettings::TakeChosenBits(uint32_t word) {
    bFixedStart = hassettingsbit(word, 2);
    bNoProgress = hassettingsbit(word, 5);
    bCondAsCounts = hassettingsbit(word, 6);
    bComplianceAtOnce = hassettingsbit(word, 7);
    bTipsAsClasses = hassettingsbit(word, 12);
    bTipsColoured = hassettingsbit(word, 13);
    bExportSorted = hassettingsbit(word, 14);
    iTipStyle = static_cast<int>((word >> 16) & 0xF);
    bPoolingNoTimeLimit = hassettingsbit(word, 20);
}

void CalculatorConfig::ReadSettingsBits(uint32_t word) {
    settings.TakeChosenBits(word);
    // TakeChosenBits leaves this copy alone, so the state from reading the configuration outlasts
    // later changes of the choice.
    settings.bFixedStartAtStart = settings.bFixedStart;
    // The defaults keep their own copy of the form their numbers are in. It may come to differ
    // from the chosen form, and Write and GetDefaultProbabilityLimits compare the two to decide on
    // a conversion.
    defaults.bCondAsCounts = settings.bCondAsCounts;
}

void CalculatorConfig::ReadConditions(const wxConfigBase& config, bool oldLayout) {
    DocumentDefaults& d = defaults;
    const bool counts = d.bCondAsCounts;
    setbits(d.abCondEnabled, readconfigclamped(config, "ConditionsEnabled", 0, 0, 32));
    setbits(d.abDuplicates, readconfigclamped(config, "ConditionsDuplicate", 1048575, 0, 1048575));
    readpairs(config, "Conditions1X2", &d.aiCondRange[0], counts, d.iMatches);
    readpairs(config, "ConditionsFavorites", &d.aiCondRange[6], counts, d.iMatches);

    const wxString probability = readconfigtext(config, "ConditionsProbability", "");
    const int minDefault = counts ? 0 : 100;
    const int maxDefault = counts ? 1000 : 100;
    const bool stored = ishexfields(probability, 3, 2);
    d.iProbMin = stored ? readhexclamped(probability.Left(3), minDefault, maxDefault) : minDefault;
    d.iProbMax = stored ? readhexclamped(probability.Right(3), maxDefault, maxDefault) : maxDefault;

    if (oldLayout) {
        // The older layout has a single limit, which is given to all five conditions, and no order
        // of its own.
        d.aiCondEquals.fill(readconfigclamped(config, "ConditionsLimit", 2, 0, d.iMatches));
        std::iota(d.aiCondOrder.begin(), d.aiCondOrder.end(), 0);
        return;
    }
    unsigned long values[5] = {};
    if (readnumbers(config, "ConditionsLimits", values, 5)) {
        for (int i = 0; i < 5; ++i)
            d.aiCondEquals[i] = clampunsigned(values[i], d.iMatches);
    } else {
        d.aiCondEquals.fill(2);
    }
    // The natural order is set first and stays if the stored one is unreadable or no permutation.
    // "0,1,1,3,4" is rejected, while "0,1,2,3,9" is accepted because 9 is lowered to 4 beforehand.
    std::iota(d.aiCondOrder.begin(), d.aiCondOrder.end(), 0);
    if (readnumbers(config, "ConditionsOrder", values, 5)) {
        std::array<int, 5> order{};
        for (int i = 0; i < 5; ++i)
            order[i] = clampunsigned(values[i], 4);
        if (ispermutation(order))
            d.aiCondOrder = order;
    }
}

void CalculatorConfig::ReadPooling(const wxConfigBase& config) {
    DocumentDefaults& d = defaults;
    d.bPooling = readconfigint(config, "PoolingEnabled", 0) > 0;
    // A negative number is raised to 0, since its high bits would otherwise mark matches as
    // pooled.
    setbits(d.abPooled, std::max(readconfigint(config, "PoolingMatches", 0), 0));
    // Flags beyond the current number of matches stay in abPooled but are not counted here.
    d.iPooledMatches =
        static_cast<int>(std::count(d.abPooled.begin(), d.abPooled.begin() + d.iMatches, true));
    // At least one pooled match does not float: three pooled matches allow two floating ones, and
    // none or one allows zero.
    d.iFloatingMatches = readconfigclamped(config, "PoolingFloatingMatches", 0, 0,
                                           std::max(d.iPooledMatches - 1, 0));
    d.iPoolingHeuristic = readconfigclamped(config, "PoolingHeuristic", 0, 0, 4);
}

void CalculatorConfig::Write(wxConfigBase& config) const {
    const DocumentDefaults& d = defaults;
    config.Write("Games", long{d.iMatches});
    config.Write("Tips", long{d.iLines});
    config.Write("TipsPerPage", long{d.iLinesPerTicket});
    config.Write("Tries", long{d.iRounds});
    config.Write("Tilts217", long{d.iUnsuccessfulTries});
    config.Write("Diff", long{d.iDifference});
    config.Write("ExtraTilts217", long{d.iExtraTries});
    config.Write("Sort", long{d.iSortKind});
    config.Write("Sortoptions",
                 wxString::Format("%d,%d,%d,%d", d.aiSortOptions[0], d.aiSortOptions[1],
                                  d.aiSortOptions[2], d.aiSortOptions[3]));
    config.Write("0forX", long{d.iTipNotation});
    config.Write("Display", lDisplay);
    config.Write("Ticketformat", strTicketFormat);
    config.Write("ConditionsEnabled", bitsof(d.abCondEnabled));
    config.Write("ConditionsDuplicate", bitsof(d.abDuplicates));
    // The conversion works on a copy, so the defaults keep their own form. The values are written
    // in the form of the settings, because bit 6 of the settings word, packed from the same field,
    // decides how the next Read takes them.
    std::array<int, 12> pairs = d.aiCondRange;
    if (settings.bCondAsCounts != d.bCondAsCounts)
        convertpairs(pairs, settings.bCondAsCounts, d.iMatches);
    config.Write("Conditions1X2", hexpairs(&pairs[0]));
    config.Write("ConditionsFavorites", hexpairs(&pairs[6]));
    const std::array<int, 2> limits = GetDefaultProbabilityLimits(settings.bCondAsCounts);
    config.Write("ConditionsProbability", wxString::Format("%3X%3X", limits[0], limits[1]));
    config.Write("ConditionsLimits", joinnumbers(d.aiCondEquals));
    config.Write("ConditionsOrder", joinnumbers(d.aiCondOrder));
    config.Write("PoolingEnabled", d.bPooling ? 1L : 0L);
    config.Write("PoolingMatches", bitsof(d.abPooled));
    config.Write("PoolingFloatingMatches", long{d.iFloatingMatches});
    config.Write("PoolingHeuristic", long{d.iPoolingHeuristic});
}

std::array<int, 2> CalculatorConfig::GetDefaultProbabilityLimits(bool perMille) const {
    const int low = defaults.iProbMin;
    const int high = defaults.iProbMax;
    // Values already in the wanted form are returned untouched, which spares them the rounding of
    // a conversion.
    if (perMille == defaults.bCondAsCounts)
        return {low, high};
    if (perMille)
        return {percenttopermillemin(low), percenttopermillemax(high)};
    return {permilletopercentmin(low), permilletopercentmax(high)};
}

uint32_t PackSettings(const ShellSettings& shell, const CalculatorSettings& s) {
    constexpr uint32_t keptAsRead = 0xFCE08010 | settingsbit(1) | settingsbit(25);
    // Bits under the mask pass through from the word as it was read. The fields below are only
    // or-ed in, so their bits must stay out of the mask, or an option switched off would remain
    // set.
    uint32_t word = shell.ulSettingsAsRead & keptAsRead;
    const auto bit = [](bool on, int index) { return on ? settingsbit(index) : 0; };
    word |= bit(shell.bMenuBitmaps, 0) | bit(s.bFixedStart, 2) | bit(shell.bMultiDoc, 3);
    word |= bit(s.bNoProgress, 5) | bit(s.bCondAsCounts, 6) | bit(s.bComplianceAtOnce, 7);
    word |= bit(s.bTipsAsClasses, 12) | bit(s.bTipsColoured, 13) | bit(s.bExportSorted, 14);
    // The style must lie within 0 to 15, as TakeChosenBits delivers it, because its four bits end
    // directly below bit 20.
    word |= static_cast<uint32_t>(s.iTipStyle) << 16;
    word |= bit(s.bPoolingNoTimeLimit, 20) | bit(shell.bDecimalComma, 24);
    return word;
}
