// Sorting the calculated lines of a document in each of the thirteen orders, for 10,000 and
// for 1,000,000 lines of 20 matches. Each run sorts anew every order the wanted one needs.
#include <benchmark/benchmark.h>

#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

#include <map>
#include <memory>
#include <random>

namespace {

// A document with random tips, probabilities and results: four final results, three
// interim ones.
std::unique_ptr<TipsDocumentModel> makedocument(int lines) {
    DocumentDefaults defaults;
    defaults.iMatches = maxMatches;
    defaults.iLines = lines;
    auto doc = std::make_unique<TipsDocumentModel>(defaults);
    doc->iCalcLines = lines;
    doc->bHasDistribution = true;
    doc->AllocateLines();
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> tip(0, 2);
    std::uniform_int_distribution<int> probability(250, 450);
    for (int m = 0; m < maxMatches; ++m) {
        Match& match = doc->aMatches[m];
        match.bHasTips = true;
        for (int line = 0; line < lines; ++line) {
            match.SetTip(line, static_cast<unsigned char>(tip(random)));
        }
        if (m < 7) {
            match.SetResult(tip(random));
            match.SetInterim(m >= 4);
        }
    }
    for (int line = 0; line < lines; ++line) {
        doc->apLines[line]->iProbability = probability(random);
    }
    doc->iSortProgress = 0;
    doc->BuildLineMasks();
    doc->BuildResultMasks();
    return doc;
}

TipsDocumentModel& document(int lines) {
    static std::map<int, std::unique_ptr<TipsDocumentModel>> documents;
    auto& doc = documents[lines];
    if (!doc) {
        doc = makedocument(lines);
    }
    return *doc;
}

void sortlines(benchmark::State& state, int kind, int option) {
    TipsDocumentModel& doc = document(static_cast<int>(state.range(0)));
    doc.iSortKind = kind;
    doc.aiSortOptions[sortTips] = kind == sortTips ? option : 0;
    doc.aiSortOptions[kind] = option;
    for (auto _ : state) {
        doc.abSlotValid.fill(false);
        doc.abSlotValid[unsortedSlot] = true;
        doc.SortLines();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct Order {
    const char* name;
    int kind;
    int option;
};

constexpr Order orders[] = {
    {"Tips1X2", sortTips, 0},
    {"Tips12X", sortTips, 1},
    {"TipsX12", sortTips, 2},
    {"Tips2X1", sortTips, 3},
    {"TipsX21", sortTips, 4},
    {"Tips21X", sortTips, 5},
    {"UnlikelyFirst", sortProbability, 0},
    {"LikelyFirst", sortProbability, 1},
    {"CorrectTips", sortCorrectTips, 0},
    {"CorrectInclInterim", sortCorrectTips, 1},
    {"PotentiallyCorrectInclInterim", sortCorrectTips, 2},
    {"PotentiallyCorrect", sortCorrectTips, 3},
    {"Unsorted", sortUnsorted, 0},
};

const bool registered = [] {
    for (const Order& order : orders) {
        benchmark::RegisterBenchmark(order.name, sortlines, order.kind, order.option)
            ->Arg(10000)
            ->Arg(1000000)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
