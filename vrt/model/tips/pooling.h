// Pooling: the distribution of the empty tips over the pooled matches. Of P pooled matches
// only F (the floating matches) carry a tip in each line, so every line has P - F empty tips
// and the whole system (P - F) x lines of them.
#pragma once

// Lines above this make no distribution of empty tips; below it the arithmetic of the shares
// stays exact.
inline constexpr int poolingLinesLimit = 10'000'000;

// The number of floating matches that fits `pooled` pooled matches: 0 for at most one pooled
// match, else 1..pooled - 1. A negative `pooled` is first counted from the first `count` flags.
int normalizectpooledmatches(int floating, int pooled, int count, const bool* pooledFlags);

// The empty tips of each of `count` (at most 20) matches over `lines` lines. `tipShares` are the
// tip shares 0..10 of the matches (tens of per cent), `chances` three per-mille chances per
// match (home, draw, away; home -1 when unset), `heuristic` 0 for the same share for every
// pooled match and 1..4 for the share of the weights by the away chances. `emptyTips` receives
// 20 entries. Returns false when there is no distribution: no matches, fewer than two pooled
// matches, floating outside 0..pooled, or too many pooled matches without chances.
bool docalcntips(int count, int lines, const bool* pooled, const int* tipShares, const int* chances,
                 int floating, int heuristic, int* emptyTips);
