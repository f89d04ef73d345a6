// The two lines above the calculation window's gauges: what the calculation is asked to keep,
// and the request for patience with many lines together with the settings for testing in force.
#pragma once

#include <wx/string.h>

class TipsDocumentModel;
struct CalculatorSettings;

// The conditions of the calculation, each with its limits or with ": no effect" when the user
// enabled it but it restricts nothing; empty when none is enabled. The filter is not named.
wxString calculationsummary(const TipsDocumentModel& doc, bool decimalComma);
// "Calculating %s lines - please have patience!" and a blank above 240 lines, then
// "Test mode (...)" naming the settings for testing that act on the calculation: the fixed random
// start in force ("random generator"), no progress display ("progress display") and, when the
// document pools, pooled matches without a time limit ("time limit"). Empty when neither applies.
wxString calculationtitle(const TipsDocumentModel& doc, const CalculatorSettings& settings,
                          bool decimalComma);
