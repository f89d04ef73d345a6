// The conditions section of the report: the four conditions with the limits in force, then the
// five conditions in their priority order with their limits of equals.
#include <algorithm>
#include <array>
#include <wx/intl.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/report/sectionrows.h"
#include "vrt/report/vrtpdf.h"

namespace {

// Rows 0 to 3 hold the four conditions, row 4 a separator, row 5 the subheading and rows 6 to 10
// the five conditions by priority.
constexpr std::size_t conditionRows = 11;

// All texts are built and measured before the first cell is drawn, because the layout depends on
// the widest label, value and row. The maxima start at zero and only grow, so one object serves
// one Write.
class ConditionsTable {
public:
    explicit ConditionsTable(TipsPdfDocument& pdf) : pdf(pdf), doc(pdf.doc) {}

    void Write() {
        // The labels come first: BuildValues adds their widths into widestRow and measures in the
        // font that BuildLabels selects.
        BuildLabels();
        BuildValues();
        const double width = pdf.m_dWidth;
        const double gap = pdf.Size(13);
        // widestRow pairs a label with its own value, so it can fit where the two column maxima do
        // not. On a width of 500 with a gap of 10, columns of 200 and 320 need 530, but a widest
        // row of 480 still gives OneLine.
        const ConditionsLayout layout = labelColumn + gap + valueColumn <= width ? TwoColumns
                                        : widestRow <= width                     ? OneLine
                                                                                 : TwoLines;
        // One line for the heading plus 11 rows, or plus 22 lines when each row takes two.
        const double lines = layout == TwoLines ? 23 : 12;
        pdf.BeginSection(lines * pdf.Size(3) + pdf.Size(5));
        writesectionheading(pdf, pdf.PrepareText(wxTRANSLATE("Conditions"), true), pdf.Size(5));
        for (std::size_t row = 0; row < conditionRows; ++row)
            WriteRow(row, layout);
    }

private:
    // TwoColumns starts all values at one position behind the longest label, OneLine gives each
    // label just its own width, and TwoLines puts the value below its label.
    enum ConditionsLayout { TwoColumns, OneLine, TwoLines };

    wxString Prepared(const wxString& text) { return pdf.PrepareText(text, true); }

    void BuildLabels() {
        labels[0] = Prepared(strCondDbl);
        labels[1] = Prepared(strCond1X2);
        replace102(labels[1], doc.iTipNotation, false);
        labels[2] = Prepared(strCondFav);
        labels[3] = Prepared(strCondProbs);
        labels[4] = "---";
        labels[5] = Prepared(wxTRANSLATE("Limits for Conditions")) + ":";
        for (std::size_t i = 0; i < 5; ++i) {
            // An order entry outside 0 to 4 is pulled to the nearest end, so 7 counts as 4 and
            // cannot index past the five conditions. BuildValues clamps in the same way, which
            // keeps label and value of a row on the same condition.
            const int kind = std::clamp(doc.aiCondOrder[i], 0, 4);
            // Condition 1 reuses the finished label, in which the tip notation is already
            // replaced.
            labels[6 + i] = kind == 1 ? labels[1] : Prepared(*pstrAllConds[kind]);
        }
        pdf.SelectFont(PDF_REGULAR, pdf.Size(0));
        for (std::size_t row = 0; row < conditionRows; ++row) {
            labelWidths[row] = Fitted(labels[row]);
            labelColumn = std::max(labelColumn, labelWidths[row]);
        }
    }

    // The width of the text without its mnemonics, shortened to the page width.
    double Fitted(wxString& text) {
        // The caller's text itself is changed, so WriteRow later draws exactly what was measured
        // here.
        text = withoutmnemonics(text);
        if (pdf.GetStringWidth(text) > pdf.m_dWidth) {
            pdf.FitText(&text, pdf.m_dWidth, true);
            pdf.m_bShortened = true;
        }
        return pdf.GetStringWidth(text);
    }

    // "Tip 1 4-7, ..." for the tips (group 0) or the classes (group 1).
    wxString Counts(int group) {
        wxString text;
        for (int j = 0; j < 3; ++j) {
            // The limits lie in pairs of minimum and maximum: group 1 with j = 2 gives row 5 and
            // so the entries 10 and 11.
            const int row = 3 * group + j;
            wxString label;
            if (group == 0) {
                label = Prepared(wxTRANSLATE("Tip ")) + astrRawTip[j] + ":";
                replace102(label, doc.iTipNotation, false);
            } else {
                label = Prepared(*pstrModCondVar[row]);
            }
            if (!text.empty())
                text += ", ";
            text += wxString::Format("%s %d-%d", label,
                                     doc.aiCondLimits[static_cast<std::size_t>(2 * row)],
                                     doc.aiCondLimits[static_cast<std::size_t>(2 * row + 1)]);
        }
        return text;
    }

    wxString Percent(int perMille) const {
        wxString text;
        makeperzentstring(&text, perMille, 10, false, !pdf.source.bDecimalComma, 1);
        return text;
    }

    void BuildValues() {
        // A condition that is not in force keeps this dash.
        values.fill("-");
        if (doc.abCondEnabled[0] && (doc.aiCondInForce[0] & 1) != 0)
            values[0] = Prepared(wxTRANSLATE("No duplicates: matches ")) +
                        doc.DuplicateMatchesToCalculate();
        if (doc.aiCondInForce[1] != 0)
            values[1] = Counts(0);
        if (doc.aiCondInForce[2] != 0)
            values[2] = Counts(1);
        if (doc.aiCondInForce[3] != 0)
            values[3] = Percent(doc.aiProbLimitMin[1]) + "-" + Percent(doc.aiProbLimitMax[1]);
        values[4] = values[5] = " ";
        for (std::size_t i = 0; i < 5; ++i) {
            const auto kind = static_cast<std::size_t>(std::clamp(doc.aiCondOrder[i], 0, 4));
            // The limit is looked up by condition, not by position in the order. With 13 matches
            // and an entry of 4 the row shows 9.
            values[6 + i] = wxString::Format("%d", doc.iMatches - doc.aiCondEquals[kind]);
        }
        const double gap = pdf.Size(13);
        for (std::size_t row = 0; row < conditionRows; ++row) {
            valueWidths[row] = Fitted(values[row]);
            valueColumn = std::max(valueColumn, valueWidths[row]);
            widestRow = std::max(widestRow, labelWidths[row] + gap + valueWidths[row]);
        }
    }

    void WriteRow(std::size_t row, ConditionsLayout layout) {
        const double line = pdf.Size(3);
        const double gap = pdf.Size(13);
        const double width = pdf.m_dWidth;
        const double label = layout == OneLine ? labelWidths[row] + gap : labelColumn + gap;
        pdf.Cell(label, line, labels[row], PDF_BORDER_NONE, PDF_LN_RIGHT, PDF_ALIGN_LEFT);
        if (layout == TwoLines)
            pdf.Ln(-1);
        // The value takes what the label leaves of the line, or the full width once it stands on a
        // line of its own.
        const double value = layout == TwoLines ? width : width - label;
        pdf.Cell(value, line, values[row], PDF_BORDER_NONE, PDF_LN_NEXTLINE,
                 layout == TwoColumns ? PDF_ALIGN_LEFT : PDF_ALIGN_RIGHT);
    }

    TipsPdfDocument& pdf;
    const TipsDocumentModel& doc;
    std::array<wxString, conditionRows> labels;
    std::array<wxString, conditionRows> values;
    std::array<double, conditionRows> labelWidths{};
    std::array<double, conditionRows> valueWidths{};
    double labelColumn = 0;
    double valueColumn = 0;
    double widestRow = 0;
};

} // namespace

void TipsPdfDocument::WriteConditionsSection() {
    ConditionsTable(*this).Write();
}
