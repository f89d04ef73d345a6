// Watches that the program keeps answering while a windowed test gives it input: after each
// input an event queued behind it must be handled within two seconds of the program's own time,
// and the program's memory must stay bounded. A program that stops answering cannot report that
// itself, so the watch, a thread of its own, names the input on the error output and ends the
// test program.
//
// The program's own time is the clock's time less what a busy machine takes from it: the time in
// which the program's thread was ready to run but waited for a processor, and the time in which
// it waited for the X server while the X server waited for one. A handler that stalls spends its
// time running or blocked on something else (a sleep, a child process, a lock), and that time
// counts however busy the machine is; a busy machine stretches the clock, not the program's own
// time. The kernel tells both waits (schedstat); where it does not, the own time is the clock's.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <wx/app.h>
#include <wx/string.h>
#include <wx/utils.h>

// The program's own time on its GUI thread, from the thread's and the X server's scheduling
// figures. Made on the GUI thread; read from any thread.
class ProgramClock {
public:
    using Clock = std::chrono::steady_clock;
    using Nanoseconds = std::chrono::nanoseconds;

    // The figures at one moment: the clock, the GUI thread's time on a processor and in a run
    // queue, and the X server's time in a run queue. The kernel counts a wait for a processor
    // once it is over: while the thread is `ready` (running or waiting for a processor), its
    // current wait is not counted yet.
    struct Reading {
        Clock::time_point at;
        Nanoseconds running{};
        Nanoseconds queued{};
        Nanoseconds serverQueued{};
        bool ready = true;
    };

    // How the time between two readings was spent.
    struct Span {
        Nanoseconds clock{};
        Nanoseconds running{};
        // Ready to run, waiting for a processor.
        Nanoseconds queued{};
        // Neither: asleep or waiting for something, the X server included.
        Nanoseconds blocked{};
        // Of the blocked time, what the X server spent waiting for a processor.
        Nanoseconds serverQueued{};

        // The time the program itself took, less `allowed` of blocked time that its input spent
        // waiting on purpose (a button held down).
        Nanoseconds Own(Nanoseconds allowed = {}) const {
            const Nanoseconds waiting = std::max(Nanoseconds{}, blocked - allowed);
            return running + waiting - std::min(waiting, serverQueued);
        }
        std::string Describe(Nanoseconds allowed = {}) const {
            const auto ms = [](Nanoseconds time) {
                return static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
            };
            return "own " + std::to_string(ms(Own(allowed))) + " ms; clock " +
                   std::to_string(ms(clock)) + " ms: running " + std::to_string(ms(running)) +
                   ", waiting for a processor " + std::to_string(ms(queued)) + ", blocked " +
                   std::to_string(ms(blocked)) + " (the X server waiting for a processor " +
                   std::to_string(ms(serverQueued)) + ")";
        }
    };

    ProgramClock()
        : m_task("/proc/self/task/" + std::to_string(gettid())), m_server(serverschedstat()) {}

    Reading Now() const {
        Reading reading{Clock::now()};
        schedstat(m_task + "/schedstat", &reading.running, &reading.queued);
        if (!m_server.empty())
            schedstat(m_server, nullptr, &reading.serverQueued);
        reading.ready = ready(m_task + "/stat");
        return reading;
    }

    static Span Between(const Reading& from, const Reading& to) {
        Span span;
        span.clock = to.at - from.at;
        span.running = to.running - from.running;
        span.queued = to.queued - from.queued;
        span.blocked = std::max(Nanoseconds{}, span.clock - span.running - span.queued);
        span.serverQueued = std::max(Nanoseconds{}, to.serverQueued - from.serverQueued);
        return span;
    }

private:
    // The kernel's figures of a thread: nanoseconds on a processor, nanoseconds in a run queue
    // and the number of times it ran. Unchanged where the file cannot be read.
    static void schedstat(const std::string& path, Nanoseconds* running, Nanoseconds* queued) {
        std::ifstream figures(path);
        long long run = 0;
        long long wait = 0;
        if (!(figures >> run >> wait))
            return;
        if (running)
            *running = Nanoseconds(run);
        if (queued)
            *queued = Nanoseconds(wait);
    }

    // Whether the thread's state is R, running or ready to run; true where it cannot be read. The
    // state follows the name in parentheses, which may itself hold parentheses.
    static bool ready(const std::string& path) {
        std::ifstream file(path);
        const std::string stat((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        const size_t name = stat.rfind(')');
        return name == std::string::npos || name + 2 >= stat.size() || stat[name + 2] == 'R';
    }

    // The figures of the X server's main thread, which answers the requests: the process at the
    // other end of the program's connection to it. Empty where it cannot be told.
    static std::string serverschedstat() {
        using DisplayOf = void*();
        using XDisplayOf = void*(void*);
        using ConnectionOf = int(void*);
        const auto display =
            reinterpret_cast<DisplayOf*>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
        const auto xdisplay =
            reinterpret_cast<XDisplayOf*>(dlsym(RTLD_DEFAULT, "gdk_x11_display_get_xdisplay"));
        const auto connection =
            reinterpret_cast<ConnectionOf*>(dlsym(RTLD_DEFAULT, "XConnectionNumber"));
        void* gdk = display && xdisplay && connection ? display() : nullptr;
        if (!gdk)
            return {};
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(connection(xdisplay(gdk)), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.pid <= 0)
            return {};
        return "/proc/" + std::to_string(peer.pid) + "/schedstat";
    }

    std::string m_task;
    std::string m_server;
};

class AnswerWatch {
public:
    using Clock = std::chrono::steady_clock;
    // The program's own time that an answer may take.
    static constexpr std::chrono::seconds answerTime{2};
    // Growth of the resident memory over the watch's start that counts as unbounded.
    static constexpr long long memoryBound = 1024LL << 20;

    AnswerWatch() : m_startMemory(residentbytes()), m_thread([this] { Watch(); }) {}
    ~AnswerWatch() {
        if (!m_slowest.empty())
            std::fprintf(stderr, "The longest answer took %s, after %s\n", m_longest.c_str(),
                         m_slowest.c_str());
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
        {
            const std::lock_guard lock(m_mutex);
            m_what = what.utf8_string();
            m_inputTime = inputTime;
            m_pauses = 0;
            m_stalledLooks = 0;
            m_start = m_clock.Now();
        }
        input();
        bool answered = false;
        wxTheApp->CallAfter([&answered] { answered = true; });
        while (!answered) {
            wxMilliSleep(1);
            ++m_pauses;
            wxTheApp->Yield(true);
        }
        // Read before the watch's lock, which the watch may hold while it waits for a processor.
        const ProgramClock::Reading end = m_clock.Now();
        const std::lock_guard lock(m_mutex);
        const ProgramClock::Span span = ProgramClock::Between(*m_start, end);
        m_start.reset();
        if (span.Own(Allowed()) > answerTime)
            Fail("no answer within 2 s after", span);
        if (span.Own(Allowed()) >= m_longestOwn) {
            m_longestOwn = span.Own(Allowed());
            m_longest = span.Describe(Allowed());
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
    // The time the input and the watch's own pauses between looks spend asleep on purpose.
    ProgramClock::Nanoseconds Allowed() const {
        return m_inputTime + std::chrono::milliseconds(m_pauses.load());
    }

    void Watch() {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; })) {
            if (!m_start)
                continue;
            const ProgramClock::Reading now = m_clock.Now();
            const ProgramClock::Span span = ProgramClock::Between(*m_start, now);
            // A ready thread's figures tell a stall only by the time it ran; a stall shows in
            // two looks in a row, a figure read while the thread changed its state in one.
            const bool stalled =
                span.running > answerTime || (!now.ready && span.Own(Allowed()) > answerTime);
            m_stalledLooks = stalled ? m_stalledLooks + 1 : 0;
            if (m_stalledLooks >= 2)
                Fail("no answer within 2 s after", span);
            if (residentbytes() - m_startMemory > memoryBound)
                Fail("unbounded memory after", span);
        }
    }
    [[noreturn]] void Fail(const char* fault, const ProgramClock::Span& span) const {
        std::fprintf(stderr, "FAILED: %s %s (%s)\n", fault, m_what.c_str(),
                     span.Describe(Allowed()).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    const long long m_startMemory;
    const ProgramClock m_clock;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // The start of the answer awaited, none between inputs.
    std::optional<ProgramClock::Reading> m_start;
    std::chrono::milliseconds m_inputTime{};
    std::atomic<int> m_pauses = 0;
    int m_stalledLooks = 0;
    std::string m_what;
    // The answer that took the program longest so far, which tells how much room the bound had.
    ProgramClock::Nanoseconds m_longestOwn{};
    std::string m_longest;
    std::string m_slowest;
    bool m_stop = false;
    std::thread m_thread;
};
