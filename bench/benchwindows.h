// The steps of a windowed benchmark: the processor time, how long the windows did not answer, and
// questions answered without being shown. Run under a display.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "vrt/gui/app/mainframe.h"

namespace benchwindows {

using Clock = std::chrono::steady_clock;

inline double processorseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The longest gap between two ticks since the last Reset: how long the window did not answer.
class Responsiveness : public wxTimer {
public:
    Responsiveness() { Start(20); }
    void Reset() { m_last = Clock::now(), m_longest = 0; }
    double Longest() {
        Notify();
        return m_longest;
    }
    void Notify() override {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, std::chrono::duration<double>(now - m_last).count());
        m_last = now;
    }

private:
    Clock::time_point m_last = Clock::now();
    double m_longest = 0;
};

// Runs the main frame's menu command, as a click on its item does.
inline void choose(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    g_frame->GetEventHandler()->ProcessEvent(command);
}

// Lets the toolkit handle what is pending: sizes, paints, timers.
inline void settle() {
    for (int round = 0; round < 10; ++round) {
        wxMilliSleep(5);
        wxTheApp->Yield(true);
    }
}

// What a step took: clock and processor seconds, and the longest time the windows did not answer.
struct StepTimes {
    double clock;
    double processor;
    double noAnswer;
};

// Runs the step and lets the toolkit handle what it caused.
template <class Work> StepTimes timestep(Responsiveness& ticks, Work&& work) {
    ticks.Reset();
    const Clock::time_point start = Clock::now();
    const double processorStart = processorseconds();
    work();
    settle();
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            processorseconds() - processorStart, ticks.Longest()};
}

// Answers every question with the answer, without showing it.
class AnswerEveryQuestion : public wxModalDialogHook {
public:
    explicit AnswerEveryQuestion(int answer) : m_answer(answer) { Register(); }
    ~AnswerEveryQuestion() override { Unregister(); }
    AnswerEveryQuestion(const AnswerEveryQuestion&) = delete;
    AnswerEveryQuestion& operator=(const AnswerEveryQuestion&) = delete;

protected:
    int Enter(wxDialog* dialog) override {
        return dynamic_cast<wxMessageDialogBase*>(dialog) ? m_answer : wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};

} // namespace benchwindows
