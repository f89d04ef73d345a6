#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogparser.h"
#include "translation/catalog/po/catalogtext.h"

#include <algorithm>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

// The charset to read the file in: the one the header entry names, read from the lines decoded
// as ISO-8859-1. Without one (or with the placeholder "CHARSET"), UTF-8 when the text is UTF-8,
// as the programs that write catalogs without naming it mean, else ISO-8859-1.
struct FoundCharset {
    wxString charset;
    // The index of the line after the header entry's strings.
    size_t headerEnd = 0;
};

FoundCharset findcharset(std::string_view bytes, const CatalogLines& latin1) {
    wxLogNull quiet; // the second pass reports what is wrong with the header
    CharsetInfoFinder finder(latin1);
    finder.Parse();
    const wxString& named = finder.GetCharset();
    if (!named.empty() && named != "CHARSET")
        return {named, finder.HeaderEnd()};
    return {isutf8text(bytes) ? "UTF-8" : "iso-8859-1", finder.HeaderEnd()};
}

// True when the text ends its lines in a carriage return alone: it has carriage returns and no
// line feed.
bool endslinesincr(std::string_view bytes) {
    const size_t cr = bytes.find('\r');
    return cr != std::string_view::npos && cr + 1 < bytes.size() &&
           bytes.find('\n') == std::string_view::npos;
}

// The number of lines that a message names.
constexpr size_t shownLines = 10;

// The numbers in the file of the first few lines of `lines` by their indices, joined by commas.
wxString linenumbers(const CatalogLines& lines, const std::vector<size_t>& indices) {
    wxString text;
    for (size_t k = 0; k < indices.size() && k < shownLines; ++k)
        text << (k == 0 ? "" : ", ") << lines.LineNumber(indices[k]);
    if (indices.size() > shownLines)
        text << ", ...";
    return text;
}

// The line at which gettext's tools stop in `bytes` when they read them one by one, as they read a
// catalog whose charset they do not know; its kind is none when they read them.
SyntaxError bytewisefault(std::string_view bytes) {
    wxLogNull quiet; // the header's faults are told when the lines are read in their charset
    CatalogLines lines;
    decodelines(bytes, "iso-8859-1", lines);
    Catalog bytewise;
    bytewise.Header().Charset = "iso-8859-1";
    LoadParser parser(bytewise, lines);
    parser.Parse();
    return parser.Error();
}

// A count line of the settings file followed by that many lines of values, which fill `list`
// when it is empty.
void readsidelist(LineCursor& cursor, const wxString& countLine, const char* pattern,
                  wxArrayString& list) {
    wxString text;
    if (!ReadParam(countLine, pattern, text))
        return;
    long count = 0;
    if (!text.ToLong(&count))
        count = 0;
    TextList values;
    for (long n = 0; n < count; ++n) {
        const std::wstring_view line = cursor.ReadTextLine();
        if (line.empty())
            break;
        std::wstring_view value;
        if (ReadParam(line, "#. ", value))
            values.push_back(textof(value));
    }
    if (list.empty())
        movetoarray(values, list);
}

} // namespace

void Catalog::StartLoading() {
    Clear();
    m_isOk = false;
    m_charsetReadAsBytes.clear();
    m_header.BasePath.clear();
}

bool Catalog::Load(const wxString& file) {
    m_fileName = file;
    StartLoading();
    bool read = false;
    {
        std::string bytes;
        read = readcatalogfile(file, bytes) && ReadEntries(bytes);
    }
    if (!read)
        return false;
    ReadSideFile();
    return true;
}

bool Catalog::LoadFromBuffer(std::string_view bytes) {
    StartLoading();
    return ReadEntries(bytes);
}

bool Catalog::ReadEntries(std::string_view bytes) {
    CatalogLines lines;
    if (!Decode(bytes, lines))
        return false;
    const wxString charset = m_header.Charset;
    const bool read = ParseLines(lines);
    // A header that names no charset is written in the one its text was read in.
    if (!m_header.NamesCharset())
        m_header.Charset = charset;
    return read;
}

void Catalog::DeriveTexts() {
    for (CatalogItem& item : m_items)
        item.DeriveTexts();
}

bool Catalog::Decode(std::string_view bytes, CatalogLines& lines) {
    decodelines(bytes, "iso-8859-1", lines);
    const FoundCharset found = findcharset(bytes, lines);
    const wxString& charset = found.charset;
    m_header.Charset = charset;
    WarnOfLineEnds(bytes);
    if (decodesaslatin1(bytes, charset))
        return true;
    unsigned invalidLine = 0;
    const DecodeResult decoded = decodelines(bytes, charset, lines, &invalidLine, found.headerEnd);
    if (decoded == DecodeResult::unknownCharset) {
        // gettext's tools read its bytes one by one, and the writer writes them back so.
        wxLogWarning(_("File '%s' names the charset '%s', which this system does not know. Its "
                       "text is shown as ISO-8859-1 text and saved byte for byte as it was read."),
                     m_fileName, charset);
        m_charsetReadAsBytes = charset;
        decodelines(bytes, "iso-8859-1", lines);
        return true;
    }
    if (decoded != DecodeResult::ok) {
        ReportUndecodable(bytes, decoded, charset, invalidLine);
        return false;
    }
    WarnOfLatin1Lines(lines, charset);
    if (!VerifyFileCharset(lines, m_fileName, charset)) {
        wxLogError(_("There were errors when loading the catalog. Some data may be missing or "
                     "corrupted as the result."));
    }
    return true;
}

void Catalog::ReportUndecodable(std::string_view bytes, DecodeResult result,
                                const wxString& charset, unsigned line) const {
    // Where gettext's tools stop, as they read the bytes of a charset whose name they do not know.
    const SyntaxError fault = isportablecharset(charset) || result == DecodeResult::unusableCharset
                                  ? SyntaxError()
                                  : bytewisefault(bytes);
    const bool stops = fault.kind != SyntaxError::Kind::none;
    if (result == DecodeResult::unusableCharset) {
        wxLogError(_("File '%s' names the charset '%s', which cannot be read."), m_fileName,
                   charset);
    } else if (result == DecodeResult::invalidText && stops) {
        wxLogError("%s", syntaxerrormessage(fault, m_fileName));
    } else if (result == DecodeResult::invalidText) {
        wxLogError(_("Line %u of file '%s' is not valid %s text."), line, m_fileName, charset);
    } else if (stops) {
        wxLogError(_("Line %u of file '%s' holds a character whose second byte is a backslash, "
                     "which gettext's tools read as a backslash under the charset name '%s', and "
                     "they stop at line %u. They read it as a part of the character under the "
                     "charset's usual name, such as SHIFT_JIS, BIG5 or GBK."),
                   line, m_fileName, charset, fault.line);
    } else {
        wxLogError(_("Line %u of file '%s' holds a character whose second byte is a backslash, "
                     "which gettext's tools read as a backslash under the charset name '%s'. They "
                     "read it as a part of the character under the charset's usual name, such as "
                     "SHIFT_JIS, BIG5 or GBK."),
                   line, m_fileName, charset);
    }
}

void Catalog::WarnOfLineEnds(std::string_view bytes) const {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        wxLogWarning(_("File '%s' begins with a byte-order mark, which gettext's tools refuse. It "
                       "is read without it and saved without it."),
                     m_fileName);
    }
    if (endslinesincr(bytes)) {
        wxLogWarning(_("File '%s' ends its lines in a carriage return alone, which gettext's tools "
                       "take for a blank, not for a line end: they read its lines as one, in "
                       "which a comment runs to the end of the file. It is read as they read it."),
                     m_fileName);
    }
}

void Catalog::WarnOfLatin1Lines(const CatalogLines& lines, const wxString& charset) const {
    const std::vector<size_t>& latin1 = lines.Latin1Lines();
    if (latin1.empty())
        return;
    if (std::all_of(latin1.begin(), latin1.end(),
                    [&lines](size_t index) { return iscommentline(lines.Bytes(index)); })) {
        wxLogWarning(_("File '%s' has comments that are not valid %s text. They were read as "
                       "ISO-8859-1 text and will be saved in %s. Lines: %s"),
                     m_fileName, charset, charset, linenumbers(lines, latin1));
    } else {
        wxLogWarning(_("File '%s' has lines up to the end of its header entry that are not valid "
                       "%s text, which gettext's tools read before they take the charset. They "
                       "were read as ISO-8859-1 text and will be saved in %s. Lines: %s"),
                     m_fileName, charset, charset, linenumbers(lines, latin1));
    }
}

bool Catalog::ParseLines(const CatalogLines& lines) {
    LoadParser parser(*this, lines);
    const bool parsed = parser.Parse();
    DeriveTexts();
    // msgfmt refuses them, as the check of the entries finds: they are marked as it marks them.
    for (const size_t index : parser.LineFeedFaults()) {
        m_items[index].SetValidity(VALIDITY_INVALID);
        m_items[index].SetErrorString(_("The translation and its msgid do not both begin, or do "
                                        "not both end, with a line feed (\"\\n\"), which msgfmt "
                                        "refuses."));
    }
    if (parsed) {
        AttachBookmarks();
        m_isOk = true;
        return true;
    }
    if (const unsigned line = parser.NoCatalogLine(); line != 0) {
        wxLogError(_("File '%s' holds no catalog: line %u could not be read."), m_fileName, line);
        return false;
    }
    // The line that stopped the reading is told alone: of several messages, the log shows the
    // last one and keeps the others under its details.
    if (const wxString error = syntaxerrormessage(parser.Error(), m_fileName); !error.empty())
        wxLogError("%s", error);
    else
        wxLogError(_("Couldn't load file %s, it is probably corrupted."), m_fileName);
    return false;
}

void Catalog::ReadSideFile() {
    const wxString name = m_fileName + ".lexaro";
    if (!wxFileExists(name))
        return;
    std::string bytes;
    {
        wxLogNull quiet;
        if (!readcatalogfile(name, bytes))
            return;
    }
    CatalogLines lines;
    decodelines(bytes, "iso-8859-1", lines);
    LineCursor cursor(lines);
    cursor.ReadTextLine(); // the number of items
    wxString line = textof(cursor.ReadTextLine());
    ReadParamIfNotSet(line, "#. Language: ", m_header.Language);
    line = textof(cursor.ReadTextLine());
    if (ReadParamIfNotSet(line, "#. Country: ", m_header.Country))
        line = textof(cursor.ReadTextLine());
    if (ReadParamIfNotSet(line, "#. Basepath: ", m_header.BasePath))
        line = textof(cursor.ReadTextLine());
    ReadParamIfNotSet(line, "#. SourceCodeCharSet: ", m_header.SourceCodeCharset);
    readsidelist(cursor, textof(cursor.ReadTextLine()), "#. Paths: ", m_header.SearchPaths);
    readsidelist(cursor, textof(cursor.ReadTextLine()), "#. Keywords: ", m_header.Keywords);
}
