// The PDF export of a pools document: the report of vrt/report with what the view, the
// application and the document's settings give it, and the outcome told in a message box and the
// log.
#include "vrt/gui/document/tipsdoc.h"

#include <wx/msgdlg.h>

#include "cmn/core/cmncontainer.h"
#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/report/pdfexport.h"

bool TipsDocument::ExportPdf(const wxString& fileName, wxWindow* parent) {
    PdfReportSource source;
    source.doc = this;
    source.format = &pdfFormat;
    source.strPath = FilePath();
    if (const auto* view = dynamic_cast<const TipsView*>(GetFirstView())) {
        source.bAsFavourites = view->bAsFavourites;
        source.bHideRemoved = view->bHideRemoved;
    }
    TipsApp& app = wxGetApp();
    source.bDecimalComma = app.Shell().bDecimalComma;
    source.strDataDir = app.GetDataDir();
    source.tables = &app.pdfCharTables;
    const PdfExportOutcome outcome = exportpdf(source, fileName, strPdfPassword);
    wipetext(strPdfPassword);
    if (!outcome.strLog.empty())
        logmessage(outcome.strLog);
    // A report that could not be made is an error; one stopped by the user or made with a
    // warning is not.
    const bool failed = outcome.result == PdfExportOutcome::Result::NotSaved ||
                        outcome.result == PdfExportOutcome::Result::TooSmall;
    wxMessageBox(outcome.strMessage, failed ? _("Error") : strDocProgramName,
                 wxOK | (outcome.bWarning ? wxICON_EXCLAMATION : wxICON_INFORMATION), parent);
    return outcome.result != PdfExportOutcome::Result::TooSmall;
}

ContentSource TipsDocument::PdfContentSource() const {
    ContentSource source;
    source.hasDistribution = bHasDistribution;
    source.filterEmpty = FiltersInForce().Empty();
    return source;
}
