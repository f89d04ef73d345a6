/*
 * Collects the strings of a source tree by running external parsers on it and joining what they
 * write. Dig leads the work: it lists the files, sorts them by parser, has DigFiles run each
 * parser batch by batch, and loads the final result as a catalog. msgcat joins twice, first the
 * batches of one parser and then the results of all parsers used. A failure at any stage ends the
 * extraction without a catalog.
 */
#include "translation/catalog/gettext/digger.h"

#include <algorithm>
#include <sys/stat.h>
#include <wx/confbase.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/gettext/parsers.h"
#include "translation/catalog/gettext/progressinfo.h"
#include "translation/catalog/gettext/tempfiles.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogtext.h"

namespace {

// Limits the paths on one command line and also the work done between two checks for Cancel.
constexpr size_t BATCH_SIZE = 16;

// The command as one line for a message, each argument after the program in quotes.
wxString commandtext(const GettextCommand& command) {
    wxString text;
    for (size_t i = 0; i < command.size(); ++i)
        text << (i == 0 ? command[i] : " \"" + command[i] + "\"");
    return text;
}

// Joins the catalogs with msgcat, the first translation of an entry winning; the path of the
// joined catalog, or empty.
wxString ConcatCatalogs(const wxArrayString& files) {
    const wxString output = maketempfile();
    if (output.empty())
        return output;
    // --force-po makes msgcat write a file even when the result has no entries, so that success
    // leaves a catalog to load.
    GettextCommand command = {"msgcat", "--force-po", "--use-first", "-o", output};
    command.insert(command.end(), files.begin(), files.end());
    if (ExecuteGettext(command))
        return output;
    wxLogError(_("Failed command: %s"), commandtext(command));
    wxLogError(_("Failed to merge gettext catalogs."));
    // The caller gets only an empty string and could not remove the file itself.
    wxRemoveFile(output);
    return wxString();
}

// xgettext writes the placeholder "CHARSET" where no charset is known, which msgcat refuses:
// every occurrence becomes "iso-8859-1", byte for byte.
bool repaircharset(const wxString& file) {
    std::string bytes;
    {
        wxLogNull quiet; // the caller reports the failure
        if (!readcatalogfile(file, bytes))
            return false;
    }
    const std::string placeholder = "CHARSET";
    const std::string charset = "iso-8859-1";
    // The replacement is longer than the placeholder, so the search goes on behind the inserted
    // text, at + 10.
    for (size_t at = bytes.find(placeholder); at != std::string::npos;
         at = bytes.find(placeholder, at + charset.size()))
        bytes.replace(at, placeholder.size(), charset);
    wxFile output;
    // Close counts as well, since a write error may show only then.
    return output.Open(file, wxFile::write) && output.Write(bytes.data(), bytes.size()) &&
           output.Close();
}

// The files from `start` on, at most one batch.
wxArrayString batchfrom(const wxArrayString& files, size_t start) {
    wxArrayString batch;
    for (size_t i = start; i < files.size() && i < start + BATCH_SIZE; ++i)
        batch.Add(files[i]);
    return batch;
}

} // namespace

// The progress object is borrowed: it must not be null and must outlive the digger.
SourceDigger::SourceDigger(ProgressInfo* progress, const wxString& baseDir)
    : m_progress(progress), m_baseDir(baseDir) {}

std::unique_ptr<Catalog> SourceDigger::Dig(const wxArrayString& searchPaths,
                                           const wxArrayString& keywords, const wxString& charset) {
    ParsersDB parsers;
    parsers.Read(wxConfigBase::Get());
    m_progress->UpdateMessage(_("Scanning files..."));
    const std::optional<std::vector<wxArrayString>> lists = FindFiles(searchPaths, parsers);
    if (!lists)
        return nullptr;
    TempFileList outputs;
    for (size_t i = 0; i < parsers.GetCount(); ++i) {
        // The lists are in the parsers' order, so index i means the same parser in both. Skipping
        // an empty list also keeps DigFiles from calling msgcat without input files.
        if ((*lists)[i].empty())
            continue;
        m_progress->UpdateMessage(wxString::Format(_("Parsing %s files..."), parsers[i].Name));
        if (!DigFiles(outputs, (*lists)[i], parsers[i], keywords, charset))
            return nullptr;
    }
    // Reached when no parser had a file to read; FindFiles has already logged that.
    if (outputs.IsEmpty())
        return nullptr;
    const wxString joinedFile = ConcatCatalogs(outputs.Files());
    if (joinedFile.empty())
        return nullptr;
    TempFileList joined;
    joined.Add(joinedFile);
    auto catalog = std::make_unique<Catalog>(joinedFile);
    if (!catalog->IsOk()) {
        wxLogError(_("Failed to load extracted catalog."));
        return nullptr;
    }
    catalog->CreateNewHeader();
    return catalog;
}

std::optional<std::vector<wxArrayString>> SourceDigger::FindFiles(const wxArrayString& searchPaths,
                                                                  const ParsersDB& parsers) {
    if (parsers.GetCount() == 0)
        return std::nullopt;
    // Forgets the directories of an earlier search, which would otherwise be passed over as
    // already listed.
    m_listed.clear();
    wxArrayString all;
    for (const wxString& path : searchPaths) {
        if (!FindInDir(path, all))
            return std::nullopt;
    }
    std::vector<wxArrayString> lists;
    size_t total = 0;
    for (size_t i = 0; i < parsers.GetCount(); ++i) {
        // Each parser chooses from the full list, so a file that two parsers take counts twice in
        // the total, just as it is processed twice.
        lists.push_back(parsers[i].SelectParsable(all));
        total += lists.back().size();
    }
    m_progress->SetGaugeMax(static_cast<int>(total));
    // Finding nothing is reported here but is not a failure of the search: the empty lists are
    // still returned.
    if (total == 0) {
        for (const wxString& path : searchPaths)
            wxLogWarning("%s", _("No files found in: ") + path);
        wxLogError(_("Lexaro did not find any files in scanned directories."));
    }
    return lists;
}

bool SourceDigger::FindInDir(const wxString& directory, wxArrayString& files) {
    // The resolved path is only for reading the disk. The names added keep the directory as given,
    // because the parsers run in the base directory and find "src/a.c" from there.
    const wxString resolved = Resolved(directory);
    struct stat status {};
    // insert reports false for a device and inode already seen, which ends a cycle of links. That
    // counts as success, since the files are already in the list. If stat fails, opening the
    // directory decides.
    if (stat(resolved.fn_str(), &status) == 0 &&
        !m_listed.insert({status.st_dev, status.st_ino}).second)
        return true;
    wxDir dir(resolved);
    // One directory that cannot be opened fails the whole search; with a partial list, the strings
    // of the unread files would look obsolete in the merge.
    if (!dir.IsOpened())
        return false;
    wxString name;
    for (bool found = dir.GetFirst(&name, wxString(), wxDIR_FILES); found;
         found = dir.GetNext(&name))
        files.Add(directory + "/" + name);
    for (bool found = dir.GetFirst(&name, wxString(), wxDIR_DIRS); found;
         found = dir.GetNext(&name)) {
        if (!FindInDir(directory + "/" + name, files))
            return false;
    }
    return true;
}

bool SourceDigger::DigFiles(TempFileList& outputs, const wxArrayString& files, const Parser& parser,
                            const wxArrayString& keywords, const wxString& charset) {
    TempFileList batchOutputs;
    // 40 files run as batches of 16, 16 and 8.
    for (size_t start = 0; start < files.size(); start += BATCH_SIZE) {
        const wxArrayString batch = batchfrom(files, start);
        const wxString output = batchOutputs.AddNew();
        if (output.empty() ||
            !ExecuteGettext(parser.GetCommand(batch, keywords, output, charset), m_baseDir))
            return false;
        // Must be done for each batch before the join below, which would fail on the placeholder.
        if (!repaircharset(output)) {
            wxLogError(_("Failed to read extracted catalog."));
            return false;
        }
        // Advances by the real size of the batch, so that the steps of all parsers add up to the
        // range FindFiles set.
        m_progress->UpdateGauge(static_cast<int>(batch.size()));
        if (m_progress->Cancelled())
            return false;
    }
    const wxString joined = ConcatCatalogs(batchOutputs.Files());
    if (joined.empty())
        return false;
    outputs.Add(joined);
    return true;
}

// With an empty base, a relative directory stays relative to the working directory.
wxString SourceDigger::Resolved(const wxString& directory) const {
    if (wxIsAbsolutePath(directory) || m_baseDir.empty())
        return directory;
    return m_baseDir + "/" + directory;
}
