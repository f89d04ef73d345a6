/*
 * Builds a column of radio buttons from a list of labels and turns keys and the OK button into the
 * end of the modal dialog. The base class knows only positions among its labels; the two derived
 * dialogs supply the texts and ids and translate between positions and language indices. The
 * selection is kept in the radio buttons themselves, so mouse and keyboard changes need no further
 * record.
 */
#include "cmn/lang/languagedialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "cmn/core/languagelist.h"
#include "cmn/lang/cmnlang.h"

LanguageChoiceDialog::LanguageChoiceDialog(wxWindow* parent, const wxString& title,
                                           const wxPoint& pos, const wxSize& size,
                                           const Contents& contents)
    : wxDialog(parent, wxID_ANY, title, pos, size, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    // The controls come first, as they set the dialog's final size and the starting selection.
    PlaceControls(contents);
    Bind(wxEVT_CHAR_HOOK, &LanguageChoiceDialog::OnCharHook, this);
    // The button carries an id of the dialog's own, so the toolkit's handling of wxID_OK does not
    // apply and the dialog is ended here.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, contents.okId);
}

namespace {

constexpr int gap = 4;    // between the buttons, and between them and the box
constexpr int indent = 8; // of the buttons in the box

} // namespace

// The text on top, the box below it and the button at the bottom, box and button equally wide.
void LanguageChoiceDialog::PlaceControls(const Contents& contents) {
    const wxSize text =
        (new wxStaticText(this, wxID_ANY, contents.text, wxPoint(20, 20)))->GetSize();
    // The text starts at 20 and leaves 20 below it: a text 30 high puts the box at 70.
    const int boxTop = text.y + 40;
    m_box = new wxStaticBox(this, contents.radioId, contents.boxTitle, wxPoint(20, boxTop));
    int borderTop = 0;
    int border = 0;
    m_box->GetBordersForSizer(&borderTop, &border);
    int y = boxTop + borderTop + gap;
    int widest = 0;
    for (const wxString& label : contents.labels) {
        // The buttons are children of the dialog, not of the box, so their positions include the
        // box's place. The first one opens the group and the others join it, which makes them
        // exclude each other; the list must therefore still be empty when the first is created.
        auto* button = new wxRadioButton(this, wxID_ANY, label, wxPoint(20 + border + indent, y),
                                         wxDefaultSize, m_buttons.empty() ? wxRB_GROUP : 0);
        m_buttons.push_back(button);
        y += button->GetSize().y + gap;
        widest = std::max(widest, button->GetSize().x);
    }
    // With a widest button of 100 and a border of 5 the box needs 100 + 2 * 13 = 126; a text 150
    // wide makes it 150. The height runs from the top of the box to the last button, plus gap and
    // border.
    wxSize box(std::max(widest + 2 * (border + indent), text.x), y + border - boxTop);
    auto* ok = new wxButton(this, contents.okId, TR("o&k"), wxPoint(20, boxTop + box.y + 20));
    wxSize button = ok->GetSize();
    // The wider of the two sets both widths: a box of 150 and a button of 85 both become 150.
    box.x = button.x = std::max(box.x, button.x);
    m_box->SetSize(box);
    ok->SetSize(button);
    SetClientSize(box.x + 40, ok->GetPosition().y + button.y + 20);
    // Only possible now that the buttons exist.
    SetSelection(contents.selection);
    ok->SetFocus();
}

int LanguageChoiceDialog::GetSelection() const {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->GetValue())
            return static_cast<int>(i);
    // Reached when no button is on, as with an empty list.
    return 0;
}

// A position out of range selects the first language.
void LanguageChoiceDialog::SetSelection(int position) {
    // With three buttons, 0 to 2 are valid, and -1 or 3 select the first. An empty list is left
    // alone.
    const bool valid = position >= 0 && position < static_cast<int>(m_buttons.size());
    if (!m_buttons.empty())
        m_buttons[valid ? static_cast<size_t>(position) : 0]->SetValue(true);
}

void LanguageChoiceDialog::MoveSelection(int step) {
    const int last = static_cast<int>(m_buttons.size()) - 1;
    // Stops at the ends instead of going round: with three buttons, a step down from 2 stays at 2.
    // The clamp needs at least one button, which holds because the keys lead here only while a
    // radio button has the focus.
    const int position = std::clamp(GetSelection() + step, 0, last);
    SetSelection(position);
    // The focus goes along, so that it stays on the selected button.
    m_buttons[static_cast<size_t>(position)]->SetFocus();
}

void LanguageChoiceDialog::OnCharHook(wxKeyEvent& event) {
    const wxWindow* focus = FindFocus();
    if (!focus)
        return;
    const int key = event.GetKeyCode();
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    // The radio buttons are created without a name of their own and so carry the toolkit's default
    // one, by which they are told from the OK button.
    const bool onRadio = focus->GetName() == wxRadioButtonNameStr;
    // Return takes the selection wherever the focus is, while the arrow and page keys count only
    // on a radio button. A key with a modifier matches only Ctrl+W; the rest is skipped on, so
    // that Tab, for example, still works.
    if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER))
        EndModal(wxID_OK);
    else if (plain && onRadio && (key == WXK_UP || key == WXK_PAGEUP))
        MoveSelection(-1);
    else if (plain && onRadio && (key == WXK_DOWN || key == WXK_PAGEDOWN))
        MoveSelection(1);
    else if ((plain && key == WXK_ESCAPE) || (key == 'W' && event.GetModifiers() == wxMOD_CONTROL))
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

// The index is passed on as the position unchanged, so Labels must list the installed languages in
// the order of their indices.
LanguageDialog::LanguageDialog(int index, wxWindow* parent, const wxString& title,
                               const wxPoint& pos, const wxSize& size,
                               const LanguageLists& languages)
    : LanguageChoiceDialog(parent, title, pos, size,
                           {TR("Please select the language\nfor the application."), TR("Language"),
                            languages.Labels(), index, ID_LANGUAGE_CHOICES, ID_LANGUAGE_OK}),
      m_index(index) {}

wxString helplanguagequestion(bool bookMissing) {
    if (bookMissing)
        return TR("The online help is not yet available\nin the current language. Please "
                  "choose\nthe language for the online help.");
    return TR("Please select the language\nfor the online help.");
}

// The box lists only languages with help, so positions differ from indices: HelpPosition converts
// on the way in and ChosenIndex on the way out. The lists are held by reference and must outlive
// the dialog.
HelpLanguageDialog::HelpLanguageDialog(int index, bool bookMissing, wxWindow* parent,
                                       const wxString& title, const wxPoint& pos,
                                       const wxSize& size, const LanguageLists& languages)
    : LanguageChoiceDialog(parent, title, pos, size,
                           {helplanguagequestion(bookMissing), TR("Online Help"),
                            languages.HelpLabels(), languages.HelpPosition(index),
                            ID_HELP_LANGUAGE_CHOICES, ID_HELP_LANGUAGE_OK}),
      m_languages(languages) {}

int HelpLanguageDialog::ChosenIndex() const {
    return m_languages.IndexOfHelpPosition(GetSelection());
}
