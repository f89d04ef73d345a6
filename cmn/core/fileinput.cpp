/*
 * Opens a file for buffered reading and keeps the reason when that fails. The buffer is made only
 * for an opened file, so Stream() may be used only after IsOpened() has given true.
 */
#include "cmn/core/fileinput.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/log.h>

namespace {

constexpr std::size_t bufferSize = 64 * 1024;

wxFile& openfile(wxFile& file, const wxString& path) {
    wxLogNull quiet;
    // The system can open a folder for reading, so folders are kept out before the attempt.
    if (!wxDirExists(path))
        file.Open(path);
    return file;
}

} // namespace

bool endedwell(const wxStreamBase& stream) {
    const wxStreamError error = stream.GetLastError();
    return error == wxSTREAM_NO_ERROR || error == wxSTREAM_EOF;
}

// The toolkit keeps no error number of a failed opening: the system is asked again.
FileInput::FileInput(const wxString& path) : m_stream(openfile(m_file, path)) {
    if (m_file.IsOpened())
        m_buffered = std::make_unique<wxBufferedInputStream>(m_stream, bufferSize);
    else if (wxDirExists(path))
        m_openError = EISDIR;
    else
        m_openError = faccessat(AT_FDCWD, path.fn_str(), R_OK, AT_EACCESS) == 0 ? EIO : errno;
}

bool FileInput::EndedWell() const {
    return m_buffered && endedwell(*m_buffered) && endedwell(m_stream);
}
