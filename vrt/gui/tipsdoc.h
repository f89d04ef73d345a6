// The pools-system document as the document manager sees it.
//
// Reading and writing pools documents is not built yet: opening one says so and fails.
#pragma once

#include <wx/docview.h>

class TipsDocument : public wxDocument {
public:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TipsDocument);
};
