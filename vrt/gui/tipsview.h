// The main view of a pools document. It shows the document in the main frame; the drawing of
// tickets and lines is not built yet.
#pragma once

#include <wx/docview.h>

class TipsView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TipsView);
};
