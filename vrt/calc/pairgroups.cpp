#include "vrt/calc/pairgroups.h"

#include "vrt/model/tips/crandom.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <immintrin.h>
#include <utility>

namespace {

// The draws of a pair: the sum over n of (d / n) * n, at most 184 for 20 matches; the tables
// are padded to whole vectors of eight draws.
constexpr int maxDraws = 184;
constexpr int lanes = 8;
constexpr int paddedDraws = (maxDraws + lanes - 1) / lanes * lanes;
constexpr int largestGroup = 10;
constexpr int maxRange = 20;

// c_random's generator: state * 22695477 + 1.
constexpr std::uint32_t multiplier = 22695477U;

// The state of draw i (counted from 0): factor[i] * state + summand[i] from the state before the
// first draw.
struct Jumps {
    std::array<std::uint32_t, paddedDraws + 1> factor{};
    std::array<std::uint32_t, paddedDraws + 1> summand{};
};

constexpr Jumps jumps = [] {
    Jumps table;
    std::uint32_t factor = 1;
    std::uint32_t summand = 0;
    for (int i = 0; i <= paddedDraws; ++i) {
        factor *= multiplier;
        summand = summand * multiplier + 1;
        table.factor[static_cast<std::size_t>(i)] = factor;
        table.summand[static_cast<std::size_t>(i)] = summand;
    }
    return table;
}();

// The ranges of the draws of lines that differ at d matches, in their order; the padding draws
// in a range of 1.
struct DrawPlan {
    int draws = 0;
    std::array<std::int32_t, paddedDraws> range{};
    std::array<float, paddedDraws> reciprocal{};
};

constexpr std::array<DrawPlan, maxRange + 1> plans = [] {
    std::array<DrawPlan, maxRange + 1> table{};
    for (int d = 0; d <= maxRange; ++d) {
        DrawPlan& plan = table[static_cast<std::size_t>(d)];
        plan.range.fill(1);
        plan.reciprocal.fill(1.0F);
        for (int size = 1; size <= largestGroup && size < d; ++size) {
            for (int left = d; left > d - d / size * size; --left) {
                const auto draw = static_cast<std::size_t>(plan.draws++);
                plan.range[draw] = left;
                plan.reciprocal[draw] = 1.0F / static_cast<float>(left);
            }
        }
    }
    return table;
}();

using Indices = std::array<std::int32_t, paddedDraws>;

using Words = std::uint32_t __attribute__((vector_size(4 * lanes)));
using Integers = std::int32_t __attribute__((vector_size(4 * lanes)));
using Floats = float __attribute__((vector_size(4 * lanes)));

// Eight entries from `entries` on.
template <class Vector, class Entry> void load(Vector& vector, const Entry* entries) {
    std::memcpy(&vector, entries, sizeof vector);
}

// The indices of every draw, as c_random(range - 1) gives them one after the other, eight at a
// time. Each is v mod r for a value v below 32767 and a range r of 1..20, without a division:
// with v = q r + s, (v + 1/2) / r = q + (s + 1/2) / r lies at least 1 / (2r) >= 1/40 from the
// integers around it; v + 1/2 is exact in a float, and the rounded reciprocal and product are
// each off by a factor of at most 1 + 2^-24, so the product is off by less than 32767 * 2^-23 <
// 1/250 and truncates to q.
__attribute__((target_clones("avx2", "default"))) void drawindices(const DrawPlan& plan,
                                                                   Indices& indices) {
    const std::uint32_t start = ulSeed;
    const Integers limit = 32767 - Integers{};
    for (int i = 0; i < plan.draws; i += lanes) {
        Words factor;
        Words summand;
        Floats reciprocal;
        Integers range;
        load(factor, &jumps.factor[i]);
        load(summand, &jumps.summand[i]);
        load(reciprocal, &plan.reciprocal[i]);
        load(range, &plan.range[i]);
        const Words state = factor * start + summand;
        // (state >> 16) mod 32767: the value lies below 2 * 32767 + 2, so at most two steps down.
        Integers value = __builtin_convertvector(state >> 16, Integers);
        value -= (value >= limit) & limit;
        value -= (value >= limit) & limit;
        const Floats shifted = __builtin_convertvector(value, Floats) + 0.5F;
        const Integers index =
            value - __builtin_convertvector(shifted * reciprocal, Integers) * range;
        std::memcpy(&indices[static_cast<std::size_t>(i)], &index, sizeof index);
    }
    ulSeed = plan.draws == 0 ? start
                             : jumps.factor[plan.draws - 1] * start + jumps.summand[plan.draws - 1];
}

// The matches a pair draws from: bit p of a group's positions stands for the p-th match at which
// the lines differ.
class DifferingMatches {
public:
    DifferingMatches(LineMask differing, int count) : lowest(differing), count(count) {}
    int Count() const { return count; }
    // The three bits of every match of the positions, one after the other.
    LineMask Plain(std::uint32_t positions) const {
        LineMask group = 0;
        LineMask rest = lowest;
        for (; positions != 0; positions >>= 1, rest &= rest - 1) {
            group |= (positions & 1) != 0 ? (rest & (0 - rest)) * 7 : 0;
        }
        return group;
    }
    __attribute__((target("bmi2"))) LineMask Deposited(std::uint32_t positions) const {
        return _pdep_u64(positions, lowest) * 7;
    }

private:
    LineMask lowest;
    int count;
};

// Without the instruction that deposits bits: the index-th set bit of `left`, which has more set
// bits than that.
std::uint32_t nthbit(std::uint32_t left, std::uint32_t index) {
    for (; index > 0; --index) {
        left &= left - 1;
    }
    return left & (0U - left);
}

// Takes the drawn matches from the masks of the matches left, one mask per group size.
int takegroupsplain(const DifferingMatches& matches, const Indices& indices, LineMask* groups,
                    unsigned char* sizes) {
    const int count = matches.Count();
    int made = 0;
    int draw = 0;
    for (int size = 1; size <= largestGroup && size < count; ++size) {
        std::uint32_t left = (1U << count) - 1;
        for (int g = count / size; g > 0; --g) {
            std::uint32_t positions = 0;
            for (int i = 0; i < size; ++i) {
                const std::uint32_t bit = nthbit(left, static_cast<std::uint32_t>(indices[draw++]));
                left ^= bit;
                positions |= bit;
            }
            groups[made] = matches.Plain(positions);
            sizes[made] = static_cast<unsigned char>(size);
            ++made;
        }
    }
    return made;
}

// With the instruction, the draws of lines that differ at `count` matches are spelt out without
// a branch, so that the chains of the group sizes, each on its own mask of the matches left,
// overlap.
template <int count, int size>
__attribute__((target("bmi2"), always_inline)) inline void
takesizebmi2(const DifferingMatches& matches, const Indices& indices, LineMask* groups,
             unsigned char* sizes) {
    constexpr auto offsets = [] {
        std::array<int, 2> before{};
        for (int n = 1; n < size; ++n) {
            before[0] += count / n * n;
            before[1] += count / n;
        }
        return before;
    }();
    std::uint32_t left = (1U << count) - 1;
#pragma GCC unroll 20
    for (int g = 0; g < count / size; ++g) {
        std::uint32_t positions = 0;
#pragma GCC unroll 10
        for (int i = 0; i < size; ++i) {
            const auto index = static_cast<std::uint32_t>(indices[offsets[0] + g * size + i]);
            const std::uint32_t bit = _pdep_u32(1U << index, left);
            left ^= bit;
            positions |= bit;
        }
        groups[offsets[1] + g] = matches.Deposited(positions);
        sizes[offsets[1] + g] = static_cast<unsigned char>(size);
    }
}

// Every group size of lines that differ at `count` matches.
template <int count,
          class Sizes =
              std::make_integer_sequence<int, std::max(std::min(largestGroup, count - 1), 0)>>
struct TakeCount;

template <int count, int... n> struct TakeCount<count, std::integer_sequence<int, n...>> {
    // Lines that differ at one match or none take no groups.
    __attribute__((target("bmi2"))) static int
    Take([[maybe_unused]] const DifferingMatches& matches, [[maybe_unused]] const Indices& indices,
         [[maybe_unused]] LineMask* groups, [[maybe_unused]] unsigned char* sizes) {
        (takesizebmi2<count, n + 1>(matches, indices, groups, sizes), ...);
        return (0 + ... + (count / (n + 1)));
    }
};

using TakeGroups = int (*)(const DifferingMatches&, const Indices&, LineMask*, unsigned char*);

constexpr auto takebmi2 = []<int... count>(std::integer_sequence<int, count...>) {
    return std::array<TakeGroups, sizeof...(count)>{TakeCount<count>::Take...};
}
(std::make_integer_sequence<int, maxRange + 1>{});

int takegroupsbmi2(const DifferingMatches& matches, const Indices& indices, LineMask* groups,
                   unsigned char* sizes) {
    return takebmi2[static_cast<std::size_t>(matches.Count())](matches, indices, groups, sizes);
}

// Processors that deposit bits count them too.
__attribute__((target("popcnt"))) int countpopcnt(LineMask bits) {
    return __builtin_popcountll(bits);
}

} // namespace

bool PairGroups::DepositSupported() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("bmi2");
}

void PairGroups::Draw(LineMask differing) {
    const DifferingMatches matches(differing,
                                   deposit ? countpopcnt(differing) : std::popcount(differing));
    Indices indices;
    drawindices(plans[static_cast<std::size_t>(matches.Count())], indices);
    groupCount = deposit ? takegroupsbmi2(matches, indices, groups.data(), sizes.data())
                         : takegroupsplain(matches, indices, groups.data(), sizes.data());
}
