/*
 * Supplies the arithmetic and texts that chart pages share, and carries out the removal and return
 * of lines. scaleentrycount fixes the number of scale entries, and the texts and line counts must
 * be asked for with that same number to match. The bar lengths all follow one sine curve. Every
 * change DecimationWalk makes goes through Move, which keeps the line's bit, the document's kept
 * counter and the pages in step.
 */
#include "vrt/charts/chartkit.h"

#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <cmath>
#include <wx/translation.h>

wxString counttext(int count, bool decimalComma) {
    return int32tostring(count, decimalComma, false);
}

// Only the pointers are reordered. Lines that compare equal may end up in any order, so the
// comparator must break ties where it matters which line is removed first.
void sortlines(LineList& lines, int (*compare)(const SystemLine&, const SystemLine&)) {
    std::sort(lines.begin(), lines.end(),
              [compare](const SystemLine* a, const SystemLine* b) { return compare(*a, *b) < 0; });
}

int scaleentrycount(int lines) {
    int digits = 1;
    // Starting from lines - 1 leaves out a power of ten equal to the line count, which "All"
    // covers: 1000 lines give 3 entries (10, 100, All), 1001 give 4.
    for (int rest = lines - 1; rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

std::vector<wxString> scaleentrytexts(int entries, bool pointSeparator) {
    std::vector<wxString> texts;
    int value = 10;
    for (int k = 0; k + 1 < entries; ++k, value *= 10)
        texts.push_back(int32tostring(value, pointSeparator, false));
    texts.push_back(_("All"));
    return texts;
}

int scalelinecount(int index, int entries, int lines) {
    // The last entry is "All"; before it, index 0 means 10 and index 1 means 100.
    if (index >= entries - 1)
        return lines;
    int value = 10;
    for (int k = 0; k < index; ++k)
        value *= 10;
    return value;
}

wxString linecountlabel(int lines, int kept, bool pointSeparator) {
    const wxString all = int32tostring(lines, pointSeparator, false);
    if (lines == kept)
        return wxString::Format(_("Number of lines: %s"), all);
    return wxString::Format(_("Number of lines: %s -> %s"), all,
                            int32tostring(kept, pointSeparator, false));
}

// The largest count must not be 0, which both callers rule out first. With largest and scale at
// 100, 10 lines give 15 and 50 give 70.
int sinelength(int count, int largest, int scale) {
    return static_cast<int>(std::sin(count * 1.5707963269 / largest) * scale);
}

int fullbarlength(int count, int largest, int shortest, int scale) {
    if (count <= 0 || largest == 0)
        return 0;
    return std::max(sinelength(count, largest, scale), shortest);
}

int keptbarlength(int kept, int total, int full, int largest, int shortest, int scale) {
    if (kept < 1 || largest == 0)
        return 0;
    if (kept == total)
        return full;
    const int length = sinelength(kept, largest, scale);
    // The gap of 4 keeps a nearly complete class distinguishable from a complete one: 99 of 100
    // lines at full length 100 would give 99 and is cut to 96.
    return length < shortest ? shortest : std::min(length, full - 4);
}

DecimationWalk::DecimationWalk(TipsDocumentModel& doc, std::vector<ChartClasses*> pages)
    : m_doc(doc), m_pages(std::move(pages)) {}

int DecimationWalk::RemoveOrReturn(const LineList& lines, int total, int kept, int action,
                                   int step) {
    const int size = action == removeOneLine || action == returnOneLine ? 1 : step;
    int moved = 0;
    if (action == removeLines || action == removeOneLine) {
        const int wanted = std::min(size, kept);
        for (auto it = lines.begin(); it != lines.end() && moved < wanted; ++it)
            if (((*it)->cDecimation & removedInWorkBit) == 0) {
                Move(**it, false);
                ++moved;
            }
        return moved;
    }
    // The list is walked backwards, so a return undoes the latest removals first: after A and B
    // were removed from A, B, C, returning one line gives back B.
    const int wanted = std::min(size, total - kept);
    for (auto it = lines.rbegin(); it != lines.rend() && moved < wanted; ++it)
        if (((*it)->cDecimation & removedInWorkBit) != 0) {
            Move(**it, true);
            ++moved;
        }
    return moved;
}

int DecimationWalk::ReturnAll() {
    int moved = 0;
    // The loop stops as soon as the kept counter equals the line count, so it relies on that
    // counter agreeing with the bits.
    for (int i = 0; i < m_doc.iCalcLines && m_doc.decimation.iKeptLinesSaved != m_doc.iCalcLines;
         ++i)
        if ((m_doc.apLines[i]->cDecimation & removedInWorkBit) != 0) {
            Move(*m_doc.apLines[i], true);
            ++moved;
        }
    return moved;
}

// The line's present state is not checked: a call that does not change it would still shift every
// counter, so callers test the bit first.
void DecimationWalk::Move(SystemLine& line, bool returned) {
    if (returned) {
        line.cDecimation &= static_cast<unsigned char>(~removedInWorkBit);
        ++m_doc.decimation.iKeptLinesSaved;
    } else {
        line.cDecimation |= removedInWorkBit;
        --m_doc.decimation.iKeptLinesSaved;
    }
    for (ChartClasses* page : m_pages)
        page->CountLineChange(line.Index(), returned);
}

wxString chartpagetitle(int tab, int notation) {
    // wxTRANSLATE only marks the texts for the catalogue; translation happens on each call, before
    // the tips are rewritten. The tab indexes the array directly and must be 0..5.
    static const char* const titles[] = {
        wxTRANSLATE("Probabilities"),    wxTRANSLATE("Tips"),       wxTRANSLATE("Duplicates"),
        wxTRANSLATE("?1?, ?X? and ?2?"), wxTRANSLATE("Favourites"), wxTRANSLATE("Filter")};
    wxString title = translatetext(titles[tab]);
    replace102(title, notation, false);
    return title;
}
