/*
 * Shows and edits the options of one document, or the program's defaults for new documents, in a
 * tool window. The frame handles title, menu entry and closing, and owns one panel: OptionsPanel
 * with a document, DefaultOptionsPanel without one. Values go from the document or defaults into
 * the controls through LoadControls, and come back only when OK or Apply runs ApplyControls, which
 * checks the numbers, collects everything in m_values and calls the virtual ApplyOptions. The
 * number entries keep a text, a spin button and a checked string that must agree.
 * UpdateSortControls keeps the sort buttons, the visible detail list and the notation of the
 * labels in step, so it follows changes of those controls.
 */
#include "vrt/gui/settings/optionsframe.h"

#include <algorithm>
#include <climits>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/standardbuttons.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"

namespace {

constexpr int ID_OK = 7592;
constexpr int ID_APPLY = 7593;
constexpr int ID_DEFAULT = 7594;
// Shared by all sort buttons, as ID_SORT_DETAILS is by the four detail lists, so one binding
// serves each group.
constexpr int ID_SORT_BUTTON = 7595;
constexpr int ID_MATCHES = 7596;
constexpr int ID_LINES_PER_TICKET = 7599;
constexpr int ID_NOTATION = 7600;
constexpr int ID_SORT_DETAILS = 7601;
// Text field and spin button of each number entry.
constexpr std::array<int, OptionsPanel::entryCount> textIds{7597, 7602, 7604, 7606, 7608};
// Indexed by Entry like textIds: OnTextChanged and OnSpin turn the id of an event back into its
// entry by searching these arrays. The order of both must follow the enumeration.
constexpr std::array<int, OptionsPanel::entryCount> spinIds{7598, 7603, 7605, 7607, 7609};

// The two step widths that StepEntry passes on for an entry. For the lines, the first one is
// replaced there by the chosen lines per ticket, so the 12 in the table below has no effect.
struct EntryStepping {
    int step;
    int smallStep;
};
// Rounds, unsuccessful tries, difference and extra tries; the lines step by the lines per
// ticket.
constexpr std::array<EntryStepping, OptionsPanel::entryCount> steppings{
    {{12, 1}, {25, 5}, {25, 5}, {1, 1}, {25, 5}}};
// The labels of the entries, which also name them in the message of a wrong entry.
constexpr std::array<const char*, OptionsPanel::entryCount> entryLabels{
    wxTRANSLATE("Number of &Lines"), wxTRANSLATE("&Rounds"), wxTRANSLATE("&Unsuccessful Tries"),
    wxTRANSLATE("Up to Diff&erence"), wxTRANSLATE("E&xtra Tries")};

// Counts downwards and includes both ends, so the index of a value is from - value. For 20 to 2
// that gives 19 entries, with 13 at index 7. Reading and writing the lists relies on this formula.
wxArrayString numberchoices(int from, int to) {
    wxArrayString entries;
    for (int value = from; value >= to; --value)
        entries.Add(wxString::Format("%d", value));
    return entries;
}

// Values outside the list select its nearest end: 25 matches would give index -5 and thus entry 0,
// which is 20. The list must have at least one entry, or the upper bound would lie below the lower
// one.
void selectclamped(wxChoice* choice, int index) {
    choice->SetSelection(std::clamp(index, 0, static_cast<int>(choice->GetCount()) - 1));
}

} // namespace

// ---- OptionsFrame ----

OptionsFrame::OptionsFrame(TipsDocument* document, wxWindow* parent, const wxString& title,
                           const wxPoint& pos, const wxSize& size)
    : ToolFrame(parent, idOptionsWindow, title, pos, size), m_document(document) {
    if (!isdark())
        SetBackgroundColour(*wxWHITE);
    // The text is ignored; the call makes SetTitle compose the title from the document's name.
    // Without a document the title given to the constructor stays.
    if (document)
        SetTitle(wxEmptyString);
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    windows->AddWindowMenu(this, nullptr, document, true, 0, false);
    windows->RelabelItems(0);
    // A null document selects the defaults panel, whose overrides don't touch m_document.
    m_panel = document ? new OptionsPanel(this, document) : new DefaultOptionsPanel(this);
    m_panel->BuildControls();
    const wxSize needed = m_panel->GetBestSize();
    const wxSize client = GetClientSize();
    // The window grows to the panel's best size if the given size is too small, but is never made
    // smaller here. The panel is then stretched over the whole client area.
    SetClientSize(std::max(client.x, needed.x), std::max(client.y, needed.y));
    m_panel->SetSize(GetClientSize());
    windows->SetNormalSize(this, GetSize());
    // Has to follow BuildControls: it makes the first UpdateSortControls call, which writes the
    // labels in the chosen notation. With a document it also checks the sort button, which
    // LoadControls leaves open.
    m_panel->RefreshValues();
    Bind(wxEVT_CLOSE_WINDOW, &OptionsFrame::OnCloseWindow, this);
    Bind(wxEVT_ACTIVATE, &OptionsFrame::OnActivate, this);
}

// Does nothing for the defaults window, and nothing once OnCloseWindow has cleared m_document.
void OptionsFrame::SetTitle(const wxString&) {
    if (m_document)
        ToolFrame::SetTitle(m_document->GetUserReadableName() + _(": Options"));
}

// The suffix of a document's title is translated text, so the title is composed again.
void OptionsFrame::applytranslatorchanges() {
    if (m_document)
        SetTitle(wxEmptyString);
}

void OptionsFrame::OnHelpCommand() {
    getcmnapp()->ShowHelp(m_panel->helpcommand());
}

void OptionsFrame::RefreshValues() {
    m_panel->RefreshValues();
}

void OptionsFrame::Neutralize(bool on) {
    neutralizewindow(this, on);
}

// The close may be vetoed, in which case the window stays and the result is false.
bool OptionsFrame::CloseWindow() {
    return Close(false);
}

// Refused with the bell while a calculation holds the main frame; nothing is applied.
void OptionsFrame::OnCloseWindow(wxCloseEvent& event) {
    // A close that can't be vetoed goes through even during a calculation.
    if (neutralized() && event.CanVeto()) {
        wxBell();
        event.Veto();
        return;
    }
    // Lets the document or the main frame forget this window; skipped when the main frame has
    // already been closed.
    if (!CmnParentFrame::m_frameWasClosed)
        m_panel->PrepareClose();
    // Destroy only schedules the deletion, so the frame lives on for a moment; from here on it no
    // longer uses the document.
    m_document = nullptr;
    getcmnapp()->GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}

void OptionsFrame::OnActivate(wxActivateEvent& event) {
    if (event.GetActive())
        m_panel->FocusLinesOnce();
    event.Skip();
}

// ---- OptionsPanel: building ----

OptionsPanel::OptionsPanel(OptionsFrame* frame, TipsDocument* document)
    : wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(50, 50), wxTAB_TRAVERSAL, "dialogBox"),
      m_document(document), m_frame(frame) {
    // Decided once, when the panel is created, and not updated while the window is open. The
    // defaults panel has no document and gets false.
    m_unsortedAvailable = document && (document->iSortProgress == 1 || document->iSortKind == 3 ||
                                       document->bFromTextImport);
}

void OptionsPanel::BuildControls() {
    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    boxes->Add(CreateGeneralBox(), 0, wxEXPAND | wxRIGHT, 20);
    boxes->Add(CreateSortingBox(), 0, wxEXPAND);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(boxes, 0);
    left->Add(CreateButtons(), 0, wxEXPAND | wxTOP, 20);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 0, wxALL, 20);
    top->Add(CreateCalculateBox(), 0, wxTOP | wxRIGHT | wxBOTTOM, 20);
    SetSizer(top);
    Bind(wxEVT_CHAR_HOOK, &OptionsPanel::OnKey, this);
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (neutralized() && event.CanVeto()) {
            wxBell();
            event.Veto();
            return;
        }
        event.Skip();
    });
    // Loads after all three boxes and the buttons exist, since it writes to every one of them.
    LoadControls();
    Layout();
    // Forces the next UpdateSortControls to write all labels, even if notation and order equal the
    // remembered ones.
    m_firstUpdate = true;
    m_focusPending = true;
}

wxSizer* OptionsPanel::CreateGeneralBox() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, _("&General"));
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 10, 10);
    auto addrow = [&](const wxString& label, wxSizer* control, const wxString& tip) {
        auto* text = new wxStaticText(parent, wxID_ANY, label);
        text->SetToolTip(tip);
        grid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 0, wxALIGN_CENTER_VERTICAL);
    };
    auto choice = [&](int id, const wxArrayString& entries, const wxString& tip) {
        auto* control = new wxChoice(parent, id, wxDefaultPosition, wxDefaultSize, entries);
        control->SetToolTip(tip);
        // The event travels from the list up to the panel, so the panel can handle it by id.
        Bind(wxEVT_CHOICE, &OptionsPanel::OnSelectionChanged, this, id);
        return control;
    };
    m_matches = choice(ID_MATCHES, numberchoices(20, 2), translatetext(strZlSpiele));
    m_linesPerTicket =
        choice(ID_LINES_PER_TICKET, numberchoices(14, 2), translatetext(strTipsProSeite));
    // The index in this list is the notation number itself, unlike the two number lists, which
    // count downwards.
    wxArrayString notations;
    for (const wxString& notation : astr102)
        notations.Add(notation);
    const wxString notationTip =
        _("Choose how the tips for home win, draw and away win are represented.");
    m_notation = choice(ID_NOTATION, notations, notationTip);
    auto wrap = [](wxWindow* window) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(window);
        return sizer;
    };
    addrow(_("&Number of Matches"), wrap(m_matches), translatetext(strZlSpiele));
    const wxString linesTip = _("Specify the number of lines you want to bet.");
    addrow(
        translatetext(entryLabels[entryLines]),
        CreateNumberEntry(entryLines, parent, textIds[entryLines], spinIds[entryLines], linesTip),
        linesTip);
    addrow(_("L&ines per Ticket"), wrap(m_linesPerTicket), translatetext(strTipsProSeite));
    addrow(_("Representation of tips"), wrap(m_notation), notationTip);
    box->Add(grid, 0, wxALL, 10);
    return box;
}

// Creates one button for each available sort mode, but a detail list for all four modes, so
// m_details can be indexed without a check while m_sortButtons is limited by SortModeCount.
wxSizer* OptionsPanel::CreateSortingBox() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, _("S&orting of the Lines"));
    wxWindow* parent = box->GetStaticBox();
    const std::array<wxString, 4> labels{_("Tip&s") + " (1X22)", _("Pro&bability"),
                                         _("Correct &Tips"), _("Unsorted")};
    const wxString sortTip = _("Specify the criterion for sorting the lines.");
    for (int mode = 0; mode < SortModeCount(); ++mode) {
        // Only the first button starts a group; the others join it, which makes them exclude each
        // other.
        m_sortButtons[mode] = new wxRadioButton(
            parent, ID_SORT_BUTTON, labels[mode], wxDefaultPosition, wxDefaultSize,
            mode == 0 ? wxRB_GROUP : 0, wxDefaultValidator, wxString::Format("sort%d", mode));
        m_sortButtons[mode]->SetToolTip(sortTip);
        box->Add(m_sortButtons[mode], 0, wxLEFT | wxRIGHT | wxTOP, 8);
    }
    Bind(wxEVT_RADIOBUTTON, &OptionsPanel::OnSelectionChanged, this, ID_SORT_BUTTON);
    const std::array<wxArrayString, 4> details{
        wxArrayString{6,
                      std::array<const char*, 6>{"1X2", "12X", "X12", "X21", "21X", "2X1"}.data()},
        translatedtexts(astrSortChancenSub, 2), translatedtexts(astrSortCorrectSub, 4),
        wxArrayString{1, std::array<wxString, 1>{_("Unsorted")}.data()}};
    m_detailSizer = new wxBoxSizer(wxVERTICAL);
    for (int mode = 0; mode < 4; ++mode) {
        m_details[mode] =
            new wxChoice(parent, ID_SORT_DETAILS, wxDefaultPosition, wxDefaultSize, details[mode],
                         0, wxDefaultValidator, wxString::Format("details%d", mode));
        m_details[mode]->SetToolTip(_("Details of the Sorting"));
        m_detailSizer->Add(m_details[mode], 0, wxEXPAND);
        // The lists share one place and only one is visible. Starting with mode 0 must agree with
        // the initial m_shownDetail, since UpdateSortControls hides only the list named there.
        m_detailSizer->Show(m_details[mode], mode == 0);
    }
    Bind(wxEVT_CHOICE, &OptionsPanel::OnSelectionChanged, this, ID_SORT_DETAILS);
    box->AddStretchSpacer();
    box->Add(m_detailSizer, 0, wxEXPAND | wxALL, 8);
    box->SetMinSize(wxSize(220, -1));
    return box;
}

wxSizer* OptionsPanel::CreateCalculateBox() {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, _("C&alculate"));
    wxWindow* parent = box->GetStaticBox();
    parent->SetToolTip(_("This box contains options for advanced users."));
    auto* grid = new wxFlexGridSizer(2, 16, 10);
    // The order on the screen: extra tries come before the difference, although the enumeration
    // has them the other way round. Labels, ids and tips are therefore looked up by entry, not by
    // row.
    const std::array<Entry, 4> rows{entryRounds, entryUnsuccessfulTries, entryExtraTries,
                                    entryDifference};
    // Indexed by Entry. The first text is empty because the number of lines stands in the general
    // box with a tip of its own.
    const std::array<wxString, entryCount> tips{
        wxString(),
        _("Every round produces a complete distribution of the tips, and the best distribution "
          "will finally be used."),
        _("A round is stopped after a series of unsuccessful tries."),
        _("Difference to the best distribution so far that leads to extra tries yet."),
        _("A round with a distribution (almost) as good as the best so far gets a number of "
          "extra tries.")};
    for (const Entry entry : rows) {
        auto* text = new wxStaticText(parent, wxID_ANY, translatetext(entryLabels[entry]));
        text->SetToolTip(tips[entry]);
        grid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(CreateNumberEntry(entry, parent, textIds[entry], spinIds[entry], tips[entry]), 0,
                  wxALIGN_CENTER_VERTICAL);
    }
    box->Add(grid, 0, wxALL, 10);
    return box;
}

// Builds the text field and spin button of an entry and stores both in m_entries, where the other
// methods expect them. The caller places the returned sizer.
wxSizer* OptionsPanel::CreateNumberEntry(Entry entry, wxWindow* parent, int textId, int spinId,
                                         const wxString& tooltip) {
    NumberField& field = m_entries[entry];
    field.text = new wxTextCtrl(parent, textId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                NumberValidator());
    // Wide enough for six digits in the current font, but at least 49 pixels.
    field.text->SetInitialSize(wxSize(
        std::max(49, field.text->GetSizeFromTextSize(field.text->GetTextExtent("100000")).x), -1));
    field.spin = new wxSpinButton(parent, spinId, wxDefaultPosition, wxDefaultSize,
                                  wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // The button itself sets no practical limit. The permitted range comes from RangeOf and is
    // applied in StepEntry, which then writes the resulting value back to the button.
    field.spin->SetRange(INT_MIN, INT_MAX);
    field.text->SetToolTip(tooltip);
    field.spin->SetToolTip(tooltip);
    Bind(wxEVT_TEXT, &OptionsPanel::OnTextChanged, this, textId);
    field.spin->Bind(wxEVT_SPIN_UP, &OptionsPanel::OnSpin, this);
    field.spin->Bind(wxEVT_SPIN_DOWN, &OptionsPanel::OnSpin, this);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(field.text, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(field.spin, 0, wxALIGN_CENTER_VERTICAL);
    return sizer;
}

wxSizer* OptionsPanel::CreateButtons() {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto button = [&](int id, const wxString& label, const wxString& tip) {
        auto* b = new wxButton(this, id, label);
        labelstandardbutton(*b);
        b->SetToolTip(tip);
        sizer->Add(b, 1, wxRIGHT, 8);
        return b;
    };
    m_ok = button(ID_OK, _("* o&k *"), translatetext(strReceiveAndQuitHelpS));
    button(wxID_CANCEL, _("Cancel"), translatetext(strEscapeHelpS));
    m_apply = button(ID_APPLY, _("a&pply"), translatetext(strReceiveHelpS));
    button(ID_DEFAULT, _("&default"), translatetext(strDefaultHelpS));
    Bind(wxEVT_BUTTON, &OptionsPanel::OnOk, this, ID_OK);
    Bind(wxEVT_BUTTON, &OptionsPanel::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &OptionsPanel::OnApply, this, ID_APPLY);
    Bind(wxEVT_BUTTON, &OptionsPanel::OnDefault, this, ID_DEFAULT);
    return sizer;
}

// ---- OptionsPanel: values ----

OptionsPanel::Values OptionsPanel::FromDefaults(const DocumentDefaults& d) {
    return {d.iMatches,    d.iLines,      d.iLinesPerTicket, d.iRounds,       d.iUnsuccessfulTries,
            d.iDifference, d.iExtraTries, d.iSortKind,       d.aiSortOptions, d.iTipNotation};
}

// Writes values to the controls without marking a change: ChangeValue, unlike SetValue, sends no
// text event, so Apply isn't enabled. 13 matches select index 7, 12 lines per ticket index 2.
void OptionsPanel::ShowValues(const Values& values, bool checkSortMode) {
    selectclamped(m_matches, 20 - values.matches);
    selectclamped(m_linesPerTicket, 14 - values.linesPerTicket);
    for (int mode = 0; mode < 4; ++mode)
        selectclamped(m_details[mode], values.sortDetails[mode]);
    selectclamped(m_notation, values.notation);
    const std::array<int, entryCount> numbers{values.lines, values.rounds, values.unsuccessfulTries,
                                              values.difference, values.extraTries};
    for (int entry = 0; entry < entryCount; ++entry) {
        m_entries[entry].value = wxString::Format("%d", numbers[entry]);
        m_entries[entry].text->ChangeValue(m_entries[entry].value);
        m_entries[entry].spin->SetValue(numbers[entry]);
    }
    if (checkSortMode)
        CheckSortButton(values.sortMode);
}

void OptionsPanel::LoadControls() {
    m_changeLogged = false;
    m_values = m_document ? Values{m_document->iMatches,           m_document->iLines,
                                   m_document->iLinesPerTicket,    m_document->iRounds,
                                   m_document->iUnsuccessfulTries, m_document->iDifference,
                                   m_document->iExtraTries,        m_document->iSortKind,
                                   m_document->aiSortOptions,      m_document->iTipNotation}
                          : FromDefaults(wxGetApp().Calculator().defaults);
    // For a document the sort button is left to RefreshValues, which replaces an unavailable mode.
    // The defaults panel's RefreshValues checks no button, so that must happen here.
    ShowValues(m_values, !m_document);
    ResetButtons();
}

void OptionsPanel::ResetButtons() {
    m_ok->SetDefault();
    m_apply->Disable();
    // Only the starting focus; FocusLinesOnce moves it to the number of lines when the window is
    // first activated.
    m_ok->SetFocus();
}

void OptionsPanel::MarkChanged() {
    m_apply->Enable();
}

// Takes over only the sort mode and the tip order from the document. Other controls keep what the
// user has entered but not yet applied.
void OptionsPanel::RefreshValues() {
    int mode = m_document->iSortKind;
    // Without the "Unsorted" button mode 3 can't be shown, so the first button is checked instead.
    if (mode == 3 && !m_unsortedAvailable)
        mode = 0;
    CheckSortButton(mode);
    selectclamped(m_details[0], m_document->aiSortOptions[0]);
    UpdateSortControls();
}

// A mode without a button is ignored and the present choice stays. Checking a button this way
// sends no event, so the caller has to see to UpdateSortControls.
void OptionsPanel::CheckSortButton(int mode) {
    if (mode >= 0 && mode < SortModeCount())
        m_sortButtons[mode]->SetValue(true);
}

// Falls back to mode 0 if no button is checked, so the result can always be used as an index.
int OptionsPanel::GetCheckedSortMode() const {
    for (int mode = 0; mode < SortModeCount(); ++mode)
        if (m_sortButtons[mode]->GetValue())
            return mode;
    return 0;
}

// Brings the dependent controls in line with notation, tip order and sort mode. It compares them
// with the remembered state and rewrites only what differs, except on the first call, when all
// labels are written.
void OptionsPanel::UpdateSortControls() {
    const int notation = m_notation->GetSelection();
    const int order = m_details[0]->GetSelection();
    // An order of -1, with nothing selected, leaves the old label in place. m_labelNotation isn't
    // updated here, because the test further down still needs the old value.
    if ((notation != m_labelNotation || order != m_labelOrder || m_firstUpdate) && order >= 0 &&
        order <= 5) {
        m_sortButtons[0]->SetLabel(TipsSortLabel(order, notation));
        m_labelOrder = order;
    }
    const int checked = GetCheckedSortMode();
    if (checked != m_shownDetail) {
        // The old list is hidden before m_shownDetail changes; otherwise two lists would be
        // visible at once.
        m_detailSizer->Show(m_details[m_shownDetail], false);
        m_detailSizer->Show(m_details[checked], true);
        m_shownDetail = checked;
        m_detailSizer->Layout();
    }
    if (notation != m_labelNotation || m_firstUpdate) {
        m_labelNotation = notation;
        for (int o = 0; o < 6; ++o)
            m_details[0]->SetString(o, TipOrderText(o, notation));
        // Replacing the texts may disturb the selection, so the order read at the start is
        // selected again.
        m_details[0]->SetSelection(order);
    }
    Layout();
    Refresh();
    m_firstUpdate = false;
}

// The number of lines to step by when the list has no selection; the defaults panel takes it from
// the defaults, as it has no document.
int OptionsPanel::GetLinesPerTicket() const {
    return m_document->iLinesPerTicket;
}

void OptionsPanel::PrepareClose() {
    if (m_document)
        m_document->DetachToolWindow(idOptionsWindow);
}

// Acts on the first activation only, so that returning to the window later leaves the focus where
// the user had it.
void OptionsPanel::FocusLinesOnce() {
    if (m_focusPending) {
        m_focusPending = false;
        m_entries[entryLines].text->SetFocus();
    }
}

EntryRange OptionsPanel::RangeOf(Entry entry) const {
    switch (entry) {
    case entryLines:
        // Only the lines carry a third value, the document's iCalcLines raised to at least 0; it
        // is 0 for the defaults.
        return {1, 10000, m_document ? std::max(m_document->iCalcLines, 0) : 0};
    case entryRounds:
        return {1, 1000};
    case entryUnsuccessfulTries:
        return {2, 100};
    default:
        return {0, 100};
    }
}

// ---- OptionsPanel: checking and stepping ----

bool OptionsPanel::CheckEntry(Entry entry, bool silent) {
    NumberField& field = m_entries[entry];
    const EntryRange range = RangeOf(entry);
    const std::optional<int> value = ::CheckEntry(field.value, range, decimalcomma());
    if (value) {
        // In the order of Entry, since the entry is the index.
        std::array<int*, entryCount> targets{&m_values.lines, &m_values.rounds,
                                             &m_values.unsuccessfulTries, &m_values.difference,
                                             &m_values.extraTries};
        *targets[entry] = *value;
        field.value = wxString::Format("%d", *value);
        return true;
    }
    if (!silent) {
        field.text->SetFocus();
        wxMessageBox(
            InvalidEntryMessage(wxControl::RemoveMnemonics(translatetext(entryLabels[entry])),
                                range, decimalcomma()),
            _("Error"), wxOK | wxICON_ERROR | wxCENTRE, this);
    }
    return false;
}

bool OptionsPanel::ValidateEntries(bool silent) {
    // Stops at the first wrong entry, so the user gets one message at a time. Entries before it
    // have already been written to m_values.
    for (int entry = 0; entry < entryCount; ++entry)
        if (!CheckEntry(static_cast<Entry>(entry), silent))
            return false;
    return true;
}

// Changes an entry by one step up (1) or down (-1), starting from the text as it stands, which may
// not have been checked yet.
void OptionsPanel::StepEntry(Entry entry, int direction) {
    NumberField& field = m_entries[entry];
    EntryStepping stepping = steppings[entry];
    if (entry == entryLines) {
        const int index = m_linesPerTicket->GetSelection();
        // Lines move by whole tickets, using the choice on the screen even if it hasn't been
        // applied: index 2 means 14 - 2 = 12 lines per step.
        stepping.step = index == wxNOT_FOUND ? GetLinesPerTicket() : 14 - index;
    }
    const EntryStep result = ::StepEntry(field.text->GetValue(), direction, stepping.step,
                                         stepping.smallStep, RangeOf(entry), decimalcomma());
    if (result.rewrite) {
        field.value = wxString::Format("%d", result.value);
        field.text->ChangeValue(field.value);
        field.spin->SetValue(result.value);
        // Needed because ChangeValue sends no event that would enable Apply.
        MarkChanged();
    }
    field.text->SetFocus();
}

// Steps whichever control has the focus and returns false if it is none of those handled here, so
// that OnKey can pass the key on.
bool OptionsPanel::StepFocusedControl(int direction) {
    const wxWindow* focus = FindFocus();
    if (!focus)
        return false;
    const int shownDetailCount = static_cast<int>(m_details[m_shownDetail]->GetCount());
    // The last indexes 18 and 12 both stand for the value 2 (20 - 18 and 14 - 12). Of the detail
    // lists only the visible one can take part.
    for (auto [choice, last] :
         {std::pair{m_matches, 18}, std::pair{m_linesPerTicket, 12},
          std::pair{m_details[m_shownDetail], shownDetailCount - 1}, std::pair{m_notation, 4}}) {
        if (focus == choice) {
            // The direction is subtracted because the lists count downwards: up from 13 matches
            // goes from index 7 to 6, which is 14.
            choice->SetSelection(std::clamp(choice->GetSelection() - direction, 0, last));
            MarkChanged();
            return true;
        }
    }
    for (int entry = 0; entry < entryCount; ++entry) {
        if (focus == m_entries[entry].text || focus == m_entries[entry].spin) {
            StepEntry(static_cast<Entry>(entry), direction);
            return true;
        }
    }
    for (int mode = 0; mode < SortModeCount(); ++mode) {
        if (focus == m_sortButtons[mode]) {
            // Up means the previous button. The ends hold: up on the first button keeps mode 0.
            const int next = std::clamp(GetCheckedSortMode() - direction, 0, SortModeCount() - 1);
            m_sortButtons[next]->SetValue(true);
            m_sortButtons[next]->SetFocus();
            UpdateSortControls();
            MarkChanged();
            return true;
        }
    }
    return false;
}

// ---- OptionsPanel: applying ----

bool OptionsPanel::ApplyControls() {
    // ValidateEntries works on these strings, so the texts are copied before it runs.
    for (NumberField& field : m_entries)
        field.value = field.text->GetValue();
    const bool valid = ValidateEntries(false);
    // Shows the numbers in the form the check gave them; a wrong entry keeps the text the user
    // typed.
    for (NumberField& field : m_entries)
        field.text->ChangeValue(field.value);
    if (!valid)
        return true;
    // The reverse of ShowValues: index 7 gives 20 - 7 = 13 matches.
    m_values.matches = 20 - m_matches->GetSelection();
    m_values.linesPerTicket = 14 - m_linesPerTicket->GetSelection();
    m_values.sortMode = GetCheckedSortMode();
    // A list without a selection returns -1, which is stored as 0.
    for (int mode = 0; mode < 4; ++mode)
        m_values.sortDetails[mode] = std::max(m_details[mode]->GetSelection(), 0);
    m_values.notation = std::max(m_notation->GetSelection(), 0);
    ApplyOptions();
    m_apply->Disable();
    m_ok->SetFocus();
    return false;
}

// Logs only the first applied change; m_changeLogged is cleared when the controls are loaded.
void OptionsPanel::LogOnce(const wxString& line) {
    if (m_changeLogged)
        return;
    logmessage(line);
    m_changeLogged = true;
}

// Writes m_values to the document, but does nothing if no value differs, so pressing OK without a
// change doesn't mark the document as modified.
void OptionsPanel::ApplyOptions() {
    TipsDocument& doc = *m_document;
    const Values& v = m_values;
    const bool matchesChanged = v.matches != doc.iMatches;
    const bool sizeChanged = matchesChanged || v.lines != doc.iLines;
    const bool othersChanged = v.linesPerTicket != doc.iLinesPerTicket || v.rounds != doc.iRounds ||
                               v.unsuccessfulTries != doc.iUnsuccessfulTries ||
                               v.difference != doc.iDifference || v.extraTries != doc.iExtraTries ||
                               v.notation != doc.iTipNotation;
    const bool sortChanged = v.sortMode != doc.iSortKind || v.sortDetails != doc.aiSortOptions;
    if (sizeChanged)
        doc.ClearTextImportState();
    if (!sizeChanged && !othersChanged && !sortChanged)
        return;
    // Kept so that the number of lines can be restored if ResizeMatchLines fails.
    const int oldLines = doc.iLines;
    doc.iMatches = v.matches;
    doc.iLines = v.lines;
    if (!doc.ResizeMatchLines()) {
        // Document, m_values, text and spin button all return to the old number, so none of them
        // shows lines the document doesn't have. The remaining options are still applied.
        doc.iLines = oldLines;
        m_values.lines = oldLines;
        m_entries[entryLines].value = wxString::Format("%d", oldLines);
        m_entries[entryLines].text->ChangeValue(m_entries[entryLines].value);
        m_entries[entryLines].spin->SetValue(oldLines);
        logmessage(_("The number of tips was not changed"));
    }
    doc.iLinesPerTicket = v.linesPerTicket;
    doc.iRounds = v.rounds;
    doc.iUnsuccessfulTries = v.unsuccessfulTries;
    doc.iDifference = v.difference;
    doc.iExtraTries = v.extraTries;
    doc.iSortKind = v.sortMode;
    doc.aiSortOptions = v.sortDetails;
    doc.iTipNotation = v.notation;
    // A condition can't refer to more matches than there are: after a change from 13 to 11
    // matches, a value of 13 becomes 11.
    for (int condition = 0; condition < 5; ++condition)
        doc.aiCondEquals[condition] = std::min(doc.aiCondEquals[condition], doc.iMatches);
    // The frame is to be fitted again only if the number of matches changed and there is no
    // distribution yet.
    if (auto* view = dynamic_cast<TipsView*>(doc.GetFirstView());
        view && matchesChanged && !doc.bHasDistribution)
        view->layout.bFitFrame = true;
    // From here on other parts react to the document, so all options have to be set before this
    // point.
    doc.Modify(true);
    doc.RecountAfterLoad();
    doc.RefreshToolWindows();
    doc.ClearStatusText();
    LogOnce(wxString::Format(_("%s: options changed"), doc.GetUserReadableName()));
}

// Sets the lists and buttons to the given values and returns whether anything differed. The
// numbers are only prepared in the value strings; OnDefault copies them to the text fields.
// Nothing is applied to the document or the defaults.
bool OptionsPanel::ResetControls(const Values& values) {
    bool changed = false;
    if (m_matches->GetSelection() != 20 - values.matches ||
        m_linesPerTicket->GetSelection() != 14 - values.linesPerTicket ||
        GetCheckedSortMode() != values.sortMode || m_notation->GetSelection() != values.notation) {
        changed = true;
        selectclamped(m_matches, 20 - values.matches);
        selectclamped(m_linesPerTicket, 14 - values.linesPerTicket);
        CheckSortButton(values.sortMode);
        selectclamped(m_notation, values.notation);
    }
    for (int mode = 0; mode < 4; ++mode) {
        if (m_details[mode]->GetSelection() != values.sortDetails[mode]) {
            selectclamped(m_details[mode], values.sortDetails[mode]);
            changed = true;
        }
    }
    // The present texts are needed for the comparison, before the strings are overwritten below.
    for (NumberField& field : m_entries)
        field.value = field.text->GetValue();
    // A wrong entry counts as a difference, without a message, since it is about to be replaced
    // anyway. The check also writes the present numbers to m_values, which the comparisons after
    // it rely on.
    if (!ValidateEntries(true) || m_values.lines != values.lines ||
        m_values.rounds != values.rounds ||
        m_values.unsuccessfulTries != values.unsuccessfulTries ||
        m_values.difference != values.difference || m_values.extraTries != values.extraTries)
        changed = true;
    const std::array<int, entryCount> numbers{values.lines, values.rounds, values.unsuccessfulTries,
                                              values.difference, values.extraTries};
    for (int entry = 0; entry < entryCount; ++entry)
        m_entries[entry].value = wxString::Format("%d", numbers[entry]);
    return changed;
}

// For a document the target is the program's current defaults; the defaults panel overrides this
// with the initial values of Values.
bool OptionsPanel::ResetToDefaults() {
    return ResetControls(FromDefaults(wxGetApp().Calculator().defaults));
}

// ---- OptionsPanel: events ----

void OptionsPanel::OnOk(wxCommandEvent&) {
    // iRefreshOrigin names this window while its options are applied. A value of -1 is left alone,
    // and the defaults panel has no document to mark.
    const bool origin = m_document && m_document->iRefreshOrigin != -1;
    if (origin)
        m_document->iRefreshOrigin = idOptionsWindow;
    const bool invalid = ApplyControls();
    // Cleared only if it still holds this window's mark, so a value set by someone else in the
    // meantime survives.
    if (origin && m_document->iRefreshOrigin == idOptionsWindow)
        m_document->iRefreshOrigin = 0;
    if (!invalid)
        m_frame->Close(false);
}

void OptionsPanel::OnApply(wxCommandEvent&) {
    ApplyControls();
}

// Puts the default values into the controls without applying them; that still takes OK or Apply.
void OptionsPanel::OnDefault(wxCommandEvent&) {
    const bool applyWasEnabled = m_apply->IsEnabled();
    const bool changed = ResetToDefaults();
    for (NumberField& field : m_entries) {
        // Sends no event, so the spin button and the Apply button are updated by hand in what
        // follows.
        field.text->ChangeValue(field.value);
        long value = 0;
        if (field.value.ToLong(&value))
            field.spin->SetValue(static_cast<int>(value));
    }
    if (changed) {
        UpdateSortControls();
        m_apply->Enable();
    } else {
        // Nothing differed, so Apply keeps its earlier state; it stays enabled if changes were
        // already waiting.
        m_apply->Enable(applyWasEnabled);
    }
    m_ok->SetFocus();
}

void OptionsPanel::OnCancel(wxCommandEvent&) {
    m_frame->Close(false);
}

void OptionsPanel::OnSelectionChanged(wxCommandEvent&) {
    UpdateSortControls();
    MarkChanged();
}

// Follows the typing without any message. While the text is incomplete or out of range, the spin
// button keeps its last value.
void OptionsPanel::OnTextChanged(wxCommandEvent& event) {
    for (int entry = 0; entry < entryCount; ++entry) {
        NumberField& field = m_entries[entry];
        if (event.GetId() != textIds[entry])
            continue;
        if (const std::optional<int> value = ::CheckEntry(
                field.text->GetValue(), RangeOf(static_cast<Entry>(entry)), decimalcomma()))
            field.spin->SetValue(*value);
    }
    MarkChanged();
}

void OptionsPanel::OnSpin(wxSpinEvent& event) {
    for (int entry = 0; entry < entryCount; ++entry)
        if (event.GetId() == spinIds[entry])
            StepAfterSpin(event, [this, entry](int direction) {
                StepEntry(static_cast<Entry>(entry), direction);
            });
}

// The window's keys go before the main frame's shortcuts: the page keys step, Delete and
// Backspace edit the focused field.
void OptionsPanel::OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool modifier = event.HasAnyModifiers() || event.ShiftDown();
    if ((key == WXK_F1 || key == WXK_HELP) && !modifier) {
        getcmnapp()->ShowHelp(helpcommand());
        return;
    }
    // Catches a sort mode that changed without an update, before the visible list is used for
    // stepping or for Tab.
    if (GetCheckedSortMode() != m_shownDetail)
        UpdateSortControls();
    if (!modifier) {
        switch (key) {
        case WXK_UP:
        case WXK_PAGEUP:
        case WXK_DOWN:
        case WXK_PAGEDOWN:
            // If the focused control can't be stepped, the key continues on its normal way below.
            if (StepFocusedControl(key == WXK_UP || key == WXK_PAGEUP ? 1 : -1)) {
                UpdateSortControls();
                return;
            }
            break;
        case WXK_ESCAPE:
            m_frame->Close(false);
            return;
        case WXK_DELETE:
        case WXK_BACK:
            // To the field, not on to the frame.
            event.Skip();
            event.StopPropagation();
            return;
        default:
            break;
        }
    }
    if (key == WXK_TAB && HandleTab(event))
        return;
    // Acts on the tool tips of the whole program, which are enabled afterwards whatever their
    // state was before.
    wxToolTip::Enable(false);
    wxToolTip::Enable(true);
    event.Skip();
}

// Leads Tab from the notation to the checked sort button, from there to the visible detail list,
// and back with Shift. Any other move returns false and is left to the normal navigation, as are
// Ctrl and Alt combinations.
bool OptionsPanel::HandleTab(const wxKeyEvent& event) {
    if (event.ControlDown() || event.AltDown())
        return false;
    const bool backwards = event.ShiftDown();
    const wxWindow* focus = FindFocus();
    wxRadioButton* checked = m_sortButtons[GetCheckedSortMode()];
    // The focus must not be null: a null pointer would match a slot of the array that has no
    // button.
    if (std::find(m_sortButtons.begin(), m_sortButtons.end(), focus) != m_sortButtons.end() &&
        focus) {
        if (backwards)
            m_notation->SetFocus();
        else
            m_details[m_shownDetail]->SetFocus();
        return true;
    }
    if (focus == m_notation && !backwards) {
        checked->SetFocus();
        return true;
    }
    if (focus == m_details[m_shownDetail] && backwards) {
        checked->SetFocus();
        return true;
    }
    return false;
}

// ---- DefaultOptionsPanel ----

void DefaultOptionsPanel::RefreshValues() {
    UpdateSortControls();
}

// Writes all values without comparing them first, unlike the version for a document, then informs
// the main frame so that windows showing defaults can follow.
void DefaultOptionsPanel::ApplyOptions() {
    DocumentDefaults& d = wxGetApp().Calculator().defaults;
    d.iMatches = m_values.matches;
    d.iLines = m_values.lines;
    d.iLinesPerTicket = m_values.linesPerTicket;
    d.iRounds = m_values.rounds;
    d.iUnsuccessfulTries = m_values.unsuccessfulTries;
    d.iDifference = m_values.difference;
    d.iExtraTries = m_values.extraTries;
    d.iSortKind = m_values.sortMode;
    d.aiSortOptions = m_values.sortDetails;
    d.iTipNotation = m_values.notation;
    UpdateSortControls();
    if (g_frame)
        g_frame->RefreshDefaultsWindows(idOptionsWindow);
    LogOnce(_("default options changed"));
}

// Compares with the values a new Values object has, not with the stored defaults, which are the
// very thing edited here.
bool DefaultOptionsPanel::ResetToDefaults() {
    return ResetControls(Values{});
}

int DefaultOptionsPanel::GetLinesPerTicket() const {
    return wxGetApp().Calculator().defaults.iLinesPerTicket;
}

// Clears the main frame's pointer to this window, which would otherwise remain after the window is
// destroyed.
void DefaultOptionsPanel::PrepareClose() {
    if (g_frame)
        g_frame->pDefaultOptionsFrame = nullptr;
}
