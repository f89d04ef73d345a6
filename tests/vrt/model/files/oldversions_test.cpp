// Documents of the older versions of the native format: each opens with its values and the
// defaults of what it lacks, and a saved copy is a current document with the same content.
// The fixtures come from the test-only writer in oldvrtwriter.h.
#include <gtest/gtest.h>

#include "tests/vrt/model/files/oldvrtwriter.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/vrtfile.h"

#include <memory>
#include <wx/mstream.h>

namespace {

// The writer gives 2134 the body of 2130, so that entry checks that the reader takes both numbers
// for the same layout.
constexpr int olderVersions[] = {121,  200,  210,  211,  212,  2122, 2123,
                                 2124, 2130, 2134, 2150, 2170, 2171, 2190};

// Null means that the reader refused the body, so callers assert the pointer before they use it.
// The load is finished here but not recounted; a test that needs recounted values calls
// RecountAfterLoad itself.
std::unique_ptr<TipsDocumentModel> readold(const oldvrt::Bytes& body, int version,
                                           int* updated = nullptr) {
    auto doc = std::make_unique<TipsDocumentModel>(DocumentDefaults{});
    wxMemoryInputStream stream(body.data(), body.size());
    if (readvrtbody(stream, *doc, version, updated) != 0) {
        return nullptr;
    }
    finishvrtload(*doc);
    return doc;
}

// The copy passes through the same reading and finishing as the fixtures, but under the version
// that the writer produces, so the two documents can be compared by the same expectations.
std::unique_ptr<TipsDocumentModel> savedcopy(const TipsDocumentModel& doc) {
    wxMemoryOutputStream out;
    EXPECT_EQ(writevrtbody(out, doc), 0);
    oldvrt::Bytes bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return readold(bytes, vrtWrittenVersion);
}

// Two matches with a distribution of twelve lines; before 200 the distribution is that of the
// lines to calculate.
oldvrt::Body sample(int version) {
    oldvrt::Body body;
    body.lines = 12;
    body.tipsUpToDate = true;
    body.hasDistribution = true;
    body.calcLines = 12;
    body.equals = 3;
    // The names are Latin-1 bytes. The writer puts them out unchanged before 2123 and as UTF-8
    // from then on, and both forms must load as the same text.
    body.records = {{true, "M\xfcnchen - K\xf6ln", {450, 250}, 0, "Derby", {{150, 320, 500}}, {}},
                    {true, "Bremen - Mainz", {300, 300}, -1, "", {}, {}}};
    // Twelve lines fill one tip word and part of a second in either packing: 8 + 4 in base 4, 10 +
    // 2 in base 3. The second match mirrors the first, so mixed-up records would show.
    for (int line = 0; line < 12; ++line) {
        body.records[0].tips.push_back(line % 3);
        body.records[1].tips.push_back(2 - line % 3);
    }
    // Code 3 fits only base 4 words. In a base 3 word it would carry into the digit of the line
    // before.
    if (version >= 2150) {
        body.records[1].tips[11] = 3; // an empty tip
    }
    return body;
}

void expectsample(const TipsDocumentModel& doc, int version) {
    EXPECT_EQ(doc.iMatches, 2);
    EXPECT_EQ(doc.iCalcMatches, 2);
    EXPECT_EQ(doc.iCalcLines, 12);
    EXPECT_EQ(doc.iLines, 12);
    EXPECT_TRUE(doc.bHasDistribution);
    EXPECT_EQ(doc.iUnsuccessfulTries, 10);
    EXPECT_EQ(doc.iExtraTries, 10);
    EXPECT_FALSE(doc.bFromTextImport);
    const Match& first = doc.aMatches[0];
    EXPECT_EQ(first.strName, wxString::FromUTF8("M\xc3\xbcnchen - K\xc3\xb6ln"));
    EXPECT_EQ(first.strNotes, "Derby");
    EXPECT_EQ(first.aiChance, (ChancePair{450, 250}));
    // Before 211 a record holds a single pair of chances, so the pair of the last calculation has
    // to come from it.
    EXPECT_EQ(first.aiChanceCalc, (ChancePair{450, 250}));
    EXPECT_EQ(first.iResult, 0);
    ASSERT_EQ(first.aQuotes.size(), 1U);
    EXPECT_EQ(first.aQuotes[0].iOdds2, 500);
    EXPECT_EQ(first.aiEnteredChance, (ChancePair{-1, -1}));
    // Bodies before 200 have no field for entered chances. The second match, which has no odds, is
    // then expected to show its own chances as entered, while the first, which has odds, shows
    // none.
    EXPECT_EQ(doc.aMatches[1].aiEnteredChance,
              version < 200 ? (ChancePair{300, 300}) : (ChancePair{-1, -1}));
    EXPECT_TRUE(first.bDuplicates);
    EXPECT_EQ(first.iPoolWeight, 10);
    for (int line = 0; line < 12; ++line) {
        EXPECT_EQ(first.pcTips[static_cast<std::size_t>(line)], line % 3) << line;
    }
    EXPECT_EQ(doc.aMatches[1].pcTips[11], version >= 2150 ? 3 : 0);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(doc.aiCondOrder[static_cast<std::size_t>(c)], c);
        // The sample's limit of 3 reaches the file only from 211 on; older bodies have no such
        // field and get the default of 2.
        EXPECT_EQ(doc.aiCondEquals[static_cast<std::size_t>(c)], version >= 211 ? 3 : 2);
    }
}

TEST(VrtOldVersions, EveryVersionOpensAndSavesAsCurrent) {
    for (const int version : olderVersions) {
        SCOPED_TRACE(version);
        const auto doc = readold(oldvrt::write(sample(version), version), version);
        ASSERT_TRUE(doc);
        expectsample(*doc, version);
        const auto copy = savedcopy(*doc);
        ASSERT_TRUE(copy);
        // The copy is still checked against the old version number, because defaults filled in at
        // the first opening are now stored content: a copy of a 121 document keeps the limit of 2.
        expectsample(*copy, version);
    }
}

TEST(VrtOldVersions, TriesAboveTheNewLimitAreResetAndCounted) {
    struct Case {
        int version, unsuccessful, extra, updated;
    };
    // The last number counts the values that were reset. In the 212 case both are: 50 becomes 10,
    // and so does the 3 extra tries, although it is small.
    for (const Case& c : {Case{2130, 500, 10, 1}, Case{2130, 10, 10, 0}, Case{212, 50, 3, 2},
                          Case{121, 10, 40, 1}}) {
        auto body = sample(c.version);
        body.unsuccessfulTries = c.unsuccessful;
        body.extraTries = c.extra;
        int updated = 0;
        const auto doc = readold(oldvrt::write(body, c.version), c.version, &updated);
        ASSERT_TRUE(doc) << c.version;
        EXPECT_EQ(updated, c.updated) << c.version;
        EXPECT_EQ(doc->iUnsuccessfulTries, 10);
        EXPECT_EQ(doc->iExtraTries, 10);
    }
    // From this version on the same 500 is not reset; the whole body is refused.
    auto body = sample(2171);
    body.unsuccessfulTries = 500;
    EXPECT_FALSE(readold(oldvrt::write(body, 2171), 2171));
}

TEST(VrtOldVersions, EarlyFilesSkipMissingMatchesAndNeedTheUpToDateFlag) {
    oldvrt::Body body;
    // For the absent first match the writer puts out only its marker, so the reader must leave
    // slot 0 empty and still place "B" in slot 1.
    body.records = {{false, "", {}, -1, "", {}, {}}, {true, "B", {400, 300}, -1, "", {}, {}}};
    const auto doc = readold(oldvrt::write(body, 121), 121);
    ASSERT_TRUE(doc);
    // The body declares three lines, but without the up-to-date flag they do not count as a
    // distribution.
    EXPECT_EQ(doc->iCalcLines, -1);
    EXPECT_EQ(doc->iCalcMatches, 2);
    EXPECT_FALSE(doc->bHasDistribution);
    EXPECT_EQ(doc->aMatches[0].strName, "");
    EXPECT_EQ(doc->aMatches[0].aiChance, (ChancePair{-1, -1}));
    EXPECT_EQ(doc->aMatches[1].strName, "B");
}

// Without up-to-date tips an early file has no distribution, held as a new document holds it:
// no lines, and the document's matches as those of the last calculation. It recounts as opening
// does, and its saved copy opens again.
TEST(VrtOldVersions, AnEarlyFileWithoutDistributionOpensAndItsCopyOpensAgain) {
    oldvrt::Body body;
    body.records = {{true, "A", {450, 250}, 0, "", {}, {}},
                    {true, "B", {400, 300}, -1, "", {}, {}}};
    const auto doc = readold(oldvrt::write(body, 121), 121);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->iCalcLines, -1);
    EXPECT_EQ(doc->iCalcMatches, doc->iMatches);
    const auto copy = savedcopy(*doc);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->iCalcMatches, doc->iMatches);
    EXPECT_EQ(copy->iCalcLines, -1);
    // The recount comes after the copy was made, so the copy shows that a document saves and opens
    // again without it.
    doc->RecountAfterLoad();
    EXPECT_EQ(doc->iCalcMatchesWithChances, 2);
    EXPECT_EQ(doc->iMatchesWithChances, 2);
}

// Ten digits of 2 in base 3 give 3^10 - 1 = 59048, the largest word of this packing. It exceeds
// 32767, so a reader that took the word as signed would get wrong tips. The word starts 12 bytes
// before the end: 2 for itself, 6 for the filter sets, 4 for the bitmap.
TEST(VrtOldVersions, TenLinesOfAwayWinsAreOneBaseThreeWord) {
    auto body = sample(2130);
    body.lines = body.calcLines = 10;
    for (auto& record : body.records) {
        record.tips.assign(10, 2);
    }
    const oldvrt::Bytes bytes = oldvrt::write(body, 2130);
    // The last match record ends with its single tip word; three empty filter sets and one
    // bitmap word follow.
    EXPECT_EQ(bytes[bytes.size() - 12], 59048 & 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 11], 59048 >> 8);
    const auto doc = readold(bytes, 2130);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->aMatches[1].aiTipCount, (TipCounts{0, 0, 10}));
}

TEST(VrtOldVersions, TheCommonEqualsLimitGoesToEveryCondition) {
    struct Case {
        int limit, calc, expected, expectedCalc;
    };
    // A limit of -1 is replaced by 2, together with the calculated one. Beside a valid limit, as
    // in the second case, a calculated -1 stays as it is.
    for (const Case& c : {Case{-1, -1, 2, 2}, Case{3, -1, 3, -1}, Case{4, 5, 4, 5}}) {
        auto body = sample(2130);
        body.equals = c.limit;
        body.equalsCalc = c.calc;
        const auto doc = readold(oldvrt::write(body, 2130), 2130);
        ASSERT_TRUE(doc);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(doc->aiCondEquals[k], c.expected) << c.limit;
            EXPECT_EQ(doc->aiCondEqualsCalc[k], c.expectedCalc) << c.limit;
        }
    }
}

TEST(VrtOldVersions, LargeDistributionsOpenAsImported) {
    // Exactly 1000 lines is the largest size here that does not count as imported.
    for (const int lines : {1000, 1500}) {
        auto body = sample(2171);
        body.lines = body.calcLines = lines;
        for (auto& record : body.records) {
            // The writer derives the tip words from the tips and not from the declared lines, so
            // both must grow together: 1500 lines need 188 words, while the sample's twelve tips
            // would give only 2.
            record.tips.assign(static_cast<std::size_t>(lines), 1);
        }
        const auto doc = readold(oldvrt::write(body, 2171), 2171);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->bFromTextImport, lines > 1000);
    }
}

TEST(VrtOldVersions, MissingConditionsGetNeutralSettings) {
    for (const int version : {200, 210, 211, 2124}) {
        auto body = sample(version);
        // All five are switched on, but the file holds none before 211 and three up to 2124, so
        // the fourth must come out disabled in each case.
        body.condEnabled = {true, true, true, true, true};
        const auto doc = readold(oldvrt::write(body, version), version);
        ASSERT_TRUE(doc) << version;
        EXPECT_EQ(doc->abCondEnabled[1], version >= 211) << version;
        EXPECT_FALSE(doc->abCondEnabled[3]);
        EXPECT_EQ(doc->aiProbMin, (std::array<int, 2>{0, 0}));
        EXPECT_EQ(doc->aiProbMax, (std::array<int, 2>{100, 100}));
        // Up to 210 the body has no ranges, so the neutral one must span everything: 0 to 100 as
        // percentages, or 0 to 2 as counts, since the sample has two matches.
        if (version <= 210) {
            EXPECT_EQ(doc->aiCondRange[0], 0);
            EXPECT_EQ(doc->aiCondRange[1], doc->bCondAsCounts ? 2 : 100);
        }
    }
}

} // namespace
