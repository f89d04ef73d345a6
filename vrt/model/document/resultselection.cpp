/*
 * Keeps which of the three results of each match are selected, together with four conditions, and
 * copies, compares and stores that selection. The base class fixes the sequence of each operation
 * and calls the details methods of the derived classes for what differs between them. In a stream
 * the details come first, because they carry a flag that decides whether or how the rest follows.
 * Stream methods return 0 for success and 1 for failure.
 */
#include "vrt/model/document/resultselection.h"

#include "cmn/core/cmnstream.h"

#include <algorithm>

namespace {

int writeflag(wxOutputStream& stream, bool flag) {
    const int value = flag ? 1 : 0;
    return filewrite(stream, &value, sizeof value, 1, 2);
}

// A flag field keeps the low byte of its 16 bits.
int readflag(wxInputStream& stream, bool& flag) {
    // Starts at zero so that bytes the read does not fill cannot disturb the value; a stored 256
    // has a low byte of 0 and gives false.
    int value = 0;
    if (fileread(stream, &value, sizeof value, 1, 2) != 0) {
        return 1;
    }
    flag = (value & 0xFF) != 0;
    return 0;
}

} // namespace

void ResultSelection::Reset() {
    bPresent = false;
    bAllResults = true;
    ClearCommon();
}

void ResultSelection::ClearCommon() {
    abAllowed = {};
    abConditions = {};
    aiResultCount = {};
    aiResults = {};
}

void ResultSelection::CopyFrom(const ResultSelection* other) {
    bPresent = other->bPresent;
    bAllResults = other->bAllResults;
    abAllowed = other->abAllowed;
    abConditions = other->abConditions;
    aiResultCount = other->aiResultCount;
    aiResults = other->aiResults;
    CopyDetails(other);
}

// The result matrix counts only while bAllResults is off, so leftover marks in an unused matrix
// make no difference. bPresent and the derived lists are not compared here, unlike in
// CommonEquals.
bool ResultSelection::Differs(const ResultSelection* other) const {
    if (bAllResults != other->bAllResults) {
        return true;
    }
    if (!bAllResults && abAllowed != other->abAllowed) {
        return true;
    }
    if (abConditions != other->abConditions) {
        return true;
    }
    return DetailsDiffer(other);
}

bool ResultSelection::CommonEquals(const ResultSelection& other) const {
    return bPresent == other.bPresent && bAllResults == other.bAllResults &&
           abAllowed == other.abAllowed && abConditions == other.abConditions &&
           aiResultCount == other.aiResultCount && aiResults == other.aiResults;
}

// Packs the allowed results of each match to the front of its list: true, false, true gives the
// count 2 and the list 0, 2. Read leaves these lists empty, so they have to be built after it
// before they are used.
void ResultSelection::BuildResultLists() {
    aiResultCount = {};
    aiResults = {};
    for (int m = 0; m < maxMatches; ++m) {
        for (int result = 0; result < 3; ++result) {
            if (abAllowed[m][result]) {
                aiResults[m][aiResultCount[m]++] = result;
            }
        }
    }
}

// The number of matches is not stored here, so Read needs the same number to find the conditions
// behind the matrix.
int ResultSelection::Write(wxOutputStream& stream, int matches) const {
    if (WriteDetails(stream, matches) != 0) {
        return 1;
    }
    if (!bPresent) {
        return 0;
    }
    if (!bAllResults) {
        for (int m = 0; m < matches; ++m) {
            for (const bool allowed : abAllowed[m]) {
                if (writeflag(stream, allowed) != 0) {
                    return 1;
                }
            }
        }
    }
    for (const bool condition : abConditions) {
        if (writeflag(stream, condition) != 0) {
            return 1;
        }
    }
    return 0;
}

int ResultSelection::Read(wxInputStream& stream, int matches) {
    // Clearing first gives every field that the stream does not hold its starting value, such as
    // iSecond or a matrix that was left out.
    Clear();
    if (ReadDetails(stream, matches) != 0) {
        return 1;
    }
    if (!bPresent) {
        return 0;
    }
    if (!bAllResults) {
        for (int m = 0; m < matches; ++m) {
            for (bool& allowed : abAllowed[m]) {
                if (readflag(stream, allowed) != 0) {
                    return 1;
                }
            }
        }
    }
    // Collected apart, so that a failed read leaves the conditions cleared and not half filled.
    std::array<bool, 4> conditions{};
    for (bool& condition : conditions) {
        if (readflag(stream, condition) != 0) {
            return 1;
        }
    }
    abConditions = conditions;
    return 0;
}

void CountedResultSelection::Clear() {
    ClearCommon();
    bPresent = true;
    bAllResults = true;
    iCount = 0;
    iSecond = 0;
}

void CountedResultSelection::CopyDetails(const ResultSelection* other) {
    if (const auto* counted = dynamic_cast<const CountedResultSelection*>(other)) {
        iCount = counted->iCount;
        iSecond = counted->iSecond;
    }
}

bool CountedResultSelection::DetailsDiffer(const ResultSelection* other) const {
    const auto* counted = dynamic_cast<const CountedResultSelection*>(other);
    // A selection of another type always counts as different.
    return counted == nullptr || iCount != counted->iCount || iSecond != counted->iSecond;
}

int CountedResultSelection::WriteDetails(wxOutputStream& stream, int) const {
    return filewrite(stream, &iCount, sizeof iCount, 1, 2) != 0 || writeflag(stream, bAllResults);
}

int CountedResultSelection::ReadDetails(wxInputStream& stream, int max) {
    if (fileread(stream, &iCount, sizeof iCount, 1, 2) != 0 || readflag(stream, bAllResults)) {
        return 1;
    }
    // Limits the stored count to the matches in use: 15 with 13 matches becomes 13, and a negative
    // count 0.
    iCount = std::clamp(iCount, 0, max);
    return 0;
}

void CountedResultSelection::ResetDetails() {
    bPresent = true;
    iCount = 0;
    iSecond = 0;
}

void PotentialSettings::Clear() {
    bPresent = false;
    ClearCommon();
    bIncludeNonComplying = false;
    bIncludeRemoved = false;
    // bAllResults is not among the stored details, so Read keeps this false and expects the matrix
    // whenever bPresent is set.
    bAllResults = false;
}

void PotentialSettings::CopyDetails(const ResultSelection* other) {
    if (const auto* settings = dynamic_cast<const PotentialSettings*>(other)) {
        bIncludeNonComplying = settings->bIncludeNonComplying;
        bIncludeRemoved = settings->bIncludeRemoved;
    }
}

bool PotentialSettings::DetailsDiffer(const ResultSelection*) const {
    // The two include switches are left to the three-argument Differs, where the caller chooses
    // which of them matter.
    return false;
}

int PotentialSettings::WriteDetails(wxOutputStream& stream, int) const {
    return writeflag(stream, bPresent);
}

int PotentialSettings::ReadDetails(wxInputStream& stream, int) {
    return readflag(stream, bPresent);
}

void PotentialSettings::ResetDetails() {
    bIncludeNonComplying = false;
    bIncludeRemoved = false;
    bAllResults = false;
}

bool PotentialSettings::Differs(const PotentialSettings* other, bool compareNonComplying,
                                bool compareRemoved) const {
    if (compareNonComplying && bIncludeNonComplying != other->bIncludeNonComplying) {
        return true;
    }
    if (compareRemoved && bIncludeRemoved != other->bIncludeRemoved) {
        return true;
    }
    return ResultSelection::Differs(other);
}
