// Arbitrary bytes as the cells of a filter typed in a tip notation (fuzzinput.h): a cell that
// is typed in, shown and typed in again is the same cell, and the cells as a filter sequence
// are stored and read back as the same sequence.
#include <cstddef>
#include <cstdint>
#include <vector>
#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "check.h"
#include "tests/fuzz/fuzzinput.h"
#include "vrt/model/filters/vrtfilter.h"

namespace {

// Parses each line of the text as a cell on its own grid row, from `row` on.
std::vector<FilterValue> parsecells(const wxString& text, int row, int notation) {
    std::vector<FilterValue> cells;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        FilterValue cell;
        cell.Parse(line, row, notation);
        FilterValue again;
        again.Parse(cell.FormatText(notation), row, notation);
        if (!(again == cell)) {
            fuzzcheck::fail("a filter cell shown and typed in again is another cell");
        }
        cells.push_back(cell);
        ++row;
    }
    return cells;
}

void storeandreadback(std::vector<FilterValue> cells) {
    FilterSet set;
    set.Sequences().emplace_back(true, 0, std::move(cells));
    wxMemoryOutputStream out;
    if (set.Write(out) != 0) {
        fuzzcheck::fail("a filter cannot be stored");
    }
    std::vector<unsigned char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    wxMemoryInputStream in(bytes.data(), bytes.size());
    FilterSet read;
    if (read.Read(in) != 0 || !read.Equals(set.Sequences())) {
        fuzzcheck::fail("a stored filter reads back as another filter");
    }
}

} // namespace

// The parser notes each letter it skips in the debug log, which the run has no use for.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wxLog::EnableLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const int notation = fuzzinput::notationof(data[0]);
    const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data + 2), size - 2);
    storeandreadback(parsecells(text, data[1], notation));
    return 0;
}
