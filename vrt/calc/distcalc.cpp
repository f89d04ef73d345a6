/*
 * Deals the tips of one round at random and scores the result as pairs of lines with equal tips
 * plus deviations from the conditions. A line is one mask with three bits per match, and the bits
 * stand for positions ordered by chance, not for "1", "X" and "2". The match plan must therefore
 * be set up, by PrepareMatches or CopySetupFromBest, before RunRound deals and scores the lines
 * and goes on to the tries. MapTipsBack turns the positions into tips again, after which the
 * tables by position no longer fit the lines.
 */
#include "vrt/calc/distcalc.h"

#include "vrt/calc/linecount.h"
#include "vrt/calc/orderedpool.h"
#include "vrt/model/filters/vrtfilter.h"
#include "vrt/model/tips/crandom.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

// Match 2, position 1 is bit 7. The one is widened before the shift, as later matches lie beyond
// the bits of an int.
LineMask bitof(int match, int position) {
    return LineMask{1} << (3 * match + position);
}

LineMask matchbits(int match) {
    return LineMask{7} << (3 * match);
}

} // namespace

// Input, state and host are kept as pointers, so they must outlive the calculator.
DistributionCalculator::DistributionCalculator(const CalculationInput& input,
                                               CalculationState& state, CalculationHost& host,
                                               int roundIndex, PairScorerFactory scorer)
    : m_input(&input), m_state(&state), m_host(&host), m_scorer(scorer),
      m_lineCount(input.lineCount), m_matchCount(input.matchCount),
      m_lines(static_cast<std::size_t>(std::max(input.lineCount, 0)), 0), m_roundIndex(roundIndex),
      m_unsuccessfulTries(input.unsuccessfulTries), m_difference(input.difference),
      m_extraTries(input.extraTries) {
    SetUpConditions();
}

void DistributionCalculator::c_srand(unsigned seed) {
    ulSeed = seed;
}

// Turns the input's conditions into the rules of the score comparison and works out the tables
// that depend on them.
void DistributionCalculator::SetUpConditions() {
    m_rules.matchCount = m_matchCount;
    for (int c = 0; c < conditionCount; ++c) {
        // The input holds matches minus allowed equals, so this gives the allowed equals back: 13
        // matches with a limit of 4 allow 9.
        m_equalsLimit[c] = std::max(0, m_matchCount - m_input->conditionLimits[c]);
        m_rules.priority[c] = std::max(0, m_input->priority[c]);
        m_rules.enabled[c] = m_input->enabled[c];
    }
    // FilterFails follows the filters pointer, so the condition is in effect only with a filter
    // set.
    m_rules.enabled[4] = m_input->enabled[4] && m_input->filters != nullptr;
    bool seen = false;
    for (int c = 0; c < conditionCount; ++c) {
        if (!m_rules.enabled[c]) {
            continue;
        }
        // The first condition in effect has no earlier limit to differ from; without `seen` it
        // would be compared with the initial 0. Limits 9 and 9 keep sameLimit, 9 and 8 clear it.
        if (seen && m_equalsLimit[c] != m_rules.maxEqualsLimit) {
            m_rules.sameLimit = false;
        }
        m_rules.anyCondition = seen = true;
        m_rules.maxEqualsLimit = std::max(m_rules.maxEqualsLimit, m_equalsLimit[c]);
    }
    m_rules.duplicatesCompared = true;
    m_tipCountsEnabled = m_rules.enabled[1] || m_rules.enabled[2];
    const auto divisor = static_cast<std::uint64_t>(std::max(m_input->tippedMatchesPerLine, 1));
    // This is 2^32 / 2d rounded up, for DeviationOfSum to multiply by instead of dividing: d = 13
    // gives 165191050. The divisor is at least 1 here, and DeviationOfSum returns before using the
    // factor when there are no such matches.
    m_meanFactor = ((std::uint64_t{1} << 32) + 2 * divisor - 1) / (2 * divisor);
    for (int kind = 0; kind < 2; ++kind) {
        for (int t = 0; t < 3; ++t) {
            for (int count = 0; count <= maxMatches; ++count) {
                const int d = m_rules.enabled[kind + 1] ? CountDeviation(kind, t, count) : 0;
                // One case in counter d, laid out as in PackedCounts: a deviation of 2 sets bit 6.
                // A count within its range adds nothing, and the largest deviation, 20, sets bit
                // 60, which still fits.
                m_packedDeviation[kind][t][count] = d == 0 ? 0 : std::uint64_t{1} << (3 * d);
            }
        }
    }
}

// Fills tables indexed by bit number, 3 * match + position. An entry of m_tipKinds holds a one in
// two of six bytes, bytes 0..2 for the tip and 3..5 for the position, so adding the entries of a
// line's tips yields all six counts at once. It reads m_tipOfPosition and m_chance, which must be
// final by then.
void DistributionCalculator::PrepareTipTables() {
    for (int m = 0; m < maxMatches; ++m) {
        for (int p = 0; p < 3; ++p) {
            m_tipKinds[3 * m + p] =
                std::uint64_t{1} << (8 * m_tipOfPosition[m][p]) | std::uint64_t{1} << (8 * (3 + p));
            m_tipChance[3 * m + p] = m < m_matchCount ? m_chance[m][p] : 0;
        }
    }
}

void DistributionCalculator::PrepareMatches() {
    // All maxMatches entries are reset, so matches beyond the count, and those without chances,
    // have no lines to deal to and keep the plain order of positions.
    for (int m = 0; m < maxMatches; ++m) {
        m_plan[m] = MatchPlan{};
        m_chance[m] = {};
        m_tipOfPosition[m] = {0, 1, 2};
        m_tippedLines[m] = 0;
        m_duplicatesMatch[m] = false;
    }
    m_duplicatesMatchCount = 0;
    m_duplicatesMask = 0;
    for (int m = 0; m < m_matchCount; ++m) {
        const MatchSetup& match = m_input->matches[m];
        if (!match.bHasChances) {
            continue;
        }
        m_plan[m].tipCount = match.aiTarget;
        m_chance[m] = match.aiChance;
        m_tippedLines[m] = static_cast<int>(match.candidateLines.size());
        if (match.bDuplicates) {
            m_duplicatesMatch[m] = true;
            m_duplicatesMask |= matchbits(m);
            ++m_duplicatesMatchCount;
        }
        // Orders the positions by chance, highest first; equal chances stay in their order.
        const auto exchange = [this, m](int a, int b, bool& flag) {
            std::swap(m_chance[m][a], m_chance[m][b]);
            std::swap(m_plan[m].tipCount[a], m_plan[m].tipCount[b]);
            std::swap(m_tipOfPosition[m][a], m_tipOfPosition[m][b]);
            flag = true;
        };
        // Chances 200, 300, 500 pass through 300, 200, 500 and 500, 200, 300 to 500, 300, 200,
        // setting all three flags; m_tipOfPosition ends as 2, 1, 0. MapTipsBack relies on this
        // sequence of exchanges.
        if (m_chance[m][0] < m_chance[m][1]) {
            exchange(0, 1, m_plan[m].swap01);
        }
        if (m_chance[m][0] < m_chance[m][2]) {
            exchange(0, 2, m_plan[m].swap02);
        }
        if (m_chance[m][1] < m_chance[m][2]) {
            exchange(1, 2, m_plan[m].swap12);
        }
    }
    // The masks pick out a line's tips of one kind: if "2" is the favourite of match m, bit 3m
    // belongs to both m_tipMask[2] and m_classMask[0].
    m_tipMask = {};
    m_classMask = {};
    for (int m = 0; m < maxMatches; ++m) {
        for (int p = 0; p < 3; ++p) {
            m_tipMask[m_tipOfPosition[m][p]] |= bitof(m, p);
            m_classMask[p] |= bitof(m, p);
        }
    }
    PrepareTipTables();
}

// Takes the plan over from m_best, which must be set, so that a bit means the same tip in both
// calculators. The tip tables are derived data and are rebuilt last.
void DistributionCalculator::CopySetupFromBest() {
    const DistributionCalculator& best = *m_best;
    m_plan = best.m_plan;
    m_chance = best.m_chance;
    m_duplicatesMatch = best.m_duplicatesMatch;
    m_duplicatesMatchCount = best.m_duplicatesMatchCount;
    m_duplicatesMask = best.m_duplicatesMask;
    m_tipMask = best.m_tipMask;
    m_classMask = best.m_classMask;
    m_tipOfPosition = best.m_tipOfPosition;
    m_tippedLines = best.m_tippedLines;
    PrepareTipTables();
}

// Returns 1 after the tries, or 3 when their result has bit 4 set. When the initial distribution
// leaves nothing to try, it returns 2 if pooling is in effect and no request speaks against more
// rounds, otherwise 3.
int DistributionCalculator::RunRound() {
    if (m_input->fixedStart) {
        // Seeding comes before the first draw of the deal, so that a round repeats exactly.
        c_srand(static_cast<unsigned>(7 + m_roundIndex));
    }
    if (InitialDistribution() == 1) {
        return (ImproveByTries() & 4) != 0 ? 3 : 1;
    }
    const CalculationRequests& requests = m_host->Requests();
    if (!m_input->poolingInEffect) {
        // Without pooling the record is moved to the last round.
        m_state->round = m_input->rounds - 1;
    } else if (!requests.noMoreRounds && !requests.stopCalculation) {
        return 2;
    }
    m_host->RefreshWindow();
    return 3;
}

int DistributionCalculator::InitialDistribution() {
    // DealMatch only sets bits, so tips of an earlier distribution would remain mixed with the new
    // ones.
    std::fill(m_lines.begin(), m_lines.end(), 0);
    if (m_input->nested) {
        BalancedDistribution();
    } else {
        for (int m = 0; m < m_matchCount; ++m) {
            // m_tippedLines is 0 for a match without chances, which makes its list empty and
            // leaves the match without tips.
            const auto candidates = m_input->matches[m].candidateLines.first(m_tippedLines[m]);
            DealMatch(m, candidates, m_plan[m].tipCount, nullptr);
        }
    }
    return FinishInitialDistribution();
}

int DistributionCalculator::FinishInitialDistribution() {
    ScoreAll(true);
    if (!m_input->nested && !m_host->Requests().frozen) {
        m_host->ShowProgress(*this, 0, 1, 0);
    }
    int fixedMatches = 0;
    for (int m = 0; m < m_matchCount; ++m) {
        fixedMatches += m_plan[m].tipCount[1] == 0 ? 1 : 0;
    }
    // The tries need at least two matches whose middle position has lines. Of 13 matches, 11
    // without such lines give 1, and 12 give 2.
    return fixedMatches < m_matchCount - 1 ? 1 : 2;
}

// Deals a match's outsiders and neutrals to lines drawn from the list, then its favourites to
// the lines left, in list order. With the counters of a balanced distribution, each line that
// gets a tip or an empty tip counts it.
void DistributionCalculator::DealMatch(int m, std::span<const int> lines, TipCounts counts,
                                       Balance* counters) {
    OrderedPool pool(lines);
    const auto give = [&](int line, int position) {
        // The match's bits must still be clear in this line, as a second tip would be added to the
        // first.
        m_lines[line] |= bitof(m, position);
        if (counters != nullptr) {
            ++(m_tipOfPosition[m][position] == 0 ? counters->tipsSoFar
                                                 : counters->emptiesSoFar)[line];
        }
    };
    // With counts 5, 3, 2 and ten lines, two outsiders are drawn, then three neutrals, and the
    // five lines left get the favourite. The order of the draws decides which lines a given seed
    // selects. An exhausted pool ends the draws, so c_random never gets a negative bound.
    for (const int position : {2, 1}) {
        for (int i = 0; i < counts[position] && pool.Size() > 0; ++i) {
            give(pool.TakeAt(c_random(pool.Size() - 1)), position);
        }
    }
    const std::vector<int> left = pool.Remaining();
    // Lines beyond the number of favourites stay without a tip at this match.
    const int favourites = std::min(counts[0], static_cast<int>(left.size()));
    for (int i = 0; i < favourites; ++i) {
        give(left[i], 0);
    }
}

// The inverse of m_tipOfPosition. `tip` must be 0..2: another value would give 3, which bitof
// turns into the first bit of the next match.
int DistributionCalculator::PositionOfTip(int m, int tip) const {
    const auto& positions = m_tipOfPosition[m];
    return static_cast<int>(std::find(positions.begin(), positions.end(), tip) - positions.begin());
}

// In the empty-tips run "1" is a line that keeps its tip at a match and "X" an empty tip; every
// line must end with the same numbers of both.
void DistributionCalculator::BalancedDistribution() {
    Balance counters{m_input->tipRange[0][0][1], m_input->tipRange[0][1][1],
                     std::vector<int>(m_lineCount, 0), std::vector<int>(m_lineCount, 0)};
    // Matches without neutrals are counted for every line in advance, so the limits already
    // include them when the other matches are dealt. With swap01 their favourite is "X", an empty
    // tip.
    for (int m = 0; m < m_matchCount; ++m) {
        if (m_plan[m].tipCount[1] == 0) {
            for (int& count : m_plan[m].swap01 ? counters.emptiesSoFar : counters.tipsSoFar) {
                ++count;
            }
        }
    }
    bool failed = false;
    for (int m = 0; m < m_matchCount; ++m) {
        const auto candidates = m_input->matches[m].candidateLines.first(m_tippedLines[m]);
        TipCounts counts = m_plan[m].tipCount;
        if (counts[1] == 0) {
            // No counters are passed, since this match was counted above and would count twice.
            DealMatch(m, candidates, counts, nullptr);
            continue;
        }
        std::vector<int> remaining;
        // ForceBalance must stand before `|| failed`: the other way round, one failure would skip
        // it for the later matches and leave `remaining` empty.
        failed = !ForceBalance(m, candidates, counters, remaining, counts) || failed;
        DealMatch(m, remaining, counts, &counters);
    }
    if (failed) {
        RepairBalance(counters.maxEmpties);
    }
}

// Lines that already have all their tips must get the empty tip, lines that have all their
// empty tips must get a tip; false when a match has no such tip left for one of them.
bool DistributionCalculator::ForceBalance(int m, std::span<const int> candidates, Balance& counters,
                                          std::vector<int>& remaining, TipCounts& counts) {
    bool balanced = true;
    for (const int line : candidates) {
        int tip = -1;
        // A line that has reached both limits is given the empty tip, as this test comes first.
        if (counters.tipsSoFar[line] >= counters.maxTips) {
            tip = 1;
        } else if (counters.emptiesSoFar[line] >= counters.maxEmpties) {
            tip = 0;
        }
        const int position = tip < 0 ? -1 : PositionOfTip(m, tip);
        if (tip >= 0 && counts[position] > 0) {
            // A forced tip is taken from the match's counts, so DealMatch hands out only what is
            // left and the totals of the match hold.
            --counts[position];
            m_lines[line] |= bitof(m, position);
            ++(tip == 0 ? counters.tipsSoFar : counters.emptiesSoFar)[line];
            continue;
        }
        // A line whose required tip has run out joins the draw like an unconstrained one, and the
        // result becomes false so that RepairBalance follows.
        balanced = balanced && tip < 0;
        remaining.push_back(line);
    }
    return balanced;
}

// Moves empty tips from lines with too many to lines with too few, one match at a time, where
// the line with too many has an empty tip and the other a tip.
void DistributionCalculator::RepairBalance(int maxEmpties) {
    // Exchanges the two lower bits of each match with swap01, so that bit 0 is the tip and bit 1
    // the empty tip throughout. Applying it twice restores the lines, which is why it runs again
    // at the end.
    const auto flipFavourites = [this] {
        for (int m = 0; m < m_matchCount; ++m) {
            if (m_plan[m].swap01) {
                for (LineMask& line : m_lines) {
                    const LineMask both = (line >> (3 * m)) & 3;
                    const LineMask flipped = ((both & 1) << 1) | ((both & 2) >> 1);
                    line = (line & ~(LineMask{3} << (3 * m))) | (flipped << (3 * m));
                }
            }
        }
    };
    flipFavourites();
    LineMask emptyBits = 0;
    for (int m = 0; m < m_matchCount; ++m) {
        emptyBits |= bitof(m, 1);
    }
    std::vector<int> empties(m_lineCount);
    for (int i = 0; i < m_lineCount; ++i) {
        empties[i] = std::popcount(m_lines[i] & emptyBits);
    }
    // Each pass brings two lines one step nearer to maxEmpties: 6 and 4 empties with a maximum of
    // 5 become 5 and 5. It ends when no line has too many or none has too few, or when the two
    // lines found have no match to exchange.
    for (;;) {
        const auto few = std::find_if(empties.begin(), empties.end(),
                                      [maxEmpties](int n) { return n < maxEmpties; });
        const auto many = std::find_if(empties.begin(), empties.end(),
                                       [maxEmpties](int n) { return n > maxEmpties; });
        if (few == empties.end() || many == empties.end()) {
            break;
        }
        LineMask& low = m_lines[few - empties.begin()];
        LineMask& high = m_lines[many - empties.begin()];
        int m = 0;
        while (m < m_matchCount && !((high & bitof(m, 1)) && (low & bitof(m, 0)))) {
            ++m;
        }
        if (m == m_matchCount) {
            break;
        }
        // The search made sure that `high` has the empty tip and `low` the tip, so flipping both
        // bits swaps them, and the match keeps its totals.
        const LineMask exchanged = bitof(m, 0) | bitof(m, 1);
        high ^= exchanged;
        low ^= exchanged;
        --*many;
        ++*few;
    }
    flipFavourites();
}

// Codes 1, 2 and 4 are the positions 0, 1 and 2. With all three flags set, the favourite's code 1
// passes the first step unchanged, becomes 4 in the second and stays 4, which is "2". Scoring by
// position has to be done before this call.
void DistributionCalculator::MapTipsBack() {
    // Undoes the ordering of each match's positions, last exchange first; 0 stays empty.
    const auto exchangeCodes = [](int code, int a, int b) {
        return code == a ? b : code == b ? a : code;
    };
    for (LineMask& line : m_lines) {
        LineMask mapped = line;
        for (int m = 0; m < m_matchCount; ++m) {
            int code = static_cast<int>((line >> (3 * m)) & 7);
            if (m_plan[m].swap12) {
                code = exchangeCodes(code, 2, 4);
            }
            if (m_plan[m].swap02) {
                code = exchangeCodes(code, 4, 1);
            }
            if (m_plan[m].swap01) {
                code = exchangeCodes(code, 1, 2);
            }
            mapped = (mapped & ~matchbits(m)) | (static_cast<LineMask>(code) << (3 * m));
        }
        line = mapped;
    }
}

// The opposite direction to MapTipsBack: a line with bits by tip becomes one with bits by
// position, and empty tips stay empty.
LineMask DistributionCalculator::PositionsOfTips(LineMask tips) const {
    LineMask line = 0;
    for (int m = 0; m < m_matchCount; ++m) {
        for (int tip = 0; tip < 3; ++tip) {
            if ((tips & bitof(m, tip)) != 0) {
                line |= bitof(m, PositionOfTip(m, tip));
            }
        }
    }
    return line;
}

// Counts from zero into a local score, then replaces the accepted or the working score as a whole.
void DistributionCalculator::ScoreAll(bool accepted) {
    Comp score;
    for (int i = 0; i < m_lineCount; ++i) {
        AddPairs(i, score);
        if (m_tipCountsEnabled) {
            AddCountDeviations(m_lines[i], score);
        }
        if (m_rules.enabled[3]) {
            score[probabilityCounter] += ProbabilityDeviation(m_lines[i]);
        }
        if (m_rules.enabled[4]) {
            score[filterCounter] += FilterFails(m_lines[i]) ? 1 : 0;
        }
    }
    (accepted ? m_accepted : m_working) = score;
}

void DistributionCalculator::AddPairs(int line, Comp& score) const {
    // Only later lines are compared, so each pair counts once: 10 lines make 45 pairs. For the
    // last line the span is empty.
    const auto later = std::span<const LineMask>(m_lines).subspan(line + 1);
    CountPairs(later, m_lines[line], score.counter.data());
    if (m_rules.enabled[0]) {
        score[duplicatesCounter] +=
            CountDuplicatePairs(later, m_lines[line], m_duplicatesMask, m_duplicatesMatchCount);
    }
}

void DistributionCalculator::AddCountDeviations(LineMask line, Comp& score) const {
    for (int kind = 0; kind < 2; ++kind) {
        if (!m_rules.enabled[kind + 1]) {
            continue;
        }
        const std::array<int, 3> counts = CountTips(line, kind == 0 ? m_tipMask : m_classMask);
        for (int t = 0; t < 3; ++t) {
            if (const int d = CountDeviation(kind, t, counts[t]); d != 0) {
                // A count of 7 "X" with a range of 3..5 has d = 2 and raises counter 24; the same
                // for neutrals raises counter 45. Cases within the range are not counted.
                ++score[countsCounter + 21 * kind + d];
            }
        }
    }
}

// The cap at 20 keeps a deviation within the 21 counters of its kind.
int DistributionCalculator::CountDeviation(int kind, int t, int count) const {
    const auto [minimum, maximum] = m_input->tipRange[kind][t];
    if (count < minimum) {
        return std::min(minimum - count, 20);
    }
    return count > maximum ? std::min(count - maximum, 20) : 0;
}

std::int64_t DistributionCalculator::ProbabilityDeviation(LineMask line) const {
    return DeviationOfSum(ChanceSum(line, ~LineMask{0}));
}

// Adds the chances of the line's tips at the matches whose lowest bit is set in `matches`. The
// chances are stored by position, so the line must be too.
std::int64_t DistributionCalculator::ChanceSum(LineMask line, LineMask matches) const {
    std::int64_t sum = 0;
    // The lowest bit of every match asked for.
    LineMask firsts = matches & everyMatchLowBit & ((LineMask{1} << (3 * m_matchCount)) - 1);
    for (; firsts != 0; firsts &= firsts - 1) {
        const int shift = std::countr_zero(firsts);
        const LineMask bits = (line >> shift) & 7;
        // One tip, not an empty tip (nor more than one).
        if (bits != 0 && (bits & (bits - 1)) == 0) {
            // Code 4 at shift 6 is position 2 of match 2 and adds m_chance[2][2].
            sum += m_chance[shift / 3][std::countr_zero(bits)];
        }
    }
    return sum;
}

std::int64_t DistributionCalculator::DeviationOfSum(std::int64_t sum) const {
    // Without a match tipped in every line there is no line probability to judge.
    const int divisor = m_input->tippedMatchesPerLine;
    if (divisor == 0) {
        return 0;
    }
    // The rounded mean of a sum of chances, which lie in 0..1000, is floor((2 sum + d) / 2d): the
    // product with ceil(2^32 / 2d) exceeds that quotient by less than 1 / 2d for every numerator
    // below 2^32 / (2d)^2, which 2 * 20 * 1000 + 20 is.
    constexpr std::int64_t largestSum = maxMatches * 1000;
    // With d = 13 a sum of 5850 gives 11713 / 26, rounded down to 450. Sums or divisors outside
    // the proven range take the plain division.
    const std::int64_t value =
        sum >= 0 && sum <= largestSum && divisor <= maxMatches
            ? static_cast<std::int64_t>(
                  static_cast<std::uint64_t>(2 * sum + divisor) * m_meanFactor >> 32)
            : div_arr(sum, divisor);
    // The distance is squared, so one line far outside weighs more than several slightly outside:
    // a value of 397 with a minimum of 400 adds 9.
    const std::int64_t below = m_input->probabilityMin - value;
    const std::int64_t above = value - m_input->probabilityMax;
    return below > 0 ? below * below : above > 0 ? above * above : 0;
}

// Needs a filter set; ScoreAll calls it only with condition 4 in effect, which SetUpConditions
// ties to one.
bool DistributionCalculator::FilterFails(LineMask line) const {
    FilterBits bits{};
    for (int m = 0; m < m_matchCount; ++m) {
        const LineMask code = (line >> (3 * m)) & 7;
        if (code != 0 && (code & (code - 1)) == 0) {
            const int position = std::countr_zero(code);
            // The low half of the byte holds the tip, the high half its position: "2" as the
            // favourite gives 0x14. An empty tip leaves 0.
            bits[m] = static_cast<unsigned char>((1 << m_tipOfPosition[m][position]) |
                                                 (0x10 << position));
        }
    }
    return m_input->filters->AnyMatches(bits, m_matchCount);
}

// Negative means this distribution is better than `best`. Its own violation is tested first, so
// when both violate a condition it counts as worse. Both special values stay one short of the
// extremes returned below.
int DistributionCalculator::DifferenceToBest(const DistributionCalculator& best) const {
    if (m_accepted.ViolatesConditions(m_rules.enabled)) {
        return 2147483646;
    }
    if (best.m_accepted.ViolatesConditions(m_rules.enabled)) {
        return -2147483647;
    }
    for (int k = m_matchCount; k >= 0; --k) {
        const auto mine = m_accepted[k];
        const auto theirs = best.m_accepted[k];
        // The highest level at which either score has pairs decides alone: 12 pairs against 15
        // give -3, and 12 against 12 give 0 whatever lies below. If only one score has pairs
        // there, the other is better by the widest margin.
        if (mine != 0 || theirs != 0) {
            if (mine == 0) {
                return INT_MIN;
            }
            if (theirs == 0) {
                return INT_MAX;
            }
            return static_cast<int>(std::clamp<std::int64_t>(mine - theirs, INT_MIN, INT_MAX));
        }
    }
    return 0;
}
