// The modal choices of the program language and of the help language.
//
// Each shows a text, the languages as radio buttons in a titled box and an OK button. Return,
// the keypad's Enter and the OK button take the selected language; Up, Down, Page Up and Page
// Down move the selection by one while a radio button has the focus; Escape, Ctrl+W and the close
// box end the dialog without a choice. The caller takes the choice after ShowModal returns
// wxID_OK.
//
// The radio buttons are controls of their own, not the toolkit's radio box: GTK's radio box moves
// the focus on Up and Down, round from the last button to the first, without selecting.
#pragma once

#include <vector>
#include <wx/dialog.h>

class wxRadioButton;
class wxStaticBox;
class LanguageLists;

constexpr int ID_LANGUAGE_OK = 7472;
constexpr int ID_LANGUAGE_CHOICES = 7473;
constexpr int ID_HELP_LANGUAGE_OK = 7474;
constexpr int ID_HELP_LANGUAGE_CHOICES = 7475;

class LanguageChoiceDialog : public wxDialog {
public:
    // The position of the selected language among the labels.
    int GetSelection() const;
    void SetSelection(int position);
    wxStaticBox* Box() const { return m_box; }
    const std::vector<wxRadioButton*>& Buttons() const { return m_buttons; }

protected:
    struct Contents {
        wxString text;
        wxString boxTitle;
        std::vector<wxString> labels;
        int selection; // a position among the labels; the first one when out of range
        int radioId;
        int okId;
    };
    LanguageChoiceDialog(wxWindow* parent, const wxString& title, const wxPoint& pos,
                         const wxSize& size, const Contents& contents);

private:
    void PlaceControls(const Contents& contents);
    void OnCharHook(wxKeyEvent& event);
    void MoveSelection(int step);

    wxStaticBox* m_box = nullptr;
    std::vector<wxRadioButton*> m_buttons;
};

// The program language: every installed language.
class LanguageDialog : public LanguageChoiceDialog {
public:
    // `index` is the language shown as current.
    LanguageDialog(int index, wxWindow* parent, const wxString& title, const wxPoint& pos,
                   const wxSize& size, const LanguageLists& languages);

    int OpenedIndex() const { return m_index; }
    // The chosen language's index among the installed languages.
    int ChosenIndex() const { return GetSelection(); }

private:
    int m_index;
};

// The question for the help language. The help's start-up asks when the language in use has no
// help book, and says so; the menu's command only asks.
wxString helplanguagequestion(bool bookMissing);

// The help language: the installed languages with help.
class HelpLanguageDialog : public LanguageChoiceDialog {
public:
    // `index` is the language shown as current, -1 for none; `bookMissing` as for the question.
    HelpLanguageDialog(int index, bool bookMissing, wxWindow* parent, const wxString& title,
                       const wxPoint& pos, const wxSize& size, const LanguageLists& languages);

    // The chosen language's index among the installed languages.
    int ChosenIndex() const;

private:
    const LanguageLists& m_languages;
};
