// The translation window's two commands that take translations from another catalog: the
// inclusion of its translations, and the merge with an older translation through msgmerge in a
// temporary folder of the window's own. Both end with a report of the figures.
#include "translation/editor/transframe.h"

#include <memory>
#include <wx/confbase.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "cmn/gui/dialogs/messagebox.h"
#include "translation/catalog/editorlogic/translationcatalog.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/gettext/tempfiles.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"

namespace {

// Writes a temporary copy of the catalog; the catalog keeps its own file name.
bool savecopy(Catalog& catalog, const wxString& file, bool withObsoleteMarked) {
    const wxString name = catalog.GetFileName();
    const bool saved = catalog.Save(file, false, withObsoleteMarked) != 0;
    catalog.SetFileName(name);
    return saved;
}

// Reads a temporary file into the catalog; the catalog keeps its own file name.
bool loadcopy(Catalog& catalog, const wxString& file) {
    const wxString name = catalog.GetFileName();
    const bool loaded = catalog.Load(file);
    catalog.SetFileName(name);
    return loaded;
}

bool confirmed(LexaroFrame* owner, MergeSummaryKind kind, const wxArrayString& first,
               const wxArrayString& second) {
    MergeSummary* summary = MergeSummary::Get();
    return !summary || summary->Confirm(owner, kind, first, second);
}

} // namespace

bool TranslationFrame::domergewitholdpo(bool merge) {
    if (!GetCatalog())
        return false;
    Catalog& catalog = *GetCatalog();
    wxString startDir = wxFileName(GetFileName()).GetPath();
    if (startDir.empty())
        startDir = lastcatalogfolder(*wxConfigBase::Get());
    std::unique_ptr<TempDirectory> folder;
    if (merge) {
        folder = std::make_unique<TempDirectory>();
        if (!folder->IsOk())
            return false;
    }
    wxFileDialog dialog(this, _("Open catalog"), startDir, wxString(),
                        _("GNU Gettext catalogs (*.po)|*.po|All files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxString otherFile = dialog.GetPath();
    TranslationCatalog other(otherFile);
    if (!other.IsOk())
        return false;
    const CatalogFigures own = figuresof(catalog, true);
    const CatalogFigures others = figuresof(other, true);
    CancelItemsValidation();
    const std::vector<wxString> before = entrycontents(catalog);
    wxString report;
    int changes = 0;
    if (!merge) {
        wxArrayString newTranslations;
        wxArrayString replacedTranslations;
        catalog.getinclusionsummary(&other, newTranslations, replacedTranslations);
        if (!confirmed(this, MergeSummaryKind::Inclusion, newTranslations, replacedTranslations))
            return false;
        unsigned equalMessages = 0, replaced = 0, added = 0, equalTranslations = 0;
        catalog.includetranslatedstrings(&other, equalMessages, replaced, added, equalTranslations);
        changes = static_cast<int>(replaced + added);
        report = inclusionreport(own, others, equalTranslations, replaced, added);
    } else {
        MergeFigures figures;
        figures.own = own;
        figures.other = others;
        if (!MergeOlder(other, otherFile, *folder, figures))
            return false;
        changes = figures.removed + figures.added;
        report = mergereport(figures);
    }
    if (changes != 0 || entrycontents(catalog) != before)
        SetModified();
    ShowChangedCatalog();
    UpdateTitle();
    RestartItemsValidation();
    messagebox(report, _("Message"), wxOK, this);
    return true;
}

bool TranslationFrame::MergeOlder(TranslationCatalog& other, const wxString& otherFile,
                                  const TempDirectory& folder, MergeFigures& figures) {
    Catalog& catalog = *GetCatalog();
    figures.equal = equalmessages(catalog, other);
    const wxString backup = folder.File("bak.pot");
    if (!savecopy(catalog, backup, true))
        return false;
    figures.removed = catalog.removeobsoletestrings();
    if (catalog.HasDeletedItems()) {
        catalog.RemoveDeletedItems();
        SetModified();
        figures.hadDeleted = true;
    }
    other.RemoveDeletedItems();
    const wxString reference = folder.File("short.pot");
    if (!savecopy(catalog, reference, false))
        return RestoreBackup(backup);
    other.addtranslatedstrings(&catalog);
    ShowChangedCatalog();
    if (!other.UpdateFromPOT(reference, true, false))
        return RestoreBackup(backup);
    const wxString merged = folder.File("final.pot");
    if (!savecopy(other, merged, false) || !loadcopy(catalog, merged))
        return RestoreBackup(backup);
    ShowChangedCatalog();
    const Catalog fresh(otherFile, this);
    if (!fresh.IsOk())
        return RestoreBackup(backup);
    figures.added = appendobsolete(catalog, fresh);
    figures.after = figuresof(catalog, false);
    figures.hasDeleted = catalog.HasDeletedItems();
    return true;
}

bool TranslationFrame::RestoreBackup(const wxString& backup) {
    loadcopy(*GetCatalog(), backup);
    ShowChangedCatalog();
    return false;
}

void TranslationFrame::ShowChangedCatalog() {
    m_live.Index(GetCatalog());
    GetList()->CatalogChanged(GetCatalog());
    RecreatePluralTextCtrls();
    RefreshControls();
}
