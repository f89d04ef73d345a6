// Watches that the program keeps answering while a windowed test gives it input: after each
// input an event queued behind it must be handled within two seconds, and the program's memory
// must stay bounded. A program that stops answering cannot report that itself, so the watch, a
// thread of its own, names the input on the error output and ends the test program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <wx/app.h>
#include <wx/string.h>
#include <wx/utils.h>

class AnswerWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds answerTime{2};
    // Growth of the resident memory over the watch's start that counts as unbounded.
    static constexpr long long memoryBound = 1024LL << 20;

    AnswerWatch() : m_startMemory(residentbytes()), m_thread([this] { Watch(); }) {}
    ~AnswerWatch() {
        if (!m_slowest.empty())
            std::fprintf(stderr, "The longest answer took %lld ms, after %s\n",
                         static_cast<long long>(m_longest.count()), m_slowest.c_str());
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    // Gives the input, which itself lasts `inputTime`, and waits until the program has handled an
    // event queued after it.
    void Check(const wxString& what, const std::function<void()>& input,
               std::chrono::milliseconds inputTime = {}) {
        const Clock::time_point start = Clock::now();
        {
            const std::lock_guard lock(m_mutex);
            m_what = what.utf8_string();
            m_deadline = start + inputTime + answerTime;
        }
        input();
        bool answered = false;
        wxTheApp->CallAfter([&answered] { answered = true; });
        while (!answered) {
            wxMilliSleep(1);
            wxTheApp->Yield(true);
        }
        const std::lock_guard lock(m_mutex);
        m_deadline.reset();
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start - inputTime);
        if (took > m_longest) {
            m_longest = took;
            m_slowest = m_what;
        }
    }

    static long long residentbytes() {
        std::ifstream statm("/proc/self/statm");
        long long pages = 0;
        long long resident = 0;
        statm >> pages >> resident;
        return resident * sysconf(_SC_PAGESIZE);
    }

private:
    void Watch() {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; })) {
            if (!m_deadline)
                continue;
            if (Clock::now() > *m_deadline)
                Fail("no answer within 2 s after");
            if (residentbytes() - m_startMemory > memoryBound)
                Fail("unbounded memory after");
        }
    }
    [[noreturn]] void Fail(const char* fault) const {
        std::fprintf(stderr, "FAILED: %s %s\n", fault, m_what.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    const long long m_startMemory;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Clock::time_point> m_deadline;
    std::string m_what;
    // The answer that came last after its input so far, which tells how much room the bound had.
    std::chrono::milliseconds m_longest{};
    std::string m_slowest;
    bool m_stop = false;
    std::thread m_thread;
};
