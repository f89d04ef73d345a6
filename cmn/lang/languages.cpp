#include "cmn/lang/languages.h"

#include <wx/log.h>
#include <wx/translation.h>

#include "cmn/lang/cmnlang.h"

wxString systemlanguagename() {
    const int language = wxLocale::GetSystemLanguage();
    if (language == wxLANGUAGE_UNKNOWN || language == wxLANGUAGE_DEFAULT)
        return "";
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    return info ? info->CanonicalName : wxString();
}

namespace {

const wxString programCatalog = "vrt";

} // namespace

void Languages::InitLanguage(const wxString& dataDir, const wxString& language,
                             const wxString& helpLanguage) {
    Start(dataDir, language, helpLanguage, systemlanguagename());
    const wxLogNull quiet;
    if (Language() > 0) {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dataDir);
        InitLocale(Lists()[Language()].code);
        m_locale->AddCatalog(programCatalog);
        m_locale->AddCatalog("../help_id");
        m_bUntranslated = false;
        return;
    }
    m_locale = std::make_unique<wxLocale>();
    m_locale->Init("english", "en", "en", true);
    m_bUntranslated = true;
}

// The toolkit asks the catalog added last first: the program's is added once more, in front.
bool Languages::AddCatalogBehindProgram(const wxString& domain) {
    if (!m_locale || !m_locale->AddCatalog(domain))
        return false;
    if (!m_bUntranslated)
        m_locale->AddCatalog(programCatalog);
    return true;
}

// The toolkit's locale of the language where the system has it, else a locale named by the code,
// which still loads the catalogs.
void Languages::InitLocale(const wxString& code) {
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(code);
    m_locale = std::make_unique<wxLocale>();
    if (info && wxLocale::IsAvailable(info->Language) &&
        m_locale->Init(info->Language, wxLOCALE_LOAD_DEFAULT))
        return;
    m_locale = std::make_unique<wxLocale>();
    m_locale->Init(code, code, "", true);
}
