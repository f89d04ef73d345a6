/*
 * Makes standard buttons show the toolkit's label texts instead of GTK's stock ones.
 * labelshownwindow reacts to a top-level window being shown, lets labelstandardbuttons walk its
 * children and, if a label changed, makes room for it. Message boxes go another way:
 * MessageBoxLabels::Enter gives them custom labels.
 */
#include "cmn/gui/app/standardbuttons.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>
#include <wx/toplevel.h>

namespace {

bool showsgtkslabel(const wxButton& button) {
    const wxWindowID id = button.GetId();
    return !button.HasFlag(wxBU_NOTEXT) && wxIsStockID(id) && wxGetStockGtkID(id) &&
           wxIsStockLabel(id, button.GetLabel());
}

} // namespace

// The toolkit chooses GTK's stock button by the button's id whenever it sets the label: under
// no standard id the label is set as the program's own.
bool labelstandardbutton(wxButton& button) {
    if (!showsgtkslabel(button))
        return false;
    const wxWindowID id = button.GetId();
    const wxString label = button.GetLabel();
    // The id is absent only for the SetLabel call and put back at once, since the button's
    // commands carry it.
    button.SetId(wxID_NONE);
    button.SetLabel(label);
    button.SetId(id);
    button.InvalidateBestSize();
    return true;
}

bool labelstandardbuttons(wxWindow* window) {
    bool changed = false;
    if (auto* button = dynamic_cast<wxButton*>(window))
        changed = labelstandardbutton(*button);
    // The recursive call stands before the ||, so children are still visited after one has
    // changed.
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            changed = labelstandardbuttons(child) || changed;
    return changed;
}

void labelmessagebuttons(wxMessageDialogBase& box) {
    // A box that already has labels of its own keeps them.
    if (box.HasCustomLabels())
        return;
    box.SetYesNoCancelLabels(wxGetStockLabel(wxID_YES), wxGetStockLabel(wxID_NO),
                             wxGetStockLabel(wxID_CANCEL));
    box.SetOKLabel(wxGetStockLabel(wxID_OK));
    box.SetHelpLabel(wxGetStockLabel(wxID_HELP));
}

void labelshownwindow(const wxShowEvent& event) {
    auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
    if (!window || !event.IsShown() || !labelstandardbuttons(window))
        return;
    if (wxSizer* sizer = window->GetSizer()) {
        const wxSize now = window->GetClientSize();
        const wxSize needed = sizer->ComputeFittingClientSize(window);
        // The window only grows: 300 by 120 with 340 by 100 needed becomes 340 by 120.
        if (needed.x > now.x || needed.y > now.y)
            window->SetClientSize(std::max(now.x, needed.x), std::max(now.y, needed.y));
    }
    window->Layout();
}

int MessageBoxLabels::Enter(wxDialog* dialog) {
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
        labelmessagebuttons(*box);
    // This value tells the toolkit to show the dialog as usual.
    return wxID_NONE;
}
