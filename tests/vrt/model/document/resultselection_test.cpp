/*
 * Checks how the two kinds of result selection are stored, compared and prepared for use. The
 * helpers turn a selection into bytes, build the expected bytes from 16-bit words and read bytes
 * back, so the record tests can state a layout as a plain list of numbers. Both kinds end their
 * record with four condition words, but differ in what comes before: a presence word for the
 * potential settings, a count and an all-results word for the counted selection. The remaining
 * tests cover which fields Differs looks at, the packed result lists and the starting values.
 */
#include "vrt/model/document/resultselection.h"

#include <gtest/gtest.h>

#include <vector>
#include <wx/mstream.h>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes written(const ResultSelection& selection, int matches) {
    wxMemoryOutputStream stream;
    // EXPECT is used because ASSERT needs a function that returns void; a failed write is reported
    // and the bytes so far are still returned.
    EXPECT_EQ(selection.Write(stream, matches), 0);
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// 16-bit little-endian words.
Bytes words(const std::vector<int>& values) {
    Bytes bytes;
    // A negative value comes out in two's complement: -5 gives the bytes FB FF.
    for (const int value : values) {
        bytes.push_back(static_cast<unsigned char>(value & 0xFF));
        bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    }
    return bytes;
}

int readinto(ResultSelection& selection, const Bytes& bytes, int matches) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return selection.Read(stream, matches);
}

// The six words are the count 0, the all-results flag 1 and four conditions. No allowed results
// are stored while that flag is set.
TEST(ResultSelectionRecord, ADefaultCountedSelectionIsTwelveBytes) {
    EXPECT_EQ(written(CountedResultSelection(), 12), words({0, 1, 0, 0, 0, 0}));
}

TEST(ResultSelectionRecord, APresentPotentialSelectionOfTwelveMatchesIsEightyTwoBytes) {
    PotentialSettings selection;
    selection.bPresent = true;
    selection.abAllowed[0] = {true, false, false};
    selection.abAllowed[11] = {false, true, true};
    selection.abAllowed[12] = {true, true, true}; // beyond the matches: not stored
    selection.abConditions = {false, true, false, true};
    std::vector<int> expected{1, 1, 0, 0};
    // One presence word and three words for each of the matches 0 to 10 make 34 words. Three more
    // for match 11 and four conditions give 41 words, or 82 bytes.
    expected.resize(1 + 33, 0);
    expected.insert(expected.end(), {0, 1, 1, 0, 1, 0, 1});
    const Bytes bytes = written(selection, 12);
    ASSERT_EQ(bytes.size(), 82u);
    EXPECT_EQ(bytes, words(expected));

    PotentialSettings back;
    ASSERT_EQ(readinto(back, bytes, 12), 0);
    // Match 12 was not stored, so it is cleared here before the whole selections are compared.
    selection.abAllowed[12] = {};
    EXPECT_EQ(back, selection);
}

TEST(ResultSelectionRecord, AnAbsentPotentialSelectionIsOneWordAndReadsCleared) {
    PotentialSettings selection;
    selection.abAllowed[0] = {true, true, true};
    selection.abConditions[2] = true;
    EXPECT_EQ(written(selection, 12), words({0}));

    PotentialSettings back;
    back.bPresent = true;
    back.abAllowed[3] = {true, false, false};
    back.bIncludeRemoved = true;
    // The words after the leading 0 have no effect, and what the target held before is wiped.
    ASSERT_EQ(readinto(back, words({0, 1, 1, 1}), 12), 0);
    EXPECT_EQ(back, PotentialSettings());
}

TEST(ResultSelectionRecord, TheCountIsClampedToTheMatches) {
    struct Case {
        int stored;
        int read;
    };
    // With 12 matches, a negative count becomes 0 and a larger one becomes 12; 32767 is the
    // largest signed 16-bit value.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{7, 7}, Case{13, 12}, Case{32767, 12}}) {
        CountedResultSelection selection;
        ASSERT_EQ(readinto(selection, words({c.stored, 1, 0, 0, 0, 0}), 12), 0);
        EXPECT_EQ(selection.iCount, c.read) << c.stored;
    }
}

// Two matches take 2 + 2 * 3 + 4 = 12 words. With the all-results flag set, the same count is
// followed directly by the conditions, which makes 6 words.
TEST(ResultSelectionRecord, ACountedSelectionWithoutAllResultsCarriesThreeWordsPerMatch) {
    CountedResultSelection selection;
    ASSERT_EQ(readinto(selection, words({2, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0}), 2), 0);
    EXPECT_FALSE(selection.bAllResults);
    EXPECT_EQ(selection.abAllowed[0], (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(selection.abAllowed[1], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(selection.abConditions, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(written(selection, 2), words({2, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0}));

    CountedResultSelection all;
    ASSERT_EQ(readinto(all, words({2, 1, 1, 0, 1, 0}), 2), 0);
    EXPECT_EQ(all.abConditions, (std::array<bool, 4>{true, false, true, false}));
}

TEST(ResultSelectionRecord, AStreamEndingInTheConditionsLeavesThemClear) {
    PotentialSettings selection;
    selection.abConditions = {true, true, true, true};
    // The words are the presence flag, three results for the one match and just two of the four
    // conditions. Read reports 1 and clears all four conditions, including the two that were
    // there, but keeps what it read before them.
    Bytes bytes = words({1, 1, 1, 1, 1, 1});
    EXPECT_EQ(readinto(selection, bytes, 1), 1);
    EXPECT_EQ(selection.abConditions, (std::array<bool, 4>{}));
    EXPECT_TRUE(selection.bPresent);
}

TEST(ResultSelectionCompare, AllowedResultsCountOnlyWhenNotAllAreAllowed) {
    CountedResultSelection a;
    CountedResultSelection b;
    b.abAllowed[4] = {true, false, false};
    // Presence is no difference for counted selections, and neither are allowed results while both
    // sides allow all.
    b.bPresent = false;
    EXPECT_FALSE(a.Differs(&b));
    a.bAllResults = false;
    b.bAllResults = false;
    EXPECT_TRUE(a.Differs(&b));
    b.abAllowed[4] = {};
    EXPECT_FALSE(a.Differs(&b));
    b.abConditions[3] = true;
    EXPECT_TRUE(a.Differs(&b));
    b.abConditions[3] = false;
    b.iSecond = 1;
    EXPECT_TRUE(a.Differs(&b));
}

// The second argument of Differs brings in the non-complying flag, the third the removed flag.
// Both default to false.
TEST(ResultSelectionCompare, TheIncludeFlagsCountOnlyWhereAsked) {
    PotentialSettings a;
    PotentialSettings b;
    b.bIncludeNonComplying = true;
    b.bIncludeRemoved = true;
    EXPECT_FALSE(a.Differs(&b));
    EXPECT_FALSE(a.Differs(&b, false, false));
    EXPECT_TRUE(a.Differs(&b, true, false));
    EXPECT_TRUE(a.Differs(&b, false, true));
}

TEST(ResultSelectionLists, AllowedResultsInAscendingOrder) {
    PotentialSettings selection;
    selection.abAllowed[0] = {true, false, true};
    selection.abAllowed[2] = {false, true, false};
    selection.abAllowed[19] = {true, true, true};
    selection.BuildResultLists();
    EXPECT_EQ(selection.aiResultCount[0], 2);
    // Unused places hold 0, which is also the number of a real result, so only aiResultCount tells
    // how many entries count.
    EXPECT_EQ(selection.aiResults[0], (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(selection.aiResultCount[1], 0);
    EXPECT_EQ(selection.aiResults[2], (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(selection.aiResultCount[19], 3);

    PotentialSettings copy;
    copy.CopyFrom(&selection);
    EXPECT_EQ(copy, selection);
}

// Reset does not restore the constructed state of the potential settings: it sets bAllResults,
// which the constructor leaves false. ResetDetails clears it again.
TEST(ResultSelectionDefaults, EachClassStartsAsItsRecordSays) {
    const CountedResultSelection counted;
    EXPECT_TRUE(counted.bPresent);
    EXPECT_TRUE(counted.bAllResults);
    const PotentialSettings settings;
    EXPECT_FALSE(settings.bPresent);
    EXPECT_FALSE(settings.bAllResults);
    PotentialSettings reset = settings;
    reset.Reset();
    EXPECT_TRUE(reset.bAllResults);
    reset.ResetDetails();
    EXPECT_FALSE(reset.bAllResults);
}

} // namespace
