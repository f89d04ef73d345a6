/*
 * Converts between chances and whole numbers of tips by largest remainders: each tip first gets
 * its share rounded down, then the units left go one by one to the largest remainders. Both
 * directions order the tips by the same three exchanges but settle ties differently, calctipcount
 * by rank and do_calcchancenfromtips by c_random.
 */
#include "vrt/model/tips/tiparith.h"

#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/crandom.h"
#include "vrt/model/tips/match.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// Orders the tips 1, X, 2 by three exchanges (positions 0-1, 0-2, 1-2); swapif(a, b) tells
// whether tip a, standing before tip b, changes places with it. Returns the tips in order.
template <typename SwapIf> std::array<int, 3> orderbyexchanges(SwapIf swapif) {
    std::array<int, 3> order{0, 1, 2};
    const auto exchange = [&](int first, int second) {
        if (swapif(order[first], order[second])) {
            std::swap(order[first], order[second]);
        }
    };
    // This is not a stable sort: chances 300, 300, 400 end in the order 2, X, 1, because the
    // exchange of the outer positions carries tip 1 past the equal X.
    exchange(0, 1);
    exchange(0, 2);
    exchange(1, 2);
    return order;
}

TipCounts ranksbychance(const ChanceTriple& chances) {
    const auto order = tipsbychance(chances);
    TipCounts ranks{};
    for (int rank = 0; rank < 3; ++rank) {
        ranks[order[rank]] = rank;
    }
    return ranks;
}

bool hasimportedcounts(const Match& match, const ChancePair& chances, int n) {
    // The imported counts hold while both the number of tips and the chances are those of the
    // import; a change to either brings back the computed shares.
    const auto& imported = match.aiImportCount;
    return match.pDocument->bFromTextImport &&
           n == std::accumulate(imported.begin(), imported.end(), 0) &&
           chances == ChancePair{match.aiImportChance[0], match.aiImportChance[2]};
}

} // namespace

std::array<int, 3> tipsbychance(const ChanceTriple& chances) {
    return orderbyexchanges([&](int a, int b) { return chances[a] < chances[b]; });
}

int arrondir(double x) {
    return static_cast<int>(x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5));
}

int div_arr(long long a, int b) {
    if (b == 0) {
        return INT_MAX;
    }
    long long quotient = a / b;
    const long long remainder = a % b;
    if (2 * std::llabs(remainder) >= std::llabs(b)) {
        // The sign comes from the operands because the truncated quotient may be 0: -1 / 2 leaves
        // quotient 0 and remainder -1 and has to give -1.
        quotient += (a < 0) == (b < 0) ? 1 : -1;
    }
    return static_cast<int>(quotient);
}

TipCounts calctipcount(const ChancePair& chances, int n, const Match* match) {
    if (match != nullptr && hasimportedcounts(*match, chances, n)) {
        return match->aiImportCount;
    }
    if (n < 1 || chances[0] == -1) {
        return {0, 0, 0};
    }
    const ChanceTriple triple{chances[0], 1000 - chances[0] - chances[1], chances[1]};
    const TipCounts ranks = match != nullptr ? match->aiTipRank : ranksbychance(triple);
    TipCounts counts{};
    std::array<long long, 3> keys{};
    long long shared = 0;
    for (int tip = 0; tip < 3; ++tip) {
        const long long product = static_cast<long long>(triple[tip]) * n;
        counts[tip] = static_cast<int>(product / 1000);
        // The factor 10 leaves room for the rank as tie-breaker: 500, 300, 200 with 5 tips and
        // ranks 0, 1, 2 gives 2, 1, 1, and the keys 5002, 5001 and 0 send the tip left to the
        // favourite.
        keys[tip] = product % 1000 * 10 + 2 - ranks[tip];
        shared += counts[tip];
    }
    const auto order = orderbyexchanges([&](int a, int b) { return keys[a] <= keys[b]; });
    // Chances that add up to 1000 leave one or two tips; broken chances must not reach
    // beyond the three tips.
    const long long left = std::clamp<long long>(n - shared, 0, 3);
    for (int i = 0; i < left; ++i) {
        ++counts[order[i]];
    }
    return counts;
}

bool checktipswithchances(int n, const TipCounts& counts, const ChancePair& chances,
                          const Match& match) {
    return std::accumulate(counts.begin(), counts.end(), 0LL) == n &&
           counts == calctipcount(chances, n, &match);
}

ChanceTriple do_calcchancenfromtips(const TipCounts& counts) {
    const long long total = std::accumulate(counts.begin(), counts.end(), 0LL);
    if (total <= 0) {
        return {-1, -1, -1};
    }
    ChanceTriple chances{};
    std::array<long long, 3> remainders{};
    int shared = 0;
    for (int tip = 0; tip < 3; ++tip) {
        const long long product = 1000LL * counts[tip];
        chances[tip] = static_cast<int>(product / total);
        remainders[tip] = product % total;
        shared += chances[tip];
    }
    // Counts 3, 2, 1 give 500, 333, 166 with remainders 0, 2, 4, so the missing unit makes the
    // last chance 167. c_random is called on equal remainders alone.
    const auto order = orderbyexchanges([&](int a, int b) {
        return remainders[a] < remainders[b] ||
               (remainders[a] == remainders[b] && c_random(1) == 1);
    });
    const int left = std::clamp(1000 - shared, 0, 3);
    for (int i = 0; i < left; ++i) {
        ++chances[order[i]];
    }
    return chances;
}
