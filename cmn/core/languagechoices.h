// The program language and the help language of a run, as indices into the installed languages.
//
// The program language is chosen at start-up and fixed for the run; a new choice takes effect at
// the next start. The help language may change freely until the help has started, afterwards only
// for the next start. English (index 0) means running untranslated; English always has help.
#pragma once

#include <functional>
#include <wx/string.h>
#include <wx/translation.h>

#include "cmn/core/languagelist.h"

// Looks a text up in the loaded catalogs: its translation, the text itself when there is none.
using Translator = std::function<wxString(const wxString& text)>;
// Looks a text up in the program's catalog of the language of a code, loaded or not: its
// translation, the text itself when there is none.
using LanguageTranslator = std::function<wxString(const wxString& code, const wxString& text)>;

// The message that a new language needs a restart, in English.
inline const char* const strRestartMessage =
    wxTRANSLATE("Please restart the application\nto apply the selected language.");

class LanguageChoices {
public:
    // Builds the language lists and chooses the languages from the configured codes ("nx" for
    // none) and the system's language (its canonical name such as "de_DE", empty when unknown).
    // An unknown program language falls back to the system's, then to English; the help follows
    // the program language whenever that has help. The lists' labels name the languages in the
    // program language.
    void Start(const wxString& dataDir, const wxString& language, const wxString& helpLanguage,
               const wxString& systemLanguage);

    // Installs the other language of this code (a language just created for translation) and
    // chooses it as the program language of the next start; the other choices keep naming their
    // languages. False when no other language has the code.
    bool AddNewLanguage(const wxString& code);

    // Takes a valid index as the chosen program language, else English; returns the stored one.
    int SetLanguageIndex(int index);
    // The chosen program language is installed and not English.
    bool IsTranslated() const;
    // The chosen program language is installed and has help.
    bool LanguageHasHelp() const;

    // Takes the program language chosen in a dialog that showed `previous` (-1: none) as current.
    // Returns the restart message to show, empty when none is due: in the language the program
    // runs in, by `translate`, and in the chosen one, by `translateIn`.
    wxString ChooseLanguage(int previous, int chosen, const Translator& translate,
                            const LanguageTranslator& translateIn);
    // Takes a chosen help language: at once while the help has not started, else only for the
    // next start. Returns the restart message to show, empty when none is due.
    wxString ChooseHelpLanguage(int index, bool helpStarted, const Translator& translate);

    // Whether the help language in use has a book; when not, it becomes -1 (none).
    bool KeepHelpLanguageWithBook();
    // The help book of the help language in use, without the extension ".htb": the language's
    // own book, English's in the data directory itself.
    wxString HelpBookPath(const wxString& dataDir) const;
    // What the help shows for a topic: the topic itself while the program runs untranslated,
    // else the translation of the help language's code, ": " and the topic (the key itself when
    // it has none), which names the topic's page in that language's book.
    wxString HelpTopic(const wxString& topic, const Translator& translate) const;

    // The codes written to the configuration at exit; "nx" for an index out of range.
    wxString LanguageCode() const { return CodeOf(m_iLanguage); }
    wxString ChosenHelpLanguageCode() const { return CodeOf(m_iChosenHelpLanguage); }

    const LanguageLists& Lists() const { return m_lists; }
    int Language() const { return m_iLanguage; }
    int StartLanguage() const { return m_iStartLanguage; }
    int HelpLanguage() const { return m_iHelpLanguage; }
    int ChosenHelpLanguage() const { return m_iChosenHelpLanguage; }

private:
    wxString CodeOf(int index) const;
    // The restart message in the language at the index: the running language's by `translate`,
    // another one's by its own catalog; the English text where a catalog has none.
    wxString RestartText(int index, const Translator& translate,
                         const LanguageTranslator& translateIn) const;

    LanguageLists m_lists;
    int m_iLanguage = 0;
    int m_iStartLanguage = 0;
    int m_iHelpLanguage = -1;
    int m_iChosenHelpLanguage = -1;
};
