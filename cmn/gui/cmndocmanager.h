// The framework's document manager.
//
// For now it is the toolkit's document manager with the recent-files list kept in the
// configuration; opening from memory, text import and printing come with the documents.
#pragma once

#include <wx/docview.h>

class CmnDocManager : public wxDocManager {
    wxDECLARE_DYNAMIC_CLASS(CmnDocManager);
};
