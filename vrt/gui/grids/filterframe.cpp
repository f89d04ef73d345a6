/*
 * Shows a document's filter sequences as grid columns and writes them back once the cells pass a
 * check. Loading turns the FilterSet into cell texts and stores them; applying checks the texts,
 * shows the first error or hands the sequences to TakeSequences, which changes the document only
 * when they differ. Both windows share this path but trim empty columns at different moments,
 * which fixes the order of steps in each ApplyGrid. `m_notation` has to match the notation the
 * cells are written in, because a later conversion starts from it.
 */
#include "vrt/gui/grids/filterframe.h"

#include <wx/display.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/grid/gridcommand.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/model/filters/filtercells.h"

namespace {

// The potential window's status text "Filter changed".
constexpr int potentialFilterChanged = 7;
// The fourth of the potential search's checks: the results comply with the filter.
constexpr size_t potentialFilterCheck = 3;

} // namespace

// ---- The standard filter ------------------------------------------------------------------

StandardFilterFrame::StandardFilterFrame(TipsDocument* document, FilterSet& filters, wxWindowID id,
                                         const wxString& titleSuffix, int columnWidth,
                                         const wxString& helpTopic, wxWindow* parent,
                                         const wxPoint& pos, const wxSize& size)
    : DocumentGridFrame(document, parent, id, pos, size, true), m_filters(filters),
      m_notation(document->iTipNotation), m_titleSuffix(titleSuffix), m_columnWidth(columnWidth) {
    SetStoredRows(20, 0);
    SetTitle(wxEmptyString);
    m_strHelpTopic = helpTopic;
    m_strCountLabel = wxTRANSLATE("Add &more Filters...");
    m_strCountHelp = wxTRANSLATE("adds a user defined amount of filters");
    m_strCountPrompt =
        wxTRANSLATE("How many filters\nshall be added?\nPlease enter a number\nbetween 1 and %s.");
    m_strCountNamePlural = wxTRANSLATE("Add %d Filters");
    m_strCountNameSingular = wxTRANSLATE("Add 1 Filter");
    // One column for each sequence, but never fewer than the minimum of 16: 3 sequences give 16
    // columns, 20 give 20.
    const int columns =
        std::max(filterMinimumColumns, static_cast<int>(filters.Sequences().size()));
    BuildFrame(columns, filterrows(filters, document->iMatches), strAddFilter, strAddFilterHelp);
    AttachToDocument();
}

void StandardFilterFrame::SetTitle(const wxString&) {
    if (m_document)
        GridFrame::SetTitle(m_document->GetUserReadableName() + translatetext(m_titleSuffix));
}

void StandardFilterFrame::applytranslatorchanges() {
    DocumentToolWindow::applytranslatorchanges();
}

// Cells whose text is already right are not touched. The grid must have at least the table's rows
// and columns, as the loop runs over the table's size.
void StandardFilterFrame::WriteCells(const CellTable& cells) {
    for (int column = 0; column < cells.columns; ++column)
        for (int row = 0; row < cells.rows; ++row)
            if (m_pGrid->GetCellValue(row, column) != cells.At(row, column))
                m_pGrid->SetCellValue(row, column, cells.At(row, column));
}

// Sequence k goes into the k-th column that holds one; the columns then close up from the left
// in one undoable step that leaves the clipboard alone.
void StandardFilterFrame::LoadGrid(int) {
    m_pGrid->BeginBatch();
    // Set before the cells are made, so that they are written in this notation and ConvertNotation
    // later knows what to convert from.
    m_notation = m_document->iTipNotation;
    const CellTable loaded = standardfiltercells(m_filters, GridTexts(), m_notation);
    WriteCells(loaded);
    const CellTable closed = closeupcolumns(loaded);
    // Without a gap between the sequences both tables are equal, and the undo history gets no
    // entry.
    if (closed != loaded) {
        PushCommand(_("Close up Filters"), BlockChange, 0, 0, closed.rows, closed.columns, &closed,
                    true);
        m_pGrid->ClearSelection();
    }
    // Runs after the close-up, so that the stored texts are those of the final columns and not of
    // the loaded ones.
    StoreCurrentValues();
    m_pGrid->EndBatch();
}

void StandardFilterFrame::SetupGrid() {
    m_pGrid->BeginBatch();
    m_pGrid->SetRowLabelSize(22);
    m_pGrid->SetColLabelSize(22);
    m_pGrid->SetRowLabelAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    m_pGrid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_pGrid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    const bool dark = isdark();
    const wxColour odd = dark ? wxColour(0, 0, 255) : wxColour(28, 134, 238);
    const wxColour even = dark ? wxColour(0, 77, 26) : wxColour(163, 208, 163);
    // The 20 is room beside the labels and cells. With 16 columns of 40, as in a small
    // professional filter, the width comes to 22 + 20 + 640 = 682.
    int width = m_pGrid->GetRowLabelSize() + 20;
    for (int column = 0; column < m_pGrid->GetNumberCols(); ++column) {
        wxGridCellAttr* attr = new wxGridCellAttr;
        attr->SetBackgroundColour(column % 2 == 1 ? odd : even);
        m_pGrid->SetColAttr(column, attr);
        m_pGrid->SetColSize(column, m_columnWidth);
        width += m_columnWidth;
    }
    int height = m_pGrid->GetColLabelSize() + 20;
    for (int row = 0; row < m_pGrid->GetNumberRows(); ++row) {
        m_pGrid->AutoSizeRow(row, false);
        height += m_pGrid->GetRowSize(row);
    }
    // Only the first layout sizes the window; later calls, after a reload for instance, leave the
    // size the user gave it.
    if (m_bFirstLayout) {
        m_bFirstLayout = false;
        // The width stops 5 short of the display's client width, counted from the window's left
        // edge: on a width of 1920 with the window at x = 1400 it is at most 515, and the grid
        // scrolls.
        const int display = wxDisplay(wxDisplay::GetFromWindow(this)).GetClientArea().width;
        SetClientSize(std::min(width, display - GetPosition().x - 5), height);
        getcmnapp()->GetWindowMenuManager()->SetNormalSize(this);
    }
    m_pGrid->EndBatch();
}

bool StandardFilterFrame::TakeCheckedCells(const FilterCheck& check) {
    // The texts go back before the error is looked at, so the grid shows the check's version of
    // them even when it is refused, and the error's cells refer to what is shown.
    WriteCells(check.cells);
    if (!check.error)
        return true;
    ShowCellError(check.error->message, check.error->cells);
    return false;
}

// Returns 1 when a cell is refused, with the document's filters unchanged, and 0 otherwise. The
// columns are removed by undoable commands before the sequences are taken.
int StandardFilterFrame::ApplyGrid(bool reload) {
    m_iErrorShown = 0;
    if (!TakeCheckedCells(checkstandardfilter(GridTexts(), m_document->iTipNotation)))
        return 1;
    RemoveSurplusColumns();
    // Checked anew because RemoveSurplusColumns may have taken columns away since the first check.
    TakeSequences(checkstandardfilter(GridTexts(), m_document->iTipNotation));
    if (reload) {
        m_pGrid->BeginBatch();
        LoadGrid(0);
        SetupGrid();
        m_pGrid->EndBatch();
    }
    return 0;
}

// Takes out one run of empty columns per pass and reads the grid again, since the columns behind a
// removed run move to the left. The loop ends at the minimum width, when the set fills the
// columns, or when no empty run is left.
void StandardFilterFrame::RemoveSurplusColumns() {
    while (m_pGrid->GetNumberCols() > filterMinimumColumns &&
           static_cast<int>(m_filters.Sequences().size()) < m_pGrid->GetNumberCols()) {
        const auto run = emptycolumnrun(GridTexts());
        if (!run)
            break;
        // `run` holds the first column and the length. Of 20 columns with a run of 6 empty ones
        // only min(6, 20 - 16) = 4 go, so that 16 remain.
        const int count = std::min(run->second, m_pGrid->GetNumberCols() - filterMinimumColumns);
        PushCommand(_("Remove Columns"), RemoveColumns, -1, run->first, 0, count, nullptr, true);
    }
    m_pGrid->ForceRefresh();
}

// Equal sequences end here: the document is not marked as modified, nothing is recounted and
// nothing is logged. Otherwise the set has already been replaced when the filter list and the tool
// windows are brought up to date.
void StandardFilterFrame::TakeSequences(const FilterCheck& check) {
    if (!m_filters.ReplaceIfDifferent(check.sequences))
        return;
    TipsDocument& doc = *m_document;
    doc.UpdateFilterList(true);
    if (doc.bComplianceAtOnce) {
        if (auto* view = dynamic_cast<TipsView*>(doc.GetFirstView()))
            view->layout.bFitFrame = true;
        // The potential search is told of the change only if compliance with the filter is among
        // its chosen conditions.
        if (doc.abPotentialConditions[potentialFilterCheck]) {
            doc.bPotentialConditionsChanged = true;
            doc.iPotentialStatus = potentialFilterChanged;
        }
    }
    doc.Modify(true);
    doc.RecountAfterLoad();
    doc.RefreshToolWindows();
    // One log line per window, however often changes are applied.
    if (!m_bChangeLogged) {
        logmessage(doc.GetUserReadableName() + ": " + ChangedText());
        m_bChangeLogged = true;
    }
}

wxString StandardFilterFrame::ChangedText() const {
    return _("Standard Filter changed");
}

// The cells and their stored texts follow the notation together: no change of the user's.
void StandardFilterFrame::ConvertNotation() {
    const int notation = m_document->iTipNotation;
    const int rows = m_pGrid->GetNumberRows();
    for (int column = 0; column < m_pGrid->GetNumberCols(); ++column) {
        for (int row = 0; row < rows; ++row) {
            wxString text = m_pGrid->GetCellValue(row, column);
            swap102(text, m_notation, notation);
            m_pGrid->SetCellValue(row, column, text);
            // The grid can have more columns than were stored at the last load; the extra ones
            // have no stored text to convert.
            if (column >= Stored().Columns())
                continue;
            wxString stored = Stored().Text(row, column, rows);
            swap102(stored, m_notation, notation);
            Stored().SetText(row, column, rows, stored);
        }
    }
    // Must wait until the loops are done, because swap102 needs the old notation for every cell.
    m_notation = notation;
}

void StandardFilterFrame::RefreshValues() {
    m_pGrid->BeginBatch();
    if (m_document->iTipNotation != m_notation)
        ConvertNotation();
    // The row count follows the number of matches through filterrows, the same function that set
    // it at construction.
    SetRowCount(filterrows(m_filters, m_document->iMatches));
    m_pGrid->EndBatch();
}

// ---- The professional filter --------------------------------------------------------------

ProfessionalFilterFrame::ProfessionalFilterFrame(TipsDocument* document, FilterSet& filters,
                                                 wxWindow* parent, const wxPoint& pos,
                                                 const wxSize& size)
    : StandardFilterFrame(document, filters, idProfessionalFilterWindow,
                          wxTRANSLATE(": Professional Filter"), 40, "Professional Filter", parent,
                          pos, size) {}

// Unlike the standard filter it makes no close-up command. The number of sequences that find a
// place is bounded by the grid's present columns, so surplus columns have to be removed before the
// load.
void ProfessionalFilterFrame::LoadGrid(int) {
    m_pGrid->BeginBatch();
    m_notation = m_document->iTipNotation;
    WriteCells(professionalfiltercells(m_filters, m_pGrid->GetNumberRows(),
                                       m_pGrid->GetNumberCols(), m_notation));
    StoreCurrentValues();
    // WriteCells has replaced the texts without a command of its own, so a barrier entry separates
    // the reloaded grid from the edits made before.
    PushCommand(" ", HistoryBarrier, -1, -1, 0, 0, nullptr, false);
    m_pGrid->EndBatch();
}

// Takes the sequences first and trims afterwards, the reverse of the standard filter.
// RemoveSurplusColumns may cut off columns that still hold text, which does no harm only because
// the set already has their sequences and LoadGrid writes all cells anew. Without a reload the
// columns therefore stay as they are.
int ProfessionalFilterFrame::ApplyGrid(bool reload) {
    m_iErrorShown = 0;
    const FilterCheck check = checkprofessionalfilter(GridTexts(), m_document->iTipNotation);
    if (!TakeCheckedCells(check))
        return 1;
    m_pGrid->BeginBatch();
    TakeSequences(check);
    if (reload) {
        RemoveSurplusColumns();
        LoadGrid(0);
        SetupGrid();
    }
    m_pGrid->EndBatch();
    return 0;
}

wxString ProfessionalFilterFrame::ChangedText() const {
    return _("Professional Filter changed");
}

// Counts the empty columns wherever they are, but removes that many from the right end. With 20
// columns, 3 of them empty in the middle, columns 17 to 19 go although they hold filters; the 17
// left are enough for the reload to place the sequences again. Calling this without the reload
// would lose the user's entries from the grid.
void ProfessionalFilterFrame::RemoveSurplusColumns() {
    const int columns = m_pGrid->GetNumberCols();
    if (columns <= filterMinimumColumns)
        return;
    const CellTable cells = GridTexts();
    int empty = 0;
    for (int column = 0; column < columns; ++column) {
        bool all = true;
        for (int row = 0; row < cells.rows && all; ++row)
            all = cells.At(row, column).empty();
        empty += all ? 1 : 0;
    }
    const int count = std::min(empty, columns - filterMinimumColumns);
    if (count > 0)
        PushCommand(" ", RemoveColumns, -1, columns - count, 0, count, nullptr, false);
    m_pGrid->ForceRefresh();
}
