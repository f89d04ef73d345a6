// A match row: chances from odds, odds lists, tip counts and target counts.
#include <gtest/gtest.h>

#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/match.h"

namespace {

// The members depend on their order: doc is constructed from defaults, and match refers to the
// first row inside doc. Settings that a test changes on doc, such as the number of lines,
// therefore apply to match as well.
class MatchTest : public testing::Test {
protected:
    Quote quote(int home, int draw, int away) const { return {home, draw, away, &doc}; }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
    Match& match = doc.aMatches[0];
};

struct OddsCase {
    // Becomes part of the test's name through the generator below, so it must be unique and made
    // of letters, digits or underscores.
    const char* name;
    std::vector<std::array<int, 3>> odds;
    ChancePair expected;
};

class ChancesFromOdds : public MatchTest, public testing::WithParamInterface<OddsCase> {};

// The chance is the inverse of the odds divided by the sum of the three inverses, which removes
// the margin: 185, 340 and 450 give 511, 295 and 210. A second bookmaker with 469 for home brings
// the mean to 490.
TEST_P(ChancesFromOdds, AreTheMarginFreeMeanOfTheValidOdds) {
    ArrayOfQuotes quotes;
    for (const auto& odds : GetParam().odds) {
        quotes.push_back(quote(odds[0], odds[1], odds[2]));
    }
    match.aQuotes = quotes;
    // The return value tells whether the chances changed. The match starts unset, so a case
    // without valid odds returns false.
    EXPECT_EQ(match.ChancesFromQuotes(), (GetParam().expected != ChancePair{-1, -1}));
    EXPECT_EQ(match.aiChance, GetParam().expected);
    EXPECT_EQ(match.aiAdjustedChance, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChancesFromOdds,
    testing::Values(OddsCase{"OneBookmaker", {{185, 340, 450}}, {511, 210}},
                    OddsCase{"TwoEqualBookmakers", {{185, 340, 450}, {185, 340, 450}}, {511, 210}},
                    OddsCase{"TwoBookmakers", {{185, 340, 450}, {200, 330, 380}}, {490, 229}},
                    OddsCase{"NoOdds", {}, {-1, -1}},
                    // Odds count only when all three are set.
                    OddsCase{"HomeOddsOnly", {{185, -1, -1}}, {-1, -1}},
                    OddsCase{"AwayOddsMissing", {{185, 340, -1}}, {-1, -1}},
                    OddsCase{"ZeroOdds", {{0, 340, 450}}, {-1, -1}},
                    OddsCase{
                        "IncompleteBesideComplete", {{185, 340, 450}, {200, -1, -1}}, {511, 210}}),
    [](const auto& info) { return std::string(info.param.name); });

// Entered chances win over valid odds, which would give 511 and 210. The second call finds the
// same chances in place and so reports no change.
TEST_F(MatchTest, EnteredChancesGoBeforeTheOdds) {
    match.aQuotes = {quote(185, 340, 450)};
    match.SetEnteredChances({400, 350, 250});
    EXPECT_TRUE(match.ChancesFromQuotes());
    EXPECT_EQ(match.aiChance, (ChancePair{400, 250}));
    EXPECT_FALSE(match.ChancesFromQuotes());
}

// The adjusted chances are worked out although the document's overbetting switch has not been
// turned on; the switch decides later whether the target counts use them.
TEST_F(MatchTest, ChancesFromQuotesAppliesOverbetting) {
    match.iOverbetting = 10;
    match.SetEnteredChances({500, 300, 200});
    match.ChancesFromQuotes();
    EXPECT_EQ(match.aiAdjustedChance, (ChancePair{668, 66}));
}

TEST_F(MatchTest, OddsListsDifferOnlyInUsedEntries) {
    EXPECT_TRUE(match.SetQuotes({quote(185, 340, 450), quote(-1, -1, -1)}));
    EXPECT_EQ(match.aQuotes.size(), 1u);
    // The two entries without home odds are dropped before comparing, even the one with draw and
    // away odds, so the list equals the stored one.
    EXPECT_FALSE(match.SetQuotes({quote(185, 340, 450), quote(-1, -1, -1), quote(-1, 1, 1)}));
    EXPECT_EQ(match.aQuotes.size(), 1u);
    EXPECT_TRUE(match.SetQuotes({quote(185, 340, 451)}));
    EXPECT_EQ(match.aQuotes[0].iOdds2, 451);
    EXPECT_TRUE(match.SetQuotes({}));
    EXPECT_TRUE(match.aQuotes.empty());
}

TEST_F(MatchTest, ValidQuotesHaveAllThreeOdds) {
    // Assigned directly, because SetQuotes would drop the unused entry.
    match.aQuotes = {quote(185, 340, 450), quote(185, -1, 450), quote(-1, -1, -1)};
    EXPECT_EQ(match.CountValidQuotes(), 1);
}

TEST_F(MatchTest, SettersReportChanges) {
    EXPECT_TRUE(match.SetName("Arsenal - Chelsea"));
    EXPECT_FALSE(match.SetName("Arsenal - Chelsea"));
    EXPECT_TRUE(match.SetResult(tipAway));
    EXPECT_EQ(match.EffectiveResult(), tipAway);
    // An interim result stays stored but does not count: the effective result reads -1 until the
    // flag is cleared.
    EXPECT_TRUE(match.SetInterim(true));
    EXPECT_EQ(match.EffectiveResult(), -1);
    EXPECT_FALSE(match.HasFinalResult());
}

TEST_F(MatchTest, ChanceOfEachTip) {
    // The flag true reads the current chances and false those of the last calculation, which are
    // unset here. The draw is derived as 1000 - 450 - 250 = 300.
    match.aiChance = {450, 250};
    match.aiChanceCalc = {-1, -1};
    EXPECT_EQ(match.Chance(tipHome, true), 450);
    EXPECT_EQ(match.Chance(tipDraw, true), 300);
    EXPECT_EQ(match.Chance(tipAway, true), 250);
    EXPECT_EQ(match.Chance(tipEmpty, true), -1);
    EXPECT_EQ(match.Chance(tipHome, false), -1);
    EXPECT_TRUE(match.HasChances(1));
    EXPECT_FALSE(match.HasChances(0));
}

// The storage still holds two lines of an earlier, longer distribution; they do not count.
TEST_F(MatchTest, CountsTheTipsOfTheCalculatedLinesOnly) {
    doc.iLines = 8;
    ASSERT_TRUE(doc.ResizeMatchLines());
    doc.iLines = doc.iCalcLines = 6;
    // The first six entries hold two home tips, a draw, an away tip, one empty tip and one not
    // set, which is counted nowhere. Reading all eight would give three home and two empty tips.
    match.pcTips = {tipHome, tipHome, tipDraw, tipEmpty, tipNone, tipAway, tipHome, tipEmpty};
    match.CountTips();
    // Counts stay at -1, not 0, as long as the match is not marked as having tips.
    EXPECT_EQ(match.aiTipCount, (TipCounts{-1, -1, -1}));
    match.bHasTips = true;
    match.CountTips();
    EXPECT_EQ(match.aiTipCount, (TipCounts{2, 1, 1}));
    EXPECT_EQ(match.iEmptyCounted, 1);
}

TEST_F(MatchTest, TipColumnGrowsWithTheLinesAndNeverShrinks) {
    EXPECT_EQ(match.pcTips.size(), 20u);
    match.SetTip(19, tipDraw);
    doc.iLines = 50;
    match.ResizeTips();
    ASSERT_EQ(match.pcTips.size(), 50u);
    EXPECT_EQ(match.pcTips[19], tipDraw);
    EXPECT_EQ(match.pcTips[49], tipNone);
    // Fewer lines leave the column at 50 entries, so its size can exceed the lines in use; readers
    // must go by the document's line count.
    doc.iLines = 10;
    match.ResizeTips();
    EXPECT_EQ(match.pcTips.size(), 50u);
}

TEST_F(MatchTest, TargetCountsFollowTheChancesInUse) {
    match.aiChance = {450, 250};
    // Set by hand and not what value 5 would make of 450, so the later 12 home tips of 20 show
    // that the stored adjusted chances are read, not worked out again.
    match.aiAdjustedChance = {600, 100};
    match.iOverbetting = 5;
    match.CalcTargetTipCounts();
    EXPECT_EQ(match.aiTargetCount, (TipCounts{9, 6, 5}));
    doc.bOverbetting = true;
    match.aiTargetCount = {-1, -1, -1};
    match.CalcTargetTipCounts();
    EXPECT_EQ(match.aiTargetCount, (TipCounts{12, 6, 2}));
}

TEST_F(MatchTest, TargetCountsKeepCountsThatFit) {
    match.aiChance = {500, 500};
    match.aiTargetCount = {10, 0, 10};
    match.CalcTargetTipCounts();
    EXPECT_EQ(match.aiTargetCount, (TipCounts{10, 0, 10}));
    // One empty tip leaves 19 lines with a tip, 9.5 for each side; the counts must be whole and
    // still sum to 19.
    match.iPoolEmptyTips = 1;
    match.CalcTargetTipCounts();
    EXPECT_EQ(match.aiTargetCount, (TipCounts{10, 0, 9}));
    match.aiChance = {-1, -1};
    match.CalcTargetTipCounts();
    EXPECT_EQ(match.aiTargetCount, (TipCounts{-1, -1, -1}));
}

TEST_F(MatchTest, CheckTipCountsWithoutChancesWantsNoCounts) {
    // Without chances the counts must be unset, as they are in a new match; a single counted tip
    // already fails the check.
    EXPECT_TRUE(match.CheckTipCounts());
    match.aiTipCount = {1, 0, 0};
    EXPECT_FALSE(match.CheckTipCounts());
    match.aiChance = {450, 250};
    match.aiTipCount = {9, 6, 5};
    EXPECT_TRUE(match.CheckTipCounts());
}

TEST_F(MatchTest, KeepsTheValuesOfTheLastCalculation) {
    match.aiChance = {500, 200};
    match.iOverbetting = 5;
    match.ApplyOverbetting();
    match.KeepForCalculation();
    EXPECT_EQ(match.aiChanceCalc, (ChancePair{500, 200}));
    EXPECT_EQ(match.aiAdjustedChanceCalc, (ChancePair{584, 133}));
    // The kept values now have an overbetting of their own: halving the distance from a third
    // takes 500 to 417, while the current adjusted chance stays at 584.
    match.iOverbettingCalc = -10;
    match.ApplyOverbettingCalc();
    EXPECT_EQ(match.aiAdjustedChanceCalc, (ChancePair{417, 266}));
    EXPECT_EQ(match.aiAdjustedChance, (ChancePair{584, 133}));
    match.bDuplicates = false;
    // Copies the flag into the kept one and returns whether that changed it, so a repeated call
    // returns false.
    EXPECT_TRUE(match.TakeDuplicatesFlag());
    EXPECT_FALSE(match.bDuplicatesCalc);
    EXPECT_FALSE(match.TakeDuplicatesFlag());
}

TEST_F(MatchTest, ImportedTipsGiveChances) {
    match.aiChance = {300, 300};
    match.iOverbetting = 5;
    match.iOverbettingCalc = -10;
    // Leaves adjusted chances that belong to 300 and 300. The last two checks pass only if
    // ChancesFromTips works out both sets again, each with its own overbetting value.
    match.ApplyOverbetting();
    match.ApplyOverbettingCalc();
    match.aiTipCount = {5, 3, 2};
    // The counts are scaled to per mille of their sum: 5, 3 and 2 of 10 give 500, 300 and 200.
    match.ChancesFromTips();
    EXPECT_EQ(match.aiChance, (ChancePair{500, 200}));
    EXPECT_EQ(match.aiEnteredChance, (ChancePair{500, 200}));
    EXPECT_EQ(match.aiChanceCalc, (ChancePair{500, 200}));
    EXPECT_EQ(match.aiImportChance, (ChanceTriple{500, 300, 200}));
    EXPECT_EQ(match.aiImportCount, (TipCounts{5, 3, 2}));
    EXPECT_EQ(match.aiAdjustedChance, (ChancePair{584, 133}));
    EXPECT_EQ(match.aiAdjustedChanceCalc, (ChancePair{417, 266}));
}

} // namespace
