/*
 * Offers a list of choices in a modal dialog and returns the index of the one chosen. The
 * constructor creates either a radio box or a list box, and the selection methods use whichever
 * exists. getsinglechoiceindex runs the whole sequence of construction, preselection and modal
 * loop.
 */
#include "cmn/gui/dialogs/choicedialog.h"

#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

BoxChoiceDialog::BoxChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                                 const wxString& boxLabel, const wxArrayString& choices)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, message), 0, wxALL, 10);
    // Radio buttons need both a box label and a short list; an empty label gives a list box even
    // for two choices.
    if (!boxLabel.empty() && choices.size() <= maxRadioButtons) {
        m_radioBox = new wxRadioBox(this, idChoices, boxLabel, wxDefaultPosition, wxDefaultSize,
                                    choices, 1, wxRA_SPECIFY_COLS);
        sizer->Add(m_radioBox, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    } else {
        m_list =
            new wxListBox(this, idChoices, wxDefaultPosition, wxDefaultSize, choices, wxLB_SINGLE);
        // A double click ends the dialog as OK does, so the caller reads the selection in the same
        // way.
        m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
        sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    }
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    Centre(wxBOTH);
    Bind(wxEVT_CHAR_HOOK, &BoxChoiceDialog::OnCharHook, this);
}

void BoxChoiceDialog::SetSelection(int index) {
    if (m_radioBox)
        m_radioBox->SetSelection(index);
    else
        m_list->SetSelection(index);
}

int BoxChoiceDialog::GetSelection() const {
    return m_radioBox ? m_radioBox->GetSelection() : m_list->GetSelection();
}

// The hook sees keys before the focused control does. Ctrl+W cancels; other keys must be skipped,
// or Enter, Escape and the arrows would stop working.
void BoxChoiceDialog::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == 'W' && event.GetModifiers() == wxMOD_CONTROL) {
        EndModal(wxID_CANCEL);
        return;
    }
    event.Skip();
}

int getsinglechoiceindex(const wxString& message, const wxString& caption, const wxString& boxLabel,
                         const wxArrayString& choices, wxWindow* parent, int selection) {
    BoxChoiceDialog dialog(parent, message, caption, boxLabel, choices);
    dialog.SetSelection(selection);
    // A result of -1 stands for a cancelled dialog, and also for OK in a list box with nothing
    // selected.
    return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
}
