// The document's commands that open its option windows: options, over- and underbetting,
// pooling.
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/settings/optionsframe.h"
#include "vrt/gui/settings/overbettingframe.h"
#include "vrt/gui/settings/poolingframe.h"

namespace {

// Prefers the frame of the first view as parent; a document with no view, or a view without a
// frame, falls back on the document window, which may itself be null.
wxWindow* viewframe(TipsDocument& document) {
    wxView* view = document.GetFirstView();
    return view && view->GetFrame() ? view->GetFrame() : document.GetDocumentWindow();
}

} // namespace

void TipsDocument::OnOptions() {
    opentoolwindow<OptionsFrame>(
        *this, idOptionsWindow, wxTRANSLATE(": Options"),
        [this] {
            // The title is left empty here and the parent is the document window, unlike the two
            // windows below, which take the view's frame.
            return new OptionsFrame(this, GetDocumentWindow(), wxEmptyString, wxPoint(100, 50),
                                    wxSize(746, 278));
        },
        [](OptionsFrame&) {});
}

void TipsDocument::OnOverbetting() {
    opentoolwindow<OverbettingFrame>(
        *this, idOverbettingWindow, wxTRANSLATE(": Over- and Underbetting"),
        [this] { return new OverbettingFrame(this, viewframe(*this)); }, [](OverbettingFrame&) {});
}

void TipsDocument::OnPooling() {
    // The lambda captures this, so it must run before the document goes.
    opentoolwindow<PoolingFrame>(
        *this, idPoolingWindow, wxTRANSLATE(": Pooling"),
        [this] { return new PoolingFrame(this, viewframe(*this)); }, [](PoolingFrame&) {});
}
