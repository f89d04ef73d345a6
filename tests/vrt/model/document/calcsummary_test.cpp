// The settings line and the line of patience and testing above the calculation window's gauges.
#include <gtest/gtest.h>

#include <string>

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

TEST(CalculationTitle, AsksForPatienceAbove240LinesAndNamesTheSettingsForTesting) {
    // The settings for testing: fixed random start in force (r), the one chosen for the next
    // start (c), no progress display (p), pooled matches without a time limit (t).
    const struct {
        int lines;
        bool decimalComma;
        const char* testing;
        bool pooling;
        const char* expected;
    } cases[] = {
        {240, false, "", false, ""},
        {241, false, "", false, "Calculating 241 lines - please have patience! "},
        {10000, false, "", false, "Calculating 10,000 lines - please have patience! "},
        {10000, true, "", false, "Calculating 10.000 lines - please have patience! "},
        {240, false, "r", false, "Test mode (random generator)"},
        {240, false, "c", false, ""},
        {3000, false, "p", false,
         "Calculating 3,000 lines - please have patience! Test mode (progress display)"},
        {240, false, "t", true, "Test mode (time limit)"},
        // Without pooling the time limit of pooled matches has nothing to act on.
        {240, false, "t", false, ""},
        {240, false, "rpt", false, "Test mode (random generator, progress display)"},
        {241, false, "rpt", true,
         "Calculating 241 lines - please have patience! Test mode (random generator, progress "
         "display, time limit)"},
    };
    for (const auto& c : cases) {
        TipsDocumentModel doc{DocumentDefaults{}};
        doc.iLines = c.lines;
        doc.bPooling = c.pooling;
        const std::string testing = c.testing;
        CalculatorSettings settings;
        settings.bFixedStartAtStart = testing.find('r') != std::string::npos;
        settings.bFixedStart = testing.find('c') != std::string::npos;
        settings.bNoProgress = testing.find('p') != std::string::npos;
        settings.bPoolingNoTimeLimit = testing.find('t') != std::string::npos;
        EXPECT_EQ(calculationtitle(doc, settings, c.decimalComma), c.expected) << c.expected;
    }
}

} // namespace
