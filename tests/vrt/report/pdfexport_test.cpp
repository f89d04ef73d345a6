// Ticket pages and the export, read back from the written files by poppler's tools and qpdf.
#include "tests/vrt/report/reportfixture.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include "cmn/core/cmntext.h"
#include "tests/filesizelimit.h"
#include "tests/memorycatalog.h"
#include "tests/obeyedpermissions.h"
#include "tests/specialfiles.h"
#include "vrt/model/filters/filtervalue.h"

namespace reporttest {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// text, so a comparison with "earlier file" fails when the file has gone as well as when it was
// changed.
std::string readfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search resumes one character after the last match, so overlapping matches count too: "aa"
// stands twice in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The words of the first line that holds the word `first`, from that word on.
std::vector<std::string> wordsfrom(const std::string& text, const std::string& first) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) {
            // Once `first` is found the list is no longer empty, and that alone lets the later
            // words of the line in. The word must match whole: "Matches" is not found in
            // "Matches:".
            if (word == first || !words.empty())
                words.push_back(word);
        }
        if (!words.empty())
            return words;
    }
    // An empty list means that no line held the word, so a comparison with the expected words
    // fails and shows nothing found.
    return {};
}

// The lines of the text that are not blank, without the blanks around them.
std::vector<std::string> filledlines(const std::string& text) {
    std::vector<std::string> filled;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // pdftotext ends a page with a form feed, which then stands before the first line of the
        // next page. It is skipped here like a blank, or that line would not begin with its own
        // text.
        const auto first = line.find_first_not_of(" \f");
        // For "  ab  " the first filled position is 2 and the last is 3, so 3 + 1 - 2 = 2
        // characters are kept.
        if (first != std::string::npos)
            filled.push_back(line.substr(first, line.find_last_not_of(' ') + 1 - first));
    }
    return filled;
}

using Words = std::vector<std::string>;

// The starting point of the tests: a filled document and ticket pages as the only chosen content.
// GoogleTest builds a new fixture for each test, so a test may change `doc`, `format` and `source`
// without undoing it.
class PdfExport : public ReportTest {
protected:
    PdfExport() {
        filldocument(doc, 12, 50, 12);
        // The array is cleared first so that the outcome does not depend on the contents chosen by
        // default. A test that wants other sections sets their entries itself.
        for (uint8_t& entry : format.abContent)
            entry = 0;
        format.abContent[0] = 1;
    }
};

TEST_F(PdfExport, WritesTicketPagesWithHeaderAndFooter) {
    format.uiFooter = 1;
    const PdfExportOutcome outcome = Write("tickets.pdf");
    EXPECT_EQ(outcome.result, PdfExportOutcome::Result::Written);
    EXPECT_FALSE(outcome.bWarning);
    const std::string path = Path("tickets.pdf");
    EXPECT_EQ(outcome.strLog, "PDF '" + path + "' successfully created.");
    // The log line has no line break at its end, the message for the user has one.
    EXPECT_EQ(outcome.strMessage, outcome.strLog + "\n");
    ExpectClean(path);
    const std::string text = Layout(path);
    // The header: the program's name and version, then the maker's address as the build sets
    // it, never a placeholder.
    const std::vector<std::string> top = filledlines(text);
    // An assertion that ends the test, because the next checks index the first two lines.
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top[0], "Pellaro 2");
    EXPECT_EQ(top[1].find("example."), std::string::npos) << top[1];
    // Without an address nothing is printed in its place, so the first ticket heading moves up to
    // the second line. Searching backwards from position 0 accepts the text only at the very
    // beginning of the line.
    if (strPdfMakerAddress.empty())
        EXPECT_EQ(top[1].rfind("Ticket No. 1 of ", 0), 0u) << top[1];
    else
        EXPECT_EQ(top[1], strPdfMakerAddress.ToStdString());
    EXPECT_NE(text.find("round 12.vrt (2023-08-15, 14:05)"), std::string::npos);
    for (int ticket = 1; ticket <= 5; ++ticket) {
        const int last = std::min(ticket * 12, 50);
        const std::string heading = "Ticket No. " + std::to_string(ticket) + " of 5 (Line " +
                                    std::to_string(ticket * 12 - 11) + "-" + std::to_string(last) +
                                    ")";
        EXPECT_EQ(count(text, heading), 1) << heading << "\n" << text;
    }
    EXPECT_NE(text.find("Team A - Club a"), std::string::npos);
    EXPECT_NE(text.find("1 = Home win, X = Draw, 2 = Away win"), std::string::npos);
    // The line numbers: two columns, a space, two columns, ...
    const Words numbers = wordsfrom(text, "Matches");
    ASSERT_GE(numbers.size(), 8u);
    // Only the two labels and the first six numbers are compared, as the row goes on with further
    // columns whose number is of no interest here.
    EXPECT_EQ(Words(numbers.begin(), numbers.begin() + 8),
              (Words{"Matches", "Res.", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(text.find("Tips are not up-to-date!"), std::string::npos);
    const std::string fonts = Tool({"pdffonts", path});
    EXPECT_NE(fonts.find("Helvetica"), std::string::npos);
    EXPECT_EQ(fonts.find("emb yes"), std::string::npos);
    // pdffonts prints yes or no for embedded, subset and Unicode map. None may be yes here: text
    // that the standard fonts can show must not bring a font into the file.
    // CountsChangedAndReplacedCharacters covers the opposite case.
    EXPECT_EQ(fonts.find(" yes "), std::string::npos) << fonts;
    const std::string info = Tool({"pdfinfo", path});
    EXPECT_NE(info.find("Pellaro"), std::string::npos);
}

// Page counts: every ticket stands once, the pages are as many as the ticket rows need.
TEST_F(PdfExport, PageCountsFollowThePageAndFontSize) {
    // The rows vary the paper, the orientation, the font step and the header mode together. The
    // last one has fewer lines than a ticket could take, 7 against 20, and so must give a single
    // ticket.
    const struct {
        int lines;
        int perTicket;
        uint32_t paper;
        uint32_t landscape;
        uint32_t step;
        uint32_t header;
    } cases[] = {{50, 12, 0, 0, 2, 1},  {400, 10, 0, 0, 2, 1}, {400, 10, 0, 1, 5, 2},
                 {400, 10, 3, 0, 0, 0}, {400, 3, 2, 1, 3, 1},  {7, 20, 0, 0, 2, 1}};
    for (const auto& c : cases) {
        filldocument(doc, 12, c.lines, c.perTicket);
        format.uiPaperSize = c.paper;
        format.bLandscape = c.landscape;
        format.uiFontStep = c.step;
        format.uiHeader = c.header;
        const PdfExportOutcome outcome = Write("pages.pdf");
        ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written) << outcome.strMessage;
        const std::string text = Layout(Path("pages.pdf"));
        // A ticket never holds more lines than there are. For 7 lines at 20 a ticket this gives 7,
        // and then (7 - 1) / 7 + 1 = 1 ticket; 400 lines at 3 give 399 / 3 + 1 = 134.
        const int perTicket = std::min(c.perTicket, c.lines);
        const int tickets = (c.lines - 1) / perTicket + 1;
        for (int ticket = 1; ticket <= tickets; ++ticket) {
            const std::string number = int32tostring(ticket, false, true).ToStdString();
            // A heading may be in the long form "No. 7 of " or the short form " 7/40", and the two
            // counts together must be one. The text around the number matters: the blank before it
            // keeps ticket 17 from counting as 7, and the " of " or "/" after it keeps 10 from
            // counting as 1.
            EXPECT_EQ(count(text, "No. " + number + " of ") +
                          count(text, " " + number + "/" + std::to_string(tickets)),
                      1)
                << ticket << " of " << tickets;
        }
        // Ticket rows per page by the height of a ticket (12 matches, no condition rows).
        auto row = [&](int r) { return dP[r * PDF_FONT_STEPS + static_cast<int>(c.step)]; };
        const double H = 16 * row(3) + 2 * row(4) + 3 * row(5) + row(6) + row(7);
        // In landscape the width of the sheet is the height of the page. The table's sizes are
        // divided by ten to give the millimetres that pdfmmtopoints takes.
        const double pageHeight =
            pdfmmtopoints((c.landscape ? uiPS[c.paper].width : uiPS[c.paper].height) / 10.0);
        const double space = pageHeight - 36 - 28;
        // n rows of tickets need n heights but only n - 1 gaps, so one gap is added to the space
        // before dividing by height plus gap. With a space of 700, a height of 200 and a gap of 20
        // this is 720 / 220, cut to 3: three rows need 640, four would need 860. A page with a
        // header has 48 less to give.
        auto rowsin = [&](bool header) {
            return static_cast<int>((space - (header ? 48 : 0) + row(8)) / (H + row(8)));
        };
        // A header mode other than 0 puts the header on the first page, but only mode 1 repeats it
        // on the later ones. With mode 2 the later pages can therefore hold more rows than the
        // first, and the two capacities must be kept apart.
        const int rowsFirst = rowsin(c.header != 0);
        const int rowsLater = rowsin(c.header == 1);
        // The text up to the first form feed is the first page.
        const std::string first = text.substr(0, text.find('\f'));
        // The number of "Correct Tips" labels on the page is taken as its number of ticket rows,
        // and the headings, in either form, as its number of tickets.
        const int rowsOnFirst = count(first, "Correct Tips");
        const int ticketsOnFirst =
            count(first, "No. ") + count(first, "/" + std::to_string(tickets) + " ");
        // The count is a divisor below, so a page without ticket rows has to end the test here.
        ASSERT_GT(rowsOnFirst, 0);
        // How many tickets stand side by side is read from the page, not calculated. Rounding up
        // allows for a last row that is not full: 5 tickets in 2 rows give (5 + 2 - 1) / 2 = 3 a
        // row, and 5 tickets at 3 a row need 2 rows again.
        const int perRow = (ticketsOnFirst + rowsOnFirst - 1) / rowsOnFirst;
        const int ticketRows = (tickets + perRow - 1) / perRow;
        EXPECT_EQ(rowsOnFirst, std::min(rowsFirst, ticketRows)) << c.lines << " " << c.step;
        // Rows that do not fit on the first page go on to later ones, rounded up to whole pages.
        // With 14 rows and room for 3 on each page, 11 are left over, (11 + 2) / 3 = 4 and the
        // file has 5 pages. With none left over the division gives 0 and one page remains.
        const int later = std::max(0, ticketRows - rowsFirst);
        EXPECT_EQ(Pages(Path("pages.pdf")), 1 + (later + rowsLater - 1) / rowsLater)
            << c.lines << " " << c.step;
    }
}

TEST_F(PdfExport, MarksWarningsRemovedLinesAndResults) {
    // Four matches and six lines in two tickets of three, small enough to compare whole rows of
    // the printed text.
    filldocument(doc, 4, 6, 3);
    // A match without a name is printed with its number instead, as "Match 3".
    doc.aMatches[2].strName.clear();
    doc.aMatches[3].bHasTips = false;
    doc.bTipsFitChances = false;
    // The second line is marked as removed by hand. The number of kept lines must then be lowered
    // to 5, and the orders of the kept lines rebuilt after both, or the document would contradict
    // itself.
    doc.apLines[1]->cDecimation = 1;
    doc.decimation.iKeptLines = 5;
    doc.RebuildKeptLineOrders();
    source.bHideRemoved = false;
    ASSERT_EQ(Write("marks.pdf").result, PdfExportOutcome::Result::Written);
    const std::string text = Layout(Path("marks.pdf"));
    EXPECT_NE(text.find("Tips are not up-to-date!"), std::string::npos) << text;
    EXPECT_NE(text.find("Match 3"), std::string::npos);
    EXPECT_NE(text.find(", *) one removed line"), std::string::npos);
    // With removed lines shown, the line keeps its place and has a star for its number, and the
    // line after it is still 3.
    EXPECT_EQ(wordsfrom(text, "Matches"), (Words{"Matches", "Res.", "1", "*", "3", "1", "2", "3"}))
        << text;
    // Match 4 has no tips: every cell reads "-".
    EXPECT_EQ(wordsfrom(text, "4:"),
              (Words{"4:", "Team", "D", "-", "Club", "d", "-", "-", "-", "-", "-", "-", "-"}))
        << text;

    // The document stays as it is; only the way it is shown changes. This proves that hiding the
    // removed line closes the gap in the tickets, so the second ticket has just two lines left.
    source.bAsFavourites = true;
    source.bHideRemoved = true;
    ASSERT_EQ(Write("kept.pdf").result, PdfExportOutcome::Result::Written);
    const std::string kept = Layout(Path("kept.pdf"));
    EXPECT_NE(kept.find("A = Favourite, B = Neutral, C = Outsider, *) one removed line"),
              std::string::npos)
        << kept;
    // Only the kept lines: five, numbered in their tickets.
    EXPECT_EQ(wordsfrom(kept, "Matches"), (Words{"Matches", "Res.", "1", "2", "3", "1", "2"}))
        << kept;
    // The first star after the "Res." label must be the one in the legend, so no column is still
    // headed by a star.
    EXPECT_EQ(kept.find('*', kept.find("Res.")), kept.find("*) one removed line"));
}

TEST_F(PdfExport, TooSmallOrStoppedKeepsTheEarlierFile) {
    const std::string path = Path("kept.pdf");
    std::ofstream(path) << "earlier file";
    // Margins this large leave no room for a ticket, and the export has to give up before it
    // touches the file that is already there.
    format.adMargins[2] = format.adMargins[3] = 280;
    PdfExportOutcome outcome = Write("kept.pdf");
    EXPECT_EQ(outcome.result, PdfExportOutcome::Result::TooSmall);
    EXPECT_TRUE(outcome.bWarning);
    // These 65 characters are the first sentence and the blank line after it. The advice that may
    // follow is not compared.
    EXPECT_EQ(outcome.strMessage.Left(65),
              "Error: Cannot create the PDF because the document is too small.\n\n");
    EXPECT_TRUE(outcome.strLog.empty());
    EXPECT_EQ(readfile(path), "earlier file");

    format.adMargins[2] = format.adMargins[3] = 45;
    // 2000 lines at 10 a ticket make 200 tickets, enough pages for the progress to be asked again
    // while the document is still being created.
    filldocument(doc, 12, 2000, 10);
    host.progress.stopAt = 3;
    outcome = Write("kept.pdf");
    EXPECT_EQ(outcome.result, PdfExportOutcome::Result::Stopped);
    EXPECT_EQ(outcome.strMessage, "No PDF file was created.");
    EXPECT_EQ(readfile(path), "earlier file");
    // A stopped export must undo its busy state and close its progress window just as a finished
    // one does.
    EXPECT_EQ(host.progress.busy, 0);
    EXPECT_FALSE(host.progress.open);
    ASSERT_GE(host.progress.messages.size(), 1u);
    EXPECT_TRUE(host.progress.messages[0].StartsWith("Creating document, page 2/"))
        << host.progress.messages[0];

    // Stopped while saving.
    host.progress = RecordingProgress();
    // A full run under another name finds out how many pages this document has. The recorder was
    // renewed before it, because the old stop would end this run too, and kept.pdf is left alone.
    outcome = Write("pages.pdf");
    ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written);
    const int pages = Pages(Path("pages.pdf"));
    host.progress = RecordingProgress();
    // Creating the document takes up the earlier progress steps, about one a page, so a stop two
    // beyond the page count falls into the saving. The last message checks that it really did. The
    // document and the format must not change after the pages were counted.
    host.progress.stopAt = pages + 2;
    outcome = Write("kept.pdf");
    EXPECT_EQ(outcome.result, PdfExportOutcome::Result::Stopped);
    EXPECT_TRUE(host.progress.messages.back().StartsWith("Saving the PDF, page 2/"));
    EXPECT_EQ(readfile(path), "earlier file");
}

// The message names the file and the reason; the superuser obeys the folder's permissions too.
TEST_F(PdfExport, UnwritableTargetIsReported) {
    const std::string locked = Path("locked");
    std::filesystem::create_directory(locked);
    // The file has to be made before the folder loses its write permission.
    std::ofstream(locked + "/old.pdf") << "earlier file";
    chmod(locked.c_str(), 0555);
    PdfExportOutcome outcome;
    {
        // The permissions are obeyed only within this block, so the clearing up after it is not
        // affected.
        const ObeyedPermissions obeyed;
        outcome = exportpdf(source, locked + "/old.pdf", "");
    }
    // Without the write permission the folder's contents could not be deleted afterwards.
    chmod(locked.c_str(), 0755);
    EXPECT_EQ(outcome.result, PdfExportOutcome::Result::NotSaved);
    EXPECT_EQ(outcome.strMessage, "Sorry, could not open this file for saving.\n\nFile: " + locked +
                                      "/old.pdf\nReason: The folder is write-protected.");
    EXPECT_EQ(readfile(locked + "/old.pdf"), "earlier file");
    // Missing folders are not created on the way; the export reports them.
    const PdfExportOutcome missing = exportpdf(source, Path("no/such/folder.pdf"), "");
    EXPECT_EQ(missing.result, PdfExportOutcome::Result::NotSaved);
    EXPECT_EQ(missing.strMessage,
              "Sorry, could not open this file for saving.\n\nFile: " + Path("no/such/folder.pdf") +
                  "\nReason: The folder was not found.");
}

// The page header names the program and its version; the maker's web address, with a link to it
// from the pictures and the names, only where one is set: a build that sets none prints none.
TEST_F(PdfExport, TheHeaderNamesTheMakersAddressOnlyWhereOneIsSet) {
    // The address is set on the source and so replaces the one of the build, which lets both cases
    // run in any build.
    const struct {
        const char* address;
        std::string second; // the beginning of the line below the program's name
        int links;
    } cases[] = {
        {"", "Ticket No. 1 of 5 (Line 1-12)", 0},
        {"www.pellaro.test", "www.pellaro.test", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        source.strMakerAddress = c.address;
        ASSERT_EQ(Write("header.pdf").result, PdfExportOutcome::Result::Written);
        const std::vector<std::string> top =
            filledlines(Tool({"pdftotext", "-layout", "-l", "1", Path("header.pdf"), "-"}));
        ASSERT_GE(top.size(), 2u);
        EXPECT_EQ(top[0], "Pellaro 2");
        EXPECT_EQ(top[1].substr(0, c.second.size()), c.second) << top[1];
        std::vector<std::string> links;
        std::istringstream urls(Tool({"pdfinfo", "-url", "-l", "1", Path("header.pdf")}));
        // The output is a table of three columns. Its heading is read as a row as well, but "Page"
        // is not "1", so it drops out.
        for (std::string page, type, url; urls >> page >> type >> url;) {
            if (page == "1")
                links.push_back(url);
        }
        EXPECT_EQ(links, std::vector<std::string>(static_cast<std::size_t>(c.links),
                                                  "https://www.pellaro.test"));
    }
}

// A report saved onto a symbolic link replaces the file the link names, and the link stays; onto
// a link that leads nowhere or to a FIFO it is reported as a file that cannot be opened, and
// nothing is made or replaced.
TEST_F(PdfExport, ALinkIsWrittenThroughAndALinkToNothingIsReported) {
    std::filesystem::create_directory(Path("reports"));
    std::ofstream(Path("reports/round 12.pdf")) << "earlier file";
    // A relative target is looked up from the folder of the link, so it is written without the
    // test's own folder.
    std::filesystem::create_symlink("reports/round 12.pdf", Path("latest.pdf"));
    const PdfExportOutcome written = Write("latest.pdf");
    EXPECT_EQ(written.result, PdfExportOutcome::Result::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("latest.pdf")));
    EXPECT_EQ(readfile(Path("reports/round 12.pdf")).substr(0, 5), "%PDF-");

    std::filesystem::create_symlink("reports/missing.pdf", Path("dangling.pdf"));
    const PdfExportOutcome dangling = Write("dangling.pdf");
    EXPECT_EQ(dangling.result, PdfExportOutcome::Result::NotSaved);
    EXPECT_EQ(dangling.strMessage,
              "Sorry, could not open this file for saving.\n\nFile: " + Path("dangling.pdf") +
                  "\nReason: The link leads to no file.");
    EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling.pdf")));
    EXPECT_FALSE(std::filesystem::exists(Path("reports/missing.pdf")));

    ASSERT_TRUE(makespecialfile(Path("reports/pipe"), SpecialFile::fifo));
    // The identity is taken before the export, to prove afterwards that the pipe is the same
    // object and not a new file of that name.
    const FileIdentity pipe = fileidentity(Path("reports/pipe"));
    std::filesystem::create_symlink("reports/pipe", Path("piped.pdf"));
    const PdfExportOutcome piped = Write("piped.pdf");
    EXPECT_EQ(piped.result, PdfExportOutcome::Result::NotSaved);
    EXPECT_EQ(piped.strMessage,
              "Sorry, could not open this file for saving.\n\nFile: " + Path("piped.pdf") +
                  "\nReason: The link leads to a named pipe (FIFO).");
    EXPECT_EQ(fileidentity(Path("reports/pipe")), pipe);
    // Only the first report and the pipe may be in the folder, so the failed exports left no
    // temporary file beside them either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("reports")), {}), 2);
}

// A write-protected earlier file in a folder the user may write: renaming onto it would work,
// opening it for writing would not, and the export answers as the opening would. The superuser,
// who may write any file, exports as a user who may not.
TEST_F(PdfExport, AWriteProtectedEarlierFileIsNotReplaced) {
    const std::string shared = Path("shared");
    std::filesystem::create_directory(shared);
    // The user that the child process changes to must be able to pass through the test's folder to
    // reach the shared one, where that user may also write.
    chmod(folder.c_str(), 0711);
    chmod(shared.c_str(), 0777);
    const std::string earlier = shared + "/earlier.pdf";
    std::ofstream(earlier) << "earlier file";
    chmod(earlier.c_str(), 0444);
    // The export runs in a child process, since giving up the superuser's rights cannot be taken
    // back and would spoil the later tests. The child hands over the result as its exit code and
    // the message through the error output, which the pattern checks. Exit code 99 tells that the
    // user could not be changed.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0)
                _exit(99);
            const PdfExportOutcome outcome = exportpdf(source, earlier, "");
            std::fputs(outcome.strMessage.utf8_str(), stderr);
            _exit(static_cast<int>(outcome.result));
        },
        testing::ExitedWithCode(static_cast<int>(PdfExportOutcome::Result::NotSaved)),
        "^Sorry, could not open this file for saving\\.\n\nFile: .*/shared/earlier\\.pdf\nReason: "
        "The file is write-protected\\.$");
    EXPECT_EQ(readfile(earlier), "earlier file");
    // The earlier file must be the only entry, so no half-made file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1);
}

// A disk that fills while the report is saved: the earlier file stays.
TEST_F(PdfExport, ADiskFullWhileSavingKeepsTheEarlierFile) {
    const std::string path = Path("full.pdf");
    std::ofstream(path) << "earlier file";
    PdfExportOutcome outcome;
    {
        // A report is larger than 1000 bytes, so writing fails partway, after the target could
        // already be opened. That is why the message speaks of saving and not of opening. The
        // limit ends with the block, before the files are read back.
        const FileSizeLimit limit(1000);
        outcome = Write("full.pdf");
    }
    EXPECT_EQ(outcome.result, PdfExportOutcome::Result::NotSaved);
    EXPECT_TRUE(outcome.bWarning);
    EXPECT_EQ(outcome.strMessage, "Sorry, could not save this file.\n\nFile: " + path +
                                      "\nReason: The file is larger than the system allows.");
    EXPECT_TRUE(outcome.strLog.empty());
    EXPECT_EQ(readfile(path), "earlier file");
    EXPECT_EQ(host.progress.busy, 0);
}

TEST_F(PdfExport, NoContentGivesOnePage) {
    format.abContent[0] = 0;
    format.uiFooter = 1;
    // The percent sign would be lost or misread if the name were ever used as a format string. It
    // has to survive in the log, in the file name and in the footer.
    source.strPath = Path("100% sure.vrt");
    const PdfExportOutcome outcome = Write("100% sure.pdf");
    // A file is still written, with a single page, but the user is warned because nothing chosen
    // is in it.
    EXPECT_TRUE(outcome.bWarning);
    EXPECT_EQ(outcome.strLog, "PDF '" + Path("100% sure.pdf") +
                                  "' successfully created.\nNo data was exported because no "
                                  "content was chosen.");
    EXPECT_EQ(Pages(Path("100% sure.pdf")), 1);
    const std::string text = Layout(Path("100% sure.pdf"));
    EXPECT_NE(text.find("Pellaro 2"), std::string::npos);
    EXPECT_NE(text.find("100% sure.vrt"), std::string::npos);
}

TEST_F(PdfExport, CountsChangedAndReplacedCharacters) {
    // The letter d is written as \x64 because a plain d after \xB3 would be read as one more digit
    // of that escape.
    doc.aMatches[0].strName = wxString::FromUTF8("\xC5\x81\xC3\xB3\x64\xC5\xBA");
    // Two letters with a ring below, which the added fonts lack, and a Chinese one.
    doc.aMatches[1].strName =
        wxString::FromUTF8("Caf\xC3\xA9 \xE1\xB8\x81\xE1\xB8\x81 \xE4\xB8\xAD");
    format.uiFooter = 0;
    const PdfExportOutcome outcome = Write("chars.pdf");
    ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written);
    const std::string fonts = Tool({"pdffonts", Path("chars.pdf")});
    // The letters that the standard fonts lack bring in an added font, and the two yes in a row
    // say that it is embedded and reduced to the characters used.
    EXPECT_NE(fonts.find("NimbusSans-Regular"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("yes yes"), std::string::npos) << fonts;
    EXPECT_NE(Layout(Path("chars.pdf"))
                  .find(wxString::FromUTF8("\xC5\x81\xC3\xB3\x64\xC5\xBA").utf8_string()),
              std::string::npos);
    const wxString success = "PDF '" + Path("chars.pdf") + "' successfully created.";
    // Only characters that come out differently are counted: the two letters with a ring and the
    // Chinese one. Those that the added font holds are not mentioned. The log puts the notes on
    // one line, the message gives each its own.
    EXPECT_EQ(outcome.strLog, success + " 2 characters were changed to similar characters. One "
                                        "unsupported character replaced with '?'.");
    EXPECT_EQ(outcome.strMessage, success +
                                      "\n\n2 characters were changed to similar characters.\nOne "
                                      "unsupported character replaced with '?'.");
}

TEST_F(PdfExport, ProtectsTheFile) {
    // Only the first permission is withdrawn. The check of extracting shows that the others did
    // not go with it.
    format.abPermissions[0] = 0;
    ASSERT_EQ(Write("print.pdf").result, PdfExportOutcome::Result::Written);
    const std::string rc4 = Tool({"qpdf", "--show-encryption", Path("print.pdf")});
    EXPECT_NE(rc4.find("print low resolution: not allowed"), std::string::npos) << rc4;
    EXPECT_NE(rc4.find("extract for any purpose: allowed"), std::string::npos) << rc4;

    format.abPermissions[0] = 1;
    format.uiEncryption = 3;
    ASSERT_EQ(Write("aes.pdf", "secret").result, PdfExportOutcome::Result::Written);
    // The tool is expected to fail here, because the file must not open without the password.
    EXPECT_NE(runtool({"pdftotext", Path("aes.pdf"), "-"}).exitCode, 0);
    EXPECT_NE(Tool({"pdftotext", "-upw", "secret", Path("aes.pdf"), "-"}).find("Pellaro 2"),
              std::string::npos);
    const std::string aes =
        Tool({"qpdf", "--password=secret", "--show-encryption", Path("aes.pdf")});
    EXPECT_NE(aes.find("AESv2"), std::string::npos) << aes;

    // With encryption off the given password has no effect, and the file opens for everyone.
    format.uiEncryption = 0;
    ASSERT_EQ(Write("open.pdf", "ignored").result, PdfExportOutcome::Result::Written);
    EXPECT_NE(Tool({"qpdf", "--show-encryption", Path("open.pdf")}).find("File is not encrypted"),
              std::string::npos);
}

// A document without calculated tips and every content chosen: the sections that need no tips.
TEST_F(PdfExport, WithoutTipsOnlyTheSectionsThatNeedNoneAreWritten) {
    TipsDocumentModel fresh{DocumentDefaults{}};
    fresh.AttachHost(&host);
    // The source only points to this document, which therefore has to live until the export is
    // done.
    source.doc = &fresh;
    for (uint8_t& entry : format.abContent)
        entry = 1;
    const PdfExportOutcome outcome = Write("fresh.pdf");
    ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written);
    EXPECT_FALSE(outcome.bWarning);
    EXPECT_EQ(outcome.strLog, "PDF '" + Path("fresh.pdf") + "' successfully created.");
    const std::string text = Layout(Path("fresh.pdf"));
    // The position is carried from one search to the next, so the sections must be there in this
    // order and not merely somewhere in the text.
    std::size_t at = 0;
    for (const char* written : {"Ticket (no tips calculated yet)", "Options", "Conditions",
                                "No filter", "Chances and Tips"}) {
        at = text.find(written, at);
        ASSERT_NE(at, std::string::npos) << written << "\n" << text;
    }
    // The line break before two of the words limits the search to the beginning of a line, where a
    // heading stands. The same words inside a line do no harm.
    for (const char* left :
         {"Ticket No.", "\nProbabilities", "\nEquals", "Tips are not up-to-date!"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
}

// The filter with results is written only while the filters in force hold a sequence.
TEST_F(PdfExport, FilterResultsAloneNeedASequence) {
    format.abContent[0] = 0;
    format.abContent[11] = 1;
    const wxString success = "PDF '" + Path("results.pdf") + "' successfully created.";
    // A section that is chosen but has nothing to show counts like no choice at all, with the same
    // warning.
    PdfExportOutcome outcome = Write("results.pdf");
    EXPECT_TRUE(outcome.bWarning);
    EXPECT_EQ(outcome.strLog, success + "\nNo data was exported because no content was chosen.");

    doc.bComplianceAtOnce = true;
    // One sequence is enough to have something to print. The filter list is updated afterwards so
    // that the new sequence is among the filters in force.
    doc.filterStandard.Sequences().emplace_back(
        true, 0, std::vector<FilterValue>{FilterValue(filterTip1), FilterValue(filterTip1)});
    doc.UpdateFilterList(true);
    outcome = Write("results.pdf");
    EXPECT_FALSE(outcome.bWarning);
    EXPECT_EQ(outcome.strLog, success);
    EXPECT_NE(Layout(Path("results.pdf")).find("Fltr. A:"), std::string::npos);
}

// Descriptions of a megabyte reach the file's information whole, beside the usual pages.
TEST_F(PdfExport, LongDescriptionsReachTheFileWhole) {
    // The same report without descriptions, to compare the number of pages with.
    ASSERT_EQ(Write("plain.pdf").result, PdfExportOutcome::Result::Written);
    const char* const fields[] = {"Title", "Subject", "Author", "Keywords"};
    const wxString middle = wxString::FromUTF8("Runde \xC3\xA4, Tipp 1X2 - ");
    for (std::size_t i = 0; i < 4; ++i) {
        // Each text grows until it has at least 2^20 = 1048576 characters. Every piece carries the
        // length reached before it, so pieces that are lost, doubled or swapped change the text,
        // and the words at both ends show a cut. The umlaut makes sure that more than plain ASCII
        // is carried.
        wxString text = wxString::Format("%s begins ", fields[i]);
        while (text.length() < (1u << 20))
            text += middle + wxString::Format("%zu ", text.length());
        format.astrInfo[i] = text + wxString::Format("and the %s ends", fields[i]);
    }
    ASSERT_EQ(Write("described.pdf").result, PdfExportOutcome::Result::Written);
    const std::string path = Path("described.pdf");
    ExpectClean(path);
    EXPECT_EQ(Pages(path), Pages(Path("plain.pdf")));
    const std::string info = Tool({"pdfinfo", "-enc", "UTF-8", path});
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string field = fields[i];
        const auto start = info.find(field + ": ");
        ASSERT_NE(start, std::string::npos) << field;
        // The value begins after the colon and the blanks that pdfinfo fills the column with. For
        // "Title" at position 0 the search starts at 0 + 5 + 1 = 6. The value is read to the end
        // of its line, so the descriptions must not hold a line break.
        const auto value = info.find_first_not_of(' ', start + field.size() + 1);
        const std::string line = info.substr(value, info.find('\n', value) - value);
        EXPECT_EQ(wxString::FromUTF8(line), format.astrInfo[i]) << field;
    }
}

// A German heading with a letter that no font of the report holds (U+4E2D).
class TranslatedExport : public PdfExport {
protected:
    // The translation takes the same four values in the same order as the English text, so ticket
    // 5 becomes "Schein 5/5 (49-50)" followed by the letter that cannot be printed.
    MemoryTranslations translations{
        {{"Ticket No. %s of %s (Line %s-%s)", "Schein %s/%s (%s-%s) \xE4\xB8\xAD"}}};
};

TEST_F(TranslatedExport, AHeadingThatLosesALetterIsPrintedInEnglishOrWithTheReplacement) {
    const wxString success = "PDF '" + Path("de.pdf") + "' successfully created.";
    // With this set, a translation that would lose a letter is given up as a whole and the English
    // text printed. The note counts messages, not places: it says one although all five tickets
    // carry the heading.
    format.bEnglish = 1;
    PdfExportOutcome outcome = Write("de.pdf");
    ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written);
    EXPECT_EQ(outcome.strLog,
              success + " One message printed in English to avoid unsupported characters.");
    std::string text = Layout(Path("de.pdf"));
    EXPECT_NE(text.find("Ticket No. 5 of 5 (Line 49-50)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Schein"), std::string::npos) << text;

    // Now the translation is kept and only the letter is replaced. It is counted once again,
    // however many tickets show it.
    format.bEnglish = 0;
    outcome = Write("de.pdf");
    EXPECT_EQ(outcome.strLog, success + " One unsupported character replaced with '?'.");
    text = Layout(Path("de.pdf"));
    EXPECT_NE(text.find("Schein 5/5 (49-50) ?"), std::string::npos) << text;
}

} // namespace
} // namespace reporttest
