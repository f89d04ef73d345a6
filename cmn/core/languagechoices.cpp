/*
 * Keeps four indices into the installed languages: the program language in use and the one chosen
 * for the next start, and the same pair for the help. Start must come first, as it builds the
 * lists and sets all four. The Choose methods then record choices and return a restart message
 * where one is due, while the code getters turn the choices back into codes for the configuration.
 * An index is good only as long as the list keeps its order, so AddNewLanguage moves those behind
 * the place it inserts at.
 */
#include "cmn/core/languagechoices.h"

#include <algorithm>

#include "cmn/core/cmnconfig.h"

void LanguageChoices::Start(const wxString& dataDir, const wxString& language,
                            const wxString& helpLanguage, const wxString& systemLanguage) {
    m_lists.BuildLanguageList(dataDir);
    m_iLanguage = m_lists.FindLanguage(language);
    m_iHelpLanguage = m_iChosenHelpLanguage = m_lists.FindLanguage(helpLanguage);
    // Only the language part counts: "de_DE" is looked up as "de".
    if (m_iLanguage < 0 && !systemLanguage.empty())
        m_iLanguage = m_lists.FindLanguage(systemLanguage.Left(2));
    if (m_iLanguage < 0)
        m_iLanguage = 0;
    m_iStartLanguage = m_iLanguage;
    m_lists.NameIn(m_lists[m_iStartLanguage].code);
    // A program language with help overrides the configured help language. Without help, the
    // configured one stays, or -1 when it is not installed.
    if (m_lists[m_iLanguage].hasHelp)
        m_iHelpLanguage = m_iChosenHelpLanguage = m_iLanguage;
}

bool LanguageChoices::AddNewLanguage(const wxString& code) {
    const int position = m_lists.AddNewLanguage(code);
    if (position < 0)
        return false;
    // With en, de and fr installed, "es" goes in at 2, so an index 2 that meant fr must become 3.
    // An index of -1 stays, being below any position. m_iLanguage is left out because it is set
    // anew below.
    for (int* index : {&m_iStartLanguage, &m_iHelpLanguage, &m_iChosenHelpLanguage})
        if (*index >= position)
            ++*index;
    m_iLanguage = std::max(m_lists.FindLanguage(code), 0);
    return true;
}

int LanguageChoices::SetLanguageIndex(int index) {
    m_iLanguage = m_lists.IsValid(index) ? index : 0;
    return m_iLanguage;
}

bool LanguageChoices::IsTranslated() const {
    return m_iLanguage > 0 && m_lists.IsValid(m_iLanguage);
}

bool LanguageChoices::LanguageHasHelp() const {
    return m_lists.IsValid(m_iLanguage) && m_lists[m_iLanguage].hasHelp;
}

// An index other than the start language must be valid, as the list is read without a check;
// ChooseLanguage makes sure of it.
wxString LanguageChoices::RestartText(int index, const Translator& translate,
                                      const LanguageTranslator& translateIn) const {
    if (index == m_iStartLanguage)
        return translate(strRestartMessage);
    return translateIn(m_lists[index].code, strRestartMessage);
}

// The message speaks in the language the program runs in and, where the chosen language's catalog
// has a text for it, in the chosen one.
wxString LanguageChoices::ChooseLanguage(int previous, int chosen, const Translator& translate,
                                         const LanguageTranslator& translateIn) {
    wxString message;
    // Compared with the running language, not with `previous`: going back to the running language
    // needs no restart. Nor is one announced when no language was shown and English is chosen.
    if (chosen != m_iStartLanguage && !(previous == -1 && chosen == 0) &&
        m_lists.IsValid(m_iStartLanguage)) {
        message = RestartText(m_iStartLanguage, translate, translateIn);
        if (m_lists.IsValid(chosen)) {
            const wxString second = RestartText(chosen, translate, translateIn);
            // Equal texts, as when neither catalog translates the message, are shown once.
            if (second != message)
                message << "\n\n" << second;
        }
    }
    SetLanguageIndex(chosen);
    // Only the help language of the next start follows; m_iHelpLanguage, the one in use, stays.
    m_iChosenHelpLanguage = chosen;
    return message;
}

wxString LanguageChoices::ChooseHelpLanguage(int index, bool helpStarted,
                                             const Translator& translate) {
    wxString message;
    if (!helpStarted)
        m_iHelpLanguage = index;
    else if (index != m_iHelpLanguage)
        message = translate(strRestartMessage);
    m_iChosenHelpLanguage = index;
    return message;
}

bool LanguageChoices::KeepHelpLanguageWithBook() {
    if (m_lists.IsValid(m_iHelpLanguage) && m_lists[m_iHelpLanguage].hasHelp)
        return true;
    // The chosen help language is left alone, so the configuration still gets it at exit.
    m_iHelpLanguage = -1;
    return false;
}

wxString LanguageChoices::HelpBookPath(const wxString& dataDir) const {
    // English, at index 0, has no directory of its own and so takes the last line, as does -1:
    // "data/vrthelp" against "data/de/vrthelp".
    if (m_iHelpLanguage >= 1 && m_lists.IsValid(m_iHelpLanguage) &&
        m_lists[m_iHelpLanguage].hasHelp)
        return languagepath(dataDir, m_lists[m_iHelpLanguage].code) + "vrthelp";
    return (dataDir.empty() ? wxString(".") : dataDir) + "/vrthelp";
}

// The catalogs are loaded when the program started translated; a language chosen since then
// changes nothing before the next start.
wxString LanguageChoices::HelpTopic(const wxString& topic, const Translator& translate) const {
    if (m_iStartLanguage == 0)
        return topic;
    // Without a valid help language the key is built with English's code, just as HelpBookPath
    // falls back to English's book.
    const int help = m_lists.IsValid(m_iHelpLanguage) ? m_iHelpLanguage : 0;
    return translate(m_lists[help].code + ": " + topic);
}

wxString LanguageChoices::CodeOf(int index) const {
    return m_lists.IsValid(index) ? m_lists[index].code : wxString(strConfigUnset);
}
