// The drawing of a pools document's tickets: the header, the matches with their results and the
// tips of each line in columns, the rows of correct tips and of compliance below them, and the
// legend. It draws through a TicketPainter, so that it needs no window.
#pragma once

#include "vrt/model/tips/tiptypes.h"
#include "vrt/model/view/ticketpainter.h"
#include "vrt/model/view/ticketposition.h"

#include <array>
#include <wx/string.h>

class TipsDocumentModel;
struct SystemLine;

// What the view keeps between two drawings of its tickets.
struct TicketLayout {
    // The last line of the ticket drawn last.
    int iLastLine = -1;
    int iMatchCount = -1;
    // Texts fitted to the names column.
    std::array<wxString, maxMatches> astrMatchNames;
    std::array<wxString, 4> astrCountLabels;
    std::array<wxString, 4> astrCondLabels;
    // Pixels the names column gets beyond its width on screen.
    int iNamesExtra = 0;
    int iTicketsPerPage = 1;
    // Whether the tips answered the conditions at the last re-measure; -1 without tips.
    int iTipsCurrent = -1;
    int iLegendPointSize = -1;
    // The next drawing reads the document's counts again and fits the texts anew.
    bool bRemeasure = true;
    // The first screen drawing enlarges the frame to the ticket.
    bool bFitFrame = true;
    // The names width the texts were fitted to, and the widest label or name measured.
    int iNamesWidth = -1;
    int iLabelWidth = -1;
    // Unscaled: width of the names column, x of the results, x of the first tip column.
    std::array<int, 3> aiColumnX{180, 225, 270};
};

// How the view shows the tips.
struct TicketDisplay {
    // The classes A, B, C instead of the tips.
    bool bFavourites = false;
    // Bitmaps instead of characters on screen.
    bool bColoured = false;
    // Only the lines that a decimation kept.
    bool bCurrentDistribution = true;
};

// The application's values the drawing reads; the first screen drawing may adapt the scale.
struct TicketSettings {
    // Per cent applied to every x position and column width.
    int iScale = 100;
    // Bits 0-9: which rows below the matches, and the legend, are shown.
    long lDisplay = 1023;
    bool bDecimalComma = false;
};

// One drawing: the screen, with the client size of the view's frame, or a printed page.
struct TicketTarget {
    bool bPrinting = false;
    int iPage = 0;
    int iClientWidth = 0;
    int iClientHeight = 0;
};

// The client size the ticket needs, asked for once, at the first screen drawing.
struct TicketFit {
    bool bFit = false;
    int iWidth = 0;
    int iHeight = 0;
};

// The rows below the matches that a document shows.
struct TicketRows {
    std::array<bool, 4> abCount{};
    std::array<bool, 4> abCompliance{};
    bool bFilter = false;

    int CountRows() const;
    // Compliance rows and the filter row.
    int ComplianceRows() const;
};

TicketRows ticketrows(const TipsDocumentModel& doc, long display);

// The printed height of a ticket of `matches` matches with the rows below them, and how many such
// tickets an A4 page holds (at least one).
int printedticketheight(int matches, const TicketRows& rows);
int ticketsperpage(int height);

// The page that the printed tickets are laid out on, in the units they are drawn in: as wide as
// A4 at 96 pixels an inch, and as high as A4 in points, which the tickets of a page fill. Every
// paper shows this page as large as it holds it.
constexpr int printedPageWidth = 794;
constexpr int printedPageHeight = 842;

// The pages of a printout: one without tips; one ticket per page on a ticket format.
int printpagecount(const TicketPosition& position, int ticketsPerPage, bool formatPrint);

// Unscaled positions of a ticket on screen or on paper.
struct TicketGeometry {
    int x0;
    int headerY;
    int columnHeaderY;
    int firstRowY;
    int rowStep;
    // Extra space after every third match row.
    int rowGap;
};

class TicketDrawing {
public:
    TicketDrawing(const TipsDocumentModel& doc, TicketPosition& position, TicketLayout& layout,
                  const TicketDisplay& display, TicketSettings& settings, TicketPainter& painter);

    TicketFit Draw(const TicketTarget& target);

private:
    void Remeasure();
    void AdaptScale();
    void MeasureLabels();
    // The widest count label, or condition label less the room it takes left of the others.
    int WidestLabel();
    void PlaceNamesColumn();
    void FitTexts(int namesWidth);
    void DrawTickets(int page);
    void DrawTicket(int ticket, int top);
    void DrawHeader(int ticket, int first, int top);
    void DrawMatchRow(int match, int first, int top);
    void DrawResult(int match, int y);
    void DrawTip(int match, int position, int row, int top);
    void RememberFrameCorner(int match, int x, int rowY);
    void DrawLineMark(int position, const SystemLine& line, int top);
    void DrawSourceLine(bool legendShown);
    void DrawLineRows(int position, const SystemLine& line, int top);
    // The numbers of the tip columns (the line positions and the counts of correct tips) at the
    // largest size, at most the base size, that keeps them apart in neighbouring columns.
    int ColumnNumberSize();
    bool ColumnNumbersFit(int size, int pitch);
    int NarrowestPitch() const;
    int WidestNumber(int from, int to);
    void DrawLabels(int top);
    void DrawSummary(const wxString& summary, int rowY);
    wxString ComplianceMark(int condition, const SystemLine& line) const;
    wxString ConditionLabel(int condition) const;
    wxString MatchName(int match) const;
    // False when the legend is not shown.
    bool DrawLegend();
    void DrawLegendEntries(const wxString& suffix, int x);
    wxString LegendSuffix() const;
    int LegendSize();

    int X(int unscaled) const { return unscaled * settings.iScale / 100; }
    // Unscaled x of the tip column at `position` of the ticket; lines stand in pairs.
    int CellOffset(int position) const;
    int CellX(int position) const;
    int RowY(int match, int top) const;
    int BelowY(int top) const;
    void Colour(TicketColour colour);
    void NormalFont();
    wxString Grouped(int value) const;
    bool HasTips() const;
    bool LinesRemoved() const;
    int LineIndex(int row) const;
    int TipCode(int match, int tip) const;
    int ResultGroup(int match, int tip) const;

    const TipsDocumentModel& doc;
    TicketPosition& position;
    TicketLayout& layout;
    const TicketDisplay& display;
    TicketSettings& settings;
    TicketPainter& painter;

    bool printing = false;
    TicketGeometry geometry{};
    int baseSize = 0;
    int clientWidth = 0;
    // The client width the ticket needs on screen.
    int needed = 0;
    int step = 18;
    int gap = 12;
    int tickets = 1;
    TicketRows rows;
    // The highlight frame's corners, and the y below the ticket drawn.
    std::array<int, 4> frame{};
    bool framed = false;
    int y = 0;
    int ticketHeight = 0;
    int numberSize = 0;
};
