// The document's side of the potential search: the offered results, the stored figures and the
// result table.
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/files/vrtfile.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

namespace {

// The bytes C2 B7 are the UTF-8 form of U+00B7, the middle dot; FromUTF8 decodes them without
// regard to the locale.
const wxString dot = wxString::FromUTF8("\xC2\xB7");

class PotentialTable : public testing::Test {
protected:
    // The body runs after doc is built, although doc is declared further down. Each string is one
    // line with one tip per match.
    PotentialTable() { filllines(doc, {"1X2", "112", "X12"}); }

    // The texts of column `c` for k = 0..3, then row 0.
    std::vector<wxString> column(int c) const {
        std::vector<wxString> texts;
        // Row 0 of the table holds the sums, so the figures for k stand in row k + 1. The table
        // must have been prepared before.
        for (int k = 0; k <= 3; ++k)
            texts.push_back(doc.astrPotentialTable[k + 1][c]);
        texts.push_back(doc.astrPotentialTable[0][c]);
        return texts;
    }

    TipsDocumentModel doc{DocumentDefaults{}};
};

// The total 3,486,784,401 exceeds 2,147,483,647, the largest signed 32-bit value, but still fits
// an unsigned one. A share covers the results from k upwards, so k = 2 gives 100.00% and k = 3
// gives 3,000,000,000 / 3,486,784,401 = 86.039%, shown cut off as 86.03%.
TEST_F(PotentialTable, CountsBeyondTwoToTheThirtyFirstAddUpWithoutOverflow) {
    doc.aiPotentialCounts[3][3] = 3000000000u;
    doc.aiPotentialCounts[2][3] = 486784401u;
    doc.PrepareResultTable(3, false, false);
    EXPECT_EQ(column(1),
              (std::vector<wxString>{"0", "0", "486,784,401", "3,000,000,000", "3,486,784,401"}));
    EXPECT_EQ(column(2), (std::vector<wxString>{"100.00%", "100.00%", "100.00%", "86.03%", ""}));
}

TEST_F(PotentialTable, AColumnWithoutResultsShowsDotsForItsVectors) {
    doc.aiPotentialDetails[0].fill(0);
    // The vector for column c of the search stands at index c and its counterpart at 4 + c. Filled
    // with noWorstDetail, the second one shows a dot even in its sum row, where the zero-filled
    // first one shows 0.
    doc.aiPotentialDetails[4].fill(noWorstDetail);
    doc.PrepareResultTable(0, false, false);
    EXPECT_EQ(column(1), (std::vector<wxString>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(column(2), (std::vector<wxString>(5, ""))) << "no share of no results";
    EXPECT_EQ(column(3), (std::vector<wxString>{dot, dot, dot, dot, "0"}));
    EXPECT_EQ(column(4), (std::vector<wxString>(5, dot)));
}

// With 3 + 5 = 8 results, k = 1 and k = 2 both give 5 / 8 = 62.5%, and k = 3 has none left and
// shows a dot. In {0, 2, 0, 1} the leading zero becomes a dot, while the zero between 2 and 1
// stays a figure.
TEST_F(PotentialTable, VectorsShowDotsOutsideTheirNonZeroEntries) {
    doc.aiPotentialCounts[2][3] = 5;
    doc.aiPotentialCounts[0][3] = 3;
    doc.aiPotentialDetails[3] = {0, 2, 0, 1};
    doc.aiPotentialDetails[7] = {1, 2};
    doc.PrepareResultTable(3, false, true);
    EXPECT_EQ(column(2), (std::vector<wxString>{"100,00%", "62,50%", "62,50%", dot, ""}));
    EXPECT_EQ(column(3), (std::vector<wxString>{dot, "2", "0", "1", "3"}));
    EXPECT_EQ(column(4), (std::vector<wxString>{"1", "2", dot, dot, "3"}));
    EXPECT_EQ(doc.astrPotentialTable[22][3], "+");
    EXPECT_EQ(doc.astrPotentialTable[4][0], "3:");
    EXPECT_EQ(doc.astrPotentialTable[0][0], wxString::FromUTF8("\xCE\xA3:"));
}

// The lines of the best and worst results are counted with digit groups as the results are.
TEST_F(PotentialTable, TheVectorsGroupTheirDigitsAsTheCountsDo) {
    doc.aiPotentialCounts[1][3] = 2;
    doc.aiPotentialDetails[3] = {9000, 1000};
    doc.aiPotentialDetails[7] = {10000};
    // Both settings run on one document, so the second pass also shows that preparing the table
    // replaces the earlier texts.
    for (const bool decimalComma : {false, true}) {
        doc.PrepareResultTable(3, false, decimalComma);
        const wxString separator = decimalComma ? "." : ",";
        EXPECT_EQ(column(3),
                  (std::vector<wxString>{"9" + separator + "000", "1" + separator + "000", dot, dot,
                                         "10" + separator + "000"}));
        EXPECT_EQ(column(4), (std::vector<wxString>{"10" + separator + "000", dot, dot, dot,
                                                    "10" + separator + "000"}));
    }
}

// Match 0 has the tips 1, 1 and X in the three lines, so home and draw are offered. Match 1 offers
// its final result, away, whatever its tips are. Match 2 has 2 in every line.
TEST_F(PotentialTable, TheDistributionOffersItsTipsOrTheEnteredResult) {
    doc.aMatches[1].SetResult(tipAway);
    doc.aMatches[2].SetResult(tipHome);
    doc.aMatches[2].SetInterim(true);
    doc.RecountAfterLoad();
    EXPECT_TRUE(doc.psOffered.bPresent);
    EXPECT_EQ(doc.psOffered.abAllowed[0], (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(doc.psOffered.abAllowed[1], (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(doc.psOffered.abAllowed[2], (std::array<bool, 3>{false, false, true}))
        << "an interim result does not count";
    EXPECT_EQ(doc.iPotentialTopOffset, 0);
}

TEST_F(PotentialTable, StoredCountsBeyondTwoToTheThirtyFirstReadBack) {
    doc.psApplied.bPresent = true;
    doc.psStored.bPresent = true;
    // 4,000,000,000 lies between the signed and the unsigned 32-bit limits, so a signed step on
    // the way to the file or back would change it.
    doc.aiPotentialCounts[3][1] = 4000000000u;
    doc.aiPotentialDetails[6][2] = 7;
    doc.abPotentialConditions = {true, false, false, false};
    PotentialSettings window;
    window.bPresent = true;
    window.abAllowed[0] = {true, false, false};
    doc.psSearched = window;
    doc.StorePotentialResult(window);
    EXPECT_EQ(doc.aiStoredPotentialCounts[3][1], 4000000000u);
    wxMemoryOutputStream out;
    ASSERT_EQ(writevrtbody(out, doc), 0);
    std::vector<char> body(out.GetLength());
    out.CopyTo(body.data(), body.size());
    TipsDocumentModel back{DocumentDefaults{}};
    // The stream reads straight from body without copying it, so body has to outlive the stream.
    wxMemoryInputStream in(body.data(), body.size());
    ASSERT_EQ(readvrtbody(in, back, vrtWrittenVersion), 0);
    EXPECT_EQ(back.aiPotentialCounts[3][1], 4000000000u);
    EXPECT_EQ(back.aiStoredPotentialDetails[6][2], 7);
    EXPECT_EQ(back.psApplied, window);
    EXPECT_EQ(back.abPotentialConditions, doc.abPotentialConditions);
}

} // namespace
