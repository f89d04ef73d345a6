// The potential search: for every combination of the results allowed per match (a result), the
// correct tips of every line, and per result the most correct tips over all lines and over the
// kept lines, counted by whether the result complies with the document's conditions.
//
// A result is numbered in the order of an odometer: match 0 changes fastest, each match runs
// through its allowed results in the order 1, X, 2. The search walks the results depth first
// from the last match down to match 0, so that they keep those numbers. Lines that agree on the
// matches still open need only their best partial count, so each level keeps a table of the
// best partial count per group of such lines (dense where the groups are few enough to index
// every tip pattern). Line histograms are built only for the few results whose maximum reaches
// the running maximum or minimum. Lines have at most one tip bit per match, as the document
// builds their masks.
#pragma once

#include "vrt/model/document/resultselection.h"

class TipsDocumentModel;

// What the search does at a yield point.
enum class YieldAnswer {
    goOn,
    // Return the number of the result not yet counted.
    stop,
    // The user cancelled: return cancelledSearch.
    cancel,
};

inline constexpr unsigned cancelledSearch = 0xFFFFFFFF;

// The window of a search, reached at its yield points only.
class PotentialHost {
public:
    virtual ~PotentialHost() = default;
    // `number` results have been enumerated, the last of them not yet counted.
    virtual YieldAnswer AtYieldPoint(unsigned number) = 0;
};

struct PotentialPace {
    // Without a host the search has no yield points.
    PotentialHost* host = nullptr;
    // A yield point after every `yieldEvery` results (0: none).
    unsigned yieldEvery = 0;
    // The timing probe: only the counts, no detail vectors and no final merge.
    bool countsOnly = false;
};

// Searches the results of the document's psSearched over its lines' potential masks into the
// working counts and detail vectors. Returns the number of results, the number of the result
// at which the host stopped the search, or cancelledSearch.
unsigned SearchPotential(TipsDocumentModel& doc, const PotentialPace& pace);

// The comparison of a candidate detail vector with a kept one, entry by entry from `top` down
// to 1: at the first difference a best vector takes the candidate when its entry is greater, a
// worst vector when it is smaller; equal vectors keep the earlier one.
void updatedetailsplus(int top, const int* candidate, int* best);
void updatedetailsminus(int top, const int* candidate, int* worst);
