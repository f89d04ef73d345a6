// The figures that the over- and underbetting window and the pooling window show while the user
// edits: chances and tip counts after over- or underbetting, the colour of a row by its value,
// and the empty tips, tip counts, floating choices and "All" state of the pooling.
#pragma once

#include <array>
#include <wx/arrstr.h>

#include "vrt/model/tips/tiptypes.h"

// ---- Over- and underbetting ----

// The chances (home, draw, away; all -1 when unset) and tip counts over `lines` lines of a match
// with the plain chances `plain` after over- or underbetting by `value`.
struct OverbettingFigures {
    ChanceTriple chances;
    TipCounts counts;
};
OverbettingFigures overbettingfigures(const ChancePair& plain, int value, int lines);

// The colour 0xRRGGBB of the figures after over- or underbetting by `value`: blue below 0,
// black at 0, red above, and their counterparts in the dark appearance.
unsigned overbettingcolour(int value, bool dark);

// ---- Pooling ----

// The pooling settings of the first `count` matches as the pooling window edits them.
struct PoolingEdit {
    int count = 0;
    int lines = 0;
    std::array<bool, maxMatches> pooled{};
    // Tip shares 0..10 (tens of per cent).
    std::array<int, maxMatches> shares{};
    // The chances the tip counts use; home -1 when unset.
    std::array<ChancePair, maxMatches> chances{};
    // The user's choice; the effective number follows the pooled matches.
    int floating = 0;
    int heuristic = 0;

    int PooledCount() const;
    // The chosen number of floating matches, limited to 1..pooled - 1 (0 for at most one).
    int EffectiveFloating() const;
};

// The empty tips of every match, 0 everywhere when the settings make no distribution.
std::array<int, maxMatches> poolingemptytips(const PoolingEdit& edit);
// The tip counts of each match over its lines without an empty tip.
std::array<TipCounts, maxMatches> poolingtipcounts(const PoolingEdit& edit,
                                                   const std::array<int, maxMatches>& emptyTips);
// The entries of the floating choice: "1" to "P - 1", none for at most one pooled match.
wxArrayString floatingchoices(int pooled);

// What the "All" row shows of the first `count` pooled flags.
enum class PooledState { allFixed, allPooled, mixed };
PooledState pooledstate(const std::array<bool, maxMatches>& pooled, int count);
