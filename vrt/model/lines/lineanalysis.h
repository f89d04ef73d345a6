// Helpers of the line analysis: the ranks of a match's tips, the limits of the tip and class
// conditions, and the masks of tips and classes. The analysis itself is done by the document's
// methods (ClassifyTips, CalcConditionLimits, EvaluateLines and the others).
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>

// The bits of cLineFlags that mark a line failing condition 0 (duplicate), 1 (tips 1/X/2),
// 2 (favourites/neutrals/outsiders) and 3 (probability); bit 5 marks a kept duplicate.
inline constexpr std::array<unsigned char, 4> aiCondFailValues{1, 2, 4, 8};
inline constexpr unsigned char keptDuplicateFlag = 32;

// Home, draw and away chance of a pair; the draw is 1000 minus both.
ChanceTriple chancetriple(const ChancePair& chances);

// A percent setting of a tip or class condition as the least and the most number of such tips
// in a line, for a mean `mean` and at most `top` tips.
int conditionminimum(float mean, int percent, int top);
int conditionmaximum(float mean, int percent, int top);

// The least and the most number of such tips in a line that a setting (first, second) allows:
// in the count form the least number and `top` minus the most, else the percent setting. The
// range always holds the mean.
struct CountRange {
    int minimum;
    int maximum;
    bool operator==(const CountRange&) const = default;
};
CountRange tipcountlimits(float mean, int first, int second, int top, bool asCounts);

// Bit 3m + t for every entry t in 0..2 of match m.
LineMask createcoltip(const std::array<int, maxMatches>& tips);

// The divisor that keeps sums of chance x tip count over `matches` matches and `lines` lines
// within 32 bits.
int probabilityscale(int matches, int lines);
