// What the pages of the charts and decimation windows share without a window: the lists of a
// class's lines, the scale of "<<" and ">>", the line-count label, the sine-scaled bar lengths,
// and the walks that remove lines from a class or return them in the decimation window's working
// state, with every page's counters following each line.
#pragma once

#include "vrt/model/lines/systemline.h"

#include <vector>
#include <wx/string.h>

class TipsDocumentModel;

// The lines of one class, in the order in which a remove takes them.
using LineList = std::vector<SystemLine*>;

// The bits of a line's decimation state: removed from the document, and removed in the
// decimation window's working state.
inline constexpr unsigned char removedBit = 1;
inline constexpr unsigned char removedInWorkBit = 2;

// A count of lines as the chart pages write it.
wxString counttext(int count, bool decimalComma);

// Sorts a class list by a comparator of systemline.h (negative puts a first).
void sortlines(LineList& lines, int (*compare)(const SystemLine&, const SystemLine&));

// The actions of the four buttons of a class row.
enum DecimateAction : int {
    removeLines = 0,   // "<<": a scale's worth
    removeOneLine = 1, // "<"
    returnOneLine = 2, // ">"
    returnLines = 3,   // ">>": a scale's worth
};

// The scale of "<<" and ">>": 10, 100, 1000 ... below the line count, then "All".
// The number of entries, "All" included, for a document of `lines` lines.
int scaleentrycount(int lines);
// The texts of the entries; numbers from 1000 on get digit groups.
std::vector<wxString> scaleentrytexts(int entries, bool pointSeparator);
// How many lines one "<<" or ">>" moves with entry `index` chosen.
int scalelinecount(int index, int entries, int lines);

// "Number of lines: %s", or "Number of lines: %s -> %s" when some lines are removed.
wxString linecountlabel(int lines, int kept, bool pointSeparator);

// The length of a bar of `count` lines when `largest` lines fill `scale` (100 pixels, or the
// points of the report's charts): the sine of the share of a quarter turn, so that small classes
// stay visible.
int sinelength(int count, int largest, int scale = 100);
// The bar of a class with lines: never shorter than `shortest`.
int fullbarlength(int count, int largest, int shortest, int scale = 100);
// The part of a bar that stands for the kept lines: nothing without kept lines, the whole bar
// when all are kept, else at least `shortest` and at least 4 short of the whole.
int keptbarlength(int kept, int total, int full, int largest, int shortest, int scale = 100);

// One page's classes: what every page does when a single line is removed or returned.
class ChartClasses {
public:
    virtual ~ChartClasses() = default;
    // Adds -1 (removed) or +1 (returned) to the working kept counter of every class of the page
    // that holds line `line`.
    virtual void CountLineChange(int line, bool returned) = 0;
};

// Removing and returning lines in the working state (bit 1 of a line's decimation flags),
// passing every moved line to every page.
class DecimationWalk {
public:
    DecimationWalk(TipsDocumentModel& doc, std::vector<ChartClasses*> pages);

    // A remove takes the first kept lines of the list, a return gives back the last removed
    // ones: at most `step` lines for the scale's actions, one otherwise, and never more than the
    // class has kept (remove) or removed (return). Returns the number of lines moved.
    int RemoveOrReturn(const LineList& lines, int total, int kept, int action, int step);
    // Returns every line removed in the working state; the number of lines returned.
    int ReturnAll();
    // Removes or returns one line and lets every page count it.
    void Move(SystemLine& line, bool returned);

private:
    TipsDocumentModel& m_doc;
    std::vector<ChartClasses*> m_pages;
};

// The title of tab 0..5 of the charts and decimation windows, the tips in notation `notation`.
wxString chartpagetitle(int tab, int notation);
