#include "cmn/lang/languages.h"

#include <optional>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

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

// The gettext language the user set (LANGUAGE), kept while the program's own is set.
struct GettextLanguage {
    bool set = false;             // LANGUAGE holds the program's language
    wxString program;             // the program's language
    std::optional<wxString> user; // the user's LANGUAGE; nothing when it was not set
};

GettextLanguage& gettextlanguage() {
    static GettextLanguage language;
    return language;
}

void setgettextlanguage(const std::optional<wxString>& language) {
    if (language)
        wxSetEnv("LANGUAGE", *language);
    else
        wxUnsetEnv("LANGUAGE");
}

// The user's LANGUAGE is kept the first time; gettext looks at LANGUAGE at every lookup.
void speakprogramlanguage(const wxString& code) {
    GettextLanguage& language = gettextlanguage();
    if (!language.set) {
        wxString user;
        language.user = wxGetEnv("LANGUAGE", &user) ? std::optional<wxString>(user) : std::nullopt;
    }
    language.set = true;
    language.program = code;
    setgettextlanguage(code);
}

} // namespace

UserGettextLanguage::UserGettextLanguage() {
    if (gettextlanguage().set)
        setgettextlanguage(gettextlanguage().user);
}

UserGettextLanguage::~UserGettextLanguage() {
    if (gettextlanguage().set)
        setgettextlanguage(gettextlanguage().program);
}

Languages::~Languages() {
    GettextLanguage& language = gettextlanguage();
    if (language.set)
        setgettextlanguage(language.user);
    language.set = false;
}

void Languages::InitLanguage(const wxString& dataDir, const wxString& language,
                             const wxString& helpLanguage) {
    Start(dataDir, language, helpLanguage, systemlanguagename());
    speakprogramlanguage(Lists()[Language()].code);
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
