// Stored configurations in, the configuration written at exit out, key by key.
#include <gtest/gtest.h>

#include <map>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "cmn/core/cmnconfig.h"
#include "cmn/core/pdfformat.h"
#include "tests/casename.h"
#include "tests/freshconfig.h"
#include "tests/wxprint.h"
#include "vrt/model/document/docdefaults.h"

namespace {

using Keys = std::map<wxString, wxString>;
const Keys& freshKeys = freshConfigKeys;

// What the application does with the configuration between start-up and exit.
struct RoundTrip {
    ShellSettings shell;
    CalculatorConfig calculator;
    Keys written;
    // The map sorts its keys, so the order in which they were written has to be kept separately.
    std::vector<wxString> order;
};

// The steps depend on each other. The shell is read first because its stored version decides how
// the settings word is read, and the calculator needs both that version and the word as read. On
// the way out the word is packed from the shell and the calculator's settings together, so both
// must be complete by then.
RoundTrip readandwrite(const wxString& stored) {
    wxStringInputStream in(stored);
    wxFileConfig config(in);
    // Without this a stored path such as /tmp/$x.vrx could have $x replaced from the environment
    // while it is read.
    config.SetExpandEnvVars(false);
    RoundTrip trip;
    PDFFORMAT pdf;
    readpdfformat(config, &pdf);
    trip.shell.Read(config);
    trip.shell.TakeSettingsWord(readsettingsword(config, trip.shell.iStoredVersion));
    trip.calculator.Read(config, trip.shell.iStoredVersion, trip.shell.ulSettingsAsRead);

    // The output starts from an empty configuration, so a key found in it was put there by the
    // writers and not carried over from the input.
    wxStringInputStream empty("");
    wxFileConfig out(empty);
    trip.calculator.Write(out);
    trip.shell.Write(out, PackSettings(trip.shell, trip.calculator.settings));
    writepdfformat(out, &pdf);
    wxStringOutputStream text;
    out.Save(text);
    for (const wxString& line : wxSplit(text.GetString(), '\n')) {
        if (line.empty())
            continue;
        const wxString key = line.BeforeFirst('=');
        // The value is read back through the configuration and not cut from the text line, because
        // wxFileConfig quotes and escapes values in the file, for instance those with leading
        // spaces.
        trip.written[key] = out.Read(key, "");
        trip.order.push_back(key);
    }
    return trip;
}

// Takes the keys by value, so the shared fresh keys stay unchanged while the copy gets the changes
// of one case.
Keys with(Keys keys, const Keys& changes) {
    for (const auto& [key, value] : changes)
        keys[key] = value;
    return keys;
}

struct StoredCase {
    const char* name;
    const char* stored;
    Keys changes; // against the fresh keys
};

class StoredConfiguration : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredConfiguration, IsWrittenBackAsExpected) {
    const StoredCase& c = GetParam();
    // Whole maps are compared, so a missing or additional key fails as well as a wrong value. No
    // case lists Version as a change: the version written is that of the fresh keys, whatever
    // version was stored.
    EXPECT_EQ(readandwrite(c.stored).written, with(freshKeys, c.changes));
}

// Condition texts hold two hex digits a value: in 1234567890AB the last three, from 78 (120) up,
// exceed 100 percent and become 64, which is 100. A list that cannot be read falls back as a
// whole, while a readable value out of range is clamped alone: limits 9,0,4,5,1 with 4 games
// become 4,0,4,4,1. Settings 16595 is the fresh 16531 plus 64, bit 6, which turns on the count
// form. Old Tilts values are converted, 50 to 10 and 1 to 2, unless Tilts217 is present.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredConfiguration,
    testing::Values(
        StoredCase{"Fresh", "", {}},
        StoredCase{"CurrentVersionKeepsItsValues",
                   "Version=2170\nSettings=16531\nGames=7\nTips=300\nTipsPerPage=3\nTries=9\n"
                   "Tilts217=55\nDiff=12\nExtraTilts217=0\nSort=2\nSortoptions=3,1,2,0\n0forX=3\n"
                   "Display=5\nTicketformat=/tmp/$x.vrx\nConditionsEnabled=5\n"
                   "ConditionsDuplicate=3\nConditions1X2=\" 1 2 3 4 5 6\"\n"
                   "ConditionsLimits=1,2,3,4,5\nConditionsOrder=4,3,2,1,0\nPoolingEnabled=1\n"
                   "PoolingMatches=7\nPoolingFloatingMatches=1\nPoolingHeuristic=4\n"
                   "Language=de\nHelpLanguage=en\nTextFileImport=310\n",
                   {{"Games", "7"},
                    {"Tips", "300"},
                    {"TipsPerPage", "3"},
                    {"Tries", "9"},
                    {"Tilts217", "55"},
                    {"Diff", "12"},
                    {"ExtraTilts217", "0"},
                    {"Sort", "2"},
                    {"Sortoptions", "3,1,2,0"},
                    {"0forX", "3"},
                    {"Display", "5"},
                    {"Ticketformat", "/tmp/$x.vrx"},
                    {"ConditionsEnabled", "5"},
                    {"ConditionsDuplicate", "3"},
                    {"Conditions1X2", " 1 2 3 4 5 6"},
                    {"ConditionsLimits", "1,2,3,4,5"},
                    {"ConditionsOrder", "4,3,2,1,0"},
                    {"PoolingEnabled", "1"},
                    {"PoolingMatches", "7"},
                    {"PoolingFloatingMatches", "1"},
                    {"PoolingHeuristic", "4"},
                    {"Language", "de"},
                    {"HelpLanguage", "en"},
                    {"TextFileImport", "310"}}},
        StoredCase{"OutOfRangeValuesAreClamped",
                   "Version=2170\nGames=1\nTips=0\nTipsPerPage=15\nTries=0\nTilts217=500\n"
                   "Diff=-4\nExtraTilts217=101\nSort=3\n0forX=9\nConditionsEnabled=33\n"
                   "ConditionsDuplicate=-5\n",
                   {{"Games", "2"},
                    {"Tips", "1"},
                    {"TipsPerPage", "14"},
                    {"Tries", "1"},
                    {"Tilts217", "100"},
                    {"Diff", "0"},
                    {"ExtraTilts217", "100"},
                    {"Sort", "2"},
                    {"0forX", "4"},
                    {"ConditionsEnabled", "0"},
                    {"ConditionsDuplicate", "0"}}},
        // A new document holds no more lines than a calculation makes.
        StoredCase{"GamesAboveTwentyAndTipCountsAboveACalculationsLines",
                   "Version=2170\nGames=25\nTips=2147483647\n",
                   {{"Games", "20"}, {"Tips", "10000"}}},
        StoredCase{
            "TheLinesOfACalculationAreKept", "Version=2170\nTips=10000\n", {{"Tips", "10000"}}},
        StoredCase{"MalformedTextsTakeTheirDefaults",
                   "Version=2170\nGames=abc\nSortoptions=1,2\nConditionsLimits=1,2,3,4\n"
                   "ConditionsOrder=0,1,2,3,3\nConditions1X2=zz\nConditionsProbability=12345\n"
                   "Settings=oops\n",
                   {}},
        // A value that its key cannot hold takes the key's default, in whole: none is read in
        // part, clamped from beyond the key's type, or kept as it stood.
        StoredCase{"NumbersBeyondTheirTypeTakeTheirDefaults",
                   "Version=2170\nSettings=4294967296\nDisplay=-2147483649\nGames=99999999999\n"
                   "Tips=2147483648\nTilts217=4294967298\nPoolingEnabled=4294967296\n"
                   "PoolingMatches=4294967297\nConditionsDuplicate=-4294967296\n",
                   {}},
        StoredCase{"NumbersFollowedByTextTakeTheirDefaults",
                   "Version=2170\nSettings=16595 bits\nDisplay=5 rows\nTipsPerPage=3x\n",
                   {}},
        StoredCase{"ListsHoldingNoValueTakeTheirDefaults",
                   "Version=2170\nConditions1X2=-2147483649\n"
                   "ConditionsFavorites=\" 1 2 3 4 5 6 7\"\nConditionsProbability=-7F-7F\n"
                   "Sortoptions=4294967296,1,1,0\nConditionsLimits=3,3,3,3,2147483648\n"
                   "ConditionsOrder=4294967296,3,2,1,0\n",
                   {}},
        StoredCase{"ConditionValuesBeyondTheirFormTakeTheirDefaultsOneByOne",
                   "Version=2170\nConditions1X2=1234567890AB\nConditionsFavorites=\" 1 2 3 4 5 "
                   "6\"\nConditionsProbability=3E8 32\n",
                   {{"Conditions1X2", "123456646464"},
                    {"ConditionsFavorites", " 1 2 3 4 5 6"},
                    {"ConditionsProbability", " 64 32"}}},
        StoredCase{"SortOptionsAreClampedOneByOne",
                   "Version=2170\nSortoptions=7,5,9,3\n",
                   {{"Sortoptions", "5,1,3,0"}}},
        StoredCase{
            "ConditionLimitsClampToTheMatches",
            "Version=2170\nGames=4\nConditionsLimits=9,0,4,5,1\nConditionsOrder=9,1,2,3,0\n",
            {{"Games", "4"}, {"ConditionsLimits", "4,0,4,4,1"}, {"ConditionsOrder", "4,1,2,3,0"}}},
        StoredCase{"PoolingFloatingMatchesClampToThePooledOnes",
                   "Version=2170\nPoolingMatches=7\nPoolingFloatingMatches=9\n",
                   {{"PoolingMatches", "7"}, {"PoolingFloatingMatches", "2"}}},
        StoredCase{"PooledMatchesBeyondTheGamesDoNotCount",
                   "Version=2170\nGames=2\nPoolingMatches=12\nPoolingFloatingMatches=5\n",
                   {{"Games", "2"}, {"PoolingMatches", "12"}, {"PoolingFloatingMatches", "0"}}},
        StoredCase{"Version2121LowersOldTriesAndTakesOldLimits",
                   "Version=2121\nSettings=1\nTilts=50\nExtraTilts=7\nConditionsLimit=3\n"
                   "ConditionsLimits=5,5,5,5,5\nConditionsOrder=4,3,2,1,0\n",
                   {{"Tilts217", "10"},
                    {"ExtraTilts217", "7"},
                    {"ConditionsLimits", "3,3,3,3,3"},
                    {"Settings", wxString::Format("%u", 1u | (1u << 7) | (1u << 14))}}},
        StoredCase{"Version2149SetsOnlyTheExportBit",
                   "Version=2149\nSettings=1\n",
                   {{"Settings", wxString::Format("%u", 1u | (1u << 14))}}},
        StoredCase{"NewKeysWinOverOldOnes",
                   "Version=2160\nTilts217=1\nTilts=50\nExtraTilts217=3\nExtraTilts=99\n",
                   {{"Tilts217", "2"}, {"ExtraTilts217", "3"}}},
        StoredCase{"OldTriesAboveTheOldRangeAreClampedFirst",
                   "Version=2000\nTilts=1\nExtraTilts=20000\n",
                   {{"Tilts217", "2"}}},
        StoredCase{"SettingsKeepsUnknownBitsAndClearsEightToEleven",
                   "Version=2170\nSettings=4294967231\n", // all bits but 6 (the count form)
                   {{"Settings", wxString::Format("%u", 0xFFFFFFBFu & ~0xF00u)}}},
        // Other writers store the word as a signed 32-bit int: -65 is all bits but 6.
        StoredCase{"ASignedSettingsWordKeepsItsBits",
                   "Version=2170\nSettings=-65\n",
                   {{"Settings", wxString::Format("%u", 0xFFFFFFBFu & ~0xF00u)}}},
        StoredCase{"CountFormReadsHexCountsAndPerMille",
                   "Version=2170\nSettings=16595\nConditions1X2=\" 1 2 3 4 5 6\"\n"
                   "ConditionsFavorites=\" E 0 0 0 0 0\"\nConditionsProbability=\" C83E8\"\n",
                   {{"Settings", "16595"},
                    {"Conditions1X2", " 1 2 3 4 5 6"},
                    {"ConditionsFavorites", " 0 0 0 0 0 0"},
                    {"ConditionsProbability", " C83E8"}}},
        StoredCase{"CountFormWithoutStoredValues",
                   "Version=2170\nSettings=16595\n",
                   {{"Settings", "16595"},
                    {"Conditions1X2", " 0 0 0 0 0 0"},
                    {"ConditionsFavorites", " 0 0 0 0 0 0"},
                    {"ConditionsProbability", "  03E8"}}}),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

TEST(StoredConfiguration, FreshKeysAreWrittenInTheirOrder) {
    // The sequence follows the calls in readandwrite: first the calculator's keys, then those of
    // the shell with the packed Settings word, and last the PDF format. Changing the order of
    // those calls changes this list, even though the map comparison above would still pass.
    const std::vector<wxString> expected = {"Games",
                                            "Tips",
                                            "TipsPerPage",
                                            "Tries",
                                            "Tilts217",
                                            "Diff",
                                            "ExtraTilts217",
                                            "Sort",
                                            "Sortoptions",
                                            "0forX",
                                            "Display",
                                            "Ticketformat",
                                            "ConditionsEnabled",
                                            "ConditionsDuplicate",
                                            "Conditions1X2",
                                            "ConditionsFavorites",
                                            "ConditionsProbability",
                                            "ConditionsLimits",
                                            "ConditionsOrder",
                                            "PoolingEnabled",
                                            "PoolingMatches",
                                            "PoolingFloatingMatches",
                                            "PoolingHeuristic",
                                            "Version",
                                            "Language",
                                            "HelpLanguage",
                                            "Settings",
                                            "PdfPapersize",
                                            "PdfMargins",
                                            "PdfUnsupported",
                                            "PdfSecurity",
                                            "PdfInfo0",
                                            "PdfInfo1",
                                            "PdfInfo2",
                                            "PdfInfo3",
                                            "PdfFH",
                                            "PdfContent"};
    EXPECT_EQ(readandwrite("").order, expected);
}

TEST(StoredConfiguration, OldTriesLeaveUpdateNotes) {
    const RoundTrip trip = readandwrite("Version=2121\nTilts=50\nExtraTilts=11\n");
    // Note 0 belongs to Tilts and note 1 to ExtraTilts. Both values exceed 10 and are lowered to
    // it, and the text names the value before and after.
    EXPECT_EQ(trip.calculator.astrUpdateNotes[0],
              "Default Options - 'Unsuccessful Tries': Value updated from 50 to 10");
    EXPECT_EQ(trip.calculator.astrUpdateNotes[1],
              "Default Options - 'Extra Tries': Value updated from 11 to 10");
    // A stored value of exactly 10 needs no change and leaves its note empty.
    EXPECT_TRUE(readandwrite("Version=2121\nTilts=10\n").calculator.astrUpdateNotes[0].empty());
}

TEST(StoredConfiguration, TipStyleIsKeptAsRead) {
    RoundTrip trip =
        readandwrite(wxString::Format("Version=2170\nSettings=%u\n", 16531u | (7u << 16)));
    // The style sits in the settings word from bit 16 upwards: 7 << 16 is read as 7, and packing
    // puts it back in the same place beside the unchanged 16531.
    EXPECT_EQ(trip.calculator.settings.iTipStyle, 7);
    EXPECT_EQ(trip.written["Settings"], wxString::Format("%u", 16531u | (7u << 16)));
}

TEST(ConditionForms, SwitchingToTheCountFormConvertsPairsAndLimits) {
    RoundTrip trip = readandwrite("Version=2170\n");
    CalculatorConfig& calculator = trip.calculator;
    // Only the settings change here; the defaults are still held in the percent form in which they
    // were read. Write sees the difference and converts them, so the flag can be switched without
    // touching the stored numbers.
    calculator.settings.bCondAsCounts = true;
    wxStringInputStream empty("");
    wxFileConfig out(empty);
    calculator.Write(out);
    EXPECT_EQ(out.Read("Conditions1X2", ""), " 0 0 0 0 0 0");
    // Three characters a value: two spaces and 0 for the minimum, then 3E8 for 1000 per mille,
    // which together leave the probability unlimited.
    EXPECT_EQ(out.Read("ConditionsProbability", ""), "  03E8");
}

TEST(ConditionForms, SwitchingToThePercentFormConvertsPairs) {
    // 13 matches in the count form: w = 13/3, a = 2 gives 53.8 -> 54; b = 4 gives 54.5 -> 54.
    RoundTrip trip = readandwrite("Version=2170\nSettings=16595\nConditions1X2=\" 2 4 0 0 9 9\"\n");
    trip.calculator.settings.bCondAsCounts = false;
    wxStringInputStream empty("");
    wxFileConfig out(empty);
    trip.calculator.Write(out);
    // Hex 36 is 54 and 64 is 100. The pair 0 and 0 sets no limit and becomes 100 and 100. The pair
    // 9 and 9 becomes 0 and 0: a minimum of 9 is above the average of 4.33, and a maximum of 13 -
    // 9 = 4 is below it, so neither leaves room around the average.
    EXPECT_EQ(out.Read("Conditions1X2", ""), "36366464 0 0");
}

struct LimitCase {
    bool heldInPerMille;
    int min, max;
    // The limits expected in the form opposite to heldInPerMille.
    int wantedMin, wantedMax;
};

class ProbabilityLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(ProbabilityLimits, ConvertBetweenForms) {
    const LimitCase& c = GetParam();
    CalculatorConfig calculator;
    calculator.defaults.bCondAsCounts = c.heldInPerMille;
    calculator.defaults.iProbMin = c.min;
    calculator.defaults.iProbMax = c.max;
    // Asks for the form in which the values are not held, which forces a conversion. The defaults
    // are set directly, so no stored configuration takes part.
    EXPECT_EQ(calculator.GetDefaultProbabilityLimits(!c.heldInPerMille),
              (std::array<int, 2>{c.wantedMin, c.wantedMax}));
    // In their own form the limits come back untouched, without rounding or clamping.
    EXPECT_EQ(calculator.GetDefaultProbabilityLimits(c.heldInPerMille),
              (std::array<int, 2>{c.min, c.max}));
}

// The numbers fit a centre band of 395 to 405 on a scale of 250 to 500. From per mille, 300 gives
// (395 - 300) * 100 / 145 = 65.5, so 66. Back again, 395 - 66 * 1.45 = 299.3 gives 299, so a round
// trip can shift a limit by 1. Slider 100 stands for no limit and becomes 0 or 1000, not the ends
// 250 and 500. Slider 50 gives 322.5 and 452.5, which are rounded up to 323 and 453.
INSTANTIATE_TEST_SUITE_P(
    Values, ProbabilityLimits,
    testing::Values(LimitCase{true, 300, 1000, 66, 100}, LimitCase{false, 66, 100, 299, 1000},
                    LimitCase{true, 250, 405, 100, 0}, LimitCase{true, 395, 500, 0, 100},
                    LimitCase{true, 394, 406, 1, 1}, // (395-394)*100/145 = 0 r 100; 100/95 = 1 r 5
                    LimitCase{true, 0, 1000, 100, 100}, LimitCase{false, 100, 100, 0, 1000},
                    LimitCase{false, 0, 0, 395, 405}, LimitCase{false, 50, 50, 323, 453}),
    [](const testing::TestParamInfo<LimitCase>& info) {
        const LimitCase& c = info.param;
        // The form goes into the name with both limits, so the same pair of numbers could appear
        // in either form without a clash of test names.
        return (c.heldInPerMille ? "PerMille" : "Percent") + numbersname(std::array{c.min, c.max});
    });

} // namespace
