// The PDF export of a pools document: the report written with the document's settings, saved
// over the chosen file only once it is complete, and the outcome as the user is told it.
#pragma once

#include <wx/string.h>

#include "vrt/report/vrtpdf.h"

struct PdfExportOutcome {
    enum class Result {
        Written,  // the file holds the report
        Stopped,  // the user stopped the output
        TooSmall, // the tickets do not fit the page
        NotSaved, // the file could not be written
    };
    Result result = Result::Written;
    // The message box is a warning rather than an information.
    bool bWarning = false;
    // The text of the message box.
    wxString strMessage;
    // The line for the program's log; empty when nothing is logged.
    wxString strLog;
};

// Writes the report into `fileName`; an earlier file of that name stays as it was unless the
// report was saved whole. `password` opens an encrypted report. The busy cursor and the
// progress dialog are the document's; both are off when the export returns.
PdfExportOutcome exportpdf(const PdfReportSource& source, const wxString& fileName,
                           const wxString& password);
