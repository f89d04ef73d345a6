/*
 * Merges lines with equal tips into weighted patterns and carries the best count of correct tips
 * per group from level to level. A level is the number of matches still open, and its groups are
 * the patterns that agree on those first matches. Build sorts the patterns so that each group lies
 * together; BuildLevels chooses dense or sparse storage and links sparse groups to their parents.
 * MaxTables needs Prepare after Build, and then Step goes down one level at a time until level 0
 * holds a single maximum.
 */
#include "vrt/potential/tipgroups.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Fits the two bits of a digit and differs from the tip digits 0 to 2, so a match without a tip
// never scores.
constexpr int noTip = 3;
// Dense tables cost 4^level bytes a step, sparse ones a group each; a byte of a dense step is
// far cheaper than a group of a sparse one.
constexpr int denseBytesPerGroup = 16;
constexpr int highestDenseLevel = 10;

int tipdigit(LineMask mask, int match) {
    const auto bits = static_cast<unsigned>((mask >> (3 * match)) & 7);
    return bits == 0 ? noTip : std::countr_zero(bits);
}

// Match 0 is the lowest digit, so the last match splits the table into four equal blocks, as
// StepDense needs. Digits 1, 3, 2 give 2 * 16 + 3 * 4 + 1 = 45.
int denseindex(const std::array<unsigned char, maxMatches>& digits, int length) {
    int index = 0;
    for (int m = length - 1; m >= 0; --m) {
        index = index * 4 + digits[m];
    }
    return index;
}

} // namespace

void TipGroups::Build(std::span<const LineMask> lines, const std::vector<bool>& removed,
                      int matches) {
    matchCount = matches;
    const LineMask used = (LineMask{1} << (3 * matches)) - 1;
    std::vector<std::pair<LineMask, bool>> sorted;
    sorted.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        sorted.emplace_back(lines[i] & used, !removed[i]);
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<LineMask> distinct;
    std::vector<int> all;
    std::vector<int> kept;
    for (const auto& [mask, isKept] : sorted) {
        if (distinct.empty() || distinct.back() != mask) {
            distinct.push_back(mask);
            all.push_back(0);
            kept.push_back(0);
        }
        // Three lines with one mask, one of them removed, give all 3 and kept 2. A pattern with
        // every line removed stays, with kept 0.
        ++all.back();
        kept.back() += isKept ? 1 : 0;
    }
    std::vector<std::array<unsigned char, maxMatches>> digits(distinct.size());
    std::vector<std::uint64_t> keys(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        for (int m = 0; m < matches; ++m) {
            digits[i][m] = static_cast<unsigned char>(tipdigit(distinct[i], m));
            // Here match 0 is the highest digit, the reverse of denseindex: digits 1, 3, 2 give
            // 30. Cutting off low digits leaves the first matches, so sorting by key brings each
            // group together at every level.
            keys[i] = keys[i] * 4 + digits[i][m];
        }
    }
    std::vector<std::size_t> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    masks.clear();
    allCount.clear();
    keptCount.clear();
    std::vector<std::uint64_t> orderedKeys;
    std::vector<std::array<unsigned char, maxMatches>> orderedDigits;
    for (const std::size_t i : order) {
        masks.push_back(distinct[i]);
        allCount.push_back(all[i]);
        keptCount.push_back(kept[i]);
        orderedKeys.push_back(keys[i]);
        orderedDigits.push_back(digits[i]);
    }
    BuildLevels(orderedKeys, orderedDigits);
}

void TipGroups::BuildLevels(const std::vector<std::uint64_t>& keys,
                            const std::vector<std::array<unsigned char, maxMatches>>& digits) {
    const int matches = matchCount;
    const auto prefix = [matches](std::uint64_t key, int level) {
        return key >> (2 * (matches - level));
    };
    for (int level = 0; level <= matches; ++level) {
        int count = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            count += i == 0 || prefix(keys[i], level) != prefix(keys[i - 1], level) ? 1 : 0;
        }
        groupCount[level] = count;
    }
    // The walk reads the tables of levels 3 and 2 dense.
    denseLevel = std::min(matches, 3);
    // Level 4 is dense from 256 / 16 = 16 groups on. A group splits into at most four at the next
    // level, so if one level passes, those below it pass too.
    for (int level = 4; level <= std::min(matches, highestDenseLevel); ++level) {
        if ((1LL << (2 * level)) <=
            static_cast<long long>(denseBytesPerGroup) * groupCount[level]) {
            denseLevel = level;
        }
    }
    for (int level = matches; level > denseLevel; --level) {
        parent[level].clear();
        digit[level].clear();
        int parentIndex = -1;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0 && prefix(keys[i], level) == prefix(keys[i - 1], level)) {
                continue;
            }
            const bool newParent =
                i == 0 || prefix(keys[i], level - 1) != prefix(keys[i - 1], level - 1);
            // Numbers the parents in key order, as their own level does: prefixes 30, 31 and 34
            // get parents 0, 0 and 1. A dense parent level is addressed by its digits instead.
            parentIndex += newParent ? 1 : 0;
            parent[level].push_back(level - 1 > denseLevel ? parentIndex
                                                           : denseindex(digits[i], level - 1));
            digit[level].push_back(digits[i][level - 1]);
        }
    }
    denseIndex.clear();
    if (matches <= denseLevel) {
        for (const auto& patternDigits : digits) {
            denseIndex.push_back(denseindex(patternDigits, matches));
        }
    }
}

// Keeps a pointer to the groups, which must outlive its use. The tables of all levels get their
// size here, since Step does not resize them.
void MaxTables::Prepare(const TipGroups& lineGroups, int matches, bool keptOnly) {
    groups = &lineGroups;
    const int dense = lineGroups.denseLevel;
    for (int level = 0; level <= matches; ++level) {
        const std::size_t size = level <= dense
                                     ? std::size_t{1} << (2 * level)
                                     : static_cast<std::size_t>(lineGroups.groupCount[level]);
        tables[level].assign(size, 0);
    }
    for (std::size_t i = 0; i < lineGroups.masks.size(); ++i) {
        if (keptOnly && lineGroups.keptCount[i] == 0) {
            continue;
        }
        const std::size_t entry =
            matches > dense ? i : static_cast<std::size_t>(lineGroups.denseIndex[i]);
        // An entry holds `present` plus the correct tips so far, and that sum must fit a byte.
        tables[matches][entry] = present;
    }
}

// Decides match `level` - 1 as `code`. The table of `level` is only read, so the other results of
// that match can start from it again.
void MaxTables::Step(int level, int code) {
    const unsigned char* in = tables[level].data();
    std::vector<unsigned char>& out = tables[level - 1];
    if (level > groups->denseLevel) {
        // The loop takes maxima into `out`, so without this the values of an earlier step would
        // survive.
        std::fill(out.begin(), out.end(), 0);
        const int* parents = groups->parent[level].data();
        const unsigned char* digits = groups->digit[level].data();
        const int count = groups->groupCount[level];
        for (int g = 0; g < count; ++g) {
            const auto value = static_cast<unsigned char>(in[g] + (digits[g] == code ? 1 : 0));
            unsigned char& target = out[static_cast<std::size_t>(parents[g])];
            target = std::max(target, value);
        }
        return;
    }
    StepDense(in, out.data(), out.size(), code);
}

// A maximum over the four blocks of the level above, sixteen entries at a time where the
// blocks are that long.
void MaxTables::StepDense(const unsigned char* in, unsigned char* out, std::size_t block,
                          int code) {
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const auto add0 = static_cast<unsigned char>(code == 0 ? 1 : 0);
    const auto add1 = static_cast<unsigned char>(code == 1 ? 1 : 0);
    const auto add2 = static_cast<unsigned char>(code == 2 ? 1 : 0);
    const unsigned char* b0 = in;
    const unsigned char* b1 = in + block;
    const unsigned char* b2 = in + 2 * block;
    const unsigned char* b3 = in + 3 * block;
    std::size_t i = 0;
    // Block lengths are powers of four, so from 16 on they divide into whole vectors and leave no
    // rest.
    if (block >= sizeof(Bytes)) {
        // Subtracting a zero vector spreads the scalar over all sixteen bytes.
        const Bytes plus0 = add0 - Bytes{};
        const Bytes plus1 = add1 - Bytes{};
        const Bytes plus2 = add2 - Bytes{};
        for (; i < block; i += sizeof(Bytes)) {
            Bytes v0, v1, v2, v3;
            std::memcpy(&v0, b0 + i, sizeof v0);
            std::memcpy(&v1, b1 + i, sizeof v1);
            std::memcpy(&v2, b2 + i, sizeof v2);
            std::memcpy(&v3, b3 + i, sizeof v3);
            v0 += plus0;
            v1 += plus1;
            v2 += plus2;
            const Bytes first = v0 > v1 ? v0 : v1;
            const Bytes second = v2 > v3 ? v2 : v3;
            const Bytes best = first > second ? first : second;
            std::memcpy(out + i, &best, sizeof best);
        }
        return;
    }
    // Handles blocks of 1 and 4 entries. With code 1, entries 5, 5, 0, 5 from the four blocks
    // become 5, 6, 0, 5 and give 6; the fourth block, without a tip, gains nothing.
    for (; i < block; ++i) {
        const unsigned char first = std::max<unsigned char>(b0[i] + add0, b1[i] + add1);
        const unsigned char second = std::max<unsigned char>(b2[i] + add2, b3[i]);
        out[i] = std::max(first, second);
    }
}
