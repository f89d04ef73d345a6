// The reader and the writer against gettext's tools, on the real catalogs of the fixtures:
// spellings that gettext reads and faults that it refuses, from a table of kinds, are placed into
// them between their entries, after the header, in the middle and at the end. The program accepts
// and refuses what msgfmt accepts and refuses and names a line that msgfmt names; a file it
// accepts, once saved, is accepted by msgfmt and compiles to the same messages as before the save.
// Translations that msgfmt refuses for their line feeds, which the editor lets the translator
// correct, are read and marked as failing their check, and kept by a save. Each kind is
// placed at three places, each in another catalog, which keeps msgfmt's runs few. Whole files
// whose bytes cannot be placed (a byte-order mark, line ends, charsets) are judged alike.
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
    {"a NUL escape before the next piece",
     "msgid \"@\"\nmsgstr \"a\\0\" \"bc\" \"d\\000e\"\n\"f\"\n"},
    {"a NUL escape in a msgid before the next piece",
     "msgctxt \"c\\x00d\" \"e\"\nmsgid \"@\\0\" \"x\"\nmsgstr \"y\"\n"},
};

// Translations that msgfmt refuses for their line feeds, each to be read and marked as failing its
// check, and kept by a save.
const Kind markedKinds[] = {
    {"a msgstr that does not end with a line feed as its msgid does",
     "msgid \"@\\n\"\nmsgstr \"x\"\n"},
    {"a msgstr that begins with a line feed unlike its msgid",
     "#, c-format\nmsgid \"@\"\nmsgstr \"\"\n\"\\nx\"\n"},
    {"a plural form that does not end with a line feed",
     "msgid \"@\\n\"\nmsgid_plural \"@s\\n\"\nmsgstr[0] \"x\\n\"\nmsgstr[1] \"y\"\n"},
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
    {"a NUL escape that makes a msgid repeat another",
     "msgid \"@\"\nmsgstr \"x\"\n\nmsgid \"\\0\" \"@\"\nmsgstr \"y\"\n"},
    {"a NUL escape that makes a msgid empty, a second header", "msgid \"\\0@\"\nmsgstr \"x\"\n"},
    {"previous msgid lines right before an obsolete entry",
     "#| msgid \"old\"\n#~ msgid \"@\"\n#~ msgstr \"x\"\n"},
    {"a string that does not end in an obsolete entry",
     "#~ msgid \"@\"\n#~ msgstr \"x\n\n#~ msgid \"b@\"\n#~ msgstr \"y\"\n"},
    {"a string that does not end, without a line feed after it", "msgid \"@\"\nmsgstr \"x"},
    {"a backslash before CR LF, or before a CR at the end", "msgid \"@\"\nmsgstr \"x\\\r"},
    {"a plural form's bracket after its msgstr without msgid_plural",
     "msgid \"@\"\nmsgstr\n[0] \"x\"\n"},
    {"a plain msgstr in a plural entry", "msgid \"@\"\nmsgid_plural \"@s\"\nmsgstr \"x\"\n"},
    {"a plain msgstr in a plural entry with its string after it",
     "msgid \"@\"\nmsgid_plural \"@s\"\nmsgstr\n\"x\"\n"},
    {"an unknown escape in lines joined by backslash-newline",
     "msgid \"@\"\nmsgstr \"x\" \\\n\"y\\q\" \\\n\"z\"\n"},
    {"text after a string in lines joined by backslash-newline",
     "msgid \"@\"\nmsgstr \"x\\\nyy\\\nz\" w\n"},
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

// The numbers of the lines that a message names: after "line " and in a list after "Lines: ".
std::vector<unsigned> messagelines(const wxString& message) {
    std::vector<unsigned> lines;
    const std::string text = message.Lower().ToStdString();
    for (size_t at = text.find("line"); at != std::string::npos; at = text.find("line", at + 1)) {
        size_t number = text.find_first_not_of("s: ", at + 4);
        while (number < text.size() && std::isdigit(static_cast<unsigned char>(text[number]))) {
            const size_t end = std::min(text.find_first_not_of("0123456789", number), text.size());
            lines.push_back(static_cast<unsigned>(std::stoul(text.substr(number, end - number))));
            if (text.compare(end, 2, ", ") != 0)
                break;
            number = end + 2;
        }
    }
    return lines;
}

// How the program read a file: whether it did, the lines its errors name, its warnings, and the
// msgid lines of the entries it marked as failing their check.
struct ProgramReading {
    bool read = false;
    std::vector<unsigned> errorLines;
    size_t warnings = 0;
    std::vector<unsigned> markedLines;
};

ProgramReading programreading(Catalog& catalog, const std::filesystem::path& file) {
    LoggedLines log;
    ProgramReading reading;
    reading.read = catalog.Load(pathtext(file));
    for (const wxString& error : log.errors()) {
        for (const unsigned line : messagelines(error))
            reading.errorLines.push_back(line);
    }
    reading.warnings = log.warnings().size();
    for (size_t index = 0; index < catalog.GetCount(); ++index) {
        if (catalog[index].GetValidity() == VALIDITY_INVALID)
            reading.markedLines.push_back(catalog[index].GetLineNumber());
    }
    return reading;
}

// True when one of the program's lines is one that msgfmt names.
bool namesoneof(const std::vector<unsigned>& program, const std::vector<unsigned>& gettext) {
    return std::any_of(program.begin(), program.end(), [&gettext](unsigned line) {
        return std::find(gettext.begin(), gettext.end(), line) != gettext.end();
    });
}

// True when each line that msgfmt names lies in one of the entries whose msgid lines are
// `entries`, of a few lines each.
bool eachinentries(const std::vector<unsigned>& gettext, const std::vector<unsigned>& entries) {
    constexpr unsigned entryLines = 4;
    return !entries.empty() && std::all_of(gettext.begin(), gettext.end(), [&](unsigned line) {
        return std::any_of(entries.begin(), entries.end(), [line](unsigned msgid) {
            return msgid <= line && line < msgid + entryLines;
        });
    });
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

// How msgfmt judges a file and what the program does with it: read (msgfmt compiles it), repaired
// (msgfmt refuses it; the program reads it as `meant`, with a warning), marked (msgfmt refuses
// entries, which the program marks as failing their check) or refused (at a line msgfmt names).
enum class Judged { read, repaired, marked, refused };

// What the program does with a file, as msgfmt judges it, and its save: msgfmt compiles the saved
// file as it compiles the file, or `meant` when the file is read as other bytes.
void expectagreement(const std::filesystem::path& file, Judged judged, const TempFolder& folder,
                     const std::optional<std::string>& meant = std::nullopt) {
    const std::optional<std::vector<unsigned>> gettext = msgfmtlines(file);
    EXPECT_EQ(gettext.has_value(), judged != Judged::read) << readbytes(file);
    Catalog read;
    const ProgramReading reading = programreading(read, file);
    EXPECT_EQ(reading.read, judged != Judged::refused);
    if (gettext && judged == Judged::refused) {
        EXPECT_TRUE(namesoneof(reading.errorLines, *gettext))
            << testing::PrintToString(reading.errorLines) << " "
            << testing::PrintToString(*gettext);
    }
    if (judged == Judged::repaired) {
        EXPECT_GT(reading.warnings, 0u);
    }
    if (gettext && judged == Judged::marked) {
        EXPECT_TRUE(eachinentries(*gettext, reading.markedLines))
            << testing::PrintToString(reading.markedLines) << " "
            << testing::PrintToString(*gettext);
    }
    if (judged == Judged::refused || !read.IsOk())
        return;
    const auto saved = folder / "saved.po";
    ASSERT_EQ(read.Save(pathtext(saved), false, false), 2);
    if (judged == Judged::marked) {
        // Kept as it was: msgfmt refuses it alike, and msgcat reads the same entries.
        EXPECT_TRUE(msgfmtlines(saved).has_value()) << readbytes(saved);
        EXPECT_EQ(msgcatentries(saved), msgcatentries(file)) << readbytes(saved);
        return;
    }
    EXPECT_EQ(msgfmtlines(saved), std::nullopt) << readbytes(saved);
    std::filesystem::path compiled = file;
    if (meant) {
        compiled = folder / "meant.po";
        writebytes(compiled, *meant);
    }
    EXPECT_EQ(msgunfmtform(saved), msgunfmtform(compiled)) << readbytes(saved);
}

class GettextAgreement : public testing::TestWithParam<Judged> {};

TEST_P(GettextAgreement, ThePlacedKindsAreReadAndRefusedAsMsgfmtDoesAndKeptByASave) {
    const Judged judged = GetParam();
    const std::vector<std::filesystem::path> catalogs = charsetcatalogs();
    ASSERT_FALSE(catalogs.empty());
    const std::vector<Kind> kinds =
        judged == Judged::read ? std::vector<Kind>(std::begin(readKinds), std::end(readKinds))
        : judged == Judged::marked
            ? std::vector<Kind>(std::begin(markedKinds), std::end(markedKinds))
            : std::vector<Kind>(std::begin(refusedKinds), std::end(refusedKinds));
    TempFolder folder;
    size_t turn = 0;
    for (const Kind& kind : kinds) {
        for (int place = 0; place < 3; ++place) {
            const std::filesystem::path& catalog = catalogs[turn++ % catalogs.size()];
            SCOPED_TRACE(std::string(kind.name) + ", place " + std::to_string(place) + " in " +
                         catalog.filename().string());
            const auto file = folder / "placed.po";
            writebytes(file, placed(readbytes(catalog), kind.lines, place,
                                    "lexaro" + std::to_string(turn)));
            expectagreement(file, judged, folder);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GettextAgreement,
                         testing::Values(Judged::read, Judged::refused, Judged::marked),
                         [](const testing::TestParamInfo<Judged>& info) {
                             return info.param == Judged::read      ? "Read"
                                    : info.param == Judged::refused ? "Refused"
                                                                    : "Marked";
                         });

std::string withheader(const std::string& charset, const std::string& entries) {
    return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=" + charset + "\\n\"\n\n" +
           entries;
}

// Whole files, whose bytes, line ends or charset cannot be placed into another catalog.
TEST(GettextAgreement, WholeFilesAreReadAndRefusedAsMsgfmtDoesAndKeptByASave) {
    struct File {
        const char* name;
        std::string bytes;
        Judged judged;
        // For a file read as other bytes: those bytes, which msgfmt compiles as the file is meant.
        std::optional<std::string> meant;
    };
    const std::string entries = "#: a.c:1\nmsgid \"a\"\nmsgstr \"\xc3\xa9\"\n";
    const std::string utf8 = withheader("UTF-8", entries);
    std::string crOnly = "msgid \"\"\rmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\r\r";
    crOnly += "msgid \"a\"\rmsgstr \"b\"\r\rmsgid \"c\"\rmsgstr \"\"\r\"d\"\r";
    const File files[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + utf8, Judged::repaired, utf8},
        {"line ends of a carriage return alone", crOnly, Judged::read, {}},
        // The comment runs to the end: no message, as in a catalog of a header alone.
        {"line ends of a carriage return alone after a comment", "# Title\r" + crOnly, Judged::read,
         withheader("UTF-8", "")},
        {"a charset that the system does not know",
         withheader("X-NO-SUCH-CHARSET", "msgid \"a\"\nmsgstr \"\xe9\\\\\xff\"\n"),
         Judged::read,
         {}},
        {"a header line that is no UTF-8 text",
         "msgid \"\"\nmsgstr \"\"\n\"Last-Translator: Jes\xfas\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
             entries,
         Judged::read,
         {}},
        {"a backslash-newline that splits a character",
         withheader("UTF-8", "msgid \"a\"\nmsgstr \"\xc3\\\n\xa9\"\n"),
         Judged::refused,
         {}},
        {"a backslash-newline between characters",
         withheader("UTF-8", "msgid \"a\"\nmsgstr \"\xc3\xa9\\\n\xc3\xa9\"\n"),
         Judged::read,
         {}},
    };
    TempFolder folder;
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        const auto path = folder / "whole.po";
        writebytes(path, file.bytes);
        expectagreement(path, file.judged, folder, file.meant);
    }
    // Names of Shift_JIS, Big5 and GBK that gettext does not know, under which it reads the byte
    // 0x5C of a character as a backslash; under the names it knows, as the character's.
    const char* const aliases[] = {"SJIS",  "SHIFT-JIS", "MS_KANJI", "CSSHIFTJIS", "WINDOWS-31J",
                                   "BIG-5", "BIG-FIVE",  "CN-BIG5",  "BIG5HKSCS",  "CP936"};
    const std::string shiftJis = "msgid \"a\"\nmsgstr \"\x83\x5c\x95\x5c~\"\n";
    const std::string big5 = "msgid \"a\"\nmsgstr \"\xa5\x5c\"\n";
    for (const std::string charset : aliases) {
        SCOPED_TRACE(charset);
        const auto path = folder / "alias.po";
        const bool japanese = charset.find("JIS") != std::string::npos || charset == "MS_KANJI" ||
                              charset == "WINDOWS-31J";
        writebytes(path, withheader(charset, japanese ? shiftJis : big5));
        expectagreement(path, Judged::refused, folder);
    }
    for (const auto& [charset, text] : {std::pair<std::string, std::string>{"SHIFT_JIS", shiftJis},
                                        {"BIG5", big5},
                                        {"BIG5-HKSCS", big5},
                                        {"CP932", shiftJis}}) {
        SCOPED_TRACE(charset);
        const auto path = folder / "known.po";
        writebytes(path, withheader(charset, text));
        expectagreement(path, Judged::read, folder);
    }
}

} // namespace
