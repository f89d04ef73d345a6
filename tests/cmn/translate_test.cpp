// The lookup of the program's texts: the live translation asked first, and translated formats
// used only where they take the English format's arguments, from the translation window and
// from a compiled catalog alike.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <map>
#include <optional>
#include <vector>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include "cmn/core/translate.h"
#include "tests/toolrun.h"

namespace {

using Arguments = std::optional<std::vector<wxString>>;

struct FormatCase {
    const char* format;
    Arguments arguments;
};

const FormatCase formatCases[] = {
    {"", std::vector<wxString>{}},
    {"no conversion, 100%% sure", std::vector<wxString>{}},
    {"File %s is not %s.", std::vector<wxString>{"s", "s"}},
    {"%d of %u, %x and %o", std::vector<wxString>{"d", "u", "u", "u"}},
    {"%i", std::vector<wxString>{"d"}},
    {"%5.2f %e %G", std::vector<wxString>{"f", "f", "f"}},
    {"%ld %lld %hd %zu %Lf", std::vector<wxString>{"ld", "lld", "hd", "zu", "Lf"}},
    {"%-*.*s", std::vector<wxString>{"d", "d", "s"}},
    {"%c %p", std::vector<wxString>{"c", "p"}},
    {"%2$s %1$d", std::vector<wxString>{"d", "s"}},
    {"%1$s and %1$s again", std::vector<wxString>{"s"}},
    {"%+05d%%", std::vector<wxString>{"d"}},
    {"% d and % .1f", std::vector<wxString>{"d", "f"}},
    // Not formats: a lone percent sign, an unknown conversion, numbered and unnumbered arguments
    // together, a numbered argument left out, one argument of two types.
    {"100%", std::nullopt},
    {"%y", std::nullopt},
    {"%1$s %s", std::nullopt},
    {"%2$s", std::nullopt},
    {"%1$s %1$d", std::nullopt},
    // A percent sign before a blank and a word: the blank goes with signed numbers only.
    {"A value of 100% changes nothing", std::nullopt},
    {"100% sure", std::nullopt},
};

TEST(FormatArguments, KnownAnswers) {
    for (const FormatCase& c : formatCases)
        EXPECT_EQ(formatarguments(c.format), c.arguments) << c.format;
}

struct MatchCase {
    const char* english;
    const char* translation;
    bool matches;
};

const MatchCase matchCases[] = {
    {"File %s is not %s.", "Datei %s ist nicht %s.", true},
    {"Open %s", "Öffnen: %s", true},
    {"%s lines of %d", "%2$d: %1$s Zeilen", true},
    {"50%", "50 %", true},
    {"Open", "Öffnen", true},
    {"%d lines", "%s Zeilen", false},
    {"%d lines", "%ld Zeilen", false},
    {"%s of %d", "%d von %s", false},
    {"File %s is not %s.", "Datei %s ist falsch.", false},
    {"File %s", "Datei %s von %s", false},
    {"Open", "Öffnen %s", false},
    {"%d%%", "%d %", false},
    // An original that is no format, as "n.a.%", is never filled in: a translation without
    // conversions serves, one with conversions does not.
    {"n.a.%", "k. A.", true},
    {"100%", "%s Prozent", false},
    {"A value of 100% changes nothing", "Der Wert 100% steht für die unveränderte Ausgabe", true},
};

TEST(FormatsMatch, TheSameArgumentsInNumberTypeAndPosition) {
    for (const MatchCase& c : matchCases)
        EXPECT_EQ(formatsmatch(wxString::FromUTF8(c.english), wxString::FromUTF8(c.translation)),
                  c.matches)
            << c.english << " / " << c.translation;
}

// The translation window's answers, as its hook gives them.
class LiveTranslation : public testing::Test {
protected:
    ~LiveTranslation() override { setnewtranslationsource({}); }
    void Answer(std::map<wxString, wxString> answers) {
        setnewtranslationsource([answers](const wxString& text) {
            const auto found = answers.find(text);
            return found == answers.end() ? wxString() : found->second;
        });
    }
};

TEST_F(LiveTranslation, TheWindowsAnswerComesFirstForTrAndTheGettextMacro) {
    Answer({{"Open %s", "Ouvrir %s"}, {"Language", "Langue"}});
    EXPECT_EQ(getnewtranslation("Language"), "Langue");
    EXPECT_EQ(TR("Language"), "Langue");
    EXPECT_EQ(_("Language"), "Langue");
    EXPECT_EQ(wxString::Format(TR("Open %s"), "de"), "Ouvrir de");
    // A text the window does not answer is the catalogs', here none: the text itself.
    EXPECT_EQ(getnewtranslation("Help"), "");
    EXPECT_EQ(TR("Help"), "Help");
    EXPECT_EQ(TR(""), "");
}

TEST_F(LiveTranslation, AClosedWindowAnswersNothing) {
    Answer({{"Language", "Langue"}});
    setnewtranslationsource({});
    EXPECT_EQ(getnewtranslation("Language"), "");
    EXPECT_EQ(TR("Language"), "Language");
}

TEST_F(LiveTranslation, ATranslationWithOtherConversionsIsNotUsedAsFormat) {
    Answer({{"File %s has too many lines.", "Datei %d hat zu viele Zeilen."},
            {"%d characters were changed.", "%s Zeichen wurden geändert."},
            {"Open %s", "%s %s öffnen"}});
    EXPECT_EQ(wxString::Format(TR("File %s has too many lines."), "a.txt"),
              "File a.txt has too many lines.");
    EXPECT_EQ(wxString::Format(TR("%d characters were changed."), 3), "3 characters were changed.");
    EXPECT_EQ(wxString::Format(TR("Open %s"), "de"), "Open de");
}

// Gives the lookups the one compiled catalog.
class OneCatalog : public wxTranslationsLoader {
public:
    explicit OneCatalog(const wxString& path) : m_path(path) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        return wxMsgCatalog::CreateFromFile(m_path, domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        return wxArrayString(1, "fr");
    }

private:
    wxString m_path;
};

// A catalog compiled without the format check, as a translation may be.
class CompiledCatalog : public testing::Test {
protected:
    CompiledCatalog() {
        char pattern[] = "/tmp/pellaro-translate-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~CompiledCatalog() override {
        wxTranslations::Set(nullptr);
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    // Compiles the entries into "fr/check.mo" and makes it the catalog of the lookups.
    void Load(const std::map<wxString, wxString>& entries) {
        wxString po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
        for (const auto& [english, translation] : entries)
            po << "\nmsgid \"" << english << "\"\nmsgstr \"" << translation << "\"\n";
        wxFileName::Mkdir(m_path + "/fr", 0700);
        wxFFile(m_path + "/fr/check.po", "w").Write(po, wxConvUTF8);
        const ToolResult made = runtool({"msgfmt", "-o", (m_path + "/fr/check.mo").ToStdString(),
                                         (m_path + "/fr/check.po").ToStdString()});
        ASSERT_EQ(made.exitCode, 0) << made.output;
        auto* translations = new wxTranslations;
        wxTranslations::Set(translations);
        translations->SetLoader(new OneCatalog(m_path + "/fr/check.mo"));
        translations->SetLanguage("fr");
        ASSERT_TRUE(translations->AddCatalog("check"));
    }

private:
    wxString m_path;
};

TEST_F(CompiledCatalog, ItsFormatsAreUsedOnlyWithTheEnglishArguments) {
    Load({{"File %s is not %s.", "Le fichier %s n'est pas %s."},
          {"%d matches", "%s matchs"},
          {"Language", "Langue"}});
    EXPECT_EQ(TR("Language"), "Langue");
    EXPECT_EQ(wxString::Format(TR("File %s is not %s."), "a", "b"), "Le fichier a n'est pas b.");
    EXPECT_EQ(wxString::Format(_("%d matches"), 14), "14 matches");
}

} // namespace
