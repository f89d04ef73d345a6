// Catalogs brought up to date from their program's sources and from templates, with Debian's
// xgettext, msgcat and msgmerge; recording stand-ins in front of them show the arguments each
// run received. The shipped catalogs stay whole when updated from the templates the build makes.
#include "cmn/core/toolkittexts.h"
#include "tests/translation/catalog/gettexttesting.h"
#include "translation/catalog/gettext/parsers.h"
#include "translation/catalog/po/catalog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace gettexttesting;

// The header of a catalog in the project folder "po", its base path "..", with the given search
// paths, keywords and source charset.
std::string poheader(const std::vector<std::string>& searchPaths, const std::string& keywords,
                     const std::string& charset) {
    // The base path is taken from the catalog's folder, so .. in po/de.po means the project folder
    // and a search path src means project/src. The values go into the header as they are, which
    // lets a test pass on blanks and semicolons.
    std::string text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Pellaro\\n\"\n"
                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                       "\"X-Lexaro-Basepath: ..\\n\"\n";
    if (!keywords.empty())
        text += "\"X-Lexaro-KeywordsList: " + keywords + "\\n\"\n";
    if (!charset.empty())
        text += "\"X-Lexaro-SourceCharset: " + charset + "\\n\"\n";
    for (size_t i = 0; i < searchPaths.size(); ++i)
        text += "\"X-Lexaro-SearchPath-" + std::to_string(i) + ": " + searchPaths[i] + "\\n\"\n";
    return text + "\n";
}

// Two translated strings: "Kept" is still in the sources, "Vanished" is not.
const std::string translatedEntries = "#: src/a.c:1\nmsgid \"Kept\"\nmsgstr \"Behalten\"\n\n"
                                      "#: src/old.c:1\nmsgid \"Vanished\"\nmsgstr \"Weg\"\n";

std::string csource(const std::vector<std::string>& strings) {
    std::string text;
    for (const std::string& string : strings)
        text += "const char* s" + std::to_string(text.size()) + " = _(\"" + string + "\");\n";
    return text;
}

// A project folder with its sources and its catalog, the default parsers, the temporary files
// in a folder of the test's own, and a progress display that the test reads.
class CatalogUpdate : public testing::Test {
protected:
    CatalogUpdate() {
        std::filesystem::create_directories(project / "po");
        std::filesystem::create_directories(project / "src");
    }

    void AddSource(const std::string& path, const std::vector<std::string>& strings) {
        std::filesystem::create_directories((project / path).parent_path());
        writebytes(project / path, csource(strings));
    }
    std::unique_ptr<Catalog> WriteCatalog(const std::string& text,
                                          const std::string& name = "po/de.po") {
        // Loading from the written file instead of a buffer gives the catalog its file name, on
        // which the base path depends.
        writebytes(project / name, text);
        auto catalog = std::make_unique<Catalog>(pathtext(project / name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(catalog->IsOk());
        return catalog;
    }
    // The msgid and first translation of every entry.
    static std::vector<std::pair<wxString, wxString>> Entries(const Catalog& catalog) {
        std::vector<std::pair<wxString, wxString>> entries;
        for (size_t i = 0; i < catalog.GetCount(); ++i)
            entries.emplace_back(catalog[i].GetString(), catalog[i].GetTranslation());
        return entries;
    }
    static wxString Obsolete(const Catalog& catalog) {
        wxString lines;
        for (size_t i = 0; i < catalog.GetDeletedCount(); ++i)
            lines << wxJoin(catalog.GetDeletedItem(i).GetDeletedLines(), '|', '\0') << "\n";
        return lines;
    }

    // Members are built in this order and destroyed in reverse; temporary therefore ends first,
    // before the project folder and the tools.
    TestConfig config;
    ProgressInstalled progress;
    FakeTools tools;
    TempFolder project;
    // Last, so that the test's own folders stand elsewhere.
    TempDirForRuns temporary;
};

// The whole course of an update: the sources are scanned and extracted, the summary asks, then the
// result is merged with the catalog. Kept is found again and keeps its translation, three strings
// are new, and Vanished moves to the obsolete entries together with its translation.
TEST_F(CatalogUpdate, FromTheSourcesAddsNewStringsKeepsTranslationsAndMakesVanishedOnesObsolete) {
    AddSource("src/a.c", {"Kept", "New one"});
    AddSource("src/sub/b.c", {"New two", "New three"});
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    AnsweringSummary summary(true);
    int progressAtSummary = -1;
    // The callback runs while the summary is asking, the one moment at which it can be seen
    // whether a progress display is still open; -1 would show that it was not run.
    summary.whenAsked = [&] { progressAtSummary = progress.record.shown; };
    LoggedLines log;
    ASSERT_TRUE(catalog->Update(true));
    EXPECT_EQ(log.errors(), std::vector<wxString>());
    EXPECT_EQ(summary.asked, 1);
    // The progress of the scan is gone before the summary asks, and the merge shows its own.
    EXPECT_EQ(progressAtSummary, 0);
    EXPECT_EQ(progress.record.displays, 2);
    EXPECT_EQ(progress.record.shown, 0);
    EXPECT_EQ(summary.shownKind, MergeSummaryKind::Update);
    EXPECT_EQ(summary.added, list({"New one", "New two", "New three"}));
    EXPECT_EQ(summary.removed, list({"Vanished"}));
    EXPECT_EQ(Entries(*catalog),
              (std::vector<std::pair<wxString, wxString>>{
                  {"Kept", "Behalten"}, {"New one", ""}, {"New two", ""}, {"New three", ""}}));
    // The references are relative to the base directory, as the search paths are.
    EXPECT_EQ((*catalog)[3].GetReferences(), list({"src/sub/b.c:2"}));
    EXPECT_EQ(catalog->GetFileName(), pathtext(project / "po/de.po"));
    EXPECT_EQ(Obsolete(*catalog), "#~ msgid \"Vanished\"|#~ msgstr \"Weg\"\n");
    EXPECT_EQ(catalog->Header().Project, "Pellaro");
    EXPECT_EQ(catalog->Header().SearchPaths, list({"src"}));
    EXPECT_EQ(progress.record.titles,
              (std::vector<wxString>{"Updating catalog...", "Updating catalog..."}));
    EXPECT_EQ(progress.record.messages,
              (std::vector<wxString>{"Scanning files...", "Parsing C/C++ files...",
                                     "Merging differences..."}));
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
    EXPECT_EQ(wxGetCwd(), pathtext(std::filesystem::current_path()));
}

TEST_F(CatalogUpdate, UndoInTheSummaryLeavesTheCatalogUntouched) {
    AddSource("src/a.c", {"Kept", "New one"});
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    // Refusing must leave both the entries in memory and the file on disk as they were, so the
    // bytes are kept for comparison.
    const std::string before = readbytes(project / "po/de.po");
    const AnsweringSummary summary(false);
    EXPECT_FALSE(catalog->Update(true));
    EXPECT_EQ(summary.asked, 1);
    EXPECT_TRUE(catalog->MergeDeclined()) << "the user's choice, no failure";
    EXPECT_EQ(Entries(*catalog), (std::vector<std::pair<wxString, wxString>>{{"Kept", "Behalten"},
                                                                             {"Vanished", "Weg"}}));
    EXPECT_EQ(catalog->GetDeletedCount(), 0u);
    EXPECT_EQ(readbytes(project / "po/de.po"), before);
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

TEST_F(CatalogUpdate, WithTheSummarySwitchedOffTheMergeGoesAheadWithoutAsking) {
    AddSource("src/a.c", {"Kept", "One"});
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    config->Write("/lexaro/show_summary", 0L);
    // This summary would refuse if it were asked, so the true result of Update and the count of 0
    // both show that the setting skips it.
    const AnsweringSummary summary(false);
    EXPECT_TRUE(catalog->Update(true));
    EXPECT_EQ(summary.asked, 0);
    EXPECT_EQ(catalog->GetCount(), 2u);
    EXPECT_EQ(catalog->GetDeletedCount(), 1u);
}

// Entries are the same string when their msgctxt and msgid are, as gettext keys them.
TEST_F(CatalogUpdate, TheSummaryListsAStringOfTwoEntriesTwiceAndComparesMsgctxtAndMsgid) {
    // Same is in both catalogs by its msgid, but with the context c in the reference alone, so it
    // counts as added and removed at once. Twice is listed two times because its two contexts make
    // two entries.
    auto catalog = WriteCatalog(poheader({}, "", "") +
                                "msgctxt \"a\"\nmsgid \"Twice\"\nmsgstr \"\"\n\n"
                                "msgctxt \"b\"\nmsgid \"Twice\"\nmsgstr \"\"\n\n"
                                "msgid \"Same\"\nmsgid_plural \"Sames\"\nmsgstr[0] \"\"\n");
    auto reference =
        WriteCatalog(poheader({}, "", "") + "msgctxt \"c\"\nmsgid \"Same\"\nmsgstr \"\"\n\n"
                                            "msgid \"Fresh\"\nmsgstr \"\"\n",
                     "po/ref.pot");
    wxArrayString added = list({"before"});
    wxArrayString removed;
    catalog->GetMergeSummary(reference.get(), added, removed);
    EXPECT_EQ(added, list({"before", "Same", "Fresh"}));
    EXPECT_EQ(removed, list({"Twice", "Twice", "Same"}));
}

// A run takes at most 16 files: 40 = 16 + 16 + 8. The outputs of the three runs have to be joined
// afterwards, which the 40 entries at the end show.
TEST_F(CatalogUpdate, FortyFilesGoToThreeRunsOfSixteenSixteenAndEight) {
    std::vector<std::string> strings;
    for (int i = 0; i < 40; ++i) {
        const std::string name = wxString::Format("src/f%02d.c", i).ToStdString();
        AddSource(name, {"String " + std::to_string(i)});
    }
    tools.AddRecorder("xgettext");
    auto catalog = WriteCatalog(poheader({"src"}, "", ""));
    ASSERT_TRUE(catalog->Update(false));
    const auto runs = tools.Runs("xgettext");
    ASSERT_EQ(runs.size(), 3u);
    std::vector<size_t> files;
    for (const auto& run : runs) {
        size_t count = 0;
        for (const std::string& argument : run)
            count += argument.starts_with("src/f") ? 1 : 0;
        files.push_back(count);
    }
    EXPECT_EQ(files, (std::vector<size_t>{16, 16, 8}));
    // The gauge counts files and not runs, so it ends at 40 and not at 3.
    EXPECT_EQ(progress.record.gaugeMax, 40);
    EXPECT_EQ(progress.record.gauge, 40);
    EXPECT_EQ(catalog->GetCount(), 40u);
}

TEST_F(CatalogUpdate, CancelDuringTheSecondBatchEndsWithoutACatalogAndLeavesNoFile) {
    for (int i = 0; i < 40; ++i)
        AddSource(wxString::Format("src/f%02d.c", i).ToStdString(), {"S" + std::to_string(i)});
    tools.AddRecorder("xgettext");
    // 32 is reached with the second batch, 16 + 16 files, so the cancel takes effect before a
    // third run starts.
    progress.record.cancelAt = 32;
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    LoggedLines log;
    EXPECT_FALSE(catalog->Update(false));
    EXPECT_EQ(tools.Runs("xgettext").size(), 2u);
    // A cancel is the user's choice and so logs no error; the catalog keeps its two entries.
    EXPECT_EQ(log.errors(), std::vector<wxString>());
    EXPECT_EQ(catalog->GetCount(), 2u);
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

TEST_F(CatalogUpdate, AFileMatchedByTwoMasksIsPassedTwice) {
    AddSource("src/a.c", {"Kept"});
    AddSource("src/b.c", {"Other"});
    ParsersDB parsers;
    // src/a.c matches both *.c and src/a*, src/b.c the first alone. The file list %F ends the
    // command, so the file names are the last three arguments.
    parsers.Add({"C", "*.c;src/a*", "xgettext --force-po -o %o %K %F", "-k%k", "%f", ""});
    // The group is deleted before writing, so that no parser stored earlier remains beside this
    // one.
    config->DeleteGroup("/lexaro/Parsers");
    parsers.Write(config.operator->());
    tools.AddRecorder("xgettext");
    auto catalog = WriteCatalog(poheader({"src"}, "", ""));
    ASSERT_TRUE(catalog->Update(false));
    const auto runs = tools.Runs("xgettext");
    ASSERT_EQ(runs.size(), 1u);
    std::vector<std::string> files(runs[0].end() - 3, runs[0].end());
    // A folder's files are listed in no fixed order, so the names are sorted for the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"src/a.c", "src/a.c", "src/b.c"}));
}

TEST_F(CatalogUpdate, HiddenFoldersAreSkippedAndNoFilesIsReportedPerSearchPath) {
    AddSource("src/.hidden/a.c", {"Hidden"});
    // This folder is not hidden, but its one file is. Its name contains %s and %n so that the
    // message has to carry it as plain text; used as a format string it would ask for arguments
    // that are not there.
    AddSource("lib %s %n/.a.c", {"Hidden too"});
    auto catalog = WriteCatalog(poheader({"src", "lib %s %n"}, "", "") + translatedEntries);
    LoggedLines log;
    EXPECT_FALSE(catalog->Update(false));
    EXPECT_EQ(log.warnings(),
              (std::vector<wxString>{"No files found in: src", "No files found in: lib %s %n"}));
    EXPECT_EQ(log.errors(),
              std::vector<wxString>{"Lexaro did not find any files in scanned directories."});
    EXPECT_EQ(catalog->GetCount(), 2u);
}

TEST_F(CatalogUpdate, ALinkBackToAnUpperFolderIsListedOnce) {
    AddSource("src/a.c", {"Kept"});
    // up leads from src back to the project folder, a loop that a scan simply following links
    // would go round again and again. The second link leads to src itself, where a.c could come up
    // once more as src/again/a.c.
    std::filesystem::create_directory_symlink("..", project / "src/up");
    std::filesystem::create_directory_symlink(project / "src", project / "src/again");
    tools.AddRecorder("xgettext");
    auto catalog = WriteCatalog(poheader({"src"}, "", ""));
    ASSERT_TRUE(catalog->Update(false));
    const auto runs = tools.Runs("xgettext");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].back(), "src/a.c");
    EXPECT_EQ(catalog->GetCount(), 1u);
}

TEST_F(CatalogUpdate, AMissingBaseDirectoryFailsWithAMessageAndRunsNothing) {
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    // The base path is changed in the loaded header, so the folder is looked for when the update
    // runs and not when the catalog is loaded.
    catalog->Header().BasePath = "../missing";
    tools.AddRecorder("xgettext");
    LoggedLines log;
    EXPECT_FALSE(catalog->Update(false));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.errors()[0].Contains("missing")) << log.errors()[0];
    EXPECT_EQ(tools.Runs("xgettext").size(), 0u);
}

// xgettext writes the placeholder "CHARSET" into the header when the sources are plain ASCII; a
// stand-in for msgcat copies what it is given.
TEST_F(CatalogUpdate, CharsetPlaceholdersAreRepairedBeforeTheOutputsAreJoined) {
    AddSource("src/a.c", {"Kept", "CHARSET in a string"});
    const auto seen = project / "msgcat.seen";
    tools.Add("msgcat", "for f in \"$@\"; do case $f in /*) cat \"$f\" >> '" + seen.string() +
                            "';; esac; done\nexec /usr/bin/msgcat \"$@\"");
    auto catalog = WriteCatalog(poheader({"src"}, "", ""));
    ASSERT_TRUE(catalog->Update(false));
    const std::string joined = readbytes(seen);
    EXPECT_NE(joined.find("charset=iso-8859-1"), std::string::npos) << joined;
    // The replacement goes through the whole text and not just the header, so the word changes
    // within the msgid too.
    EXPECT_NE(joined.find("iso-8859-1 in a string"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("CHARSET"), std::string::npos) << joined;
}

TEST_F(CatalogUpdate, AHeaderWithoutKeywordsExtractsWithTheThreeDefaultOnes) {
    AddSource("src/a.c", {"Kept"});
    tools.AddRecorder("xgettext");
    auto catalog = WriteCatalog(poheader({"src"}, "", ""));
    ASSERT_TRUE(catalog->Update(false));
    const auto runs = tools.Runs("xgettext");
    ASSERT_EQ(runs.size(), 1u);
    for (const char* keyword : {"-k_", "-kgettext", "-kgettext_noop"})
        EXPECT_EQ(std::count(runs[0].begin(), runs[0].end(), keyword), 1) << keyword;
}

// Keywords, the source charset and the search paths come from a catalog's header, that is from
// outside; each stays one element of the command and names no other file.
TEST_F(CatalogUpdate, HostileHeaderValuesReachTheToolAsSingleElements) {
    AddSource("src/a.c", {"Kept"});
    const std::string evil = (project / "evil.po").string();
    tools.AddRecorder("xgettext");
    // The keyword list is split at semicolons alone, so this one gives four: _, -o, the path, and
    // x -o with the path. The blanks in the last one and in the charset must not split them into
    // further arguments.
    auto catalog =
        WriteCatalog(poheader({"src"}, "_;-o;" + evil + ";x -o " + evil, "utf-8 --output=" + evil));
    EXPECT_TRUE(catalog->Update(false));
    const auto runs = tools.Runs("xgettext");
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string>& run = runs[0];
    // Of the nine elements the first three are passed over; then follow the charset option, four
    // keywords and the source. Each keyword is glued to its -k, so -o arrives as -k-o and cannot
    // be read as an output option.
    ASSERT_EQ(run.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(run.begin() + 3, run.end()),
              (std::vector<std::string>{"--from-code=utf-8 --output=" + evil, "-k_", "-k-o",
                                        "-k" + evil, "-kx -o " + evil, "src/a.c"}));
    EXPECT_FALSE(std::filesystem::exists(project / "evil.po"));
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

TEST_F(CatalogUpdate, SourcesAndCatalogsWithQuotesAndBlanksInTheirNamesAreExtracted) {
    std::filesystem::create_directories(project / "it's \"po\"");
    // The file's name starts with -o, but it is passed with its folder in front and so is not
    // taken for an option.
    AddSource("src dir/-o \"odd\" it's.c", {"Kept", "Odd"});
    tools.AddRecorder("xgettext");
    auto catalog =
        WriteCatalog(poheader({"src dir"}, "", "") + translatedEntries, "it's \"po\"/de \"x\".po");
    ASSERT_TRUE(catalog->Update(false));
    const auto runs = tools.Runs("xgettext");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].back(), "src dir/-o \"odd\" it's.c");
    EXPECT_EQ(Entries(*catalog),
              (std::vector<std::pair<wxString, wxString>>{{"Kept", "Behalten"}, {"Odd", ""}}));
    EXPECT_EQ(catalog->GetFileName(), pathtext(project / "it's \"po\"/de \"x\".po"));
    // Saving with true as the second argument writes the .mo file as well, beside the catalog and
    // with the same odd name.
    EXPECT_EQ(catalog->Save(catalog->GetFileName(), true, false), 1);
    EXPECT_TRUE(std::filesystem::exists(project / "it's \"po\"/de \"x\".mo"));
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

// --- Templates ---------------------------------------------------------------------------------

const std::string potText = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Template 2\\n\"\n"
                            "\"Content-Type: text/plain; charset=CHARSET\\n\"\n\n"
                            "#: src/a.c:1\nmsgid \"Kept\"\nmsgstr \"\"\n\n"
                            "#: src/a.c:2\nmsgid \"Fresh\"\nmsgstr \"\"\n";

TEST_F(CatalogUpdate, FromATemplateAddsNewStringsAndKeepsTranslationsAndTheHeader) {
    writebytes(project / "po/app.pot", potText);
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    const AnsweringSummary summary(true);
    // The second argument asks for the summary; the third, false here, keeps the catalog's own
    // header, so its project name does not become Template 2.
    ASSERT_TRUE(catalog->UpdateFromPOT(pathtext(project / "po/app.pot"), true, false));
    EXPECT_EQ(summary.added, list({"Fresh"}));
    EXPECT_EQ(summary.removed, list({"Vanished"}));
    EXPECT_EQ(Entries(*catalog),
              (std::vector<std::pair<wxString, wxString>>{{"Kept", "Behalten"}, {"Fresh", ""}}));
    EXPECT_EQ(Obsolete(*catalog), "#~ msgid \"Vanished\"|#~ msgstr \"Weg\"\n");
    EXPECT_EQ(catalog->Header().Project, "Pellaro");
    EXPECT_EQ(catalog->GetFileName(), pathtext(project / "po/de.po"));
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

TEST_F(CatalogUpdate, MsgmergeWorksInAFolderOfTheOwnersOnly) {
    writebytes(project / "po/app.pot", potText);
    const auto seen = project / "mode";
    tools.Add("msgmerge", "stat -c %a \"$(dirname \"$3\")\" > '" + seen.string() +
                              "'\nexec /usr/bin/msgmerge \"$@\"");
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    ASSERT_TRUE(catalog->UpdateFromPOT(pathtext(project / "po/app.pot"), false, false));
    EXPECT_EQ(readbytes(seen), "700\n");
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

TEST_F(CatalogUpdate, ANewCatalogFromATemplateTakesItsHeader) {
    writebytes(project / "po/app.pot", potText);
    config->Write("/lexaro/translator_name", "Jane Doe");
    Catalog catalog;
    // There is no file behind this catalog, so its header is created first; the update then takes
    // over the template's project name, while the translator comes from the settings and the
    // charset placeholder becomes UTF-8.
    catalog.CreateNewHeader();
    ASSERT_TRUE(catalog.UpdateFromPOT(pathtext(project / "po/app.pot"), false, true));
    EXPECT_EQ(Entries(catalog),
              (std::vector<std::pair<wxString, wxString>>{{"Kept", ""}, {"Fresh", ""}}));
    EXPECT_EQ(catalog.Header().Project, "Template 2");
    EXPECT_EQ(catalog.Header().Translator, "Jane Doe");
    EXPECT_EQ(catalog.Header().Charset, "UTF-8");
}

TEST_F(CatalogUpdate, AFileThatIsNoTemplateIsReportedAndChangesNothing) {
    // A msgstr[0] without a msgid_plural is not valid PO. Reading it may log messages of its own,
    // so the check further down compares just the last one.
    writebytes(project / "po/app.pot", "msgid \"b\"\nmsgstr[0] \"B\"\n");
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    LoggedLines log;
    EXPECT_FALSE(catalog->UpdateFromPOT(pathtext(project / "po/app.pot"), true, false));
    ASSERT_FALSE(log.errors().empty());
    EXPECT_EQ(log.errors().back(),
              "'" + pathtext(project / "po/app.pot") + "' is not a valid POT file.");
    EXPECT_EQ(catalog->GetCount(), 2u);
}

TEST_F(CatalogUpdate, AFailingMsgmergeLeavesTheCatalogAsItWas) {
    writebytes(project / "po/app.pot", potText);
    // The message goes to the error stream, from which it must reach the log, and the exit status
    // 1 makes the run fail.
    tools.Add("msgmerge", "echo 'msgmerge: broken' >&2; exit 1");
    auto catalog = WriteCatalog(poheader({"src"}, "", "") + translatedEntries);
    LoggedLines log;
    {
        // The refusal comes first so that MergeDeclined is true when the second call starts; that
        // call has to reset it, or a failure would look like the user's choice. The block ends the
        // refusing summary before the second call, which does not ask.
        const AnsweringSummary declined(false);
        EXPECT_FALSE(catalog->UpdateFromPOT(pathtext(project / "po/app.pot"), true, false));
        EXPECT_TRUE(catalog->MergeDeclined());
    }
    EXPECT_FALSE(catalog->UpdateFromPOT(pathtext(project / "po/app.pot"), false, false));
    EXPECT_FALSE(catalog->MergeDeclined()) << "a failure";
    // One line for two calls: the declined update ended before msgmerge was run.
    EXPECT_EQ(log.errors(), std::vector<wxString>{"msgmerge: broken"});
    EXPECT_EQ(Entries(*catalog), (std::vector<std::pair<wxString, wxString>>{{"Kept", "Behalten"},
                                                                             {"Vanished", "Weg"}}));
    EXPECT_EQ(catalog->GetFileName(), pathtext(project / "po/de.po"));
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

// The entries of a catalog that are translated and not fuzzy, each as its context and msgid.
std::set<wxString> finishedentries(const Catalog& catalog) {
    // The context belongs to the key, since a msgid alone could stand for two entries and the set
    // would merge them.
    std::set<wxString> finished;
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        if (catalog[i].IsTranslated() && !catalog[i].IsFuzzy())
            finished.insert(catalog[i].GetContext() + "|" + catalog[i].GetString());
    return finished;
}

// The shipped German catalogs of the program and of the tool, brought up to date from the
// templates that the build makes, as the help tells translators to (Catalog, Update from POT
// file): the templates hold every text that the program and the tool look up, so no entry turns
// obsolete and every translation stays.
TEST_F(CatalogUpdate, TheShippedCatalogsLoseNoEntryToAnUpdateFromTheirTemplates) {
    for (const char* name : {"vrt.po", "lexaro.po"}) {
        std::filesystem::copy_file(std::filesystem::path(GERMAN_CATALOGS) / name,
                                   project / "po" / name);
        Catalog catalog(pathtext(project / "po" / name));
        ASSERT_TRUE(catalog.IsOk()) << name;
        const std::set<wxString> before = finishedentries(catalog);
        // Without this floor a catalog read as nearly empty would pass all the comparisons below.
        ASSERT_GT(before.size(), 100u) << name;
        ASSERT_TRUE(catalog.UpdateFromPOT(
            pathtext(std::filesystem::path(PELLARO_DATA_DIR) / "locale" / name), false, false))
            << name;
        EXPECT_EQ(Obsolete(catalog), "") << name;
        EXPECT_EQ(catalog.GetDeletedCount(), 0u) << name;
        // Equal sets show more than the absence of obsolete entries: a translation that msgmerge
        // had turned fuzzy would be missing here.
        EXPECT_EQ(finishedentries(catalog), before) << name;
    }
}

// The toolkit's texts that the program's catalog words in the toolkit's place are texts of the
// toolkit, as the toolkit's template holds them: a text that is not would never be asked for.
TEST(ToolkitTexts, AreTextsOfTheToolkit) {
    const TestConfig config;
    Catalog toolkit(pathtext(std::filesystem::path(PELLARO_DATA_DIR) / "locale/wxstd.po"));
    ASSERT_TRUE(toolkit.IsOk());
    // The texts are compared by msgid alone, whatever their context, and a msgid of several
    // entries stands once in the set.
    std::set<wxString> texts;
    for (size_t i = 0; i < toolkit.GetCount(); ++i)
        texts.insert(toolkit[i].GetString());
    for (const char* text : toolkitTexts)
        EXPECT_TRUE(texts.count(text)) << text;
}

} // namespace
