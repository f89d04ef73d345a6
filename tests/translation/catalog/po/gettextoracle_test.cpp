// gettext's own tools judge the files the writer makes: msgfmt checks them, and msgcat reads
// the original and the written file into the same catalog.
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace catalogtesting;

struct Fixture {
    const char* name;
    std::function<std::string()> bytes;
    bool msgcatReadsIt; // gettext refuses a byte-order mark
    std::function<void(Catalog&)> change;
};

void PrintTo(const Fixture& fixture, std::ostream* os) {
    *os << fixture.name;
}

class GettextJudges : public testing::TestWithParam<Fixture> {};

TEST_P(GettextJudges, TheWrittenFileAndTheOriginalAreOneCatalog) {
    const Fixture& fixture = GetParam();
    TempFolder folder;
    const auto original = folder / "original.po";
    const auto written = folder / "written.po";
    writebytes(original, fixture.bytes());
    writebytes(written, fixture.bytes()); // saved over a copy, which keeps its line ends
    Catalog catalog(pathtext(written));
    ASSERT_TRUE(catalog.IsOk());
    if (fixture.change)
        fixture.change(catalog);
    LoggedLines log;
    ASSERT_EQ(catalog.Save(pathtext(written), false, false), 2);
    expectmsgfmtpasses(written);
    if (fixture.msgcatReadsIt && !fixture.change) {
        EXPECT_EQ(msgcatform(written), msgcatform(original));
    }
}

const Fixture fixtures[] = {
    {"WriterForm", [] { return readbytes(fixture("writerform.po")); }, true, {}},
    {"WriterFormCrLf", [] { return withcrlf(readbytes(fixture("writerform.po"))); }, true, {}},
    {"WriterFormWithByteOrderMark",
     [] { return "\xEF\xBB\xBF" + readbytes(fixture("writerform.po")); },
     false,
     {}},
    {"Latin1", [] { return readbytes(fixture("latin1.po")); }, true, {}},
    {"Latin1GivenAEuro", [] { return readbytes(fixture("latin1.po")); }, true,
     [](Catalog& catalog) { catalog[2].SetTranslation(wxString::FromUTF8("%d \xE2\x82\xAC"), 1); }},
    {"WrittenByMsgmerge", [] { return readbytes(fixture("msgmerge.po")); }, true, {}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, GettextJudges, testing::ValuesIn(fixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

// The lines of `text` that begin with `start`, in order.
std::vector<std::string> lineswith(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start))
            found.push_back(line);
    }
    return found;
}

// The msgids of the entries that msgattrib counts as fuzzy, the header's first.
std::vector<std::string> fuzzymsgids(const std::filesystem::path& file) {
    const ProgramResult result = runprogram({"msgattrib", "--only-fuzzy", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> msgids = lineswith(result.out, "msgid ");
    for (std::string& obsolete : lineswith(result.out, "#~ msgid "))
        msgids.push_back(obsolete);
    return msgids;
}

// msgcat writes "# #" marker lines among the translator comments of the catalogs it joins, and
// other tools write an entry's flags on two lines, of which gettext's tools read the last.
TEST(GettextJudges, ACatalogJoinedByMsgcatKeepsItsFuzzyEntriesAndCommentOrder) {
    TempFolder folder;
    const auto original = fixture("msgcat.po");
    const auto written = folder / "written.po";
    writebytes(written, readbytes(original));
    Catalog catalog(pathtext(written));
    ASSERT_TRUE(catalog.IsOk());
    ASSERT_EQ(catalog.Save(pathtext(written), false, false), 2);
    expectmsgfmtpasses(written);
    const std::vector<std::string> fuzzy = {"msgid \"\"", "msgid \"Open\"", "msgid \"%d lines\"",
                                            "msgid \"%d files\"", "#~ msgid \"%d old lines\""};
    EXPECT_EQ(fuzzymsgids(original), fuzzy);
    EXPECT_EQ(fuzzymsgids(written), fuzzy);
    EXPECT_EQ(lineswith(readbytes(written), "#, "), lineswith(msgcatform(original), "#, "));
    EXPECT_EQ(lineswith(readbytes(written), "# "), lineswith(readbytes(original), "# "));
}

// The comment lines that msgcat prints for a catalog, in order.
std::vector<std::string> commentlines(const std::string& text) {
    std::vector<std::string> found = lineswith(text, "#");
    std::erase_if(found, [](const std::string& line) { return line.starts_with("#~"); });
    return found;
}

TEST(GettextJudges, CommentsKeepTheBlanksGettextKeeps) {
    TempFolder folder;
    const auto original = folder / "original.po";
    const auto written = folder / "written.po";
    const std::string text = "# header  \n"
                             "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                             "#   translator  \n"
                             "#.  TODO: provide a\n"
                             "#. \t   motivating example \n"
                             "#.\tx\n"
                             "#.x  \n"
                             "#.\n"
                             "#. \n"
                             "#.   \n"
                             "  #.  indented\n"
                             "#: a.c:1\n"
                             "msgid \"a\"\nmsgstr \"b\"\n";
    writebytes(original, text);
    writebytes(written, text);
    Catalog catalog(pathtext(written));
    ASSERT_TRUE(catalog.IsOk());
    ASSERT_EQ(catalog.Save(pathtext(written), false, false), 2);
    EXPECT_EQ(commentlines(msgcatform(written)), commentlines(msgcatform(original)));
    EXPECT_EQ(commentlines(readbytes(written)), commentlines(msgcatform(original)));
}

// As gettext's tools read only the last flags line of an entry, the program counts as fuzzy the
// entries that they count so.
TEST(GettextJudges, TheFuzzyEntriesAreThoseGettextCounts) {
    const auto file = fixture("real") / "de-flagslines.po";
    Catalog catalog(pathtext(file));
    ASSERT_TRUE(catalog.IsOk());
    std::vector<std::string> fuzzy = {"msgid \"\""};
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        if (catalog[i].IsFuzzy())
            fuzzy.push_back("msgid \"" + std::string(catalog[i].GetString().utf8_str()) + "\"");
    }
    std::vector<std::string> counted = fuzzymsgids(file);
    std::erase_if(counted, [](const std::string& line) { return line.starts_with("#~"); });
    EXPECT_EQ(fuzzy, counted);
    EXPECT_EQ(catalog.GetStatistics().fuzzy, static_cast<int>(fuzzy.size() - 1));
}

// Compiles the catalog as the domain "editor" of German below `folder`; what the C library's
// gettext then returns in a UTF-8 locale for the message of the context.
std::string cgettext(const std::filesystem::path& catalog, const std::filesystem::path& folder,
                     const std::string& context, const std::string& msgid) {
    std::filesystem::create_directories(folder / "de" / "LC_MESSAGES");
    const ProgramResult compiled = runprogram(
        {"msgfmt", "-o", (folder / "de" / "LC_MESSAGES" / "editor.mo").string(), catalog.string()});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    const ProgramResult result =
        runprogram({"gettext", "-d", "editor", "-c", context, msgid},
                   {{"TEXTDOMAINDIR", folder.string()}, {"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

// Catalogs whose header names no charset (those of a widely used web editor) hold UTF-8 text,
// which gettext returns as it stands: a round trip keeps what it returns, and Python's gettext
// module, which needs the charset, reads it too.
TEST(GettextJudges, ACatalogThatNamesNoCharsetGivesTheSameTextsAfterARoundTrip) {
    TempFolder folder;
    const auto original = folder / "original.po";
    const auto written = folder / "written.po";
    const std::string text =
        "msgid \"\"\nmsgstr \"\"\n"
        "\"Language-Team: German\\n\"\n\"Language: de\\n\"\n"
        "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
        "msgctxt \"image\"\nmsgid \"Wrap text\"\nmsgstr \"Text umflie\xC3\x9Ft\"\n";
    writebytes(original, text);
    writebytes(written, text);
    Catalog catalog(pathtext(written));
    ASSERT_TRUE(catalog.IsOk());
    ASSERT_EQ(catalog.GetCount(), 1u);
    EXPECT_EQ(catalog[0].GetTranslation(0), wxString::FromUTF8("Text umflie\xC3\x9Ft"));
    ASSERT_EQ(catalog.Save(pathtext(written), false, false), 2);
    EXPECT_EQ(cgettext(original, folder / "before", "image", "Wrap text"), "Text umflie\xC3\x9Ft");
    EXPECT_EQ(cgettext(written, folder / "after", "image", "Wrap text"), "Text umflie\xC3\x9Ft");
    const ProgramResult python =
        runprogram({PYTHON3, "-c",
                    "import gettext, sys\nt = gettext.GNUTranslations(open(sys.argv[1], 'rb'))\n"
                    "sys.stdout.write(t.pgettext('image', 'Wrap text'))",
                    (folder / "after" / "de" / "LC_MESSAGES" / "editor.mo").string()},
                   {{"PYTHONIOENCODING", "utf-8"}});
    EXPECT_EQ(python.exitCode, 0) << python.err;
    EXPECT_EQ(python.out, "Text umflie\xC3\x9Ft");
}

TEST(GettextJudges, ACatalogBuiltInMemoryPassesMsgfmt) {
    TempFolder folder;
    Catalog catalog;
    catalog.CreateNewHeader();
    catalog.Header().SetHeader("Plural-Forms", "nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : "
                                               "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) "
                                               "? 1 : 2;");
    CatalogItem plural("%d file\\n", "%d files\\n");
    plural.SetPlural(true);
    plural.SetFlags("#, c-format");
    plural.SetTranslations(wxSplit("%d \\\"a\\\"\\n|%d b\\n|%d c\\n", '|'));
    plural.SetHasContext(true);
    plural.SetContext("ctx\\tq");
    catalog.AddItem(plural);
    CatalogItem lines("one\\ntwo\\nthree");
    lines.SetTranslation(wxString::FromUTF8("eins\\nzwei\\ndrei \xE2\x82\xAC"));
    lines.SetFullComment("# note\n");
    lines.AddAutoComment("");
    lines.AddReference("a b.c:1");
    catalog.AddItem(lines);
    const auto written = folder / "ru.po";
    ASSERT_EQ(catalog.Save(pathtext(written), false, false), 2);
    expectmsgfmtpasses(written);
}

} // namespace
