// The document's command that opens its potential window.
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/potential/potentialframe.h"

void TipsDocument::OnPotential() {
    opentoolwindow<PotentialFrame>(
        *this, idPotentialWindow, wxEmptyString,
        [this] {
            wxView* view = GetFirstView();
            // The potential window needs a parent even when the document has no view, or its view
            // no frame; the document window then takes that part.
            wxWindow* parent = view && view->GetFrame() ? view->GetFrame() : GetDocumentWindow();
            return new PotentialFrame(wxEmptyString, parent, this);
        },
        [](PotentialFrame&) {});
}
