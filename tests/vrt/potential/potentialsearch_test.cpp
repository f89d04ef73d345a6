/*
 * Holds SearchPotential to the results of a plain reference search and to answers known from
 * mathematics. Random but repeatable documents go through both searches, and the returned number,
 * the counts, the detail vectors and the yield points must agree. A scripted host ends some of the
 * searches early, to check what a stop or a cancel leaves behind. The remaining tests need no
 * comparison of the two: they use perfect codes, a binomial distribution, rounding limits and
 * filter sequences whose counts can be worked out by hand.
 */
#include "tests/casename.h"
#include "tests/vrt/potential/referencesearch.h"
#include "tests/vrt/potential/searchdocs.h"
#include "vrt/potential/potentialsearch.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace searchdocs;

// Everything a search gives back, copied out of the document because the next search on the same
// document overwrites it.
struct Outcome {
    unsigned returned = 0;
    PotentialCounts counts{};
    PotentialDetails details{};
    std::vector<unsigned> yieldPoints;

    bool operator==(const Outcome&) const = default;
};

// Records every yield point and ends the search at the given one.
class ScriptedHost final : public PotentialHost {
public:
    ScriptedHost(unsigned endAt, YieldAnswer end) : endAt(endAt), end(end) {}
    YieldAnswer AtYieldPoint(unsigned number) override {
        seen.push_back(number);
        // Results are numbered from 1, so an endAt of 0 never matches and the search runs through.
        return number == endAt ? end : YieldAnswer::goOn;
    }
    std::vector<unsigned> seen;

private:
    unsigned endAt;
    YieldAnswer end;
};

using Searcher = unsigned (*)(TipsDocumentModel&, const PotentialPace&);

// Runs a search on a document whose working figures hold rubbish, so that nothing passes that
// the search did not write.
Outcome run(Searcher search, TipsDocumentModel& doc, PotentialPace pace, unsigned endAt = 0,
            YieldAnswer end = YieldAnswer::goOn) {
    for (auto& row : doc.aiPotentialCounts) {
        row.fill(77);
    }
    for (auto& vector : doc.aiPotentialDetails) {
        vector.fill(55);
    }
    ScriptedHost host(endAt, end);
    // The host is attached only when yielding is asked for, so a pace without yielding reaches the
    // search with the host its caller gave, here a null one.
    if (pace.yieldEvery != 0) {
        pace.host = &host;
    }
    Outcome outcome;
    outcome.returned = search(doc, pace);
    outcome.counts = doc.aiPotentialCounts;
    outcome.details = doc.aiPotentialDetails;
    outcome.yieldPoints = host.seen;
    return outcome;
}

void expectequal(const Outcome& reference, const Outcome& production) {
    EXPECT_EQ(production.returned, reference.returned);
    EXPECT_EQ(production.yieldPoints, reference.yieldPoints);
    for (int k = 0; k <= maxMatches; ++k) {
        EXPECT_EQ(production.counts[k], reference.counts[k]) << "counts of " << k;
    }
    // Vectors 0 to 3 hold the best distributions and 4 to 7 the worst, each four in the same
    // column order as the counts.
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(production.details[v], reference.details[v]) << "vector " << v;
    }
}

enum AllowedKind { allResults, randomResults };

struct Case {
    const char* name;
    int lines;
    int matches;
    AllowedKind allowed;
    // Both shares are percentages. A removedShare of 0 removes no line and 100 removes every line,
    // since the draw runs from 0 to 99.
    int emptyShare = 0;
    int removedShare = 0;
    bool equalLines = false;
    std::array<bool, 4> conditions{};
    // One tip per line, empty tips at the other matches.
    bool pooled = false;
};

// Lines, removed flags, allowed results and conditions draw from one generator in this order, so
// the seed fixes the whole document, and an added or moved draw changes whatever is drawn after
// it.
std::unique_ptr<TipsDocumentModel> casedocument(const Case& c, unsigned seed) {
    std::mt19937 random(seed);
    Lines lines = c.pooled ? pooledlines(random, c.lines, c.matches)
                           : randomlines(random, c.lines, c.matches, c.emptyShare);
    if (c.equalLines) {
        std::fill(lines.begin(), lines.end(), lines.front());
    }
    auto doc = makedocument(lines, c.matches);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int i = 0; i < c.lines; ++i) {
        doc->apLines[i]->cDecimation = percent(random) < c.removedShare ? 1 : 0;
    }
    // The flags are drawn independently, so a match may end up with no allowed result at all. Both
    // searches must then still walk it as if it had one.
    if (c.allowed == randomResults) {
        std::uniform_int_distribution<int> flag(0, 1);
        for (int m = 0; m < c.matches; ++m) {
            for (bool& allowed : doc->psSearched.abAllowed[m]) {
                allowed = flag(random) == 1;
            }
        }
    }
    setconditions(*doc, c.conditions, random);
    return doc;
}

const std::array<bool, 4> none{};
const std::array<bool, 4> all{true, true, true, true};

const Case cases[] = {
    {"random lines", 60, 9, allResults},
    {"random lines, random results", 300, 10, randomResults},
    {"many lines, random results", 2000, 11, randomResults, 0, 10},
    {"equal lines", 50, 9, allResults, 0, 0, true},
    {"equal lines removed", 50, 8, allResults, 0, 100, true},
    {"empty tips", 80, 9, allResults, 30},
    {"only empty tips", 20, 7, allResults, 100},
    {"removed lines", 120, 9, randomResults, 5, 30},
    {"all lines removed", 40, 8, allResults, 0, 100},
    {"no lines", 0, 8, allResults},
    {"one match", 5, 1, allResults},
    {"twenty matches", 40, 20, randomResults, 10, 20},
    {"tips condition", 100, 9, randomResults, 0, 20, false, {true, false, false, false}},
    {"classes condition", 100, 9, randomResults, 0, 20, false, {false, true, false, false}},
    {"probability condition", 100, 9, randomResults, 10, 20, false, {false, false, true, false}},
    {"filter condition", 100, 9, randomResults, 0, 20, false, {false, false, false, true}},
    {"all conditions", 150, 10, allResults, 5, 20, false, all},
    {"all conditions, twenty matches", 60, 20, randomResults, 5, 20, false, all},
    // Nearly every result ties the running maximum and minimum of a handful of correct tips.
    {"nearly empty lines", 60, 10, allResults, 90, 20},
    {"many lines, many ties", 1500, 9, allResults, 0, 30},
    // Most results tie at one correct tip; after a while the lines that can still reach it
    // decide whole nodes without comparisons.
    {"one tip per line", 60, 12, allResults, 0, 0, false, none, true},
    {"one tip per line, removed lines", 60, 12, allResults, 0, 30, false, none, true},
    {"one tip per line, all conditions", 50, 11, allResults, 0, 20, false, all, true},
};

// Compares complete runs, first with the detail vectors and then as a probe that only counts.
class SearchEquality : public testing::TestWithParam<Case> {};

TEST_P(SearchEquality, ProductionEqualsReference) {
    const Case& c = GetParam();
    for (const unsigned seed : {1u, 2u, 3u}) {
        auto doc = casedocument(c, seed);
        if (c.matches == 20) {
            // Keep the product of the results small: a third of the matches offer one result.
            for (int m = 0; m < 20; m += 3) {
                // This sets matches 0, 3, ... 18. With an odd seed nothing is allowed there, which
                // still counts as a single result.
                doc->psSearched.abAllowed[m] = {false, seed % 2 == 0, false};
            }
            // Matches 1, 4, ... 19 keep at most two results. With up to three at the six other
            // matches, the search has at most 2^7 * 3^6 = 93312 results to walk.
            for (int m = 1; m < 20; m += 3) {
                doc->psSearched.abAllowed[m][2] = false;
            }
        }
        const Outcome reference = run(referencesearchpotential, *doc, {});
        const Outcome production = run(SearchPotential, *doc, {});
        SCOPED_TRACE(seed);
        expectequal(reference, production);
        // In a probe neither search may write the vectors, so both outcomes still hold the filler
        // that run put there.
        const Outcome probeReference = run(referencesearchpotential, *doc, {nullptr, 0, true});
        const Outcome probe = run(SearchPotential, *doc, {nullptr, 0, true});
        EXPECT_EQ(probe.counts, probeReference.counts);
        EXPECT_EQ(probe.details, probeReference.details) << "the probe leaves the vectors alone";
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, SearchEquality, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // The names in the table contain spaces and commas, which gtest does
                             // not accept in test names.
                             return casename(info.param.name);
                         });

struct Ending {
    const char* name;
    unsigned yieldEvery;
    // Must be a multiple of yieldEvery, or the host is not asked at that number and the search
    // runs through.
    unsigned endAt;
    YieldAnswer answer;
};

class SearchEnding : public testing::TestWithParam<Ending> {};

TEST_P(SearchEnding, StopsAndCancelsAtTheSameResult) {
    const Ending& e = GetParam();
    auto doc = casedocument({"ending", 70, 9, randomResults, 10, 25, false, all}, 4);
    for (int m = 0; m < 9; ++m) {
        // Replaces the random flags to fix the number of results: five matches with three and four
        // with two give 3^5 * 2^4 = 3888. All the endAt values lie below that, and at a step of
        // 2592 there is just one yield point.
        doc->psSearched.abAllowed[m] = {true, true, m % 2 == 0};
    }
    const Outcome reference =
        run(referencesearchpotential, *doc, {nullptr, e.yieldEvery}, e.endAt, e.answer);
    const Outcome production =
        run(SearchPotential, *doc, {nullptr, e.yieldEvery}, e.endAt, e.answer);
    expectequal(reference, production);
    if (e.answer == YieldAnswer::cancel) {
        EXPECT_EQ(production.returned, cancelledSearch);
    } else if (e.answer == YieldAnswer::stop) {
        EXPECT_EQ(production.returned, e.endAt);
        std::uint64_t counted = 0;
        // A stopped search returns before the merge, so column 1 still holds only the complying
        // results and column 3 only the failing ones. Their sum takes each counted result once: a
        // stop at 1500 leaves 1499.
        for (const auto& row : production.counts) {
            counted += row[1] + row[3];
        }
        EXPECT_EQ(counted, e.endAt - 1) << "the result at the stop is not counted";
    }
}

const Ending endings[] = {
    {"yield every 7, runs through", 7, 0, YieldAnswer::goOn},
    {"yield every result, stop at 1", 1, 1, YieldAnswer::stop},
    {"yield every 100, stop at 1500", 100, 1500, YieldAnswer::stop},
    {"yield every 9, cancel at 999", 9, 999, YieldAnswer::cancel},
    {"yield every 2592, stop at the last", 2592, 2592, YieldAnswer::stop},
};

INSTANTIATE_TEST_SUITE_P(Endings, SearchEnding, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return casename(info.param.name);
                         });

// After a complete search column 3 covers every result, complying or not, and all lines, removed
// or not. Entry k is the number of results whose best line has k correct tips.
std::array<std::uint32_t, maxMatches + 1> column3(const TipsDocumentModel& doc) {
    std::array<std::uint32_t, maxMatches + 1> counts{};
    for (int k = 0; k <= maxMatches; ++k) {
        counts[k] = doc.aiPotentialCounts[k][3];
    }
    return counts;
}

// The two generators span 3^2 = 9 lines over 4 matches. Each line covers itself and the 4 * 2 = 8
// results that differ from it at one match, and 9 * 9 = 81 is every result exactly once.
TEST(SearchKnownAnswers, TheTetracodeCoversEveryResultWithinOne) {
    auto doc = makedocument(codelines({{1, 0, 1, 1}, {0, 1, 1, 2}}), 4);
    for (const Searcher search : {referencesearchpotential, SearchPotential}) {
        EXPECT_EQ(search(*doc, {}), 81u);
        std::array<std::uint32_t, maxMatches + 1> expected{};
        expected[4] = 9;
        expected[3] = 72;
        EXPECT_EQ(column3(*doc), expected);
        EXPECT_EQ(doc->aiPotentialDetails[3][4], 1) << "the best result meets one line fully";
    }
}

// A perfect code again: 3^6 = 729 lines over 11 matches, with each of the 3^11 = 177147 results
// within two wrong tips of exactly one line.
TEST(SearchKnownAnswers, TheTernaryGolayCodeCoversEveryResultWithinTwo) {
    std::vector<std::vector<int>> generator = {{1, 1, 1, 1, 1}, {0, 1, 2, 2, 1}, {1, 0, 1, 2, 2},
                                               {2, 1, 0, 1, 2}, {2, 2, 1, 0, 1}, {1, 2, 2, 1, 0}};
    for (std::size_t r = 0; r < generator.size(); ++r) {
        // Each row becomes six unit digits followed by its five check digits, which makes the six
        // rows independent and gives 11 matches.
        std::vector<int> row(6, 0);
        row[r] = 1;
        row.insert(row.end(), generator[r].begin(), generator[r].end());
        generator[r] = row;
    }
    auto doc = makedocument(codelines(generator), 11);
    ASSERT_EQ(doc->iCalcLines, 729);
    for (const Searcher search : {referencesearchpotential, SearchPotential}) {
        EXPECT_EQ(search(*doc, {}), 177147u);
        std::array<std::uint32_t, maxMatches + 1> expected{};
        // Per line there is 1 result without a wrong tip, 11 * 2 = 22 with one and 55 * 4 = 220
        // with two. Times 729 this gives the three counts, and 729 * 243 gives all results.
        expected[11] = 729;
        expected[10] = 16038;
        expected[9] = 160380;
        EXPECT_EQ(column3(*doc), expected);
    }
}

// Only 20 matches give more results than a signed 32-bit count holds. The search walks all
// 3^20 of them: seconds in an optimised build, minutes under AddressSanitizer, where the values
// checked here say nothing more.
TEST(SearchKnownAnswers, OneLineOverTwentyMatches) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow under AddressSanitizer";
#endif
    auto doc = makedocument({std::vector<unsigned char>(maxMatches, tipDraw)}, 20);
    // 3^20 = 3486784401 lies above 2^31 but below 2^32, so the returned number must stay unsigned.
    // The search only counts here.
    EXPECT_EQ(SearchPotential(*doc, {nullptr, 0, true}), 3486784401u);
    std::uint64_t binomial = 1;
    for (int k = 0; k <= 20; ++k) {
        // k correct tips can lie at C(20, k) sets of matches, and each of the other 20 - k matches
        // has two wrong results. For k = 19 that is 20 * 2 = 40.
        const std::uint64_t expected = binomial << (20 - k);
        EXPECT_EQ(doc->aiPotentialCounts[k][3], expected) << k;
        // Steps from C(20, k) to C(20, k + 1). Multiplying first keeps the division exact: 1 * 20
        // / 1 = 20, then 20 * 19 / 2 = 190.
        binomial =
            binomial * static_cast<std::uint64_t>(20 - k) / static_cast<std::uint64_t>(k + 1);
    }
}

// Columns 2 and 3 end as complying plus failing results. Without conditions nothing fails, so they
// must equal columns 0 and 1.
TEST(SearchEdges, WithoutConditionsEveryResultComplies) {
    auto doc = casedocument({"plain", 30, 6, allResults, 0, 30}, 5);
    SearchPotential(*doc, {});
    for (const auto& row : doc->aiPotentialCounts) {
        EXPECT_EQ(row[2], row[0]);
        EXPECT_EQ(row[3], row[1]);
    }
}

// The even vectors belong to the lines that were not removed. When no line is removed the search
// skips them, and they keep their starting values: zeros for the best, noWorstDetail for the
// worst.
TEST(SearchEdges, WithoutRemovedLinesTheKeptVectorsOnlyTakeTheMerge) {
    auto doc = casedocument({"plain", 30, 6, allResults}, 6);
    SearchPotential(*doc, {});
    std::array<int, maxMatches + 1> worstStart{};
    worstStart.fill(noWorstDetail);
    const auto& details = doc->aiPotentialDetails;
    EXPECT_EQ(details[0], (std::array<int, maxMatches + 1>{}));
    EXPECT_EQ(details[2], (std::array<int, maxMatches + 1>{}));
    EXPECT_EQ(details[4], worstStart);
    EXPECT_EQ(details[6], worstStart);
    EXPECT_EQ(details[3], details[1]) << "the merge copies the complying results' vectors";
    EXPECT_EQ(details[7], details[5]);
    // Each of the 30 lines falls into exactly one entry of a distribution, so the entries add up
    // to the number of lines.
    EXPECT_EQ(std::accumulate(details[1].begin(), details[1].end(), 0), 30);
}

TEST(SearchEdges, OneMatchWithThreeResultsGivesThreeResultsInOrder) {
    Lines lines(3, std::vector<unsigned char>(maxMatches, tipHome));
    lines[1][2] = tipDraw;
    lines[2][2] = tipAway;
    auto doc = makedocument(lines, 4);
    for (const int m : {0, 1, 3}) {
        // Clears every flag of the match. It still contributes one result, so the search does not
        // come out empty.
        doc->psSearched.abAllowed[m] = {};
    }
    doc->psSearched.abAllowed[1] = {false, true, false};
    ScriptedHost host(0, YieldAnswer::goOn);
    // With a step of 1 the host sees every result, which shows the numbering as well as the total.
    EXPECT_EQ(SearchPotential(*doc, {&host, 1}), 3u);
    EXPECT_EQ(host.seen, (std::vector<unsigned>{1, 2, 3}));
    // Matches 0 and 3 count as 1, match 1 as X: every line meets two of them, and each line
    // meets its own result at match 2.
    EXPECT_EQ(doc->aiPotentialCounts[3][3], 3u);
}

// The host would cancel at result 1, so the full 3^5 = 243 results show that a step of 0 keeps it
// out even though it is set.
TEST(SearchEdges, WithoutYieldingTheHostIsNeverAsked) {
    auto doc = casedocument({"plain", 10, 5, allResults}, 7);
    ScriptedHost host(1, YieldAnswer::cancel);
    EXPECT_EQ(SearchPotential(*doc, {&host, 0}), 243u);
    EXPECT_EQ(referencesearchpotential(*doc, {&host, 0}), 243u);
    EXPECT_TRUE(host.seen.empty());
}

TEST(SearchEdges, TheMeanChanceIsRoundedHalfAwayFromZero) {
    struct MeanCase {
        std::vector<ChancePair> chances; // results are all 1
        int mean;
    };
    // 1001 / 2 = 500.5 must give 501, and 2502 / 5 = 500.4 must give 500.
    for (const MeanCase& c : {MeanCase{{{500, 200}, {501, 200}}, 501},
                              MeanCase{{{500, 0}, {500, 0}, {500, 0}, {500, 0}, {502, 0}}, 500}}) {
        const int matches = static_cast<int>(c.chances.size());
        auto doc = makedocument({std::vector<unsigned char>(maxMatches, tipHome)}, matches);
        for (int m = 0; m < matches; ++m) {
            doc->aMatches[m].aiChance = c.chances[m];
            // Only one result is left, and the single line meets it at every match, so it is
            // counted in row matches if it complies.
            doc->psSearched.abAllowed[m] = {true, false, false};
        }
        testcondition(*doc, 2);
        // Limits just below, at and just above the expected mean pin it exactly. The maximum of
        // 1000 keeps the upper limit from deciding.
        for (const int limit : {c.mean - 1, c.mean, c.mean + 1}) {
            doc->aiProbLimitMin[1] = limit;
            doc->aiProbLimitMax[1] = 1000;
            for (const Searcher search : {referencesearchpotential, SearchPotential}) {
                search(*doc, {});
                EXPECT_EQ(doc->aiPotentialCounts[matches][0], limit <= c.mean ? 1u : 0u)
                    << c.mean << " against " << limit;
            }
        }
    }
}

TEST(SearchEdges, AResultContainingAFilterSequenceFails) {
    auto doc = makedocument({std::vector<unsigned char>(maxMatches, tipHome)}, 3);
    testcondition(*doc, 3);
    for (const Searcher search : {referencesearchpotential, SearchPotential}) {
        search(*doc, {});
        EXPECT_EQ(doc->aiPotentialCounts[0][0] + doc->aiPotentialCounts[1][0] +
                      doc->aiPotentialCounts[2][0] + doc->aiPotentialCounts[3][0],
                  27u)
            << "no sequences: every result passes";
    }
    // A sequence of two draws, which fails a result wherever it occurs in it.
    doc->filterCurrent.Sequences().emplace_back(
        true, 0, std::vector<FilterValue>(2, FilterValue(filterTipX)));
    for (const Searcher search : {referencesearchpotential, SearchPotential}) {
        search(*doc, {});
        std::uint32_t complying = 0;
        for (const auto& row : doc->aiPotentialCounts) {
            // Each complying result is counted in one row only, so the sum over the rows is their
            // number.
            complying += row[0];
        }
        // Results without two draws in a row: 27 - XX? - ?XX + XXX = 27 - 3 - 3 + 1.
        EXPECT_EQ(complying, 22u);
    }
}

// Entries are compared from the given top down to 1, and the first difference decides. The plus
// variant then takes the larger candidate and the minus variant the smaller one, each copying it
// whole.
TEST(SearchDetails, TheComparisonReadsFromTheTopDown) {
    std::array<int, 21> kept{};
    kept[3] = 2;
    kept[2] = 5;
    std::array<int, 21> candidate = kept;
    candidate[2] = 6;
    updatedetailsplus(3, candidate.data(), kept.data());
    EXPECT_EQ(kept[2], 6);
    candidate[2] = 9;
    candidate[3] = 1;
    updatedetailsplus(3, candidate.data(), kept.data());
    EXPECT_EQ(kept[2], 6) << "the higher entry decides";
    updatedetailsminus(3, candidate.data(), kept.data());
    EXPECT_EQ(kept[2], 9);
    // Entry 0 is not compared even when it is the only difference.
    candidate[0] = 100;
    updatedetailsminus(0, candidate.data(), kept.data());
    EXPECT_EQ(kept[0], 0) << "nothing is compared from the top 0";
}

} // namespace
