#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "cmn/core/cmnconfig.h"

namespace {

wxFileConfig configfrom(const wxString& text) {
    wxStringInputStream in(text);
    return wxFileConfig(in);
}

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
                    SplitCase{"FiveEqualValues", "2,2,2,2,2", 5, true, {2, 2, 2, 2, 2}},
                    SplitCase{"FiveValuesFromZero", "0,1,2,3,4", 5, true, {0, 1, 2, 3, 4}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(ConfigValues, MissingOrUnparsableTakesTheDefaultAndRangesClamp) {
    wxFileConfig config = configfrom("A=25\nB=abc\nC= 7 \nD=-3\nE=\n");
    EXPECT_EQ(readconfiglong(config, "A", 1), 25);
    EXPECT_EQ(readconfiglong(config, "B", 1), 1);
    EXPECT_EQ(readconfiglong(config, "C", 1), 7);
    EXPECT_EQ(readconfiglong(config, "E", 4), 4);
    EXPECT_EQ(readconfiglong(config, "Missing", 4), 4);
    EXPECT_EQ(readconfigclamped(config, "A", 13, 2, 20), 20);
    EXPECT_EQ(readconfigclamped(config, "D", 13, 2, 20), 2);
    EXPECT_EQ(readconfigclamped(config, "B", 13, 2, 20), 13);
}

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

} // namespace
