// A dialog in which the user chooses one of a few texts: radio buttons in a box that carries a
// label, or a list when there are many texts or no label. Ctrl+W cancels it, as Esc does.
#pragma once

#include <wx/dialog.h>

class wxListBox;
class wxRadioBox;

class BoxChoiceDialog : public wxDialog {
public:
    // Radio buttons with at most `maxRadioButtons` choices and a non-empty box label.
    BoxChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                    const wxString& boxLabel, const wxArrayString& choices);

    static constexpr unsigned maxRadioButtons = 10;
    static constexpr int idChoices = 3000;

    void SetSelection(int index);
    int GetSelection() const;

private:
    void OnCharHook(wxKeyEvent& event);

    wxRadioBox* m_radioBox = nullptr;
    wxListBox* m_list = nullptr;
};

// Shows the dialog modally with `selection` preselected: the chosen index after OK, -1 after
// Cancel.
int getsinglechoiceindex(const wxString& message, const wxString& caption, const wxString& boxLabel,
                         const wxArrayString& choices, wxWindow* parent, int selection);
