// A disk that is full after a few bytes, for the files this process writes while it lives: a
// write that would make a file larger than the limit writes only up to it, and the next fails,
// as on a full disk. The signal the system sends then, which ends a process by default, is
// ignored meanwhile; a test of the program itself leaves it to the program.
#pragma once

#include <csignal>
#include <sys/resource.h>

enum class SizeSignal { ignoredHere, leftToTheProgram };

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, SizeSignal signal = SizeSignal::ignoredHere)
        : m_ignoresSignal(signal == SizeSignal::ignoredHere) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        if (m_ignoresSignal)
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_ignoresSignal)
            std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    const bool m_ignoresSignal;
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
