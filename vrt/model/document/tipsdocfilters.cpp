// The filter lists of a pools document and the lines that contain their sequences.
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

// The filter byte of tip `tip` (0..2) with rank `rank`; only the tip bit for a rank out of 0..2.
unsigned char filterbyte(int tip, int rank) {
    const int rankBit = rank >= 0 && rank <= 2 ? filterFavourite << rank : 0;
    return static_cast<unsigned char>((filterTip1 << tip) | rankBit);
}

// The merged and sorted sequences of both filters.
FilterSet mergedfilters(const FilterSet& standard, const FilterSet& professional) {
    FilterSet merged;
    standard.CloneInto(merged);
    professional.CloneInto(merged);
    merged.Sort();
    return merged;
}

// The calculated lines in the order of CmpLines (larger compare keys first); counting them in
// this order fills the line lists of the filter sequences in that order. The keys are copied
// side by side first, for the many comparisons of the sort.
std::vector<int> linesbycomparekey(const TipsDocumentModel& doc) {
    const auto lines = static_cast<std::size_t>(std::max(doc.iCalcLines, 0));
    std::vector<std::array<int, 33>> keys(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        keys[i] = doc.apLines[i]->aiCompareKey;
    }
    std::vector<int> order(lines);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&keys](int a, int b) {
        return std::lexicographical_compare(keys[b].begin(), keys[b].end(), keys[a].begin(),
                                            keys[a].end());
    });
    return order;
}

// Counts the lines order[first..last) against every sequence, and marks the lines that contain
// any. The lines go in blocks, so that their records stay at hand for all the sequences.
void countblockhits(ArrayOfFilterSequences& sequences, TipsDocumentModel& doc,
                    const std::vector<int>& order, const std::vector<FilterLine>& lines,
                    std::size_t first, std::size_t last) {
    for (FilterSequence& sequence : sequences) {
        for (std::size_t k = first; k < last; ++k) {
            SystemLine& record = *doc.apLines[order[k]];
            const bool contains = sequence.Matches(lines[k]);
            sequence.CountLine(record, contains);
            record.bFailsFilter |= contains ? 1 : 0;
        }
    }
}

} // namespace

void TipsDocumentModel::UpdateFilterList(bool countNow) {
    filterCurrent = mergedfilters(filterStandard, filterProfessional);
    bFiltersUnchanged = filterCurrent.Equals(filterCalc.Sequences());
    if (countNow && bComplianceAtOnce) {
        CountFilterHits(false);
    }
}

bool TipsDocumentModel::RebuildFilterList() {
    FilterSet rebuilt = mergedfilters(filterStandard, filterProfessional);
    const bool changed = !filterCalc.Equals(rebuilt.Sequences());
    filterCalc = std::move(rebuilt);
    bFiltersUnchanged = true;
    return changed;
}

FilterBits TipsDocumentModel::LineFilterBits(int line) const {
    FilterBits bits{};
    for (int m = 0; m < iCalcMatches; ++m) {
        const Match& match = aMatches[m];
        const unsigned char tip = match.pcTips[line];
        if (!match.bHasTips || tip > tipAway) {
            continue;
        }
        const int rank = aiRankTable[m][tip];
        bits[m] = rank >= 0 && rank <= 2 ? filterbyte(tip, rank) : 0;
    }
    return bits;
}

void TipsDocumentModel::CheckFiltersAgainstResults() {
    if (!bHasDistribution || !bAllResultsKnown || pEvaluatedFilters == nullptr) {
        return;
    }
    FilterBits results{};
    for (int m = 0; m < iCalcMatches; ++m) {
        const Match& match = aMatches[m];
        if (match.HasFinalResult()) {
            results[m] = filterbyte(match.iResult, aiRankTable[m][match.iResult]);
        }
    }
    const FilterLine line(results, iCalcMatches);
    for (FilterSequence& sequence : pEvaluatedFilters->Sequences()) {
        sequence.bResultsComply = !sequence.Matches(line);
    }
}

void TipsDocumentModel::CountFilterHits(bool forceCurrent) {
    FilterSet& list = forceCurrent || bComplianceAtOnce ? filterCurrent : filterCalc;
    pEvaluatedFilters = &list;
    for (const auto& record : apLines) {
        record->bFailsFilter = 0;
    }
    for (FilterSequence& sequence : list.Sequences()) {
        sequence.ClearHits();
    }
    if (!list.Empty()) {
        const std::vector<int> order = linesbycomparekey(*this);
        std::vector<FilterLine> lines;
        lines.reserve(order.size());
        for (const int i : order) {
            lines.emplace_back(LineFilterBits(i), iCalcMatches);
        }
        constexpr std::size_t blockLines = 128;
        for (std::size_t first = 0; first < order.size(); first += blockLines) {
            countblockhits(list.Sequences(), *this, order, lines, first,
                           std::min(first + blockLines, order.size()));
        }
    }
    const auto failing = apLines.begin() + std::max(iCalcLines, 0);
    iFilterFailLines = static_cast<int>(std::count_if(
        apLines.begin(), failing, [](const auto& line) { return line->bFailsFilter != 0; }));
    iFilterFailKeptLines =
        static_cast<int>(std::count_if(apLines.begin(), failing, [](const auto& line) {
            return line->bFailsFilter != 0 && (line->cDecimation & 1) == 0;
        }));
    CheckFiltersAgainstResults();
}
