// The grid of check boxes in which the user chooses the extra marks of a ticket format: per
// ticket before tickets are printed (print mode), or the marks' defaults in the format editor
// (defaults mode). It works on its own copy of the groups; in a group with the one-of-group
// rule at most one mark is chosen per ticket. Fifteen marks and twenty tickets show at a time.
#pragma once

#include <vector>
#include <wx/dialog.h>

#include "vrt/model/formats/extramarks.h"

class TicketFormatDocument;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;

class ExtraMarksPrintDialog : public wxDialog {
public:
    // Ends with 1 (OK) or -1 (Cancel).
    ExtraMarksPrintDialog(const wxString& title, wxWindow* parent, ArrayOfEMGs& groups, int tickets,
                          TicketFormatDocument* document, bool defaultsMode,
                          const wxPoint& position);

    bool Show(bool show = true) override;

    // The chosen values of every mark for every ticket; valid until the dialog is destroyed.
    const ArrayOfEMGs& WorkingGroups() const { return workingGroups; }
    // The index of the group shown, -1 without groups.
    int ChosenGroup() const {
        return currentGroup < workingGroups.size() ? static_cast<int>(currentGroup) : -1;
    }

    static constexpr int rowsShown = 15;
    static constexpr int columnsShown = 20;

private:
    enum Ids {
        idOk = 0,
        idDefault = 2,
        idUp = 4,
        idDown = 5,
        idPrevious = 6,
        idNext = 7,
        idGroups = 8,
        idFirstAll = 9,
        idFirstCell = 24,
    };

    void BuildControls(bool pageButtons);
    void AddButtonRow(wxSizer* sizer, const std::vector<wxButton*>& buttons);
    wxButton* AddButton(int id, const wxString& label, const wxString& tip);
    ExtraMark* MarkOfRow(int row) const;
    bool TicketExists(int column) const;
    wxString ShortLabel(ExtraMark& mark) const;

    void dostorecells();
    void doemchoicegroup();
    void dorefresh();
    void RefreshRows();
    void RefreshColumns();
    void RefreshValues();
    void doresetdefaults();
    void dook();
    void ChooseGroup(unsigned group);

    void OnGroup(wxCommandEvent& event);
    void OnPage(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    unsigned currentGroup = 0;
    const bool defaultsMode;
    ArrayOfEMGs& callerGroups;
    ArrayOfEMGs workingGroups;
    ArrayOfExtraMarks* currentMarks = nullptr;
    TicketFormatDocument* document;
    const int numberOfTickets;
    int numberOfMarks = 0;
    int firstMark = 0;
    int firstTicket = 0;
    int labelledFirstMark = -1;
    int labelledFirstTicket = -1;
    wxStaticText* groupLabel = nullptr;
    wxChoice* groupList = nullptr;
    std::vector<wxStaticText*> rowLabels;
    std::vector<wxStaticText*> columnLabels;
    std::vector<wxCheckBox*> cellBoxes;
    std::vector<wxCheckBox*> allBoxes;
    int shownColumns = 0;
    int shownRows = 0;
    wxButton* upButton = nullptr;
    wxButton* downButton = nullptr;
    wxButton* previousButton = nullptr;
    wxButton* nextButton = nullptr;
    int labelWidth = 0;
    bool initialising = true;
};
