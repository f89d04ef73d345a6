// The bytes of catalog files as lines of text: reading a file whole, decoding it in a charset
// and splitting it into lines, encoding text for writing, and the line ends a file uses.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

#include "translation/catalog/po/catalogparser.h"

// A catalog file larger than this is not read.
constexpr std::size_t MAX_CATALOG_FILE_BYTES = std::size_t{64} << 20;

// Reads a whole file; false, with an error in the log, when it cannot be read or is larger than
// MAX_CATALOG_FILE_BYTES.
bool readcatalogfile(const wxString& file, std::string& bytes);

enum class DecodeResult { ok, unknownCharset, invalidText };

// A decoded file: its text and its lines, which view the text.
struct DecodedText {
    DecodedText() = default;
    DecodedText(const DecodedText&) = delete;
    DecodedText& operator=(const DecodedText&) = delete;

    std::wstring text;
    CatalogLines lines;
};

// Decodes `bytes` in `charset` (a UTF-8 byte-order mark at the start is skipped) and splits the
// text into lines at LF, CR LF and CR. Only charsets that write ASCII as ASCII are taken.
DecodeResult decodelines(std::string_view bytes, const wxString& charset, DecodedText& decoded);
// True when `bytes` decode in `charset` to the same text as in ISO-8859-1: the charset is
// ISO-8859-1, or it is UTF-8 and the bytes after a byte-order mark are all ASCII.
bool decodesaslatin1(std::string_view bytes, const wxString& charset);
// The text in `charset`, or nothing when the charset is unknown, does not write ASCII as ASCII
// or cannot hold a character of the text.
std::optional<std::string> encodetext(const wxString& text, const wxString& charset);
bool isutf8(const wxString& charset);

// The line end that most lines of `bytes` end with ("\r\n", "\r" or "\n"), or nothing when no
// line ends or when two kinds are equally frequent.
std::optional<wxString> usuallineend(std::string_view bytes);

// True when the lines decoded in `charset` match the lines of the file's `bytes` read as
// ISO-8859-1, one character a byte: as many lines, and no line that the charset's decoding left
// empty. Each mismatch goes to the log.
bool VerifyFileCharset(const CatalogLines& decoded, std::string_view bytes,
                       const wxString& fileName, const wxString& charset);
