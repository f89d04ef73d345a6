// The safe save: what it refuses to replace, how it saves through symbolic links, the names of
// its temporary files, and the removal of those that saves killed midway left behind.
#include "cmn/core/replacingfile.h"

#include "cmn/core/fileerror.h"
#include "tests/specialfiles.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder that anybody may write into, so that a test part run as another user can save there.
class OpenFolder {
public:
    OpenFolder() {
        std::string pattern = fs::temp_directory_path() / "replacing.XXXXXX";
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "no temporary folder";
        m_path = pattern;
        chmod(m_path.c_str(), 0777);
    }
    ~OpenFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    std::string operator/(const std::string& name) const { return m_path / name; }
    std::vector<std::string> Names(const std::string& subfolder = "") const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_path / subfolder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    fs::path m_path;
};

std::string readfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writefile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Left behind earlier than any save that may still run.
void age(const std::string& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

// Whoever may write into any file (the superuser, who runs CI) saves as a user who may not.
TEST(ReplacingFile, AWriteProtectedTargetIsNotOpenedAndStays) {
    const struct {
        const char* what;
        mode_t mode;
        bool replaced;
    } cases[] = {
        {"write-protected", 0444, false},
        {"writable by all", 0666, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenFolder folder;
        const std::string target = folder / "earlier.pdf";
        writefile(target, "earlier");
        chmod(target.c_str(), c.mode);
        EXPECT_EXIT(
            {
                if (geteuid() == 0 && setuid(65534) != 0)
                    _exit(99);
                _exit(replacefile(target, "new") ? 1 : 0);
            },
            testing::ExitedWithCode(c.replaced ? 1 : 0), "");
        EXPECT_EQ(readfile(target), c.replaced ? "new" : "earlier");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"earlier.pdf"});
    }
}

mode_t modeof(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Saving "here/old.vrt" through symbolic links writes "elsewhere/real.vrt", the file at their
// end, in that file's folder and with its mode: the links stay links, and the stale temporary
// file beside the real file goes. A link that leads nowhere, round in a circle or into a folder
// the user may not write (the superuser saves as a user who may not) changes nothing. A link's
// contents that begin with "/" stand for the whole path of the test's folder.
TEST(ReplacingFile, ALinkIsSavedThroughToTheFileAtItsEnd) {
    using Links = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* what;
        Links links;
        bool replaced;
        mode_t mode = 0640;
        mode_t folderMode = 0755;
        bool otherUser = false;
    } cases[] = {
        {"a link to a file in another folder", {{"here/old.vrt", "/elsewhere/real.vrt"}}, true},
        {"a relative link", {{"here/old.vrt", "../elsewhere/real.vrt"}}, true},
        {"a chain of links",
         {{"here/old.vrt", "middle.vrt"},
          {"here/middle.vrt", "/here/last.vrt"},
          {"here/last.vrt", "../elsewhere/real.vrt"}},
         true},
        {"a link to a link in a folder, read from that folder",
         {{"here/old.vrt", "../links/deeper/next.vrt"},
          {"links/deeper/next.vrt", "../../elsewhere/real.vrt"}},
         true},
        {"a link to a missing file", {{"here/old.vrt", "../elsewhere/missing.vrt"}}, false},
        {"a circle of links",
         {{"here/old.vrt", "other.vrt"}, {"here/other.vrt", "old.vrt"}},
         false},
        {"a link into a write-protected folder",
         {{"here/old.vrt", "../elsewhere/real.vrt"}},
         false,
         0666,
         0555,
         true},
    };
    const std::string stale = "real.vrt.pellaro-a1B2c3.tmp";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OpenFolder folder;
        const auto linkto = [&folder](const std::string& contents) {
            return contents[0] == '/' ? folder / contents.substr(1) : contents;
        };
        for (const char* name : {"here", "elsewhere", "links", "links/deeper"})
            fs::create_directory(folder / name);
        // Where the link lies anybody may write.
        chmod((folder / "here").c_str(), 0777);
        writefile(folder / "elsewhere/real.vrt", "old");
        chmod((folder / "elsewhere/real.vrt").c_str(), c.mode);
        writefile(folder / ("elsewhere/" + stale), "left");
        age(folder / ("elsewhere/" + stale));
        for (const auto& [name, contents] : c.links)
            fs::create_symlink(linkto(contents), folder / name);
        chmod((folder / "elsewhere").c_str(), c.folderMode);
        const std::string target = folder / "here/old.vrt";
        if (c.otherUser) {
            EXPECT_EXIT(
                {
                    if (geteuid() == 0 && setuid(65534) != 0)
                        _exit(99);
                    _exit(replacefile(target, "new") ? 1 : 0);
                },
                testing::ExitedWithCode(c.replaced ? 1 : 0), "");
        } else {
            EXPECT_EQ(replacefile(target, "new"), c.replaced);
        }
        chmod((folder / "elsewhere").c_str(), 0755);

        std::vector<std::string> here;
        for (const auto& [name, contents] : c.links) {
            const std::string path = folder / name;
            EXPECT_TRUE(fs::is_symlink(path)) << name;
            std::error_code noLink;
            EXPECT_EQ(fs::read_symlink(path, noLink).string(), linkto(contents));
            if (name.rfind("here/", 0) == 0)
                here.push_back(name.substr(5));
        }
        std::sort(here.begin(), here.end());
        EXPECT_EQ(folder.Names("here"), here);
        EXPECT_EQ(readfile(folder / "elsewhere/real.vrt"), c.replaced ? "new" : "old");
        EXPECT_EQ(modeof(folder / "elsewhere/real.vrt"), c.mode);
        std::vector<std::string> elsewhere = {"real.vrt"};
        if (!c.replaced)
            elsewhere.push_back(stale);
        EXPECT_EQ(folder.Names("elsewhere"), elsewhere);
    }
}

// The error a save meets on each kind of thing that is no regular file.
int refusal(SpecialFile kind) {
    switch (kind) {
    case SpecialFile::fifo:
        return ERROR_FIFO;
    case SpecialFile::socket:
        return ERROR_SOCKET;
    case SpecialFile::folder:
        return EISDIR;
    case SpecialFile::device:
        break;
    }
    return ERROR_DEVICE;
}

// A save onto the thing, and onto links to it from another folder (one link, and a chain of two),
// writes nothing and tells what the thing is; the thing and the links stay as they were, and no
// temporary file is left. Opening the FIFO to write would wait for a reader, so the test would
// not end.
void expectrefused(SpecialFile kind) {
    const OpenFolder folder;
    fs::create_directory(folder / "here");
    fs::create_directory(folder / "elsewhere");
    const std::string thing = folder / "elsewhere/thing.vrt";
    ASSERT_TRUE(makespecialfile(thing, kind));
    fs::create_symlink("../elsewhere/thing.vrt", folder / "here/link.vrt");
    fs::create_symlink("link.vrt", folder / "here/chain.vrt");
    const FileIdentity before = fileidentity(thing);
    for (const std::string name : {"elsewhere/thing.vrt", "here/link.vrt", "here/chain.vrt"}) {
        SCOPED_TRACE(name);
        int error = 0;
        EXPECT_FALSE(replacefile(folder / name, "new", &error));
        EXPECT_EQ(error, refusal(kind));
        ReplacingFile file(folder / name);
        EXPECT_FALSE(file.IsOk());
        EXPECT_EQ(file.Error(), refusal(kind));
    }
    EXPECT_EQ(fileidentity(thing), before);
    EXPECT_EQ(folder.Names("elsewhere"), std::vector<std::string>{"thing.vrt"});
    EXPECT_EQ(folder.Names("here"), (std::vector<std::string>{"chain.vrt", "link.vrt"}));
    EXPECT_TRUE(fs::is_symlink(folder / "here/link.vrt"));
    EXPECT_TRUE(fs::is_symlink(folder / "here/chain.vrt"));
}

TEST(ReplacingFile, AFifoASocketOrAFolderIsNotReplacedNorALinkToOne) {
    for (const SpecialFileKind& kind : specialFileKinds) {
        SCOPED_TRACE(kind.name);
        if (kind.kind != SpecialFile::device)
            expectrefused(kind.kind);
    }
}

// The device has the numbers of /dev/null, so that nothing is lost if it were written.
TEST(ReplacingFile, ADeviceIsNotReplacedNorALinkToOne) {
    if (!maymakedevices())
        GTEST_SKIP() << "only the superuser makes a device";
    expectrefused(SpecialFile::device);
}

// Something that takes the target's place while the new file is written stays there: the commit
// fails with what it is, the new file goes, and the link to the target stays. A regular file that
// took the place is replaced, as the target would have been.
TEST(ReplacingFile, WhatTookTheTargetsPlaceMeanwhileStaysUnlessARegularFile) {
    struct Case {
        const char* what;
        bool existed; // whether a file stood at the target's place when the save began
        bool throughLink;
    };
    for (const Case& c : {Case{"in place of the target", true, false},
                          Case{"in a place that was free", false, false},
                          Case{"at the end of the link saved onto", true, true}}) {
        for (const SpecialFileKind& kind : specialFileKinds) {
            SCOPED_TRACE(std::string(c.what) + ": " + kind.name);
            if (kind.kind == SpecialFile::device && !maymakedevices())
                continue;
            const OpenFolder folder;
            const std::string target = folder / "round.vrt";
            if (c.existed)
                writefile(target, "old");
            if (c.throughLink)
                fs::create_symlink("round.vrt", folder / "link.vrt");
            FileIdentity thing;
            {
                ReplacingFile file(c.throughLink ? folder / "link.vrt" : target);
                ASSERT_TRUE(file.IsOk());
                file.Stream().Write("new", 3);
                fs::remove(target);
                ASSERT_TRUE(makespecialfile(target, kind.kind));
                thing = fileidentity(target);
                EXPECT_FALSE(file.Commit());
                EXPECT_EQ(file.Error(), refusal(kind.kind));
            }
            EXPECT_EQ(fileidentity(target), thing);
            EXPECT_EQ(folder.Names().size(), c.throughLink ? 2u : 1u) << "no temporary file";
        }
        const OpenFolder folder;
        const std::string target = folder / "round.vrt";
        if (c.existed)
            writefile(target, "old");
        ReplacingFile file(target);
        file.Stream().Write("new", 3);
        writefile(target, "other");
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(readfile(target), "new");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"round.vrt"});
    }
}

// A save killed midway leaves its temporary file under a name that tells whose it is; the next
// save of the document removes it once no save can still be writing it.
TEST(ReplacingFile, AKilledSaveLeavesAMarkedFileThatALaterSaveRemoves) {
    const OpenFolder folder;
    const std::string document = folder / "round 12.vrt";
    writefile(document, "old");
    EXPECT_EXIT(
        {
            ReplacingFile file(document);
            file.Stream().Write("new", 3);
            file.Stream().Sync();
            raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 2u);
    const std::string left = names[0] == "round 12.vrt" ? names[1] : names[0];
    EXPECT_TRUE(savetemporary::belongsto(left, "round 12.vrt")) << left;
    EXPECT_EQ(left.substr(0, 21), "round 12.vrt.pellaro-");
    EXPECT_EQ(readfile(document), "old");

    ASSERT_TRUE(replacefile(document, "newer"));
    EXPECT_EQ(folder.Names().size(), 2u) << "as young as a save that may still run";
    age(folder / left);
    ASSERT_TRUE(replacefile(document, "newest"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"round 12.vrt"});
    EXPECT_EQ(readfile(document), "newest");
}

// Only the program's own temporary files of the saved document go, and only those that no
// running save holds.
TEST(ReplacingFile, ASaveRemovesOnlyTheStaleTemporaryFilesOfItsTarget) {
    const OpenFolder folder;
    writefile(folder / "doc.vrt", "old");
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"doc.vrt.pellaro-a1B2c3.tmp", true},
        {"doc.vrt.pellaro-Zz9Zz9.tmp", true},
        {"doc.vrt.pellaro-r1u2n3.tmp", false}, // held by a running save
        {"doc.vrt.pellaro-a1B2c.tmp", false},
        {"doc.vrt.pellaro-a1-2c3.tmp", false},
        {"doc.vrt.pellaro-a1B2c3.tmp.bak", false},
        {"doc.vrt.pellaro-a1B2c3", false},
        {"doc.vrt.pellaro-a1B2c3.tmp~", false},
        {"doc.vrtAbCdEf", false},
        {"other.vrt.pellaro-a1B2c3.tmp", false},
        {"xdoc.vrt.pellaro-a1B2c3.tmp", false},
        {"notes.txt", false},
    };
    for (const auto& f : files) {
        writefile(folder / f.name, "left");
        age(folder / f.name);
    }
    const int running = open((folder / "doc.vrt.pellaro-r1u2n3.tmp").c_str(), O_RDWR);
    ASSERT_EQ(flock(running, LOCK_EX), 0);
    ASSERT_TRUE(fs::create_directory(folder / "doc.vrt.pellaro-f1o2l3.tmp"));
    age(folder / "doc.vrt.pellaro-f1o2l3.tmp");
    fs::create_symlink(folder / "notes.txt", folder / "doc.vrt.pellaro-l1n2k3.tmp");

    ASSERT_TRUE(replacefile(folder / "doc.vrt", "new"));
    close(running);

    std::vector<std::string> kept = {"doc.vrt", "doc.vrt.pellaro-f1o2l3.tmp",
                                     "doc.vrt.pellaro-l1n2k3.tmp"};
    for (const auto& f : files) {
        if (!f.removed)
            kept.push_back(f.name);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.Names(), kept);
    EXPECT_EQ(readfile(folder / "notes.txt"), "left");
}

} // namespace
