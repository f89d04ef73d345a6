// The evaluation of a pools document's lines against its conditions.
#include "vrt/model/lines/lineanalysis.h"

#include "cmn/core/cmnprogress.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <span>

namespace {

// Measures each line against tip, class and probability limits, marks the failing ones and gathers
// the totals over all lines and over the kept ones. One pass writes into the line records and the
// document: equals are prepared on demand, tip counts are checked, probabilities are sorted into
// sixteen classes, and last come the counts that need finished flags. The probability step is a
// document method that the pass calls midway. CheckSettingsChanged copies the current settings
// over those of the last calculation, which the pass reads unless compliance at once is on.
constexpr unsigned char pairFlags = aiCondFailValues[0] | keptDuplicateFlag;

// Copies `from` over `to`; returns whether they differed.
template <typename T> bool takeover(T& to, const T& from) {
    if (to == from) {
        return false;
    }
    to = from;
    return true;
}

// Compares and copies as many values as `from` holds, so `to` must be at least as long.
bool takeoverrange(std::span<int> to, std::span<const int> from) {
    if (std::equal(from.begin(), from.end(), to.begin())) {
        return false;
    }
    std::copy(from.begin(), from.end(), to.begin());
    return true;
}

// All seven probability values of the last calculation take the current ones when any differs.
bool takeprobabilitylimits(TipsDocumentModel& doc) {
    // In each pair, entry 0 belongs to the last calculation and entry 1 is the current value.
    const std::array<std::array<int, 2>*, 7> values{
        &doc.aiProbLimitMin, &doc.aiProbLimitMax, &doc.aiProbMin, &doc.aiProbMax,
        &doc.aiProbMean,     &doc.aiProbLow,      &doc.aiProbHigh};
    if (std::all_of(values.begin(), values.end(),
                    [](const std::array<int, 2>* pair) { return (*pair)[0] == (*pair)[1]; })) {
        return false;
    }
    for (std::array<int, 2>* pair : values) {
        (*pair)[0] = (*pair)[1];
    }
    return true;
}

// The evaluation of every line: its tip and class counts, whether it complies with each
// condition, its probability class, the shares of its tips, and its filter hits.
class LineEvaluator {
public:
    // The request for a preparation is remembered here because PrepareEquals clears the document's
    // flag while later steps still run. A line count of -1 becomes 0, so that the loops and
    // iterator ranges stay empty.
    explicit LineEvaluator(TipsDocumentModel& doc)
        : doc(doc), lines(std::max(doc.iCalcLines, 0)), prepare(doc.bPrepareEquals) {}

    // The order matters: the reset must come before anything sets flags or counts, CountAllTips
    // supplies the divisor for the shares in CheckGroup, ProbabilityClasses sets the probabilities
    // that CheckProbability compares, and the kept failures are counted once all condition flags
    // are set.
    void Run() {
        ResetLines();
        if (prepare) {
            PrepareEquals();
        }
        CountAllTips();
        CheckGroup(0, doc.aulTipMasks);
        CheckGroup(1, doc.aulClassMasksCalc);
        doc.ProbabilityClasses();
        CountKeptTips();
        CheckProbability();
        doc.CountKeptConditionFailures();
        for (int i = 0; i < lines; ++i) {
            doc.apLines[i]->BuildCompareKey();
        }
        doc.CountFilterHits(false);
    }

private:
    // Without a new preparation the pair statistics of the last one stay.
    void ResetLines() {
        for (const auto& record : doc.apLines) {
            // Without a preparation only the two pair flags survive, since nothing in this pass
            // would set the duplicates flag again. The other flags are found anew each time.
            record->cLineFlags = prepare ? 0 : record->cLineFlags & pairFlags;
            record->acCondCounts.fill(0);
            auto& stats = record->aiEqualsStats;
            // Slots 0 to 5 hold the distances from the tip and class limits, 6 to 28 belong to the
            // pair statistics, 29 to the probability and 30 and 31 to the share deviations. The
            // middle range is therefore cleared only before a new preparation, which adds to what
            // it finds.
            std::fill(stats.begin(), stats.begin() + 6, 0);
            std::fill(stats.begin() + 29, stats.end(), 0);
            if (prepare) {
                std::fill(stats.begin() + 6, stats.begin() + 29, 0);
                record->ulEqualsSeen = 0;
                record->ulDuplicatesSeen = 0;
                record->aiDecimationStats.fill(0);
                record->aiDecimationSaved.fill(0);
            }
        }
        // Entry 0 counts the lines with duplicates and is kept together with their flags when no
        // preparation follows.
        std::fill(doc.aiCondFailLines.begin() + (prepare ? 0 : 1), doc.aiCondFailLines.end(), 0);
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            doc.aMatches[m].aiKeptTipCount = {};
            doc.aMatches[m].aiKeptTipCountSaved = {};
        }
    }

    void PrepareEquals() {
        doc.bPrepareEquals = false;
        doc.PrepareEqualsAndDuplicates(doc.bComplianceAtOnce);
        // When the duplicates are not valid, the flags say nothing reliable and the count stays at
        // the 0 set by ResetLines.
        if (doc.equals.bDuplicatesValid) {
            doc.aiCondFailLines[0] = static_cast<int>(
                std::count_if(doc.apLines.begin(), doc.apLines.begin() + lines,
                              [](const auto& line) { return (line->cLineFlags & 1) != 0; }));
        }
    }

    void CountAllTips() {
        totalTips = 0;
        for (int i = 0; i < lines; ++i) {
            totalTips += std::popcount(doc.aulLineMasks[i]);
        }
    }

    // Group 0: tips 1, X, 2; group 1: favourites, neutrals, outsiders.
    void CheckGroup(int group, const std::array<LineMask, 3>& masks) {
        // With compliance at once the lines are held against the current limits, otherwise against
        // those of the last calculation. Each group owns six consecutive values, a minimum and a
        // maximum for each of its three counts, so group 1 starts at index 6.
        const auto& limits = doc.bComplianceAtOnce ? doc.aiCondLimits : doc.aiCondLimitsCalc;
        const int* pairs = limits.data() + 6 * group;
        std::array<long long, 3> sums{};
        for (int i = 0; i < lines; ++i) {
            SystemLine& record = *doc.apLines[i];
            bool fails = false;
            for (int j = 0; j < 3; ++j) {
                const int count = std::popcount(doc.aulLineMasks[i] & masks[j]);
                const int minimum = pairs[2 * j];
                const int maximum = pairs[2 * j + 1];
                record.acCondCounts[3 * group + j] = static_cast<signed char>(count);
                sums[j] += count;
                if (minimum <= count && count <= maximum) {
                    continue;
                }
                // A line is flagged and counted once for the group, however many of its three
                // counts are out of range. This happens whether or not the condition is in force.
                fails = true;
                // The distance to the nearer limit is stored: with limits 3 to 5, a count of 1
                // gives 3 - 1 = 2 and a count of 7 gives 7 - 5 = 2. A first minimum of -1
                // suppresses the distances of the whole group, but not the failure.
                if (pairs[0] != -1) {
                    record.aiEqualsStats[3 * group + j] =
                        minimum - count > 0 ? minimum - count : count - maximum;
                }
            }
            if (fails) {
                record.cLineFlags |= aiCondFailValues[1 + group];
                ++doc.aiCondFailLines[1 + group];
            }
        }
        StoreShareDeviations(group, sums);
    }

    // The largest per-mille deviation of a line's tips (or classes) from the shares of all.
    void StoreShareDeviations(int group, const std::array<long long, 3>& sums) {
        // Without tips there is nothing to divide by, and the deviations stay at the 0 set by
        // ResetLines.
        if (totalTips == 0) {
            return;
        }
        std::array<int, 3> shares{};
        for (int j = 0; j < 3; ++j) {
            shares[j] = div_arr(sums[j] * 1000, totalTips);
        }
        for (int i = 0; i < lines; ++i) {
            SystemLine& record = *doc.apLines[i];
            int largest = 0;
            for (int j = 0; j < 3; ++j) {
                const long long count = record.acCondCounts[3 * group + j];
                // Multiplying by the number of lines treats the line as if all lines were like it,
                // which makes it comparable with the overall share. With 10 lines and 100 tips, of
                // which 50 are of this kind, the share is 500; a line with 7 of them has 7 x 10 x
                // 1000 / 100 = 700, a deviation of 200.
                const int own = div_arr(count * lines * 1000, totalTips);
                largest = std::max(largest, std::abs(shares[j] - own));
            }
            record.aiEqualsStats[30 + group] = largest;
        }
    }

    void CountKeptTips() {
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            Match& match = doc.aMatches[m];
            if (!match.bHasTips) {
                continue;
            }
            for (int i = 0; i < lines; ++i) {
                const unsigned char tip = match.pcTips[i];
                // The tip is used as an index into three counters, so any value above tipAway must
                // be left out.
                if (tip <= tipAway) {
                    match.aiKeptTipCount[tip] += iskept(*doc.apLines[i]) ? 1 : 0;
                    match.aiKeptTipCountSaved[tip] += iskeptinsnapshot(*doc.apLines[i]) ? 1 : 0;
                }
            }
        }
    }

    void CheckProbability() {
        // Index 1 selects the current limits, index 0 those of the last calculation.
        const int which = doc.bComplianceAtOnce ? 1 : 0;
        const long long low = doc.aiProbLimitMin[which];
        const long long high = doc.aiProbLimitMax[which];
        doc.iProbDeviation = 0;
        for (int i = 0; i < lines; ++i) {
            SystemLine& record = *doc.apLines[i];
            const long long probability = record.iProbability;
            if (probability >= low && probability <= high) {
                continue;
            }
            record.cLineFlags |= aiCondFailValues[3];
            ++doc.aiCondFailLines[3];
            // Squaring lets a few distant lines weigh more than many near ones: with limits 300 to
            // 500, a probability of 280 adds 400 and one of 510 adds 100.
            const long long distance = probability < low ? low - probability : probability - high;
            doc.iProbDeviation += distance * distance;
        }
    }

    TipsDocumentModel& doc;
    const int lines;
    const bool prepare;
    int totalTips = 0;
};

// The probability of every line and the sixteen probability classes of the lines.
class ProbabilityClassifier {
public:
    explicit ProbabilityClassifier(TipsDocumentModel& doc)
        : doc(doc), lines(std::max(doc.iCalcLines, 0)),
          scale(probabilityscale(doc.iCalcMatches, doc.iCalcLines)) {
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            const Match& match = doc.aMatches[m];
            // The chances are looked up once per match here, because LineProbabilities needs them
            // for every line. A match without tips or without chances gets -1 throughout and drops
            // out of all sums.
            const bool counts = match.bHasTips && match.HasChances(0);
            for (int tip = 0; tip < 3; ++tip) {
                tipChances[m][tip] = counts ? match.Chance(tip, false) : -1;
            }
        }
    }

    // LineProbabilities must run before the mean and the bounds, as it finds `counted`, `highest`
    // and `lowest`. The bounds must be final before CountClasses assigns the lines.
    void Run() {
        ResetClasses();
        const long long expected = ExpectedSum();
        LineProbabilities();
        const long long perScale = counted / scale;
        // Both the sum and the number of counted tips have been divided by the scale, so it
        // cancels out and the result is the mean chance per counted tip. With scale 10, 2000
        // counted tips and a sum of 80000, the mean is 80000 / 200 = 400.
        const int mean = expected == 0 ? 0 : div_arr(expected, static_cast<int>(perScale));
        SpreadBounds();
        if (doc.aiCondInForceCalc[3] != 0) {
            RespaceAroundLimits();
        }
        CountClasses();
        for (int i = 0; i < lines; ++i) {
            SystemLine& record = *doc.apLines[i];
            // Slot 29 held the probability itself until here; from now on it holds the distance
            // from the mean.
            record.aiEqualsStats[29] =
                static_cast<int>(std::llabs(static_cast<long long>(record.iProbability) - mean));
        }
    }

private:
    void ResetClasses() {
        doc.aiProbClassLines.fill(0);
        doc.aiProbClassKept.fill(0);
        doc.aiProbClassSaved.fill(0);
        // The minimum starts high and the maximum low so that the first line of a class replaces
        // both. A class without lines is left with a minimum above its maximum.
        doc.aiProbClassMin.fill(1000);
        doc.aiProbClassMax.fill(0);
        doc.iProbDisplayMax = 0;
        doc.iProbDisplayMin = 1000;
        doc.iProbClassLinesMax = 0;
    }

    // The chance of a tip at the last calculation; -1 when it does not count.
    int TipChance(int m, unsigned char tip) const {
        return tip <= tipAway ? tipChances[m][tip] : -1;
    }

    // The sum of chance x number of every tip, each term divided by the scale.
    long long ExpectedSum() const {
        long long sum = 0;
        for (int m = 0; m < doc.iCalcMatches; ++m) {
            for (int tip = 0; tip < 3; ++tip) {
                const int chance = tipChances[m][tip];
                if (chance != -1) {
                    // The product is formed in 64 bits and divided term by term, which keeps the
                    // sum small at the price of a rounding loss in each term.
                    sum += static_cast<long long>(doc.aMatches[m].aiTipCount[tip]) * chance / scale;
                }
            }
        }
        return sum;
    }

    // A line whose tips have no chance keeps its probability.
    void LineProbabilities() {
        for (int i = 0; i < lines; ++i) {
            SystemLine& record = *doc.apLines[i];
            long long sum = 0;
            int count = 0;
            for (int m = 0; m < doc.iCalcMatches; ++m) {
                const int chance = TipChance(m, doc.aMatches[m].pcTips[i]);
                if (chance != -1) {
                    sum += chance;
                    ++count;
                }
            }
            // The probability is the mean of the chances of the line's counted tips. A line that
            // keeps its earlier value still takes part in the highest and lowest probability
            // below.
            if (sum != 0 && count != 0) {
                record.iProbability = div_arr(sum, count);
            }
            highest = std::max(highest, record.iProbability);
            lowest = std::min(lowest, record.iProbability);
            counted += count;
            record.aiEqualsStats[29] = record.iProbability;
        }
    }

    // Sixteen classes from the lowest to the highest line probability, widened to the
    // expected low and high probabilities.
    void SpreadBounds() {
        // Equal probabilities would give classes of width zero. A single value of 400 becomes the
        // range 384 to 416, so that the step is 2 if the expected values widen it no further.
        // `highest` must be set first, as it is derived from the unchanged `lowest`.
        if (highest == lowest) {
            highest = lowest + 16;
            lowest -= 16;
        }
        const int mean = doc.aiProbMean[0];
        // The range reaches at least halfway from the mean to the high value and a third of the
        // way to the low one. With mean 400, high 600, low 250 and lines from 380 to 470, it runs
        // from 350 to 500; the step is 9.375, bounds[1] is 359 and bounds[15] is 490.
        const int top = std::max(highest, (mean + doc.aiProbHigh[0]) / 2);
        const int bottom = std::min(lowest, (2 * mean + doc.aiProbLow[0]) / 3);
        const float step = static_cast<float>(top - bottom) * 0.0625f;
        auto& bounds = doc.aiProbClassBound;
        for (int k = 0; k < 16; ++k) {
            bounds[k] = static_cast<int>(static_cast<float>(bottom) + static_cast<float>(k) * step);
        }
        doc.iProbDisplayMin = std::min(lowest, bounds[0]);
        doc.iProbDisplayMax =
            std::max(highest, static_cast<int>(static_cast<float>(bounds[15]) + step - 1));
    }

    // Finds the last class whose lower bound does not exceed the probability, which requires
    // ascending bounds. Values below bounds[0] fall into class 0 and values from bounds[15]
    // upwards into class 15, so the result is always a valid index.
    int ClassOf(int probability) const {
        const auto& bounds = doc.aiProbClassBound;
        int k = 0;
        while (k < 15 && bounds[k + 1] <= probability) {
            ++k;
        }
        return k;
    }

    // With the probability condition in force at the last calculation the classes are spaced
    // anew over the allowed range, as far as the lines reach into it.
    void RespaceAroundLimits() {
        const auto& bounds = doc.aiProbClassBound;
        const int allowedLow = doc.aiProbLimitMin[0];
        const int allowedHigh = doc.aiProbLimitMax[0];
        const int lowestClass = ClassOf(lowest);
        const int highestClass = ClassOf(highest);
        // `below` means that the lower limit lies under the class of the lowest line, `above` that
        // the upper limit lies beyond the class of the highest. When both hold, no limit cuts into
        // the lines and the even spacing stays.
        const bool below = allowedLow < doc.iProbDisplayMin || allowedLow < bounds[lowestClass];
        const bool above = allowedHigh > doc.iProbDisplayMax ||
                           (highestClass <= 14 && allowedHigh >= bounds[highestClass + 1]);
        if (below && above) {
            return;
        }
        Respacing spacing{};
        spacing.startValue = below ? bounds[lowestClass] : allowedLow;
        // A limit that cuts into the lines starts a class of its own. Starting at class 1 or later
        // leaves at least class 0 for the lines below the limit; likewise the end at class 14 or
        // earlier leaves class 15 for those above.
        spacing.startClass = below ? lowestClass : std::max(ClassOf(allowedLow), 1);
        if (allowedHigh > doc.iProbDisplayMax && highestClass == 15) {
            spacing.endValue = doc.iProbDisplayMax;
            spacing.endClass = 15;
        } else if (allowedHigh > doc.iProbDisplayMax ||
                   (highestClass <= 14 && allowedHigh >= bounds[highestClass + 1])) {
            // The upper limit lies beyond the lines, so the range ends with the last value of
            // their highest class. That class is at most 14 here, as class 15 with a limit beyond
            // the display was handled before, which keeps the index within the bounds.
            spacing.endValue = bounds[highestClass + 1] - 1;
            spacing.endClass = highestClass;
        } else {
            spacing.endValue = allowedHigh;
            spacing.endClass = std::min(ClassOf(allowedHigh), 14);
        }
        // When rounding to classes leaves the end before the start, the step would divide by zero
        // or turn negative, so the spacing from SpreadBounds remains.
        if (spacing.endClass >= spacing.startClass) {
            Respace(spacing);
        }
    }

    struct Respacing {
        int startValue;
        int startClass;
        int endValue;
        int endClass;
    };

    void Respace(const Respacing& spacing) {
        auto& bounds = doc.aiProbClassBound;
        // Both ends are inclusive, hence the two additions of 1. From 380 in class 3 to 459 in
        // class 12, the step is 80 / 10 = 8. The classes outside continue with the same step:
        // bounds[0] becomes 356 and bounds[15] becomes 476.
        const float step = static_cast<float>(spacing.endValue - spacing.startValue + 1) /
                           static_cast<float>(spacing.endClass - spacing.startClass + 1);
        for (int k = 0; k < 16; ++k) {
            bounds[k] = static_cast<int>(static_cast<float>(spacing.startValue) +
                                         static_cast<float>(k - spacing.startClass) * step);
        }
        // The two limits are written again as whole numbers, since a rounded step could shift them
        // by one and put a line that just complies into a class outside the limits. In the
        // example, bounds[13] is exactly 460.
        bounds[spacing.startClass] = spacing.startValue;
        if (spacing.endClass < 15) {
            bounds[spacing.endClass + 1] = spacing.endValue + 1;
        }
        doc.iProbDisplayMin = std::min(bounds[0], lowest);
        doc.iProbDisplayMax =
            std::max(static_cast<int>(static_cast<float>(bounds[15]) + step - 1), highest);
    }

    void CountClasses() {
        for (int i = 0; i < lines; ++i) {
            SystemLine& record = *doc.apLines[i];
            const int probability = record.iProbability;
            const int k = ClassOf(probability);
            ++doc.aiProbClassLines[k];
            doc.aiProbClassKept[k] += iskept(record) ? 1 : 0;
            doc.aiProbClassSaved[k] += iskeptinsnapshot(record) ? 1 : 0;
            record.iProbClass = k;
            doc.aiProbClassMin[k] = std::min(doc.aiProbClassMin[k], probability);
            doc.aiProbClassMax[k] = std::max(doc.aiProbClassMax[k], probability);
        }
        doc.iProbClassLinesMax =
            *std::max_element(doc.aiProbClassLines.begin(), doc.aiProbClassLines.end());
    }

    TipsDocumentModel& doc;
    const int lines;
    const int scale;
    // Chance by match and tip at the last calculation, -1 where it does not count.
    std::array<ChanceTriple, maxMatches> tipChances{};
    int highest = 0;
    int lowest = 1000;
    // Number of tips with a chance over all lines, the divisor of the mean.
    long long counted = 0;
};

} // namespace

void TipsDocumentModel::EvaluateLines() {
    // A count of -1 leaves all results untouched, whereas 0 still runs the evaluation and resets
    // the totals.
    if (iCalcLines == -1) {
        return;
    }
    Progress().BeginBusy();
    LineEvaluator(*this).Run();
    Progress().EndBusy();
}

// Also runs inside EvaluateLines, so the busy calls nest and each begin needs its end. It sets the
// probabilities and classes but no failure flags.
void TipsDocumentModel::ProbabilityClasses() {
    Progress().BeginBusy();
    ProbabilityClassifier(*this).Run();
    Progress().EndBusy();
}

void TipsDocumentModel::CountKeptConditionFailures() {
    // With as many kept lines as calculated ones, the kept counts and the kept duplicate flags
    // stay as they are.
    if (iCalcLines == decimation.iKeptLines) {
        return;
    }
    aiCondFailKeptLines.fill(0);
    const int d = equals.iDuplicateMatches;
    for (int i = 0; i < iCalcLines; ++i) {
        SystemLine& record = *apLines[i];
        // The slot for agreement at all d duplicates matches decides, for example slot 34 when d
        // is 13. Before the first preparation d is -1, and no line gets the flag.
        const bool keptDuplicate = d >= 0 && record.aiDecimationStats[21 + d] != 0;
        record.cLineFlags = keptDuplicate ? record.cLineFlags | keptDuplicateFlag
                                          : record.cLineFlags & ~keptDuplicateFlag;
        if (!iskept(record)) {
            continue;
        }
        // The first count uses the kept duplicate flag in place of the general one, which covers
        // all calculated lines.
        const std::array<unsigned char, 4> bits{keptDuplicateFlag, aiCondFailValues[1],
                                                aiCondFailValues[2], aiCondFailValues[3]};
        for (int k = 0; k < 4; ++k) {
            aiCondFailKeptLines[k] += (record.cLineFlags & bits[k]) != 0 ? 1 : 0;
        }
    }
}

bool TipsDocumentModel::CheckSettingsChanged() {
    // Every takeover stands to the left of its `||`, so it runs even when a change has already
    // been found; the other way round, later settings would not be copied. Only the lowest bit of
    // the first entry counts.
    bool changed = takeover(aiCondInForceCalc[0], aiCondInForce[0] & 1);
    for (int k = 1; k < 4; ++k) {
        changed = takeover(aiCondInForceCalc[k], aiCondInForce[k]) || changed;
    }
    for (Match& match : aMatches) {
        // Each match takes over its flag in any case, but this counts as a change only with the
        // duplicates condition in force, by the value just taken over above. The mask is built
        // after the loop because it depends on these flags.
        changed = (match.TakeDuplicatesFlag() && aiCondInForceCalc[0] == 1) || changed;
    }
    BuildDuplicatesMaskCalc();
    for (int group = 0; group < 2; ++group) {
        const bool differs =
            takeoverrange(std::span<int>(aiCondLimitsCalc).subspan(6 * group, 6),
                          std::span<const int>(aiCondLimits).subspan(6 * group, 6));
        // The limits are copied in any case, but a difference matters only while the group's
        // condition is in force. The probability values below count as changed regardless.
        changed = (differs && aiCondInForceCalc[1 + group] != 0) || changed;
    }
    changed = takeprobabilitylimits(*this) || changed;
    changed = takeoverrange(std::span<int>(aiCondEqualsCalc).first(5),
                            std::span<const int>(aiCondEquals).first(5)) ||
              changed;
    changed = takeoverrange(std::span<int>(aiCondOrderCalc).first(5),
                            std::span<const int>(aiCondOrder).first(5)) ||
              changed;
    return changed;
}

// Works with the current chances, unlike ProbabilityClassifier, and leaves the stored probability
// and class of the lines alone. Without lines the result is an inverted range, 1000 to 0.
void TipsDocumentModel::LineProbabilityRange(int& lowest, int& highest) {
    lowest = 1000;
    highest = 0;
    for (int i = 0; i < iCalcLines; ++i) {
        long long sum = 0;
        int count = 0;
        for (int m = 0; m < iCalcMatches; ++m) {
            const Match& match = aMatches[m];
            const int chance =
                match.bHasTips && match.HasChances(1) ? match.Chance(match.pcTips[i], true) : -1;
            if (chance != -1) {
                sum += chance;
                ++count;
            }
        }
        const int mean = div_arr(sum, count);
        // This replaces the distance from the mean that the last evaluation left in slot 29.
        apLines[i]->aiEqualsStats[29] = mean;
        lowest = std::min(lowest, mean);
        highest = std::max(highest, mean);
    }
}
