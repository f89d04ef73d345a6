// The format editor's dialog in which the extra-mark groups of a format are created, renamed,
// deleted and reordered, and the marks of a group named and placed. It edits a deep copy of the
// format's groups; Apply and OK copy it into the document's `editGroups`, from which the editor
// makes one undoable command once the dialog has closed.
#pragma once

#include <array>
#include <memory>
#include <wx/dialog.h>

#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/formats/dialogvaluectrl.h"
#include "vrt/model/formats/formatdialogs.h"

class TicketFormatDocument;
class ExtraMarksDialog;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;

using ExtraMarkValueCtrl = DialogValueCtrl<ExtraMarksDialog>;

class ExtraMarksDialog : public wxDialog {
public:
    // Ends with 1 after OK and -1 after Cancel.
    ExtraMarksDialog(const wxString& title, wxWindow* parent, TicketFormatDocument* document,
                     const wxPoint& position);
    ~ExtraMarksDialog() override;

    // The selected index in the group and in the mark list, wxNOT_FOUND for none.
    int ChosenGroup() const;
    int ChosenMark() const;
    // The groups as the dialog edits them; what the format's drawing shows meanwhile.
    const ArrayOfEMGs& WorkingGroups() const { return working.groups; }

    // Enter in a field: applies while Apply is enabled, else stores and closes as OK.
    void doenter();
    // A click into field `id`; false when it must not reach the field.
    bool dofieldclick(int id);

    // The controls' own ids.
    enum Ids {
        idNewGroup = 0,
        idDeleteGroup = 1,
        idGroupUp = 2,
        idGroupDown = 3,
        idOneOfGroup = 4,
        idNewMark = 5,
        idDeleteMark = 6,
        idMarkUp = 7,
        idMarkDown = 8,
        idOk = 9,
        idApply = 11,
        idGroupList = 12,
        idMarkList = 13,
        idGroupName = 14,
        idMarkName = 15,
        idFirstValue = 16,
        idFirstSpin = 7050,
    };

private:
    void BuildControls();
    wxSizer* Row(wxWindow* label, wxWindow* field, wxWindow* spin);
    wxButton* AddButton(int id, const wxString& label, const wxString& tip);

    bool dostorefields(bool skipMark);
    bool docheckvalues();
    void dorefresh(bool withLabels);
    void RefreshGroupPart();
    void dofillmarkchoice();
    void RefreshMarkPart();
    void EnableControls();
    void dosetbuttonlabels();
    void MarkChanged();
    void dochangechoice(wxChoice* list, bool groupList);
    void doapply();
    void dook();
    void RedrawViews();
    int ValueIndex(const wxWindow* window) const;

    void OnNewGroup(wxCommandEvent& event);
    void OnDeleteGroup(wxCommandEvent& event);
    void OnMoveGroup(wxCommandEvent& event);
    void OnNewMark(wxCommandEvent& event);
    void OnDeleteMark(wxCommandEvent& event);
    void OnMoveMark(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnText(wxCommandEvent& event);
    void oncharhook(wxKeyEvent& event);

    TicketFormatDocument* document;
    ExtraMarksWorkingCopy working;
    const ArrayOfExtraMarks* listedMarks = nullptr;
    int clickedField = -1;
    wxString storedGroupName;
    wxString storedMarkName;
    // top, left, size
    std::array<std::unique_ptr<NumberEntry>, 3> valueEntries;
    ChangeMarking marking;

    wxStaticText* groupLabel = nullptr;
    wxChoice* groupList = nullptr;
    wxStaticText* groupNameLabel = nullptr;
    ExtraMarkValueCtrl* groupName = nullptr;
    wxCheckBox* oneOfGroup = nullptr;
    wxStaticText* markLabel = nullptr;
    wxChoice* markList = nullptr;
    wxStaticText* markNameLabel = nullptr;
    ExtraMarkValueCtrl* markName = nullptr;
    std::array<wxStaticText*, 3> valueLabels{};
    wxButton* okButton = nullptr;
    wxButton* applyButton = nullptr;
};

// Removes the groups without marks from `groups` and names them in a message box over `parent`.
void EMG_removeemptygroups(ArrayOfEMGs& groups, wxWindow* parent);

// The format editor's use of the dialog: while it runs, the format's drawing shows its working
// copy (display mode 1) and `open` names it; afterwards the groups without marks go, named in a
// message over `parent`, and what was applied becomes one undoable command.
void editextramarks(TicketFormatDocument& document, wxWindow* parent, const wxPoint& position,
                    ExtraMarksDialog*& open);
