// The container that carries a document's body behind its header.
//
// A body is stored as it is (the plain form, which does not pass through here), raw-deflated,
// encrypted, or deflated and then encrypted. Behind the header the file holds, in this order:
//   - the content checksum, getchecksum of the plain body (compressed forms only), 4 bytes;
//   - the blob checksum, getchecksum of the whole encrypted blob (encrypted forms only), 4 bytes;
//   - the data, up to the end of the file: the deflated body, or the blob.
// The blob is an 8-byte IV followed by the encryption of the payload's checksum (4 bytes) and
// the payload, which is the body or, when compressed too, the deflated body. Checksums are
// little-endian. Encryption is Blowfish in counter mode; the key is the MD2 digest of the
// password.
//
// Nothing here shows a window: every failure comes back as a status, and the document turns
// it into its message.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <wx/stream.h>
#include <wx/string.h>

// The largest body that is packed into a container or unpacked from one. Saving a larger body
// in a container form fails (the plain form has no limit), and a file whose body would grow
// larger is refused. A body of this size holds millions of lines, which take about 800 bytes
// each in memory; a compressed file of a few kilobytes can inflate to it, and whatever its
// other records hold takes up to ten times their size in memory once read.
inline constexpr size_t MAX_CONTAINER_BODY = size_t{16} << 20;

// The sum over all bytes of (index mod 16) * byte, in 32 bits with wrap-around; the index
// counts from 0 at `bytes`.
uint32_t getchecksum(const unsigned char* bytes, uint64_t length);

// A password in zero-terminated UTF-8, wiped from memory when it is released.
struct PasswordWipe {
    void operator()(char* text) const;
};
using PasswordText = std::unique_ptr<char[], PasswordWipe>;
PasswordText makepasswordtext(const wxString& password);
// Overwrites the characters of a text that held a password, then empties it.
void wipetext(wxString& text);

// Blowfish-CTR with the MD2 digest of `password` as key. Encrypting puts 8 fresh random bytes
// in front as the IV; decrypting takes the IV from the first 8 bytes of `input`. The result is
// 8 bytes longer or shorter than the input; null when the cryptography library fails or the
// input to decrypt is shorter than an IV.
std::unique_ptr<unsigned char[]> crypt(bool decrypt, const char* password,
                                       const unsigned char* input, uint64_t length,
                                       uint64_t* outLength);

struct ContainerForm {
    bool compressed = false;
    bool encrypted = false;
};

enum class PackStatus { Ok, TooLarge, DeflateFailed, NoPassword, EncryptFailed };

// Turns a body into the part of the file that follows the header.
class ContainerPacker {
public:
    ContainerPacker(ContainerForm form, int level, size_t maxBody = MAX_CONTAINER_BODY);

    // Deflates the body at the level when compressing, then, when encrypting, asks for the
    // password (a null answer gives NoPassword) and encrypts.
    PackStatus Pack(const std::vector<unsigned char>& body,
                    const std::function<PasswordText()>& askPassword);
    // Writes the checksums and the data. 0 for success, 1 for failure.
    int Write(wxOutputStream& stream) const;

private:
    PackStatus Encrypt(const char* password);

    ContainerForm m_form;
    int m_level;
    size_t m_maxBody;
    uint32_t m_contentChecksum = 0;
    uint32_t m_blobChecksum = 0;
    std::vector<unsigned char> m_data;
};

enum class UnpackStatus {
    Ok,
    ChecksumsUnreadable, // the checksum fields are cut short
    DataUnreadable, // a read error, a blob too short to hold an IV and a checksum, too much, or
                    // no memory for it
    BlobChecksumDiffers,
    DecryptFailed, // the cryptography library failed
    WrongPassword, // the payload's checksum does not fit
    InflateFailed, // a broken deflate stream, a body larger than the limit, or no memory for it
    ContentChecksumDiffers,
};

// Takes the part of a file behind the header apart again, one step at a time: Read, then
// Decrypt (encrypted forms; after WrongPassword it may be tried again), then Inflate
// (compressed forms). Body then holds the plain body. Memory goes only to the data read and to a
// body that inflates within the limit and to its checksum.
class ContainerReader {
public:
    explicit ContainerReader(ContainerForm form, size_t maxBody = MAX_CONTAINER_BODY);

    // Reads the checksum fields and the data up to the end of the stream, and checks the blob.
    UnpackStatus Read(wxInputStream& stream);
    UnpackStatus Decrypt(const char* password);
    UnpackStatus Inflate();
    const std::vector<unsigned char>& Body() const { return m_data; }

private:
    ContainerForm m_form;
    size_t m_maxBody;
    uint32_t m_contentChecksum = 0;
    uint32_t m_blobChecksum = 0;
    std::vector<unsigned char> m_data;
};
