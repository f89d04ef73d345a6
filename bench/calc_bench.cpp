// The calculation engine against the literal scoring of trial exchanges, both compiled alike
// (the same population-count instruction, chosen at run time), timed by the CPU time of the
// thread. Prints three tables:
//
// - Steady-state passes: a round at default options runs with the engine up to the first timed
//   pass; from there the engine with each variant of its line loops that the processor runs,
//   and in another run from the same state the literal scoring, run the timed passes. Per pass:
//   seconds of each, their ratio, the pair trials and kept exchanges of the window, and whether
//   both ended with the same lines.
// - Whole calculation: a document calculated through the driver (fixed start, default options)
//   with each scorer, several times and the two in turn; each side's fastest run, their ratio,
//   pair trials, and whether the documents' tips agree.
// - A long calculation through the driver with the engine alone.
//
//   calc_bench [first pass] [last pass] [whole-calculation lines] [rounds]
//              [long-calculation lines] [rounds]          (0 lines: no long calculation)
#include "bench/benchtiming.h"
#include "tests/vrt/calc/calcinputs.h"
#include "tests/vrt/calc/referencescorer.h"

#include "vrt/calc/calcdriver.h"
#include "vrt/calc/distcalc.h"
#include "vrt/calc/linekernels.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What one run counts, and which scorer works before the first timed pass and from it on.
struct Measurement {
    PairScorerFactory early = MakeIncrementalScorer;
    PairScorerFactory late = MakeIncrementalScorer;
    int firstPass = 0;
    int lastPass = INT_MAX;
    int passes = 0;
    long long pairTrials = 0;
    long long keeps = 0;
    double start = 0;
    double end = 0;

    bool Timed() const { return passes > firstPass; }
    int TimedPasses() const { return passes - firstPass; }
    double Seconds() const { return end - start; }
};

class MeasuredScorer final : public PairScorer {
public:
    MeasuredScorer(DistributionCalculator& calc, Measurement& measurement)
        : measurement(&measurement), early(measurement.early(calc)), late(measurement.late(calc)) {}

    void BeginPass() override {
        if (measurement->passes == measurement->firstPass) {
            measurement->start = threadseconds();
        }
        ++measurement->passes;
        Active().BeginPass();
    }
    void BeginPair(int partner) override {
        measurement->pairTrials += measurement->Timed() ? 1 : 0;
        Active().BeginPair(partner);
    }
    std::uint64_t Worse(std::span<const LineMask> groups, int first) override {
        return Active().Worse(groups, first);
    }
    int TryExchange(LineMask group, int size) override { return Active().TryExchange(group, size); }
    void Keep() override {
        measurement->keeps += measurement->Timed() ? 1 : 0;
        Active().Keep();
    }
    void UpdateWorking() override { Active().UpdateWorking(); }

private:
    PairScorer& Active() { return measurement->Timed() ? *late : *early; }

    Measurement* measurement;
    std::unique_ptr<PairScorer> early;
    std::unique_ptr<PairScorer> late;
};

PairScorerFactory measured(Measurement& measurement) {
    return [&measurement](DistributionCalculator& calc) -> std::unique_ptr<PairScorer> {
        return std::make_unique<MeasuredScorer>(calc, measurement);
    };
}

// A clock that moves on by a second at every reading, so that the speed is measured at once
// and both runs see the same times. At the first reading from the last timed pass on, the time
// is taken and the round asked to stop.
class WindowHost : public SilentCalculationHost {
public:
    explicit WindowHost(Measurement& measurement) : measurement(measurement) {}
    long long Milliseconds() override {
        if (measurement.passes >= measurement.lastPass && !requests.stopRound) {
            measurement.end = threadseconds();
            requests.stopRound = true;
        }
        return now += 1000;
    }

private:
    Measurement& measurement;
    long long now = 0;
};

struct Outcome {
    Measurement measured;
    std::vector<LineMask> lines;
};

Outcome runwindow(const CalculationInput& input, PairScorerFactory late, int first, int last) {
    Outcome outcome;
    outcome.measured.late = late;
    outcome.measured.firstPass = first;
    outcome.measured.lastPass = last;
    WindowHost host(outcome.measured);
    CalculationState state;
    DistributionCalculator calc(input, state, host, 0, measured(outcome.measured));
    calc.PrepareMatches();
    calc.RunRound();
    if (outcome.measured.end == 0) {
        outcome.measured.end = threadseconds();
    }
    outcome.lines.assign(calc.Lines().begin(), calc.Lines().end());
    return outcome;
}

bool same(const Outcome& a, const Outcome& b) {
    return a.lines == b.lines && a.measured.passes == b.measured.passes &&
           a.measured.pairTrials == b.measured.pairTrials && a.measured.keeps == b.measured.keeps;
}

const char* conditionsname(bool conditions) {
    return conditions ? "defaults" : "none";
}

void printwindow(int lines, int matches, bool conditions, const char* scorer,
                 const Outcome& outcome, double literalPerPass, bool equal) {
    const int passes = std::max(outcome.measured.TimedPasses(), 1);
    const double perPass = outcome.measured.Seconds() / passes;
    std::printf("%6d %7d %10s %-18s %6d %10lld %8lld %12.4f %7.1f %s\n", lines, matches,
                conditionsname(conditions), scorer, outcome.measured.TimedPasses(),
                outcome.measured.pairTrials, outcome.measured.keeps, perPass,
                literalPerPass / perPass, equal ? "identical" : "DIFFERENT");
    std::fflush(stdout);
}

bool steadystate(int first, int last) {
    std::printf("Steady-state passes %d to %d of a round, default options\n", first, last);
    std::printf("%6s %7s %10s %-18s %6s %10s %8s %12s %7s %s\n", "lines", "matches", "conditions",
                "scorer", "passes", "pairs", "keeps", "s/pass", "ratio", "result");
    bool allSame = true;
    const std::pair<int, int> sizes[] = {{1000, 13}, {10000, 20}};
    for (const auto& [lines, matches] : sizes) {
        for (const bool conditions : {false, true}) {
            const auto owned = MakeRandomInput(
                7, DefaultOptions(matches, lines,
                                  conditions ? Conditions::defaults : Conditions::none));
            const Outcome literal = runwindow(owned->input, MakeReferenceScorer, first, last);
            const double literalPerPass =
                literal.measured.Seconds() / std::max(literal.measured.TimedPasses(), 1);
            printwindow(lines, matches, conditions, "literal", literal, literalPerPass, true);
            for (const LineKernels& kernels : AllLineKernels()) {
                if (!kernels.supported()) {
                    continue;
                }
                const Outcome engine =
                    runwindow(owned->input, IncrementalScorerWith(kernels), first, last);
                const bool equal = same(engine, literal);
                allSame = allSame && equal;
                printwindow(lines, matches, conditions, kernels.name, engine, literalPerPass,
                            equal);
            }
        }
    }
    return allSame;
}

struct Calculated {
    double seconds;
    long long pairTrials;
    std::vector<std::vector<unsigned char>> tips;
};

Calculated calculate(const DocumentOptions& options, PairScorerFactory scorer) {
    DocumentDefaults defaults;
    TipsDocumentModel doc(defaults);
    MakeCalcDocument(doc, 11, options);
    Measurement counted;
    counted.late = scorer;
    counted.firstPass = 0;
    CalculationState state;
    SteppingHost host;
    const double start = threadseconds();
    CalculationDriver(doc, state, host, defaults, {.fixedStart = true}, measured(counted)).Run();
    Calculated result{threadseconds() - start, counted.pairTrials, {}};
    for (int m = 0; m < doc.iMatches; ++m) {
        const auto& column = doc.aMatches[m].pcTips;
        result.tips.emplace_back(column.begin(), column.begin() + doc.iLines);
    }
    return result;
}

// Runs of each side of the whole calculation. Other programs on the machine can only slow a run
// down, so the fastest run of each side is the one that agrees from one bench run to the next.
constexpr int engineRuns = 5;
constexpr int literalRuns = 2;

bool wholecalculation(int lines, int rounds) {
    std::printf(
        "\nWhole calculation through the driver, default options, fixed start, the fastest of "
        "%d runs of the engine and %d of the literal scoring\n",
        engineRuns, literalRuns);
    std::printf("%6s %7s %6s %10s %12s %12s %12s %7s %s\n", "lines", "matches", "rounds",
                "conditions", "pairs", "literal s", "engine s", "ratio", "result");
    bool allSame = true;
    for (const bool conditions : {false, true}) {
        const DocumentOptions options{
            .matches = 13, .lines = lines, .rounds = rounds, .conditions = conditions};
        Calculated engine = calculate(options, MakeIncrementalScorer);
        Calculated literal = calculate(options, MakeReferenceScorer);
        for (int run = 1; run < engineRuns; ++run) {
            engine.seconds =
                std::min(engine.seconds, calculate(options, MakeIncrementalScorer).seconds);
            if (run < literalRuns) {
                literal.seconds =
                    std::min(literal.seconds, calculate(options, MakeReferenceScorer).seconds);
            }
        }
        const bool equal = engine.tips == literal.tips && engine.pairTrials == literal.pairTrials;
        allSame = allSame && equal;
        std::printf("%6d %7d %6d %10s %12lld %12.3f %12.3f %7.1f %s\n", lines, 13, rounds,
                    conditionsname(conditions), engine.pairTrials, literal.seconds, engine.seconds,
                    literal.seconds / engine.seconds, equal ? "identical" : "DIFFERENT");
        std::fflush(stdout);
    }
    return allSame;
}

void longcalculation(int lines, int rounds) {
    std::printf("\nLong calculation through the driver, default options, fixed start, the engine "
                "alone\n");
    std::printf("%6s %7s %6s %10s %12s %12s\n", "lines", "matches", "rounds", "conditions", "pairs",
                "engine s");
    for (const bool conditions : {false, true}) {
        const DocumentOptions options{
            .matches = 13, .lines = lines, .rounds = rounds, .conditions = conditions};
        const Calculated engine = calculate(options, MakeIncrementalScorer);
        std::printf("%6d %7d %6d %10s %12lld %12.1f\n", lines, 13, rounds,
                    conditionsname(conditions), engine.pairTrials, engine.seconds);
        std::fflush(stdout);
    }
}

int argument(int argc, char** argv, int index, int fallback) {
    return argc > index ? std::atoi(argv[index]) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    const int first = argument(argc, argv, 1, 40);
    const int last = argument(argc, argv, 2, 60);
    const int lines = argument(argc, argv, 3, 300);
    const int rounds = argument(argc, argv, 4, 5);
    const int longLines = argument(argc, argv, 5, 1000);
    const int longRounds = argument(argc, argv, 6, 100);
    std::printf("Line loops of the engine: %s\n\n", ChosenLineKernels().name);
    const bool passesSame = steadystate(first, last);
    const bool calculationsSame = wholecalculation(lines, rounds);
    if (longLines > 0) {
        longcalculation(longLines, longRounds);
    }
    return passesSame && calculationsSame ? 0 : 1;
}
