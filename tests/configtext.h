// A configuration read from the text of a configuration file.
#pragma once

#include <wx/fileconf.h>
#include <wx/sstream.h>

inline wxFileConfig configfrom(const wxString& text) {
    wxStringInputStream in(text);
    return wxFileConfig(in);
}
