/*
 * Runs whole calculations of small generated documents through CalculationDriver and checks what
 * ends up in the document, in the log and at the host. A document is filled from a seed and
 * recounted, then Run works on it with a new CalculationState and host, and the results are read
 * back from its flags and tip columns. Pooling settings made after the filling need another
 * recount, which the test of the aborted run leaves out for its last change.
 */
#include "calcinputs.h"

#include "cmn/core/cmnlog.h"
#include "vrt/calc/calcdriver.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <gtest/gtest.h>

#include "tests/allocationfault.h"
#include "tests/linecollector.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <wx/log.h>

namespace {

// A document of `matches` matches with random chances, ready to calculate.
void makedocument(TipsDocumentModel& doc, int matches, int lines, std::uint32_t seed) {
    doc.iMatches = matches;
    doc.iLines = lines;
    doc.iRounds = 3;
    doc.iUnsuccessfulTries = 2;
    doc.iExtraTries = 0;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> home(150, 700);
    for (int m = 0; m < matches; ++m) {
        const int h = home(random);
        // The second chance is a third of what the first leaves of 1000: 400 is followed by 200,
        // and 700 by 100. The rest is not set here.
        doc.aMatches[m].aiChance = {h, (1000 - h) / 3};
    }
    doc.RecountAfterLoad();
}

// Copies the first iLines tips of each match, one vector per match, so the result stays as it is
// when the document is calculated again, and entries beyond iLines take no part in comparisons.
std::vector<std::vector<unsigned char>> tipsof(const TipsDocumentModel& doc) {
    std::vector<std::vector<unsigned char>> tips;
    for (int m = 0; m < doc.iMatches; ++m) {
        const auto& column = doc.aMatches[m].pcTips;
        tips.emplace_back(column.begin(), column.begin() + doc.iLines);
    }
    return tips;
}

class DriverTest : public ::testing::Test {
protected:
    void MakeDocument(int matches, int lines, std::uint32_t seed = 1) {
        makedocument(doc, matches, lines, seed);
    }

    // Every calculation has a window of its own.
    CalculationOutcome Calculate(TipsDocumentModel& document) {
        CalculationState state;
        SteppingHost host;
        return CalculationDriver(document, state, host, defaults, {.fixedStart = true}).Run();
    }
    CalculationOutcome Calculate() { return Calculate(doc); }
    std::vector<std::vector<unsigned char>> Tips() const { return tipsof(doc); }

    // Every match holds its target counts, and every line the same number of empty tips.
    void ExpectTargetsAndEmptyTips(int emptyPerLine) const {
        std::vector<int> empties(doc.iLines, 0);
        for (int m = 0; m < doc.iMatches; ++m) {
            const Match& match = doc.aMatches[m];
            TipCounts counts{};
            for (int i = 0; i < doc.iLines; ++i) {
                const unsigned char tip = match.pcTips[i];
                // tipAway is the highest value that indexes the counts; whatever lies above it
                // counts as an empty tip.
                if (tip <= tipAway) {
                    ++counts[tip];
                } else {
                    ++empties[i];
                }
            }
            EXPECT_EQ(counts, match.aiTargetCount) << "match " << m;
        }
        for (int i = 0; i < doc.iLines; ++i) {
            EXPECT_EQ(empties[i], emptyPerLine) << "line " << i;
        }
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_F(DriverTest, ACalculationWritesTheBestRoundIntoTheDocument) {
    MakeDocument(13, 60);
    doc.iSortKind = 3;
    EXPECT_EQ(Calculate(), CalculationOutcome::improved);
    EXPECT_TRUE(doc.bHasDistribution);
    EXPECT_TRUE(doc.bTipsFitChances);
    EXPECT_TRUE(doc.bDistributionUnsaved);
    EXPECT_EQ(doc.iCalcLines, 60);
    EXPECT_EQ(doc.iSortKind, 0);
    EXPECT_EQ(doc.iPotentialStatus, 3);
    ExpectTargetsAndEmptyTips(0);
}

TEST_F(DriverTest, ARepeatedFixedStartBringsNoImprovementAndKeepsTheLines) {
    MakeDocument(10, 40);
    ASSERT_EQ(Calculate(), CalculationOutcome::improved);
    const auto first = Tips();
    doc.bDistributionUnsaved = false;
    // Verbose messages reach a log target only while this is on, and the empty timestamp keeps the
    // time out of the collected text.
    wxLog::SetVerbose(true);
    wxLog::SetTimestamp("");
    auto* collector = new LineCollector;
    // The chain becomes the active log target and owns the collector, so the collected lines have
    // to be read before the chain is deleted.
    auto* logWindow = new wxLogChain(collector);
    EXPECT_EQ(Calculate(), CalculationOutcome::noImprovement);
    EXPECT_EQ(collector->lines, std::vector<wxString>{"Calculation brought no improvement."});
    delete logWindow;
    EXPECT_EQ(Tips(), first);
}

TEST_F(DriverTest, TwoDocumentsCalculateAlikeUnderTheFixedStart) {
    MakeDocument(12, 50, 7);
    Calculate();
    TipsDocumentModel other(defaults);
    makedocument(other, 12, 50, 7);
    Calculate(other);
    EXPECT_EQ(tipsof(other), Tips());
}

struct PoolingCase {
    int lines;
    int floating;
    int heuristic;
};

TEST_F(DriverTest, PooledMatchesGetTheirEmptyTipsInEveryLine) {
    const PoolingCase cases[] = {{30, 2, 0}, {75, 3, 2}, {120, 1, 4}};
    for (const auto& c : cases) {
        MakeDocument(8, c.lines, static_cast<std::uint32_t>(c.lines));
        // Matches 3 to 7 are pooled, five in number. The floating ones get a tip in a line and the
        // others stay empty there: 2 floating matches leave 3 empty tips per line, 3 leave 2 and 1
        // leaves 4.
        for (int m = 3; m < 8; ++m) {
            doc.aMatches[m].bPooled = true;
        }
        doc.bPooling = true;
        doc.iFloatingMatches = c.floating;
        doc.iPoolingHeuristic = c.heuristic;
        // MakeDocument recounted before these pooling fields were set, so the counts have to be
        // taken again.
        doc.RecountAfterLoad();
        ASSERT_TRUE(doc.bPoolingActive);
        EXPECT_EQ(Calculate(), CalculationOutcome::improved) << c.lines;
        ExpectTargetsAndEmptyTips(5 - c.floating);
        EXPECT_TRUE(doc.bPoolingActiveCalc);
    }
}

// A host that counts the reports of a failed empty-tips run.
class FailureHost : public SteppingHost {
public:
    void ReportEmptyTipsFailure() override { ++failures; }
    int failures = 0;
};

TEST_F(DriverTest, WithoutAnyDistributionOfTheEmptyTipsTheCalculationIsAborted) {
    MakeDocument(8, 40);
    for (int m = 3; m < 8; ++m) {
        doc.aMatches[m].bPooled = true;
    }
    doc.bPooling = true;
    doc.iFloatingMatches = 2;
    // Counts taken with two floating matches allow three empty tips per line, 120 for 40 lines.
    // One floating match asks for four per line, 160, and no recount follows to adapt the counts.
    doc.RecountAfterLoad();
    // Lines would need more empty tips than the pooled matches have between them.
    doc.iFloatingMatches = 1;
    CalculationState state;
    FailureHost host;
    EXPECT_EQ(CalculationDriver(doc, state, host, defaults, {.fixedStart = true}).Run(),
              CalculationOutcome::aborted);
    EXPECT_EQ(host.failures, 1);
    EXPECT_FALSE(doc.bHasDistribution);
    EXPECT_TRUE(doc.aMatches[0].aiTipLines.empty());
}

// A host that ends the program with code 3 when the memory runs out, as the calculation window
// ends it with code 1 after telling the user.
class OutOfMemoryHost : public SteppingHost {
public:
    // Prints another text than EndOutOfMemory, so a run that merely finds no distribution does not
    // pass for one out of memory.
    void ReportEmptyTipsFailure() override { std::fputs("no distribution found\n", stderr); }
    [[noreturn]] void EndOutOfMemory() override {
        std::fputs("out of memory\n", stderr);
        std::_Exit(3);
    }
};

TEST_F(DriverTest, NoMemoryForTheTemporaryDocumentOfTheEmptyTipsEndsTheProgram) {
    // An odd number of lines, so that of all the memory the calculation takes only the tip
    // columns of a document hold that many bytes.
    constexpr int lines = 613;
    MakeDocument(8, lines);
    for (int m = 3; m < 8; ++m) {
        doc.aMatches[m].bPooled = true;
    }
    doc.bPooling = true;
    doc.iFloatingMatches = 2;
    doc.RecountAfterLoad();
    ASSERT_TRUE(doc.bPoolingActive);
    // The statement runs in a child process, so the failing allocations and the exit leave the
    // test program alone. The fault begins after the document is complete, so it strikes in the
    // run and not in the preparation.
    EXPECT_EXIT(
        {
            CalculationState state;
            OutOfMemoryHost host;
            const AllocationFault fault(lines);
            CalculationDriver(doc, state, host, defaults, {.fixedStart = true}).Run();
        },
        testing::ExitedWithCode(3), "out of memory");
}

TEST(EmptyTipsRoundsTest, FewerRoundsForMoreLines) {
    // The pairs sit on either side of a step. The number does not fall throughout: 50 lines get 10
    // rounds, 51 and 75 get 11, and 76 get 10 again before it goes down to 3 at 800.
    const std::pair<int, int> table[] = {{50, 10}, {51, 11}, {75, 11}, {76, 10}, {199, 6},
                                         {200, 5}, {499, 5}, {500, 4}, {799, 4}, {800, 3}};
    for (const auto& [lines, rounds] : table) {
        EXPECT_EQ(emptytipsrounds(lines), rounds) << lines;
    }
}

} // namespace
