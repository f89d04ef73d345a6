// The two lines above the calculation window's gauges: what the calculation is asked to keep,
// and the request for patience with many lines.
#pragma once

#include <wx/string.h>

class TipsDocumentModel;

// The conditions of the calculation, each with its limits or with ": no effect" when the user
// enabled it but it restricts nothing; empty when none is enabled. The filter is not named.
wxString calculationsummary(const TipsDocumentModel& doc, bool decimalComma);
// "Calculating %s lines - please have patience!" above 240 lines, else empty.
wxString calculationtitle(const TipsDocumentModel& doc, bool decimalComma);
