#include "vrt/potential/potentialsearch.h"

#include "vrt/calc/popcountclones.h"
#include "vrt/model/tipsdocmodel.h"
#include "vrt/potential/compliance.h"
#include "vrt/potential/tipgroups.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The line histograms of one result over the distinct patterns: all lines, kept lines.
POPCOUNT_CLONES
void histograms(const TipGroups& groups, LineMask result, bool kept, int* all, int* keptLines) {
    std::fill(all, all + maxMatches + 1, 0);
    std::fill(keptLines, keptLines + maxMatches + 1, 0);
    const std::size_t count = groups.masks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int k = std::popcount(groups.masks[i] & result);
        all[k] += groups.allCount[i];
        if (kept) {
            keptLines[k] += groups.keptCount[i];
        }
    }
}

class Search {
public:
    Search(TipsDocumentModel& doc, const PotentialPace& pace) : doc(doc), pace(pace) {}

    unsigned Run();

private:
    void Prepare();
    void Descend(int level, LineMask result, const FixedPart& part, Verdict verdict);
    void Leaves(LineMask result, const FixedPart& part, Verdict verdict);
    void Count(int allMax, int keptMax, bool complies, LineMask result);
    bool AtYieldPoint();
    void UpdateDetails(int column, int maximum, const int* histogram);
    void Merge();

    TipsDocumentModel& doc;
    const PotentialPace pace;
    int matches = 0;
    bool removed = false;
    std::array<std::array<int, 3>, maxMatches> codes{};
    std::array<int, maxMatches> codeCount{};
    ComplianceCheck compliance;
    TipGroups groups;
    MaxTables allTables;
    MaxTables keptTables;

    unsigned number = 0;
    unsigned untilYield = 0;
    bool ended = false;
    unsigned endValue = 0;
    PotentialCounts counts{};
    std::array<int, 4> runMax{};
    std::array<int, 4> runMin{};
    std::array<int, maxMatches + 1> allHistogram{};
    std::array<int, maxMatches + 1> keptHistogram{};
};

unsigned Search::Run() {
    Prepare();
    if (matches == 0) {
        Count(0, 0, compliance.Complies(FixedPart{}), 0);
    } else {
        Descend(matches, 0, FixedPart{}, compliance.Tested() ? Verdict::open : Verdict::passes);
    }
    if (ended) {
        doc.aiPotentialCounts = counts;
        return endValue;
    }
    for (auto& row : counts) {
        row[2] += row[0];
        row[3] += row[1];
    }
    doc.aiPotentialCounts = counts;
    if (!pace.countsOnly) {
        Merge();
    }
    return number;
}

void Search::Prepare() {
    matches = std::clamp(doc.iCalcMatches, 0, maxMatches);
    PotentialSettings& searched = doc.psSearched;
    searched.BuildResultLists();
    for (int m = 0; m < matches; ++m) {
        codeCount[m] = std::max(searched.aiResultCount[m], 1);
        codes[m] = searched.aiResults[m];
    }
    compliance.PrepareComplianceCheck(doc, searched, codes, codeCount, matches);
    const int lines = std::max(doc.iCalcLines, 0);
    std::vector<bool> removedLines(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        removedLines[i] = (doc.apLines[i]->cDecimation & 1) != 0;
    }
    removed = std::find(removedLines.begin(), removedLines.end(), true) != removedLines.end();
    groups.Build(std::span(doc.aulShownMasks).first(static_cast<std::size_t>(lines)), removedLines,
                 matches);
    allTables.Prepare(groups, matches, false);
    if (removed) {
        keptTables.Prepare(groups, matches, true);
    }
    if (!pace.countsOnly) {
        for (int c = 0; c < 4; ++c) {
            doc.aiPotentialDetails[c].fill(0);
            doc.aiPotentialDetails[4 + c].fill(noWorstDetail);
        }
    }
    runMax.fill(0);
    runMin.fill(maxMatches);
    untilYield = pace.host != nullptr ? pace.yieldEvery : 0;
}

// The tables of `level` hold the best partial counts with matches `level` and above fixed.
void Search::Descend(int level, LineMask result, const FixedPart& part, Verdict verdict) {
    const int m = level - 1;
    if (m == 0) {
        Leaves(result, part, verdict);
        return;
    }
    for (int i = 0; i < codeCount[m] && !ended; ++i) {
        const int code = codes[m][i];
        FixedPart fixed = part;
        compliance.Fix(fixed, m, code);
        const Verdict next =
            verdict == Verdict::open ? compliance.SubtreeVerdict(fixed, m) : verdict;
        allTables.Step(level, code);
        if (removed) {
            keptTables.Step(level, code);
        }
        Descend(level - 1, result | LineMask{1} << (3 * m + code), fixed, next);
    }
}

void Search::Leaves(LineMask result, const FixedPart& part, Verdict verdict) {
    const unsigned char* all = allTables.Table(1);
    const unsigned char* kept = removed ? keptTables.Table(1) : all;
    const int allBest = std::max({all[0], all[1], all[2], all[3]});
    const int keptBest = std::max({kept[0], kept[1], kept[2], kept[3]});
    for (int i = 0; i < codeCount[0] && !ended; ++i) {
        const int code = codes[0][i];
        bool complies = verdict == Verdict::passes;
        if (verdict == Verdict::open) {
            FixedPart fixed = part;
            compliance.Fix(fixed, 0, code);
            complies = compliance.Complies(fixed);
        }
        const int allMax = MaxTables::Partial(std::max(all[code] + 1, allBest));
        const int keptMax = MaxTables::Partial(std::max(kept[code] + 1, keptBest));
        Count(allMax, keptMax, complies, result | LineMask{1} << code);
    }
}

void Search::Count(int allMax, int keptMax, bool complies, LineMask result) {
    ++number;
    if (untilYield != 0 && --untilYield == 0 && AtYieldPoint()) {
        return;
    }
    const int column = complies ? 0 : 2;
    ++counts[keptMax][column];
    ++counts[allMax][column + 1];
    if (pace.countsOnly) {
        return;
    }
    const bool allNeeded = (allMax >= runMax[column + 1] && allMax > 0) ||
                           (allMax <= runMin[column + 1] && runMin[column + 1] > 0);
    const bool keptNeeded = removed && ((keptMax >= runMax[column] && keptMax > 0) ||
                                        (keptMax <= runMin[column] && runMin[column] > 0));
    if (allNeeded || keptNeeded) {
        histograms(groups, result, removed, allHistogram.data(), keptHistogram.data());
    }
    if (removed) {
        UpdateDetails(column, keptMax, keptHistogram.data());
    }
    UpdateDetails(column + 1, allMax, allHistogram.data());
}

// True when the search ends here.
bool Search::AtYieldPoint() {
    untilYield = pace.yieldEvery;
    const YieldAnswer answer = pace.host->AtYieldPoint(number);
    if (answer == YieldAnswer::goOn) {
        return false;
    }
    ended = true;
    endValue = answer == YieldAnswer::cancel ? cancelledSearch : number;
    return true;
}

void Search::UpdateDetails(int column, int maximum, const int* histogram) {
    if (maximum >= runMax[column]) {
        runMax[column] = maximum;
        updatedetailsplus(maximum, histogram, doc.aiPotentialDetails[column].data());
    }
    if (maximum <= runMin[column]) {
        const int top = runMin[column];
        runMin[column] = maximum;
        updatedetailsminus(top, histogram, doc.aiPotentialDetails[4 + column].data());
    }
}

void Search::Merge() {
    auto& details = doc.aiPotentialDetails;
    for (int c = 0; c < 2; ++c) {
        updatedetailsplus(std::max(runMax[c], runMax[c + 2]), details[c].data(),
                          details[c + 2].data());
        updatedetailsminus(std::max(runMin[c], runMin[c + 2]), details[4 + c].data(),
                           details[4 + c + 2].data());
    }
}

} // namespace

unsigned SearchPotential(TipsDocumentModel& doc, const PotentialPace& pace) {
    return Search(doc, pace).Run();
}

void updatedetailsplus(int top, const int* candidate, int* best) {
    for (int k = top; k >= 1; --k) {
        if (candidate[k] != best[k]) {
            if (candidate[k] > best[k]) {
                std::memcpy(best, candidate, sizeof(int) * (maxMatches + 1));
            }
            return;
        }
    }
}

void updatedetailsminus(int top, const int* candidate, int* worst) {
    for (int k = top; k >= 1; --k) {
        if (candidate[k] != worst[k]) {
            if (candidate[k] < worst[k]) {
                std::memcpy(worst, candidate, sizeof(int) * (maxMatches + 1));
            }
            return;
        }
    }
}
