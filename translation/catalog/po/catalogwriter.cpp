#include "translation/catalog/po/catalogwriter.h"

#include "cmn/core/cmnconfig.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/fileinput.h"
#include "cmn/core/replacingfile.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/gettext/tempfiles.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogparser.h"
#include "translation/catalog/po/catalogtext.h"
#include "translation/catalog/settings/lexarokeys.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <wx/config.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textbuf.h>
#include <wx/translation.h>

namespace {

CharsetWarning* gs_charsetWarning = nullptr;

// Hands the pieces of FormatStringForFile(text) to `put` in order. An escaped line feed in the
// last two characters stays where it is.
template <class Put> void formatforfile(std::wstring_view text, Put put) {
    const auto inner = [&text](size_t found) {
        return found != std::wstring_view::npos && found + 2 < text.size();
    };
    size_t found = text.find(L"\\n");
    if (inner(found))
        put(L"\"\n\"");
    size_t start = 0;
    for (; inner(found); found = text.find(L"\\n", start)) {
        put(text.substr(start, found - start));
        put(L"\\n\"\n\"");
        start = found + 2;
    }
    put(text.substr(start));
}

// The bytes of a PO file in a charset, written line by line, each line followed by the line
// end. Each piece is encoded as it is written, so that a long text is never held whole twice.
class PoWriter {
public:
    PoWriter(const wxString& lineEnd, const TextEncoder& encoder)
        : m_encoder(encoder), m_ok(encoder.Append(viewof(lineEnd), m_lineEnd)) {}

    // One line as it stands.
    void Add(std::wstring_view line) {
        Append(line);
        EndLine();
    }
    // Every line of `text`; empty lines are left out.
    void SaveMultiLines(const wxString& text) {
        Put(viewof(text));
        FinishLines();
    }
    // A keyword line with its quoted text, split where the text has inner escaped line feeds.
    void AddText(std::wstring_view keyword, const wxString& text) {
        Put(keyword);
        PutQuoted(text);
    }
    // A plural form's "msgstr[n]" line.
    void AddPluralText(unsigned form, const wxString& text) {
        Put(L"msgstr[");
        Put(std::to_wstring(form));
        Put(L"]");
        PutQuoted(text);
    }
    void AddAutoComments(const wxArrayString& comments) {
        for (const wxString& comment : comments) {
            Append(comment.empty() ? L"#." : L"#. ");
            Add(viewof(comment));
        }
    }
    void AddPrefixed(std::wstring_view prefix, const wxArrayString& texts) {
        for (const wxString& text : texts) {
            Append(prefix);
            Add(viewof(text));
        }
    }
    void AddHeaderEntry(const Catalog::HeaderData::Entry& entry) {
        wxString line = "\"";
        Catalog::HeaderData::AppendEntryLine(line, entry);
        line += L'"';
        Add(viewof(line));
    }
    // The number of the next line.
    unsigned NextLineNumber() const { return static_cast<unsigned>(m_lines + 1); }
    // The bytes written, nothing when the charset could not hold a text; the writer is left
    // empty.
    std::optional<std::string> Finish() {
        if (!m_ok)
            return std::nullopt;
        return std::exchange(m_bytes, std::string());
    }

private:
    void Append(std::wstring_view text) {
        if (const size_t kept = text.find_last_not_of(L' '); kept != std::wstring_view::npos)
            m_endsInBackslash = text[kept] == '\\';
        m_ok = m_ok && m_encoder.Append(text, m_bytes);
    }
    void EndLine() {
        // gettext joins a line that ends in a backslash with the next one: a blank keeps a
        // comment or a flag that ends so apart from it, and a line that ends in a backslash and
        // blanks gets one more, which the reader takes away again.
        if (m_endsInBackslash)
            Append(L" ");
        m_endsInBackslash = false;
        m_bytes += m_lineEnd;
        ++m_lines;
        m_lineStart = m_bytes.size();
    }
    // Appends text in which each line feed ends the current line, unless that line is empty.
    void Put(std::wstring_view text) {
        for (size_t feed = text.find(L'\n'); feed != std::wstring_view::npos;
             feed = text.find(L'\n')) {
            Append(text.substr(0, feed));
            FinishLines();
            text.remove_prefix(feed + 1);
        }
        Append(text);
    }
    // Ends the current line unless it is empty.
    void FinishLines() {
        if (m_bytes.size() > m_lineStart)
            EndLine();
    }
    void PutQuoted(const wxString& text) {
        Put(L" \"");
        formatforfile(viewof(text), [this](std::wstring_view piece) { Put(piece); });
        Put(L"\"");
        FinishLines();
    }

    const TextEncoder& m_encoder;
    std::string m_lineEnd;
    bool m_ok;
    std::string m_bytes;
    size_t m_lines = 0;
    size_t m_lineStart = 0;
    // The current line ends in a backslash, with or without blanks after it.
    bool m_endsInBackslash = false;
};

// The references on the lines they were read from, or each on a line of its own: gettext reads
// the carriage return of a line end CR LF as part of the last reference on a line.
void writereferences(PoWriter& lines, const CatalogEntryNotes& notes) {
    const wxArrayString& references = notes.GetReferences();
    const std::vector<size_t>& ends = notes.GetReferenceLineEnds();
    if (ends.empty() || ends.back() != references.size()) {
        lines.AddPrefixed(L"#: ", references);
        return;
    }
    wxString line;
    for (size_t start = 0; const size_t end : ends) {
        line = "#:";
        for (; start < end; ++start)
            line << ' ' << references[start];
        lines.Add(viewof(line));
    }
}

// The lines above an entry's texts.
void writenotes(PoWriter& lines, const CatalogEntryNotes& notes, const wxString& flags) {
    lines.AddAutoComments(notes.GetAutoComments());
    writereferences(lines, notes);
    if (!flags.empty())
        lines.Add(viewof(flags));
    lines.AddPrefixed(L"#| ", notes.GetOldMsgid());
}

const wxString& translation(const CatalogItem& item, unsigned form) {
    static const wxString none;
    return form < item.GetTranslationsCount() ? item.GetTranslations()[form] : none;
}

// Writes the item; the number of its msgid line.
unsigned writeitem(PoWriter& lines, const CatalogItem& item) {
    wxString composed;
    lines.SaveMultiLines(item.GetComment(composed));
    writenotes(lines, item, item.GetFlags());
    if (item.HasContext())
        lines.AddText(L"msgctxt", item.GetContext());
    const unsigned msgidLine = lines.NextLineNumber();
    lines.AddText(L"msgid", item.GetString());
    if (item.HasPlural()) {
        lines.AddText(L"msgid_plural", item.GetPluralString());
        // gettext's tools read no plural entry without its first form.
        const size_t forms = std::max<size_t>(item.GetTranslationsCount(), 1);
        for (unsigned form = 0; form < forms; ++form)
            lines.AddPluralText(form, translation(item, form));
    } else {
        lines.AddText(L"msgstr", translation(item, 0));
    }
    lines.Add({});
    return msgidLine;
}

// The header entry with its comment and references, and the empty line after it.
void writeheader(PoWriter& lines, Catalog::HeaderData& header) {
    lines.SaveMultiLines(header.Comment);
    lines.Add(L"msgid \"\"");
    lines.Add(L"msgstr \"\"");
    header.UpdateDict();
    for (const Catalog::HeaderData::Entry& entry : header.GetEntries())
        lines.AddHeaderEntry(entry);
    lines.Add({});
}

void writedeleted(PoWriter& lines, CatalogDeletedData& deleted) {
    lines.SaveMultiLines(deleted.GetFullComment());
    writenotes(lines, deleted, deleted.GetFlags());
    deleted.SetLineNumber(lines.NextLineNumber());
    lines.AddPrefixed({}, deleted.GetDeletedLines());
}

// gettext's tools end lines only at a line feed: "mac", once a carriage return alone, writes the
// line feed of today's Macintosh.
wxString configuredlineend(const wxConfigBase* config) {
    const wxString format = config ? readconfigtext(*config, "lexaro/crlf_format", "unix") : "unix";
    if (format == "win")
        return "\r\n";
    if (format == "native")
        return wxTextBuffer::GetEOL();
    return "\n";
}

bool configflag(const wxConfigBase* config, const wxString& key, bool defaultValue) {
    return config ? readconfigint(*config, key, defaultValue) != 0 : defaultValue;
}

wxString configtext(const wxConfigBase* config, const wxString& key) {
    return config ? readconfigtext(*config, key, wxString()) : wxString();
}

// The line end of the existing file when it ends its lines with CR LF. Lines that end in a CR
// alone are no lines for gettext's tools.
void keepfilelineend(const wxString& file, wxString& lineEnd) {
    if (!wxFileExists(file))
        return;
    wxLogNull quiet;
    std::string bytes;
    if (!readcatalogfile(file, bytes))
        return;
    const std::optional<wxString> usual = usuallineend(bytes);
    if (usual && *usual == "\r\n")
        lineEnd = *usual;
}

void warnsavedinutf8(const wxString& charset) {
    if (gs_charsetWarning)
        gs_charsetWarning->SavedInUtf8(charset);
    else
        wxLogWarning("%s", CharsetWarning::Message(charset));
}

// The MO file beside a catalog: its name with the extension "mo", or with ".mo" appended when
// it has no extension or already that one.
wxString mofilename(const wxString& file) {
    wxFileName name(file);
    if (!name.HasExt() || name.GetExt() == "mo")
        return name.GetFullPath() + ".mo";
    name.SetExt("mo");
    return name.GetFullPath();
}

// The message of a file that could not be written, with the system's reason.
wxString writefailure(const wxString& file, int error) {
    return fileerrormessage(wxString::Format(_("File '%s' could not be written."), file), file,
                            error, FileAccess::writing);
}

// The file `compiled` replaces `file` as every saved file does; false, with a message, when it
// could not. The message follows the replacing file, which holds the log back.
bool replacebycompiled(const wxString& file, const wxString& compiled) {
    int error = 0;
    {
        FileInput input(compiled);
        ReplacingFile output(file);
        if (input.IsOpened() && output.IsOk() && output.Stream().Write(input.Stream()).IsOk() &&
            input.EndedWell() && output.Commit())
            return true;
        error = output.Error() != 0 ? output.Error() : input.Error();
    }
    wxLogError("%s", writefailure(file, error));
    return false;
}

// msgfmt writes the MO file into a folder of the program's own, from where it replaces the one
// beside the catalog: msgfmt itself would write through a link to whatever it leads to.
bool compilemofile(const wxString& file) {
    wxFileName absolute(file);
    absolute.MakeAbsolute();
    const wxString path = absolute.GetFullPath();
    const TempDirectory folder;
    const wxString compiled = folder.File("compiled.mo");
    return folder.IsOk() && ExecuteGettext({"msgfmt", "-c", "-o", compiled, path}) &&
           replacebycompiled(mofilename(path), compiled);
}

// A charset that the header leaves to the writer: UTF-8.
bool isdefaultcharset(const wxString& charset) {
    return charset.empty() || charset == "CHARSET";
}

} // namespace

bool replacefileortell(const wxString& file, std::string_view bytes) {
    int error = 0;
    if (replacefile(file, bytes, &error))
        return true;
    wxLogError("%s", writefailure(file, error));
    return false;
}

wxString FormatStringForFile(const wxString& text) {
    wxString result;
    formatforfile(viewof(text), [&result](std::wstring_view piece) { result += textof(piece); });
    return result;
}

wxString GetCurrentTimeRFC822() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    const long offset = local.tm_gmtoff;
    const long minutes = std::labs(offset) / 60;
    // gettext writes the zone of UTC as "+0000".
    return wxString::Format("%s%s%02i%02i", stamp, offset >= 0 ? "+" : "-",
                            static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

wxString CharsetWarning::Message(const wxString& charset) {
    return wxString::Format(_("The catalog couldn't be saved in '%s' charset as\nspecified in "
                              "catalog settings. It was saved in UTF-8 instead\nand the setting "
                              "was modified accordingly."),
                            charset);
}

void Catalog::SetCharsetWarning(CharsetWarning* warning) {
    gs_charsetWarning = warning;
}

int Catalog::Save(const wxString& file, bool compileMo, bool withObsoleteMarked) {
    if (wxFileExists(file) && !wxFile::Access(file, wxFile::write)) {
        wxLogError(_("File '%s' is read-only and cannot be saved.\nPlease save it under "
                     "different name."),
                   file);
        return 0;
    }
    // What is no regular file is neither replaced nor read for its line ends.
    if (const int refused = refusedtarget(file); refused != 0) {
        wxLogError("%s", writefailure(file, refused));
        return 0;
    }
    const wxConfigBase* config = wxConfigBase::Get(false);
    wxString lineEnd = configuredlineend(config);
    const wxString revisionDate = m_header.RevisionDate;
    const wxString charset = m_header.Charset;
    if (!m_header.RevisionDate.empty())
        m_header.RevisionDate = GetCurrentTimeRFC822();
    if (configflag(config, "lexaro/keep_crlf", true))
        keepfilelineend(file, lineEnd);
    const std::optional<std::string> bytes = SaveToBuffer(lineEnd, withObsoleteMarked);
    if (!bytes || !replacefileortell(file, *bytes)) {
        if (!bytes)
            wxLogError("%s", writefailure(file, 0));
        // A catalog that was not saved stays as it was.
        m_header.RevisionDate = revisionDate;
        m_header.Charset = charset;
        m_header.UpdateDict();
        return 0;
    }
    if (m_header.Charset != charset && !isutf8(charset) && !isdefaultcharset(charset))
        warnsavedinutf8(charset);
    if (wxFileExists(file + ".lexaro"))
        wxRemoveFile(file + ".lexaro");
    const bool compiled =
        compileMo && configflag(config, lexarokey::compileMo.path, true) && compilemofile(file);
    m_fileName = file;
    return compiled ? 1 : 2;
}

std::optional<std::string> Catalog::SaveToBuffer(const wxString& lineEnd, bool withObsoleteMarked) {
    if (isdefaultcharset(m_header.Charset))
        m_header.Charset = "UTF-8";
    std::optional<std::string> bytes = PoBytes(lineEnd, withObsoleteMarked);
    if (!bytes && !isutf8(m_header.Charset)) {
        m_header.Charset = "UTF-8";
        bytes = PoBytes(lineEnd, withObsoleteMarked);
    }
    return bytes;
}

std::optional<std::string> Catalog::PoBytes(const wxString& lineEnd, bool withObsoleteMarked) {
    const bool readAsBytes =
        !m_charsetReadAsBytes.empty() && m_header.Charset == m_charsetReadAsBytes;
    const TextEncoder encoder(readAsBytes ? wxString("iso-8859-1") : m_header.Charset);
    PoWriter lines(lineEnd, encoder);
    writeheader(lines, m_header);
    for (CatalogItem& item : m_items) {
        if (withObsoleteMarked || !item.IsMarkedObsolete())
            item.SetLineNumber(writeitem(lines, item));
    }
    for (size_t index = 0; index < m_deletedItems.size(); ++index) {
        if (index > 0)
            lines.Add({});
        writedeleted(lines, m_deletedItems[index]);
    }
    return lines.Finish();
}

std::optional<std::string> entriesfile(const Catalog& catalog, const std::vector<int>& entries,
                                       Catalog::HeaderData& header, std::vector<unsigned>& lines) {
    header.Charset = "UTF-8";
    const TextEncoder encoder(header.Charset);
    PoWriter writer("\n", encoder);
    writeheader(writer, header);
    lines.clear();
    for (const int entry : entries)
        lines.push_back(writeitem(writer, catalog[static_cast<size_t>(entry)]));
    return writer.Finish();
}

void Catalog::CreateNewHeader() {
    const wxConfigBase* config = wxConfigBase::Get(false);
    m_header.CreationDate = GetCurrentTimeRFC822();
    m_header.RevisionDate = m_header.CreationDate;
    m_header.Language.clear();
    m_header.Country.clear();
    m_header.Project.clear();
    m_header.Team.clear();
    m_header.TeamEmail.clear();
    m_header.Charset = "UTF-8";
    m_header.SourceCodeCharset.clear();
    m_header.Translator = configtext(config, "lexaro/translator_name");
    m_header.TranslatorEmail = configtext(config, "lexaro/translator_email");
    m_header.Keywords.push_back("_");
    m_header.Keywords.push_back("gettext");
    m_header.Keywords.push_back("gettext_noop");
    m_header.BasePath = ".";
    m_header.UpdateDict();
}

void Catalog::CreateNewHeader(const HeaderData& from) {
    const wxConfigBase* config = wxConfigBase::Get(false);
    m_header = from;
    m_header.Charset = "UTF-8";
    m_header.Language.clear();
    m_header.Country.clear();
    m_header.Team.clear();
    m_header.TeamEmail.clear();
    m_header.Translator = configtext(config, "lexaro/translator_name");
    m_header.TranslatorEmail = configtext(config, "lexaro/translator_email");
    m_header.UpdateDict();
}
