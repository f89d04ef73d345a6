// A document's tool window in a frame of its own: neutralized and closed with the document,
// refusing to close while a calculation holds the main frame.
#pragma once

#include "cmn/gui/tools/toolframe.h"
#include "vrt/gui/app/toolwindowopener.h"

class TipsDocument;

class DocumentToolFrame : public ToolFrame, public DocumentToolWindow {
public:
    DocumentToolFrame(TipsDocument* document, wxWindow* parent, wxWindowID id,
                      const wxString& title, const wxPoint& pos, const wxSize& size);

    // ---- DocumentToolWindow ----
    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void Neutralize(bool on) override;
    bool CloseWindow() override;

protected:
    // The document, none once the window closes.
    TipsDocument* Document() const { return m_doc; }

private:
    void OnCloseWindow(wxCloseEvent& event);

    TipsDocument* m_doc;
};
