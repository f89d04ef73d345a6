/*
 * Lets the user set a limit for each of five conditions and rank them by moving rows. Choices and
 * radio buttons stay in their rows while the titles move, and m_rows.order[r] names the condition
 * shown in row r. User actions pass through UpdateValues, which copies the choices into m_rows,
 * and Apply writes limits and order to the document, or to the defaults if there is none. m_wanted
 * keeps the limits by condition for refilling the choices when the number of matches changes.
 */
#include "vrt/gui/conditions/conditionlimitspanel.h"

#include <algorithm>
#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

constexpr int ID_LIMIT_CHOICE = 7653;
constexpr int ID_FIRST_ROW_RADIO = 7654;
constexpr int ID_MOVE_UP = 7659;
constexpr int ID_MOVE_DOWN = 7660;
constexpr int ID_HIDDEN_RADIO = 7661;
const wxString upDownArrows = wxString::FromUTF8("\xE2\x87\x85");

} // namespace

ConditionLimitsPanel::ConditionLimitsPanel(ToolNotebook* notebook) : ConditionsPanel(notebook) {
    iPageNumber = 4;
    // Loaded before anything else, as LayoutRows places the titles by the order and
    // FillLimitChoices needs both.
    std::copy_n(StoredLimits().begin(), 5, m_wanted.begin());
    std::copy_n(StoredOrder().begin(), 5, m_rows.order.begin());
    CreateExplanation(
        _("Using strict conditions in the calculation can result in a distribution with equal or "
          "almost equal lines.\nTo avoid this effect, the conditions are used in the calculation "
          "only if a distribution has\na maximum amount of equals. Specify the amount of equals "
          "as the limit for the use of conditions:"),
        wxPoint(20, 10));
    // Explanation text higher than 44 pixels pushes the rows down by the excess: a height of 60
    // gives 16.
    const int e = std::max(0, m_explanation->GetSize().y - 44);
    auto* label =
        new wxStaticText(this, wxID_ANY, _("&Limits for Conditions:"), wxPoint(20, 74 + e));
    for (size_t k = 0; k < 5; ++k) {
        m_titles[k] = new wxStaticText(this, wxID_ANY, translatetext(*pstrAllConds[k]));
        // LayoutRows measures the choices while they hold this item; FillLimitChoices replaces it
        // with numbers.
        const wxString items[1] = {"pPpP"};
        m_choices[k] =
            new wxChoice(this, ID_LIMIT_CHOICE, wxDefaultPosition, wxDefaultSize, 1, items);
        m_radios[k] =
            new wxRadioButton(this, ID_FIRST_ROW_RADIO + static_cast<int>(k), upDownArrows,
                              wxDefaultPosition, wxDefaultSize, k == 0 ? wxRB_GROUP : 0);
    }
    SetTipsTitle();
    // Without wxRB_GROUP it joins the group of the five rows. Selecting it is the way to show no
    // row as selected, since a group clears a button only when another one is set.
    m_hiddenRadio = new wxRadioButton(this, ID_HIDDEN_RADIO, "", wxPoint(-100, -100));
    m_hiddenRadio->Hide();
    m_up = new wxBitmapButton(this, ID_MOVE_UP,
                              wxArtProvider::GetBitmap(wxART_GO_UP, wxART_BUTTON, wxSize(22, 22)));
    m_down = new wxBitmapButton(
        this, ID_MOVE_DOWN, wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_BUTTON, wxSize(22, 22)));
    m_note = new wxStaticText(
        this, wxID_ANY, _("The order of the limits determines the priority of the conditions."));
    LayoutRows(label->GetSize().x + 40, 74 + e);
    InitControls();
    Bind(wxEVT_CHOICE, &ConditionLimitsPanel::OnLimitChoice, this, ID_LIMIT_CHOICE);
    Bind(wxEVT_RADIOBUTTON, &ConditionLimitsPanel::OnRowSelected, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelectedRow(+1); }, ID_MOVE_UP);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelectedRow(-1); }, ID_MOVE_DOWN);
}

// The span refers to the stored values themselves, so Apply changes the document or the defaults
// by writing through it.
std::span<int, 5> ConditionLimitsPanel::StoredLimits() const {
    return std::span<int, 5>(Doc() ? Doc()->aiCondEquals.data() : Defaults().aiCondEquals.data(),
                             5);
}

std::span<int, 5> ConditionLimitsPanel::StoredOrder() const {
    return std::span<int, 5>(Doc() ? Doc()->aiCondOrder.data() : Defaults().aiCondOrder.data(), 5);
}

void ConditionLimitsPanel::SetTipsTitle() {
    // Taken from the original text each time, not from the label, so that a new notation is put
    // into an unaltered title.
    wxString title = translatetext(*pstrAllConds[1]);
    replace102(title, Notation(), true);
    m_titles[1]->SetLabel(title);
}

// Titles belong to conditions, choices and radio buttons to rows.
void ConditionLimitsPanel::LayoutRows(int x, int y) {
    int titleWidth = 0;
    int rowHeight = 0;
    const wxSize choice = m_choices[0]->GetSize();
    const wxSize radio = m_radios[0]->GetSize();
    for (const wxStaticText* title : m_titles) {
        titleWidth = std::max(titleWidth, title->GetSize().x);
        rowHeight = std::max(rowHeight, title->GetSize().y);
    }
    // The tallest control sets the row height: titles of 16, choices of 24 and radio buttons of 20
    // give 26, so the third row starts at y + 52.
    rowHeight = std::max({rowHeight, choice.y + 2, radio.y});
    for (size_t r = 0; r < 5; ++r) {
        const int top = y + static_cast<int>(r) * rowHeight;
        const int titleHeight = m_titles[0]->GetSize().y;
        // Kept by row, because UpdateValues moves the titles to these places after a change of
        // order.
        m_titlePositions[r] =
            wxPoint(x, y + (choice.y - titleHeight) / 2 + static_cast<int>(r) * rowHeight);
        m_titles[static_cast<size_t>(m_rows.order[r])]->Move(m_titlePositions[r]);
        m_choices[r]->Move(x + titleWidth + 10, top);
        m_radios[r]->Move(x + titleWidth + choice.x + 25, top + (choice.y - radio.y) / 2);
    }
    m_note->Move(20, m_titlePositions[0].y + 5 * rowHeight + 10);
    const int buttonsX = m_radios[0]->GetRect().GetRight() + 10;
    const int column = 5 * rowHeight;
    const int pair = m_up->GetSize().y + m_down->GetSize().y;
    m_up->Move(buttonsX, y + (column - pair) / 2);
    m_down->Move(buttonsX, y + (column - pair) / 2 + m_up->GetSize().y);
    GrowFrameForPage(
        wxSize(m_down->GetRect().GetRight() + 20,
               m_note->GetRect().GetBottom() + GetButton(buttonOk)->GetSize().y + 100));
}

void ConditionLimitsPanel::RefreshValues() {
    bool changed = false;
    if (Matches() != m_matches) {
        m_matches = Matches();
        FillLimitChoices();
        changed = true;
    }
    SetTipsTitle();
    UpdateValues(changed ? 1 : 0);
}

void ConditionLimitsPanel::FillLimitChoices() {
    for (size_t r = 0; r < 5; ++r) {
        wxChoice* choice = m_choices[r];
        choice->Clear();
        // The numbers fall from m_matches to 0, so index s shows m_matches - s: with 13 matches,
        // index 2 shows 11. UpdateValues keeps the index, not the number shown.
        for (int n = m_matches; n >= 0; --n)
            choice->Append(wxString::Format("%d", n));
        choice->SetSelection(
            limitchoice(m_wanted[static_cast<size_t>(m_rows.order[r])], m_matches));
    }
}

int ConditionLimitsPanel::SelectedRow() const {
    for (size_t r = 0; r < 5; ++r)
        if (m_radios[r]->GetValue())
            return static_cast<int>(r);
    return -1;
}

// A fromRefresh of 0 stands for a change by the user, which goes into m_wanted and marks the pages
// as changed. Other values only bring m_rows into line and repaint, so a selection adapted to a
// new number of matches does not replace the wanted limit.
void ConditionLimitsPanel::UpdateValues(int fromRefresh) {
    bool changed = false;
    for (size_t r = 0; r < 5; ++r) {
        const int limit = m_choices[r]->GetSelection();
        changed = changed || limit != m_rows.choices[r];
        m_rows.choices[r] = limit;
        if (fromRefresh == 0)
            m_wanted[static_cast<size_t>(m_rows.order[r])] = limit;
    }
    if (m_noRowSelected) {
        m_hiddenRadio->SetValue(true);
        m_up->Disable();
        m_down->Disable();
    } else if (const int row = SelectedRow(); row >= 0) {
        m_up->Enable(row > 0);
        m_down->Enable(row < 4);
    }
    // After a move the choices already equal m_rows, so changed stays false and only this copy of
    // the flag tells that the order is new.
    const bool relayout = m_relayout;
    if (m_relayout) {
        m_relayout = false;
        for (size_t r = 0; r < 5; ++r)
            m_titles[static_cast<size_t>(m_rows.order[r])]->Move(m_titlePositions[r]);
    }
    if (!changed && !relayout && fromRefresh == 0)
        return;
    Refresh();
    if (fromRefresh == 0)
        GetNotebook()->MarkAllPagesChanged();
}

void ConditionLimitsPanel::MoveSelectedRow(int direction) {
    const int row = SelectedRow();
    if (row < 0 || !movelimitrow(m_rows, row, direction))
        return;
    const auto from = static_cast<size_t>(row);
    // Up is +1 but lowers the row number: row 3 goes to row 2. The selection follows the row to
    // its new place.
    const auto to = static_cast<size_t>(row - direction);
    m_choices[from]->SetSelection(m_rows.choices[from]);
    m_choices[to]->SetSelection(m_rows.choices[to]);
    m_relayout = true;
    m_radios[to]->SetValue(true);
    UpdateValues(0);
}

void ConditionLimitsPanel::Apply() {
    const std::array<int, 5> limits = limitsbycondition(m_rows);
    const std::span<int, 5> storedLimits = StoredLimits();
    const std::span<int, 5> storedOrder = StoredOrder();
    // Compared before the copying below, which would make both sides equal.
    const bool changed = !std::equal(limits.begin(), limits.end(), storedLimits.begin()) ||
                         !std::equal(m_rows.order.begin(), m_rows.order.end(), storedOrder.begin());
    std::copy(limits.begin(), limits.end(), storedLimits.begin());
    std::copy(m_rows.order.begin(), m_rows.order.end(), storedOrder.begin());
    if (!changed) {
        ButtonPanel::Apply();
        return;
    }
    GetNotebook()->SetChanged();
    ButtonPanel::Apply();
    m_noRowSelected = true;
    // Passes 1 because the changes are already applied, and 0 could mark the pages as changed
    // again.
    UpdateValues(1);
}

void ConditionLimitsPanel::ResetToDefaults() {
    const DocumentDefaults& defaults = Defaults();
    std::array<int, 5> limits{2, 2, 2, 2, 2};
    std::array<int, 5> order{0, 1, 2, 3, 4};
    // With a document the defaults are taken over; without one the panel edits the defaults
    // themselves, so fixed values serve.
    if (Doc()) {
        limits = defaults.aiCondEquals;
        order = defaults.aiCondOrder;
    }
    if (order != m_rows.order) {
        m_rows.order = order;
        m_relayout = true;
    }
    // The limits are stored by condition, so the new order must be in m_rows before the rows are
    // matched to them. m_rows.choices follows at the next UpdateValues.
    for (size_t r = 0; r < 5; ++r)
        m_choices[r]->SetSelection(limitchoice(limits[static_cast<size_t>(order[r])], m_matches));
    m_noRowSelected = true;
}

void ConditionLimitsPanel::OnLimitChoice(wxCommandEvent&) {
    m_noRowSelected = true;
    UpdateValues(0);
}

void ConditionLimitsPanel::OnRowSelected(wxCommandEvent& event) {
    // The hidden button means that no row is selected, so its event must not clear
    // m_noRowSelected.
    if (event.GetId() == ID_HIDDEN_RADIO)
        return;
    m_noRowSelected = false;
    UpdateValues(0);
}
