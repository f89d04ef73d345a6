/*
 * Finds the installed languages by matching the directories of the data directory with the
 * language table, and keeps them in sorted lists with labels and help positions. BuildLanguageList
 * fills everything in a fixed order: English, the directories, the help numbers, then the table's
 * remaining languages. It adds to the lists without emptying them, so it is to run once per
 * object. Entries belong to m_owned alone, and the three arrays only point to them, so an entry
 * must leave its arrays before it is freed. CmpLang defines the order that both Add and IndexEx
 * depend on.
 */
#include "cmn/core/languagelist.h"

#include <algorithm>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "cmn/core/isotranslations.h"
#include "cmn/core/languagetable.h"

LanguageEntry::LanguageEntry(const wxString& displayName, const wxString& code,
                             const wxString& englishName, bool hasHelp)
    : displayName(displayName), code(code), englishName(englishName), hasHelp(hasHelp) {}

std::unique_ptr<LanguageEntry> LanguageEntry::FromRow(const LanguageInfo& row, bool hasHelp) {
    const wxString native = row.NativeName();
    // An empty English name marks an entry whose display name is the English one already.
    if (native.empty())
        return std::make_unique<LanguageEntry>(row.EnglishName(), row.Code(), "", hasHelp);
    return std::make_unique<LanguageEntry>(native, row.Code(), row.EnglishName(), hasHelp);
}

wxString LanguageEntry::Label(const IsoTranslations* names) const {
    const wxString english = englishName.empty() ? displayName : englishName;
    const wxString translated = names ? names->Name(code, english) : wxString();
    const wxString name = translated.empty() ? english : translated;
    // The table is asked because an empty englishName does not settle it: BuildLanguageList gives
    // English an empty one too, and English still needs its brackets in other languages.
    const int row = IndexEx(languagetable(), code);
    if (row >= 0 && languagetable()[row].NativeName().empty())
        return name;
    return name == displayName ? displayName : displayName + " (" + name + ")";
}

int CmpLang(const LanguageEntry* first, const LanguageEntry* second) {
    // Must come before the tests for "en": otherwise English compared with itself would give -1,
    // and IndexEx would never find it.
    if (first->code == second->code)
        return 0;
    if (first->code.IsSameAs("en", false))
        return -1;
    if (second->code.IsSameAs("en", false))
        return 1;
    return first->code.compare(second->code) < 0 ? -1 : 1;
}

namespace {

bool sortsbelow(const LanguageEntry* entry, const LanguageEntry* key) {
    return CmpLang(entry, key) < 0;
}

} // namespace

// Does not look for duplicates; ReadLanguageDirectory and OfferOtherLanguages ask IndexEx
// beforehand.
size_t ArrayOfLang::Add(LanguageEntry* entry) {
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), entry, sortsbelow);
    const size_t position = static_cast<size_t>(at - m_entries.begin());
    m_entries.insert(at, entry);
    return position;
}

int IndexEx(const ArrayOfLang& array, const LanguageEntry& key) {
    const auto found = std::lower_bound(array.begin(), array.end(), &key, sortsbelow);
    // The search stops at the first entry not below the key, which may be another language:
    // looking for "es" among en, de and fr stops at fr.
    if (found == array.end() || CmpLang(*found, &key) != 0)
        return -1;
    return static_cast<int>(found - array.begin());
}

wxString languagepath(const wxString& dataDir, const wxString& code) {
    return (dataDir.empty() ? wxString(".") : dataDir) + "/" + code + "/";
}

// The path must end in "/", as languagepath returns it, because the file names are simply
// appended.
bool hascatalogs(const wxString& languagePath) {
    return wxFileName::FileExists(languagePath + "wxstd.mo") &&
           wxFileName::FileExists(languagePath + "vrt.mo");
}

bool ishelpbook(const wxString& path) {
    const wxLogNull quiet;
    wxFile book;
    return wxFileName::FileExists(path) && book.Open(path) && book.Length() >= MIN_HELP_BOOK_BYTES;
}

bool isinstalledlanguage(const wxString& dataDir, const wxString& code) {
    // The directory is looked for under the code in small letters, whatever the case of the
    // argument.
    const wxString lower = code.Lower();
    if (lower == "en")
        return true;
    return IndexEx(languagetable(), lower) >= 0 && hascatalogs(languagepath(dataDir, lower));
}

namespace {

// The program's catalogs where its data directory holds them: "<code>/<domain>.mo".
class DataDirectoryLoader : public wxTranslationsLoader {
public:
    explicit DataDirectoryLoader(const wxString& dataDir) : m_dataDir(dataDir) {}

    // There is no "LC_MESSAGES" level here: "vrt" for "de" is "de/vrt.mo" below the data
    // directory.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        const wxString path = languagepath(m_dataDir, language) + domain + ".mo";
        return wxFileName::FileExists(path) ? wxMsgCatalog::CreateFromFile(path, domain) : nullptr;
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return {}; }

private:
    wxString m_dataDir;
};

} // namespace

wxString translationinlanguage(const wxString& dataDir, const wxString& code,
                               const wxString& text) {
    const wxLogNull quiet;
    // A local object, apart from the translations the program runs with, so these stay as they
    // are. Each call loads the catalog anew.
    wxTranslations translations;
    translations.SetLoader(new DataDirectoryLoader(dataDir));
    translations.SetLanguage(code.Lower());
    const wxString* found =
        translations.AddCatalog("vrt") ? translations.GetTranslatedString(text, "vrt") : nullptr;
    // The text is copied into the result before `translations`, which owns what `found` points to,
    // is destroyed.
    return found && !found->empty() ? *found : text;
}

// The pointer returned stays good while m_owned grows, since only the unique_ptrs move and not the
// entries.
LanguageEntry* LanguageLists::Keep(std::unique_ptr<LanguageEntry> entry) {
    m_owned.push_back(std::move(entry));
    return m_owned.back().get();
}

void LanguageLists::BuildLanguageList(const wxString& dataDir) {
    m_pLanguages.Add(Keep(std::make_unique<LanguageEntry>("English", "en", "", true)));
    const wxString folder = dataDir.empty() ? wxString(".") : dataDir;
    // Silences wxWidgets' messages until the function ends, so an unreadable folder goes
    // unreported.
    const wxLogNull quiet;
    if (wxDir::Exists(folder)) {
        wxDir listing(folder);
        wxString name;
        for (bool more = listing.IsOpened() && listing.GetFirst(&name, "", wxDIR_DIRS); more;
             more = listing.GetNext(&name))
            ReadLanguageDirectory(folder, name);
    }
    // Both steps need the finished list: a directory read late may sort before earlier ones and
    // shift the help positions, and the other languages are those not installed by now.
    NumberHelpLanguages();
    OfferOtherLanguages();
}

// A directory named by no code of the table, or without both catalogs, is passed over; so is a
// directory "en", since English is installed already.
void LanguageLists::ReadLanguageDirectory(const wxString& dataDir, const wxString& name) {
    const int row = IndexEx(languagetable(), name);
    const wxString path = languagepath(dataDir, name);
    if (row < 0 || !hascatalogs(path))
        return;
    std::unique_ptr<LanguageEntry> made =
        LanguageEntry::FromRow(languagetable()[row], ishelpbook(path + "vrthelp.htb"));
    // Tested before Keep, so that a language installed already leaves no second entry in m_owned.
    if (IndexEx(m_pLanguages, *made) >= 0)
        return;
    LanguageEntry* entry = Keep(std::move(made));
    m_pLanguages.Add(entry);
    if (wxFileName::FileExists(path + "vrt.po"))
        m_pTranslatableLanguages.Add(entry);
}

// With English, de without help and fr with help, the positions are 0, 0 and 1 and the count is 2.
// The 0 of de means nothing, so hasHelp has to be read along with helpIndex.
void LanguageLists::NumberHelpLanguages() {
    m_nHelpLanguages = 0;
    for (LanguageEntry* entry : m_pLanguages)
        entry->helpIndex = entry->hasHelp ? m_nHelpLanguages++ : 0;
}

void LanguageLists::OfferOtherLanguages() {
    for (const LanguageInfo& row : languagetable()) {
        std::unique_ptr<LanguageEntry> entry = LanguageEntry::FromRow(row, false);
        if (IndexEx(m_pLanguages, *entry) < 0)
            m_pOtherLanguages.Add(Keep(std::move(entry)));
    }
}

// Installing shifts the index of each language behind the new one, and callers that keep indices
// must follow, as LanguageChoices does. The help positions stay right without a new count, since
// the new entry has no help.
int LanguageLists::AddNewLanguage(const wxString& code) {
    const LanguageEntry key("", code, "", false);
    const int other = IndexEx(m_pOtherLanguages, key);
    if (other < 0)
        return -1;
    const LanguageEntry* chosen = m_pOtherLanguages[static_cast<size_t>(other)];
    const wxString english = chosen->englishName != chosen->displayName ? chosen->englishName : "";
    // The new entry copies its texts from `chosen`, so it must be made before erase_if below
    // destroys that one.
    LanguageEntry* entry =
        Keep(std::make_unique<LanguageEntry>(chosen->displayName, chosen->code, english, false));
    m_pOtherLanguages.RemoveAt(static_cast<size_t>(other));
    std::erase_if(m_owned, [chosen](const auto& owned) { return owned.get() == chosen; });
    m_pTranslatableLanguages.Add(entry);
    return static_cast<int>(m_pLanguages.Add(entry));
}

// IndexEx would not do here, as it matches codes letter for letter, while this search ignores
// case.
int LanguageLists::FindLanguage(const wxString& code) const {
    for (size_t i = 0; i < m_pLanguages.size(); ++i)
        if (m_pLanguages[i]->code.IsSameAs(code, false))
            return static_cast<int>(i);
    return -1;
}

void LanguageLists::NameIn(const wxString& code) {
    // Null stands for English, and Label then uses the English names. A shared_ptr can hold
    // IsoTranslations although the header only declares it, because it takes its deleter here,
    // where the type is complete.
    m_names = code.IsSameAs("en", false)
                  ? nullptr
                  : std::make_shared<const IsoTranslations>(IsoTranslations::Languages(code));
}

std::vector<wxString> LanguageLists::Labels() const {
    std::vector<wxString> labels;
    for (const LanguageEntry* entry : m_pLanguages)
        labels.push_back(entry->Label(Names()));
    return labels;
}

// Walks the same order as NumberHelpLanguages, so the label at position n belongs to the entry
// whose helpIndex is n.
std::vector<wxString> LanguageLists::HelpLabels() const {
    std::vector<wxString> labels;
    for (const LanguageEntry* entry : m_pLanguages)
        if (entry->hasHelp)
            labels.push_back(entry->Label(Names()));
    return labels;
}

// A language without help gives 0, which is also English's position, so a list of help languages
// falls back to English.
int LanguageLists::HelpPosition(int index) const {
    return IsValid(index) && m_pLanguages[index]->hasHelp ? m_pLanguages[index]->helpIndex : 0;
}

// The reverse of HelpPosition. Without the test of hasHelp, position 0 would also match entries
// that have no help.
int LanguageLists::IndexOfHelpPosition(int position) const {
    for (size_t i = 0; i < m_pLanguages.size(); ++i)
        if (m_pLanguages[i]->hasHelp && m_pLanguages[i]->helpIndex == position)
            return static_cast<int>(i);
    return -1;
}
