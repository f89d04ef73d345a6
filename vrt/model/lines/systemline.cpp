/*
 * Builds the keys by which line records are ranked, and compares records and sort objects.
 * CmpLines reads only the stored keys, so BuildCompareKey must run again after the statistics
 * change, or lines are ranked by old values.
 */
#include "vrt/model/lines/systemline.h"

#include <algorithm>
#include <functional>

namespace {

template <typename T> int threeway(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

SystemLine::SystemLine(int index) {
    aiSortSlot.fill(index);
    aiKeptOrder.fill(index);
}

void SystemLine::BuildCompareKey() {
    const auto& stats = aiEqualsStats;
    auto& key = aiCompareKey;
    std::fill(key.begin() + 2, key.end(), 0);
    key[0] = stats[28];
    key[1] = stats[27];
    std::copy(stats.begin(), stats.begin() + 6, key.begin() + 2);
    // Sorting makes the key independent of which entry holds which value: 0, 3, 1, 0, 2, 0 becomes
    // 3, 2, 1, 0, 0, 0.
    std::sort(key.begin() + 2, key.begin() + 8, std::greater<>());
    std::reverse_copy(stats.begin() + 7, stats.begin() + 27, key.begin() + 8);
    key[28] = stats[6];
    key[29] = stats[30];
    key[30] = stats[31];
    key[31] = stats[29];
    key[32] = Index();
}

int CmpLines(const SystemLine& a, const SystemLine& b) {
    const auto [left, right] =
        std::mismatch(a.aiCompareKey.begin(), a.aiCompareKey.end(), b.aiCompareKey.begin());
    // The swapped arguments put larger elements first: 5 in a against 3 in b gives threeway(3, 5),
    // which is -1.
    return left == a.aiCompareKey.end() ? 0 : threeway(*right, *left);
}

int CmpLinesProbFirst(const SystemLine& a, const SystemLine& b) {
    const int byprobability = threeway(a.iProbability, b.iProbability);
    return byprobability != 0 ? byprobability : CmpLines(a, b);
}

int CmpLinesProbLast(const SystemLine& a, const SystemLine& b) {
    const int byprobability = threeway(b.iProbability, a.iProbability);
    return byprobability != 0 ? byprobability : CmpLines(a, b);
}

int CmpSortObjects(const SortObject& a, const SortObject& b) {
    if (a.uiPrimary != b.uiPrimary) {
        return threeway(a.uiPrimary, b.uiPrimary);
    }
    // The lower half holds matches 0 to 15, so these outrank the later ones, as in sortobjects.
    if (a.ulTipsKeyLow != b.ulTipsKeyLow) {
        return threeway(a.ulTipsKeyLow, b.ulTipsKeyLow);
    }
    return threeway(a.ulTipsKeyHigh, b.ulTipsKeyHigh);
}
