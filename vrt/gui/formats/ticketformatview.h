// The view of a ticket format in the format editor: it draws the format to scale into the
// editor's canvas, with every value at its place, and records where each value's text lies so
// that a click on it changes the value.
#pragma once

#include <wx/docview.h>

#include "vrt/model/formats/formatviewlayout.h"

class FormatCanvas;
class FormatEditorFrame;

class TicketFormatView : public wxView {
public:
    void OnDraw(wxDC* dc) override;
    // Repaints the whole canvas.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // The editor's title names the format.
    void OnChangeFilename() override;
    // Attaches to the editor frame and its canvas, and lets the Edit menu name the commands.
    bool OnCreate(wxDocument* doc, long flags) override;
    // Closes the format, offers a saved one as the format to print tickets with, and leaves the
    // canvas empty.
    bool OnClose(bool deleteWindow) override;
    // The test page of the format.
    wxPrintout* OnCreatePrintout() override;

    FormatCanvas* canvas = nullptr;
    FormatEditorFrame* editorFrame = nullptr;
    bool darkMode = false;
    // The ticket's place, kept while a dialog of the editor is open.
    FormatViewPlace place;

private:
    // Asks whether the saved format becomes the one tickets are printed with.
    void OfferAsPrintFormat();

    wxDECLARE_DYNAMIC_CLASS(TicketFormatView);
};
