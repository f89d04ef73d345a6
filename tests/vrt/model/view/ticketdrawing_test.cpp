// The layout of the drawn tickets, recorded through a painter that measures every character
// six pixels wide: headers, columns, rows below the matches, legend and printed pages.
#include <gtest/gtest.h>

#include "cmn/core/cmnglobals.h"
#include "tests/vrt/doclines.h"
#include "tests/wxprint.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/view/ticketdrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A text together with the font and colour in force when it was drawn.
struct DrawnText {
    wxString text;
    int x;
    int y;
    int size;
    bool bold;
    bool slanted;
    TicketColour colour;
};

struct DrawnBitmap {
    int column;
    int group;
    int x;
    int y;
};

// Stands in for a real drawing surface: it keeps what is drawn in lists and answers size queries
// by simple arithmetic, so positions can be compared as exact numbers. Font and colour stay in
// force until set again, as on a device context, and are copied into each recorded text.
class RecordingPainter : public TicketPainter {
public:
    static constexpr int base = 12;

    int BaseSize() const override { return baseSize; }
    void SetFont(int pointSize, bool bold, bool slanted) override {
        size = pointSize;
        // The parameters hide the members of the same name, hence this->.
        this->bold = bold;
        this->slanted = slanted;
    }
    void SetTextColour(TicketColour value) override { colour = value; }
    TextSize Measure(const wxString& text) override {
        // Checked before either way of measuring, so a listed text has no width whichever font is
        // simulated.
        if (emptyTexts.count(text) != 0)
            return {0, 0};
        if (proportional)
            return {FontWidth(text, size, bold), size * 4 / 3};
        return {static_cast<int>(text.length()) * charWidth, 14};
    }
    // A font whose characters grow with the point size, as a sans-serif font's digits do on a
    // screen of 96 dots per inch.
    static int FontWidth(const wxString& text, int pointSize, bool boldFont) {
        // "10" at 10 points is 17 pixels wide, and 19 in bold (18.6 rounded).
        return static_cast<int>(
            std::lround(static_cast<double>(text.length()) * pointSize * (boldFont ? 0.93 : 0.85)));
    }
    void DrawText(const wxString& text, int x, int y) override {
        texts.push_back({text, x, y, size, bold, slanted, colour});
    }
    void DrawTipBitmap(int column, int group, int x, int y) override {
        bitmaps.push_back({column, group, x, y});
    }
    void DrawFrame(int left, int top, int right, int bottom) override {
        frames.push_back({left, top, right, bottom});
    }

    // Keeps the order of drawing, so front() is the header drawn first when a page holds several
    // tickets.
    std::vector<DrawnText> Starting(const wxString& prefix) const {
        std::vector<DrawnText> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                     [&prefix](const DrawnText& t) { return t.text.StartsWith(prefix); });
        return found;
    }
    // Only an exact match of y counts as the same row. The sort puts the texts in reading order,
    // whatever order the drawing used.
    std::vector<DrawnText> At(int y) const {
        std::vector<DrawnText> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                     [y](const DrawnText& t) { return t.y == y; });
        std::sort(found.begin(), found.end(),
                  [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
        return found;
    }
    std::vector<wxString> TextsAt(int y) const {
        std::vector<wxString> found;
        for (const DrawnText& t : At(y))
            found.push_back(t.text);
        return found;
    }
    // Finds a text by its beginning, so a part of the legend is enough to tell whether the legend
    // was drawn.
    bool Has(const wxString& text) const { return !Starting(text).empty(); }

    int charWidth = 6;
    int baseSize = base;
    bool proportional = false;
    // Texts that measure nothing, as an empty translation does.
    std::set<wxString> emptyTexts;
    std::vector<DrawnText> texts;
    std::vector<DrawnBitmap> bitmaps;
    std::vector<std::array<int, 4>> frames;

private:
    int size = base;
    bool bold = false;
    bool slanted = false;
    TicketColour colour = TicketColour::Black;
};

// Line i has the tips "12X"[i % 3], "X12"[i / 3 % 3] and "2X1"[i / 9 % 3].
std::vector<std::string> patternlines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({"12X"[i % 3], "X12"[i / 3 % 3], "2X1"[i / 9 % 3]});
    return lines;
}

// The screen's row y of the rows below three matches: the correct tips, then the others.
constexpr int correctTipsY = 79 + 2 * 17 + 17 + 10;

class TicketDrawingTest : public testing::Test {
protected:
    // Filling in the constructor's body is early enough for each test and late enough for the
    // members below, which are already built by then.
    TicketDrawingTest() { Fill(30); }

    void Fill(int lines) {
        filllines(doc, patternlines(lines));
        settlelines(doc, 12);
        // A changed document needs a new measurement; the layout is kept between drawings and
        // would otherwise still describe the old lines.
        layout.bRemeasure = true;
    }

    TicketFit Draw(bool printing = false, int page = 0) {
        // The recordings are emptied so that a test counts only the latest drawing. Position,
        // layout and settings are kept on purpose: a drawing writes its findings to them, and the
        // next one, though made by a new TicketDrawing, starts from there.
        painter.texts.clear();
        painter.bitmaps.clear();
        painter.frames.clear();
        TicketDrawing drawing(doc, position, layout, display, settings, painter);
        return drawing.Draw({printing, page, 1000, 800});
    }

    // The x of each tip column of the ticket drawn, from its single-digit correct tips.
    std::vector<int> ColumnXs() const {
        // Valid for three matches on the unscaled screen, where the correct tips stand at
        // correctTipsY. The counts there are at most 2, so none is moved left as two-digit numbers
        // are. Without that row the result is empty.
        std::vector<int> xs;
        for (const DrawnText& t : painter.At(correctTipsY))
            if (t.text != "Correct Tips")
                xs.push_back(t.x);
        return xs;
    }

    TipsDocumentModel doc{DocumentDefaults{}};
    TicketPosition position;
    TicketLayout layout;
    TicketDisplay display;
    TicketSettings settings;
    RecordingPainter painter;
};

// The first line counts from 0, while the header shows it counting from 1.
struct TicketCase {
    int first;
    const char* header;
    int columns;
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EveryTicket : public TicketDrawingTest, public testing::WithParamInterface<TicketCase> {};

TEST_P(EveryTicket, ShowsItsHeaderColumnsAndCorrectTips) {
    const TicketCase& c = GetParam();
    position.iFirstLine = c.first;
    Draw();
    EXPECT_EQ(painter.Starting("Ticket No.").front().text, c.header);
    EXPECT_FALSE(painter.Has("Tips are not up-to-date!"));
    std::vector<wxString> numbers;
    for (int q = 1; q <= c.columns; ++q)
        numbers.push_back(wxString::Format("%d", q));
    std::vector<wxString> expected{"Matches", "Res."};
    expected.insert(expected.end(), numbers.begin(), numbers.end());
    EXPECT_EQ(painter.TextsAt(52), expected);
    // Columns stand in pairs: 18 apart, with 12 more after every second.
    const std::vector<int> xs = ColumnXs();
    // With the first column at x, the next ones stand at x + 18, x + 48 and x + 66.
    for (std::size_t p = 1; p < xs.size(); ++p)
        EXPECT_EQ(xs[p] - xs[p - 1], p % 2 == 0 ? 30 : 18) << p;
    // Correct tips: the home win at match 1 and the draw at match 2.
    std::vector<wxString> correct{"Correct Tips"};
    for (int line = c.first; line < c.first + c.columns; ++line)
        correct.push_back(wxString::Format("%d", int(line % 3 == 0) + int(line / 3 % 3 == 0)));
    EXPECT_EQ(painter.TextsAt(correctTipsY), correct);
}

// 30 lines at 12 a ticket leave 6 for the last one, which gets only as many columns as it has
// lines.
INSTANTIATE_TEST_SUITE_P(
    ThirtyLinesAtTwelve, EveryTicket,
    testing::Values(TicketCase{0, "Ticket No. 1 of 3 (Line 1 to 12 of 30)", 12},
                    TicketCase{12, "Ticket No. 2 of 3 (Line 13 to 24 of 30)", 12},
                    TicketCase{24, "Ticket No. 3 of 3 (Line 25 to 30 of 30)", 6}),
    [](const testing::TestParamInfo<TicketCase>& info) {
        return "FromLine" + std::to_string(info.param.first + 1);
    });

TEST_F(TicketDrawingTest, ComplianceRowsAndSummariesFollowTheFailingLines) {
    doc.bComplianceAtOnce = true;
    doc.aiCondInForce[1] = 1;
    for (int line : {2, 13, 29})
        doc.apLines[static_cast<std::size_t>(line)]->cLineFlags |= 2;
    // The number in brackets comes from this total over all lines, so it reads -3 on each ticket
    // although each shows a single failing line.
    doc.aiCondFailLines[1] = 3;
    const int complianceY = correctTipsY + 2 * 14 + 6;
    const struct {
        int first;
        std::vector<wxString> marks;
    } tickets[] = {
        {0, {"+", "+", "-", "+", "+", "+", "+", "+", "+", "+", "+", "+"}},
        {12, {"+", "-", "+", "+", "+", "+", "+", "+", "+", "+", "+", "+"}},
        {24, {"+", "+", "+", "+", "+", "-"}},
    };
    for (const auto& ticket : tickets) {
        position.iFirstLine = ticket.first;
        layout.bRemeasure = true;
        Draw();
        std::vector<wxString> row = painter.TextsAt(complianceY);
        // Two texts come before the marks: the condition's name and the summary.
        ASSERT_EQ(row.size(), ticket.marks.size() + 2) << ticket.first;
        EXPECT_EQ(row[0], "Conditions for 1, X and 2");
        EXPECT_EQ(row[1], "(-3)");
        EXPECT_EQ(std::vector<wxString>(row.begin() + 2, row.end()), ticket.marks);
        for (const DrawnText& t : painter.At(complianceY))
            EXPECT_EQ(t.colour, TicketColour::Blue);
    }
    // The line flags are left as they are; the summary alone turns to (+), since it follows the
    // total.
    doc.aiCondFailLines[1] = 0;
    Draw();
    EXPECT_EQ(painter.TextsAt(complianceY)[1], "(+)");
}

TEST_F(TicketDrawingTest, TheLastLineWrapsToTheFirstTicketAndIsDrawnLarger) {
    position.iFirstLine = 24;
    position.iHighlighted = 29;
    Draw();
    ASSERT_TRUE(position.Apply(idNextLine));
    Draw();
    EXPECT_EQ(painter.Starting("Ticket No.").front().text,
              "Ticket No. 1 of 3 (Line 1 to 12 of 30)");
    const std::vector<int> xs = ColumnXs();
    const auto larger =
        std::count_if(painter.texts.begin(), painter.texts.end(), [&xs](const DrawnText& t) {
            // A highlighted tip is bold, four points larger and two pixels further left than its
            // column, which tells it from the other texts there.
            return t.size == RecordingPainter::base + 4 && t.bold && t.x == xs[0] - 2;
        });
    EXPECT_EQ(larger, 3); // one tip per match
    ASSERT_TRUE(position.Apply(idPreviousLine));
    Draw();
    EXPECT_EQ(position.iFirstLine, 24);
    EXPECT_EQ(position.iHighlighted, 29);
}

TEST_F(TicketDrawingTest, AHighlightOutsideTheTicketIsDroppedWhenRemeasured) {
    position.iFirstLine = 12;
    position.iHighlighted = 3;
    Draw();
    EXPECT_EQ(position.iHighlighted, -2);
    EXPECT_EQ(position.iLinesShown, 30);
    EXPECT_EQ(position.iLinesPerTicket, 12);
}

TEST_F(TicketDrawingTest, AColouredHighlightIsFramed) {
    display.bColoured = true;
    position.iHighlighted = 1;
    Draw();
    ASSERT_EQ(painter.frames.size(), 1u);
    const std::vector<int> xs = ColumnXs();
    // The frame runs from 7 left to 14 right of the column's x, and from 5 above the first match
    // row at 79 to 18 below the top of the third at 113.
    EXPECT_EQ(painter.frames[0], (std::array<int, 4>{xs[1] - 7, 79 - 5, xs[1] + 14, 79 + 34 + 18}));
    // Three tips of each line and a result bitmap for each of the two results.
    EXPECT_EQ(painter.bitmaps.size(), 3u * 12 + 2 + 9);
}

TEST_F(TicketDrawingTest, PrintedPagesHoldTheirTicketsAndNothingForTheScreen) {
    display.bColoured = true;
    position.iHighlighted = 1;
    Draw();
    // Set after the screen drawing, because that drawing computes the tickets per page itself and
    // would overwrite the 2.
    layout.iTicketsPerPage = 2;
    // Pages count from 0. Page 0 takes tickets 1 and 2, which leaves ticket 3 alone on page 1, at
    // the top position of the paper.
    Draw(true, 1);
    const auto headers = painter.Starting("Ticket No.");
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].text, "Ticket No. 3 of 3 (Line 25 to 30 of 30)");
    EXPECT_EQ(headers[0].y, 45);
    // The coloured display and the highlight are still switched on from the screen drawing; on
    // paper neither has an effect.
    EXPECT_TRUE(painter.bitmaps.empty());
    EXPECT_TRUE(painter.frames.empty());
    EXPECT_FALSE(painter.Has("1 = Home win"));
    for (const DrawnText& t : painter.texts)
        EXPECT_EQ(t.colour, TicketColour::Black) << t.text;
    // A tip equal to a final result is bold; every other tip is not.
    const auto boldOnes = std::count_if(painter.texts.begin(), painter.texts.end(),
                                        [](const DrawnText& t) { return t.bold && t.y == 87; });
    EXPECT_EQ(boldOnes, 3); // the result, and lines 25 and 28 that tip it

    Draw(true, 0);
    const auto first = painter.Starting("Ticket No.");
    ASSERT_EQ(first.size(), 2u);
    // The last match row, two count rows and the legend's line, less 31.
    EXPECT_EQ(first[1].y - first[0].y, 87 + 2 * 13 + 13 + 8 + 2 * 14 + 14 - 31);
}

// 30 lines at 12 a ticket are 3 tickets, so 2 to a page need 2 pages. With formatPrint set each
// ticket takes its own page whatever perPage says, and a perPage of 0 counts as 1. No lines, or a
// position not yet set, still give one page.
TEST(TicketPages, CountFollowTheTicketsPerPage) {
    const struct {
        TicketPosition position;
        int perPage;
        bool formatPrint;
        int pages;
    } cases[] = {
        {{30, 0, 12, -2}, 2, false, 2},  {{30, 0, 12, -2}, 1, false, 3},
        {{30, 0, 12, -2}, 3, false, 1},  {{30, 0, 12, -2}, 2, true, 3},
        {{-1, -1, -1, -2}, 4, false, 1}, {{0, 0, 12, -2}, 2, false, 1},
        {{25, 0, 12, -2}, 0, false, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printpagecount(c.position, c.perPage, c.formatPrint), c.pages)
            << c.position.iLinesShown << " " << c.perPage;
}

TEST(TicketPages, AnA4PageTakesAsManyTicketsAsFit) {
    TicketRows rows;
    // Two of the four possible count rows are shown, which gives the 2 * 14 = 28 in the sum below.
    rows.abCount = {true, false, false, true};
    // 12 matches: 87 + 156 + 24 + 28 + 8.
    EXPECT_EQ(printedticketheight(12, rows), 303);
    EXPECT_EQ(ticketsperpage(303), 2);
    // A ticket that hardly fits or is taller than the page still gets one to itself. The result
    // does not drop below 1, not even for height 0, so it can be used as a divisor.
    EXPECT_EQ(ticketsperpage(812), 1);
    EXPECT_EQ(ticketsperpage(2000), 1);
    EXPECT_EQ(ticketsperpage(0), 1);
    EXPECT_EQ(ticketsperpage(100), 8);
}

TEST_F(TicketDrawingTest, TheScreenDrawingCountsTheTicketsOfAPrintedPage) {
    // The sum below is 162. Five such tickets take 810.
    Draw();
    // 3 matches with two count rows: 87 + 39 + 0 + 28 + 8.
    EXPECT_EQ(layout.iTicketsPerPage, 5);
}

TEST_F(TicketDrawingTest, WithoutTipsOnlyTheMatchesAreShown) {
    doc.bHasDistribution = false;
    Draw();
    EXPECT_TRUE(painter.Has("Ticket (no tips calculated yet)"));
    // The first line becomes -1 because there is no line to show; the page count below accepts
    // that position and gives one page.
    EXPECT_EQ(position.iFirstLine, -1);
    EXPECT_EQ(painter.TextsAt(52), (std::vector<wxString>{"Matches", "Res."}));
    EXPECT_FALSE(painter.Has("Correct Tips"));
    EXPECT_FALSE(painter.Has("1 = Home win"));
    EXPECT_EQ(printpagecount(position, layout.iTicketsPerPage, false), 1);
}

TEST_F(TicketDrawingTest, AllLinesRemovedShowAnEmptyFirstTicket) {
    // The current distribution shows only kept lines, so with none left the range in the header
    // ends before it begins, and no numbered column follows the two headings.
    doc.decimation.iKeptLines = 0;
    Draw();
    EXPECT_EQ(painter.Starting("Ticket No.").front().text, "Ticket No. 1 of 1 (Line 1 to 0 of 0)");
    EXPECT_EQ(painter.TextsAt(52).size(), 2u);
}

TEST_F(TicketDrawingTest, HeaderNumbersAreGroupedByThousands) {
    Fill(1000);
    // 83 full tickets take 996 lines, so ticket 84 starts at index 996 and holds the last four.
    position.iFirstLine = 996;
    for (const bool comma : {false, true}) {
        // A decimal comma leaves the point as the thousands separator, and the other way round.
        settings.bDecimalComma = comma;
        layout.bRemeasure = true;
        Draw();
        EXPECT_EQ(painter.Starting("Ticket No.").front().text,
                  comma ? "Ticket No. 84 of 84 (Line 997 to 1.000 of 1.000)"
                        : "Ticket No. 84 of 84 (Line 997 to 1,000 of 1,000)");
    }
}

TEST_F(TicketDrawingTest, RemovedLinesAreStarredInTheCompleteDistribution) {
    for (int line : {1, 5, 7})
        doc.apLines[static_cast<std::size_t>(line)]->cDecimation = 1;
    // The kept lines are listed anew after the marks are changed; the current distribution drawn
    // further down depends on that list.
    doc.RebuildKeptLineOrders();
    display.bCurrentDistribution = false;
    Draw();
    const std::vector<wxString> marks = painter.TextsAt(52);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "*"), 3);
    for (const DrawnText& t : painter.Starting("*"))
        EXPECT_EQ(t.size, RecordingPainter::base + 9);
    EXPECT_TRUE(painter.Has("1 = Home win, X = Draw, 2 = Away win, *) 3 removed lines"));

    display.bCurrentDistribution = true;
    // Switching from all 30 lines to the 27 kept ones changes which line stands in which column,
    // so the layout is measured again.
    layout.bRemeasure = true;
    Draw();
    EXPECT_EQ(painter.Starting("Ticket No.").front().text,
              "Ticket No. 1 of 3 (Line 1 to 12 of 27)");
    // The kept lines fill the columns: 0, 2, 3, 4, 6 and 8 to 14.
    EXPECT_EQ(painter.TextsAt(correctTipsY),
              (std::vector<wxString>{"Correct Tips", "2", "1", "1", "0", "1", "0", "2", "1", "1",
                                     "1", "0", "0"}));
}

TEST_F(TicketDrawingTest, TwoDigitNumbersStandFurtherLeft) {
    Fill(30);
    doc.iLinesPerTicket = 14;
    layout.bRemeasure = true;
    Draw();
    const std::vector<DrawnText> numbers = painter.At(52);
    const std::vector<int> xs = ColumnXs();
    // The two headings come first, so the number of column q stands at index 2 + q - 1.
    ASSERT_EQ(numbers.size(), 2u + 14);
    ASSERT_EQ(xs.size(), 14u);
    // Position 10 stands 5 further left than its column; 9 does not.
    EXPECT_EQ(numbers[2 + 8].x, xs[8]);
    EXPECT_EQ(numbers[2 + 9].text, "10");
    EXPECT_EQ(numbers[2 + 9].x, xs[9] - 5);
    EXPECT_EQ(numbers[2 + 13].x, xs[13] - 5);
}

// Every line tips home win but one match in seven, and every match but the last has a home win:
// most lines have ten correct tips or more from ten matches on.
std::vector<std::string> mostlycorrectlines(int matches, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int m = 0; m < matches; ++m)
            line += (m + i) % 7 == 0 ? 'X' : '1';
        lines.push_back(line);
    }
    return lines;
}

// The texts of each row, left to right, keep at least two pixels between them, measured in
// the size and weight they were drawn in.
void expectapart(const std::vector<DrawnText>& texts, const std::string& what) {
    // Rows are told apart by their exact y. The widths come from FontWidth, so the check suits
    // only drawings recorded with proportional set.
    std::map<int, std::vector<DrawnText>> rows;
    for (const DrawnText& t : texts)
        rows[t.y].push_back(t);
    for (auto& [y, row] : rows) {
        std::sort(row.begin(), row.end(),
                  [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
        for (std::size_t i = 1; i < row.size(); ++i) {
            const DrawnText& left = row[i - 1];
            // Uses the size and weight recorded with the text, since a bold or enlarged text
            // reaches further right than its neighbours.
            const int right = left.x + RecordingPainter::FontWidth(left.text, left.size, left.bold);
            EXPECT_GE(row[i].x - right, 2)
                << what << ", y " << y << ": '" << left.text << "' and '" << row[i].text << "'";
        }
    }
}

// Draws each number of matches from 2 to 20 on screen and paper and checks the gaps. The
// proportional font matters here: at a fixed six pixels a character, larger point sizes would not
// widen the numbers and a collision would go unnoticed.
TEST_F(TicketDrawingTest, NeighbouringColumnsKeepTheirNumbersApart) {
    const struct {
        const char* surface;
        bool printing;
        int baseSize;
        int scale;
        int linesPerTicket;
    } surfaces[] = {
        {"screen, 10 points", false, 10, 100, 14},
        {"screen, 11 points, scaled", false, 11, 115, 14},
        {"paper, 14 lines a ticket", true, 10, 100, 14},
        {"paper, 12 lines a ticket", true, 11, 100, 12},
    };
    painter.proportional = true;
    layout.bFitFrame = false;
    for (const auto& surface : surfaces) {
        painter.baseSize = surface.baseSize;
        settings.iScale = surface.scale;
        for (int matches = 2; matches <= 20; ++matches) {
            filllines(doc, mostlycorrectlines(matches, 30));
            doc.iLinesPerTicket = surface.linesPerTicket;
            doc.InitDecimationState();
            doc.RebuildKeptLineOrders();
            // The results come first, then the masks built from them, then the count of correct
            // tips, which is marked as not done so that counts of the previous round are not kept.
            for (int m = 0; m < matches; ++m)
                doc.aMatches[static_cast<std::size_t>(m)].iResult = m + 1 < matches ? tipHome : -1;
            doc.BuildResultMasks();
            doc.bCorrectTipsCounted = false;
            doc.CountCorrectTips();
            // A fresh layout carries over no measurements from the previous number of matches. It
            // also brings back the default of bFitFrame, which therefore has to be switched off
            // again.
            layout = TicketLayout{};
            layout.bFitFrame = false;
            position.iFirstLine = 0;
            Draw(surface.printing);
            expectapart(painter.texts,
                        std::string(surface.surface) + ", " + std::to_string(matches) + " matches");
        }
    }
}

TEST_F(TicketDrawingTest, NotUpToDateTipsAreMarkedInRed) {
    doc.bFiltersUnchanged = false;
    Draw();
    const auto marks = painter.Starting("Tips are not up-to-date!");
    ASSERT_EQ(marks.size(), 1u);
    const DrawnText header = painter.Starting("Ticket No.").front();
    // The mark starts 10 pixels after the end of the header, whose width is its length times the
    // six pixels of a character.
    EXPECT_EQ(marks[0].x, header.x + static_cast<int>(header.text.length()) * 6 + 10);
    EXPECT_EQ(marks[0].colour, TicketColour::Red);
}

TEST_F(TicketDrawingTest, TheLegendSizeNeedsAMeasuredWidth) {
    // Both legends, one for each notation, measure zero, so no size can be worked out from their
    // width and the largest allowed one, base - 1, is taken.
    painter.emptyTexts = {"1 = Home win, X = Draw, 2 = Away win",
                          "A = Favourite, B = Neutral, C = Outsider"};
    Draw();
    EXPECT_EQ(layout.iLegendPointSize, RecordingPainter::base - 1);

    // About 500 points wide, within base - 3 .. base - 1: 40 characters at 6 and at 20 pixels.
    for (const auto& [width, size] : {std::pair{6, 11}, std::pair{20, 9}}) {
        layout = TicketLayout{};
        painter.emptyTexts.clear();
        painter.charWidth = width;
        Draw();
        EXPECT_EQ(layout.iLegendPointSize, size) << width;
    }
}

TEST_F(TicketDrawingTest, AWideHeaderScalesTheTicketOnce) {
    painter.charWidth = 8;
    Draw();
    // At 8 pixels a character 41 characters take 328, more than the 259 available, and the scale
    // becomes 126 per cent. At the usual 6 they take 246 and fit.
    EXPECT_EQ(settings.iScale, 41 * 8 * 100 / 259);
    const int scaled = settings.iScale;
    Draw();
    // The second drawing starts from the enlarged scale and must not enlarge it again, or the
    // ticket would grow with each repaint.
    EXPECT_EQ(settings.iScale, scaled);
}

TEST_F(TicketDrawingTest, TheFirstScreenDrawingAsksForTheWholeTicket) {
    const TicketFit fit = Draw();
    EXPECT_TRUE(fit.bFit);
    EXPECT_GT(fit.iWidth, ColumnXs().back());
    // The size is asked for once; a repaint with nothing changed leaves the window alone.
    EXPECT_FALSE(Draw().bFit);
}

TEST_F(TicketDrawingTest, UnnamedMatchesAreSlanted) {
    doc.aMatches[1].strName = "Leeds - York";
    Draw();
    const auto named = painter.Starting("Leeds - York");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_FALSE(named[0].slanted);
    // Has one hit only because there are three matches: the search goes by prefix, and from ten on
    // it would find "Match 10" as well.
    const auto unnamed = painter.Starting("Match 1");
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_TRUE(unnamed[0].slanted);
}

// For class -1 the second argument decides between an empty label and a dash. The notation set in
// the document changes the signs: with 3 the labels are digits.
TEST(TipClassLabel, NotationsAndClasses) {
    TipsDocumentModel doc{DocumentDefaults{}};
    EXPECT_EQ(doc.TipClassLabel(-1, 0), "");
    EXPECT_EQ(doc.TipClassLabel(-1, 1), "-");
    EXPECT_EQ(doc.TipClassLabel(4, 0), "B");
    doc.iTipNotation = 3;
    EXPECT_EQ(doc.TipClassLabel(1, 0), "1");
    EXPECT_EQ(doc.TipClassLabel(0, 0), "3");
    EXPECT_EQ(tipbitmapcolumn(3, 0), 8);
    EXPECT_EQ(tipbitmapcolumn(4, 0), 0);
    EXPECT_EQ(tipbitmapcolumn(1, 1), 6);
    EXPECT_EQ(tipbitmapcolumn(2, 5), 5);
}

// Only settings that affect the result may make a calculation outdated. Condition 1 is the one in
// force, so a change of its equals counts, while the same change to condition 2 does not.
TEST(CalculationCurrent, FollowsTheConditionsOfTheLastCalculation) {
    const struct {
        const char* change;
        void (*apply)(TipsDocumentModel&);
        bool current;
    } cases[] = {
        {"nothing", [](TipsDocumentModel&) {}, true},
        {"a condition switched on", [](TipsDocumentModel& d) { d.aiCondInForce[3] = 1; }, false},
        {"a tip limit", [](TipsDocumentModel& d) { d.aiCondLimits[0] = 5; }, false},
        {"a favourite limit of a condition that is off",
         [](TipsDocumentModel& d) { d.aiCondLimits[6] = 5; }, true},
        {"the probability range", [](TipsDocumentModel& d) { d.aiProbMin[1] = 300; }, false},
        {"the equals of the enforced condition",
         [](TipsDocumentModel& d) { d.aiCondEquals[1] = 4; }, false},
        {"the equals of a condition that is off",
         [](TipsDocumentModel& d) { d.aiCondEquals[2] = 4; }, true},
        {"the order of a condition that is off",
         [](TipsDocumentModel& d) { std::swap(d.aiCondOrder[2], d.aiCondOrder[3]); }, true},
        {"the ranks of a match's tips",
         [](TipsDocumentModel& d) {
             d.aiRankTable[0] = {2, 1, 0};
         },
         false},
    };
    for (const auto& c : cases) {
        // A new document for each case, so that changes do not add up.
        TipsDocumentModel doc{DocumentDefaults{}};
        doc.aiCondInForce[1] = 1;
        doc.aiCondOrder = doc.aiCondOrderCalc;
        // Runs before the change is applied, so the untouched document counts as current and a
        // different answer below comes from the change alone.
        doc.CheckSettingsChanged();
        c.apply(doc);
        EXPECT_EQ(doc.IsCalculationCurrent(), c.current) << c.change;
    }
    TipsDocumentModel none{DocumentDefaults{}};
    // The same probability change that outdates the calculation above has no effect here, since no
    // condition is in force.
    none.aiProbMin[1] = 300;
    EXPECT_TRUE(none.IsCalculationCurrent()) << "nothing enforced";
}

} // namespace
