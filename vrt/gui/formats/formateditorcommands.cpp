// The format editor's value commands: each asks for the new value in a dialog and submits it
// to the open format as an undoable command.
#include <memory>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/dialogs/choicedialog.h"
#include "cmn/gui/tools/numberentry.h"
#include "vrt/gui/formats/extramarksdlg.h"
#include "vrt/gui/formats/extramarksprintdlg.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketnumbersdlg.h"

namespace {

bool decimalpoint() {
    return !getcmnapp()->Shell().bDecimalComma;
}

// A length in 1/100 mm as millimetres with two decimals, without unit.
wxString mm(int length) {
    // The divisor 100 turns the stored integer into millimetres: 1234 gives 12.34, or 12,34 when
    // the shell is set to a decimal comma.
    wxString text;
    return int2stringwithunit(&text, length, "", 2, 100, decimalpoint());
}

// wxTRANSLATE at the callers only marks a text for the catalogue; the lookup happens here at run
// time, so a choice list follows the language in force when its dialog opens.
wxArrayString translated(std::initializer_list<const char*> texts) {
    wxArrayString result;
    for (const char* text : texts)
        result.Add(translatetext(text));
    return result;
}

// Rows of a length between `minimum` and 20.00 mm, one per space of a ticket.
std::vector<NumberRow> spacerows(const wxString& rowFormat, const int* spaces, int count,
                                 int minimum) {
    // Row i is the gap between neighbours i + 1 and i + 2: a count of 3 gives "1 - 2", "2 - 3" and
    // "3 - 4". The translated format must keep both %d in place, and `spaces` must hold at least
    // `count` values.
    std::vector<NumberRow> rows;
    const wxString format = translatetext(rowFormat);
    for (int i = 0; i < count; ++i)
        rows.push_back({wxString::Format(format, i + 1, i + 2), spaces[i], minimum, maxSpace, 5, 20,
                        2, 100, false, ""});
    return rows;
}

} // namespace

// The position of a choice in the list is the value that gets stored, so the callers' lists must
// keep their order. The command takes the busy flag itself; a caller that already runs inside
// RunBusy would find it set and get no dialog.
void FormatEditorFrame::ChooseValue(const wxString& message, const wxString& boxLabel,
                                    const wxArrayString& choices, int selection, int kind) {
    RunBusy([&] {
        TicketFormatDocument* format = Format();
        if (!format)
            return;
        const wxString label = translatetext(boxLabel);
        const int index = getsinglechoiceindex(translatetext(message), translatetext(strFE), label,
                                               choices, this, selection);
        // -1 means that nothing was chosen, and then no command is made. Choosing the old value
        // again is still submitted here.
        if (index != -1)
            format->SubmitValueCommand(label, kind, index, nullptr, -1);
    });
}

// Unlike `name` and the row labels, `message` must arrive translated, because several callers have
// already put numbers into it. Like ChooseValue, this sets the busy flag itself and fetches the
// open format anew.
void FormatEditorFrame::EnterValues(const wxString& message, const wxString& name, int kind,
                                    const std::vector<NumberRow>& rows) {
    RunBusy([&] {
        TicketFormatDocument* format = Format();
        if (!format)
            return;
        // The dialog works on plain pointers while this vector owns the entries, so it is declared
        // first and outlives the dialog. Growing the vector moves the owning pointers but not the
        // entries, which keeps the addresses in `pointers` valid.
        std::vector<std::unique_ptr<NumberEntry>> entries;
        std::vector<NumberEntry*> pointers;
        for (const NumberRow& row : rows) {
            entries.push_back(std::make_unique<NumberEntry>(
                row.value, translatetext(row.label), row.minimum, row.maximum, row.step,
                row.largeStep, row.decimals, row.divisor, row.showRange, row.unit));
            pointers.push_back(entries.back().get());
        }
        NumberEntryDialog dialog(message, translatetext(strFE), pointers, this);
        // Anything but a positive result leaves the format as it is, without an entry in the undo
        // history.
        if (dialog.ShowModal() <= 0)
            return;
        // The accepted values keep the order of the rows, so position n in the array belongs to
        // row n of the dialog.
        std::vector<int> values;
        for (const NumberEntry* entry : pointers)
            values.push_back(entry->GetAcceptedValue());
        const wxString translatedName = translatetext(name);
        // One row travels as a plain number, several as an array announced by formatArrayValue. A
        // format with 2 matches has a single match space and so takes the first way; with 4
        // matches the 3 spaces take the second. The side spaces go as an array in either case.
        if (values.size() == 1 && kind != KindSideSpaces)
            format->SubmitValueCommand(translatedName, kind, values[0], nullptr, -1);
        else
            format->SubmitValueCommand(translatedName, kind, formatArrayValue, values.data(), -1);
    });
}

void FormatEditorFrame::OnInsertDirection(wxCommandEvent&) {
    const TicketFormatDocument* format = Format();
    if (format)
        ChooseValue(strInsertDir, strInsDir,
                    translated({wxTRANSLATE("up"), wxTRANSLATE("right"), wxTRANSLATE("down"),
                                wxTRANSLATE("left")}),
                    format->insertDirection, KindInsertDirection);
}

void FormatEditorFrame::OnJustification(wxCommandEvent&) {
    const TicketFormatDocument* format = Format();
    if (format)
        ChooseValue(strOrientation, strOrient,
                    translated({wxTRANSLATE("left justified"), wxTRANSLATE("centred"),
                                wxTRANSLATE("right justified")}),
                    format->justification, KindJustification);
}

// The loop index is both the list position and the stored order, so the six texts must stay in the
// sequence tipsordertext gives them.
void FormatEditorFrame::OnTipsOrder(wxCommandEvent&) {
    const TicketFormatDocument* format = Format();
    if (!format)
        return;
    wxArrayString orders;
    for (int order = 0; order < 6; ++order)
        orders.Add(tipsordertext(order));
    ChooseValue(strOrderTips, strOrd, orders, format->tipsOrder, KindTipsOrder);
}

void FormatEditorFrame::OnOutputRatio(wxCommandEvent&) {
    if (const TicketFormatDocument* format = Format())
        // xgettext:no-c-format
        EnterValues(_("The output ratio adapts all space values specified\nby the ticket format. "
                      "A value of 100% changes nothing,\na higher value will increase all "
                      "spaces, a lower one\nwill decrease them. This ratio shall correct\na "
                      "disproportion between the specifications and the\nactual output."),
                    strAdapt, KindOutputRatio,
                    {{strAdapt, format->outputRatio, 100, 2000, 1, 10, 1, 10, true, "%"}});
}

// The lower limit of 2 also guarantees that OnMatchSpaces has at least one row to show for a count
// set here.
void FormatEditorFrame::OnMatches(wxCommandEvent&) {
    if (const TicketFormatDocument* format = Format())
        EnterValues(translatetext(strCtMatches), strCtM, KindMatches,
                    {{wxTRANSLATE("Matches"), format->maxMatches, 2, 20, 1, 1, 0, 1, true, ""}});
}

void FormatEditorFrame::OnLines(wxCommandEvent&) {
    if (const TicketFormatDocument* format = Format())
        EnterValues(translatetext(strCtLines), strCtL, KindLines,
                    {{wxTRANSLATE("Lines"), format->maxLines, 2, 14, 1, 1, 0, 1, true, ""}});
}

// Limits in the text and in the row are separate literals, 100 to 1000 for 1.00 to 10.00 mm;
// change both together or the message will name a range the entry does not accept.
void FormatEditorFrame::OnXSize(wxCommandEvent&) {
    if (const TicketFormatDocument* format = Format())
        EnterValues(wxString::Format(_("Specify the size of an 'X', measured from\none edge to "
                                       "the next edge horizontally\nand vertically, i.e. not "
                                       "diagonally\n(in millimetre, %s - %s):"),
                                     mm(100), mm(1000)),
                    strSizeOfX, KindXSize,
                    {{strSizeOfX, format->xSize, 100, 1000, 5, 20, 2, 100, false, ""}});
}

// The lower limit is the current size of the 'X', not a fixed number: with a size of 400 the entry
// runs from 4.00 mm up to maxSpace.
void FormatEditorFrame::OnXSpace(wxCommandEvent&) {
    if (const TicketFormatDocument* format = Format())
        EnterValues(
            wxString::Format(_("%s\n(in millimetre, %s - %s):"), translatetext(strSpaceTips),
                             mm(format->xSize), mm(maxSpace)),
            strSpaceX, KindXSpace,
            {{strSpaceX, format->xSpace, format->xSize, maxSpace, 5, 20, 2, 100, false, ""}});
}

void FormatEditorFrame::OnSideSpaces(wxCommandEvent&) {
    const TicketFormatDocument* format = Format();
    if (!format)
        return;
    // The space is measured from the ticket's edge to the centre of the 'X', so half its size is
    // the least that keeps the whole mark on the ticket. Adding 1 rounds an odd size up: 405 gives
    // 203, not 202.
    const int minimum = (format->xSize + 1) / 2;
    std::vector<NumberRow> rows;
    for (int side = 0; side < 4; ++side)
        rows.push_back({astrSidePrompt[side], format->sideSpaces[side], minimum, maxSideSpace, 10,
                        50, 2, 100, false, ""});
    EnterValues(wxString::Format(_("Specify the spaces between the sides\nof the ticket and the "
                                   "centre of the\nnext 'X' (in millimetre, %s - %s):"),
                                 mm(minimum), mm(maxSideSpace)),
                strSpaceS, KindSideSpaces, rows);
}

// There is one space fewer than there are matches. Because the distance runs from centre to
// centre, a minimum of one 'X' size lets neighbouring marks touch but not overlap.
void FormatEditorFrame::OnMatchSpaces(wxCommandEvent&) {
    const TicketFormatDocument* format = Format();
    if (!format)
        return;
    EnterValues(wxString::Format(_("%s,\nmeasured from the centres of the 'X'\n(in millimetre, %s "
                                   "- %s):"),
                                 translatetext(strSpaceMatches), mm(format->xSize), mm(maxSpace)),
                strSpaceM, KindMatchSpaces,
                spacerows(wxTRANSLATE("Matches %d - %d"), format->matchSpaces.data(),
                          format->maxMatches - 1, format->xSize));
}

void FormatEditorFrame::OnLineSpaces(wxCommandEvent&) {
    const TicketFormatDocument* format = Format();
    if (!format)
        return;
    EnterValues(wxString::Format(_("%s,\nmeasured from the centres of the\nneighbouring 'X' (in "
                                   "mm, %s - %s):"),
                                 translatetext(strSpaceLines), mm(format->xSize), mm(maxSpace)),
                strSpaceL, KindLineSpaces,
                spacerows(wxTRANSLATE("Lines %d - %d"), format->lineSpaces.data(),
                          format->maxLines - 1, format->xSize));
}

// The canvas shows the dialog's groups with its chosen group and mark while it is open; the
// groups left without marks go, and what was applied becomes one command afterwards.
void FormatEditorFrame::OnEditExtraMarks(wxCommandEvent&) {
    RunBusy([this] {
        if (TicketFormatDocument* format = Format())
            editextramarks(*format, this, DialogPosition(), extraMarksDialog);
    });
}

// The canvas shows the dialog's numbering while it is open; what was applied becomes one
// command afterwards.
void FormatEditorFrame::OnTicketNumbers(wxCommandEvent&) {
    RunBusy([this] {
        if (TicketFormatDocument* format = Format())
            editticketnumbers(*format, this, DialogPosition(), ticketNumbersDialog);
    });
}

// The canvas shows the marks of the group chosen in the dialog by their default values while
// it is open; what the dialog set becomes one command afterwards.
void FormatEditorFrame::OnDefaultExtraMarks(wxCommandEvent&) {
    RunBusy([this] {
        TicketFormatDocument* format = Format();
        if (!format)
            return;
        // Display mode 2 holds while the dialog is open and goes back to 0 at the end, so an early
        // return added in between would leave the canvas in the wrong mode.
        format->setdisplay(2);
        ArrayOfEMGs defaults;
        set_em_g_array(defaults, format->groups);
        {
            // The inner block ends the dialog before the command is submitted. `shownGroups`
            // points into the dialog's own data meanwhile, so it has to go back to the format's
            // groups before the block closes, or the next drawing would read destroyed memory.
            ExtraMarksPrintDialog dialog(translatetext(strFeFrameTitle), this, defaults, 1, format,
                                         true, DialogPosition());
            defaultMarksDialog = &dialog;
            format->shownGroups = &dialog.WorkingGroups();
            dialog.ShowModal();
            format->shownGroups = &format->groups;
            defaultMarksDialog = nullptr;
        }
        // The result of ShowModal is not consulted: `defaults` is submitted however the dialog was
        // closed.
        format->SubmitDefaultExtraMarksCommand(defaults);
        format->setdisplay(0);
    });
}
