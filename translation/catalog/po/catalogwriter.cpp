#include "translation/catalog/po/catalogwriter.h"

#include "cmn/core/cmnconfig.h"
#include "cmn/core/replacingfile.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogparser.h"
#include "translation/catalog/po/catalogtext.h"
#include "translation/catalog/settings/lexarokeys.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>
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

// The text of a PO file, written line by line, each line followed by the line end.
class PoWriter {
public:
    explicit PoWriter(const wxString& lineEnd) : m_lineEnd(lineEnd) {}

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
        char digits[16];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), form).ptr;
        Put(L"msgstr[");
        for (const char* digit = digits; digit != end; ++digit)
            m_text += static_cast<wchar_t>(*digit);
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
        m_text += L'"';
        Catalog::HeaderData::AppendEntryLine(m_text, entry);
        Add(L"\"");
    }
    // The number of the next line.
    unsigned NextLineNumber() const { return static_cast<unsigned>(m_lines + 1); }
    // The text written; the writer is left empty.
    wxString Finish() {
        wxString text;
        text.swap(m_text);
        return text;
    }

private:
    void Append(std::wstring_view text) {
        if (!text.empty())
            m_text.append(text.data(), text.size());
    }
    void EndLine() {
        m_text += m_lineEnd;
        ++m_lines;
        m_lineStart = m_text.length();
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
        if (m_text.length() > m_lineStart)
            EndLine();
    }
    void PutQuoted(const wxString& text) {
        Put(L" \"");
        formatforfile(viewof(text), [this](std::wstring_view piece) { Put(piece); });
        Put(L"\"");
        FinishLines();
    }

    const wxString& m_lineEnd;
    wxString m_text;
    size_t m_lines = 0;
    size_t m_lineStart = 0;
};

// The lines above an entry's texts.
void writenotes(PoWriter& lines, const CatalogEntryNotes& notes, const wxString& flags) {
    lines.AddAutoComments(notes.GetAutoComments());
    lines.AddPrefixed(L"#: ", notes.GetReferences());
    if (!flags.empty())
        lines.Add(viewof(flags));
    lines.AddPrefixed(L"#| ", notes.GetOldMsgid());
}

const wxString& translation(const CatalogItem& item, unsigned form) {
    static const wxString none;
    return form < item.GetTranslationsCount() ? item.GetTranslations()[form] : none;
}

void writeitem(PoWriter& lines, CatalogItem& item) {
    lines.SaveMultiLines(item.GetComment());
    writenotes(lines, item, item.GetFlags());
    if (item.HasContext())
        lines.AddText(L"msgctxt", item.GetContext());
    item.SetLineNumber(lines.NextLineNumber());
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
}

void writedeleted(PoWriter& lines, CatalogDeletedData& deleted) {
    lines.SaveMultiLines(deleted.GetFullComment());
    writenotes(lines, deleted, deleted.GetFlags());
    deleted.SetLineNumber(lines.NextLineNumber());
    lines.AddPrefixed({}, deleted.GetDeletedLines());
}

wxString configuredlineend(const wxConfigBase* config) {
    const wxString format = config ? readconfigtext(*config, "lexaro/crlf_format", "unix") : "unix";
    if (format == "win")
        return "\r\n";
    if (format == "mac")
        return "\r";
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

// The line end of the existing file when it ends its lines with CR LF or CR.
void keepfilelineend(const wxString& file, wxString& lineEnd) {
    if (!wxFileExists(file))
        return;
    wxLogNull quiet;
    std::string bytes;
    if (!readcatalogfile(file, bytes))
        return;
    const std::optional<wxString> usual = usuallineend(bytes);
    if (usual && *usual != "\n")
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

bool compilemofile(const wxString& file) {
    wxFileName absolute(file);
    absolute.MakeAbsolute();
    const wxString path = absolute.GetFullPath();
    return ExecuteGettext({"msgfmt", "-c", "-o", mofilename(path), path});
}

} // namespace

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
    return wxString::Format("%s%s%02i%02i", stamp, offset > 0 ? "+" : "-",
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
    const wxConfigBase* config = wxConfigBase::Get(false);
    wxString lineEnd = configuredlineend(config);
    if (!m_header.RevisionDate.empty())
        m_header.RevisionDate = GetCurrentTimeRFC822();
    if (configflag(config, "lexaro/keep_crlf", true))
        keepfilelineend(file, lineEnd);
    const std::optional<std::string> bytes = SaveToBuffer(lineEnd, withObsoleteMarked);
    if (!bytes || !replacefile(file, *bytes)) {
        wxLogError(_("File '%s' could not be written."), file);
        return 0;
    }
    if (wxFileExists(file + ".lexaro"))
        wxRemoveFile(file + ".lexaro");
    const bool compiled =
        compileMo && configflag(config, lexarokey::compileMo.path, true) && compilemofile(file);
    m_fileName = file;
    return compiled ? 1 : 2;
}

std::optional<std::string> Catalog::SaveToBuffer(const wxString& lineEnd, bool withObsoleteMarked) {
    if (m_header.Charset.empty() || m_header.Charset == "CHARSET")
        m_header.Charset = "UTF-8";
    std::optional<std::string> bytes =
        encodetext(PoText(lineEnd, withObsoleteMarked), m_header.Charset);
    if (!bytes && !isutf8(m_header.Charset)) {
        warnsavedinutf8(m_header.Charset);
        m_header.Charset = "UTF-8";
        bytes = encodetext(PoText(lineEnd, withObsoleteMarked), m_header.Charset);
    }
    return bytes;
}

wxString Catalog::PoText(const wxString& lineEnd, bool withObsoleteMarked) {
    PoWriter lines(lineEnd);
    lines.SaveMultiLines(m_header.Comment);
    lines.AddPrefixed(L"#: ", m_header.References);
    lines.Add(L"msgid \"\"");
    lines.Add(L"msgstr \"\"");
    m_header.UpdateDict();
    for (const Catalog::HeaderData::Entry& entry : m_header.GetEntries())
        lines.AddHeaderEntry(entry);
    lines.Add({});
    for (CatalogItem& item : m_items) {
        if (withObsoleteMarked || !item.IsMarkedObsolete())
            writeitem(lines, item);
    }
    for (size_t index = 0; index < m_deletedItems.size(); ++index) {
        if (index > 0)
            lines.Add({});
        writedeleted(lines, m_deletedItems[index]);
    }
    return lines.Finish();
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
