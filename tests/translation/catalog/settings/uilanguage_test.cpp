// The translation tool's own interface language in the configuration.
#include <gtest/gtest.h>

#include "tests/linecollector.h"
#include "tests/translation/catalog/configtext.h"
#include "tests/wxprint.h"
#include "translation/catalog/po/isonames.h"
#include "translation/catalog/settings/uilanguage.h"

#include <map>
#include <wx/init.h>
#include <wx/intl.h>

namespace {

// The program's configuration, empty, and the error log collected.
class UILanguage : public testing::Test {
protected:
    // The configuration and the log target are globals of the toolkit, and each Set call hands
    // back the one it replaces. Both are kept for the destructor. The toolkit is declared before
    // the configuration, so it is initialised first.
    UILanguage() : m_config(configfromtext("")) {
        m_previousConfig = wxConfigBase::Set(m_config.get());
        m_previousLog = wxLog::SetActiveTarget(&m_log);
    }
    // This body runs before the members are destroyed, so the globals stop pointing at m_config
    // and m_log while both still exist.
    ~UILanguage() override {
        wxLog::SetActiveTarget(m_previousLog);
        wxConfigBase::Set(m_previousConfig);
    }

    // Writes the raw entry without SaveUILanguage, so a test can store values that the tool would
    // not write itself.
    void Store(const wxString& value) { m_config->Write("/lexaro/ui_language", value); }
    // The fallback text tells an absent entry from an empty one.
    wxString Stored() const { return m_config->Read("/lexaro/ui_language", "(absent)"); }
    // The active log target may still hold messages back, so it is flushed before the lines are
    // copied.
    std::vector<wxString> Errors() {
        wxLog::FlushActive();
        return m_log.lines;
    }

    wxInitializer m_toolkit;
    // The fixture owns the configuration; the toolkit gets a plain pointer to it. Members are
    // destroyed in reverse order, so it goes before the toolkit does.
    std::unique_ptr<wxFileConfig> m_config;
    LineCollector m_log;

private:
    wxConfigBase* m_previousConfig = nullptr;
    wxLog* m_previousLog = nullptr;
};

// Every row selects the toolkit's language of its label: its two-letter code, except these.
TEST_F(UILanguage, TheChoiceHas68RowsTheDefaultFirst) {
    // A row listed here skips the general checks in the loop. That is why Farsi, Norwegian Bokmal
    // and Tatarish are in the map although their codes have two letters: their labels are not
    // looked up in the toolkit.
    const std::map<wxString, wxString> regional = {{"Chinese (Traditional)", "zh_TW"},
                                                   {"Chinese (Simplified)", "zh_CN"},
                                                   {"Farsi", "fa"},
                                                   {"Kurdish", "ku_TR"},
                                                   {"Norwegian Bokmal", "nb"},
                                                   {"Portuguese (Brazilian)", "pt_BR"},
                                                   {"Serbian (Latin)", "sr@latin"},
                                                   {"Spanish (Puerto Rico)", "es_PR"},
                                                   {"Tatarish", "tt"}};
    const std::map<wxString, wxString> twoLetter = {
        {"Afrikaans", "af"}, {"Bangla", "bn"}, {"Irish", "ga"}, {"Uyghur", "ug"}};
    // The rows 0 and 67 are indexed directly below, so a list of another length has to end the
    // test here.
    ASSERT_EQ(uiLanguageChoices.size(), 68u);
    EXPECT_STREQ(uiLanguageChoices[0].label, "(Use default language)");
    EXPECT_EQ(uiLanguageChoices[0].language, wxLANGUAGE_DEFAULT);
    EXPECT_STREQ(uiLanguageChoices[67].label, "Vietnamese");
    // Counts the rows that matched the map. At the end it must equal the map's nine entries, so an
    // entry whose label has left the list is noticed.
    size_t found = 0;
    // Row 0 is the default, which stands for no particular language, so the loop starts behind it.
    for (size_t i = 1; i < uiLanguageChoices.size(); ++i) {
        const wxString label = uiLanguageChoices[i].label;
        const wxString name = wxLocale::GetLanguageCanonicalName(uiLanguageChoices[i].language);
        const auto special = regional.find(label);
        if (special != regional.end()) {
            ++found;
            EXPECT_EQ(name, special->second) << label;
            continue;
        }
        EXPECT_EQ(name.length(), 2u) << label << " " << name;
        // The lookup runs from the label back to the code. A row whose label names one language
        // and whose constant means another fails here.
        EXPECT_EQ(wxLocale::FindLanguageInfo(label)->CanonicalName, name) << label;
        if (twoLetter.count(label)) {
            EXPECT_EQ(name, twoLetter.at(label));
        }
    }
    EXPECT_EQ(found, regional.size());
}

// The label of the row of the language, with the names of the interface language `names`.
wxString labelof(wxLanguage language, const LocaleNameTranslations& names) {
    // The first row with the language wins.
    for (const UILanguageChoice& choice : uiLanguageChoices) {
        if (choice.language == language)
            return uilanguagelabel(choice, names);
    }
    // A language without a row gives a text that no expected label equals, so the comparison fails
    // and shows the reason.
    return wxString("(none)");
}

// A translator finds the own language by its own name, whatever the tool's language.
TEST_F(UILanguage, TheChoiceNamesEachLanguageInItselfAndInEnglish) {
    // The braces matter: with round brackets around wxString() this line would declare a function.
    const LocaleNameTranslations english{wxString()};
    // The lambda hides the function of the same name, so the call inside needs the leading colons
    // to reach the function.
    const auto labelof = [&english](wxLanguage language) { return ::labelof(language, english); };
    EXPECT_EQ(labelof(wxLANGUAGE_DEFAULT), "(Use default language)");
    EXPECT_EQ(labelof(wxLANGUAGE_GERMAN), "Deutsch (German)");
    // The own name and the English name are the same here, so it appears once and without
    // brackets.
    EXPECT_EQ(labelof(wxLANGUAGE_ENGLISH), "English");
    // The own name is given as UTF-8 bytes and converted explicitly, which keeps the comparison
    // independent of the system's character set.
    EXPECT_EQ(
        labelof(wxLANGUAGE_RUSSIAN),
        wxString::FromUTF8("\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 (Russian)"));
    for (const UILanguageChoice& choice : uiLanguageChoices)
        EXPECT_TRUE(uilanguagelabel(choice, english).Contains(choice.label)) << choice.label;
}

// In another interface language the name in brackets is that language's, as iso-codes gives
// it, with the country or the script where the English label names one; a name that iso-codes
// does not translate stays English.
TEST_F(UILanguage, TheNamesInBracketsAreInTheInterfaceLanguage) {
    const LocaleNameTranslations german("de");
    // German stands without brackets because its own name is also its German name, while English
    // now gets them. These are the endings of the labels, so the Tatar row checks the bracketed
    // name and leaves open what precedes it.
    const std::pair<wxLanguage, const char*> labels[] = {
        {wxLANGUAGE_ALBANIAN, "shqip (Albanisch)"},
        {wxLANGUAGE_BASQUE, "euskara (Baskisch)"},
        {wxLANGUAGE_GERMAN, "Deutsch"},
        {wxLANGUAGE_ENGLISH, "English (Englisch)"},
        {wxLANGUAGE_PORTUGUESE_BRAZILIAN, "português (Brasil) (Portugiesisch (Brasilien))"},
        {wxLANGUAGE_SERBIAN_LATIN, "srpski (latinica) (Serbisch (Lateinisch))"},
        {wxLANGUAGE_TATAR, "(Tatarisch)"},
    };
    for (const auto& [language, label] : labels)
        EXPECT_TRUE(labelof(language, german).EndsWith(wxString::FromUTF8(label)))
            << labelof(language, german);
    // The row for the default has no language to name, so its text is the same as with the English
    // names.
    EXPECT_EQ(labelof(wxLANGUAGE_DEFAULT, german), "(Use default language)");
}

TEST_F(UILanguage, IsStoredByItsCanonicalNameAndReadBack) {
    SaveUILanguage(wxLANGUAGE_PORTUGUESE_BRAZILIAN);
    EXPECT_EQ(Stored(), "pt_BR");
    EXPECT_EQ(GetUILanguage(), wxLANGUAGE_PORTUGUESE_BRAZILIAN);
    // The name has to keep its script: stored as "sr" alone, it could not be told from Serbian in
    // another script when it is read back.
    SaveUILanguage(wxLANGUAGE_SERBIAN_LATIN);
    EXPECT_EQ(Stored(), "sr@latin");
    EXPECT_EQ(GetUILanguage(), wxLANGUAGE_SERBIAN_LATIN);
    SaveUILanguage(wxLANGUAGE_DEFAULT);
    EXPECT_EQ(Stored(), "default");
    EXPECT_EQ(GetUILanguage(), wxLANGUAGE_DEFAULT);
    // The key already holds "default" from the step before. An unknown language must leave it
    // reading so, without storing a name of its own.
    SaveUILanguage(wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(Stored(), "default");
    // One check at the end covers all four saves and the reads between them: none may log an
    // error.
    EXPECT_EQ(Errors(), std::vector<wxString>{});
}

TEST_F(UILanguage, AnEmptyOrAbsentValueIsTheDefaultWithoutAMessage) {
    // The fixture's configuration starts empty, so this first read meets an absent key; the next
    // one meets a key without a value.
    EXPECT_EQ(GetUILanguage(), wxLANGUAGE_DEFAULT);
    Store("");
    EXPECT_EQ(GetUILanguage(), wxLANGUAGE_DEFAULT);
    EXPECT_EQ(Errors(), std::vector<wxString>{});
}

TEST_F(UILanguage, AnUnknownNameIsReportedAndReadsAsTheDefault) {
    Store("xx_YY");
    EXPECT_EQ(GetUILanguage(), wxLANGUAGE_DEFAULT);
    const std::vector<wxString> errors = Errors();
    // The assertion guards errors[0] below and also shows that one read reports the name once.
    ASSERT_EQ(errors.size(), 1u);
    // Just the end is compared, since a log line may begin with text such as the time.
    EXPECT_TRUE(errors[0].EndsWith("Error: Unknown locale code 'xx_YY' in registry.")) << errors[0];
    // Reading falls back to the default but does not repair the entry: the unknown name stays
    // stored.
    EXPECT_EQ(Stored(), "xx_YY");
}

} // namespace
