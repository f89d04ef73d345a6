/*
 * Runs the modal dialog for the numbers printed on tickets, with the format's drawing following
 * the input. Values pass from the controls into workingData, which the drawing shows while the
 * dialog is open, and from there into the document's editNumbering on apply or ok. Once the dialog
 * has closed, editticketnumbers submits editNumbering as one command, so several applies make a
 * single undo step. `marking` records whether there are changes not yet applied, which decides
 * between apply and ok as the default button.
 */
#include "vrt/gui/formats/ticketnumbersdlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/standardbuttons.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/ticketformatdoc.h"

TicketNumbersDialog::TicketNumbersDialog(const wxString& title, wxWindow* parent,
                                         TicketFormatDocument* document, const wxPoint& position)
    : wxDialog(parent, wxID_ANY, title, position, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      workingData(document->numbering), document(document) {
    wxBusyCursor busy;
    // Starts out equal to the document's value, so that a Cancel without any apply leaves no
    // difference to submit.
    document->editNumbering = document->numbering;
    BuildControls();
    dosetcontrols();
    // This call and the two fields filled when the dialog shows are no change.
    marking.Start(3);
    EnableControls();
    dosetbuttonlabels();
    printBox->SetFocus();

    // The handlers use the controls and entries, so they are bound only after BuildControls has
    // made them.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { docontrol(); }, idPrint);
    // The two ids are the ends of a range, so idFormat must not be smaller than idFontSize.
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { docontrol(); }, idFontSize, idFormat);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { dook(); }, idOk);
    // The result -1, like the 1 of dook, is not used by editticketnumbers, which goes by the
    // numbering values instead.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(-1); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { doapply(); }, idApply);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { doresetdefaults(); }, idDefault);
    Bind(wxEVT_SPIN_UP, &TicketNumbersDialog::onspin, this);
    Bind(wxEVT_SPIN_DOWN, &TicketNumbersDialog::onspin, this);
    Bind(wxEVT_TEXT, &TicketNumbersDialog::ontext, this, idFirstValue, idFirstValue + 1);
    Bind(wxEVT_CHAR_HOOK, &TicketNumbersDialog::oncharhook, this);
}

// The fields go first: they know the entries that are freed with the dialog.
TicketNumbersDialog::~TicketNumbersDialog() {
    DestroyChildren();
}

wxButton* TicketNumbersDialog::AddButton(int id, const wxString& label, const wxString& tip) {
    auto* button = new wxButton(this, id, label);
    labelstandardbutton(*button);
    button->SetToolTip(tip);
    return button;
}

void TicketNumbersDialog::BuildControls() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Label and control share the free width 2 to 1; a null spin leaves its place out, as in the
    // rows of the two choices.
    const auto row = [&](wxWindow* label, wxWindow* control, wxWindow* spin) {
        auto* content = new wxBoxSizer(wxHORIZONTAL);
        content->Add(label, 2, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 5);
        content->Add(control, 1, wxALIGN_CENTRE_VERTICAL);
        if (spin)
            content->Add(spin, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 2);
        sizer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    };
    const auto buttonRow = [&](wxButton* left, wxButton* right) {
        auto* content = new wxBoxSizer(wxHORIZONTAL);
        content->Add(left, 1, wxLEFT | wxRIGHT, 6);
        content->Add(right, 1, wxLEFT | wxRIGHT, 6);
        sizer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    };

    sizer->AddSpacer(10);
    printBox = new wxCheckBox(this, idPrint, _("P&rint the numbers of the tickets."));
    sizer->Add(printBox, 0, wxLEFT | wxRIGHT, 10);
    sizer->AddSpacer(12);
    fontSizeLabel = new wxStaticText(this, wxID_ANY, _("Font &Size"));
    fontSizeChoice = new wxChoice(this, idFontSize);
    // The items must run without gaps from the minimum upwards, because ReadControls works out the
    // size from the item's position.
    for (int points = numberingFontRange.min; points <= numberingFontRange.max; ++points)
        fontSizeChoice->Append(wxString::Format("%d pt", points));
    row(fontSizeLabel, fontSizeChoice, nullptr);
    formatLabel = new wxStaticText(this, wxID_ANY, _("&Format"));
    formatChoice = new wxChoice(this, idFormat);
    // The position of an item is the value kept in workingData.format: 0 for "123" and 1 for
    // "123/456". Reordering the items would change the meaning of stored formats.
    formatChoice->Append("123");
    formatChoice->Append("123/456");
    row(formatLabel, formatChoice, nullptr);
    // Entry 0 belongs to workingData.top and entry 1 to workingData.left; dosetcontrols and
    // ReadControls rely on this order.
    const std::array<wxString, 2> labels{translatetext(astrSidePrompt[0]),
                                         translatetext(astrSidePrompt[3])};
    for (std::size_t i = 0; i < 2; ++i) {
        valueEntries[i] = std::make_unique<NumberEntry>(10, labels[i], numberingPlaceRange.min,
                                                        numberingPlaceRange.max, 10, 50, 2, 100,
                                                        true, wxString());
        // Added to both first ids, so each of them needs two consecutive numbers. onspin subtracts
        // idFirstSpin again to find the entry.
        const int index = static_cast<int>(i);
        auto* field = new TicketNumbersTextCtrl(this, idFirstValue + index);
        auto* spin = new wxSpinButton(this, idFirstSpin + index, wxDefaultPosition, wxDefaultSize,
                                      wxSP_VERTICAL | wxSP_ARROW_KEYS);
        valueEntries[i]->AttachControls(field, spin);
        entryLabels[i] = new wxStaticText(this, wxID_ANY, valueEntries[i]->GetShownLabel());
        row(entryLabels[i], field, spin);
    }
    sizer->AddSpacer(8);
    sizer->AddSpacer(9);
    okButton = AddButton(idOk, _("* o&k *"), _("applies all changes, closes the window"));
    applyButton = AddButton(idApply, _("* a&pply *"), _("applies all changes"));
    buttonRow(okButton, AddButton(wxID_CANCEL, _("Cancel"), translatetext(strEscapeHelpS)));
    sizer->AddSpacer(4);
    buttonRow(applyButton, AddButton(idDefault, _("&default"), translatetext(strDefaultHelpS)));
    sizer->AddSpacer(10);
    SetSizerAndFit(sizer);
}

// A change of a control: the working copy follows when both values are accepted, and the
// format's drawing in any case.
void TicketNumbersDialog::docontrol() {
    marking.changed = true;
    EnableControls();
    dosetbuttonlabels();
    // Both entries have to pass because ReadControls takes over all controls at once, not just the
    // changed one.
    if (valueEntries[0]->isok() && valueEntries[1]->isok())
        ReadControls();
    Redraw();
}

// Values outside the choices show as the nearest item.
void TicketNumbersDialog::dosetcontrols() {
    printBox->SetValue(workingData.print != 0);
    fontSizeChoice->SetSelection(fontsizeitem(workingData.fontSize));
    formatChoice->SetSelection(numberformatitem(workingData.format));
    const std::array<int, 2> values{workingData.top, workingData.left};
    for (std::size_t i = 0; i < 2; ++i) {
        valueEntries[i]->TransferText(valueEntries[i]->ValueString(values[i]));
        valueEntries[i]->GetSpinButton()->SetValue(values[i]);
    }
}

// The button that Enter triggers carries the stars.
void TicketNumbersDialog::dosetbuttonlabels() {
    if (!marking.Update())
        return;
    const bool changed = marking.Shown();
    // doenter reads this enabled state to choose between applying and closing, so it has to agree
    // with the default button set below.
    applyButton->Enable(changed);
    okButton->SetLabel(changed ? _("o&k") : _("* o&k *"));
    applyButton->SetLabel(changed ? _("* a&pply *") : _("a&pply"));
    (changed ? applyButton : okButton)->SetDefault();
}

void TicketNumbersDialog::EnableControls() {
    // An unticked box disables the other controls but does not clear them. ReadControls still
    // takes their values, so they are kept for the next time the box is ticked.
    const bool print = printBox->GetValue();
    for (wxWindow* window :
         {static_cast<wxWindow*>(fontSizeLabel), static_cast<wxWindow*>(fontSizeChoice),
          static_cast<wxWindow*>(formatLabel), static_cast<wxWindow*>(formatChoice)})
        window->Enable(print);
    for (std::size_t i = 0; i < 2; ++i) {
        entryLabels[i]->Enable(print);
        valueEntries[i]->Enable(print);
    }
}

// Callers check both entries with isok() first, since the accepted values are read here without
// another test.
void TicketNumbersDialog::ReadControls() {
    workingData.print = printBox->GetValue() ? 1 : 0;
    // Item 0 is the smallest size: with a minimum of 6, item 3 would give 9 points.
    workingData.fontSize = fontSizeChoice->GetSelection() + numberingFontRange.min;
    workingData.format = formatChoice->GetSelection();
    workingData.top = valueEntries[0]->GetAcceptedValue();
    workingData.left = valueEntries[1]->GetAcceptedValue();
}

// Each entry shows its own message; the first refusal ends the check.
bool TicketNumbersDialog::TakeValues() {
    if (!valueEntries[0]->isok() || !valueEntries[1]->isok())
        return false;
    ReadControls();
    return true;
}

void TicketNumbersDialog::Redraw() {
    // The views show workingData here because editticketnumbers has pointed the document's
    // shownNumbering at it.
    document->RefreshViews();
}

void TicketNumbersDialog::doapply() {
    if (!TakeValues())
        return;
    // The apply button is about to be disabled, and a disabled button that holds the focus would
    // leave the keyboard without a target.
    if (FindFocus() == applyButton)
        okButton->SetFocus();
    // `numbering` and the undo history stay as they are until the dialog closes. A Cancel after
    // this point therefore does not take back what was applied: editNumbering still differs and is
    // submitted.
    document->editNumbering = workingData;
    marking.changed = false;
    dosetcontrols();
    // Cleared a second time because refilling the text fields can send text events, and ontext
    // marks the dialog again.
    marking.changed = false;
    dosetbuttonlabels();
    Redraw();
}

void TicketNumbersDialog::dook() {
    if (!TakeValues())
        return;
    document->editNumbering = workingData;
    EndModal(1);
}

// While changes are marked, Enter applies them and leaves the dialog open; the next Enter closes
// it.
void TicketNumbersDialog::doenter() {
    if (applyButton->IsEnabled())
        doapply();
    else
        dook();
}

// Nothing to do, and nothing marked, when the copy holds the defaults already.
void TicketNumbersDialog::doresetdefaults() {
    if (!setticketnumberingdefaultdata(workingData, false))
        return;
    dosetcontrols();
    // The defaults are so far only in the working copy, so they count as a change that apply or ok
    // has yet to take over.
    marking.changed = true;
    EnableControls();
    dosetbuttonlabels();
    Redraw();
}

// A click on another field than the last one first takes both values, so that what was typed shows
// in the drawing. The id is remembered even when a value is refused, so a second click on the same
// field returns true without a new check.
bool TicketNumbersDialog::dofieldclick(int id) {
    if (id == clickedField)
        return true;
    clickedField = id;
    if (!TakeValues())
        return false;
    Redraw();
    return true;
}

int TicketNumbersDialog::ValueIndex(const wxWindow* window) const {
    for (std::size_t i = 0; i < valueEntries.size(); ++i)
        if (window == valueEntries[i]->GetTextCtrl())
            return static_cast<int>(i);
    return -1;
}

void TicketNumbersDialog::onspin(wxSpinEvent& event) {
    // An id below idFirstSpin gives a negative difference, which the cast turns into a very large
    // number, so the one comparison below rejects ids on either side of the range.
    const auto index = static_cast<std::size_t>(event.GetId() - idFirstSpin);
    if (index >= valueEntries.size())
        return;
    // `index` is captured by value, so the step does not depend on this handler's variables and
    // can also run after it has returned.
    StepAfterSpin(event, [this, index](int direction) {
        valueEntries[index]->StepValue(direction, false);
        docontrol();
    });
}

// Typing marks the dialog; the working copy follows at the next taking of the values.
void TicketNumbersDialog::ontext(wxCommandEvent&) {
    marking.changed = true;
    dosetbuttonlabels();
}

// This hook sees a key before the focused control does, and a return without event.Skip() keeps
// the key from it. The tests run from special to general: help, the number fields, the spin
// buttons, then Tab, with whatever is left passed on at the end.
void TicketNumbersDialog::oncharhook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if ((key == WXK_F1 || key == WXK_HELP) && !event.ShiftDown() && !event.AltDown() &&
        !event.RawControlDown()) {
        wxGetApp().ShowHelp("Ticket Numbers");
        return;
    }
    if (key == WXK_END || key == WXK_HOME)
        return;
    const wxWindow* focus = FindFocus();
    if (const int index = ValueIndex(focus); index >= 0) {
        NumberEntry& entry = *valueEntries[static_cast<std::size_t>(index)];
        // Kept to tell whether the key altered the text: a key that the entry handles without a
        // change must not mark the dialog or cause a redraw.
        const wxString before = entry.GetTextCtrl()->GetValue();
        if (entry.OnKey(event)) {
            if (entry.GetTextCtrl()->GetValue() != before)
                docontrol();
            return;
        }
    }
    for (const auto& entry : valueEntries)
        if (focus == entry->GetSpinButton() && (key == WXK_PAGEUP || key == WXK_PAGEDOWN)) {
            entry->StepValue(key == WXK_PAGEUP ? 1 : -1, true);
            marking.changed = true;
            dosetbuttonlabels();
            return;
        }
    if (key == WXK_TAB && !event.RawControlDown()) {
        // With a refused value Tab is not passed on, so the focus stays in the field. Accepted
        // values are drawn before the focus moves.
        if (!TakeValues())
            return;
        Redraw();
    }
    removetooltips();
    // Lets the toolkit do its own part, such as moving the focus on Tab.
    event.Skip();
}

void editticketnumbers(TicketFormatDocument& document, wxWindow* parent, const wxPoint& position,
                       TicketNumbersDialog*& open) {
    // Set before the dialog opens and put back to 0 after it; each switch of the mode redraws the
    // views.
    document.setdisplay(3);
    open = new TicketNumbersDialog(translatetext(strFeFrameTitle), parent, &document, position);
    // From here on the document points into the dialog. The pointer has to go back to `numbering`
    // before the dialog is deleted, or the next redraw would read freed memory.
    document.shownNumbering = &open->workingData;
    open->ShowModal();
    document.shownNumbering = &document.numbering;
    // Follows the reset of shownNumbering, so that a redraw caused by the command shows the
    // document's own value.
    document.submitticknumbcommand();
    document.setdisplay(0);
    delete open;
    // The caller's pointer is cleared with the dialog, so that it does not refer to a deleted
    // window.
    open = nullptr;
}
