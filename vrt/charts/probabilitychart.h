// The probability page of the charts and decimation windows without its window: the lines by
// probability class (16 classes, lowest probabilities first) and by number of correct tips, with
// their labels, bar lengths, class lists, the mark of the results' probability and the bracket of
// the probability condition.
#pragma once

#include "vrt/charts/chartkit.h"

#include <array>
#include <wx/string.h>

class TipsDocumentModel;

inline constexpr int probabilityClasses = 16;
inline constexpr int correctTipRows = 21;

// The fill of a probability bar while the window is active.
enum class ClassColour { green, red, lime };

// The marks beside the probability bars, as y positions; -1 where there is none.
struct ProbabilityBarMarks {
    int result = -1;
    int limitTop = -1;
    int limitBottom = -1;
    // Classes outside the limits, valid only when the limits are those the lines were
    // calculated with.
    std::array<bool, probabilityClasses> outside{};
    bool outsideValid = false;
};

class ProbabilityChart : public ChartClasses {
public:
    // In the decimation window (`decimation`) the page counts the working state and keeps the
    // class lists; in the charts window it counts the kept lines.
    ProbabilityChart(TipsDocumentModel& doc, bool decimation);

    // Rebuilds labels, bars and lists from the document, then updates the kept parts.
    void Refresh(bool decimalComma);
    // Recomputes the kept counts, their labels and the kept parts of the bars.
    void Update(bool decimalComma);
    void CountLineChange(int line, bool returned) override;

    // The highest number of correct tips shown.
    int TopCorrect() const { return m_topCorrect; }
    // The number of correct-tips rows drawn below the top row, the colours' scale.
    int DrawnCorrectRows() const;
    bool HasEmptyTips() const { return m_emptyTips; }

    // Class c = 0..15.
    bool ClassHasLines(int c) const;
    const wxString& ClassLabel(int c) const { return m_classes[c].label; }
    // Column 0: all lines (decimation) or kept lines (charts); column 1: working kept lines.
    const wxString& ClassCount(int c, int column) const { return m_classes[c].counts[column]; }
    int ClassFull(int c) const { return m_classes[c].full; }
    int ClassKept(int c) const { return m_classes[c].kept; }
    int ClassTotal(int c) const;
    int ClassWorkingKept(int c) const;
    const LineList& ClassLines(int c) const { return m_classes[c].lines; }

    // Row of k = 0..20 correct tips.
    bool CorrectRowHasButtons(int k) const;
    const wxString& CorrectCount(int k, int column) const { return m_correct[k].counts[column]; }
    int CorrectFull(int k) const { return m_correct[k].full; }
    int CorrectKept(int k) const { return m_correct[k].kept; }
    int CorrectTotal(int k) const;
    int CorrectWorkingKept(int k) const;
    const LineList& CorrectLines(int k) const { return m_correct[k].lines; }
    // The fill of row k while active: red for none up to green for all, or one green when the
    // lines keep tips on matches without a result.
    unsigned long CorrectColour(int k) const;

    // The results' probability: its class (-2 none, -1 below, 16 above the lines) and text.
    int ResultClass() const;
    wxString ResultText(bool decimalComma) const;
    // The marks for bars starting at `top` with rows `row` pixels high.
    ProbabilityBarMarks Marks(int top, int row) const;
    ClassColour Colour(int c, const ProbabilityBarMarks& marks) const;

    // The four tooltips of a class's buttons; of the buttons of the row for k correct tips.
    std::array<wxString, 4> ClassTooltips(int c) const;
    static std::array<wxString, 4> CorrectTooltips(int k);

private:
    struct Row {
        wxString label;
        std::array<wxString, 2> counts;
        int full = 0;
        int kept = 0;
        LineList lines;
    };

    int Kept(int total, int kept, int working) const;
    int ClassWidth(int c) const;
    int ClassAt(int probability) const;
    int MarkY(int value, int top, int row, bool& cancelled) const;
    void RefreshClasses(bool decimalComma);
    void RefreshCorrectTips(bool decimalComma);
    void FillLists();

    TipsDocumentModel& m_doc;
    const bool m_decimation;
    int m_topCorrect = -1;
    bool m_emptyTips = false;
    std::array<Row, probabilityClasses> m_classes;
    std::array<Row, correctTipRows> m_correct;
};

// Whether some match of the lines has empty tips (pooling).
bool hasemptytips(const TipsDocumentModel& doc);

// The width in per mille of probability class c: from its lower bound to the next one's; the
// first class starts at the lowest line probability, the last ends after the highest. It is 0 or
// negative when the bounds were fitted to a probability condition beyond the lines.
int probabilityclasswidth(const std::array<int, probabilityClasses>& bounds, int lowest,
                          int highest, int c);

// The text of a probability in per mille: "34.5%", or "34,5%" with the decimal comma.
wxString probabilitytext(int perMille, bool decimalComma);
