// The engine's scorer against the literal scoring of trial exchanges: from the same input and
// clock both must keep the same exchanges, run the same passes and end with the same lines.
#include "calcinputs.h"
#include "referencescorer.h"

#include "vrt/calc/calcdriver.h"
#include "vrt/calc/distcalc.h"
#include "vrt/calc/linekernels.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RoundResult {
    std::vector<LineMask> lines;
    ScorerTrace trace;
    // The working score, which the engine keeps by the changes of the kept exchanges.
    Comp working;
};

// One round of a fresh calculator; with a best round, the round competes with it.
RoundResult runround(const CalculationInput& input, int bound, const PairScorerFactory& scorer,
                     int roundIndex = 0, const DistributionCalculator* best = nullptr) {
    RoundResult result;
    SteppingHost host(7, bound);
    CalculationState state;
    DistributionCalculator calc(input, state, host, roundIndex, Traced(scorer, result.trace));
    calc.SetBest(best);
    if (best != nullptr) {
        calc.CopySetupFromBest();
    } else {
        calc.PrepareMatches();
    }
    calc.RunRound();
    result.lines.assign(calc.Lines().begin(), calc.Lines().end());
    result.working = calc.Working();
    return result;
}

void expectsame(const RoundResult& engine, const RoundResult& literal, std::uint32_t seed) {
    EXPECT_EQ(engine.trace.passes, literal.trace.passes) << "seed " << seed;
    EXPECT_EQ(engine.trace.pairTrials, literal.trace.pairTrials) << "seed " << seed;
    EXPECT_EQ(engine.trace.keeps, literal.trace.keeps) << "seed " << seed;
    EXPECT_EQ(engine.working.counter, literal.working.counter) << "seed " << seed;
    ASSERT_EQ(engine.lines, literal.lines) << "seed " << seed;
}

struct EqualityCase {
    std::string name;
    InputOptions options;
    // Random inputs of these options.
    int inputs;
    // Clock readings after which the round is asked to stop, which keeps the literal scoring of
    // large inputs short; 0 lets the round run out.
    int bound = 0;
};

void PrintTo(const EqualityCase& row, std::ostream* out) {
    *out << row.name;
}

class EngineEqualityTest : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(EngineEqualityTest, KeepsTheSameExchangesAsTheLiteralScoring) {
    const EqualityCase& row = GetParam();
    for (int i = 0; i < row.inputs; ++i) {
        const auto seed = static_cast<std::uint32_t>(100 + 17 * i + row.options.lines);
        const auto owned = MakeRandomInput(seed, row.options);
        const RoundResult literal = runround(owned->input, row.bound, MakeReferenceScorer);
        const RoundResult engine = runround(owned->input, row.bound, MakeIncrementalScorer);
        expectsame(engine, literal, seed);
        EXPECT_EQ(literal.trace.pairTrials > 0, row.options.lines >= 3) << "seed " << seed;
    }
}

InputOptions single(int condition, int matches, int lines) {
    return {.matches = matches,
            .lines = lines,
            .conditions = Conditions::single,
            .single = condition,
            .unsuccessfulTries = 4};
}

const EqualityCase equalityCases[] = {
    {"TwoLines", {.matches = 2, .lines = 2}, 3},
    {"ThreeMatchesFiveLines", {.matches = 3, .lines = 5}, 5},
    {"NoConditions", {.matches = 8, .lines = 30}, 6, 60},
    {"TwentyMatchesNoConditions", DefaultOptions(20, 150, Conditions::none), 2, 60},
    {"OwnLimits", {.matches = 13, .lines = 60, .conditions = Conditions::ownLimits}, 4, 40},
    {"DefaultConditionsFewLines", DefaultOptions(6, 12, Conditions::defaults), 6},
    {"DefaultConditions", DefaultOptions(13, 60, Conditions::defaults), 6, 80},
    {"DefaultConditionsTwentyMatches", DefaultOptions(20, 200, Conditions::defaults), 2, 40},
    {"DefaultConditionsAndFilter",
     {.matches = 20, .lines = 80, .conditions = Conditions::defaults, .filter = true},
     4,
     40},
    {"DuplicatesAlone", single(0, 10, 50), 3, 60},
    {"CountsOfTipsAlone", single(1, 12, 50), 3, 60},
    {"CountsOfClassesAlone", single(2, 14, 50), 3, 60},
    {"ProbabilityAlone", single(3, 16, 50), 3, 60},
    {"FilterAlone", {.matches = 20, .lines = 80, .filter = true}, 3, 40},
    {"Pooling", {.matches = 20, .lines = 100, .pooling = true}, 3, 40},
    {"PoolingWithDefaultConditionsAndFilter",
     {.matches = 16,
      .lines = 120,
      .conditions = Conditions::defaults,
      .filter = true,
      .pooling = true},
     3,
     40},
    {"OverAndUnderbetting",
     {.matches = 13, .lines = 70, .conditions = Conditions::defaults, .overbetting = true},
     3,
     60},
    {"ExtraTries", {.matches = 20, .lines = 400, .extraTries = 2}, 1, 150},
    {"ElevenHundredLinesDefaultConditions", DefaultOptions(12, 1100, Conditions::defaults), 1, 4},
    {"TwoThousandLinesFilter", {.matches = 20, .lines = 2000, .filter = true}, 1, 3},
    {"TwoThousandLinesDefaultConditions", DefaultOptions(20, 2000, Conditions::defaults), 1, 3},
};

INSTANTIATE_TEST_SUITE_P(Inputs, EngineEqualityTest, ::testing::ValuesIn(equalityCases),
                         [](const auto& info) { return info.param.name; });

// Every variant of the line loops that the processor runs, on inputs where the top, the
// conditions and the duplicates decide in turn.
TEST(EngineEqualityOfEveryVariantTest, KeepsTheSameExchangesAsTheLiteralScoring) {
    const EqualityCase cases[] = {
        {"NoConditions", {.matches = 13, .lines = 90}, 2, 60},
        {"TwentyMatches", DefaultOptions(20, 150, Conditions::none), 1, 40},
        {"DefaultConditions", DefaultOptions(13, 80, Conditions::defaults), 2, 60},
        {"OwnLimits", {.matches = 13, .lines = 60, .conditions = Conditions::ownLimits}, 2, 40},
        {"DuplicatesAlone", single(0, 10, 50), 2, 60},
        {"PoolingWithFilter",
         {.matches = 16, .lines = 100, .filter = true, .pooling = true},
         1,
         40},
    };
    for (const LineKernels& kernels : AllLineKernels()) {
        if (!kernels.supported()) {
            continue;
        }
        SCOPED_TRACE(kernels.name);
        const PairScorerFactory scorer = IncrementalScorerWith(kernels);
        for (const EqualityCase& row : cases) {
            SCOPED_TRACE(row.name);
            for (int i = 0; i < row.inputs; ++i) {
                const auto seed = static_cast<std::uint32_t>(300 + 11 * i + row.options.lines);
                const auto owned = MakeRandomInput(seed, row.options);
                expectsame(runround(owned->input, row.bound, scorer),
                           runround(owned->input, row.bound, MakeReferenceScorer), seed);
            }
        }
    }
}

// Inputs on which the conditions' counters of a pair's two lines are out of range in some pairs
// and at zero in others, so that groups are screened by the pairs at the top where no condition
// can get better and tried where one can: the ranges of the counts and of the probability
// narrowed to one value, duplicates enabled without a duplicates match, pooled matches.
struct NarrowedCase {
    std::string name;
    InputOptions options;
    void (*narrow)(CalculationInput& input);
};

void narrowranges(CalculationInput& input) {
    const int third = input.tippedMatchesPerLine / 3;
    for (auto& kind : input.tipRange) {
        for (auto& range : kind) {
            range = {third, third + 1};
        }
    }
    input.probabilityMin = 390;
    input.probabilityMax = 400;
}

void noduplicatesmatch(CalculationInput& input) {
    for (MatchSetup& match : input.matches) {
        match.bDuplicates = false;
    }
}

TEST(EngineEqualityOfScreenedConditionsTest, KeepsTheSameExchangesAsTheLiteralScoring) {
    const NarrowedCase cases[] = {
        {"NarrowRanges", DefaultOptions(13, 80, Conditions::defaults), narrowranges},
        {"NarrowRangesTwentyMatches", DefaultOptions(20, 120, Conditions::defaults), narrowranges},
        {"NarrowRangesPoolingAndFilter",
         {.matches = 16,
          .lines = 90,
          .conditions = Conditions::defaults,
          .filter = true,
          .pooling = true},
         narrowranges},
        {"DuplicatesWithoutADuplicatesMatch", single(0, 12, 60), noduplicatesmatch},
        {"DefaultConditionsWithoutADuplicatesMatch", DefaultOptions(13, 70, Conditions::defaults),
         noduplicatesmatch},
    };
    for (const NarrowedCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < 2; ++i) {
            const auto seed = static_cast<std::uint32_t>(500 + 13 * i + row.options.lines);
            const auto owned = MakeRandomInput(seed, row.options);
            row.narrow(owned->input);
            expectsame(runround(owned->input, 60, MakeIncrementalScorer),
                       runround(owned->input, 60, MakeReferenceScorer), seed);
        }
    }
}

// A second round competes with the first: its extra tries depend on the difference to it.
TEST(EngineEqualityAgainstABestTest, KeepsTheSameExchangesAsTheLiteralScoring) {
    for (const std::uint32_t seed : {21u, 22u, 23u}) {
        auto owned = MakeRandomInput(seed, {.matches = 13, .lines = 70, .extraTries = 3});
        owned->input.rounds = 2;
        SteppingHost host;
        CalculationState state;
        DistributionCalculator best(owned->input, state, host, 0);
        best.PrepareMatches();
        best.RunRound();
        const RoundResult literal = runround(owned->input, 0, MakeReferenceScorer, 1, &best);
        const RoundResult engine = runround(owned->input, 0, MakeIncrementalScorer, 1, &best);
        expectsame(engine, literal, seed);
    }
}

// Whole calculations of documents, through the driver: rounds competing with each other, the
// empty-tips run of pooled matches, over- and underbetting, the conditions of a document.
struct DocumentCase {
    std::string name;
    DocumentOptions options;
};

void PrintTo(const DocumentCase& row, std::ostream* out) {
    *out << row.name;
}

class DriverEqualityTest : public ::testing::TestWithParam<DocumentCase> {};

std::vector<std::vector<unsigned char>>
calculate(const DocumentOptions& options, const PairScorerFactory& scorer, ScorerTrace& trace) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    MakeCalcDocument(doc, 5, options);
    CalculationState state;
    SteppingHost host;
    CalculationDriver(doc, state, host, defaults, {.fixedStart = true}, Traced(scorer, trace))
        .Run();
    std::vector<std::vector<unsigned char>> tips;
    for (int m = 0; m < doc.iMatches; ++m) {
        const auto& column = doc.aMatches[m].pcTips;
        tips.emplace_back(column.begin(), column.begin() + doc.iLines);
    }
    return tips;
}

TEST_P(DriverEqualityTest, CalculatesTheSameLinesAsTheLiteralScoring) {
    const DocumentOptions& options = GetParam().options;
    ScorerTrace literalTrace;
    ScorerTrace engineTrace;
    const auto literal = calculate(options, MakeReferenceScorer, literalTrace);
    const auto engine = calculate(options, MakeIncrementalScorer, engineTrace);
    EXPECT_EQ(engineTrace, literalTrace);
    EXPECT_EQ(engine, literal);
}

const DocumentCase documentCases[] = {
    {"Plain", {.matches = 13, .lines = 60, .rounds = 2}},
    {"Conditions", {.matches = 13, .lines = 40, .rounds = 2, .conditions = true}},
    {"OverAndUnderbetting",
     {.matches = 11, .lines = 50, .rounds = 2, .conditions = true, .overbetting = true}},
    {"Pooling", {.matches = 12, .lines = 40, .rounds = 2, .pooling = true}},
};

INSTANTIATE_TEST_SUITE_P(Documents, DriverEqualityTest, ::testing::ValuesIn(documentCases),
                         [](const auto& info) { return info.param.name; });

// Documents whose conditions are at zero in nearly every pair, so that nearly every group is
// screened, with pooled matches (the empty-tips run and its counts condition) and over- and
// underbetting.
const DocumentCase screenedDocumentCases[] = {
    {"PoolingWithConditions",
     {.matches = 13, .lines = 45, .rounds = 2, .conditions = true, .pooling = true}},
    {"ManyLinesWithConditions", {.matches = 13, .lines = 150, .rounds = 1, .conditions = true}},
    {"TwentyMatchesWithConditions",
     {.matches = 20, .lines = 70, .rounds = 1, .conditions = true, .overbetting = true}},
};

INSTANTIATE_TEST_SUITE_P(ScreenedDocuments, DriverEqualityTest,
                         ::testing::ValuesIn(screenedDocumentCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
