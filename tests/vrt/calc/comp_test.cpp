/*
 * Pins down how scores are compared, copied, added and checked for violations. The comparison
 * tests expect 0 for equal scores, -1 for a worse one, and otherwise a positive number naming the
 * criterion that decided. Scores are built from pairs per level plus condition counters set by
 * index, and rulesfor supplies the limits and the conditions in effect.
 */
#include "vrt/calc/comp.h"

#include <gtest/gtest.h>

namespace {

// A score with pairs at the given levels of equal tips.
Comp withlevels(std::initializer_list<std::pair<int, int>> levels) {
    Comp score;
    for (const auto& [level, pairs] : levels) {
        score[level] = pairs;
    }
    return score;
}

ScoreRules rulesfor(int matches, std::initializer_list<int> enabled, bool sameLimit = true,
                    int limit = 0) {
    ScoreRules rules;
    rules.matchCount = matches;
    // An empty list leaves anyCondition untouched, which is how the cases without conditions are
    // made.
    for (const int c : enabled) {
        rules.enabled[c] = true;
        rules.anyCondition = true;
    }
    rules.sameLimit = sameLimit;
    rules.maxEqualsLimit = limit;
    return rules;
}

TEST(CompTest, AScoreIsNeverBetterThanItself) {
    Comp score = withlevels({{3, 10}, {7, 2}});
    score[duplicatesCounter] = 4;
    // Too large for 32 bits, so the comparison also meets a wide counter.
    score[probabilityCounter] = 5000000000LL;
    EXPECT_EQ(score.isbetterthan(score, rulesfor(13, {0, 3}, true, 8)), 0);
    EXPECT_EQ(score.isbetterthan(score, rulesfor(13, {})), 0);
}

struct ComparisonCase {
    const char* what;
    Comp self;
    Comp other;
    ScoreRules rules;
    int expected;
};

TEST(CompTest, ComparisonsNameTheirCriterion) {
    // Its pairs reach level 5 against 4, so it can win only if the duplicates are compared first.
    Comp fewerDuplicates = withlevels({{5, 3}});
    Comp moreDuplicates = withlevels({{4, 3}});
    moreDuplicates[duplicatesCounter] = 2;
    Comp smallCounts = withlevels({{5, 1}});
    // Nine at offset 1 must still beat a single one at offset 2, although the pairs here are the
    // worse ones.
    smallCounts[countsCounter + 1] = 9;
    Comp largeCounts = withlevels({{2, 1}});
    largeCounts[countsCounter + 2] = 1;
    ScoreRules uncompared = rulesfor(13, {0}, true, 6);
    uncompared.duplicatesCompared = false;
    // A condition answers with its index plus 1, the pairs with 6 plus the highest level that
    // differs: 9 gives 15, 7 gives 13.
    const ComparisonCase cases[] = {
        {"fewer pairs at the top level", withlevels({{9, 1}, {3, 5}}), withlevels({{9, 2}}),
         rulesfor(13, {}), 15},
        {"more pairs at the top level", withlevels({{9, 2}}), withlevels({{9, 1}, {3, 5}}),
         rulesfor(13, {}), -1},
        {"a lower top level", withlevels({{8, 4}}), withlevels({{9, 1}}), rulesfor(13, {}), 15},
        {"within the limit, duplicates first", fewerDuplicates, moreDuplicates,
         rulesfor(13, {0}, true, 6), 1},
        {"uncompared duplicates leave it to the pairs", fewerDuplicates, moreDuplicates, uncompared,
         -1},
        {"top level at the limit beats one above it", withlevels({{6, 50}}), withlevels({{7, 1}}),
         rulesfor(13, {0}, true, 6), 13},
        {"top level above the limit loses", withlevels({{7, 1}}), withlevels({{6, 50}}),
         rulesfor(13, {0}, true, 6), -1},
        {"above the limit, fewer duplicates do not help", withlevels({{7, 1}}), moreDuplicates,
         rulesfor(13, {0}, true, 6), -1},
        {"both above the limit: only the pairs", withlevels({{8, 1}}), withlevels({{8, 2}}),
         rulesfor(13, {0}, true, 6), 14},
        {"different limits: only the pairs", moreDuplicates, fewerDuplicates,
         rulesfor(13, {0, 3}, false, 6), 11},
        {"the larger deviation decides the counts", smallCounts, largeCounts,
         rulesfor(13, {1}, true, 6), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.self.isbetterthan(c.other, c.rules), c.expected) << c.what;
    }
}

TEST(CompTest, ThePriorityOrderDecidesBetweenConditions) {
    // Equal pairs leave the decision to the conditions: a is worse in condition 0, b in condition
    // 3, so whichever comes first in the priority settles it.
    Comp a = withlevels({{4, 1}});
    Comp b = withlevels({{4, 1}});
    a[duplicatesCounter] = 1;
    b[probabilityCounter] = 10;
    ScoreRules rules = rulesfor(13, {0, 3}, true, 5);
    rules.priority = {3, 0, 1, 2, 4};
    EXPECT_EQ(a.isbetterthan(b, rules), 4);
    rules.priority = {0, 3, 1, 2, 4};
    EXPECT_EQ(a.isbetterthan(b, rules), -1);
}

TEST(CompTest, Copies) {
    Comp target;
    target[duplicatesCounter] = 3;
    Comp source = withlevels({{2, 5}});
    source[duplicatesCounter] = 9;
    // With false the pairs are copied and the duplicates counter keeps its 3; with true it is
    // overwritten as well.
    target.CopyFrom(source, false);
    EXPECT_EQ(target[2], 5);
    EXPECT_EQ(target[duplicatesCounter], 3);
    target.CopyFrom(source, true);
    EXPECT_EQ(target[duplicatesCounter], 9);
    // Adds level by level, so the 5 pairs already copied become 10.
    target.plus(source);
    EXPECT_EQ(target[2], 10);
}

TEST(CompTest, ViolationsCountOnlyConditionsInEffect) {
    Comp score;
    // This counter belongs to condition 2. The two flag sets are exact opposites, so only that
    // condition's flag can make it count as a violation.
    score[countsCounter + 21 + 3] = 1;
    EXPECT_FALSE(score.ViolatesConditions({true, true, false, true, true}));
    EXPECT_TRUE(score.ViolatesConditions({false, false, true, false, false}));
}

} // namespace
