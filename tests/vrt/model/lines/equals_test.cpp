// Equals and duplicates of the lines: the pair histograms, the per-line statistics, the stop of
// a long preparation and the search by sorting that follows it.
#include <gtest/gtest.h>

#include "cmn/core/cmnprogress.h"
#include "tests/casename.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/equals.h"

#include <random>

namespace {

// A progress display whose clock stands still for its first readings and then moves on by a
// fixed step at every reading, and whose user stops after a number of updates.
class ScriptedProgress : public ProgressMonitor {
public:
    ScriptedProgress(long long step, int updatesBeforeStop, int stillReadings = 0)
        : step(step), updatesBeforeStop(updatesBeforeStop), stillReadings(stillReadings) {}

    // The count of readings is tested before it is raised, so exactly stillReadings calls return
    // the unmoved clock. The next call already returns one step: with step 10 and no still
    // readings the results are 10, 20, 30.
    long long Milliseconds() override { return readings++ < stillReadings ? now : now += step; }
    // A depth rather than a flag: 0 at the end of a test proves that each BeginBusy had its
    // EndBusy, also on the paths where the user stops.
    void BeginBusy() override { ++busy; }
    void EndBusy() override { --busy; }
    // Adds one entry for each dialog opened, so an empty ranges means that no dialog appeared and
    // two messages mean two dialogs.
    void Open(const wxString& message, int range) override {
        messages.push_back(message);
        ranges.push_back(range);
    }
    bool Update(int value, const wxString&) override {
        values.push_back(value);
        // True lets the work go on. The count is raised first, so updatesBeforeStop = 1 stops at
        // the first update (1 < 1 is false), and later updates are answered with a stop as well.
        return ++updates < updatesBeforeStop;
    }
    void Close() override { ++closed; }

    const long long step;
    const int updatesBeforeStop;
    const int stillReadings;
    int readings = 0;
    long long now = 0;
    int busy = 0;
    int updates = 0;
    int closed = 0;
    std::vector<wxString> messages;
    std::vector<int> ranges;
    std::vector<int> values;
};

// A host that matters only for its progress display; the other notifications do nothing. It keeps
// a reference, so the monitor must outlive it, and a test has to detach it from the document
// before it goes out of scope.
class ProgressHost : public DocumentHost {
public:
    explicit ProgressHost(ProgressMonitor& monitor) : monitor(monitor) {}
    wxString Title() const override { return "round.vrt"; }
    void MarkModified() override {}
    void RefreshView() override {}
    void ResetTicketPosition() override {}
    void ShowAllocationFailure() override {}
    ProgressMonitor& Progress() override { return monitor; }

    ProgressMonitor& monitor;
};

// Replaces the whole choice of duplicates matches, since matches not in the list are switched off.
// Both the current flags and those of the last calculation are set, so PrepareEqualsAndDuplicates
// sees the same matches with true and with false.
void setduplicatematches(TipsDocumentModel& doc, const std::vector<int>& matches) {
    for (int m = 0; m < maxMatches; ++m) {
        Match& match = doc.aMatches[m];
        match.bDuplicates = match.bDuplicatesCalc =
            std::find(matches.begin(), matches.end(), m) != matches.end();
    }
    // The masks are derived from the flags, so they are rebuilt after the loop; otherwise they
    // would still describe the previous choice.
    doc.BuildDuplicatesMask();
    doc.BuildDuplicatesMaskCalc();
}

// The number of duplicates of a line is a 64-bit count split over two int entries, the low half in
// 27 and the high half in 28. The casts to 32 bits unsigned come first, because a negative low
// half would otherwise be sign-extended and fill the high half with ones.
std::uint64_t partners(const SystemLine& line) {
    return std::uint64_t{static_cast<std::uint32_t>(line.aiEqualsStats[28])} << 32 |
           static_cast<std::uint32_t>(line.aiEqualsStats[27]);
}

// Builds the expected histogram: entry k holds the number of line pairs that agree in k tips, and
// entries not listed are 0.
EqualsHistogram histogram(std::initializer_list<std::pair<int, int>> entries) {
    EqualsHistogram counts{};
    for (const auto& [k, pairs] : entries) {
        counts[k] = pairs;
    }
    return counts;
}

// Five lines of four matches; the duplicates matches are 0 and 3. Counted by hand:
// equal tips   0-1 3, 0-2 3, 0-3 2, 0-4 4, 1-2 2, 1-3 1, 1-4 3, 2-3 1, 2-4 3, 3-4 2;
// at 0 and 3   0-1 1, 0-2 1, 0-3 2, 0-4 2, 1-2 0, 1-3 1, 1-4 1, 2-3 1, 2-4 1, 3-4 2.
class HandCountedLines : public testing::Test {
protected:
    HandCountedLines() {
        filllines(doc, {"11X2", "11X1", "21X2", "1X22", "11X2"});
        setduplicatematches(doc, {0, 3});
    }

    SystemLine& line(int i) { return *doc.apLines[i]; }

    // Declared before the document, which is constructed from it; members are initialised in the
    // order of declaration.
    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_F(HandCountedLines, HistogramsMatchTheHandCount) {
    doc.PrepareEqualsAndDuplicates(true);
    const EqualsStatistics& equals = doc.equals;
    EXPECT_TRUE(equals.bEqualsValid);
    EXPECT_TRUE(equals.bDuplicatesValid);
    EXPECT_EQ(equals.iDuplicateMatches, 2);
    // The ten hand counts sorted by value: 1 occurs twice, 2 three times, 3 four times and 4 once.
    // The entries of such a histogram add up to the number of pairs, here 5 x 4 / 2 = 10.
    EXPECT_EQ(equals.aiEqualsPairs, histogram({{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
    EXPECT_EQ(equals.aiDuplicatesPairs, histogram({{0, 1}, {1, 6}, {2, 3}}));
    // No line is removed here, so the kept and the snapshot histograms must equal the one over all
    // lines.
    EXPECT_EQ(equals.aiEqualsPairsKept, equals.aiEqualsPairs);
    EXPECT_EQ(equals.aiDuplicatesPairsSaved, equals.aiDuplicatesPairs);
}

TEST_F(HandCountedLines, EveryLineCountsTheOthers) {
    doc.PrepareEqualsAndDuplicates(true);
    const auto& stats = line(0).aiEqualsStats;
    EXPECT_EQ(std::vector<int>(stats.begin() + 6, stats.begin() + 12),
              (std::vector<int>{0, 0, 1, 2, 1, 0}));
    EXPECT_EQ(line(0).ulEqualsSeen, 0b11100u);
    EXPECT_EQ(line(0).ulDuplicatesSeen, 0b110u);
    EXPECT_EQ(line(1).ulDuplicatesSeen, 0b11u);
    EXPECT_EQ(line(0).aiDecimationStats[3], 2);
    // The decimation arrays hold two tables in a row: 21 entries for 0 to 20 equal tips, then from
    // 21 on the same for the duplicates matches.
    EXPECT_EQ(line(0).aiDecimationStats[21 + 1], 2);
    for (const int i : {0, 3, 4}) {
        EXPECT_EQ(line(i).cLineFlags & 1, 1) << i;
        EXPECT_EQ(partners(line(i)), 2u) << i;
    }
    for (const int i : {1, 2}) {
        EXPECT_EQ(line(i).cLineFlags & 1, 0) << i;
        EXPECT_EQ(partners(line(i)), 0u) << i;
    }
}

TEST_F(HandCountedLines, RemovedLinesLeaveTheKeptCounts) {
    line(4).cDecimation = 1;
    line(1).cDecimation = 2;
    doc.PrepareEqualsAndDuplicates(true);
    const EqualsStatistics& equals = doc.equals;
    // Kept: lines 0 to 3; in the snapshot: 0, 2, 3 and 4.
    EXPECT_EQ(equals.aiEqualsPairsKept, histogram({{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(equals.aiDuplicatesPairsKept, histogram({{0, 1}, {1, 4}, {2, 1}}));
    EXPECT_EQ(equals.aiEqualsPairsSaved, histogram({{1, 1}, {2, 2}, {3, 2}, {4, 1}}));
    EXPECT_EQ(equals.aiDuplicatesPairsSaved, histogram({{1, 3}, {2, 3}}));
    // Three duplicates, one of them removed: each kept one has one kept partner, the removed
    // line two.
    EXPECT_EQ(equals.aiDuplicatesPairs[2], 3);
    EXPECT_EQ(equals.aiDuplicatesPairsKept[2], 1);
    EXPECT_EQ(line(0).aiDecimationStats[21 + 2], 1);
    EXPECT_EQ(line(3).aiDecimationStats[21 + 2], 1);
    EXPECT_EQ(line(4).aiDecimationStats[21 + 2], 2);
    EXPECT_EQ(line(4).aiDecimationStats[4], 1);
    EXPECT_EQ(line(0).aiDecimationStats[4], 0);
    EXPECT_EQ(line(0).aiDecimationSaved[4], 1);
    EXPECT_EQ(line(0).aiDecimationSaved[3], 1);
}

TEST_F(HandCountedLines, TheMatchesOfTheLastCalculationCountWhenAsked) {
    for (Match& match : doc.aMatches) {
        // Only the flags of the last calculation change, the current ones stay at matches 0 and 3,
        // so the result shows which set the argument false selects.
        match.bDuplicatesCalc = true;
    }
    doc.BuildDuplicatesMaskCalc();
    doc.PrepareEqualsAndDuplicates(false);
    EXPECT_EQ(doc.equals.iDuplicateMatches, 4);
    // With all four matches chosen, agreement at the duplicates matches is the same as agreement
    // in all tips.
    EXPECT_EQ(doc.equals.aiDuplicatesPairs, doc.equals.aiEqualsPairs);
}

TEST_F(HandCountedLines, WithoutDuplicatesMatchesEveryLineIsADuplicate) {
    setduplicatematches(doc, {});
    doc.PrepareEqualsAndDuplicates(true);
    EXPECT_EQ(doc.equals.iDuplicateMatches, 0);
    // Two lines always agree at zero out of zero matches, so all ten pairs land in entry 0 and
    // each line has the four others as partners.
    EXPECT_EQ(doc.equals.aiDuplicatesPairs, histogram({{0, 10}}));
    EXPECT_EQ(partners(line(2)), 4u);
}

// Lines drawn at random from a set of tips, each line repeated after `distinct` lines (0: never),
// in random kept states or all kept.
struct PairCountCase {
    const char* what;
    int lines;
    int matches;
    std::vector<int> duplicateMatches;
    const char* tips;
    int distinct;
    bool allKept;
};

// The statistics of every line and the pair histograms, counted pair by pair from the tip codes.
struct LiteralPairCounts {
    // Per line, over all, kept and snapshot-kept other lines: entry k by equal tips, 21 + k by
    // equal tips at the duplicates matches.
    std::vector<std::array<std::array<int, 42>, 3>> own;
    std::array<EqualsHistogram, 3> equals{};
    std::array<EqualsHistogram, 3> duplicates{};
};

LiteralPairCounts countpairs(const std::vector<std::string>& texts, const std::vector<bool>& dups,
                             const std::vector<int>& states) {
    // Counts the matches where both lines have the same tip. An empty tip, '-' or ' ', equals
    // nothing, not even the same character in the other line; testing one side is enough because
    // both are equal by then.
    const auto agree = [&](std::size_t i, std::size_t j, bool duplicatesOnly) {
        int equal = 0;
        for (std::size_t m = 0; m < texts[i].size(); ++m) {
            const char a = texts[i][m];
            const bool counted = !duplicatesOnly || dups[m];
            equal += counted && a == texts[j][m] && a != '-' && a != ' ' ? 1 : 0;
        }
        return equal;
    };
    LiteralPairCounts counts;
    counts.own.resize(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int mine = states[i];
        // Index 0 stands for all lines, 1 for the kept lines and 2 for the snapshot, the same
        // order as in own, equals and duplicates.
        const std::array<bool, 3> both{true, (mine & 1) == 0, (mine & 2) == 0};
        for (std::size_t j = 0; j < texts.size(); ++j) {
            if (j == i) {
                continue;
            }
            const int e = agree(i, j, false);
            const int h = agree(i, j, true);
            const int theirs = states[j];
            const std::array<bool, 3> counted{true, (theirs & 1) == 0, (theirs & 2) == 0};
            for (int which = 0; which < 3; ++which) {
                counts.own[i][which][e] += counted[which] ? 1 : 0;
                counts.own[i][which][21 + h] += counted[which] ? 1 : 0;
                // The inner loop meets a pair from both sides so that each line gets its own
                // counts; j > i lets the pair into the histograms once. For 9 lines each line
                // counts 8 others, and the histogram holds 36 pairs.
                if (j > i && counted[which] && both[which]) {
                    ++counts.equals[which][e];
                    ++counts.duplicates[which][h];
                }
            }
        }
    }
    return counts;
}

class EqualsOfRandomLines : public testing::TestWithParam<PairCountCase> {};

// Empty tips and no tips, equal lines, pooled matches, runs of lines that fill the blocks of
// every variant exactly or leave one line over: each variant the processor runs counts as the
// literal count of every pair.
TEST_P(EqualsOfRandomLines, MatchACountOfEveryPair) {
    const PairCountCase& param = GetParam();
    // The seed is the number of lines, so a case draws the same lines in every run. They are drawn
    // once, before the loop over the variants, which makes the variants comparable.
    std::mt19937 random(static_cast<unsigned>(param.lines));
    const int tipCount = static_cast<int>(std::string(param.tips).size());
    std::uniform_int_distribution<int> pick(0, tipCount - 1);
    std::uniform_int_distribution<int> state(0, 3);
    std::vector<std::string> texts;
    std::vector<int> states;
    for (int i = 0; i < param.lines; ++i) {
        std::string text(static_cast<std::size_t>(param.matches), ' ');
        for (char& tip : text) {
            tip = param.tips[pick(random)];
        }
        texts.push_back(param.distinct > 0 && i >= param.distinct ? texts[i % param.distinct]
                                                                  : text);
        states.push_back(param.allKept ? 0 : state(random));
    }
    std::vector<bool> dups(static_cast<std::size_t>(param.matches));
    for (const int m : param.duplicateMatches) {
        dups[m] = true;
    }
    const LiteralPairCounts literal = countpairs(texts, dups, states);
    for (const EqualsKernels& kernels : AllEqualsKernels()) {
        // Running a variant that the processor does not support could end the whole test program,
        // so it is skipped before its first use.
        if (!kernels.supported()) {
            continue;
        }
        SCOPED_TRACE(kernels.name);
        DocumentDefaults defaults;
        // A new document for each variant, so counts left by the one before cannot hide a failure.
        TipsDocumentModel doc{defaults};
        filllines(doc, texts);
        setduplicatematches(doc, param.duplicateMatches);
        for (int i = 0; i < param.lines; ++i) {
            doc.apLines[i]->cDecimation = static_cast<unsigned char>(states[i]);
        }
        EqualsPreparation(doc, true, kernels).Run();
        // Two lines are duplicates when they agree at all d duplicates matches, so entry 21 + d of
        // the literal count is the number of partners. With d = 0 that is every other line.
        const int d = static_cast<int>(param.duplicateMatches.size());
        for (int i = 0; i < param.lines; ++i) {
            const SystemLine& record = *doc.apLines[i];
            const auto& own = literal.own[i];
            SCOPED_TRACE(i);
            // Entries 6 to 26 are the 21 counts for 0 to 20 equal tips; entries 27 and 28 hold the
            // number of partners, which is checked further down.
            ASSERT_EQ(std::vector<int>(record.aiEqualsStats.begin() + 6,
                                       record.aiEqualsStats.begin() + 27),
                      std::vector<int>(own[0].begin(), own[0].begin() + 21));
            ASSERT_EQ(
                std::vector<int>(record.aiDecimationStats.begin(), record.aiDecimationStats.end()),
                std::vector<int>(own[1].begin(), own[1].end()));
            ASSERT_EQ(
                std::vector<int>(record.aiDecimationSaved.begin(), record.aiDecimationSaved.end()),
                std::vector<int>(own[2].begin(), own[2].end()));
            ASSERT_EQ(partners(record), static_cast<std::uint64_t>(own[0][21 + d]));
            ASSERT_EQ(record.cLineFlags & 1, own[0][21 + d] > 0 ? 1 : 0);
        }
        EXPECT_EQ(doc.equals.iDuplicateMatches, d);
        EXPECT_EQ(doc.equals.aiEqualsPairs, literal.equals[0]);
        EXPECT_EQ(doc.equals.aiEqualsPairsKept, literal.equals[1]);
        EXPECT_EQ(doc.equals.aiEqualsPairsSaved, literal.equals[2]);
        EXPECT_EQ(doc.equals.aiDuplicatesPairs, literal.duplicates[0]);
        EXPECT_EQ(doc.equals.aiDuplicatesPairsKept, literal.duplicates[1]);
        EXPECT_EQ(doc.equals.aiDuplicatesPairsSaved, literal.duplicates[2]);
    }
}

const std::vector<int> sevenMatches{0, 2, 3, 7, 11, 12, 19};
const std::vector<int> allMatches{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Repeated characters weight the draw: two of the eight are empty, so about a quarter of the tips
// are missing. The "pooled" case has seven empty ones in ten.
constexpr const char* withEmptyTips = "1X21X2- ";

INSTANTIATE_TEST_SUITE_P(
    Lines, EqualsOfRandomLines,
    testing::Values(PairCountCase{"nine", 9, 20, sevenMatches, withEmptyTips, 0, false},
                    PairCountCase{"two hundred", 200, 20, sevenMatches, withEmptyTips, 0, false},
                    PairCountCase{"in states", 531, 20, sevenMatches, withEmptyTips, 0, false},
                    PairCountCase{"one word", 64, 20, sevenMatches, "1X2", 0, true},
                    PairCountCase{"one word and one", 65, 20, sevenMatches, "1X2", 0, true},
                    PairCountCase{"one vector", 512, 20, sevenMatches, withEmptyTips, 0, true},
                    PairCountCase{"one vector and one", 513, 20, allMatches, "1X2", 0, true},
                    PairCountCase{"two matches", 300, 2, {1}, "1X2-", 0, false},
                    PairCountCase{"no duplicates matches", 150, 20, {}, withEmptyTips, 0, false},
                    PairCountCase{"equal lines", 260, 20, sevenMatches, "1X2", 5, false},
                    PairCountCase{"pooled", 400, 20, sevenMatches, "1X2-------", 0, false},
                    PairCountCase{"empty", 70, 20, sevenMatches, "-", 0, false},
                    PairCountCase{"many", 1500, 20, allMatches, withEmptyTips, 40, false}),
    [](const testing::TestParamInfo<PairCountCase>& info) { return casename(info.param.what); });

TEST(EqualsOfOneLine, AreEmptyAndValid) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    filllines(doc, {"1X2"});
    // Lowered by hand, so that the true expected below can only come from the preparation. One
    // line has no pairs, yet its empty statistics count as valid.
    doc.equals.bEqualsValid = false;
    doc.PrepareEqualsAndDuplicates(true);
    EXPECT_TRUE(doc.equals.bEqualsValid);
    EXPECT_TRUE(doc.equals.bDuplicatesValid);
    EXPECT_EQ(doc.equals.aiEqualsPairs, EqualsHistogram{});
    EXPECT_EQ(doc.apLines[0]->ulEqualsSeen, 0u);
}

// The pair statistics that the search by sorting also gives.
struct DuplicatesOutcome {
    std::vector<int> flags;
    std::vector<std::uint64_t> partners;
    std::vector<int> keptPartners;
    std::vector<int> snapshotPartners;
    std::vector<bool> seen;
    std::array<int, 3> pairs;

    bool operator==(const DuplicatesOutcome&) const = default;
};

// Picks entry d from each table, because the search by sorting finds only lines that agree at all
// duplicates matches and says nothing about smaller agreements.
DuplicatesOutcome duplicatesof(const TipsDocumentModel& doc) {
    const int d = doc.equals.iDuplicateMatches;
    DuplicatesOutcome outcome{};
    for (int i = 0; i < doc.iCalcLines; ++i) {
        const SystemLine& line = *doc.apLines[i];
        outcome.flags.push_back(line.cLineFlags & 1);
        outcome.partners.push_back(partners(line));
        outcome.keptPartners.push_back(line.aiDecimationStats[21 + d]);
        outcome.snapshotPartners.push_back(line.aiDecimationSaved[21 + d]);
        // Bit d tells whether another line agrees at all d matches; the shift binds tighter than
        // the mask.
        outcome.seen.push_back((line.ulDuplicatesSeen >> d & 1) != 0);
    }
    outcome.pairs = {doc.equals.aiDuplicatesPairs[d], doc.equals.aiDuplicatesPairsKept[d],
                     doc.equals.aiDuplicatesPairsSaved[d]};
    return outcome;
}

struct SortingCase {
    const char* what;
    std::vector<int> duplicateMatches;
};

// Lines with empty or missing tips at the duplicates matches, and removed lines.
class DuplicatesBySorting : public testing::TestWithParam<SortingCase> {
protected:
    DuplicatesBySorting() {
        filllines(doc, {"1X21", "1X21", "1-21", "1-21", "2X21", "1X2 ", "1X2 ", "1X11", "1X21",
                        "2X21", "---1"});
        doc.apLines[1]->cDecimation = 1;
        doc.apLines[8]->cDecimation = 2;
        doc.apLines[9]->cDecimation = 3;
        setduplicatematches(doc, GetParam().duplicateMatches);
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_P(DuplicatesBySorting, AgreesWithTheComparisonOfAllPairs) {
    doc.PrepareEqualsAndDuplicates(true);
    // The outcome is copied out before the second search, which writes its results into the same
    // lines.
    const DuplicatesOutcome allPairs = duplicatesof(doc);
    EqualsPreparation preparation(doc, true);
    ASSERT_TRUE(preparation.FindDuplicatesBySorting());
    EXPECT_EQ(duplicatesof(doc), allPairs) << GetParam().what;
    EXPECT_EQ(doc.apLines[0]->aiEqualsStats[6 + 2], 0);
}

INSTANTIATE_TEST_SUITE_P(Matches, DuplicatesBySorting,
                         testing::Values(SortingCase{"first two", {0, 1}},
                                         SortingCase{"with the missing tips", {1, 3}},
                                         SortingCase{"one", {0}}, SortingCase{"none", {}},
                                         SortingCase{"all", {0, 1, 2, 3}}),
                         [](const testing::TestParamInfo<SortingCase>& info) {
                             return casename(info.param.what);
                         });

TEST(DuplicatesBySortingLeaveOut, LinesWithAnEmptyTipAtADuplicatesMatch) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    filllines(doc, {"1-2", "1-2", "1X2"});
    setduplicatematches(doc, {1});
    doc.abCondEnabled[0] = true;
    EqualsPreparation(doc, true).FindDuplicatesBySorting();
    EXPECT_EQ(doc.apLines[0]->cLineFlags & 1, 0);
    EXPECT_EQ(doc.equals.aiDuplicatesPairs[1], 0);
}

// 10001 lines of 20 matches with random tips; lines 0 and 10000 are equal, and so are 5 and 7.
class LongPreparation : public testing::Test {
protected:
    LongPreparation() {
        std::mt19937 random(99);
        std::vector<std::string> lines(10001, std::string(20, '1'));
        for (std::string& line : lines) {
            for (char& tip : line) {
                // The standard fixes the numbers of mt19937 for a given seed but not those of its
                // distributions, so taking the remainder gives the same lines with every library.
                tip = "1X2"[random() % 3];
            }
        }
        // Copied after the random fill, otherwise the loop would overwrite the planted pairs. The
        // tests count on these being the only two pairs equal in all 20 tips.
        lines[10000] = lines[0];
        lines[7] = lines[5];
        filllines(doc, lines);
        setduplicatematches(doc, std::vector<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    }

    void Prepare(ScriptedProgress& progress) {
        ProgressHost host(progress);
        doc.AttachHost(&host);
        doc.PrepareEqualsAndDuplicates(true);
        // The host is a local, so it must be detached before the return; the document would keep a
        // pointer to a destroyed object.
        doc.AttachHost(nullptr);
    }

    // True when no trace of an unfinished comparison is left. Entries 6 to 28 cover the 21 counts
    // and both halves of the number of partners; the entries before them are not looked at.
    bool PairStatisticsAreEmpty() const {
        const EqualsStatistics& equals = doc.equals;
        for (const auto* histogram : {&equals.aiEqualsPairs, &equals.aiEqualsPairsKept,
                                      &equals.aiEqualsPairsSaved, &equals.aiDuplicatesPairs}) {
            if (*histogram != EqualsHistogram{}) {
                return false;
            }
        }
        return std::all_of(doc.apLines.begin(), doc.apLines.end(), [](const auto& line) {
            const auto& stats = line->aiEqualsStats;
            return (line->cLineFlags & 1) == 0 && line->ulEqualsSeen == 0 &&
                   std::all_of(stats.begin() + 6, stats.begin() + 29,
                               [](int v) { return v == 0; }) &&
                   line->aiDecimationStats == std::array<int, 42>{};
        });
    }

    DocumentDefaults defaults;
    TipsDocumentModel doc{defaults};
};

TEST_F(LongPreparation, StoppedLeavesNoPartialCounts) {
    ScriptedProgress progress(10, 1);
    Prepare(progress);
    // 5000 pairs took 10 ms: the dialog moves on every 250000 pairs, after 50 lines.
    ASSERT_EQ(progress.ranges, std::vector<int>{50005000});
    // 10001 lines make 10001 x 5000 = 50005000 pairs. At 5000 pairs in 10 ms, 250000 pairs are
    // half a second of work. The single value shows that the work ended at the first refused
    // update.
    EXPECT_EQ(progress.values, std::vector<int>{250000});
    EXPECT_EQ(progress.closed, 1);
    EXPECT_EQ(progress.busy, 0);
    EXPECT_FALSE(doc.equals.bEqualsValid);
    EXPECT_FALSE(doc.equals.bDuplicatesValid);
    EXPECT_TRUE(PairStatisticsAreEmpty());
}

TEST_F(LongPreparation, StoppedFindsTheDuplicatesBySorting) {
    // With this condition enabled the duplicates are still needed after the stop, and the search
    // by sorting follows. The test before leaves it off and ends without valid duplicates.
    doc.abCondEnabled[0] = true;
    ScriptedProgress progress(10, 1);
    Prepare(progress);
    EXPECT_FALSE(doc.equals.bEqualsValid);
    // A further update would have been refused too, so valid duplicates show that the sorting
    // finished without asking the user again.
    EXPECT_TRUE(doc.equals.bDuplicatesValid);
    EXPECT_EQ(doc.equals.aiDuplicatesPairs[20], 2);
    EXPECT_EQ(doc.equals.aiEqualsPairs, EqualsHistogram{});
    for (int i = 0; i < doc.iCalcLines; ++i) {
        const bool duplicate = i == 0 || i == 5 || i == 7 || i == 10000;
        ASSERT_EQ(doc.apLines[i]->cLineFlags & 1, duplicate ? 1 : 0) << i;
        ASSERT_EQ(doc.apLines[i]->ulEqualsSeen, 0u) << i;
    }
    EXPECT_EQ(doc.apLines[10000]->aiDecimationStats[41], 1);
}

TEST_F(LongPreparation, StoppedTwiceHasNoDuplicatesEither) {
    doc.abCondEnabled[0] = true;
    // At 600 ms a reading the sorting counts as slow as well and opens a second dialog, which the
    // user also stops.
    ScriptedProgress progress(600, 1);
    Prepare(progress);
    ASSERT_EQ(progress.messages.size(), 2u);
    // The second range is of the size of the line count, 5001, not of the 50005000 pairs.
    EXPECT_EQ(progress.ranges[1], 10001 - 5000);
    EXPECT_EQ(progress.values.back(), 5000);
    EXPECT_EQ(progress.busy, 0);
    EXPECT_FALSE(doc.equals.bDuplicatesValid);
    EXPECT_TRUE(PairStatisticsAreEmpty());
}

TEST_F(LongPreparation, StoppedInsideAnEvaluationTheEvaluationGoesOn) {
    // A stale value that the evaluation must reset to 0. Together with the counts of the last line
    // it shows that the evaluation ran to its end after the stop.
    doc.aiCondFailLines[0] = 7;
    ScriptedProgress progress(10, 1);
    ProgressHost host(progress);
    doc.AttachHost(&host);
    doc.EvaluateLines();
    doc.AttachHost(nullptr);
    EXPECT_EQ(progress.busy, 0);
    EXPECT_FALSE(doc.bPrepareEquals);
    EXPECT_EQ(doc.aiCondFailLines[0], 0);
    const auto& counts = doc.apLines[10000]->acCondCounts;
    // Each of the 20 tips of the line falls into one of the three counts, so the sum is 20
    // whatever the random tips are.
    EXPECT_EQ(counts[0] + counts[1] + counts[2], 20);
}

TEST_F(LongPreparation, AQuickStartShowsNoDialog) {
    // The first 5000 pairs in a millisecond predict less than 21 half seconds for all.
    ScriptedProgress progress(1, 1);
    Prepare(progress);
    EXPECT_TRUE(progress.ranges.empty());
    EXPECT_TRUE(doc.equals.bEqualsValid);
    EXPECT_EQ(doc.equals.aiDuplicatesPairs[20], 2);
    // Each pair stands in one entry of the histogram, so the sum must be the number of pairs,
    // 50005000; a block left out or counted twice would change it.
    long long pairs = 0;
    for (const int count : doc.equals.aiEqualsPairs) {
        pairs += count;
    }
    EXPECT_EQ(pairs, 10001LL * 10000 / 2);
}

// From 46341 lines on the dialog counts in steps of several pairs; the prediction counts pairs.
// Three lines of 50000 in a millisecond predict 33 half seconds for all 1,249,975,000 pairs.
TEST(ManyLinesPreparation, OpensTheDialogInStepsOfTwoPairsAndStops) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    filllines(doc, std::vector<std::string>(50000, "1X2"));
    // Three readings stand still and the fourth shows the first millisecond, so three lines pass
    // before any time is measured. 50000 / 3 is about 16667 ms, the 33 half seconds predicted.
    ScriptedProgress progress(1, 1, 3);
    ProgressHost host(progress);
    doc.AttachHost(&host);
    doc.PrepareEqualsAndDuplicates(true);
    doc.AttachHost(nullptr);
    ASSERT_EQ(progress.ranges, std::vector<int>{1249975000 / 2});
    // The dialog moves on every 37,499,000 pairs: after 1500 lines, 37,499,250 pairs.
    EXPECT_EQ(progress.values, std::vector<int>{37499250 / 2});
    EXPECT_EQ(progress.closed, 1);
    EXPECT_FALSE(doc.equals.bEqualsValid);
}

TEST(ShortPreparation, NeverShowsADialog) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    // One line fewer than in LongPreparation. The clock jumps a second at each reading, so a
    // prediction from time would open the dialog; the number of lines alone keeps it shut.
    filllines(doc, std::vector<std::string>(10000, "1X2"));
    ScriptedProgress progress(1000, 1);
    ProgressHost host(progress);
    doc.AttachHost(&host);
    doc.PrepareEqualsAndDuplicates(true);
    EXPECT_TRUE(progress.ranges.empty());
    EXPECT_TRUE(doc.equals.bEqualsValid);
    // All lines are equal, so all 49,995,000 pairs share three tips.
    EXPECT_EQ(doc.equals.aiEqualsPairs[3], 10000 * 9999 / 2);
}

struct TextCase {
    std::vector<int> matches;
    const char* text;
};

class DuplicateMatchesText : public testing::TestWithParam<TextCase> {};

TEST_P(DuplicateMatchesText, JoinsRunsOfMatches) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    filllines(doc, {"1X21X21X"});
    setduplicatematches(doc, GetParam().matches);
    EXPECT_EQ(doc.DuplicateMatchesText(true), GetParam().text);
}

// Matches count from 0 and the text from 1, so {0, 1, 2, 4} reads "1-3,5". Two neighbours already
// form a run, {1, 3, 5} has none, and no matches give an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, DuplicateMatchesText,
                         testing::Values(TextCase{{0, 1, 2, 4}, "1-3,5"}, TextCase{{0, 1}, "1-2"},
                                         TextCase{{1, 3, 5}, "2,4,6"}, TextCase{{}, ""},
                                         TextCase{{6, 7}, "7-8"}, TextCase{{7}, "8"}),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             const std::vector<int>& matches = info.param.matches;
                             return matches.empty() ? "NoMatches"
                                                    : "Matches" + numbersname(matches);
                         });

TEST(DuplicateMatchesTextOf, OnlyTippedMatchesOfTheLines) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    filllines(doc, {"1X21"});
    // Of the flagged matches 0 to 4, match 1 drops out for want of tips and match 4 because the
    // lines have only four matches, although it is marked as tipped and iMatches is raised to 5.
    // That leaves 0, 2 and 3; with the flags of the last calculation match 3 goes too.
    setduplicatematches(doc, {0, 1, 2, 3, 4});
    doc.aMatches[1].bHasTips = false;
    doc.aMatches[3].bDuplicatesCalc = false;
    doc.aMatches[4].bHasTips = true;
    doc.iMatches = 5;
    EXPECT_EQ(doc.DuplicateMatchesText(true), "1,3-4");
    EXPECT_EQ(doc.DuplicateMatchesText(false), "1,3");
}

// Before the first calculation no match has tips; the calculation gives tips to the matches
// with chances, whether they have tips now or not.
TEST(DuplicateMatchesTextOf, TheNextCalculationsMatchesAreThoseWithChances) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    doc.iMatches = 6;
    setduplicatematches(doc, {0, 1, 2, 4, 5});
    for (const int m : {0, 1, 3, 4}) {
        doc.aMatches[m].aiChance = {400, 300};
    }
    doc.aMatches[5].bHasTips = true;
    // Flagged and with chances are matches 0, 1 and 4. Match 2 has no chances, match 3 is not
    // flagged, and match 5 has tips but no chances, so only the text of the present tips names it.
    EXPECT_EQ(doc.DuplicateMatchesToCalculate(), "1-2,5");
    EXPECT_EQ(doc.DuplicateMatchesText(true), "6");
}

TEST(DuplicatesMask, HoldsAllTipBitsOfTheFlaggedMatchesInUse) {
    DocumentDefaults defaults;
    defaults.iMatches = 3;
    defaults.abDuplicates = {};
    defaults.abDuplicates[1] = defaults.abDuplicates[5] = true;
    const TipsDocumentModel doc(defaults);
    // Each match takes three bits, one for each tip, so match 1 covers bits 3 to 5. Match 5 is
    // flagged as well but lies beyond the three matches in use and adds nothing.
    EXPECT_EQ(doc.ulDuplicatesMask, 0b111000u);
    const std::array<bool, 3> flags{true, false, true};
    EXPECT_EQ(bc_createtipmask(flags), 0b111000111u);
}

} // namespace
