/*
 * Holds the table of interface languages, builds the label of each row and converts the chosen
 * language to and from its stored form. A choice goes from a table row through SaveUILanguage into
 * the configuration as a name, and GetUILanguage turns that name back into the toolkit's language
 * at start-up. Whatever cannot be resolved ends as the default language, so a damaged setting does
 * not stop the tool.
 */
#include "translation/catalog/settings/uilanguage.h"

#include <wx/confbase.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/po/isonames.h"
#include "translation/catalog/settings/lexarokeys.h"

namespace {

// The longest stored name shown whole in a message.
constexpr size_t SHOWN_NAME_LIMIT = 40;

} // namespace

// The position of a row is what the chooser's selected index refers to, so labels must be listed
// in this order, and row 0 must stay the default language because it is preselected. The array
// size is part of the type: with fewer rows than 68 the rest would have null labels, with more it
// would not compile. wxTRANSLATE only marks the first label for extraction; uilanguagelabel
// translates it when it is shown.
const std::array<UILanguageChoice, 68> uiLanguageChoices = {{
    {wxTRANSLATE("(Use default language)"), wxLANGUAGE_DEFAULT},
    {"Afrikaans", wxLANGUAGE_AFRIKAANS},
    {"Albanian", wxLANGUAGE_ALBANIAN},
    {"Amharic", wxLANGUAGE_AMHARIC},
    {"Arabic", wxLANGUAGE_ARABIC},
    {"Bangla", wxLANGUAGE_BANGLA},
    {"Basque", wxLANGUAGE_BASQUE},
    {"Belarusian", wxLANGUAGE_BELARUSIAN},
    {"Breton", wxLANGUAGE_BRETON},
    {"Bulgarian", wxLANGUAGE_BULGARIAN},
    {"Catalan", wxLANGUAGE_CATALAN},
    {"Chinese (Traditional)", wxLANGUAGE_CHINESE_TRADITIONAL},
    {"Chinese (Simplified)", wxLANGUAGE_CHINESE_SIMPLIFIED},
    {"Croatian", wxLANGUAGE_CROATIAN},
    {"Czech", wxLANGUAGE_CZECH},
    {"Danish", wxLANGUAGE_DANISH},
    {"Dutch", wxLANGUAGE_DUTCH},
    {"English", wxLANGUAGE_ENGLISH},
    {"Estonian", wxLANGUAGE_ESTONIAN},
    {"Esperanto", wxLANGUAGE_ESPERANTO},
    {"Farsi", wxLANGUAGE_FARSI},
    {"Finnish", wxLANGUAGE_FINNISH},
    {"French", wxLANGUAGE_FRENCH},
    {"Galician", wxLANGUAGE_GALICIAN},
    {"Georgian", wxLANGUAGE_GEORGIAN},
    {"German", wxLANGUAGE_GERMAN},
    {"Greek", wxLANGUAGE_GREEK},
    {"Hebrew", wxLANGUAGE_HEBREW},
    {"Hindi", wxLANGUAGE_HINDI},
    {"Hungarian", wxLANGUAGE_HUNGARIAN},
    {"Icelandic", wxLANGUAGE_ICELANDIC},
    {"Indonesian", wxLANGUAGE_INDONESIAN},
    {"Irish", wxLANGUAGE_IRISH},
    {"Italian", wxLANGUAGE_ITALIAN},
    {"Japanese", wxLANGUAGE_JAPANESE},
    {"Kazakh", wxLANGUAGE_KAZAKH},
    {"Korean", wxLANGUAGE_KOREAN},
    {"Kurdish", wxLANGUAGE_KURDISH},
    {"Kyrgyz", wxLANGUAGE_KIRGHIZ},
    {"Latvian", wxLANGUAGE_LATVIAN},
    {"Lithuanian", wxLANGUAGE_LITHUANIAN},
    {"Macedonian", wxLANGUAGE_MACEDONIAN},
    {"Malay", wxLANGUAGE_MALAY},
    {"Mongolian", wxLANGUAGE_MONGOLIAN},
    {"Norwegian Nynorsk", wxLANGUAGE_NORWEGIAN_NYNORSK},
    {"Norwegian Bokmal", wxLANGUAGE_NORWEGIAN_BOKMAL},
    {"Polish", wxLANGUAGE_POLISH},
    {"Portuguese", wxLANGUAGE_PORTUGUESE},
    {"Portuguese (Brazilian)", wxLANGUAGE_PORTUGUESE_BRAZILIAN},
    {"Punjabi", wxLANGUAGE_PUNJABI},
    {"Romanian", wxLANGUAGE_ROMANIAN},
    {"Russian", wxLANGUAGE_RUSSIAN},
    {"Serbian", wxLANGUAGE_SERBIAN},
    {"Serbian (Latin)", wxLANGUAGE_SERBIAN_LATIN},
    {"Slovak", wxLANGUAGE_SLOVAK},
    {"Slovenian", wxLANGUAGE_SLOVENIAN},
    {"Spanish", wxLANGUAGE_SPANISH},
    {"Spanish (Puerto Rico)", wxLANGUAGE_SPANISH_PUERTO_RICO},
    {"Swedish", wxLANGUAGE_SWEDISH},
    {"Tamil", wxLANGUAGE_TAMIL},
    {"Tatarish", wxLANGUAGE_TATAR},
    {"Thai", wxLANGUAGE_THAI},
    {"Turkish", wxLANGUAGE_TURKISH},
    {"Ukrainian", wxLANGUAGE_UKRAINIAN},
    {"Urdu", wxLANGUAGE_URDU},
    {"Uyghur", wxLANGUAGE_UIGHUR},
    {"Uzbek", wxLANGUAGE_UZBEK},
    {"Vietnamese", wxLANGUAGE_VIETNAMESE},
}};

// Falls back step by step: the translated name, else the English label, and the native name in
// front where it adds something. In an English interface the row "English" stays "English", since
// its native name is the same, while German becomes "Deutsch (German)".
wxString uilanguagelabel(const UILanguageChoice& choice, const LocaleNameTranslations& names) {
    // Must come before the lookup, as the toolkit resolves the default language to the system's
    // and would return the name of that one.
    if (choice.language == wxLANGUAGE_DEFAULT)
        return _(choice.label);
    // Null for a language the toolkit has no entry for; the English label is then shown alone.
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(choice.language);
    const wxString english = choice.label;
    const wxString translated = info ? names.Name(info->CanonicalName, english) : wxString();
    const wxString name = translated.empty() ? english : translated;
    if (!info || info->DescriptionNative.empty() || info->DescriptionNative == name)
        return name;
    return info->DescriptionNative + " (" + name + ")";
}

void SaveUILanguage(wxLanguage lang) {
    // ChooseLanguage returns this value for a cancelled choice, so the earlier setting survives.
    if (lang == wxLANGUAGE_UNKNOWN)
        return;
    // "default" is stored as a word of its own because the canonical name would be that of the
    // current system language, and would tie the tool to it even after the system's language
    // changes.
    const wxString name =
        lang == wxLANGUAGE_DEFAULT ? wxString("default") : wxLocale::GetLanguageCanonicalName(lang);
    lexarokey::uiLanguage.WriteText(*wxConfigBase::Get(), name);
}

wxLanguage GetUILanguage() {
    const wxString name = lexarokey::uiLanguage.ReadText(*wxConfigBase::Get());
    if (name.empty() || name == "default")
        return wxLANGUAGE_DEFAULT;
    // No canonical name is that long: a longer one is not looked up, and shown cut.
    const wxLanguageInfo* info =
        name.length() <= SHOWN_NAME_LIMIT ? wxLocale::FindLanguageInfo(name) : nullptr;
    // Reached for a name the toolkit does not know and for one over 40 characters, for which the
    // lookup was skipped.
    if (!info) {
        wxLogError(_("Unknown locale code '%s' in registry."), cuttext(name, SHOWN_NAME_LIMIT));
        return wxLANGUAGE_DEFAULT;
    }
    return static_cast<wxLanguage>(info->Language);
}
