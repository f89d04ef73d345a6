// An output stream that takes `capacity` bytes and then fails like a full disk. It keeps what it
// took and counts the writes tried after the failure.
#pragma once

#include <algorithm>
#include <vector>
#include <wx/stream.h>

class FullOutputStream : public wxOutputStream {
public:
    explicit FullOutputStream(size_t capacity) : capacity(capacity) {}
    std::vector<unsigned char> written;
    int writesAfterFailure = 0;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        if (m_lasterror != wxSTREAM_NO_ERROR) {
            ++writesAfterFailure;
            return 0;
        }
        const size_t taken = std::min(size, capacity - written.size());
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        written.insert(written.end(), bytes, bytes + taken);
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }

private:
    size_t capacity;
};
