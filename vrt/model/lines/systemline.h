// The record of one calculated line, and the orders in which lines are compared.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>

inline constexpr int sortSlotCount = 13;
inline constexpr int unsortedSlot = 12;

// One record per allocated line index; the records are never reordered, the sorted orders
// live in the sort slots.
struct SystemLine {
    explicit SystemLine(int index);

    // The line's own index (slot 12, the unsorted order, always holds it).
    int Index() const { return aiSortSlot[unsortedSlot]; }
    // Fills aiCompareKey from the line's statistics.
    void BuildCompareKey();

    int iProbability = 0;
    unsigned char cCorrect = 0;
    unsigned char cCorrectInterim = 0;
    unsigned char cWrongInterim = 0;
    int iOpenTips = 0;
    // Entry s of record k: the index of the line at position k of order s.
    std::array<int, sortSlotCount> aiSortSlot;
    LineMask ulTipsKey = 0;
    int iEmptyTips = 0;
    unsigned char cLineFlags = 0;
    std::array<signed char, 6> acCondCounts{};
    unsigned char bFailsFilter = 0;
    std::array<int, 33> aiCompareKey{};
    std::array<int, 32> aiEqualsStats{};
    std::uint64_t ulEqualsSeen = 0;
    std::uint64_t ulDuplicatesSeen = 0;
    std::array<int, 42> aiDecimationStats{};
    std::array<int, 42> aiDecimationSaved{};
    int iProbClass = 0;
    // Entry s of record k: the index of the k-th line of order s that is not removed.
    std::array<int, sortSlotCount> aiKeptOrder;
    // Bit 0: the line is removed; bit 1: it is removed in the decimation snapshot.
    unsigned char cDecimation = 0;
};

// Whether a line is kept in the document, and in the decimation snapshot.
inline bool iskept(const SystemLine& line) {
    return (line.cDecimation & 1) == 0;
}
inline bool iskeptinsnapshot(const SystemLine& line) {
    return (line.cDecimation & 2) == 0;
}

// Comparators of the charts and decimation lists; negative puts a first. CmpLines orders by
// the compare keys, larger elements first; the two others order by probability first
// (ascending, or descending) and fall back on CmpLines.
int CmpLines(const SystemLine& a, const SystemLine& b);
int CmpLinesProbFirst(const SystemLine& a, const SystemLine& b);
int CmpLinesProbLast(const SystemLine& a, const SystemLine& b);

// The sort record of a line: its index, its tips key (lower half first) and a primary key.
struct SortObject {
    int iIndex = 0;
    std::uint32_t ulTipsKeyLow = 0;
    std::uint32_t ulTipsKeyHigh = 0;
    std::uint32_t uiPrimary = 0;
};

// Ascending by primary key, then the lower, then the upper half of the tips key: -1, 0 or 1.
int CmpSortObjects(const SortObject& a, const SortObject& b);
