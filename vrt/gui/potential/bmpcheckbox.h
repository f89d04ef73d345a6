// A check box drawn as a bitmap button, so that it takes the focus and the arrow keys like a
// button and shows the same two pictures on every platform. A click sends the button event of
// its id; the owner toggles the value.
#pragma once

#include <wx/bmpbuttn.h>

class BmpCheckBox : public wxBitmapButton {
public:
    BmpCheckBox(wxWindow* parent, wxWindowID id, bool value, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator);

    bool GetValue() const { return m_value; }
    // Shows the picture of the new value; nothing when the value stays.
    void SetValue(bool value);

private:
    void ShowValue();

    bool m_value;
};
