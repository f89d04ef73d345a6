// The check of translations with msgfmt: entries checked in batches get the validity and error
// text that checking each entry alone gives, and the queue's order and splits.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "tests/wxprint.h"
#include "translation/catalog/editorlogic/entrycheck.h"
#include "translation/catalog/po/catalog.h"

namespace {

// Entries of a fixture catalog and of a small one built in memory go through msgfmt, either in one
// call to checkentries or step by step through EntryChecker. There an entry is queued, Prepare
// writes a batch to a temporary file and returns the run, the caller runs its command or makes up
// a result, and Finish stores the outcome in the catalog, deletes the files and queues a failed
// batch again in smaller parts. The results are written into the catalog's entries, so each test
// loads a catalog of its own.
std::vector<int> translatedentries(const Catalog& catalog) {
    std::vector<int> entries;
    for (size_t entry = 0; entry < catalog.GetCount(); ++entry) {
        if (catalog[entry].IsTranslated())
            entries.push_back(static_cast<int>(entry));
    }
    return entries;
}

// Validity and error text are compared as one value; the defaulted comparison lets whole vectors
// of outcomes be matched.
struct Outcome {
    int validity;
    wxString error;
    bool operator==(const Outcome&) const = default;
};
// GoogleTest finds this function by the argument's type and prints outcomes with it, instead of
// their raw bytes, when a comparison fails.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.validity << " " << o.error.utf8_str().data();
}

// The catalog is loaded anew on each call, so that no result of one batch size is still there for
// the next. Untranslated entries are not handed to the check but do appear in the outcomes, with
// the state they were loaded with.
std::vector<Outcome> checked(size_t batchSize) {
    Catalog catalog(wxString(CATALOG_FIXTURES) + "/badentries.po");
    EXPECT_TRUE(catalog.IsOk());
    checkentries(catalog, translatedentries(catalog), batchSize);
    std::vector<Outcome> outcomes;
    for (size_t entry = 0; entry < catalog.GetCount(); ++entry)
        outcomes.push_back({catalog[entry].GetValidity(), catalog[entry].GetErrorString()});
    return outcomes;
}

TEST(EntryCheck, EachEntryAloneFindsEveryKindOfFault) {
    const std::vector<Outcome> alone = checked(1);
    ASSERT_EQ(alone.size(), 10u);
    // The last entry is untranslated and therefore never checked, which leaves it at -1. The zeros
    // are entries that msgfmt refuses.
    const int validities[] = {1, 0, 0, 0, 1, 1, 1, 1, 0, -1};
    for (size_t entry = 0; entry < std::size(validities); ++entry)
        EXPECT_EQ(alone[entry].validity, validities[entry]) << entry << alone[entry].error;
    // The text begins with a blank because the file name and line number in front of it were cut
    // off up to the colon.
    EXPECT_EQ(alone[1].error, " format specifications in 'msgid' and 'msgstr' for argument 1 are "
                              "not the same\nmsgfmt: found 1 fatal error");
    EXPECT_TRUE(alone[2].error.Contains("'msgid' and 'msgstr' entries do not both end with"))
        << alone[2].error;
    // Neither the name of the temporary file nor a remark about the header entry "Language"
    // belongs in the error text of a single entry.
    EXPECT_FALSE(alone[1].error.Contains("lexaro"));
    EXPECT_FALSE(alone[1].error.Contains("Language"));
}

TEST(EntryCheck, BatchesGiveWhatEachEntryAloneGives) {
    const std::vector<Outcome> alone = checked(1);
    // Nine entries are checked: size 2 leaves one over at the end, 3 divides them evenly and 64
    // takes them all in one run. Good and bad entries share batches, so a failed batch must not
    // mark its good ones.
    for (const size_t batchSize : {2u, 3u, 64u})
        EXPECT_EQ(checked(batchSize), alone) << batchSize;
}

// The prefix of file name and line number goes, empty lines are dropped, and the rest is joined by
// line breaks with none at the end. No output gives an empty text.
TEST(EntryCheck, ErrorTextLosesTheFileAndTheLineNumber) {
    wxArrayString lines;
    lines.Add("/tmp/lexaroX:12: 'msgstr' is not a valid C format string");
    lines.Add("");
    lines.Add("msgfmt: found 1 fatal error");
    EXPECT_EQ(checkerrortext(lines, "/tmp/lexaroX"),
              " 'msgstr' is not a valid C format string\nmsgfmt: found 1 fatal error");
    EXPECT_EQ(checkerrortext(wxArrayString(), "/tmp/lexaroX"), "");
}

// The running program takes a translation only where it takes the arguments of its msgid;
// msgfmt checks them only in entries flagged c-format, so the translation window marks the
// others that the program would not take, apart from those that msgfmt refuses: they are no bad
// tokens of the catalog.
TEST(EntryCheck, TranslationsThatTheProgramWouldNotTakeAreMarkedBad) {
    Catalog catalog;
    // The translation with the umlaut is written as two literals because a hexadecimal escape
    // takes in all hex digits that follow: without the break, the two letters f would become part
    // of the byte's number.
    ASSERT_TRUE(catalog.LoadFromBuffer("msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                       "msgid \"Open\"\nmsgstr \"%s \xC3\xB6\" \"ffnen\"\n\n"
                                       "msgid \"%d lines\"\nmsgstr \"%d Zeilen\"\n\n"
                                       "msgid \"%s of %d\"\nmsgstr \"%d von %s\"\n\n"
                                       "#, c-format\nmsgid \"%d files\"\nmsgstr \"%s Dateien\"\n\n"
                                       "msgid \"Save\"\nmsgstr \"Speichern\"\n"));
    const std::vector<int> all = translatedentries(catalog);
    // msgfmt's check has to come first, since the marking that follows passes over entries that
    // msgfmt has already refused.
    checkentries(catalog, all, CHECK_BATCH_SIZE);
    // The entries newly marked are returned. Entry 1 has matching arguments; entry 3 differs too
    // but was refused by msgfmt and is not in the list.
    EXPECT_EQ(markprogramformatfaults(catalog, all), (std::vector<int>{0, 2}));
    const wxString refused = "The arguments of 'msgstr' differ from those of 'msgid' in number, "
                             "kind or order: the program shows the text untranslated.";
    const std::vector<Outcome> expected = {
        {VALIDITY_NOT_TAKEN, refused},
        {VALIDITY_VALID, ""},
        {VALIDITY_NOT_TAKEN, refused},
        // msgfmt's own finding stays.
        {VALIDITY_INVALID, " format specifications in 'msgid' and 'msgstr' for argument 1 are "
                           "not the same\nmsgfmt: found 1 fatal error"},
        {VALIDITY_VALID, ""},
    };
    for (size_t entry = 0; entry < expected.size(); ++entry) {
        EXPECT_EQ((Outcome{catalog[entry].GetValidity(), catalog[entry].GetErrorString()}),
                  expected[entry])
            << entry;
        // FailedCheck covers both kinds of fault, msgfmt's and the program's own.
        EXPECT_EQ(catalog[entry].FailedCheck(), !expected[entry].error.empty()) << entry;
    }
    // Three entries failed, yet one is counted: the two marked for the program alone are no bad
    // tokens.
    EXPECT_EQ(catalog.GetStatistics().badTokens, 1);
}

TEST(EntryChecker, AnEditJumpsTheQueueAndFailedBatchesSplit) {
    Catalog catalog(wxString(CATALOG_FIXTURES) + "/badentries.po");
    // A batch holds at most four entries.
    EntryChecker checker(4);
    for (int entry = 0; entry < 8; ++entry)
        checker.QueueBack(entry);
    checker.QueueFront(8);
    // Queuing an entry that already waits adds no second copy, so eight entries and this one make
    // nine.
    checker.QueueFront(8);
    EXPECT_EQ(checker.Waiting(), 9u);
    // An entry waiting further back is moved to the front. After the next call the order is 8, 3,
    // 0, 1, 2, 4, 5, 6, 7.
    checker.QueueFront(3);
    checker.QueueFront(8);
    EXPECT_EQ(checker.Waiting(), 9u);
    std::unique_ptr<CheckRun> run = checker.Prepare(catalog);
    ASSERT_TRUE(run);
    // An entry put in front is checked alone although the batch has room for more, so the result
    // of an edit does not wait for others.
    EXPECT_EQ(run->entries, std::vector<int>{8});
    EXPECT_TRUE(wxFileExists(run->poFile));
    checker.Finish(catalog, *run, 0, {});
    EXPECT_FALSE(wxFileExists(run->poFile));
    EXPECT_FALSE(wxFileExists(run->moFile));
    EXPECT_EQ(catalog[8].GetValidity(), VALIDITY_VALID);
    run = checker.Prepare(catalog);
    EXPECT_EQ(run->entries, std::vector<int>{3});
    checker.Finish(catalog, *run, 0, {});
    run = checker.Prepare(catalog);
    EXPECT_EQ(run->entries, (std::vector<int>{0, 1, 2, 4}));
    // Exit code 1 without any message names no line to blame, so the batch is halved. Its four
    // entries wait again beside 5, 6 and 7, which makes seven.
    EXPECT_TRUE(checker.Finish(catalog, *run, 1, {}).empty());
    EXPECT_EQ(checker.Waiting(), 7u);
    run = checker.Prepare(catalog);
    // The halves stay separate runs and come before the rest of the queue; joined again, they
    // would only fail again.
    EXPECT_EQ(run->entries, (std::vector<int>{0, 1}));
    checker.Finish(catalog, *run, 0, {});
    run = checker.Prepare(catalog);
    EXPECT_EQ(run->entries, (std::vector<int>{2, 4}));
    // Clear empties the queue but leaves the run that is under way alone: its result is still
    // stored afterwards.
    checker.Clear();
    EXPECT_FALSE(checker.HasWork());
    EXPECT_TRUE(checker.Finish(catalog, *run, 0, {}).empty());
    EXPECT_EQ(catalog[2].GetValidity(), VALIDITY_VALID);
}

TEST(EntryChecker, AFailedBatchChecksTheEntriesAtTheNamedLinesAloneAndTheRestTogether) {
    Catalog catalog(wxString(CATALOG_FIXTURES) + "/badentries.po");
    EntryChecker checker(64);
    for (const int entry : translatedentries(catalog))
        checker.QueueBack(entry);
    std::vector<std::vector<int>> batches;
    // The loop ends because a failed batch comes back in smaller parts and an entry checked alone
    // takes its verdict. Six runs settle nine entries here.
    while (checker.HasWork()) {
        const std::unique_ptr<CheckRun> run = checker.Prepare(catalog);
        ASSERT_TRUE(run);
        GettextProcessData data;
        ASSERT_TRUE(RunGettext(run->command, data));
        batches.push_back(run->entries);
        // The messages of msgfmt are handed over as well, since the line numbers in them tell
        // which entries to check alone.
        checker.Finish(catalog, *run, data.ExitCode, data.Stderr);
    }
    // msgfmt names the lines of the format and line-end faults, which are checked alone, and the
    // rest together.
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{
                           {0, 1, 2, 3, 4, 5, 6, 7, 8}, {1}, {2}, {3}, {8}, {0, 4, 5, 6, 7}}));
}

TEST(EntryChecker, AnEntryEditedDuringItsRunKeepsItsStateAndVanishedEntriesAreSkipped) {
    Catalog catalog(wxString(CATALOG_FIXTURES) + "/badentries.po");
    EntryChecker checker(4);
    checker.QueueBack(1);
    // The catalog has ten entries, so index 500 stands for one that vanished after it was queued;
    // Prepare leaves it out.
    checker.QueueBack(500);
    std::unique_ptr<CheckRun> run = checker.Prepare(catalog);
    EXPECT_EQ(run->entries, std::vector<int>{1});
    // Queuing entry 1 again while its run is under way stands for an edit. The result then belongs
    // to the old text, so Finish must not store it and the validity stays unknown.
    checker.QueueFront(1);
    EXPECT_TRUE(checker.Finish(catalog, *run, 1, {}).empty());
    EXPECT_EQ(catalog[1].GetValidity(), VALIDITY_UNKNOWN);
    checker.Clear();
    checker.QueueBack(500);
    // With nothing but vanished entries waiting, Prepare returns a null pointer, so a caller has
    // to test the pointer before using the run.
    EXPECT_FALSE(checker.Prepare(catalog));
}

} // namespace
