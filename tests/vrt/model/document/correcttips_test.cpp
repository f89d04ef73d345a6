// Correct tips of the lines against the results, and the decimation snapshot.
#include <gtest/gtest.h>

#include "cmn/core/cmnprogress.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

// Tips on matches with an interim result count as open and also as correct or wrong in the
// interim, so the fields overlap.
struct LineCounts {
    int correct;
    int correctInterim;
    int wrongInterim;
    int open;
};

// Five matches: final results 1 and 2, interim results X and 1, one match without result.
class CorrectTips : public testing::Test {
protected:
    CorrectTips() {
        filllines(doc, {"12XX1", "1XX1X", "122X-", "12221", "2X212", "1XX12"});
        const int results[] = {tipHome, tipAway, tipDraw, tipHome};
        for (int m = 0; m < 4; ++m) {
            doc.aMatches[m].SetResult(results[m]);
            doc.aMatches[m].SetInterim(m >= 2);
        }
        // A pair holds the chances of 1 and 2 in per mille; X has what is left of 1000, so 400 in
        // the third match.
        const ChancePair chances[] = {{500, 200}, {400, 300}, {300, 300}, {600, 100}, {200, 500}};
        for (int m = 0; m < 5; ++m) {
            doc.aMatches[m].aiChance = chances[m];
        }
        doc.KeepChancesForCalculation();
        // The count works against these masks, so the tests rebuild them after changing a result
        // and before counting again.
        doc.BuildResultMasks();
    }

    LineCounts counts(int line) const {
        const SystemLine& record = *doc.apLines[line];
        return {record.cCorrect, record.cCorrectInterim, record.cWrongInterim, record.iOpenTips};
    }

    // Has to stand before doc: members are initialised in the order of their declaration, and doc
    // takes this one.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

bool operator==(const LineCounts& a, const LineCounts& b) {
    return a.correct == b.correct && a.correctInterim == b.correctInterim &&
           a.wrongInterim == b.wrongInterim && a.open == b.open;
}

void PrintTo(const LineCounts& c, std::ostream* out) {
    *out << c.correct << "/" << c.correctInterim << "/" << c.wrongInterim << "/" << c.open;
}

TEST_F(CorrectTips, AreCountedPerLineAgainstTheResultRow) {
    // Worked for the third line, 122X-: 1 and 2 match the final results, 2 and X miss the interim
    // X and 1, and the last match has no tip. That gives 2 correct, 0 and 2 in the interim, and 2
    // open.
    doc.CountCorrectTips();
    const std::vector<LineCounts> expected{
        {2, 1, 1, 3}, {1, 2, 0, 3}, {2, 0, 2, 2}, {2, 0, 2, 3}, {0, 1, 1, 3}, {1, 2, 0, 3},
    };
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(counts(line), expected[line]) << "line " << line;
    }
    EXPECT_TRUE(doc.bInterimTips);
    EXPECT_TRUE(doc.bCorrectTipsCounted);
}

TEST_F(CorrectTips, FillTheHistograms) {
    doc.apLines[2]->cDecimation = 1;
    doc.apLines[3]->cDecimation = 2;
    doc.CountCorrectTips();
    const CorrectTipStats& stats = doc.correctTips;
    EXPECT_EQ(stats.aiHistogram[0], 1);
    EXPECT_EQ(stats.aiHistogram[1], 2);
    EXPECT_EQ(stats.aiHistogram[2], 3);
    EXPECT_EQ(stats.aiHistogramKept[2], 2);
    EXPECT_EQ(stats.aiHistogramSaved[2], 2);
    EXPECT_EQ(stats.iMaxCorrect, 2);
    EXPECT_EQ(stats.iMinOpenTips, 2);
    EXPECT_EQ(stats.iMaxOpenTips, 3);
    EXPECT_EQ(stats.iMatchesWithResult, 2);
    EXPECT_EQ(stats.iTippedWithResult, 2);
    EXPECT_EQ(stats.iHistogramPeak, 3);
}

TEST_F(CorrectTips, EstimateTheResultProbabilityWhileResultsAreOpen) {
    doc.CountCorrectTips();
    // Lowest, highest, and the interim results' chances with the lowest or highest chance
    // of the match without result.
    EXPECT_EQ(doc.correctTips.aiResultProbability, (std::array<int, 5>{-1, 280, 460, 400, 460}));
}

TEST_F(CorrectTips, GiveTheResultProbabilityOnceAllResultsAreKnown) {
    doc.aMatches[2].SetInterim(false);
    doc.aMatches[3].SetInterim(false);
    doc.aMatches[4].SetResult(tipAway);
    doc.BuildResultMasks();
    doc.CountCorrectTips();
    // 500 + 300 + 400 + 600 + 500 = 2300, divided by 5 matches. The four estimates go to -1 once
    // no result is open.
    EXPECT_EQ(doc.correctTips.aiResultProbability, (std::array<int, 5>{460, -1, -1, -1, -1}));
    EXPECT_FALSE(doc.bInterimTips);
    EXPECT_EQ(counts(4), (LineCounts{2, 0, 0, 0}));
}

TEST_F(CorrectTips, AreCountedOnceUntilTheResultsChange) {
    doc.CountCorrectTips();
    doc.aMatches[0].SetResult(tipAway);
    doc.BuildResultMasks();
    doc.CountCorrectTips();
    EXPECT_EQ(counts(4).correct, 0);
    doc.bCorrectTipsCounted = false;
    doc.CountCorrectTips();
    EXPECT_EQ(counts(4).correct, 1);
}

TEST_F(CorrectTips, WithoutResultsEveryTipIsOpen) {
    for (Match& match : doc.aMatches) {
        match.SetResult(-1);
    }
    doc.BuildResultMasks();
    doc.CountCorrectTips();
    EXPECT_EQ(counts(0), (LineCounts{0, 0, 0, 5}));
    EXPECT_EQ(counts(2), (LineCounts{0, 0, 0, 4}));
}

TEST(CorrectTipsWithoutLines, CountNothing) {
    TipsDocumentModel doc{DocumentDefaults{}};
    doc.CountCorrectTips();
    // The flag stays clear, so a count is still due once there are lines.
    EXPECT_FALSE(doc.bCorrectTipsCounted);
}

class Decimation : public testing::Test {
protected:
    Decimation() {
        filllines(doc, {"1X", "X1", "21", "12", "XX", "22"});
        doc.AttachHost(&host);
        doc.iSortKind = 3;
        doc.RecountAfterLoad();
    }

    std::vector<int> keptorder(int slot) const {
        std::vector<int> order;
        for (int k = 0; k < doc.decimation.iKeptLines; ++k) {
            // Entry k of the order is stored in line record k; it is not a property of that line.
            // The first iKeptLines records therefore hold the whole order.
            order.push_back(doc.apLines[k]->aiKeptOrder[slot]);
        }
        return order;
    }

    // Sets the removal bit and leaves the saved bit as it is. The kept orders and their count
    // follow only with RebuildKeptLineOrders.
    void remove(int line) { doc.apLines[line]->cDecimation |= 1; }

    class Host : public DocumentHost {
    public:
        wxString Title() const override { return {}; }
        void MarkModified() override { modified = true; }
        void RefreshView() override {}
        void ResetTicketPosition() override {}
        void ShowAllocationFailure() override {}
        ProgressMonitor& Progress() override { return progress; }

        SilentProgress progress;
        bool modified = false;
    };

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    Host host;
};

TEST_F(Decimation, KeptOrdersLeaveOutRemovedLines) {
    EXPECT_EQ(doc.decimation.iKeptLines, 6);
    remove(1);
    remove(4);
    EXPECT_TRUE(doc.RebuildKeptLineOrders());
    EXPECT_EQ(keptorder(unsortedSlot), (std::vector<int>{0, 2, 3, 5}));
    // Nothing was removed since the last rebuild, so it reports no change.
    EXPECT_FALSE(doc.RebuildKeptLineOrders());
}

TEST_F(Decimation, RestoringReturnsTheSavedLines) {
    remove(1);
    doc.RebuildKeptLineOrders();
    doc.SaveDecimationState();
    EXPECT_EQ(doc.apLines[1]->cDecimation, 3);
    remove(0);
    doc.RebuildKeptLineOrders();
    EXPECT_TRUE(doc.RestoreDecimationState());
    EXPECT_EQ(doc.apLines[0]->cDecimation, 0);
    EXPECT_EQ(doc.apLines[1]->cDecimation, 3);
    EXPECT_EQ(doc.decimation.iKeptLines, 5);
    EXPECT_EQ(doc.iPotentialStatus, 8);
    EXPECT_TRUE(doc.bPotentialDecimationChanged);
    EXPECT_TRUE(host.modified);
    EXPECT_FALSE(doc.RestoreDecimationState());
}

TEST_F(Decimation, ClearingKeepsTheRemovedLines) {
    remove(1);
    doc.SaveDecimationState();
    doc.apLines[1]->aiDecimationSaved[3] = 7;
    doc.ClearDecimationState();
    // Only the saved bit goes; the current removal in bit 1 remains.
    EXPECT_EQ(doc.apLines[1]->cDecimation, 1);
    EXPECT_EQ(doc.apLines[1]->aiDecimationSaved[3], 0);
}

TEST_F(Decimation, ACalculationKeepsEveryLine) {
    remove(1);
    doc.InitDecimationState();
    EXPECT_EQ(doc.apLines[1]->cDecimation, 0);
    EXPECT_EQ(doc.decimation.iKeptLinesSaved, 6);
    EXPECT_EQ(doc.correctTips.aiHistogramKept, doc.correctTips.aiHistogram);
}

TEST(LineComparators, OrderByTheCompareKeyThenByProbability) {
    SystemLine a(0);
    SystemLine b(1);
    a.aiEqualsStats[28] = 2;
    b.aiEqualsStats[28] = 2;
    a.aiEqualsStats[3] = 5;
    b.aiEqualsStats[0] = 5;
    a.BuildCompareKey();
    b.BuildCompareKey();
    // Equal but for the index: the higher index first.
    EXPECT_GT(CmpLines(a, b), 0);
    EXPECT_EQ(CmpLines(a, a), 0);
    b.aiEqualsStats[26] = 1;
    b.BuildCompareKey();
    EXPECT_EQ(b.aiCompareKey[8], 1);
    EXPECT_GT(CmpLines(a, b), 0);
    a.iProbability = 300;
    b.iProbability = 400;
    // With the probability first, the line with 300 goes before the one with 400, against the
    // order CmpLines gives. With the probability last, the result agrees with CmpLines.
    EXPECT_LT(CmpLinesProbFirst(a, b), 0);
    EXPECT_GT(CmpLinesProbLast(a, b), 0);
}

TEST(LineComparators, CompareKeyLayout) {
    SystemLine line(42);
    for (int i = 0; i < 32; ++i) {
        // The value names its source index, so the expected list reads as a map from key position
        // to statistic. The key is filled with -1 first so that a position left unwritten would
        // show.
        line.aiEqualsStats[i] = 100 + i;
    }
    line.aiCompareKey.fill(-1);
    line.BuildCompareKey();
    const std::array<int, 33> expected{
        128, 127, 105, 104, 103, 102, 101, 100, 126, 125, 124, 123, 122, 121, 120, 119, 118,
        117, 116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 130, 131, 129, 42,
    };
    EXPECT_EQ(line.aiCompareKey, expected);
}

} // namespace
