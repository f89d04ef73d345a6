/*
 * Writes a catalog as a PO file, has msgfmt compile it on request, and sets up new headers. Save
 * settles the revision date and the line end, SaveToBuffer has PoText build the text and encodes
 * it, and writefile stores the bytes. PoLines collects the lines without line ends, so their count
 * gives the line numbers that are stored back into the items. Writing therefore changes the
 * catalog: its line numbers, and at times the charset and revision date of its header.
 */
#include "translation/catalog/catalogwriter.h"

#include "cmn/core/cmnconfig.h"
#include "cmn/core/replacingfile.h"
#include "translation/catalog/catalog.h"
#include "translation/catalog/catalogtext.h"
#include "translation/catalog/gexecute.h"
#include "translation/catalog/lexarokeys.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <wx/config.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textbuf.h>
#include <wx/translation.h>

namespace {

// Shared by all catalogs and not owned: the object has to live until SetCharsetWarning replaces
// it. While it is null, the warning goes to the log.
CharsetWarning* gs_charsetWarning = nullptr;

// The lines of a PO file as they are written.
class PoLines {
public:
    void Add(const wxString& line) { m_lines.push_back(line); }
    // Every line of `text`; empty lines are left out.
    void SaveMultiLines(const wxString& text) {
        size_t start = 0;
        while (start < text.length()) {
            size_t end = text.find('\n', start);
            if (end == wxString::npos)
                end = text.length();
            if (end > start)
                m_lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    // A keyword line with its quoted text.
    void AddText(const wxString& keyword, const wxString& text) {
        // FormatStringForFile may put line breaks into the text, and SaveMultiLines turns them
        // into separate lines that are counted.
        SaveMultiLines(keyword + " \"" + FormatStringForFile(text) + "\"");
    }
    void AddAutoComments(const wxArrayString& comments) {
        for (const wxString& comment : comments)
            Add(comment.empty() ? wxString("#.") : "#. " + comment);
    }
    void AddPrefixed(const wxString& prefix, const wxArrayString& texts) {
        for (const wxString& text : texts)
            Add(prefix + text);
    }
    // The number of the next line.
    unsigned NextLineNumber() const { return static_cast<unsigned>(m_lines.size() + 1); }
    wxString Joined(const wxString& lineEnd) const {
        wxString text;
        for (const wxString& line : m_lines)
            text << line << lineEnd;
        return text;
    }

private:
    // An element must be a single line without its line end, or NextLineNumber would fall behind
    // the file.
    std::vector<wxString> m_lines;
};

// The lines above an entry's texts.
void writenotes(PoLines& lines, const wxString& comment, const CatalogEntryNotes& notes,
                const wxString& flags) {
    lines.SaveMultiLines(comment);
    lines.AddAutoComments(notes.GetAutoComments());
    lines.AddPrefixed("#: ", notes.GetReferences());
    if (!flags.empty())
        lines.Add(flags);
    lines.AddPrefixed("#| ", notes.GetOldMsgid());
}

void writeitem(PoLines& lines, CatalogItem& item) {
    writenotes(lines, item.GetComment(), item, item.GetFlags());
    if (item.HasContext())
        lines.AddText("msgctxt", item.GetContext());
    // Taken after the notes and the context, so that it is the line of the msgid itself.
    item.SetLineNumber(lines.NextLineNumber());
    lines.AddText("msgid", item.GetString());
    if (item.HasPlural()) {
        lines.AddText("msgid_plural", item.GetPluralString());
        for (unsigned form = 0; form < item.GetTranslationsCount(); ++form)
            lines.AddText("msgstr[" + wxString(std::to_string(form)) + "]",
                          item.GetTranslation(form));
    } else {
        lines.AddText("msgstr", item.GetTranslation(0));
    }
    lines.Add(wxString());
}

void writedeleted(PoLines& lines, CatalogDeletedData& deleted) {
    // The full comment is enough here: for an unfinished entry it is empty, because its comments
    // are already among the deleted lines.
    writenotes(lines, deleted.GetFullComment(), deleted, deleted.GetFlags());
    deleted.SetLineNumber(lines.NextLineNumber());
    lines.AddPrefixed(wxString(), deleted.GetDeletedLines());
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
    return config ? readconfiglong(*config, key, defaultValue) != 0 : defaultValue;
}

wxString configtext(const wxConfigBase* config, const wxString& key) {
    return config ? readconfigtext(*config, key, wxString()) : wxString();
}

// The line end of the existing file when it ends its lines with CR LF or CR.
void keepfilelineend(const wxString& file, wxString& lineEnd) {
    if (!wxFileExists(file))
        return;
    // Silences log messages until the function returns, since a file that can't be read just
    // leaves the configured line end in place.
    wxLogNull quiet;
    std::string bytes;
    if (!readcatalogfile(file, bytes))
        return;
    const std::optional<wxString> usual = usuallineend(bytes);
    if (usual && *usual != "\n")
        lineEnd = *usual;
}

void warnsavedinutf8(const wxString& charset) {
    if (gs_charsetWarning) {
        gs_charsetWarning->SavedInUtf8(charset);
        return;
    }
    wxLogWarning(_("The catalog couldn't be saved in '%s' charset as\nspecified in catalog "
                   "settings. It was saved in UTF-8 instead\nand the setting was modified "
                   "accordingly."),
                 charset);
}

// The MO file beside a catalog: its name with the extension "mo", or with ".mo" appended when
// it has no extension or already that one.
wxString mofilename(const wxString& file) {
    wxFileName name(file);
    // Appending keeps the output apart from the input: "de.po" gives "de.mo" and "de" gives
    // "de.mo", but "de.mo" gives "de.mo.mo".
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

bool writefile(const wxString& file, const std::string& bytes) {
    ReplacingFile output(file);
    // Commit is reached only after the file was opened and all bytes were written.
    return output.IsOk() && output.Stream().WriteAll(bytes.data(), bytes.size()) && output.Commit();
}

} // namespace

// Breaks the text after each written \n, except one at the very end. The text a\nb becomes, once
// AddText has put its quotes around it, an empty "" on the keyword line, then "a\n" and "b" on
// lines of their own. Stopping two characters early leaves a closing \n unsplit, so "ab\n" stays
// on one line. The test for length 3 keeps the unsigned subtraction from wrapping on shorter
// texts.
wxString FormatStringForFile(const wxString& text) {
    const size_t length = text.length();
    wxString result;
    bool split = false;
    size_t at = 0;
    for (; length >= 3 && at < length - 2; ++at) {
        if (text[at] == '\\' && text[at + 1] == 'n') {
            result << "\\n\"\n\"";
            split = true;
            ++at;
        } else {
            result << text[at];
        }
    }
    result << text.Mid(at);
    return split ? "\"\n\"" + result : result;
}

wxString GetCurrentTimeRFC822() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    // Seconds east of UTC. The sign is written apart from the digits, hence the absolute value:
    // 19800 gives 330 minutes and "+0530", -12600 gives "-0330".
    const long offset = local.tm_gmtoff;
    const long minutes = std::labs(offset) / 60;
    return wxString::Format("%s%s%02i%02i", stamp, offset > 0 ? "+" : "-",
                            static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
}

void Catalog::SetCharsetWarning(CharsetWarning* warning) {
    gs_charsetWarning = warning;
}

// Returns 0 when nothing was saved, 1 when the catalog was saved and compiled, and 2 when it was
// saved without an MO file, be it not wanted, switched off in the configuration or failed.
// m_fileName changes only after a successful write.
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
    // Has to look at the existing file before writefile replaces it.
    if (configflag(config, "lexaro/keep_crlf", true))
        keepfilelineend(file, lineEnd);
    const std::optional<std::string> bytes = SaveToBuffer(lineEnd, withObsoleteMarked);
    if (!bytes || !writefile(file, *bytes)) {
        wxLogError(_("File '%s' could not be written."), file);
        return 0;
    }
    if (wxFileExists(file + ".lexaro"))
        wxRemoveFile(file + ".lexaro");
    // Comes after the write because msgfmt reads the saved file; the tests before it keep it from
    // running when it isn't wanted.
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
    // The text didn't fit the header's charset. The warning goes first, while the header still has
    // the old name, and PoText runs again because the header it writes states the charset. With
    // UTF-8 already set, a second try would change nothing, so the empty result goes back to Save
    // as a failure.
    if (!bytes && !isutf8(m_header.Charset)) {
        warnsavedinutf8(m_header.Charset);
        m_header.Charset = "UTF-8";
        bytes = encodetext(PoText(lineEnd, withObsoleteMarked), m_header.Charset);
    }
    return bytes;
}

wxString Catalog::PoText(const wxString& lineEnd, bool withObsoleteMarked) {
    PoLines lines;
    lines.SaveMultiLines(m_header.Comment);
    lines.Add("msgid \"\"");
    lines.Add("msgstr \"\"");
    // Needed before GetEntries because Save and SaveToBuffer set header fields directly.
    m_header.UpdateDict();
    for (const Catalog::HeaderData::Entry& entry : m_header.GetEntries())
        lines.Add("\"" + HeaderData::EntryLine(entry) + "\"");
    lines.Add(wxString());
    for (CatalogItem& item : m_items) {
        if (withObsoleteMarked || !item.IsMarkedObsolete())
            writeitem(lines, item);
    }
    // The blank line goes between deleted entries, not after the last one. It also lets
    // ParseDeletedEntry tell them apart when the file is read again.
    for (size_t index = 0; index < m_deletedItems.size(); ++index) {
        if (index > 0)
            lines.Add(wxString());
        writedeleted(lines, m_deletedItems[index]);
    }
    return lines.Joined(lineEnd);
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

// Starts a translation from another catalog's header. Language, team and translator are set anew,
// while the project, dates, keywords and paths are carried over. Without a configuration the
// translator fields end up empty. UpdateDict comes last so that it sees the final fields.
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
