// The language table, the installed languages found in data directories of the tests' own
// making, and the choices of the program and help language.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "cmn/core/isotranslations.h"
#include "cmn/core/languagechoices.h"
#include "cmn/core/languagelist.h"
#include "cmn/core/languagetable.h"

namespace {

// Right-to-left embedding (U+202B) and the mark that ends it (U+202C). The table wraps native
// names in right-to-left scripts in this pair, so that such a name keeps its own direction inside
// left-to-right text.
const wxString rtlStart(wxUniChar(0x202B));
const wxString rtlEnd(wxUniChar(0x202C));

// ---- The table ----------------------------------------------------------------------------

TEST(LanguageTable, HasTheCodesOfIso639OneAndThreeOlderOnesInCodeOrder) {
    const auto table = languagetable();
    ASSERT_EQ(table.size(), 186u);
    // A result of exactly -1 for each pair of neighbours makes the order strict, so this check
    // also rules out a code that occurs twice.
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_EQ(CmpLI(table[i - 1], table[i]), -1) << table[i].code;
    for (const LanguageInfo& row : table) {
        // Codes have to be lower case, because IndexEx on the table compares case: a row with "DE"
        // would not be found under "de".
        const wxString code = row.Code();
        EXPECT_TRUE(code.length() == 2 && code == code.Lower()) << code;
        EXPECT_FALSE(row.EnglishName().empty()) << code;
    }
    // The ends of the table and the three older codes bh, mo and sh, which current code lists no
    // longer carry but which still need a row here.
    for (const char* code : {"aa", "bh", "mo", "sh", "zu"})
        EXPECT_GE(IndexEx(table, code), 0) << code;
}

// One expected row. The native name is a wxString rather than a plain literal because it may have
// to be decoded from UTF-8 or joined with the direction marks.
struct TellingRow {
    const char* code;
    const char* englishName;
    wxString nativeName;
};

// Rows picked for their peculiarities: names with a second spelling in brackets, names in other
// scripts, a name that starts in lower case, two rows without a native name (cu and lu) and one
// wrapped in direction marks (he).
TEST(LanguageTable, TellingRows) {
    const std::vector<TellingRow> rows{
        {"en", "English", "English"},
        {"de", "German", "Deutsch"},
        {"eo", "Esperanto", "Esperanto"},
        {"ja", "Japanese", wxString::FromUTF8("日本語 (にほんご)")},
        {"ko", "Korean", wxString::FromUTF8("한국어 (韓國語)")},
        {"cs", "Czech", wxString::FromUTF8("česky")},
        {"rm", "Raeto-Romance", "Rumantsch Grischun"},
        {"rn", "Kirundi", "kiRundi"},
        {"bh", "Bihari", wxString::FromUTF8("भोजपुरी")},
        {"mo", "Moldavian", wxString::FromUTF8("лимба молдовеняскэ")},
        {"sh", "Serbo-Croatian", wxString::FromUTF8("Српскохрватски")},
        {"cu", "Church Slavic", ""},
        {"lu", "Luba-Katanga", ""},
        {"he", "Hebrew", rtlStart + wxString::FromUTF8("עברית") + rtlEnd},
    };
    for (const TellingRow& expected : rows) {
        const int index = IndexEx(languagetable(), expected.code);
        // Has to stop the test here, since -1 would otherwise be used as a subscript in the next
        // statement.
        ASSERT_GE(index, 0) << expected.code;
        const LanguageInfo& row = languagetable()[index];
        EXPECT_EQ(row.EnglishName(), expected.englishName) << expected.code;
        EXPECT_EQ(row.NativeName(), expected.nativeName) << expected.code;
    }
}

// Sorts the codes into three sets and compares them whole, so a row that gains or loses a property
// fails the test just as a wrong name does. The sets hold 8, 17 and 2 codes.
TEST(LanguageTable, RightToLeftNamesAreEmbeddedAndSeventeenNamesAreTheSameInEnglish) {
    std::set<std::string> embedded;
    std::set<std::string> same;
    std::set<std::string> empty;
    for (const LanguageInfo& row : languagetable()) {
        const wxString native = row.NativeName();
        // The length check keeps out a name that consists of the two marks and nothing between
        // them.
        if (native.StartsWith(rtlStart) && native.EndsWith(rtlEnd) && native.length() > 2)
            embedded.insert(row.code);
        if (native == row.EnglishName())
            same.insert(row.code);
        // An empty native name is allowed for cu and lu. LanguageEntry::FromRow then shows the
        // English name in its place.
        if (native.empty())
            empty.insert(row.code);
    }
    EXPECT_EQ(embedded, (std::set<std::string>{"ar", "dv", "fa", "ha", "he", "ps", "ur", "yi"}));
    EXPECT_EQ(same, (std::set<std::string>{"af", "ak", "bi", "en", "eo", "ho", "ia", "ie", "ig",
                                           "io", "kj", "kr", "oc", "rw", "tl", "tw", "vo"}));
    EXPECT_EQ(empty, (std::set<std::string>{"cu", "lu"}));
}

// The look-up in the table is exact: neither another case ("DE"), a prefix ("d"), a longer code
// ("deu") nor an empty string matches. LanguageLists::FindLanguage differs from it in ignoring
// case.
TEST(LanguageTable, IndexExFindsExactCodesOnly) {
    const auto table = languagetable();
    EXPECT_EQ(IndexEx(table, "aa"), 0);
    // The last of 186 rows, hence index 185.
    EXPECT_EQ(IndexEx(table, "zu"), 185);
    EXPECT_EQ(table[IndexEx(table, "de")].Code(), "de");
    for (const char* code : {"DE", "deu", "d", "", "zz", "a", "zz1"})
        EXPECT_EQ(IndexEx(table, code), -1) << code;
    // An empty range has to give -1 as well, without reading a row.
    EXPECT_EQ(IndexEx(table.first(0), "de"), -1);
}

// ---- Entries and their order --------------------------------------------------------------

TEST(LanguageEntries, EnglishSortsFirstAndEqualCodesCompareEqual) {
    // The arguments are the display name, the code, the English name and whether there is help. An
    // empty English name means that the label needs no brackets.
    LanguageEntry english("English", "en", "", true);
    LanguageEntry afar("Afaraf", "aa", "Afar", false);
    LanguageEntry german("Deutsch", "de", "German", false);
    const LanguageEntry germanAgain("Deutsch", "de", "", true);
    // English goes before everything else although "aa" is less than "en"; the remaining entries
    // follow their codes.
    EXPECT_EQ(CmpLang(&english, &afar), -1);
    EXPECT_EQ(CmpLang(&afar, &english), 1);
    EXPECT_EQ(CmpLang(&afar, &german), -1);
    EXPECT_EQ(CmpLang(&german, &afar), 1);
    // The code alone decides equality. These two differ in English name and help, yet compare as
    // 0.
    EXPECT_EQ(CmpLang(&german, &germanAgain), 0);
    EXPECT_EQ(CmpLang(&english, &english), 0);

    // The array sorts while it is filled and holds pointers to the local entries, so these have to
    // outlive it.
    ArrayOfLang array;
    LanguageEntry zulu("isiZulu", "zu", "Zulu", false);
    for (LanguageEntry* entry : {&german, &zulu, &afar})
        array.Add(entry);
    // Add returns the place where the entry went. English comes last here and still lands at 0,
    // pushing the three others up by one.
    EXPECT_EQ(array.Add(&english), 0u);
    std::vector<wxString> codes;
    for (const LanguageEntry* entry : array)
        codes.push_back(entry->code);
    EXPECT_EQ(codes, (std::vector<wxString>{"en", "aa", "de", "zu"}));
    // Found through the comparison and not by address: germanAgain was never added, but its code
    // equals that of the entry at index 2 of en, aa, de, zu.
    EXPECT_EQ(IndexEx(array, germanAgain), 2);
    EXPECT_EQ(IndexEx(array, LanguageEntry("Français", "fr", "French", false)), -1);
    EXPECT_EQ(IndexEx(ArrayOfLang(), german), -1);
}

// The three shapes of a label: native name with the English one in brackets (de), the English name
// alone where there is no native one (cu, lu), and a single name where both are the same (af, en).
TEST(LanguageEntries, LabelsShowTheEnglishNameOnlyWhereItDiffers) {
    const std::map<std::string, wxString> labels{
        {"de", "Deutsch (German)"}, {"cu", "Church Slavic"}, {"lu", "Luba-Katanga"},
        {"af", "Afrikaans"},        {"en", "English"},
    };
    for (const auto& [code, label] : labels) {
        const auto entry =
            LanguageEntry::FromRow(languagetable()[IndexEx(languagetable(), code)], false);
        EXPECT_EQ(entry->Label(), label) << code;
    }
    // Without a native name the English one moves into displayName and englishName stays empty,
    // which keeps Label() from showing the same name twice.
    const auto slavic =
        LanguageEntry::FromRow(languagetable()[IndexEx(languagetable(), "cu")], false);
    EXPECT_EQ(slavic->displayName, "Church Slavic");
    EXPECT_TRUE(slavic->englishName.empty());
}

// In another interface language the brackets hold the language's name in that language, after
// the native name, and a language that the table names in English only shows by its name alone:
// the names that the choice of a new language gives.
TEST(LanguageEntries, LabelsNameTheLanguageInTheInterfaceLanguage) {
    const IsoTranslations german = IsoTranslations::Languages("de");
    // For de the German name equals the native one, so the brackets go. For cu the German name
    // replaces the English one altogether, because the row has no native name to show first.
    const std::map<std::string, wxString> labels{
        {"de", "Deutsch"},
        {"en", "English (Englisch)"},
        {"fr", wxString::FromUTF8("français (Französisch)")},
        {"cu", "Kirchenslawisch; Altslawisch"},
        {"af", "Afrikaans"},
    };
    for (const auto& [code, label] : labels) {
        const auto entry =
            LanguageEntry::FromRow(languagetable()[IndexEx(languagetable(), code)], false);
        EXPECT_EQ(entry->Label(&german), label) << code;
    }
    // The lists' own entry for English has an empty englishName. In another interface language it
    // gets its brackets all the same, so that field does not decide the label there.
    EXPECT_EQ(LanguageEntry("English", "en", "", true).Label(&german), "English (Englisch)");
}

// ---- Data directories ---------------------------------------------------------------------

// A data directory of the test's own, removed afterwards.
class DataDirectory : public testing::Test {
protected:
    DataDirectory() {
        // mkdtemp writes the generated name over the six X's, so the pattern has to be a writable
        // array and not a pointer to a literal. Each test gets a fresh directory this way.
        char pattern[] = "/tmp/pellaro-languages-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    // Removes the directory with whatever the test has put below it.
    ~DataDirectory() override { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    // A file of that many bytes below the data directory, its folders made as needed.
    void Put(const wxString& name, size_t bytes = 10) const {
        // A name without a slash makes a plain file directly in the data directory, which one test
        // uses to place a file called "fr" where a language directory would be.
        const wxFileName file(m_path + "/" + name);
        wxFileName::Mkdir(file.GetPath(), 0700, wxPATH_MKDIR_FULL);
        // Opening with "wb" empties an existing file, so a second Put of the same name replaces
        // the first one, including its size.
        wxFFile out(file.GetFullPath(), "wb");
        out.Write(std::string(bytes, 'x').data(), bytes);
    }
    // A language directory with both catalogs.
    void Install(const wxString& code) const {
        // The contents are ten letters x and no real catalog. A language counts as installed by
        // the presence of both files, not by what they hold.
        Put(code + "/wxstd.mo");
        Put(code + "/vrt.mo");
    }
    // Reads the directory anew at each call, so files have to be put in place before it. Lists
    // built earlier do not notice later files.
    LanguageLists Lists() const {
        LanguageLists lists;
        lists.BuildLanguageList(m_path);
        return lists;
    }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

// The codes in array order, so that one comparison checks both the members and their sorting.
std::vector<wxString> codesof(const ArrayOfLang& array) {
    std::vector<wxString> codes;
    for (const LanguageEntry* entry : array)
        codes.push_back(entry->code);
    return codes;
}

// The state without installed languages: English with help as the single entry, and the other 185
// of the table's 186 rows offered as new languages. A failing ASSERT leaves this helper but not
// the test that called it.
void expectenglishalone(const LanguageLists& lists) {
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].displayName, "English");
    EXPECT_EQ(lists[0].code, "en");
    EXPECT_TRUE(lists[0].englishName.empty());
    EXPECT_TRUE(lists[0].hasHelp);
    // Zero is the real help position of English, but entries without help carry 0 too, so hasHelp
    // has to be read along with it.
    EXPECT_EQ(lists[0].helpIndex, 0);
    EXPECT_EQ(lists.HelpLanguageCount(), 1);
    EXPECT_TRUE(lists.TranslatableLanguages().empty());
    ASSERT_EQ(lists.OtherLanguages().size(), 185u);
    // The expected order is that of the table, which is sorted by code. Leaving out English, the
    // one exception to that order, makes both lists agree.
    std::vector<wxString> others;
    for (const LanguageInfo& row : languagetable())
        if (row.Code() != "en")
            others.push_back(row.Code());
    EXPECT_EQ(codesof(lists.OtherLanguages()), others);
}

TEST_F(DataDirectory, WithoutLanguagesEnglishIsTheOnlyOneAndTheOthersAreOffered) {
    expectenglishalone(Lists());
}

// A directory that does not exist gives the same lists as an empty one, so the program can still
// start in English.
TEST_F(DataDirectory, AMissingDataDirectoryLeavesEnglishAlone) {
    LanguageLists lists;
    lists.BuildLanguageList(Path() + "/missing");
    expectenglishalone(lists);
}

// Only "de" counts here. "DE", "deu" and ".de" hold both catalogs but are not codes of the table
// as they are written, and "fr" is a file instead of a directory.
TEST_F(DataDirectory, GermanWithBothCatalogsComesAfterEnglish) {
    Install("de");
    Install("DE");
    Install("deu");
    Install(".de");
    Put("fr");
    const LanguageLists lists = Lists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].displayName, "Deutsch");
    EXPECT_EQ(lists[1].code, "de");
    EXPECT_EQ(lists[1].englishName, "German");
    EXPECT_FALSE(lists[1].hasHelp);
    // 186 rows less English and German. An installed language leaves the list of those that can be
    // created.
    EXPECT_EQ(lists.OtherLanguages().size(), 184u);
    EXPECT_LT(IndexEx(lists.OtherLanguages(), lists[1]), 0);
    EXPECT_TRUE(lists.TranslatableLanguages().empty());
    EXPECT_EQ(lists.Labels(), (std::vector<wxString>{"English", "Deutsch (German)"}));
}

TEST_F(DataDirectory, ADirectoryWithOneCatalogOnlyIsNotInstalled) {
    // Both directories get a source catalog and a help book of sufficient size, to show that
    // neither makes up for a missing compiled catalog.
    for (const char* code : {"fr", "it"}) {
        Put(wxString(code) + "/vrt.po");
        Put(wxString(code) + "/vrthelp.htb", 20000);
    }
    // Each language lacks the other one of the two catalogs: fr has no wxstd.mo and it has no
    // vrt.mo.
    Put("fr/vrt.mo");
    Put("it/wxstd.mo");
    const LanguageLists lists = Lists();
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists.TranslatableLanguages().empty());
    EXPECT_EQ(lists.OtherLanguages().size(), 185u);
    EXPECT_GE(IndexEx(lists.OtherLanguages(), LanguageEntry("", "fr", "", false)), 0);
    EXPECT_FALSE(isinstalledlanguage(Path(), "fr"));
}

// The limit belongs to the accepted sizes: 14999 bytes are too few, 15000 are enough. A smaller
// file does not count as a help book, though the language stays installed.
TEST_F(DataDirectory, AHelpBookNeedsFifteenThousandBytes) {
    Install("de");
    Install("fr");
    Put("de/vrthelp.htb", 14999);
    Put("fr/vrthelp.htb", 15000);
    const LanguageLists lists = Lists();
    EXPECT_FALSE(lists[lists.FindLanguage("de")].hasHelp);
    EXPECT_TRUE(lists[lists.FindLanguage("fr")].hasHelp);
}

// A help position is an index into the shorter list of languages with help. Of en, de, es, fr the
// languages en, de and fr have a book and get 0, 1 and 2; es has none and keeps 0. The directories
// are made in another order, so the numbers must follow the sorted list.
TEST_F(DataDirectory, HelpPositionsCountTheLanguagesWithHelpInListOrder) {
    for (const char* code : {"fr", "es", "de"})
        Install(code);
    Put("fr/vrthelp.htb", 15000);
    Put("de/vrthelp.htb", 15000);
    const LanguageLists lists = Lists();
    EXPECT_EQ(codesof(lists.Languages()), (std::vector<wxString>{"en", "de", "es", "fr"}));
    std::vector<int> positions;
    for (const LanguageEntry* entry : lists.Languages())
        positions.push_back(entry->helpIndex);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_EQ(lists.HelpLanguageCount(), 3);
    EXPECT_EQ(lists.HelpLabels(), (std::vector<wxString>{"English", "Deutsch (German)",
                                                         wxString::FromUTF8("français (French)")}));
    // List index 3 (fr) gives help position 2. An entry without help and an index out of range
    // both give 0, the position of English.
    EXPECT_EQ(lists.HelpPosition(3), 2);
    EXPECT_EQ(lists.HelpPosition(2), 0);
    EXPECT_EQ(lists.HelpPosition(-1), 0);
    // The way back: position 2 belongs to list index 3. With three languages that have help,
    // position 3 is past the end and gives -1.
    EXPECT_EQ(lists.IndexOfHelpPosition(2), 3);
    EXPECT_EQ(lists.IndexOfHelpPosition(3), -1);
}

// A language can be translated further if it is installed and has a vrt.po. So de is offered,
// while fr lacks the source catalog and it lacks the compiled ones.
TEST_F(DataDirectory, APoCatalogOffersTheSameEntryForTranslation) {
    Install("de");
    Install("fr");
    Put("de/vrt.po");
    Put("it/vrt.po");
    const LanguageLists lists = Lists();
    ASSERT_EQ(lists.TranslatableLanguages().size(), 1u);
    // Compares pointers: the translatable list refers to the very entry of the main list and holds
    // no second one.
    EXPECT_EQ(lists.TranslatableLanguages()[0], lists.Languages()[1]);
}

// The entry that is always there stays the single one for English. Its empty englishName shows
// that it was not replaced by one made from the directory.
TEST_F(DataDirectory, AnEnglishDirectoryAddsNoSecondEnglish) {
    Install("en");
    const LanguageLists lists = Lists();
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].englishName.empty());
}

// Case does not matter here, so codes typed by hand or stored in capitals still match. Unknown and
// empty codes give -1.
TEST_F(DataDirectory, FindLanguageIgnoresCase) {
    Install("de");
    const LanguageLists lists = Lists();
    EXPECT_EQ(lists.FindLanguage("DE"), 1);
    EXPECT_EQ(lists.FindLanguage("de"), 1);
    EXPECT_EQ(lists.FindLanguage("En"), 0);
    EXPECT_EQ(lists.FindLanguage("xx"), -1);
    EXPECT_EQ(lists.FindLanguage(""), -1);
    // Not even English is present before BuildLanguageList has run.
    EXPECT_EQ(LanguageLists().FindLanguage("en"), -1);
}

// English needs no directory, and case is ignored. A code is refused unless it names a language
// with both catalogs; "de/" and "." would lead to existing directories if they were simply
// appended to the path, and are refused too.
TEST_F(DataDirectory, OnlyInstalledCodesAreTakenFromTheCommandLine) {
    Install("de");
    Put("fr/vrt.mo");
    EXPECT_TRUE(isinstalledlanguage(Path(), "en"));
    EXPECT_TRUE(isinstalledlanguage(Path(), "DE"));
    for (const char* code : {"fr", "xx", "", "../de", "de/", "."})
        EXPECT_FALSE(isinstalledlanguage(Path(), code)) << code;
}

// ---- Start-up choices ---------------------------------------------------------------------

// Catalogs that know the given translations.
Translator catalogs(std::map<wxString, wxString> texts) {
    // The map moves into the returned function, which therefore does not depend on the caller's
    // arguments. An unknown key comes back unchanged, as with gettext, and the tests recognise a
    // missing translation by that.
    return [texts = std::move(texts)](const wxString& key) {
        const auto found = texts.find(key);
        return found == texts.end() ? key : found->second;
    };
}

// Three installed languages of which German alone has a help book. The lists are thus en 0, de 1,
// fr 2, it 3, and tests that use plain numbers rely on this order. The base class has made the
// directory before this constructor fills it.
class Choices : public DataDirectory {
protected:
    Choices() {
        for (const char* code : {"de", "fr", "it"})
            Install(code);
        Put("de/vrthelp.htb", 15000);
    }
    // Starts with the configured codes; the system speaks `system`.
    LanguageChoices Start(const wxString& language, const wxString& help,
                          const wxString& system = "") const {
        // The lists are read during Start, so a test that needs further files has to put them
        // before this call.
        LanguageChoices choices;
        choices.Start(Path(), language, help, system);
        return choices;
    }
    // Looks the index up in the given object, because adding a language shifts the places of those
    // after it.
    int IndexOf(const LanguageChoices& choices, const wxString& code) const {
        return choices.Lists().FindLanguage(code);
    }
};

// A configured code wins if it is installed, whatever its case. Otherwise the language part of the
// system's locale decides, "de_DE" giving de, and English remains where that is not installed
// either. The unset "nx" and the unknown "xx" are treated alike.
TEST_F(Choices, AnUnsetLanguageFollowsTheSystemThenEnglish) {
    const LanguageChoices german = Start("nx", "nx", "de_DE");
    EXPECT_EQ(german.Language(), IndexOf(german, "de"));
    EXPECT_EQ(german.StartLanguage(), german.Language());
    EXPECT_TRUE(german.IsTranslated());
    // A locale whose language is not installed, an empty one and the "C" locale all end at English
    // with English help.
    for (const char* system : {"pt_BR", "", "C"}) {
        const LanguageChoices english = Start("nx", "nx", system);
        EXPECT_EQ(english.Language(), 0) << system;
        EXPECT_FALSE(english.IsTranslated());
        EXPECT_EQ(english.HelpLanguage(), 0);
    }
    // The indices come from the object named german, which is valid because both were started from
    // the same unchanged directory.
    EXPECT_EQ(Start("xx", "nx", "fr_FR").Language(), IndexOf(german, "fr"));
    EXPECT_EQ(Start("IT", "nx", "fr_FR").Language(), IndexOf(german, "it"));
}

// The labels of the language choices name the languages in the program's language.
TEST_F(Choices, TheLabelsNameTheLanguagesInTheProgramLanguage) {
    EXPECT_EQ(Start("de", "nx").Lists().Labels(),
              (std::vector<wxString>{"English (Englisch)", "Deutsch",
                                     wxString::FromUTF8("français (Französisch)"),
                                     "Italiano (Italienisch)"}));
    EXPECT_EQ(Start("de", "nx").Lists().HelpLabels(),
              (std::vector<wxString>{"English (Englisch)", "Deutsch"}));
    EXPECT_EQ(
        Start("en", "nx").Lists().Labels(),
        (std::vector<wxString>{"English", "Deutsch (German)",
                               wxString::FromUTF8("français (French)"), "Italiano (Italian)"}));
}

// The French book is added before the start. A program language with help then takes precedence
// over the configured help language, here de, for the running help and for the stored choice.
TEST_F(Choices, TheHelpFollowsAProgramLanguageWithHelp) {
    Put("fr/vrthelp.htb", 15000);
    const LanguageChoices french = Start("fr", "de");
    EXPECT_EQ(french.HelpLanguage(), IndexOf(french, "fr"));
    EXPECT_EQ(french.ChosenHelpLanguage(), IndexOf(french, "fr"));
}

// French has no book here, so the configured German help stays. With none configured the index is
// -1, which is stored as "nx".
TEST_F(Choices, AProgramLanguageWithoutHelpKeepsTheConfiguredHelp) {
    const LanguageChoices french = Start("fr", "de");
    EXPECT_FALSE(french.LanguageHasHelp());
    EXPECT_EQ(french.HelpLanguage(), IndexOf(french, "de"));
    const LanguageChoices none = Start("fr", "nx");
    EXPECT_EQ(none.HelpLanguage(), -1);
    EXPECT_EQ(none.ChosenHelpLanguageCode(), "nx");
}

// English always has help, so the configured "de" gives way to it.
TEST_F(Choices, EnglishAlwaysStartsWithEnglishHelp) {
    const LanguageChoices english = Start("en", "de");
    EXPECT_EQ(english.HelpLanguage(), 0);
    EXPECT_EQ(english.ChosenHelpLanguageCode(), "en");
    EXPECT_TRUE(english.LanguageHasHelp());
}

// With four languages 3 is the last valid index. Both 4 and -1 select English and return 0. The
// language that is running does not change with any of these calls.
TEST_F(Choices, SetLanguageIndexTakesValidIndicesOnly) {
    LanguageChoices choices = Start("de", "nx");
    EXPECT_EQ(choices.SetLanguageIndex(3), 3);
    EXPECT_EQ(choices.LanguageCode(), "it");
    EXPECT_EQ(choices.SetLanguageIndex(4), 0);
    EXPECT_EQ(choices.SetLanguageIndex(-1), 0);
    EXPECT_EQ(choices.LanguageCode(), "en");
    EXPECT_EQ(choices.StartLanguage(), IndexOf(choices, "de"));
}

// The English message is also the key under which the catalogs hold its translations, so an
// untranslated message equals this text.
const wxString restart = strRestartMessage;
const wxString germanRestart = "Bitte starten Sie das Programm neu,\num die Sprache zu verwenden.";
const wxString frenchRestart = "Veuillez relancer le programme.";

// The program's catalogs of the languages, each with its restart message where given.
LanguageTranslator restartcatalogs(std::map<wxString, wxString> restarts) {
    // Text other than the restart message, and languages without an entry, come back unchanged,
    // which looks to the caller like a missing translation.
    return [restarts = std::move(restarts)](const wxString& code, const wxString& text) {
        const auto found = restarts.find(code);
        return found == restarts.end() || text != restart ? text : found->second;
    };
}

// What counts is the language the program was started in. Choosing it gives an empty message, even
// where the first index is -1.
TEST_F(Choices, TheRunningLanguageNeedsNoRestart) {
    LanguageChoices choices = Start("de", "nx");
    const Translator translate = catalogs({{restart, germanRestart}});
    const LanguageTranslator in = restartcatalogs({{"de", germanRestart}});
    EXPECT_EQ(choices.ChooseLanguage(1, 1, translate, in), "");
    EXPECT_EQ(choices.LanguageCode(), "de");
    LanguageChoices english = Start("en", "nx");
    EXPECT_EQ(english.ChooseLanguage(-1, 0, translate, in), "");
}

// The running language speaks through the loaded catalogs (and so through the live translation),
// the chosen one through its own catalog, which the template of a new language's catalog holds.
TEST_F(Choices, ANewLanguageIsToldInBothLanguagesWhereTheyDiffer) {
    LanguageChoices choices = Start("de", "nx");
    const int french = IndexOf(choices, "fr");
    const Translator translate = catalogs({{restart, germanRestart}});
    // The entry for de is a trap: if the running language were looked up in its own catalog
    // instead of through translate, this text would show up in the message.
    const LanguageTranslator in = restartcatalogs({{"de", "not the running catalogs' text"}});
    // No French catalog is given, so the second part falls back to the English text. The parts are
    // set apart by an empty line.
    EXPECT_EQ(choices.ChooseLanguage(1, french, translate, in), germanRestart + "\n\n" + restart);
    EXPECT_EQ(choices.LanguageCode(), "fr");
    // The stored help language moves along with the program language, although French has no book.
    EXPECT_EQ(choices.ChosenHelpLanguage(), french);
    EXPECT_EQ(choices.StartLanguage(), IndexOf(choices, "de"));
    // The first index already is French, yet the message appears again: the comparison is with the
    // running German and not with the previous choice.
    EXPECT_EQ(
        choices.ChooseLanguage(french, french, translate, restartcatalogs({{"fr", frenchRestart}})),
        germanRestart + "\n\n" + frenchRestart);
    // Back to the running language: no message, and the stored choice follows.
    EXPECT_EQ(choices.ChooseLanguage(french, 1, translate, in), "");
    EXPECT_EQ(choices.LanguageCode(), "de");

    LanguageChoices english = Start("en", "nx");
    const Translator untranslated = catalogs({});
    const LanguageTranslator german = restartcatalogs({{"de", germanRestart}});
    // Running English and a missing French catalog both yield the English text, and equal parts
    // are shown once.
    EXPECT_EQ(english.ChooseLanguage(0, french, untranslated, german), restart);
    EXPECT_EQ(english.ChooseLanguage(0, IndexOf(english, "de"), untranslated, german),
              restart + "\n\n" + germanRestart);
    // An index out of range stores English and leaves the help language out of range.
    EXPECT_EQ(english.ChooseLanguage(0, 9, untranslated, german), restart);
    EXPECT_EQ(english.LanguageCode(), "en");
    EXPECT_EQ(english.ChosenHelpLanguageCode(), "nx");
}

// A catalog of a language that is not loaded: the build's German one beside the test, a damaged
// one and none.
TEST_F(Choices, TheRestartMessageIsFoundInTheCatalogOfItsLanguage) {
    const wxString data = PELLARO_DATA_DIR;
    // Looks into the catalog of the named language without that language being loaded. Case is
    // ignored here too, and a text that the catalog does not hold comes back as it was passed in.
    const wxString shipped = translationinlanguage(data, "de", restart);
    EXPECT_NE(shipped, restart);
    EXPECT_TRUE(shipped.StartsWith("Bitte starten Sie das Programm neu")) << shipped;
    EXPECT_EQ(translationinlanguage(data, "DE", restart), shipped);
    EXPECT_EQ(translationinlanguage(data, "de", "No text of the catalog"),
              "No text of the catalog");
    EXPECT_EQ(translationinlanguage(data, "en", restart), restart);
    Put("fr/vrt.mo");
    EXPECT_EQ(translationinlanguage(Path(), "fr", restart), restart) << "a damaged catalog";
    EXPECT_EQ(translationinlanguage(Path(), "it", restart), restart) << "no catalog";
}

// The flag tells whether the help is already running. Before that a choice takes effect at once
// and needs no message. Afterwards it is stored for the next start, HelpLanguage() stays, and the
// message appears unless the choice is the running help language.
TEST_F(Choices, AHelpLanguageChangesAtOnceUntilTheHelpHasStarted) {
    LanguageChoices choices = Start("en", "nx");
    const Translator translate = catalogs({});
    const int german = IndexOf(choices, "de");
    EXPECT_EQ(choices.ChooseHelpLanguage(german, false, translate), "");
    EXPECT_EQ(choices.HelpLanguage(), german);
    // The path has no extension, and a translated book lies in the directory of its language. The
    // English one lies directly in the data directory.
    EXPECT_EQ(choices.HelpBookPath(Path()), Path() + "/de/vrthelp");
    EXPECT_EQ(choices.ChooseHelpLanguage(0, true, translate), restart);
    EXPECT_EQ(choices.HelpLanguage(), german);
    EXPECT_EQ(choices.ChosenHelpLanguageCode(), "en");
    EXPECT_EQ(choices.ChooseHelpLanguage(german, true, translate), "");
}

// Neither French nor the configured Italian has a book, which leaves -1 and the answer false.
// English passes although the test puts no book file for it in the data directory.
TEST_F(Choices, OnlyAHelpLanguageWithABookIsKept) {
    LanguageChoices choices = Start("fr", "it");
    EXPECT_FALSE(choices.KeepHelpLanguageWithBook());
    EXPECT_EQ(choices.HelpLanguage(), -1);
    choices.ChooseHelpLanguage(0, false, catalogs({}));
    EXPECT_TRUE(choices.KeepHelpLanguageWithBook());
    EXPECT_EQ(choices.HelpBookPath(Path()), Path() + "/vrthelp");
}

// In a translated program the look-up key is the help language's code, a colon and the topic: "de:
// Conditions" gives "Bedingungen". Without a help language the code is en, and as no translation
// has that key, it comes back whole. An English program returns the topic without a look-up.
TEST_F(Choices, TopicsAreLookedUpUnderTheHelpLanguageWhileTranslated) {
    const Translator translate = catalogs({{"de: Conditions", "Bedingungen"}});
    EXPECT_EQ(Start("en", "de").HelpTopic("Conditions", translate), "Conditions");
    EXPECT_EQ(Start("de", "nx").HelpTopic("Conditions", translate), "Bedingungen");
    EXPECT_EQ(Start("fr", "nx").HelpTopic("Conditions", translate), "en: Conditions");
    // A program language chosen during the run changes the look-up at the next start only.
    LanguageChoices english = Start("en", "nx");
    english.ChooseLanguage(0, IndexOf(english, "de"), translate, restartcatalogs({}));
    EXPECT_EQ(english.HelpTopic("Conditions", translate), "Conditions");
}

// A language created for translation sorts among the installed ones; the choices keep naming
// their languages, and the new one is chosen for the next start.
TEST_F(Choices, ANewLanguageIsInstalledAndTheChoicesKeepTheirLanguages) {
    // French runs with German help, so both the program and the help language sit behind the place
    // where cs will be inserted, and their indices have to move.
    LanguageChoices choices = Start("fr", "de");
    ASSERT_EQ(codesof(choices.Lists().Languages()),
              (std::vector<wxString>{"en", "de", "fr", "it"}));
    ASSERT_TRUE(choices.AddNewLanguage("cs"));
    const LanguageLists& lists = choices.Lists();
    EXPECT_EQ(codesof(lists.Languages()), (std::vector<wxString>{"en", "cs", "de", "fr", "it"}));
    EXPECT_EQ(codesof(lists.TranslatableLanguages()), (std::vector<wxString>{"cs"}));
    EXPECT_EQ(IndexEx(lists.OtherLanguages(), LanguageEntry("", "cs", "", false)), -1);
    // 186 rows less the five languages now installed.
    EXPECT_EQ(lists.OtherLanguages().size(), 181u);
    const LanguageEntry& czech = lists[1];
    EXPECT_EQ(czech.displayName, wxString::FromUTF8("česky"));
    EXPECT_EQ(czech.englishName, "Czech");
    EXPECT_FALSE(czech.hasHelp);
    EXPECT_EQ(czech.helpIndex, 0);
    EXPECT_EQ(lists.HelpLanguageCount(), 2);
    // Czech has no help and takes no help position, so German keeps 1 although its list index
    // rises from 1 to 2.
    EXPECT_EQ(lists[IndexOf(choices, "de")].helpIndex, 1);
    EXPECT_EQ(choices.Language(), 1);
    EXPECT_EQ(choices.LanguageCode(), "cs");
    // Checked by code, since the index of French has gone from 2 to 3. An index that had not been
    // adjusted would name German here.
    EXPECT_EQ(lists[choices.StartLanguage()].code, "fr");
    EXPECT_EQ(lists[choices.HelpLanguage()].code, "de");
    EXPECT_EQ(choices.ChosenHelpLanguageCode(), "de");
    // The restart message still compares with the running language.
    EXPECT_EQ(choices.ChooseLanguage(1, IndexOf(choices, "fr"), catalogs({}), restartcatalogs({})),
              "");
}

// Two insertions in a row: cu goes in front of de and moves Italian from 3 to 4, then zu goes to
// the end and moves nothing. Each new language becomes the chosen one, while Italian keeps
// running.
TEST_F(Choices, ANewLanguageAfterTheOthersAndWithoutANativeName) {
    LanguageChoices choices = Start("it", "nx");
    ASSERT_TRUE(choices.AddNewLanguage("cu"));
    EXPECT_EQ(codesof(choices.Lists().Languages()),
              (std::vector<wxString>{"en", "cu", "de", "fr", "it"}));
    EXPECT_EQ(choices.Lists()[1].displayName, "Church Slavic");
    EXPECT_TRUE(choices.Lists()[1].englishName.empty());
    ASSERT_TRUE(choices.AddNewLanguage("zu"));
    EXPECT_EQ(choices.LanguageCode(), "zu");
    EXPECT_EQ(choices.Lists()[choices.StartLanguage()].code, "it");
    EXPECT_EQ(codesof(choices.Lists().TranslatableLanguages()),
              (std::vector<wxString>{"cu", "zu"}));
}

// Refused are installed languages, codes that the table lacks, an empty code and "CS", since the
// case has to match here. A refusal leaves the lists and the choice as they were; 182 is 186 less
// the four installed.
TEST_F(Choices, OnlyALanguageNotInstalledCanBeAdded) {
    LanguageChoices choices = Start("de", "nx");
    for (const char* code : {"de", "en", "xx", "", "CS"})
        EXPECT_FALSE(choices.AddNewLanguage(code)) << code;
    EXPECT_EQ(choices.Lists().size(), 4u);
    EXPECT_EQ(choices.Lists().OtherLanguages().size(), 182u);
    EXPECT_EQ(choices.LanguageCode(), "de");
}

} // namespace
