#include "vrt/model/tips/pooling.h"

#include "vrt/model/tips/tiparith.h"
#include "vrt/model/tips/tiptypes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <span>

namespace {

using Slots = std::array<int, maxMatches>;

constexpr auto everyMatch = [](int) { return true; };

// Some of the matches, in the order in which they are visited.
struct MatchList {
    std::array<int, maxMatches> slots{};
    int size = 0;

    void Add(int match) { slots[static_cast<std::size_t>(size++)] = match; }
    // Only of a named list: a loop over the view of a temporary would outlive the temporary.
    std::span<const int> View() const& { return {slots.data(), static_cast<std::size_t>(size)}; }
    std::span<const int> View() const&& = delete;
};

// The weight of a match by its away chance: 444 at one third, 111 at 0 and 0 from 969 on, so
// that open matches are left empty more often.
int awayweight(int away) {
    const double open = std::max(0, 667 - std::abs(away - 333));
    return static_cast<int>(open * open / 1000.0);
}

// Deals `amount` units one per visit to the matches of `order`, round after round, each match
// taking at most room(match) units; give(match, units) hands them over. Whole rounds are dealt
// at once, so that large amounts take no longer than small ones.
template <typename Room, typename Give>
void dealcyclic(std::span<const int> order, long long amount, Room room, Give give) {
    while (amount > 0) {
        int open = 0;
        long long least = LLONG_MAX;
        for (const int match : order) {
            if (room(match) > 0) {
                ++open;
                least = std::min<long long>(least, room(match));
            }
        }
        if (open == 0) {
            return;
        }
        // Fewer units than open matches make one last, partial round of single units.
        const long long units = std::max(1LL, std::min(amount / open, least));
        for (const int match : order) {
            if (amount > 0 && room(match) > 0) {
                give(match, units);
                amount -= units;
            }
        }
    }
}

// The empty tips of one distribution. Pooled matches with chances are "usable"; a pooled match
// without chances is empty in every line.
class EmptyTipsSplit {
public:
    EmptyTipsSplit(int count, int lines, const bool* pooled, const int* tipShares,
                   const int* chances, int* emptyTips)
        : count(count), lines(lines), empty(emptyTips) {
        for (int m = 0; m < count; ++m) {
            if (!pooled[m]) {
                continue;
            }
            ++pooledCount;
            if (chances[3 * m] == -1) {
                unset[m] = true;
            } else {
                usable[m] = true;
                ++usableCount;
                share[m] = std::clamp(tipShares[m], 0, 10);
                away[m] = chances[3 * m + 2];
            }
        }
    }

    int PooledMatches() const { return pooledCount; }
    int UnsetMatches() const { return pooledCount - usableCount; }

    void Distribute(int emptyPerLine, int heuristic) {
        total = static_cast<long long>(emptyPerLine) * lines;
        left = total - static_cast<long long>(UnsetMatches()) * lines;
        for (int m = 0; m < count; ++m) {
            empty[m] = unset[m] ? lines : 0;
        }
        const long long weighted = left > 0 ? WeightedPart(std::clamp(heuristic, 0, 4)) : 0;
        RegularPart(weighted);
        if (SharesDiffer()) {
            ApplyTipShares();
        }
        Balance();
    }

private:
    // Gives each usable match the heuristic part of its share of the weights; returns the sum.
    long long WeightedPart(int heuristic) {
        Slots weights{};
        long long sum = 0;
        int heaviest = 0;
        for (int m = 0; m < count; ++m) {
            if (usable[m]) {
                weights[m] = awayweight(away[m]);
                sum += weights[m];
                heaviest = std::max(heaviest, weights[m]);
            }
        }
        if (sum == 0) {
            return 0;
        }
        if (div_arr(heaviest * left, static_cast<int>(sum)) > lines) {
            CapWeights(weights, sum, heaviest);
        }
        long long given = 0;
        for (int m = 0; m < count; ++m) {
            if (weights[m] > 0) {
                const int part =
                    std::clamp(div_arr(weights[m] * left, static_cast<int>(sum)), 0, lines);
                empty[m] = std::min(lines, heuristic * part / 4);
                given += empty[m];
            }
        }
        return given;
    }

    // Lowers the weights so that the heaviest match would get all lines, and spreads what
    // they lost over the others by their headroom below the cap.
    void CapWeights(Slots& weights, long long sum, int heaviest) const {
        const long long cap = static_cast<long long>(lines) * sum / left;
        Slots headroom{};
        long long lost = 0;
        long long room = 0;
        for (int m = 0; m < count; ++m) {
            if (usable[m]) {
                const auto capped = static_cast<int>(weights[m] * cap / heaviest);
                lost += weights[m] - capped;
                headroom[m] = static_cast<int>(cap - capped);
                room += headroom[m];
                weights[m] = capped;
            }
        }
        if (room == 0) {
            return;
        }
        for (int m = 0; m < count; ++m) {
            if (usable[m]) {
                weights[m] += static_cast<int>(headroom[m] * lost / room);
            }
        }
    }

    // Spreads what the weights left evenly over the usable matches (there are more of them
    // than floating matches, so at least two).
    void RegularPart(long long weighted) {
        const int regular = div_arr(left - weighted, usableCount);
        for (int m = 0; m < count; ++m) {
            if (usable[m]) {
                empty[m] = std::clamp(empty[m] + regular, 0, lines);
            }
        }
    }

    bool SharesDiffer() const {
        int first = -1;
        for (int m = 0; m < count; ++m) {
            if (!usable[m]) {
                continue;
            }
            if (first == -1) {
                first = share[m];
            } else if (share[m] != first) {
                return true;
            }
        }
        return false;
    }

    // Shares the tipped lines among the usable matches by their tipped lines times tip share;
    // by the tip shares alone when every match with a tip share is empty in every line.
    void ApplyTipShares() {
        Slots weights{};
        long long weightSum = 0;
        long long tippedSum = 0;
        const MatchList usableMatches = Usable(false, everyMatch);
        for (const int m : usableMatches.View()) {
            weights[m] = share[m] * (lines - empty[m]);
            weightSum += weights[m];
            tippedSum += lines - empty[m];
        }
        if (weightSum == 0) {
            weights = share;
            weightSum = std::accumulate(share.begin(), share.end(), 0LL);
        }
        for (const int m : usableMatches.View()) {
            const int tipped = div_arr(weights[m] * tippedSum, static_cast<int>(weightSum));
            empty[m] = lines - std::min(lines, tipped);
        }
    }

    // Adds the missing empty tips from the last match backwards and removes the surplus from
    // the first match forwards, until the total is reached.
    void Balance() {
        const long long sum = std::accumulate(empty, empty + count, 0LL);
        if (sum < total) {
            const MatchList backwards = Usable(true, everyMatch);
            dealcyclic(
                backwards.View(), total - sum, [this](int m) { return lines - empty[m]; },
                [this](int m, long long units) { empty[m] += static_cast<int>(units); });
        } else if (sum > total) {
            RemoveExcess(sum - total);
        }
    }

    // Matches with a tip share lose their empty tips first; only when they have too few do the
    // matches without a tip share lose some.
    void RemoveExcess(long long excess) {
        const MatchList shared = Usable(false, [this](int m) { return share[m] > 0; });
        long long sharedEmpty = 0;
        for (const int m : shared.View()) {
            sharedEmpty += empty[m];
        }
        MatchList from = shared;
        if (sharedEmpty < excess) {
            for (const int m : shared.View()) {
                excess -= empty[m];
                empty[m] = 0;
            }
            from = Usable(false, [this](int m) { return share[m] == 0; });
        }
        dealcyclic(
            from.View(), excess, [this](int m) { return empty[m]; },
            [this](int m, long long units) { empty[m] -= static_cast<int>(units); });
    }

    template <typename Pred> MatchList Usable(bool backwards, Pred pred) const {
        MatchList list;
        for (int i = 0; i < count; ++i) {
            const int m = backwards ? count - 1 - i : i;
            if (usable[m] && pred(m)) {
                list.Add(m);
            }
        }
        return list;
    }

    const int count;
    const int lines;
    int* const empty;
    int pooledCount = 0;
    int usableCount = 0;
    std::array<bool, maxMatches> usable{};
    std::array<bool, maxMatches> unset{};
    Slots share{};
    Slots away{};
    long long total = 0;
    long long left = 0;
};

} // namespace

int normalizectpooledmatches(int floating, int pooled, int count, const bool* pooledFlags) {
    if (pooled < 0) {
        pooled = static_cast<int>(std::count(pooledFlags, pooledFlags + std::max(count, 0), true));
    }
    const int most = std::min(floating, pooled - 1);
    return std::max(most, pooled <= 1 ? 0 : 1);
}

bool docalcntips(int count, int lines, const bool* pooled, const int* tipShares, const int* chances,
                 int floating, int heuristic, int* emptyTips) {
    std::fill_n(emptyTips, maxMatches, 0);
    if (count < 1) {
        return false;
    }
    EmptyTipsSplit split(std::min(count, maxMatches), lines, pooled, tipShares, chances, emptyTips);
    const int pooledCount = split.PooledMatches();
    if (pooledCount < 2 || floating < 0 || lines < 0 || lines > poolingLinesLimit) {
        return false;
    }
    if (floating == 0 || floating == pooledCount) {
        return true;
    }
    if (split.UnsetMatches() >= pooledCount - floating) {
        return false;
    }
    split.Distribute(pooledCount - floating, heuristic);
    return true;
}
