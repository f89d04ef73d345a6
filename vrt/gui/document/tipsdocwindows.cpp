// The document's commands that open its tool windows.
#include "vrt/gui/document/tipsdoc.h"

#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/app/toolwindowopener.h"
#include "vrt/gui/charts/statisticsframe.h"
#include "vrt/gui/grids/filterframe.h"
#include "vrt/gui/grids/inputframe.h"

#include <wx/settings.h>

// The window shows as many bookmakers as the match with the most odds has.
void TipsDocument::OnInput() {
    // The window is placed at a fixed point, and its height grows by 22 pixels for each match on
    // top of 120: 13 matches give 22 * 13 + 120 = 406.
    opentoolwindow<InputFrame>(
        *this, idInputWindow, wxTRANSLATE(": Matches, Chances, Odds"),
        [this] {
            // The count comes before the frame is built, so that the new window finds the current
            // number of bookmakers.
            CountOddsSources();
            return new InputFrame(this, GetDocumentWindow(), idInputWindow, wxPoint(100, 50),
                                  wxSize(770, 22 * iMatches + 120));
        },
        [](InputFrame& frame) { frame.InitCells(); });
}

void TipsDocument::OnStandardFilter() {
    opentoolwindow<StandardFilterFrame>(
        *this, idStandardFilterWindow, wxTRANSLATE(": Standard Filter"),
        [this] {
            // The frame works on the document's filterStandard, and its height follows the matches
            // as in OnInput: 11 matches give 362 pixels.
            return new StandardFilterFrame(this, filterStandard, idStandardFilterWindow,
                                           wxTRANSLATE(": Standard Filter"), 30, "Standard Filter",
                                           GetDocumentWindow(), wxPoint(100, 50),
                                           wxSize(770, 22 * iMatches + 120));
        },
        [](StandardFilterFrame& frame) { frame.InitCells(); });
}

void TipsDocument::OnProfessionalFilter() {
    // Works like OnStandardFilter with filterProfessional, but opens 30 pixels further right and
    // down.
    opentoolwindow<ProfessionalFilterFrame>(
        *this, idProfessionalFilterWindow, wxTRANSLATE(": Professional Filter"),
        [this] {
            return new ProfessionalFilterFrame(this, filterProfessional, GetDocumentWindow(),
                                               wxPoint(130, 80), wxSize(770, 22 * iMatches + 120));
        },
        [](ProfessionalFilterFrame& frame) { frame.InitCells(); });
}

// The window is as large as its drawing with room for both scroll bars.
void TipsDocument::OnStatistics() {
    // Without calculated tips the command ends here and opens no window.
    if (!HasCalculatedTips())
        return;
    opentoolwindow<StatisticsFrame>(
        *this, idStatisticsWindow, wxTRANSLATE(": Statistics"),
        [this] {
            // With scroll bars 17 pixels thick the size is 777 by 497, which leaves 760 by 480 for
            // the drawing.
            const wxSize size(760 + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X),
                              480 + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y));
            return new StatisticsFrame(this, GetDocumentWindow(), idStatisticsWindow, wxEmptyString,
                                       wxPoint(100, 50), size);
        },
        [](StatisticsFrame& frame) { getcmnapp()->GetWindowMenuManager()->SetNormalSize(&frame); });
}

void TipsDocument::ClearTextImportState() {
    // Both marks must be set. Since they are cleared below, a second call ends here and the
    // message is logged once for an import.
    if (!bFromTextImport || iImportCheck == 0)
        return;
    bFromTextImport = false;
    iImportCheck = 0;
    logmessage(Title() + ": " + _("Source changed from imported text file to normal Pellaro file"));
}
