#include "cmn/core/cmncontainer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <string.h>
#include <tomcrypt.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include "cmn/core/cmnstream.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t IV_SIZE = 8;
constexpr size_t KEY_SIZE = 16; // an MD2 digest
constexpr size_t CHECKSUM_SIZE = 4;
constexpr uint64_t CRYPT_CHUNK = 512;
constexpr size_t READ_CHUNK = size_t{64} << 10;

// The most data a body of `maxBody` bytes can take in the file: deflating may grow it by a few
// bytes per 16 KiB, encrypting adds the IV and a checksum.
size_t maxstoreddata(size_t maxBody) {
    return maxBody + maxBody / 256 + 64;
}

uint32_t checksumof(const Bytes& bytes) {
    return getchecksum(bytes.data(), bytes.size());
}

// The bytes left in a stream that knows its length and position; 0 when it does not know.
size_t remaininglength(wxInputStream& stream) {
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = stream.TellI();
    if (length == wxInvalidOffset || position == wxInvalidOffset || position >= length)
        return 0;
    return static_cast<size_t>(length - position);
}

// Reads everything up to the end of the stream into `out`. False on a read error, or as soon as
// more than `limit` bytes have come; a stream that knows its length is refused before reading,
// and its end is found by its first read, which asks for one byte more than it holds.
bool readall(wxInputStream& stream, size_t limit, Bytes& out) {
    out.clear();
    const size_t expected = remaininglength(stream);
    if (expected > limit)
        return false;
    size_t chunk = expected + 1;
    for (;;) {
        const size_t start = out.size();
        out.resize(start + chunk);
        stream.Read(out.data() + start, chunk);
        const size_t read = stream.LastRead();
        out.resize(start + read);
        if (out.size() > limit)
            return false;
        if (read < chunk)
            break;
        chunk = READ_CHUNK;
    }
    return stream.GetLastError() != wxSTREAM_READ_ERROR;
}

bool deflatebody(const Bytes& body, int level, Bytes& out) {
    wxLogNull quiet; // a failure is reported by the caller, not by the toolkit
    ByteOutputStream memory;
    wxZlibOutputStream deflater(memory, level, wxZLIB_NO_HEADER);
    if (!body.empty())
        deflater.Write(body.data(), body.size());
    if (!deflater.IsOk() || !deflater.Close() || !memory.IsOk())
        return false;
    out = memory.TakeBytes();
    return true;
}

// Runs the deflate stream through the inflater in steps of READ_CHUNK bytes and hands each piece
// to `take`. False when the stream is empty or broken, or as soon as it gives more than `limit`
// bytes.
bool inflatesteps(const Bytes& data, size_t limit,
                  const std::function<void(const unsigned char*, size_t)>& take) {
    if (data.empty())
        return false;
    wxLogNull quiet; // a broken stream is reported by the caller, not by the toolkit
    wxMemoryInputStream compressed(data.data(), data.size());
    wxZlibInputStream inflater(compressed, wxZLIB_NO_HEADER);
    // Only what the inflater writes is read: the piece is not cleared first.
    const auto piece = std::make_unique_for_overwrite<unsigned char[]>(READ_CHUNK);
    size_t total = 0;
    do {
        inflater.Read(piece.get(), READ_CHUNK);
        total += inflater.LastRead();
        if (total > limit)
            return false;
        take(piece.get(), inflater.LastRead());
    } while (inflater.LastRead() == READ_CHUNK);
    return inflater.GetLastError() != wxSTREAM_READ_ERROR;
}

// The checksum of a body that arrives in pieces.
class RunningChecksum {
public:
    void Add(const unsigned char* bytes, size_t length) {
        for (size_t i = 0; i < length; ++i)
            m_sum += static_cast<uint32_t>((m_count + i) % 16) * bytes[i];
        m_count += length;
    }
    uint32_t Sum() const { return m_sum; }
    size_t Count() const { return m_count; }

private:
    uint32_t m_sum = 0;
    size_t m_count = 0;
};

struct Algorithms {
    int cipher = -1;
    int hash = -1;
    int prng = -1;
};

bool findalgorithms(Algorithms& found) {
    if (register_cipher(&blowfish_desc) < 0 || register_hash(&md2_desc) < 0 ||
        register_prng(&yarrow_desc) < 0)
        return false;
    found.cipher = find_cipher("blowfish");
    found.hash = find_hash("md2");
    found.prng = find_prng("yarrow");
    return found.cipher >= 0 && found.hash >= 0 && found.prng >= 0;
}

bool makekey(int hash, const char* password, unsigned char* key) {
    unsigned long length = KEY_SIZE;
    return hash_memory(hash, reinterpret_cast<const unsigned char*>(password),
                       std::strlen(password), key, &length) == CRYPT_OK &&
           length == KEY_SIZE;
}

// A generator seeded afresh from the system's random source makes every IV.
bool makeiv(int prng, unsigned char* iv) {
    prng_state state;
    if (rng_make_prng(128, prng, &state, nullptr) != CRYPT_OK)
        return false;
    const bool made = prng_descriptor[prng].read(iv, IV_SIZE, &state) == IV_SIZE;
    prng_descriptor[prng].done(&state);
    return made;
}

// Counter mode: keystream block k is Blowfish(IV + k), the counter counted little-endian over
// all 8 bytes. Chunks of 512 bytes run on one keystream.
bool runcounter(int cipher, const unsigned char* key, const unsigned char* iv,
                const unsigned char* in, unsigned char* out, uint64_t length) {
    symmetric_CTR ctr;
    if (ctr_start(cipher, iv, key, KEY_SIZE, 0, CTR_COUNTER_LITTLE_ENDIAN, &ctr) != CRYPT_OK)
        return false;
    bool ok = true;
    for (uint64_t done = 0; ok && done < length; done += CRYPT_CHUNK) {
        const auto chunk = static_cast<unsigned long>(std::min(CRYPT_CHUNK, length - done));
        ok = ctr_encrypt(in + done, out + done, chunk, &ctr) == CRYPT_OK;
    }
    ctr_done(&ctr);
    explicit_bzero(&ctr, sizeof ctr);
    return ok;
}

bool cryptinto(const Algorithms& algorithms, bool decrypt, const char* password,
               const unsigned char* input, uint64_t length, unsigned char* output) {
    unsigned char iv[IV_SIZE];
    if (decrypt)
        std::memcpy(iv, input, IV_SIZE);
    else if (makeiv(algorithms.prng, iv))
        std::memcpy(output, iv, IV_SIZE);
    else
        return false;
    const unsigned char* source = decrypt ? input + IV_SIZE : input;
    unsigned char* target = decrypt ? output : output + IV_SIZE;
    const uint64_t dataLength = decrypt ? length - IV_SIZE : length;
    unsigned char key[KEY_SIZE];
    const bool done = makekey(algorithms.hash, password, key) &&
                      runcounter(algorithms.cipher, key, iv, source, target, dataLength);
    explicit_bzero(key, sizeof key);
    return done;
}

} // namespace

uint32_t getchecksum(const unsigned char* bytes, uint64_t length) {
    uint32_t sum = 0;
    for (uint64_t i = 0; i < length; ++i)
        sum += static_cast<uint32_t>(i % 16) * bytes[i];
    return sum;
}

void PasswordWipe::operator()(char* text) const {
    if (!text)
        return;
    explicit_bzero(text, std::strlen(text));
    delete[] text;
}

PasswordText makepasswordtext(const wxString& password) {
    wxScopedCharBuffer utf8 = password.utf8_str();
    const size_t length = utf8.length();
    PasswordText text(new (std::nothrow) char[length + 1]);
    if (text) {
        std::copy_n(utf8.data(), length, text.get());
        text[length] = 0;
    }
    if (length > 0)
        explicit_bzero(utf8.data(), length);
    return text;
}

void wipetext(wxString& text) {
    if (!text.empty())
        explicit_bzero(const_cast<wxStringCharType*>(text.wx_str()),
                       text.length() * sizeof(wxStringCharType));
    text.clear();
}

std::unique_ptr<unsigned char[]> crypt(bool decrypt, const char* password,
                                       const unsigned char* input, uint64_t length,
                                       uint64_t* outLength) {
    Algorithms algorithms;
    if (!password || !findalgorithms(algorithms) || (decrypt && length < IV_SIZE) ||
        length > std::numeric_limits<size_t>::max() - IV_SIZE)
        return nullptr;
    const uint64_t size = decrypt ? length - IV_SIZE : length + IV_SIZE;
    std::unique_ptr<unsigned char[]> output(new (std::nothrow) unsigned char[size]);
    if (!output || !cryptinto(algorithms, decrypt, password, input, length, output.get()))
        return nullptr;
    *outLength = size;
    return output;
}

ContainerPacker::ContainerPacker(ContainerForm form, int level, size_t maxBody)
    : m_form(form), m_level(level), m_maxBody(maxBody) {}

PackStatus ContainerPacker::Pack(const Bytes& body,
                                 const std::function<PasswordText()>& askPassword) {
    if (body.size() > m_maxBody)
        return PackStatus::TooLarge;
    if (m_form.compressed) {
        m_contentChecksum = checksumof(body);
        if (!deflatebody(body, m_level, m_data))
            return PackStatus::DeflateFailed;
    } else {
        m_data = body;
    }
    if (!m_form.encrypted)
        return PackStatus::Ok;
    const PasswordText password = askPassword();
    if (!password)
        return PackStatus::NoPassword;
    return Encrypt(password.get());
}

// The payload goes behind its checksum into the blob.
PackStatus ContainerPacker::Encrypt(const char* password) {
    const uint32_t payloadChecksum = checksumof(m_data);
    ByteOutputStream sealed;
    if (filewrite(sealed, &payloadChecksum, 4, 0, 4))
        return PackStatus::EncryptFailed;
    if (!m_data.empty())
        sealed.Write(m_data.data(), m_data.size());
    if (!sealed.IsOk())
        return PackStatus::EncryptFailed;
    const Bytes& plain = sealed.Bytes();
    uint64_t length = 0;
    const auto blob = crypt(false, password, plain.data(), plain.size(), &length);
    if (!blob)
        return PackStatus::EncryptFailed;
    m_data.assign(blob.get(), blob.get() + length);
    m_blobChecksum = checksumof(m_data);
    return PackStatus::Ok;
}

int ContainerPacker::Write(wxOutputStream& stream) const {
    if (m_form.compressed && filewrite(stream, &m_contentChecksum, 4, 0, 4))
        return 1;
    if (m_form.encrypted && filewrite(stream, &m_blobChecksum, 4, 0, 4))
        return 1;
    if (m_data.empty())
        return stream.IsOk() ? 0 : 1;
    stream.Write(m_data.data(), m_data.size());
    return stream.IsOk() && stream.LastWrite() == m_data.size() ? 0 : 1;
}

ContainerReader::ContainerReader(ContainerForm form, size_t maxBody)
    : m_form(form), m_maxBody(maxBody) {}

UnpackStatus ContainerReader::Read(wxInputStream& stream) {
    if (m_form.compressed && fileread(stream, &m_contentChecksum, 4, 0, 4))
        return UnpackStatus::ChecksumsUnreadable;
    if (m_form.encrypted && fileread(stream, &m_blobChecksum, 4, 0, 4))
        return UnpackStatus::ChecksumsUnreadable;
    try {
        if (!readall(stream, maxstoreddata(m_maxBody), m_data))
            return UnpackStatus::DataUnreadable;
    } catch (const std::bad_alloc&) {
        return UnpackStatus::DataUnreadable;
    }
    if (!m_form.encrypted)
        return UnpackStatus::Ok;
    if (m_data.size() < IV_SIZE + CHECKSUM_SIZE)
        return UnpackStatus::DataUnreadable;
    return checksumof(m_data) == m_blobChecksum ? UnpackStatus::Ok
                                                : UnpackStatus::BlobChecksumDiffers;
}

UnpackStatus ContainerReader::Decrypt(const char* password) {
    uint64_t length = 0;
    const auto plain = crypt(true, password, m_data.data(), m_data.size(), &length);
    if (!plain)
        return UnpackStatus::DecryptFailed;
    if (length < CHECKSUM_SIZE)
        return UnpackStatus::DataUnreadable;
    wxMemoryInputStream checksumField(plain.get(), CHECKSUM_SIZE);
    uint32_t payloadChecksum = 0;
    if (fileread(checksumField, &payloadChecksum, 4, 0, 4))
        return UnpackStatus::DataUnreadable;
    const unsigned char* payload = plain.get() + CHECKSUM_SIZE;
    const uint64_t payloadLength = length - CHECKSUM_SIZE;
    if (getchecksum(payload, payloadLength) != payloadChecksum)
        return UnpackStatus::WrongPassword;
    std::copy_n(payload, payloadLength, m_data.data());
    m_data.resize(payloadLength);
    return UnpackStatus::Ok;
}

// The body is inflated twice: first only to learn its size and checksum, keeping nothing, so
// that a stream that inflates beyond the limit or to the wrong body costs no memory; then into a
// buffer of exactly that size.
UnpackStatus ContainerReader::Inflate() {
    RunningChecksum checksum;
    if (!inflatesteps(m_data, m_maxBody, [&checksum](const unsigned char* piece, size_t length) {
            checksum.Add(piece, length);
        }))
        return UnpackStatus::InflateFailed;
    if (checksum.Sum() != m_contentChecksum)
        return UnpackStatus::ContentChecksumDiffers;
    Bytes body;
    try {
        body.resize(checksum.Count());
    } catch (const std::bad_alloc&) {
        return UnpackStatus::InflateFailed;
    }
    size_t filled = 0;
    const auto fill = [&body, &filled](const unsigned char* piece, size_t length) {
        std::copy_n(piece, length, body.data() + filled);
        filled += length;
    };
    if (!inflatesteps(m_data, body.size(), fill))
        return UnpackStatus::InflateFailed;
    m_data.swap(body);
    return UnpackStatus::Ok;
}
