// The probabilities-and-correct-tips section of the report: the lines by their 16 probability
// classes, with the results' probability and the limits of the probability condition beside
// the bars, and the lines by their number of correct tips; side by side, or the second below
// the first on a narrow page.
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <vector>
#include <wx/intl.h>

#include "cmn/core/cmntext.h"
#include "cmn/pdf/pdfcolours.h"
#include "vrt/charts/chartkit.h"
#include "vrt/charts/probabilitychart.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

constexpr int classes = probabilityClasses;
// The bar, box and marker widths are fixed units, whereas row height and gaps follow the font size
// through pdf.Size.
constexpr double probabilityBarWidth = 100;
constexpr double boxWidth = 110;
// Equals the box width plus 14, the amount added in PW and in probabilitytablesstacked, so the
// result's percentage starts where those sums expect it. Change them together.
constexpr double markerLength = 124;

struct TableRow {
    wxString label;
    wxString count;
    // The full length for all lines first, then the part for the kept lines; zeros draw nothing.
    std::array<int, 2> bars{};
};

// Lays out both tables in a fixed order: texts, widths, start position, marker and limit
// positions, then drawing. Each step reads fields set by the one before, so Write is the single
// entry and an object is used once.
class ProbabilityTables {
public:
    explicit ProbabilityTables(TipsPdfDocument& pdf)
        : pdf(pdf), doc(pdf.doc), coloured(pdf.format.bColoured != 0) {}

    void Write();

private:
    wxString Percent(int perMille) const;
    void PrepareClasses();
    void PrepareCorrectTips();
    void MeasureWidths();
    void Begin(double needed);
    void PlaceResultMarker();
    void PlaceConditionMarks();
    int LimitPosition(int limit, bool& cancelled) const;
    void DrawProbabilityTable();
    void DrawResultAndMarks(double xB);
    void DrawCorrectTipsTable();
    void BackgroundBox(double x, double y, double width, double height);
    void BarColours();
    void Bars(const std::array<int, 2>& bars);
    PdfColour ClassColour(int j) const;
    PdfColour CorrectColour(int v) const;

    TipsPdfDocument& pdf;
    const TipsDocumentModel& doc;
    const bool coloured;
    // Row height and column gap, taken from the font size at the start of Write; the later steps
    // rely on both.
    double h = 0;
    double g = 0;
    // The highest number of correct tips listed; the second table has N + 1 rows, as 0 is listed
    // too.
    int N = 0;
    bool emptyTips = false;
    std::array<TableRow, classes> probability;
    std::vector<TableRow> correct;
    wxString headingP;
    wxString headingC;
    double wP = 0;
    double wC = 0;
    double labelW = 0;
    double countW = 0;
    double W0 = 0;
    double lw = 0;
    double cw = 0;
    double PW = 0;
    bool stacked = false;
    double X0 = 0;
    // Top of the heading line; Y0 is the top of the first class row, and V the row height in whole
    // units for marker and limits.
    double Yh = 0;
    int Y0 = 0;
    int V = 0;
    // Class of the results' probability: -2 for no result, -1 below the first class, the number of
    // classes above the last, otherwise the row index.
    int U = -2;
    int ym = 0;
    // Whether the limits are drawn at all; colouring says in addition whether classes outside them
    // get a colour of their own.
    bool marks = false;
    int loMark = 0;
    int hiMark = 0;
    bool colouring = false;
    std::array<bool, classes> outside{};
    // Where the cursor stood below the class rows, kept because drawing the marker and the second
    // table moves it.
    double afterRowsX = 0;
    double afterRowsY = 0;
};

wxString ProbabilityTables::Percent(int perMille) const {
    wxString text;
    makeperzentstring(&text, perMille, 10, true, !pdf.source.bDecimalComma, 1);
    return text;
}

void ProbabilityTables::Write() {
    h = pdf.Size(3);
    g = pdf.Size(10);
    emptyTips = hasemptytips(doc);
    // Limited to 20 so that the histogram index stays in range even with an unexpected match
    // count.
    N = std::clamp(emptyTips ? doc.iMaxTipsPerLine : doc.iMatchesWithChances, 0, 20);
    PrepareClasses();
    PrepareCorrectTips();
    MeasureWidths();
    // Heading, blank line and 16 classes make 18 rows; the second table needs heading, blank line
    // and N + 1 rows. With N = 13 that is 16, so 18 counts; with N = 16 it is 19. When stacked,
    // the second table asks for its own space later.
    const double rows = stacked ? 18 * h : std::max(18 * h, (N + 3) * h);
    // A result above the last class is marked in an extra row below the table, so one more row is
    // reserved.
    Begin(rows + (doc.correctTips.aiResultProbClass[0] == classes ? h : 0));
    PlaceResultMarker();
    PlaceConditionMarks();
    DrawProbabilityTable();
    DrawCorrectTipsTable();
}

void ProbabilityTables::PrepareClasses() {
    const bool comma = pdf.source.bDecimalComma;
    const int largest = doc.iProbClassLinesMax;
    for (std::size_t j = 0; j < classes; ++j) {
        TableRow& row = probability[j];
        const int lines = doc.aiProbClassLines[j];
        // An empty class shows dashes and keeps its zero bars; its lowest and highest values are
        // not read.
        if (lines < 1) {
            row.label = row.count = "-";
            continue;
        }
        const int lowest = doc.aiProbClassMin[j];
        const int highest = doc.aiProbClassMax[j];
        row.label = lowest == highest
                        ? Percent(lowest)
                        : wxString::Format("%s - %s", Percent(lowest), Percent(highest));
        // The number printed is that of the kept lines, while the bar shows both the kept and the
        // removed ones.
        row.count = int32tostring(doc.aiProbClassKept[j], comma, false);
        row.bars = probabilitybars(lines, doc.aiProbClassKept[j], largest);
    }
}

void ProbabilityTables::PrepareCorrectTips() {
    const CorrectTipStats& stats = doc.correctTips;
    for (int i = 0; i <= N; ++i) {
        // Rows run from the highest count down to 0, so row i stands for N - i correct tips;
        // DrawCorrectTipsTable uses the same relation for the colours.
        const int v = N - i;
        const auto k = static_cast<std::size_t>(v);
        TableRow row;
        row.label = wxString::Format("%d:", v);
        // Tips still open cannot be correct yet: with N = 13 and at least 2 open, the rows 13 and
        // 12 get a dash and no bar, and 11 is the first with a count.
        const bool reachable = v <= N - stats.iMinOpenTips;
        row.count = reachable
                        ? int32tostring(stats.aiHistogramKept[k], pdf.source.bDecimalComma, false)
                        : wxString("-");
        if (reachable)
            row.bars = correcttipsbars(stats.aiHistogram[k], stats.aiHistogramKept[k],
                                       stats.iHistogramPeak);
        correct.push_back(row);
    }
}

void ProbabilityTables::MeasureWidths() {
    pdf.SetLineWidth(1);
    // The headings are printed in bold, so they are measured in it; the rows are measured in the
    // regular font selected afterwards.
    pdf.SelectFont(PDF_BOLD, pdf.Size(0));
    headingP = pdf.PrepareText(wxTRANSLATE("Probabilities"), true);
    headingC = pdf.PrepareText(wxTRANSLATE("Correct Tips"), true);
    wP = pdf.GetStringWidth(headingP);
    wC = pdf.GetStringWidth(headingC);
    pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
    // Takes the text by value, so the percent sign is exchanged only in the measured copy and the
    // printed label keeps it.
    const auto measured = [&](wxString text) {
        text.Replace("%", "@");
        return pdf.GetStringWidth(text);
    };
    for (const TableRow& row : probability) {
        labelW = std::max(labelW, measured(row.label));
        countW = std::max(countW, measured(row.count));
    }
    // A sample text gives the result's column a width that does not depend on the actual result.
    W0 = pdf.GetStringWidth("000,00");
    for (const TableRow& row : correct) {
        lw = std::max(lw, pdf.GetStringWidth(row.label));
        cw = std::max(cw, pdf.GetStringWidth(row.count));
    }
    // The same sum as in probabilitytablesstacked; if the two drift apart, the choice of layout no
    // longer matches the drawn positions.
    PW = labelW + 4 * g + countW + boxWidth + 14 + W0;
    stacked = probabilitytablesstacked(labelW, countW, W0, lw, cw, g, pdf.Size(16), pdf.m_dWidth);
}

void ProbabilityTables::Begin(double needed) {
    pdf.BeginSection(needed);
    // Positions are cut to whole units because marker and limits are computed with integers. Y0
    // lies two rows below the heading, matching the two line feeds in DrawProbabilityTable.
    X0 = static_cast<int>(pdf.GetX());
    Yh = static_cast<int>(pdf.GetY());
    pdf.SetXY(X0, Yh);
    Y0 = static_cast<int>(Yh + 2 * h);
    V = static_cast<int>(h);
}

void ProbabilityTables::PlaceResultMarker() {
    const CorrectTipStats& stats = doc.correctTips;
    // A probability of -1 means that there is no result, whatever class is stored with it.
    U = stats.aiResultProbability[0] == -1 ? -2 : stats.aiResultProbClass[0];
    const int p = stats.aiResultProbability[0];
    if (U < -1)
        return;
    // Outside the classes the marker sits in the middle of an imagined row: with Y0 = 100 and V =
    // 12, U = -1 gives 94 and U = 16 gives 298.
    if (U == -1 || U == classes) {
        ym = Y0 + U * V + V / 2;
        return;
    }
    int width =
        probabilityclasswidth(doc.aiProbClassBound, doc.iProbDisplayMin, doc.iProbDisplayMax, U);
    // Keeps the division below from meeting a width of 0.
    if (width < 1)
        width = 10;
    // The place within the row is proportional to the place within the class: with V = 12, a width
    // of 60 and a result 30 above the bound, the offset is 6. Row 3 with Y0 = 100 then gives 142,
    // and the cap at 146 keeps the marker inside the row.
    const int off = (p - doc.aiProbClassBound[static_cast<std::size_t>(U)]) * V / width;
    ym = off > 0 ? std::min(Y0 + U * V + off, Y0 + (U + 1) * V - 2) : Y0 + U * V + 1;
}

// The class of a limit and its place in that class's row.
int ProbabilityTables::LimitPosition(int limit, bool& cancelled) const {
    const auto& bounds = doc.aiProbClassBound;
    // The last class is the default; the loop finds the first class whose successor starts above
    // the limit. A limit below the first bound therefore falls into class 0.
    int i = classes - 1;
    for (int k = 0; k < classes - 1; ++k)
        if (bounds[static_cast<std::size_t>(k + 1)] > limit) {
            i = k;
            break;
        }
    const auto at = static_cast<std::size_t>(i);
    // A limit on a bound lies exactly on the upper edge of its row, and one just before the next
    // bound on the last unit of the row, so rounding cannot shift it into the class.
    if (limit == bounds[at])
        return Y0 + V * i;
    if (i < classes - 1 && limit == bounds[at + 1] - 1)
        return Y0 + V * (i + 1) - 1;
    if (i == classes - 1 && limit == doc.iProbDisplayMax)
        return Y0 + classes * V - 1;
    const int width = probabilityclasswidth(bounds, doc.iProbDisplayMin, doc.iProbDisplayMax, i);
    // Without a width the limit has no place; the caller then leaves out both marks, not just this
    // one.
    if (width == 0) {
        cancelled = true;
        return 0;
    }
    // With Y0 = 100, V = 12, class 2 starting at 300 and 40 wide, a limit of 320 lies at 100 + 24
    // + 6 = 130.
    return Y0 + V * i + (limit - bounds[at]) * V / width;
}

void ProbabilityTables::PlaceConditionMarks() {
    const bool current = doc.bComplianceAtOnce;
    // Index 1 holds the current limits, index 0 those of the calculation; the test for the
    // condition in force follows the same choice.
    const int set = current ? 1 : 0;
    if ((current ? doc.aiCondInForce[3] : doc.aiCondInForceCalc[3]) == 0)
        return;
    const int lo = doc.aiProbLimitMin[static_cast<std::size_t>(set)];
    const int hi = doc.aiProbLimitMax[static_cast<std::size_t>(set)];
    const int lowest = doc.iProbDisplayMin;
    const int highest = doc.iProbDisplayMax;
    const int p = doc.correctTips.aiResultProbability[0];
    bool cancelled = false;
    loMark = LimitPosition(lo, cancelled);
    hiMark = LimitPosition(hi, cancelled);
    if (cancelled)
        return;
    // Limits beyond the displayed range are drawn half a row outside the table, replacing the
    // position computed above.
    if (lo < lowest)
        loMark = Y0 - V / 2;
    if (hi > highest)
        hiMark = Y0 + classes * V + V / 2;
    // Both limits can lie above the range; the lower mark is then put 6 units over the upper one
    // so that the bracket keeps its order.
    const bool caseA = lo > highest && loMark > hiMark;
    if (caseA)
        loMark = hiMark - 6;
    // The result marker would lie on the same spot: with Y0 = 100 and V = 12 both are at 94. The
    // mark moves 4 units down when the limit is above the result and otherwise up. The upper limit
    // is treated likewise at the other end.
    if (lo < lowest && U == -1)
        loMark += lo > p ? 4 : -4;
    if (hi > highest && U == classes)
        hiMark += hi >= p ? 4 : -4;
    if (caseA && U == classes)
        hiMark = loMark + 2;
    marks = true;
    // The kept and removed lines come from the calculation, so classes are coloured by the limits
    // only when the limits shown are also the calculated ones.
    colouring = !current || (doc.aiCondInForceCalc[3] != 0 && doc.aiProbLimitMin[0] == lo &&
                             doc.aiProbLimitMax[0] == hi);
    if (!colouring)
        return;
    const auto classof = [&](int limit) {
        for (int k = 0; k < classes - 1; ++k)
            if (doc.aiProbClassBound[static_cast<std::size_t>(k + 1)] > limit)
                return k;
        return classes - 1;
    };
    // A class that contains a limit counts as inside: with limits in classes 3 and 9, the classes
    // 0 to 2 and 10 to 15 are outside.
    for (int j = 0; j < classes; ++j)
        outside[static_cast<std::size_t>(j)] = j < classof(lo) || j > classof(hi);
}

// The draw colour set here also frames the bars, which change only the fill colour.
void ProbabilityTables::BarColours() {
    pdf.SetDrawColour(coloured ? 0 : 230);
    pdf.SetFillColour(coloured ? 0 : 230);
}

void ProbabilityTables::BackgroundBox(double x, double y, double width, double height) {
    // Unless the page is shared, the box ends at the page's lower edge, as the rows do; if nothing
    // is left, no box is drawn.
    if (!pdf.m_bSharedPage)
        height = std::min(height, pdf.m_dBottom - y);
    pdf.SetXY(x, y);
    if (height > 0)
        pdf.Cell(width, height, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
}

// The kept bar in the fill colour set, then the grey tail of the removed lines.
void ProbabilityTables::Bars(const std::array<int, 2>& bars) {
    if (bars[1] > 0)
        pdf.Cell(bars[1], h, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
    if (bars[0] - bars[1] > 0) {
        // The fill colour stays grey afterwards, so callers set their own before each row. Bars of
        // {60, 45} give a cell of 45 followed by a grey one of 15.
        pdf.SetFillColour(coloured ? PdfColour::Rgb(190, 190, 190) : PdfColour::Grey(200));
        pdf.Cell(bars[0] - bars[1], h, "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
    }
}

PdfColour ProbabilityTables::ClassColour(int j) const {
    // Without limits no class can be outside, so all classes get the colour that otherwise means
    // inside.
    if (!marks)
        return coloured ? pdfGreen : PdfColour::Grey(70);
    if (!colouring)
        return coloured ? pdfLimeGreen : PdfColour::Grey(90);
    if (outside[static_cast<std::size_t>(j)])
        return coloured ? pdfRed : PdfColour::Grey(120);
    return coloured ? pdfGreen : PdfColour::Grey(70);
}

void ProbabilityTables::DrawProbabilityTable() {
    pdf.SelectFont(PDF_BOLD, pdf.Size(0));
    pdf.SetX(X0 + static_cast<int>(labelW + countW + 4 * g + (boxWidth - wP) / 2));
    pdf.Cell(wP, h, headingP);
    // A negative value feeds by the height of the last cell; the second feed leaves the blank row
    // that Y0 counts on.
    pdf.Ln(-1);
    pdf.Ln(h);
    pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
    BarColours();
    const double X = pdf.GetX();
    const double y = pdf.GetY();
    const double xB = X + labelW + countW + 4 * g;
    // Drawn before the rows so that the bars lie on top; the cursor must then go back to the first
    // label.
    BackgroundBox(xB, y, boxWidth, classes * h);
    pdf.SetXY(X, y);
    bool cut = false;
    for (std::size_t j = 0; j < classes; ++j) {
        if (!pdf.m_bSharedPage && pdf.GetY() + h > pdf.m_dBottom) {
            // The flag makes the export warn about shortened data. The cut also suppresses marker
            // and limits, which would point to rows that were not drawn.
            pdf.m_bShortened = true;
            cut = true;
            break;
        }
        const TableRow& row = probability[j];
        pdf.Cell(labelW, h, row.label);
        pdf.Cell(countW + g, h, row.count, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_RIGHT);
        // Together with the gap inside the count cell this makes 4 * g, so the bars start exactly
        // at the left edge of the box.
        pdf.Cell(3 * g, h);
        pdf.SetFillColour(ClassColour(static_cast<int>(j)));
        Bars(row.bars);
        pdf.Ln(-1);
    }
    afterRowsX = pdf.GetX();
    afterRowsY = pdf.GetY();
    if (!cut)
        DrawResultAndMarks(xB);
    pdf.SetXY(afterRowsX, afterRowsY);
    pdf.SetFillColour(0);
    pdf.SetDrawColour(0);
}

void ProbabilityTables::DrawResultAndMarks(double xB) {
    if (U >= -1) {
        if (coloured) {
            pdf.SetFillColour(pdfGreen);
        } else {
            pdf.SetDrawColour(0);
            pdf.SetFillColour(0);
        }
        pdf.SetXY(xB + markerLength, ym - V / 2);
        // No room below ends the method, so the limits are left out as well.
        if (!pdf.m_bSharedPage && pdf.GetY() + V > pdf.m_dBottom) {
            pdf.m_bShortened = true;
            return;
        }
        // When only the width is lacking, the percentage is omitted and reported as shortened, but
        // the marker line is still drawn.
        if (pdf.GetX() + W0 > pdf.GetLeftMargin() + pdf.m_dWidth)
            pdf.m_bShortened = true;
        else
            pdf.Cell(W0, V, Percent(doc.correctTips.aiResultProbability[0]));
        pdf.Rect(xB - 7, ym - 1, markerLength, 3, PDF_STYLE_FILL);
    }
    if (!marks)
        return;
    if (coloured)
        pdf.SetDrawColour(pdfRed);
    else
        pdf.SetDrawColour(0);
    // The two limit lines and the line joining their right ends form a bracket open to the left:
    // with xB = 150 it runs from 144 to 268.
    const double x1 = static_cast<int>(xB - 6);
    const double x2 = x1 + markerLength;
    pdf.Line(x1, loMark, x2, loMark);
    pdf.Line(x1, hiMark, x2, hiMark);
    pdf.Line(x2, loMark, x2, hiMark);
}

PdfColour ProbabilityTables::CorrectColour(int v) const {
    // With open tips the rows share a single colour.
    if (emptyTips && doc.correctTips.iMaxOpenTips > 0)
        return coloured ? PdfColour::Rgb(50, 204, 50) : PdfColour::Grey(170);
    const int R = doc.correctTips.iMatchesWithResult;
    if (coloured) {
        // Blends from red at 0 correct tips to green at R. The step is a whole number: R = 13
        // gives 19, so 13 correct tips give a green of 247 and a red of 8. With R = 0 the step is
        // 0, which avoids the division.
        const int a = ((R > 0 ? 255 / R : 0) * v) % 256;
        return PdfColour::Rgb(static_cast<unsigned char>(255 - a), static_cast<unsigned char>(a),
                              0);
    }
    return PdfColour::Grey(static_cast<unsigned char>((170 - (R > 0 ? 170 / R : 0) * v) % 256));
}

void ProbabilityTables::DrawCorrectTipsTable() {
    double x1 = 0;
    double base = 0;
    if (stacked) {
        // Below the first table the section needs space of its own, and columns count from the
        // current left position. Beside it, x1 is already an absolute position and base stays 0.
        pdf.BeginSection((N + 3) * h);
        base = pdf.GetX();
    } else {
        x1 = static_cast<int>(X0 + PW + 4 * pdf.Size(16));
        // Goes back up to the heading line of the first table; the separation must equal the one
        // in probabilitytablesstacked.
        pdf.SetXY(pdf.GetX(), Yh);
    }
    pdf.SelectFont(PDF_BOLD, pdf.Size(0));
    pdf.SetX(base + x1 + static_cast<int>(lw + cw + 2 * g + (probabilityBarWidth - wC) / 2));
    pdf.Cell(wC, h, headingC);
    pdf.Ln(-1);
    pdf.Ln(h);
    pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
    BarColours();
    // The box covers only rows that results allow: with N = 13 and 11 matches with a result it is
    // 12 rows high and starts 2 rows down.
    const int reachable = emptyTips ? N + 1 : doc.correctTips.iMatchesWithResult + 1;
    const double rowStartX = pdf.GetX();
    const double rowStartY = pdf.GetY();
    BackgroundBox(base + x1 + lw + cw + 2 * g, rowStartY + (N + 1 - reachable) * h,
                  probabilityBarWidth, reachable * h);
    pdf.SetXY(rowStartX, rowStartY);
    for (int i = 0; i <= N; ++i) {
        if (!pdf.m_bSharedPage && pdf.GetY() + h > pdf.m_dBottom) {
            pdf.m_bShortened = true;
            break;
        }
        // Each line feed returns to the left margin, so beside the first table the column must be
        // set again for every row.
        if (!stacked)
            pdf.SetX(x1);
        const TableRow& row = correct[static_cast<std::size_t>(i)];
        pdf.Cell(lw, h, row.label, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_RIGHT);
        pdf.Cell(g, h);
        pdf.Cell(cw, h, row.count, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_RIGHT);
        pdf.Cell(g, h);
        pdf.SetFillColour(CorrectColour(N - i));
        Bars(row.bars);
        pdf.Ln(-1);
    }
    // Up to 15 rows end above the 16 classes, so the cursor returns below the longer first table
    // and what follows does not overprint it.
    if (!stacked && N + 1 <= 15)
        pdf.SetXY(afterRowsX, afterRowsY);
    pdf.SetFillColour(0);
    pdf.SetDrawColour(0);
}

} // namespace

std::array<int, 2> probabilitybars(int lines, int kept, int largest) {
    // Classes without lines and a missing maximum give no bar, so nothing is scaled against 0. The
    // kept part is derived from the full length just computed.
    if (lines < 1 || largest == 0)
        return {0, 0};
    const int full = fullbarlength(lines, largest, 8);
    return {full, keptbarlength(kept, lines, full, largest, 4)};
}

std::array<int, 2> correcttipsbars(int lines, int kept, int largest) {
    if (lines == 0 || largest <= 0)
        return {0, 0};
    const int full = fullbarlength(lines, largest, 12);
    return {full, keptbarlength(kept, lines, full, largest, 6)};
}

bool probabilitytablesstacked(double label, double count, double result, double correctLabel,
                              double correctCount, double gap, double separation,
                              double pageWidth) {
    const double probabilities = label + 4 * gap + count + boxWidth + 14 + result;
    const double correctTips = correctLabel + correctCount + 2 * gap + probabilityBarWidth;
    // With label 60, gap 10, count 40 and result 35 the first table takes 299; label 15 and count
    // 40 make the second 175. A separation of 16 adds 64, in total 538: a page of 538 still holds
    // them side by side, a narrower one stacks them.
    return probabilities + 4 * separation + correctTips > pageWidth;
}

void TipsPdfDocument::WriteProbabilitiesSection() {
    ProbabilityTables tables(*this);
    tables.Write();
}
