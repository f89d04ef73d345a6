// The bytes of catalog files as lines of text: reading a file whole, splitting it into lines
// decoded one at a time in a charset, encoding text for writing, the line ends a file uses, and
// the text that a quoted string of a catalog stands for.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <wx/strconv.h>
#include <wx/string.h>

#include "translation/catalog/po/catalogparser.h"

// A catalog file larger than this is not read.
constexpr std::size_t MAX_CATALOG_FILE_BYTES = std::size_t{64} << 20;

// Reads a whole file; false, with an error in the log, when it cannot be read or is larger than
// MAX_CATALOG_FILE_BYTES.
bool readcatalogfile(const wxString& file, std::string& bytes);

enum class DecodeResult {
    ok,
    // The system does not know the charset.
    unknownCharset,
    // The charset does not write ASCII as ASCII.
    unusableCharset,
    invalidText,
    // A character whose bytes gettext reads as a backslash.
    backslashInCharacter
};

// Takes the lines of `bytes` in `charset` (a UTF-8 byte-order mark at the start is skipped),
// after checking that each line decodes. A comment line that does not, or one of the first
// `latin1Before` lines, which gettext reads before it knows the charset, is read as ISO-8859-1
// and listed (CatalogLines::Latin1Lines); any other such line makes the text invalid, and its
// number goes to `invalidLine`. Only charsets that write ASCII as ASCII are taken, so that the
// line ends are found among the bytes. Under a name of a charset that gettext does not know, it
// reads a byte 0x5C as a backslash also in a character: such a character outside a comment is
// refused, at the line that `invalidLine` receives.
DecodeResult decodelines(std::string_view bytes, const wxString& charset, CatalogLines& lines,
                         unsigned* invalidLine = nullptr, size_t latin1Before = 0);
// True when gettext's tools know the charset's name; they read the bytes of a catalog in another
// one by one.
bool isportablecharset(const wxString& charset);
// True when `bytes`, after a byte-order mark, are UTF-8 text.
bool isutf8text(std::string_view bytes);
// True when `bytes` decode in `charset` to the same text as in ISO-8859-1: the charset is
// ISO-8859-1, or it is UTF-8 and the bytes after a byte-order mark are all ASCII.
bool decodesaslatin1(std::string_view bytes, const wxString& charset);
// Encodes texts in a charset piece by piece, so that a long text is never held whole in its
// encoded form beside its bytes.
class TextEncoder {
public:
    // Encodes nothing when the charset is unknown or does not write ASCII as ASCII.
    explicit TextEncoder(const wxString& charset);
    ~TextEncoder();
    TextEncoder(const TextEncoder&) = delete;
    TextEncoder& operator=(const TextEncoder&) = delete;

    // Appends the bytes of `text` to `bytes`; false, appending nothing, when the charset cannot
    // hold the text or the encoder encodes nothing. Under a charset name that gettext does not
    // know, a character with a byte 0x5C, which gettext would read as a backslash, is one the
    // charset cannot hold.
    bool Append(std::wstring_view text, std::string& bytes) const;

private:
    std::unique_ptr<wxMBConv> m_conv;
    bool m_bytewise = false;
};
// The text in `charset`, or nothing when the charset is unknown, does not write ASCII as ASCII
// or cannot hold a character of the text.
std::optional<std::string> encodetext(const wxString& text, const wxString& charset);
// The text of `bytes` in `charset`, or nothing when the charset is unknown, does not write ASCII
// as ASCII or does not decode them.
std::optional<wxString> decodebytes(std::string_view bytes, const wxString& charset);
bool isutf8(const wxString& charset);

// The line end that most lines of `bytes` end with ("\r\n", "\r" or "\n"), or nothing when no
// line ends or when two kinds are equally frequent.
std::optional<wxString> usuallineend(std::string_view bytes);

// The text that a quoted string of a catalog in `charset` stands for, as gettext reads it:
// `quoted` is what stands between its quotation marks, as the catalog holds it. Every C escape
// is undone: \n, \t, \", \\, \a, \b, \f, \r, \v, a backslash with one to three octal digits,
// and \x with its hexadecimal digits (of which the last two count). The octal and hexadecimal
// escapes stand for bytes of the charset: each run of them is decoded in it, or read as
// ISO-8859-1 where it is no text there. A byte 0 ends the text, as gettext gives it. Any other
// backslash stays as it stands (msgfmt refuses such a catalog).
wxString decodedstring(std::wstring_view quoted, const wxString& charset);
// A hash of decodedstring(quoted, charset), found without holding that text.
size_t decodedhash(std::wstring_view quoted, const wxString& charset);

// An escape sequence of a quoted string of a catalog: the characters it takes, the backslash
// included, and the character (for a letter) or the byte (for octal and hexadecimal digits) that
// it stands for.
struct EscapeSequence {
    size_t length = 0;
    unsigned value = 0;
};
// The escape sequence whose backslash stands at `at` in `quoted`, as gettext reads it; nothing
// when gettext takes none there (a backslash before another character, or at the end).
std::optional<EscapeSequence> escapeat(std::wstring_view quoted, size_t at);
// Whether the text that `quoted` stands for, as gettext reads it, is empty, and whether it begins
// and ends with a line feed.
struct LineFeedEnds {
    bool empty = true;
    bool begins = false;
    bool ends = false;
};
LineFeedEnds linefeedends(std::wstring_view quoted);
// Where the first escape of the byte 0 in `quoted` begins, at which gettext ends the string; npos
// when there is none.
size_t nulescape(std::wstring_view quoted);

// How a string of a catalog that begins with the quotation mark `text[0]` ends, as gettext reads
// it: at the first quotation mark that no backslash escapes.
struct QuotedString {
    enum class Problem {
        none,
        // No closing quotation mark on the line.
        unterminated,
        // A backslash that begins no escape sequence (at `end`).
        invalidEscape,
        // The character EOT, raw or escaped (at `end`), which gettext takes for the end of a
        // context and refuses in a string.
        contextSeparator,
    };
    Problem problem = Problem::none;
    // Without a problem, the index after the closing quotation mark.
    size_t end = 0;
};
QuotedString scanquoted(std::wstring_view text);

// The text with the control characters that gettext's writer writes as escapes (BEL, BS, TAB,
// LF, VT, FF and CR) so written: \a, \b, \t, \n, \v, \f and \r. Other characters stay as they
// are, as gettext writes them.
wxString withescapedcontrols(const wxString& text);

// True when no line of bytes decoded in `charset` to an empty line. Each such line goes to the
// log.
bool VerifyFileCharset(const CatalogLines& decoded, const wxString& fileName,
                       const wxString& charset);
