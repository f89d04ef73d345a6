/*
 * Reads a tips file in one pass, filters its bytes down to the characters of its type and builds
 * the document from them. Both formats measure their rows while reading, check the limits, and
 * only then size the document and write tips, so the collected text stays bounded however long the
 * file is. Text types turn each character into one tip, while a Totocalcio row is expanded into
 * the combinations of its digits. After a success, a shared last step counts the tips and sets
 * chances, pooling and conditions.
 */
#include "vrt/model/textimport.h"

#include "vrt/model/linesort.h"
#include "vrt/model/tipsdocmodel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char lf = '\n';
constexpr int minImportMatches = 2;
// Rows of Totocalcio files without line ends hold the tips of this many matches.
constexpr int totocalcioRow = 14;
// The text of a text file that fits the limits: at most 20 tips and a line end per line, or
// at most importLineLimit tips and a line end per match.
constexpr std::size_t textBufferLimit = (maxMatches + 1) * std::size_t{importLineLimit + 1};

bool isreversed(int type) {
    return type == importReversedText || type == importReversed310 || type == importReversed123;
}

// The tip a kept character stands for in a text type.
unsigned char tipofchar(int type, char c) {
    if (c == '-') {
        return tipEmpty;
    }
    // keptchar has already narrowed the characters, so each last alternative covers just what is
    // left: 0 in the 310 types, 3 in the 123 types, and 0, x or n in either case in the plain
    // types.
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
        // An unknown type keeps nothing but line ends, and readkept drops those at the start, so
        // the import ends as importNotSuitable.
        break;
    }
    return kept.find(c) != std::string_view::npos ? c : 0;
}

// Reads the stream and hands each kept character to `sink`; line ends at the start and right
// after another line end are skipped, so no row is empty. Returns whether the stream ended
// with a read error.
bool readkept(wxInputStream& in, int type, const std::function<void(char)>& sink) {
    std::array<char, 4096> buffer{};
    // Starting as if after a line end drops leading ones. The variable outlives each buffer, so a
    // CR and LF split between two reads still make one line end.
    char last = lf;
    while (true) {
        in.Read(buffer.data(), buffer.size());
        // The bytes of a read are used before the stream's state is tested, because the last ones
        // can arrive together with the end of the file.
        const std::size_t count = in.LastRead();
        for (std::size_t i = 0; i < count; ++i) {
            const char c = keptchar(type, buffer[i]);
            if (c == 0 || (c == lf && last == lf)) {
                continue;
            }
            last = c;
            sink(c);
        }
        if (count == 0 || !in.IsOk()) {
            break;
        }
    }
    return in.GetLastError() == wxSTREAM_READ_ERROR;
}

bool setsize(TipsDocumentModel& doc, int lines, int matches) {
    // ResizeMatchLines takes no arguments, so the new sizes must be in the document before it
    // runs.
    doc.iLines = doc.iCalcLines = lines;
    doc.iMatches = doc.iCalcMatches = matches;
    return doc.ResizeMatchLines();
}

// Rows of equal length: the text is kept only as long as it can fit the limits, the row
// lengths are checked over the whole file.
struct TextRows {
    std::string text;
    // Counts the characters beyond the buffer limit as well.
    long long kept = 0;
    // -1 until the first row ends and sets the width that the others must match.
    long long width = -1;
    long long current = 0;
    long long rows = 0;
    bool even = true;

    void Add(char c) {
        ++kept;
        // Text cut off here is never looked up: an accepted file has even rows within the limits,
        // and its rows * (width + 1) characters fit the buffer.
        if (text.size() < textBufferLimit) {
            text += c;
        }
        if (c != lf) {
            ++current;
            return;
        }
        if (width < 0) {
            width = current;
        }
        even = even && current == width;
        ++rows;
        current = 0;
    }
};

TextImportResult importtext(TipsDocumentModel& doc, wxInputStream& in, int type) {
    TextRows rows;
    const bool readError = readkept(in, type, [&rows](char c) { rows.Add(c); });
    // Tested before the read error, so a stream that fails without giving a kept character counts
    // as not suitable.
    if (rows.kept == 0) {
        return importNotSuitable;
    }
    if (readError) {
        return importReadError;
    }
    // A last row without a line end is closed here, so that it is counted and compared like the
    // others.
    if (rows.current > 0) {
        rows.Add(lf);
    }
    if (!rows.even) {
        return importNotSuitable;
    }
    const bool reversed = isreversed(type);
    // In a plain file a row is a line of tips; in a reversed one a row is a match, and its length
    // is the number of lines.
    const long long lines = reversed ? rows.width : rows.rows;
    const long long matches = reversed ? rows.rows : rows.width;
    // Tested first, so a file with too many lines is reported as such even when its number of
    // matches does not fit either.
    if (lines > importLineLimit) {
        return importTooManyLines;
    }
    if (lines < 1 || matches < minImportMatches || matches > maxMatches) {
        return importNotSuitable;
    }
    if (!setsize(doc, static_cast<int>(lines), static_cast<int>(matches))) {
        return importReadError;
    }
    // The line ends are still in the text: rows of 3 tips start at 0, 4, 8, and the column loop
    // stops before the line end.
    const auto stride = static_cast<std::size_t>(rows.width + 1);
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows.rows); ++row) {
        for (std::size_t column = 0; column + 1 < stride; ++column) {
            const unsigned char tip = tipofchar(type, rows.text[row * stride + column]);
            const std::size_t line = reversed ? column : row;
            const std::size_t match = reversed ? row : column;
            doc.aMatches[match].SetTip(static_cast<int>(line), tip);
            if (tip == tipEmpty) {
                // completeimport derives the number of floating matches from these counts per
                // line.
                ++doc.apLines[line]->iEmptyTips;
            }
        }
    }
    return importOk;
}

// The tips of a Totocalcio digit, in the order 1, X, 2.
std::vector<unsigned char> digittips(char digit) {
    // The digit is a bit set indexed by tip value: '5' is binary 101 and gives the tips with the
    // values 0 and 2.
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
// rows are kept only while their lines stay within the limit.
struct TotocalcioRows {
    // Characters held back until the row length is known.
    std::string pending;
    std::string row;
    std::string kept;
    long long keptChars = 0;
    // `width` is the digits of a row, `stride` the distance between row starts, one more where
    // line ends separate the rows. A stride of 0 means undecided.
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

    // `first` is the length of the first row, or more than maxMatches when no line end came in
    // time; the file is then cut into rows of 14. The characters held back are replayed through
    // Take once the stride is set, so none are lost.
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
        // The lines of a row are the product of the tips per digit: "317" stands for 2 * 1 * 3 =
        // 6. Twenty sevens make 3^20, more than a 32-bit int holds, hence the wider type.
        long long rowLines = 1;
        for (std::size_t m = 0; m < width; ++m) {
            // A row shorter than the first brings its line end into these columns and so rules out
            // the file.
            if (row[m] < '1' || row[m] > '7') {
                digitsOnly = false;
                break;
            }
            rowLines *= std::popcount(static_cast<unsigned>(row[m] - '0'));
        }
        // Held at one above the limit, which is enough to recognise too many lines and keeps the
        // sum from overflowing over a long file.
        lines = std::min(lines + rowLines, static_cast<long long>(importLineLimit) + 1);
        // Rows are skipped only once the file is bound to be refused, so in an accepted file
        // `kept` holds each counted row, without line ends.
        if (digitsOnly && lines <= importLineLimit) {
            kept.append(row, 0, width);
        }
        row.clear();
    }
};

TextImportResult importtotocalcio(TipsDocumentModel& doc, wxInputStream& in) {
    TotocalcioRows rows;
    const bool readError = readkept(in, importTotocalcio, [&rows](char c) { rows.Add(c); });
    if (rows.keptChars == 0) {
        return importNotSuitable;
    }
    if (readError) {
        return importReadError;
    }
    rows.Finish();
    if (rows.rows == 0 || !rows.digitsOnly) {
        return importNotSuitable;
    }
    if (rows.lines > importLineLimit) {
        return importTooManyLines;
    }
    const int matches = static_cast<int>(rows.width);
    if (!setsize(doc, static_cast<int>(rows.lines), matches)) {
        return importReadError;
    }
    // The first line of the current row's system. The blocks add up to rows.lines, the same
    // products that Take summed, so no line passes the size set above.
    int first = 0;
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows.rows); ++row) {
        int block = 1;
        for (int m = 0; m < matches; ++m) {
            const auto tips = digittips(rows.kept[row * rows.width + static_cast<std::size_t>(m)]);
            const int count = static_cast<int>(tips.size());
            for (int h = 0; h < count; ++h) {
                for (int d = 0; d < block; ++d) {
                    const int line = first + h * block + d;
                    for (int earlier = 0; earlier < m; ++earlier) {
                        Match& match = doc.aMatches[static_cast<std::size_t>(earlier)];
                        match.SetTip(line, match.pcTips[static_cast<std::size_t>(first + d)]);
                    }
                    doc.aMatches[static_cast<std::size_t>(m)].SetTip(line, tips[h]);
                }
            }
            block *= count;
        }
        first += block;
    }
    return importOk;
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
        // Must be set before counting, because CountTips returns unset counts for a match without
        // tips.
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
        // A match that is empty in each line is not pooled: its counts become unset, and it enters
        // the floating sum below separately.
        if (match.iEmptyCounted == doc.iCalcLines) {
            match.aiChance = {-1, -1};
            match.aiTipCount = {-1, -1, -1};
            match.iEmptyCounted = -1;
            ++emptyMatches;
        } else if (match.iEmptyCounted > 0) {
            // Empty in some lines only, so the match takes part in the pooling.
            match.bPooled = true;
            ++doc.iPooledMatches;
        }
    }
    const auto lines = doc.apLines.begin() + doc.iCalcLines;
    // Needs at least one line, which both importers have checked before they report success.
    int emptyPerLine = doc.apLines.front()->iEmptyTips;
    if (!std::all_of(doc.apLines.begin(), lines, [emptyPerLine](const auto& line) {
            return line->iEmptyTips == emptyPerLine;
        })) {
        doc.bTipsFitChances = false;
        long long sum = 0;
        for (auto line = doc.apLines.begin(); line != lines; ++line) {
            sum += (*line)->iEmptyTips;
        }
        // The mean, rounded to the nearest whole number: 5 empty tips over 3 lines give (5 + 1) /
        // 3 = 2.
        emptyPerLine = static_cast<int>((sum + doc.iCalcLines / 2) / doc.iCalcLines);
    }
    // With 2 matches wholly empty, 3 pooled and 4 empty tips per line, each line leaves 2 of the
    // pooled matches empty, so 2 + 3 - 4 = 1 floats. Without empty tips the result is 0 and
    // pooling stays off.
    doc.iFloatingMatches = emptyMatches + doc.iPooledMatches - emptyPerLine;
    doc.bPooling = doc.bPoolingActive = doc.iFloatingMatches != 0;

    std::fill(doc.abCondEnabled.begin(), doc.abCondEnabled.begin() + 4, false);
    // The starting values depend on bAppCondAsCounts and bProbPerMille, so both must be set in the
    // document before the import.
    doc.aiCondRange.fill(doc.bAppCondAsCounts ? 0 : 100);
    doc.aiProbMin.fill(doc.bProbPerMille ? 0 : 100);
    doc.aiProbMax.fill(doc.bProbPerMille ? 1000 : 100);
    doc.bFiltersUnchanged = true;
    doc.iSortKind = sortTips;
    doc.aiSortOptions.fill(0);
}

} // namespace

TextImportResult importtextfile(TipsDocumentModel& doc, wxInputStream& in, int type) {
    doc.bFromTextImport = true;
    const TextImportResult result =
        type == importTotocalcio ? importtotocalcio(doc, in) : importtext(doc, in, type);
    // After a failure the document is left incomplete, and its sizes may already have been
    // changed.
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
    // A type outside 1 to 7 gets the key of plain text.
    return type >= importText && type <= importTotocalcio ? keys[type - 1] : "nx";
}
