// The probabilities-and-correct-tips section: the bar lengths with their minimums, the choice
// between the tables side by side and stacked, and the tables as drawn.
#include "tests/vrt/report/reportfixture.h"

#include <algorithm>

#include "tests/casename.h"

namespace reporttest {
namespace {

// Checks the section at three levels: the bar lengths as plain arithmetic, the side-by-side
// decision at its exact limit, and the tables as drawn or exported. The drawing tests share one
// fixture, which prepares a document, sets the page width through the margins and records the
// drawn cells for comparison by position. The export test reads the finished file back as text
// instead.
struct ProbabilityBarCase {
    const char* name;
    int lines;
    int kept;
    int largest;
    // Each pair holds the whole bar first, then its kept part: 200 lines with none kept give {70,
    // 0}.
    std::array<int, 2> probability;
    std::array<int, 2> correct;
};

class ProbabilityBars : public testing::TestWithParam<ProbabilityBarCase> {};

TEST_P(ProbabilityBars, KeepTheirMinimums) {
    const ProbabilityBarCase& param = GetParam();
    // Both functions get the same input but differ in their minimums: 1 line of 400 gives 8 here
    // and 12 for the correct tips, and 2 kept of 400 give 4 and 6. A single removed line takes 4
    // off both, leaving 96, while zero stays zero.
    EXPECT_EQ(probabilitybars(param.lines, param.kept, param.largest), param.probability);
    EXPECT_EQ(correcttipsbars(param.lines, param.kept, param.largest), param.correct);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ProbabilityBars,
    testing::Values(ProbabilityBarCase{"largest", 400, 400, 400, {100, 100}, {100, 100}},
                    ProbabilityBarCase{"half", 200, 200, 400, {70, 70}, {70, 70}},
                    ProbabilityBarCase{"few lines keep a visible bar", 1, 1, 400, {8, 8}, {12, 12}},
                    ProbabilityBarCase{
                        "few kept keep a visible part", 400, 2, 400, {100, 4}, {100, 6}},
                    ProbabilityBarCase{"one removed shows 4", 400, 399, 400, {100, 96}, {100, 96}},
                    ProbabilityBarCase{"all removed", 200, 0, 400, {70, 0}, {70, 0}},
                    ProbabilityBarCase{"no lines", 0, 0, 400, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<ProbabilityBarCase>& info) {
        // The case names contain spaces, which GoogleTest does not accept in test names.
        return casename(info.param.name);
    });

TEST(ProbabilityTablesStacked, WhenBothDoNotFitAcross) {
    // 60 + 20 + 30 + 110 + 14 + 30 = 264, 4 x 10 apart, 15 + 20 + 10 + 100 = 145: 449.
    EXPECT_FALSE(probabilitytablesstacked(60, 30, 30, 15, 20, 5, 10, 449));
    // The limit is inclusive: exactly 449 still fits side by side, half a point less stacks.
    EXPECT_TRUE(probabilitytablesstacked(60, 30, 30, 15, 20, 5, 10, 448.5));
}

class ProbabilitySection : public ReportTest {
protected:
    ProbabilitySection() {
        filldocument(doc, 12, 300, 12);
        for (std::size_t m = 0; m < 12; ++m)
            doc.aMatches[m].aiChance = doc.aMatches[m].aiChanceCalc = {500, 200};
        // The chances were changed after filldocument had settled the lines, so the counts are
        // taken again.
        doc.RecountAfterLoad();
        format.uiHeader = 0;
        for (uint8_t& entry : format.abContent)
            entry = 0;
    }

    void Draw(double width) {
        // Splits the rest of the A4 width evenly: 500 points leave about 47.6 on each side.
        format.adMargins[2] = format.adMargins[3] = (pdfmmtopoints(210) - width) / 2;
        TipsPdfDocument report(source);
        // Must precede the drawing, since the log only receives what is drawn once attached.
        log.Attach(report);
        report.SetPageGeometry();
        report.AddPage();
        report.WriteProbabilitiesSection();
    }

    DrawingLog log;
};

TEST_F(ProbabilitySection, TablesStandSideBySideOnAWidePage) {
    Draw(500);
    const auto probabilities = log.Cells("Probabilities");
    const auto correct = log.Cells("Correct Tips");
    ASSERT_EQ(probabilities.size(), 1u);
    ASSERT_EQ(correct.size(), 1u);
    EXPECT_EQ(probabilities[0].y, correct[0].y);
    EXPECT_GT(correct[0].x, probabilities[0].x);
    EXPECT_TRUE(log.Has("12:"));
    EXPECT_TRUE(log.Has("0:"));
}

TEST_F(ProbabilitySection, TablesAreStackedOnANarrowPage) {
    Draw(250);
    const auto probabilities = log.Cells("Probabilities");
    const auto correct = log.Cells("Correct Tips");
    ASSERT_EQ(probabilities.size(), 1u);
    ASSERT_EQ(correct.size(), 1u);
    // The second heading must lie more than 192 points below the first, leaving room for the rows
    // between.
    EXPECT_GT(correct[0].y, probabilities[0].y + 16 * 12);
    const auto top = log.Cells("12:");
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].x, format.adMargins[2]);
}

TEST_F(ProbabilitySection, ExportWritesTheSectionWithTips) {
    // The constructor cleared every content entry, so this one alone is switched on.
    format.abContent[1] = 1;
    ASSERT_EQ(Write("probabilities.pdf").result, PdfExportOutcome::Result::Written);
    const std::string text = Layout(Path("probabilities.pdf"));
    EXPECT_NE(text.find("Probabilities"), std::string::npos) << text;
    EXPECT_NE(text.find("Correct Tips"), std::string::npos) << text;
    EXPECT_NE(text.find("%"), std::string::npos) << text;
}

} // namespace
} // namespace reporttest
