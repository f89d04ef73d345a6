/*
 * Lays out and draws tickets, with matches as rows and lines as columns, on the screen or on a
 * printed page. Draw first fixes the geometry, column steps and optional rows, then measures
 * labels and places the columns, and then draws ticket by ticket; the helpers rely on that state
 * and are not meant to run before it. Layout, position and settings belong to the caller and
 * outlive a drawing, so measured widths and fitted texts are reused until bRemeasure is set or the
 * width changes. Printing shares this path but has its own geometry, black text and no tip
 * bitmaps.
 */
#include "vrt/model/view/ticketdrawing.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/lineanalysis.h"
#include "vrt/model/lines/linesort.h"

#include <algorithm>
#include <wx/intl.h>

namespace {

constexpr TicketGeometry screenGeometry{0, 25, 52, 79, 17, 10};
constexpr TicketGeometry printGeometry{20, 45, 66, 87, 13, 8};
// The rows below the matches.
constexpr int belowStep = 14;
// The extra space before the first compliance or filter row.
constexpr int complianceGap = 6;
// The height of an A4 page in points, less 30.
constexpr double pageHeight = 811.889763693;
// Above this header width the application's scale grows.
constexpr int widestUnscaledHeader = 284;
// Centres the legend's text beside its bitmaps.
constexpr int bitmapHeight = 17;
// The least space between the numbers of two neighbouring tip columns, and the smallest size
// they shrink to for it.
constexpr int numberSpacing = 3;
constexpr int smallestNumberSize = 6;
// Two-digit numbers stand this much further left than single digits.
constexpr int twoDigitShift = 5;
// Rows of a ticket with tips count from 0, so this value matches none of them and no line is
// highlighted.
constexpr int noHighlight = -2;

// Stands for a filter state that is neither passed nor failed: 255 for a line, -1 for the count of
// failing lines.
const wxUniChar lozenge(0x25CA);
const wxUniChar rightArrow(0x2192);

// wxTRANSLATE only marks the texts for the catalogue; they are translated when drawn. The order
// matters: an entry's index is also the tip code of its bitmap, 0 to 2 for the tips and 3 to 5 for
// the ranks that TipCode() gives.
const std::array<const char*, 6> legendEntries{
    wxTRANSLATE(" = Home win,  "),  wxTRANSLATE(" = Draw,  "),    wxTRANSLATE(" = Away win"),
    wxTRANSLATE(" = Favourite,  "), wxTRANSLATE(" = Neutral,  "), wxTRANSLATE(" = Outsider")};

// The names column is at least this wide; the results and the first tip column follow it.
constexpr int narrowestNames = 180;

std::array<int, 3> columnsfornames(int namesWidth) {
    const int width = std::max(namesWidth, narrowestNames);
    return {width, width + 45, width + 90};
}

// Bits 0 to 3 choose the count rows, 4 to 7 the conditions, 8 the filter row and 9 the legend.
bool displaybit(long display, int bit) {
    return ((display >> bit) & 1) != 0;
}

} // namespace

int TicketRows::CountRows() const {
    return static_cast<int>(std::count(abCount.begin(), abCount.end(), true));
}

int TicketRows::ComplianceRows() const {
    return static_cast<int>(std::count(abCompliance.begin(), abCompliance.end(), true)) +
           (bFilter ? 1 : 0);
}

TicketRows ticketrows(const TipsDocumentModel& doc, long display) {
    TicketRows rows;
    // Rows 1 and 2 need interim tips and row 3 an open result, so a set bit alone does not show
    // them. Whoever reserves or draws rows has to use this outcome, not the bits.
    rows.abCount = {displaybit(display, 0), displaybit(display, 1) && doc.bInterimTips,
                    displaybit(display, 2) && doc.bInterimTips,
                    displaybit(display, 3) && !doc.bAllResultsKnown};
    for (int k = 0; k < 4; ++k)
        rows.abCompliance[static_cast<std::size_t>(k)] =
            displaybit(display, 4 + k) && doc.ConditionShown(k);
    rows.bFilter = displaybit(display, 8) && doc.ConditionShown(4);
    return rows;
}

int printedticketheight(int matches, const TicketRows& rows) {
    const int counts = rows.CountRows();
    const int compliance = rows.ComplianceRows();
    // The same sum that BelowY() and the row steps of DrawLabels() arrive at, so a change of
    // spacing there has to be made here too. The gaps stand between groups of three matches: 12
    // matches have 3 of them, 13 have 4.
    return printGeometry.firstRowY + printGeometry.rowStep * matches +
           printGeometry.rowGap * ((matches - 1) / 3) + belowStep * (counts + compliance) +
           (counts > 0 ? printGeometry.rowGap : 0) + (compliance > 0 ? complianceGap : 0);
}

int ticketsperpage(int height) {
    if (height <= 0)
        return 1;
    // A height of 270 gives 3 tickets and one of 300 gives 2; a ticket taller than the page still
    // counts as one, so that printing moves on.
    return std::max(1, static_cast<int>(pageHeight / height));
}

int printpagecount(const TicketPosition& position, int ticketsPerPage, bool formatPrint) {
    if (position.iFirstLine < 0 || position.iLinesPerTicket <= 0)
        return 1;
    // Counted from 0: 100 lines at 12 per ticket end in ticket 8, which at 4 tickets per page
    // makes 8 / 4 + 1 = 3 pages, or 9 pages in a format print with one ticket each.
    const int lastTicket = (position.iLinesShown - 1) / position.iLinesPerTicket;
    return lastTicket / (formatPrint ? 1 : std::max(ticketsPerPage, 1)) + 1;
}

TicketDrawing::TicketDrawing(const TipsDocumentModel& doc, TicketPosition& position,
                             TicketLayout& layout, const TicketDisplay& display,
                             TicketSettings& settings, TicketPainter& painter)
    : doc(doc), position(position), layout(layout), display(display), settings(settings),
      painter(painter) {}

TicketFit TicketDrawing::Draw(const TicketTarget& target) {
    printing = target.bPrinting;
    geometry = printing ? printGeometry : screenGeometry;
    clientWidth = target.iClientWidth;
    // NormalFont() and the other font sizes build on this value, so it is read before any font is
    // set.
    baseSize = painter.BaseSize();
    NormalFont();
    Colour(TicketColour::Black);
    // Comes before the first HasTips(), which judges by the position that Remeasure() brings up to
    // date.
    if (layout.bRemeasure)
        Remeasure();
    // Printed tickets with 13 lines or more get narrower columns: 14 columns then take 14 * 16 + 7
    // * 8 = 280 units instead of 336.
    const bool dense = printing && position.iLinesPerTicket >= 13 && position.iLinesShown != 0;
    step = dense ? 16 : 18;
    gap = dense ? 8 : 12;
    // With tips the match count is that of the calculation, which may differ from the document's
    // present one.
    layout.iMatchCount = std::clamp(HasTips() ? doc.iCalcMatches : doc.iMatches, 0, maxMatches);
    // The shown lines may have become fewer than the line the view stood at; it then returns to
    // the first ticket.
    if (position.iFirstLine > 0 && position.iFirstLine >= position.iLinesShown)
        position.iFirstLine = 0;
    tickets = HasTips() ? (position.iLinesShown - 1) / position.iLinesPerTicket + 1 : 1;
    rows = ticketrows(doc, settings.lDisplay);
    // A printed page places its columns for itself; the screen keeps its own.
    const std::array<int, 3> screenColumns = layout.aiColumnX;
    // Done before anything is placed, because the label widths measured afterwards depend on the
    // scale.
    if (!printing && layout.bFitFrame)
        AdaptScale();
    NormalFont();
    PlaceNamesColumn();
    // Needs the columns placed by PlaceNamesColumn(), and leaves a trial font behind, hence the
    // NormalFont() after it.
    numberSize = ColumnNumberSize();
    NormalFont();
    DrawTickets(target.iPage);
    if (printing)
        layout.aiColumnX = screenColumns;
    TicketFit fit;
    // The wanted frame size is reported once; clearing the flag keeps later drawings from asking
    // for it again.
    if (!printing && layout.bFitFrame) {
        layout.bFitFrame = false;
        fit = {true, needed, y + 30};
    }
    // Cleared at the end because PlaceNamesColumn() and FitTexts() read the flag too.
    layout.bRemeasure = false;
    return fit;
}

void TicketDrawing::Remeasure() {
    // Without tips every position becomes -1, which makes HasTips() false and keeps the line
    // counts from being used as divisors.
    if (!doc.HasCalculatedTips()) {
        position.iLinesPerTicket = -1;
        position.iLinesShown = -1;
        position.iFirstLine = -1;
        layout.iTipsCurrent = -1;
        return;
    }
    position.iLinesPerTicket = std::max(doc.iLinesPerTicket, 1);
    position.iLinesShown = doc.ShownLineCount(display.bCurrentDistribution);
    layout.iTipsCurrent = doc.IsCalculationCurrent() ? 1 : 0;
    if (position.iFirstLine < 0 || position.iFirstLine % position.iLinesPerTicket != 0)
        position.iFirstLine = 0;
    // A highlighted line outside the ticket now shown is forgotten.
    const int highlighted = position.iHighlighted;
    if (highlighted != noHighlight &&
        (highlighted < position.iFirstLine ||
         highlighted >= position.iFirstLine + position.iLinesPerTicket))
        position.iHighlighted = noHighlight;
}

// The header measured untranslated sets the scale of every later drawing.
void TicketDrawing::AdaptScale() {
    // A width of 285 gives scale 110 and one of 300 gives 115; up to 284 the scale stays as it is.
    const int width = painter.Measure(strMainWindowTitel).iWidth;
    if (width > widestUnscaledHeader)
        settings.iScale = width * 100 / 259;
}

void TicketDrawing::PlaceNamesColumn() {
    auto& columns = layout.aiColumnX;
    if (printing) {
        // The page has room for the whole labels, not for the names the screen gave room.
        layout.iNamesExtra = 0;
        columns = columnsfornames(WidestLabel());
        FitTexts(X(columns[0]));
        return;
    }
    // Room for 14 columns in 7 pairs after the start of the tips, whatever the number of lines per
    // ticket.
    needed = X(step * 14 + gap * 7 + columns[2]);
    // A negative label width means that the labels were not measured yet, so this path is also
    // taken in a frame that is too narrow.
    if (clientWidth - needed > 0 || layout.iLabelWidth < 0) {
        if (layout.bRemeasure)
            MeasureLabels();
        // The names get what they lack, but no more than the frame has to spare: labels of 230 in
        // a column of 180 get 30 of 30 spare units, or 50 of 80. A negative spare width gives 0.
        layout.iNamesExtra =
            layout.iLabelWidth > columns[0]
                ? std::max(0, std::min(clientWidth - needed, layout.iLabelWidth - columns[0]))
                : 0;
    } else {
        layout.iNamesExtra = 0;
    }
    FitTexts(X(columns[0]) + layout.iNamesExtra);
}

// A wide condition or count label widens the names column; a wide match name only takes the
// extra room the frame offers.
void TicketDrawing::MeasureLabels() {
    int widest = WidestLabel();
    auto& columns = layout.aiColumnX;
    if (widest > narrowestNames) {
        columns = columnsfornames(widest);
        // The columns have just moved, and the caller works out the spare width from this value
        // right after the call.
        needed = X(step * 14 + gap * 7 + columns[2]);
    }
    for (int m = 0; m < layout.iMatchCount; ++m)
        widest = std::max(widest, painter.Measure(MatchName(m)).iWidth);
    layout.iLabelWidth = widest;
}

int TicketDrawing::WidestLabel() {
    int widest = 0;
    // Condition labels start at offset 15, the other labels at 35. These 20 units, iScale / 5 at
    // scale 100, are room that only the conditions have; FitTexts() adds the same amount for them.
    for (int k = 0; k < 4; ++k)
        widest = std::max(widest, painter.Measure(ConditionLabel(k)).iWidth - settings.iScale / 5);
    for (const wxString& label : astrSortCorrectSub)
        widest = std::max(widest, painter.Measure(translatetext(label)).iWidth);
    return widest;
}

void TicketDrawing::FitTexts(int namesWidth) {
    // Fitting measures each text, so it is repeated only for another width or on request. The
    // texts are measured in the font that is set, which Draw() has made the normal one.
    if (namesWidth == layout.iNamesWidth && !layout.bRemeasure)
        return;
    layout.iNamesWidth = namesWidth;
    const auto measure = [this](const wxString& text) { return painter.Measure(text).iWidth; };
    for (int m = 0; m < layout.iMatchCount; ++m) {
        const wxString& name = doc.aMatches[static_cast<std::size_t>(m)].strName;
        layout.astrMatchNames[static_cast<std::size_t>(m)] =
            name.empty() ? MatchName(m) : fittowidth(name, namesWidth, measure);
    }
    for (std::size_t j = 0; j < 4; ++j)
        layout.astrCountLabels[j] =
            fittowidth(translatetext(astrSortCorrectSub[j]), namesWidth, measure);
    for (int k = 0; k < 4; ++k)
        layout.astrCondLabels[static_cast<std::size_t>(k)] =
            fittowidth(ConditionLabel(k), namesWidth + settings.iScale / 5, measure);
}

void TicketDrawing::DrawTickets(int page) {
    int from = 0;
    int to = 1;
    // With 9 tickets at 4 per page, page 1 holds tickets 4 to 7 and page 2 ticket 8 alone. The
    // number per page is only read here; it is worked out while drawing on the screen, in
    // DrawTicket().
    if (printing) {
        from = page * layout.iTicketsPerPage;
        to = std::min(from + layout.iTicketsPerPage, tickets);
    } else if (HasTips()) {
        from = position.iFirstLine / position.iLinesPerTicket;
        to = from + 1;
    }
    // The first ticket stands at the top whatever this is; DrawTicket() then sets the height by
    // which the following tickets are moved down.
    ticketHeight = 0;
    for (int ticket = from; ticket < to; ++ticket)
        DrawTicket(ticket, (ticket - from) * ticketHeight);
}

void TicketDrawing::DrawTicket(int ticket, int top) {
    const int first = !HasTips() ? -1
                      : printing ? position.iLinesPerTicket * ticket
                                 : position.iFirstLine;
    layout.iLastLine =
        HasTips() ? std::min(first + position.iLinesPerTicket, position.iLinesShown) - 1 : -1;
    DrawHeader(ticket, first, top);
    // DrawHeader() leaves a bold font and perhaps red text behind.
    NormalFont();
    Colour(TicketColour::Black);
    const int headerY = top + geometry.columnHeaderY;
    painter.DrawText(_("Matches"), X(geometry.x0 + 35), headerY);
    painter.DrawText(_("Res."), layout.iNamesExtra + X(layout.aiColumnX[1] + geometry.x0), headerY);
    framed = false;
    for (int match = 0; match < layout.iMatchCount; ++match)
        DrawMatchRow(match, first, top);
    // The frame is drawn after all rows, when both of its corners are known.
    if (framed)
        painter.DrawFrame(frame[0], frame[1], frame[2], frame[3]);
    y = BelowY(top);
    if (!HasTips())
        return;
    DrawLabels(top);
    if (!printing)
        layout.iTicketsPerPage = ticketsperpage(printedticketheight(layout.iMatchCount, rows));
    // The legend is the argument and so is drawn first; the source line follows below it and takes
    // its font.
    DrawSourceLine(DrawLegend());
    // Only the first ticket of a page sets the height, so all tickets on the page are spaced
    // alike.
    if (ticketHeight == 0)
        ticketHeight = y - 31;
}

void TicketDrawing::DrawHeader(int ticket, int first, int top) {
    painter.SetFont(baseSize, true, false);
    const int x = X(geometry.x0 + 35);
    const int headerY = top + geometry.headerY;
    const wxString header =
        !HasTips() ? _("Ticket (no tips calculated yet)")
                   : wxString::Format(translatetext(strMainWindowTitel), Grouped(ticket + 1),
                                      Grouped(tickets), Grouped(first + 1),
                                      Grouped(layout.iLastLine + 1), Grouped(position.iLinesShown));
    painter.DrawText(header, x, headerY);
    // The tips are out of date as soon as the chances, the calculation's settings or the filters
    // no longer match them; a ticket without tips gets no warning.
    const bool current =
        !HasTips() || (doc.bTipsFitChances && layout.iTipsCurrent == 1 && doc.bFiltersUnchanged);
    if (current)
        return;
    Colour(TicketColour::Red);
    painter.DrawText(_("Tips are not up-to-date!"), x + painter.Measure(header).iWidth + 10,
                     headerY);
}

void TicketDrawing::DrawMatchRow(int match, int first, int top) {
    const int rowY = RowY(match, top);
    const wxString number = wxString::Format("%d:", match + 1);
    painter.DrawText(number, X(geometry.x0 + 30 - painter.Measure(number).iWidth), rowY);
    painter.SetFont(baseSize, false, doc.aMatches[static_cast<std::size_t>(match)].strName.empty());
    painter.DrawText(layout.astrMatchNames[static_cast<std::size_t>(match)], X(geometry.x0 + 35),
                     rowY);
    NormalFont();
    DrawResult(match, rowY);
    if (!HasTips())
        return;
    for (int row = first; row <= layout.iLastLine; ++row)
        DrawTip(match, row - first, row, top);
}

void TicketDrawing::DrawResult(int match, int rowY) {
    const Match& record = doc.aMatches[static_cast<std::size_t>(match)];
    const int x = layout.iNamesExtra + X(layout.aiColumnX[1] + geometry.x0 + 3);
    if (record.iResult < tipHome || record.iResult > tipAway) {
        painter.DrawText(doc.TipClassLabel(-1, 1), x, rowY);
        return;
    }
    const bool final = !record.bInterim;
    const int code = TipCode(match, record.iResult);
    // The bitmap rows 1 and 3 are the groups that ResultGroup() gives a correct tip at a final and
    // at an interim result. Paper gets characters instead.
    if (display.bColoured && !printing) {
        painter.DrawTipBitmap(tipbitmapcolumn(doc.iTipNotation, code), final ? 1 : 3, x - 4, rowY);
        return;
    }
    painter.SetFont(baseSize, final, false);
    Colour(final ? TicketColour::Red : TicketColour::Blue);
    painter.DrawText(doc.TipClassLabel(code, 1), x, rowY);
    NormalFont();
    Colour(TicketColour::Black);
}

// The highlighted line stands out: its bitmaps inside a frame, or its characters larger.
void TicketDrawing::DrawTip(int match, int position, int row, int top) {
    const Match& record = doc.aMatches[static_cast<std::size_t>(match)];
    // Rows follow the order and selection on display, while tips and line records are stored by
    // line index, so the row must not be used as an index.
    const int line = LineIndex(row);
    const unsigned char stored = record.pcTips[static_cast<std::size_t>(line)];
    // Empty tips (3) and missing tips (255) both become -1, which is drawn as a label and never as
    // a bitmap.
    const int tip = record.bHasTips && stored <= tipAway ? stored : -1;
    const int group = ResultGroup(match, tip);
    const int rowY = RowY(match, top);
    int x = CellX(position);
    int cellY = rowY;
    bool bold = false;
    int size = baseSize;
    if (tip >= 0 && (group == 1 || group == 3)) {
        // On paper Colour() makes everything black, so a correct tip is told by bold type there.
        bold = printing && group == 1;
        Colour(group == 1 ? TicketColour::Red : TicketColour::Blue);
    }
    // The parameter hides the member of the same name; the highlighted line is found in the ticket
    // position, not in the column number.
    if (!printing && row == this->position.iHighlighted) {
        if (display.bColoured) {
            cellY -= 2;
            RememberFrameCorner(match, x, rowY);
        } else {
            bold = true;
            size = baseSize + 4;
            x = layout.iNamesExtra + X(CellOffset(position) - 2);
            cellY -= 4;
        }
    }
    painter.SetFont(size, bold, false);
    const int code = TipCode(match, tip);
    if (display.bColoured && tip >= 0 && !printing)
        painter.DrawTipBitmap(tipbitmapcolumn(doc.iTipNotation, code), group, x - 4, cellY);
    else
        painter.DrawText(doc.TipClassLabel(code, 1), x, cellY);
    NormalFont();
    Colour(TicketColour::Black);
    // The mark above and the rows below belong to the whole column, so they are drawn once, with
    // its last match.
    if (match != layout.iMatchCount - 1)
        return;
    const SystemLine& lineRecord = *doc.apLines[static_cast<std::size_t>(line)];
    DrawLineMark(position, lineRecord, top);
    DrawLineRows(position, lineRecord, top);
}

void TicketDrawing::RememberFrameCorner(int match, int x, int rowY) {
    // The first match gives the upper left corner and the last one the lower right; a single match
    // gives both. The frame counts as complete only after the last match.
    if (match == 0) {
        frame[0] = x - 7;
        frame[1] = rowY - 5;
    }
    if (match == layout.iMatchCount - 1) {
        frame[2] = x + 14;
        frame[3] = rowY + 18;
        framed = true;
    }
}

void TicketDrawing::DrawLineMark(int position, const SystemLine& line, int top) {
    const int markY = top + geometry.columnHeaderY;
    const int cell = CellOffset(position);
    // A removed line carries a star in place of its number. When only the kept lines are shown
    // there is nothing to tell apart, so all get numbers.
    if (LinesRemoved() && !display.bCurrentDistribution && (line.cDecimation & 1) != 0) {
        painter.SetFont(baseSize + 9, true, false);
        Colour(TicketColour::Red);
        painter.DrawText("*", layout.iNamesExtra + X(cell - 1), markY);
        NormalFont();
        Colour(TicketColour::Black);
        return;
    }
    const int number = position + 1;
    painter.SetFont(numberSize, false, false);
    painter.DrawText(wxString::Format("%d", number),
                     layout.iNamesExtra + X(cell - (number / 10) * twoDigitShift), markY);
    NormalFont();
}

void TicketDrawing::DrawLineRows(int position, const SystemLine& line, int top) {
    // Starts and steps exactly as DrawLabels() does; otherwise the values would no longer stand
    // beside their labels.
    int rowY = BelowY(top) + (rows.CountRows() > 0 ? geometry.rowGap : 0);
    const int x = CellX(position);
    const int correct = line.cCorrect;
    // With cCorrect 5, cCorrectInterim 2, iOpenTips 4 and cWrongInterim 1 the rows read 5, 7, 8
    // and 9.
    const std::array<int, 4> values{correct, correct + line.cCorrectInterim,
                                    correct + line.iOpenTips - line.cWrongInterim,
                                    correct + line.iOpenTips};
    Colour(TicketColour::Red);
    for (std::size_t j = 0; j < 4; ++j) {
        if (!rows.abCount[j])
            continue;
        painter.SetFont(numberSize, j == 0, false);
        painter.DrawText(wxString::Format("%d", values[j]),
                         x - (values[j] < 10 ? 0 : twoDigitShift), rowY);
        rowY += belowStep;
    }
    NormalFont();
    rowY += rows.ComplianceRows() > 0 ? complianceGap : 0;
    Colour(TicketColour::Blue);
    for (int k = 0; k < 4; ++k) {
        if (!rows.abCompliance[static_cast<std::size_t>(k)])
            continue;
        painter.DrawText(ComplianceMark(k, line), x, rowY);
        rowY += belowStep;
    }
    if (rows.bFilter) {
        const wxString mark = line.bFailsFilter == 0     ? wxString("+")
                              : line.bFailsFilter == 255 ? wxString(lozenge)
                                                         : wxString("-");
        painter.DrawText(mark, x, rowY);
    }
    Colour(TicketColour::Black);
}

// Neighbouring columns hold two-digit numbers from position 10 on and, with ten matches or more,
// in the count rows. Sizes are tried from the base size down, measured in bold, the wider weight.
int TicketDrawing::ColumnNumberSize() {
    const int pitch = NarrowestPitch();
    // A base size of 9 tries 9, 8 and 7 and then settles for 6 even if that does not fit; a base
    // size below 6 is kept.
    for (int size = baseSize; size > smallestNumberSize; --size)
        if (ColumnNumbersFit(size, pitch))
            return size;
    return std::min(baseSize, smallestNumberSize);
}

// A two-digit number keeps its space to the same or a single digit in the next column; a single
// digit keeps it to a two-digit number that stands further left in the next column.
bool TicketDrawing::ColumnNumbersFit(int size, int pitch) {
    // The count rows can show numbers up to the match count; without them only the column numbers
    // matter.
    const int counts = rows.CountRows() > 0 ? layout.iMatchCount : 0;
    const int largest = std::max(position.iLinesPerTicket, counts);
    if (!HasTips() || largest < 10)
        return true;
    painter.SetFont(size, true, false);
    // DrawLineMark() shifts inside X() and DrawLineRows() outside it, so the larger of the two
    // shifts has to fit.
    const int shift = std::max(twoDigitShift, X(twoDigitShift));
    return WidestNumber(10, largest) + numberSpacing <= pitch &&
           WidestNumber(0, 9) + shift + numberSpacing <= pitch;
}

// The least distance between the x of two neighbouring tip columns, as scaled and rounded.
int TicketDrawing::NarrowestPitch() const {
    int pitch = X(step);
    for (int p = 0; p + 1 < position.iLinesPerTicket; ++p)
        pitch = std::min(pitch, CellX(p + 1) - CellX(p));
    return pitch;
}

int TicketDrawing::WidestNumber(int from, int to) {
    int widest = 0;
    for (int value = from; value <= to; ++value)
        widest = std::max(widest, painter.Measure(wxString::Format("%d", value)).iWidth);
    return widest;
}

// Among the kept lines a duplicate counts only when its partner was kept too.
wxString TicketDrawing::ComplianceMark(int condition, const SystemLine& line) const {
    // Without a valid comparison of the lines the duplicate flag says nothing, so neither plus nor
    // minus is shown.
    if (condition == 0 && !doc.equals.bDuplicatesValid)
        return "?";
    unsigned char bit = aiCondFailValues[static_cast<std::size_t>(condition)];
    if (condition == 0 && display.bCurrentDistribution && LinesRemoved())
        bit = keptDuplicateFlag;
    return (line.cLineFlags & bit) != 0 ? "-" : "+";
}

void TicketDrawing::DrawLabels(int top) {
    int rowY = BelowY(top) + (rows.CountRows() > 0 ? geometry.rowGap : 0);
    const int labelX = X(geometry.x0 + 35);
    // When sorted by correct tips, an arrow marks the count row that gave the order; -1 matches no
    // row.
    const int sorted = doc.iSortKind == sortCorrectTips ? doc.aiSortOptions[2] : -1;
    Colour(TicketColour::Red);
    for (int j = 0; j < 4; ++j) {
        if (!rows.abCount[static_cast<std::size_t>(j)])
            continue;
        painter.DrawText(layout.astrCountLabels[static_cast<std::size_t>(j)], labelX, rowY);
        if (j == sorted)
            painter.DrawText(rightArrow, geometry.x0 + 30 - painter.Measure(rightArrow).iWidth,
                             rowY);
        rowY += belowStep;
    }
    rowY += rows.ComplianceRows() > 0 ? complianceGap : 0;
    Colour(TicketColour::Blue);
    // The summaries have to count the same lines as the columns show: the kept ones or all.
    const bool kept = display.bCurrentDistribution && LinesRemoved();
    const int conditionX = X(geometry.x0 + 15);
    for (int k = 0; k < 4; ++k) {
        if (!rows.abCompliance[static_cast<std::size_t>(k)])
            continue;
        painter.DrawText(layout.astrCondLabels[static_cast<std::size_t>(k)], conditionX, rowY);
        const int failing = (kept ? doc.aiCondFailKeptLines : doc.aiCondFailLines)[k];
        DrawSummary(k == 0 && !doc.equals.bDuplicatesValid ? _("n.a.")
                    : failing > 0 ? wxString::Format(_("(-%s)"), Grouped(failing))
                                  : _("(+)"),
                    rowY);
        rowY += belowStep;
    }
    if (rows.bFilter) {
        painter.DrawText(translatetext(strCondFilter), conditionX, rowY);
        const int failing = kept ? doc.iFilterFailKeptLines : doc.iFilterFailLines;
        DrawSummary(failing == 0    ? _("(+)")
                    : failing == -1 ? wxString::Format(_("(%c)"), lozenge)
                                    : wxString::Format(_("(-%s)"), Grouped(failing)),
                    rowY);
        rowY += belowStep;
    }
    Colour(TicketColour::Black);
    // The legend, the source line and the ticket height continue from the end of these rows.
    y = rowY;
}

void TicketDrawing::DrawSummary(const wxString& summary, int rowY) {
    const int centre = layout.iNamesExtra + X(layout.aiColumnX[1] + geometry.x0 + 7);
    painter.DrawText(summary, centre - painter.Measure(summary).iWidth / 2, rowY);
}

bool TicketDrawing::DrawLegend() {
    if (!displaybit(settings.lDisplay, 9))
        return false;
    y += belowStep;
    // On paper the legend takes up its row but draws nothing.
    if (printing)
        return true;
    // Asked before the font is set, because measuring changes the font.
    const int size = LegendSize();
    painter.SetFont(size, false, false);
    const int x = X(geometry.x0 + 15);
    if (display.bColoured) {
        DrawLegendEntries(LegendSuffix(), x);
        return true;
    }
    wxString text = display.bFavourites ? _("A = Favourite, B = Neutral, C = Outsider")
                                        : _("?1? = Home win, ?X? = Draw, ?2? = Away win");
    replace102(text, doc.iTipNotation, true);
    painter.DrawText(text + LegendSuffix(), x, y);
    return true;
}

void TicketDrawing::DrawLegendEntries(const wxString& suffix, int x) {
    const std::size_t first = display.bFavourites ? 3 : 0;
    const int textY =
        y + (bitmapHeight - painter.Measure(translatetext(legendEntries[first])).iHeight) / 2;
    for (int e = 0; e < 3; ++e) {
        const int column = tipbitmapcolumn(doc.iTipNotation, e + static_cast<int>(first));
        // The bitmaps show the groups without result, correct and wrong; the interim groups 3 and
        // 4 are left out.
        for (int group = 0; group < 3; ++group)
            painter.DrawTipBitmap(column, group, x + 17 * group, y);
        wxString text = translatetext(legendEntries[first + static_cast<std::size_t>(e)]);
        if (e == 2)
            text += suffix;
        painter.DrawText(text, x + 49, textY);
        x += 49 + painter.Measure(text).iWidth;
    }
}

wxString TicketDrawing::LegendSuffix() const {
    // Explains the star that DrawLineMark() sets, so it appears only when lines were removed.
    const int removed = doc.iCalcLines - doc.decimation.iKeptLines;
    if (removed <= 0)
        return wxString();
    if (removed == 1)
        return _(", *) one removed line");
    return wxString::Format(_(", *) %s removed lines"), Grouped(removed));
}

// Sized once per view so that the legend is about 500 points wide; an empty translation
// measures nothing and keeps the largest size allowed.
int TicketDrawing::LegendSize() {
    if (layout.iLegendPointSize != -1)
        return layout.iLegendPointSize;
    NormalFont();
    wxString tips = _("?1? = Home win, ?X? = Draw, ?2? = Away win");
    replace102(tips, doc.iTipNotation, true);
    // Both texts are measured, so switching between tips and favourites keeps the size. At base
    // size 10 a width of 540 gives 9, and 800 would give 6 but is held at 7.
    const int width =
        std::max(painter.Measure(tips).iWidth,
                 painter.Measure(_("A = Favourite, B = Neutral, C = Outsider")).iWidth);
    layout.iLegendPointSize =
        width > 0 ? std::clamp(baseSize * 500 / width, baseSize - 3, baseSize - 1) : baseSize - 1;
    return layout.iLegendPointSize;
}

void TicketDrawing::DrawSourceLine(bool legendShown) {
    if (printing || !doc.bFromTextImport)
        return;
    y += 20;
    if (!legendShown)
        NormalFont();
    painter.DrawText(translatetext(strSourceImportedTextFile), X(geometry.x0 + 15), y);
    NormalFont();
}

wxString TicketDrawing::ConditionLabel(int condition) const {
    wxString label = translatetext(*pstrConds[condition]);
    if (condition == 1)
        replace102(label, doc.iTipNotation, true);
    return label;
}

wxString TicketDrawing::MatchName(int match) const {
    const wxString& name = doc.aMatches[static_cast<std::size_t>(match)].strName;
    return name.empty() ? wxString::Format(_("Match %d"), match + 1) : name;
}

int TicketDrawing::CellOffset(int position) const {
    // The columns stand in pairs: with step 18 and gap 12 they begin at 0, 18, 48 and 66 units
    // after the first.
    return layout.aiColumnX[2] + position * step + (position / 2) * gap + geometry.x0;
}

int TicketDrawing::CellX(int position) const {
    return layout.iNamesExtra + X(CellOffset(position));
}

int TicketDrawing::RowY(int match, int top) const {
    return top + geometry.firstRowY + match * geometry.rowStep + (match / 3) * geometry.rowGap;
}

int TicketDrawing::BelowY(int top) const {
    // Without matches the space of one row is still kept, instead of stepping back above the
    // first.
    return RowY(std::max(layout.iMatchCount - 1, 0), top) + geometry.rowStep;
}

void TicketDrawing::Colour(TicketColour colour) {
    painter.SetTextColour(printing ? TicketColour::Black : colour);
}

void TicketDrawing::NormalFont() {
    painter.SetFont(baseSize, false, false);
}

wxString TicketDrawing::Grouped(int value) const {
    return int32tostring(value, settings.bDecimalComma, false);
}

bool TicketDrawing::HasTips() const {
    // Guards the divisions by the lines per ticket and the indexing by first line; code that does
    // either has to ask this first.
    return doc.HasCalculatedTips() && position.iFirstLine >= 0 && position.iLinesPerTicket > 0;
}

bool TicketDrawing::LinesRemoved() const {
    return doc.decimation.iKeptLines != doc.iCalcLines;
}

int TicketDrawing::LineIndex(int row) const {
    return doc.LineAtRow(row, true, display.bCurrentDistribution && LinesRemoved());
}

int TicketDrawing::TipCode(int match, int tip) const {
    // A missing tip passes through unchanged. Otherwise the rank from the calculation gives 3 for
    // favourite, 4 for neutral and 5 for outsider, so that the codes never meet those of the tips
    // 0 to 2.
    if (!display.bFavourites || tip < tipHome || tip > tipAway)
        return tip;
    const int rank =
        doc.aiRankTableCalc[static_cast<std::size_t>(match)][static_cast<std::size_t>(tip)];
    return std::clamp(rank, 0, 2) + 3;
}

int TicketDrawing::ResultGroup(int match, int tip) const {
    const Match& record = doc.aMatches[static_cast<std::size_t>(match)];
    // The groups are 0 without a result, 1 correct and 2 wrong at a final result, 3 correct and 4
    // wrong at an interim one. An empty tip (-1) falls among the wrong ones.
    if (record.iResult < tipHome || record.iResult > tipAway)
        return 0;
    const bool final = !record.bInterim;
    if (tip == record.iResult)
        return final ? 1 : 3;
    return final ? 2 : 4;
}
