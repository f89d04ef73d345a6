/*
 * Saves catalogs to PO files and checks the bytes written, the log and the state the catalog is
 * left in. The fixture gives each test a private in-memory configuration, installed as wxWidgets'
 * global one, and a temporary folder. Its helpers either load and save a file in place or save a
 * catalog built in memory, then hand back the bytes for comparison, with the revision date masked
 * where it would differ. Later tests make a save fail through a size limit, a read-only file or a
 * link, and check that nothing on disk or in the catalog has changed. The rest cover new headers,
 * time stamps under different time zones, and the memory that writing takes, measured in a child
 * process.
 */
#include "tests/filesizelimit.h"
#include "tests/memorylimit.h"
#include "tests/specialfiles.h"
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogwriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/config.h>
#include <wx/memconf.h>

namespace {

using namespace catalogtesting;

// The bytes without the revision date, which every save sets anew.
std::string withoutrevision(const std::string& bytes) {
    return blankedlines(bytes, "\"PO-Revision-Date: ");
}

// A PO time stamp: "2024-03-01 09:05+0100".
bool istimestamp(const wxString& text) {
    // A pattern in which 'd' stands for one digit and '+' for either sign; other characters must
    // match exactly. So "2024-03-01 09:05-0330" passes, while "2024-3-1 09:05+0100" already fails
    // on its length.
    const std::string form = "dddd-dd-dd dd:dd+dddd";
    // The loop below indexes the text by positions of the pattern, so the lengths must agree
    // first.
    if (text.length() != form.size())
        return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const bool matches = form[i] == 'd'   ? wxIsdigit(text[i])
                             : form[i] == '+' ? text[i] == '+' || text[i] == '-'
                                              : text[i] == form[i];
        if (!matches)
            return false;
    }
    return true;
}

// A configuration of its own for each test, and a folder to write in.
class CatalogSave : public testing::Test {
protected:
    // Set() returns the configuration that was installed before, which the destructor puts back.
    // The destructor's body runs before the members are destroyed, so the global pointer does not
    // outlive `config`.
    CatalogSave() : m_old(wxConfigBase::Set(&config)) {}
    ~CatalogSave() override { wxConfigBase::Set(m_old); }

    // Loads `bytes` from a file, saves it back over that file and gives the bytes written.
    std::string savedover(const std::string& bytes, bool withObsoleteMarked = false) {
        // The catalog is saved over the file it was loaded from, so the writer can still take the
        // line ends from that file. A second call in the same test rewrites saved.po with the new
        // bytes before loading, so nothing carries over from the first call.
        const auto po = folder / "saved.po";
        writebytes(po, bytes);
        Catalog catalog(pathtext(po));
        EXPECT_TRUE(catalog.IsOk());
        EXPECT_EQ(catalog.Save(pathtext(po), false, withObsoleteMarked), 2);
        return readbytes(po);
    }
    // Each call writes new.po in the test's folder. Within one test a second call therefore finds
    // the file of the first one and replaces it.
    std::string saved(Catalog& catalog) {
        const auto po = folder / "new.po";
        EXPECT_EQ(catalog.Save(pathtext(po), false, false), 2);
        return readbytes(po);
    }

    wxMemoryConfig config;
    TempFolder folder;

private:
    wxConfigBase* m_old;
};

// --- Known answers ---------------------------------------------------------------------------

TEST_F(CatalogSave, ACatalogInTheWritersFormComesBackByteForByte) {
    const std::string original = readbytes(fixture("writerform.po"));
    const std::string written = savedover(original);
    // Also shows that Save() really wrote the file: without this check, a save that did nothing
    // would pass the comparison below.
    EXPECT_NE(written, original); // the revision date is the time of saving
    EXPECT_EQ(withoutrevision(written), withoutrevision(original));
}

TEST_F(CatalogSave, AWrittenCatalogReadBackIsWrittenAlike) {
    // These inputs are not in the writer's own form, so the first save may change them. What must
    // hold is that a second save changes nothing more, apart from the date. The keyword lists try
    // separators alone, a blank before a separator, and a comma inside an item.
    for (const char* original : {"#, fuzzy\n#|\n# note\nmsgid \"a\"\nmsgstr \"b\"\n",
                                 "msgid \"\"\nmsgstr \"X-Lexaro-Keywords: ;\\n\"\n",
                                 "msgid \"\"\nmsgstr \"X-Lexaro-Keywords: ;;\\n\"\n",
                                 "msgid \"\"\nmsgstr \"X-Lexaro-Keywords: 1 ;\\n\"\n",
                                 "msgid \"\"\nmsgstr \"X-Lexaro-Keywords: a;b,c\\n\"\n"}) {
        SCOPED_TRACE(original);
        const std::string written = savedover(original);
        EXPECT_EQ(withoutrevision(savedover(written)), withoutrevision(written));
    }
}

TEST_F(CatalogSave, CrLfLineEndsAreKept) {
    // The configuration is fresh and has no line end setting here, so this also covers the
    // defaults.
    const std::string original = withcrlf(readbytes(fixture("writerform.po")));
    EXPECT_EQ(withoutrevision(savedover(original)), withoutrevision(original));
}

TEST_F(CatalogSave, AByteOrderMarkIsDroppedAndNothingElse) {
    const std::string original = readbytes(fixture("writerform.po"));
    EXPECT_EQ(withoutrevision(savedover("\xEF\xBB\xBF" + original)), withoutrevision(original));
}

TEST_F(CatalogSave, ALatin1CatalogStaysLatin1) {
    const std::string original = readbytes(fixture("latin1.po"));
    // Comparing bytes is what shows the charset was kept. The translator's name has an o with
    // diaeresis, one byte 0xF6 in Latin-1, which would come back as the two bytes 0xC3 0xB6 had
    // the file been converted.
    EXPECT_EQ(withoutrevision(savedover(original)), withoutrevision(original));
}

TEST_F(CatalogSave, TextsTheCharsetCannotHoldAreSavedInUtf8WithAWarning) {
    // One place in an entry where a character can stand. Each case changes only that place, so a
    // charset check that overlooks one of them fails in the case named after it.
    struct Case {
        const char* name;
        std::function<void(CatalogItem&)> change;
    };
    // The euro sign, U+20AC, has no place in ISO-8859-1.
    const wxString euro = wxString::FromUTF8("\xE2\x82\xAC");
    const Case cases[] = {
        {"a plural form", [&](CatalogItem& item) { item.SetTranslation("%d " + euro, 1); }},
        {"a context",
         [&](CatalogItem& item) {
             // An entry can have an empty context or none at all, so the flag is set as well as
             // the text.
             item.SetHasContext(true);
             item.SetContext(euro);
         }},
        {"a comment", [&](CatalogItem& item) { item.SetFullComment("# " + euro + "\n"); }},
        {"a plural msgid", [&](CatalogItem& item) { item.SetPluralString(euro); }},
        {"a reference", [&](CatalogItem& item) { item.AddReference(euro + ".c:1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written anew for every case, because the save of the case before left it in
        // UTF-8.
        const auto po = folder / "latin1.po";
        writebytes(po, readbytes(fixture("latin1.po")));
        Catalog catalog(pathtext(po));
        ASSERT_TRUE(catalog.IsOk());
        // The cases for a plural form and a plural msgid rely on this entry having a plural.
        ASSERT_TRUE(catalog[2].HasPlural());
        c.change(catalog[2]);
        // Created after the load, so that only messages of the save are compared.
        LoggedLines log;
        ASSERT_EQ(catalog.Save(pathtext(po), false, false), 2);
        EXPECT_EQ(log.warnings(),
                  (std::vector<wxString>{"The catalog couldn't be saved in 'ISO-8859-1' charset "
                                         "as\nspecified in catalog settings. It was saved in UTF-8 "
                                         "instead\nand the setting was modified accordingly."}));
        // The charset changes in the catalog in memory too, not just in the file; otherwise the
        // next save would start from ISO-8859-1 and warn again.
        EXPECT_EQ(catalog.Header().Charset, "UTF-8");
        Catalog again(pathtext(po));
        ASSERT_TRUE(again.IsOk());
        EXPECT_EQ(again.Header().Charset, "UTF-8");
        ASSERT_EQ(again.GetCount(), catalog.GetCount());
        for (size_t i = 0; i < catalog.GetCount(); ++i) {
            EXPECT_EQ(again[i].GetString(), catalog[i].GetString());
            EXPECT_EQ(again[i].GetContext(), catalog[i].GetContext());
            EXPECT_EQ(again[i].GetPluralString(), catalog[i].GetPluralString());
            EXPECT_EQ(again[i].GetTranslations(), catalog[i].GetTranslations());
            EXPECT_EQ(again[i].GetFullComment(), catalog[i].GetFullComment());
            EXPECT_EQ(again[i].GetReferences(), catalog[i].GetReferences());
        }
        // Obsolete entries and the header, checked next, must be converted along with the live
        // entries, since one file has one charset.
        EXPECT_EQ(again.GetDeletedItem(0).GetDeletedLines(),
                  catalog.GetDeletedItem(0).GetDeletedLines());
        EXPECT_EQ(again.Header().Translator, wxString::FromUTF8("J\xC3\xB6rg M\xC3\xBCller"));
    }
}

// Under a name of Shift_JIS that gettext does not know, it reads the second byte 0x5C of a
// character as a backslash, and the reader refuses such a file: a text with such a character is
// saved in UTF-8 instead. The name gettext knows holds it.
TEST_F(CatalogSave, ACharacterWhoseByteGettextWouldReadAsABackslashSendsTheFileToUtf8) {
    // The text ends in an escaped backslash, so in Shift_JIS its bytes are 0x83 0x5C 0x5C 0x5C,
    // then the closing quote. Read byte by byte, the first two 0x5C pair up and the third escapes
    // the quote, so the string would not end there.
    const wxString so = wxString::FromUTF8("\xE3\x82\xBD\\\\"); // U+30BD, bytes 0x83 0x5C
    // Pairs of the charset asked for and the one expected in the header after saving. Where the
    // two are equal, no warning may appear.
    for (const auto& [charset, written] :
         {std::pair<wxString, wxString>{"SJIS", "UTF-8"}, {"SHIFT_JIS", "SHIFT_JIS"}}) {
        SCOPED_TRACE(charset);
        Catalog catalog;
        catalog.Header().Charset = charset;
        CatalogItem item("a\\\\");
        item.SetTranslation(so);
        catalog.AddItem(item);
        LoggedLines log;
        saved(catalog);
        EXPECT_EQ(log.warnings().size(), charset == written ? 0u : 1u);
        EXPECT_EQ(catalog.Header().Charset, written);
        // gettext's own tool judges the file as well as the reader, since the two could share a
        // wrong idea of the charset with the writer only if all agreed.
        expectmsgfmtpasses(folder / "new.po");
        Catalog again(pathtext(folder / "new.po"));
        ASSERT_TRUE(again.IsOk());
        ASSERT_EQ(again.GetCount(), 1u);
        EXPECT_EQ(again[0].GetTranslation(0), so);
    }
}

TEST_F(CatalogSave, TheCharsetWarningReachesWhoeverListens) {
    struct Listener : CharsetWarning {
        void SavedInUtf8(const wxString& charset) override { charsets.push_back(charset); }
        std::vector<wxString> charsets;
    } listener;
    // The listener is registered for the class, not for one catalog, and it is a local object
    // here. It must be taken out again before the test returns, or later saves would call a
    // destroyed object. The helper saved() uses only EXPECT checks, so a failure in it does not
    // skip the reset.
    Catalog::SetCharsetWarning(&listener);
    Catalog catalog;
    catalog.Header().Charset = "KOI8-R";
    CatalogItem item("a");
    // An e with acute accent, which KOI8-R does not have, so the save has to fall back to UTF-8.
    item.SetTranslation(wxString::FromUTF8("\xC3\xA9"));
    catalog.AddItem(item);
    LoggedLines log;
    saved(catalog);
    Catalog::SetCharsetWarning(nullptr);
    // The listener is told the charset that could not be used, not the one used instead.
    EXPECT_EQ(listener.charsets, (std::vector<wxString>{"KOI8-R"}));
    // A registered listener replaces the log message rather than adding to it.
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(CatalogSave, TheWritersOwnChoices) {
    Catalog catalog;
    // The placeholder that gettext's templates carry instead of a charset name; the writer puts
    // UTF-8 in its place.
    catalog.Header().Charset = "CHARSET";
    CatalogItem references("r");
    for (const char* reference : {"a.c:1", "b.c:2", "c.c:3"})
        references.AddReference(reference);
    // An empty automatic comment must come out as "#." without a trailing blank.
    references.AddAutoComment("");
    references.AddAutoComment("note");
    catalog.AddItem(references);
    // A line feed inside the text puts each line in a string of its own after an empty first one.
    // The translation's only line feed is at its end, so it stays on the msgstr line.
    CatalogItem lines("a\\nb\\n");
    lines.SetTranslation("x\\n");
    catalog.AddItem(lines);
    CatalogItem plural("one", "many");
    plural.SetPlural(true);
    // Three forms are written although the header names no plural rule: the number of forms comes
    // from the entry.
    plural.SetTranslations(wxSplit("0|1|2", '|'));
    catalog.AddItem(plural);
    CatalogItem empty("e", "es");
    empty.SetPlural(true);
    catalog.AddItem(empty);
    const std::string expected = "msgid \"\"\n"
                                 "msgstr \"\"\n"
                                 "\"Project-Id-Version: \\n\"\n"
                                 "\"POT-Creation-Date: \\n\"\n"
                                 "\"PO-Revision-Date: \\n\"\n"
                                 "\"Last-Translator: \\n\"\n"
                                 "\"Language-Team: \\n\"\n"
                                 "\"MIME-Version: 1.0\\n\"\n"
                                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                                 "\n"
                                 "#.\n"
                                 "#. note\n"
                                 "#: a.c:1\n"
                                 "#: b.c:2\n"
                                 "#: c.c:3\n"
                                 "msgid \"r\"\n"
                                 "msgstr \"\"\n"
                                 "\n"
                                 "msgid \"\"\n"
                                 "\"a\\n\"\n"
                                 "\"b\\n\"\n"
                                 "msgstr \"x\\n\"\n"
                                 "\n"
                                 "msgid \"one\"\n"
                                 "msgid_plural \"many\"\n"
                                 "msgstr[0] \"0\"\n"
                                 "msgstr[1] \"1\"\n"
                                 "msgstr[2] \"2\"\n"
                                 "\n"
                                 "msgid \"e\"\n"
                                 "msgid_plural \"es\"\n"
                                 "msgstr[0] \"\"\n"
                                 "\n";
    EXPECT_EQ(saved(catalog), expected);
    // A plural entry without translations gets an empty first form, without which gettext's
    // tools, and the reader, refuse the file.
    EXPECT_TRUE(Catalog().LoadFromBuffer(expected));
    EXPECT_EQ(catalog.Header().Charset, "UTF-8");
    EXPECT_EQ(catalog.Header().RevisionDate, ""); // an empty date stays empty
    EXPECT_EQ(catalog[0].GetLineNumber(), 17u);
    EXPECT_EQ(catalog[1].GetLineNumber(), 20u);
    EXPECT_EQ(catalog[3].GetLineNumber(), 31u);
    EXPECT_EQ(catalog.GetFileName(), pathtext(folder / "new.po"));
}

TEST(FormatStringForFile, SplitsAfterEveryInnerEscapedLineFeed) {
    // The result goes between quotes that the caller adds, so a split text begins with a quote and
    // a line feed. For a\nb the quoted whole is an empty string, then "a\n", then "b", each on its
    // own line. A line feed at the very end splits nothing, and length alone does not either.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ab", "ab"},
        {"\\n", "\\n"},
        {"a\\n", "a\\n"},
        {"a\\nb", "\"\n\"a\\n\"\n\"b"},
        {"\\n\\n", "\"\n\"\\n\"\n\"\\n"},
        {"a\\\\nb", "\"\n\"a\\\\n\"\n\"b"}, // the writer does not look behind the backslash
        {"a long text without any line feed at all", "a long text without any line feed at all"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FormatStringForFile(text), expected) << text;
}

TEST_F(CatalogSave, EntriesMarkedObsoleteAreLeftOutUnlessAskedFor) {
    // Entry b has the marker on the first line of its comment and is dropped. Entry c has it on
    // the second line, after another one, and is kept.
    const std::string text = "msgid \"a\"\nmsgstr \"A\"\n\n"
                             "# #obsolete\n# note\nmsgid \"b\"\nmsgstr \"B\"\n\n"
                             "# #other\n# #obsolete\nmsgid \"c\"\nmsgstr \"C\"\n\n";
    const std::string without = savedover(text);
    EXPECT_EQ(without.find("msgid \"b\""), std::string::npos);
    EXPECT_NE(without.find("msgid \"c\""), std::string::npos);
    // The entry left out must not leave its empty line behind: a single one separates a from the
    // comment of c.
    EXPECT_NE(without.find("msgstr \"A\"\n\n# #other"), std::string::npos);
    // Starts again from the full text, because the file of the first save no longer has b.
    const std::string with = savedover(text, true);
    EXPECT_NE(with.find("# #obsolete\n# note\nmsgid \"b\"\nmsgstr \"B\"\n\n"), std::string::npos);
}

TEST_F(CatalogSave, TheFileEndsWithTheLastObsoleteLineOrAnEmptyLine) {
    const std::string entry = "msgid \"a\"\nmsgstr \"A\"\n";
    EXPECT_TRUE(savedover(entry).ends_with("msgstr \"A\"\n\n"));
    const std::string obsolete = "#~ msgid \"x\"\n#~ msgstr \"y\"\n";
    const std::string second = "#~ msgid \"z\"\n#~ msgstr \"y\"\n";
    // Obsolete entries come after the live ones in their old order, with the comment between them
    // kept. The file then ends right after the last of them, without the empty line that follows a
    // live entry.
    const std::string written = savedover(entry + "\n" + obsolete + "\n# c\n" + second);
    EXPECT_TRUE(written.ends_with("msgstr \"A\"\n\n" + obsolete + "\n# c\n" + second)) << written;
}

// gettext's tools end lines only at a line feed: "mac" and a file whose lines end in a carriage
// return alone get the line feed, so that the file written reads back with its entries.
TEST_F(CatalogSave, LineEndsFollowTheConfigurationUnlessTheFileHasItsOwn) {
    struct Case {
        const char* format;
        bool keep;
        std::string existing;
        const char* lineEnd;
    };
    // An empty `existing` means there is no file yet. With `keep` set, a file with CR LF wins over
    // "unix", and with `keep` off it does not. A file with plain line feeds does not override
    // "win": that case expects CR LF.
    const Case cases[] = {
        {"unix", true, "", "\n"},
        {"win", true, "", "\r\n"},
        {"mac", true, "", "\n"},
        {"native", true, "", "\n"},
        {"other", true, "", "\n"},
        {"unix", true, "msgid \"a\"\r\nmsgstr \"b\"\r\n", "\r\n"},
        {"unix", true, "msgid \"a\"\rmsgstr \"b\"\r", "\n"},
        {"win", true, "msgid \"a\"\rmsgstr \"b\"\r", "\r\n"},
        {"win", true, "msgid \"a\"\nmsgstr \"b\"\n", "\r\n"},
        {"unix", false, "msgid \"a\"\r\nmsgstr \"b\"\r\n", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.keep << " " << c.existing);
        config.Write("lexaro/crlf_format", c.format);
        config.Write("lexaro/keep_crlf", c.keep ? 1 : 0);
        const auto po = folder / "ends.po";
        // Without this, a case meant to start with no file would find the one the case before
        // wrote, and could take its line ends.
        std::filesystem::remove(po);
        if (!c.existing.empty())
            writebytes(po, c.existing);
        // Built in memory and not loaded, so line ends can only come from the configuration or
        // from the file about to be replaced.
        Catalog catalog;
        catalog.AddItem(CatalogItem("a"));
        ASSERT_EQ(catalog.Save(pathtext(po), false, false), 2);
        const std::string written = readbytes(po);
        // Having "msgstr" follow directly tells the two line ends apart: with "\n" expected, a
        // "\r" before it would not match.
        EXPECT_TRUE(written.starts_with(std::string("msgid \"\"") + c.lineEnd + "msgstr"));
        EXPECT_EQ(Catalog(pathtext(po)).GetCount(), 1u);
    }
}

TEST_F(CatalogSave, TheRevisionDateIsTheTimeOfSaving) {
    Catalog catalog;
    // The date must be filled in for this test, because the writer leaves an empty one empty.
    catalog.Header().RevisionDate = "2000-01-01 00:00+0000";
    // The stamp has no seconds, so a save that crosses into the next minute may match only the
    // later of the two readings.
    const wxString before = GetCurrentTimeRFC822();
    saved(catalog);
    const wxString after = GetCurrentTimeRFC822();
    EXPECT_TRUE(catalog.Header().RevisionDate == before || catalog.Header().RevisionDate == after)
        << catalog.Header().RevisionDate;
}

TEST_F(CatalogSave, AnOldSettingsFileBesideTheCatalogIsRemoved) {
    const auto po = folder / "de.po";
    writebytes(folder / "de.po.lexaro", "old settings\n");
    Catalog catalog;
    ASSERT_EQ(catalog.Save(pathtext(po), false, false), 2);
    // The full list of names also shows that no temporary file is left.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"de.po"}));
}

// The error names the file and the system's reason; the catalog keeps its file name, its
// revision date and its charset, and no warning tells of a charset that nothing was saved in.
TEST_F(CatalogSave, AFailedSaveLeavesTheOldFileAndNothingBeside) {
    const auto po = folder / "de.po";
    const std::string original = readbytes(fixture("writerform.po"));
    writebytes(po, original);
    Catalog catalog(pathtext(po));
    // Makes the new file surely larger than the limit below: an entry such as "filler 0" takes 28
    // bytes with its empty line, so 200 of them need at least 5600, against the 100 allowed beyond
    // the original.
    for (int i = 0; i < 200; ++i)
        catalog.AddItem(CatalogItem(wxString::Format("filler %d", i)));
    // Together with the euro sign set below, this makes the save switch to UTF-8 before it fails,
    // so there is a switch to undo.
    catalog.Header().Charset = "ISO-8859-1";
    catalog.Header().UpdateDict();
    catalog[0].SetTranslation(wxString::FromUTF8("\xE2\x82\xAC"));
    // A copy taken before the saves, to compare the header with afterwards.
    const Catalog::HeaderData header = catalog.Header();
    const auto other = folder / "other.po";
    LoggedLines log;
    {
        FileSizeLimit limit(original.size() + 100);
        EXPECT_EQ(catalog.Save(pathtext(po), false, false), 0);
        // The second save goes to a name that does not exist yet, so it tests that no partial file
        // stays and that the catalog does not take on the new name.
        EXPECT_EQ(catalog.Save(pathtext(other), true, false), 0);
    }
    const wxString reason = "' could not be written.\n\nReason: The file is larger than the "
                            "system allows.";
    EXPECT_EQ(log.errors(), (std::vector<wxString>{"File '" + pathtext(po) + reason,
                                                   "File '" + pathtext(other) + reason}));
    EXPECT_EQ(log.warnings(), std::vector<wxString>{});
    EXPECT_EQ(catalog.GetFileName(), pathtext(po));
    EXPECT_EQ(catalog.Header().RevisionDate, header.RevisionDate);
    EXPECT_EQ(catalog.Header().Charset, "ISO-8859-1");
    EXPECT_EQ(catalog.Header().GetHeader("Content-Type"), header.GetHeader("Content-Type"));
    EXPECT_EQ(readbytes(po), original);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"de.po"}));
}

TEST_F(CatalogSave, AReadOnlyFileIsReportedAndLeftAlone) {
    const auto po = folder / "de.po";
    const std::string original = readbytes(fixture("latin1.po"));
    writebytes(po, original);
    // Lets the other user that the child process may become enter the folder and read the file,
    // while only the owner may write in it.
    chmod(folder.path().c_str(), 0755);
    // The child sends its log to standard error, where EXPECT_EXIT looks for the message, and
    // exits with the result of Save(), 0 for a failed one. Code 99 keeps a failed change of user
    // from passing as that result.
    chmod(po.c_str(), 0444);
    // Whoever may write into any file (the superuser) saves as a user who may not.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0)
                _exit(99);
            wxLog::SetActiveTarget(new wxLogStderr);
            Catalog catalog(pathtext(po));
            const int result = catalog.Save(pathtext(po), true, false);
            wxLog::FlushActive();
            _exit(result);
        },
        testing::ExitedWithCode(0), "is read-only and cannot be saved.\nPlease save it under");
    EXPECT_EQ(readbytes(po), original);
}

// A catalog saved onto a symbolic link replaces the file the link names, and the link stays; onto a
// link that leads nowhere it cannot be written, and nothing is made; onto a link to a FIFO it is
// not written either, and the FIFO, which has no writer, is not read for its line ends.
TEST_F(CatalogSave, ALinkIsSavedThroughAndALinkToNothingIsReported) {
    std::filesystem::create_directory(folder / "project");
    const std::string original = readbytes(fixture("writerform.po"));
    writebytes(folder / "project/de.po", original);
    ASSERT_TRUE(makespecialfile(folder / "project/pipe", SpecialFile::fifo));
    // Remembered so that the end of the test can tell the same pipe from a new file put in its
    // place.
    const FileIdentity pipe = fileidentity(folder / "project/pipe");
    // The targets are relative, so they are resolved from the folder that holds the links.
    std::filesystem::create_symlink("project/de.po", folder / "de.po");
    std::filesystem::create_symlink("project/missing.po", folder / "fr.po");
    std::filesystem::create_symlink("project/pipe", folder / "it.po");
    Catalog catalog(pathtext(folder / "de.po"));
    // Gives the save something to change, which is then looked for in the file behind the link.
    catalog.AddItem(CatalogItem("added"));
    LoggedLines log;
    EXPECT_EQ(catalog.Save(pathtext(folder / "de.po"), false, false), 2);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "de.po"));
    EXPECT_NE(readbytes(folder / "project/de.po"), original);
    EXPECT_NE(readbytes(folder / "project/de.po").find("msgid \"added\""), std::string::npos);

    EXPECT_EQ(catalog.Save(pathtext(folder / "fr.po"), false, false), 0);
    // Opening a FIFO for reading blocks until a writer comes, so a save that tried it would hang
    // the test instead of failing it.
    EXPECT_EQ(catalog.Save(pathtext(folder / "it.po"), true, false), 0);
    EXPECT_EQ(log.errors(),
              (std::vector<wxString>{
                  "File '" + pathtext(folder / "fr.po") +
                      "' could not be written.\n\nReason: The link leads to no file.",
                  "File '" + pathtext(folder / "it.po") +
                      "' could not be written.\n\nReason: The link leads to a named pipe "
                      "(FIFO)."}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "fr.po"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "it.po"));
    EXPECT_EQ(fileidentity(folder / "project/pipe"), pipe);
    EXPECT_EQ(catalog.GetFileName(), pathtext(folder / "de.po"));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"de.po", "fr.po", "it.po", "project"}));
    // Only de.po and the pipe: missing.po was not created, and no temporary file stays beside the
    // link's target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "project"), {}), 2);
}

// --- Headers of new catalogs and time stamps -------------------------------------------------

TEST_F(CatalogSave, ANewHeaderTakesTheTranslatorFromTheConfiguration) {
    config.Write("lexaro/translator_name", "Jane Doe");
    config.Write("lexaro/translator_email", "jane@example.org");
    Catalog catalog;
    catalog.CreateNewHeader();
    const Catalog::HeaderData& header = catalog.Header();
    // Both dates must come from one reading of the clock, or they could differ when a minute ends
    // in between.
    EXPECT_EQ(header.CreationDate, header.RevisionDate);
    EXPECT_TRUE(istimestamp(header.CreationDate)) << header.CreationDate;
    EXPECT_EQ(header.Charset, "UTF-8");
    EXPECT_EQ(header.Keywords, wxSplit("_|gettext|gettext_noop", '|'));
    EXPECT_EQ(header.BasePath, ".");
    EXPECT_EQ(header.GetHeader("Last-Translator"), "Jane Doe <jane@example.org>");
    // The named header lines must already match the fields, before any save.
    EXPECT_EQ(header.GetHeader("X-Lexaro-Basepath"), ".");
}

TEST_F(CatalogSave, ATemplatesHeaderKeepsItsDatesAndSources) {
    // No e-mail address is configured, which must leave that field empty.
    config.Write("lexaro/translator_name", "Jane Doe");
    // Every field gets a value, so that one cleared or replaced by the new header can be told from
    // one that was never set. Language and team belong to a translation and are cleared; project,
    // dates, paths, comment and bookmarks are taken over.
    Catalog::HeaderData from;
    from.Project = "P";
    from.CreationDate = "c";
    from.RevisionDate = "r";
    from.Language = "German";
    from.Team = "T";
    from.TeamEmail = "t@x";
    from.Charset = "CHARSET";
    from.SearchPaths.push_back("src");
    from.Comment = "# template\n";
    from.Bookmarks[1] = 5;
    Catalog catalog;
    catalog.CreateNewHeader(from);
    const Catalog::HeaderData& header = catalog.Header();
    EXPECT_EQ(header.Project, "P");
    EXPECT_EQ(header.CreationDate, "c");
    EXPECT_EQ(header.RevisionDate, "r");
    EXPECT_EQ(header.Language, "");
    EXPECT_EQ(header.Team, "");
    EXPECT_EQ(header.TeamEmail, "");
    EXPECT_EQ(header.Charset, "UTF-8");
    EXPECT_EQ(header.Translator, "Jane Doe");
    EXPECT_EQ(header.TranslatorEmail, "");
    EXPECT_EQ(header.SearchPaths, wxSplit("src", '|'));
    EXPECT_EQ(header.Comment, "# template\n");
    EXPECT_EQ(header.Bookmarks[1], 5);
    EXPECT_EQ(header.GetHeader("X-Lexaro-SearchPath-0"), "src");
}

// Sets the process's time zone for as long as the object lives and then restores the old one. TZ
// is shared by the whole process, so the restoring matters to later tests, also when an ASSERT
// leaves the scope early.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        // An unset TZ and an empty one mean different things, so the flag records which it was.
        // The value is copied because setenv() may invalidate the pointer that getenv() returned.
        m_had = old != nullptr;
        m_old = old ? old : "";
        setenv("TZ", zone, 1);
        // Makes the C library take over the changed variable; not every time function does so by
        // itself.
        tzset();
    }
    ~TimeZone() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    std::string m_old;
};

TEST(GetCurrentTimeRFC822, IsTheLocalTimeWithTheZonesOffset) {
    // In POSIX notation the number is what must be added to local time to get UTC, so its sign is
    // the reverse of the offset's: "EST5" is -0500. None of the zones has a summer time rule, so
    // the offsets hold all year. Angle brackets allow a name made of digits and a sign.
    const std::pair<const char*, const char*> zones[] = {
        {"UTC0", "+0000"}, {"IST-5:30", "+0530"}, {"NST3:30", "-0330"},       {"CET-1", "+0100"},
        {"EST5", "-0500"}, {"NPT-5:45", "+0545"}, {"<+1245>-12:45", "+1245"},
    };
    for (const auto& [zone, offset] : zones) {
        SCOPED_TRACE(zone);
        const TimeZone timeZone(zone);
        const std::time_t before = std::time(nullptr);
        const std::string stamp = GetCurrentTimeRFC822().ToStdString();
        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(stamp.size(), 21u);
        EXPECT_EQ(stamp.substr(16), offset);
        // The same time in UTC, moved by the offset, in the stamp's form.
        const int sign = offset[0] == '+' ? 1 : -1;
        // The sign applies to hours and minutes alike: "+0530" gives 19800 seconds, and "-0330"
        // gives -12600, not -9000.
        const long shift = sign * (std::stol(std::string(offset).substr(1, 2)) * 3600 +
                                   std::stol(std::string(offset).substr(3, 2)) * 60);
        std::vector<std::string> expected;
        // The call may fall into a new minute, so both the minute before it and the one after it
        // are accepted.
        for (const std::time_t moment : {before, after}) {
            const std::time_t shifted = moment + shift;
            std::tm utc{};
            gmtime_r(&shifted, &utc);
            char text[32];
            std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
            expected.push_back(text);
        }
        EXPECT_TRUE(stamp.substr(0, 16) == expected[0] || stamp.substr(0, 16) == expected[1])
            << stamp;
    }
}

// Writing a catalog with a long text needs little more than the bytes it writes: each piece of
// the file is encoded as it is written instead of the whole file being held as text first, a
// comment is written without a copy of it, and the file of single entries that the check
// compiles holds them without copies of them.
TEST(CatalogWrite, ALongTextIsWrittenWithoutHoldingItAgain) {
    // About 6.3 million characters, large enough that one extra copy stands out from the
    // allocator's own overhead.
    const size_t chars = size_t{6} << 20;
    wxString text;
    // Reserving once avoids reallocations while the text grows.
    text.reserve(chars);
    while (text.length() < chars)
        text << wxString::FromUTF8("Runde der Toto-Wette f\xC3\xBCr %d Spiele, ");
    Catalog catalog;
    catalog.Header().Charset = "UTF-8";
    CatalogItem translated("Round");
    translated.SetTranslation(text);
    catalog.AddItem(translated);
    translated = CatalogItem("Note");
    translated.SetFullComment("# " + text + "\n");
    catalog.AddItem(translated);
    // Frees the last entry's copy of the text, which the catalog no longer needs from here.
    translated = CatalogItem();
    // The limit is set in a child process, so the test program itself keeps its memory. The child
    // leaves through _exit(), which skips destructors and exit handlers belonging to the parent's
    // state.
    const pid_t child = fork();
    if (child == 0) {
        // The file's bytes, each character of the text in one or two of them, and room for the
        // allocator.
        std::optional<MemoryLimit> limit;
        // Five bytes per character make 30 MiB. The two texts take about 12.3 MiB in UTF-8, while
        // a single copy as wide characters of four bytes would take 24 MiB. Where no limit can be
        // set, the child only checks that both calls succeed.
        if (MemoryLimit::possible)
            limit.emplace(static_cast<long long>(5 * chars));
        try {
            std::vector<unsigned> lines;
            Catalog::HeaderData header;
            // The first result is a temporary that lives until the whole expression ends, so it
            // still takes up memory while the second one is built.
            const bool written = catalog.SaveToBuffer("\n", false).has_value() &&
                                 entriesfile(catalog, {0, 1}, header, lines).has_value();
            _exit(written ? 0 : 1);
        } catch (const std::bad_alloc&) {
            // A code of its own, so that the message below can tell running out of memory from a
            // failed write.
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exit " << WEXITSTATUS(status) << " (2: out of memory)";
}

} // namespace
