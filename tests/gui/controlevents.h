// Controls of a window found by id or name, and the events their use sends, for the windowed
// tests that drive a tool window directly.
#pragma once

#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

template <typename Control> Control* control(wxWindow* window, int id) {
    return dynamic_cast<Control*>(window->FindWindow(id));
}

template <typename Control> Control* named(wxWindow* window, const char* name) {
    return dynamic_cast<Control*>(window->FindWindow(name));
}

// Sends the control's command event as if the user had used it.
inline void sendcommand(wxControl* control, wxEventType type, int value = 0) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void select(wxChoice* choice, int index) {
    choice->SetSelection(index);
    sendcommand(choice, wxEVT_CHOICE, index);
}

inline void select(wxWindow* window, int id, int index) {
    select(control<wxChoice>(window, id), index);
}

inline void pressbutton(wxWindow* window, int id) {
    sendcommand(control<wxButton>(window, id), wxEVT_BUTTON);
}

inline void checkradio(wxRadioButton* radio) {
    radio->SetValue(true);
    sendcommand(radio, wxEVT_RADIOBUTTON, 1);
}

inline void checkbox(wxCheckBox* box, bool on) {
    box->SetValue(on);
    sendcommand(box, wxEVT_CHECKBOX, on ? 1 : 0);
}

inline void moveslider(wxSlider* slider, int value) {
    slider->SetValue(value);
    sendcommand(slider, wxEVT_SLIDER, value);
}

inline void type(wxWindow* window, int id, const wxString& text) {
    control<wxTextCtrl>(window, id)->SetValue(text);
}

// The shown controls of `panel` (and of its boxes) that stick out of their parent's client area
// or are smaller than their best size (a static text: narrower than its label; a text field
// only has to stay inside), each described
// by its class and label.
inline std::vector<wxString> clippedcontrols(wxWindow* panel) {
    std::vector<wxString> clipped;
    const wxRect area(panel->GetClientSize());
    for (wxWindow* child : panel->GetChildren()) {
        if (!child->IsShown())
            continue;
        const wxRect rect = child->GetRect();
        const wxString label = child->GetLabel();
        const auto* text = dynamic_cast<const wxStaticText*>(child);
        const int needed = text ? child->GetTextExtent(text->GetLabelText()).x
                           : dynamic_cast<const wxTextCtrl*>(child) ? 0
                                                                    : child->GetBestSize().x;
        if (!area.Contains(rect) || rect.width < needed)
            clipped.push_back(wxString(child->GetClassInfo()->GetClassName()) + " " + label);
        if (dynamic_cast<wxStaticBox*>(child)) {
            const std::vector<wxString> inner = clippedcontrols(child);
            clipped.insert(clipped.end(), inner.begin(), inner.end());
        }
    }
    return clipped;
}
