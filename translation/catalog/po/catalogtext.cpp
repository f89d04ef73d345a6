#include "translation/catalog/po/catalogtext.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <memory>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/translation.h>
#include <wx/wxcrt.h>

#include "cmn/core/cmntext.h"

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

std::string_view withoutbom(std::string_view bytes) {
    if (bytes.starts_with(utf8Bom))
        bytes.remove_prefix(utf8Bom.size());
    return bytes;
}

// Makes `text` `length` characters long, with room for one more; when it has too little room,
// it takes no more than that, as it would in growing.
void makeroom(std::wstring& text, size_t length) {
    if (text.capacity() < length + 1) {
        std::wstring().swap(text);
        text.reserve(length + 1);
    }
    text.resize(length);
}

// ISO-8859-1 maps each byte to the code point of its value, which needs no converter.
void decodelatin1(std::string_view bytes, std::wstring& text) {
    makeroom(text, bytes.size());
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char c) { return static_cast<unsigned char>(c); });
}

// The same comparison as that of the lower-case text with `lower`, without making it.
bool equalslower(const wxString& text, std::wstring_view lower) {
    if (text.length() != lower.size())
        return false;
    const wchar_t* chars = text.wc_str();
    for (size_t at = 0; at < lower.size(); ++at) {
        if (static_cast<wchar_t>(wxTolower(chars[at])) != lower[at])
            return false;
    }
    return true;
}

// Decodes straight into `text`, which holds the characters and nothing else.
bool decodetext(const wxMBConv& conv, std::string_view bytes, std::wstring& text) {
    text.clear();
    if (bytes.empty())
        return true;
    const size_t length = conv.ToWChar(nullptr, 0, bytes.data(), bytes.size());
    if (length == wxCONV_FAILED)
        return false;
    makeroom(text, length);
    return conv.ToWChar(text.data(), length, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

// Appends the bytes of `text` in the converter's charset; false, appending nothing, when the
// charset cannot hold it.
bool appendencoded(const wxMBConv& conv, std::wstring_view text, std::string& bytes) {
    if (text.empty())
        return true;
    const size_t length = conv.FromWChar(nullptr, 0, text.data(), text.size());
    if (length == wxCONV_FAILED)
        return false;
    const size_t start = bytes.size();
    bytes.resize(start + length);
    if (conv.FromWChar(bytes.data() + start, length, text.data(), text.size()) != wxCONV_FAILED)
        return true;
    bytes.resize(start);
    return false;
}

std::optional<std::string> encodewith(const wxMBConv& conv, const wxString& text) {
    std::string bytes;
    if (!appendencoded(conv, viewof(text), bytes))
        return std::nullopt;
    return bytes;
}

// The printable ASCII characters with tab, line feed and carriage return.
const std::string& asciiprobe() {
    static const std::string probe = [] {
        std::string text = "\t\n\r";
        for (char c = ' '; c <= '~'; ++c)
            text += c;
        return text;
    }();
    return probe;
}

// A charset in which the lines and the quotes of a PO file can be found: ASCII stands for
// itself.
bool asciicompatible(const wxMBConv& conv) {
    const std::string& probe = asciiprobe();
    const wxString text = wxString::FromAscii(probe.data(), probe.size());
    const std::optional<std::string> encoded = encodewith(conv, text);
    std::wstring decoded;
    return encoded && *encoded == probe && decodetext(conv, probe, decoded) &&
           decoded == viewof(text);
}

// A charset that is ASCII but for a character or two that its single bytes of ASCII punctuation
// stand for, as SHIFT_JIS (yen sign and overline for the backslash and the tilde) and JOHAB (won
// sign for the backslash). gettext reads the bytes of a catalog's syntax as ASCII in every
// charset, so these bytes are read as their ASCII characters, and the characters they stood for
// cannot be written.
class AsciiPunctuationConv : public wxMBConv {
public:
    // `swaps` pairs each character that `conv` gives for an ASCII byte with that byte.
    AsciiPunctuationConv(const wxMBConv& conv, std::vector<std::pair<wchar_t, wchar_t>> swaps)
        : m_conv(conv.Clone()), m_swaps(std::move(swaps)) {}

    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src,
                   size_t srcLen = wxNO_LEN) const override {
        const size_t length = m_conv->ToWChar(dst, dstLen, src, srcLen);
        if (dst && length != wxCONV_FAILED) {
            for (size_t at = 0; at < length; ++at) {
                for (const auto& [read, ascii] : m_swaps)
                    dst[at] = dst[at] == read ? ascii : dst[at];
            }
        }
        return length;
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src,
                     size_t srcLen = wxNO_LEN) const override {
        std::wstring text(src, srcLen == wxNO_LEN ? std::wcslen(src) + 1 : srcLen);
        for (wchar_t& c : text) {
            for (const auto& [read, ascii] : m_swaps) {
                if (c == read)
                    return wxCONV_FAILED;
                if (c == ascii) {
                    c = read;
                    break;
                }
            }
        }
        return m_conv->FromWChar(dst, dstLen, text.data(), text.size());
    }
    size_t GetMBNulLen() const override { return m_conv->GetMBNulLen(); }
    wxMBConv* Clone() const override { return new AsciiPunctuationConv(*m_conv, m_swaps); }

private:
    std::unique_ptr<wxMBConv> m_conv;
    std::vector<std::pair<wchar_t, wchar_t>> m_swaps;
};

// The converter of a charset other than UTF-8 and ISO-8859-1 in which the lines and quotes of a
// catalog can be found; nothing for an unknown charset or one that does not write ASCII as
// ASCII, but for the backslash and the tilde.
std::unique_ptr<wxMBConv> charsetconv(const wxString& charset) {
    auto named = std::make_unique<wxCSConv>(charset);
    if (!named->IsOk())
        return nullptr;
    if (asciicompatible(*named))
        return named;
    const std::string& probe = asciiprobe();
    std::wstring decoded;
    if (!decodetext(*named, probe, decoded) || decoded.size() != probe.size())
        return nullptr;
    std::vector<std::pair<wchar_t, wchar_t>> swaps;
    for (size_t at = 0; at < probe.size(); ++at) {
        const wchar_t ascii = static_cast<unsigned char>(probe[at]);
        if (decoded[at] == ascii)
            continue;
        if ((ascii != '\\' && ascii != '~') || decoded[at] < 0x80)
            return nullptr;
        swaps.emplace_back(decoded[at], ascii);
    }
    auto conv = std::make_unique<AsciiPunctuationConv>(*named, std::move(swaps));
    if (!asciicompatible(*conv))
        return nullptr;
    return conv;
}

// One line of a text and the line end after it.
struct SplitLine {
    std::string_view text;
    // The line ends in a line feed with no carriage return before it.
    bool endsInLf = false;
    // The line ends in a carriage return, before its line feed or at the end of the text.
    bool endsInCr = false;
    // Where the next line begins.
    size_t next = 0;
};

// The line of `all` that begins at `start`. As gettext reads a catalog, only a line feed ends a
// line; a carriage return is a character of its line, but before the line feed or at the end of
// the text, where it is taken for a part of the line end.
SplitLine splitline(std::string_view all, size_t start) {
    const size_t feed = std::min(all.find('\n', start), all.size());
    size_t end = feed;
    while (end > start && all[end - 1] == '\r')
        --end;
    return {all.substr(start, end - start), feed < all.size() && end == feed, end < feed,
            std::min(feed + 1, all.size())};
}

// The names under which ISO-8859-1 is decoded without a converter.
bool islatin1(const wxString& charset) {
    return equalslower(charset, L"iso-8859-1") || equalslower(charset, L"iso8859-1") ||
           equalslower(charset, L"latin1");
}

// The escapes of a letter after a backslash: the letter and the character it stands for.
constexpr std::pair<wchar_t, wchar_t> letterescapes[] = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'},
                                                         {'a', '\a'}, {'b', '\b'}, {'f', '\f'},
                                                         {'v', '\v'}, {'"', '"'},  {'\\', '\\'}};

// The character that a backslash and `letter` stand for; 0 when they are no escape of one.
wchar_t escapedletter(wchar_t letter) {
    for (const auto& [escape, c] : letterescapes) {
        if (escape == letter)
            return c;
    }
    return 0;
}

// The letter of the escape that gettext's writer writes for the control character `c`; 0 for
// another character, which it writes as it is.
wchar_t controlescape(wchar_t c) {
    if (c >= 0x20)
        return 0;
    for (const auto& [escape, character] : letterescapes) {
        if (character == c)
            return escape;
    }
    return 0;
}

struct EscapedByte {
    unsigned char value;
    size_t end; // the position after the escape
};

// The byte of an octal or hexadecimal escape whose backslash stands before `at`. gettext keeps
// the lowest byte of the value, which the last two hexadecimal digits make.
std::optional<EscapedByte> escapedbyte(std::wstring_view text, size_t at) {
    const auto isoctal = [](wchar_t c) { return c >= '0' && c <= '7'; };
    unsigned value = 0;
    size_t end = at;
    if (at < text.size() && isoctal(text[at])) {
        for (; end < text.size() && end < at + 3 && isoctal(text[end]); ++end)
            value = value * 8 + static_cast<unsigned>(text[end] - '0');
    } else if (at + 1 < text.size() && text[at] == 'x' && hexdigit(text[at + 1]) >= 0) {
        for (end = at + 1; end < text.size() && hexdigit(text[end]) >= 0; ++end)
            value = (value * 16 + static_cast<unsigned>(hexdigit(text[end]))) & 0xFF;
    } else {
        return std::nullopt;
    }
    return EscapedByte{static_cast<unsigned char>(value & 0xFF), end};
}

// Hands the text of the escaped bytes gathered to `put`; they are then cleared.
template <class Put> void putbytes(std::string& bytes, const wxString& charset, Put& put) {
    if (bytes.empty())
        return;
    // ASCII is itself in every charset a catalog is read in.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::optional<wxString> decoded = ascii ? std::nullopt : decodebytes(bytes, charset);
    if (!decoded) {
        std::wstring latin1;
        decodelatin1(bytes, latin1);
        decoded = textof(latin1);
    }
    put(viewof(*decoded));
    bytes.clear();
}

// Hands the pieces of the text that `quoted` stands for to `put`, in order (decodedstring).
template <class Put> void decodequoted(std::wstring_view quoted, const wxString& charset, Put put) {
    std::string bytes;
    for (size_t at = 0; at < quoted.size();) {
        const size_t backslash = std::min(quoted.find('\\', at), quoted.size());
        if (backslash > at) {
            putbytes(bytes, charset, put);
            put(quoted.substr(at, backslash - at));
            at = backslash;
            continue;
        }
        if (const std::optional<EscapedByte> byte = escapedbyte(quoted, at + 1)) {
            if (byte->value == 0)
                break;
            bytes += static_cast<char>(byte->value);
            at = byte->end;
            continue;
        }
        putbytes(bytes, charset, put);
        const wchar_t letter = at + 1 < quoted.size() ? escapedletter(quoted[at + 1]) : 0;
        const wchar_t c = letter != 0 ? letter : L'\\';
        put(std::wstring_view(&c, 1));
        at += letter != 0 ? 2 : 1;
    }
    putbytes(bytes, charset, put);
}

} // namespace

bool readcatalogfile(const wxString& file, std::string& bytes) {
    wxFile input;
    if (!input.Open(file))
        return false;
    const wxFileOffset length = input.Length();
    if (length < 0 || static_cast<unsigned long long>(length) > MAX_CATALOG_FILE_BYTES) {
        wxLogError(_("File '%s' is too large to be a catalog."), file);
        return false;
    }
    bytes.assign(static_cast<size_t>(length), '\0');
    if (!bytes.empty() && input.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(length)) {
        wxLogError(_("File '%s' cannot be read."), file);
        return false;
    }
    return true;
}

bool isutf8(const wxString& charset) {
    return equalslower(charset, L"utf-8") || equalslower(charset, L"utf8");
}

bool decodesaslatin1(std::string_view bytes, const wxString& charset) {
    if (islatin1(charset))
        return true;
    const std::string_view text = withoutbom(bytes);
    return isutf8(charset) && std::all_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x80;
           });
}

bool iscommentline(std::string_view bytes) {
    const size_t start = bytes.find_first_not_of(" \t\v\f");
    return start != std::string_view::npos && bytes[start] == '#' &&
           bytes.substr(start + 1, 1) != "~";
}

unsigned CatalogLines::LineNumber(size_t index) const {
    if (m_file)
        return index < m_fileIndices.size() ? m_file->LineNumber(m_fileIndices[index]) : EndLine();
    return static_cast<unsigned>(FirstLine(index) + 1);
}

size_t CatalogLines::FirstLine(size_t index) const {
    if (m_firstLines.empty())
        return index;
    if (index < m_firstLines.size())
        return m_firstLines[index];
    return m_firstLines.back() + 1 + index - m_firstLines.size();
}

unsigned CatalogLines::LineNumberAt(size_t index, size_t column) const {
    const JoinedLine* joined = Joined(index);
    if (!joined)
        return LineNumber(index);
    size_t line = FirstLine(index);
    for (const size_t start : joined->starts) {
        if (PrefixLength(joined->bytes, start) > column)
            break;
        ++line;
    }
    return static_cast<unsigned>(line + 1);
}

unsigned CatalogLines::LineAfter(size_t index) const {
    if (m_file)
        return index < m_fileIndices.size() ? m_file->LineAfter(m_fileIndices[index]) : EndLine();
    return index + 1 < m_lines.size() ? LineNumber(index + 1) : EndLine();
}

unsigned CatalogLines::EndLine() const {
    return m_file ? m_file->EndLine() : static_cast<unsigned>(m_lineFeeds + 1);
}

bool CatalogLines::EndsInCr(size_t index) const {
    if (const JoinedLine* joined = Joined(index))
        return joined->endsInCr;
    const std::string_view line = m_lines[index];
    const size_t end = static_cast<size_t>(line.data() - m_bytes.data()) + line.size();
    return end < m_bytes.size() && m_bytes[end] == '\r';
}

void CatalogLines::NumberAs(const CatalogLines& file, std::vector<size_t> fileIndices) {
    m_file = &file;
    m_fileIndices = std::move(fileIndices);
}

const CatalogLines::JoinedLine* CatalogLines::Joined(size_t index) const {
    const auto found = std::lower_bound(m_joinedIndices.begin(), m_joinedIndices.end(), index);
    if (found == m_joinedIndices.end() || *found != index)
        return nullptr;
    return &m_joined[static_cast<size_t>(found - m_joinedIndices.begin())];
}

size_t CatalogLines::PrefixLength(std::string_view bytes, size_t length) const {
    bytes = bytes.substr(0, length);
    if (!m_conv || bytes.empty())
        return bytes.size();
    const size_t decoded = m_conv->ToWChar(nullptr, 0, bytes.data(), bytes.size());
    return decoded == wxCONV_FAILED ? bytes.size() : decoded;
}

bool CatalogLines::ReadsAsLatin1(size_t index) const {
    return std::binary_search(m_latin1Lines.begin(), m_latin1Lines.end(), index);
}

std::wstring_view CatalogLines::Decode(size_t index, std::wstring& buffer) const {
    const std::string_view bytes = m_lines[index];
    if (DecodeBytes(bytes, buffer))
        return buffer;
    if (ReadsAsLatin1(index))
        decodelatin1(bytes, buffer);
    else
        buffer.clear();
    return buffer;
}

size_t CatalogLines::DecodedLength(size_t index) const {
    const std::string_view bytes = m_lines[index];
    if (!m_conv || bytes.empty())
        return bytes.size();
    const size_t length = m_conv->ToWChar(nullptr, 0, bytes.data(), bytes.size());
    if (length != wxCONV_FAILED)
        return length;
    return ReadsAsLatin1(index) ? bytes.size() : 0;
}

bool CatalogLines::Decodes(std::string_view bytes) const {
    return !m_conv || bytes.empty() ||
           m_conv->ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

unsigned CatalogLines::UndecodableLine(size_t index) const {
    const JoinedLine* joined = Joined(index);
    if (!joined)
        return Decodes(m_lines[index]) ? 0 : LineNumber(index);
    // Each line without the backslash that joins it to the next.
    const std::string_view bytes = joined->bytes;
    for (size_t piece = 0, start = 0; piece <= joined->starts.size(); ++piece) {
        const size_t end = piece < joined->starts.size() ? joined->starts[piece] : bytes.size();
        if (!Decodes(bytes.substr(start, end - start)))
            return static_cast<unsigned>(FirstLine(index) + piece + 1);
        start = end;
    }
    return 0;
}

bool CatalogLines::HasBackslashByteInCharacter(size_t index) const {
    const std::string_view bytes = m_lines[index];
    const size_t backslashBytes = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\\'));
    if (backslashBytes == 0 || !m_conv)
        return false;
    std::wstring text;
    return decodetext(*m_conv, bytes, text) &&
           static_cast<size_t>(std::count(text.begin(), text.end(), L'\\')) < backslashBytes;
}

bool CatalogLines::DecodeBytes(std::string_view bytes, std::wstring& buffer) const {
    if (m_conv)
        return decodetext(*m_conv, bytes, buffer);
    decodelatin1(bytes, buffer);
    return true;
}

bool CatalogLines::EndsWithBackslash(std::string_view bytes) const {
    if (!bytes.ends_with('\\'))
        return false;
    // In ISO-8859-1 and UTF-8 a backslash byte is always the character.
    if (m_bytewise || !m_conv || dynamic_cast<const wxMBConvUTF8*>(m_conv.get()))
        return true;
    std::wstring text;
    return !decodetext(*m_conv, bytes, text) || text.ends_with(L'\\');
}

void CatalogLines::Split(std::string_view bytes, bool bytewise) {
    m_bytewise = bytewise;
    m_bytes = bytes;
    m_lines.clear();
    m_joined.clear();
    m_joinedIndices.clear();
    m_firstLines.clear();
    m_lineFeeds = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    m_lines.reserve(m_lineFeeds + 1);
    for (size_t start = 0, physical = 0; start < bytes.size(); ++physical) {
        SplitLine line = splitline(bytes, start);
        start = line.next;
        if (!line.endsInLf || !EndsWithBackslash(line.text)) {
            if (!m_firstLines.empty())
                m_firstLines.push_back(physical);
            m_lines.push_back(line.text);
            continue;
        }
        if (m_firstLines.empty()) {
            m_firstLines.resize(m_lines.size());
            std::iota(m_firstLines.begin(), m_firstLines.end(), size_t{0});
        }
        m_firstLines.push_back(physical);
        m_joinedIndices.push_back(m_lines.size());
        JoinedLine& joined = m_joined.emplace_back();
        while (true) {
            joined.bytes.append(line.text.substr(0, line.text.size() - 1));
            if (start >= bytes.size())
                break;
            line = splitline(bytes, start);
            start = line.next;
            ++physical;
            joined.starts.push_back(joined.bytes.size());
            if (!line.endsInLf || !EndsWithBackslash(line.text)) {
                joined.bytes.append(line.text);
                joined.endsInCr = line.endsInCr;
                break;
            }
        }
        m_lines.push_back(joined.bytes);
    }
}

DecodeResult decodelines(std::string_view bytes, const wxString& charset, CatalogLines& lines,
                         unsigned* invalidLine, size_t latin1Before) {
    bytes = withoutbom(bytes);
    std::unique_ptr<wxMBConv> conv;
    if (isutf8(charset)) {
        conv = std::make_unique<wxMBConvUTF8>();
    } else if (!islatin1(charset)) {
        conv = charsetconv(charset);
        if (!conv)
            return wxCSConv(charset).IsOk() ? DecodeResult::unusableCharset
                                            : DecodeResult::unknownCharset;
    }
    // gettext reads the bytes of a catalog whose charset it does not know one by one.
    const bool bytewise = conv && !isutf8(charset) && !isportablecharset(charset);
    lines = CatalogLines(std::move(conv));
    lines.Split(bytes, bytewise);
    const auto fail = [&](DecodeResult result, unsigned line) {
        if (invalidLine)
            *invalidLine = line;
        lines = CatalogLines();
        return result;
    };
    for (size_t index = 0; index < lines.size(); ++index) {
        const bool comment = iscommentline(lines.Bytes(index));
        if (bytewise && !comment && lines.HasBackslashByteInCharacter(index))
            return fail(DecodeResult::backslashInCharacter, lines.LineNumber(index));
        if (const unsigned line = lines.UndecodableLine(index); line != 0) {
            if (!comment && index >= latin1Before)
                return fail(DecodeResult::invalidText, line);
            lines.AddLatin1Line(index);
        }
    }
    return DecodeResult::ok;
}

bool isportablecharset(const wxString& charset) {
    // The names gettext's tools know, in any case.
    static const wchar_t* const portable[] = {
        L"ascii",       L"ansi_x3.4-1968", L"us-ascii",    L"iso-8859-1",  L"iso_8859-1",
        L"iso-8859-2",  L"iso_8859-2",     L"iso-8859-3",  L"iso_8859-3",  L"iso-8859-4",
        L"iso_8859-4",  L"iso-8859-5",     L"iso_8859-5",  L"iso-8859-6",  L"iso_8859-6",
        L"iso-8859-7",  L"iso_8859-7",     L"iso-8859-8",  L"iso_8859-8",  L"iso-8859-9",
        L"iso_8859-9",  L"iso-8859-13",    L"iso_8859-13", L"iso-8859-14", L"iso_8859-14",
        L"iso-8859-15", L"iso_8859-15",    L"koi8-r",      L"koi8-u",      L"koi8-t",
        L"cp850",       L"cp866",          L"cp874",       L"cp932",       L"cp949",
        L"cp950",       L"cp1250",         L"cp1251",      L"cp1252",      L"cp1253",
        L"cp1254",      L"cp1255",         L"cp1256",      L"cp1257",      L"gb2312",
        L"euc-jp",      L"euc-kr",         L"euc-tw",      L"big5",        L"big5-hkscs",
        L"gbk",         L"gb18030",        L"shift_jis",   L"johab",       L"tis-620",
        L"viscii",      L"georgian-ps",    L"utf-8"};
    return std::any_of(std::begin(portable), std::end(portable),
                       [&charset](const wchar_t* name) { return equalslower(charset, name); });
}

bool isutf8text(std::string_view bytes) {
    bytes = withoutbom(bytes);
    return bytes.empty() ||
           wxMBConvUTF8().ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

TextEncoder::TextEncoder(const wxString& charset) {
    if (isutf8(charset)) {
        m_conv = std::make_unique<wxMBConvUTF8>();
    } else if (islatin1(charset)) {
        m_conv.reset(wxConvISO8859_1.Clone());
    } else {
        m_conv = charsetconv(charset);
        m_bytewise = !isportablecharset(charset);
    }
}

TextEncoder::~TextEncoder() = default;

bool TextEncoder::Append(std::wstring_view text, std::string& bytes) const {
    if (!m_conv)
        return false;
    // The charsets taken write ASCII as ASCII.
    if (std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; })) {
        bytes.append(text.begin(), text.end());
        return true;
    }
    const size_t start = bytes.size();
    if (!appendencoded(*m_conv, text, bytes))
        return false;
    // gettext would read a byte 0x5C of a character as a backslash (decodelines).
    if (m_bytewise && std::count(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(),
                                 '\\') > std::count(text.begin(), text.end(), L'\\')) {
        bytes.resize(start);
        return false;
    }
    return true;
}

std::optional<std::string> encodetext(const wxString& text, const wxString& charset) {
    std::string bytes;
    if (!TextEncoder(charset).Append(viewof(text), bytes))
        return std::nullopt;
    return bytes;
}

std::optional<wxString> decodebytes(std::string_view bytes, const wxString& charset) {
    std::wstring text;
    if (islatin1(charset)) {
        decodelatin1(bytes, text);
    } else if (isutf8(charset)) {
        if (!decodetext(wxMBConvUTF8(), bytes, text))
            return std::nullopt;
    } else {
        const std::unique_ptr<wxMBConv> conv = charsetconv(charset);
        if (!conv || !decodetext(*conv, bytes, text))
            return std::nullopt;
    }
    return textof(text);
}

wxString decodedstring(std::wstring_view quoted, const wxString& charset) {
    wxString text;
    text.reserve(quoted.size());
    decodequoted(quoted, charset,
                 [&text](std::wstring_view piece) { text.append(piece.data(), piece.size()); });
    return text;
}

size_t decodedhash(std::wstring_view quoted, const wxString& charset) {
    // FNV-1a over the characters.
    size_t hash = 14695981039346656037u;
    decodequoted(quoted, charset, [&hash](std::wstring_view piece) {
        for (const wchar_t c : piece)
            hash = (hash ^ static_cast<size_t>(c)) * 1099511628211u;
    });
    return hash;
}

std::optional<EscapeSequence> escapeat(std::wstring_view quoted, size_t at) {
    if (at + 1 >= quoted.size() || quoted[at] != '\\')
        return std::nullopt;
    if (const std::optional<EscapedByte> byte = escapedbyte(quoted, at + 1))
        return EscapeSequence{byte->end - at, byte->value};
    if (const wchar_t letter = escapedletter(quoted[at + 1]))
        return EscapeSequence{2, static_cast<unsigned>(letter)};
    return std::nullopt;
}

LineFeedEnds linefeedends(std::wstring_view quoted) {
    LineFeedEnds ends;
    const auto take = [&ends](unsigned value) {
        ends.begins = ends.empty ? value == '\n' : ends.begins;
        ends.ends = value == '\n';
        ends.empty = false;
    };
    for (size_t at = 0; at < quoted.size();) {
        const size_t backslash = std::min(quoted.find(L'\\', at), quoted.size());
        if (backslash > at) {
            // Characters without escapes, of which only the first and the last count.
            take(quoted[at]);
            take(quoted[backslash - 1]);
            at = backslash;
            continue;
        }
        const std::optional<EscapeSequence> escape = escapeat(quoted, at);
        if (escape && escape->value == 0)
            break;
        take(escape ? escape->value : L'\\');
        at += escape ? escape->length : 1;
    }
    return ends;
}

size_t nulescape(std::wstring_view quoted) {
    for (size_t at = quoted.find(L'\\'); at != std::wstring_view::npos;) {
        const std::optional<EscapeSequence> escape = escapeat(quoted, at);
        if (escape && escape->value == 0)
            return at;
        at = quoted.find(L'\\', at + (escape ? escape->length : 1));
    }
    return std::wstring_view::npos;
}

QuotedString scanquoted(std::wstring_view text) {
    using Problem = QuotedString::Problem;
    constexpr wchar_t separator = 4;
    constexpr wchar_t stops[] = {'\\', '"', separator, 0};
    for (size_t at = 1; at < text.size();) {
        const size_t found = text.find_first_of(stops, at);
        if (found == std::wstring_view::npos)
            break;
        if (text[found] == '"')
            return {Problem::none, found + 1};
        if (text[found] == separator)
            return {Problem::contextSeparator, found};
        const std::optional<EscapeSequence> escape = escapeat(text, found);
        if (!escape)
            return {found + 1 < text.size() ? Problem::invalidEscape : Problem::unterminated,
                    found};
        if (escape->value == separator)
            return {Problem::contextSeparator, found};
        at = found + escape->length;
    }
    return {Problem::unterminated, text.size()};
}

wxString withescapedcontrols(const wxString& text) {
    wxString escaped;
    escaped.reserve(text.length());
    for (const wchar_t c : viewof(text)) {
        if (const wchar_t letter = controlescape(c)) {
            escaped += L'\\';
            escaped += letter;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::optional<wxString> usuallineend(std::string_view bytes) {
    std::array<size_t, 3> counts{}; // LF, CR LF, CR
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n') {
            ++counts[0];
        } else if (bytes[at] == '\r') {
            const bool crlf = at + 1 < bytes.size() && bytes[at + 1] == '\n';
            ++counts[crlf ? 1 : 2];
            at += crlf;
        }
    }
    static const wxString ends[] = {"\n", "\r\n", "\r"};
    size_t best = 0;
    for (size_t kind = 1; kind < counts.size(); ++kind) {
        if (counts[kind] > counts[best])
            best = kind;
    }
    const size_t ties = std::count(counts.begin(), counts.end(), counts[best]);
    if (counts[best] == 0 || ties > 1)
        return std::nullopt;
    return ends[best];
}

bool VerifyFileCharset(const CatalogLines& decoded, const wxString& fileName,
                       const wxString& charset) {
    bool ok = true;
    for (size_t index = 0; index < decoded.size(); ++index) {
        if (decoded.DecodedLength(index) == 0 && !decoded.Bytes(index).empty()) {
            wxLogError(_("Line %u of file '%s' is corrupted (not valid %s data)."),
                       decoded.LineNumber(index), fileName, charset);
            ok = false;
        }
    }
    return ok;
}
