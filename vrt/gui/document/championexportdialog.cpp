/*
 * Asks for the jokers per ticket and the most jokers in all, and keeps the answer for the caller
 * once "Save" is pressed. The dialog's constructor has the panel build and measure its controls,
 * sizes itself to the result and lets the panel fill it. The radio box decides whether the maximum
 * can be edited. OnSave copies both settings into m_jokers before it ends the modal loop, so
 * Jokers() holds the user's answer when ShowModal returns wxID_OK.
 */
#include "vrt/gui/document/championexportdialog.h"

#include <algorithm>
#include <array>
#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "cmn/gui/app/standardbuttons.h"
#include "vrt/gui/app/tipsapp.h"

namespace {

// The distance of the content from the left, top and right edge of the dialog.
constexpr int margin = 20;
// The dialog reaches this far below the buttons.
constexpr int bottomSpace = 60;
// Between the joker choice, the maximum's row and the label under it.
constexpr int rowGap = 5;
// Between that label and the buttons.
constexpr int buttonsGap = 10;
// Between the two buttons.
constexpr int buttonSpacing = 8;
// At least between the maximum's label and its field.
constexpr int labelGap = 10;
// The field of the maximum holds five digits.
constexpr int fieldWidth = 70;

} // namespace

// Keeps the address of the document, not a copy, and BuildControls still reads it, so the document
// must live at least until then. The control pointers stay null until BuildControls has run.
ChampionExportPanel::ChampionExportPanel(wxWindow* parent, const TipsDocumentModel& doc)
    : wxPanel(parent, ID_CHAMPION_PANEL), m_doc(&doc),
      m_maxJokers(defaultMaxJokers, _("&Maximal amount of Jokers"), 1, maxJokers, 1, 10, 0, 1,
                  false, "") {}

wxSize ChampionExportPanel::BuildControls() {
    std::array<wxString, 4> choices;
    // Fills entries 0 to 2, which leaves the last one for "No". OnSave stores the position in this
    // list as the joker choice, so the order matters.
    for (int jokers = 1; jokers <= 3; ++jokers)
        choices[jokers - 1] = wxString::Format(_("Yes - &%d Joker per Ticket"), jokers);
    choices[jokerNone] = _("&No");
    m_joker = new wxRadioBox(this, ID_CHAMPION_JOKER, _("Joker"), wxPoint(margin, margin),
                             wxDefaultSize, choices.size(), choices.data(), 1, wxRA_SPECIFY_COLS);
    m_joker->SetSelection(jokerNone);
    m_maxLabel = new wxStaticText(this, wxID_ANY, _("&Maximal amount of Jokers"));
    m_maxJokers.CreateControls(this, ID_CHAMPION_MAX_TEXT, ID_CHAMPION_MAX_SPIN);
    // The height stays as it is. The width must be set before ContentWidth, which measures the
    // field by its current size.
    m_maxJokers.GetTextCtrl()->SetSize(fieldWidth, -1);
    m_linesLabel = new wxStaticText(this, wxID_ANY, LinesPerTicketLabel(*m_doc));
    m_save = new wxButton(this, ID_CHAMPION_SAVE, _("&Save"));
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    labelstandardbutton(*m_cancel);
    const int width = ContentWidth();
    const int bottom = PlaceControls(width);
    m_save->SetDefault();
    // Selecting "No" from code sends no radio box event, so the maximum has to be disabled here by
    // hand.
    EnableMaxJokers();
    // The result becomes the outer size of the dialog, so its title bar and borders take their
    // share of the space below the buttons.
    return {width + 2 * margin, bottom + bottomSpace};
}

// The joker choice, too, is never cut off.
int ChampionExportPanel::ContentWidth() const {
    const wxTextCtrl* field = m_maxJokers.GetTextCtrl();
    const int row = m_maxLabel->GetBestSize().x + labelGap + field->GetSize().x +
                    m_maxJokers.GetSpinButton()->GetSize().x;
    // Both buttons get the same width, so the wider one counts twice: 88 pixels need 2 * 88 + 8 =
    // 184.
    const int button = std::max(m_save->GetBestSize().x, m_cancel->GetBestSize().x);
    return std::max(
        {row, 2 * button + buttonSpacing, m_linesLabel->GetBestSize().x, m_joker->GetBestSize().x});
}

int ChampionExportPanel::PlaceControls(int width) {
    m_joker->SetSize(margin, margin, width, m_joker->GetBestSize().y);
    wxTextCtrl* field = m_maxJokers.GetTextCtrl();
    wxSpinButton* spin = m_maxJokers.GetSpinButton();
    const int right = margin + width;
    // GetBottom is the last pixel inside the box, so 1 is added to reach the first free one: a box
    // from 20 with a height of 100 puts the row at 119 + 1 + 5 = 125.
    const int rowTop = m_joker->GetRect().GetBottom() + 1 + rowGap;
    const int rowHeight = std::max(field->GetSize().y, spin->GetSize().y);
    // The row is laid out from the right: the spin button ends at the content's edge and the field
    // touches it. The lower of the two is centred: a field of 24 beside a button of 28 moves down
    // by 2.
    spin->Move(right - spin->GetSize().x, rowTop + (rowHeight - spin->GetSize().y) / 2);
    const int fieldTop = rowTop + (rowHeight - field->GetSize().y) / 2;
    field->Move(spin->GetPosition().x - field->GetSize().x, fieldTop);
    const int labelHeight = m_maxLabel->GetBestSize().y;
    m_maxLabel->Move(margin, fieldTop + (field->GetSize().y - labelHeight) / 2);
    const int rowBottom = rowTop + rowHeight;
    m_linesLabel->Move(margin, rowBottom + rowGap);
    const int buttonsTop = rowBottom + rowGap + m_linesLabel->GetBestSize().y + buttonsGap;
    // A width of 278 gives two buttons of 135 with 8 between them. An odd width adds its spare
    // pixel to the gap, since the second button is placed from the right edge.
    const int buttonWidth = (width - buttonSpacing) / 2;
    const int buttonHeight = std::max(m_save->GetBestSize().y, m_cancel->GetBestSize().y);
    m_save->SetSize(margin, buttonsTop, buttonWidth, buttonHeight);
    m_cancel->SetSize(right - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    return buttonsTop + buttonHeight;
}

void ChampionExportPanel::FocusSave() {
    m_save->SetFocus();
}

void ChampionExportPanel::EnableMaxJokers() {
    const bool jokers = m_joker->GetSelection() != jokerNone;
    m_maxLabel->Enable(jokers);
    m_maxJokers.Enable(jokers);
}

void ChampionExportPanel::OnSave(wxCommandEvent&) {
    m_jokers.iJokerChoice = m_joker->GetSelection();
    // Read from the text, so a number typed without using the spin button counts too. It is taken
    // even if "No" is chosen.
    m_jokers.iMaxJokers = maxjokersfromtext(m_maxJokers.GetTextCtrl()->GetValue(), decimalcomma());
    if (auto* dialog = dynamic_cast<wxDialog*>(GetParent()))
        dialog->EndModal(wxID_OK);
}

void ChampionExportPanel::OnJokerChoice(wxCommandEvent&) {
    EnableMaxJokers();
}

void ChampionExportPanel::OnSpin(wxSpinEvent& event) {
    StepAfterSpin(event, [this](int direction) { m_maxJokers.StepValue(direction, false); });
}

// The panel is sized to its controls, then fills the dialog.
ChampionExportDialog::ChampionExportDialog(const TipsDocumentModel& doc, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _("Austrian System Champion")),
      m_panel(new ChampionExportPanel(this, doc)) {
    // The controls must be built first, because the size of the dialog follows from their measured
    // sizes.
    SetSize(m_panel->BuildControls());
    m_panel->SetSize(GetClientSize());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_panel, 1, wxEXPAND);
    SetSizer(column);
    // Comes last, since centring needs the final size.
    CentreOnParent();
}

void ChampionExportDialog::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    m_panel->FocusSave();
}

// The hook sees keys before the focused control does, so keys not handled here must be skipped on,
// or typing, Tab and Escape would stop working.
void ChampionExportDialog::OnKey(wxKeyEvent& event) {
    NumberEntry& entry = m_panel->MaxJokers();
    const int key = event.GetKeyCode();
    if ((key == WXK_F1 || key == WXK_HELP) && event.GetModifiers() == wxMOD_NONE) {
        wxGetApp().ShowHelp("Text Import and Export");
        return;
    }
    const bool up = key == WXK_UP || key == WXK_PAGEUP;
    const bool down = key == WXK_DOWN || key == WXK_PAGEDOWN;
    if (event.GetModifiers() != wxMOD_NONE || !(up || down) || FindFocus() != entry.GetTextCtrl()) {
        event.Skip();
        return;
    }
    // Page Down, for example, becomes direction -1 with the large step, and Up direction 1 with
    // the small one.
    entry.StepValue(up ? 1 : -1, key == WXK_PAGEUP || key == WXK_PAGEDOWN);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ChampionExportPanel, wxPanel)
    EVT_BUTTON(ID_CHAMPION_SAVE, ChampionExportPanel::OnSave)
    EVT_RADIOBOX(ID_CHAMPION_JOKER, ChampionExportPanel::OnJokerChoice)
    EVT_SPIN_UP(ID_CHAMPION_MAX_SPIN, ChampionExportPanel::OnSpin)
    EVT_SPIN_DOWN(ID_CHAMPION_MAX_SPIN, ChampionExportPanel::OnSpin)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ChampionExportDialog, wxDialog)
    EVT_INIT_DIALOG(ChampionExportDialog::OnInitDialog)
    EVT_CHAR_HOOK(ChampionExportDialog::OnKey)
wxEND_EVENT_TABLE()
