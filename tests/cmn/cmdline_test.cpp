/*
 * Checks the command line parser and the usage and version texts. The parser gets its knowledge of
 * files and languages through callbacks, so the fakes below replace the disk and the installed
 * translations. Most rules are rows of one table, which a single parameterised test runs through
 * parse. The separate tests cover what the table has no column for: the help request, the
 * collected line, an extra argument handler and a missing language check.
 */
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include "cmn/core/cmncmdline.h"

namespace {

// One row of the table: the arguments and the options expected from them. A usage error does not
// reset what was accepted before it, so a row may expect both a value and an error.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> args; // after the program path
    // Empty when no file is taken. A name given with -f= is not checked for existence: b.vrt is
    // unknown to exists, yet its row expects no error.
    const char* file;
    const char* language;
    // -1 when no argument chooses a mode, 1 for dark and 0 for normal; of several the last counts.
    int darkMode;
    bool deleteConfig;
    bool printVersion;
    bool usageError;
};

// Only "exists.vrt" and "noext" exist in this little world, and only English and German are
// installed.
bool exists(const wxString& path) {
    return path == "exists.vrt" || path == "noext";
}
// The comparison is exact, so "DE" is refused although the option letter itself may be a capital.
bool installed(const wxString& code) {
    return code == "en" || code == "de";
}

// Parses the arguments as if typed after the program path, which takes the first place as in a
// real command line. The default extra handler claims no argument, so each one reaches the
// parser's own rules.
CommandLineOptions parse(
    const std::vector<const char*>& args,
    const std::function<bool(wxString&)>& extra = [](wxString&) { return false; }) {
    wxArrayString all;
    all.Add("/usr/bin/pellaro");
    for (const char* arg : args)
        all.Add(arg);
    return parsecommandline(all, exists, extra, installed);
}

// The parameterised tests are registered as Arguments/CommandLine. The plain tests below that are
// also named CommandLine thus form a suite of their own and do not use this fixture.
class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// Compares all six results in each row, so that an option which also changes a field it should
// leave alone fails the test.
TEST_P(CommandLine, GivesTheOptions) {
    const CommandLineCase& c = GetParam();
    const CommandLineOptions options = parse(c.args);
    EXPECT_EQ(options.strFileToOpen, c.file);
    EXPECT_EQ(options.strLanguage, c.language);
    EXPECT_EQ(options.iDarkMode, c.darkMode);
    EXPECT_EQ(options.bDeleteConfig, c.deleteConfig);
    EXPECT_EQ(options.bPrintVersion, c.printVersion);
    EXPECT_EQ(options.bUsageError, c.usageError);
}

// The rows come in groups: files, languages, dark mode, the remaining letters, then malformed or
// unknown arguments. A bare file name counts as the first argument alone, so "-c exists.vrt" still
// sets the deletion but ends in a usage error. Letters are accepted in both cases, whereas
// --VERSION is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        CommandLineCase{"NoArguments", {}, "", "", -1, false, false, false},
        CommandLineCase{"ExistingFile", {"exists.vrt"}, "exists.vrt", "", -1, false, false, false},
        CommandLineCase{"FileWithoutExtension", {"noext"}, "noext", "", -1, false, false, false},
        CommandLineCase{"FileNotFirst", {"-c", "exists.vrt"}, "", "", -1, true, false, true},
        CommandLineCase{"MissingFile", {"missing.vrt"}, "", "", -1, false, false, true},
        CommandLineCase{
            "LastFileOptionWins", {"-f=a.vrt", "-F=b.vrt"}, "b.vrt", "", -1, false, false, false},
        CommandLineCase{"LanguageOptionInCapitals", {"-L=de"}, "", "de", -1, false, false, false},
        CommandLineCase{"LastLanguageWins", {"-l=en", "-l=de"}, "", "de", -1, false, false, false},
        CommandLineCase{"LanguageNotInstalled", {"-l=fr"}, "", "", -1, false, false, true},
        CommandLineCase{"LanguageCodeInCapitals", {"-l=DE"}, "", "", -1, false, false, true},
        CommandLineCase{"LanguagePath", {"-l=../../tmp"}, "", "", -1, false, false, true},
        CommandLineCase{
            "BadLanguageAfterAGoodOne", {"-l=de", "-l=/x"}, "", "de", -1, false, false, true},
        CommandLineCase{"LastDarkModeOptionWins", {"-d", "-n"}, "", "", 0, false, false, false},
        CommandLineCase{"DarkModeInCapitals", {"-D"}, "", "", 1, false, false, false},
        CommandLineCase{"DeleteConfigurationInCapitals", {"-C"}, "", "", -1, true, false, false},
        CommandLineCase{"ShortVersion", {"-v"}, "", "", -1, false, true, false},
        CommandLineCase{"ShortVersionInCapitals", {"-V"}, "", "", -1, false, true, false},
        CommandLineCase{"LongVersion", {"--version"}, "", "", -1, false, true, false},
        CommandLineCase{"LongVersionInCapitals", {"--VERSION"}, "", "", -1, false, false, true},
        CommandLineCase{"EmptyFileOption", {"-f="}, "", "", -1, false, false, true},
        CommandLineCase{"LoneDash", {"-"}, "", "", -1, false, false, true},
        CommandLineCase{"TwoLetterOption", {"-ab"}, "", "", -1, false, false, true},
        CommandLineCase{"HelpOption", {"-h"}, "", "", -1, false, false, true},
        CommandLineCase{"UnknownOptionWithAValue", {"-x=1"}, "", "", -1, false, false, true},
        CommandLineCase{"ThreeLetterOption", {"-abc"}, "", "", -1, false, false, true},
        CommandLineCase{"WordThatNamesNoFile", {"plain"}, "", "", -1, false, false, true}),
    [](const testing::TestParamInfo<CommandLineCase>& info) {
        // GoogleTest builds the test's name from this, so each row needs a unique name of letters
        // and digits.
        return std::string(info.param.name);
    });

// The line starts with the program path, has a blank after each argument and goes on past the
// first bad one: -x is there although -h has already failed. Without an error it stays empty.
TEST(CommandLine, CollectsTheWholeLineAfterAUsageError) {
    EXPECT_EQ(parse({"-h", "-x"}).strCollected, "/usr/bin/pellaro -h -x ");
    EXPECT_EQ(parse({"-d"}).strCollected, "");
}

// Asking for help is no usage error; it is asked only in exactly these letters.
TEST(CommandLine, HelpIsARequestAndNoUsageError) {
    // --help sets a flag of its own, while the short -h is a usage error in the table above.
    const CommandLineOptions help = parse({"--help"});
    EXPECT_TRUE(help.bPrintHelp);
    EXPECT_FALSE(help.bUsageError);
    EXPECT_TRUE(help.PrintsOnly());
    const CommandLineOptions capitals = parse({"--HELP"});
    EXPECT_FALSE(capitals.bPrintHelp);
    EXPECT_TRUE(capitals.bUsageError);
    EXPECT_FALSE(capitals.PrintsOnly());
    // A version request also counts as printing only.
    EXPECT_TRUE(parse({"-v"}).PrintsOnly());
}

TEST(UsageText, ListsTheOptionsForTheConfigurationFileOrTheRegistry) {
    const wxString options = "-f=xxx or \"-f=xxx\"  File xxx.vrt is opened.\n"
                             "-l=xx\tLanguage (en, de, ...)\n"
                             "-d/-n\tDark mode / Normal mode\n";
    // The second argument selects the wording for -c: 0 names the config file, 2 the registry. The
    // options after it are the same in both.
    EXPECT_EQ(getusagetext("pellaro", 0), "pellaro [-h] [-f=xxx] ...\n\n"
                                          "-h\tHelp = this message\n"
                                          "-c\tDelete config file and quit the application.\n" +
                                              options);
    EXPECT_EQ(getusagetext("vrt", 2),
              "vrt [-h] [-f=xxx] ...\n\n"
              "-h\tHelp = this message\n"
              "-c\tDelete entries in the registry and quit the application.\n" +
                  options);
}

TEST(CommandLine, AnExtraArgumentHandlerConsumesBeforeLetterOptions) {
    // -q is unknown to the parser and would be an error if it were not claimed. -c has a meaning
    // of its own, so the unset deletion flag shows that the handler is asked first.
    const auto extra = [](wxString& arg) { return arg == "-q" || arg == "-c"; };
    const CommandLineOptions options = parse({"-q", "-c"}, extra);
    EXPECT_FALSE(options.bUsageError);
    EXPECT_FALSE(options.bDeleteConfig);
}

TEST(CommandLine, WithoutAListOfLanguagesTakesTheCodeAsItStands) {
    wxArrayString all;
    all.Add("pellaro");
    all.Add("-l=xx");
    // Leaves out the fourth argument, the language check. With the check in parse, a code that is
    // not installed, such as fr, is a usage error.
    const CommandLineOptions options =
        parsecommandline(all, exists, [](wxString&) { return false; });
    EXPECT_EQ(options.strLanguage, "xx");
    EXPECT_FALSE(options.bUsageError);
}

TEST(VersionLine, NamesProgramPlatformAndBuildDate) {
    // The expected text is fixed, so it has to change with the program's version and holds for a
    // 64-bit Linux build.
    EXPECT_EQ(getversiontext(), "Pellaro 2.20.0 for Linux (64-bit)");
    // Compares the beginning alone; what follows the date and its comma is left open.
    EXPECT_TRUE(getversionline().StartsWith(getversiontext() + ", Build Date: Aug 15 2023, "));
}

} // namespace
