// The document's side of the potential search: the results and conditions it offers, the
// stored figures, and the result table the potential window and the log show.
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <climits>

namespace {

// Prepares what a potential search may choose from and turns its figures into display text.
// UpdateOfferedResults derives the allowed results and the reachable top from the calculated
// lines, and PrepareResultTable uses that top to limit its rows, so the offer must be updated
// first. Working figures become stored ones only through StorePotentialResult, and the table can
// be built from either set.
const wxString middleDot = wxString::FromUTF8("\xC2\xB7");

// Entries before the first and after the last non-zero entry up to `top` are dots; the sum of
// all entries stands in row 0. A worst vector that no result replaced is all dots.
void filldetailcolumn(std::array<std::array<wxString, 5>, 23>& table, int column,
                      const std::array<int, maxMatches + 1>& details, int top, bool decimalComma) {
    // Only entries up to the top are tested; such a column gets a dot as its sum too, because
    // adding up the marker values would mean nothing.
    const bool untouched = std::all_of(details.begin(), details.begin() + top + 1,
                                       [](int n) { return n == noWorstDetail; });
    // These start values make every row a dot when all entries are zero, while the sum still reads
    // 0. Entries 0, 0, 5, 0, 3, 0 show dots except for 5, 0, 3, as zeros between non-zero entries
    // stay visible.
    int first = top + 1;
    int last = -1;
    long long sum = 0;
    for (int k = 0; k <= maxMatches; ++k) {
        sum += details[k];
    }
    for (int k = 0; k <= top && !untouched; ++k) {
        if (details[k] != 0) {
            first = std::min(first, k);
            last = k;
        }
    }
    for (int k = 0; k <= top; ++k) {
        table[k + 1][column] =
            k < first || k > last ? middleDot : int32tostring(details[k], decimalComma, false);
    }
    table[0][column] = untouched
                           ? middleDot
                           : int32tostring(static_cast<int>(std::min<long long>(sum, INT_MAX)),
                                           decimalComma, false);
}

} // namespace

void TipsDocumentModel::MarkPotentialConditionsChanged(int check) {
    if (!abPotentialConditions[static_cast<std::size_t>(check)] || !bComplianceAtOnce) {
        return;
    }
    bPotentialConditionsChanged = true;
    iPotentialStatus = check == 3 ? 7 : 6;
}

void TipsDocumentModel::UpdateOfferedResults() {
    psOffered.Clear();
    psOffered.bPresent = true;
    for (int m = 0; m < iCalcMatches; ++m) {
        const Match& match = aMatches[m];
        for (int result = 0; result < 3; ++result) {
            // A final result leaves one choice; otherwise a result is offered only if at least one
            // tip was given to it.
            psOffered.abAllowed[m][result] = match.HasFinalResult()
                                                 ? match.EffectiveResult() == result
                                                 : match.aiTipCount[result] > 0;
        }
    }
    iPotentialTopOffset = 0;
    if (bPoolingActiveCalc) {
        int fewest = maxMatches;
        for (int line = 0; line < iCalcLines; ++line) {
            fewest = std::min(fewest, apLines[line]->iEmptyTips);
        }
        // The line with the fewest empty tips can reach the most correct ones: 14 matches and at
        // least 4 empty tips give a top of 10.
        iPotentialTopOffset = iCalcLines > 0 ? fewest : 0;
        return;
    }
    for (int k = 0; k < 4; ++k) {
        // Shifted by one because the duplicates condition, number 0, is not part of the search.
        psOffered.abConditions[k] = ConditionShown(k + 1);
    }
}

void TipsDocumentModel::StorePotentialResult(const PotentialSettings& selection) {
    psApplied.CopyFrom(&selection);
    // Taken from the searched selection, not the applied one, so that the stored settings match
    // the figures copied with them.
    psStored.CopyFrom(&psSearched);
    aiStoredPotentialCounts = aiPotentialCounts;
    abStoredPotentialConditions = abPotentialConditions;
    aiStoredPotentialDetails = aiPotentialDetails;
}

void TipsDocumentModel::PrepareResultTable(int column, bool stored, bool decimalComma) {
    const PotentialCounts& counts = stored ? aiStoredPotentialCounts : aiPotentialCounts;
    const PotentialDetails& details = stored ? aiStoredPotentialDetails : aiPotentialDetails;
    const int top = std::clamp(iCalcMatches - iPotentialTopOffset, 0, maxMatches);
    for (auto& row : astrPotentialTable) {
        std::fill(row.begin(), row.end(), wxString());
    }
    for (int row = 1; row <= maxMatches + 1; ++row) {
        astrPotentialTable[row][0] = wxString::Format("%d:", row - 1);
    }
    astrPotentialTable[0][0] = wxString::FromUTF8("\xCE\xA3:");
    std::array<unsigned long long, maxMatches + 2> cumulative{};
    for (int k = top; k >= 0; --k) {
        const std::uint32_t count = counts[k][column];
        astrPotentialTable[k + 1][1] = uint32tostring(count, decimalComma, false);
        // Adds up from the top, so each entry counts k or more correct tips; the extra last
        // element supplies the zero for the first step.
        cumulative[k] = count + cumulative[k + 1];
    }
    const unsigned long long total = cumulative[0];
    astrPotentialTable[0][1] =
        uint32tostring(static_cast<std::uint32_t>(std::min<unsigned long long>(total, UINT32_MAX)),
                       decimalComma, false);
    // Guards the division below; with no counts the percent column stays empty.
    if (total != 0) {
        for (int k = 0; k <= top; ++k) {
            if (cumulative[k] == 0) {
                astrPotentialTable[k + 1][2] = middleDot;
                continue;
            }
            // Hundredths of a percent, rounded down. Counts of 2, 6 and 12 for 10, 9 and 8 correct
            // tips give 1000, 4000 and 10000, that is 10, 40 and 100 percent.
            const auto share = static_cast<int>(cumulative[k] * 10000 / total);
            makeperzentstring(&astrPotentialTable[k + 1][2], share, 100, false, !decimalComma, 2);
        }
    }
    astrPotentialTable[22][3] = "+";
    astrPotentialTable[22][4] = "-";
    filldetailcolumn(astrPotentialTable, 3, details[column], top, decimalComma);
    // The second four vectors hold the worst cases, in the same column order as the first four.
    filldetailcolumn(astrPotentialTable, 4, details[4 + column], top, decimalComma);
}
