// The chances-and-tips section: the segments of the bars, the fitting of the table to the page,
// the texts read back from the file and the table in two parts as drawn.
#include "tests/vrt/report/reportfixture.h"

#include <algorithm>
#include <sstream>

#include "tests/casename.h"
#include "vrt/charts/matchtipschart.h"

namespace reporttest {
namespace {

// Tests the section from its arithmetic up to the page. Tables of cases cover the widths of a
// stacked bar and the choice between one table and two parts. The fixture then sets up four
// matches with an ordinary, a certain, an unknown and an even set of chances, and the tests look
// at them either as words read from the written file or as cells recorded while the section is
// drawn.
struct SegmentCase {
    const char* name;
    TipCounts counts;
    int empty;
    TipSegments full;
};

class ChancesSegments : public testing::TestWithParam<SegmentCase> {};

// The four segments for 1, X, 2 and empty tips always add up to 100 in these cases. Shares are cut
// to whole points and tip 2 takes what is left: 333, 667 and 0 give 33, 66 and 1, even though no
// line has tip 2. A tip that occurs at all gets at least 8, taken from the others: 5 of 1000 at
// tip 1 shows 8, and tip 2 falls from 49 to 42.
TEST_P(ChancesSegments, FillOneHundredPoints) {
    const SegmentCase& param = GetParam();
    EXPECT_EQ(stackedbarwidths(param.counts, param.empty, 1000), param.full);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChancesSegments,
    testing::Values(SegmentCase{"shares", {450, 250, 300}, 0, {45, 25, 30, 0}},
                    SegmentCase{"empty tips", {400, 300, 200}, 100, {40, 30, 20, 10}},
                    SegmentCase{"a few tips get 8", {5, 500, 495}, 0, {8, 50, 42, 0}},
                    SegmentCase{"tip 2 gets 8 from 1 and X", {500, 495, 5}, 0, {47, 45, 8, 0}},
                    SegmentCase{"rounding rest goes to tip 2", {333, 333, 334}, 0, {33, 33, 34, 0}},
                    SegmentCase{"rest without tip 2", {333, 667, 0}, 0, {33, 66, 1, 0}},
                    SegmentCase{"one tip only", {1000, 0, 0}, 0, {100, 0, 0, 0}}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return casename(info.param.name); });

// The arguments are the lines with the tip, those of them kept, the segment's width and all lines.
// 10 kept of 500 would be 1 point and is raised to 4; 495 kept would be 49 and is held at 46, so
// that the removed part keeps its 4.
TEST(ChancesKeptSegments, ShowRemovedLinesApart) {
    EXPECT_EQ(keptsegmentwidth(500, 500, 50, 1000), 50);
    EXPECT_EQ(keptsegmentwidth(500, 0, 50, 1000), 0);
    EXPECT_EQ(keptsegmentwidth(500, 10, 50, 1000), 4);
    EXPECT_EQ(keptsegmentwidth(500, 495, 50, 1000), 46);
}

// Expected choice of the layout: one or two parts, the width left for the names, and whether they
// had to be narrowed.
struct LayoutCase {
    const char* name;
    double pageWidth;
    bool twoParts;
    double nameWidth;
    bool narrowed;
};

class ChancesTableLayout : public testing::TestWithParam<LayoutCase> {};

// Number 10, name 60, chances 25, counts 20, gap 5: the row is 10 + 60 + 75 + 60 + 10 + 15 +
// 100 = 330 wide; the first of two parts 10 + 60 + 75 + 10 = 155.
TEST_P(ChancesTableLayout, NarrowsTheNamesOrSplits) {
    // The names alone give way, down to 10: a page of 280 is 50 short of 330 and leaves 60 - 50 =
    // 10, while 279 would leave 9 and splits the table. In two parts the first needs 155, so 135
    // leaves names of 40. At 90 even that would fall below the least, and the names keep their 60.
    const LayoutCase& param = GetParam();
    const ChancesLayout layout = chanceslayout(10, 60, 25, 20, 5, param.pageWidth);
    EXPECT_EQ(layout.twoParts, param.twoParts);
    EXPECT_NEAR(layout.name, param.nameWidth, 1e-9);
    EXPECT_EQ(layout.narrowed, param.narrowed);
}

INSTANTIATE_TEST_SUITE_P(Examples, ChancesTableLayout,
                         testing::Values(LayoutCase{"fits", 330, false, 60, false},
                                         LayoutCase{"names narrowed", 300, false, 30, true},
                                         LayoutCase{"names at their least", 280, false, 10, true},
                                         LayoutCase{"two parts", 279, true, 60, false},
                                         LayoutCase{"two parts narrowed", 135, true, 40, true},
                                         LayoutCase{"too narrow to narrow", 90, true, 60, false}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return casename(info.param.name);
                         });

// The words of the first line that starts with `first`.
std::vector<std::string> wordsof(const std::string& text, const std::string& first) {
    // Splitting at blanks makes the comparison independent of column positions, but it also splits
    // the names of the teams. Without a fitting line the result is empty, so a comparison with
    // expected words fails and shows the whole text.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;)
            words.push_back(word);
        if (!words.empty() && words[0] == first)
            return words;
    }
    return {};
}

class ChancesAndTips : public ReportTest {
protected:
    ChancesAndTips() {
        filldocument(doc, 4, 1000, 12);
        // Chances of tips 1 and 2 in tenths of a per cent; X is the remainder to 1000, so {450,
        // 300} leaves 250. The pair of -1 means that no chances are known.
        const ChancePair chances[] = {{450, 300}, {1000, 0}, {-1, -1}, {333, 333}};
        for (std::size_t m = 0; m < 4; ++m)
            doc.aMatches[m].aiChanceCalc = doc.aMatches[m].aiChance = chances[m];
        // Without a name the report falls back on "Match 3".
        doc.aMatches[2].strName.clear();
        doc.RecountAfterLoad();
        format.uiHeader = 0;
        for (uint8_t& entry : format.abContent)
            entry = 0;
        format.abContent[3] = 1;
    }

    std::vector<PdfDrawnItem> Drawn() {
        TipsPdfDocument report(source);
        // The log is a member and outlives the report, so the tests can still query it after this
        // returns.
        log.Attach(report);
        report.SetPageGeometry();
        report.AddPage();
        report.WriteChancesAndTipsSection();
        return log.cells;
    }

    DrawingLog log;
};

TEST_F(ChancesAndTips, RowsShowChancesAndKeptTips) {
    ASSERT_EQ(Write("chances.pdf").result, PdfExportOutcome::Result::Written);
    const std::string text = Layout(Path("chances.pdf"));
    using Words = std::vector<std::string>;
    // 1000 lines with the tips 1, X, 2 in turn at every match.
    EXPECT_EQ(wordsof(text, "Chances"), (Words{"Chances", "and", "Tips"}));
    EXPECT_EQ(wordsof(text, "1:"), (Words{"1:", "Team", "A", "-", "Club", "a", "45.0%", "25.0%",
                                          "30.0%", "334", "333", "333"}))
        << text;
    // {1000, 0} leaves nothing for X and 2, and a chance of zero prints as a dot, not as 0.0%.
    EXPECT_EQ(wordsof(text, "2:"), (Words{"2:", "Team", "B", "-", "Club", "b", "100.0%", "·", "·",
                                          "333", "334", "333"}));
    EXPECT_EQ(wordsof(text, "3:"),
              (Words{"3:", "Match", "3", "n.a.%", "n.a.%", "n.a.%", "-", "-", "-"}));
}

TEST_F(ChancesAndTips, DecimalCommaWritesCommasAndPoints) {
    source.bDecimalComma = true;
    Drawn();
    EXPECT_TRUE(log.Has("45,0%"));
    // The fourth match has 333 for tips 1 and 2, which leaves 334 for X.
    EXPECT_TRUE(log.Has("33,4%"));
}

TEST_F(ChancesAndTips, TheResultIsBoldRedAndFramedThick) {
    format.bColoured = 1;
    doc.aMatches[0].iResult = tipDraw;
    Drawn();
    // Only the first match has this chance, so the one cell found is its draw, the result set
    // above.
    const auto result = log.Cells("25.0%");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].font, "Helvetica-Bold");
    EXPECT_EQ(result[0].textColour, PdfColour::Rgb(255, 0, 0));
    const auto row = log.Cells("1:");
    ASSERT_EQ(row.size(), 1u);
    std::vector<PdfDrawnItem> bars;
    for (const PdfDrawnItem& item : log.cells)
        if (item.fill && item.y >= row[0].y && item.y <= row[0].y + 1)
            bars.push_back(item);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].fillColour, PdfColour::Rgb(230, 255, 230));
    EXPECT_EQ(bars[1].lineWidth, 3);
    // 334, 333 and 333 lines carry the tips 1, X, 2: the segments are 33, 33 and 34 points.
    EXPECT_EQ(bars[1].w, 33 - 2);
    EXPECT_EQ(bars[1].y, row[0].y + 1);
    EXPECT_EQ(bars[2].fillColour, PdfColour::Rgb(255, 230, 230));
}

TEST_F(ChancesAndTips, ANarrowPageTakesTwoParts) {
    // The A4 width of about 595 points less 400 leaves some 195, too little for one table here.
    format.adMargins[2] = format.adMargins[3] = 200;
    Drawn();
    EXPECT_EQ(log.Cells("Chances and Tips").size(), 1u);
    const auto numbers = log.Cells("1:");
    ASSERT_EQ(numbers.size(), 2u);
    // The second part repeats the match numbers and starts below the four rows of the first, at 12
    // points each.
    EXPECT_GT(numbers[1].y, numbers[0].y + 4 * 12);
    EXPECT_EQ(numbers[1].x, numbers[0].x);
    const auto chance = log.Cells("45.0%");
    ASSERT_EQ(chance.size(), 1u);
    EXPECT_EQ(chance[0].y, numbers[0].y);
    const auto row = log.Row("1:");
    // The first part's row holds the number, the name and three chances; the counts stand only in
    // the second part.
    EXPECT_EQ(row.size(), 5u);
    std::vector<wxString> counts;
    for (const PdfDrawnItem& cell : log.cells)
        if (cell.y == numbers[1].y && !cell.text.empty())
            counts.push_back(cell.text);
    EXPECT_EQ(counts, (std::vector<wxString>{"1:", "334", "333", "333"}));
}

} // namespace
} // namespace reporttest
