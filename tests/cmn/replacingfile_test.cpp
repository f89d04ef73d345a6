// The safe save: what it refuses to replace, how it saves through symbolic links, the names of
// its temporary files, and the removal of those that saves killed midway left behind.
#include "cmn/core/replacingfile.h"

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
