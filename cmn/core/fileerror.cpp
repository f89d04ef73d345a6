/*
 * Turns the number of a failed file operation and the path concerned into a sentence for the user.
 * System numbers (positive) and the program's own (negative) go through one switch in
 * fileerrorreason(), and nodeerror() supplies such a number from a file's type. Where a number
 * alone leaves the cause open, the path is looked at again, so the answer reflects the disk at
 * that moment. fileerrormessage() then puts the caller's text, the file and the reason together.
 */
#include "cmn/core/fileerror.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// Whether the path names a file that exists but may not be written.
bool protectedfile(const wxString& path) {
    // AT_EACCESS tests the rights of the effective user, the ones that opening a file goes by. A
    // path without a file gives false, so the caller blames the folder.
    return wxFileExists(path) && faccessat(AT_FDCWD, path.fn_str(), W_OK, AT_EACCESS) != 0;
}

bool islink(const wxString& path) {
    struct stat status;
    // lstat looks at the link itself, where stat would follow it and report its target. A failed
    // call counts as no link.
    return lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// What stands at the path, or at the end of the link the path is, when that is no regular file.
wxString nodereason(int error, const wxString& path) {
    const bool link = islink(path);
    switch (error) {
    case EISDIR:
        return link ? _("The link leads to a folder.") : _("The name is that of a folder.");
    case ERROR_FIFO:
        return link ? _("The link leads to a named pipe (FIFO).")
                    : _("The name is that of a named pipe (FIFO).");
    case ERROR_DEVICE:
        return link ? _("The link leads to a device.") : _("The name is that of a device.");
    default:
        return link ? _("The link leads to a socket.") : _("The name is that of a socket.");
    }
}

} // namespace

int nodeerror(unsigned mode) {
    if (S_ISREG(mode))
        return 0;
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISFIFO(mode))
        return ERROR_FIFO;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return ERROR_DEVICE;
    if (S_ISSOCK(mode))
        return ERROR_SOCKET;
    // fileerrorreason() has no case for EEXIST, so this number ends in the system's own text.
    return EEXIST;
}

wxString fileerrorreason(int error, const wxString& path, FileAccess access) {
    const bool writing = access == FileAccess::writing;
    switch (error) {
    case 0:
        return wxString();
    case EACCES:
    case EPERM:
        if (!writing)
            return _("You have no permission to read the file.");
        return protectedfile(path) ? _("The file is write-protected.")
                                   : _("The folder is write-protected.");
    case EROFS:
        return _("The disk is write-protected.");
    case ENOSPC:
    case EDQUOT:
        return _("The disk is full.");
    case EFBIG:
        return _("The file is larger than the system allows.");
    case ENOENT:
    case ENOTDIR:
        if (!writing)
            return _("The file was not found.");
        // The name is tested without following it, so a link whose target is missing still counts
        // as existing and is told from a missing folder.
        return wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW)
                   ? _("The link leads to no file.")
                   : _("The folder was not found.");
    case ELOOP:
        return _("The links lead round in a circle.");
    case EISDIR:
    case ERROR_FIFO:
    case ERROR_DEVICE:
    case ERROR_SOCKET:
        return nodereason(error, path);
    case EIO:
        return _("The disk could not be read or written.");
    default:
        return wxString::Format(_("The system reports: %s."), wxSysErrorMsgStr(error));
    }
}

wxString fileerrormessage(const wxString& message, const wxString& path, const wxString& reason) {
    wxString lines;
    if (!message.Contains(path))
        lines << wxString::Format(_("File: %s"), path);
    if (!reason.empty())
        lines << (lines.empty() ? "" : "\n") << wxString::Format(_("Reason: %s"), reason);
    // With neither line to add, the message stays as it is, without blank lines at its end.
    return lines.empty() ? message : message + "\n\n" + lines;
}

wxString fileerrormessage(const wxString& message, const wxString& path, int error,
                          FileAccess access) {
    return fileerrormessage(message, path, fileerrorreason(error, path, access));
}

wxString damagedfilereason() {
    return _("The file is damaged or incomplete.");
}
