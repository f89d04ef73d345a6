// The ranks of the tips and the limits of the conditions of a pools document.
#include "vrt/model/lines/lineanalysis.h"

#include "cmn/core/cmnprogress.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/tiparith.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace {

// The tip of rank r at each of the first `count` matches, -1 beyond.
std::array<LineMask, 3> classmasks(const std::array<TipCounts, maxMatches>& ranks, int count) {
    std::array<LineMask, 3> masks{};
    for (int rank = 0; rank < 3; ++rank) {
        std::array<int, maxMatches> tips{};
        // Matches from `count` on keep -1 and therefore set no bit in the mask.
        tips.fill(-1);
        for (int m = 0; m < count; ++m) {
            // Turns the table around, from rank by tip to tip by rank: with ranks {1, 0, 2}, rank
            // 0 is found at position 1, the draw. This needs each rank once per match, as ranksof
            // provides.
            tips[m] = static_cast<int>(std::find(ranks[m].begin(), ranks[m].end(), rank) -
                                       ranks[m].begin());
        }
        masks[rank] = createcoltip(tips);
    }
    return masks;
}

// Inverts a list of tips by rank into ranks by tip: {2, 0, 1} becomes {1, 2, 0}.
TipCounts ranksof(const std::array<int, 3>& order) {
    TipCounts ranks{};
    for (int rank = 0; rank < 3; ++rank) {
        ranks[order[rank]] = rank;
    }
    return ranks;
}

// A pair of a tip or class condition from the count form into the percent form and back.
// The count form holds the maximum as its distance from the tips per line.
class RangeConversion {
public:
    RangeConversion(float mean, int tipsPerLine) : mean(mean), tipsPerLine(tipsPerLine) {}

    // The percentage is how far the limit lies from the mean on the way to its extreme. With mean
    // 4 and 12 tips per line, a minimum of 1 gives 3 / 4 = 75; a maximum held as distance 3 gives
    // (8 - 3) / 8, rounded to 63.
    void ToPercent(int& minimum, int& maximum) const {
        const float room = static_cast<float>(tipsPerLine) - mean;
        minimum = percentof(mean - static_cast<float>(clampedcount(minimum)), mean);
        maximum = percentof(room - static_cast<float>(clampedcount(maximum)), room);
    }

    // Undoes ToPercent up to rounding: with mean 4 of 12, 75 and 63 per cent lead back to the
    // counts 1 and 3.
    void ToCounts(int& minimum, int& maximum) const {
        const float room = static_cast<float>(tipsPerLine) - mean;
        minimum = countof(mean, std::clamp(minimum, 0, 100));
        maximum = countof(room, std::clamp(maximum, 0, 100));
    }

private:
    int clampedcount(int value) const { return std::max(std::min(value, tipsPerLine), 0); }

    // A share of nothing leaves the widest setting.
    static int percentof(float part, float whole) {
        // Happens when the mean is 0 or equals the tips per line; dividing would give a value that
        // has no integer form.
        if (whole == 0.0f) {
            return 100;
        }
        const double percent = static_cast<double>(part / whole) * 100.0 + 0.5;
        // A limit on the wrong side of the mean gives a negative share and becomes 0; the half
        // added before rounds to the nearest whole.
        return static_cast<int>(std::clamp(percent, 0.0, 100.0));
    }

    static int countof(float whole, int percent) {
        return static_cast<int>(static_cast<double>(whole) / 100.0 * (100 - percent) + 0.5);
    }

    const float mean;
    const int tipsPerLine;
};

// The allowed line probabilities of the last calculation (0) or of the current settings (1).
class ProbabilityLimits {
public:
    ProbabilityLimits(TipsDocumentModel& doc, int which)
        : doc(doc), which(which), matches(which == 0 ? doc.iCalcMatches : doc.iMatches),
          lines(which == 0 ? doc.iCalcLines : doc.iLines), scale(probabilityscale(matches, lines)) {
    }

    // The steps build on each other: the records give the sums, dropped records are zeroed before
    // the means are taken, and the limits read the means back from the document. The sums only
    // grow, so an object serves for one call.
    void Compute() {
        CollectRecords();
        DropMissingMatches();
        StoreMeans();
        StoreLimits();
    }

private:
    // A match's lowest and highest chance among its tips; marked when it has fewer tips than
    // lines (empty tips).
    struct Record {
        bool marked;
        int lowest;
        int highest;
    };

    void CollectRecords() {
        for (int m = 0; m < matches; ++m) {
            const Match& match = doc.aMatches[m];
            // The last calculation goes by the tips that the lines contain, the current settings
            // by the target counts.
            const ChancePair& pair = which == 0 ? match.aiChanceCalc : match.aiChance;
            if (pair[0] != -1) {
                AddMatch(chancetriple(pair), which == 0 ? match.aiTipCount : match.aiTargetCount);
            }
        }
    }

    // The draw is skipped, and with it the away tip, when its chance is unset; so is the away
    // tip alone. Unset counts count as no tip.
    void AddMatch(const ChanceTriple& chances, const TipCounts& counts) {
        const int tips = chances[1] == -1 ? 1 : (chances[2] == -1 ? 2 : 3);
        long long own = 0;
        Record record{false, INT_MAX, INT_MIN};
        for (int tip = 0; tip < tips; ++tip) {
            const long long count = std::max(counts[tip], 0);
            // Scaled down by the same factor that StoreMeans applies to the tip count, so the
            // quotient keeps its size.
            sum += count * chances[tip] / scale;
            own += count;
            // A tip that no line uses does not widen the span: chances 500, 300, 200 with counts
            // 600, 400, 0 give lowest 300 and highest 500.
            if (count > 0) {
                record.lowest = std::min(record.lowest, chances[tip]);
                record.highest = std::max(record.highest, chances[tip]);
            }
        }
        tipCount += own;
        // Still INT_MAX when no tip has a count; such a match leaves no record and so takes no
        // part in the averages.
        if (record.lowest != INT_MAX) {
            record.marked = own < lines;
            records.push_back(record);
        }
    }

    // The empty tips make up whole matches without tips: the lowest and highest chances of
    // that many matches with empty tips do not count.
    void DropMissingMatches() {
        // Only whole matches count: 12 records at 100 lines could hold 1200 tips, and with 950
        // present the 250 missing make 2.
        const long long missing =
            lines > 0 ? (static_cast<long long>(records.size()) * lines - tipCount) / lines : 0;
        // Brings the matches with empty tips to the front, where the sorted values are written
        // back and the first ones dropped.
        const auto firstUnmarked = std::stable_partition(
            records.begin(), records.end(), [](const Record& record) { return record.marked; });
        std::vector<int> lowest;
        std::vector<int> highest;
        for (auto record = records.begin(); record != firstUnmarked; ++record) {
            lowest.push_back(record->lowest);
            highest.push_back(record->highest);
        }
        // The two lists are sorted apart and in opposite directions, so that dropping from the
        // front leaves the widest span. Lowest chances 200, 350, 100 and highest 500, 600, 450
        // lose 350 and 450 when one match is missing. A record may afterwards pair values of two
        // matches.
        std::sort(lowest.begin(), lowest.end(), std::greater<>());
        std::sort(highest.begin(), highest.end());
        for (std::size_t i = 0; i < lowest.size(); ++i) {
            records[i].lowest = lowest[i];
            records[i].highest = highest[i];
        }
        // A marked match has at least one tip and so lacks fewer than `lines`; the loop therefore
        // ends within the marked records.
        for (std::size_t i = 0; i < records.size() && static_cast<long long>(i) < missing; ++i) {
            records[i].lowest = 0;
            records[i].highest = 0;
        }
    }

    void StoreMeans() {
        long long lowSum = 0;
        long long highSum = 0;
        int counted = 0;
        for (const Record& record : records) {
            // Zero is the sign of a dropped record, which also keeps it out of the divisor.
            if (record.lowest > 0) {
                lowSum += record.lowest;
                highSum += record.highest;
                ++counted;
            }
        }
        // Without usable chances fixed per mille values stand in, and the divisions below are not
        // reached with a count of 0.
        if (sum == 0 || counted == 0) {
            doc.aiProbLow[which] = 250;
            doc.aiProbHigh[which] = 500;
            doc.aiProbMean[which] = 400;
            return;
        }
        doc.aiProbLow[which] = div_arr(lowSum, counted);
        doc.aiProbHigh[which] = div_arr(highSum, counted);
        doc.aiProbMean[which] = div_arr(sum, static_cast<int>(tipCount / scale));
    }

    void StoreLimits() {
        const int mean = doc.aiProbMean[which];
        const int low = doc.aiProbLow[which];
        const int high = doc.aiProbHigh[which];
        // The limits stay at least 5 per mille away from the mean where 0 and 1000 permit it: a
        // mean of 400 gives 395 and 405 as the innermost settings.
        const int t = std::max(mean - 5, 0);
        const int u = std::min(mean + 5, 1000);
        if (doc.bProbPerMille) {
            // std::clamp needs its lower bound not above its upper one. With low 398 and mean 400,
            // t is 395, so the bound is raised to 398 and the limit can only be 398.
            doc.aiProbLimitMin[which] = std::clamp(doc.aiProbMin[which], low, std::max(t, low));
            doc.aiProbLimitMax[which] = std::clamp(doc.aiProbMax[which], std::min(u, high), high);
            return;
        }
        // 0 per cent stays at t and 100 reaches the low average: with t 395, low 250 and 40 per
        // cent the limit is 395 - 58 = 337. The upper limit moves from u to high in the same way.
        doc.aiProbLimitMin[which] =
            t - div_arr(static_cast<long long>(t - low) * doc.aiProbMin[which], 100);
        doc.aiProbLimitMax[which] =
            u + div_arr(static_cast<long long>(high - u) * doc.aiProbMax[which], 100);
    }

    TipsDocumentModel& doc;
    const int which;
    const int matches;
    const int lines;
    // Members are initialised in the order of declaration, and the scale is computed from matches
    // and lines, so it has to stay below them.
    const int scale;
    long long sum = 0;
    long long tipCount = 0;
    std::vector<Record> records;
};

// The per-line limits of the tip (group 0) and the class condition (group 1).
class GroupLimits {
public:
    GroupLimits(TipsDocumentModel& doc, int group) : doc(doc), group(group) {}

    // Converts the ranges to the application's form and computes the limits; returns whether
    // they restrict the lines at all.
    bool Compute() {
        // The target sums hold three tips followed by three ranks, so group 1 begins at index 3.
        const auto first = doc.aiTargetSum.begin() + 3 * group;
        const int sum = std::accumulate(first, first + 3, 0);
        bool restricts = false;
        for (int j = 0; j < 3; ++j) {
            const int p = 3 * group + j;
            // 480 target tips in 100 lines give a mean of 4.8. Without targets or lines, each tip
            // is taken to get a third of the matches.
            const float mean =
                sum > 0 && doc.iLines > 0
                    ? static_cast<float>(doc.aiTargetSum[p]) / static_cast<float>(doc.iLines)
                    : static_cast<float>(TippedMatches()) / 3.0f;
            doc.afCondMean[p] = mean;
            // Has to precede Limits, which reads the range in the application's form.
            ConvertRange(p, mean);
            const auto [minimum, maximum] = Limits(p, mean);
            doc.aiCondLimits[2 * p] = minimum;
            doc.aiCondLimits[2 * p + 1] = maximum;
            // One narrowed limit among the three tips or ranks is enough; 0 up to the tips per
            // line leaves all lines possible.
            restricts = restricts || minimum != 0 || maximum != doc.iTipsPerLine;
        }
        return restricts;
    }

private:
    int TippedMatches() const {
        // With pooling, the floating matches take the place of the pooled ones: 14 matches with 4
        // pooled and 2 floating count as 12.
        return doc.bPooling ? doc.iMatches - doc.iPooledMatches + doc.iFloatingMatches
                            : doc.iMatches;
    }

    void ConvertRange(int p, float mean) {
        // The document's flag tells the form its ranges are in, the application's flag the form
        // wanted. Converting again for equal flags would spoil the values.
        if (doc.bCondAsCounts == doc.bAppCondAsCounts) {
            return;
        }
        const RangeConversion conversion(mean, doc.iTipsPerLine);
        int& minimum = doc.aiCondRange[2 * p];
        int& maximum = doc.aiCondRange[2 * p + 1];
        if (doc.bCondAsCounts) {
            conversion.ToPercent(minimum, maximum);
        } else {
            conversion.ToCounts(minimum, maximum);
        }
    }

    CountRange Limits(int p, float mean) const {
        // Before there are tips per line, the number of matches that can have a tip serves as the
        // upper end.
        const int top = doc.iTipsPerLine > 0 ? doc.iTipsPerLine : TippedMatches();
        return tipcountlimits(mean, doc.aiCondRange[2 * p], doc.aiCondRange[2 * p + 1], top,
                              doc.bAppCondAsCounts);
    }

    TipsDocumentModel& doc;
    const int group;
};

// Duplicates: 1 restricts a calculation, 2 only the existing lines can be tested, 3 both.
int duplicatesinforce(const TipsDocumentModel& doc) {
    if (!doc.abCondEnabled[0] || doc.iMatches <= 0) {
        return 0;
    }
    const auto first = doc.aMatches.begin();
    const auto last = first + doc.iMatches;
    const auto duplicates = std::count_if(
        first, last, [](const Match& match) { return match.HasChances(1) && match.bDuplicates; });
    const auto withChances =
        std::count_if(first, last, [](const Match& match) { return match.HasChances(1); });
    int inForce = 0;
    int tested = 2;
    // Duplicates at a single match restrict nothing. If all matches with chances have them, a tip
    // or class condition must be in force as well, so entries 1 and 2 have to be set before this
    // is called.
    if (duplicates >= 2 &&
        (duplicates < withChances || doc.aiCondInForce[1] != 0 || doc.aiCondInForce[2] != 0)) {
        inForce = 1;
        tested = 3;
    }
    const bool tipsAtDuplicates = std::any_of(
        first, last, [](const Match& match) { return match.bHasTips && match.bDuplicates; });
    // With tips at duplicate matches the result is 2 or 3, otherwise 0 or 1.
    return doc.bHasDistribution && tipsAtDuplicates ? tested : inForce;
}

bool probabilityinforce(const TipsDocumentModel& doc) {
    // The neutral pair is the widest setting in the form in use; only a departure from it puts the
    // condition in force.
    const std::array<int, 2> neutral =
        doc.bProbPerMille ? std::array<int, 2>{0, 1000} : std::array<int, 2>{100, 100};
    return doc.abCondEnabled[3] &&
           (doc.aiProbMin[1] != neutral[0] || doc.aiProbMax[1] != neutral[1]);
}

} // namespace

ChanceTriple chancetriple(const ChancePair& chances) {
    // The draw takes what is left of 1000 per mille: {450, 250} becomes {450, 300, 250}.
    return {chances[0], 1000 - chances[0] - chances[1], chances[1]};
}

int conditionminimum(float mean, int percent, int top) {
    const double average = mean;
    // When the mean reaches the top, there is no room for lines with fewer tips, and the
    // percentage does not matter.
    if (average > top - 1e-6) {
        return top;
    }
    const int least = static_cast<int>((100 - percent) * (average / 100) + 0.5);
    // Rounding may lift the minimum above the mean, which not all lines could meet: mean 4.6 at 0
    // per cent rounds to 5 and is taken back to 4.
    return least - average > 1e-6 ? least - 1 : least;
}

int conditionmaximum(float mean, int percent, int top) {
    const double average = mean;
    // A mean of 0 means that no line has the tip, so the maximum is 0 at any percentage.
    if (average >= -1e-7 && average <= 1e-7) {
        return 0;
    }
    const float room = static_cast<float>(top) - mean;
    const int most = static_cast<int>(percent * (static_cast<double>(room) / 100) + average + 0.5);
    // Keeps the maximum from falling below the mean: 4.4 at 0 per cent rounds to 4 and is raised
    // to 5. At 50 per cent of a top of 12 it is 3.8 + 4.4 + 0.5, thus 8.
    return average - most > 1e-6 ? most + 1 : most;
}

CountRange tipcountlimits(float mean, int first, int second, int top, bool asCounts) {
    if (!asCounts) {
        return {conditionminimum(mean, first, top), conditionmaximum(mean, second, top)};
    }
    const double average = mean;
    // `second` is the distance from the top, and the mean always stays inside: with mean 4.4, top
    // 12, first 6 and second 9 the limits are 4 and 5, not 6 and 3. The small offsets let a mean
    // just off a whole number count as whole.
    return {std::min(first, static_cast<int>(average + 1e-7)),
            std::max(top - second, static_cast<int>(average + 0.9999999))};
}

LineMask createcoltip(const std::array<int, maxMatches>& tips) {
    LineMask mask = 0;
    for (int m = 0; m < maxMatches; ++m) {
        if (tips[m] >= 0 && tips[m] <= 2) {
            // Three bits per match, lowest first: tip 1 of match 2 sets bit 7. The 1 has the
            // mask's type, since an int could not be shifted far enough for the later matches.
            mask |= LineMask{1} << (3 * m + tips[m]);
        }
    }
    return mask;
}

int probabilityscale(int matches, int lines) {
    const long long products = 1000LL * lines;
    // Dividing instead of multiplying keeps the test itself from overflowing; the check for
    // matches comes first to avoid a division by 0.
    if (matches <= 0 || INT_MAX / matches >= products) {
        return 1;
    }
    // The factor is one over 2 to the 31st, so this counts how often the largest sum exceeds an
    // int: 12 matches with 500000 lines give 6e9, or 2.79, and the scale becomes 3.
    const float scaled =
        static_cast<float>(matches) * 4.656612873e-10f * 1000.0f * static_cast<float>(lines);
    return static_cast<int>(scaled) + 1;
}

void TipsDocumentModel::ClassifyTips() {
    aiTargetSum.fill(0);
    for (int m = 0; m < iMatches; ++m) {
        Match& match = aMatches[m];
        const auto order = tipsbychance(chancetriple(match.aiChance));
        aiRankTable[m] = ranksof(order);
        match.aiTipRank = aiRankTable[m];
        match.CalcTargetTipCounts();
        const TipCounts& targets = match.aiTargetCount;
        // A match without target counts keeps its rank but adds nothing to the sums.
        if (targets[0] == -1) {
            continue;
        }
        for (int i = 0; i < 3; ++i) {
            aiTargetSum[i] += targets[i];
            // The same counts again, by rank: with order {1, 0, 2} and targets {30, 60, 10}, the
            // rank sums grow by 60, 30 and 10.
            aiTargetSum[3 + i] += targets[order[i]];
        }
    }
    const int tips = aiTargetSum[0] + aiTargetSum[1] + aiTargetSum[2];
    // Whole tips only: 1190 tips in 100 lines give 11. The condition limits below depend on this
    // value.
    iTipsPerLine = iLines > 0 ? tips / iLines : 0;
    if (!bTemporary) {
        CalcConditionLimits();
    }
    aulClassMasks = classmasks(aiRankTable, iMatches);
}

void TipsDocumentModel::ClassifyTipsAtLastCalculation() {
    // Ranks by the chances of the last calculation, kept in tables of their own so that the
    // existing lines can be judged after the chances were edited.
    for (int m = 0; m < iCalcMatches; ++m) {
        aiRankTableCalc[m] = ranksof(tipsbychance(chancetriple(aMatches[m].aiChanceCalc)));
    }
    aulClassMasksCalc = classmasks(aiRankTableCalc, iCalcMatches);
}

// The order matters: the tip and class conditions come first because the duplicates look at their
// entries, and the document's form flag is set after both groups have been converted. Set earlier,
// it would leave ranges unconverted.
void TipsDocumentModel::CalcConditionLimits() {
    Progress().BeginBusy();
    aiCondInForce.fill(0);
    for (int group = 0; group < 2; ++group) {
        const bool restricts = GroupLimits(*this, group).Compute();
        // The limits are computed for a disabled condition too; only its entry here stays 0.
        aiCondInForce[1 + group] = abCondEnabled[1 + group] && restricts ? 1 : 0;
    }
    aiCondInForce[0] = duplicatesinforce(*this);
    CalcProbabilityLimits();
    aiCondInForce[3] = probabilityinforce(*this) ? 1 : 0;
    bCondAsCounts = bAppCondAsCounts;
    Progress().EndBusy();
}

void TipsDocumentModel::CalcProbabilityLimits() {
    ProbabilityLimits(*this, 0).Compute();
    ProbabilityLimits(*this, 1).Compute();
}
