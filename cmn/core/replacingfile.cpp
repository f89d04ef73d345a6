#include "cmn/core/replacingfile.h"

#include <cstdio>
#include <sys/stat.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

constexpr std::size_t copyBufferSize = 64 * 1024;

} // namespace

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

ReplacingFile::ReplacingFile(const wxString& target) : m_target(target) {
    if (wxDirExists(target))
        return;
    m_temporary = wxFileName::CreateTempFileName(target, &m_file);
    if (m_temporary.empty())
        return;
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

bool ReplacingFile::Commit() {
    if (m_buffered)
        m_buffered->Sync();
    if (!IsOk() || !m_file.Flush() || !m_file.Close() || !TakeTargetMode())
        return false;
    if (std::rename(m_temporary.fn_str(), m_target.fn_str()) != 0)
        return false;
    m_temporary.clear();
    return true;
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
