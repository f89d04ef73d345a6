// The format editor: a top-level window of its own in which the user creates, opens, edits,
// saves and test-prints ticket formats. Its document manager holds one format at a time; each
// value command asks for the new value in a dialog and hands it to the format as an undoable
// command.
#pragma once

#include <vector>
#include <wx/docview.h>

#include "cmn/gui/app/cmnmenu.h"

class ExtraMarksDialog;
class ExtraMarksPrintDialog;
class FormatCanvas;
class FormatDocManager;
class TicketFormatDocument;
class TicketNumbersDialog;

// The six tips orders of a format, in the tip notation that was current when the first editor
// of the program's run was built.
const wxString& tipsordertext(int order);

// One row of a numeric command's dialog, as NumberEntry takes it.
struct NumberRow {
    wxString label;
    int value;
    int minimum;
    int maximum;
    int step;
    int largeStep;
    int decimals;
    int divisor;
    bool showRange;
    wxString unit;
};

class FormatEditorFrame : public wxDocParentFrame, public TranslatableFrame {
public:
    FormatEditorFrame(FormatDocManager* manager, wxFrame* parent, wxWindowID id,
                      const wxString& title, const wxPoint& pos, const wxSize& size);
    ~FormatEditorFrame() override;

    void applytranslatorchanges() override;

    FormatDocManager* Manager() const;
    // The open format, null while none is.
    TicketFormatDocument* Format() const;

    FormatCanvas* canvas = nullptr;
    // Set while one of the frame's commands runs.
    bool busy = false;
    // The editing dialogs while they are open, so that the drawing follows their choice.
    ExtraMarksDialog* extraMarksDialog = nullptr;
    TicketNumbersDialog* ticketNumbersDialog = nullptr;
    CmnMenu* editMenu = nullptr;
    ExtraMarksPrintDialog* defaultMarksDialog = nullptr;

    // Runs one of the frame's commands unless another one is still running.
    template <typename Work> void RunBusy(Work work) {
        if (busy)
            return;
        busy = true;
        work();
        busy = false;
    }
    // The position of the dialogs: beside the drawn ticket.
    wxPoint DialogPosition() const;

private:
    void BuildMenus();
    void BindCommands();

    void OnNewFormat(wxCommandEvent& event);
    void OnOpenFormat(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnInsertDirection(wxCommandEvent& event);
    void OnJustification(wxCommandEvent& event);
    void OnTipsOrder(wxCommandEvent& event);
    void OnOutputRatio(wxCommandEvent& event);
    void OnMatches(wxCommandEvent& event);
    void OnLines(wxCommandEvent& event);
    void OnXSize(wxCommandEvent& event);
    void OnXSpace(wxCommandEvent& event);
    void OnSideSpaces(wxCommandEvent& event);
    void OnMatchSpaces(wxCommandEvent& event);
    void OnLineSpaces(wxCommandEvent& event);
    void OnEditExtraMarks(wxCommandEvent& event);
    void OnDefaultExtraMarks(wxCommandEvent& event);
    void OnTicketNumbers(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnUpdateNeedsFormat(wxUpdateUIEvent& event);
    void OnUpdateDefaultExtraMarks(wxUpdateUIEvent& event);

    // A single-choice command: the chosen index as the value of the kind.
    void ChooseValue(const wxString& message, const wxString& boxLabel,
                     const wxArrayString& choices, int selection, int kind);
    // A numeric command: rows of values in a dialog; after OK with a change, the single value
    // or the array of all rows submitted as the kind.
    void EnterValues(const wxString& message, const wxString& name, int kind,
                     const std::vector<NumberRow>& rows);
};
