// Saving a file without risking the old one: the new contents go to a temporary file in the
// target's folder, which replaces the target in one step once it is complete. A symbolic link is
// saved through, to the file it names.
#pragma once

#include <memory>
#include <string_view>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/wfstream.h>

// A file stream that writes all it is given or fails: the system may write less than asked when
// the disk fills up, and only the next write tells why.
class CompleteFileOutputStream : public wxFileOutputStream {
public:
    using wxFileOutputStream::wxFileOutputStream;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
};

// The temporary files beside a target "name" are called "name.pellaro-XXXXXX.tmp", the X six
// random letters or digits, so that one left behind by a save that was killed is known for the
// program's own. While a save runs it holds a lock on its temporary file; the system drops the
// lock when the process ends, however it ends.
namespace savetemporary {

// The path of a new temporary file for `target`, with the six X still to be replaced.
wxString pattern(const wxString& target);
// Whether `entry`, a name in the target's folder, is such a temporary file of the target named
// `targetName`.
bool belongsto(const wxString& entry, const wxString& targetName);
// Removes the temporary files of `target` that earlier saves left behind: regular files of this
// user that no process holds locked and that are older than a minute. The age covers the moment
// between a file's creation and its lock, and the moment between its closing and its rename.
void removestale(const wxString& target);

} // namespace savetemporary

// Whether a target that exists may be written by the user: the rename that replaces it needs only
// the folder's permission, so a write-protected file is refused here, as opening it would be.
bool maywritetarget(const wxString& target);

// The error number (errno, or fileerror.h's own) of a save onto `target` that what stands there
// refuses: a link that leads nowhere or round in a circle, or a folder, a FIFO, a device or a
// socket at the target's name or at the end of its links; 0 when a regular file or nothing stands
// there. A ReplacingFile asks this when it opens; a caller that reads the old file before (to keep
// its line ends, say) asks first, as reading a FIFO would wait for its writer.
int refusedtarget(const wxString& target);

// A file written under a temporary name in the target's folder, through a buffer: one system
// call per block rather than one per field. Commit flushes it to the disk and renames it over
// the target in one step; until then, and when anything fails, the old file stays as it was and
// the temporary file is removed. A target that is a symbolic link stays one: what is replaced is
// the file at the end of its links, in that file's folder and with that file's mode, as editors
// do. Only a regular file is ever replaced: a target that is, or whose links lead to, a folder, a
// FIFO, a device or a socket is not opened, nor is one that the user may not write or a link
// leading nowhere (or round in a circle); and should such a thing take the target's place while
// the file is written, the commit fails and leaves it there. Opening removes the temporary files
// that killed saves of the file left behind. While it exists the toolkit's own error lines are held
// back: a full disk would give one for every write, and the caller reports the failure once, after
// the file is gone.
class ReplacingFile {
public:
    explicit ReplacingFile(const wxString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOk() const { return m_buffered && m_buffered->IsOk() && m_stream->IsOk(); }
    wxOutputStream& Stream() { return *m_buffered; }
    bool Commit();
    // The system's error number (errno) of what failed: the opening, a write or the commit; 0
    // while nothing failed, or when the system named no error.
    int Error() const;

private:
    // Creates the temporary file and locks it; false when it cannot be created.
    bool CreateTemporary();
    // The new file gets the old one's permissions, or those of a newly created file.
    bool TakeTargetMode() const;
    // Renames the complete temporary file to the target's name, unless what stands there is no
    // regular file.
    bool TakePlace();
    bool TookPlace();
    // The temporary file is the target now.
    bool Placed();
    // Keeps the system's error number of the first failure; false, for the caller to return.
    bool Failed(int error);

    wxLogNull m_quiet;
    int m_error = 0;
    wxString m_target;
    wxString m_temporary;
    wxFile m_file;
    std::unique_ptr<CompleteFileOutputStream> m_stream;
    std::unique_ptr<wxBufferedOutputStream> m_buffered;
};

// Replaces `target` by a file that holds `bytes`, through a ReplacingFile; false when it could not,
// and then the system's error number in `error` when one is given.
bool replacefile(const wxString& target, std::string_view bytes, int* error = nullptr);
