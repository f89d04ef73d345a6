// The ticket pages of the report: the shown lines in tickets of `lines per ticket` columns, as
// many tickets side by side as the page width takes and as many ticket rows as its height takes;
// and the note that the tips no longer fit the settings.
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <vector>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnprogress.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/lines/lineanalysis.h"

namespace {

// Rows 0 to 3 are the conditions in the order of pstrConds and row 4 is the filter, so rowOn,
// labels and summaries have five entries.
enum : int { rowFilter = 4, extraRows = 5 };

// One call of WriteTicketPages: the values it computes once and the drawing of its rows.
class TicketPages {
public:
    explicit TicketPages(TipsPdfDocument& pdf)
        : pdf(pdf), doc(pdf.doc), coloured(pdf.format.bColoured != 0) {}

    // Draws the tickets from the current page on; when not even one ticket fits, it draws nothing
    // and sets m_bTooSmall.
    void Write(int morePages, bool approximate);

private:
    double Size(int row) const { return pdf.Size(row); }
    bool Prepare();
    void CountLines();
    void ChooseRows();
    double PrepareLabels();
    bool FitAcross(double wanted);
    void PrepareHeading();
    void PrepareTexts();
    wxString Legend();
    void PrepareSummaries();
    int RowsOnPage() const;
    bool NextPage(int page, int total, bool approximate);

    void TicketRow(int ticketRow, bool firstOnPage);
    void HeadingRow(int first, int last, bool firstOnPage);
    void NumberRow(int first, int last);
    void MatchRow(int match, int first, int last);
    void ExtraRow(int row, int first, int last);
    void LegendRow();
    // The line cells of the tickets first..last; `cell` draws position p (from 0).
    template <typename CellText> void LineCells(int first, int last, CellText cell);
    void TipCell(int match, int position);
    wxString ExtraCell(int row, int position) const;
    double NumberSize(int largest);
    int LineAt(int position) const;
    wxString Heading(int ticket) const;
    void Red() {
        if (coloured)
            pdf.SetTextColour(255, 0, 0);
    }
    void Blue() {
        if (coloured)
            pdf.SetTextColour(0, 0, 255);
    }
    void Black() {
        if (coloured)
            pdf.SetTextColour(0);
    }

    TipsPdfDocument& pdf;
    const TipsDocumentModel& doc;
    const bool coloured;
    bool hasTips = false;
    // keptOnly is the wish to hide removed lines, removedLines tells whether there are any; lines
    // are left out only where both hold.
    bool keptOnly = false;
    bool removedLines = false;
    int n = 0;
    // Columns of a full ticket, at most n; 0 without tips, when just the left part is drawn.
    int lpt = 0;
    int tickets = 1;
    int matches = 0;
    int shownRows = 0;
    std::array<bool, extraRows> rowOn{};
    // Sizes in points: L is the text of the label column, A the whole left part, B one ticket, and
    // H the height of one ticket row without the gap to the next.
    double L = 0;
    double A = 0;
    double B = 0;
    double H = 0;
    int perRow = 1;
    int pages = 1;
    // Index of the chosen heading format; 3 is the fallback, whose text takes the ticket number
    // alone.
    int headingFormat = 3;
    wxString headingText = astrMainWindowTitel[3];
    wxString warning;
    wxString strMatches;
    wxString strRes;
    wxString strCorrect;
    wxString legend;
    std::array<wxString, extraRows> labels;
    std::array<wxString, extraRows> summaries;
    // These three run parallel with one entry per match. They are filled with push_back, so
    // Prepare may run only once per object.
    std::vector<wxString> names;
    std::vector<bool> placeholder;
    std::vector<int> results;
};

// The rows of the conditions and the filter follow the current settings when compliance is shown
// at once, otherwise those of the last calculation; rows that count tips need the matches of the
// calculated lines.
void TicketPages::ChooseRows() {
    const bool current = doc.bComplianceAtOnce;
    // Row 0 does not depend on the match counts. Of the current word only the bit of value 2
    // matters, while any bit of the stored word turns the row on.
    rowOn[0] = current ? (doc.aiCondInForce[0] & 2) != 0 : doc.aiCondInForceCalc[0] != 0;
    for (std::size_t k = 1; k < 4; ++k) {
        const int word = current ? doc.aiCondInForce[k] : doc.aiCondInForceCalc[k];
        rowOn[k] = word != 0 && doc.iMatches == doc.iCalcMatches;
    }
    rowOn[rowFilter] = !doc.FiltersInForce().Empty();
    shownRows = static_cast<int>(std::count(rowOn.begin(), rowOn.end(), true));
}

// With 25 shown lines and 10 per ticket, (25 - 1) / 10 + 1 gives 3 tickets. Without lines tickets
// stays 1, so the left part is still drawn once.
void TicketPages::CountLines() {
    hasTips = doc.HasCalculatedTips();
    keptOnly = pdf.source.bHideRemoved;
    removedLines = hasTips && doc.decimation.iKeptLines != doc.iCalcLines;
    // The lower bound 0 matters for the clamp below, whose upper bound must not lie under its
    // lower one.
    n = hasTips ? std::max(doc.ShownLineCount(keptOnly && removedLines), 0) : 0;
    lpt = std::clamp(doc.iLinesPerTicket, 0, n);
    tickets = lpt > 0 ? (n - 1) / lpt + 1 : 1;
    matches = std::clamp(hasTips ? doc.iCalcMatches : doc.iMatches, 0, maxMatches);
}

// The match names, the warning and the labels of the left part; the widest of them.
double TicketPages::PrepareLabels() {
    // The font comes first: conversion depends on whether bold is selected, and GetStringWidth
    // measures in the current font.
    pdf.SelectFont(PDF_REGULAR, Size(0));
    if (!hasTips)
        warning = pdf.PrepareText(wxTRANSLATE("Ticket (no tips calculated yet)"), true);
    else if (!pdf.TipsUpToDate())
        warning = pdf.PrepareText(wxTRANSLATE("Tips are not up-to-date!"), true);
    strRes = pdf.PrepareText(wxTRANSLATE("Res."), true);
    strCorrect = pdf.PrepareText(wxTRANSLATE("Correct Tips"), true);
    wxString matchFormat;
    double wanted = 0;
    for (int i = 0; i < matches; ++i) {
        const wxString& name = doc.aMatches[static_cast<std::size_t>(i)].strName;
        // Unnamed matches become "Match 1", "Match 2" and so on by their place, and are drawn in
        // italics. The format is prepared at the first such match, so it adds nothing to the
        // character counts when every match has a name.
        placeholder.push_back(name.empty());
        if (name.empty() && matchFormat.empty())
            matchFormat = pdf.PrepareFormat(wxTRANSLATE("Match %d"), true);
        names.push_back(name.empty() ? wxString::Format(matchFormat, i + 1)
                                     : pdf.ConvertText(name));
        wanted = std::max(wanted, pdf.GetStringWidth(names.back()));
    }
    pdf.SelectFont(PDF_BOLD, Size(0));
    // The warning is written across the whole left part, so the label column has to supply just
    // what the other columns leave, plus Size(13) as a margin.
    if (!warning.empty())
        wanted = std::max(wanted,
                          pdf.GetStringWidth(warning) - Size(9) - Size(10) - Size(12) + Size(13));
    wanted = std::max(wanted, pdf.GetStringWidth(strCorrect));
    pdf.SelectFont(PDF_REGULAR, Size(0));
    // The filter's label has no say in the width; PrepareTexts cuts it if it turns out too long.
    for (std::size_t k = 0; k < 4; ++k) {
        if (!rowOn[k])
            continue;
        labels[k] = pdf.PrepareText(*pstrConds[k], false);
        replace102(labels[k], doc.iTipNotation, false);
        wanted = std::max(wanted, pdf.GetStringWidth(labels[k]));
    }
    return wanted;
}

// The widths across: the label column shrinks when one ticket does not fit beside it, and grows
// again, up to the widest label, into the room that the tickets of a row leave.
bool TicketPages::FitAcross(double wanted) {
    // At font step 0 a wide label is held to 245 points, and A becomes 16 + 6 + 245 + 48 = 315.
    L = std::min(wanted, Size(11));
    A = Size(9) + Size(10) + L + Size(12);
    // A narrow gap precedes the third, fifth and so on column, as LineCells draws it: 12 columns
    // at font step 0 take 12 * 14 + 5 * 6 = 198 points.
    B = lpt * Size(14) + ((lpt - 1) / 2) * Size(15);
    if (A + B > pdf.m_dWidth) {
        const double excess = A + B - pdf.m_dWidth;
        // The label column can give up no more than its own width. If 13 points are missing, 245
        // becomes 231, which leaves one point to spare.
        if (excess > L)
            return false;
        L -= excess + 1;
        A -= excess + 1;
    }
    // This sum must equal what TicketRow draws. The four rows besides the matches are heading,
    // numbers, correct tips and legend, and Size(5) separates groups of three matches. For 13
    // matches at font step 0: 17 * 14 + 2 * 10 + 4 * 5 + 10 + 10 = 298.
    H = (matches + 4) * Size(3) + 2 * Size(4) + ((matches - 1) / 3) * Size(5) + Size(6) + Size(7);
    if (shownRows > 0)
        H += shownRows * Size(3) + Size(7);
    const int rows = RowsOnPage();
    // There is one gap fewer than tickets, so one gap is added to the room before dividing: a
    // width of 800 with A 315, B 198 and a gap of 12 gives 497 / 210, hence 2 tickets.
    perRow = std::min(static_cast<int>((pdf.m_dWidth - A + Size(16)) / (B + Size(16))), tickets);
    if (rows <= 0 || perRow <= 0)
        return false;
    // In the same example 800 - (315 + 2 * 198 + 12) leaves 77 points into which the labels may
    // grow.
    const double room = pdf.m_dWidth - (A + perRow * B + (perRow - 1) * Size(16));
    if (wanted > L && room > 0) {
        const double grow = std::min(room, wanted - L);
        L += grow;
        A += grow;
    }
    // An estimate for the progress display, based on the rows that fit the current page: 7
    // tickets, 2 side by side and 2 rows per page, give (6 / 2) / 2 + 1 = 2. Write works out the
    // rows again on each page.
    pages = ((tickets - 1) / perRow) / rows + 1;
    return true;
}

// The first row of a page has no gap above it, hence the added Size(8): 700 points, rows of 336
// and a gap of 24 give 724 / 360, so 2 rows. Header sets m_dPageSpace for each page, so the result
// can change from page to page.
int TicketPages::RowsOnPage() const {
    return static_cast<int>((pdf.m_dPageSpace + Size(8)) / (H + Size(8)));
}

// The longest of the heading formats that fits a ticket with the largest numbers.
void TicketPages::PrepareHeading() {
    pdf.SelectFont(PDF_BOLD, Size(0));
    // Measuring with the last ticket and the last line makes the choice hold for all tickets,
    // since no heading has numbers with more digits.
    const wxString largestTicket = int32tostring(tickets, pdf.source.bDecimalComma, true);
    const wxString largestLine = int32tostring(n, pdf.source.bDecimalComma, true);
    // Format 0 also names the lines and takes four values, 1 and 2 take two. Trying a format
    // leaves the character counts alone; just the chosen one is prepared again with counting.
    for (int k = 0; k < 3; ++k) {
        const wxString format = pdf.PrepareFormat(astrMainWindowTitel[k], false);
        const wxString text = k == 0 ? wxString::Format(format, largestTicket, largestTicket,
                                                        largestLine, largestLine)
                                     : wxString::Format(format, largestTicket, largestTicket);
        if (pdf.GetStringWidth(text) <= B) {
            headingText = pdf.PrepareFormat(astrMainWindowTitel[k], true);
            headingFormat = k;
            return;
        }
    }
}

// The arguments have to match the chosen format: four values for format 0, one for 3 and two for
// the others.
wxString TicketPages::Heading(int ticket) const {
    const bool comma = pdf.source.bDecimalComma;
    const wxString number = int32tostring(ticket + 1, comma, true);
    const wxString total = int32tostring(tickets, comma, true);
    if (headingFormat == 0) {
        // Lines count from 1: with 10 per ticket and 25 lines, ticket index 2 covers 21 to 25, the
        // end being cut at n.
        const int firstLine = ticket * doc.iLinesPerTicket + 1;
        const int lastLine = std::min((ticket + 1) * doc.iLinesPerTicket, n);
        return wxString::Format(headingText, number, total, int32tostring(firstLine, comma, true),
                                int32tostring(lastLine, comma, true));
    }
    if (headingFormat == 3)
        return wxString::Format(headingText, number);
    return wxString::Format(headingText, number, total);
}

wxString TicketPages::Legend() {
    wxString text;
    if (pdf.source.bAsFavourites) {
        text = pdf.PrepareText(wxTRANSLATE("A = Favourite, B = Neutral, C = Outsider"), true);
    } else {
        text = pdf.PrepareText(wxTRANSLATE("?1? = Home win, ?X? = Draw, ?2? = Away win"), true);
        replace102(text, doc.iTipNotation, false);
    }
    // 120 calculated and 117 kept lines add a note about 3 removed lines; a single one has a text
    // of its own, and 0 adds nothing. The note also appears when those lines are hidden, as
    // keptOnly is not asked here.
    const int removed = hasTips ? doc.iCalcLines - doc.decimation.iKeptLines : 0;
    if (removed == 1)
        text += pdf.PrepareText(wxTRANSLATE(", *) one removed line"), true);
    else if (removed > 1)
        text += wxString::Format(pdf.PrepareFormat(wxTRANSLATE(", *) %s removed lines"), true),
                                 int32tostring(removed, pdf.source.bDecimalComma, false));
    return text;
}

// Runs after FitAcross, because the texts are cut to the final L and A.
void TicketPages::PrepareTexts() {
    pdf.SelectFont(PDF_REGULAR, Size(0));
    pdf.FitText(&warning, A - 10, true);
    strMatches = pdf.PrepareText(wxTRANSLATE("Matches"), true);
    pdf.FitText(&strMatches, L, true);
    for (std::size_t k = 0; k < 4; ++k) {
        // A condition whose full title is too wide gets its short title; if that is still too
        // wide, the FitText loop below cuts it.
        if (!rowOn[k] || pdf.GetStringWidth(labels[k]) <= L)
            continue;
        labels[k] = pdf.PrepareText(*pstrCondsShort[k], true);
        replace102(labels[k], doc.iTipNotation, false);
    }
    labels[rowFilter] = pdf.PrepareText(wxTRANSLATE("Filter"), true);
    legend = Legend();
    // ExtraRow draws this label in bold, so it is measured in bold.
    pdf.SelectFont(PDF_BOLD, Size(0));
    pdf.FitText(&strCorrect, L, true);
    pdf.SelectFont(PDF_REGULAR, Size(0));
    for (std::size_t k = 0; k < extraRows; ++k) {
        if (rowOn[k])
            pdf.FitText(&labels[k], L, true);
    }
    // LegendRow writes in Size(1), so the fit has to be made in that size.
    pdf.SelectFont(PDF_REGULAR, Size(1));
    pdf.FitText(&legend, pdf.m_dWidth - Size(9) - Size(10), true);
    pdf.SelectFont(PDF_REGULAR, Size(0));
}

void TicketPages::PrepareSummaries() {
    for (int i = 0; i < matches; ++i) {
        const Match& match = doc.aMatches[static_cast<std::size_t>(i)];
        // An interim or out-of-range result counts as none and becomes -1. With favourites, the
        // rank 0 to 2 of the result becomes code 3 to 5 for TipClassLabel: rank 1 gives 4.
        int result = match.bInterim ? -1 : match.iResult;
        if (result < tipHome || result > tipAway)
            result = -1;
        else if (pdf.source.bAsFavourites)
            result = std::clamp(doc.aiRankTableCalc[static_cast<std::size_t>(i)]
                                                   [static_cast<std::size_t>(result)],
                                0, 2) +
                     3;
        results.push_back(result);
    }
    // The counts for kept lines apply when removed lines exist and are hidden, so that the
    // summaries agree with the columns shown.
    const bool kept = keptOnly && removedLines;
    for (std::size_t k = 0; k < extraRows; ++k) {
        if (!rowOn[k])
            continue;
        const int failing = k == rowFilter
                                ? (kept ? doc.iFilterFailKeptLines : doc.iFilterFailLines)
                            : kept ? doc.aiCondFailKeptLines[k]
                                   : doc.aiCondFailLines[k];
        // Without valid duplicates there is no count to give, and ExtraCell shows "?" in the same
        // case. Otherwise 7 failing lines give "(-7)" and none gives "(+)".
        if (k == 0 && !doc.equals.bDuplicatesValid)
            summaries[k] = _("n.a.");
        else if (failing > 0)
            summaries[k] =
                wxString::Format("(-%s)", int32tostring(failing, pdf.source.bDecimalComma, false));
        else
            summaries[k] = "(+)";
    }
}

// The order matters: the labels decide the wanted width, FitAcross turns it into L, A and B, and
// heading and texts are then chosen to fit these. On false nothing has been drawn yet.
bool TicketPages::Prepare() {
    CountLines();
    ChooseRows();
    const double wanted = PrepareLabels();
    if (!FitAcross(wanted))
        return false;
    if (hasTips)
        PrepareHeading();
    PrepareTexts();
    PrepareSummaries();
    // Tells BeginSection that the page is in use, so that the next section adds a gap or a new
    // page.
    pdf.m_bSectionStarted = true;
    return true;
}

// Page `page` (from 1) of `total`: false when the user stopped the output.
bool TicketPages::NextPage(int page, int total, bool approximate) {
    if (pdf.m_bProgressOpen) {
        wxString text = _("Creating document, page %s/%s");
        // An approximate total reads, for instance, 3/~12.
        if (approximate)
            text.Replace("%s/%s", "%s/~%s");
        const bool comma = pdf.source.bDecimalComma;
        // The monitor is asked before AddPage, so a stop does not leave an empty page behind.
        if (!pdf.doc.Progress().Update(page,
                                       wxString::Format(text, int32tostring(page, comma, false),
                                                        int32tostring(total, comma, false)))) {
            pdf.m_bStopped = true;
            return false;
        }
    }
    pdf.AddPage();
    return true;
}

void TicketPages::Write(int morePages, bool approximate) {
    if (!Prepare()) {
        pdf.m_bTooSmall = true;
        return;
    }
    const int total = pages + morePages;
    const int ticketRows = (tickets - 1) / perRow + 1;
    int ticketRow = 0;
    for (int page = 0; ticketRow < ticketRows; ++page) {
        // The first page has to exist already: just the progress is started for it, and NextPage
        // adds the later ones.
        if (page == 0)
            pdf.StartProgress(total);
        else if (!NextPage(page + 1, total, approximate))
            break;
        // The space below the header, which Header has already taken off m_dPageSpace.
        if (pdf.m_bHeaderOnPage)
            pdf.Ln(16);
        // At least one row goes on a page; with 0 rows the outer loop would add pages without end.
        const int rows = std::max(RowsOnPage(), 1);
        for (int row = 0; row < rows && ticketRow < ticketRows; ++row, ++ticketRow)
            TicketRow(ticketRow, row == 0);
    }
    pdf.SetCellMargin(0);
}

// Apart from the legend, the helpers draw the left part and then the cells of the tickets first to
// last, both included. With 7 tickets, 2 side by side, ticket row 3 has first = last = 6.
void TicketPages::TicketRow(int ticketRow, bool firstOnPage) {
    const int first = ticketRow * perRow;
    const int last = std::min((ticketRow + 1) * perRow, tickets) - 1;
    HeadingRow(first, last, firstOnPage);
    NumberRow(first, last);
    for (int match = 0; match < matches; ++match)
        MatchRow(match, first, last);
    pdf.Ln(Size(6));
    ExtraRow(-1, first, last);
    if (shownRows > 0) {
        pdf.Ln(Size(7));
        for (int row = 0; row < extraRows; ++row) {
            if (rowOn[static_cast<std::size_t>(row)])
                ExtraRow(row, first, last);
        }
    }
    LegendRow();
}

void TicketPages::HeadingRow(int first, int last, bool firstOnPage) {
    pdf.SelectFont(PDF_BOLD, Size(0));
    Red();
    pdf.SetCellMargin(0);
    if (!firstOnPage)
        pdf.Ln(Size(8));
    // Drawn even when the warning is empty, because this cell moves the position to where the
    // first ticket begins.
    pdf.Cell(A, Size(3), warning);
    Black();
    if (hasTips) {
        for (int ticket = first; ticket <= last; ++ticket) {
            if (ticket > first)
                pdf.Cell(Size(16), Size(3));
            pdf.Cell(B, Size(3), Heading(ticket));
        }
    }
    pdf.SelectFont(PDF_REGULAR, Size(0));
    pdf.Ln(-1);
    pdf.Ln(Size(4));
}

// position runs through the shown lines, k through the columns of one ticket. With 10 columns and
// 25 lines, ticket index 2 draws positions 20 to 24 and stops; as it is the last ticket, nothing
// beside it is displaced. The gaps must stay in step with B in FitAcross.
template <typename CellText> void TicketPages::LineCells(int first, int last, CellText cell) {
    for (int ticket = first; ticket <= last; ++ticket) {
        if (ticket > first)
            pdf.Cell(Size(16), Size(3));
        for (int k = 0; k < lpt && ticket * lpt + k < n; ++k) {
            if (k % 2 == 0 && k != 0)
                pdf.Cell(Size(15), Size(3));
            cell(ticket * lpt + k, k);
        }
    }
}

// Two-digit numbers in the core font's size take nearly the whole line cell and run into their
// neighbours ("1112" for 11 and 12): a number that would fill more than four fifths of the cell
// is written smaller, so that every number up to `largest` reads apart from the next.
double TicketPages::NumberSize(int largest) {
    // At font step 0 two Arial digits of size 12 are about 13.3 points wide against a room of
    // 11.2, so the size drops to about 10; one digit keeps 12. The font is left at Size(0), and
    // the caller sets the returned size itself.
    pdf.SetFont("Arial", "", Size(0));
    const double width = pdf.GetStringWidth(wxString::Format("%d", largest));
    const double room = Size(14) * 0.8;
    return width > room ? Size(0) * room / width : Size(0);
}

// Turns a shown position into the line index used for apLines and pcTips. The kept-only condition
// is the one CountLines uses for n, so the count and the mapping agree.
int TicketPages::LineAt(int position) const {
    return doc.LineAtRow(position, true, keptOnly && removedLines);
}

void TicketPages::NumberRow(int first, int last) {
    // The cell margin serves as an indent that puts the title above the match names; it goes back
    // to 0 before the centred cells.
    pdf.SetCellMargin(Size(9) + Size(10));
    pdf.Cell(A - Size(12), Size(3), strMatches);
    pdf.SetCellMargin(0);
    pdf.Cell(Size(12), Size(3), strRes, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
    // The last column has the largest number, and its size is used for the whole row.
    pdf.SetFont("Arial", "", NumberSize(std::min(lpt, n)));
    // Where removed lines are shown among the others, a star replaces their column number, as the
    // legend explains.
    const bool marked = !keptOnly && removedLines;
    LineCells(first, last, [&](int position, int k) {
        const bool removed =
            marked && (doc.apLines[static_cast<std::size_t>(LineAt(position))]->cDecimation & 1);
        pdf.Cell(Size(14), Size(3),
                 removed ? wxString("*") : int32tostring(k + 1, pdf.source.bDecimalComma, true),
                 PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
    });
    pdf.Ln(-1);
    pdf.Ln(Size(4));
}

void TicketPages::MatchRow(int match, int first, int last) {
    const auto i = static_cast<std::size_t>(match);
    // Falls after matches 3, 6, 9 and so on, and is counted in H.
    if (match > 0 && match % 3 == 0)
        pdf.Ln(Size(5));
    pdf.SetFont("Arial", "", Size(0));
    pdf.Cell(Size(9), Size(3), wxString::Format("%d:", match + 1), PDF_BORDER_NONE, PDF_LN_RIGHT,
             PDF_ALIGN_RIGHT);
    pdf.SetCellMargin(Size(10));
    pdf.SelectFont(placeholder[i] ? PDF_ITALIC : PDF_REGULAR, Size(0));
    // The names are cut in the first ticket row and stay cut for the later ones. The font has to
    // be selected before, since italic and regular text differ in width.
    if (first == 0)
        pdf.FitText(&names[i], L, true);
    pdf.Cell(Size(10) + L, Size(3), names[i]);
    pdf.SetFont("Arial", "B", Size(0));
    // The result stands in bold red. Black and the plain font must be set again before the tips,
    // because TipCell resets them only after highlighted cells.
    Red();
    pdf.SetCellMargin(0);
    pdf.Cell(Size(12), Size(3), doc.TipClassLabel(results[i], 1), PDF_BORDER_NONE, PDF_LN_RIGHT,
             PDF_ALIGN_CENTER);
    pdf.SetFont("Arial", "", Size(0));
    Black();
    LineCells(first, last, [&](int position, int) { TipCell(match, position); });
    pdf.Ln(-1);
}

void TicketPages::TipCell(int match, int position) {
    const Match& record = doc.aMatches[static_cast<std::size_t>(match)];
    int tip = -1;
    if (record.bHasTips) {
        // A stored value above tipAway counts as no tip.
        const unsigned char stored = record.pcTips[static_cast<std::size_t>(LineAt(position))];
        tip = stored <= tipAway ? stored : -1;
    }
    // Once the result is final, a hit is bold and red and a miss is smaller, 10 instead of 12
    // points at font step 0. Before that the tips keep the plain font.
    const bool highlighted =
        tip >= 0 && !record.bInterim && record.iResult >= tipHome && record.iResult <= tipAway;
    if (highlighted && tip == record.iResult) {
        pdf.SetFont("Arial", "B", Size(0));
        Red();
    } else if (highlighted) {
        pdf.SetFont("Arial", "", Size(2));
    }
    // Hits are decided on the tip itself; the rank replaces it just for printing, so a tip of rank
    // 0 prints as code 3.
    int code = tip;
    if (tip >= 0 && pdf.source.bAsFavourites)
        code =
            std::clamp(
                doc.aiRankTableCalc[static_cast<std::size_t>(match)][static_cast<std::size_t>(tip)],
                0, 2) +
            3;
    pdf.Cell(Size(14), Size(3), doc.TipClassLabel(code, 1), PDF_BORDER_NONE, PDF_LN_RIGHT,
             PDF_ALIGN_CENTER);
    if (highlighted) {
        pdf.SelectFont(PDF_REGULAR, Size(0));
        Black();
    }
}

// Row -1 is the row of the correct tips.
wxString TicketPages::ExtraCell(int row, int position) const {
    const SystemLine& line = *doc.apLines[static_cast<std::size_t>(LineAt(position))];
    if (row < 0)
        return wxString::Format("%d", line.cCorrect);
    if (row == rowFilter)
        return line.bFailsFilter == 0 ? "+" : "-";
    if (row == 0 && !doc.equals.bDuplicatesValid)
        return "?";
    // When removed lines are hidden, row 0 reads a duplicate flag of its own; the other condition
    // rows keep their bit from aiCondFailValues in both cases.
    unsigned char bit = aiCondFailValues[static_cast<std::size_t>(row)];
    if (row == 0 && keptOnly && removedLines)
        bit = keptDuplicateFlag;
    return (line.cLineFlags & bit) != 0 ? "-" : "+";
}

// Correct tips are red, conditions and filter blue. The colour also holds for the summary and the
// line cells, and lasts until LegendRow sets black.
void TicketPages::ExtraRow(int row, int first, int last) {
    if (row < 0) {
        pdf.SelectFont(PDF_BOLD, Size(0));
        Red();
    } else {
        pdf.SelectFont(PDF_REGULAR, Size(0));
        Blue();
    }
    pdf.SetCellMargin(Size(9) + Size(10));
    pdf.Cell(Size(9) + Size(10) + L, Size(3),
             row < 0 ? strCorrect : labels[static_cast<std::size_t>(row)]);
    pdf.SetCellMargin(0);
    pdf.SetFont("Arial", "", Size(0));
    pdf.Cell(Size(12), Size(3), row < 0 ? wxString() : summaries[static_cast<std::size_t>(row)],
             PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
    // A line can have as many correct tips as there are matches, so the size is chosen for that
    // number.
    if (row < 0)
        pdf.SetFont("Arial", "", NumberSize(matches));
    LineCells(first, last, [&](int position, int) {
        pdf.Cell(Size(14), Size(3), ExtraCell(row, position), PDF_BORDER_NONE, PDF_LN_RIGHT,
                 PDF_ALIGN_CENTER);
    });
    if (row < 0)
        pdf.SelectFont(PDF_REGULAR, Size(0));
    pdf.Ln(-1);
}

// The indent lines the legend up with the labels. Its smaller font and the margin are set back at
// the end, ready for the next ticket row.
void TicketPages::LegendRow() {
    Black();
    pdf.Ln(Size(7));
    pdf.SetCellMargin(Size(9) + Size(10));
    pdf.SelectFont(PDF_REGULAR, Size(1));
    pdf.Cell(pdf.m_dWidth, Size(3), legend);
    pdf.SelectFont(PDF_REGULAR, Size(0));
    pdf.SetCellMargin(0);
    pdf.Ln(-1);
}

} // namespace

// Each call gets a fresh object, so nothing of an earlier layout is carried over.
void TipsPdfDocument::WriteTicketPages(int morePages, bool approximate) {
    TicketPages(*this).Write(morePages, approximate);
}

// Also false when there are no calculated tips; PrepareLabels and WriteUpToDateNote therefore ask
// HasCalculatedTips first.
bool TipsPdfDocument::TipsUpToDate() const {
    return doc.HasCalculatedTips() && doc.bTipsFitChances && doc.IsCalculationCurrent() &&
           doc.bFiltersUnchanged;
}

void TipsPdfDocument::WriteUpToDateNote(bool conditionsShown) {
    if (!doc.HasCalculatedTips() || TipsUpToDate())
        return;
    SelectFont(PDF_REGULAR, Size(0));
    // The height asked for is one or two text rows, so that both lines of the note stay on the
    // same page.
    BeginSection(conditionsShown ? 2 * Size(3) : Size(3));
    wxString note = PrepareText(wxTRANSLATE("Tips are not up-to-date!"), true);
    FitText(&note, m_dWidth, true);
    Cell(m_dWidth, Size(3), note);
    Ln(-1);
    if (!conditionsShown)
        return;
    // The same switch decides in ChooseRows which conditions the tickets show.
    wxString shown = doc.bComplianceAtOnce
                         ? _("Current conditions and filter are shown.")
                         : _("Conditions and filter used in last calculation are shown.");
    FitText(&shown, m_dWidth, true);
    Cell(m_dWidth, Size(3), shown);
}
