// Controls of a window found by id or name, and the events their use sends, for the windowed
// tests that drive a tool window directly.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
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
