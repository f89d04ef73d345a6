// The check that a window answers tells a stalled handler from a busy machine: a button whose
// handler sleeps or works for seconds fails it, a button whose handler works briefly on a
// processor shared with eight busy threads passes it, however long the clock ran.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>
#include <wx/button.h>
#include <wx/frame.h>

#include "tests/gui/answerwatch.h"
#include "tests/gui/uiactions.h"

namespace {

std::chrono::nanoseconds threadcputime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Keeps the processor busy for the calling thread's `time` on it.
void work(std::chrono::milliseconds time) {
    const std::chrono::nanoseconds end = threadcputime() + time;
    while (threadcputime() < end) {
    }
}

// A frame with one button, whose click runs `handler`.
class ButtonFrame {
public:
    explicit ButtonFrame(const std::function<void()>& handler)
        : m_frame(new wxFrame(nullptr, wxID_ANY, "Answers", wxPoint(50, 50), wxSize(300, 200))),
          m_button(new wxButton(m_frame, wxID_ANY, "Click")) {
        m_button->Bind(wxEVT_BUTTON, [handler](wxCommandEvent&) { handler(); });
        m_frame->Show();
        settle();
    }
    ~ButtonFrame() {
        m_frame->Destroy();
        settle();
    }
    ButtonFrame(const ButtonFrame&) = delete;
    ButtonFrame& operator=(const ButtonFrame&) = delete;

    // Clicks the button, as the control walks do, and waits for the answer.
    void Click(AnswerWatch& watch) {
        watch.Check("the button", [this] { click(m_button); });
    }

private:
    wxFrame* m_frame;
    wxButton* m_button;
};

// Eight threads that keep busy the processor that the calling thread is bound to meanwhile.
class BusyProcessor {
public:
    BusyProcessor() {
        pthread_getaffinity_np(pthread_self(), sizeof m_before, &m_before);
        CPU_ZERO(&m_one);
        CPU_SET(sched_getcpu(), &m_one);
        pthread_setaffinity_np(pthread_self(), sizeof m_one, &m_one);
        for (int i = 0; i < 8; ++i)
            m_threads.emplace_back([this] {
                pthread_setaffinity_np(pthread_self(), sizeof m_one, &m_one);
                while (!m_stop) {
                }
            });
    }
    ~BusyProcessor() {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
        pthread_setaffinity_np(pthread_self(), sizeof m_before, &m_before);
    }
    BusyProcessor(const BusyProcessor&) = delete;
    BusyProcessor& operator=(const BusyProcessor&) = delete;

private:
    cpu_set_t m_before{};
    cpu_set_t m_one{};
    std::atomic<bool> m_stop = false;
    std::vector<std::thread> m_threads;
};

TEST(AnswerWatch, AHandlerThatStallsFailsTheCheck) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, std::function<void()>> stalls[] = {
        {"asleep", [] { wxMilliSleep(3000); }},
        {"working", [] { work(std::chrono::seconds(3)); }},
    };
    for (const auto& [name, stall] : stalls) {
        SCOPED_TRACE(name);
        EXPECT_EXIT(
            {
                AnswerWatch watch;
                ButtonFrame frame(stall);
                frame.Click(watch);
            },
            testing::ExitedWithCode(1), "FAILED: no answer within 2 s after the button");
    }
}

TEST(AnswerWatch, ABusyMachineDoesNotFailTheCheck) {
    AnswerWatch watch;
    ButtonFrame frame([] { work(std::chrono::milliseconds(400)); });
    const ProgramClock clock;
    const ProgramClock::Reading start = clock.Now();
    {
        const BusyProcessor busy;
        frame.Click(watch);
    }
    const ProgramClock::Span span = ProgramClock::Between(start, clock.Now());
    // The clock ran longer than an answer may take: a check of the clock would have failed.
    EXPECT_GT(span.clock, AnswerWatch::answerTime) << span.Describe();
}

} // namespace
