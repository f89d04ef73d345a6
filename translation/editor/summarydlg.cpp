#include "translation/editor/summarydlg.h"

#include <wx/confbase.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edframe.h"
#include "translation/editor/windowplace.h"

namespace {

const char* resourcename(MergeSummaryKind kind) {
    switch (kind) {
    case MergeSummaryKind::Update:
        return "summary";
    case MergeSummaryKind::OlderTranslation:
        return "summary_translationframe";
    default:
        return "summary_inclusion";
    }
}

} // namespace

MergeSummaryDialog::MergeSummaryDialog(wxWindow* parent, MergeSummaryKind kind) : m_kind(kind) {
    wxXmlResource::Get()->LoadDialog(this, parent, resourcename(kind));
    // Until it was moved, the dialog stands where the system puts it, in the size of its texts,
    // which is also the smallest it takes.
    if (lexarokey::summaryPosX.ReadNumber(*wxConfigBase::Get()) != -1)
        placewindow(*this, lexarokey::summaryPosX, lexarokey::summaryPosY, lexarokey::summaryPosW,
                    lexarokey::summaryPosH, GetClientSize(), true);
}

MergeSummaryDialog::~MergeSummaryDialog() {
    storewindowplace(*this, lexarokey::summaryPosX, lexarokey::summaryPosY, lexarokey::summaryPosW,
                     lexarokey::summaryPosH);
}

void MergeSummaryDialog::TransferTo(const wxArrayString& newStrings,
                                    const wxArrayString& obsoleteStrings) {
    // The translations taken from another catalog replace those of this one.
    const wxString counts = m_kind == MergeSummaryKind::Inclusion ? _("(%i new, %i replaced)")
                                                                  : _("(%i new, %i obsolete)");
    XRCCTRL(*this, "items_count", wxStaticText)
        ->SetLabel(wxString::Format(counts, static_cast<int>(newStrings.size()),
                                    static_cast<int>(obsoleteStrings.size())));
    XRCCTRL(*this, "new_strings", wxListBox)->Append(newStrings);
    XRCCTRL(*this, "obsolete_strings", wxListBox)->Append(obsoleteStrings);
    Layout();
}

MergeSummaryWindow& MergeSummaryWindow::Get() {
    static MergeSummaryWindow window;
    return window;
}

// The summary stands over the catalog's window, which comes to the front again as it closes.
bool MergeSummaryWindow::Confirm(LexaroFrame* owner, MergeSummaryKind kind,
                                 const wxArrayString& newStrings,
                                 const wxArrayString& obsoleteStrings) {
    MergeSummaryDialog dialog(owner, kind);
    dialog.TransferTo(newStrings, obsoleteStrings);
    return dialog.ShowModal() == wxID_OK;
}
