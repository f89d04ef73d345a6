/*
 * Produces the report as a PDF and turns the course of the run into a result with texts for the
 * user. The export opens the target, sets protection, geometry and document information, draws the
 * ticket pages and then the chosen sections, and commits the file only after drawing and saving
 * have succeeded. The steps share one TipsPdfDocument: its flags for stopped, too small and
 * shortened, and its counters of changed texts, decide which outcome is built. Because the
 * sections are chosen in one place and written in another, the conditions of both must agree.
 */
#include "vrt/report/pdfexport.h"

#include <wx/intl.h>

#include "cmn/core/cmncmdline.h"
#include "cmn/core/cmnprogress.h"
#include "cmn/core/cmntext.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/replacingfile.h"
#include "vrt/model/document/tipsdocmodel.h"

namespace {

// Content entries, in the order of their sections after the ticket pages, and whether they need
// calculated tips, and a filter sequence; entry 10 has no section.
struct ContentSection {
    int entry;
    bool needsTips;
    bool needsFilter;
};
// Read only by latersectionschosen; the writing itself is spelled out in writelatersections and
// writeanalysissections. A section added or given another condition there needs the same change
// here, or the result about written content no longer fits.
constexpr ContentSection laterSections[] = {
    {2, false, false}, {4, false, false}, {6, false, false}, {8, false, false}, {1, true, false},
    {3, false, false}, {5, true, false},  {7, true, false},  {9, true, false},  {11, true, true}};

// The protection the settings ask for; false with the reason when the password cannot be used.
bool protect(TipsPdfDocument& report, const PDFFORMAT& format, const wxString& password,
             wxString* error) {
    const int permissions = (format.abPermissions[0] ? PDF_PERMISSION_PRINT : 0) +
                            (format.abPermissions[1] ? PDF_PERMISSION_COPY : 0) +
                            (format.abPermissions[2] ? PDF_PERMISSION_MODIFY : 0) +
                            (format.abPermissions[3] ? PDF_PERMISSION_ANNOT : 0);
    // The stored method is capped at the last index of EncMeth; being unsigned, it needs no lower
    // limit.
    const uint32_t encryption = std::min<uint32_t>(format.uiEncryption, PDF_ENCRYPTIONS - 1);
    // With everything permitted and method 0 the file stays unprotected and the password is not
    // used. Withdrawing one permission is enough to set protection, even with method 0.
    if (permissions == PDF_PERMISSION_ALL && encryption == 0)
        return true;
    return report.SetProtection(permissions, password, "", EncMeth[encryption].method, error);
}

// The four information texts are stored in the order title, subject, author, keywords; the creator
// is the program's own version text.
void setinformation(TipsPdfDocument& report, const PDFFORMAT& format) {
    report.SetTitle(format.astrInfo[0]);
    report.SetSubject(format.astrInfo[1]);
    report.SetAuthor(format.astrInfo[2]);
    report.SetKeywords(format.astrInfo[3]);
    report.SetCreator(getversiontext());
}

// The height the sections after the ticket pages are expected to take.
double laterheight(const TipsPdfDocument& report) {
    const PDFFORMAT& format = report.format;
    const TipsDocumentModel& doc = report.doc;
    const double line = report.Size(3);
    const int m = std::max(doc.iCalcMatches, 0);
    // An estimate from entries 1, 2, 3, 4 and 6 alone. Filters, charts and filter results add
    // nothing, so 0 does not mean that no section follows.
    double height = 0;
    if (format.abContent[2])
        height += (doc.iMatches + 1) * line;
    if (format.abContent[4])
        height += 12 * line;
    if (format.abContent[6])
        height += 6 * line;
    // The probability table has a fixed minimum of 18 lines: 13 matches give max(18, 15) = 18, and
    // from 17 matches on the correct tips decide, with 19.
    if (format.abContent[1])
        height += std::max(18.0, m + 2.0) * line;
    if (format.abContent[3])
        height += (m + 2) * line + 2 * report.Size(5);
    return height;
}

wxString hint() {
    return _("Please try the following:\n-> Use another page size\n-> Decrease font size\n-> "
             "Decrease margins\n-> Choose 'No Header' or 'No Footer'");
}

// Every failure is shown as a warning, and its log line stays empty so that nothing is logged.
PdfExportOutcome failure(PdfExportOutcome::Result result, const wxString& message) {
    PdfExportOutcome outcome;
    outcome.result = result;
    outcome.bWarning = true;
    outcome.strMessage = message;
    return outcome;
}

// The success message with the counts of changed, replaced and English texts.
PdfExportOutcome success(const TipsPdfDocument& report, const wxString& fileName,
                         bool contentWritten) {
    PdfExportOutcome outcome;
    wxString message = wxString::Format(_("PDF '%s' successfully created."), fileName);
    // Shortened data takes precedence over the notice about missing content; at most one of the
    // two is shown.
    if (report.m_bShortened) {
        message +=
            "\n\n" + _("Data were shortened because the document is too small.") + "\n\n" + hint();
        outcome.bWarning = true;
    } else if (!contentWritten) {
        message += "\n" + _("No data was exported because no content was chosen.");
        outcome.bWarning = true;
    }
    // Log and message part here: add puts later remarks behind a space in the log, but on lines of
    // their own below an empty line in the message box.
    outcome.strLog = message;
    outcome.strMessage = message + "\n";
    auto add = [&](const wxString& text) {
        outcome.strLog += " " + text;
        outcome.strMessage += "\n" + text;
    };
    const auto count = [&report](unsigned n) {
        return uint32tostring(n, report.source.bDecimalComma, false);
    };
    // One and several have separate translatable texts, and a count of 0 adds no remark. The same
    // holds for the two counters below.
    if (report.m_nSimilar == 1)
        add(_("One character was changed to a similar character."));
    else if (report.m_nSimilar > 1)
        add(wxString::Format(_("%s characters were changed to similar characters."),
                             count(report.m_nSimilar)));
    const wxChar replacement = cReplacementChar[report.format.uiReplacementChar];
    if (report.m_nUnsupported == 1)
        add(wxString::Format(_("One unsupported character replaced with '%c'."), replacement));
    else if (report.m_nUnsupported > 1)
        add(wxString::Format(_("%s unsupported characters replaced with '%c'."),
                             count(report.m_nUnsupported), replacement));
    if (report.m_nEnglish == 1)
        add(_("One message printed in English to avoid unsupported characters."));
    else if (report.m_nEnglish > 1)
        add(wxString::Format(_("%s messages printed in English to avoid unsupported characters."),
                             count(report.m_nEnglish)));
    return outcome;
}

// Whether a section after the ticket pages is chosen that applies to the document.
bool latersectionschosen(const TipsPdfDocument& report, bool hasTips) {
    // Looked up once, since of the table's entries only the filter results depend on it.
    const bool hasFilter = !report.doc.FiltersInForce().Empty();
    for (const ContentSection& section : laterSections) {
        if (report.format.abContent[static_cast<std::size_t>(section.entry)] &&
            (hasTips || !section.needsTips) && (hasFilter || !section.needsFilter))
            return true;
    }
    return false;
}

// The sections of the filters, the probabilities, the chances and tips and the charts, in their
// order; whether a chart or the filter results show conditions or the filter.
bool writeanalysissections(TipsPdfDocument& report, bool hasTips) {
    const auto& content = report.format.abContent;
    if (content[8])
        report.WriteFilterSection();
    if (content[1] && hasTips)
        report.WriteProbabilitiesSection();
    if (content[3])
        report.WriteChancesAndTipsSection();
    // Charts and filter results need calculated tips. The sections above may already have been
    // written, so false here says only that no conditions were shown.
    if (!hasTips)
        return false;
    bool conditionsShown = false;
    // One bit for each chart, so that the data of all chosen charts is prepared in one call before
    // the first is drawn: entries 5 and 9 give 1 + 4 = 5.
    const unsigned charts =
        (content[5] ? 1u : 0u) | (content[7] ? 2u : 0u) | (content[9] ? 4u : 0u);
    if (charts != 0)
        report.PrepareChartData(charts);
    // The writing call stands left of the || on purpose. With the operands exchanged, a chart that
    // showed conditions would keep the later sections from being written.
    if (content[5])
        conditionsShown = report.WriteEqualsDuplicates() || conditionsShown;
    if (content[7])
        conditionsShown = report.WriteTipsChart(0) || conditionsShown;
    if (content[9])
        conditionsShown = report.WriteTipsChart(1) || conditionsShown;
    if (content[11] && !report.doc.FiltersInForce().Empty())
        conditionsShown = report.WriteFilterResults() || conditionsShown;
    return conditionsShown;
}

// The sections after the ticket pages; whether one of them was written.
bool writelatersections(TipsPdfDocument& report, bool hasTips) {
    // The matches, the options and the conditions.
    if (report.format.abContent[2])
        report.WriteMatchesSection();
    if (report.format.abContent[4])
        report.WriteOptionsSection();
    if (report.format.abContent[6])
        report.WriteConditionsSection();

    // Judged by the choice and by what applies to the document, not by what was drawn.
    const bool written = latersectionschosen(report, hasTips);
    const bool conditionsShown = writeanalysissections(report, hasTips);
    // The note about the state of the tips makes sense only beside a section and with calculated
    // tips; its wording can depend on whether conditions were shown.
    if (hasTips && written)
        report.WriteUpToDateNote(conditionsShown);
    return written;
}

// Draws the report; false when the user stopped or the page is too small.
bool drawreport(TipsPdfDocument& report, bool& contentWritten) {
    const PDFFORMAT& format = report.format;
    report.AddPage();
    const double later = laterheight(report);
    // Whole pages the later sections are expected to fill, rounded down: a height of 1500 on pages
    // of 700 gives 2.
    const int morePages = later > 0.1 ? static_cast<int>(later / report.m_dHeight) : 0;
    // Set before the early return below, so the caller's variable holds a value on both ways out.
    contentWritten = format.abContent[0] != 0;
    if (contentWritten)
        report.WriteTicketPages(morePages, later > 0);
    // Without complete ticket pages the later sections are not started. A stop during those
    // sections still returns true here, which is why exportpdf looks at the flag again.
    if (report.m_bTooSmall || report.m_bStopped)
        return false;
    // Only ever raises the flag; ticket pages alone already count as content.
    if (writelatersections(report, report.doc.HasCalculatedTips()))
        contentWritten = true;
    return true;
}

// Too small wins over stopped when both flags are set, because its message tells the user what to
// change.
PdfExportOutcome stoppedortoosmall(const TipsPdfDocument& report) {
    if (report.m_bTooSmall)
        return failure(PdfExportOutcome::Result::TooSmall,
                       _("Error: Cannot create the PDF because the document is too small.") +
                           "\n\n" + hint());
    return failure(PdfExportOutcome::Result::Stopped, _("No PDF file was created."));
}

} // namespace

PdfExportOutcome exportpdf(const PdfReportSource& source, const wxString& fileName,
                           const wxString& password) {
    // Opened before the busy state begins, so a file that cannot be written ends the export
    // without any progress to hide.
    ReplacingFile file(fileName);
    if (!file.IsOk())
        return failure(PdfExportOutcome::Result::NotSaved,
                       fileerrormessage(_("Sorry, could not open this file for saving."), fileName,
                                        file.Error(), FileAccess::writing));
    // From here on, every return must come after HideProgress, as both the protection failure and
    // the normal course do.
    source.doc->Progress().BeginBusy();
    TipsPdfDocument report(source);
    wxString error;
    if (!protect(report, report.format, password, &error)) {
        report.HideProgress();
        return failure(PdfExportOutcome::Result::NotSaved, error);
    }
    report.SetPageGeometry();
    setinformation(report, report.format);
    bool contentWritten = false;
    const bool drawn = drawreport(report, contentWritten);
    // The order of the operands matters: an incomplete report is never written to the stream, and
    // the file is committed only after the whole stream was saved.
    const bool saved = drawn && report.SaveFilestreamAsFile(file.Stream()) && file.Commit();
    report.HideProgress();
    // Tested before the save result, so that a save broken off by a stop is told as a stop and not
    // as a file error.
    if (!drawn || report.m_bStopped)
        return stoppedortoosmall(report);
    if (!saved)
        return failure(PdfExportOutcome::Result::NotSaved,
                       fileerrormessage(_("Sorry, could not save this file."), fileName,
                                        file.Error(), FileAccess::writing));
    return success(report, fileName, contentWritten);
}
