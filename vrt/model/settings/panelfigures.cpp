/*
 * Derives the displayed figures anew from the values being edited and keeps no state of its own.
 * Chances arrive as home and away pairs, with home -1 for unset; the draw is what remains to 1000.
 * For pooling the empty tips are worked out first, since the tip counts of a match cover only its
 * other lines.
 */
#include "vrt/model/settings/panelfigures.h"

#include <algorithm>

#include "vrt/model/tips/overbetting.h"
#include "vrt/model/tips/pooling.h"
#include "vrt/model/tips/tiparith.h"

OverbettingFigures overbettingfigures(const ChancePair& plain, int value, int lines) {
    // Unset chances skip the adjustment, and their draw must not be derived, since 1000 less two
    // values of -1 is no chance.
    if (plain[0] == -1)
        return {{-1, -1, -1}, calctipcount(plain, lines)};
    const ChancePair after = calc_overbettingchances(plain, value);
    return {{after[0], 1000 - after[0] - after[1], after[1]}, calctipcount(after, lines)};
}

unsigned overbettingcolour(int value, bool dark) {
    if (value < 0)
        return dark ? 0x00FFFFu : 0x0000FFu;
    if (value > 0)
        return dark ? 0xFF3232u : 0xFF0000u;
    return dark ? 0xFFFFFFu : 0x000000u;
}

// `count` must lie in 0 to maxMatches, because it bounds the iterator directly.
int PoolingEdit::PooledCount() const {
    return static_cast<int>(std::count(pooled.begin(), pooled.begin() + count, true));
}

int PoolingEdit::EffectiveFloating() const {
    return normalizectpooledmatches(floating, PooledCount(), count, pooled.data());
}

std::array<int, maxMatches> poolingemptytips(const PoolingEdit& edit) {
    // Three chances per match in one flat list: the pair 500, 200 is stored as 500, 300, 200.
    std::array<int, 3 * maxMatches> chances{};
    for (int m = 0; m < maxMatches; ++m) {
        const ChancePair& pair = edit.chances[m];
        const bool set = pair[0] != -1;
        chances[3 * m] = pair[0];
        chances[3 * m + 1] = set ? 1000 - pair[0] - pair[1] : -1;
        chances[3 * m + 2] = set ? pair[1] : -1;
    }
    std::array<int, maxMatches> emptyTips{};
    // When no distribution results, the array is cleared whatever the call left in it.
    if (!docalcntips(edit.count, edit.lines, edit.pooled.data(), edit.shares.data(), chances.data(),
                     edit.EffectiveFloating(), edit.heuristic, emptyTips.data()))
        emptyTips.fill(0);
    return emptyTips;
}

std::array<TipCounts, maxMatches> poolingtipcounts(const PoolingEdit& edit,
                                                   const std::array<int, maxMatches>& emptyTips) {
    std::array<TipCounts, maxMatches> counts{};
    for (int m = 0; m < edit.count; ++m)
        counts[m] = calctipcount(edit.chances[m], edit.lines - emptyTips[m]);
    return counts;
}

wxArrayString floatingchoices(int pooled) {
    wxArrayString choices;
    for (int f = 1; f < pooled; ++f)
        choices.Add(wxString::Format("%d", f));
    return choices;
}

PooledState pooledstate(const std::array<bool, maxMatches>& pooled, int count) {
    // A count of 0 gives an empty range, for which all_of is true, so the answer is allPooled;
    // with the two tests swapped it would be allFixed.
    const auto end = pooled.begin() + std::clamp(count, 0, maxMatches);
    if (std::all_of(pooled.begin(), end, [](bool p) { return p; }))
        return PooledState::allPooled;
    if (std::none_of(pooled.begin(), end, [](bool p) { return p; }))
        return PooledState::allFixed;
    return PooledState::mixed;
}
