/*
 * Edits a working copy of a format's extra-mark groups, and writes it to the document's
 * `editGroups` on Apply and OK. Data goes two ways: `dostorefields` takes the fields into the
 * current group and mark, `dorefresh` fills lists, fields and button states from them. A handler
 * that makes another group or mark current therefore stores first, then changes the working copy,
 * then refreshes and redraws; deleting a group is the exception and stores nothing. `marking`
 * holds whether there are unapplied changes, and with that decides between OK and Apply as the
 * default button.
 */
#include "vrt/gui/formats/extramarksdlg.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/standardbuttons.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/ticketformatdoc.h"

// The event handlers are bound last, after the lists and fields have been filled, so the texts set
// while opening do not arrive in `OnText` as changes.
ExtraMarksDialog::ExtraMarksDialog(const wxString& title, wxWindow* parent,
                                   TicketFormatDocument* document, const wxPoint& position)
    : wxDialog(parent, wxID_ANY, title, position, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      document(document), working(document, document->groups) {
    wxBusyCursor busy;
    // `editextramarks` submits `editGroups` however the dialog ends, so they must start equal to
    // the format's groups; otherwise a Cancel without any Apply would submit whatever they held
    // before.
    set_em_g_array(document->editGroups, document->groups);
    BuildControls();
    // The group list is filled only here. Later `dorefresh` sets just its selection, so each
    // handler that adds, deletes, moves or renames a group has to correct the list's entry itself.
    for (const auto& group : working.groups)
        groupList->Append(group->name);
    if (working.CurrentGroup())
        groupList->SetSelection(0);
    dorefresh(false);
    marking.Start(4);
    dosetbuttonlabels();
    if (working.MarkCount() > 0)
        markName->SetFocus();
    else
        FindWindow(idNewGroup)->SetFocus();

    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { dochangechoice(groupList, true); }, idGroupList);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { dochangechoice(markList, false); }, idMarkList);
    Bind(wxEVT_BUTTON, &ExtraMarksDialog::OnNewGroup, this, idNewGroup);
    Bind(wxEVT_BUTTON, &ExtraMarksDialog::OnDeleteGroup, this, idDeleteGroup);
    Bind(wxEVT_BUTTON, &ExtraMarksDialog::OnMoveGroup, this, idGroupUp, idGroupDown);
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent&) {
            if (working.CurrentGroup() && dostorefields(false))
                MarkChanged();
        },
        idOneOfGroup);
    Bind(wxEVT_BUTTON, &ExtraMarksDialog::OnNewMark, this, idNewMark);
    Bind(wxEVT_BUTTON, &ExtraMarksDialog::OnDeleteMark, this, idDeleteMark);
    Bind(wxEVT_BUTTON, &ExtraMarksDialog::OnMoveMark, this, idMarkUp, idMarkDown);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { dook(); }, idOk);
    // Cancel leaves `editGroups` as the last Apply made them, so it drops only what was edited
    // after that.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(-1); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { doapply(); }, idApply);
    // Bound without an id, for all three spin buttons; `OnSpin` finds the value from the event's
    // id.
    Bind(wxEVT_SPIN_UP, &ExtraMarksDialog::OnSpin, this);
    Bind(wxEVT_SPIN_DOWN, &ExtraMarksDialog::OnSpin, this);
    Bind(wxEVT_TEXT, &ExtraMarksDialog::OnText, this);
    Bind(wxEVT_CHAR_HOOK, &ExtraMarksDialog::oncharhook, this);
}

// The fields go first: they know the entries that are freed with the dialog.
ExtraMarksDialog::~ExtraMarksDialog() {
    DestroyChildren();
}

int ExtraMarksDialog::ChosenGroup() const {
    return groupList->GetSelection();
}

int ExtraMarksDialog::ChosenMark() const {
    return markList->GetSelection();
}

wxButton* ExtraMarksDialog::AddButton(int id, const wxString& label, const wxString& tip) {
    auto* button = new wxButton(this, id, label);
    labelstandardbutton(*button);
    if (!tip.empty())
        button->SetToolTip(tip);
    return button;
}

// A name or value row: the label takes two shares, the field one, then the spin button or the
// space of one.
wxSizer* ExtraMarksDialog::Row(wxWindow* label, wxWindow* field, wxWindow* spin) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 2, wxALIGN_CENTRE_VERTICAL);
    row->Add(field, 1, wxALIGN_CENTRE_VERTICAL);
    // Reads the first entry's spin button even for a row without one, so the value entries must
    // have their controls before the first row is built.
    const int spinWidth = valueEntries[0]->GetSpinButton()->GetBestSize().x;
    // The spacer is as wide as a spin button with its left border of 2, so the name fields end in
    // the same column as the value fields.
    if (spin)
        row->Add(spin, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 2);
    else
        row->AddSpacer(spinWidth + 2);
    return row;
}

void ExtraMarksDialog::BuildControls() {
    // These arrays run parallel to `valueEntries`: index 0 is the top, 1 the left, 2 the size.
    // `dostorefields` and `RefreshMarkPart` rely on the same order.
    const std::array<wxString, 3> labels{translatetext(astrSidePrompt[0]),
                                         translatetext(astrSidePrompt[3]),
                                         translatetext(strSizeOfX)};
    const std::array<FormatRange, 3> ranges{extraMarkPlaceRange, extraMarkPlaceRange,
                                            extraMarkSizeRange};
    const std::array<int, 3> steps{10, 10, 5};
    const std::array<int, 3> largeSteps{50, 50, 20};
    for (std::size_t i = 0; i < 3; ++i) {
        valueEntries[i] =
            std::make_unique<NumberEntry>(0, labels[i], ranges[i].min, ranges[i].max, steps[i],
                                          largeSteps[i], 2, 100, true, wxString());
        const int index = static_cast<int>(i);
        // The ids count on from the first: fields 16, 17, 18 and spin buttons 7050, 7051, 7052.
        // `OnSpin` subtracts `idFirstSpin` to get the index back, so the ids must stay
        // consecutive.
        valueEntries[i]->AttachControls(new ExtraMarkValueCtrl(this, idFirstValue + index),
                                        new wxSpinButton(this, idFirstSpin + index,
                                                         wxDefaultPosition, wxDefaultSize,
                                                         wxSP_VERTICAL | wxSP_ARROW_KEYS));
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const auto section = [&](const wxString& text) {
        sizer->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALL, 10);
    };
    const auto line = [&] {
        sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    };
    const auto row = [&](wxSizer* content) {
        sizer->Add(content, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    };
    const auto listRow = [&](wxWindow* label, wxWindow* list) {
        auto* content = new wxBoxSizer(wxHORIZONTAL);
        content->Add(label, 1, wxALIGN_CENTRE_VERTICAL);
        content->Add(list, 1, wxALIGN_CENTRE_VERTICAL);
        row(content);
    };
    // With a share of 0 the buttons keep their own width; with 1, as in the bottom row, they
    // divide the row evenly.
    const auto buttonRow = [&](std::initializer_list<wxButton*> buttons, int share) {
        auto* content = new wxBoxSizer(wxHORIZONTAL);
        for (wxButton* button : buttons)
            content->Add(button, share, wxLEFT | wxRIGHT, 6);
        row(content);
    };

    sizer->AddSpacer(10);
    section(_("A group contains the extra marks that belong together:"));
    groupLabel = new wxStaticText(this, wxID_ANY, _("&Group:"));
    groupLabel->SetToolTip(_("Choose from the list the group of extra marks you want to edit."));
    groupList = new wxChoice(this, idGroupList);
    listRow(groupLabel, groupList);
    sizer->AddSpacer(8);
    buttonRow(
        {AddButton(idNewGroup, "++", _("Create a new group of extra marks")),
         AddButton(idDeleteGroup, "--", _("Delete the current group of extra marks")),
         AddButton(idGroupUp, "<<", _("Move the current group of extra marks up the list")),
         AddButton(idGroupDown, ">>", _("Move the current group of extra marks down the list"))},
        0);
    line();
    section(_("Specify the values of the group:"));
    groupNameLabel = new wxStaticText(this, wxID_ANY, _("&Name of the group:"));
    groupName = new ExtraMarkValueCtrl(this, idGroupName);
    row(Row(groupNameLabel, groupName, nullptr));
    oneOfGroup =
        new wxCheckBox(this, idOneOfGroup, _("&Only one extra mark of the group can be chosen"));
    auto* boxRow = new wxBoxSizer(wxHORIZONTAL);
    boxRow->Add(oneOfGroup);
    row(boxRow);
    line();
    line();
    sizer->AddSpacer(10);
    section(_("These are the extra marks of the current group:"));
    markLabel = new wxStaticText(this, wxID_ANY, _("&Extra Mark:"));
    markLabel->SetToolTip(_("Choose from the list the extra mark you want to edit."));
    markList = new wxChoice(this, idMarkList);
    listRow(markLabel, markList);
    sizer->AddSpacer(8);
    buttonRow({AddButton(idNewMark, "+", _("Create a new extra mark")),
               AddButton(idDeleteMark, "-", _("Delete the current extra mark")),
               AddButton(idMarkUp, "<", _("Move the current extra mark up the list")),
               AddButton(idMarkDown, ">", _("Move the current extra mark down the list"))},
              0);
    line();
    section(_("Specify the values of the extra mark (in millimetre):"));
    markNameLabel = new wxStaticText(this, wxID_ANY, _("Na&me:"));
    markName = new ExtraMarkValueCtrl(this, idMarkName);
    row(Row(markNameLabel, markName, nullptr));
    for (std::size_t i = 0; i < 3; ++i) {
        NumberEntry& entry = *valueEntries[i];
        valueLabels[i] = new wxStaticText(this, wxID_ANY, entry.GetShownLabel());
        row(Row(valueLabels[i], entry.GetTextCtrl(), entry.GetSpinButton()));
    }
    line();
    sizer->AddSpacer(9);
    okButton = AddButton(idOk, _("* o&k *"), _("applies all changes, closes the window"));
    applyButton = AddButton(idApply, _("* a&pply *"), _("applies all changes"));
    buttonRow(
        {okButton, AddButton(wxID_CANCEL, _("Cancel"), translatetext(strEscapeHelpS)), applyButton},
        1);
    sizer->AddSpacer(10);
    // Comes before the sizer is fitted, because the window's size is computed from the minimum
    // sizes set here.
    FitNameFields();
    SetSizerAndFit(sizer);
}

// The name fields are wide enough for every name of the groups and their marks, within a quarter
// of the screen's width; a longer name scrolls in its field.
void ExtraMarksDialog::FitNameFields() {
    int widest = 0;
    for (const auto& group : working.groups) {
        widest = std::max(widest, groupName->GetTextExtent(group->name).x);
        for (const auto& mark : group->marks)
            widest = std::max(widest, markName->GetTextExtent(mark->name).x);
    }
    // On a display with a usable width of 1920 the limit is 480: names that need 300 give a field
    // of 300, names that need 600 give one of 480.
    const int most = wxDisplay(this).GetClientArea().width / 4;
    const int width = std::min(groupName->GetSizeFromTextSize(widest).x, most);
    // Widens only, a field never gets narrower than its present minimum. Both fields get the same
    // width, taken from the names present when the dialog opens.
    for (ExtraMarkValueCtrl* field : {groupName, markName})
        field->SetMinSize(wxSize(std::max(width, field->GetMinSize().x), -1));
}

// Takes the fields into the current group and mark, and returns false only if a value of the mark
// is refused. The group's name and check box are stored before that test and stay stored even
// then; without a group there is nothing to store and the result is true.
bool ExtraMarksDialog::dostorefields(bool skipMark) {
    ExtraMarkGroup* group = working.CurrentGroup();
    if (!group)
        return true;
    group->name = groupName->GetValue();
    group->oneOfGroup = oneOfGroup->GetValue() ? 1 : 0;
    // This is how a typed name reaches the list: at the next store, not while typing.
    if (groupList->GetString(working.currentGroup) != group->name)
        groupList->SetString(working.currentGroup, group->name);
    ExtraMark* mark = working.CurrentMark();
    if (!mark || skipMark)
        return true;
    // All values are checked before the first one is assigned, so a refused value leaves the mark
    // entirely as it was, its name included.
    if (!docheckvalues())
        return false;
    mark->name = markName->GetValue();
    mark->top = valueEntries[0]->GetAcceptedValue();
    mark->left = valueEntries[1]->GetAcceptedValue();
    mark->size = valueEntries[2]->GetAcceptedValue();
    if (markList->GetString(working.currentMark) != mark->name)
        markList->SetString(working.currentMark, mark->name);
    return true;
}

// The first refused value has shown its message; the later ones are not looked at.
bool ExtraMarksDialog::docheckvalues() {
    // A disabled field belongs to no mark and is empty, so it is not checked.
    for (const auto& entry : valueEntries)
        if (entry->GetTextCtrl()->IsEnabled() && !entry->isok())
            return false;
    return true;
}

// The order matters: `dofillmarkchoice` may make another mark current, and both `RefreshMarkPart`
// and `EnableControls` read the current mark after it. `withLabels` also brings the OK and Apply
// buttons in line with `marking`.
void ExtraMarksDialog::dorefresh(bool withLabels) {
    RefreshGroupPart();
    dofillmarkchoice();
    RefreshMarkPart();
    EnableControls();
    if (withLabels)
        dosetbuttonlabels();
}

void ExtraMarksDialog::RefreshGroupPart() {
    const ExtraMarkGroup* group = working.CurrentGroup();
    groupList->SetSelection(group ? static_cast<int>(working.currentGroup) : wxNOT_FOUND);
    // The index counts from 0 and the label from 1: the first of three groups shows as 1/3.
    groupLabel->SetLabel(
        group ? wxString::Format(_("&Group %u/%u"), working.currentGroup + 1, working.GroupCount())
              : _("&Group:"));
    // Set before the field, because `SetValue` raises a text event at once; `OnText` then finds
    // the field equal to the stored name and does not take it for a change.
    storedGroupName = group ? group->name : wxString();
    groupName->SetValue(storedGroupName);
    oneOfGroup->SetValue(group && group->oneOfGroup);
}

// Only for another group's marks: the current mark then is the first.
void ExtraMarksDialog::dofillmarkchoice() {
    const ArrayOfExtraMarks* marks = working.CurrentMarks();
    // The marks are recognised by the address of their array. Within one group it stays the same,
    // so the current mark is kept and the list is not refilled; the handlers that add, delete or
    // move a mark edit its entries themselves.
    if (marks == listedMarks)
        return;
    markList->Clear();
    for (std::size_t i = 0; marks && i < marks->size(); ++i)
        markList->Append((*marks)[i]->name);
    working.SelectMark(0);
    listedMarks = marks;
}

// The value texts reach their fields through the validators; that is no change of the user's.
void ExtraMarksDialog::RefreshMarkPart() {
    const ExtraMark* mark = working.CurrentMark();
    markList->SetSelection(mark ? static_cast<int>(working.currentMark) : wxNOT_FOUND);
    markLabel->SetLabel(mark ? wxString::Format(_("&Extra Mark %u/%u"), working.currentMark + 1,
                                                working.MarkCount())
                             : _("&Extra Mark:"));
    storedMarkName = mark ? mark->name : wxString();
    markName->SetValue(storedMarkName);
    const std::array<int, 3> values{mark ? mark->top : 0, mark ? mark->left : 0,
                                    mark ? mark->size : 0};
    // `OnText` has a stored text to compare for the two names only, so filling a value field
    // counts as a change there. The flag from before the loop is put back after it, which keeps
    // real unapplied changes marked.
    const bool changed = marking.changed;
    for (std::size_t i = 0; i < 3; ++i) {
        // Without a mark the fields are empty instead of showing a zero, while the spin buttons
        // are set to 0.
        valueEntries[i]->TransferText(mark ? valueEntries[i]->ValueString(values[i]) : wxString());
        valueEntries[i]->GetSpinButton()->SetValue(values[i]);
    }
    marking.changed = changed;
}

void ExtraMarksDialog::EnableControls() {
    const bool groups = working.CurrentGroup() != nullptr;
    const bool marks = working.CurrentMark() != nullptr;
    // The button for a new mark needs only a group, so it is in this set. The one for a new group
    // is in neither set and stays enabled, so that a format without groups can get its first.
    for (wxWindow* window : {static_cast<wxWindow*>(groupLabel), static_cast<wxWindow*>(groupList),
                             FindWindow(idDeleteGroup), static_cast<wxWindow*>(groupNameLabel),
                             static_cast<wxWindow*>(groupName), static_cast<wxWindow*>(oneOfGroup),
                             FindWindow(idNewMark)})
        window->Enable(groups);
    FindWindow(idGroupUp)->Enable(working.CanMoveGroup(-1));
    FindWindow(idGroupDown)->Enable(working.CanMoveGroup(1));
    for (wxWindow* window : {static_cast<wxWindow*>(markLabel), static_cast<wxWindow*>(markList),
                             FindWindow(idDeleteMark), static_cast<wxWindow*>(markNameLabel),
                             static_cast<wxWindow*>(markName)})
        window->Enable(marks);
    for (std::size_t i = 0; i < 3; ++i) {
        valueLabels[i]->Enable(marks);
        valueEntries[i]->Enable(marks);
    }
    FindWindow(idMarkUp)->Enable(working.CanMoveMark(-1));
    FindWindow(idMarkDown)->Enable(working.CanMoveMark(1));
}

// The button that Enter triggers carries the stars.
void ExtraMarksDialog::dosetbuttonlabels() {
    if (!marking.Update())
        return;
    // Apply is enabled only while changes are shown as pending. `doenter` reads that state, so
    // Enter in a value or name field does the same as the default button.
    const bool changed = marking.Shown();
    applyButton->Enable(changed);
    okButton->SetLabel(changed ? _("o&k") : _("* o&k *"));
    applyButton->SetLabel(changed ? _("* a&pply *") : _("a&pply"));
    (changed ? applyButton : okButton)->SetDefault();
}

// Updates the buttons at once. Handlers that end in `dorefresh(true)` may set the flag alone,
// since the refresh updates the buttons too.
void ExtraMarksDialog::MarkChanged() {
    marking.changed = true;
    dosetbuttonlabels();
}

// Switching groups or marks stores the fields but is no change of its own.
void ExtraMarksDialog::dochangechoice(wxChoice* list, bool isGroupList) {
    // The list already shows the new choice, but the working copy still has the old entry as
    // current, so the store below writes the fields to the entry they belong to.
    const unsigned previous = isGroupList ? working.currentGroup : working.currentMark;
    // Read before the store, which may rewrite an entry of this same list.
    const int selection = list->GetSelection();
    const bool stored = dostorefields(false);
    if (selection < 0 || static_cast<unsigned>(selection) == previous)
        return;
    if (!stored) {
        // A refused value keeps the old entry current, so the list must go back to it; otherwise
        // it would name another entry than the fields show.
        list->SetSelection(static_cast<int>(previous));
        return;
    }
    marking.refreshing = true;
    // Only the current index changes here. For another group `dorefresh` then sees a different
    // mark array, refills the mark list and starts with the first mark.
    if (isGroupList)
        working.SelectGroup(static_cast<unsigned>(selection));
    else
        working.SelectMark(static_cast<unsigned>(selection));
    dorefresh(false);
    RedrawViews();
    marking.refreshing = false;
}

void ExtraMarksDialog::doapply() {
    // A refused value ends this before anything is copied, so `editGroups` never receive a
    // half-accepted state.
    if (!dostorefields(false))
        return;
    // Apply is disabled further down once nothing is pending, and a disabled button cannot keep
    // the keyboard focus, so OK takes it beforehand.
    if (FindFocus() == applyButton)
        okButton->SetFocus();
    set_em_g_array(document->editGroups, working.groups);
    marking.changed = false;
    marking.refreshing = true;
    dorefresh(false);
    // Cleared once more, since the refresh sends field texts through `OnText`; the buttons are
    // then labelled from a clear flag.
    marking.changed = false;
    marking.refreshing = false;
    dosetbuttonlabels();
    storedGroupName = groupName->GetValue();
    storedMarkName = markName->GetValue();
    RedrawViews();
}

void ExtraMarksDialog::dook() {
    // A refused value keeps the dialog open, with nothing copied.
    if (!dostorefields(false))
        return;
    set_em_g_array(document->editGroups, working.groups);
    EndModal(1);
}

void ExtraMarksDialog::doenter() {
    if (applyButton->IsEnabled())
        doapply();
    else
        dook();
}

// The id is remembered before the store: a second click after a refused store goes through.
bool ExtraMarksDialog::dofieldclick(int id) {
    // Further clicks into the field clicked last pass without a store, so the caret can be placed
    // freely. If field 16 holds a refused text, a first click into 17 is swallowed and the next
    // one into 17 ends here. The start value -1 is no field's id, so the very first click does
    // store.
    if (id == clickedField)
        return true;
    clickedField = id;
    if (!dostorefields(false))
        return false;
    RedrawViews();
    return true;
}

void ExtraMarksDialog::RedrawViews() {
    // While the dialog runs, the document's `shownGroups` point to the working copy, so this makes
    // edits visible before they are applied.
    document->RefreshViews();
}

// Gives 0 to 2 for a value field, and -1 for any other window or for null, as when nothing has the
// focus.
int ExtraMarksDialog::ValueIndex(const wxWindow* window) const {
    for (std::size_t i = 0; i < valueEntries.size(); ++i)
        if (window == valueEntries[i]->GetTextCtrl())
            return static_cast<int>(i);
    return -1;
}

void ExtraMarksDialog::OnNewGroup(wxCommandEvent&) {
    // The new group becomes the current one and the fields are refilled, so pending input has to
    // be stored first; a refused value stops the creation.
    if (working.CurrentGroup() && !dostorefields(false))
        return;
    if (!working.NewGroup(_("Group%d"), _("unnamed%d"))) {
        wxBell();
        return;
    }
    // The list gets the name at its end, so its indices match the working copy only while
    // `NewGroup` puts the group last.
    groupList->Append(working.CurrentGroup()->name);
    groupList->SetSelection(static_cast<int>(working.currentGroup));
    MarkChanged();
    dorefresh(true);
    // Stores the freshly filled fields back, so that the new group and its mark hold what the
    // fields show.
    dostorefields(false);
    RedrawViews();
    groupName->SetFocus();
}

// Deleted at once, without a store or a question.
void ExtraMarksDialog::OnDeleteGroup(wxCommandEvent&) {
    if (!working.CurrentGroup())
        return;
    // The list entry goes first, while `currentGroup` still is the index of the deleted group.
    groupList->Delete(working.currentGroup);
    working.DeleteGroup();
    // Cleared here because, with no group left, a null mark array would equal the reset
    // `listedMarks` and `dofillmarkchoice` would return without touching the list.
    markList->Clear();
    // Forgets the address, so that the next group's marks are listed even if their array should
    // lie where the deleted one did.
    listedMarks = nullptr;
    marking.changed = true;
    dorefresh(true);
    RedrawViews();
    // Without a group the button for deleting is disabled, so the focus goes to the one that still
    // works.
    if (!working.CurrentGroup())
        FindWindow(idNewGroup)->SetFocus();
}

void ExtraMarksDialog::OnMoveGroup(wxCommandEvent& event) {
    // The handler is bound to the id range from `idGroupUp` to `idGroupDown`, so any id but the
    // first means down.
    const int by = event.GetId() == idGroupUp ? -1 : 1;
    if (!working.CanMoveGroup(by) || !dostorefields(false))
        return;
    // After the move `currentGroup` is the group's new place, and only the two exchanged entries
    // of the list differ. Moving the group at index 2 up rewrites entries 2 and 1.
    const unsigned from = working.currentGroup;
    working.MoveGroup(by);
    groupList->SetString(from, working.groups[from]->name);
    groupList->SetString(working.currentGroup, working.CurrentGroup()->name);
    marking.changed = true;
    dorefresh(true);
    // At either end the button for that direction is disabled, so the focus goes to the opposite
    // one. In the middle it stays, and the group can be moved on with the same button.
    if (working.currentGroup == 0)
        FindWindow(idGroupDown)->SetFocus();
    else if (working.currentGroup + 1 == working.GroupCount())
        FindWindow(idGroupUp)->SetFocus();
}

void ExtraMarksDialog::OnNewMark(wxCommandEvent&) {
    if (!working.CurrentGroup() || !dostorefields(false))
        return;
    if (!working.NewMark(_("unnamed%d"))) {
        wxBell();
        return;
    }
    // The array is still the listed one, so `dofillmarkchoice` will not refill the list and the
    // new entry has to be added here.
    markList->Append(working.CurrentMark()->name);
    markList->SetSelection(static_cast<int>(working.currentMark));
    MarkChanged();
    dorefresh(true);
    dostorefields(false);
    RedrawViews();
    markName->SetFocus();
}

// The group's fields are stored; the mark's own are not checked, it goes.
void ExtraMarksDialog::OnDeleteMark(wxCommandEvent&) {
    if (!working.CurrentMark() || !dostorefields(true))
        return;
    // As with groups, the entry is removed before `DeleteMark` can change the current index.
    markList->Delete(working.currentMark);
    working.DeleteMark();
    marking.changed = true;
    dorefresh(true);
    RedrawViews();
    // The group stays when its last mark goes; groups without marks are removed only after the
    // dialog has closed.
    if (!working.CurrentMark())
        FindWindow(idNewMark)->SetFocus();
}

void ExtraMarksDialog::OnMoveMark(wxCommandEvent& event) {
    const int by = event.GetId() == idMarkUp ? -1 : 1;
    if (!working.CanMoveMark(by) || !dostorefields(false)) {
        wxBell();
        return;
    }
    const unsigned from = working.currentMark;
    working.MoveMark(by);
    const ArrayOfExtraMarks& marks = *working.CurrentMarks();
    // The list is not refilled for the same array, so the names of the two exchanged places are
    // rewritten here.
    markList->SetString(from, marks[from]->name);
    markList->SetString(working.currentMark, marks[working.currentMark]->name);
    marking.changed = true;
    dorefresh(true);
    if (working.currentMark == 0)
        FindWindow(idMarkDown)->SetFocus();
    else if (working.currentMark + 1 == working.MarkCount())
        FindWindow(idMarkUp)->SetFocus();
}

void ExtraMarksDialog::OnSpin(wxSpinEvent& event) {
    // Id 7051 gives index 1. An id below 7050 turns into a huge unsigned number, so the one
    // comparison that follows rejects ids on both sides of the range.
    const auto index = static_cast<std::size_t>(event.GetId() - idFirstSpin);
    if (index >= valueEntries.size())
        return;
    // The order counts: the step changes the field's text, the store takes it into the mark, and
    // only then can the redraw show it. `index` is captured by value, so the function does not
    // depend on this handler's local variable.
    StepAfterSpin(event, [this, index](int direction) {
        valueEntries[index]->StepValue(direction, false);
        MarkChanged();
        dostorefields(false);
        RedrawViews();
    });
}

// Typing neither stores nor redraws; a name typed back to its stored text is no change.
void ExtraMarksDialog::OnText(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == idGroupName && groupName->GetValue() == storedGroupName)
        return;
    if (id == idMarkName && markName->GetValue() == storedMarkName)
        return;
    // Value fields have no stored text to compare with, so each of their text events counts as a
    // change; `RefreshMarkPart` undoes that for its own filling.
    MarkChanged();
}

void ExtraMarksDialog::oncharhook(wxKeyEvent& event) {
    // The dialog gets a key here before the focused control does. A return without `Skip` consumes
    // it; `Skip` at the end passes it on, which is how Enter in a name field reaches
    // `DialogValueCtrl`.
    const int key = event.GetKeyCode();
    if ((key == WXK_F1 || key == WXK_HELP) && !event.ShiftDown() && !event.AltDown() &&
        !event.RawControlDown()) {
        wxGetApp().ShowHelp("Extra Marks");
        return;
    }
    if (key == WXK_END || key == WXK_HOME)
        return;
    const wxWindow* focus = FindFocus();
    if (const int index = ValueIndex(focus); index >= 0) {
        NumberEntry& entry = *valueEntries[static_cast<std::size_t>(index)];
        // The entry may handle a key without altering the text, so only a difference from this
        // copy counts as a change.
        const wxString before = entry.GetTextCtrl()->GetValue();
        if (entry.OnKey(event)) {
            if (entry.GetTextCtrl()->GetValue() != before)
                MarkChanged();
            dostorefields(false);
            RedrawViews();
            return;
        }
    }
    for (const auto& entry : valueEntries)
        if (focus == entry->GetSpinButton() && (key == WXK_PAGEUP || key == WXK_PAGEDOWN)) {
            // Page Up steps upwards and Page Down downwards, with true as the second argument
            // where `OnSpin` passes false.
            entry->StepValue(key == WXK_PAGEUP ? 1 : -1, true);
            MarkChanged();
            return;
        }
    // Tab leaves the field, so the input is stored first; a refused value consumes the key and the
    // focus stays. Shift+Tab is treated alike, while Tab with Control is passed on without a
    // store.
    if (key == WXK_TAB && !event.RawControlDown()) {
        if (!dostorefields(false))
            return;
        RedrawViews();
    }
    removetooltips();
    event.Skip();
}

void EMG_removeemptygroups(ArrayOfEMGs& groups, wxWindow* parent) {
    // The removal itself returns the names, as the groups are no longer there when the message is
    // put together.
    const std::vector<wxString> removed = removeemptygroups(groups);
    if (!removed.empty())
        wxMessageBox(emptygroupsmessage(removed), strDocProgramName, wxOK, parent);
}

void editextramarks(TicketFormatDocument& document, wxWindow* parent, const wxPoint& position,
                    ExtraMarksDialog*& open) {
    document.setdisplay(1);
    // `open` is set before the modal loop starts, so code that runs during it can reach the dialog
    // through the caller's pointer.
    open = new ExtraMarksDialog(translatetext(strFeFrameTitle), parent, &document, position);
    document.shownGroups = &open->WorkingGroups();
    open->ShowModal();
    // Must come before the dialog is deleted, because the pointer leads into its working copy.
    document.shownGroups = &document.groups;
    // Runs after Cancel as well as after OK, since the result of `ShowModal` is not looked at:
    // what counts is the content of `editGroups`. It comes before the submit, so the command is
    // made from groups that all have marks.
    EMG_removeemptygroups(document.editGroups, parent);
    document.SubmitExtraMarksCommand();
    document.setdisplay(0);
    delete open;
    open = nullptr;
}
