// A configuration of the toolkit's file format in memory, filled from a text and read back
// from the text it writes, as the program's configuration file is.
#pragma once

#include <memory>
#include <wx/fileconf.h>
#include <wx/sstream.h>

inline std::unique_ptr<wxFileConfig> configfromtext(const wxString& text) {
    wxStringInputStream in(text);
    return std::make_unique<wxFileConfig>(in);
}

inline wxString configtext(wxFileConfig& config) {
    wxStringOutputStream out;
    config.Save(out);
    return out.GetString();
}

// The configuration as it reads after being written and read again.
inline std::unique_ptr<wxFileConfig> writtenandread(wxFileConfig& config) {
    return configfromtext(configtext(config));
}
