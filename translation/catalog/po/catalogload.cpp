#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogparser.h"
#include "translation/catalog/po/catalogtext.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

// The charset to read the file in: the one the header entry names, read from the lines decoded
// as ISO-8859-1. Without one (or with the placeholder "CHARSET"), UTF-8 when the text is UTF-8,
// as the programs that write catalogs without naming it mean, else ISO-8859-1.
wxString findcharset(std::string_view bytes, const CatalogLines& latin1) {
    wxLogNull quiet; // the second pass reports what is wrong with the header
    CharsetInfoFinder finder(latin1);
    finder.Parse();
    const wxString& named = finder.GetCharset();
    if (!named.empty() && named != "CHARSET")
        return named;
    return isutf8text(bytes) ? "UTF-8" : "iso-8859-1";
}

// The numbers in the file of the first few lines of `lines` by their indices, joined by commas.
wxString linenumbers(const CatalogLines& lines, const std::vector<size_t>& indices) {
    constexpr size_t shown = 10;
    wxString text;
    for (size_t k = 0; k < indices.size() && k < shown; ++k)
        text << (k == 0 ? "" : ", ") << lines.LineNumber(indices[k]);
    if (indices.size() > shown)
        text << ", ...";
    return text;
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
    DeriveTexts();
    if (!read)
        return false;
    ReadSideFile();
    return true;
}

bool Catalog::LoadFromBuffer(std::string_view bytes) {
    StartLoading();
    const bool read = ReadEntries(bytes);
    DeriveTexts();
    return read;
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
    const wxString charset = findcharset(bytes, lines);
    m_header.Charset = charset;
    if (decodesaslatin1(bytes, charset))
        return true;
    unsigned invalidLine = 0;
    switch (decodelines(bytes, charset, lines, &invalidLine)) {
    case DecodeResult::unknownCharset:
        wxLogError(_("File '%s' names the charset '%s', which cannot be read."), m_fileName,
                   charset);
        return false;
    case DecodeResult::invalidText:
        wxLogError(_("Line %u of file '%s' is not valid %s text."), invalidLine, m_fileName,
                   charset);
        return false;
    case DecodeResult::ok:
        break;
    }
    if (!lines.Latin1Comments().empty()) {
        wxLogWarning(_("File '%s' has comments that are not valid %s text. They were read as "
                       "ISO-8859-1 text and will be saved in %s. Lines: %s"),
                     m_fileName, charset, charset, linenumbers(lines, lines.Latin1Comments()));
    }
    if (!VerifyFileCharset(lines, m_fileName, charset)) {
        wxLogError(_("There were errors when loading the catalog. Some data may be missing or "
                     "corrupted as the result."));
    }
    return true;
}

bool Catalog::ParseLines(const CatalogLines& lines) {
    LoadParser parser(*this, lines);
    if (parser.Parse()) {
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
