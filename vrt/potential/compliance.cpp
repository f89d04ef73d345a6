#include "vrt/potential/compliance.h"

#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>

namespace {

constexpr int filterTipBit = 1;
constexpr int filterClassBit = 0x10;

// The filter byte of result code `code` at a match whose tips have the ranks `ranks`.
unsigned char resultfilterbyte(int code, const TipCounts& ranks) {
    const int rank = ranks[code];
    if (rank < 0 || rank > 2) {
        return 0;
    }
    return static_cast<unsigned char>((filterTipBit << code) | (filterClassBit << rank));
}

} // namespace

void ComplianceCheck::PrepareComplianceCheck(
    const TipsDocumentModel& doc, const PotentialSettings& searched,
    const std::array<std::array<int, 3>, maxMatches>& codes,
    const std::array<int, maxMatches>& codeCount, int matches) {
    matchCount = matches;
    chanceMatches =
        static_cast<int>(std::count_if(doc.aMatches.begin(), doc.aMatches.begin() + matches,
                                       [](const Match& match) { return match.bHasTips; }));
    for (int k = 0; k < 4; ++k) {
        testedCondition[k] = searched.abConditions[k] && doc.psOffered.abConditions[k] &&
                             (k != 2 || chanceMatches > 0);
    }
    tested =
        std::find(testedCondition.begin(), testedCondition.end(), true) != testedCondition.end();
    const bool current = doc.bComplianceAtOnce;
    limits = current ? doc.aiCondLimits : doc.aiCondLimitsCalc;
    probabilityMin = doc.aiProbLimitMin[current ? 1 : 0];
    probabilityMax = doc.aiProbLimitMax[current ? 1 : 0];
    filters = &doc.FiltersInForce();
    const auto& classMasks = current ? doc.aulClassMasks : doc.aulClassMasksCalc;
    for (int m = 0; m < matches; ++m) {
        const Match& match = doc.aMatches[m];
        std::array<int, 3> chances{};
        if (match.bHasTips) {
            chances[0] = std::max(match.Chance(tipHome, current), 0);
            chances[2] = std::max(match.Chance(tipAway, current), 0);
            chances[1] = 1000 - chances[0] - chances[2];
        }
        for (int code = 0; code < 3; ++code) {
            const LineMask bit = LineMask{1} << (3 * m + code);
            for (int j = 0; j < 3; ++j) {
                countsOf[m][code][j] = (doc.aulTipMasks[j] & bit) != 0 ? 1 : 0;
                countsOf[m][code][3 + j] = (classMasks[j] & bit) != 0 ? 1 : 0;
            }
            chanceOf[m][code] = chances[code];
            filterByteOf[m][code] = resultfilterbyte(code, doc.aiRankTable[m]);
        }
    }
    for (int m = 0; m < matches; ++m) {
        countsLow[m + 1] = countsLow[m];
        countsHigh[m + 1] = countsHigh[m];
        int low = 1000000;
        int high = -1;
        for (int j = 0; j < 6; ++j) {
            int fewest = 1;
            int most = 0;
            for (int i = 0; i < codeCount[m]; ++i) {
                fewest = std::min(fewest, countsOf[m][codes[m][i]][j]);
                most = std::max(most, countsOf[m][codes[m][i]][j]);
            }
            countsLow[m + 1][j] += fewest;
            countsHigh[m + 1][j] += most;
        }
        for (int i = 0; i < codeCount[m]; ++i) {
            low = std::min(low, chanceOf[m][codes[m][i]]);
            high = std::max(high, chanceOf[m][codes[m][i]]);
        }
        chanceLow[m + 1] = chanceLow[m] + low;
        chanceHigh[m + 1] = chanceHigh[m] + high;
    }
    meanFrom = 2 * chanceMatches * probabilityMin;
    meanBeyond = 2 * chanceMatches * (probabilityMax + 1);
    PrepareCountBounds();
}

void ComplianceCheck::PrepareCountBounds() {
    constexpr int never = 1 << 20;
    for (int open = 0; open <= maxMatches; ++open) {
        for (int j = 0; j < 6; ++j) {
            const bool counted = testedCondition[j / 3];
            failAbove[open][j] = counted ? limits[2 * j + 1] - countsLow[open][j] : never;
            failBelow[open][j] = counted ? limits[2 * j] - countsHigh[open][j] : -never;
            passFrom[open][j] = counted ? limits[2 * j] - countsLow[open][j] : -never;
            passTo[open][j] = counted ? limits[2 * j + 1] - countsHigh[open][j] : never;
        }
    }
}

void ComplianceCheck::Fix(FixedPart& part, int m, int code) const {
    for (int j = 0; j < 6; ++j) {
        part.counts[j] += countsOf[m][code][j];
    }
    part.chanceSum += chanceOf[m][code];
    part.filterBits[m] = filterByteOf[m][code];
}

// The mean of the chances, rounded half away from zero (sums are never negative), lies in the
// probability range when twice the sum plus the number of matches lies in
// meanFrom..meanBeyond - 1: it needs no division.
int ComplianceCheck::MeanMeasure(int sum) const {
    return 2 * sum + chanceMatches;
}

bool ComplianceCheck::CountsFail(const FixedPart& part, int open) const {
    bool fails = false;
    for (std::size_t j = 0; j < 6; ++j) {
        fails |= part.counts[j] > failAbove[open][j] || part.counts[j] < failBelow[open][j];
    }
    return fails;
}

bool ComplianceCheck::CountsPass(const FixedPart& part, int open) const {
    bool passes = true;
    for (std::size_t j = 0; j < 6; ++j) {
        passes &= part.counts[j] >= passFrom[open][j] && part.counts[j] <= passTo[open][j];
    }
    return passes;
}

Verdict ComplianceCheck::SubtreeVerdict(const FixedPart& part, int open) const {
    bool decided = true;
    if (testedCondition[2]) {
        const int low = MeanMeasure(part.chanceSum + chanceLow[open]);
        const int high = MeanMeasure(part.chanceSum + chanceHigh[open]);
        if (high < meanFrom || low >= meanBeyond) {
            return Verdict::fails;
        }
        decided = low >= meanFrom && high < meanBeyond;
    }
    if (CountsFail(part, open)) {
        return Verdict::fails;
    }
    decided = decided && CountsPass(part, open);
    if (testedCondition[3] && !filters->Empty()) {
        decided = decided && open == 0 && !filters->AnyMatches(part.filterBits, matchCount);
        if (open == 0 && !decided) {
            return Verdict::fails;
        }
    }
    return decided ? Verdict::passes : Verdict::open;
}

bool ComplianceCheck::Complies(const FixedPart& part) const {
    return SubtreeVerdict(part, 0) == Verdict::passes;
}
