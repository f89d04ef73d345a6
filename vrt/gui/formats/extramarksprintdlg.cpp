/*
 * Lays a grid of check boxes over a private copy of the mark groups, one row per mark and, from
 * two tickets on, one column per ticket beside the "All" column. The controls are created once;
 * paging or choosing a group moves firstMark, firstTicket and currentMarks, and dorefresh fills
 * the same boxes anew. Ticks in ticket boxes may exist in the controls alone until dostorecells
 * writes them back, so it runs before those positions change. OK in defaults mode copies the
 * result to the caller's groups; in print mode the caller reads WorkingGroups.
 */
#include "vrt/gui/formats/extramarksprintdlg.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/app/standardbuttons.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/ticketformatdoc.h"

namespace {

// Hidden rows and columns keep their place: the dialog is fitted once, to all it can show.
constexpr int keep = wxRESERVE_SPACE_EVEN_IF_HIDDEN;

} // namespace

// The caller's groups are held by reference and must outlive the dialog; zero or negative tickets
// count as one. initialising stays true throughout, so the refresh made here sets labels and
// leaves the boxes' values to Show.
ExtraMarksPrintDialog::ExtraMarksPrintDialog(const wxString& title, wxWindow* parent,
                                             ArrayOfEMGs& groups, int tickets,
                                             TicketFormatDocument* document, bool defaultsMode,
                                             const wxPoint& position)
    : wxDialog(parent, wxID_ANY, title, position, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      defaultsMode(defaultsMode), callerGroups(groups), document(document),
      numberOfTickets(std::max(tickets, 1)) {
    wxBusyCursor busy;
    set_em_g_array(workingGroups, groups);
    std::size_t largest = 0;
    for (auto& group : workingGroups) {
        for (auto& mark : group->marks)
            mark->tag = 0; // every label is made from the current name
        // The same rows serve each group, so the largest one decides: groups of 4 and 9 marks give
        // nine rows, 4 and 22 give fifteen and the page buttons.
        largest = std::max(largest, group->marks.size());
    }
    EMG_createdlgem(workingGroups, numberOfTickets);
    shownColumns = std::min(numberOfTickets, columnsShown);
    shownRows = std::min(static_cast<int>(largest), rowsShown);
    BuildControls(largest > static_cast<std::size_t>(rowsShown));
    // Eight box widths match the 8 to 1 shares of label and box in the row sizers: boxes 20 pixels
    // wide allow labels of 160. This has to come before the first refresh, because with 0
    // ShortLabel would cut each name to "..." and keep that.
    labelWidth = shownRows > 0 ? 8 * allBoxes[0]->GetBestSize().x : 0;
    GetSizer()->SetSizeHints(this);
    if (!defaultsMode)
        Centre();
    doresetdefaults();
    wxWindow* ok = FindWindow(idOk);
    ok->SetFocus();
    SetDefaultItem(ok);

    Bind(wxEVT_CHOICE, &ExtraMarksPrintDialog::OnGroup, this, idGroups);
    // The id range 4 to 7 covers up, down, previous and next, so these four ids must stay
    // adjacent.
    Bind(wxEVT_BUTTON, &ExtraMarksPrintDialog::OnPage, this, idUp, idNext);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { dook(); }, idOk);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(-1); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            groupList->SetSelection(0);
            // This has to come before doresetdefaults, which goes to mark 0 without clearing
            // labelledFirstMark: from the first page of another group the old names would stay.
            doemchoicegroup();
            doresetdefaults();
        },
        idDefault);
    Bind(wxEVT_CHECKBOX, &ExtraMarksPrintDialog::OnCheckBox, this);
    Bind(wxEVT_CHAR_HOOK, &ExtraMarksPrintDialog::OnCharHook, this);
}

bool ExtraMarksPrintDialog::Show(bool show) {
    const bool changed = wxDialog::Show(show);
    if (show) {
        initialising = false;
        // Sets the tickets from the marks' own values before the boxes are first filled. Each
        // later Show(true) does so again and replaces choices made for single tickets.
        EMG_resetdlgem(workingGroups);
        dorefresh();
    }
    return changed;
}

wxButton* ExtraMarksPrintDialog::AddButton(int id, const wxString& label, const wxString& tip) {
    auto* button = new wxButton(this, id, label);
    labelstandardbutton(*button);
    button->SetToolTip(tip);
    return button;
}

void ExtraMarksPrintDialog::AddButtonRow(wxSizer* sizer, const std::vector<wxButton*>& buttons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : buttons)
        row->Add(button, 1, wxLEFT | wxRIGHT, 6);
    sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
}

void ExtraMarksPrintDialog::BuildControls(bool pageButtons) {
    // With one ticket the "All" box is the whole choice: no header or ticket columns are built,
    // and cellBoxes and columnLabels stay empty, which other methods test for.
    const bool grid = numberOfTickets > 1;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                defaultsMode ? _("Specify the default values\nof the Extra Marks:")
                                             : _("Specify which Extra Marks\nshall be printed:")),
               0, wxALL, 10);
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->AddSpacer(8);
    auto* groupRow = new wxBoxSizer(wxHORIZONTAL);
    groupLabel = new wxStaticText(this, wxID_ANY, _("&Group %u/%u"));
    groupLabel->SetToolTip(_("Choose from the list the group of extra marks."));
    groupList = new wxChoice(this, idGroups);
    for (const auto& group : workingGroups)
        groupList->Append(group->name);
    if (!workingGroups.empty())
        groupList->SetSelection(0);
    groupRow->Add(groupLabel, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 2);
    groupRow->Add(groupList, 1, wxALL, 2);
    sizer->Add(groupRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    sizer->AddSpacer(8);
    sizer->AddSpacer(10);

    // Entry 0 belongs to the header and is null without one, so the label of row r is at r + 1 in
    // both layouts.
    rowLabels.push_back(grid ? new wxStaticText(this, wxID_ANY, _("Ticket")) : nullptr);
    if (grid) {
        auto* header = new wxBoxSizer(wxHORIZONTAL);
        header->Add(rowLabels[0], 8, wxALIGN_CENTRE_VERTICAL);
        for (int c = 0; c <= shownColumns; ++c) {
            columnLabels.push_back(new wxStaticText(this, wxID_ANY, _("All"), wxDefaultPosition,
                                                    wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL));
            header->Add(columnLabels.back(), 1, wxALIGN_CENTRE_VERTICAL | keep);
            if (c == 0)
                header->AddSpacer(5);
        }
        sizer->Add(header, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
        sizer->AddSpacer(10);
    }
    for (int r = 0; r < shownRows; ++r) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        rowLabels.push_back(new wxStaticText(this, wxID_ANY, _("Ticket")));
        row->Add(rowLabels.back(), 8, wxALIGN_CENTRE_VERTICAL | keep);
        // Fifteen rows use the ids 9 to 23, just below idFirstCell at 24. More rows would run into
        // the cell ids, and OnCheckBox could not tell the two kinds apart.
        allBoxes.push_back(new wxCheckBox(this, idFirstAll + r, ""));
        row->Add(allBoxes.back(), 1, wxALIGN_CENTRE_VERTICAL | keep);
        if (grid) {
            row->AddSpacer(5);
            for (int c = 0; c < shownColumns; ++c) {
                // The id carries row and column: with 20 columns, row 2 and column 3 give 24 + 43
                // = 67. The box has the same offset, 43, in cellBoxes.
                cellBoxes.push_back(new wxCheckBox(this, idFirstCell + r * shownColumns + c, ""));
                row->Add(cellBoxes.back(), 1, wxALIGN_CENTRE_VERTICAL | keep);
            }
        }
        sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    }

    std::vector<wxButton*> pages;
    if (pageButtons) {
        upButton = AddButton(idUp, _("up"), _("shows previous extra marks"));
        downButton = AddButton(idDown, _("down"), _("shows next extra marks"));
        pages = {upButton, downButton};
    }
    if (numberOfTickets > columnsShown) {
        previousButton = AddButton(idPrevious, "<<", _("shows previous tickets"));
        nextButton = AddButton(idNext, ">>", _("shows next tickets"));
        pages.push_back(previousButton);
        pages.push_back(nextButton);
    }
    if (!pages.empty()) {
        sizer->AddSpacer(10);
        AddButtonRow(sizer, pages);
    }

    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->AddSpacer(10);
    wxButton* ok = AddButton(idOk, _("* o&k *"),
                             defaultsMode ? _("applies all changes, closes the window")
                                          : _("continues the printing process"));
    std::vector<wxButton*> ends{
        AddButton(wxID_CANCEL, _("Cancel"),
                  defaultsMode ? translatetext(strEscapeHelpS) : _("stops printing"))};
    if (!defaultsMode)
        ends.push_back(
            AddButton(idDefault, _("&default"), _("resets all extra marks to the default values")));
    if (defaultsMode || grid) {
        ends.insert(ends.begin(), ok);
        AddButtonRow(sizer, ends);
    } else {
        AddButtonRow(sizer, {ok});
        sizer->AddSpacer(5);
        AddButtonRow(sizer, ends);
    }
    sizer->AddSpacer(10);
    SetSizer(sizer);
}

// Turns a visible row into a mark of the current page: with 20 marks and firstMark 15, row 4 is
// mark 19 and row 5 gives null. Callers have to test for null, which also stands for no group.
ExtraMark* ExtraMarksPrintDialog::MarkOfRow(int row) const {
    const int index = firstMark + row;
    if (!currentMarks || index < 0 || index >= numberOfMarks)
        return nullptr;
    return (*currentMarks)[static_cast<std::size_t>(index)].get();
}

bool ExtraMarksPrintDialog::TicketExists(int column) const {
    return firstTicket + column < numberOfTickets;
}

// Cut to the widest label allowed, with "..." where something was cut.
wxString ExtraMarksPrintDialog::ShortLabel(ExtraMark& mark) const {
    // A nonzero tag means that text already holds the label. Measuring once per mark is enough
    // because labelWidth is fixed in the constructor.
    if (mark.tag)
        return mark.text;
    wxString label = mark.name;
    bool cut = false;
    while (!label.empty() && rowLabels.back()->GetTextExtent(label).x > labelWidth) {
        label.RemoveLast();
        cut = true;
    }
    // Two more characters make room for the dots: a name that fits as "Supers" becomes "Supe...".
    if (cut)
        label = label.Left(label.length() >= 2 ? label.length() - 2 : 0) + "...";
    mark.text = label;
    mark.tag = 1;
    return label;
}

// Stores the visible boxes under the present group, firstMark and firstTicket, so it must run
// before these change. Without the one-of-group rule, a click on a ticket box is recorded nowhere
// else.
void ExtraMarksPrintDialog::dostorecells() {
    if (cellBoxes.empty())
        return;
    for (int r = 0; r < shownRows; ++r) {
        ExtraMark* mark = MarkOfRow(r);
        for (int c = 0; mark && c < shownColumns && TicketExists(c); ++c)
            mark->ticketValues[static_cast<std::size_t>(firstTicket + c)] =
                cellBoxes[static_cast<std::size_t>(r * shownColumns + c)]->GetValue() ? 1 : 0;
    }
}

void ExtraMarksPrintDialog::ChooseGroup(unsigned group) {
    currentGroup = group;
    currentMarks = group < workingGroups.size() ? &workingGroups[group]->marks : nullptr;
    numberOfMarks = currentMarks ? static_cast<int>(currentMarks->size()) : 0;
    firstMark = 0;
    firstTicket = 0;
}

void ExtraMarksPrintDialog::doemchoicegroup() {
    dostorecells();
    // No selection is -1 and counts as group 0.
    ChooseGroup(static_cast<unsigned>(std::max(groupList->GetSelection(), 0)));
    // The new group starts at mark 0 and ticket 0 too, so without the -1 the refresh could see no
    // change and keep the old labels.
    labelledFirstMark = -1;
    labelledFirstTicket = -1;
    dorefresh();
    if (defaultsMode && document)
        document->RefreshViews();
}

void ExtraMarksPrintDialog::dorefresh() {
    RefreshRows();
    RefreshColumns();
    if (!initialising)
        RefreshValues();
    labelledFirstMark = firstMark;
    labelledFirstTicket = firstTicket;
    Layout();
}

void ExtraMarksPrintDialog::RefreshRows() {
    if (!currentMarks || firstMark == labelledFirstMark)
        return;
    groupLabel->SetLabel(
        wxString::Format(_("&Group %u/%u"), currentGroup + 1, unsigned(workingGroups.size())));
    for (int r = 0; r < shownRows; ++r) {
        wxStaticText* label = rowLabels[static_cast<std::size_t>(r + 1)];
        if (ExtraMark* mark = MarkOfRow(r)) {
            const wxString text = ShortLabel(*mark);
            // SetLabelText shows an ampersand in a mark's name as it is; SetLabel would take it
            // for a mnemonic.
            label->SetLabelText(text);
            label->SetToolTip(text != mark->name ? mark->name : wxString());
            label->Show();
        } else {
            label->SetLabel(initialising ? " " : "");
            label->Show(initialising);
        }
    }
    if (upButton) {
        upButton->Enable(firstMark > 0);
        // With 20 marks the button is enabled at firstMark 0, as 15 < 20, and disabled at 15.
        // OnPage steps without a range check and relies on this.
        downButton->Enable(firstMark + rowsShown < numberOfMarks);
    }
}

void ExtraMarksPrintDialog::RefreshColumns() {
    if (firstTicket == labelledFirstTicket || columnLabels.empty())
        return;
    for (int c = 0; c < shownColumns; ++c) {
        wxStaticText* label = columnLabels[static_cast<std::size_t>(c + 1)];
        const bool exists = TicketExists(c);
        label->SetLabel(exists ? wxString::Format("%d", firstTicket + c + 1) : wxString());
        label->Show(exists);
    }
    if (previousButton) {
        previousButton->Enable(firstTicket > 0);
        nextButton->Enable(firstTicket + columnsShown < numberOfTickets);
    }
}

// SetValue sends no check box event, so filling the grid does not lead back into OnCheckBox. Ticks
// not stored before this call are overwritten.
void ExtraMarksPrintDialog::RefreshValues() {
    for (int r = 0; r < shownRows; ++r) {
        ExtraMark* mark = MarkOfRow(r);
        wxCheckBox* all = allBoxes[static_cast<std::size_t>(r)];
        all->Show(mark != nullptr);
        if (mark)
            all->SetValue(mark->value != 0);
        for (int c = 0; c < shownColumns && !cellBoxes.empty(); ++c) {
            wxCheckBox* cell = cellBoxes[static_cast<std::size_t>(r * shownColumns + c)];
            const bool exists = mark && TicketExists(c);
            cell->Show(exists);
            if (exists)
                cell->SetValue(mark->ticketValues[static_cast<std::size_t>(firstTicket + c)] != 0);
        }
    }
}

// Leaves out dostorecells on purpose of order: the ticks still on screen would otherwise be
// written over the values just reset.
void ExtraMarksPrintDialog::doresetdefaults() {
    EMG_resetdlgemall(workingGroups);
    ChooseGroup(0);
    EMG_resetdlgem(workingGroups);
    dorefresh();
}

void ExtraMarksPrintDialog::dook() {
    // Picks up the visible page; the other pages were stored when they were left.
    dostorecells();
    if (defaultsMode) {
        EMG_resetdefault(workingGroups);
        set_em_g_array(callerGroups, workingGroups);
    }
    EndModal(1);
}

void ExtraMarksPrintDialog::OnGroup(wxCommandEvent&) {
    if (static_cast<unsigned>(groupList->GetSelection()) != currentGroup)
        doemchoicegroup();
}

void ExtraMarksPrintDialog::OnPage(wxCommandEvent& event) {
    dostorecells();
    switch (event.GetId()) {
    case idUp:
        firstMark -= rowsShown;
        dorefresh();
        // On the first page the up button is disabled, so the focus moves to its partner instead
        // of staying on a dead control. The other cases do the same at their ends.
        if (firstMark == 0)
            downButton->SetFocus();
        break;
    case idDown:
        firstMark += rowsShown;
        dorefresh();
        if (firstMark + rowsShown >= numberOfMarks)
            upButton->SetFocus();
        break;
    case idPrevious:
        firstTicket -= columnsShown;
        dorefresh();
        if (firstTicket == 0)
            nextButton->SetFocus();
        break;
    default:
        firstTicket += columnsShown;
        dorefresh();
        if (firstTicket + columnsShown >= numberOfTickets)
            previousButton->SetFocus();
        break;
    }
}

// In a one-of-group group a ticked box unticks the others of its ticket, or of every ticket for
// the "All" column; a ticked "All" box also sets every ticket of every mark to the marks' values.
void ExtraMarksPrintDialog::OnCheckBox(wxCommandEvent& event) {
    const int id = event.GetId();
    const bool oneOfGroup =
        currentGroup < workingGroups.size() && workingGroups[currentGroup]->oneOfGroup != 0;
    const bool ticked = event.IsChecked();
    if (id >= idFirstAll && id < idFirstCell) {
        // Clearing all marks first leaves at most the clicked one set, and none after unticking.
        // currentMarks cannot be null here, since oneOfGroup requires an existing group.
        if (oneOfGroup)
            for (auto& mark : *currentMarks)
                mark->value = 0;
        if (ExtraMark* mark = MarkOfRow(id - idFirstAll))
            mark->value = ticked ? 1 : 0;
        EMG_resetdlgem(workingGroups);
        dorefresh();
    } else if (id >= idFirstCell && oneOfGroup) {
        // Reverses the id made in BuildControls: 67 - 24 = 43 gives row 43 / 20 = 2 and column 43
        // % 20 = 3, which is ticket index 23 when firstTicket is 20.
        const int row = (id - idFirstCell) / shownColumns;
        const auto ticket =
            static_cast<std::size_t>(firstTicket + (id - idFirstCell) % shownColumns);
        for (auto& mark : *currentMarks)
            mark->ticketValues[ticket] = 0;
        if (ExtraMark* mark = MarkOfRow(row))
            mark->ticketValues[ticket] = ticked ? 1 : 0;
        dorefresh();
    }
    if (defaultsMode && document)
        document->RefreshViews();
}

// The char hook sees a key before the focused control does. Help keys end here; Skip passes on the
// others, so Tab, Enter and Escape keep working.
void ExtraMarksPrintDialog::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool modified = event.ShiftDown() || event.AltDown() || event.ControlDown();
    if ((key == WXK_F1 || key == WXK_HELP) && !modified) {
        wxGetApp().ShowHelp(defaultsMode ? "Default Extra Marks" : "Print Tickets");
        return;
    }
    event.Skip();
}
