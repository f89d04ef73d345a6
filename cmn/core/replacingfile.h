// Saving a file without risking the old one: the new contents go to a temporary file in the
// target's folder, which replaces the target in one step once it is complete.
#pragma once

#include <memory>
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

// A file written under a temporary name in the target's folder, through a buffer: one system
// call per block rather than one per field. Commit flushes it to the disk and renames it over
// the target in one step; until then, and when anything fails, the old file stays as it was and
// the temporary file is removed. While it exists the toolkit's own error lines are held back: a
// full disk would give one for every write, and the caller reports the failure once, after the
// file is gone.
class ReplacingFile {
public:
    explicit ReplacingFile(const wxString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOk() const { return m_buffered && m_buffered->IsOk() && m_stream->IsOk(); }
    wxOutputStream& Stream() { return *m_buffered; }
    bool Commit();

private:
    // The new file gets the old one's permissions, or those of a newly created file.
    bool TakeTargetMode() const;

    wxLogNull m_quiet;
    wxString m_target;
    wxString m_temporary;
    wxFile m_file;
    std::unique_ptr<CompleteFileOutputStream> m_stream;
    std::unique_ptr<wxBufferedOutputStream> m_buffered;
};
