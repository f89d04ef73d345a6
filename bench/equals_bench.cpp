// The equals and duplicates of all pairs of lines, for 1,000 and 10,000 lines of 20 matches,
// with every seventh line removed. Reported in pairs per second.
#include <benchmark/benchmark.h>

#include "benchdocument.h"

namespace {

void equalsandduplicates(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    const auto doc = makeanalysisdocument(lines);
    for (auto _ : state) {
        doc->PrepareEqualsAndDuplicates(true);
    }
    const long long pairs = static_cast<long long>(lines) * (lines - 1) / 2;
    state.SetItemsProcessed(state.iterations() * pairs);
    state.counters["pairs/s"] = benchmark::Counter(static_cast<double>(state.iterations() * pairs),
                                                   benchmark::Counter::kIsRate);
}

BENCHMARK(equalsandduplicates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
