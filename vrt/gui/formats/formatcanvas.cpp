/*
 * Passes painting to the view and turns mouse clicks into value changes. A click is converted to
 * logical pixels, compared with the hit rectangles in a fixed order, and submitted to the document
 * as a command for the first value hit. The canvas itself changes no format value, and the
 * rectangles must match what was last drawn for a click to find its text.
 */
#include "vrt/gui/formats/formatcanvas.h"

#include <array>

#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "cmn/core/cmnglobals.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketformatview.h"

namespace {

// A value that a click on its text changes by its step.
struct ClickedValue {
    // Index into the canvas's hitRects, not a rectangle itself.
    int rect;
    int kind;
    int step;
    const wxString* name;
};

// The values of one text each, in the order they are tested; the totals follow them.
const std::array<ClickedValue, 8> singleValues{{
    {hitInsertDirection, KindInsertDirection, 1, &strInsDir},
    {hitJustification, KindJustification, 1, &strOrient},
    {hitOutputRatio, KindOutputRatio, 1, &strAdapt},
    {hitMatches, KindMatches, 1, &strCtM},
    {hitLines, KindLines, 1, &strCtL},
    {hitTipsOrder, KindTipsOrder, 1, &strOrd},
    {hitXSize, KindXSize, 5, &strSizeOfX},
    {hitXSpace, KindXSpace, 5, &strSpaceX},
}};

} // namespace

FormatCanvas::FormatCanvas(TicketFormatView* view, wxWindow* parent, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxScrolledWindow(parent, wxID_ANY, pos, size, style, "panel"), view(view) {
    Bind(wxEVT_PAINT, &FormatCanvas::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &FormatCanvas::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &FormatCanvas::onleftmousedown, this);
    Bind(wxEVT_RIGHT_DOWN, &FormatCanvas::onrightmousedown, this);
}

void FormatCanvas::OnPaint(wxPaintEvent& event) {
    // The paint DC is created even without a view, because a paint handler has to make one to mark
    // the damaged area as painted.
    wxPaintDC dc(this);
    // Shifts the origin by the scroll position, so the view can draw in logical coordinates.
    DoPrepareDC(dc);
    if (view)
        view->OnDraw(&dc);
    event.Skip();
}

// The Help key, and F1, which PC keyboards have in its place, open the editor's help when its
// menu offers it.
void FormatCanvas::OnKeyDown(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    if ((code != WXK_HELP && code != WXK_F1) ||
        (event.GetModifiers() & (wxMOD_SHIFT | wxMOD_ALT | wxMOD_RAW_CONTROL)) != 0) {
        event.Skip();
        return;
    }
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this));
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (!bar || !bar->FindItem(idFormatEditorHelp))
        return;
    // Brings the menu's enabled states up to date first; otherwise IsEnabled could answer from
    // before the last change.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (bar->IsEnabled(idFormatEditorHelp)) {
        wxCommandEvent command(wxEVT_MENU, idFormatEditorHelp);
        frame->GetEventHandler()->ProcessEvent(command);
    }
}

void FormatCanvas::onleftmousedown(wxMouseEvent& event) {
    domousedown(event, 1);
}

void FormatCanvas::onrightmousedown(wxMouseEvent& event) {
    domousedown(event, -1);
}

void FormatCanvas::domousedown(wxMouseEvent& event, int raise) {
    auto* frame = dynamic_cast<wxDocParentFrame*>(GetParent());
    wxDocManager* manager = frame ? frame->GetDocumentManager() : nullptr;
    auto* doc =
        manager ? dynamic_cast<TicketFormatDocument*>(manager->GetCurrentDocument()) : nullptr;
    if (!doc)
        return;
    wxClientDC dc(this);
    DoPrepareDC(dc);
    // Undoes scrolling, as hitRects are in logical pixels: with the canvas scrolled down by 100, a
    // click at y 30 is tested at y 130.
    dochangevalue(doc, event.GetLogicalPosition(dc), raise);
}

void FormatCanvas::dochangevalue(TicketFormatDocument* doc, const wxPoint& point, int raise) {
    // While the main frame's neutralize count is above zero, clicks are ignored.
    if (g_frame && g_frame->GetNeutralizeCount() > 0)
        return;
    const auto hits = [&](int rect) { return hitRects[rect].Contains(point.x, point.y); };
    const auto submit = [&](const ClickedValue& value, int index) {
        // The command gets the new absolute value, not the step: an X size of 40 with step 5
        // becomes 45 on a left click and 35 on a right click.
        const int current = doc->Editor().Value(value.kind, index);
        doc->SubmitValueCommand(translatetext(*value.name), value.kind,
                                current + raise * value.step, nullptr, index);
    };
    for (const ClickedValue& value : singleValues) {
        if (hits(value.rect)) {
            // Index -1 is passed for values that are not part of an array.
            submit(value, -1);
            return;
        }
    }
    if (hits(hitTotalLength) || hits(hitTotalHeight)) {
        wxMessageBox(_("\"Total Height\" and \"Total Length\" display the current\ndimensions of "
                       "the ticket. These values can't be changed\ndirectly, change their "
                       "components instead."),
                     translatetext(strFE), wxOK | wxCENTRE, this);
        return;
    }
    const auto submitfirsthit = [&](int firstRect, int count, const ClickedValue& value) {
        for (int i = 0; i < count; ++i) {
            if (hits(firstRect + i)) {
                submit(value, i);
                return true;
            }
        }
        return false;
    };
    for (int side = 0; side < 4; ++side) {
        if (hits(hitFirstSide + side)) {
            // All sides share one kind and differ by index; the entry is built here because each
            // side has its own prompt as command name.
            submit({hitFirstSide + side, KindSideSpace, 10, &astrSidePrompt[side]}, side);
            return;
        }
    }
    // There is one space fewer than matches: five matches have the spaces 0 to 3. Line spaces are
    // tested only when no match space was hit.
    if (!submitfirsthit(hitFirstMatchSpace, doc->maxMatches - 1,
                        {hitFirstMatchSpace, KindMatchSpace, 5, &strSpaceM}))
        submitfirsthit(hitFirstLineSpace, doc->maxLines - 1,
                       {hitFirstLineSpace, KindLineSpace, 5, &strSpaceL});
}
