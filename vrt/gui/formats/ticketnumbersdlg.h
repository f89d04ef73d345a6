// The format editor's dialog for the ticket numbers of a format: whether the number of each
// ticket is printed, its font size, its form and its place. It works on a copy that the
// format's drawing shows meanwhile; OK and Apply write it into the document's `editNumbering`,
// from which the editor makes one undoable command once the dialog has closed.
#pragma once

#include <array>
#include <memory>
#include <wx/dialog.h>

#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/formats/dialogvaluectrl.h"
#include "vrt/model/formats/formatdialogs.h"

class TicketFormatDocument;
class TicketNumbersDialog;
class wxButton;
class wxCheckBox;
class wxChoice;

using TicketNumbersTextCtrl = DialogValueCtrl<TicketNumbersDialog>;

class TicketNumbersDialog : public wxDialog {
public:
    // Ends with 1 after OK and -1 after Cancel.
    TicketNumbersDialog(const wxString& title, wxWindow* parent, TicketFormatDocument* document,
                        const wxPoint& position);
    ~TicketNumbersDialog() override;

    // Enter in a value field: applies while Apply is enabled, else OK.
    void doenter();
    // A click into field `id`; false when it must not reach the field.
    bool dofieldclick(int id);

    // What the format's drawing shows while the dialog is open.
    TicketNumberingData workingData;

    enum Ids {
        idPrint = 1,
        idFontSize = 2,
        idFormat = 3,
        idOk = 6,
        idApply = 7,
        idDefault = 8,
        idFirstValue = 9,
        idFirstSpin = 7050,
    };

private:
    void BuildControls();
    wxButton* AddButton(int id, const wxString& label, const wxString& tip);

    void docontrol();
    void dosetcontrols();
    void dosetbuttonlabels();
    void EnableControls();
    void ReadControls();
    bool TakeValues();
    void Redraw();
    void doapply();
    void dook();
    void doresetdefaults();
    int ValueIndex(const wxWindow* window) const;

    void onspin(wxSpinEvent& event);
    void ontext(wxCommandEvent& event);
    void oncharhook(wxKeyEvent& event);

    TicketFormatDocument* document;
    int clickedField = -1;
    // top, left
    std::array<std::unique_ptr<NumberEntry>, 2> valueEntries;
    ChangeMarking marking;

    wxCheckBox* printBox = nullptr;
    wxStaticText* fontSizeLabel = nullptr;
    wxStaticText* formatLabel = nullptr;
    wxChoice* fontSizeChoice = nullptr;
    wxChoice* formatChoice = nullptr;
    std::array<wxStaticText*, 2> entryLabels{};
    wxButton* okButton = nullptr;
    wxButton* applyButton = nullptr;
};

// The format editor's use of the dialog: while it runs, the format's drawing shows its working
// copy (display mode 3) and `open` names it; afterwards what was applied becomes one undoable
// command.
void editticketnumbers(TicketFormatDocument& document, wxWindow* parent, const wxPoint& position,
                       TicketNumbersDialog*& open);
