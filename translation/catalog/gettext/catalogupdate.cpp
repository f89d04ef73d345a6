/*
 * Brings an open catalog up to date with a reference, which is either extracted from the program's
 * sources or read from a POT file. Both ways show the merge summary when the caller asks for it
 * and then go through Merge, which writes the two catalogs to temporary files, runs msgmerge on
 * them and takes its output back into this object. The methods share m_mergeDeclined, which tells
 * a refusal in the summary from a failure, since both return false.
 */
#include "translation/catalog/po/catalog.h"

#include <memory>
#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "translation/catalog/editorlogic/entryindex.h"
#include "translation/catalog/gettext/digger.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/gettext/progressinfo.h"
#include "translation/catalog/gettext/tempfiles.h"
#include "translation/catalog/settings/lexarokeys.h"

namespace {

// The msgids of the entries of `from` whose msgctxt and msgid `other` lacks, in order.
void appendmissing(const Catalog& from, const Catalog& other, wxArrayString& strings) {
    // The index covers `other` once, and Find gives a negative result for an entry it does not
    // hold.
    const EntryIndex index(other);
    for (size_t i = 0; i < from.GetCount(); ++i) {
        if (index.Find(from[i], from.Header().Charset) < 0)
            strings.Add(from[i].GetString());
    }
}

} // namespace

bool Catalog::Update(bool showSummary) {
    // Cleared before anything can fail, so that a refusal from an earlier call is not taken for
    // the outcome of this one.
    m_mergeDeclined = false;
    if (!m_isOk)
        return false;
    const GettextWait wait;
    const wxString baseDir = BaseDirectory();
    if (!wxDirExists(baseDir)) {
        wxLogError(_("The catalog's base directory '%s' does not exist."), baseDir);
        return false;
    }
    const std::unique_ptr<Catalog> extracted = ExtractFromSources(baseDir);
    if (!extracted)
        return false;
    if (showSummary && !ShowMergeSummary(extracted.get()))
        return false;
    return Merge(extracted.get());
}

// The scan shows its progress until it ends, so that the summary that follows is not covered.
std::unique_ptr<Catalog> Catalog::ExtractFromSources(const wxString& baseDir) const {
    const std::unique_ptr<ProgressInfo> progress = ProgressInfo::Create();
    progress->SetTitle(_("Updating catalog..."));
    // A header without keywords falls back to three: _, gettext and gettext_noop.
    const wxArrayString keywords =
        m_header.Keywords.empty() ? wxSplit("_;gettext;gettext_noop", ';') : m_header.Keywords;
    SourceDigger digger(progress.get(), baseDir);
    return digger.Dig(m_header.SearchPaths, keywords, m_header.SourceCodeCharset);
}

bool Catalog::UpdateFromPOT(const wxString& potFile, bool showSummary, bool replaceHeader) {
    m_mergeDeclined = false;
    if (!m_isOk)
        return false;
    Catalog pot(potFile);
    if (!pot.IsOk()) {
        wxLogError(_("'%s' is not a valid POT file."), potFile);
        return false;
    }
    if (showSummary && !ShowMergeSummary(&pot))
        return false;
    if (!Merge(&pot))
        return false;
    // Comes after the merge because LoadMerged replaces m_header with the header of msgmerge's
    // output, which would overwrite one made earlier.
    if (replaceHeader)
        CreateNewHeader(pot.Header());
    return true;
}

// The merge shows its progress, which keeps the windows from commands on the catalog that
// msgmerge replaces meanwhile: a save then would write the catalog of before.
bool Catalog::Merge(Catalog* reference) {
    const TempDirectory folder;
    if (!folder.IsOk())
        return false;
    const std::unique_ptr<ProgressInfo> progress = ProgressInfo::Create();
    progress->SetTitle(_("Updating catalog..."));
    progress->UpdateMessage(_("Merging differences..."));
    // Both catalogs are saved under temporary paths below. Their own names are kept here and put
    // back whether the merge succeeds or fails, so that a later save does not go to a temporary
    // file.
    const wxString fileName = m_fileName;
    const wxString referenceName = reference->GetFileName();
    const wxString referenceFile = folder.File("ref.pot");
    const wxString input = folder.File("input.po");
    const wxString output = folder.File("output.po");
    // Each step runs only if the one before succeeded, and the entries are replaced in the last.
    // For msgmerge the order of the files matters: the first gives the translations, the second
    // the set of current messages.
    const bool merged =
        reference->Save(referenceFile, false, false) != 0 && Save(input, false, false) != 0 &&
        ExecuteGettext({"msgmerge", "--force-po", "-o", output, input, referenceFile}) &&
        LoadMerged(output);
    m_fileName = fileName;
    reference->SetFileName(referenceName);
    return merged;
}

// Loads into a separate catalog first, so that output that cannot be read leaves the present
// entries and header as they are.
bool Catalog::LoadMerged(const wxString& file) {
    Catalog merged(m_owner);
    if (!merged.Load(file))
        return false;
    SwapEntries(merged);
    m_header = merged.m_header;
    m_isOk = true;
    return true;
}

void Catalog::GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                              wxArrayString& obsoleteStrings) {
    // The same comparison in both directions: if this catalog has A and B and the reference has B
    // and C, A is obsolete and C is new.
    appendmissing(*this, *reference, obsoleteStrings);
    appendmissing(*reference, *this, newStrings);
}

bool Catalog::ShowMergeSummary(Catalog* reference) {
    // Get(false) does not create a configuration; without one the summary is asked for. With the
    // setting off, true lets the merge go on unasked.
    const wxConfigBase* config = wxConfigBase::Get(false);
    if (config && !lexarokey::showSummary.ReadFlag(*config))
        return true;
    return ConfirmMerge(reference, MergeSummaryKind::Update);
}

bool Catalog::ConfirmMerge(Catalog* reference, MergeSummaryKind kind) {
    MergeSummary* summary = MergeSummary::Get();
    if (!summary)
        return true;
    wxArrayString newStrings;
    wxArrayString obsoleteStrings;
    GetMergeSummary(reference, newStrings, obsoleteStrings);
    m_mergeDeclined = !summary->Confirm(m_owner, kind, newStrings, obsoleteStrings);
    return !m_mergeDeclined;
}

// A relative base path counts from the directory of the catalog file, not from the working
// directory: /src/po/de.po with the base path ".." gives /src/po/.., which is not shortened. A
// catalog without a file name uses the working directory.
wxString Catalog::BaseDirectory() const {
    if (m_fileName.empty())
        return wxGetCwd();
    if (wxIsAbsolutePath(m_header.BasePath))
        return m_header.BasePath;
    wxFileName file(m_fileName);
    file.MakeAbsolute();
    return m_header.BasePath.empty() ? file.GetPath() : file.GetPath() + "/" + m_header.BasePath;
}
