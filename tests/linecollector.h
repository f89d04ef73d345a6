// A log target that keeps the text of the lines logged to it.
#pragma once

#include <vector>
#include <wx/log.h>

class LineCollector : public wxLog {
public:
    std::vector<wxString> lines;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { lines.push_back(msg); }
};
