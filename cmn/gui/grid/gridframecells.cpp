// The cell commands of the grid windows: copy, cut, delete and paste of one rectangular block,
// and the insertion of a chosen number of columns. The clipboard holds the block as plain text.
#include "cmn/gui/grid/gridframe.h"

#include <algorithm>
#include <optional>
#include <wx/clipbrd.h>
#include <wx/generic/grideditors.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnstream.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/clipboardwatch.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/grid/gridcommand.h"
#include "cmn/gui/tools/numberentry.h"

namespace {

bool allempty(const CellTable& cells) {
    return std::all_of(cells.texts.begin(), cells.texts.end(),
                       [](const wxString& text) { return text.empty(); });
}

// Text of the clipboard, measured as its bytes arrive: a text whose block no cell of the grid
// could take is not made, only its shape is kept. A text from outside may stand for more cells
// than memory holds, or hold a cell that would take minutes to draw. The toolkit's text would end
// at a NUL; every byte is taken here, and the cells leave the NUL out as the other control
// characters.
class MeasuredText : public wxTextDataObject {
public:
    MeasuredText(int gridRows, int gridColumns) : m_rows(gridRows), m_columns(gridColumns) {}

    bool SetData(const wxDataFormat& /*format*/, size_t length, const void* bytes) override {
        shape = pastedshape(static_cast<const char*>(bytes), length);
        if (pastefit(CellBlock{0, 0, 0, 0}, m_rows, m_columns, shape) == PasteFit::fits)
            SetText(wxString::FromUTF8(static_cast<const char*>(bytes), length));
        return true;
    }

    PastedShape shape;

private:
    const int m_rows;
    const int m_columns;
};

// Text of the clipboard for an open cell editor, measured as its bytes arrive: a text that no cell
// could hold, as the editor keeps it, is not made.
class EditorText : public wxTextDataObject {
public:
    bool SetData(const wxDataFormat& /*format*/, size_t length, const void* bytes) override {
        kept = editortextbytes(static_cast<const char*>(bytes), length);
        if (kept <= MAX_TEXT_BYTES)
            SetText(wxString::FromUTF8(static_cast<const char*>(bytes), length));
        return true;
    }

    size_t kept = 0;
};

// The most bytes of a text for a cell editor that the clipboard's owner is waited for: every
// character that the editor keeps of a text a cell holds may stand for a line break of two bytes.
constexpr size_t mosteditorbytes = 2 * MAX_TEXT_BYTES;

} // namespace

std::optional<CellBlock> GridFrame::GetSelectionBlock() {
    const CmnGrid* grid = m_pGrid;
    const auto block = selectionblock(
        grid->GetNumberRows(), grid->GetNumberCols(), grid->IsSelection(),
        [grid](int row, int column) { return grid->IsInSelection(row, column); },
        std::max(grid->GetGridCursorRow(), 0), std::max(grid->GetGridCursorCol(), 0));
    if (!block)
        MessageAtWindow(_("Error: Command cannot be executed\non separated cells."),
                        wxOK | wxICON_ERROR);
    return block;
}

wxString GridFrame::BlockText(const CellBlock& block) const {
    CellTable cells(block.Rows(), block.Columns());
    for (int column = 0; column < cells.columns; ++column)
        for (int row = 0; row < cells.rows; ++row)
            cells.At(row, column) = m_pGrid->GetCellValue(block.top + row, block.left + column);
    return blocktext(cells);
}

int GridFrame::CopyCells() {
    const auto block = GetSelectionBlock();
    if (!block)
        return 1;
    wxClipboardLocker clipboard;
    if (!clipboard) {
        wxBell();
        return 0;
    }
    wxTheClipboard->SetData(new wxTextDataObject(BlockText(*block)));
    getcmnapp()->GetClipboardWatch().TextPut();
    return 0;
}

int GridFrame::DeleteCells(bool cut) {
    const auto block = GetSelectionBlock();
    if (!block)
        return 1;
    CellTable current(block->Rows(), block->Columns());
    for (int column = 0; column < current.columns; ++column)
        for (int row = 0; row < current.rows; ++row)
            current.At(row, column) = m_pGrid->GetCellValue(block->top + row, block->left + column);
    if (allempty(current))
        return 0;
    const CellTable empty(block->Rows(), block->Columns());
    PushCommand(translatetext(cut ? strCut : strDelete), BlockChange, block->top, block->left,
                block->Rows(), block->Columns(), &empty, true);
    m_pGrid->GetGridWindow()->Refresh();
    return 0;
}

bool GridFrame::ClipboardAnswered(ClipboardReply reply) {
    switch (reply) {
    case ClipboardReply::silent:
        MessageAtWindow(_("Failed to paste: the clipboard did not answer.\nThe program that holds "
                          "its text may be busy or hung."),
                        wxOK | wxICON_ERROR);
        return false;
    case ClipboardReply::unreadable:
        MessageAtWindow(_("Failed to paste: the clipboard holds no text that can be read.\nThe "
                          "program that holds it sent data of another type or text that is not "
                          "UTF-8."),
                        wxOK | wxICON_ERROR);
        return false;
    case ClipboardReply::tooLong:
        ShowPasteTooLong();
        return false;
    case ClipboardReply::none:
    case ClipboardReply::text:
        break;
    }
    return true;
}

void GridFrame::ShowTooLongForACell() {
    MessageAtWindow(wxString::Format(_("The text is too long for a cell.\nA cell holds at most %d "
                                       "bytes of text."),
                                     static_cast<int>(MAX_TEXT_BYTES)),
                    wxOK | wxICON_ERROR);
}

void GridFrame::ShowPasteTooLong() {
    MessageAtWindow(wxString::Format(_("Failed to paste: the text is too long for a cell.\nA "
                                       "cell holds at most %d bytes of text."),
                                     static_cast<int>(MAX_TEXT_BYTES)),
                    wxOK | wxICON_ERROR);
}

void GridFrame::PasteCells() {
    if (IsEditorOpen())
        return;
    MeasuredText pasted(m_pGrid->GetNumberRows(), m_pGrid->GetNumberCols());
    const ClipboardReply reply = readclipboardtext(pasted);
    if (!ClipboardAnswered(reply))
        return;
    if (reply == ClipboardReply::none || pasted.shape.rows == 0) {
        getcmnapp()->GetClipboardWatch().Ask();
        wxBell();
        return;
    }
    const auto block = GetSelectionBlock();
    if (!block)
        return;
    switch (pastefit(*block, m_pGrid->GetNumberRows(), m_pGrid->GetNumberCols(), pasted.shape)) {
    case PasteFit::noSpace:
        MessageAtWindow(_("Failed to paste: not enough space"), wxOK | wxICON_ERROR);
        return;
    case PasteFit::otherSize:
        MessageAtWindow(
            _("Failed to paste: The cells in the clipboard and the\nselected cells have "
              "different dimensions."),
            wxOK | wxICON_ERROR);
        return;
    case PasteFit::cellTooLong:
        ShowPasteTooLong();
        return;
    case PasteFit::fits:
        break;
    }
    CellTable cells = pastedcells(pasted.GetText());
    if (!ReadCheckCells(cells, block->top, block->left))
        return;
    PushCommand(translatetext(strPaste), BlockChange, block->top, block->left, cells.rows,
                cells.columns, &cells, true);
}

void GridFrame::PasteIntoEditor(wxTextEntry& field) {
    if (const auto text = ReadEditorPaste(ClipboardSelection::clipboard))
        WriteIntoEditor(field, *text);
}

// As GTK's field pastes: into the selection when pressed on it, else at the place. The text is
// read before the selection goes, which may be the primary selection itself.
void GridFrame::PastePrimaryIntoEditor(wxTextEntry& field, long at) {
    const auto text = ReadEditorPaste(ClipboardSelection::primary);
    if (!text)
        return;
    long from = 0;
    long to = 0;
    field.GetSelection(&from, &to);
    if (at < from || at > to)
        field.SetSelection(at, at);
    WriteIntoEditor(field, *text);
}

std::optional<wxString> GridFrame::ReadEditorPaste(ClipboardSelection selection) {
    EditorText pasted;
    const ClipboardReply reply = readclipboardtext(pasted, selection, mosteditorbytes);
    if (!ClipboardAnswered(reply) || reply == ClipboardReply::none)
        return std::nullopt;
    if (pasted.kept > MAX_TEXT_BYTES) {
        ShowPasteTooLong();
        return std::nullopt;
    }
    return editortext(pasted.GetText());
}

// The field's text with the pasted one in place of its selection must fit a cell, as the grid's
// own paste requires: the field itself would cut it without a word.
void GridFrame::WriteIntoEditor(wxTextEntry& field, const wxString& text) {
    long from = 0;
    long to = 0;
    field.GetSelection(&from, &to);
    const wxString value = field.GetValue();
    if (!fitsacell(value.Left(static_cast<size_t>(from)) + text +
                   value.Mid(static_cast<size_t>(to)))) {
        ShowPasteTooLong();
        return;
    }
    field.WriteText(text);
}

bool GridFrame::IsCheckCell(int row, int column) const {
    const wxGridCellEditorPtr editor(m_pGrid->GetCellEditor(row, column));
    return dynamic_cast<const wxGridCellBoolEditor*>(editor.get()) != nullptr;
}

// A check box shows what Apply takes: its cell holds a tick or nothing, whatever stood for them
// in the pasted text.
bool GridFrame::ReadCheckCells(CellTable& cells, int top, int left) {
    for (int column = 0; column < cells.columns; ++column) {
        for (int row = 0; row < cells.rows; ++row) {
            if (!IsCheckCell(top + row, left + column))
                continue;
            const std::optional<bool> mark = readcheckmark(cells.At(row, column));
            if (!mark) {
                ShowCellError(checkmarkmessage(m_pGrid->GetColLabelValue(left + column)),
                              {top + row, top + row, left + column, left + column});
                return false;
            }
            cells.At(row, column) = checkmarktext(*mark);
        }
    }
    return true;
}

// The prompt writes the largest count as the entry's message of a wrong count does.
void GridFrame::AddColumnsByCount() {
    constexpr int mostColumns = 1000;
    NumberEntry entry(10, "", 1, mostColumns, 1, 10, 0, 1, false, "", wxSP_ARROW_KEYS);
    NumberEntry* const entries[] = {&entry};
    NumberEntryDialog dialog(wxString::Format(translatetext(m_strCountPrompt),
                                              int2groupedstring(mostColumns, 1, 0, decimalcomma())),
                             strDocProgramName, entries, this);
    const int changed = dialog.ShowModal();
    if (changed < 0)
        return;
    const int count = changed == 0 ? 10 : entry.GetAcceptedValue();
    const wxString name = count < 2 ? translatetext(m_strCountNameSingular)
                                    : wxString::Format(translatetext(m_strCountNamePlural), count);
    PushCommand(name, AddColumnCount, -1, m_pGrid->GetNumberCols() - m_iInsertOffset, 0, count,
                nullptr, true);
}

// The clipboard's owner is never asked at an update: its watch knows the answer.
void GridFrame::OnUpdatePaste(wxUpdateUIEvent& event) {
    event.Enable(!IsEditorOpen() && getcmnapp()->GetClipboardWatch().OffersText());
}
