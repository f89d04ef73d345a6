// The native document file: header and body bytes, the checks and corrections of the reader,
// round trips through the container, and the example document kept in the program.
#include <gtest/gtest.h>

#include "cmn/core/cmncontainer.h"
#include "tests/vrt/doclines.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/tips/tiparith.h"
#include "vrt/tools/examplebuilder.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <wx/mstream.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian fields for the expected bytes.
void s16(Bytes& bytes, int value) {
    // The low byte goes first, and a negative value leaves its two's complement pattern: -1
    // becomes FF FF, and 0x1861 becomes 61 18.
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}
// The value is a long long so that a full unsigned 32-bit word can be passed as well as a negative
// number. For 3200000, which is 0x30D400, the loop appends 00 D4 30 00.
void s32(Bytes& bytes, long long value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
    }
}
// Appends the values in the order given, two bytes each, so the length of a list in smallbody()
// times two is the distance to the next field.
void s16s(Bytes& bytes, std::initializer_list<int> values) {
    for (const int value : values) {
        s16(bytes, value);
    }
}
void repeat16(Bytes& bytes, int value, int count) {
    for (int i = 0; i < count; ++i) {
        s16(bytes, value);
    }
}

// Every call gives a separate document with the program's defaults, so a test may change its
// document without affecting another one.
std::unique_ptr<TipsDocumentModel> newdocument() {
    return std::make_unique<TipsDocumentModel>(DocumentDefaults{});
}

// Serialises the document into memory and hands back a copy of the bytes. The version selects the
// layout, so the same version has to be given to readbody() when the bytes are read again.
Bytes bodyof(const TipsDocumentModel& doc, int version = vrtWrittenVersion) {
    wxMemoryOutputStream stream;
    // EXPECT is used because the ASSERT macros return without a value and therefore do not compile
    // in a function that returns something. After a failed write the test goes on with the bytes
    // written so far.
    EXPECT_EQ(writevrtbody(stream, doc, version), 0);
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Reads a body into a new document as opening a file does; null when the read fails.
std::unique_ptr<TipsDocumentModel> readbody(const Bytes& body, int version = vrtWrittenVersion) {
    auto doc = newdocument();
    wxMemoryInputStream stream(body.data(), body.size());
    // The reader reports success with 0. Tests of refused bodies rely on the null pointer returned
    // here, so those tests need no look at a half-filled document.
    if (readvrtbody(stream, *doc, version) != 0) {
        return nullptr;
    }
    // These two steps run only after a complete read. The tests look at the document after both of
    // them, so a corrected or derived value they check may come from the reader or from either
    // step.
    finishvrtload(*doc);
    doc->RecountAfterLoad();
    return doc;
}

// Two matches and ten unsorted lines; line 3 is removed, line 9 has an empty tip at match 2,
// and match 2 has one bookmaker's odds.
std::unique_ptr<TipsDocumentModel> smalldocument() {
    auto doc = newdocument();
    filllines(*doc, {"12", "X2", "22", "12", "X2", "22", "12", "X2", "22", "1-"});
    doc->iSortKind = 3;
    // Bit 0 of cDecimation marks a line as removed. It comes back as bit 3 of the bitmap word near
    // the end of smallbody().
    doc->apLines[3]->cDecimation = 1;
    // The three numbers are written to the body, while the pointer to the document is not. That
    // pointer stays valid after the return because moving the unique_ptr does not move the
    // document itself.
    doc->aMatches[1].aQuotes.push_back({100, 350, 3200000, doc.get()});
    return doc;
}

// The expected body of smalldocument(), put together by hand and not by the writer, so that a
// field that moves or changes its width is noticed. It is 326 bytes long. The offsets further down
// count into it, so a field added here shifts them too.
Bytes smallbody() {
    Bytes b;
    // Sizes and options.
    s16s(b, {2});
    // The number of lines of the document; the 32-bit number two fields later counts the stored
    // lines. They are equal here, but the reader treats them differently, as the tests on large
    // line counts show.
    s32(b, 10);
    s16s(b, {0, 1});
    s32(b, 10);
    // The number of stored matches comes first, then the sort kind 3, its four options and the
    // notation. The last five are the options whose ranges are checked: 12, 100, 10, 5 and 10.
    s16s(b, {2, 3, 0, 0, 0, 0, 0, 12, 100, 10, 5, 10});
    // Conditions: switches, in force, ranges in percent, limits, probability, equals, order.
    repeat16(b, 0, 5);
    repeat16(b, 0, 5);
    s16(b, 0);
    repeat16(b, 100, 12);
    repeat16(b, -1, 12);
    s16s(b, {0, -1, 100, -1, 100});
    s16s(b, {2, 2, 2, 2, 2, 0});
    repeat16(b, -1, 6);
    s16s(b, {0, 1, 2, 3, 4, 0});
    s16s(b, {0, 1, 2, 3, 4, 0});
    // Two counted result selections: count 0, all results, four marks.
    s16s(b, {0, 1, 0, 0, 0, 0});
    s16s(b, {0, 1, 0, 0, 0, 0});
    // Over-/underbetting, pooling, imported.
    s16s(b, {0, 0, 0, 0, 0, 0, 0, 0});
    // Match 1: 1 X 2 1 X 2 1 X | 2 1 in base 4.
    s16(b, 1);
    // Six words hold three pairs of a home and an away chance. A pair of -1 and -1 means that no
    // chances are given; a pair with only one -1 is refused.
    repeat16(b, -1, 6);
    s16(b, 1);
    repeat16(b, -1, 3);
    s16s(b, {-1, 0, 1, 1, 1, 0, 0, 0, 0, 10, 0});
    // A tip takes two bits: 1 is 0, X is 1, 2 is 2 and an empty tip is 3. The first of eight lines
    // stands in the highest bits, so 0,1,2,0,1,2,0,1 gives 0x1861. The last word is not shifted
    // up: its final tip stands in the lowest two bits, here 2 and 0 as 8.
    s16s(b, {0x1861, 2 * 4 + 0});
    // Match 2: eight times 2 | 2 and an empty tip; one odds entry.
    s16(b, 1);
    repeat16(b, -1, 6);
    s16(b, 1);
    repeat16(b, -1, 3);
    // The last word is the number of odds entries that follow, here one entry of three 32-bit
    // values. Match 1 has 0 in this place, and its tips follow at once.
    s16s(b, {-1, 0, 1, 1, 1, 0, 0, 0, 0, 10, 1});
    s32(b, 100);
    s32(b, 350);
    s32(b, 3200000);
    // Eight tips of 2 repeat the bits 10 and give 0xAAAA. The rest is a 2 and an empty tip, 2 * 4
    // + 3 = 11.
    s16s(b, {0xAAAA, 2 * 4 + 3});
    // Three empty filter sets, the bitmap with line 3, an inactive potential search.
    s16s(b, {0, 0, 0});
    s32(b, 0x00000008);
    s16(b, 0);
    return b;
}

// Offsets in a version-2200 body.
constexpr std::size_t offMatches = 0;
// The offsets are sums of the field widths in smallbody(). The number of matches takes two bytes,
// the number of lines four, two further words four, so the stored lines begin at 10.
constexpr std::size_t offLines = 2;
constexpr std::size_t offCalcLines = 10;
constexpr std::size_t offCalcMatches = 14;
constexpr std::size_t offSortKind = 16;
constexpr std::size_t offSortOptions = 18;
constexpr std::size_t offNotation = 26;
constexpr std::size_t offPerTicket = 28;
constexpr std::size_t offRounds = 30;
constexpr std::size_t offTilts = 32;
constexpr std::size_t offDifference = 34;
constexpr std::size_t offExtraTries = 36;
constexpr std::size_t offProbability = 110;
constexpr std::size_t offEquals = 118;
constexpr std::size_t offOrder = 142;
constexpr std::size_t offOrderCalc = 154;
// The first match record follows 38 bytes of sizes and options, 128 of conditions, 24 of result
// selections and 16 for eight single words: 38 + 128 + 24 + 16 = 206.
constexpr std::size_t offMatch1 = 206;
// In a match record whose name is empty.
constexpr std::size_t inChances = 2;
// Counted from the start of the record: 2 bytes, 12 for the six chances, 2 and then 6 for three
// more words make 22. The eleven words from here on end at 44, and two tip words complete the 48
// bytes of match 1.
constexpr std::size_t inResult = 22;
constexpr std::size_t inOverbetting = 32;
// The odds of match 2 of the small body.
constexpr std::size_t offOdds = offMatch1 + 48 + 44;

// A home and an away chance as one 32-bit patch.
long long chancepair(int home, int away) {
    // The home chance takes the low half because patched() writes the low bytes first. The masks
    // keep the sign of -1 out of the other half, and the cast avoids an overflow of int in the
    // shift: chancepair(500, -1) is 0xFFFF01F4, written as F4 01 FF FF.
    return (home & 0xFFFF) | (static_cast<long long>(away & 0xFFFF) << 16);
}

// The bytes are taken by value, so the caller's body stays as it is and each case starts from the
// same one. The offset plus the width must lie inside the body, since the index is not checked.
Bytes patched(Bytes bytes, std::size_t offset, long long value, int width = 2) {
    for (int i = 0; i < width; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Where two bodies first differ, for the failure message.
std::size_t firstdifference(const Bytes& a, const Bytes& b) {
    // The form with four iterators stops at the end of the shorter body. When one body is the
    // beginning of the other, the result is the length of the shorter one.
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

// The version stands low byte first after seven letters: 2200 is 0x0898 and gives 98 08. A flag
// byte follows in version 2200 only, with 1 for compressed and 2 for encrypted; version 2171 ends
// after nine bytes.
TEST(VrtHeader, WritesMagicVersionAndFlags) {
    struct Case {
        VrtHeader header;
        Bytes bytes;
    };
    const Case cases[] = {
        {{2200, false, false}, {'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08, 0}},
        {{2200, true, false}, {'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08, 1}},
        {{2200, false, true}, {'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08, 2}},
        {{2200, true, true}, {'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08, 3}},
        {{2171, false, false}, {'V', 'i', 'n', 't', 'r', 'e', 'x', 0x7B, 0x08}},
    };
    for (const Case& c : cases) {
        wxMemoryOutputStream stream;
        ASSERT_EQ(writevrtheader(stream, c.header), 0);
        Bytes bytes(stream.GetLength());
        stream.CopyTo(bytes.data(), bytes.size());
        EXPECT_EQ(bytes, c.bytes) << c.header.iVersion;
    }
}

// The order of the checks shows in the cases: a header that is too short is a read error, wrong
// letters are reported before the version is judged, and 2172 is refused although 2171 is known. A
// 3 after version 2171 is not taken as flags, because there it already belongs to the body.
TEST(VrtHeader, ReadsAndJudgesTheHeader) {
    struct Case {
        Bytes bytes;
        VrtHeaderStatus status;
        int version;
        bool compressed;
        bool encrypted;
    };
    const Case cases[] = {
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08, 3}, VrtHeaderStatus::Ok, 2200, true, true},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08, 1},
         VrtHeaderStatus::Ok,
         2200,
         true,
         false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x7B, 0x08, 3},
         VrtHeaderStatus::Ok,
         2171,
         false,
         false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x56, 0x08}, VrtHeaderStatus::Ok, 2130, false, false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x79, 0x00}, VrtHeaderStatus::Ok, 121, false, false},
        {{'V', 'i', 'n', 't', 'r'}, VrtHeaderStatus::ReadError, 0, false, false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98}, VrtHeaderStatus::ReadError, 0, false, false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x98, 0x08},
         VrtHeaderStatus::ReadError,
         0,
         false,
         false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'y', 0x7B, 0x08},
         VrtHeaderStatus::NotOurs,
         0,
         false,
         false},
        {{'X', 'i', 'n', 't', 'r', 'e', 'x', 0x01, 0x00},
         VrtHeaderStatus::NotOurs,
         0,
         false,
         false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0x7C, 0x08},
         VrtHeaderStatus::UnknownVersion,
         0,
         false,
         false},
        {{'V', 'i', 'n', 't', 'r', 'e', 'x', 0xFC, 0x08, 0},
         VrtHeaderStatus::UnknownVersion,
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        wxMemoryInputStream stream(c.bytes.data(), c.bytes.size());
        VrtHeader header;
        EXPECT_EQ(readvrtheader(stream, header), c.status) << c.bytes.size();
        // The fields are compared only for an accepted header. In the other rows, the version 0
        // and the two false values only fill the table.
        if (c.status == VrtHeaderStatus::Ok) {
            EXPECT_EQ(header.iVersion, c.version);
            EXPECT_EQ(header.bCompressed, c.compressed);
            EXPECT_EQ(header.bEncrypted, c.encrypted);
        }
    }
}

TEST(VrtBody, WritesEveryFieldOfASmallDistribution) {
    EXPECT_EQ(bodyof(*smalldocument()), smallbody());
}

TEST(VrtBody, ReadsEveryFieldOfASmallDistribution) {
    const auto doc = readbody(smallbody());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->iMatches, 2);
    EXPECT_EQ(doc->iCalcLines, 10);
    EXPECT_EQ(doc->aMatches[0].aiTipCount, (TipCounts{4, 3, 3}));
    EXPECT_EQ(doc->aMatches[1].aiTipCount, (TipCounts{0, 0, 9}));
    // An empty tip is counted apart from the three tips, so match 2 has 0 + 0 + 9 tips and one
    // empty one.
    EXPECT_EQ(doc->aMatches[1].iEmptyCounted, 1);
    EXPECT_EQ(doc->aMatches[1].pcTips[9], tipEmpty);
    EXPECT_EQ(doc->apLines[9]->iEmptyTips, 1);
    EXPECT_EQ(doc->apLines[3]->cDecimation & 1, 1);
    EXPECT_EQ(doc->apLines[4]->cDecimation & 1, 0);
    ASSERT_EQ(doc->aMatches[1].aQuotes.size(), 1U);
    EXPECT_EQ(doc->aMatches[1].aQuotes[0].iOdds2, 3200000);
    // Writing the loaded document again also covers the fields that are not compared one by one
    // above.
    EXPECT_EQ(bodyof(*doc), smallbody());
}

// Tips take a word per eight lines, the removed lines a 32-bit word per 32 lines.
TEST(VrtBody, TipWordsAndBitmapWordsGrowWithTheLines) {
    const auto none = newdocument();
    // Both counts are set to two, so that this body without lines has as many match records as the
    // bodies it is compared with. What remains as a difference is tips and bitmap.
    none->iMatches = none->iCalcMatches = 2;
    const std::size_t base = bodyof(*none).size();
    struct Case {
        int lines;
        std::size_t tipWords;
        std::size_t bitmapWords;
    };
    // The counts lie on both sides of the word limits at 8 and 32 lines. With 33 lines, each of
    // the two matches needs five tip words and the bitmap two words: 2 * 2 * 5 + 4 * 2 = 28 bytes
    // more than the base.
    for (const Case& c : {Case{1, 1, 1}, Case{8, 1, 1}, Case{9, 2, 1}, Case{32, 4, 1},
                          Case{33, 5, 2}, Case{50, 7, 2}}) {
        const auto doc = newdocument();
        filllines(*doc, std::vector<std::string>(static_cast<std::size_t>(c.lines), "1X"));
        EXPECT_EQ(bodyof(*doc).size(), base + 2 * 2 * c.tipWords + 4 * c.bitmapWords) << c.lines;
        const auto back = readbody(bodyof(*doc));
        ASSERT_TRUE(back) << c.lines;
        EXPECT_EQ(bodyof(*back), bodyof(*doc))
            << c.lines << " at " << firstdifference(bodyof(*back), bodyof(*doc));
    }
}

TEST(VrtBody, RefusesValuesOutsideTheirRange) {
    const Bytes body = smallbody();
    struct Case {
        std::size_t offset;
        long long value;
        int width;
    };
    // Each row spoils one field of a good body. The first order row makes 0,1,2,3,4 into
    // 0,1,1,3,4, so a number occurs twice; the second puts a 5 where the numbers run from 0 to 4.
    // The last chance row uses -2, because -1 in both places would be accepted as no chances.
    const Case cases[] = {
        {offMatches, 1, 2},
        {offMatches, 21, 2},
        {offLines, 0, 4},
        {offLines, 0x10000000, 4},
        {offCalcLines, 0, 4},
        {offCalcLines, -2, 4},
        {offCalcLines, 0x10000000, 4},
        {offCalcMatches, 1, 2},
        {offCalcMatches, 21, 2},
        {offPerTicket, 1, 2},
        {offPerTicket, 15, 2},
        {offRounds, 0, 2},
        {offRounds, 1001, 2},
        {offTilts, 1, 2},
        {offTilts, 101, 2},
        {offDifference, 101, 2},
        {offExtraTries, 101, 2},
        {offOrder + 4, 1, 2},
        {offOrderCalc + 8, 5, 2},
        {offMatch1 + inChances, chancepair(1001, 0), 4},
        {offMatch1 + inChances, chancepair(600, 401), 4},
        {offMatch1 + inChances, chancepair(500, -1), 4},
        {offMatch1 + inChances + 4, chancepair(-1, 300), 4},
        {offMatch1 + inChances + 8, chancepair(-2, -2), 4},
        {offOdds, 99, 4},
        {offOdds + 8, 3200001, 4},
        {offOdds + 4, -2, 4},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(readbody(patched(body, c.offset, c.value, c.width)))
            << c.offset << " " << c.value;
    }
    // The accepted counterparts of the refused rows: a pair may add up to exactly 1000, while 600
    // + 401 is refused. Odds may be -1 for none or lie between 100 and 3200000, both ends
    // included.
    EXPECT_TRUE(readbody(patched(body, offMatch1 + inChances, chancepair(0, 1000), 4)));
    EXPECT_TRUE(readbody(patched(body, offMatch1 + inChances, chancepair(600, 400), 4)));
    EXPECT_TRUE(readbody(patched(body, offOdds, -1, 4)));
    EXPECT_TRUE(readbody(patched(body, offOdds + 8, 100, 4)));
}

// A stored distribution must fit into the rest of the body before any line is allocated.
TEST(VrtBody, RefusesMoreLinesThanTheBodyHolds) {
    const Bytes body = smallbody();
    // One less than the count that the range test refuses, so here the size of the body has to
    // decide.
    EXPECT_FALSE(readbody(patched(body, offCalcLines, 0x0FFFFFFF, 4)));
    // 1600 lines need 200 tip words, which is 400 bytes for one match. That is already more than
    // the 326 bytes of the whole small body.
    EXPECT_FALSE(readbody(patched(body, offCalcLines, 8 * 200, 4)));
}

// Stored lines up to the plain limit are taken as they are; beyond it only when at least one
// match brought their tips, so that a short body cannot ask for the records of millions of lines.
TEST(VrtBody, StoredLinesBeyondThePlainLimitComeWithTheirTips) {
    struct Case {
        const char* what;
        int lines;
        bool tips;
        bool opens;
    };
    for (const Case& c : {Case{"at the limit without tips", 10000, false, true},
                          Case{"beyond the limit without tips", 10001, false, false},
                          Case{"beyond the limit with tips", 10001, true, true}}) {
        const auto doc = newdocument();
        filllines(*doc, std::vector<std::string>(static_cast<std::size_t>(c.lines), "1X"));
        // Match 1 never has tips, so in the last case match 2 alone must be enough to let 10001
        // lines through.
        doc->aMatches[0].bHasTips = false;
        doc->aMatches[1].bHasTips = c.tips;
        EXPECT_EQ(readbody(bodyof(*doc)) != nullptr, c.opens) << c.what;
    }
}

// A count of stored matches outside 2..20 could not be read back: the document's own matches
// are written in its place.
TEST(VrtBody, AStoredMatchCountOutsideItsRangeIsWrittenAsTheDocumentsMatches) {
    for (const int stored : {-1, 0, 1, 21}) {
        const auto doc = newdocument();
        doc->iCalcMatches = stored;
        const Bytes body = bodyof(*doc);
        // Only the low byte is compared, which is enough because a number of matches up to 20
        // leaves the high byte at zero.
        EXPECT_EQ(body[offCalcMatches], doc->iMatches) << stored;
        const auto back = readbody(body);
        ASSERT_TRUE(back) << stored;
        EXPECT_EQ(back->iCalcMatches, doc->iMatches);
        // The count is replaced on writing, so the loaded document already holds the replacement
        // and a second writing changes nothing more.
        EXPECT_EQ(bodyof(*back), body) << stored;
    }
}

TEST(VrtBody, EveryCutShortBodyFails) {
    const Bytes body = smallbody();
    // Cuts the body after each number of bytes from 0 to 325. This covers an end between two
    // fields as well as one within a field, down to the last word of the potential search.
    for (std::size_t size = 0; size < body.size(); ++size) {
        EXPECT_FALSE(readbody(Bytes(body.begin(), body.begin() + static_cast<long>(size)))) << size;
    }
}

TEST(VrtBody, CorrectsValuesThatOnlyNeedACorrection) {
    const Bytes body = smallbody();
    struct Case {
        std::size_t offset;
        int value;
        // A pointer to a member lets one table cover different int fields; the loop applies it to
        // the loaded document with .* to fetch the value.
        int TipsDocumentModel::*field;
        int expected;
    };
    // The sort kind moves to the nearest end of its range, 7 to 3 and -2 to 0. A notation outside
    // its range goes back to 0, also when it was too large.
    const Case cases[] = {
        {offSortKind, 7, &TipsDocumentModel::iSortKind, 3},
        {offSortKind, -2, &TipsDocumentModel::iSortKind, 0},
        {offNotation, 9, &TipsDocumentModel::iTipNotation, 0},
        {offNotation, -1, &TipsDocumentModel::iTipNotation, 0},
    };
    for (const Case& c : cases) {
        const auto doc = readbody(patched(body, c.offset, c.value));
        ASSERT_TRUE(doc) << c.offset;
        EXPECT_EQ((*doc).*c.field, c.expected) << c.offset << " " << c.value;
    }
    struct Detail {
        std::size_t index;
        int value;
        int expected;
    };
    // The options stand two bytes apart, so index 2 is patched at 18 + 4 = 22. Each has its own
    // upper end: 9 becomes 5 for the first, 2 becomes 1 for the second and 4 becomes 3 for the
    // third, but 2 becomes 0 for the last.
    for (const Detail& d :
         {Detail{0, 9, 5}, Detail{0, -1, 0}, Detail{1, 2, 1}, Detail{2, 4, 3}, Detail{3, 2, 0}}) {
        const auto doc = readbody(patched(body, offSortOptions + 2 * d.index, d.value));
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->aiSortOptions[d.index], d.expected) << d.index;
    }
    // The second entry of the document's own values is spoiled and comes back as 2. The entry
    // calculated with it, stored as -1, becomes 2 as well, while its neighbour keeps the stored
    // -1.
    const auto equals = readbody(patched(body, offEquals + 2, -1));
    ASSERT_TRUE(equals);
    EXPECT_EQ(equals->aiCondEquals[1], 2);
    EXPECT_EQ(equals->aiCondEqualsCalc[1], 2);
    EXPECT_EQ(equals->aiCondEqualsCalc[0], -1);

    // The minima stand next to each other, so two bytes further is the second one. It is cut from
    // 150 to 100, and the first keeps its -1.
    const auto probability = readbody(patched(body, offProbability + 2, 150));
    ASSERT_TRUE(probability);
    EXPECT_EQ(probability->aiProbMin[1], 100);
    EXPECT_EQ(probability->aiProbMin[0], -1);

    // A result that cannot be read as a tip becomes -1, the value that smallbody() stores for a
    // match without a result.
    const auto result = readbody(patched(body, offMatch1 + inResult, 7));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->aMatches[0].iResult, -1);

    // Overbetting has an upper end of 10 and is cut to it, not reset.
    const auto overbetting = readbody(patched(body, offMatch1 + inOverbetting, 15));
    ASSERT_TRUE(overbetting);
    EXPECT_EQ(overbetting->aMatches[0].iOverbetting, 10);
}

TEST(VrtBody, LargeLineCountsFollowTheStoredLinesOnlyWhenThereAreAny) {
    // The body asks for 12000 lines but stores ten. The number of stored lines wins, and the
    // document opens with 10.
    const auto withLines = readbody(patched(smallbody(), offLines, 12000, 4));
    ASSERT_TRUE(withLines);
    EXPECT_EQ(withLines->iLines, 10);

    const auto plain = newdocument();
    // Without stored lines there is nothing to follow, so the 12000 stay, and the body written
    // from this document can be read again.
    const auto without = readbody(patched(bodyof(*plain), offLines, 12000, 4));
    ASSERT_TRUE(without);
    EXPECT_EQ(without->iLines, 12000);
    EXPECT_TRUE(readbody(bodyof(*without)));
}

TEST(VrtBody, MoreStoredMatchesThanTheDocumentHasAreKept) {
    const auto wide = newdocument();
    filllines(*wide, {"1X2", "X21", "21X", "1X2"});
    // Reduced only after the lines are filled in, so the distribution still has three matches
    // while the document has two. The third match exists only through the stored lines.
    wide->iMatches = 2;
    wide->iSortKind = 3;
    wide->aMatches[2].strName = "Third";
    const Bytes body = bodyof(*wide);
    const auto back = readbody(body);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->iCalcMatches, 3);
    EXPECT_EQ(back->aMatches[2].strName, "Third");
    // The third characters of the four lines are 2, 1, X and 2, which gives one 1, one X and two
    // 2s. The tips beyond the document's own matches are therefore counted too.
    EXPECT_EQ(back->aMatches[2].aiTipCount, (TipCounts{1, 1, 2}));
    EXPECT_EQ(bodyof(*back), body) << firstdifference(bodyof(*back), body);
}

TEST(VrtBody, StoresThePotentialSearch) {
    const auto doc = smalldocument();
    // Both records must be present here, because the size checked below includes the selections of
    // both.
    doc->psApplied.bPresent = true;
    doc->psStored.bPresent = true;
    doc->psStored.abAllowed[1] = {true, false, true};
    doc->psStored.abConditions = {true, false, false, true};
    doc->aiStoredPotentialCounts[2] = {1, 2, 3, 4};
    doc->aiStoredPotentialDetails[7][2] = 99;
    doc->bPotentialDistributionChanged = false;
    doc->bPotentialConditionsChanged = true;
    doc->abStoredPotentialConditions = {false, true, true, false};
    const Bytes body = bodyof(*doc);
    // The selections of both records, 3 x 4 counts, 8 x 3 histogram entries, 3 + 4 flags.
    EXPECT_EQ(body.size(),
              smallbody().size() + (6 * 2 + 4 * 2) + (2 + 6 * 2 + 4 * 2) + 4 * 12 + 4 * 24 + 14);

    const auto back = readbody(body);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->psApplied, doc->psApplied);
    EXPECT_EQ(back->psStored, doc->psStored);
    // Loading also fills the working copies: the searched selection, the counts, the details and
    // the conditions are equal to the stored ones, so the document shows the search without
    // running it again.
    EXPECT_EQ(back->psSearched, doc->psStored);
    EXPECT_EQ(back->aiStoredPotentialCounts, doc->aiStoredPotentialCounts);
    EXPECT_EQ(back->aiPotentialCounts, doc->aiStoredPotentialCounts);
    EXPECT_EQ(back->aiStoredPotentialDetails, doc->aiStoredPotentialDetails);
    EXPECT_EQ(back->aiPotentialDetails, doc->aiStoredPotentialDetails);
    EXPECT_FALSE(back->bPotentialDistributionChanged);
    EXPECT_TRUE(back->bPotentialConditionsChanged);
    EXPECT_EQ(back->abPotentialConditions, doc->abStoredPotentialConditions);
    EXPECT_EQ(back->iPotentialStatus, 0);

    // Only this flag differs from the first writing. A changed distribution gives status 2, while
    // the changed conditions alone left the status at 0 above.
    doc->bPotentialDistributionChanged = true;
    const auto outdated = readbody(bodyof(*doc));
    ASSERT_TRUE(outdated);
    EXPECT_EQ(outdated->iPotentialStatus, 2);
}

// The file of a document in a container form: header, checksums, data.
Bytes savefile(const TipsDocumentModel& doc, ContainerForm form) {
    wxMemoryOutputStream stream;
    // The header goes to the stream directly and ahead of the packed data, since a reader needs
    // its flags before it can unpack the rest.
    EXPECT_EQ(writevrtheader(stream, {vrtWrittenVersion, form.compressed, form.encrypted}), 0);
    ContainerPacker packer(form, 6);
    EXPECT_EQ(packer.Pack(bodyof(doc), [] { return makepasswordtext("secret"); }), PackStatus::Ok);
    EXPECT_EQ(packer.Write(stream), 0);
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The plain body of a file, and the form its header gives.
Bytes openfile(const Bytes& file, ContainerForm& form) {
    wxMemoryInputStream stream(file.data(), file.size());
    VrtHeader header;
    EXPECT_EQ(readvrtheader(stream, header), VrtHeaderStatus::Ok);
    // The reader of the container learns the form only from the header, as when a file is opened,
    // and not from the form the file was saved with.
    form = {header.bCompressed, header.bEncrypted};
    ContainerReader reader(form);
    EXPECT_EQ(reader.Read(stream), UnpackStatus::Ok);
    // Decryption comes before inflating, because the compressed data is what was encrypted. Each
    // step is left out when its flag is not set.
    if (form.encrypted) {
        EXPECT_EQ(reader.Decrypt("secret"), UnpackStatus::Ok);
    }
    if (form.compressed) {
        EXPECT_EQ(reader.Inflate(), UnpackStatus::Ok);
    }
    return reader.Body();
}

// The example, as the program holds it after opening it.
std::unique_ptr<TipsDocumentModel> exampledocument() {
    const Bytes file(example, example + sizeofexample);
    // The body begins after nine bytes, seven letters and the version, because version 2171 has no
    // flag byte. The version is passed on separately since the header is skipped here.
    return readbody(Bytes(file.begin() + 9, file.end()), vrtExampleVersion);
}

// Writing, reading and writing again gives the same bytes, plain and in every container form.
TEST(VrtFile, RoundTripsInEveryContainerForm) {
    const auto fresh = newdocument();
    const auto calculated = exampledocument();
    ASSERT_TRUE(calculated);
    // The raw pointers only borrow the documents; fresh and calculated own them until the end of
    // the test. One has no distribution, the other comes from the older version and is written in
    // the current one.
    for (const TipsDocumentModel* doc : {fresh.get(), calculated.get()}) {
        for (const ContainerForm form : {ContainerForm{false, false}, ContainerForm{true, false},
                                         ContainerForm{false, true}, ContainerForm{true, true}}) {
            const Bytes file = savefile(*doc, form);
            ContainerForm read;
            const Bytes body = openfile(file, read);
            EXPECT_EQ(read.compressed, form.compressed);
            EXPECT_EQ(read.encrypted, form.encrypted);
            EXPECT_EQ(body, bodyof(*doc));
            const auto back = readbody(body);
            ASSERT_TRUE(back);
            const Bytes again = savefile(*back, form);
            // Files are compared byte for byte only without encryption. For encrypted files the
            // test asks no more than that the opened bodies agree.
            if (!form.encrypted) {
                EXPECT_EQ(again, file);
            }
            EXPECT_EQ(openfile(again, read), body);
        }
    }
}

TEST(VrtExample, RegeneratingGivesTheStoredBytes) {
    // Ties the builder to the bytes kept in the program: a change to the builder, or to the
    // writing it uses, that alters the file has to come with new stored bytes.
    EXPECT_EQ(buildexamplefile(), Bytes(example, example + sizeofexample));
}

// The example is a plain version-2171 file: twelve matches, fifty calculated lines whose tips
// fit the chances.
TEST(VrtExample, OpensAsACalculatedDocument) {
    const Bytes file(example, example + sizeofexample);
    wxMemoryInputStream stream(file.data(), file.size());
    VrtHeader header;
    ASSERT_EQ(readvrtheader(stream, header), VrtHeaderStatus::Ok);
    EXPECT_EQ(header.iVersion, 2171);
    EXPECT_FALSE(header.bCompressed);
    EXPECT_FALSE(header.bEncrypted);
    const auto doc = exampledocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->iMatches, 12);
    EXPECT_EQ(doc->iCalcLines, 50);
    EXPECT_TRUE(doc->bHasDistribution);
    EXPECT_TRUE(doc->bTipsFitChances);
    EXPECT_FALSE(doc->bFromTextImport);
    for (int m = 0; m < 12; ++m) {
        const Match& match = doc->aMatches[m];
        EXPECT_FALSE(match.strName.empty());
        // Calculates the expected numbers of 1, X and 2 from the chances of the match for 50 lines
        // and compares them with the tips counted in the lines.
        EXPECT_EQ(match.aiTipCount, calctipcount(match.aiChance, 50)) << m;
    }
}

// Version 2171 has no imported-text flag: a stored distribution from 1001 lines on marks the
// document as imported.
TEST(VrtExample, OlderVersionTakesLargeDistributionsAsImported) {
    // 1000 and 1001 stand on both sides of the limit, and 1500 shows that the mark stays beyond
    // it.
    for (const int lines : {1000, 1001, 1500}) {
        const auto doc = newdocument();
        filllines(*doc, std::vector<std::string>(static_cast<std::size_t>(lines), "1X"));
        // The body is written and read with the same older version, so the flag has to be derived
        // from the number of lines. None of these documents comes from a text.
        const auto back = readbody(bodyof(*doc, vrtExampleVersion), vrtExampleVersion);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->bFromTextImport, lines >= 1001) << lines;
    }
}

TEST(VrtExample, UnknownVersionsAreRefused) {
    // This body is valid for the current version, so a refusal can only come from the version
    // number passed with it.
    const Bytes body = bodyof(*newdocument());
    for (const int version : {0, 120, 199, 2160, 2201}) {
        EXPECT_FALSE(readbody(body, version)) << version;
    }
}

} // namespace
