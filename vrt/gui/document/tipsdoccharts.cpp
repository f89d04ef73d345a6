// The document's commands that open its charts window and its decimation window.
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <optional>
#include <wx/utils.h>

namespace {

// Both windows are as high as the matches with chances need.
wxSize chartsframesize(const TipsDocument& doc, int width) {
    return wxSize(width, 504 - 13 * (20 - doc.iMatchesWithChances));
}

} // namespace

void TipsDocument::OpenChartsFrame(bool decimation) {
    if (!HasCalculatedTips())
        return;
    const int id = decimation ? idDecimationWindow : idChartsWindow;
    const wxString key = decimation ? wxTRANSLATE(": Decimation") : wxTRANSLATE(": Charts");
    opentoolwindow<ChartsFrame>(
        *this, id, key,
        [this, id, decimation] {
            std::optional<wxBusyCursor> busy;
            if (decimation)
                busy.emplace();
            return new ChartsFrame(this, GetDocumentWindow(), id, wxPoint(100, 50),
                                   chartsframesize(*this, decimation ? 858 : 612), decimation);
        },
        [](ChartsFrame& frame) {
            ChartsNotebook* notebook = frame.Notebook();
            for (size_t page = 0; page < notebook->GetPageCount(); ++page)
                notebook->GetButtonPage(page)->PlaceButtonsAtBottom();
        });
}
