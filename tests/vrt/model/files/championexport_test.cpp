// The Austrian System Champion file: its bytes, its tickets and jokers, the rule its lines must
// keep, and its form checked by an independent XML parser.
#include <gtest/gtest.h>

#include "tests/fulloutputstream.h"
#include "tests/vrt/doclines.h"
#include "tests/vrt/model/files/championsystem.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/championexport.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/filefn.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

namespace {

// A reference is enough, as the lines are shared with the known file and must stay in step with
// it.
const std::vector<std::string>& systemLines = championSystemLines;

// The same lines as the file writes them.
const std::vector<std::string> writtenLines{
    "1,X,2,1,X,1,2,X,2,1,X,1,2,-,-,-,-,-",
    "X,2,1,1,2,-,-,-,-,-,2,1,X,1,X,2,X,1",
    "2,1,X,1,2,1,-,2,-,X,-,1,-,2,-,X,1,X",
};

std::string written(const TipsDocumentModel& doc, const ChampionJokers& jokers = {},
                    const ExportView& view = {}) {
    wxMemoryOutputStream out;
    // The writer has to report success here, even where a test expects no bytes at all.
    EXPECT_TRUE(WritePcsFile(out, doc, view, jokers));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The number of lines in each ticket of a written file.
std::vector<int> ticketsizes(const std::string& bytes) {
    std::vector<int> sizes;
    for (std::size_t at = bytes.find("<schein>"); at != std::string::npos;
         at = bytes.find("<schein>", at + 1)) {
        // The search for tips goes on through the whole file, so the end of this ticket bounds the
        // count. When no tip is left, find gives npos, the largest value, which ends the loop as
        // well.
        const std::size_t end = bytes.find("</schein>", at);
        int lines = 0;
        for (std::size_t tip = bytes.find("<totoTipp>", at); tip < end;
             tip = bytes.find("<totoTipp>", tip + 1)) {
            ++lines;
        }
        sizes.push_back(lines);
    }
    return sizes;
}

TEST(ChampionFile, KnownAnswer) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, systemLines);
    doc.iLinesPerTicket = 2;
    // Two lines per ticket split the three system lines into two tickets, and the comparison
    // covers every byte, including the joker block.
    EXPECT_EQ(written(doc, {.iJokerChoice = 1, .iMaxJokers = 4}), championSystemFile);
}

// Whatever notation the document shows, the system reads 1, X and 2; every tip that is none of
// them, and every match without tips, is a dash.
TEST(ChampionFile, TipLettersIgnoreTheNotation) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, {"1X2- ", "21X12"});
    doc.aMatches[4].bHasTips = false;
    // The loop sets five notations in turn; the written rows must be the same for all of them.
    // Rows end with a carriage return alone.
    for (int notation = 0; notation < 5; ++notation) {
        doc.iTipNotation = notation;
        const std::string bytes = written(doc);
        EXPECT_NE(bytes.find("<totoTipp>1,X,2,-,-</totoTipp>\r<totoTipp>2,1,X,1,-</totoTipp>\r"),
                  std::string::npos)
            << notation;
    }
}

TEST(ChampionFile, JokerBlockByChoiceAndMaximum) {
    struct Case {
        ChampionJokers jokers;
        std::string block;
    };
    // The choice counts from 0, so choice 1 asks for 2 jokers per ticket. A maximum of 0 drops the
    // whole block even with a valid choice, instead of writing a block of zeros.
    const Case cases[] = {
        {{jokerNone, 50}, ""},
        {{jokerNone, 0}, ""},
        {{0, 0}, ""},
        {{0, 1},
         "<joker>\r<anzahlJokerProSchein>1</anzahlJokerProSchein>\r"
         "<maximaleJokerAnzahl>1</maximaleJokerAnzahl>\r</joker>\r"},
        {{1, 4},
         "<joker>\r<anzahlJokerProSchein>2</anzahlJokerProSchein>\r"
         "<maximaleJokerAnzahl>4</maximaleJokerAnzahl>\r</joker>\r"},
        {{2, 65000},
         "<joker>\r<anzahlJokerProSchein>3</anzahlJokerProSchein>\r"
         "<maximaleJokerAnzahl>65000</maximaleJokerAnzahl>\r</joker>\r"},
        // Choices the dialog never gives ask for no jokers.
        {{-1, 50}, ""},
        {{4, 50}, ""},
    };
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, systemLines);
    const std::string header = "<tnDauer>1</tnDauer>\r";
    for (const Case& c : cases) {
        const std::string bytes = written(doc, c.jokers);
        // The joker block stands between this header line and the first ticket. Taking all the
        // text in between also catches anything written there when no block is expected.
        const std::size_t from = bytes.find(header) + header.size();
        EXPECT_EQ(bytes.substr(from, bytes.find("<schein>") - from), c.block)
            << c.jokers.iJokerChoice << " " << c.jokers.iMaxJokers;
    }
}

TEST(ChampionFile, TicketsHoldTheLinesPerTicketButAtMostThirteen) {
    struct Case {
        int linesPerTicket;
        int rows;
        std::vector<int> sizes;
    };
    // A ticket takes at most 13 lines, so a setting of 14 splits 20 rows into 13 and 7. The last
    // ticket holds what is left and is not filled up, and a full last ticket is not followed by an
    // empty one.
    const Case cases[] = {
        {2, 3, {2, 1}},
        {2, 4, {2, 2}},
        {14, 20, {13, 7}},
        {13, 26, {13, 13}},
        {12, 5, {5}},
        {12, 13, {12, 1}},
        // A count below one line cannot come from a file or the settings; it still gives
        // tickets of one line.
        {0, 2, {1, 1}},
        {-5, 1, {1}},
    };
    for (const Case& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        filllines(doc, std::vector<std::string>(static_cast<std::size_t>(c.rows), systemLines[0]));
        doc.iLinesPerTicket = c.linesPerTicket;
        EXPECT_EQ(ticketsizes(written(doc)), c.sizes) << c.linesPerTicket << " " << c.rows;
    }
}

TEST(ChampionFile, TheRowsAreThoseTheViewShowsInItsOrder) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, systemLines);
    for (int position = 0; position < 3; ++position) {
        // Reverses the sort order: position 0 goes to place 2 and position 2 to place 0.
        doc.apLines[position]->aiSortSlot[0] = 2 - position;
    }
    doc.apLines[1]->cDecimation = 1;
    // The kept orders are derived from the removal marks, so they have to be rebuilt after a mark
    // is set and before the export reads them.
    doc.RebuildKeptLineOrders();
    const auto rows = [&doc](const ExportView& view) {
        std::string bytes = written(doc, {}, view);
        std::vector<std::string> lines;
        for (std::size_t at = bytes.find("<totoTipp>"); at != std::string::npos;
             at = bytes.find("<totoTipp>", at + 1)) {
            // The opening tag is 10 characters long; the row runs from there to the next tag.
            lines.push_back(bytes.substr(at + 10, bytes.find('<', at + 10) - at - 10));
        }
        return lines;
    };
    EXPECT_EQ(rows({.bKeptOnly = false}),
              (std::vector{writtenLines[2], writtenLines[1], writtenLines[0]}));
    EXPECT_EQ(rows({.bKeptOnly = true}), (std::vector{writtenLines[2], writtenLines[0]}));
}

// An empty export counts as a success, but not even the frame of the file is written.
TEST(ChampionFile, WithoutRowsNothingIsWritten) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, {systemLines[0]});
    doc.apLines[0]->cDecimation = 1;
    doc.RebuildKeptLineOrders();
    EXPECT_EQ(written(doc, {}, {.bKeptOnly = true}), "");
}

TEST(ChampionFile, AStreamErrorStopsTheWriterAtOnce) {
    TipsDocumentModel doc{DocumentDefaults{}};
    filllines(doc, systemLines);
    // The full size is measured first, so that the loop can let the stream fail at every byte of
    // the file. Exactly that size must then be enough.
    const std::size_t size = written(doc, {.iJokerChoice = 0, .iMaxJokers = 9}).size();
    for (std::size_t capacity = 0; capacity < size; ++capacity) {
        FullOutputStream out(capacity);
        EXPECT_FALSE(WritePcsFile(out, doc, {}, {.iJokerChoice = 0, .iMaxJokers = 9})) << capacity;
        // The result alone would not show whether the writer went on after the error, so the
        // stream counts the later attempts.
        EXPECT_EQ(out.writesAfterFailure, 0) << capacity;
    }
    FullOutputStream enough(size);
    EXPECT_TRUE(WritePcsFile(enough, doc, {}, {.iJokerChoice = 0, .iMaxJokers = 9}));
}

TEST(ChampionRule, EighteenMatchesWithFiveObligatoryAndEightSelectedTips) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // A match whose tips are cleared, or -1.
        int matchWithoutTips;
        bool fits;
    };
    // Every line needs a tip at the first five matches and exactly eight among the other thirteen.
    // The lines that break the rule are built to miss in one point: the 17-match line still has 5
    // + 8 tips. Where a valid line comes first, a single bad row must spoil the whole system.
    const Case cases[] = {
        {"the system", systemLines, -1, true},
        {"17 matches", {"1X21X12X21X12----"}, -1, false},
        {"19 matches", {"1X21X12X21X12------"}, -1, false},
        {"9 selected tips", {systemLines[0], "1X21X12X21X121----"}, -1, false},
        {"7 selected tips", {systemLines[0], "1X21X12X21X------1"}, -1, false},
        {"no tip at match 3", {"1X-1X12X21X12-----"}, -1, false},
        {"an empty tip at match 1", {"-X21X12X21X12-----"}, -1, false},
        {"no tip at all at match 5", {"1X21 12X21X12-----"}, -1, false},
        {"a selected match without tips", systemLines, 6, false},
        {"a match without tips among the dashes", systemLines, 17, false},
        {"an obligatory match without tips", systemLines, 0, false},
    };
    for (const Case& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        filllines(doc, c.lines);
        if (c.matchWithoutTips >= 0) {
            // Clearing a match takes its tip out of every line. The last match is a dash in the
            // first system line but has a tip in the other two, which then have seven selected
            // tips instead of eight.
            doc.aMatches[static_cast<std::size_t>(c.matchWithoutTips)].bHasTips = false;
        }
        EXPECT_EQ(CheckChampionRule(doc, {}), c.fits) << c.what;
    }
}

// Only the rows that are exported count; without any row there is nothing for the system.
TEST(ChampionRule, OnlyTheExportedRowsCountAndThereMustBeOne) {
    TipsDocumentModel doc{DocumentDefaults{}};
    // The second line has nine selected tips, so the system fits once that line is removed and not
    // exported.
    filllines(doc, {systemLines[0], "1X21X12X21X121----"});
    doc.apLines[1]->cDecimation = 1;
    doc.RebuildKeptLineOrders();
    EXPECT_FALSE(CheckChampionRule(doc, {.bKeptOnly = false}));
    EXPECT_TRUE(CheckChampionRule(doc, {.bKeptOnly = true}));

    doc.apLines[0]->cDecimation = 1;
    doc.RebuildKeptLineOrders();
    EXPECT_FALSE(CheckChampionRule(doc, {.bKeptOnly = true}));

    // The number of matches is right here, so the rule can fail just for want of calculated lines.
    TipsDocumentModel uncalculated{DocumentDefaults{}};
    uncalculated.iCalcMatches = championMatches;
    uncalculated.iCalcLines = -1;
    EXPECT_FALSE(CheckChampionRule(uncalculated, {}));
}

TEST(ChampionDialogValues, MaximumOfJokersFromTheTypedText) {
    struct Case {
        wxString text;
        int point; // with the decimal point setting
        int comma; // with the decimal comma setting
    };
    // Text that is no number gives 50, while a number outside the range is moved to its nearer
    // end, 0 or 65000. That is why 1e300 gives 65000 but inf gives 50.
    const Case cases[] = {
        {"4", 4, 4},
        {"0", 0, 0},
        {"65000", 65000, 65000},
        {"70000", 65000, 65000},
        {"", 50, 50},
        {"abc", 50, 50},
        {"-3", 0, 0},
        {"1e300", 65000, 65000},
        {"inf", 50, 50},
        {"99999999999999999999", 65000, 65000},
        {"12x", 50, 50},
        {" 7 ", 7, 7},
        {"0x10", 50, 50},
        // A decimal is rounded; the group mark of the setting is no decimal mark.
        {"2.5", 3, 50},
        {"2,5", 50, 3},
        {"2,4", 50, 2},
        {"0.49", 0, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(maxjokersfromtext(c.text, false), c.point) << c.text;
        EXPECT_EQ(maxjokersfromtext(c.text, true), c.comma) << c.text;
    }
    // A whole number, read as its entry reads it: with the digit groups of the setting.
    EXPECT_EQ(maxjokersfromtext("10.000", true), 10000);
    // With the decimal point this reads as ten with three decimals, where the comma setting reads
    // ten thousand.
    EXPECT_EQ(maxjokersfromtext("10.000", false), 10);
    EXPECT_EQ(maxjokersfromtext("1,500", false), 1500);
    // The comma is the decimal mark here, so the value is 1.5 and is rounded to 2.
    EXPECT_EQ(maxjokersfromtext("1,500", true), 2);
}

// The label shows the limited number, between 1 and 13, that the file will really use, not the
// setting itself.
TEST(ChampionDialogValues, TheLabelShowsTheLinesOfATicketInTheFile) {
    const std::pair<int, const char*> cases[] = {
        {14, "Lines per Ticket: 13"},
        {13, "Lines per Ticket: 13"},
        {2, "Lines per Ticket: 2"},
        {0, "Lines per Ticket: 1"},
    };
    TipsDocumentModel doc{DocumentDefaults{}};
    for (const auto& [lines, label] : cases) {
        doc.iLinesPerTicket = lines;
        EXPECT_EQ(LinesPerTicketLabel(doc), label) << lines;
    }
}

// ---- The file read by xmllint -------------------------------------------------------------

// xmllint of Debian's libxml2-utils, found in PATH.
wxString xmllint() {
    wxPathList paths;
    paths.AddEnvList("PATH");
    // The result is empty when the program is not found, which the test checks before running it.
    return paths.FindAbsoluteValidPath("xmllint");
}

struct ToolRun {
    // The value from pclose, not a plain exit code: 0 is a normal end with success, and -1 also
    // covers a pipe that could not be opened.
    int status;
    std::string output;
};

ToolRun runxmllint(const std::string& arguments) {
    // Error messages go to the same pipe, so a failed check can print them.
    const std::string command = xmllint().ToStdString() + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    // Reading to the end before pclose keeps the program from blocking on a full pipe. Without a
    // pipe the loop is skipped.
    for (std::size_t got; pipe && (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, got);
    }
    return {pipe ? pclose(pipe) : -1, output};
}

// A file of the test's own, removed at the end.
class TempFile {
public:
    TempFile() {
        // mkstemp writes the name it chose over the X characters, so the pattern has to be a
        // writable array. It also creates the file, which reserves the name.
        char pattern[] = "/tmp/pellaro-pcs-XXXXXX";
        const int handle = mkstemp(pattern);
        if (handle >= 0) {
            // Just the name is needed, as the writer and xmllint open the file themselves.
            close(handle);
        }
        m_path = pattern;
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The file as xmllint reads it back: the tickets with their lines, and the jokers.
struct ReadBack {
    std::vector<std::vector<std::string>> tickets;
    std::string jokers;
};

std::vector<std::string> textnodes(const std::string& file, const std::string& path) {
    // The single quotes keep the shell from expanding the brackets and the star in the path.
    const ToolRun run = runxmllint("--xpath '" + path + "/text()' " + file);
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (std::size_t end;
         run.status == 0 && (end = run.output.find('\n', from)) != std::string::npos;
         from = end + 1) {
        texts.push_back(run.output.substr(from, end - from));
    }
    return texts;
}

ReadBack readback(const std::string& file) {
    ReadBack result;
    // The leading 0 turns an empty output into 0, where stoi would otherwise throw. It does not
    // change a real count, since stoi reads decimal by default: 02 is 2.
    const int tickets = std::stoi("0" + runxmllint("--xpath 'count(//schein)' " + file).output);
    // Positions in XPath start at 1.
    for (int k = 1; k <= tickets; ++k) {
        result.tickets.push_back(
            textnodes(file, "/oelg/schein[" + std::to_string(k) + "]/totoTipp"));
    }
    for (const std::string& value : textnodes(file, "/oelg/joker/*")) {
        // The semicolon after each value keeps them apart: 3 jokers per ticket and at most 65000
        // read as 3;65000;.
        result.jokers += value + ";";
    }
    return result;
}

TEST(ChampionXml, TheFileIsWellFormedAndReadsBackAsWritten) {
    ASSERT_FALSE(xmllint().empty())
        << "xmllint was not found in PATH; install Debian's libxml2-utils "
           "(scripts/install-deps.sh)";
    struct Case {
        ChampionJokers jokers;
        int linesPerTicket;
        std::vector<std::vector<std::string>> tickets;
        std::string jokersRead;
    };
    const Case cases[] = {
        {{jokerNone, 50}, 12, {writtenLines}, ""},
        {{2, 65000}, 2, {{writtenLines[0], writtenLines[1]}, {writtenLines[2]}}, "3;65000;"},
    };
    for (const Case& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        filllines(doc, systemLines);
        doc.iLinesPerTicket = c.linesPerTicket;
        TempFile file;
        {
            // The stream is closed at the end of this block, so the file is complete on disk
            // before xmllint opens it.
            wxFileOutputStream out(file.Path());
            ASSERT_TRUE(WritePcsFile(out, doc, {}, c.jokers));
        }
        const ToolRun check = runxmllint("--noout " + file.Path());
        EXPECT_EQ(check.status, 0) << check.output;
        const ReadBack read = readback(file.Path());
        EXPECT_EQ(read.tickets, c.tickets);
        EXPECT_EQ(read.jokers, c.jokersRead);
    }
}

} // namespace
