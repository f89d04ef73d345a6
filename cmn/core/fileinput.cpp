#include "cmn/core/fileinput.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace {

constexpr std::size_t bufferSize = 64 * 1024;

wxFile& openfile(wxFile& file, const wxString& path) {
    wxLogNull quiet;
    if (!wxDirExists(path))
        file.Open(path);
    return file;
}

} // namespace

bool endedwell(const wxStreamBase& stream) {
    const wxStreamError error = stream.GetLastError();
    return error == wxSTREAM_NO_ERROR || error == wxSTREAM_EOF;
}

FileInput::FileInput(const wxString& path) : m_stream(openfile(m_file, path)) {
    if (m_file.IsOpened())
        m_buffered = std::make_unique<wxBufferedInputStream>(m_stream, bufferSize);
}

bool FileInput::EndedWell() const {
    return m_buffered && endedwell(*m_buffered) && endedwell(m_stream);
}
