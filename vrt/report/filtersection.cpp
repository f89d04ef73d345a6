// The two filter sections of the report: the sequences of the current filters, and the table of
// the lines that comply with each sequence of the filters last counted, with their bars.
#include "vrt/report/vrtpdf.h"

#include <algorithm>
#include <vector>
#include <wx/intl.h>

#include "cmn/core/cmntext.h"
#include "vrt/charts/filterchart.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

// The bar of the results gives up at most a third of its width before the texts are cut.
constexpr double filterBarWidth = 200;
// 200 * 2 / 3 is about 133.3, so a bar that gives up all it can is still about 66.7 wide.
constexpr double filterBarGiven = filterBarWidth * 2 / 3;
// A text column cut to nothing keeps this width.
constexpr double cutColumn = 0.1;

// The list's sequences in the order of the filter chart; the list stays as it is.
std::vector<const FilterSequence*> sortedsequences(const FilterSet* list) {
    // The pointers refer into the list, so the list must outlive the result and must not change
    // meanwhile. A null list gives the same empty result as a list without sequences.
    std::vector<const FilterSequence*> sorted;
    if (list == nullptr)
        return sorted;
    for (const FilterSequence& sequence : list->Sequences())
        sorted.push_back(&sequence);
    // The chart's comparison takes pointers to the element pointers, as a qsort callback does,
    // hence the extra addresses. Testing for less than zero turns its three-way result into the
    // order that std::sort expects.
    std::sort(sorted.begin(), sorted.end(), [](const FilterSequence* a, const FilterSequence* b) {
        return FilterSequence_compare_for_charts(&a, &b) < 0;
    });
    return sorted;
}

// The widest of the texts in the current font.
template <typename Texts> double widest(TipsPdfDocument& pdf, const Texts& texts) {
    // Without texts the width stays 0.
    double width = 0;
    for (const wxString& text : texts)
        width = std::max(width, pdf.GetStringWidth(text));
    return width;
}

// The captions and texts of the sequences, the captions prepared in the regular font.
struct SequenceTexts {
    std::vector<wxString> captions;
    std::vector<wxString> texts;
};

// Entry i of both vectors belongs to sequences[i], and the callers index all three together. The
// regular font is still selected on return, and the callers measure the columns in it.
SequenceTexts sequencetexts(TipsPdfDocument& pdf,
                            const std::vector<const FilterSequence*>& sequences) {
    SequenceTexts texts;
    pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
    for (const FilterSequence* sequence : sequences) {
        texts.captions.push_back(
            sequence->Caption(pdf.PrepareText(sequence->CaptionPrefix(), true)));
        texts.texts.push_back(sequence->GetText(pdf.doc.iTipNotation));
    }
    return texts;
}

// One negative number among the first four hits of a sequence marks the whole set as not counted.
// An empty set passes this test, so the caller checks for that case itself.
bool counted(const std::vector<const FilterSequence*>& sequences) {
    return std::none_of(sequences.begin(), sequences.end(), [](const FilterSequence* sequence) {
        return std::any_of(sequence->aiHits.begin(), sequence->aiHits.begin() + 4,
                           [](int hits) { return hits < 0; });
    });
}

} // namespace

// Shares out the missing width: the bar gives way first, up to filterBarGiven, and the text column
// bears the rest. The columns for captions, counts and mark keep their measured widths.
FilterResultWidths filterresultwidths(const FilterResultColumns& columns, double pageWidth) {
    FilterResultWidths widths;
    // The seven gaps are those of a table row: one each after caption, text and complying count,
    // two before the bar and two behind it.
    const double over = 7 * columns.gap + filterBarWidth + columns.caption + columns.text +
                        columns.complying + columns.failing + columns.mark - pageWidth;
    widths.text = columns.text;
    if (over <= 0)
        return widths;
    // If 150 is missing, the bar shrinks by 133.3 to 66.7 and a rest of 16.7 falls to the text,
    // which goes from 100 to 83.3. If only 50 is missing, the bar becomes 150 and the text stays
    // whole.
    widths.bar = filterBarWidth - std::min(over, filterBarGiven);
    const double rest = over - filterBarGiven;
    if (rest > 0) {
        widths.text = columns.text > rest ? columns.text - rest : cutColumn;
        widths.shortened = true;
    }
    return widths;
}

// A row that ends exactly at the bottom limit still stays on the page. On a new page with a header
// the position moves down before the row is drawn.
void TipsPdfDocument::BreakPageBeforeRow(double height) {
    if (GetY() + height <= m_dBottom)
        return;
    AddPage();
    if (m_bHeaderOnPage)
        Ln(16);
}

// Both texts must arrive ready to print, as they go into the cells unchanged. The height of both
// lines is announced first, before the heading is drawn.
void TipsPdfDocument::WriteHeadingAndMessage(const wxString& heading, const wxString& message) {
    const double h = Size(3);
    BeginSection(2 * h);
    SelectFont(PDF_BOLD, Size(0));
    Cell(m_dWidth, h, heading);
    Ln(h);
    SelectFont(PDF_REGULAR, Size(0));
    Cell(m_dWidth, h, message);
    Ln(h);
}

void TipsPdfDocument::WriteFilterSection() {
    SetDrawColour(0);
    const auto sequences = sortedsequences(&doc.filterCurrent);
    if (sequences.empty()) {
        // Each text is prepared under the font in which it is drawn later: the heading in bold,
        // the message in regular.
        SelectFont(PDF_BOLD, Size(0));
        const wxString heading = PrepareText(wxTRANSLATE("Filter"), true);
        SelectFont(PDF_REGULAR, Size(0));
        WriteHeadingAndMessage(heading, PrepareText(wxTRANSLATE("No filter"), true));
        return;
    }
    SequenceTexts texts = sequencetexts(*this, sequences);
    const double h = Size(3);
    const double gap = Size(10);
    const double C = widest(*this, texts.captions);
    const double T = widest(*this, texts.texts);
    const double over = C + T + gap - m_dWidth;
    const bool shortened = over > 0;
    // Only the text column gives way here. With captions of 100, texts of 420 and a gap of 20 on a
    // width of 500, 40 is missing and the texts get 380. If the shortage reaches the whole text
    // width, cutColumn remains, so the width does not become zero or negative.
    const double W = !shortened ? T : over < T ? T - over : cutColumn;
    // Heading and rows take one line each, and Size(5) is the space below the heading.
    BeginSection(double(sequences.size() + 1) * h + Size(5));
    SelectFont(PDF_BOLD, Size(0));
    Cell(m_dWidth, h, PrepareText(wxTRANSLATE("Filter"), true));
    Ln(h);
    Ln(Size(5));
    SelectFont(PDF_REGULAR, Size(0));
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        BreakPageBeforeRow(h);
        Cell(C, h, texts.captions[i]);
        Cell(gap, h);
        if (shortened) {
            m_bShortened = true;
            FitText(&texts.texts[i], W, true);
        }
        Cell(W, h, texts.texts[i]);
        Ln(h);
    }
}

// Returns true when the table was drawn and false when a message took its place. Unlike
// WriteFilterSection it reads the evaluated filters, which may be absent.
bool TipsPdfDocument::WriteFilterResults() {
    SetDrawColour(0);
    const auto sequences = sortedsequences(doc.pEvaluatedFilters);
    if (sequences.empty() || !counted(sequences)) {
        WriteHeadingAndMessage(_("Filter"),
                               sequences.empty() ? _("No filter") : _("Filter is ignored."));
        return false;
    }
    SequenceTexts texts = sequencetexts(*this, sequences);
    std::vector<wxString> complying;
    std::vector<wxString> failing;
    for (const FilterSequence* sequence : sequences) {
        complying.push_back(int32tostring(sequence->aiHits[2], source.bDecimalComma, false));
        failing.push_back(int32tostring(sequence->aiHits[3], source.bDecimalComma, false));
    }
    FilterResultColumns columns;
    columns.caption = widest(*this, texts.captions);
    columns.text = widest(*this, texts.texts);
    columns.complying = widest(*this, complying);
    columns.failing = widest(*this, failing);
    // The mark column is measured by the plus sign, in the regular font left by sequencetexts. The
    // minus sign is centred in the same width.
    columns.mark = GetStringWidth("+");
    columns.gap = Size(10);
    const FilterResultWidths widths = filterresultwidths(columns, m_dWidth);
    WriteFilterResultsHeading(columns, widths, double(sequences.size()));
    const double h = Size(3);
    const double c = columns.gap;
    const bool results = doc.bAllResultsKnown;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        const FilterSequence& sequence = *sequences[i];
        BreakPageBeforeRow(h);
        Cell(columns.caption, h, texts.captions[i]);
        Cell(c, h);
        if (widths.shortened)
            FitText(&texts.texts[i], widths.text, true);
        Cell(widths.text, h, texts.texts[i]);
        Cell(c, h);
        Cell(columns.complying, h, complying[i], PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
        Cell(c, h);
        Cell(columns.failing, h, failing[i], PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
        Cell(2 * c, h);
        WriteFilterBar(sequence, widths.bar);
        Cell(2 * c, h);
        // While not all results are known the cell is still drawn, but empty.
        Cell(columns.mark, h, results ? (sequence.bResultsComply ? "+" : "-") : "", PDF_BORDER_NONE,
             PDF_LN_RIGHT, PDF_ALIGN_CENTER);
        Ln(h);
    }
    return true;
}

void TipsPdfDocument::WriteFilterResultsHeading(const FilterResultColumns& columns,
                                                const FilterResultWidths& widths, double rows) {
    const double h = Size(3);
    const double c = columns.gap;
    // One line for the heading and one and a half for the line of signs match the two line feeds
    // below.
    BeginSection((rows + 2.5) * h);
    SetXY(static_cast<int>(GetX()), static_cast<int>(GetY()));
    SelectFont(PDF_BOLD, Size(0));
    Cell(m_dWidth, h, PrepareText(wxTRANSLATE("Filter"), true));
    Ln(h);
    // Skips the caption and text columns with the gap behind each, which is where the rows place
    // the complying count.
    SetX(GetX() + columns.caption + widths.text + 2 * c);
    Cell(columns.complying, h, "+", PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
    SetX(GetX() + c);
    Cell(columns.failing, h, "-", PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_CENTER);
    if (doc.bAllResultsKnown) {
        const double R = GetStringWidth(_("Res."));
        // Centres the heading over the mark column, which lies two gaps, the bar and two more gaps
        // further on. A heading of 20 over a mark of 6 starts 7 to the left of that column.
        double x = GetX() + widths.bar + 4 * c + (columns.mark - R) / 2;
        // The mark is the last column, so a wider heading could pass the right edge; it is then
        // moved left to end there.
        if (x + R > GetLeftMargin() + m_dWidth)
            x = GetLeftMargin() + m_dWidth - R;
        SetX(x);
        Cell(R, h, PrepareText(wxTRANSLATE("Res."), true));
    }
    Ln(1.5 * h);
    // The rows that follow need the regular font, since their column widths were measured in it.
    SelectFont(PDF_REGULAR, Size(0));
}

// Kept and removed complying lines, kept and removed failing lines, left to right.
void TipsPdfDocument::WriteFilterBar(const FilterSequence& sequence, double width) {
    const FilterBar parts =
        filterbarwidths({sequence.aiHits[0], sequence.aiHits[1]},
                        {sequence.aiHits[2], sequence.aiHits[3]}, doc.iCalcLines, width);
    const bool coloured = format.bColoured != 0;
    // The order matches the four parts: the kept lines stand out in green and red, or in two
    // darker greys, while both removed parts share one light grey.
    const PdfColour colours[] = {
        coloured ? PdfColour::Rgb(0, 255, 0) : PdfColour::Grey(70), PdfColour::Grey(200),
        coloured ? PdfColour::Rgb(255, 0, 0) : PdfColour::Grey(120), PdfColour::Grey(200)};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // An empty part is left out so that it leaves no frame in the bar.
        if (parts[k] <= 0)
            continue;
        SetFillColour(colours[k]);
        Cell(parts[k], Size(3), "", PDF_BORDER_FRAME, PDF_LN_RIGHT, PDF_ALIGN_LEFT, true);
    }
}
