#include "cmn/lang/languagedialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "cmn/core/languagelist.h"
#include "cmn/lang/cmnlang.h"

LanguageChoiceDialog::LanguageChoiceDialog(wxWindow* parent, const wxString& title,
                                           const wxPoint& pos, const wxSize& size,
                                           const Contents& contents)
    : wxDialog(parent, wxID_ANY, title, pos, size, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    PlaceControls(contents);
    Bind(wxEVT_CHAR_HOOK, &LanguageChoiceDialog::OnCharHook, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, contents.okId);
}

// The text on top, the box below it and the button at the bottom, box and button equally wide.
void LanguageChoiceDialog::PlaceControls(const Contents& contents) {
    const wxSize text =
        (new wxStaticText(this, wxID_ANY, contents.text, wxPoint(20, 20)))->GetSize();
    const wxArrayString labels(contents.labels.size(), contents.labels.data());
    m_radioBox = new wxRadioBox(this, contents.radioId, contents.boxTitle, wxPoint(20, text.y + 40),
                                wxDefaultSize, labels, 1, wxRA_SPECIFY_COLS);
    wxSize box = m_radioBox->GetSize();
    box.x = std::max(box.x, text.x);
    auto* ok = new wxButton(this, contents.okId, TR("o&k"), wxPoint(20, text.y + box.y + 60));
    wxSize button = ok->GetSize();
    box.x = button.x = std::max(box.x, button.x);
    m_radioBox->SetSize(box);
    ok->SetSize(button);
    SetClientSize(box.x + 40, ok->GetPosition().y + button.y + 20);
    const bool valid =
        contents.selection >= 0 && contents.selection < static_cast<int>(contents.labels.size());
    m_radioBox->SetSelection(valid ? contents.selection : 0);
    ok->SetFocus();
}

int LanguageChoiceDialog::GetSelection() const {
    return m_radioBox->GetSelection();
}

void LanguageChoiceDialog::MoveSelection(int step) {
    const int last = static_cast<int>(m_radioBox->GetCount()) - 1;
    m_radioBox->SetSelection(std::clamp(m_radioBox->GetSelection() + step, 0, last));
}

void LanguageChoiceDialog::OnCharHook(wxKeyEvent& event) {
    const wxWindow* focus = FindFocus();
    if (!focus)
        return;
    const int key = event.GetKeyCode();
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    const bool onRadio = focus == m_radioBox || focus->GetParent() == m_radioBox;
    if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER))
        EndModal(wxID_OK);
    else if (plain && onRadio && (key == WXK_UP || key == WXK_PAGEUP))
        MoveSelection(-1);
    else if (plain && onRadio && (key == WXK_DOWN || key == WXK_PAGEDOWN))
        MoveSelection(1);
    else if (key == 'W' && event.GetModifiers() == wxMOD_CONTROL)
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

LanguageDialog::LanguageDialog(int index, wxWindow* parent, const wxString& title,
                               const wxPoint& pos, const wxSize& size,
                               const LanguageLists& languages)
    : LanguageChoiceDialog(parent, title, pos, size,
                           {TR("Please select the language\nfor the application."), TR("Language"),
                            languages.Labels(), index, ID_LANGUAGE_CHOICES, ID_LANGUAGE_OK}),
      m_index(index) {}

HelpLanguageDialog::HelpLanguageDialog(int index, wxWindow* parent, const wxString& title,
                                       const wxPoint& pos, const wxSize& size,
                                       const LanguageLists& languages)
    : LanguageChoiceDialog(parent, title, pos, size,
                           {TR("The online help is not yet available\nin the current language. "
                               "Please choose\nthe language for the online help."),
                            TR("Online Help"), languages.HelpLabels(),
                            languages.HelpPosition(index), ID_HELP_LANGUAGE_CHOICES,
                            ID_HELP_LANGUAGE_OK}),
      m_languages(languages) {}

int HelpLanguageDialog::ChosenIndex() const {
    return m_languages.IndexOfHelpPosition(GetSelection());
}
