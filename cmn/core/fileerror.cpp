#include "cmn/core/fileerror.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// Whether the path names a file that exists but may not be written.
bool protectedfile(const wxString& path) {
    return wxFileExists(path) && faccessat(AT_FDCWD, path.fn_str(), W_OK, AT_EACCESS) != 0;
}

} // namespace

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
        return wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW)
                   ? _("The link leads to no file.")
                   : _("The folder was not found.");
    case ELOOP:
        return _("The links lead round in a circle.");
    case EISDIR:
        return _("The name is that of a folder.");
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
    return lines.empty() ? message : message + "\n\n" + lines;
}

wxString fileerrormessage(const wxString& message, const wxString& path, int error,
                          FileAccess access) {
    return fileerrormessage(message, path, fileerrorreason(error, path, access));
}

wxString damagedfilereason() {
    return _("The file is damaged or incomplete.");
}
