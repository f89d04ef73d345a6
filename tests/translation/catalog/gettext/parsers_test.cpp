// The source parsers as the configuration keeps them.
#include <gtest/gtest.h>

#include "tests/translation/catalog/configtext.h"
#include "tests/wxprint.h"
#include "translation/catalog/gettext/parsers.h"

namespace {

// The fields run name, file masks split by semicolons, command, then three item templates. In the
// command, %K, %F and %C are filled from the keyword, file and charset templates, whose own slots
// are %k, %f and %c, while %o takes the output path directly.
const Parser cParser{"C/C++", "*.c;*.h", "xgettext -o %o %C %K %F", "-k%k", "%f", "--from-code=%c"};
const Parser perlParser{"Perl", "*.pl", "xgettext %F", "-k%k", "%f", ""};

// A slash separates groups in a configuration path, so "C/C++" cannot name a group as it is. List
// keeps the true name and only the group gets the underscore, which is how reading can still
// return "C/C++".
TEST(ParsersDB, AreStoredInListOrderUnderTheirNamesWithSlashesAsUnderscores) {
    auto config = configfromtext("");
    ParsersDB parsers;
    parsers.Add(cParser);
    parsers.Add(perlParser);
    parsers.Write(config.get());
    const wxString text = configtext(*config);
    EXPECT_NE(text.find("[lexaro/Parsers]\nList=C/C++;Perl\n"), wxString::npos) << text;
    // The backslashes before the plus signs are the file format's own escapes in the group name,
    // doubled here for the C++ literal.
    EXPECT_NE(text.find("[lexaro/Parsers/C_C\\+\\+]\nExtensions=*.c;*.h\n"), wxString::npos)
        << text;

    // The Perl parser has an empty last field, so the comparison below also covers an empty value
    // surviving the round trip.
    auto read = writtenandread(*config);
    ParsersDB back;
    back.Read(read.get());
    ASSERT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back[0], cParser);
    EXPECT_EQ(back[1], perlParser);
}

TEST(ParsersDB, AnEmptyListWritesNothingAndOldGroupsStay) {
    auto config = configfromtext("[lexaro/Parsers]\nList=Perl\n[lexaro/Parsers/Perl]\n"
                                 "Extensions=*.pl\n[lexaro/Parsers/Old]\nCommand=old\n");
    ParsersDB empty;
    // Writing an empty list must leave List alone: the read that follows still finds Perl.
    empty.Write(config.get());
    ParsersDB stored;
    stored.Read(config.get());
    // One parser comes back although two groups exist, since List decides what is read and the
    // group Old is not in it.
    ASSERT_EQ(stored.GetCount(), 1u);
    stored[0] = cParser;
    stored.Write(config.get());
    EXPECT_EQ(config->Read("/lexaro/Parsers/Old/Command", ""), "old");
    EXPECT_EQ(config->Read("/lexaro/Parsers/List", ""), "C/C++");
}

// A parser's command holds placeholders and may hold what looks like a variable of the
// environment; both come back as they were written, and the configuration's path stays.
TEST(ParsersDB, ValuesAreReadWithoutExpandingTheEnvironmentAndThePathIsKept) {
    // The variable has to be set, because wxWidgets leaves unknown variables unexpanded and the
    // check would then pass even with expansion on.
    setenv("PELLARO_TEST_HOME", "/expanded", 1);
    auto config = configfromtext("[lexaro/Parsers]\nList=Shell\n[lexaro/Parsers/Shell]\n"
                                 "Command=run $PELLARO_TEST_HOME %F\n");
    // From a path other than the root, a lookup relative to the current path would miss the
    // parsers' groups.
    config->SetPath("/some/group");
    ParsersDB parsers;
    parsers.Read(config.get());
    ASSERT_EQ(parsers.GetCount(), 1u);
    EXPECT_EQ(parsers[0].Command, "run $PELLARO_TEST_HOME %F");
    EXPECT_EQ(parsers[0].Extensions, "");
    EXPECT_EQ(config->GetPath(), "/some/group");
}

TEST(ParsersDB, FindsTheFirstParserOfExactlyTheName) {
    ParsersDB parsers;
    parsers.Add(perlParser);
    parsers.Add(cParser);
    parsers.Add(perlParser);
    EXPECT_EQ(parsers.FindParser("Perl"), 0);
    EXPECT_EQ(parsers.FindParser("C/C++"), 1);
    EXPECT_EQ(parsers.FindParser("perl"), -1);
    EXPECT_EQ(parsers.FindParser("Perl "), -1);
    // Removal shifts the later parsers down, so an index found earlier no longer holds: C/C++
    // moves from 1 to 0.
    parsers.RemoveAt(0);
    EXPECT_EQ(parsers.FindParser("C/C++"), 0);
}

// --- Choosing files and filling in the command ------------------------------------------------

using Words = std::vector<wxString>;

wxArrayString texts(std::initializer_list<const char*> items) {
    wxArrayString result;
    for (const char* item : items)
        result.Add(item);
    return result;
}

// The result follows the masks, not the files: *.c gives src/a.c and src/sub/b.c, as the star also
// crosses slashes, then src/a*.c adds src/a.c again. b.C fails on case and a.cpp on its ending.
TEST(Parser, SelectsFilesMaskByMaskCaseSensitivelyAndAFileOfTwoMasksTwice) {
    const Parser parser{"C", "*.c;src/a*.c", "", "", "", ""};
    const wxArrayString files = texts({"src/a.c", "b.C", "src/sub/b.c", "a.cpp"});
    EXPECT_EQ(parser.SelectParsable(files), texts({"src/a.c", "src/sub/b.c", "src/a.c"}));
}

// The result is a list of arguments, not a command line, so spaces and quotes in a path need no
// quoting and stay in one element. Two keywords turn the single word %K into two elements.
TEST(Parser, TheDefaultCommandGetsOneElementPerOptionPathKeywordAndFile) {
    const Parser parser{"C",    "*.c", "xgettext --force-po -o %o %C %K %F",
                        "-k%k", "%f",  "--from-code=%c"};
    EXPECT_EQ(parser.GetCommand(texts({"a.c", "src dir/b \"q\".c"}), texts({"_", "gettext"}),
                                "/tmp/out file.po", "utf-8"),
              (Words{"xgettext", "--force-po", "-o", "/tmp/out file.po", "--from-code=utf-8", "-k_",
                     "-kgettext", "a.c", "src dir/b \"q\".c"}));
}

TEST(Parser, AnEmptyCharsetOrAMissingPlaceholderLeavesItsPartOut) {
    const Parser parser{"C", "*.c", "xgettext -o %o %C %K %F", "-k%k", "%f", "--from-code=%c"};
    // With no charset the whole %C word goes, rather than leaving a bare "--from-code=" behind.
    EXPECT_EQ(parser.GetCommand(texts({"a.c"}), texts({"_"}), "out.po", ""),
              (Words{"xgettext", "-o", "out.po", "-k_", "a.c"}));
    // Without %C and %K in the command, the charset and keyword passed in are dropped silently.
    const Parser bare{"C", "*.c", "xgettext -o %o %F", "-k%k", "%f", "--from-code=%c"};
    EXPECT_EQ(bare.GetCommand(texts({"a.c"}), texts({"_"}), "out.po", "utf-8"),
              (Words{"xgettext", "-o", "out.po", "a.c"}));
}

// Keywords, the charset and the search paths come from a catalog's header, and file names may
// hold anything: none of them adds an argument or is taken for an option.
TEST(Parser, HostileValuesStayWithinTheirOwnElements) {
    const Parser parser{"C",    "*.c",        "xgettext -o %o %C %K %F",
                        "-k%k", "--files=%f", "--from-code=%c"};
    // The file named -o becomes ./-o even behind "--files=", so the prefix depends on the name's
    // leading dash and not on the template around it. Shell characters pass through unchanged.
    EXPECT_EQ(parser.GetCommand(texts({"-o", "a.c; rm -rf x", "$(touch y).c"}),
                                texts({"-o /tmp/evil.po", "x\" \"y"}), "out.po",
                                "utf-8 --output=/tmp/evil.po"),
              (Words{"xgettext", "-o", "out.po", "--from-code=utf-8 --output=/tmp/evil.po",
                     "-k-o /tmp/evil.po", "-kx\" \"y", "--files=./-o", "--files=a.c; rm -rf x",
                     "--files=$(touch y).c"}));
}

TEST(Parser, ItemsOfSeveralWordsAndPlaceholdersInsideWordsKeepTheirPlaces) {
    const Parser parser{"C",  "*.c",           "tool --out=%o --kw=%K %F", "--keyword %k",
                        "%f", "--from-code=%c"};
    // Inside a longer word, the keyword items are joined by spaces and stay in that one element,
    // even though each item is itself two words.
    EXPECT_EQ(parser.GetCommand(texts({"a.c", "-b.c"}), texts({"_", "N_"}), "o.po", ""),
              (Words{"tool", "--out=o.po", "--kw=--keyword _ --keyword N_", "a.c", "./-b.c"}));
}

} // namespace
