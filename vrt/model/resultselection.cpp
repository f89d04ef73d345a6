/*
 * Stores result selections in a stream and loads them back, flags and counts as 16-bit fields.
 * Write and Read walk the same sequence, with the class's own details first, because these can set
 * the flags that decide whether results and marks follow. A change to one side must be made on the
 * other too, or later fields are read out of place. A failed step ends the call with 1.
 */
#include "vrt/model/resultselection.h"

#include "cmn/core/cmnstream.h"

#include <algorithm>

namespace {

int writeflag(wxOutputStream& stream, bool flag) {
    const int value = flag ? 1 : 0;
    return filewrite(stream, &value, sizeof value, 1, 2);
}

// A flag field keeps the low byte of its 16 bits.
int readflag(wxInputStream& stream, bool& flag) {
    int value = 0;
    if (fileread(stream, &value, sizeof value, 1, 2) != 0) {
        return 1;
    }
    // A field of 0x0100 therefore reads as false, 0x0001 as true.
    flag = (value & 0xFF) != 0;
    return 0;
}

} // namespace

int ResultSelection::Write(wxOutputStream& stream, int matches) const {
    if (WriteDetails(stream, matches) != 0) {
        return 1;
    }
    if (!bActive) {
        return 0;
    }
    if (!bAllResults) {
        for (int m = 0; m < matches; ++m) {
            for (const bool allowed : aabResults[m]) {
                if (writeflag(stream, allowed) != 0) {
                    return 1;
                }
            }
        }
    }
    for (const bool mark : abConditionMarks) {
        if (writeflag(stream, mark) != 0) {
            return 1;
        }
    }
    return 0;
}

int ResultSelection::Read(wxInputStream& stream, int matches) {
    // Members that the stream does not supply keep the values set here; a failed read leaves the
    // selection partly filled.
    Clear();
    if (ReadDetails(stream, matches) != 0) {
        return 1;
    }
    if (!bActive) {
        return 0;
    }
    if (!bAllResults) {
        for (int m = 0; m < matches; ++m) {
            for (bool& allowed : aabResults[m]) {
                if (readflag(stream, allowed) != 0) {
                    return 1;
                }
            }
        }
    }
    for (bool& mark : abConditionMarks) {
        if (readflag(stream, mark) != 0) {
            return 1;
        }
    }
    return 0;
}

void ResultSelection::ClearAll(bool active, bool allResults) {
    bActive = active;
    bAllResults = allResults;
    aabResults = {};
    abConditionMarks = {};
    iEmptyTips = 0;
}

void CountedResultSelection::Clear() {
    ClearAll(true, true);
    iCount = 0;
}

// bActive is not stored: Clear sets it, so Read always goes on to the marks.
int CountedResultSelection::WriteDetails(wxOutputStream& stream, int) const {
    return filewrite(stream, &iCount, sizeof iCount, 1, 2) != 0 || writeflag(stream, bAllResults);
}

int CountedResultSelection::ReadDetails(wxInputStream& stream, int matches) {
    if (fileread(stream, &iCount, sizeof iCount, 1, 2) != 0 || readflag(stream, bAllResults)) {
        return 1;
    }
    // The stored count may exceed the matches: 25 with 13 matches becomes 13.
    iCount = std::clamp(iCount, 0, matches);
    return 0;
}

void PotentialSettings::Clear() {
    ClearAll(false, false);
    bIncludeRemoved = false;
    bIncludeNoncomplying = false;
}

// bAllResults is not stored: Read finds it false after Clear and so expects the results of an
// active selection.
int PotentialSettings::WriteDetails(wxOutputStream& stream, int) const {
    return writeflag(stream, bActive);
}

int PotentialSettings::ReadDetails(wxInputStream& stream, int) {
    return readflag(stream, bActive);
}
