/*
 * Pins the exact bytes that integers, integer arrays and texts take on a wx stream, and how the
 * reading functions turn such bytes back into values. Tables give literal bytes with the expected
 * value, so writing and reading are checked apart from each other; the round trips then check that
 * both sides agree. Numbers lie in the stream with the low byte first, and the tested functions
 * return 0 for success and 1 for failure. Memory shows writes beyond a destination, a trailing
 * 0x5A shows reads beyond a field, and the two special streams bring about a full output and an
 * early end of data.
 */
#include "cmn/core/cmnstream.h"
#include "tests/fulloutputstream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <wx/mstream.h>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes contents(const wxMemoryOutputStream& stream) {
    Bytes bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Everything after the position the stream has reached.
Bytes rest(wxMemoryInputStream& stream) {
    // The read uses up what is left, so a second call on the same stream would return nothing.
    Bytes bytes(stream.GetLength() - stream.TellI());
    stream.Read(bytes.data(), bytes.size());
    return bytes;
}

// Copies the first part, so the constant tables stay unchanged when a test appends its trailing
// byte to a case.
Bytes concatenated(const Bytes& first, const Bytes& second) {
    Bytes joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

// Reports the end of the data together with the last bytes, as a decompressing stream does.
class EagerEndInputStream : public wxInputStream {
public:
    // In the initializer the inner name is the parameter and the outer one the member, so the
    // argument is moved into the member.
    explicit EagerEndInputStream(Bytes bytes) : bytes(std::move(bytes)) {}

protected:
    // The end is reported as soon as the last byte is handed out, even if the request was met in
    // full. With two bytes of data a request for two returns 2 and sets the end state too, so a
    // caller must judge by the count and not by the state. Later requests return 0.
    size_t OnSysRead(void* buffer, size_t size) override {
        const size_t taken = std::min(size, bytes.size() - position);
        std::memcpy(buffer, bytes.data() + position, taken);
        position += taken;
        if (position == bytes.size())
            m_lasterror = wxSTREAM_EOF;
        return taken;
    }

private:
    Bytes bytes;
    // Never exceeds the size of the data, because a read takes at most what is left; the
    // subtraction in OnSysRead therefore cannot wrap around.
    size_t position = 0;
};

// Four bytes of memory that hold a value of 1, 2 or 4 bytes at their start; the bytes behind
// the value keep a marker, so that a write beyond the value shows.
constexpr unsigned char UNTOUCHED = 0xAA;

// The alignment lets the same bytes be accessed as an integer of 1, 2 or 4 bytes.
struct Memory {
    alignas(4) std::array<unsigned char, 4> bytes;

    Memory() { bytes.fill(UNTOUCHED); }
    // The marker must be filled in before the value is stored; the other way round it would wipe
    // out the value.
    Memory(unsigned width, uint32_t value) : Memory() { store(width, value); }
    // Goes through a variable of the exact width, so the low part of the value is stored in the
    // machine's own byte order. Copying the first bytes of the full value instead would pick the
    // high part on a big-endian machine.
    void store(unsigned width, uint32_t value) {
        if (width == 1) {
            const auto narrow = static_cast<uint8_t>(value);
            std::memcpy(bytes.data(), &narrow, 1);
        } else if (width == 2) {
            const auto narrow = static_cast<uint16_t>(value);
            std::memcpy(bytes.data(), &narrow, 2);
        } else {
            std::memcpy(bytes.data(), &value, 4);
        }
    }
    // Extends with zeros and never with the sign, to match the unsigned numbers in the tables: a
    // 2-byte -1 comes back as 0xFFFF, not 0xFFFFFFFF.
    uint32_t load(unsigned width) const {
        if (width == 1)
            return bytes[0];
        if (width == 2) {
            uint16_t narrow;
            std::memcpy(&narrow, bytes.data(), 2);
            return narrow;
        }
        uint32_t full;
        std::memcpy(&full, bytes.data(), 4);
        return full;
    }
    // The width must not exceed 4, or the start would lie past the end of the array. For width 4
    // the range is empty and the result is true.
    bool untouchedbehind(unsigned width) const {
        return std::all_of(bytes.begin() + width, bytes.end(),
                           [](unsigned char b) { return b == UNTOUCHED; });
    }
};

// Mirrors the rule that widths other than 1 and 2 mean 4. Memory needs the real width, for
// instance 4 for a case that passes 8, while the tested functions get the raw number.
unsigned effective(unsigned width) {
    return width == 1 || width == 2 ? width : 4;
}

// --- Integers -------------------------------------------------------------------------------

struct IntegerCase {
    unsigned memoryWidth;
    // Matters only where the target is wider than the source: the byte 0xFF widened to two bytes
    // becomes FF FF if signed and FF 00 if not.
    unsigned isSigned;
    unsigned streamWidth;
    uint32_t value; // the value's bytes in memory, as an unsigned number of memoryWidth bytes
    Bytes stream;
};

// Every combination of widths and signedness, with values whose high bit shows the extension.
const IntegerCase INTEGER_CASES[] = {
    {1, 1, 1, 0xFF, {0xFF}},
    {1, 1, 2, 0xFF, {0xFF, 0xFF}},
    {1, 1, 4, 0xFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    {1, 0, 1, 0xFF, {0xFF}},
    {1, 0, 2, 0xFF, {0xFF, 0x00}},
    {1, 0, 4, 0xFF, {0xFF, 0x00, 0x00, 0x00}},
    {1, 1, 2, 0x7F, {0x7F, 0x00}},
    {2, 1, 1, 0x8001, {0x01}},
    {2, 1, 2, 0x8001, {0x01, 0x80}},
    {2, 1, 4, 0x8001, {0x01, 0x80, 0xFF, 0xFF}},
    {2, 0, 1, 0x8001, {0x01}},
    {2, 0, 2, 0x8001, {0x01, 0x80}},
    {2, 0, 4, 0x8001, {0x01, 0x80, 0x00, 0x00}},
    {4, 1, 1, 70000, {0x70}},
    {4, 1, 2, 70000, {0x70, 0x11}},
    {4, 1, 4, 70000, {0x70, 0x11, 0x01, 0x00}},
    {4, 0, 1, 70000, {0x70}},
    {4, 0, 2, 70000, {0x70, 0x11}},
    {4, 0, 4, 70000, {0x70, 0x11, 0x01, 0x00}},
    {4, 1, 4, 1000, {0xE8, 0x03, 0x00, 0x00}},
    {4, 1, 2, static_cast<uint32_t>(-2), {0xFE, 0xFF}},
    {4, 0, 4, 0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    // Any width other than 1 and 2 means 4.
    {0, 1, 3, 0x12345678, {0x78, 0x56, 0x34, 0x12}},
    {8, 0, 0, 0x12345678, {0x78, 0x56, 0x34, 0x12}},
};

// Narrowing simply drops the high bytes and is no error: 70000 is 0x11170, so a 2-byte field holds
// 70 11 and a 1-byte field 70.
TEST(FileWrite, WritesKnownBytes) {
    for (const IntegerCase& c : INTEGER_CASES) {
        SCOPED_TRACE(testing::Message() << "widths " << c.memoryWidth << "/" << c.streamWidth
                                        << " signed " << c.isSigned << " value " << c.value);
        const Memory memory(effective(c.memoryWidth), c.value);
        wxMemoryOutputStream stream;
        // Takes the width as the table has it, so that 0 and 8 reach the function too.
        EXPECT_EQ(filewrite(stream, memory.bytes.data(), c.memoryWidth, c.isSigned, c.streamWidth),
                  0);
        EXPECT_EQ(contents(stream), c.stream);
    }
}

struct ReadCase {
    Bytes stream;
    unsigned memoryWidth;
    unsigned isSigned;
    unsigned streamWidth;
    // Cut to the memory width, as Memory::load returns it: a signed 0xFF read into two bytes is
    // 0xFFFF here, and into four bytes 0xFFFFFFFF.
    uint32_t stored; // what the destination holds afterwards, as an unsigned number
};

// With a wider destination the sign decides: 00 80 is 0x8000 and becomes 0xFFFF8000 if signed,
// 0x8000 if not. With a narrower one the low bytes remain: 01 80 FF FF read into two bytes gives
// 0x8001. The whole stream field is used up in both cases.
const ReadCase READ_CASES[] = {
    {{0xFF, 0xFF}, 4, 1, 2, 0xFFFFFFFF},
    {{0xFF, 0xFF}, 4, 0, 2, 65535},
    {{0x70, 0x11}, 4, 1, 2, 4464},
    {{0x00, 0x80}, 4, 1, 2, 0xFFFF8000},
    {{0x00, 0x80}, 4, 0, 2, 0x8000},
    {{0xFF}, 1, 1, 1, 0xFF},
    {{0xFF}, 2, 1, 1, 0xFFFF},
    {{0xFF}, 2, 0, 1, 0x00FF},
    {{0xFF}, 4, 1, 1, 0xFFFFFFFF},
    {{0x80}, 4, 0, 1, 0x80},
    {{0x7F}, 4, 1, 1, 0x7F},
    {{0xFF, 0xFF}, 1, 0, 2, 0xFF},
    {{0x01, 0x80, 0xFF, 0xFF}, 2, 1, 4, 0x8001},
    {{0x01, 0x80, 0xFF, 0xFF}, 1, 0, 4, 0x01},
    {{0xE8, 0x03, 0x00, 0x00}, 4, 1, 4, 1000},
    {{0x78, 0x56, 0x34, 0x12}, 3, 0, 0, 0x12345678},
};

TEST(FileRead, StoresKnownValuesWithinTheMemoryWidth) {
    for (const ReadCase& c : READ_CASES) {
        SCOPED_TRACE(testing::Message() << "widths " << c.memoryWidth << "/" << c.streamWidth
                                        << " signed " << c.isSigned);
        // The memory stream reads straight from this buffer without copying it, so the buffer has
        // to outlive the stream.
        Bytes input = concatenated(c.stream, {0x5A});
        wxMemoryInputStream stream(input.data(), input.size());
        Memory memory;
        EXPECT_EQ(fileread(stream, memory.bytes.data(), c.memoryWidth, c.isSigned, c.streamWidth),
                  0);
        const unsigned width = effective(c.memoryWidth);
        EXPECT_EQ(memory.load(width), c.stored);
        EXPECT_TRUE(memory.untouchedbehind(width));
        EXPECT_EQ(rest(stream), Bytes{0x5A}) << "reads exactly the field";
    }
}

// Tries each length below the full field; stream width 0 counts as 4 and so runs from 0 to 3
// bytes. The destination starts with a known pattern, so a partly stored value would show.
TEST(FileRead, ShortFieldFailsAndLeavesTheDestination) {
    for (const unsigned streamWidth : {1u, 2u, 4u, 0u}) {
        for (size_t available = 0; available < effective(streamWidth); ++available) {
            SCOPED_TRACE(testing::Message()
                         << "stream width " << streamWidth << ", bytes left " << available);
            const Bytes input(available, 0x11);
            wxMemoryInputStream stream(input.data(), input.size());
            Memory memory(4, 0xCAFEBABE);
            EXPECT_EQ(fileread(stream, memory.bytes.data(), 4, 1, streamWidth), 1);
            EXPECT_EQ(memory.load(4), 0xCAFEBABE);
        }
    }
}

// The first read gets both bytes while the stream already reports its end, and must still succeed.
// The second finds nothing, fails and leaves the value of the first in place.
TEST(FileRead, CompleteFieldCountsWhenTheStreamReportsTheEndWithIt) {
    EagerEndInputStream stream({0x34, 0x12});
    int value = 0;
    EXPECT_EQ(fileread(stream, &value, 4, 1, 2), 0);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(fileread(stream, &value, 4, 1, 2), 1);
    EXPECT_EQ(value, 0x1234);
}

TEST(FileWriteRead, RoundTripsEveryValueThatFitsTheStreamWidth) {
    struct Range {
        unsigned isSigned;
        unsigned streamWidth;
        // 64 bits wide because the bounds run from INT32_MIN to UINT32_MAX, which no 32-bit type
        // holds together.
        int64_t low;
        int64_t high;
    };
    const Range ranges[] = {{1, 1, -128, 127},
                            {0, 1, 0, 255},
                            {1, 2, -32768, 32767},
                            {0, 2, 0, 65535},
                            {1, 4, INT32_MIN, INT32_MAX},
                            {0, 4, 0, UINT32_MAX}};
    for (const Range& range : ranges) {
        for (const int64_t value : {range.low, range.low + 1, int64_t{-1}, int64_t{0}, int64_t{1},
                                    range.high - 1, range.high}) {
            // The candidates are shared by all ranges, so those that do not fit are dropped, such
            // as -1 for the unsigned ones.
            if (value < range.low || value > range.high)
                continue;
            SCOPED_TRACE(testing::Message() << "signed " << range.isSigned << " width "
                                            << range.streamWidth << " value " << value);
            // Keeps the bit pattern, so signed and unsigned ranges share one comparison: -1
            // becomes 0xFFFFFFFF, goes out as the single byte FF at width 1, and sign extension
            // restores 0xFFFFFFFF.
            const auto written = static_cast<uint32_t>(value);
            wxMemoryOutputStream out;
            ASSERT_EQ(filewrite(out, &written, 4, range.isSigned, range.streamWidth), 0);
            Bytes bytes = contents(out);
            wxMemoryInputStream in(bytes.data(), bytes.size());
            uint32_t read = 0;
            ASSERT_EQ(fileread(in, &read, 4, range.isSigned, range.streamWidth), 0);
            EXPECT_EQ(read, written);
        }
    }
}

// The stream has room for three bytes. The first field puts in 04 03, the second gets only its 04
// in and fails. What was already written stays, so a failed write can leave part of a field
// behind.
TEST(FileWrite, FailsWhenTheStreamRefusesTheBytes) {
    const int value = 0x01020304;
    FullOutputStream full(3);
    EXPECT_EQ(filewrite(full, &value, 4, 1, 2), 0);
    EXPECT_EQ(filewrite(full, &value, 4, 1, 2), 1);
    EXPECT_EQ(full.written, (Bytes{0x04, 0x03, 0x04}));
}

// --- Arrays ---------------------------------------------------------------------------------

TEST(FileWriteArray, WritesEachElementAtItsStride) {
    const int32_t ints[] = {1, -2, 70000};
    const int16_t shorts[] = {-1, 0x1234};
    const uint8_t bytes[] = {0x80, 0x01, 0xFF};
    struct Case {
        const void* values;
        // Also the distance from one element to the next in memory, whatever width the stream
        // uses.
        unsigned memoryWidth;
        unsigned isSigned;
        unsigned streamWidth;
        // Signed, because a negative count is a valid input that writes nothing and succeeds, just
        // as 0 does.
        int count;
        Bytes stream;
    };
    const Case cases[] = {
        {ints, 4, 1, 2, 3, {0x01, 0x00, 0xFE, 0xFF, 0x70, 0x11}},
        {shorts, 2, 1, 4, 2, {0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x00}},
        {bytes, 1, 0, 1, 3, {0x80, 0x01, 0xFF}},
        {bytes, 1, 1, 2, 2, {0x80, 0xFF, 0x01, 0x00}},
        {ints, 4, 1, 2, 0, {}},
        {ints, 4, 1, 2, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.memoryWidth << ", count " << c.count);
        wxMemoryOutputStream stream;
        EXPECT_EQ(
            filewritearray(stream, c.values, c.memoryWidth, c.isSigned, c.streamWidth, c.count), 0);
        EXPECT_EQ(contents(stream), c.stream);
    }
}

// Element 1 takes two of the three bytes and element 2 gets only its low byte in, so the call
// fails with 01 00 02 written.
TEST(FileWriteArray, StopsAtTheFirstFailingElement) {
    const int32_t ints[] = {1, 2, 3};
    FullOutputStream full(3);
    EXPECT_EQ(filewritearray(full, ints, 4, 1, 2, 3), 1);
    EXPECT_EQ(full.written, (Bytes{0x01, 0x00, 0x02}));
}

// The stream holds just the low half of 70000, so the third element comes back as 0x1170, which is
// 4464.
TEST(FileReadArray, ReadsEachElementAtItsStride) {
    Bytes input = {0x01, 0x00, 0xFE, 0xFF, 0x70, 0x11};
    wxMemoryInputStream stream(input.data(), input.size());
    int32_t ints[3] = {};
    EXPECT_EQ(filereadarray(stream, ints, 4, 1, 2, 3), 0);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[1], -2);
    EXPECT_EQ(ints[2], 4464);

    // Here memory is narrower than the stream: two bytes are read per element but the destination
    // advances by one, so FF FF gives 0xFF and 02 00 gives 0x02. The third byte is a marker beyond
    // the requested count.
    Bytes small = {0xFF, 0xFF, 0x02, 0x00};
    wxMemoryInputStream smallStream(small.data(), small.size());
    uint8_t bytes[3] = {0xAA, 0xAA, 0xAA};
    EXPECT_EQ(filereadarray(smallStream, bytes, 1, 1, 2, 2), 0);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_EQ(bytes[2], 0xAA);
}

// Succeeds without touching the destination or moving the stream position.
TEST(FileReadArray, CountOfZeroOrLessReadsNothing) {
    Bytes input = {0x01, 0x00};
    wxMemoryInputStream stream(input.data(), input.size());
    int32_t value = 7;
    EXPECT_EQ(filereadarray(stream, &value, 4, 1, 2, 0), 0);
    EXPECT_EQ(filereadarray(stream, &value, 4, 1, 2, -3), 0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(stream.TellI(), 0);
}

// Five bytes are two and a half elements. A failure does not undo the elements read before it, so
// afterwards the array mixes new values with the old -7.
TEST(FileReadArray, ShortDataFailsAndKeepsTheElementsAlreadyRead) {
    Bytes input = {0x01, 0x00, 0x02, 0x00, 0x03};
    wxMemoryInputStream stream(input.data(), input.size());
    int32_t ints[3] = {-7, -7, -7};
    EXPECT_EQ(filereadarray(stream, ints, 4, 1, 2, 3), 1);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[1], 2);
    EXPECT_EQ(ints[2], -7);
}

// --- Texts in UTF-8 -------------------------------------------------------------------------

wxString longtext(const std::string& start, const std::string& repeated, size_t times) {
    // The repeated part has to be whole UTF-8 characters, since wxString::FromUTF8 returns an
    // empty string for invalid input.
    std::string utf8 = start;
    for (size_t i = 0; i < times; ++i)
        utf8 += repeated;
    return wxString::FromUTF8(utf8.c_str());
}

// The count takes two bytes, low byte first, and is one more than the number of text bytes that
// follow: an empty text is 01 00, and "abc" is 04 00 and three bytes. It counts bytes, not
// characters, so U+20AC gives 4.
TEST(FileWriteStringUTF8, WritesCountAndBytes) {
    struct Case {
        wxString text;
        Bytes stream;
    };
    const Case cases[] = {
        {"", {0x01, 0x00}},
        {"abc", {0x04, 0x00, 0x61, 0x62, 0x63}},
        {wxString(wxUniChar(0x00E4)), {0x03, 0x00, 0xC3, 0xA4}},
        {wxString(wxUniChar(0x20AC)), {0x04, 0x00, 0xE2, 0x82, 0xAC}},
        {wxString(wxUniChar(0x1F600)), {0x05, 0x00, 0xF0, 0x9F, 0x98, 0x80}},
        {wxString("a\0b", 3), {0x02, 0x00, 0x61}}, // ends at the first zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.utf8_string());
        wxMemoryOutputStream stream;
        EXPECT_EQ(filewritestringUTF8(stream, c.text), 0);
        EXPECT_EQ(contents(stream), c.stream);
    }
}

// The two-byte count can be at most 65535 and includes one extra, which leaves 65534 bytes for the
// text. If that limit falls inside a character, the whole character goes, so the stored bytes stay
// valid UTF-8.
TEST(FileWriteStringUTF8, ShortensTooLongTextsBetweenCharacters) {
    struct Case {
        wxString text;
        size_t storedBytes;
    };
    const Case cases[] = {
        {longtext("", "a", 65534), 65534},
        {longtext("", "a", 65535), 65534},
        {longtext("", "a", 100000), 65534},
        // 'a' and 32767 two-byte characters make 65535 bytes: the last character does not fit.
        {longtext("a", "\xC3\xA4", 32767), 65533},
        // Three-byte characters end at 65532 and 65535.
        {longtext("", "\xE2\x82\xAC", 21845), 65532},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedBytes);
        wxMemoryOutputStream out;
        EXPECT_EQ(filewritestringUTF8(out, c.text), 0);
        Bytes bytes = contents(out);
        ASSERT_EQ(bytes.size(), c.storedBytes + 2);
        EXPECT_EQ(bytes[0] | bytes[1] << 8, static_cast<int>(c.storedBytes + 1));

        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxString read;
        EXPECT_EQ(filereadstringUTF8(in, read), 0);
        // Together with the size below this shows that characters were dropped from the end only
        // and none was altered.
        EXPECT_TRUE(c.text.StartsWith(read));
        EXPECT_EQ(read.utf8_string().size(), c.storedBytes);
    }
}

// "abc" needs five bytes. Room for 0 or 1 fails within the count, 2 or 4 within the text, and
// exactly 5 succeeds.
TEST(FileWriteStringUTF8, FailsWhenTheStreamRefusesTheCountOrTheBytes) {
    for (const size_t capacity : {0u, 1u, 2u, 4u}) {
        SCOPED_TRACE(capacity);
        FullOutputStream full(capacity);
        EXPECT_EQ(filewritestringUTF8(full, "abc"), 1);
    }
    FullOutputStream exact(5);
    EXPECT_EQ(filewritestringUTF8(exact, "abc"), 0);
}

// Counts 0 and 1 both mean an empty text. Bytes that cannot be decoded are no failure: the text
// becomes "?", the result is 0 and the stream moves past the whole field, so whatever follows can
// still be read.
TEST(FileReadStringUTF8, ReadsKnownBytes) {
    struct Case {
        Bytes stream;
        wxString text;
    };
    const Case cases[] = {
        {{0x00, 0x00}, ""},
        {{0x01, 0x00}, ""},
        {{0x04, 0x00, 0x61, 0x62, 0x63}, "abc"},
        {{0x03, 0x00, 0xC3, 0xA4}, wxString(wxUniChar(0x00E4))},
        {{0x05, 0x00, 0xF0, 0x9F, 0x98, 0x80}, wxString(wxUniChar(0x1F600))},
        {{0x02, 0x00, 0xFF}, "?"},             // not UTF-8
        {{0x02, 0x00, 0xC3}, "?"},             // a character cut short
        {{0x03, 0x00, 0xC0, 0xAF}, "?"},       // an overlong form
        {{0x02, 0x00, 0x00}, "?"},             // nothing before the first zero
        {{0x04, 0x00, 0x61, 0x00, 0x62}, "a"}, // the text ends at a zero byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.utf8_string());
        Bytes input = concatenated(c.stream, {0x5A});
        wxMemoryInputStream stream(input.data(), input.size());
        // Starts with other content, so the cases that expect an empty text show that it was
        // really replaced.
        wxString text = "before";
        EXPECT_EQ(filereadstringUTF8(stream, text), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(rest(stream), Bytes{0x5A}) << "reads exactly the field";
    }
}

// The inputs end before the count, inside it, right after it, and one byte short of the three that
// a count of 4 announces.
TEST(FileReadStringUTF8, IncompleteFieldFailsAndLeavesTheText) {
    const Bytes cases[] = {{}, {0x04}, {0x04, 0x00}, {0x04, 0x00, 0x61, 0x62}};
    for (const Bytes& input : cases) {
        SCOPED_TRACE(input.size());
        wxMemoryInputStream stream(input.data(), input.size());
        wxString text = "before";
        EXPECT_EQ(filereadstringUTF8(stream, text), 1);
        EXPECT_EQ(text, "before");
    }
}

// Nothing separates the texts in the stream, so a read that took one byte too many or too few
// would spoil the ones after it. The last text has the greatest length that is stored uncut.
TEST(FileStringUTF8, RoundTripsASequenceOfTexts) {
    const wxString texts[] = {
        "",
        "abc",
        wxString::FromUTF8("M\xC3\xBCller \xE2\x80\x93 K\xC3\xB6ln \xE2\x82\xAC 1:0"),
        wxString(wxUniChar(0x1F600)),
        longtext("", "x", 65534),
    };
    wxMemoryOutputStream out;
    for (const wxString& text : texts)
        ASSERT_EQ(filewritestringUTF8(out, text), 0);
    Bytes bytes = contents(out);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    for (const wxString& text : texts) {
        wxString read;
        ASSERT_EQ(filereadstringUTF8(in, read), 0);
        EXPECT_EQ(read, text);
    }
    // The reads together used up exactly what the writes produced.
    EXPECT_EQ(in.TellI(), static_cast<wxFileOffset>(bytes.size()));
}

// --- Texts of the older forms ---------------------------------------------------------------

struct OldTextCase {
    Bytes stream;
    // Tells how the characters are stored: 1 means one byte each, 0 means four bytes each with the
    // low byte first. In both forms the count is one more than the number of units, so 02 00 is
    // followed by one byte or by four.
    int eightBit;
    wxString text;
};

// The 8-bit form is not Latin-1, since 0x80 stands for U+20AC and 0x8A for U+0160. In the wide
// form 00 F6 01 00 is U+1F600. Both forms end at a zero unit and give "?" for what cannot be
// converted, while the field is still read to its end.
const OldTextCase OLD_TEXT_CASES[] = {
    {{0x00, 0x00}, 1, ""},
    {{0x01, 0x00}, 1, ""},
    {{0x04, 0x00, 0x61, 0x62, 0x63}, 1, "abc"},
    {{0x03, 0x00, 0x80, 0xE4}, 1, wxString(wxUniChar(0x20AC)) + wxUniChar(0x00E4)},
    {{0x04, 0x00, 0x8A, 0x9F, 0xFF},
     1,
     wxString(wxUniChar(0x0160)) + wxUniChar(0x0178) + wxUniChar(0x00FF)},
    {{0x02, 0x00, 0x81}, 1, "?"}, // undefined in the code page
    {{0x04, 0x00, 0x61, 0x00, 0x62}, 1, "a"},
    {{0x00, 0x00}, 0, ""},
    {{0x01, 0x00}, 0, ""},
    {{0x02, 0x00, 0xAC, 0x20, 0x00, 0x00}, 0, wxString(wxUniChar(0x20AC))},
    {{0x03, 0x00, 0x00, 0xF6, 0x01, 0x00, 0x41, 0x00, 0x00, 0x00},
     0,
     wxString(wxUniChar(0x1F600)) + "A"},
    {{0x03, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0, "A"},
    {{0x02, 0x00, 0x00, 0xD8, 0x00, 0x00}, 0, "?"}, // a surrogate
    {{0x02, 0x00, 0x00, 0x00, 0x11, 0x00}, 0, "?"}, // beyond Unicode
};

TEST(FileReadString, ReadsKnownBytes) {
    for (const OldTextCase& c : OLD_TEXT_CASES) {
        SCOPED_TRACE(testing::Message() << c.text.utf8_string() << ", 8-bit " << c.eightBit);
        Bytes input = concatenated(c.stream, {0x5A});
        wxMemoryInputStream stream(input.data(), input.size());
        wxString text = "before";
        EXPECT_EQ(filereadstring(stream, &text, 0, c.eightBit), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(rest(stream), Bytes{0x5A}) << "reads exactly the field";
    }
}

// Of the cut texts, the 8-bit one has one of its two bytes, and the wide one has three of the four
// bytes of its only character.
TEST(FileReadString, IncompleteFieldFailsAndLeavesTheText) {
    struct Case {
        Bytes stream;
        int eightBit;
    };
    const Case cases[] = {
        {{}, 1}, {{0x03}, 1}, {{0x03, 0x00, 0x41}, 1}, {{}, 0}, {{0x02, 0x00, 0x41, 0x00, 0x00}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stream.size() << " bytes, 8-bit " << c.eightBit);
        wxMemoryInputStream stream(c.stream.data(), c.stream.size());
        wxString text = "before";
        EXPECT_EQ(filereadstring(stream, &text, 0, c.eightBit), 1);
        EXPECT_EQ(text, "before");
    }
}

// The first release may come before any converter was used, as the order of the tests is not
// fixed, and must do no harm. The stream holds the same field twice, one for the read after each
// release.
TEST(FileReadString, ConverterIsMadeAgainAfterItWasReleased) {
    releaseencodingconverter();
    Bytes input = {0x02, 0x00, 0x80, 0x02, 0x00, 0x80};
    wxMemoryInputStream stream(input.data(), input.size());
    wxString text;
    EXPECT_EQ(filereadstring(stream, &text, 0, 1), 0);
    EXPECT_EQ(text, wxString(wxUniChar(0x20AC)));
    releaseencodingconverter();
    // Without this the second check would also pass on the text left over from the first read.
    text.clear();
    EXPECT_EQ(filereadstring(stream, &text, 0, 1), 0);
    EXPECT_EQ(text, wxString(wxUniChar(0x20AC)));
}

} // namespace
