// The tips-per-line pages without windows: the classes of every column, the classes the count
// condition allows, the result marks and the kept counts that follow a removal.
#include <gtest/gtest.h>

#include "tests/vrt/doclines.h"
#include "vrt/charts/linecountchart.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <numeric>

namespace {

// Twelve matches with chances, six lines.
class TipsPerLine : public testing::Test {
protected:
    TipsPerLine() {
        // The lines hold 12, 0, 4, 5, 9 and 1 home tips, which the tests on column 0 rely on.
        filllines(doc, {"111111111111", "XXXXXXXXXXXX", "1X21X21X21X2", "11111XXX2222",
                        "XX1111111112", "222222222221"});
        // Only the shares of 1 and 2 are stored, per mille; the draw gets the remaining 300, so
        // tip 1 is the favourite at every match.
        for (int m = 0; m < 12; ++m)
            doc.aMatches[m].aiChance = doc.aMatches[m].aiChanceCalc = {500, 200};
        doc.bComplianceAtOnce = false;
        doc.RecountAfterLoad();
        doc.SaveDecimationState();
    }

    // Must stay declared before doc: members are built in this order, and doc's initialiser uses
    // it.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_F(TipsPerLine, CountsEveryLineOncePerColumnAndHidesTheClassesAboveTheMatches) {
    TipsPerLineChart chart(doc, true, 0);
    chart.Refresh();
    EXPECT_EQ(chart.Matches(), 12);
    // Column X: no draw in lines 0, 5; 12 draws in line 1; 4, 3, 2 in the others.
    const CountColumn& draws = chart.Column(1);
    EXPECT_EQ(draws.total[0], 2);
    EXPECT_EQ(draws.total[12], 1);
    EXPECT_EQ(draws.total[4], 1);
    EXPECT_EQ(draws.total[3], 1);
    EXPECT_EQ(draws.total[2], 1);
    for (int n = 13; n < countClasses; ++n)
        EXPECT_EQ(draws.total[n], noCount) << n;
    for (int c = 0; c < countColumns; ++c) {
        // The sum stops after class 12, because the higher classes hold noCount instead of a
        // number of lines.
        const auto& total = chart.Column(c).total;
        EXPECT_EQ(std::accumulate(total.begin(), total.begin() + 13, 0), 6) << c;
    }
    // Class 0 is the largest of the column with two lines and gets 100; a single line gets 70, not
    // half.
    EXPECT_EQ(draws.full[0], 100);
    EXPECT_EQ(draws.full[12], 70);
    EXPECT_EQ(draws.lines[0].size(), 2u);
    // Class 13 cannot occur with twelve matches and class 5 merely has no line; both read as a
    // dash.
    EXPECT_EQ(classcounttext(draws.total[13], false), "-");
    EXPECT_EQ(classcounttext(draws.total[5], false), "-");
}

TEST_F(TipsPerLine, TheConditionColoursTheClassesOutsideItsRange) {
    doc.aiCondInForceCalc[1] = 1;
    // The limits lie in pairs per column, so column 1 uses entries 2 and 3. Both bounds belong to
    // the allowed range.
    doc.aiCondLimitsCalc[2] = 3;
    doc.aiCondLimitsCalc[3] = 8;
    TipsPerLineChart chart(doc, false, 0);
    chart.Refresh();
    const CountColumn& draws = chart.Column(1);
    for (int n = 0; n <= 12; ++n)
        EXPECT_EQ(draws.highlight[n], n < 3 || n > 8) << n;
    EXPECT_EQ(draws.bracketLow, 3);
    EXPECT_EQ(draws.bracketHigh, 8);

    // The limits 3 and 8 stay stored; without the flag they must neither bracket nor colour a
    // class.
    doc.aiCondInForceCalc[1] = 0;
    chart.Refresh();
    EXPECT_EQ(chart.Column(1).bracketLow, -1);
    EXPECT_FALSE(chart.Column(1).highlight[0]);
}

TEST_F(TipsPerLine, MarksTheResultsOnlyWhenEveryMatchHasOne) {
    TipsPerLineChart chart(doc, false, 0);
    // Matches 0 to 10 give four 1s, four Xs and three 2s. The last match adds a 1, hence the marks
    // 5, 4 and 3 below.
    for (int m = 0; m < 11; ++m)
        doc.aMatches[m].SetResult(m % 3);
    chart.Refresh();
    EXPECT_EQ(chart.Column(0).resultMark, -1);
    doc.aMatches[11].SetResult(0);
    chart.Refresh();
    EXPECT_EQ(chart.Column(0).resultMark, 5);
    EXPECT_EQ(chart.Column(1).resultMark, 4);
    EXPECT_EQ(chart.Column(2).resultMark, 3);
    // One interim result is enough to take the marks away again, although all twelve matches have
    // a result.
    doc.aMatches[11].SetInterim(true);
    chart.Refresh();
    EXPECT_EQ(chart.Column(2).resultMark, -1);
}

TEST_F(TipsPerLine, FollowsARemovalOnAnotherPage) {
    TipsPerLineChart tips(doc, true, 0);
    TipsPerLineChart favourites(doc, true, 1);
    tips.Refresh();
    favourites.Refresh();
    DecimationWalk walk(doc, {&tips, &favourites});
    // A reference into the chart, so the counts changed by the walk show here without another
    // Refresh.
    const CountColumn& draws = tips.Column(1);
    EXPECT_EQ(walk.RemoveOrReturn(draws.lines[0], draws.total[0], draws.kept[0], removeLines, 10),
              2);
    tips.ComputeKeptLengths();
    EXPECT_EQ(draws.kept[0], 0);
    EXPECT_EQ(draws.keptLength[0], 0);
    EXPECT_EQ(tips.Column(0).kept[12], 0);
    const auto& kept = favourites.Column(0).kept;
    EXPECT_EQ(std::accumulate(kept.begin(), kept.begin() + 13, 0), 4);
}

TEST_F(TipsPerLine, HeadersAndTooltipsNameTheTips) {
    doc.iTipNotation = 2;
    TipsPerLineChart tips(doc, true, 0);
    EXPECT_EQ(tips.Header(1), "Tip N");
    // The second index picks the action: 0 removes all lines of the class, 1 removes one, 2
    // returns one, 3 returns all.
    EXPECT_EQ(tips.Tooltips(1, 0)[0], "Remove lines with no tip 'N'");
    EXPECT_EQ(tips.Tooltips(2, 1)[2], "Return one line with one tip '2'");
    EXPECT_EQ(tips.Tooltips(0, 5)[3], "Return lines with 5 tips '1'");
    TipsPerLineChart favourites(doc, true, 1);
    EXPECT_EQ(favourites.Header(2), "Outsiders");
    EXPECT_EQ(favourites.Tooltips(0, 2)[1], "Remove one line with 2 tips 'Favourites'");
}

} // namespace
