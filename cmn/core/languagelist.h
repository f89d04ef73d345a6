// The installed languages: the language directories of the data directory compared with the
// language table.
//
// The data directory holds one directory per installed language, named by its code. A language
// is installed when its directory holds both compiled catalogs, "wxstd.mo" and "vrt.mo"; it has
// help when its "vrthelp.htb" is longer than 14999 bytes; a "vrt.po" beside them offers it for
// further translation. English needs no directory: it is always installed, always first, and its
// help book lies in the data directory itself.
#pragma once

#include <memory>
#include <vector>
#include <wx/string.h>

struct LanguageInfo;
class IsoTranslations;

// A help book shorter than this is no book.
constexpr long long MIN_HELP_BOOK_BYTES = 15000;

// One language as the program offers it.
struct LanguageEntry {
    LanguageEntry(const wxString& displayName, const wxString& code, const wxString& englishName,
                  bool hasHelp);
    // The entry of a table row: named natively where the table knows the native name.
    static std::unique_ptr<LanguageEntry> FromRow(const LanguageInfo& row, bool hasHelp);

    // The label in a list of languages: the native name, then in brackets the language's name in
    // the language of the interface (`names`; English without them) where it differs: "Deutsch
    // (German)" and "English" in English, "Deutsch" and "English (Englisch)" in German. A
    // language whose native name the table lacks shows by that name alone, "Church Slavic".
    wxString Label(const IsoTranslations* names = nullptr) const;

    wxString displayName; // the native name, else the English one; "English" for English
    wxString code;        // ISO 639-1, also the name of the language directory
    wxString englishName; // empty where the display name is the English name already
    bool hasHelp;
    int helpIndex = 0; // the position among the installed languages with help; 0 without help
};

// English first, then by code, character by character: -1, 0 or 1.
int CmpLang(const LanguageEntry* first, const LanguageEntry* second);

// Entries kept in the order of CmpLang. It holds pointers and owns nothing.
class ArrayOfLang {
public:
    // Inserts the entry before the first one that does not sort below it; returns its position.
    size_t Add(LanguageEntry* entry);
    // Takes the entry at the index out of the array.
    void RemoveAt(size_t index) { m_entries.erase(m_entries.begin() + static_cast<long>(index)); }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    LanguageEntry* operator[](size_t index) const { return m_entries[index]; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<LanguageEntry*> m_entries;
};

// The index of the entry with the key's code (CmpLang gives 0), -1 when there is none.
int IndexEx(const ArrayOfLang& array, const LanguageEntry& key);

// The installed languages (English at index 0), those of them open for translation, and the
// other languages of the table. The lists own their entries; an entry installed and open for
// translation is one object in both lists.
class LanguageLists {
public:
    // Fills the lists from the language directories of the data directory ("." when empty). An
    // unreadable directory leaves English alone installed; nothing is reported.
    void BuildLanguageList(const wxString& dataDir);

    // Makes the other language of this code (exactly) installed and open for translation, without
    // help, for the rest of the run; its index among the installed languages, -1 when no other
    // language has the code.
    int AddNewLanguage(const wxString& code);

    // The index of the installed language with this code, whatever its case; -1 for none.
    int FindLanguage(const wxString& code) const;
    // Whether the index names an installed language.
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(size()); }
    size_t size() const { return m_pLanguages.size(); }
    const LanguageEntry& operator[](size_t index) const { return *m_pLanguages[index]; }

    const ArrayOfLang& Languages() const { return m_pLanguages; }
    const ArrayOfLang& TranslatableLanguages() const { return m_pTranslatableLanguages; }
    const ArrayOfLang& OtherLanguages() const { return m_pOtherLanguages; }
    int HelpLanguageCount() const { return m_nHelpLanguages; }
    // Names the languages in the labels in the interface language of this code, as iso-codes
    // translates their names; English, the language of the names until then, needs none.
    void NameIn(const wxString& code);
    // The names of the languages in the interface language, null in English.
    const IsoTranslations* Names() const { return m_names.get(); }
    // The labels of the installed languages, and of those with help, in the interface language.
    std::vector<wxString> Labels() const;
    std::vector<wxString> HelpLabels() const;
    // The position of the installed language among those with help; 0 without help.
    int HelpPosition(int index) const;
    // The index of the installed language at this position among those with help; -1 for none.
    int IndexOfHelpPosition(int position) const;

private:
    LanguageEntry* Keep(std::unique_ptr<LanguageEntry> entry);
    void ReadLanguageDirectory(const wxString& dataDir, const wxString& name);
    void NumberHelpLanguages();
    void OfferOtherLanguages();

    std::vector<std::unique_ptr<LanguageEntry>> m_owned;
    std::shared_ptr<const IsoTranslations> m_names;
    ArrayOfLang m_pLanguages;
    ArrayOfLang m_pTranslatableLanguages;
    ArrayOfLang m_pOtherLanguages;
    int m_nHelpLanguages = 0;
};

// The language directory of a code: the data directory ("." when empty), "/", the code and "/".
wxString languagepath(const wxString& dataDir, const wxString& code);
// Whether a language directory holds both compiled catalogs.
bool hascatalogs(const wxString& languagePath);
// Whether the file is a help book: longer than 14999 bytes. A file that cannot be read is none.
bool ishelpbook(const wxString& path);
// Whether the code (whatever its case) names an installed language of the data directory:
// English, or a table language with both catalogs in its directory.
bool isinstalledlanguage(const wxString& dataDir, const wxString& code);
// The translation of a text in the program's catalog of the language of a code ("vrt.mo" in its
// directory), whether the program runs in that language or not; the text itself where the
// catalog lacks it or cannot be read.
wxString translationinlanguage(const wxString& dataDir, const wxString& code, const wxString& text);
