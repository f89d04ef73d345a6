/*
 * Lets the user edit a document's matches in a grid: name, interim mark, result, three chances,
 * three odds for each bookmaker and notes, one row per match. LoadRow turns a match into texts;
 * ApplyGrid trims and checks the texts and writes them back, and a recount follows only if
 * something changed. Columns are addressed by kind, which needs the notes in the last column and
 * the odds in groups of three, while `m_iBookies` keeps step with column commands. Changes of
 * notation, decimal sign or number of matches made elsewhere arrive through RefreshValues, which
 * keeps entries not yet applied.
 */
#include "vrt/gui/grids/inputframe.h"

#include <wx/dc.h>
#include <wx/generic/grideditors.h>
#include <wx/textctrl.h>

#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/grid/gridcommand.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/model/document/inputcells.h"

namespace {

// Kinds of columns: 0 name, 1 "Int.", 2 result, 3-5 chances, 6-8 odds, 9 notes.
constexpr int notesKind = 9;
// Indexed by the kinds above. These are lower limits; a wider label raises them in
// MeasureMinimumWidth.
constexpr std::array<int, 10> aiMindestColSize{120, 30, 30, 60, 60, 60, 60, 60, 60, 200};
// The room beside a name typed into its cell editor.
constexpr int nameMargin = 12;
// Matches the document can have, and so rows the window stores.
constexpr int maxRows = 20;

// `text` serves the name, interim, result and notes columns. `oddOdds` is for the first, third and
// further odd bookmakers, `evenOdds` for those between.
struct RowColours {
    wxColour text;
    wxColour chances;
    wxColour oddOdds;
    wxColour evenOdds;
};

// The colours of a group of three rows: light or dark, first or second group.
const RowColours& rowcolours(bool dark, bool secondGroup) {
    // The order has to match the index below: light first and second group, then dark first and
    // second, so dark with the second group is 2 + 1 = 3.
    static const std::array<RowColours, 4> colours{{
        {{163, 208, 163}, {0, 178, 238}, {216, 191, 216}, {192, 192, 192}},
        {{143, 188, 143}, {28, 134, 238}, {226, 201, 226}, {182, 182, 182}},
        {{0, 128, 43}, {51, 102, 255}, {92, 92, 138}, {77, 77, 77}},
        {{0, 77, 26}, {0, 0, 255}, {51, 51, 77}, {51, 51, 51}},
    }};
    return colours[(dark ? 2 : 0) + (secondGroup ? 1 : 0)];
}

wxString chancetext(int perMille, bool decimalPoint) {
    wxString text;
    return int2stringwithunit(&text, perMille, "", 1, 10, decimalPoint);
}

wxString oddstext(int value, bool decimalPoint) {
    wxString text;
    // A negative value stands for odds not given and leaves the cell empty.
    return value < 0 ? wxString() : int2stringwithunit(&text, value, "", 2, 100, decimalPoint);
}

} // namespace

// ---- Check cells --------------------------------------------------------------------------

void CheckCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                             int row, int col, bool isSelected) {
    // While this very cell is being edited only the background is drawn, or the painted check mark
    // would show along with the editor's own box.
    const bool editorShown = grid.IsCellEditControlShown() && grid.GetGridCursorRow() == row &&
                             grid.GetGridCursorCol() == col;
    if (editorShown)
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    else
        wxGridCellBoolRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
}

wxSize CheckCellRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) {
    // A fixed size, which automatic sizing of rows and columns asks for, so that the check marks
    // do not dictate the height of a row.
    return {16, 16};
}

void InputGrid::SetCellValueUndoable(int row, int column, const wxString& oldText) {
    // The cell already holds the new text when this is called; only the old one has to be passed
    // in. In the interim column an empty text means unchecked, which picks the name of the
    // command.
    const wxString current = GetCellValue(row, column);
    if (column != inputInterimColumn)
        RecordEdit(row, column, oldText, inputcommandname(current));
    else if (current.empty())
        RecordEdit(row, column, oldText, wxString(wxUniChar(0x2395)) + " " + _("Uncheck 'Int.'"));
    else
        RecordEdit(row, column, oldText, wxString(wxUniChar(0x2611)) + " " + _("Check 'Int.'"));
}

// ---- Construction -------------------------------------------------------------------------

InputFrame::InputFrame(TipsDocument* document, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                       const wxSize& size)
    : DocumentGridFrame(document, parent, id, pos, size, false),
      m_iBookies(std::max(document->iOddsSources, 1)), m_iNotation(document->iTipNotation),
      m_bDecimalPoint(!getcmnapp()->Shell().bDecimalComma) {
    SetStoredRows(maxRows, 0);
    SetTitle(wxEmptyString);
    m_strHelpTopic = "Input";
    // Added columns come in threes and must stay left of the notes, because ColumnKind takes the
    // last column for the notes and counts the odds by three.
    m_iInsertOffset = 1;
    m_iColumnsPerAdd = 3;
    BuildFrame(inputcolumns(m_iBookies), document->iMatches, wxTRANSLATE("Additional &Bookies"),
               wxTRANSLATE("adds three columns for the quotes of an additional book-maker"));
    // The rows and the grid itself come from BuildFrame, so the check cells and the event handlers
    // can be set only after it.
    InstallCheckCells();
    m_pGrid->Bind(wxEVT_GRID_EDITOR_CREATED, &InputFrame::OnEditorCreated, this);
    m_pGrid->Bind(wxEVT_GRID_EDITOR_HIDDEN, &InputFrame::OnEditorHidden, this);
    AttachToDocument();
}

void InputFrame::CreateGrid() {
    m_pGrid = new InputGrid(this);
}

void InputFrame::SetTitle(const wxString&) {
    if (m_document)
        GridFrame::SetTitle(m_document->GetUserReadableName() + _(": Matches, Chances, Odds"));
}

void InputFrame::applytranslatorchanges() {
    DocumentToolWindow::applytranslatorchanges();
    m_pGrid->BeginBatch();
    // The column labels are translated inside SetupGrid, so it runs again to show changed
    // translations.
    SetupGrid();
    m_pGrid->EndBatch();
}

void InputFrame::OnColumnsInserted(int, int) {
    // Counts one bookmaker per call whatever the arguments say, which holds as long as each
    // command inserts or removes exactly three columns. RemoveEmptyBookies relies on this count
    // for its end.
    ++m_iBookies;
}

void InputFrame::OnColumnsDeleted(int, int) {
    --m_iBookies;
}

void InputFrame::InstallCheckCells() {
    // Renderer and editor are set cell by cell, not for the column, so rows gained later need
    // another call. The grid takes over the reference to each new object, hence a separate pair
    // for each row.
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row) {
        m_pGrid->SetCellRenderer(row, inputInterimColumn, new CheckCellRenderer);
        m_pGrid->SetCellEditor(row, inputInterimColumn, new wxGridCellBoolEditor);
    }
}

// ---- Loading ------------------------------------------------------------------------------

void InputFrame::LoadRow(int row, int keepEntered) {
    // `row` must be a valid index into the document's matches. The texts are set directly, outside
    // the undo history, apart from the chances handled below.
    const Match& match = m_document->aMatches[static_cast<size_t>(row)];
    const int last = m_pGrid->GetNumberCols() - 1;
    m_pGrid->SetCellValue(row, inputNameColumn, match.strName);
    m_pGrid->SetCellValue(row, last, match.strNotes);
    m_pGrid->SetCellValue(row, inputInterimColumn, checkmarktext(match.bInterim));
    m_pGrid->SetCellValue(row, inputResultColumn, m_document->TipClassLabel(match.iResult, 0));
    for (int tip = 0; tip < 3; ++tip) {
        const int column = inputFirstChanceColumn + tip;
        const wxString text =
            match.HasChances(1) ? chancetext(match.Chance(tip, true), m_bDecimalPoint) : "";
        // With `keepEntered`, a chance the document has but the cell lacks is entered by a
        // command, so that undo can empty the cell again. The test has to precede the plain write
        // further down, which would fill the cell.
        if (keepEntered && !text.empty() && m_pGrid->GetCellValue(row, column).empty()) {
            CellTable value(1, 1);
            value.At(0, 0) = text;
            PushCommand(inputcommandname(text), BlockChange, row, column, 1, 1, &value, true);
        }
        m_pGrid->SetCellValue(row, column, text);
    }
    // Three columns make one set of odds. With the odds starting at column 6, column 10 gives set
    // (10 - 6) / 3 = 1 and tip 4 % 3 = 1, the draw of the second bookmaker.
    for (int column = inputFirstOddsColumn; column < last; ++column) {
        const auto set = static_cast<size_t>((column - inputFirstOddsColumn) / 3);
        // Cells without a quote are skipped, not emptied; a caller whose cells may hold old texts
        // has to clear them first, as LoadGainedRows does.
        if (set >= match.aQuotes.size() || match.aQuotes[set].IsEmpty())
            continue;
        const Quote& quote = match.aQuotes[set];
        const int tip = (column - inputFirstOddsColumn) % 3;
        const int value = tip == 0 ? quote.iOdds1 : tip == 1 ? quote.iOddsX : quote.iOdds2;
        m_pGrid->SetCellValue(row, column, oddstext(value, m_bDecimalPoint));
    }
}

void InputFrame::LoadGrid(int keepEntered) {
    m_pGrid->BeginBatch();
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row)
        LoadRow(row, keepEntered);
    // Makes the loaded texts the stored ones, after every row has been filled.
    StoreCurrentValues();
    m_pGrid->EndBatch();
}

// `first` is the number of rows before the change; if rows were lost, the loop does not run. The
// new rows are stored one by one instead of with StoreCurrentValues, which would also store
// unapplied entries of the older rows as if they had been loaded.
void InputFrame::LoadGainedRows(int first) {
    const int rows = m_pGrid->GetNumberRows();
    for (int row = first; row < rows; ++row) {
        for (int column = 0; column < m_pGrid->GetNumberCols(); ++column)
            m_pGrid->SetCellValue(row, column, "");
        LoadRow(row, 0);
        for (int column = 0; column < m_pGrid->GetNumberCols(); ++column)
            Stored().SetText(row, column, rows, m_pGrid->GetCellValue(row, column));
    }
}

// ---- Set-up -------------------------------------------------------------------------------

int InputFrame::ColumnKind(int column) const {
    // Has to be asked first, since the notes column moves with the number of bookmakers. With 13
    // columns, column 12 is kind 9, column 10 is 6 + 4 % 3 = 7 and column 4 stays 4.
    if (column == m_pGrid->GetNumberCols() - 1)
        return notesKind;
    if (column < inputFirstOddsColumn)
        return column;
    return inputFirstOddsColumn + (column - inputFirstOddsColumn) % 3;
}

void InputFrame::MeasureMinimumWidth(int kind) {
    int width = 0;
    const wxFont font = m_pGrid->GetLabelFont();
    m_pGrid->GetTextExtent(m_astrLabels[static_cast<size_t>(kind)], &width, nullptr, nullptr,
                           nullptr, &font);
    // The scale is in percent: a label 50 wide at 150 needs 75, which beats the limit of 60 of an
    // odds column but not the 120 of the names.
    const int scaled = width * wxGetApp().iTextScale / 100;
    m_aiMinWidths[static_cast<size_t>(kind)] =
        std::max(scaled, aiMindestColSize[static_cast<size_t>(kind)]);
}

// The width of the column's kind, unless its contents need more, up to the window's width.
void InputFrame::SetColumnWidth(int column) {
    // The outer maximum lets the minimum win over the window's width. With a minimum of 120 and
    // room for 800, contents of 950 give 800 and contents of 90 give 120. MeasureMinimumWidth must
    // have run for this kind before.
    const int minimum = m_aiMinWidths[static_cast<size_t>(ColumnKind(column))];
    m_pGrid->SetColSize(column, minimum);
    m_pGrid->AutoSizeColumn(column, false);
    m_pGrid->SetColSize(
        column, std::max(std::min(m_pGrid->GetColSize(column), m_pGrid->LargestCell().x), minimum));
}

void InputFrame::SizeColumn(int column) {
    MeasureMinimumWidth(ColumnKind(column));
    SetColumnWidth(column);
}

void InputFrame::OnCellsChanged(int left, int right) {
    // Of all columns only the names are sized again after a change, and only if the changed range
    // includes them.
    if (left <= inputNameColumn && inputNameColumn <= right)
        SetColumnWidth(inputNameColumn);
}

// The cells' text editor is made once and serves every column of texts.
void InputFrame::OnEditorCreated(wxGridEditorCreatedEvent& event) {
    event.Skip();
    // The interim column's editor is no text control and needs no handler.
    if (dynamic_cast<wxTextCtrl*>(event.GetControl()))
        event.GetControl()->Bind(wxEVT_TEXT, &InputFrame::OnEditorText, this);
}

void InputFrame::OnEditorText(wxCommandEvent& event) {
    event.Skip();
    // The handler hears the texts of the other columns too, because they share the editor; only a
    // name being typed may widen its column.
    if (m_pGrid->GetGridCursorCol() != inputNameColumn || !m_pGrid->IsCellEditControlShown())
        return;
    const int width = std::min(
        m_pGrid->TextWidth(event.GetString(),
                           m_pGrid->GetCellFont(m_pGrid->GetGridCursorRow(), inputNameColumn)) +
            nameMargin,
        m_pGrid->LargestCell().x);
    // Typing only widens the column. A name 130 wide needs 130 + 12 = 142, so a column of 120
    // grows by 22; a shorter text is left to OnEditorHidden.
    const int growth = width - m_pGrid->GetColSize(inputNameColumn);
    if (growth <= 0)
        return;
    m_pGrid->SetColSize(inputNameColumn, width);
    // The open editor has to grow by the same amount as its column, or the typed name would be cut
    // off at the old width.
    auto* editor = static_cast<wxWindow*>(event.GetEventObject());
    editor->SetSize(editor->GetSize() + wxSize(growth, 0));
}

// The grid sizes nothing while it hides its editor: the column is sized once it is hidden. An
// entered name has sized it already, as a change of its cell.
void InputFrame::OnEditorHidden(wxGridEvent& event) {
    event.Skip();
    if (event.GetCol() != inputNameColumn)
        return;
    CallAfter([this] {
        // This runs later from the event loop, when the user may have opened an editor again; the
        // column is then left alone.
        if (!m_pGrid->IsCellEditControlShown())
            SetColumnWidth(inputNameColumn);
    });
}

void InputFrame::ColourCells() {
    const bool dark = isdark();
    const int last = m_pGrid->GetNumberCols() - 1;
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row) {
        // Row 4 lies in the second group, as 4 / 3 = 1 is odd; row 6 starts a first group again.
        const RowColours& colours = rowcolours(dark, (row / 3) % 2 == 1);
        for (int column = 0; column <= last; ++column) {
            // Counts bookmakers from 0, so column 9 gives 1 and the colour of the even ones. Left
            // of the odds the value means nothing, but there the column tests below decide first.
            const int bookmaker = (column - inputFirstOddsColumn) / 3;
            const wxColour& colour = column < inputFirstChanceColumn || column == last
                                         ? colours.text
                                     : column < inputFirstOddsColumn ? colours.chances
                                     : bookmaker % 2 == 0            ? colours.oddOdds
                                                                     : colours.evenOdds;
            m_pGrid->SetCellBackgroundColour(row, column, colour);
        }
    }
}

// Lays the grid out anew from its present cells, so the cells have to be loaded before. Labels and
// minimum widths come first, then fonts, then column widths and row heights, because each step
// measures what the earlier ones have set.
void InputFrame::SetupGrid() {
    m_pGrid->BeginBatch();
    const std::array<wxString, 10> labels{_("Matches"),
                                          _("Int."),
                                          _("Res."),
                                          _("Chance") + " ?1?",
                                          _("Chance") + " ?X?",
                                          _("Chance") + " ?2?",
                                          _("Odds") + " ?1?",
                                          _("Odds") + " ?X?",
                                          _("Odds") + " ?2?",
                                          _("Notes")};
    for (size_t kind = 0; kind < labels.size(); ++kind) {
        m_astrLabels[kind] = labels[kind];
        // The labels take on the document's notation before they are measured, which is why a
        // change of notation calls for the whole set-up again.
        replace102(m_astrLabels[kind], m_document->iTipNotation, false);
        MeasureMinimumWidth(static_cast<int>(kind));
    }
    for (int column = 0; column < m_pGrid->GetNumberCols(); ++column)
        m_pGrid->SetColLabelValue(column, m_astrLabels[static_cast<size_t>(ColumnKind(column))]);

    m_pGrid->SetRowLabelSize(22);
    m_pGrid->SetRowLabelAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    m_pGrid->SetColLabelSize(22);
    m_pGrid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_pGrid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);

    wxFont bold = m_pGrid->GetDefaultCellFont();
    bold.SetPointSize(bold.GetPointSize() + 1);
    bold.MakeBold();
    const int last = m_pGrid->GetNumberCols() - 1;
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row) {
        m_pGrid->SetCellAlignment(row, inputNameColumn, wxALIGN_LEFT, wxALIGN_CENTRE);
        m_pGrid->SetCellAlignment(row, last, wxALIGN_LEFT, wxALIGN_CENTRE);
        // A final result is shown bold and one point larger, an interim one in the normal font.
        // Both cases set the font, so that a cell changes back when its mark does.
        const bool interim = m_pGrid->GetCellValue(row, inputInterimColumn) == "1";
        m_pGrid->SetCellFont(row, inputResultColumn,
                             interim ? m_pGrid->GetDefaultCellFont() : bold);
    }
    ColourCells();
    for (int column = 0; column <= last; ++column)
        SetColumnWidth(column);
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row)
        m_pGrid->AutoSizeRow(row, false);

    // Sizes the window on the first layout only. If one bookmaker's columns all have their least
    // widths, they add up to 740, and with 22 for the row labels and 20 to spare the width is 782.
    if (m_bFirstLayout) {
        m_bFirstLayout = false;
        int width = m_pGrid->GetRowLabelSize() + 20;
        for (int column = 0; column <= last; ++column)
            width += m_pGrid->GetColSize(column);
        int height = m_pGrid->GetColLabelSize() + 20;
        for (int row = 0; row < m_pGrid->GetNumberRows(); ++row)
            height += m_pGrid->GetRowSize(row);
        SetClientSize(width, height);
        getcmnapp()->GetWindowMenuManager()->SetNormalSize(this);
    }
    m_pGrid->EndBatch();
}

// ---- Applying -----------------------------------------------------------------------------

void InputFrame::TrimCells() {
    // Cells holding nothing but blanks become empty here, so that RemoveEmptyBookies can recognise
    // them as such.
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row) {
        for (int column = 0; column < m_pGrid->GetNumberCols(); ++column) {
            const wxString text = m_pGrid->GetCellValue(row, column);
            const wxString trimmed = wxString(text).Trim(true).Trim(false);
            if (trimmed != text)
                m_pGrid->SetCellValue(row, column, trimmed);
        }
    }
}

// Returns 1 after showing the first error, before anything is written to the document, and 0 once
// the rows are written. With `reload` the grid is also tidied and filled again from the document.
int InputFrame::ApplyGrid(bool reload) {
    m_iErrorShown = 0;
    TrimCells();
    InputCheck check = checkinputcells(GridTexts(), m_document->iTipNotation, !m_bDecimalPoint);
    if (check.error) {
        ShowCellError(check.error->message, check.error->cells);
        return 1;
    }
    if (reload) {
        RemoveEmptyBookies();
        // `check.rows` was read with the removed columns still in place, so the rows are made
        // again before they are written.
        check = checkinputcells(GridTexts(), m_document->iTipNotation, !m_bDecimalPoint);
    }
    const InputChanges changes = writeinputrows(*m_document, check.rows);
    if (changes.chances)
        m_document->ClearTextImportState();
    // Without a difference the document is neither marked as modified nor recounted, and the other
    // tool windows are left alone.
    if (changes.any) {
        m_document->Modify(true);
        m_document->RecountAfterLoad();
        m_document->RefreshToolWindows();
        if (!m_bChangeLogged) {
            logmessage(_("%s: Input changed"), m_document->GetFilename());
            m_bChangeLogged = true;
        }
    }
    if (auto* view = dynamic_cast<TipsView*>(m_document->GetFirstView())) {
        view->layout.bFitFrame = true;
        view->layout.iLabelWidth = -1;
        view->layout.bRemeasure = true;
    }
    if (reload) {
        m_pGrid->BeginBatch();
        // The 1 makes chances that appear in empty cells undoable. SetupGrid follows the load
        // because its fonts and widths depend on the cell texts.
        LoadGrid(1);
        SetupGrid();
        m_pGrid->EndBatch();
    }
    return 0;
}

void InputFrame::RemoveEmptyBookies() {
    // True if none of the three columns starting at `first` holds a text in any row.
    const auto empty = [this](int first) {
        for (int column = first; column < first + 3; ++column)
            for (int row = 0; row < m_pGrid->GetNumberRows(); ++row)
                if (!m_pGrid->GetCellValue(row, column).empty())
                    return false;
        return true;
    };
    int bookmaker = 0;
    // After a removal the next bookmaker moves into the same place, so the index advances only
    // past one that stays; `m_iBookies` shrinks through OnColumnsDeleted. With three and the
    // second empty, index 0 stays, index 1 is removed and then tested again as the former third.
    // At least one bookmaker remains, even if empty.
    while (m_iBookies > 1 && bookmaker < m_iBookies) {
        const int first = inputFirstOddsColumn + 3 * bookmaker;
        if (empty(first))
            PushCommand(_("Remove Bookies"), RemoveColumns, -1, first, 0, 3, nullptr, true);
        else
            ++bookmaker;
    }
    m_pGrid->ForceRefresh();
}

// ---- Outside changes ----------------------------------------------------------------------

void InputFrame::ConvertNotation() {
    const int rows = m_pGrid->GetNumberRows();
    const int notation = m_document->iTipNotation;
    // Only the result column holds tips. Its stored text is converted with the cell, so that the
    // new notation does not look like an entry of the user's.
    for (int row = 0; row < rows; ++row) {
        wxString text = m_pGrid->GetCellValue(row, inputResultColumn);
        swap102(text, m_iNotation, notation);
        m_pGrid->SetCellValue(row, inputResultColumn, text);
        wxString stored = Stored().Text(row, inputResultColumn, rows);
        swap102(stored, m_iNotation, notation);
        Stored().SetText(row, inputResultColumn, rows, stored);
    }
    // Set only after the loop, which converts from the old notation; SetupGrid then writes the
    // labels in the new one.
    m_iNotation = notation;
    SetupGrid();
}

void InputFrame::ConvertDecimalSeparator() {
    m_bDecimalPoint = !getcmnapp()->Shell().bDecimalComma;
    const int rows = m_pGrid->GetNumberRows();
    // Runs over chances and odds only; a comma or point in a name or in the notes belongs to the
    // user's text.
    for (int column = inputFirstChanceColumn; column < m_pGrid->GetNumberCols() - 1; ++column) {
        for (int row = 0; row < rows; ++row) {
            wxString text = m_pGrid->GetCellValue(row, column);
            changedecimalpoint(text, m_bDecimalPoint);
            m_pGrid->SetCellValue(row, column, text);
            // Columns added since the grid was stored have no stored texts.
            if (column >= Stored().Columns())
                continue;
            wxString stored = Stored().Text(row, column, rows);
            changedecimalpoint(stored, m_bDecimalPoint);
            Stored().SetText(row, column, rows, stored);
        }
    }
}

void InputFrame::RefreshValues() {
    m_pGrid->BeginBatch();
    // Notation and decimal sign are converted before rows are added. Gained rows are loaded in the
    // new form already and would otherwise be converted a second time.
    if (m_document->iTipNotation != m_iNotation)
        ConvertNotation();
    // The two flags have opposite meanings, so equal values say that the grid still uses the other
    // sign.
    if (m_bDecimalPoint == getcmnapp()->Shell().bDecimalComma)
        ConvertDecimalSeparator();
    // Read before SetRowCount, as it marks the first gained row: going from 11 to 13 matches loads
    // rows 11 and 12 and leaves the entries above them alone.
    const int rows = m_pGrid->GetNumberRows();
    if (m_document->iMatches != rows) {
        SetRowCount(m_document->iMatches);
        InstallCheckCells();
        LoadGainedRows(rows);
    }
    m_pGrid->EndBatch();
}
