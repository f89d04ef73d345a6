// The translation window's two commands that take translations from another catalog: the
// inclusion of its translations, and the merge with an older translation through msgmerge. Both
// change the catalog only once the translator accepted their summary, and end with a report of
// the figures.
#include "translation/editor/transframe.h"

#include <optional>
#include <wx/confbase.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "cmn/gui/dialogs/messagebox.h"
#include "translation/catalog/editorlogic/translationcatalog.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"

namespace {

bool confirmed(LexaroFrame* owner, MergeSummaryKind kind, const wxArrayString& first,
               const wxArrayString& second) {
    MergeSummary* summary = MergeSummary::Get();
    // Without a summary object nobody is asked and the change counts as accepted.
    return !summary || summary->Confirm(owner, kind, first, second);
}

} // namespace

bool TranslationFrame::domergewitholdpo(bool merge) {
    if (!GetCatalog())
        return false;
    Catalog& catalog = *GetCatalog();
    wxString startDir = wxFileName(GetFileName()).GetPath();
    // A catalog name without a folder gives an empty path; the dialog then starts in the folder
    // remembered in the configuration.
    if (startDir.empty())
        startDir = lastcatalogfolder(*wxConfigBase::Get());
    wxFileDialog dialog(this, _("Open catalog"), startDir, wxString(),
                        _("GNU Gettext catalogs (*.po)|*.po|All files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // The merge's summary stands over this window, as the inclusion's does.
    TranslationCatalog other(dialog.GetPath(), this);
    if (!other.IsOk())
        return false;
    // Both figures are taken now, because the merge works inside `other` and then swaps the
    // entries of the two catalogs.
    const CatalogFigures own = figuresof(catalog);
    const CatalogFigures others = figuresof(other);
    // The check works on entries that are about to change or be swapped away, so it is stopped
    // first; RestartItemsValidation starts it again after an accepted merge.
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
        if (!MergeOlder(other, figures))
            return false;
        changes = figures.removed + figures.added;
        report = mergereport(figures);
    }
    // The counts alone miss some changes: a merge that only fills an empty translation has 0
    // removed and 0 added, yet the contents differ from the copy taken before.
    if (changes != 0 || entrycontents(catalog) != before)
        SetModified();
    ShowChangedCatalog();
    UpdateTitle();
    RestartItemsValidation();
    messagebox(report, _("Message"), wxOK, this);
    return true;
}

bool TranslationFrame::MergeOlder(TranslationCatalog& other, MergeFigures& figures) {
    Catalog& catalog = *GetCatalog();
    figures.equal = equalmessages(catalog, other);
    // The merge is built in `other`, so a declined summary or a failure returns here with this
    // catalog untouched.
    const std::optional<int> added = other.mergewith(catalog);
    if (!added)
        return false;
    figures.added = *added;
    // Must come before the swap, while the catalog still holds its old entries, as the figure
    // counts what those lose.
    figures.removed = catalog.removeobsoletestrings();
    figures.hadDeleted = catalog.HasDeletedItems();
    if (figures.hadDeleted)
        SetModified();
    // From here `other` holds the old entries, which go with it when domergewitholdpo returns;
    // nothing may keep pointing at them. HasDeletedItems is read on both sides of the swap to give
    // the report its before and after.
    catalog.SwapEntries(other);
    figures.after = figuresof(catalog);
    figures.hasDeleted = catalog.HasDeletedItems();
    return true;
}

void TranslationFrame::ShowChangedCatalog() {
    // The catalog object is still the same one, so findtranslation would not see the change by
    // itself. The plural fields are made anew before RefreshControls, which then finds them in
    // place.
    m_live.Index(GetCatalog());
    GetList()->CatalogChanged(GetCatalog());
    RecreatePluralTextCtrls();
    RefreshControls();
}
