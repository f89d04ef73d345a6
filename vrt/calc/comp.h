// The score of a distribution of tips and the comparison of two scores.
//
// Counters, lower is better in each:
//   0..20  pairs of lines by their number of equal tips (an empty tip equals nothing)
//   21     pairs of lines with equal tips at every match of the duplicates condition
//   22..42 (line, tip) cases whose count of "1", "X" or "2" lies d outside its range, at 22 + d
//   43..63 the same for the counts of favourites, neutrals and outsiders, at 43 + d
//   64     sum over the lines of the squared distance of the line probability from its range
//   65     lines that contain a filter sequence
#pragma once

#include "vrt/calc/calcsetup.h"

#include <array>
#include <cstdint>

inline constexpr int equalsLevels = 21;
inline constexpr int duplicatesCounter = 21;
inline constexpr int countsCounter = 22;
inline constexpr int probabilityCounter = 64;
inline constexpr int filterCounter = 65;
inline constexpr int compCounters = 66;

// What a comparison of two scores needs to know of the calculation.
struct ScoreRules {
    int matchCount = 0;
    std::array<bool, conditionCount> enabled{};
    std::array<int, conditionCount> priority{0, 1, 2, 3, 4};
    bool anyCondition = false;
    // Every condition in effect allows the same number of equal tips.
    bool sameLimit = true;
    int maxEqualsLimit = 0;
    // The duplicates counter takes part in the comparison.
    bool duplicatesCompared = true;
};

inline constexpr int countsCounters = 42;

// The counters of a counts condition over two lines at most, which make at most six cases:
// counter d in the three bits from bit 3 d, so that the smaller value is the better as with the
// counters, the largest deviation first.
struct PackedCounts {
    std::uint64_t bits = 0;

    std::int64_t At(int d) const { return static_cast<std::int64_t>(bits >> (3 * d) & 7); }
};

struct Comp {
    // Counter 64 sums squares over up to 10000 lines, so the counters are 64 bits wide.
    std::array<std::int64_t, compCounters> counter{};

    std::int64_t operator[](int i) const { return counter[i]; }
    std::int64_t& operator[](int i) { return counter[i]; }

    void plus(const Comp& other);
    // Copies every counter; the duplicates counter only when asked.
    void CopyFrom(const Comp& other, bool withDuplicates);
    // 1..5 when this score is better by condition 0..4, 6 + k when by the pairs with k equal
    // tips, 0 when equal, -1 when worse.
    int isbetterthan(const Comp& other, const ScoreRules& rules) const;
    // Whether a condition in effect is violated.
    bool ViolatesConditions(const std::array<bool, conditionCount>& enabled) const;
};

// The comparison of two scores, each read through an object with Level(k), Top() (the highest
// level with pairs, -1 for none), TopAbove(limit) (whether that level lies above `limit`),
// Duplicates(), Counts(kind) (the 21 counters of counts condition kind 0 or 1, from counter 22 +
// 21 kind on, or PackedCounts), Probability() and Filter(), so that a score whose counters are
// worked out only when asked for can take part.
template <class A, class B> class ScoreComparison {
public:
    ScoreComparison(const A& self, const B& other, const ScoreRules& rules)
        : self(self), other(other), rules(rules) {}

    int Result() const {
        if (!rules.anyCondition || !rules.sameLimit) {
            return Histogram();
        }
        const int limit = rules.maxEqualsLimit;
        if (other.TopAbove(limit)) {
            return self.TopAbove(limit) ? Histogram() : other.Top() + 6;
        }
        // A top above the limit makes this score worse. The conditions are read first, as the
        // top is the dearer to find: the histogram behind them meets that top first, and finds
        // this score worse too.
        const int r = Conditions();
        return r >= 1 && r <= conditionCount && self.TopAbove(limit) ? -1 : r;
    }

private:
    int Histogram() const {
        for (int k = rules.matchCount; k >= 0; --k) {
            const auto mine = self.Level(k);
            const auto theirs = other.Level(k);
            if (mine != theirs) {
                return mine > theirs ? -1 : k + 6;
            }
        }
        return 0;
    }

    static int Smaller(std::int64_t mine, std::int64_t theirs, int criterion) {
        return mine < theirs ? criterion : -1;
    }

    // The result of condition c, 0 when it does not decide.
    int Condition(int c) const {
        if (c < 0 || c >= conditionCount || !rules.enabled[c]) {
            return 0;
        }
        switch (c) {
        case 0:
            if (rules.duplicatesCompared && self.Duplicates() != other.Duplicates()) {
                return Smaller(self.Duplicates(), other.Duplicates(), 1);
            }
            return 0;
        case 1:
        case 2:
            return Counts(self.Counts(c - 1), other.Counts(c - 1), c + 1);
        case 3:
            return self.Probability() == other.Probability()
                       ? 0
                       : Smaller(self.Probability(), other.Probability(), 4);
        default:
            return self.Filter() == other.Filter() ? 0 : Smaller(self.Filter(), other.Filter(), 5);
        }
    }

    // The counters of a counts condition, the largest deviation first.
    static int Counts(const std::int64_t* mine, const std::int64_t* theirs, int criterion) {
        for (int d = 20; d >= 0; --d) {
            if (mine[d] != theirs[d]) {
                return Smaller(mine[d], theirs[d], criterion);
            }
        }
        return 0;
    }
    static int Counts(PackedCounts mine, PackedCounts theirs, int criterion) {
        return mine.bits == theirs.bits ? 0 : mine.bits < theirs.bits ? criterion : -1;
    }

    int Conditions() const {
        for (const int c : rules.priority) {
            if (const int r = Condition(c); r != 0) {
                return r;
            }
        }
        return Histogram();
    }

    const A& self;
    const B& other;
    const ScoreRules& rules;
};

// A whole score read as the comparison reads it.
class CompReader {
public:
    explicit CompReader(const Comp& comp) : comp(comp) {}
    std::int64_t Level(int k) const { return comp[k]; }
    int Top() const {
        int k = equalsLevels - 1;
        while (k >= 0 && comp[k] == 0) {
            --k;
        }
        return k;
    }
    bool TopAbove(int limit) const { return Top() > limit; }
    std::int64_t Duplicates() const { return comp[duplicatesCounter]; }
    const std::int64_t* Counts(int kind) const { return &comp.counter[countsCounter + 21 * kind]; }
    std::int64_t Probability() const { return comp[probabilityCounter]; }
    std::int64_t Filter() const { return comp[filterCounter]; }

private:
    const Comp& comp;
};
