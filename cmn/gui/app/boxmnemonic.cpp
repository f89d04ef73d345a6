#include "cmn/gui/app/boxmnemonic.h"

#include <vector>
#include <wx/bookctrl.h>
#include <wx/control.h>
#include <wx/event.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

namespace {

bool isbox(const wxWindow* window) {
    return dynamic_cast<const wxRadioBox*>(window) != nullptr ||
           dynamic_cast<const wxStaticBox*>(window) != nullptr;
}

bool usable(const wxWindow* window) {
    return !window->IsTopLevel() && window->IsShown() && window->IsEnabled();
}

// The box with the letter among the window and what it holds; of a notebook only the page shown.
wxWindow* findbox(wxWindow* window, const wxString& letter) {
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
        wxWindow* page = book->GetCurrentPage();
        return page ? findbox(page, letter) : nullptr;
    }
    for (wxWindow* child : window->GetChildren()) {
        if (!usable(child))
            continue;
        if (isbox(child) && mnemonicletter(child->GetLabel()) == letter)
            return child;
        if (wxWindow* box = findbox(child, letter))
            return box;
    }
    return nullptr;
}

// The controls of a static box are its children or, placed over it, its siblings. The selected
// radio button among them, else the first that takes the focus.
wxWindow* focustarget(wxStaticBox* box) {
    std::vector<wxWindow*> inside(box->GetChildren().begin(), box->GetChildren().end());
    const wxRect area = box->GetRect();
    for (wxWindow* sibling : box->GetParent()->GetChildren())
        if (sibling != box && area.Contains(sibling->GetRect()))
            inside.push_back(sibling);
    wxWindow* first = nullptr;
    for (wxWindow* control : inside) {
        if (!usable(control) || !control->AcceptsFocusFromKeyboard())
            continue;
        if (auto* radio = dynamic_cast<wxRadioButton*>(control); radio && radio->GetValue())
            return radio;
        if (!first)
            first = control;
    }
    return first;
}

} // namespace

wxString mnemonicletter(const wxString& label) {
    wxString plain;
    const int index = wxControl::FindAccelIndex(label, &plain);
    return index < 0 ? wxString() : plain.Mid(static_cast<size_t>(index), 1).Upper();
}

bool focusboxofmnemonic(const wxKeyEvent& event) {
    if (event.GetModifiers() != wxMOD_ALT || event.GetUnicodeKey() == WXK_NONE)
        return false;
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!window)
        window = wxWindow::FindFocus();
    wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
    if (!top)
        return false;
    wxWindow* box = findbox(top, wxString(event.GetUnicodeKey()).Upper());
    if (!box)
        return false;
    if (auto* staticBox = dynamic_cast<wxStaticBox*>(box)) {
        if (wxWindow* target = focustarget(staticBox))
            target->SetFocus();
    } else {
        // A radio box gives the focus to its selected button.
        box->SetFocus();
    }
    return true;
}
