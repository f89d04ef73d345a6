#include <wx/dc.h>

#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/formats/extramarksdlg.h"
#include "vrt/gui/formats/extramarksprintdlg.h"
#include "vrt/gui/formats/formatcanvas.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatviewpainter.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketformatview.h"

namespace {

// The group and mark chosen in the editor's open dialog, which the drawing highlights.
void choosemarks(const FormatEditorFrame* frame, int mode, FormatViewOptions& options) {
    if (!frame)
        return;
    if (mode == 1 && frame->extraMarksDialog) {
        options.chosenGroup = frame->extraMarksDialog->ChosenGroup();
        options.chosenMark = frame->extraMarksDialog->ChosenMark();
    } else if (mode == 2 && frame->defaultMarksDialog) {
        options.chosenGroup = frame->defaultMarksDialog->ChosenGroup();
    }
}

} // namespace

// Draws the format and records where its values' texts lie, for the canvas's clicks, and the
// point beside the ticket where the editor opens its dialogs.
void TicketFormatView::OnDraw(wxDC* dc) {
    auto* doc = dynamic_cast<TicketFormatDocument*>(GetDocument());
    if (!dc || !doc || !canvas)
        return;
    const wxFont font = formatviewfont();
    dc->SetFont(font);
    FormatViewOptions options;
    options.displayMode = doc->displayMode;
    options.darkMode = darkMode;
    options.fontSize = font.GetPointSize();
    options.decimalComma = wxGetApp().Shell().bDecimalComma;
    options.tipsOrderText = tipsordertext(doc->tipsOrder);
    choosemarks(editorFrame, doc->displayMode, options);

    const DcFormatTextMeasure measure(*dc, font);
    FormatViewLayout layout(*doc, options, measure, place, canvas->hitRects);
    const FormatViewPicture picture = layout.Draw();
    drawformatview(*dc, picture, font);
    doc->dialogOffset = wxPoint(picture.dialogOffsetX, picture.dialogOffsetY);
}
