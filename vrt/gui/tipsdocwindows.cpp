// The document's commands that open its tool windows.
#include "vrt/gui/tipsdoc.h"

#include "cmn/core/cmnlog.h"
#include "vrt/gui/inputframe.h"
#include "vrt/gui/toolwindowopener.h"

// The window shows as many bookmakers as the match with the most odds has.
void TipsDocument::OnInput() {
    opentoolwindow<InputFrame>(
        *this, idInputWindow, wxTRANSLATE(": Matches, Chances, Odds"),
        [this] {
            CountOddsSources();
            return new InputFrame(this, GetDocumentWindow(), idInputWindow, wxEmptyString,
                                  wxPoint(100, 50), wxSize(770, 22 * iMatches + 120));
        },
        [](InputFrame& frame) { frame.InitCells(); });
}

void TipsDocument::ClearTextImportState() {
    if (!bFromTextImport || iImportCheck == 0)
        return;
    bFromTextImport = false;
    iImportCheck = 0;
    logmessage(Title() + ": " + _("Source changed from imported text file to normal Pellaro file"));
}
