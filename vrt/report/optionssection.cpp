// The options section of the report: the calculation options of the document as ten labelled
// rows in three groups, the values aligned on their right edge.
#include <algorithm>
#include <array>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/report/sectionrows.h"
#include "vrt/report/vrtpdf.h"

namespace {

// Labels, prepared labels and values are matched by index over this length, so a new row needs an
// entry at the same position in optionLabels and in values, and a look at the group breaks in
// Write.
constexpr int optionRows = 10;

// The labels of the options window.
const char* const optionLabels[optionRows] = {wxTRANSLATE("&Number of Matches"),
                                              wxTRANSLATE("Number of &Lines"),
                                              wxTRANSLATE("L&ines per Ticket"),
                                              wxTRANSLATE("Representation of tips"),
                                              wxTRANSLATE("S&orting of the Lines"),
                                              wxTRANSLATE("Details of the Sorting"),
                                              wxTRANSLATE("&Rounds"),
                                              wxTRANSLATE("&Unsuccessful Tries"),
                                              wxTRANSLATE("E&xtra Tries"),
                                              wxTRANSLATE("Up to Diff&erence")};
// Indexed by the sorting kind, in step with sortingDetails below. The mnemonic marks are taken out
// only when the value row is built.
const char* const sortingNames[4] = {wxTRANSLATE("Tip&s"), wxTRANSLATE("Pro&bability"),
                                     wxTRANSLATE("Correct &Tips"), wxTRANSLATE("Unsorted")};
// The detail texts that each sorting kind has.
constexpr std::size_t sortingDetails[4] = {6, 2, 4, 1};

// Writes the table in two passes: PrepareTexts fills the texts and measures both columns, then
// WriteRow places one row after the other with those widths. An object serves a single Write,
// because the column widths start at 0.
class OptionsTable {
public:
    explicit OptionsTable(TipsPdfDocument& pdf) : pdf(pdf), doc(pdf.doc) {}

    void Write() {
        const double line = pdf.Size(3);
        const double gap = pdf.Size(5);
        // The height is asked for before anything is written. Two of the three gaps are the breaks
        // before rows 4 and 6; the eleven lines are the heading and the ten rows, and sorting kind
        // 1 asks for one more.
        pdf.BeginSection(3 * gap + (doc.iSortKind == 1 ? 12 : 11) * line);
        PrepareTexts();
        writesectionheading(pdf, pdf.PrepareText(wxTRANSLATE("Options"), true), gap);
        for (std::size_t row = 0; row < optionRows; ++row) {
            // Rows 4 and 5 are the sorting group, so a gap goes before it and another before the
            // rounds and tries.
            if (row == 4 || row == 6)
                pdf.Ln(gap);
            WriteRow(row);
        }
    }

private:
    void PrepareTexts() {
        for (std::size_t row = 0; row < optionRows; ++row)
            labels[row] = pdf.PrepareText(optionLabels[row], true);
        std::array<wxString, 4> names;
        for (std::size_t kind = 0; kind < 4; ++kind) {
            names[kind] = pdf.PrepareText(translatetext(sortingNames[kind]), true);
            for (std::size_t detail = 0; detail < sortingDetails[kind]; ++detail) {
                // The reference makes the prepared text replace the one held by the report; the
                // value row below reads it from there.
                wxString& text = pdf.m_astrSortDetails[kind][detail];
                text = pdf.PrepareText(text, true);
            }
        }
        // Widths depend on the selected font, so it must be chosen before any label or value is
        // measured.
        pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
        labelGap = pdf.Size(13);
        double widest = 0;
        for (wxString& label : labels) {
            // The mnemonic marks go before measuring, otherwise an ampersand that is not printed
            // would widen the column.
            label = withoutmnemonics(label);
            widest = std::max(widest, pdf.GetStringWidth(label));
        }
        labelColumn = widest + labelGap;
        // The kind indexes three arrays, so a stored number out of range is moved to the nearest
        // valid one: 7 becomes 3.
        const std::size_t kind = static_cast<std::size_t>(std::clamp(doc.iSortKind, 0, 3));
        // The upper limit depends on the kind: kind 1 has two details, so a stored 5 becomes 1,
        // while kind 3 has one and always gives 0.
        const std::size_t detail = static_cast<std::size_t>(
            std::clamp(doc.aiSortOptions[kind], 0, static_cast<int>(sortingDetails[kind]) - 1));
        const bool comma = pdf.source.bDecimalComma;
        const int notation = std::clamp(doc.iTipNotation, 0, 4);
        // The order must follow optionLabels, since WriteRow pairs label and value by their index.
        values = {wxString::Format("%d", doc.iMatches),
                  int32tostring(doc.iLines, comma, false),
                  wxString::Format("%d", doc.iLinesPerTicket),
                  astr102[notation],
                  withoutmnemonics(names[kind]),
                  pdf.m_astrSortDetails[kind][detail],
                  int32tostring(doc.iRounds, comma, false),
                  wxString::Format("%d", doc.iUnsuccessfulTries),
                  wxString::Format("%d", doc.iExtraTries),
                  wxString::Format("%d", doc.iDifference)};
        for (const wxString& value : values)
            valueColumn = std::max(valueColumn, pdf.GetStringWidth(value));
    }

    // The label left, the value right-aligned; as wide as the two columns when they fit, else
    // the label shortened for the value, else the value shortened alone.
    void WriteRow(std::size_t row) {
        const double width = pdf.m_dWidth;
        const double line = pdf.Size(3);
        wxString label = labels[row];
        wxString value = values[row];
        const double v = pdf.GetStringWidth(value);
        double labelWidth = labelColumn;
        double valueWidth = valueColumn;
        // The common columns are too wide together, so this row is fitted by its own texts. With a
        // width of 200, a label column of 130 and a value column of 90, a short row keeps the 130
        // and gives the value cell the remaining 70, which holds the right edge at 200.
        if (labelColumn + valueColumn > width) {
            if (pdf.GetStringWidth(label) + labelGap + v <= width) {
                valueWidth = width - labelColumn;
            } else if (v < width) {
                // The label is fitted to less than its cell so that the gap survives: with width
                // 200, value 150 and gap 10 it gets 40 of a cell 50 wide.
                pdf.FitText(&label, width - labelGap - v, true);
                labelWidth = width - v;
                valueWidth = v;
            } else {
                // The value alone fills the line or exceeds it, so the label is dropped and the
                // value cell ends the row itself.
                pdf.FitText(&value, width, true);
                pdf.Cell(width, line, value, PDF_BORDER_NONE, PDF_LN_NEXTLINE, PDF_ALIGN_RIGHT);
                return;
            }
        }
        pdf.Cell(labelWidth, line, label, PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_LEFT);
        pdf.Cell(valueWidth, line, value, PDF_BORDER_NONE, PDF_LN_NEXTLINE, PDF_ALIGN_RIGHT);
    }

    // Both references point into the report document, which must outlive the table.
    TipsPdfDocument& pdf;
    const TipsDocumentModel& doc;
    std::array<wxString, optionRows> labels;
    std::array<wxString, optionRows> values;
    double labelGap = 0;
    double labelColumn = 0;
    double valueColumn = 0;
};

} // namespace

void TipsPdfDocument::WriteOptionsSection() {
    OptionsTable(*this).Write();
}
