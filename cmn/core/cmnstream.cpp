#include "cmn/core/cmnstream.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>
#include <wx/datstrm.h>
#include <wx/encconv.h>

namespace {

// Windows-1252 to wide characters, made on the first 8-bit read.
std::unique_ptr<wxEncodingConverter> pEncConv;

const wxEncodingConverter& cp1252converter() {
    if (!pEncConv) {
        pEncConv = std::make_unique<wxEncodingConverter>();
        pEncConv->Init(wxFONTENCODING_CP1252, wxFONTENCODING_UNICODE, wxCONVERT_STRICT);
    }
    return *pEncConv;
}

unsigned effectivewidth(unsigned width) {
    return width == 1 || width == 2 ? width : 4;
}

// Widens the low `width` bytes of `raw` to 32 bits.
uint32_t extend(uint32_t raw, unsigned width, unsigned isSigned) {
    if (!isSigned)
        return raw;
    if (width == 1)
        return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(raw)));
    if (width == 2)
        return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(raw)));
    return raw;
}

uint32_t loadvalue(const void* value, unsigned width) {
    if (width == 1) {
        uint8_t narrow;
        std::memcpy(&narrow, value, sizeof narrow);
        return narrow;
    }
    if (width == 2) {
        uint16_t narrow;
        std::memcpy(&narrow, value, sizeof narrow);
        return narrow;
    }
    uint32_t full;
    std::memcpy(&full, value, sizeof full);
    return full;
}

void storevalue(void* value, uint32_t full, unsigned width) {
    if (width == 1) {
        const auto narrow = static_cast<uint8_t>(full);
        std::memcpy(value, &narrow, sizeof narrow);
    } else if (width == 2) {
        const auto narrow = static_cast<uint16_t>(full);
        std::memcpy(value, &narrow, sizeof narrow);
    } else {
        std::memcpy(value, &full, sizeof full);
    }
}

// A write counts only when all its bytes went out and the stream stayed in order.
bool wrotecompletely(const wxOutputStream& stream, size_t size) {
    return stream.IsOk() && stream.LastWrite() == size;
}

// A read counts only when all its bytes arrived. Some streams report the end of the data together
// with the last bytes; a field that is complete is not lost to that.
bool readcompletely(wxInputStream& stream, void* buffer, size_t size) {
    stream.Read(buffer, size);
    return stream.LastRead() == size;
}

// The length of the longest start of the UTF-8 text `bytes` that the count can announce and that
// ends between two characters.
size_t storablelength(const char* bytes, size_t length) {
    if (length <= MAX_TEXT_BYTES)
        return length;
    size_t cut = MAX_TEXT_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

bool isunicodecharacter(wxUint32 codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

int readcp1252text(wxInputStream& stream, size_t length, wxString& text) {
    std::vector<char> bytes(length + 1);
    if (!readcompletely(stream, bytes.data(), length))
        return 1;
    std::vector<wchar_t> wide(length + 1);
    // Bytes that the code page leaves undefined come out as "?".
    cp1252converter().Convert(bytes.data(), wide.data());
    text = wide.data();
    return 0;
}

int readcodepointtext(wxInputStream& stream, size_t length, wxString& text) {
    std::vector<wxUint32> units(length);
    wxDataInputStream data(stream);
    data.Read32(units.data(), length);
    if (stream.LastRead() != length * sizeof(wxUint32))
        return 1;
    wxString decoded;
    for (const wxUint32 unit : units) {
        if (unit == 0)
            break;
        decoded += isunicodecharacter(unit) ? wxUniChar(unit) : wxUniChar('?');
    }
    text = decoded;
    return 0;
}

} // namespace

// The bytes of a field, little-endian, are put together here: a data stream of the toolkit
// would be made, with its text converter, for every field.
int filewrite(wxOutputStream& stream, const void* value, unsigned memoryWidth, unsigned isSigned,
              unsigned streamWidth) {
    const unsigned sourceWidth = effectivewidth(memoryWidth);
    const uint32_t full = extend(loadvalue(value, sourceWidth), sourceWidth, isSigned);
    const unsigned width = effectivewidth(streamWidth);
    unsigned char bytes[4];
    for (unsigned i = 0; i < width; ++i)
        bytes[i] = static_cast<unsigned char>(full >> (8 * i));
    stream.Write(bytes, width);
    return wrotecompletely(stream, width) ? 0 : 1;
}

int fileread(wxInputStream& stream, void* value, unsigned memoryWidth, unsigned isSigned,
             unsigned streamWidth) {
    const unsigned width = effectivewidth(streamWidth);
    unsigned char bytes[4];
    if (!readcompletely(stream, bytes, width))
        return 1;
    uint32_t raw = 0;
    for (unsigned i = 0; i < width; ++i)
        raw |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    storevalue(value, extend(raw, width, isSigned), effectivewidth(memoryWidth));
    return 0;
}

int filewritearray(wxOutputStream& stream, const void* values, unsigned memoryWidth,
                   unsigned isSigned, unsigned streamWidth, int count) {
    const auto* element = static_cast<const unsigned char*>(values);
    for (int i = 0; i < count; ++i, element += effectivewidth(memoryWidth)) {
        if (filewrite(stream, element, memoryWidth, isSigned, streamWidth))
            return 1;
    }
    return 0;
}

int filereadarray(wxInputStream& stream, void* values, unsigned memoryWidth, unsigned isSigned,
                  unsigned streamWidth, int count) {
    auto* element = static_cast<unsigned char*>(values);
    for (int i = 0; i < count; ++i, element += effectivewidth(memoryWidth)) {
        if (fileread(stream, element, memoryWidth, isSigned, streamWidth))
            return 1;
    }
    return 0;
}

// A text longer than the count can announce (more than 65534 UTF-8 bytes) is shortened to the
// whole characters that fit, rather than refused: the document is still saved and stays readable,
// and every stored count still equals the stored bytes plus one.
int filewritestringUTF8(wxOutputStream& stream, const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* bytes = utf8.data();
    const size_t length = bytes ? storablelength(bytes, std::strlen(bytes)) : 0;
    const uint32_t count = length + 1;
    if (filewrite(stream, &count, 4, 0, 2))
        return 1;
    if (count < 2)
        return 0;
    stream.Write(bytes, length);
    return wrotecompletely(stream, length) ? 0 : 1;
}

int filereadstringUTF8(wxInputStream& stream, wxString& text) {
    uint32_t count = 0;
    if (fileread(stream, &count, 4, 0, 2))
        return 1;
    if (count < 2) {
        text.clear();
        return 0;
    }
    std::vector<char> bytes(count); // the last byte stays 0 and ends the text
    if (!readcompletely(stream, bytes.data(), count - 1))
        return 1;
    const wxString decoded(bytes.data(), wxConvUTF8);
    text = decoded.empty() ? wxString("?") : decoded;
    return 0;
}

int filereadstring(wxInputStream& stream, wxString* text, int, int eightBit) {
    uint32_t count = 0;
    if (fileread(stream, &count, 4, 0, 2))
        return 1;
    if (count < 2) {
        text->clear();
        return 0;
    }
    if (eightBit)
        return readcp1252text(stream, count - 1, *text);
    return readcodepointtext(stream, count - 1, *text);
}

void releaseencodingconverter() {
    pEncConv.reset();
}

size_t ByteOutputStream::OnSysWrite(const void* buffer, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    try {
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    return size;
}
