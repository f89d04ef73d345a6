/*
 * A plain, exhaustive potential search that serves as the yardstick in the tests. It walks every
 * combination of the searched results, compares each with all lines and files it by the highest
 * number of correct tips, separately for all lines and for those not removed, and for complying
 * and failing results. Beside these counts it keeps the best and the worst distribution of correct
 * tips. Run first prepares the conditions and step masks, then loops over the results, and a last
 * step merges the complying figures into the columns for every result.
 */
#include "tests/vrt/potential/referencesearch.h"

#include "vrt/calc/popcountclones.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/tips/tipbits.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// Match m owns bits 3m to 3m + 2 of a LineMask, so 20 matches take 60 bits.
constexpr int maskBits = 3;

// Serves a single Run: linesDiffer is only ever raised, so a second Run could inherit it from the
// first.
class ReferenceSearch {
public:
    ReferenceSearch(TipsDocumentModel& doc, const PotentialPace& pace) : doc(doc), pace(pace) {}

    unsigned Run();

private:
    void PrepareComplianceCheck();
    bool ResultCompliesToConditions(LineMask result, int changedTop);
    // A condition counts only if it is both searched and offered. The mean chance also needs a
    // match with tips, since it divides by their number, so iChanceMatches must be set before the
    // first call.
    bool Tested(int k) const {
        return doc.psSearched.abConditions[k] && doc.psOffered.abConditions[k] &&
               (k != 2 || iChanceMatches > 0);
    }
    void CountLines(LineMask result);

    TipsDocumentModel& doc;
    const PotentialPace pace;
    int matches = 0;
    int lines = 0;

    // The compliance context.
    std::array<int, 12> aiComplianceLimits{};
    // Indices into maskSets.
    int iTipMaskSet = 0;
    int iClassMaskSet = 1;
    std::array<std::array<LineMask, 3>, 3> maskSets{};
    std::array<std::array<int, 4>, maxMatches> aiMatchChances{};
    int iChanceMatches = 0;
    int iProbabilityMin = 0;
    int iProbabilityMax = 0;
    // Entry m is the sum of the chances from match m up to the last one under the current result.
    // The extra entry at the end stays 0.
    std::array<int, maxMatches + 1> aiChanceSums{};
    std::array<int, maxMatches> aiMatchShift{};
    const FilterSet* pComplianceFilters = nullptr;

    std::vector<unsigned char> removed;
    // True once a line is removed. Until then the figures for kept lines are those for all lines.
    bool linesDiffer = false;
    // Entry k is the number of lines with k correct tips for the current result.
    std::array<int, maxMatches + 1> allHistogram{};
    std::array<int, maxMatches + 1> keptHistogram{};
    int allMaximum = 0;
    int keptMaximum = 0;
};

// A result has one bit set per match, so the bits it shares with a line's mask are that line's
// correct tips. The kept figures are left alone when no line is removed.
POPCOUNT_CLONES
void countlines(const LineMask* masks, int lines, const unsigned char* removed, bool linesDiffer,
                LineMask result, int* all, int* kept, int& allMaximum, int& keptMaximum) {
    for (int i = 0; i < lines; ++i) {
        const int k = std::popcount(masks[i] & result);
        ++all[k];
        allMaximum = std::max(allMaximum, k);
        if (linesDiffer && removed[i] == 0) {
            ++kept[k];
            keptMaximum = std::max(keptMaximum, k);
        }
    }
}

void ReferenceSearch::CountLines(LineMask result) {
    allHistogram.fill(0);
    keptHistogram.fill(0);
    allMaximum = 0;
    keptMaximum = 0;
    countlines(doc.aulShownMasks.data(), lines, removed.data(), linesDiffer, result,
               allHistogram.data(), keptHistogram.data(), allMaximum, keptMaximum);
    // Only the maximum is carried over. The kept histogram stays empty, so Run must not use it in
    // this case.
    if (!linesDiffer) {
        keptMaximum = allMaximum;
    }
}

// Chooses limits, class masks, chances and filters by bComplianceAtOnce. Needs matches to be set
// already.
void ReferenceSearch::PrepareComplianceCheck() {
    const bool current = doc.bComplianceAtOnce;
    aiComplianceLimits = current ? doc.aiCondLimits : doc.aiCondLimitsCalc;
    iTipMaskSet = 0;
    iClassMaskSet = current ? 1 : 2;
    maskSets = {doc.aulTipMasks, doc.aulClassMasks, doc.aulClassMasksCalc};
    for (auto& chances : aiMatchChances) {
        chances.fill(0);
    }
    for (int m = 0; m < matches; ++m) {
        const Match& match = doc.aMatches[m];
        // Such a match keeps zeros and adds nothing to the sum, just as it is left out of
        // iChanceMatches.
        if (!match.bHasTips) {
            continue;
        }
        aiMatchChances[m][0] = std::max(match.Chance(tipHome, current), 0);
        aiMatchChances[m][2] = std::max(match.Chance(tipAway, current), 0);
        // The draw gets the rest of 1000: 500 and 200 leave 300.
        aiMatchChances[m][1] = 1000 - aiMatchChances[m][0] - aiMatchChances[m][2];
    }
    iProbabilityMin = doc.aiProbLimitMin[current ? 1 : 0];
    iProbabilityMax = doc.aiProbLimitMax[current ? 1 : 0];
    pComplianceFilters = &doc.FiltersInForce();
}

// Returns at the first condition that fails. The chance sums must come before any such return,
// because changedTop only describes the step from the previous result; a skipped update would
// leave the later sums wrong.
bool ReferenceSearch::ResultCompliesToConditions(LineMask result, int changedTop) {
    if (Tested(2)) {
        if (changedTop >= 0) {
            // Matches above changedTop have kept their result, so their sum can be reused.
            for (int m = changedTop; m >= 0; --m) {
                const int code = g_bcErgConv[(result >> aiMatchShift[m]) & 7];
                aiChanceSums[m] = aiMatchChances[m][code] + aiChanceSums[m + 1];
            }
        }
        // Rounds to the nearest integer, halves upwards: a sum of 5 over 2 matches gives 12 / 4 =
        // 3.
        const int mean = (2 * aiChanceSums[0] + iChanceMatches) / (2 * iChanceMatches);
        if (mean < iProbabilityMin || mean > iProbabilityMax) {
            return false;
        }
    }
    for (int group = 0; group < 2; ++group) {
        if (!Tested(group)) {
            continue;
        }
        const auto& masks = maskSets[group == 0 ? iTipMaskSet : iClassMaskSet];
        for (int j = 0; j < 3; ++j) {
            const int count = std::popcount(result & masks[j]);
            // The limits lie in pairs of minimum and maximum, both inclusive, six values per
            // group. Group 1 with j = 2 uses entries 10 and 11.
            if (count < aiComplianceLimits[6 * group + 2 * j] ||
                count > aiComplianceLimits[6 * group + 2 * j + 1]) {
                return false;
            }
        }
    }
    if (Tested(3)) {
        if (pComplianceFilters->Empty()) {
            return true;
        }
        FilterBits bytes{};
        for (int m = 0; m < matches; ++m) {
            const int t = g_bcErgConv[(result >> aiMatchShift[m]) & 7];
            const int c = t <= 2 ? doc.aiRankTable[m][t] : -1;
            if (t <= 2 && c >= 0 && c <= 2) {
                // The low half marks the result and the high half its rank: t = 1 and c = 2 give
                // 0x42. Without a valid rank the byte stays 0.
                bytes[m] = static_cast<unsigned char>((1 << t) | (0x10 << c));
            }
        }
        if (pComplianceFilters->AnyMatches(bytes, matches)) {
            return false;
        }
    }
    return true;
}

unsigned ReferenceSearch::Run() {
    matches = std::clamp(doc.iCalcMatches, 0, maxMatches);
    lines = std::max(doc.iCalcLines, 0);
    // Step 1.
    iChanceMatches = 0;
    for (int m = 0; m < matches; ++m) {
        iChanceMatches += doc.aMatches[m].bHasTips ? 1 : 0;
    }
    // Step 2.
    const bool conditionsTested = Tested(0) || Tested(1) || Tested(2) || Tested(3);
    if (conditionsTested) {
        PrepareComplianceCheck();
    }
    // Step 3.
    removed.assign(static_cast<std::size_t>(lines), 0);
    for (int i = 0; i < lines; ++i) {
        removed[i] = (doc.apLines[i]->cDecimation & 1) != 0 ? 1 : 0;
        linesDiffer = linesDiffer || removed[i] != 0;
    }
    // Step 4.
    auto& details = doc.aiPotentialDetails;
    // When only counts are wanted, the vectors keep what they held before.
    if (!pace.countsOnly) {
        for (int v = 0; v < 4; ++v) {
            details[v].fill(0);
            details[4 + v].fill(noWorstDetail);
        }
    }
    // Step 5.
    PotentialSettings& searched = doc.psSearched;
    searched.BuildResultLists();
    std::array<int, maxMatches> count{};
    std::array<std::array<LineMask, 3>, maxMatches> resultMasks{};
    std::array<LineMask, maxMatches> above{};
    std::array<LineMask, maxMatches> low{};
    std::array<LineMask, maxMatches> step2{};
    std::array<LineMask, maxMatches> step3{};
    for (int m = 0; m < matches; ++m) {
        count[m] = searched.aiResultCount[m];
        // Unused slots take the mask of result 0, so a match with no searched result is walked as
        // if that one were allowed.
        for (int i = 0; i < 3; ++i) {
            resultMasks[m][i] =
                g_bcMaske[maskBits * m + (i < count[m] ? searched.aiResults[m][i] : 0)];
        }
        // All bits above match m; for m = 0 this clears just the lowest three.
        above[m] = ~((LineMask{1} << (maskBits * (m + 1))) - 1);
    }
    for (int m = 1; m < matches; ++m) {
        // The first result of every match below m, to which these return when m moves on.
        low[m] = low[m - 1] | resultMasks[m - 1][0];
    }
    for (int m = 0; m < matches; ++m) {
        step2[m] = low[m] | resultMasks[m][1];
        step3[m] = low[m] | resultMasks[m][2];
    }
    // Step 6.
    LineMask last = 0;
    LineMask result = 0;
    for (int m = 0; m < matches; ++m) {
        // The combination at which the walk ends. The max keeps a count of 0 from indexing slot
        // -1.
        last |= resultMasks[m][std::max(count[m], 1) - 1];
        result |= resultMasks[m][0];
    }
    for (auto& row : doc.aiPotentialCounts) {
        row.fill(0);
    }
    for (int m = 0; m < maxMatches; ++m) {
        aiMatchShift[m] = maskBits * m;
    }
    aiChanceSums.fill(0);
    if (conditionsTested) {
        // Fills the sums for the first result in full, since its check only recomputes match 0.
        for (int m = matches - 1; m >= 0; --m) {
            const int code = g_bcErgConv[(result >> aiMatchShift[m]) & 7];
            aiChanceSums[m] = aiMatchChances[m][code] + aiChanceSums[m + 1];
        }
    }
    std::array<int, 4> runningMax{};
    std::array<int, 4> runningMin{};
    runningMin.fill(maxMatches);
    // Step 7.
    unsigned number = 0;
    int changedTop = 0;
    for (;;) {
        ++number;
        // The host is asked before the result is counted. Stop returns a number that includes this
        // result although the counts do not, and both endings skip the merge.
        if (pace.host != nullptr && pace.yieldEvery != 0 && number % pace.yieldEvery == 0) {
            const YieldAnswer answer = pace.host->AtYieldPoint(number);
            if (answer == YieldAnswer::cancel) {
                return cancelledSearch;
            }
            if (answer == YieldAnswer::stop) {
                return number;
            }
        }
        CountLines(result);
        const bool complies = !conditionsTested || ResultCompliesToConditions(result, changedTop);
        const int column = complies ? 0 : 2;
        ++doc.aiPotentialCounts[keptMaximum][column];
        ++doc.aiPotentialCounts[allMaximum][column + 1];
        if (!pace.countsOnly) {
            for (int c = column; c <= column + 1; ++c) {
                if (c == column && !linesDiffer) {
                    continue;
                }
                const int maximum = c == column ? keptMaximum : allMaximum;
                const auto& histogram = c == column ? keptHistogram : allHistogram;
                // A lower maximum cannot win, as it has no line at the top entry. Otherwise the
                // first difference from the top decides: one line with 4 and six with 3 beat one
                // with 4 and five with 3.
                if (maximum >= runningMax[c]) {
                    runningMax[c] = maximum;
                    for (int k = maximum; k >= 1; --k) {
                        if (histogram[k] != details[c][k]) {
                            if (histogram[k] > details[c][k]) {
                                std::copy(histogram.begin(), histogram.end(), details[c].begin());
                            }
                            break;
                        }
                    }
                }
                if (maximum <= runningMin[c]) {
                    // The comparison starts at the old minimum, where the kept vector may still
                    // have lines. Starting at a lower new maximum would miss that the new result
                    // has none there.
                    const int top = runningMin[c];
                    runningMin[c] = maximum;
                    for (int k = top; k >= 1; --k) {
                        if (histogram[k] != details[4 + c][k]) {
                            if (histogram[k] < details[4 + c][k]) {
                                std::copy(histogram.begin(), histogram.end(),
                                          details[4 + c].begin());
                            }
                            break;
                        }
                    }
                }
            }
        }
        // Matches not yet at their last result. The lowest of them moves on and those below start
        // again, so match 0 changes fastest; if none is left, every combination was visited.
        const LineMask open = result & ~last;
        if (open == 0) {
            break;
        }
        const int k = std::countr_zero(open) / maskBits;
        const bool atSecond = count[k] > 1 && (result & resultMasks[k][1]) != 0;
        result = (result & above[k]) | (atSecond ? step3[k] : step2[k]);
        changedTop = k;
    }
    // Step 8.
    for (auto& row : doc.aiPotentialCounts) {
        row[2] += row[0];
        row[3] += row[1];
    }
    if (!pace.countsOnly) {
        for (int c = 0; c < 2; ++c) {
            // Starts from the higher of the two tops, so that no filled entry of either vector is
            // passed over.
            updatedetailsplus(std::max(runningMax[c], runningMax[c + 2]), details[c].data(),
                              details[c + 2].data());
            updatedetailsminus(std::max(runningMin[c], runningMin[c + 2]), details[4 + c].data(),
                               details[4 + c + 2].data());
        }
    }
    return number;
}

} // namespace

// Builds a fresh object for each call, so no state carries over between searches.
unsigned referencesearchpotential(TipsDocumentModel& doc, const PotentialPace& pace) {
    return ReferenceSearch(doc, pace).Run();
}
