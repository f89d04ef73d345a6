// What the main view reads of a pools document's calculated lines: the lines shown, the tip
// texts, the order of the lines and whether the tips still answer the conditions.
#include "vrt/model/document/tipsdocmodel.h"

#include "cmn/core/cmnglobals.h"
#include "vrt/model/lines/linesort.h"

#include <algorithm>
#include <span>

namespace {

bool samerange(std::span<const int> a, std::span<const int> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The conditions of `enabled` in the order `order` lists them.
std::vector<int> enabledinorder(std::span<const int> order, const std::array<bool, 5>& enabled) {
    // Entries of the order outside 0..4 are skipped, so an unset order entry does no harm. With
    // conditions 0 and 4 enabled, the order 3, 4, 1, 0, 2 yields 4, 0.
    std::vector<int> listed;
    for (const int condition : order) {
        if (condition >= 0 && condition < 5 && enabled[static_cast<std::size_t>(condition)])
            listed.push_back(condition);
    }
    return listed;
}

} // namespace

int TipsDocumentModel::ShownLineCount(bool keptOnly) const {
    return keptOnly ? decimation.iKeptLines : iCalcLines;
}

bool TipsDocumentModel::IsCalculationCurrent() const {
    // Only bit 0 of the first condition bears on the calculation; bit 1 decides in ConditionShown
    // whether its row is shown. A value of 2 therefore compares as 0 here.
    const std::array<int, 4> current{aiCondInForce[0] & 1, aiCondInForce[1], aiCondInForce[2],
                                     aiCondInForce[3]};
    if (!samerange(current, std::span<const int>(aiCondInForceCalc).first(4)))
        return false;
    std::array<bool, 5> enabled{};
    for (std::size_t k = 0; k < 4; ++k)
        enabled[k] = aiCondInForceCalc[k] != 0;
    // With none of these four conditions enforced the answer is given at once, without a look at
    // limits, probabilities, order or ranks.
    if (std::none_of(enabled.begin(), enabled.begin() + 4, [](bool on) { return on; }))
        return true;
    const auto matches = aMatches.begin() + std::clamp(iMatches, 0, maxMatches);
    if (enabled[0] && std::any_of(aMatches.begin(), matches, [](const Match& match) {
            return match.bDuplicates != match.bDuplicatesCalc;
        }))
        return false;
    // Group 0 covers limits 0..5 for condition 1, group 1 limits 6..11 for condition 2; the limits
    // of a condition that was not enforced may differ freely.
    for (std::size_t group = 0; group < 2; ++group) {
        if (enabled[1 + group] &&
            !samerange(std::span<const int>(aiCondLimits).subspan(6 * group, 6),
                       std::span<const int>(aiCondLimitsCalc).subspan(6 * group, 6)))
            return false;
    }
    // The two entries of each bound must agree whether or not condition 3 was enforced.
    if (aiProbMin[0] != aiProbMin[1] || aiProbMax[0] != aiProbMax[1])
        return false;
    // Entry 4 stands for the filter, which counts as enforced when the calculated filter list
    // holds sequences.
    enabled[4] = !filterCalc.Empty();
    for (std::size_t k = 0; k < 5; ++k) {
        if (enabled[k] && aiCondEquals[k] != aiCondEqualsCalc[k])
            return false;
    }
    // Only the relative order of the enforced conditions matters: with 0 and 1 enforced, the
    // orders 0, 3, 1, 2, 4 and 0, 1, 2, 3, 4 both reduce to 0, 1.
    if (enabledinorder(std::span<const int>(aiCondOrder).first(5), enabled) !=
        enabledinorder(std::span<const int>(aiCondOrderCalc).first(5), enabled))
        return false;
    const auto rows = static_cast<std::size_t>(std::clamp(iMatches, 0, maxMatches));
    return std::equal(aiRankTable.begin(), aiRankTable.begin() + rows, aiRankTableCalc.begin());
}

// Codes 0..2 pick one character from the notation's string, and an unknown notation falls back to
// the first one. Codes 3..5 give A, B and C; for others bit 0 of the flags chooses between a dash
// and nothing.
wxString TipsDocumentModel::TipClassLabel(int code, int flags) const {
    if (code >= 0 && code <= 2) {
        const int notation = iTipNotation >= 0 && iTipNotation < 5 ? iTipNotation : 0;
        return astr102[notation].Mid(static_cast<std::size_t>(code), 1);
    }
    if (code >= 3 && code <= 5)
        return wxString(wxUniChar('A' + (code - 3)));
    return (flags & 1) != 0 ? wxString("-") : wxString();
}

int TipsDocumentModel::SortColumn() const {
    if (iSortKind < sortTips || iSortKind > sortUnsorted)
        return 0;
    const auto kind = static_cast<std::size_t>(iSortKind);
    return g_sortindex[kind] + aiSortOptions[kind];
}

// The record at `row` is not the line shown there: its order arrays hold, per slot, the index of
// that line. The row is not checked, and with keptOnly it must lie below the number of kept lines,
// because RebuildKeptLineOrders leaves later entries as they were.
int TipsDocumentModel::LineAtRow(int row, bool sorted, bool keptOnly) const {
    const int slot = sorted ? SortColumn() : unsortedSlot;
    const SystemLine& record = *apLines[static_cast<std::size_t>(row)];
    return keptOnly ? record.aiKeptOrder[slot] : record.aiSortSlot[slot];
}

int TipsDocumentModel::CorrectTipsOfRow(int row, bool sorted, bool keptOnly) const {
    return apLines[static_cast<std::size_t>(LineAtRow(row, sorted, keptOnly))]->cCorrect;
}

// Immediately shown compliance follows the current settings; otherwise a row is shown only for
// what the last calculation enforced.
bool TipsDocumentModel::ConditionShown(int index) const {
    if (index == 4)
        return !FiltersInForce().Empty();
    if (index < 0 || index > 3)
        return false;
    if (!bComplianceAtOnce)
        return aiCondInForceCalc[static_cast<std::size_t>(index)] != 0;
    const int value = aiCondInForce[static_cast<std::size_t>(index)];
    if (index == 0)
        return (value & 2) != 0;
    // Condition 3 is shown even if the number of matches has changed since the calculation;
    // conditions 1 and 2 are not.
    return value != 0 && (index == 3 || iMatches == iCalcMatches);
}

const FilterSet& TipsDocumentModel::FiltersInForce() const {
    return bComplianceAtOnce ? filterCurrent : filterCalc;
}
