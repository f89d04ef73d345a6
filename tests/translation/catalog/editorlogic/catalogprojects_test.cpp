// The catalogs manager's projects without windows: the state a catalog's counts give, the
// configuration's projects and statistics cache, and the catalog files a project lists.
#include "translation/catalog/editorlogic/catalogprojects.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>
#include <wx/fileconf.h>
#include <wx/time.h>

#include "tests/translation/catalog/catalogtesting.h"
#include "tests/translation/catalog/configtext.h"

namespace {

using namespace catalogtesting;

// A catalog of `all` entries of which the first `untranslated` have no translation and the next
// `fuzzy` are marked fuzzy.
std::string countedcatalog(int all, int untranslated, int fuzzy) {
    // The header entry has the empty msgid. Its revision date is the text that the statistics
    // tests expect back as lastModified, and its charset is what makes a stray byte in a later
    // test an error.
    std::string text = "msgid \"\"\nmsgstr \"\"\n\"PO-Revision-Date: 2024-03-01 10:00+0100\\n\"\n"
                       "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (int i = 0; i < all; ++i) {
        const std::string id = std::to_string(i);
        // The fuzzy entries start where the untranslated ones end, so no entry is counted as both.
        // With 10, 2 and 3, entries 0 and 1 are empty, 2 to 4 are fuzzy, and 5 to 9 are plainly
        // translated.
        if (i >= untranslated && i < untranslated + fuzzy)
            text += "#, fuzzy\n";
        text += "msgid \"s" + id + "\"\nmsgstr \"" + (i < untranslated ? "" : "t" + id) + "\"\n\n";
    }
    return text;
}

// One row of counts as a catalog's statistics hold them, with the state they must lead to.
struct StateCase {
    int all;
    int untranslated;
    int fuzzy;
    int badTokens;
    bool readable;
    CatalogState state;
};

TEST(CatalogState, FollowsTheShareOfProblems) {
    // Untranslated, fuzzy and bad-token entries add up to one sum of problems, which is compared
    // with all entries. 20 + 10 + 3 is 33 of 100 and still partly done, while one more bad token
    // makes 34 and unfinished. One of 3 is already unfinished though 33 of 100 is not, so the
    // share must not be cut to whole percents. An empty catalog is finished only if it could be
    // read.
    const StateCase cases[] = {
        {0, 0, 0, 0, true, CatalogState::finished},
        {12, 0, 0, 0, true, CatalogState::finished},
        {100, 20, 10, 3, true, CatalogState::partly},
        {100, 20, 10, 4, true, CatalogState::unfinished},
        {100, 33, 0, 0, true, CatalogState::partly},
        {100, 0, 34, 0, true, CatalogState::unfinished},
        {3, 1, 0, 0, true, CatalogState::unfinished},
        {4, 0, 0, 1, true, CatalogState::partly},
        {0, 0, 0, 0, false, CatalogState::unfinished},
    };
    for (const StateCase& c : cases) {
        CatalogFileStatistics statistics;
        statistics.all = c.all;
        statistics.untranslated = c.untranslated;
        statistics.fuzzy = c.fuzzy;
        statistics.badTokens = c.badTokens;
        statistics.readable = c.readable;
        EXPECT_EQ(catalogstate(statistics), c.state)
            << c.all << " " << c.untranslated << " " << c.fuzzy << " " << c.badTokens;
    }
}

TEST(ProjectFiles, CacheGroupsReplaceBothSeparators) {
    // A slash in a configuration path starts a subgroup, so a file's path has to become a single
    // group name. Each separator gives one underscore, doubled ones two, and the colon of a drive
    // stays. The group ends in a slash so that a key's name can be appended directly.
    const std::pair<wxString, const char*> cases[] = {
        {"/home/ann/po/de.po", "lexaro/Manager/project_3/FilesCache/_home_ann_po_de.po/"},
        {"C:\\po\\sub/fr.po", "lexaro/Manager/project_3/FilesCache/C:_po_sub_fr.po/"},
        {"de.po", "lexaro/Manager/project_3/FilesCache/de.po/"},
        {"/a\\\\b//c.po", "lexaro/Manager/project_3/FilesCache/_a__b__c.po/"},
    };
    for (const auto& [file, group] : cases)
        EXPECT_EQ(filescachegroup(3, file), group) << file;
}

TEST(ProjectFiles, DirectoriesSplitAndJoinAtColons) {
    // The empty text means no directories, not one empty directory, but an empty part between two
    // colons is kept. That makes joining the exact reverse of splitting, which the loop checks in
    // both directions.
    const std::pair<const char*, wxArrayString> cases[] = {
        {"", list({})},
        {"/src/po", list({"/src/po"})},
        {"/a:/b", list({"/a", "/b"})},
        {"/a::/b", list({"/a", "", "/b"})},
    };
    for (const auto& [stored, dirs] : cases) {
        EXPECT_EQ(splitprojectdirs(stored), dirs) << stored;
        EXPECT_EQ(joinprojectdirs(dirs), stored) << stored;
    }
}

TEST(ManagerProjects, AreKeptInTheConfigurationAcrossAWriteAndRead) {
    auto config = configfromtext("");
    ManagerProjects projects(*config);
    // The highest index reads 0 both for an empty configuration and for one that holds only
    // project 0. FirstFree tells the two apart: 0 here, 1 once project 0 is written.
    EXPECT_EQ(projects.FirstFree(), 0);
    projects.Write(0, "Pellaro", list({"/src/pellaro/po", "/src/more"}));
    projects.Kept(0);
    EXPECT_EQ(projects.MaxProjectNum(), 0);
    EXPECT_EQ(projects.FirstFree(), 1);
    projects.Write(1, "Tool", list({"/src/tool"}));
    projects.Kept(1);
    EXPECT_EQ(projects.MaxProjectNum(), 1);

    // Everything checked from here on comes from the written text, not from values still held by
    // the first configuration.
    auto reread = writtenandread(*config);
    ManagerProjects again(*reread);
    EXPECT_EQ(again.Existing(), (std::vector<int>{0, 1}));
    EXPECT_EQ(again.Name(0), "Pellaro");
    EXPECT_EQ(again.Dirs(0), list({"/src/pellaro/po", "/src/more"}));
    // The raw keys are read as well, because they are the stored format: directories joined by
    // colons, the highest index as a number. Changing them would lose the projects in existing
    // configurations.
    EXPECT_EQ(reread->Read("lexaro/Manager/project_0/Dirs", ""), "/src/pellaro/po:/src/more");
    EXPECT_EQ(reread->Read("lexaro/Manager/max_project_num", ""), "1");
}

TEST(ManagerProjects, DeletingLeavesAGapThatTheNextNewProjectTakes) {
    // The stored highest index is 2, yet project 2 is absent and project 3 exists. Project 1 has a
    // statistics cache below it, which has to go with the project.
    auto config = configfromtext("[lexaro/Manager]\nmax_project_num=2\n"
                                 "[lexaro/Manager/project_0]\nName=A\nDirs=/a\n"
                                 "[lexaro/Manager/project_1]\nName=B\nDirs=/b\n"
                                 "[lexaro/Manager/project_1/FilesCache/_b_de.po]\nall=4\n"
                                 "[lexaro/Manager/project_3]\nName=D\n");
    ManagerProjects projects(*config);
    // One past the highest index still counts.
    EXPECT_EQ(projects.Existing(), (std::vector<int>{0, 1, 3}));
    // The gap at index 2 is taken before any index past the last project.
    EXPECT_EQ(projects.FirstFree(), 2);
    projects.Delete(1);
    EXPECT_FALSE(config->HasGroup("lexaro/Manager/project_1"));
    EXPECT_EQ(projects.Existing(), (std::vector<int>{0, 3}));
    // With project 1 deleted, the lowest gap is now 1, ahead of the one at 2.
    EXPECT_EQ(projects.FirstFree(), 1);
    // A project kept below the highest index leaves it alone; one past it raises it.
    projects.Kept(1);
    EXPECT_EQ(projects.MaxProjectNum(), 2);
    projects.Write(3, "D", list({}));
    projects.Kept(3);
    EXPECT_EQ(projects.MaxProjectNum(), 3);
}

TEST(ManagerProjects, TheHighestIndexIsReadWithinItsBounds) {
    // Negative numbers and words read as 0. The largest int is cut to MAX_PROJECT_INDEX - 1, so
    // that the index one past the highest, which is looked at too, is at most MAX_PROJECT_INDEX.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"max_project_num=7\n", 7},
        {"max_project_num=-4\n", 0},
        {"max_project_num=many\n", 0},
        {"max_project_num=2147483647\n", MAX_PROJECT_INDEX - 1},
        // A number that the key cannot hold takes its default.
        {"max_project_num=99999999999\n", 0},
    };
    for (const auto& [line, highest] : cases) {
        auto config = configfromtext(wxString("[lexaro/Manager]\n") + line);
        ManagerProjects projects(*config);
        EXPECT_EQ(projects.MaxProjectNum(), highest) << line;
        // No project group exists in these configurations, so index 0 is free however high the
        // stored number is.
        EXPECT_EQ(projects.FirstFree(), 0) << line;
    }
    // Every index in use: no room for a new project.
    auto config = configfromtext("[lexaro/Manager]\nmax_project_num=1\n"
                                 "[lexaro/Manager/project_0]\nName=A\n"
                                 "[lexaro/Manager/project_1]\nName=B\n"
                                 "[lexaro/Manager/project_2]\nName=C\n");
    // The highest index is 1, so the indices tried are 0, 1 and, one past it, 2. All three are
    // taken, and -1 reports that.
    EXPECT_EQ(ManagerProjects(*config).FirstFree(), -1);
}

// A tree of catalogs and other files.
class ProjectTree : public testing::Test {
protected:
    // Only four of these files are to be listed: de.po, fr.po, it.po and es.po. The others have a
    // hidden folder, a hidden name or another extension, and each would show up in the expected
    // lists if it were let through.
    ProjectTree() {
        for (const char* name : {"a/de.po", "a/sub/fr.po", "a/sub/deep/it.po", "a/.hidden/x.po",
                                 "a/.y.po", "a/readme.txt", "a/de.pot", "b/es.po"})
            Add(name, countedcatalog(1, 0, 0));
    }
    // The tests also call this again with a name already in use, to give a file new content.
    void Add(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder / name).parent_path());
        writebytes(folder / name, text);
    }
    wxString Path(const std::string& name) const { return pathtext(folder / name); }
    // An empty name stays an empty path. Joined to the folder it would name the whole tree, and
    // the test of an empty project directory would list everything.
    wxArrayString Paths(std::initializer_list<std::string> names) const {
        wxArrayString paths;
        for (const std::string& name : names)
            paths.Add(name.empty() ? wxString() : Path(name));
        return paths;
    }

    TempFolder folder;
};

TEST_F(ProjectTree, ListsTheCatalogsBelowEachDirectorySorted) {
    // The directories are given as b, a, but the result is ordered by path and not by the order of
    // the directories.
    EXPECT_EQ(projectcatalogfiles(Paths({"b", "a"})),
              Paths({"a/de.po", "a/sub/deep/it.po", "a/sub/fr.po", "b/es.po"}));
}

TEST_F(ProjectTree, OverlappingDirectoriesListAFileTwice) {
    // Each directory is searched on its own: a/sub gives two files, and a gives them again with
    // de.po. The missing directory and the empty one add nothing and do not stop the search.
    EXPECT_EQ(
        projectcatalogfiles(Paths({"a/sub", "a", "missing", ""})),
        Paths({"a/de.po", "a/sub/deep/it.po", "a/sub/deep/it.po", "a/sub/fr.po", "a/sub/fr.po"}));
}

TEST_F(ProjectTree, LinksAreFollowedButNoDirectoryIsEnteredTwice) {
    // This link leads back to a directory above it, so following it without a record of the
    // directories entered would go round in a loop. The two links to b check the other case: es.po
    // is listed through a/other only, not again through a/sub/other2.
    std::filesystem::create_directory_symlink(folder / "a", folder / "a/sub/up");
    std::filesystem::create_directory_symlink(folder / "b", folder / "a/other");
    std::filesystem::create_directory_symlink(folder / "b", folder / "a/sub/other2");
    EXPECT_EQ(projectcatalogfiles(Paths({"a"})),
              Paths({"a/de.po", "a/other/es.po", "a/sub/deep/it.po", "a/sub/fr.po"}));
}

// In English the date stands as the header writes it; other texts stand as they are.
TEST(ShownRevisionDate, TakesTheDateInTheLanguagesFormAndKeepsTheRest) {
    // February 30 has the form of a date but is none, and the x directly follows a valid day. Both
    // have to come back unchanged, like the template's placeholder and the empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-01 10:00+0100", "2024-03-01 10:00+0100"},
        {"2026-12-16", "2026-12-16"},
        {"YEAR-MO-DA HO:MI+ZONE", "YEAR-MO-DA HO:MI+ZONE"},
        {"2024-02-30 10:00+0100", "2024-02-30 10:00+0100"},
        {"2024-03-01x 10:00", "2024-03-01x 10:00"},
        {"?", "?"},
        {"", ""},
    };
    for (const auto& [written, shown] : cases)
        EXPECT_EQ(shownrevisiondate(written), shown) << written;
}

// The statistics of catalog files through the project's cache.
class ProjectStatistics : public ProjectTree {
protected:
    // The configuration must be declared before the projects, since members are initialized in
    // this order and the projects are made from it.
    std::unique_ptr<wxFileConfig> config = configfromtext("");
    ManagerProjects projects{*config};
};

TEST_F(ProjectStatistics, AreCountedOnceAndTakenFromTheCacheWhileTheFileIsUnchanged) {
    Add("po/de.po", countedcatalog(10, 2, 3));
    const wxString file = Path("po/de.po");
    // The word struct is needed here, because stat is also the name of the function called next.
    struct stat info {};
    ASSERT_EQ(stat(file.fn_str(), &info), 0);
    // The file is dated 20 seconds back, as counts are reused only for a modification time that
    // has already passed.
    const utimbuf earlier{info.st_atime, info.st_mtime - 20};
    ASSERT_EQ(utime(file.fn_str(), &earlier), 0);
    // Read again so that info holds the time just set, with which the cache's timestamp is
    // compared below.
    ASSERT_EQ(stat(file.fn_str(), &info), 0);
    const LoggedLines log;
    const CatalogFileStatistics counted = projects.Statistics(2, file);
    EXPECT_TRUE(counted.readable);
    EXPECT_EQ(counted.all, 10);
    EXPECT_EQ(counted.untranslated, 2);
    EXPECT_EQ(counted.fuzzy, 3);
    EXPECT_EQ(counted.badTokens, 0);
    EXPECT_EQ(counted.lastModified, "2024-03-01 10:00+0100");
    const wxString group = filescachegroup(2, file);
    EXPECT_EQ(config->Read(group + "timestamp", 0L), long(info.st_mtime));
    EXPECT_EQ(config->Read(group + "untranslated", 0L), 2);
    // The cache answers while the modification time is the stored one.
    config->Write(group + "all", 77L);
    // The file still has 10 entries, so 77 can only come from the altered cache.
    EXPECT_EQ(projects.Statistics(2, file).all, 77);
    // Another project has a cache of its own.
    EXPECT_EQ(projects.Statistics(5, file).all, 10);
    // A changed file is counted again.
    const utimbuf later{info.st_atime, info.st_mtime + 5};
    // 5 seconds later than the stored time is still 15 seconds in the past, so the new counts can
    // be stored with their time at once.
    ASSERT_EQ(utime(file.fn_str(), &later), 0);
    EXPECT_EQ(projects.Statistics(2, file).all, 10);
    EXPECT_EQ(config->Read(group + "timestamp", 0L), long(info.st_mtime + 5));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ProjectStatistics, AFileChangedInTheSecondItWasCountedIsCountedAgain) {
    // Both versions carry a modification time that has not passed yet, as a file written in the
    // current second has: the second version is not told apart by its time.
    const wxString file = Path("po/de.po");
    // The time lies 100 seconds ahead, so it cannot pass while the test runs, however slow the
    // machine is.
    const utimbuf current{0, wxGetUTCTime() + 100};
    Add("po/de.po", countedcatalog(10, 2, 3));
    ASSERT_EQ(utime(file.fn_str(), &current), 0);
    EXPECT_EQ(projects.Statistics(2, file).all, 10);
    Add("po/de.po", countedcatalog(4, 1, 0));
    // Both versions now have the same time. If the first counts had been reused, the answer would
    // be 10 and not 4.
    ASSERT_EQ(utime(file.fn_str(), &current), 0);
    const CatalogFileStatistics recounted = projects.Statistics(2, file);
    EXPECT_EQ(recounted.all, 4);
    EXPECT_EQ(recounted.untranslated, 1);
    EXPECT_EQ(recounted.fuzzy, 0);
    // Once the time has passed, the counts are stored with it and taken from the cache.
    const utimbuf past{0, wxGetUTCTime() - 10};
    ASSERT_EQ(utime(file.fn_str(), &past), 0);
    EXPECT_EQ(projects.Statistics(2, file).all, 4);
    EXPECT_EQ(config->Read(filescachegroup(2, file) + "timestamp", 0L), long(past.modtime));
}

TEST_F(ProjectStatistics, AnUnreadableFileIsUnfinishedQuietlyAndNotCached) {
    Add("po/de.po", countedcatalog(3, 0, 0));
    const wxString file = Path("po/de.po");
    projects.Statistics(0, file);
    // The group must exist first, or its absence after the failure would show nothing. BeforeLast
    // drops the closing slash, which leaves the group's own name.
    ASSERT_TRUE(config->HasGroup(filescachegroup(0, file).BeforeLast('/')));
    // Not UTF-8, as its header says it is.
    Add("po/de.po", countedcatalog(3, 0, 0) + "msgid \"\xff\"\nmsgstr \"\"\n");
    // A time far from the stored one, so the cache cannot answer and the broken file is really
    // read.
    const utimbuf later{0, 1000};
    ASSERT_EQ(utime(file.fn_str(), &later), 0);
    const LoggedLines log;
    const CatalogFileStatistics statistics = projects.Statistics(0, file);
    EXPECT_FALSE(statistics.readable);
    EXPECT_EQ(statistics.all, 0);
    EXPECT_EQ(statistics.lastModified, "?");
    EXPECT_EQ(catalogstate(statistics), CatalogState::unfinished);
    // The failure also removes the earlier counts, so they cannot be taken for those of the broken
    // file.
    EXPECT_FALSE(config->HasGroup(filescachegroup(0, file).BeforeLast('/')));
    EXPECT_TRUE(log.errors().empty());
    // Asking again gives the same answer, with no cache entry left to take it from.
    EXPECT_FALSE(projects.Statistics(0, file).readable);
}

} // namespace
