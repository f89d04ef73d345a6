#include "cmn/lang/cmnlang.h"

#include <wx/intl.h>
#include <wx/log.h>

bool islanguagecode(const wxString& code) {
    return code.length() == 2 && wxIslower(code[0]) && wxIslower(code[1]);
}

void Languages::Init(const wxString& programCode, const wxString& helpCode) {
    m_programCode = islanguagecode(programCode) ? programCode : wxString("nx");
    m_helpCode = islanguagecode(helpCode) ? helpCode : wxString("nx");
}

bool Languages::InitHelp() {
    wxLogError(_("Cannot initialize the help system."));
    return false;
}
