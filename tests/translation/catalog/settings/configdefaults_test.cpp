// The translation tool's start against stored configurations: the defaults it writes and the
// keys as they then read.
#include <gtest/gtest.h>

#include "tests/translation/catalog/configtext.h"
#include "tests/wxprint.h"
#include "translation/catalog/gettext/parsers.h"
#include "translation/catalog/settings/configdefaults.h"
#include "translation/catalog/settings/lexarokeys.h"

#include <string>
#include <vector>
#include <wx/init.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

// This is the command with %C before %K. The test of the stored configurations expects it of the
// Java parser in each row, also where the C/C++ command keeps its older form without %C.
const wxString newCommand = "xgettext --force-po -o %o %C %K %F";
const wxString oldCommand = "xgettext --force-po -o %o %K %F";
// The rows below copy this list while the file's constants are initialised from top to bottom, so
// it has to stay above storedConfigurations. Its order counts, because the parsers are compared as
// sequences.
const std::vector<wxString> defaultNames = {"C/C++", "C#", "Java", "Perl", "PHP", "Python", "TCL"};

// The names are collected by index, so a comparison with the result checks the order of the
// parsers as well as their presence.
std::vector<wxString> names(const ParsersDB& parsers) {
    std::vector<wxString> result;
    for (size_t i = 0; i < parsers.GetCount(); ++i)
        result.push_back(parsers[i].Name);
    return result;
}

// One start of the tool: the configuration it finds and what must be readable afterwards. The name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct Stored {
    const char* name;
    // The text of a configuration file, empty for a first start. The group of the parser C/C++ is
    // written C_C++, because a slash separates groups in a wxConfig path.
    const char* config;
    // The parsers after the start, in order.
    std::vector<wxString> parsers;
    // Empty where the C/C++ parser is listed but has no command stored, as in the row of the
    // renamed Java parser: being in the list keeps a parser from being filled with the default.
    const char* cCommand;
    // The version expected under the parsers' own key, which is separate from the version of the
    // whole tool: a row can store one without the other.
    const char* defaultsVersion;
    // The translation memory's keys are filled.
    bool tmFilled;
};

// The old C/C++ command gains %C where DefaultsVersion is absent or 1.2.4, and stays as it is
// where 1.4.6 is stored. A command of the user's own, such as my-xgettext %F, is kept. Missing
// default parsers are added behind the stored ones: C/C++;Mine becomes C/C++, Mine, C#, Java and
// so on. The two rows that store the tool's version expect the translation memory's keys to stay
// empty.
const Stored storedConfigurations[] = {
    {"Fresh", "", defaultNames, "xgettext --force-po -o %o %C %K %F", "1.4.6", true},
    {"OldCCommandIsUpgraded",
     "[lexaro/Parsers]\nList=C/C++\n[lexaro/Parsers/C_C++]\n"
     "Extensions=*.c\nCommand=xgettext --force-po -o %o %K %F\n",
     defaultNames, "xgettext --force-po -o %o %C %K %F", "1.4.6", true},
    {"OldCommandAfterVersion124IsUpgraded",
     "[lexaro/Parsers]\nDefaultsVersion=1.2.4\nList=C/C++\n[lexaro/Parsers/C_C++]\n"
     "Command=xgettext --force-po -o %o %K %F\n",
     defaultNames, "xgettext --force-po -o %o %C %K %F", "1.4.6", true},
    {"AnotherCCommandStays",
     "[lexaro/Parsers]\nList=C/C++\n[lexaro/Parsers/C_C++]\n"
     "Command=my-xgettext %F\n",
     defaultNames, "my-xgettext %F", "1.4.6", true},
    {"UserParsersStayAndTheDefaultsFollow",
     "[lexaro/Parsers]\nList=C/C++;Mine\n[lexaro/Parsers/C_C++]\n"
     "Command=xgettext --force-po -o %o %K %F\n[lexaro/Parsers/Mine]\nCommand=mine %F\n",
     {"C/C++", "Mine", "C#", "Java", "Perl", "PHP", "Python", "TCL"},
     "xgettext --force-po -o %o %C %K %F",
     "1.4.6",
     true},
    {"ADeletedJavaParserComesBack",
     "[lexaro]\nversion=1.4.6\n[lexaro/Parsers]\nDefaultsVersion=1.4.6\n"
     "List=C/C++;C#;Perl;PHP;Python;TCL\n[lexaro/Parsers/C_C++]\n"
     "Command=xgettext --force-po -o %o %K %F\n",
     {"C/C++", "C#", "Perl", "PHP", "Python", "TCL", "Java"},
     "xgettext --force-po -o %o %K %F",
     "1.4.6",
     false},
    {"ARenamedJavaParserStaysBesideAFreshOne",
     "[lexaro/Parsers]\nDefaultsVersion=1.4.6\nList=C/C++;C#;Java 8;Perl;PHP;Python;TCL\n"
     "[lexaro/Parsers/Java 8]\nCommand=javac-strings %F\n",
     {"C/C++", "C#", "Java 8", "Perl", "PHP", "Python", "TCL", "Java"},
     "",
     "1.4.6",
     true},
    {"VersionStoredLeavesEmptyTmKeysAlone",
     "[lexaro]\nversion=1.4.6\n[lexaro/TM]\ndatabase_path=\nsearch_paths=\n", defaultNames,
     "xgettext --force-po -o %o %C %K %F", "1.4.6", false},
};

// The toolkit is a member, so it is up before the test body starts and goes down after it. The
// paths that SetDefaultCfg writes and those that the test expects are thus asked for under the
// same conditions.
class Start : public testing::TestWithParam<Stored> {
protected:
    // The standard paths need the toolkit's application traits.
    wxInitializer m_toolkit;
};

TEST_P(Start, WritesTheDefaultsThatTheStoredConfigurationLacks) {
    const Stored& stored = GetParam();
    auto config = configfromtext(stored.config);
    SetDefaultCfg(config.get());
    // The checks below use this second configuration and not the one that SetDefaultCfg changed,
    // so they see what survives writing and reading.
    auto read = writtenandread(*config);

    ParsersDB parsers;
    parsers.Read(read.get());
    EXPECT_EQ(names(parsers), stored.parsers);
    const int c = parsers.FindParser("C/C++");
    // The index -1 stands for a parser that was not found and must not be used as a subscript.
    // Such a parser compares as an empty command, so the row fails with a readable difference.
    EXPECT_EQ(c == -1 ? wxString() : parsers[c].Command, stored.cCommand);
    EXPECT_EQ(lexarokey::parsersDefaultsVersion.ReadText(*read), stored.defaultsVersion);
    // This holds for the rows without a stored version too: the start itself writes it.
    EXPECT_EQ(lexarokey::version.ReadText(*read), "1.4.6");
    // Java is expected in each row, also where it was deleted from the list or where only a "Java
    // 8" exists. The assertion ends the test before -1 could be used as an index.
    const int java = parsers.FindParser("Java");
    ASSERT_NE(java, -1);
    // The whole parser is compared, not just its command, so a change to one of the other default
    // fields fails here as well.
    EXPECT_EQ(parsers[java],
              (Parser{"Java", "*.java", newCommand, "-k%k", "%f", "--from-code=%c"}));
    if (stored.tmFilled) {
        // The expected values are put together from the current user's folders, so the test does
        // not depend on the account it runs under. The search paths are joined with colons, the
        // home folder first.
        EXPECT_EQ(lexarokey::tmDatabasePath.ReadText(*read),
                  wxStandardPaths::Get().GetUserDataDir() + "/tm");
        EXPECT_EQ(lexarokey::tmSearchPaths.ReadText(*read),
                  wxGetHomeDir() + ":/usr/share/locale:/usr/local/share/locale");
    } else {
        // An absent key and an empty one both read as empty text here. The row of the deleted Java
        // parser has no such keys, while the last row stores them without a value.
        EXPECT_EQ(lexarokey::tmDatabasePath.ReadText(*read), "");
        EXPECT_EQ(lexarokey::tmSearchPaths.ReadText(*read), "");
    }
}

// The generator replaces the running number that googletest would use, so a failing row is known
// by its name, for example
// Configurations/Start.WritesTheDefaultsThatTheStoredConfigurationLacks/Fresh.
INSTANTIATE_TEST_SUITE_P(Configurations, Start, testing::ValuesIn(storedConfigurations),
                         [](const testing::TestParamInfo<Stored>& info) {
                             return std::string(info.param.name);
                         });

// Only empty keys of the translation memory are filled, and a start with everything in place
// writes nothing more.
TEST(StartTwice, FillsOnlyEmptyKeysAndThenChangesNothing) {
    const wxInitializer toolkit;
    // One of the two keys has a value and no version is stored, so the start does fill the
    // memory's keys: search_paths must keep /mine while database_path gets a value.
    auto config = configfromtext("[lexaro/TM]\nsearch_paths=/mine\n");
    SetDefaultCfg(config.get());
    EXPECT_EQ(lexarokey::tmSearchPaths.ReadText(*config), "/mine");
    EXPECT_NE(lexarokey::tmDatabasePath.ReadText(*config), "");
    // The whole text is kept for the comparison, so a key that the second start added, changed or
    // moved would show, whichever key it is.
    const wxString once = configtext(*config);
    auto again = configfromtext(once);
    SetDefaultCfg(again.get());
    EXPECT_EQ(configtext(*again), once);
}

// Every key of the tool reads as its table says while it is absent, also after a start that
// wrote the defaults.
struct KeyDefault {
    // A reference to the tool's own key object, so the row tests the path and default that the
    // tool itself uses and not a copy of them.
    const LexaroKey& key;
    const char* path;
    // The default as text, also for numbers: -200 stands here as "-200".
    const char* value;
    // Chooses between ReadNumber and ReadText. Flags count as numbers, with 1 for set and 0 for
    // clear, so just the text keys have to say false.
    bool number = true;
};

// The paths are spelt out because they cannot be derived from the names: fileViewerX is stored as
// fileviewer/frame_x and maxProjectNum under Manager. The empty entries in the list of character
// sets, at both ends and between double colons, are part of the expected value.
const KeyDefault keyDefaults[] = {
    {lexarokey::translatorName, "lexaro/translator_name", "", false},
    {lexarokey::translatorEmail, "lexaro/translator_email", "", false},
    {lexarokey::uiLanguage, "lexaro/ui_language", "", false},
    {lexarokey::compileMo, "lexaro/compile_mo", "1"},
    {lexarokey::showSummary, "lexaro/show_summary", "1"},
    {lexarokey::managerStartup, "lexaro/manager_startup", "0"},
    {lexarokey::focusToText, "lexaro/focus_to_text", "0"},
    {lexarokey::commentWindowEditable, "lexaro/comment_window_editable", "0"},
    {lexarokey::extEditor, "lexaro/ext_editor", "", false},
    {lexarokey::openEditorImmediately, "lexaro/open_editor_immediately", "0"},
    {lexarokey::keepCrlf, "lexaro/keep_crlf", "1"},
    {lexarokey::crlfFormat, "lexaro/crlf_format", "unix", false},
    {lexarokey::customFontListUse, "lexaro/custom_font_list_use", "0"},
    {lexarokey::customFontListName, "lexaro/custom_font_list_name", "", false},
    {lexarokey::customFontTextUse, "lexaro/custom_font_text_use", "0"},
    {lexarokey::customFontTextName, "lexaro/custom_font_text_name", "", false},
    {lexarokey::usedCharsets, "lexaro/used_charsets",
     ":utf-8:iso-8859-1:iso-8859-2:iso-8859-3:iso-8859-4:iso-8859-5:iso-8859-6:iso-8859-7:"
     "iso-8859-8:iso-8859-9:iso-8859-10:iso-8859-11:iso-8859-12:iso-8859-13:iso-8859-14:"
     "iso-8859-15::koi8-r:windows-1250:windows-1251:windows-1252:windows-1253::windows-1254:"
     "windows-1255:windows-1256:windows-1257:",
     false},
    {lexarokey::lastFilePath, "lexaro/last_file_path", "", false},
    {lexarokey::displayQuotes, "lexaro/display_quotes", "0"},
    {lexarokey::displayLines, "lexaro/display_lines", "0"},
    {lexarokey::displayCommentWin, "lexaro/display_comment_win", "1"},
    {lexarokey::displayAutoCommentsWin, "lexaro/display_auto_comments_win", "0"},
    {lexarokey::shadedList, "lexaro/shaded_list", "1"},
    {lexarokey::frameX, "lexaro/frame_x", "-1"},
    {lexarokey::frameY, "lexaro/frame_y", "-1"},
    {lexarokey::frameW, "lexaro/frame_w", "780"},
    {lexarokey::frameH, "lexaro/frame_h", "570"},
    {lexarokey::frameMaximized, "lexaro/frame_maximized", "0"},
    {lexarokey::splitter, "lexaro/splitter", "330"},
    {lexarokey::bottomSplitter, "lexaro/bottom_splitter", "-200"},
    {lexarokey::fileViewerX, "lexaro/fileviewer/frame_x", "-1"},
    {lexarokey::fileViewerY, "lexaro/fileviewer/frame_y", "-1"},
    {lexarokey::fileViewerW, "lexaro/fileviewer/frame_w", "600"},
    {lexarokey::fileViewerH, "lexaro/fileviewer/frame_h", "400"},
    {lexarokey::findPosX, "lexaro/find_pos_x", "-1"},
    {lexarokey::findPosY, "lexaro/find_pos_y", "-1"},
    {lexarokey::findInOrig, "lexaro/find_in_orig", "1"},
    {lexarokey::findInTrans, "lexaro/find_in_trans", "1"},
    {lexarokey::findInComments, "lexaro/find_in_comments", "1"},
    {lexarokey::findInAutoComments, "lexaro/find_in_auto_comments", "1"},
    {lexarokey::findCaseSensitive, "lexaro/find_case_sensitive", "0"},
    {lexarokey::findFromFirst, "lexaro/find_from_first", "1"},
    {lexarokey::wholeWords, "lexaro/whole_words", "0"},
    {lexarokey::managerX, "lexaro/manager_x", "-1"},
    {lexarokey::managerY, "lexaro/manager_y", "-1"},
    {lexarokey::managerW, "lexaro/manager_w", "400"},
    {lexarokey::managerH, "lexaro/manager_h", "300"},
    {lexarokey::managerMaximized, "lexaro/manager_maximized", "0"},
    {lexarokey::managerLastSelected, "lexaro/manager_last_selected", "0"},
    {lexarokey::maxProjectNum, "lexaro/Manager/max_project_num", "0"},
    {lexarokey::progressPosX, "lexaro/progress_pos_x", "-1"},
    {lexarokey::progressPosY, "lexaro/progress_pos_y", "-1"},
    {lexarokey::summaryPosX, "lexaro/summary_pos_x", "-1"},
    {lexarokey::summaryPosY, "lexaro/summary_pos_y", "-1"},
    {lexarokey::summaryPosW, "lexaro/summary_pos_w", "-1"},
    {lexarokey::summaryPosH, "lexaro/summary_pos_h", "-1"},
};

// Both kinds of key come out as text, so one loop and one column of expected values serve the
// whole table.
wxString readastext(const KeyDefault& row, const wxConfigBase& config) {
    return row.number ? wxString::Format("%ld", row.key.ReadNumber(config))
                      : row.key.ReadText(config);
}

TEST(Keys, ReadTheirDefaultsAfterAFreshStart) {
    const wxInitializer toolkit;
    auto config = configfromtext("");
    // The start writes defaults of its own before the keys are read. None of them may change how a
    // key of this table reads.
    SetDefaultCfg(config.get());
    auto read = writtenandread(*config);
    for (const KeyDefault& row : keyDefaults) {
        // Both sides are C strings, so EXPECT_STREQ compares their characters; a plain EXPECT_EQ
        // would compare the pointers.
        EXPECT_STREQ(row.key.path, row.path);
        EXPECT_EQ(readastext(row, *read), row.value) << row.path;
    }
}

TEST(Keys, FlagsAreWrittenAsOneOrZeroAndAnUnreadableNumberReadsAsTheDefault) {
    auto config = configfromtext("[lexaro]\nsplitter=wide\n");
    // False is the opposite of this key's default of 1, so reading false below proves that the
    // stored value was used. The shaded list is set to its default, so only the raw text shows
    // that it was written at all.
    lexarokey::compileMo.WriteFlag(*config, false);
    lexarokey::shadedList.WriteFlag(*config, true);
    // The raw entry is read by its path, past the key's own methods, to pin the form in which a
    // flag is stored.
    EXPECT_EQ(config->Read("/lexaro/compile_mo", ""), "0");
    EXPECT_EQ(config->Read("/lexaro/shaded_list", ""), "1");
    EXPECT_FALSE(lexarokey::compileMo.ReadFlag(*config));
    // The word "wide" is no number, so the key gives the 330 that it also gives when it is absent.
    EXPECT_EQ(lexarokey::splitter.ReadNumber(*config), 330);
}

} // namespace
