// The settings line and the patience line above the calculation window's gauges.
#include <gtest/gtest.h>

#include "vrt/model/document/calcsummary.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

struct Conditions {
    std::array<bool, 5> enabled;
    std::array<int, 4> inForce;
};

// Duplicates on matches 1, 2, 3 and 5, tips 2-6, 1-4, 1-5, favourites 3-7, 1-4, 0-2, and a
// probability range of 200 to 600 per mille. Every match has chances; none has tips yet, as
// before the first calculation of a new document.
void setlimits(TipsDocumentModel& doc) {
    doc.iMatches = 6;
    for (int m = 0; m < 6; ++m) {
        doc.aMatches[m].aiChance = {450, 250};
        doc.aMatches[m].bDuplicates = m != 3 && m != 5;
    }
    doc.aiCondLimits = {2, 6, 1, 4, 1, 5, 3, 7, 1, 4, 0, 2};
    doc.aiProbLimitMin[1] = 200;
    doc.aiProbLimitMax[1] = 600;
}

TEST(CalculationSummary, NamesTheLimitsOfTheConditionsInEffectAndWhatHasNoEffect) {
    const struct {
        Conditions conditions;
        int notation;
        bool decimalComma;
        const char* expected;
    } cases[] = {
        {{{true, true, false, true, false}, {1, 1, 0, 1}},
         0,
         false,
         "No duplicates: matches 1-3,5; Tip 1: 2-6, Tip X: 1-4, Tip 2: 1-5; Probability "
         "20.0%-60.0%"},
        {{{false, false, true, false, false}, {0, 0, 1, 0}},
         0,
         false,
         "Favourites 3-7, Neutrals 1-4, Outsiders 0-2"},
        {{{false, true, false, true, false}, {0, 1, 0, 1}},
         1,
         true,
         "Tip 1: 2-6, Tip 0: 1-4, Tip 2: 1-5; Probability 20,0%-60,0%"},
        {{{true, true, true, false, false}, {0, 0, 0, 0}},
         0,
         false,
         "Conditions for Duplicates: no effect; Conditions for 1, X and 2: no effect; Conditions "
         "for Favourites: no effect"},
        {{{false, false, false, true, false}, {0, 0, 0, 0}}, 0, false, "Probability: no effect"},
        // Duplicates that only the lines there are can be tested against restrict nothing.
        {{{true, false, false, false, false}, {2, 0, 0, 0}},
         0,
         false,
         "Conditions for Duplicates: no effect"},
        {{{true, false, false, false, false}, {3, 0, 0, 0}},
         0,
         false,
         "No duplicates: matches 1-3,5"},
        {{{false, false, false, false, true}, {0, 0, 0, 0}}, 0, false, ""},
        // What is in effect but not enabled by the user is not named.
        {{{false, false, false, false, false}, {1, 1, 1, 1}}, 0, false, ""},
    };
    for (const auto& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        setlimits(doc);
        doc.abCondEnabled = c.conditions.enabled;
        doc.aiCondInForce = c.conditions.inForce;
        doc.iTipNotation = c.notation;
        EXPECT_EQ(calculationsummary(doc, c.decimalComma), c.expected) << c.expected;
    }
}

TEST(CalculationTitle, AsksForPatienceAbove240Lines) {
    const struct {
        int lines;
        bool decimalComma;
        const char* expected;
    } cases[] = {
        {240, false, ""},
        {241, false, "Calculating 241 lines - please have patience!"},
        {10000, false, "Calculating 10,000 lines - please have patience!"},
        {10000, true, "Calculating 10.000 lines - please have patience!"},
    };
    for (const auto& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        doc.iLines = c.lines;
        EXPECT_EQ(calculationtitle(doc, c.decimalComma), c.expected) << c.lines;
    }
}

} // namespace
