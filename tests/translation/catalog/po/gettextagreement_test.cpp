// The reader and the writer against gettext's tools, on the real catalogs of the fixtures:
// spellings that gettext reads and faults that it refuses, from a table of kinds, are placed into
// them between their entries, after the header, in the middle and at the end. The program accepts
// and refuses what msgfmt accepts and refuses and names a line that msgfmt names; a file it
// accepts, once saved, is accepted by msgfmt and compiles to the same messages as before the save.
// Each kind is placed at three places, each in another catalog, which keeps msgfmt's runs few.
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace catalogtesting;

struct Kind {
    const char* name;
    // The lines placed between two entries; "@" stands for a text that no catalog holds.
    std::string lines;
};

// Spellings that gettext reads, each to be read and kept by a save.
const Kind readKinds[] = {
    {"previous string without a blank",
     "#. n\n#, fuzzy\n#| msgid \"\"\n#|\"old @\\n\"\nmsgid \"@\\n\"\nmsgstr \"x\\n\"\n"},
    {"previous msgid without a blank", "#. n\n#|msgid \"old\"\nmsgid \"@\"\nmsgstr \"x\"\n"},
    {"previous plural without a blank",
     "#, fuzzy\n#| msgid \"o\"\n#|msgid_plural \"os\"\nmsgid \"@\"\nmsgstr \"x\"\n"},
    {"previous msgid after a translator comment",
     "#. n\n# note\n#| msgctxt \"c\" msgid\n#| \"old\"\nmsgid \"@\"\nmsgstr \"x\"\n"},
    {"hexadecimal escape before the next piece", "msgid \"@\"\nmsgstr \"\" \"Gr\\x41\" \"BCD\"\n"},
    {"octal escape before the next piece",
     "msgid \"@\"\nmsgstr \"oct\\1\" \"23\" \"\\12\" \"3\"\n"},
    {"escape in a msgid before the next piece", "msgid \"\" \"@\\x2\" \"a\"\nmsgstr \"d\"\n"},
    {"escapes at their limits",
     "msgid \"@\"\nmsgstr \"\\377\\x7f\\xfff\\1234\\a\\b\\f\\v\\t\\\\\"\n"},
    {"strings on the lines after their keywords", "msgid\n\n\"@\"\nmsgstr\n\"x\"\n\"y\"\n"},
    {"an entry on one line", "msgctxt \"k\" msgid \"@\" msgstr \"x\"\"y\"\n"},
    {"a comment after a string", "msgid \"@\"\nmsgstr \"x\" # note\n"},
    {"a backslash-newline in a string", "msgid \"@\"\nmsgstr \"b\\\nc\"\n"},
    {"a carriage return in a string", "msgid \"@\"\nmsgstr \"b\rc\"\n"},
    {"references without a blank", "#:a.c:1 b.c:2\n#: c.c:3\nmsgid \"@\"\nmsgstr \"x\"\n"},
    {"a context of its own", "msgctxt \"@\"\nmsgid \"a\"\nmsgstr \"x\"\n"},
    {"an obsolete entry with a previous msgid",
     "#, fuzzy\n#~| msgid \"o\"\n#~ msgid \"@\"\n#~ msgstr \"x\"\n"},
    {"an obsolete entry over a blank line",
     "#~ msgctxt \"@\"\n\n#~ msgid \"a\"\n#~ msgstr \"x\"\n"},
};

// Faults that msgfmt refuses, each to be refused at msgfmt's line.
const Kind refusedKinds[] = {
    {"an unknown escape", "msgid \"@\"\nmsgstr \"x\\q\"\n"},
    {"a quotation mark inside a string", "msgid \"@\"\nmsgstr \"say \"hi\" now\"\n"},
    {"text after a string", "msgid \"@\"\nmsgstr \"b\" x\n"},
    {"a second msgstr", "msgid \"@\"\nmsgstr \"b\"\nmsgstr \"c\"\n"},
    {"a msgid without msgstr", "msgid \"@\"\n"},
    {"a line of garbage", "garbage @\n"},
    {"a conflict marker", "<<<<<<< HEAD @\n"},
    {"an unknown keyword", "msgfoo \"@\"\n"},
    {"EOT in a msgid", "msgid \"@\\004\"\nmsgstr \"x\"\n"},
    {"a repeated entry", "msgid \"@\"\nmsgstr \"x\"\n\n#, fuzzy\nmsgid \"@\"\nmsgstr \"y\"\n"},
    {"a repeated entry written otherwise",
     "msgid \"@a\"\nmsgstr \"x\"\n\nmsgid \"@\" \"\\x61\"\nmsgstr \"y\"\n"},
    {"a repeated entry with its context",
     "msgctxt \"c\"\nmsgid \"@\"\nmsgstr \"x\"\n\nmsgctxt \"c\"\nmsgid \"@\"\nmsgstr \"\"\n"},
    {"an obsolete entry that repeats an obsolete entry",
     "#~ msgid \"@\"\n#~ msgstr \"x\"\n\n#~ msgid \"@\"\n#~ msgstr \"y\"\n"},
    // An obsolete entry and an entry of the same msgctxt and msgid, in either order.
    {"an obsolete entry that repeats an entry",
     "msgid \"@\"\nmsgstr \"x\"\n\n#~ msgid \"@\"\n#~ msgstr \"y\"\n"},
    {"an entry that repeats an obsolete entry",
     "#~ msgctxt \"c\"\n#~ msgid \"@\"\n#~ msgstr \"y\"\n\nmsgctxt \"c\"\nmsgid \"@\"\nmsgstr "
     "\"x\"\n"},
    {"an unknown escape in an obsolete entry", "#~ msgid \"@\"\n#~ msgstr \"a\\qb\"\n"},
    {"text after a string of an obsolete entry", "#~ msgid \"@\"\n#~ msgstr \"o\" x\n"},
    {"an unknown keyword in an obsolete entry", "#~ msgfoo \"@\"\n"},
    {"a second msgstr in an obsolete entry", "#~ msgid \"@\"\n#~ msgstr \"d\"\n#~ msgstr \"e\"\n"},
    {"an unknown escape in a previous msgid", "#| msgid \"old\\q\"\nmsgid \"@\"\nmsgstr \"b\"\n"},
    {"a stray backslash after a previous msgid",
     "#| msgid \"old\" \\ \nmsgid \"@\"\nmsgstr \"b\"\n"},
    {"a comment between a previous msgid and its msgid",
     "#| msgid \"old\"\n#, fuzzy\nmsgid \"@\"\nmsgstr \"b\"\n"},
    {"a previous msgid out of its order",
     "#| msgid \"o\"\n#| msgctxt \"c\"\nmsgid \"@\"\nmsgstr \"b\"\n"},
    {"two contexts", "msgctxt \"a\"\nmsgctxt \"@\"\nmsgid \"x\"\nmsgstr \"y\"\n"},
    {"a msgid_plural without msgid", "msgid_plural \"@\"\nmsgstr[0] \"x\"\n"},
    {"a keyword without its string", "msgid \"@\"\nmsgstr\n\nmsgid \"b@\"\nmsgstr \"c\"\n"},
    {"a keyword whose string follows a comment", "msgid \"@\"\nmsgstr\n# c\n\"b\"\n"},
    {"a string that does not end", "msgid \"@\"\nmsgstr \"x\n"},
    {"a msgctxt and a comment", "msgctxt \"@\"\n# note\n"},
    {"a plural form without msgid_plural", "msgid \"@\"\nmsgstr[0] \"x\"\n"},
    {"a msgid, a comment and a string", "msgid \"@\"\n# c\n\"b\"\nmsgstr \"x\"\n"},
    {"a byte that is no text", "msgid \"@\"\nmsgstr \"\xff\"\n"},
};

// The lines that msgfmt names in its errors about `file`; nothing when it compiles it.
std::optional<std::vector<unsigned>> msgfmtlines(const std::filesystem::path& file) {
    const ProgramResult result = runprogram({"msgfmt", "-o", "/dev/null", file.string()});
    if (result.exitCode == 0)
        return std::nullopt;
    std::vector<unsigned> lines;
    const std::string place = file.string() + ":";
    for (size_t at = result.err.find(place); at != std::string::npos;
         at = result.err.find(place, at + 1)) {
        const size_t number = at + place.size();
        const size_t end = result.err.find_first_not_of("0123456789", number);
        if (end != number && result.err.compare(end, 10, ": warning:") != 0)
            lines.push_back(
                static_cast<unsigned>(std::stoul(result.err.substr(number, end - number))));
    }
    return lines;
}

// The line that the program names in the error that refuses `file`; nothing when it reads it.
std::optional<unsigned> programline(Catalog& catalog, const std::filesystem::path& file) {
    LoggedLines log;
    if (catalog.Load(pathtext(file)))
        return std::nullopt;
    for (const wxString& error : log.errors()) {
        const int at = error.Lower().Find("line ");
        unsigned long line = 0;
        if (at != wxNOT_FOUND && error.Mid(at + 5).BeforeFirst(' ').ToULong(&line))
            return static_cast<unsigned>(line);
    }
    return 0u;
}

std::vector<std::filesystem::path> charsetcatalogs() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(fixture("real"))) {
        // gettext cannot tell the text of a catalog that names no charset, which the program
        // reads as it decodes (RealCatalog compares it as the program reads it).
        if (entry.path().extension() == ".po" &&
            readbytes(entry.path()).find("charset=") != std::string::npos)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// `text` with `lines` placed between its entries: after the header, in the middle, or at the
// end (place 0, 1, 2).
std::string placed(const std::string& text, std::string lines, int place, const std::string& id) {
    for (size_t at = lines.find('@'); at != std::string::npos; at = lines.find('@', at))
        lines.replace(at, 1, id);
    std::vector<size_t> boundaries;
    for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 1))
        boundaries.push_back(at + 2);
    if (place == 2 || boundaries.empty())
        return text + (text.ends_with("\n") ? "\n" : "\n\n") + lines;
    const size_t at = boundaries[place == 0 ? 0 : boundaries.size() / 2];
    return text.substr(0, at) + lines + "\n" + text.substr(at);
}

class GettextAgreement : public testing::TestWithParam<bool> {};

TEST_P(GettextAgreement, ThePlacedKindsAreReadAndRefusedAsMsgfmtDoesAndKeptByASave) {
    const bool refused = GetParam();
    const std::vector<std::filesystem::path> catalogs = charsetcatalogs();
    ASSERT_FALSE(catalogs.empty());
    TempFolder folder;
    size_t turn = 0;
    for (const Kind& kind :
         refused ? std::vector<Kind>(std::begin(refusedKinds), std::end(refusedKinds))
                 : std::vector<Kind>(std::begin(readKinds), std::end(readKinds))) {
        for (int place = 0; place < 3; ++place) {
            const std::filesystem::path& catalog = catalogs[turn++ % catalogs.size()];
            SCOPED_TRACE(std::string(kind.name) + ", place " + std::to_string(place) + " in " +
                         catalog.filename().string());
            const auto file = folder / "placed.po";
            writebytes(file, placed(readbytes(catalog), kind.lines, place,
                                    "lexaro" + std::to_string(turn)));
            const std::optional<std::vector<unsigned>> gettext = msgfmtlines(file);
            EXPECT_EQ(gettext.has_value(), refused) << readbytes(file);
            Catalog read;
            const std::optional<unsigned> line = programline(read, file);
            EXPECT_EQ(line.has_value(), gettext.has_value());
            if (line && gettext) {
                EXPECT_THAT(*gettext, testing::Contains(*line));
            }
            if (gettext || !read.IsOk())
                continue;
            const auto saved = folder / "saved.po";
            ASSERT_EQ(read.Save(pathtext(saved), false, false), 2);
            EXPECT_EQ(msgfmtlines(saved), std::nullopt) << readbytes(saved);
            EXPECT_EQ(msgunfmtform(saved), msgunfmtform(file)) << readbytes(saved);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GettextAgreement, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Refused" : "Read";
                         });

} // namespace
