// A text control that never takes the keyboard focus: the editor window's read-only fields.
#pragma once

#include <wx/textctrl.h>

class UnfocusableTextCtrl : public wxTextCtrl {
public:
    using wxTextCtrl::wxTextCtrl;
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};
