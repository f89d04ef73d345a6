// The settings of the More Options window without the window: the representation and colour
// style held in the settings word, the chosen values stored apart from the values in force, and
// the configuration written at exit and read at the next start.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "tests/wxprint.h"
#include "vrt/model/settings/moresettings.h"

namespace {

// What one run of the program holds: read from a configuration, written back at exit.
struct ProgramRun {
    ShellSettings shell;
    CalculatorConfig calculator;

    // The order matters: shell.Read supplies the stored version needed to read the settings word,
    // and calculator.Read takes both the version and the word as read from the shell. The
    // configuration comes from a string, so no file is touched.
    explicit ProgramRun(const wxString& stored) {
        wxStringInputStream in(stored);
        const wxFileConfig config(in);
        shell.Read(config);
        shell.TakeSettingsWord(readsettingsword(config, shell.iStoredVersion));
        calculator.Read(config, shell.iStoredVersion, shell.ulSettingsAsRead);
    }

    // The word is put together from both objects, because its bits are divided between the shell
    // and the calculator settings.
    uint32_t Chosen() const { return PackSettings(shell, calculator.settings); }

    wxString Written() const {
        // Writing starts from an empty configuration, so the next run can find nothing but what
        // the two Write calls put there.
        wxStringInputStream empty("");
        wxFileConfig out(empty);
        calculator.Write(out);
        shell.Write(out, Chosen());
        wxStringOutputStream text;
        out.Save(text);
        return text.GetString();
    }
};

// index must lie between 0 and 31. The unsigned one makes bit(31) well defined.
constexpr uint32_t bit(int index) {
    return uint32_t{1} << index;
}

TEST(MoreSettings, RepresentationIsTwiceBit12PlusBit13) {
    struct Case {
        int representation;
        uint32_t bits;
    };
    for (const Case& c :
         {Case{0, 0}, Case{1, bit(13)}, Case{2, bit(12)}, Case{3, bit(12) | bit(13)}}) {
        SCOPED_TRACE(c.representation);
        // The other bits of the word stay as they are.
        const uint64_t others = DEFAULT_SETTINGS_WORD | bit(24) | (uint64_t{5} << 16);
        // Both bits are set beforehand, so representation 0 shows that they are cleared and not
        // merely left alone. The comparison with others also requires that DEFAULT_SETTINGS_WORD
        // has neither bit 12 nor bit 13.
        const uint64_t word = withrepresentation(others | bit(12) | bit(13), c.representation);
        EXPECT_EQ(word, others | c.bits);
        EXPECT_EQ(representationof(word), c.representation);
    }
}

TEST(MoreSettings, OnlyAutumnIsKeptEveryOtherStoredStyleIsSummer) {
    struct Case {
        uint64_t stored;
        int shown;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{15, 0}, Case{17, 1}}) {
        SCOPED_TRACE(c.stored);
        // The style takes the four bits 16 to 19. Stored 17 is cut to 17 & 15 = 1 and so counts as
        // autumn, while 15 fills the field and shows as summer.
        const uint64_t word = bit(12) | bit(20) | ((c.stored & 0xF) << 16);
        EXPECT_EQ(tipstyleof(word), c.shown);
    }
    // The whole field is replaced, 15 by 1, and the neighbours just above and below it, bits 20
    // and 15, are left untouched.
    EXPECT_EQ(withtipstyle(uint64_t{0xF} << 16 | bit(20), 1), uint64_t{1} << 16 | bit(20));
    EXPECT_EQ(withtipstyle(uint64_t{1} << 16 | bit(15), 0), bit(15));
}

// The settings marked "*)" change what is written at exit; the running program keeps what it
// read at start-up until the next start.
TEST(MoreSettings, SettingsForTheNextStartChangeOnlyTheChosenValue) {
    // The lambdas capture nothing, so they convert to plain function pointers. One reads the value
    // the run works with, the other the value that will be written.
    struct Case {
        int bit;
        bool (*inForce)(const ProgramRun&);
        bool (*chosen)(const ProgramRun&);
    };
    const Case cases[] = {
        {0, [](const ProgramRun& r) { return r.shell.bMenuBitmapsAtStart; },
         [](const ProgramRun& r) { return r.shell.bMenuBitmaps; }},
        {2, [](const ProgramRun& r) { return r.calculator.settings.bFixedStartAtStart; },
         [](const ProgramRun& r) { return r.calculator.settings.bFixedStart; }},
        {3, [](const ProgramRun& r) { return r.shell.bMultiDocAtStart; },
         [](const ProgramRun& r) { return r.shell.bMultiDoc; }},
        {6, [](const ProgramRun& r) { return r.calculator.defaults.bCondAsCounts; },
         [](const ProgramRun& r) { return r.calculator.settings.bCondAsCounts; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        // 16531 has bits 0, 1, 4, 7 and 14 set, so the flip clears bit 0 but sets bits 2, 3 and 6.
        // Both directions are covered.
        ProgramRun first("Version=2170\nSettings=16531\n");
        const bool before = c.inForce(first);
        // The exclusive or changes a single bit of the packed word; storing it back must leave the
        // value in force alone.
        storechosensettings(first.Chosen() ^ bit(c.bit), first.shell, first.calculator.settings);
        EXPECT_EQ(c.inForce(first), before);
        EXPECT_EQ(c.chosen(first), !before);
        EXPECT_EQ(first.Chosen(), 16531u ^ bit(c.bit));

        // Writing and reading again stands for exit and next start, where the chosen value becomes
        // the one in force.
        const ProgramRun next(first.Written());
        EXPECT_EQ(c.inForce(next), !before) << "in force from the next start";
    }
}

TEST(MoreSettings, SettingsThatTakeEffectAtOnceAreStoredAndWritten) {
    struct Case {
        int bit;
        bool (*value)(const ProgramRun&);
    };
    const Case cases[] = {
        {5, [](const ProgramRun& r) { return r.calculator.settings.bNoProgress; }},
        {7, [](const ProgramRun& r) { return r.calculator.settings.bComplianceAtOnce; }},
        {12, [](const ProgramRun& r) { return r.calculator.settings.bTipsAsClasses; }},
        {13, [](const ProgramRun& r) { return r.calculator.settings.bTipsColoured; }},
        {14, [](const ProgramRun& r) { return r.calculator.settings.bExportSorted; }},
        {16, [](const ProgramRun& r) { return r.calculator.settings.iTipStyle == 1; }},
        {20, [](const ProgramRun& r) { return r.calculator.settings.bPoolingNoTimeLimit; }},
        {24, [](const ProgramRun& r) { return r.shell.bDecimalComma; }},
    };
    // For bit 16, the lowest bit of the style field, the flip takes the style from 0 to 1. Bits 7
    // and 14 are set in 16531 and are cleared by the flip; the rest are set by it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        ProgramRun run("Version=2170\nSettings=16531\n");
        const bool before = c.value(run);
        storechosensettings(run.Chosen() ^ bit(c.bit), run.shell, run.calculator.settings);
        // The running program sees the new value without a restart, unlike the settings of the
        // test above.
        EXPECT_EQ(c.value(run), !before);
        EXPECT_EQ(c.value(ProgramRun(run.Written())), !before);
    }
}

// Bits of the stored word that no setting uses go back as they were read.
TEST(MoreSettings, UnusedBitsOfTheStoredWordSurvive) {
    // Bits 25 and 31 belong to no setting. Bit 31 makes the number too large for a signed int,
    // hence %u in the format.
    const uint32_t stored = 16531 | bit(1) | bit(25) | bit(31);
    ProgramRun run(wxString::Format("Version=2170\nSettings=%u\n", stored));
    storechosensettings(withrepresentation(run.Chosen(), 3), run.shell, run.calculator.settings);
    // Representation 3 adds bits 12 and 13, which 16531 lacks; the rest of the word has to survive
    // a change, a write and a read.
    EXPECT_EQ(ProgramRun(run.Written()).Chosen(), stored | bit(12) | bit(13));
}

TEST(MoreSettings, TheMainPageContentsAreWrittenWhole) {
    // 1023 is the ten lowest bits, 767 the same without bit 8, and the last value adds bit 12
    // above them. 0 must come back as 0 and not as the default.
    for (const long display : {1023L, 767L, 0L, 1023L | (1L << 12)}) {
        SCOPED_TRACE(display);
        ProgramRun run("Version=2170\n");
        // With no value stored, the run starts from the default contents.
        EXPECT_EQ(run.calculator.lDisplay, DEFAULT_DISPLAY_CONTENTS);
        run.calculator.lDisplay = display;
        EXPECT_EQ(ProgramRun(run.Written()).calculator.lDisplay, display);
    }
}

} // namespace
