// The container's bytes: checksums, encryption, the layout behind the header, round trips,
// damaged and hostile data, and the limits.
#include "cmn/core/cmncontainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <wx/mstream.h>

#include "tests/container/containerbytes.h"
#include "tests/fulloutputstream.h"

namespace {

using namespace containertest;

// Wraps getchecksum for a whole buffer, so that a test can compare the sum with a stored field
// read by le32.
uint32_t checksum(const Bytes& bytes) {
    return getchecksum(bytes.data(), bytes.size());
}

// The bytes d0 2f 00 00 read as 0x2fd0, which is 12240. The top byte is widened before its shift,
// since 0x80 or more shifted by 24 would not fit a signed int. The caller must make sure that four
// bytes exist from `at` on.
uint32_t le32(const Bytes& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

// The inverse of le32. It overwrites four bytes that must already exist and does not grow the
// buffer, so damaged data keeps its length.
void storele32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// With zeros everywhere else, the checksum of the result is just the weight of position `at` times
// the value.
Bytes withbyte(size_t size, size_t at, unsigned char value) {
    Bytes bytes(size, 0);
    bytes[at] = value;
    return bytes;
}

// Takes an IV followed by ciphertext. A refusal and an empty plaintext both come back empty, so
// tests that must tell the two apart call crypt themselves.
Bytes decrypted(const Bytes& blob, const char* password = PASSWORD) {
    uint64_t length = 0;
    const auto plain = crypt(true, password, blob.data(), blob.size(), &length);
    return plain ? Bytes(plain.get(), plain.get() + length) : Bytes();
}

// The result is eight bytes longer than the plaintext, because the IV stands in front of the
// ciphertext.
Bytes encrypted(const Bytes& plain, const char* password = PASSWORD) {
    uint64_t length = 0;
    const auto blob = crypt(false, password, plain.data(), plain.size(), &length);
    return blob ? Bytes(blob.get(), blob.get() + length) : Bytes();
}

// The number of checksum fields in front of the data.
size_t fieldsize(ContainerForm form) {
    // Counted in bytes, four for each field: 0 for PLAIN, 4 for COMPRESSED or ENCRYPTED, 8 for
    // BOTH.
    return (form.compressed ? 4 : 0) + (form.encrypted ? 4 : 0);
}

// Each byte counts as its value times its index modulo 16, summed in 32 bits. For "abc" that is
// 97*0 + 98*1 + 99*2 = 296. The three million bytes of 0xFF are 187500 groups of 120*255, so
// 5737500000, which leaves 1442532704 after taking off 2^32.
TEST(ContainerChecksum, KnownAnswers) {
    const struct {
        const char* what;
        Bytes bytes;
        uint32_t expected;
    } cases[] = {
        {"empty range", {}, 0},
        {"abc", bytesof("abc"), 296},
        {"index 0 has weight 0", withbyte(1, 0, 0xFF), 0},
        {"index 15 has weight 15", withbyte(16, 15, 0xFF), 15 * 255},
        {"index 16 has weight 0 again", withbyte(17, 16, 0xFF), 0},
        {"index 17 has weight 1", withbyte(18, 17, 0xFF), 255},
        {"bytes count unsigned", withbyte(3, 2, 0x80), 2 * 128},
        {"wraps around in 32 bits", Bytes(3000000, 0xFF), 1442532704u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checksum(c.bytes), c.expected) << c.what;
}

// Produced by the oracle script (Blowfish-CTR of pycryptodome, MD2 key) with these IVs.
TEST(ContainerCrypt, DecryptsKnownAnswers) {
    // Each blob is an eight-byte IV with the ciphertext behind it. The 25-byte text needs four
    // blocks of keystream and the 17-byte text three, so both run past the point where their
    // counter carries or wraps.
    const struct {
        const char* password;
        Bytes blob;
        std::string plain;
    } cases[] = {
        // The counter carries from byte 0 through bytes 1 to 6 into byte 7.
        {"Pellaro",
         {0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x12, 0xad, 0xfe, 0x36,
          0x7e, 0x4e, 0xa5, 0x10, 0x62, 0xd5, 0x51, 0xfa, 0xfc, 0xe5, 0x63,
          0xc0, 0x40, 0x20, 0x96, 0xd6, 0xb8, 0x06, 0x66, 0x4e, 0xcb, 0x89},
         "The quick brown fox jumps"},
        // The counter wraps at the top; the key comes from the password's UTF-8 bytes.
        {PASSWORD,
         {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x4b, 0xbe, 0x2e, 0x04, 0x24,
          0x7d, 0x93, 0xa2, 0x24, 0xcb, 0xe7, 0xb0, 0x3a, 0x88, 0x50, 0xa9, 0xf8},
         "0123456789abcdefX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decrypted(c.blob, c.password), bytesof(c.plain)) << c.plain;
}

// The sizes lie on both sides of the eight-byte cipher block and of 512. The output must be
// exactly the input plus the IV, since counter mode needs no padding.
TEST(ContainerCrypt, EncryptsBehindAFreshIvAndDecryptsBack) {
    for (const size_t size : {0, 1, 7, 8, 9, 511, 512, 513, 1100, 4096}) {
        const Bytes plain = randombody(size, static_cast<unsigned>(size));
        const Bytes first = encrypted(plain);
        const Bytes second = encrypted(plain);
        // Asserted rather than expected, because the next check reads the first eight bytes of the
        // result.
        ASSERT_EQ(first.size(), size + 8);
        // In counter mode the same key and IV give the same keystream, and two files sharing it
        // would reveal the XOR of their contents.
        EXPECT_NE(Bytes(first.begin(), first.begin() + 8),
                  Bytes(second.begin(), second.begin() + 8))
            << "the IV is made afresh";
        EXPECT_EQ(decrypted(first), plain) << size;
        EXPECT_EQ(decrypted(second), plain) << size;
    }
}

// A refusal is a null result that leaves the length untouched. The 99 put in beforehand would show
// a write to it.
TEST(ContainerCrypt, RefusesToDecryptLessThanAnIv) {
    for (size_t size = 0; size < 8; ++size) {
        const Bytes blob(size, 0x55);
        uint64_t length = 99;
        EXPECT_EQ(crypt(true, PASSWORD, blob.data(), blob.size(), &length), nullptr) << size;
        EXPECT_EQ(length, 99u);
    }
    // Eight bytes are an IV with nothing behind it. That is a valid blob of an empty plaintext, so
    // the result is not null and the length becomes 0.
    uint64_t length = 99;
    const Bytes iv(8, 0x55);
    EXPECT_NE(crypt(true, PASSWORD, iv.data(), iv.size(), &length), nullptr);
    EXPECT_EQ(length, 0u);
}

TEST(ContainerPassword, TextIsTheUtf8OfThePassword) {
    // The two umlauts take two bytes each, so the eight characters become ten bytes. A conversion
    // to a single-byte encoding would show here.
    const PasswordText text = makepasswordtext(wxString::FromUTF8(PASSWORD));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), PASSWORD);
    wxString password = "secret";
    wipetext(password);
    EXPECT_TRUE(password.empty());
}

// Reading the container bytes that the oracle script wrote for the body "Pellaro container"
// with the password "Pellaro", compressed and encrypted with a fixed IV.
TEST(ContainerReader, ReadsKnownAnswers) {
    // The first case starts with 0x128, the 296 of "abc", followed directly by the deflate data.
    // The second has 39 bytes: two checksums of 4, the IV of 8, the encrypted payload checksum of
    // 4 and 19 bytes of encrypted deflate data.
    const struct {
        const char* what;
        ContainerForm form;
        Bytes data;
        const char* password;
        std::string body;
    } cases[] = {
        {"compressed",
         COMPRESSED,
         {0x28, 0x01, 0x00, 0x00, 0x4b, 0x4c, 0x4a, 0x06, 0x00},
         PASSWORD,
         "abc"},
        {"both",
         BOTH,
         {0xd0, 0x2f, 0x00, 0x00, 0xfc, 0x62, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
          0x06, 0x07, 0x08, 0xa0, 0x55, 0x9a, 0x8c, 0x94, 0x47, 0xf0, 0x1d, 0xd0, 0x34,
          0x14, 0x0e, 0x80, 0xd3, 0x82, 0x1e, 0xa2, 0x36, 0xcf, 0xa9, 0x06, 0xb9, 0xbf},
         "Pellaro",
         "Pellaro container"},
    };
    for (const auto& c : cases) {
        UnpackStatus status;
        EXPECT_EQ(unpacked(c.form, c.data, status, c.password), bytesof(c.body)) << c.what;
        EXPECT_EQ(status, UnpackStatus::Ok) << c.what;
    }
}

// Takes the packer's output apart from the outside in. The body is deflated, gets its payload
// checksum in front, is encrypted behind an IV, and then the blob and content checksums are put
// before it.
TEST(ContainerPacker, LaysOutChecksumsThenData) {
    const Bytes body = calculatedbody(3000, 1);
    const Bytes both = packed(BOTH, body);
    // Twenty bytes are two checksum fields, the IV and the payload checksum, the least that the
    // slices below need.
    ASSERT_GE(both.size(), 20u);
    EXPECT_EQ(le32(both, 0), checksum(body)) << "the content checksum comes first";
    const Bytes blob(both.begin() + 8, both.end());
    EXPECT_EQ(le32(both, 4), checksum(blob)) << "the blob checksum comes second";
    const Bytes sealed = decrypted(blob);
    const Bytes payload(sealed.begin() + 4, sealed.end());
    EXPECT_EQ(le32(sealed, 0), checksum(payload)) << "the payload checksum leads the payload";
    // Deflating the same body with the same settings gives the same bytes, so a second packing
    // without encryption serves as the reference once its content checksum is skipped.
    const Bytes compressed = packed(COMPRESSED, body);
    EXPECT_EQ(payload, Bytes(compressed.begin() + 4, compressed.end()))
        << "the payload is the deflated body";
    EXPECT_LT(compressed.size(), body.size() / 2);

    const Bytes onlyEncrypted = packed(ENCRYPTED, body);
    // Without compression there is no content checksum: 4 for the blob checksum, 8 for the IV, 4
    // for the payload checksum and 3000 for the body make 3016.
    ASSERT_EQ(onlyEncrypted.size(), 4 + 8 + 4 + body.size());
    const Bytes sealedBody = decrypted(Bytes(onlyEncrypted.begin() + 4, onlyEncrypted.end()));
    EXPECT_EQ(Bytes(sealedBody.begin() + 4, sealedBody.end()), body);
    EXPECT_EQ(packed(PLAIN, body), body);
}

TEST(ContainerPacker, AnEmptyPayloadStoresTheChecksumZero) {
    const Bytes data = packed(ENCRYPTED, {});
    ASSERT_EQ(data.size(), 4u + 8 + 4);
    // The four bytes are the checksum of no bytes at all, which is 0, and nothing follows them.
    EXPECT_EQ(decrypted(Bytes(data.begin() + 4, data.end())), Bytes(4, 0));
    UnpackStatus status;
    EXPECT_EQ(unpacked(ENCRYPTED, data, status), Bytes());
    // An empty body is also what a failed unpacking returns, so the status is what proves success
    // here.
    EXPECT_EQ(status, UnpackStatus::Ok);
}

// Write, read and write again: the same bytes. Encrypted forms get a fresh IV on every save, so
// there the checksum fields and the decrypted blobs are compared.
TEST(ContainerRoundTrip, WritingWhatWasReadGivesTheSameBytes) {
    const struct {
        const char* what;
        Bytes body;
    } bodies[] = {
        {"new (empty)", {}},
        {"short", bytesof("Vintrex body")},
        {"calculated", calculatedbody(200000, 7)},
        {"incompressible", randombody(5000, 3)},
    };
    for (const auto& [name, form] : FORMS) {
        for (const auto& [what, body] : bodies) {
            const Bytes first = packed(form, body);
            UnpackStatus status;
            const Bytes read = unpacked(form, first, status);
            // A failure stops the whole test, since packing a body that was not read would only
            // produce follow-up errors.
            ASSERT_EQ(status, UnpackStatus::Ok) << name << " " << what;
            EXPECT_EQ(read, body) << name << " " << what;
            const Bytes second = packed(form, read);
            // Nothing random goes into the unencrypted forms, so they can be compared byte for
            // byte.
            if (!form.encrypted) {
                EXPECT_EQ(second, first) << name << " " << what;
                continue;
            }
            EXPECT_NE(second, first) << "a fresh IV for every save";
            const size_t fields = fieldsize(form);
            // The last field is the blob checksum, which covers the IV and so differs from save to
            // save. Without it, BOTH leaves the four bytes of the content checksum and ENCRYPTED
            // leaves nothing to compare.
            EXPECT_EQ(Bytes(second.begin(), second.begin() + fields - 4),
                      Bytes(first.begin(), first.begin() + fields - 4));
            EXPECT_EQ(decrypted(Bytes(second.begin() + fields, second.end())),
                      decrypted(Bytes(first.begin() + fields, first.end())))
                << name << " " << what;
        }
    }
}

// The stream is read once and Decrypt is tried three times on the same reader, so a failed attempt
// must leave the stored ciphertext as it was.
TEST(ContainerReader, AWrongPasswordCanBeFollowedByTheRightOne) {
    const Bytes body = calculatedbody(1000, 2);
    const Bytes data = packed(BOTH, body);
    ContainerReader reader(BOTH);
    wxMemoryInputStream stream(data.data(), data.size());
    ASSERT_EQ(reader.Read(stream), UnpackStatus::Ok);
    EXPECT_EQ(reader.Decrypt("wrong"), UnpackStatus::WrongPassword);
    EXPECT_EQ(reader.Decrypt("passwort"), UnpackStatus::WrongPassword);
    ASSERT_EQ(reader.Decrypt(PASSWORD), UnpackStatus::Ok);
    ASSERT_EQ(reader.Inflate(), UnpackStatus::Ok);
    EXPECT_EQ(reader.Body(), body);
}

// Every damage is found by the step that is meant to find it.
TEST(ContainerReader, FindsEveryDamage) {
    const Bytes body = calculatedbody(2000, 4);
    // The offsets count from the first checksum, as packed() writes no header. Changes must hit a
    // byte that carries weight: d[30] of an encrypted file is blob index 26 with weight 10, so
    // flipping its lowest bit moves the sum by 10. In a compressed file the deflate stream starts
    // at d[4], where 0xFF selects the reserved block type 3.
    const struct {
        const char* what;
        ContainerForm form;
        std::function<void(Bytes&)> damage;
        UnpackStatus expected;
    } cases[] = {
        {"no content checksum", COMPRESSED, [](Bytes& d) { d.resize(3); },
         UnpackStatus::ChecksumsUnreadable},
        {"no blob checksum", BOTH, [](Bytes& d) { d.resize(6); },
         UnpackStatus::ChecksumsUnreadable},
        {"nothing at all", ENCRYPTED, [](Bytes& d) { d.clear(); },
         UnpackStatus::ChecksumsUnreadable},
        {"blob changed", ENCRYPTED, [](Bytes& d) { d[30] ^= 1; },
         UnpackStatus::BlobChecksumDiffers},
        {"blob checksum changed", BOTH, [](Bytes& d) { d[5] ^= 0x10; },
         UnpackStatus::BlobChecksumDiffers},
        {"blob cut short", ENCRYPTED,
         [](Bytes& d) {
             // The blob's checksum weighs each byte by its place, so a cut of bytes that weigh
             // nothing (a zero, or the first of sixteen) would still fit: cut until one counts.
             uint32_t dropped = 0;
             while (dropped == 0) {
                 // The blob starts at 4, so its last byte has index size - 5. At the full 2016
                 // bytes that is 2011, with weight 11. The weight must be taken before pop_back
                 // changes the size.
                 dropped += static_cast<uint32_t>((d.size() - 5) % 16) * d.back();
                 d.pop_back();
             }
         },
         UnpackStatus::BlobChecksumDiffers},
        {"blob too short for IV and checksum, its checksum fitting", ENCRYPTED,
         [](Bytes& d) {
             // Eleven bytes of blob are one fewer than the IV and the payload checksum need
             // together.
             d.resize(4 + 11);
             // Without a fitting checksum the reader would stop at BlobChecksumDiffers and the
             // length would not be put to the test.
             storele32(d, 0, getchecksum(d.data() + 4, 11));
         },
         UnpackStatus::DataUnreadable},
        {"ciphertext changed, blob checksum made to fit", ENCRYPTED,
         [](Bytes& d) {
             // This is the third byte of the encrypted payload checksum. In counter mode a flipped
             // ciphertext bit flips the same plaintext bit, so the payload no longer matches its
             // checksum, which looks the same as a wrong password.
             d[4 + 8 + 2] ^= 0x40;
             storele32(d, 0, getchecksum(d.data() + 4, d.size() - 4));
         },
         UnpackStatus::WrongPassword},
        {"content checksum changed", COMPRESSED, [](Bytes& d) { d[0] ^= 1; },
         UnpackStatus::ContentChecksumDiffers},
        {"content checksum changed under encryption", BOTH, [](Bytes& d) { d[1] ^= 1; },
         UnpackStatus::ContentChecksumDiffers},
        {"deflate stream with an invalid block type", COMPRESSED, [](Bytes& d) { d[4] = 0xFF; },
         UnpackStatus::InflateFailed},
        {"deflate stream cut short", COMPRESSED, [](Bytes& d) { d.resize(d.size() / 2); },
         UnpackStatus::InflateFailed},
        {"no deflate stream", COMPRESSED, [](Bytes& d) { d.resize(4); },
         UnpackStatus::InflateFailed},
    };
    for (const auto& c : cases) {
        Bytes data = packed(c.form, body);
        c.damage(data);
        UnpackStatus status;
        // The body must be empty on failure, so that a caller cannot take partly unpacked data for
        // a document.
        EXPECT_TRUE(unpacked(c.form, data, status).empty()) << c.what;
        EXPECT_EQ(status, c.expected) << c.what;
    }
}

// Cuts after every possible length, from nothing to one byte short. Which step objects depends on
// the cut, as losing weightless bytes can leave the blob checksum fitting, so only Ok is ruled
// out.
TEST(ContainerReader, NoTruncationOfAFileReadsAsABody) {
    const Bytes data = packed(BOTH, calculatedbody(700, 5));
    for (size_t size = 0; size < data.size(); ++size) {
        UnpackStatus status;
        unpacked(BOTH, Bytes(data.begin(), data.begin() + size), status);
        EXPECT_NE(status, UnpackStatus::Ok) << size;
    }
}

TEST(ContainerLimits, ABodyBeyondTheLimitIsNeitherPackedNorUnpacked) {
    constexpr size_t limit = size_t{64} << 10;
    int asked = 0;
    // Counts how often the packer wants a password. The first body, exactly at the limit, asks
    // once; the second, one byte larger, must be refused before asking.
    const auto ask = [&asked] {
        ++asked;
        return makepasswordtext("x");
    };
    ContainerPacker atLimit(BOTH, 6, limit);
    EXPECT_EQ(atLimit.Pack(Bytes(limit, 'a'), ask), PackStatus::Ok);
    ContainerPacker beyond(BOTH, 6, limit);
    EXPECT_EQ(beyond.Pack(Bytes(limit + 1, 'a'), ask), PackStatus::TooLarge);
    EXPECT_EQ(asked, 1) << "no password is asked for a body that cannot be saved";

    // A small file that inflates to much more: refused once the limit is passed.
    UnpackStatus status;
    // Sixteen MiB of zeros shrink to under 32 KiB, so the refusal below can come only from the
    // inflated size and not from the size of the input.
    const Bytes bomb = packed(COMPRESSED, Bytes(size_t{16} << 20, 0));
    ASSERT_LT(bomb.size(), size_t{32} << 10);
    EXPECT_TRUE(unpacked(COMPRESSED, bomb, status, PASSWORD, limit).empty());
    EXPECT_EQ(status, UnpackStatus::InflateFailed);
    // Random bytes do not compress, so the stored data ends up larger than the limit for the body.
    // The reader has to leave room for that.
    const Bytes largest = packed(BOTH, randombody(limit, 9));
    EXPECT_EQ(unpacked(BOTH, largest, status, PASSWORD, limit).size(), limit)
        << "whatever can be packed can be unpacked";
    // More stored data than any body within the limit can take.
    EXPECT_TRUE(unpacked(ENCRYPTED, Bytes(4 + 2 * limit, 7), status, PASSWORD, limit).empty());
    // The checksum does not fit either: 8192 groups of sixteen sevens give 6881280, not
    // 0x07070707. DataUnreadable instead of BlobChecksumDiffers shows that the size is judged
    // first.
    EXPECT_EQ(status, UnpackStatus::DataUnreadable);
}

TEST(ContainerPacker, ReportsAMissingPasswordOnlyWhenEncrypting) {
    int asked = 0;
    // A null PasswordText stands for a user who gave no password. The compressed form must succeed
    // without calling this at all.
    const auto refuse = [&asked] {
        ++asked;
        return PasswordText();
    };
    ContainerPacker compressed(COMPRESSED, 6);
    EXPECT_EQ(compressed.Pack(bytesof("body"), refuse), PackStatus::Ok);
    EXPECT_EQ(asked, 0);
    ContainerPacker both(BOTH, 6);
    EXPECT_EQ(both.Pack(bytesof("body"), refuse), PackStatus::NoPassword);
    EXPECT_EQ(asked, 1);
}

TEST(ContainerPacker, AFailedWriteIsReported) {
    ContainerPacker packer(BOTH, 6);
    ASSERT_EQ(packer.Pack(calculatedbody(100, 6), [] { return makepasswordtext("x"); }),
              PackStatus::Ok);
    // The capacities end within or at the edges of the first field, the second field and the blob.
    // The packer is packed once and written six times, so a failed Write must not use up what it
    // holds.
    for (const size_t capacity : {0, 3, 4, 7, 8, 20}) {
        FullOutputStream stream(capacity);
        EXPECT_EQ(packer.Write(stream), 1) << capacity;
    }
}

} // namespace
