// The recount of a document of 10,000 lines of 20 matches with 50 filter sequences, most of
// them with placeholders: the whole recount after loading (pair statistics and sorting
// included), the line evaluation alone, and the filter hits alone.
#include <benchmark/benchmark.h>

#include "benchdocument.h"

namespace {

constexpr int benchLines = 10000;

TipsDocumentModel& document() {
    static const auto doc = [] {
        auto made = makeanalysisdocument(benchLines);
        addbenchfilters(*made);
        return made;
    }();
    return *doc;
}

void fullrecount(benchmark::State& state) {
    TipsDocumentModel& doc = document();
    for (auto _ : state) {
        doc.bPrepareEquals = true;
        doc.abSlotValid.fill(false);
        doc.abSlotValid[unsortedSlot] = true;
        doc.RecountAfterLoad();
    }
    state.SetItemsProcessed(state.iterations() * benchLines);
}

void evaluatelines(benchmark::State& state) {
    TipsDocumentModel& doc = document();
    doc.EvaluateLines();
    for (auto _ : state) {
        doc.EvaluateLines();
    }
    state.SetItemsProcessed(state.iterations() * benchLines);
}

void filterhits(benchmark::State& state) {
    TipsDocumentModel& doc = document();
    const auto sequences = static_cast<long long>(doc.filterCurrent.Sequences().size());
    for (auto _ : state) {
        doc.CountFilterHits(true);
    }
    state.counters["tests/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * benchLines * sequences),
                           benchmark::Counter::kIsRate);
}

BENCHMARK(fullrecount)->Unit(benchmark::kMillisecond);
BENCHMARK(evaluatelines)->Unit(benchmark::kMillisecond);
BENCHMARK(filterhits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
