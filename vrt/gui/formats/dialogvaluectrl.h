// A value field of a format dialog: Enter goes to the dialog's `doenter` (applies or closes) and
// is consumed also when the fields cannot be stored; a click into the field goes first to the
// dialog's `dofieldclick`, and is swallowed while a value is refused.
#pragma once

#include <wx/event.h>

#include "cmn/gui/tools/numberentry.h"

template <typename Dialog> class DialogValueCtrl : public NumberTextCtrl {
public:
    DialogValueCtrl(Dialog* dialog, wxWindowID id)
        : NumberTextCtrl(dialog, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_RIGHT,
                         wxDefaultValidator, "text"),
          dialog(dialog) {
        Bind(wxEVT_KEY_DOWN, &DialogValueCtrl::OnChar, this);
        Bind(wxEVT_LEFT_DOWN, &DialogValueCtrl::onmousedown, this);
        Bind(wxEVT_MIDDLE_DOWN, &DialogValueCtrl::onmousedown, this);
        Bind(wxEVT_RIGHT_DOWN, &DialogValueCtrl::onmousedown, this);
    }

private:
    void OnChar(wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
            dialog->doenter();
        else
            event.Skip();
    }

    void onmousedown(wxMouseEvent& event) {
        if (dialog->dofieldclick(GetId()))
            event.Skip();
    }

    Dialog* dialog;
};
