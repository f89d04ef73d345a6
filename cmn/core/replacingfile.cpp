#include "cmn/core/replacingfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "cmn/core/fileerror.h"

namespace {

constexpr std::size_t copyBufferSize = 64 * 1024;

const wxString temporaryMark = ".pellaro-";
const wxString temporaryExtension = ".tmp";
constexpr int randomLength = 6;
constexpr std::time_t staleSeconds = 60;
// The links the system follows in one path before it gives up with ELOOP.
constexpr int linkLimit = 40;
// The times a save tries again to take the place of a target that another process makes or
// removes meanwhile.
constexpr int placeTries = 3;

bool isletterordigit(wxUniChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether the path still names the file that was opened.
bool stillnames(const wxString& path, const struct stat& opened) {
    struct stat now;
    return lstat(path.fn_str(), &now) == 0 && now.st_dev == opened.st_dev &&
           now.st_ino == opened.st_ino;
}

// Removes the temporary file at `path` when no save holds it any more. The lock is taken on the
// opened file, and the name is removed only while it still names that file.
void removeifstale(const wxString& path) {
    const int handle = open(path.fn_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat opened;
    if (fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
        opened.st_mtime < std::time(nullptr) - staleSeconds &&
        flock(handle, LOCK_EX | LOCK_NB) == 0 && stillnames(path, opened))
        unlink(path.fn_str());
    close(handle);
}

// What the link at `path` says, read as the system reads it.
std::optional<std::string> linkcontents(const std::string& path) {
    std::string contents(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), contents.data(), contents.size());
    if (length <= 0 || static_cast<std::size_t>(length) == contents.size())
        return std::nullopt;
    contents.resize(static_cast<std::size_t>(length));
    return contents;
}

// The file that opening `path` would write: where `path` is a symbolic link, the end of its
// chain, each link's relative contents read from the link's own folder. Nothing when a link leads
// nowhere or the chain is longer than the system would follow.
std::optional<wxString> linkedfile(const wxString& path) {
    std::string current(path.fn_str().data());
    for (int followed = 0;; ++followed) {
        struct stat status;
        const bool found = lstat(current.c_str(), &status) == 0;
        if (followed == 0 && !(found && S_ISLNK(status.st_mode)))
            return path;
        if (!found)
            return std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return wxString(current.c_str(), *wxConvFileName);
        const std::optional<std::string> contents = linkcontents(current);
        if (followed == linkLimit || !contents)
            return std::nullopt;
        const std::size_t slash = current.rfind('/');
        if ((*contents)[0] == '/' || slash == std::string::npos)
            current = *contents;
        else
            current = current.substr(0, slash + 1) + *contents;
    }
}

// The error number of what stands at `file`, not followed when it is a link: 0 for a regular file
// or nothing, else nodeerror's.
int existingnodeerror(const wxString& file) {
    struct stat status;
    return lstat(file.fn_str(), &status) == 0 ? nodeerror(status.st_mode) : 0;
}

// The file that a save onto a target replaces, or the error that refuses the save.
struct SaveTarget {
    wxString file;
    int error = 0;
};

// A link that leads nowhere or round in a circle is refused with the error the system gives
// when it follows it.
SaveTarget savetarget(const wxString& target) {
    const std::optional<wxString> file = linkedfile(target);
    struct stat status;
    if (!file)
        return {wxString(), stat(target.fn_str(), &status) == 0 ? ELOOP : errno};
    return {*file, existingnodeerror(*file)};
}

} // namespace

namespace savetemporary {

wxString pattern(const wxString& target) {
    return target + temporaryMark + wxString('X', randomLength) + temporaryExtension;
}

bool belongsto(const wxString& entry, const wxString& targetName) {
    const wxString prefix = targetName + temporaryMark;
    if (entry.length() != prefix.length() + randomLength + temporaryExtension.length() ||
        !entry.StartsWith(prefix) || !entry.EndsWith(temporaryExtension))
        return false;
    const wxString random = entry.Mid(prefix.length(), randomLength);
    return std::all_of(random.begin(), random.end(), isletterordigit);
}

void removestale(const wxString& target) {
    const wxFileName name(target);
    wxDir folder(name.GetPath().empty() ? wxString(".") : name.GetPath());
    if (!folder.IsOpened())
        return;
    std::vector<wxString> candidates;
    wxString entry;
    for (bool more = folder.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = folder.GetNext(&entry)) {
        if (belongsto(entry, name.GetFullName()))
            candidates.push_back(entry);
    }
    for (const wxString& file : candidates)
        removeifstale(wxFileName(folder.GetName(), file).GetFullPath());
}

} // namespace savetemporary

bool maywritetarget(const wxString& target) {
    return faccessat(AT_FDCWD, target.fn_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

size_t CompleteFileOutputStream::OnSysWrite(const void* buffer, size_t size) {
    const auto* bytes = static_cast<const char*>(buffer);
    size_t written = 0;
    while (written < size && m_lasterror == wxSTREAM_NO_ERROR) {
        const size_t count = wxFileOutputStream::OnSysWrite(bytes + written, size - written);
        if (count == 0)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        written += count;
    }
    return written;
}

int refusedtarget(const wxString& target) {
    return savetarget(target).error;
}

ReplacingFile::ReplacingFile(const wxString& target) {
    const SaveTarget file = savetarget(target);
    if (file.error != 0) {
        Failed(file.error);
        return;
    }
    if (!maywritetarget(file.file)) {
        Failed(errno);
        return;
    }
    m_target = file.file;
    savetemporary::removestale(m_target);
    if (!CreateTemporary()) {
        Failed(errno);
        return;
    }
    m_stream = std::make_unique<CompleteFileOutputStream>(m_file);
    m_buffered = std::make_unique<wxBufferedOutputStream>(*m_stream, copyBufferSize);
}

ReplacingFile::~ReplacingFile() {
    if (m_temporary.empty())
        return;
    m_buffered.reset();
    m_stream.reset();
    m_file.Close();
    wxRemoveFile(m_temporary);
}

bool ReplacingFile::CreateTemporary() {
    wxCharBuffer path = savetemporary::pattern(m_target).fn_str();
    const int handle =
        mkostemps(path.data(), static_cast<int>(temporaryExtension.length()), O_CLOEXEC);
    if (handle < 0)
        return false;
    // Where the file system keeps no locks, no other save can take this one's either, and the
    // stale files stay.
    static_cast<void>(flock(handle, LOCK_EX | LOCK_NB));
    m_file.Attach(handle);
    m_temporary = wxString(path.data(), *wxConvFileName);
    return true;
}

bool ReplacingFile::Commit() {
    if (m_buffered)
        m_buffered->Sync();
    if (!IsOk() || !m_file.Flush() || !m_file.Close())
        return Failed(m_file.GetLastError());
    if (!TakeTargetMode())
        return Failed(errno);
    return TakePlace();
}

// The two names are swapped in one step, so that whatever came to stand at the target's name
// since the file was opened is only moved, never replaced: a regular file that was there is
// removed then, anything else gets its name back. Where the file system swaps no names, what
// stands there is looked at just before the rename.
bool ReplacingFile::TakePlace() {
    const wxCharBuffer temporary = m_temporary.fn_str();
    const wxCharBuffer target = m_target.fn_str();
    for (int tries = 0; tries < placeTries; ++tries) {
        if (renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_EXCHANGE) == 0)
            return TookPlace();
        if (errno == ENOENT) {
            if (renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
                return Placed();
            if (errno == EEXIST)
                continue;
        }
        if (errno != EINVAL && errno != ENOSYS)
            return Failed(errno);
        if (const int refused = existingnodeerror(m_target); refused != 0)
            return Failed(refused);
        if (std::rename(temporary, target) != 0)
            return Failed(errno);
        return Placed();
    }
    return Failed(EEXIST);
}

// The old target now stands at the temporary name.
bool ReplacingFile::TookPlace() {
    const int refused = existingnodeerror(m_temporary);
    if (refused == 0) {
        unlink(m_temporary.fn_str());
        return Placed();
    }
    // Should the names not swap back, neither is removed: the new file stays at the target's
    // name, the other one at the temporary name.
    if (renameat2(AT_FDCWD, m_temporary.fn_str(), AT_FDCWD, m_target.fn_str(), RENAME_EXCHANGE) !=
        0)
        m_temporary.clear();
    return Failed(refused);
}

bool ReplacingFile::Placed() {
    m_temporary.clear();
    return true;
}

int ReplacingFile::Error() const {
    if (m_error == 0 && m_buffered && !IsOk())
        return m_file.GetLastError();
    return m_error;
}

bool ReplacingFile::Failed(int error) {
    if (m_error == 0)
        m_error = error;
    return false;
}

bool ReplacingFile::TakeTargetMode() const {
    struct stat old;
    mode_t mode = 0;
    if (stat(m_target.fn_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    return chmod(m_temporary.fn_str(), mode) == 0;
}

bool replacefile(const wxString& target, std::string_view bytes, int* error) {
    ReplacingFile file(target);
    if (file.IsOk() && file.Stream().WriteAll(bytes.data(), bytes.size()) && file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}
