#include "cmn/lang/cmnlang.h"

#include <utility>
#include <wx/intl.h>
#include <wx/log.h>

bool islanguagecode(const wxString& code) {
    return code.length() == 2 && wxIslower(code[0]) && wxIslower(code[1]);
}

void Languages::Init(const wxString& programCode, const wxString& helpCode) {
    m_programCode = islanguagecode(programCode) ? programCode : wxString("nx");
    m_helpCode = islanguagecode(helpCode) ? helpCode : wxString("nx");
    // The program runs in English; a system without an English locale is no message.
    const wxLogNull quiet;
    m_locale = std::make_unique<wxLocale>();
    m_locale->Init("english", "en", "en", true);
}

bool Languages::InitHelp() {
    wxLogError(_("Cannot initialize the help system."));
    return false;
}

namespace {
NewTranslationSource& newtranslationsource() {
    static NewTranslationSource source;
    return source;
}
} // namespace

void setnewtranslationsource(NewTranslationSource source) {
    newtranslationsource() = std::move(source);
}

wxString getnewtranslation(const wxString& text) {
    const NewTranslationSource& source = newtranslationsource();
    return source ? source(text) : wxString();
}

wxString translatetext(const wxString& text) {
    if (text.empty())
        return text;
    const wxString live = getnewtranslation(text);
    return live.empty() ? wxGetTranslation(text) : live;
}
