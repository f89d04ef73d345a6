// Fields of the program's binary files.
//
// Every binary file is written and read field by field through these functions. A field is
// either an integer of 1, 2 or 4 bytes, little-endian, or a text behind an unsigned 16-bit
// count. The width of an integer in memory and its width in the stream are chosen at every call:
// a width of 1 or 2 means that many bytes, any other width means 4 bytes. Integers are widened
// to 32 bits (sign-extended when `isSigned` is non-zero) and narrowed by keeping the low bits.
//
// Every function returns 0 for success and 1 for failure; the reader or writer of a record chains
// the calls and stops at the first failure. A failed read leaves its destination as it was; a
// failed write may leave part of the field in the stream.
#pragma once

#include <vector>
#include <wx/stream.h>
#include <wx/string.h>

// An output stream that collects what is written in a byte vector. It grows geometrically, so a
// body of any size is built in linear time; the toolkit's memory stream grows a piece at a time
// and copies everything at each step where the allocator cannot extend in place. Running out of
// memory is a write error of the stream.
class ByteOutputStream : public wxOutputStream {
public:
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    std::vector<unsigned char> TakeBytes() { return std::move(m_bytes); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_bytes.size()); }

private:
    std::vector<unsigned char> m_bytes;
};

// Writes the integer at `value`.
int filewrite(wxOutputStream& stream, const void* value, unsigned memoryWidth, unsigned isSigned,
              unsigned streamWidth);
// Reads one integer into `value`. A field cut short by the end of the data is a failure.
int fileread(wxInputStream& stream, void* value, unsigned memoryWidth, unsigned isSigned,
             unsigned streamWidth);

// A number of the program's files: an int kept as two bytes with a sign.
inline int writeshort(wxOutputStream& stream, int value) {
    return filewrite(stream, &value, sizeof value, 1, 2);
}
inline int readshort(wxInputStream& stream, int& value) {
    return fileread(stream, &value, sizeof value, 1, 2);
}

// The same for `count` integers that lie `memoryWidth` bytes apart in memory. A count of 0 or
// less does nothing. The first failing element ends the call; the elements before it stay
// written or read.
int filewritearray(wxOutputStream& stream, const void* values, unsigned memoryWidth,
                   unsigned isSigned, unsigned streamWidth, int count);
int filereadarray(wxInputStream& stream, void* values, unsigned memoryWidth, unsigned isSigned,
                  unsigned streamWidth, int count);

// The most UTF-8 bytes of a stored text: its 16-bit count holds their number plus one.
inline constexpr size_t MAX_TEXT_BYTES = 65534;

// A text as the count of its UTF-8 bytes plus one, then the bytes. The empty text is the count 1
// alone; a text that cannot be converted to UTF-8 is written as the empty text.
int filewritestringUTF8(wxOutputStream& stream, const wxString& text);
// Reads a text written by filewritestringUTF8. The counts 0 and 1 give the empty text; stored
// bytes that are not valid UTF-8 give "?".
int filereadstringUTF8(wxInputStream& stream, wxString& text);

// Reads a text of the older forms: the count of its characters plus one, then one byte per
// character in the Windows-1252 code page (`eightBit` non-zero) or one 32-bit code point per
// character (`eightBit` zero). The third argument is not used; callers pass 0. Windows-1252 bytes
// that the code page leaves undefined read as "?", and so do code points that are no Unicode
// characters.
int filereadstring(wxInputStream& stream, wxString* text, int, int eightBit);

// Releases the Windows-1252 converter that the first 8-bit read creates. The application calls it
// at exit; a later 8-bit read would create it again.
void releaseencodingconverter();
