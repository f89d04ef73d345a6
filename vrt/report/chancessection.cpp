// The chances-and-tips section of the report: per match the chances of the tips 1, X and 2 of
// the last calculation, the kept lines with each tip, and a stacked bar of 100 points of the
// lines' tips, the result's segment framed thick and the others light.
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <vector>
#include <wx/intl.h>

#include "cmn/core/cmntext.h"
#include "cmn/pdf/pdfcolours.h"
#include "vrt/charts/matchtipschart.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

constexpr double barWidth = 100;
// If the name column would have to go below this width, the table is split in two parts instead.
constexpr double narrowestName = 10;
// Column 0 is the number, 1 the name, 2 to 4 the chances and 5 to 7 the kept lines with tip 1, X
// and 2.
constexpr int columns = 8;

// One row of the table: its texts, the result's tip (-1 none), whether its chances were shifted
// by over- or underbetting, whether its name stands in for a missing one, and its segments.
struct ChancesRow {
    std::array<wxString, columns> texts;
    int result = -1;
    bool overbet = false;
    bool placeholder = false;
    // Entries 0 to 2 are the widths for the tips and entry 3 that of the lines counted as empty.
    // They stay 0 when there is nothing to draw.
    TipSegments full{};
    TipSegments kept{};
};

// The light colours are for the segments beside the result's, once a result is known.
struct SegmentColours {
    PdfColour kept;
    PdfColour keptLight;
    PdfColour removed;
    PdfColour removedLight;
};

SegmentColours segmentcolours(int s, bool coloured) {
    static const PdfColour light[] = {PdfColour::Rgb(230, 255, 230), PdfColour::Rgb(230, 230, 255),
                                      PdfColour::Rgb(255, 230, 230), pdfGray};
    static const PdfColour named[] = {pdfGreen, pdfMediumSlateBlue, pdfRed, pdfGray};
    // The fourth segment has the same grey in both tables, and the same colour in the coloured
    // ones, so it never turns lighter.
    static const unsigned char grey[] = {80, 120, 160, 220};
    static const unsigned char greyLight[] = {220, 230, 240, 220};
    const auto i = static_cast<std::size_t>(s);
    if (!coloured)
        return {PdfColour::Grey(grey[i]), PdfColour::Grey(greyLight[i]), PdfColour::Grey(250),
                PdfColour::Grey(250)};
    return {named[i], light[i], PdfColour::Grey(192), PdfColour::Grey(220)};
}

// Holds references to the report and its document and is meant for one pass: the rows are appended
// and the widths only grow from 0.
class ChancesTable {
public:
    explicit ChancesTable(TipsPdfDocument& pdf) : pdf(pdf), doc(pdf.doc) {}

    void Write();

private:
    void PrepareRows();
    ChancesRow MatchRow(int m);
    void MeasureColumns();
    void WritePart(int part);
    void WriteRow(std::size_t row, int part);
    void SelectCellFont(std::size_t row, int column);
    void WriteBar(const ChancesRow& row);
    double ColumnWidth(std::size_t row, int column, int part) const;

    TipsPdfDocument& pdf;
    const TipsDocumentModel& doc;
    std::vector<ChancesRow> rows;
    // Write sets h, g and e before anything else, because measuring and drawing use them as row
    // height, column gap and space below the header. The widths after them come from
    // MeasureColumns.
    double h = 0;
    double g = 0;
    double e = 0;
    double w0 = 0;
    double C = 0;
    double K = 0;
    double wPercent = 0;
    ChancesLayout layout;
};

void ChancesTable::Write() {
    h = pdf.Size(3);
    g = pdf.Size(10);
    e = pdf.Size(5);
    // MeasureColumns measures in the current font, so it is selected before.
    pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
    PrepareRows();
    MeasureColumns();
    if (!layout.twoParts) {
        WritePart(0);
        return;
    }
    WritePart(1);
    WritePart(2);
}

void ChancesTable::PrepareRows() {
    // The header is row 0, so match m is in row m + 1. The same three tip labels head the chances
    // and the counts.
    ChancesRow header;
    for (int tip = 0; tip < 3; ++tip)
        header.texts[static_cast<std::size_t>(2 + tip)] =
            header.texts[static_cast<std::size_t>(5 + tip)] = doc.TipClassLabel(tip, 1);
    rows.push_back(header);
    for (int m = 0; m < std::clamp(doc.iCalcMatches, 0, maxMatches); ++m)
        rows.push_back(MatchRow(m));
}

ChancesRow ChancesTable::MatchRow(int m) {
    const Match& match = doc.aMatches[static_cast<std::size_t>(m)];
    const bool decimalComma = pdf.source.bDecimalComma;
    ChancesRow row;
    row.texts[0] = wxString::Format("%d:", m + 1);
    row.texts[1] = pdf.ConvertText(match.strName);
    // Tested on the converted name, before the substitute text fills it. The flag makes the
    // substitute italic.
    row.placeholder = row.texts[1].empty();
    if (row.placeholder)
        row.texts[1] = wxString::Format(pdf.PrepareFormat(wxTRANSLATE("Match %d"), true), m + 1);
    const bool chances = match.HasChances(0);
    // Without chances or a final result this is -1, which matches no column and no segment.
    row.result = chances && match.HasFinalResult() ? match.iResult : -1;
    row.overbet = doc.bOverbettingCalc && match.iOverbettingCalc != 0;
    for (int tip = 0; tip < 3; ++tip) {
        wxString& chance = row.texts[static_cast<std::size_t>(2 + tip)];
        wxString& count = row.texts[static_cast<std::size_t>(5 + tip)];
        if (!chances) {
            chance = pdf.PrepareText(wxTRANSLATE("n.a.%"), true);
            count = "-";
            continue;
        }
        makeperzentstring(&chance, match.Chance(tip, false), 10, true, !decimalComma, 1);
        const int kept = match.aiKeptTipCount[static_cast<std::size_t>(tip)];
        count = kept == 0 ? wxString("-") : int32tostring(kept, decimalComma, false);
    }
    const int lines = std::max(doc.iCalcLines, 0);
    // Without counted lines there is nothing to relate the widths to, and the bar stays empty.
    if (chances && match.bHasTips && lines > 0) {
        row.full = stackedbarwidths(match.aiTipCount, std::max(match.iEmptyCounted, 0), lines);
        for (std::size_t s = 0; s < 3; ++s)
            row.kept[s] =
                keptsegmentwidth(match.aiTipCount[s], match.aiKeptTipCount[s], row.full[s], lines);
        // Lines counted as empty have no removed part, so the whole segment is drawn as kept.
        row.kept[3] = row.full[3];
    }
    return row;
}

void ChancesTable::MeasureColumns() {
    double w1 = 0;
    double chance = 0;
    double count = 0;
    for (const ChancesRow& row : rows) {
        w0 = std::max(w0, pdf.GetStringWidth(row.texts[0]));
        w1 = std::max(w1, pdf.GetStringWidth(row.texts[1]));
        // Takes a chance column and the count column three further on together. Each group of
        // three gets one common width.
        for (std::size_t c = 2; c < 5; ++c) {
            chance = std::max(chance, pdf.GetStringWidth(row.texts[c]));
            count = std::max(count, pdf.GetStringWidth(row.texts[c + 3]));
        }
    }
    C = chance + g;
    K = count + g;
    // The name is passed with two gaps added. When it has to shrink, the texts are fitted to the
    // new width less one gap, so a space remains before the chances.
    layout = chanceslayout(w0, 2 * g + w1, C, K, g, pdf.m_dWidth);
    if (layout.narrowed)
        for (std::size_t r = 1; r < rows.size(); ++r)
            pdf.FitText(&rows[r].texts[1], layout.name - g, true);
    wPercent = pdf.GetStringWidth(",%");
}

// Part 0: the whole table; 1: number, name and chances; 2: number, counts and bars.
void ChancesTable::WritePart(int part) {
    const double n = double(rows.size() - 1);
    // The height has to match what is drawn: a title line, the header and n rows with two spaces,
    // or for part 2 the header and n rows with one space.
    pdf.BeginSection(part == 2 ? (n + 1) * h + e : 2 * e + (n + 2) * h);
    if (part != 2) {
        pdf.SelectFont(PDF_BOLD, pdf.Size(0));
        pdf.Cell(pdf.m_dWidth, h, pdf.PrepareText(wxTRANSLATE("Chances and Tips"), true));
        pdf.Ln(-1);
        pdf.Ln(e);
    }
    const double X = static_cast<int>(pdf.GetX());
    const double Y = static_cast<int>(pdf.GetY());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The rows below the header are moved down by e, the header is not.
        const double y = Y + double(r) * h + (r > 0 ? e : 0);
        pdf.SetXY(X, y);
        if (!pdf.m_bSharedPage && y + h > pdf.m_dBottom) {
            pdf.m_bShortened = true;
            break;
        }
        WriteRow(r, part);
    }
    // Sets the position by the full number of rows, even if the loop stopped early.
    pdf.SetXY(X, Y + double(rows.size()) * h + e);
}

double ChancesTable::ColumnWidth(std::size_t row, int column, int part) const {
    // In the header the name column gives up the width of a comma and a percent sign, so the
    // right-aligned labels of the chances move left by it. Column 5 adds the same width again,
    // which puts the count labels back in line with their columns. Part 2 has no chances and needs
    // no shift.
    const double shift = row == 0 && part != 2 ? wPercent : 0;
    switch (column) {
    case 0:
        return w0;
    case 1:
        return layout.name - shift;
    case 2:
        return g + C;
    case 5:
        return g + K + shift;
    default:
        return column < 5 ? C : K;
    }
}

void ChancesTable::WriteRow(std::size_t r, int part) {
    const bool coloured = pdf.format.bColoured != 0;
    for (int column = 0; column < columns; ++column) {
        // Part 1 drops the counts and part 2 the name and chances. The number stays in both, so
        // the rows can be matched.
        if ((part == 1 && column >= 5) || (part == 2 && column >= 1 && column <= 4))
            continue;
        SelectCellFont(r, column);
        pdf.Cell(ColumnWidth(r, column, part), h, rows[r].texts[static_cast<std::size_t>(column)],
                 PDF_BORDER_NONE, PDF_LN_RIGHT, column == 1 ? PDF_ALIGN_LEFT : PDF_ALIGN_RIGHT);
        if (column == 0)
            pdf.Cell(g, h);
    }
    if (coloured)
        pdf.SetTextColour(0);
    if (r > 0 && part != 1)
        WriteBar(rows[r]);
}

void ChancesTable::SelectCellFont(std::size_t r, int column) {
    const ChancesRow& row = rows[r];
    const bool coloured = pdf.format.bColoured != 0;
    // The colour is set back for each cell, since the cell before may have been the result's in
    // red.
    if (coloured)
        pdf.SetTextColour(0);
    int style = PDF_REGULAR;
    if (r == 0) {
        style = PDF_BOLD;
    } else if (column == 1) {
        style = row.placeholder ? PDF_ITALIC : PDF_REGULAR;
    } else if (column >= 2) {
        const bool chanceColumn = column <= 4;
        const bool italic = chanceColumn && row.overbet;
        // Matches the result's column in both groups: result 1 gives columns 3 and 6. Italics for
        // shifted chances apply to the first group only.
        if ((column - 2) % 3 == row.result) {
            style = italic ? PDF_BOLD_ITALIC : PDF_BOLD;
            if (coloured)
                pdf.SetTextColour(255, 0, 0);
        } else if (italic) {
            style = PDF_ITALIC;
        }
    }
    pdf.SelectFont(style, pdf.Size(0));
}

// The segments follow each other over 100 points, each with its kept part first; the result's
// segment has a frame of 3 points, inset by 1 point on every side.
void ChancesTable::WriteBar(const ChancesRow& row) {
    const bool coloured = pdf.format.bColoured != 0;
    pdf.Cell(2 * g, h);
    double x = static_cast<int>(pdf.GetX());
    const double y = static_cast<int>(pdf.GetY());
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int full = row.full[i];
        const int kept = row.kept[i];
        const bool thick = s == row.result && full > 0;
        const bool light = row.result != -1 && s != row.result;
        // Where a segment has both parts, the kept cell is one point wider and the removed one
        // narrower: 40 with 25 kept gives cells of 26 and 14.
        const int extra = kept > 0 && full - kept > 0 ? 1 : 0;
        const SegmentColours colours = segmentcolours(s, coloured);
        pdf.SetXY(x, y);
        pdf.SetLineWidth(thick ? 3 : 1);
        if (kept > 0) {
            if (thick)
                pdf.SetXY(x + 1, y + 1);
            pdf.SetFillColour(light ? colours.keptLight : colours.kept);
            // In a thick frame the same segment starts at x + 1 with a kept cell of 27. The
            // removed cell goes back one point so that the frames overlap, and its 12 points end
            // at x + 39. A segment kept as a whole is 38 wide and ends there too.
            const double width =
                kept + extra + (thick && full != kept ? 1 : 0) - (thick && full == kept ? 2 : 0);
            pdf.Cell(width, thick ? h - 2 : h, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT,
                     true);
        }
        if (full - kept > 0) {
            if (thick)
                pdf.SetXY(kept > 0 ? pdf.GetX() - 1 : x + 1, kept > 0 ? pdf.GetY() : y + 1);
            pdf.SetFillColour(light ? colours.removedLight : colours.removed);
            pdf.Cell(full - kept - extra - (thick ? 2 : 0), thick ? h - 2 : h, "", PDF_BORDER_FRAME,
                     PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
        }
        // The next segment starts from the full width, whatever insets and overlaps moved the
        // position to.
        x += full;
    }
    pdf.SetLineWidth(1);
}

} // namespace

ChancesLayout chanceslayout(double number, double name, double chance, double count, double gap,
                            double pageWidth) {
    ChancesLayout layout;
    layout.name = name;
    // These sums must agree with the widths that WriteRow and WriteBar use, including the gap
    // after the number and the two gaps before the bar. A column added there has to be counted
    // here.
    const double T = number + name + 3 * chance + 3 * count + 2 * gap;
    const double full = T + 3 * gap + barWidth;
    double excess = 0;
    if (full <= pageWidth)
        return layout;
    // With number 20, name 150, chance 40, count 35 and gap 10 the full table takes 545 points. On
    // a page of 500 the name shrinks by 45 to 105. On a page of 400 even a name of 10 would need
    // 405, so the table is split.
    if (name > narrowestName && pageWidth >= full - name + narrowestName) {
        excess = full - pageWidth;
    } else {
        layout.twoParts = true;
        // Only the first part holds the name, so only its width counts now. In the example it
        // takes 310 points, which fits 400 as it is, while a page of 300 would narrow the name to
        // 140.
        excess = number + name + 3 * chance + 2 * gap - pageWidth;
    }
    if (excess > 0 && name - excess >= 0) {
        layout.name = name - excess;
        layout.narrowed = true;
    }
    return layout;
}

void TipsPdfDocument::WriteChancesAndTipsSection() {
    ChancesTable table(*this);
    table.Write();
}
