#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include "tests/linecollector.h"
#include "tests/obeyedpermissions.h"
#include "tests/specialfiles.h"

#include <cerrno>
#include <climits>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/sstream.h>

#include "cmn/core/cmnconfig.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/pdfformat.h"
#include "tests/configtext.h"

namespace {

wxString savedtext(wxFileConfig& config) {
    wxStringOutputStream out;
    config.Save(out);
    return out.GetString();
}

struct SplitCase {
    const char* name;
    const char* text;
    int count;
    bool ok;
    std::vector<unsigned long> out; // expected values; empty: untouched (all 99)
};

class CommaSeparated : public testing::TestWithParam<SplitCase> {};

TEST_P(CommaSeparated, SplitsExactlyTheGivenNumberOfValues) {
    const SplitCase& c = GetParam();
    unsigned long out[5] = {99, 99, 99, 99, 99};
    EXPECT_EQ(commaseparatedstr2ULong(c.text, out, c.count), c.ok);
    std::vector<unsigned long> expected = c.out;
    expected.resize(c.count, 99);
    EXPECT_EQ(std::vector<unsigned long>(out, out + c.count), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommaSeparated,
    testing::Values(SplitCase{"FourValues", "1,2,3,4", 4, true, {1, 2, 3, 4}},
                    SplitCase{"FourUnorderedValues", "7,5,9,3", 4, true, {7, 5, 9, 3}},
                    SplitCase{"EmptyLeavesAllUntouched", "", 4, false, {}},
                    SplitCase{"TooFewCommasLeaveAllUntouched", "1,2,3", 4, false, {}},
                    SplitCase{"TooManyCommasLeaveAllUntouched", "1,2,3,4,5", 4, false, {}},
                    SplitCase{"StopsAtALetter", "1,x,3,4", 4, false, {1, 0, 0, 0}},
                    SplitCase{"StopsAtAnEmptyPiece", "1,,3,4", 4, false, {1, 0, 0, 0}},
                    SplitCase{"StopsAtASign", "1,2,-3,4", 4, false, {1, 2, 0, 0}},
                    SplitCase{"StopsAtABlank", "1, 2,3,4", 4, false, {1, 0, 0, 0}},
                    SplitCase{"StopsBeyondAnInt", "1,2147483648,3,4", 4, false, {1, 0, 0, 0}},
                    SplitCase{"LargestInt", "2147483647,0,0,0", 4, true, {2147483647, 0, 0, 0}},
                    SplitCase{"FiveEqualValues", "2,2,2,2,2", 5, true, {2, 2, 2, 2, 2}},
                    SplitCase{"FiveValuesFromZero", "0,1,2,3,4", 5, true, {0, 1, 2, 3, 4}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// A stored number as each reader takes it: an int (default 1), an int clamped to 2..20 (default
// 13), the settings word (default 16531) and a long (default 4). The word is written as an
// unsigned number by this program and as a signed one by others: a negative int is its word.
struct NumberCase {
    const char* name;
    const char* stored; // nullptr: the key is missing
    int asInt;
    int clamped;
    uint32_t word;
    long asLong;
};

class StoredNumbers : public testing::TestWithParam<NumberCase> {};

// A value that the key cannot hold takes the key's default; one it can hold is clamped.
TEST_P(StoredNumbers, AreReadWithinTheirTypeOrTakeTheDefault) {
    const NumberCase& c = GetParam();
    const wxFileConfig config =
        configfrom(c.stored ? wxString::FromUTF8(c.stored).Prepend("Key=") : wxString());
    EXPECT_EQ(readconfigint(config, "Key", 1), c.asInt);
    EXPECT_EQ(readconfigclamped(config, "Key", 13, 2, 20), c.clamped);
    EXPECT_EQ(readconfigword(config, "Key", 16531), c.word);
    EXPECT_EQ(readconfiglong(config, "Key", 4), c.asLong);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredNumbers,
    testing::Values(NumberCase{"InRange", "7", 7, 7, 7, 7}, NumberCase{"Blanks", " 7 ", 7, 7, 7, 7},
                    NumberCase{"AboveTheRange", "25", 25, 20, 25, 25},
                    NumberCase{"Negative", "-3", -3, 2, 4294967293u, -3},
                    NumberCase{"Missing", nullptr, 1, 13, 16531, 4},
                    NumberCase{"Empty", "", 1, 13, 16531, 4},
                    NumberCase{"NotANumber", "abc", 1, 13, 16531, 4},
                    NumberCase{"TrailingText", "12x", 1, 13, 16531, 4},
                    NumberCase{"Fraction", "2.5", 1, 13, 16531, 4},
                    NumberCase{"Hexadecimal", "0x10", 1, 13, 16531, 4},
                    NumberCase{"TwoNumbers", "1 2", 1, 13, 16531, 4},
                    NumberCase{"LargestInt", "2147483647", 2147483647, 20, 2147483647, 2147483647},
                    NumberCase{"MinusOne", "-1", -1, 2, 4294967295u, -1},
                    NumberCase{"SmallestInt", "-2147483648", INT_MIN, 2, 2147483648u, -2147483648L},
                    NumberCase{"BeyondAnInt", "2147483648", 1, 13, 2147483648u, 2147483648L},
                    NumberCase{"BelowAnInt", "-2147483649", 1, 13, 16531, -2147483649L},
                    NumberCase{"LargestWord", "4294967295", 1, 13, 4294967295u, 4294967295L},
                    NumberCase{"BeyondThirtyTwoBits", "4294967296", 1, 13, 16531, 4294967296L},
                    NumberCase{"BeyondSixtyFourBits", "99999999999999999999", 1, 13, 16531, 4}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(ConfigValues, TextsAreReadAsTheyStand) {
    wxFileConfig config = configfrom("Ticketformat=$HOME/a.vrx\n");
    config.SetExpandEnvVars(false);
    EXPECT_EQ(readconfigtext(config, "Ticketformat", ""), "$HOME/a.vrx");
    EXPECT_EQ(readconfigtext(config, "Language", strConfigUnset), "nx");
}

TEST(ShellSettings, FreshConfigurationWritesEveryShellKeyAtItsDefault) {
    wxFileConfig in = configfrom("");
    ShellSettings shell;
    shell.Read(in);
    shell.TakeSettingsWord(DEFAULT_SETTINGS_WORD);
    EXPECT_EQ(shell.iStoredVersion, 0);
    EXPECT_TRUE(shell.bMenuBitmapsAtStart);
    EXPECT_FALSE(shell.bMultiDocAtStart);
    EXPECT_FALSE(shell.bDecimalComma);

    wxFileConfig out = configfrom("");
    shell.Write(out, DEFAULT_SETTINGS_WORD);
    // The text types are written only once one of them was set.
    EXPECT_EQ(savedtext(out), "Version=2170\nLanguage=nx\nHelpLanguage=nx\nSettings=16531\n");
}

TEST(ShellSettings, TextTypesAreWrittenWhenSetNowOrWhenReadSet) {
    wxFileConfig in = configfrom("Version=9999\nTextFileFormat=Unix\nLanguage=de\n");
    ShellSettings shell;
    shell.Read(in);
    EXPECT_EQ(shell.iStoredVersion, 2170);
    shell.strTextFileFormat = strConfigUnset;
    shell.strTextFileImport = "Totocalcio";
    wxFileConfig out = configfrom("");
    shell.Write(out, 0);
    EXPECT_EQ(savedtext(out), "Version=2170\nLanguage=de\nTextFileFormat=nx\n"
                              "TextFileImport=Totocalcio\nHelpLanguage=nx\nSettings=0\n");
}

TEST(ShellSettings, FrameworkBitsComeFromTheWord) {
    ShellSettings shell;
    shell.TakeSettingsWord(settingsbit(3) | settingsbit(24));
    EXPECT_FALSE(shell.bMenuBitmaps);
    EXPECT_TRUE(shell.bMultiDocAtStart);
    EXPECT_TRUE(shell.bMultiDoc);
    EXPECT_TRUE(shell.bDecimalComma);
    EXPECT_EQ(shell.ulSettingsAsRead, settingsbit(3) | settingsbit(24));
}

// A configuration made by this start takes the decimal comma of German; one that holds a
// settings word keeps its choice whatever the language.
TEST(ShellSettings, AFreshConfigurationTakesTheNumbersOfTheLanguage) {
    struct Case {
        const char* stored;
        const char* language;
        bool decimalComma;
    };
    const Case cases[] = {
        {"", "de", true},
        {"Language=de\n", "de", true},
        {"", "en", false},
        {"", "nx", false},
        {"Settings=16531\n", "de", false},
        {"Settings=16777216\n", "en", true},
        {"Settings=abc\n", "de", false},
        {"Settings=-1\n", "en", true},
        {"Settings=-16777217\n", "de", false},
        {"Settings=4294967296\n", "en", false},
    };
    for (const Case& c : cases) {
        const wxFileConfig config = configfrom(c.stored);
        ShellSettings shell;
        shell.TakeSettingsWord(readconfigword(config, "Settings", DEFAULT_SETTINGS_WORD));
        shell.TakeLanguageNumbers(config, c.language);
        EXPECT_EQ(shell.bDecimalComma, c.decimalComma) << c.stored << " " << c.language;
    }
}

std::vector<wxString> g_asserts;

void recordassert(const wxString&, int, const wxString&, const wxString& cond, const wxString&) {
    g_asserts.push_back(cond);
}

// Configuration files in a folder of the test's own. Every assertion of the toolkit and every log
// line is recorded: reading and writing a configuration, however damaged, gives neither.
class ConfigFiles : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pellaro-config-XXXXXX";
        m_folder = mkdtemp(pattern);
        g_asserts.clear();
        wxSetAssertHandler(recordassert);
        m_previousLog = wxLog::SetActiveTarget(&m_log);
    }
    void TearDown() override {
        wxLog::SetActiveTarget(m_previousLog);
        EXPECT_EQ(wxSetAssertHandler(nullptr), &recordassert);
        EXPECT_TRUE(wxLog::IsEnabled());
        EXPECT_EQ(g_asserts, std::vector<wxString>{});
        EXPECT_EQ(m_log.lines, std::vector<wxString>{});
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }

    wxString Path(const wxString& name) const { return m_folder + "/" + name; }
    void Store(const wxString& name, const std::string& bytes) const {
        wxFFile(Path(name), "wb").Write(bytes.data(), bytes.size());
    }
    std::string Bytes(const wxString& name) const {
        wxFFile file(Path(name), "rb");
        std::string bytes(file.Length(), '\0');
        file.Read(bytes.data(), bytes.size());
        return bytes;
    }
    static int Games(const ConfigFile& file) {
        return readconfigclamped(file.Config(), "Games", 13, 2, 20);
    }

private:
    wxInitializer m_toolkit;
    std::string m_folder;
    LineCollector m_log;
    wxLog* m_previousLog = nullptr;
};

// Bytes that are no text of any kind, the same in every run.
std::string garbage(size_t length) {
    std::mt19937 random(16);
    std::string bytes;
    for (size_t i = 0; i < length; ++i)
        bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}

struct DamageCase {
    const char* name;
    std::string bytes;
    int games; // "Games" as read
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedConfig : public ConfigFiles, public testing::WithParamInterface<DamageCase> {};

// The lines that can be read are read; the file written afterwards opens again with them.
TEST_P(DamagedConfig, IsReadAsFarAsItGoesAndOpensAgainOnceWritten) {
    Store("Pellaro.conf", GetParam().bytes);
    {
        ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
        EXPECT_EQ(Games(file), GetParam().games);
        file.Config().Write("Tips", 30L);
        EXPECT_TRUE(file.Write());
    }
    const ConfigFile again(Path("Pellaro.conf"), Path("missing.conf"));
    EXPECT_EQ(Games(again), GetParam().games);
    EXPECT_EQ(readconfigint(again.Config(), "Tips", 20), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedConfig,
    testing::Values(DamageCase{"RepeatedGroupHeader", "Games=7\n[Window]\nx=1\n[Window]\ny=2\n", 7},
                    DamageCase{"RepeatedGroupSpelledOtherwise",
                               "Games=7\n[a/b]\nx=1\n[a]\n[b/../a//b]\ny=2\n", 7},
                    DamageCase{"EntriesWithoutNames", "=5\nGames=7\n \\ = 6\n", 7},
                    DamageCase{"UnterminatedGroupHeader", "[Window\nGames=7\n", 7},
                    DamageCase{"OverlongName", std::string(200000, 'k') + "=1\nGames=7\n", 7},
                    DamageCase{"OverlongValue", "Games=" + std::string(200000, '7') + "\n", 13},
                    DamageCase{"BinaryGarbage", garbage(4096), 13}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// "Jürgen Čapek" in UTF-8.
const std::string jc = "J\xC3\xBCrgen \xC4\x8C\x61pek";

struct LineCase {
    const char* name;
    std::string bytes;
    std::string written;            // the file once "Tips" is written
    std::vector<std::string> notes; // each after "The configuration file <path>, "
    const char* key;                // a key and its value as read
    std::string value;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class UndecodableLines : public ConfigFiles, public testing::WithParamInterface<LineCase> {};

// The file is read as UTF-8 one line at a time: a line that is none is left out and told of, and
// every other line is read and written back as it stands, to be read so at the next start.
TEST_P(UndecodableLines, AreLeftOutAndTheOthersKeptAsTheyStand) {
    const LineCase& c = GetParam();
    Store("Pellaro.conf", c.bytes);
    {
        ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
        EXPECT_EQ(readconfigtext(file.Config(), c.key, "(default)"), wxString::FromUTF8(c.value));
        std::vector<wxString> notes;
        for (const std::string& note : c.notes)
            notes.push_back("The configuration file " + Path("Pellaro.conf") + ", " +
                            wxString::FromUTF8(note));
        EXPECT_EQ(file.Notes(), notes);
        file.Config().Write("Tips", 30L);
        EXPECT_TRUE(file.Write());
    }
    EXPECT_EQ(Bytes("Pellaro.conf"), c.written);
    const ConfigFile again(Path("Pellaro.conf"), Path("missing.conf"));
    EXPECT_EQ(readconfigtext(again.Config(), c.key, "(default)"), wxString::FromUTF8(c.value));
    EXPECT_EQ(again.Notes(), std::vector<wxString>{});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UndecodableLines,
    testing::Values(
        LineCase{"AValueBesideTextsBeyondAscii",
                 "Language=\xFF\nfile1=/home/" + jc + "/a.vrt\n[lexaro]\ntranslator_name=" + jc +
                     "\n",
                 "file1=/home/" + jc + "/a.vrt\nTips=30\n[lexaro]\ntranslator_name=" + jc + "\n",
                 {"line 1: the value of \"Language\" is not UTF-8 text and takes its default."},
                 "lexaro/translator_name",
                 jc},
        LineCase{"AValueInAGroupIsNamedWithItsGroup",
                 "[lexaro]\ntranslator_name = J\xFCrgen\ntranslator_email=" + jc + "\n",
                 "Tips=30\n[lexaro]\ntranslator_email=" + jc + "\n",
                 {"line 2: the value of \"lexaro/translator_name\" is not UTF-8 text and takes "
                  "its default."},
                 "lexaro/translator_name",
                 "(default)"},
        LineCase{"AGroupIsLeftOutWithItsHeader",
                 "Games=7\n[gr\xFCn]\nGames=3\nName=" + jc + "\n[lexaro]\nName=\xC3\x9C\n",
                 "Games=7\nTips=30\n[lexaro]\nName=\xC3\x9C\n",
                 {"line 2: the group's name is not UTF-8 text; the group is left out."},
                 "Games",
                 "7"},
        LineCase{"NamesAndCommentsAreLeftOut",
                 "; Gr\xFC\xDF\x65\nGa\xFFmes=3\nno value \xFF\n=\xFF\nGames=5\n",
                 "Games=5\nTips=30\n",
                 {"line 1: the line is not UTF-8 text and is left out.",
                  "line 2: the line is not UTF-8 text and is left out.",
                  "line 3: the line is not UTF-8 text and is left out.",
                  "line 4: the line is not UTF-8 text and is left out."},
                 "Games",
                 "5"},
        LineCase{"OverlongFormsSurrogatesAndCutSequencesAreNoUtf8",
                 "A=\xC0\xAF\nB=\xED\xA0\x80\nC=\xF4\x90\x80\x80\nD=\xE2\x82\nE=\xE2\x82\xAC\n",
                 "E=\xE2\x82\xAC\nTips=30\n",
                 {"line 1: the value of \"A\" is not UTF-8 text and takes its default.",
                  "line 2: the value of \"B\" is not UTF-8 text and takes its default.",
                  "line 3: the value of \"C\" is not UTF-8 text and takes its default.",
                  "line 4: the value of \"D\" is not UTF-8 text and takes its default."},
                 "E",
                 "\xE2\x82\xAC"},
        LineCase{"LinesEndWithALineFeed",
                 "A=\xFF\nB=" + jc + "\r\nC=\xFE\nD=1\r",
                 "B=" + jc + "\nD=1\nTips=30\n",
                 {"line 1: the value of \"A\" is not UTF-8 text and takes its default.",
                  "line 3: the value of \"C\" is not UTF-8 text and takes its default."},
                 "B",
                 jc},
        // A CR inside a line belongs to it, whatever the line holds.
        LineCase{"ACarriageReturnInALineIsPartOfIt",
                 "Info=a\rb\r\nSettings=7\rJunk\n[x\ry]\nA=\xFF\rB=1\n",
                 "Info=a\rb\nSettings=7\rJunk\nTips=30\n[x\ry]\n",
                 {"line 4: the value of \"x\ry/A\" is not UTF-8 text and takes its default."},
                 "Info",
                 "a\rb"},
        LineCase{"ANulByteIsNoText",
                 std::string("A=x\0y\n", 6) + "B=" + jc + "\n",
                 "B=" + jc + "\nTips=30\n",
                 {"line 1: the value of \"A\" is not UTF-8 text and takes its default."},
                 "B",
                 jc},
        LineCase{"NoLineIsText",
                 "A=\xFF\nB=\xFE\n",
                 "Tips=30\n",
                 {"line 1: the value of \"A\" is not UTF-8 text and takes its default.",
                  "line 2: the value of \"B\" is not UTF-8 text and takes its default."},
                 "A",
                 "(default)"},
        LineCase{"AByteOrderMarkIsSkipped",
                 "\xEF\xBB\xBFGames=" + jc + "\n",
                 "Games=" + jc + "\nTips=30\n",
                 {},
                 "Games",
                 jc}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A CR inside a value is read with it, so that a number followed by one and more text is no
// number. Written anew, a value keeps its CRs: one at its end, which would end its line, as the
// toolkit writes it.
TEST_F(ConfigFiles, ACarriageReturnIsReadAndWrittenWithItsValue) {
    Store("Pellaro.conf", "Settings=7\rJunk\nTips=8\r\nGames=9\r\r\n\r\n");
    {
        ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
        EXPECT_EQ(readconfigword(file.Config(), "Settings", 16531), 16531u);
        EXPECT_EQ(readconfigint(file.Config(), "Tips", 20), 8);
        EXPECT_EQ(readconfigtext(file.Config(), "Games", ""), "9");
        file.Config().Write("Settings", "7\rJunk");
        file.Config().Write("Info", "a\rb\r");
        EXPECT_TRUE(file.Write());
    }
    EXPECT_EQ(Bytes("Pellaro.conf"), "Settings=7\rJunk\nTips=8\nGames=9\nInfo=a\rb\\r\n\n");
    const ConfigFile again(Path("Pellaro.conf"), Path("missing.conf"));
    EXPECT_EQ(readconfigtext(again.Config(), "Settings", ""), "7\rJunk");
    EXPECT_EQ(readconfigtext(again.Config(), "Info", ""), "a\rb\r");
}

TEST_F(ConfigFiles, AFileBeyondTheLimitIsNeitherReadNorReplacedButCanBeDeleted) {
    std::string bytes = "Games=7\n";
    while (bytes.size() <= MAX_CONFIG_FILE_BYTES)
        bytes += "; a comment that makes the file ever longer\n";
    Store("Pellaro.conf", bytes);
    ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
    EXPECT_EQ(Games(file), 13);
    EXPECT_EQ(file.Notes(), std::vector<wxString>{"The configuration file " + Path("Pellaro.conf") +
                                                  " was not read: it is larger than 8 MiB. It is "
                                                  "kept as it is."});
    // The settings of the run are not saved, and the failure says why.
    EXPECT_TRUE(file.KeptUnread());
    file.Config().Write("Games", 8L);
    EXPECT_FALSE(file.Write());
    EXPECT_EQ(file.WriteFailure(), "The settings were not saved: the configuration file " +
                                       Path("Pellaro.conf") +
                                       " is larger than 8 MiB, which the program does not read. "
                                       "The file is kept as it is.");
    EXPECT_EQ(Bytes("Pellaro.conf"), bytes);
    EXPECT_TRUE(file.DeleteAll());
    EXPECT_FALSE(wxFileExists(Path("Pellaro.conf")));
}

// A recent file longer than a path can be is left out of the list, which the toolkit reads up to
// its first gap: the files after it move up. The longest path stays; the note names the entry.
TEST_F(ConfigFiles, RecentFilesLongerThanAPathAreLeftOut) {
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'a');
    const std::string tooLong = longest + "a";
    Store("Pellaro.conf", "file1=/tmp/first.vrt\nfile2=" + tooLong + "\nfile3=" + longest +
                              "\nfile4=" + tooLong + "\nfile5=/tmp/fifth.vrt\n");
    ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
    file.LeaveOutLongRecentFiles(4);
    const wxConfigBase& config = file.Config();
    EXPECT_EQ(config.Read("file1", ""), "/tmp/first.vrt");
    EXPECT_TRUE(config.Read("file2", "") == wxString(longest));
    EXPECT_FALSE(config.HasEntry("file3"));
    EXPECT_FALSE(config.HasEntry("file4"));
    EXPECT_EQ(config.Read("file5", ""), "/tmp/fifth.vrt") << "beyond the list";
    const wxString note = "The configuration file " + Path("Pellaro.conf") +
                          ": the entry \"%s\" of "
                          "the recent files is longer than a path can be and is left out.";
    EXPECT_EQ(file.Notes(), (std::vector<wxString>{wxString::Format(note, "file2"),
                                                   wxString::Format(note, "file4")}));

    // Up to the first gap, as the toolkit reads; a list without long files stays as it is.
    Store("gap.conf", "file1=" + tooLong + "\nfile3=/tmp/third.vrt\n");
    Store("short.conf", "file1=/tmp/first.vrt\nfile2=/tmp/second.vrt\n");
    ConfigFile gap(Path("gap.conf"), Path("missing.conf"));
    gap.LeaveOutLongRecentFiles(4);
    EXPECT_FALSE(gap.Config().HasEntry("file1"));
    EXPECT_EQ(gap.Config().Read("file3", ""), "/tmp/third.vrt");
    ConfigFile fine(Path("short.conf"), Path("missing.conf"));
    fine.LeaveOutLongRecentFiles(4);
    EXPECT_EQ(fine.Notes(), std::vector<wxString>{});
    EXPECT_TRUE(fine.Write());
    EXPECT_EQ(Bytes("short.conf"), "file1=/tmp/first.vrt\nfile2=/tmp/second.vrt\n");
}

// The longest texts the program stores, the PDF settings' descriptions, in characters that take
// the most bytes in the file (a backslash is written as two), are written and read again with
// every other value.
TEST_F(ConfigFiles, TheLongestDescriptionsAreWrittenAndReadAgainWithEveryValue) {
    Store("Pellaro.conf", "Games=17\n[lexaro]\ntranslator_name=Tester\n");
    PDFFORMAT format;
    for (int i = 0; i < 4; ++i) {
        format.astrInfo[i] = wxString('\\', PDF_INFO_MAX_BYTES);
        format.astrInfo[i][1] = wxUniChar('a' + i);
    }
    {
        ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
        writepdfformat(file.Config(), &format);
        EXPECT_TRUE(file.Write());
        EXPECT_FALSE(file.TooLarge());
    }
    EXPECT_GT(wxFileName::GetSize(Path("Pellaro.conf")), wxULongLong(8 * PDF_INFO_MAX_BYTES - 8));
    const ConfigFile again(Path("Pellaro.conf"), Path("missing.conf"));
    EXPECT_EQ(again.Notes(), std::vector<wxString>{});
    EXPECT_EQ(Games(again), 17);
    EXPECT_EQ(readconfigtext(again.Config(), "lexaro/translator_name", ""), "Tester");
    PDFFORMAT read;
    readpdfformat(again.Config(), &read);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(read.astrInfo[i] == format.astrInfo[i]) << i;
}

// A file that would pass the limit is not written: the old one stays, and the file says why.
TEST_F(ConfigFiles, AWriteBeyondTheLimitKeepsTheOldFile) {
    Store("Pellaro.conf", "Games=17\n");
    ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
    // Four bytes a character in the file.
    file.Config().Write(
        "Filler", wxString(wxUniChar(0x1F600), static_cast<size_t>(MAX_CONFIG_FILE_BYTES / 4)));
    EXPECT_FALSE(file.Write());
    EXPECT_TRUE(file.TooLarge());
    EXPECT_FALSE(file.KeptUnread());
    EXPECT_EQ(file.WriteFailure(), "The settings were not saved: the configuration file " +
                                       Path("Pellaro.conf") +
                                       " would be larger than 8 MiB, which the program does not "
                                       "read. The file keeps the settings saved before.");
    EXPECT_EQ(Bytes("Pellaro.conf"), "Games=17\n");
    file.Config().DeleteEntry("Filler");
    file.Config().Write("Games", 9L);
    EXPECT_TRUE(file.Write());
    EXPECT_FALSE(file.TooLarge());
    EXPECT_EQ(Bytes("Pellaro.conf"), "Games=9\n");
}

// The global file completes the user's file and stays out of it, also when it is damaged.
TEST_F(ConfigFiles, TheGlobalFileGivesWhatTheUsersFileLacks) {
    Store("global.conf", "Games=9\nTips=30\nName=J\xFCrgen\nTitle=\xC4\x8C\x61pek\n"
                         "[Window]\n=1\n[Window]\n");
    Store("Pellaro.conf", "Tips=25\n");
    ConfigFile file(Path("Pellaro.conf"), Path("global.conf"));
    EXPECT_EQ(Games(file), 9);
    EXPECT_EQ(readconfigint(file.Config(), "Tips", 20), 25);
    EXPECT_EQ(readconfigtext(file.Config(), "Name", "none"), "none");
    EXPECT_EQ(readconfigtext(file.Config(), "Title", ""), wxString::FromUTF8("\xC4\x8C\x61pek"));
    EXPECT_EQ(file.Notes(), std::vector<wxString>{"The configuration file " + Path("global.conf") +
                                                  ", line 3: the value of \"Name\" is not UTF-8 "
                                                  "text and takes its default."});
    file.Config().Write("Diff", 6L);
    EXPECT_TRUE(file.Write());
    EXPECT_EQ(Bytes("Pellaro.conf"), "Tips=25\nDiff=6\n");
    EXPECT_TRUE(file.DeleteAll());
    EXPECT_FALSE(wxFileExists(Path("Pellaro.conf")));
    EXPECT_EQ(readconfigint(file.Config(), "Tips", 20), 30);
}

mode_t foldermode(const wxString& path) {
    struct stat info {};
    return stat(path.fn_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// As on a fresh account: the configuration folder and its parents do not exist yet.
TEST_F(ConfigFiles, TheMissingFolderIsMadeForTheUserAlone) {
    const wxString path = Path("home/.config/Pellaro.conf");
    {
        ConfigFile file(path, Path("missing.conf"));
        file.Config().Write("Games", 7L);
        EXPECT_TRUE(file.Write());
    }
    EXPECT_EQ(foldermode(Path("home/.config")), 0700u);
    EXPECT_EQ(foldermode(Path("home")), 0700u);
    EXPECT_EQ(Games(ConfigFile(path, Path("missing.conf"))), 7);
}

TEST_F(ConfigFiles, AnExistingFolderKeepsItsMode) {
    ASSERT_TRUE(wxFileName::Mkdir(Path("shared")));
    ASSERT_EQ(chmod(Path("shared").fn_str(), 0755), 0);
    ConfigFile file(Path("shared/Pellaro.conf"), Path("missing.conf"));
    file.Config().Write("Games", 7L);
    EXPECT_TRUE(file.Write());
    EXPECT_EQ(foldermode(Path("shared")), 0755u);
}

// The user's file is replaced as every file the program saves, so the temporary file of a killed
// save beside it goes; and only when this instance changed it, so what another instance stored
// meanwhile stays when this one changed nothing.
TEST_F(ConfigFiles, TheFileIsReplacedSafelyAndOnlyWhenChanged) {
    Store("Pellaro.conf", "Games=7\n");
    Store("Pellaro.conf.pellaro-a1B2c3.tmp", "left by a killed save");
    Store("Pellaro.conf.bak", "the user's");
    const wxDateTime earlier = wxDateTime::Now() - wxTimeSpan::Minutes(2);
    ASSERT_TRUE(
        wxFileName(Path("Pellaro.conf.pellaro-a1B2c3.tmp")).SetTimes(nullptr, &earlier, nullptr));
    {
        ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
        Store("Pellaro.conf", "Games=9\n");
        file.Config().Write("Games", 7L);
        EXPECT_TRUE(file.Write());
        EXPECT_EQ(Bytes("Pellaro.conf"), "Games=9\n");
        file.Config().Write("Tips", 30L);
        EXPECT_TRUE(file.Write());
    }
    EXPECT_EQ(Bytes("Pellaro.conf"), "Games=7\nTips=30\n");
    wxArrayString names;
    wxDir::GetAllFiles(Path(""), &names);
    names.Sort();
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
              (std::vector<wxString>{Path("Pellaro.conf"), Path("Pellaro.conf.bak")}));
}

// A user's file that is a symbolic link, as tools that keep a user's settings in one folder make
// it, stays a link: the file it names gets the settings and keeps its mode. A link to a file not
// yet made makes it; a link into a folder that is missing fails the write and makes nothing.
TEST_F(ConfigFiles, AUsersFileBehindALinkIsWrittenThroughTheLink) {
    ASSERT_TRUE(wxFileName::Mkdir(Path("dotfiles")));
    Store("dotfiles/Pellaro.conf", "Games=9\n");
    ASSERT_EQ(chmod(Path("dotfiles/Pellaro.conf").fn_str(), 0600), 0);
    ASSERT_EQ(symlink("dotfiles/Pellaro.conf", Path("Pellaro.conf").fn_str()), 0);
    ASSERT_EQ(symlink("dotfiles/missing.conf", Path("dangling.conf").fn_str()), 0);
    ASSERT_EQ(symlink("gone/missing.conf", Path("nowhere.conf").fn_str()), 0);
    {
        ConfigFile file(Path("Pellaro.conf"), Path("missing.conf"));
        EXPECT_EQ(Games(file), 9);
        file.Config().Write("Games", 7L);
        EXPECT_TRUE(file.Write());
        ConfigFile made(Path("dangling.conf"), Path("missing.conf"));
        made.Config().Write("Games", 8L);
        EXPECT_TRUE(made.Write());
        ConfigFile nowhere(Path("nowhere.conf"), Path("missing.conf"));
        nowhere.Config().Write("Games", 7L);
        EXPECT_FALSE(nowhere.Write());
        EXPECT_EQ(nowhere.Error(), ENOENT);
    }
    EXPECT_TRUE(
        wxFileName::Exists(Path("Pellaro.conf"), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_TRUE(
        wxFileName::Exists(Path("dangling.conf"), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_EQ(Bytes("dotfiles/Pellaro.conf"), "Games=7\n");
    EXPECT_EQ(Bytes("dotfiles/missing.conf"), "Games=8\n");
    EXPECT_EQ(foldermode(Path("dotfiles/Pellaro.conf")), 0600u);
    wxArrayString names;
    wxDir::GetAllFiles(Path("dotfiles"), &names);
    EXPECT_EQ(names.size(), 2u);
    EXPECT_FALSE(wxDirExists(Path("gone")));
}

TEST_F(ConfigFiles, AFolderThatCannotBeMadeFailsTheWrite) {
    Store("plain", "");
    ConfigFile file(Path("plain/.config/Pellaro.conf"), Path("missing.conf"));
    file.Config().Write("Games", 7L);
    EXPECT_FALSE(file.Write());
}

// A failed write keeps the system's reason for the message: a folder that cannot be made, a folder
// or a FIFO in the file's place or at the end of its link, a link to a file not yet made that
// cannot be made in its write-protected folder.
TEST_F(ConfigFiles, AFailedWriteKeepsTheSystemsReason) {
    Store("plain", "");
    ASSERT_TRUE(wxFileName::Mkdir(Path("folder.conf")));
    ASSERT_TRUE(wxFileName::Mkdir(Path("protected"), 0555));
    ASSERT_EQ(symlink("protected/missing.conf", Path("link.conf").fn_str()), 0);
    ASSERT_TRUE(makespecialfile(Path("fifo.conf").ToStdString(), SpecialFile::fifo));
    ASSERT_EQ(symlink("fifo.conf", Path("tofifo.conf").fn_str()), 0);
    ASSERT_EQ(symlink("folder.conf", Path("tofolder.conf").fn_str()), 0);
    const ObeyedPermissions obeyed;
    struct Case {
        const char* name;
        int error;
        const char* reason;
    };
    for (const Case& c : {Case{"plain/.config/Pellaro.conf", ENOTDIR, "The folder was not found."},
                          Case{"folder.conf", EISDIR, "The name is that of a folder."},
                          Case{"tofolder.conf", EISDIR, "The link leads to a folder."},
                          Case{"fifo.conf", ERROR_FIFO, "The name is that of a named pipe (FIFO)."},
                          Case{"tofifo.conf", ERROR_FIFO, "The link leads to a named pipe (FIFO)."},
                          Case{"link.conf", EACCES, "The folder is write-protected."}}) {
        ConfigFile file(Path(c.name), Path("missing.conf"));
        file.Config().Write("Games", 7L);
        EXPECT_FALSE(file.Write()) << c.name;
        EXPECT_EQ(file.Error(), c.error) << c.name;
        EXPECT_EQ(file.WriteFailure(), "The settings were not saved: the configuration file could "
                                       "not be written.\n\nFile: " +
                                           Path(c.name) + "\nReason: " + c.reason)
            << c.name;
    }
    EXPECT_TRUE(wxDirExists(Path("folder.conf")));
    EXPECT_EQ(fileidentity(Path("fifo.conf").ToStdString()).mode & S_IFMT, S_IFIFO);
    EXPECT_FALSE(wxFileExists(Path("protected/missing.conf")));
}

// What is no regular file, in the user's file's place, at the end of its link or in the global
// file's place, is not read (a FIFO without a writer would hold the start): its values take their
// defaults, and the notes tell why.
TEST_F(ConfigFiles, WhatIsNoRegularFileIsNotReadButNoted) {
    Store("global.conf", "Games=9\n");
    for (const SpecialFileKind& c : specialFileKinds) {
        SCOPED_TRACE(c.name);
        if (c.kind == SpecialFile::device && !maymakedevices())
            continue;
        ASSERT_TRUE(makespecialfile(Path("thing.conf").ToStdString(), c.kind));
        ASSERT_EQ(symlink("thing.conf", Path("link.conf").fn_str()), 0);
        for (const wxString& path : {Path("thing.conf"), Path("link.conf")}) {
            const ConfigFile file(path, Path("global.conf"));
            EXPECT_EQ(Games(file), 9) << path;
            const wxString reason =
                path.EndsWith("link.conf") ? "The link leads to " : "The name is that of ";
            EXPECT_EQ(file.Notes(),
                      std::vector<wxString>{"The configuration file " + path + " was not read. " +
                                            reason + c.name + "."});
            EXPECT_FALSE(file.KeptUnread());
        }
        Store("user.conf", "Games=7\n");
        const ConfigFile file(Path("user.conf"), Path("link.conf"));
        EXPECT_EQ(Games(file), 7);
        EXPECT_EQ(file.Notes(),
                  std::vector<wxString>{"The configuration file " + Path("link.conf") +
                                        " was not read. The link leads to " + c.name + "."});
        wxRemoveFile(Path("link.conf"));
        if (c.kind == SpecialFile::folder)
            wxRmdir(Path("thing.conf"));
        else
            wxRemoveFile(Path("thing.conf"));
    }
}

// A folder, a FIFO, a socket or a device in the file's place is no configuration that
// "pellaro -c" deletes: it stays, the deletion fails with what it is, and the values read stay.
TEST_F(ConfigFiles, WhatIsNoRegularFileInTheFilesPlaceIsNotDeleted) {
    Store("global.conf", "Games=9\n");
    const struct {
        SpecialFile kind;
        int error;
        const char* reason;
    } cases[] = {
        {SpecialFile::folder, EISDIR, "The name is that of a folder."},
        {SpecialFile::fifo, ERROR_FIFO, "The name is that of a named pipe (FIFO)."},
        {SpecialFile::socket, ERROR_SOCKET, "The name is that of a socket."},
        {SpecialFile::device, ERROR_DEVICE, "The name is that of a device."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        if (c.kind == SpecialFile::device && !maymakedevices())
            continue;
        const std::string path = Path(wxString::Format("thing%d.conf", c.error)).ToStdString();
        ASSERT_TRUE(makespecialfile(path, c.kind));
        const FileIdentity thing = fileidentity(path);
        ConfigFile file(path, Path("global.conf"));
        file.Config().Write("Games", 7L);
        EXPECT_FALSE(file.DeleteAll());
        EXPECT_EQ(file.Error(), c.error);
        EXPECT_EQ(file.DeleteFailure(),
                  "Error deleting the config file\n\nFile: " + path + "\nReason: " + c.reason);
        EXPECT_EQ(Games(file), 7);
        EXPECT_EQ(fileidentity(path), thing);
    }
}

// A link in the file's place is what "pellaro -c" deletes, whatever it leads to: a link that leads
// nowhere or round in a circle goes as a link to a file does, and the next start reads the
// defaults. What a link names stays.
TEST_F(ConfigFiles, ALinkInTheFilesPlaceIsDeletedAndWhatItNamesStays) {
    Store("global.conf", "Games=9\n");
    Store("real.conf", "Games=7\n");
    ASSERT_TRUE(makespecialfile(Path("fifo").ToStdString(), SpecialFile::fifo));
    ASSERT_EQ(symlink("circle.conf", Path("round.conf").fn_str()), 0);
    const struct {
        const char* name;
        const char* contents;
        int games; // as read before the deletion
    } cases[] = {
        {"tofile.conf", "real.conf", 7},
        {"dangling.conf", "missing.conf", 9},
        {"circle.conf", "round.conf", 9},
        {"tofifo.conf", "fifo", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(symlink(c.contents, Path(c.name).fn_str()), 0);
        ConfigFile file(Path(c.name), Path("global.conf"));
        EXPECT_EQ(Games(file), c.games);
        EXPECT_TRUE(file.DeleteAll());
        EXPECT_FALSE(
            wxFileName::Exists(Path(c.name), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
        EXPECT_EQ(Games(file), 9);
        EXPECT_EQ(Games(ConfigFile(Path(c.name), Path("global.conf"))), 9);
    }
    EXPECT_EQ(Bytes("real.conf"), "Games=7\n");
    EXPECT_EQ(fileidentity(Path("fifo").ToStdString()).mode & S_IFMT, S_IFIFO);
    EXPECT_TRUE(
        wxFileName::Exists(Path("round.conf"), wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
}

} // namespace
