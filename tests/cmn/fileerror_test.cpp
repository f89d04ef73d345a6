// The reasons a failed read or save gives the user: the system's error number of each failure the
// safe save and the file input meet, and the sentence the user reads for it. The superuser, who
// runs CI, obeys the permissions here as any user does.
#include "cmn/core/fileerror.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>

#include "cmn/core/fileinput.h"
#include "cmn/core/replacingfile.h"
#include "tests/filesizelimit.h"
#include "tests/obeyedpermissions.h"
#include "tests/specialfiles.h"

namespace {

namespace fs = std::filesystem;

// Builds a folder of files, links and special files that each make a save or a read fail in one
// known way, then checks both the error number and the sentence made from it. Tests on the fixture
// go through the real calls: replacefile or FileInput yields the number, and fileerrorreason turns
// it, with the path and the kind of access, into words. The path matters because one number can
// stand for several sentences, so those tests need the entries on disk as SetUp leaves them. The
// plain tests at the end pass error numbers by hand and need no folder.
class FileErrors : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "fileerror.XXXXXX";
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::create_directory(m_folder / "locked");
        // The unnamed stream closes at the end of the statement, so the text is on disk before any
        // mode is changed.
        std::ofstream(m_folder / "locked/old.vrt") << "old";
        std::ofstream(m_folder / "protected.vrt") << "old";
        chmod((m_folder / "protected.vrt").c_str(), 0444);
        std::ofstream(m_folder / "secret.vrt") << "old";
        // Mode 0200 lets the owner write but not read, so opening for reading fails though the
        // file exists.
        chmod((m_folder / "secret.vrt").c_str(), 0200);
        // A relative link target is resolved from the link's own folder, and symlinks may be made
        // before or without their target. That is what allows the dangling link here and the
        // circle below, where circle.vrt points to round.vrt and back.
        fs::create_symlink("missing.vrt", m_folder / "dangling.vrt");
        fs::create_symlink("round.vrt", m_folder / "circle.vrt");
        fs::create_symlink("circle.vrt", m_folder / "round.vrt");
        makespecialfile(m_folder / "pipe.vrt", SpecialFile::fifo);
        makespecialfile(m_folder / "socket.vrt", SpecialFile::socket);
        fs::create_symlink("pipe.vrt", m_folder / "topipe.vrt");
        fs::create_symlink("socket.vrt", m_folder / "tosocket.vrt");
        fs::create_symlink("locked", m_folder / "tofolder.vrt");
        // This has to come last: without write permission on the folder, old.vrt could not have
        // been created in it.
        chmod((m_folder / "locked").c_str(), 0555);
    }
    void TearDown() override {
        // Entries can be removed only from a writable folder, so the permission is given back
        // before remove_all; otherwise old.vrt and its folder would stay behind.
        chmod((m_folder / "locked").c_str(), 0755);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    wxString Path(const std::string& name) const { return (m_folder / name).string(); }

private:
    fs::path m_folder;
};

// The error the safe save meets, and what the user reads of it.
struct Saved {
    int error;
    wxString reason;
};
// Expects the save to fail, and returns the error number together with its sentence so that a
// caller can check both for the same path.
Saved save(const wxString& path) {
    int error = 0;
    EXPECT_FALSE(replacefile(path, "new", &error)) << path;
    return {error, fileerrorreason(error, path, FileAccess::writing)};
}

TEST_F(FileErrors, ASaveThatFailsTellsTheSystemsReason) {
    // Stays alive until the end of the test, as the EACCES cases need the mode bits to count
    // during each save.
    const ObeyedPermissions obeyed;
    // Equal numbers with different sentences are the point of the table. EACCES blames the folder
    // for locked/old.vrt, whose folder has mode 0555, but the file for protected.vrt, which has
    // mode 0444 in a writable folder. ENOENT means a lacking folder for missing/new.vrt and a
    // lacking target for dangling.vrt. A link to a pipe, socket or folder gives the same number as
    // the thing itself, and only the wording tells that a link was followed.
    const struct {
        const char* name;
        int error;
        const char* reason;
    } cases[] = {
        {"locked/old.vrt", EACCES, "The folder is write-protected."},
        {"locked/new.vrt", EACCES, "The folder is write-protected."},
        {"protected.vrt", EACCES, "The file is write-protected."},
        {"missing/new.vrt", ENOENT, "The folder was not found."},
        {"locked", EISDIR, "The name is that of a folder."},
        {"dangling.vrt", ENOENT, "The link leads to no file."},
        {"circle.vrt", ELOOP, "The links lead round in a circle."},
        {"pipe.vrt", ERROR_FIFO, "The name is that of a named pipe (FIFO)."},
        {"topipe.vrt", ERROR_FIFO, "The link leads to a named pipe (FIFO)."},
        {"socket.vrt", ERROR_SOCKET, "The name is that of a socket."},
        {"tosocket.vrt", ERROR_SOCKET, "The link leads to a socket."},
        {"tofolder.vrt", EISDIR, "The link leads to a folder."},
    };
    for (const auto& c : cases) {
        const Saved saved = save(Path(c.name));
        EXPECT_EQ(saved.error, c.error) << c.name;
        EXPECT_EQ(saved.reason, c.reason) << c.name;
    }
}

TEST_F(FileErrors, ASaveOntoADeviceTellsWhatItIs) {
    // Making a device node takes privileges an ordinary user lacks, so the test is skipped there
    // instead of failing.
    if (!maymakedevices())
        GTEST_SKIP() << "only the superuser makes a device";
    ASSERT_TRUE(makespecialfile(Path("device.vrt").ToStdString(), SpecialFile::device));
    ASSERT_EQ(symlink("device.vrt", Path("todevice.vrt").fn_str()), 0);
    for (const auto& [name, reason] : {std::pair{"device.vrt", "The name is that of a device."},
                                       std::pair{"todevice.vrt", "The link leads to a device."}}) {
        const Saved saved = save(Path(name));
        EXPECT_EQ(saved.error, ERROR_DEVICE) << name;
        EXPECT_EQ(saved.reason, reason) << name;
    }
}

// The disk is the process's file-size limit: a write beyond it fails as on a full disk.
TEST_F(FileErrors, ASaveThatFillsTheDiskTellsIt) {
    // At 100000 bytes the text is far beyond the limit of 100 set below, so the write cannot
    // complete.
    const std::string big(100000, 'x');
    int error = 0;
    {
        // The inner block keeps the limit to the save alone, so that the checks after it run
        // outside its scope.
        FileSizeLimit full(100);
        EXPECT_FALSE(replacefile(Path("big.vrt"), big, &error));
    }
    // Going over a file-size limit gives EFBIG and not ENOSPC, hence a sentence of its own instead
    // of the one for a full disk.
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(fileerrorreason(error, Path("big.vrt"), FileAccess::writing),
              "The file is larger than the system allows.");
    // The failed save must not leave a partly written file under the target name.
    EXPECT_FALSE(fs::exists(Path("big.vrt").ToStdString()));
}

TEST_F(FileErrors, AFileThatCannotBeOpenedForReadingTellsWhy) {
    const ObeyedPermissions obeyed;
    const struct {
        const char* name;
        int error;
        const char* reason;
    } cases[] = {
        {"missing.vrt", ENOENT, "The file was not found."},
        {"locked", EISDIR, "The name is that of a folder."},
        {"secret.vrt", EACCES, "You have no permission to read the file."},
    };
    // The path is passed again with FileAccess::reading, which words EACCES as a lack of
    // permission to read, where a save speaks of write protection.
    for (const auto& c : cases) {
        const FileInput input(Path(c.name));
        EXPECT_FALSE(input.IsOpened()) << c.name;
        EXPECT_EQ(input.Error(), c.error) << c.name;
        EXPECT_EQ(fileerrorreason(input.Error(), Path(c.name), FileAccess::reading), c.reason);
    }
    // Mode 0444 forbids writing only, so this file opens and the error stays 0.
    EXPECT_EQ(FileInput(Path("protected.vrt")).Error(), 0);
}

TEST(FileErrorReasons, EveryErrorReadsAsASentence) {
    // Error 0 gives an empty reason, which the message test below relies on to drop the reason
    // line. ENOTDIR, where a part of the path is not a folder, reads the same as a file that is
    // not there.
    const struct {
        int error;
        FileAccess access;
        const char* reason;
    } cases[] = {
        {0, FileAccess::writing, ""},
        {EROFS, FileAccess::writing, "The disk is write-protected."},
        {ENOSPC, FileAccess::writing, "The disk is full."},
        {EDQUOT, FileAccess::writing, "The disk is full."},
        {ENOTDIR, FileAccess::reading, "The file was not found."},
        {EIO, FileAccess::reading, "The disk could not be read or written."},
        {EPERM, FileAccess::reading, "You have no permission to read the file."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileerrorreason(c.error, "/nowhere/a.vrt", c.access), c.reason) << c.error;
    // An error the program has no words for is told in the system's.
    EXPECT_EQ(fileerrorreason(EMLINK, "/nowhere/a.vrt", FileAccess::writing),
              "The system reports: " + wxSysErrorMsgStr(EMLINK) + ".");
}

// The message names the file below the text unless the text names it, and then the reason.
TEST(FileErrorReasons, TheMessageNamesTheFileOnceAndThenTheReason) {
    EXPECT_EQ(fileerrormessage("Sorry, could not save this file.", "/a/b.vrt", ENOSPC,
                               FileAccess::writing),
              "Sorry, could not save this file.\n\nFile: /a/b.vrt\nReason: The disk is full.");
    // The text already holds the path /a/b.vrt, so the line with the file is left out and the
    // reason follows directly.
    EXPECT_EQ(fileerrormessage("Sorry, could not open the file /a/b.vrt.", "/a/b.vrt", ENOENT,
                               FileAccess::reading),
              "Sorry, could not open the file /a/b.vrt.\n\nReason: The file was not found.");
    EXPECT_EQ(
        fileerrormessage("Sorry, could not save this file.", "/a/b.vrt", 0, FileAccess::writing),
        "Sorry, could not save this file.\n\nFile: /a/b.vrt");
    // With the path in the text and no error there is nothing to add, and the text comes back
    // unchanged, without trailing blank lines.
    EXPECT_EQ(
        fileerrormessage("Error saving the file /a/b.vrt", "/a/b.vrt", 0, FileAccess::writing),
        "Error saving the file /a/b.vrt");
}

} // namespace
