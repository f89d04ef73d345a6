#include "vrt/model/files/textimport.h"

#include "cmn/core/cmnlog.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>
#include <wx/intl.h>

namespace {

constexpr char lf = '\n';
constexpr int minImportMatches = 2;
// Rows of Totocalcio files without line ends hold the tips of this many matches.
constexpr int totocalcioRow = 14;

// The most lines that `memory` holds, within the line limit.
long long affordablelines(std::uint64_t memory) {
    return static_cast<long long>(
        std::min<std::uint64_t>(memory / importbytesperline(), importLineLimit));
}

// The memory the system can give without swapping, as the kernel estimates it; the free pages
// where it gives no estimate.
std::uint64_t freememory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kibibytes = 0;
        if (fields >> key >> kibibytes && key == "MemAvailable:") {
            return kibibytes * 1024;
        }
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0
               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
               : std::numeric_limits<std::uint64_t>::max();
}

// Told as the document tells a failed allocation of its lines.
void reportnomemory(TipsDocumentModel& doc) {
    logmessage(_("a memory allocation failed."));
    if (doc.Host() != nullptr) {
        doc.Host()->ShowAllocationFailure();
    }
}

bool isreversed(int type) {
    return type == importReversedText || type == importReversed310 || type == importReversed123;
}

// The tip a kept character stands for in a text type.
unsigned char tipofchar(int type, char c) {
    if (c == '-') {
        return tipEmpty;
    }
    switch (type) {
    case importText310:
    case importReversed310:
        return c == '3' ? tipHome : c == '1' ? tipDraw : tipAway;
    case importText123:
    case importReversed123:
        return c == '1' ? tipHome : c == '2' ? tipDraw : tipAway;
    default:
        return c == '1' ? tipHome : c == '2' ? tipAway : tipDraw;
    }
}

// The character kept for byte `c`, line ends turned into LF; 0 for a byte that is skipped.
char keptchar(int type, char c) {
    if (c == '\r' || c == lf || (type == importTotocalcio && c == '\x0E')) {
        return lf;
    }
    std::string_view kept;
    switch (type) {
    case importText:
    case importReversedText:
        kept = "01xXnN2-";
        break;
    case importText310:
    case importReversed310:
        kept = "013-";
        break;
    case importText123:
    case importReversed123:
        kept = "123-";
        break;
    case importTotocalcio:
        kept = "1234567";
        break;
    default:
        break;
    }
    return kept.find(c) != std::string_view::npos ? c : 0;
}

// Reads the stream and hands each kept character to `sink` with the number of the file's line it
// stands in (a line ends with LF, CR LF or CR); line ends at the start and right after another
// line end are skipped, so no row is empty. Returns whether the stream ended with a read error.
bool readkept(wxInputStream& in, int type, const std::function<void(char, long long)>& sink) {
    std::array<char, 4096> buffer{};
    char last = lf;
    long long line = 1;
    bool afterCr = false;
    while (true) {
        in.Read(buffer.data(), buffer.size());
        const std::size_t count = in.LastRead();
        for (std::size_t i = 0; i < count; ++i) {
            const char c = keptchar(type, buffer[i]);
            const long long at = line;
            if (buffer[i] == '\r' || (buffer[i] == lf && !afterCr)) {
                ++line;
            }
            afterCr = buffer[i] == '\r';
            if (c == 0 || (c == lf && last == lf)) {
                continue;
            }
            last = c;
            sink(c, at);
        }
        if (count == 0 || !in.IsOk()) {
            break;
        }
    }
    return in.GetLastError() == wxSTREAM_READ_ERROR;
}

// Sizes the document for its lines, unless they would take more memory than there is or the
// user declines more lines than a calculation makes.
TextImportResult setsize(TipsDocumentModel& doc, long long lines, int matches,
                         long long affordable) {
    if (lines > affordable) {
        reportnomemory(doc);
        return importReadError;
    }
    if (lines > maxCalculationLines && doc.Host() != nullptr &&
        !doc.Host()->ConfirmImportedLines(lines)) {
        return importDeclined;
    }
    doc.iLines = doc.iCalcLines = static_cast<int>(lines);
    doc.iMatches = doc.iCalcMatches = matches;
    return doc.ResizeMatchLines() ? importOk : importReadError;
}

// Rows of equal length: the text is kept only as long as it can belong to a file whose lines
// fit, at most 20 tips and a line end per line, or a line end and a tip per line for each of
// at most 20 matches; the row lengths are checked over the whole file.
struct TextRows {
    explicit TextRows(long long affordable)
        : keepLimit((maxMatches + 1) * static_cast<std::size_t>(affordable + 1)) {}

    std::size_t keepLimit;
    std::string text;
    long long kept = 0;
    long long width = -1;
    long long current = 0;
    long long rows = 0;
    bool even = true;
    // The file's line of the row being read, and of the first row whose length differs.
    long long line = 0;
    long long unevenLine = 0;
    long long unevenWidth = 0;

    void Add(char c, long long fileLine) {
        ++kept;
        if (text.size() < keepLimit) {
            text += c;
        }
        if (current == 0) {
            line = fileLine;
        }
        if (c != lf) {
            ++current;
            return;
        }
        if (width < 0) {
            width = current;
        }
        if (even && current != width) {
            even = false;
            unevenLine = line;
            unevenWidth = current;
        }
        ++rows;
        current = 0;
    }
};

// Why the rows of a text file make no document: what is wrong, and in which line.
wxString rowsfault(const TextRows& rows, int type) {
    if (rows.kept == 0) {
        return _("The file holds no tips.");
    }
    if (!rows.even) {
        return wxString::Format(_("Line %lld holds %lld tips; the first holds %lld."),
                                rows.unevenLine, rows.unevenWidth, rows.width);
    }
    const bool reversed = isreversed(type);
    const long long matches = reversed ? rows.rows : rows.width;
    if (reversed) {
        return wxString::Format(
            matches < minImportMatches ? _("A reversed text file needs a line for each of at least "
                                           "%d matches; this file has %lld.")
                                       : _("A reversed text file has a line for each of at most %d "
                                           "matches; this file has %lld."),
            matches < minImportMatches ? minImportMatches : maxMatches, matches);
    }
    return wxString::Format(matches < minImportMatches
                                ? _("A line needs tips for at least %d matches; the lines of "
                                    "this file hold %lld.")
                                : _("A line holds tips for at most %d matches; the lines of this "
                                    "file hold %lld."),
                            matches < minImportMatches ? minImportMatches : maxMatches, matches);
}

TextImportResult importtext(TipsDocumentModel& doc, wxInputStream& in, int type,
                            long long affordable) {
    TextRows rows(affordable);
    const bool readError =
        readkept(in, type, [&rows](char c, long long line) { rows.Add(c, line); });
    if (rows.kept == 0) {
        doc.strImportFault = rowsfault(rows, type);
        return importNotSuitable;
    }
    if (readError) {
        return importReadError;
    }
    if (rows.current > 0) {
        rows.Add(lf, rows.line);
    }
    if (!rows.even) {
        doc.strImportFault = rowsfault(rows, type);
        return importNotSuitable;
    }
    const bool reversed = isreversed(type);
    const long long lines = reversed ? rows.width : rows.rows;
    const long long matches = reversed ? rows.rows : rows.width;
    if (lines > importLineLimit) {
        return importTooManyLines;
    }
    if (lines < 1 || matches < minImportMatches || matches > maxMatches) {
        doc.strImportFault = rowsfault(rows, type);
        return importNotSuitable;
    }
    const TextImportResult sized = setsize(doc, lines, static_cast<int>(matches), affordable);
    if (sized != importOk) {
        return sized;
    }
    const auto stride = static_cast<std::size_t>(rows.width + 1);
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows.rows); ++row) {
        for (std::size_t column = 0; column + 1 < stride; ++column) {
            const unsigned char tip = tipofchar(type, rows.text[row * stride + column]);
            const std::size_t line = reversed ? column : row;
            const std::size_t match = reversed ? row : column;
            doc.aMatches[match].SetTip(static_cast<int>(line), tip);
            if (tip == tipEmpty) {
                ++doc.apLines[line]->iEmptyTips;
            }
        }
    }
    return importOk;
}

// The tips of a Totocalcio digit, in the order 1, X, 2.
std::vector<unsigned char> digittips(char digit) {
    const int bits = digit - '0';
    std::vector<unsigned char> tips;
    for (unsigned char tip = tipHome; tip <= tipAway; ++tip) {
        if ((bits >> tip) & 1) {
            tips.push_back(tip);
        }
    }
    return tips;
}

// Totocalcio rows, each a system of lines. The row length follows from the first line end;
// rows are kept only while their lines fit, and the lines are counted up to one past the limit.
struct TotocalcioRows {
    explicit TotocalcioRows(long long affordable) : affordable(affordable) {}

    long long affordable;
    std::string pending;
    std::string row;
    std::string kept;
    long long keptChars = 0;
    std::size_t width = 0;
    std::size_t stride = 0;
    long long rows = 0;
    long long lines = 0;
    bool digitsOnly = true;

    void Add(char c) {
        ++keptChars;
        if (stride == 0) {
            pending += c;
            if (c == lf) {
                Decide(pending.size() - 1);
            } else if (pending.size() > maxMatches) {
                Decide(pending.size());
            }
            return;
        }
        Take(c);
    }

    void Finish() {
        if (stride == 0 && !pending.empty()) {
            Decide(pending.size());
        }
    }

    void Decide(std::size_t first) {
        width = first <= maxMatches ? first : totocalcioRow;
        stride = first <= maxMatches ? width + 1 : totocalcioRow;
        const std::string replay = std::move(pending);
        pending.clear();
        for (const char c : replay) {
            Take(c);
        }
    }

    void Take(char c) {
        row += c;
        if (row.size() < stride) {
            return;
        }
        ++rows;
        long long rowLines = 1;
        for (std::size_t m = 0; m < width; ++m) {
            if (row[m] < '1' || row[m] > '7') {
                digitsOnly = false;
                break;
            }
            rowLines *= std::popcount(static_cast<unsigned>(row[m] - '0'));
        }
        lines = std::min(lines + rowLines, static_cast<long long>(importLineLimit) + 1);
        if (digitsOnly && lines <= affordable) {
            kept.append(row, 0, width);
        }
        row.clear();
    }
};

// Expands a row into the lines from `first` on, the first match changing fastest: for each
// further tip of a match the lines made so far are repeated with that tip. Returns the number
// of lines of the row.
int expandrow(TipsDocumentModel& doc, std::string_view digits, int first) {
    int block = 1;
    for (std::size_t m = 0; m < digits.size(); ++m) {
        const std::vector<unsigned char> tips = digittips(digits[m]);
        for (std::size_t h = 0; h < tips.size(); ++h) {
            const auto start = static_cast<std::size_t>(first + static_cast<int>(h) * block);
            for (std::size_t earlier = 0; h > 0 && earlier < m; ++earlier) {
                std::vector<unsigned char>& earlierTips = doc.aMatches[earlier].pcTips;
                std::copy_n(earlierTips.begin() + first, block, earlierTips.begin() + start);
            }
            std::fill_n(doc.aMatches[m].pcTips.begin() + start, block, tips[h]);
        }
        block *= static_cast<int>(tips.size());
    }
    return block;
}

TextImportResult importtotocalcio(TipsDocumentModel& doc, wxInputStream& in, long long affordable) {
    TotocalcioRows rows(affordable);
    const bool readError =
        readkept(in, importTotocalcio, [&rows](char c, long long) { rows.Add(c); });
    if (rows.keptChars == 0) {
        return importNotSuitable;
    }
    if (readError) {
        return importReadError;
    }
    rows.Finish();
    // A document has at least two matches, so rows of a single digit do not make one.
    if (rows.rows == 0 || !rows.digitsOnly || rows.width < minImportMatches) {
        return importNotSuitable;
    }
    if (rows.lines > importLineLimit) {
        return importTooManyLines;
    }
    const int matches = static_cast<int>(rows.width);
    const TextImportResult sized = setsize(doc, rows.lines, matches, affordable);
    if (sized != importOk) {
        return sized;
    }
    int first = 0;
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows.rows); ++row) {
        first +=
            expandrow(doc, std::string_view(rows.kept).substr(row * rows.width, rows.width), first);
    }
    return importOk;
}

// The empty tips of each line at the matches that have tips: an empty match has the empty tip
// in every line, and a line counts only the empty tips of the other matches, as it does when
// the document is read. Returns the number that every line has, or their mean rounded half up
// (and the tips no longer fit their chances) when they differ.
int emptytipsperline(TipsDocumentModel& doc, int emptyMatches) {
    const auto lines = doc.apLines.begin() + doc.iCalcLines;
    long long sum = 0;
    for (auto line = doc.apLines.begin(); line != lines; ++line) {
        (*line)->iEmptyTips -= emptyMatches;
        sum += (*line)->iEmptyTips;
    }
    const int first = doc.apLines.front()->iEmptyTips;
    if (std::all_of(doc.apLines.begin(), lines,
                    [first](const auto& line) { return line->iEmptyTips == first; })) {
        return first;
    }
    doc.bTipsFitChances = false;
    return static_cast<int>((sum + doc.iCalcLines / 2) / doc.iCalcLines);
}

// Tips present, chances from the tip counts, pooling from the empty tips, conditions off.
void completeimport(TipsDocumentModel& doc) {
    doc.bTipsFitChances = true;
    doc.bHasDistribution = true;
    doc.iPooledMatches = 0;
    doc.iPoolingHeuristic = 0;
    int emptyMatches = 0;
    for (int m = 0; m < doc.iMatches; ++m) {
        Match& match = doc.aMatches[static_cast<std::size_t>(m)];
        match.bHasTips = true;
        match.CountTips();
        if (match.aiTipCount[0] + match.aiTipCount[1] + match.aiTipCount[2] > 0) {
            match.iPoolEmptyTips = match.iEmptyCounted;
            match.ChancesFromTips();
        } else {
            match.bHasTips = false;
            match.aiChance = {-1, -1};
        }
        match.bPooled = false;
        if (match.iEmptyCounted == doc.iCalcLines) {
            match.aiChance = {-1, -1};
            match.aiTipCount = {-1, -1, -1};
            match.iEmptyCounted = -1;
            ++emptyMatches;
        } else if (match.iEmptyCounted > 0) {
            match.bPooled = true;
            ++doc.iPooledMatches;
        }
    }
    doc.iFloatingMatches = doc.iPooledMatches - emptytipsperline(doc, emptyMatches);
    doc.bPooling = doc.bPoolingActive = doc.iFloatingMatches != 0;

    std::fill(doc.abCondEnabled.begin(), doc.abCondEnabled.begin() + 4, false);
    doc.aiCondRange.fill(doc.bAppCondAsCounts ? 0 : 100);
    doc.aiProbMin.fill(doc.bProbPerMille ? 0 : 100);
    doc.aiProbMax.fill(doc.bProbPerMille ? 1000 : 100);
    doc.bFiltersUnchanged = true;
    doc.iSortKind = sortTips;
    doc.aiSortOptions.fill(0);
}

} // namespace

std::uint64_t importbytesperline() {
    return sizeof(SystemLine) + 2 * sizeof(void*) + 2 * sizeof(LineMask) + maxMatches;
}

TextImportResult importtextfile(TipsDocumentModel& doc, wxInputStream& in, int type) {
    return importtextfile(doc, in, type, freememory());
}

TextImportResult importtextfile(TipsDocumentModel& doc, wxInputStream& in, int type,
                                std::uint64_t memory) {
    doc.bFromTextImport = true;
    doc.strImportFault.clear();
    const long long affordable = affordablelines(memory);
    TextImportResult result = importReadError;
    try {
        result = type == importTotocalcio ? importtotocalcio(doc, in, affordable)
                                          : importtext(doc, in, type, affordable);
    } catch (const std::bad_alloc&) {
        reportnomemory(doc);
        return importReadError;
    }
    if (result == importOk) {
        completeimport(doc);
    }
    return result;
}

wxString importtypekey(int type) {
    static const std::array<const char*, 7> keys{
        "nx",
        "Reversed Text File",
        "Text File [310]",
        "Reversed Text File [310]",
        "Text File [123]",
        "Reversed Text File [123]",
        "Totocalcio",
    };
    return type >= importText && type <= importTotocalcio ? keys[type - 1] : "nx";
}
