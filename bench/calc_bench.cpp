// The calculation engine against the literal scoring of trial exchanges: both run the same
// fixed amount of work (a round from the same input, asked to stop after the same number of
// pair trials) and must end with the same lines; the driver prints the times and their ratio.
//
//   calc_bench [pair trials at 1000 lines] [pair trials at 10000 lines]
#include "tests/vrt/calc/calcinputs.h"
#include "tests/vrt/calc/referencescorer.h"

#include "vrt/calc/distcalc.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Measures the speed at the first check (100 pair trials in a simulated second), then yields
// every 100 pair trials and asks for a stop after the given number of yields.
class BudgetHost : public SilentCalculationHost {
public:
    explicit BudgetHost(int yields) : yields(yields) {}
    long long Milliseconds() override { return now += 1000; }
    void Yield() override {
        if (--yields <= 0) {
            requests.stopRound = true;
        }
    }

private:
    int yields;
    long long now = 0;
};

struct Run {
    double seconds;
    std::vector<LineMask> lines;
};

Run runengine(const CalculationInput& input, int pairTrials, PairScorerFactory scorer) {
    BudgetHost host(pairTrials / 100);
    CalculationState state;
    DistributionCalculator calc(input, state, host, 0, scorer);
    calc.PrepareMatches();
    const auto start = std::chrono::steady_clock::now();
    calc.RunRound();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), {calc.Lines().begin(), calc.Lines().end()}};
}

} // namespace

int main(int argc, char** argv) {
    const int trials1000 = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int trials10000 = argc > 2 ? std::atoi(argv[2]) : 10000;
    std::printf("%6s %7s %10s %6s %12s %12s %7s %s\n", "lines", "matches", "conditions", "trials",
                "literal s", "engine s", "ratio", "lines");
    bool allEqual = true;
    for (const int lines : {1000, 10000}) {
        for (const int matches : {13, 20}) {
            for (const bool conditions : {false, true}) {
                const auto owned = MakeRandomInput(
                    7, {.matches = matches, .lines = lines, .conditions = conditions});
                const int trials = lines == 1000 ? trials1000 : trials10000;
                const Run literal = runengine(owned->input, trials, MakeReferenceScorer);
                const Run engine = runengine(owned->input, trials, MakeIncrementalScorer);
                const bool equal = literal.lines == engine.lines;
                allEqual = allEqual && equal;
                std::printf("%6d %7d %10s %6d %12.3f %12.3f %7.1f %s\n", lines, matches,
                            conditions ? "yes" : "no", trials, literal.seconds, engine.seconds,
                            literal.seconds / engine.seconds, equal ? "identical" : "DIFFERENT");
            }
        }
    }
    return allEqual ? 0 : 1;
}
