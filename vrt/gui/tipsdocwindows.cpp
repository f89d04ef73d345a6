// The document's commands that open its tool windows.
#include "vrt/gui/tipsdoc.h"

#include "cmn/core/cmnlog.h"
#include "vrt/gui/filterframe.h"
#include "vrt/gui/inputframe.h"
#include "vrt/gui/toolwindowopener.h"

// The window shows as many bookmakers as the match with the most odds has.
void TipsDocument::OnInput() {
    // The first function constructs the frame and the second fills its cells, so InitCells works
    // on a fully constructed object.
    opentoolwindow<InputFrame>(
        *this, idInputWindow, wxTRANSLATE(": Matches, Chances, Odds"),
        [this] {
            // The count has to be current before the frame is constructed.
            CountOddsSources();
            // The height allows 22 pixels per match and 120 for the rest: 13 matches give 406.
            return new InputFrame(this, GetDocumentWindow(), idInputWindow, wxPoint(100, 50),
                                  wxSize(770, 22 * iMatches + 120));
        },
        [](InputFrame& frame) { frame.InitCells(); });
}

void TipsDocument::OnStandardFilter() {
    // This frame class takes the filter, window id and title as arguments, unlike the professional
    // one, which gets only its filter.
    opentoolwindow<StandardFilterFrame>(
        *this, idStandardFilterWindow, wxTRANSLATE(": Standard Filter"),
        [this] {
            return new StandardFilterFrame(this, filterStandard, idStandardFilterWindow,
                                           wxTRANSLATE(": Standard Filter"), 30, "Standard Filter",
                                           GetDocumentWindow(), wxPoint(100, 50),
                                           wxSize(770, 22 * iMatches + 120));
        },
        [](StandardFilterFrame& frame) { frame.InitCells(); });
}

void TipsDocument::OnProfessionalFilter() {
    opentoolwindow<ProfessionalFilterFrame>(
        *this, idProfessionalFilterWindow, wxTRANSLATE(": Professional Filter"),
        [this] {
            return new ProfessionalFilterFrame(this, filterProfessional, GetDocumentWindow(),
                                               wxPoint(130, 80), wxSize(770, 22 * iMatches + 120));
        },
        [](ProfessionalFilterFrame& frame) { frame.InitCells(); });
}

// Acts only while both import marks are set. Clearing them makes a further call return at once, so
// the change of source is logged a single time per import.
void TipsDocument::ClearTextImportState() {
    if (!bFromTextImport || iImportCheck == 0)
        return;
    bFromTextImport = false;
    iImportCheck = 0;
    logmessage(Title() + ": " + _("Source changed from imported text file to normal Pellaro file"));
}
