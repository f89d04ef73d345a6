// Sorting the calculated lines of a document in each of the thirteen orders, for 10,000 and for
// 1,000,000 lines of 20 matches, against std::sort of the sort records of the 1X2 order with
// their keys worked out beforehand. Each sort builds anew every order the wanted one needs. It
// prints the seconds of each order and their ratio to std::sort, timed by the CPU time of the
// thread over as many runs as take a second.
//
//   sort_bench [LINES...]
#include "bench/benchtiming.h"

#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/linesort.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr double minimumSeconds = 1.0;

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

double sortseconds(TipsDocumentModel& doc, int kind, int option) {
    doc.iSortKind = kind;
    doc.aiSortOptions[sortTips] = kind == sortTips ? option : 0;
    doc.aiSortOptions[kind] = option;
    return secondsperrun(
        [&doc] {
            doc.abSlotValid.fill(false);
            doc.abSlotValid[unsortedSlot] = true;
            doc.SortLines();
        },
        minimumSeconds);
}

// std::sort of the records of the 1X2 order, whose keys a sort has left in the lines, ties
// broken by the index.
double stdsortseconds(TipsDocumentModel& doc) {
    sortseconds(doc, sortTips, 0);
    std::vector<SortObject> records;
    for (int line = 0; line < doc.iCalcLines; ++line) {
        const LineMask key = doc.apLines[line]->ulTipsKey;
        records.push_back(
            {line, static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0});
    }
    std::vector<SortObject> sorted;
    return secondsperrun(
        [&] {
            sorted = records;
            std::sort(sorted.begin(), sorted.end(), [](const SortObject& a, const SortObject& b) {
                const int order = CmpSortObjects(a, b);
                return order != 0 ? order < 0 : a.iIndex > b.iIndex;
            });
        },
        minimumSeconds);
}

struct Order {
    const char* name;
    int kind;
    int option;
};

constexpr Order orders[] = {
    {"Tips 1X2", sortTips, 0},
    {"Tips 12X", sortTips, 1},
    {"Tips X12", sortTips, 2},
    {"Tips 2X1", sortTips, 3},
    {"Tips X21", sortTips, 4},
    {"Tips 21X", sortTips, 5},
    {"Unlikely first", sortProbability, 0},
    {"Likely first", sortProbability, 1},
    {"Correct tips", sortCorrectTips, 0},
    {"Correct incl. interim", sortCorrectTips, 1},
    {"Potentially correct incl. interim", sortCorrectTips, 2},
    {"Potentially correct", sortCorrectTips, 3},
    {"Unsorted", sortUnsorted, 0},
};

void table(int lines) {
    auto doc = makedocument(lines);
    const double baseline = stdsortseconds(*doc);
    std::printf("%d lines: std::sort of the records with their keys %.4f s\n", lines, baseline);
    std::printf("%-34s %10s %8s\n", "order", "seconds", "ratio");
    for (const Order& order : orders) {
        const double seconds = sortseconds(*doc, order.kind, order.option);
        std::printf("%-34s %10.4f %8.2f\n", order.name, seconds, seconds / baseline);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes{10000, 1000000};
    if (argc > 1) {
        sizes.clear();
        std::transform(argv + 1, argv + argc, std::back_inserter(sizes),
                       [](const char* text) { return std::atoi(text); });
    }
    for (const int lines : sizes) {
        table(lines);
        std::printf("\n");
    }
    return 0;
}
