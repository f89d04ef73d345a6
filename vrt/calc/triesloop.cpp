// The improvement of a round: passes of trial exchanges between pairs of lines.
//
// A pass puts line k at position 0 and tries every other line j at position 1. For the matches
// in which the two lines have different tips it tries exchanging the tips of groups of 1 to 10
// matches, and keeps an exchange that makes the distribution better, or one that leaves it as
// good, once per pass. Every 20th pass, and every pass above 1000 lines, is a try: the round
// takes its working score as accepted when it is better, and ends when too many tries in a row
// brought nothing. The groups of matches a pair tries are drawn as pairgroups.h describes.
#include "vrt/calc/distcalc.h"

#include "vrt/calc/pairgroups.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The lowest bit of every match at which both lines have a tip, and different ones.
LineMask differingmatches(LineMask a, LineMask b) {
    const auto fold = [](LineMask line) {
        return (line | line >> 1 | line >> 2) & everyMatchLowBit;
    };
    return fold(a) & fold(b) & fold(a ^ b);
}

} // namespace

class TriesLoop {
public:
    explicit TriesLoop(DistributionCalculator& calc)
        : calc(calc), input(*calc.m_input), state(*calc.m_state), host(*calc.m_host),
          requests(host.Requests()), lines(calc.m_lines), lineCount(calc.m_lineCount),
          startLimit(calc.m_unsuccessfulTries) {}

    int Run();

private:
    bool LastRound() const { return state.round == input.rounds - 1; }
    bool Shown() const { return !input.nested && !requests.frozen; }
    void ReadClock();
    void PollStop();
    void NoteNoMoreRounds();
    bool Try();
    bool RoundEndsAtTry();
    void ShowTry();
    void Pass();
    void TryPartner(int j);
    // True when the exchange was kept.
    bool TryGroup(LineMask group, int size);
    void Paced();
    void ApplyTimeLimit();

    DistributionCalculator& calc;
    const CalculationInput& input;
    CalculationState& state;
    CalculationHost& host;
    CalculationRequests& requests;
    std::vector<LineMask>& lines;
    const int lineCount;
    const int startLimit;
    std::unique_ptr<PairScorer> scorer;
    PairGroups groups;

    long long start = 0;
    long long now = 0;
    long long lastYieldTenth = -1;
    long long lastTryTenth = -1;
    bool tenthChanged = false;
    int k = 1;
    int passCounter = 0;
    int unsuccessful = 0;
    int tries = 0;
    long long pairTrials = 0;
    int result = 0;
    int stopState = 0;
    bool extraGranted = false;
    bool lastNoMoreRounds = false;
    bool firstTries = true;
    bool changed = false;
    bool sidewaysKept = false;
    bool improvedSinceDisplay = false;
    int criterion = 0;
    bool deadlineSet = false;
    long long deadline = 0;
};

int DistributionCalculator::ImproveByTries() {
    return TriesLoop(*this).Run();
}

int TriesLoop::Run() {
    if (!input.nested && LastRound()) {
        requests.noMoreRounds = true;
    }
    calc.m_working = calc.m_accepted;
    start = host.Milliseconds();
    scorer = calc.m_scorer(calc);
    for (;;) {
        const bool tryPass = passCounter == 0 || lineCount > 1000;
        if (tryPass) {
            ReadClock();
        }
        if (!input.nested && stopState == 0) {
            PollStop();
        }
        NoteNoMoreRounds();
        if (tryPass && Try()) {
            calc.ScoreAll(true);
            return result;
        }
        if (stopState == 0 && lineCount >= 3) {
            Pass();
        }
        if (tryPass && changed) {
            scorer->UpdateWorking();
            changed = false;
        }
        k = k + 1 < lineCount ? k + 1 : 1;
        passCounter = (passCounter + 1) % 20;
    }
}

void TriesLoop::ReadClock() {
    now = host.Milliseconds();
    const long long tenth = now / 100;
    tenthChanged = tenth != lastTryTenth;
    lastTryTenth = tenth;
    if (tenth != lastYieldTenth || tries % 100 == 1) {
        lastYieldTenth = tenth;
        host.Yield();
    }
}

void TriesLoop::PollStop() {
    if (!requests.stopRound && !requests.stopCalculation) {
        return;
    }
    host.DisableStopCommand();
    result |= 1;
    stopState = 1;
    if (requests.stopCalculation) {
        requests.noMoreRounds = true;
    }
}

void TriesLoop::NoteNoMoreRounds() {
    if (requests.noMoreRounds == lastNoMoreRounds) {
        return;
    }
    if (!(input.nested && requests.noMoreRoundsByUser)) {
        result |= 4;
    }
    lastNoMoreRounds = requests.noMoreRounds;
}

// Evaluates a try; true when the round ends here.
bool TriesLoop::Try() {
    ++tries;
    const bool ends = RoundEndsAtTry();
    ++unsuccessful;
    const int r = calc.m_working.isbetterthan(calc.m_accepted, calc.m_rules);
    if (r > 0) {
        calc.m_accepted = calc.m_working;
        unsuccessful = 0;
        criterion = r;
        improvedSinceDisplay = true;
    } else if (tries > 1) {
        firstTries = false;
    }
    if (Shown()) {
        ShowTry();
    }
    return ends;
}

bool TriesLoop::RoundEndsAtTry() {
    if (unsuccessful < calc.m_unsuccessfulTries) {
        return stopState != 0;
    }
    if (extraGranted ||
        (calc.m_best != nullptr && calc.DifferenceToBest(*calc.m_best) > calc.m_difference)) {
        result |= 2;
        if (LastRound()) {
            state.showCountdown = false;
        }
        return true;
    }
    extraGranted = true;
    calc.m_unsuccessfulTries += calc.m_extraTries;
    return stopState != 0;
}

void TriesLoop::ShowTry() {
    if (tenthChanged && improvedSinceDisplay) {
        host.ShowProgress(calc, 1, 1, criterion);
        improvedSinceDisplay = false;
    }
    const int unsuccessfulShown = std::max(0, std::min(unsuccessful - 1, startLimit));
    const bool withExtra = tries >= 2 && calc.m_extraTries > 0;
    host.ShowTriesGauges(unsuccessfulShown, std::max(0, unsuccessful - 1 - startLimit), withExtra);
    host.RefreshWindow();
    if (tenthChanged) {
        host.ShowTries(tries);
    }
}

void TriesLoop::Pass() {
    sidewaysKept = false;
    std::swap(lines[0], lines[k]);
    scorer->BeginPass();
    for (int j = 2; j < lineCount && stopState == 0; ++j) {
        TryPartner(j);
        Paced();
    }
    std::swap(lines[0], lines[k]);
}

void TriesLoop::TryPartner(int j) {
    std::swap(lines[1], lines[j]);
    scorer->BeginPair(j);
    groups.Draw(differingmatches(lines[0], lines[1]));
    std::uint64_t worse = scorer->Worse(groups.Groups(), 0);
    for (int i = 0; i < groups.Count(); ++i) {
        if ((worse >> i & 1) == 0 && TryGroup(groups.Group(i), groups.Size(i))) {
            worse = scorer->Worse(groups.Groups(), i + 1);
        }
    }
    calc.m_rules.duplicatesCompared = true;
    std::swap(lines[1], lines[j]);
    ++pairTrials;
}

bool TriesLoop::TryGroup(LineMask group, int size) {
    const LineMask exchanged = (lines[0] ^ lines[1]) & group;
    lines[0] ^= exchanged;
    lines[1] ^= exchanged;
    calc.m_rules.duplicatesCompared =
        calc.m_rules.enabled[0] && (group & calc.m_duplicatesMask) != 0;
    const int r = scorer->TryExchange(group, size);
    if (r > 0 || (r == 0 && !sidewaysKept)) {
        sidewaysKept = sidewaysKept || r == 0;
        scorer->Keep();
        changed = true;
        return true;
    }
    lines[0] ^= exchanged;
    lines[1] ^= exchanged;
    return false;
}

// Measures the speed in the first round, then yields and polls the stop requests about once a
// second, also within long passes.
void TriesLoop::Paced() {
    if (!state.speedMeasured && calc.m_roundIndex == 0) {
        if (pairTrials % 100 == 0) {
            const long long elapsed = host.Milliseconds() - start;
            if (elapsed >= 1000) {
                state.speedMeasured = true;
                state.trialsPerSecond =
                    static_cast<int>(std::clamp(pairTrials * 1000 / elapsed, 1LL, 1LL << 30));
            }
        }
        return;
    }
    if (state.trialsPerSecond <= 0 || pairTrials % state.trialsPerSecond != 0) {
        return;
    }
    if (input.nested) {
        ApplyTimeLimit();
    }
    host.Yield();
    if (stopState == 0) {
        PollStop();
    }
}

void TriesLoop::ApplyTimeLimit() {
    const long long milliseconds = host.Milliseconds() - start;
    const long long seconds = milliseconds / 1000;
    const long long elapsed = seconds > INT_MAX ? -1 : seconds;
    if (state.timeLimit == -1) {
        const int perLine = (1000000 / lineCount) / state.trialsPerSecond;
        const int q = perLine > 10 ? 5 : perLine > 1 ? 12 : 50;
        state.timeLimit = static_cast<int>(elapsed + lineCount / q);
        state.timeLimitBase = elapsed;
        if (firstTries && state.timeLimit >= 5) {
            state.showCountdown = true;
        }
        if (state.timeLimit - elapsed <= 9) {
            state.timeLimit = static_cast<int>(elapsed + 10);
        }
    }
    if (!deadlineSet) {
        deadline = state.timeLimit + (elapsed - state.timeLimitBase);
        deadlineSet = true;
    }
    const long long remaining = deadline - elapsed;
    if (state.showCountdown) {
        host.ShowCountdown(static_cast<int>(input.noTimeLimit ? elapsed : remaining),
                           state.round + 1, input.rounds);
    }
    if (remaining <= 0 && !input.noTimeLimit) {
        unsuccessful = input.unsuccessfulTries + input.extraTries + 1;
        extraGranted = true;
    }
}
