// The calculate command: checks that a calculation is possible and wanted, opens a fresh
// calculation window, locks the rest of the program while the calculation runs and reports the
// time it took.
#include "vrt/gui/document/tipsdoc.h"

#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/time.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/calc/calcdriver.h"
#include "vrt/calc/progressdisplay.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/model/tips/crandom.h"

namespace {

constexpr int calculationWindowId = 7574;

void informuser(const wxString& message) {
    wxMessageBox(message, strDocProgramName, wxOK | wxICON_INFORMATION);
}

// "time spent: h:mm:ss.hh" of a time in milliseconds.
struct TimeSpent {
    // For 3723450 ms the divisions give 62 whole minutes, thus 1 hour and 2 minutes, then 3723 %
    // 60 = 3 seconds and 450 / 10 = 45 hundredths. What remains below a hundredth is cut off, not
    // rounded.
    explicit TimeSpent(long long milliseconds)
        : hours(static_cast<int>(milliseconds / 60000 / 60)),
          minutes(static_cast<int>(milliseconds / 60000 % 60)),
          seconds(static_cast<int>(milliseconds / 1000 % 60)),
          hundredths(static_cast<long>(milliseconds % 1000 / 10)) {}

    wxString Text() const {
        return timespenttext(hours, minutes, seconds, hundredths, wxGetApp().Shell().bDecimalComma);
    }

    int hours;
    int minutes;
    int seconds;
    long hundredths;
};

} // namespace

// The question to ask before calculating; empty when there is nothing to ask.
wxString TipsDocument::CalculationQuestion() const {
    wxString question;
    // Puts each remark on a line of its own; the first gets no leading newline.
    const auto add = [&question](const wxString& line) {
        question += (question.empty() ? "" : "\n") + line;
    };
    // With chances for 11 of 13 matches the remark names both numbers; with all 13 it is left out.
    if (iMatchesWithChances < iMatches) {
        add(wxString::Format(_("Chances or odds of only %d of %d matches are specified."),
                             iMatchesWithChances, iMatches));
    }
    if (bPooling && !bPoolingActive) {
        add(_("Entries for 'Pooling' cannot be utilized."));
    }
    // An unsaved distribution is at risk in two cases: the tips no longer fit the chances, or they
    // fit but the calculation is no longer current. If it fits and is current, nothing is asked
    // about it.
    if (bDistributionUnsaved) {
        if (!bTipsFitChances) {
            add(_("The current distribution is not saved and will be lost."));
        } else if (!IsCalculationCurrent()) {
            add(_("The current distribution is not saved. Since new conditions are set it may "
                  "be lost."));
        }
    }
    return question;
}

// Checks the limits and asks what needs asking; false when the calculation is not to run.
bool TipsDocument::MayCalculate() const {
    // Exactly maxCalculationLines lines still pass; one more is refused.
    if (iLines > maxCalculationLines) {
        informuser(wxString::Format(_("The maximum number of lines allowed for calculation is %s."),
                                    int32tostring(maxCalculationLines, decimalcomma(), false)));
        return false;
    }
    if (iMatchesWithChances < 2) {
        informuser(_("I cannot calculate the distribution because there are\nnot enough matches "
                     "with specified chances or odds."));
        return false;
    }
    const wxString question = CalculationQuestion();
    if (question.empty()) {
        return true;
    }
    // A document without a window falls back on the program name as the caption.
    const wxWindow* window = GetDocumentWindow();
    const wxString caption = window != nullptr ? window->GetLabel() : strDocProgramName;
    return wxMessageBox(question + "\n\n" + _("Calculate nevertheless?"), caption,
                        wxYES_NO | wxICON_QUESTION) == wxYES;
}

void TipsDocument::OnCalculate() {
    // The message boxes in MayCalculate and the Yield in OpenCalculationFrame handle events while
    // bCalculating is still false. bCalculateCommandActive covers that stretch, so a second
    // command arriving then is ignored.
    if (bCalculateCommandActive || bCalculating) {
        return;
    }
    bCalculateCommandActive = true;
    if (MayCalculate()) {
        Calculate();
    }
    bCalculateCommandActive = false;
}

// Replaces the calculation window by a new one at the same place and in the same place of the
// window list; the old one stays hidden until the next calculation or until the new one closes.
CalculationFrame* TipsDocument::OpenCalculationFrame() {
    WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
    CalculationFrame* old = pCalculationFrame;
    unsigned position = 0;
    wxPoint where(100, 50);
    if (old != nullptr) {
        // The index has to be read before RemoveFrame takes the old window off the list; a
        // negative index becomes 0.
        position = static_cast<unsigned>(std::max(windows->IndexOf(old), 0));
        where = old->GetPosition();
        windows->RemoveFrame(old);
    }
    // With pooling the window is 94 pixels higher, 619 against 525.
    const wxSize size(100, bPooling ? 619 : 525);
    auto* frame = new CalculationFrame(this, position, GetDocumentWindow(), calculationWindowId,
                                       wxEmptyString, where, size);
    pCalculationFrame = frame;
    frame->ApplyExtraWidth();
    windows->RelabelItems(0);
    frame->Show();
    frame->SetStatusText(_("Calculating..."), 1);
    if (old != nullptr) {
        // The old window is hidden only after the new one is shown, so that its place is not empty
        // in between.
        old->Hide();
        SetRetiredCalculationFrame(old);
    }
    frame->Update();
    // Handles pending events before the calculation starts; true makes a nested call return
    // quietly instead of raising an assertion.
    wxTheApp->Yield(true);
    return frame;
}

void TipsDocument::Calculate() {
    // Taken before the window opens, so the reported time includes opening it.
    const long long start = wxGetLocalTimeMillis().GetValue();
    strCalculationTime.clear();
    logmessage(_("%s Start of the calculation of the distribution"), GetFilename());
    ShowStatusText(_("Calculating, please wait ..."));
    CalculationFrame* frame = OpenCalculationFrame();

    MainFrame* mainFrame = g_frame;
    WindowMenuManager* windows = wxGetApp().GetWindowMenuManager();
    if (mainFrame != nullptr) {
        mainFrame->pCalculatingDoc = this;
    }
    // Holds until the windows are readmitted; meanwhile Close and OnCalculate turn requests away.
    bCalculating = true;
    {
        // The block ends the life of the client DC before the long run begins.
        wxClientDC dc(frame->GetCanvas());
        frame->DrawGroupBoxes(dc);
    }
    // Windows are locked first and the main frame second; after the run the main frame is released
    // first and the windows last.
    windows->Neutralize(frame);
    if (mainFrame != nullptr) {
        mainFrame->Neutralize(true);
    }
    const CalculatorConfig& config = wxGetApp().Calculator();
    // Without a fixed start each calculation takes a new seed from the clock; otherwise ulSeed
    // keeps its value here.
    if (!config.settings.bFixedStartAtStart) {
        ulSeed = clockseed(wxGetUTCTimeMillis().GetValue());
    }
    const DriverSettings settings{config.settings.bFixedStartAtStart,
                                  config.settings.bPoolingNoTimeLimit};
    CalculationDriver driver(*this, calculation, *frame, config.defaults, settings);
    // CurrentCalculator reaches the driver through this pointer while Run is working. It is
    // cleared straight afterwards, because the driver is a local object and its address means
    // nothing once this method returns.
    pCalculationDriver = &driver;
    const CalculationOutcome outcome = driver.Run();
    pCalculationDriver = nullptr;

    frame->EndCommands();
    if (mainFrame != nullptr) {
        mainFrame->Neutralize(false);
    }
    // Comes before Readmit, so the tool windows are refreshed by the time they can be used again.
    RefreshToolWindows();
    windows->Readmit();
    bCalculating = false;
    if (mainFrame != nullptr) {
        mainFrame->pCalculatingDoc = nullptr;
    }
    ReportCalculationTime(*frame, wxGetLocalTimeMillis().GetValue() - start,
                          outcome == CalculationOutcome::aborted);
}

void TipsDocument::ReportCalculationTime(CalculationFrame& frame, long long milliseconds,
                                         bool aborted) {
    const TimeSpent time(milliseconds);
    strCalculationTime = time.Text();
    // An aborted run ends in FinishAborted and does not reach Finish; strCalculationTime is set in
    // either case.
    if (aborted) {
        const wxString text = wxString::Format(_("Calculation aborted, %s"), strCalculationTime);
        ShowStatusText(text);
        frame.FinishAborted(text);
        logmessage(text);
        return;
    }
    ShowStatusText(wxString::Format(_("Last calculation: %s"), strCalculationTime));
    frame.Finish(strCalculationTime, time.hours, time.minutes, time.seconds, time.hundredths);
    logmessage(_("End of calculation, %s"), strCalculationTime);
}

const DistributionCalculator* TipsDocument::CurrentCalculator() const {
    // Outside a run there is no driver and the result is null, which callers must expect.
    return pCalculationDriver != nullptr ? pCalculationDriver->Current() : nullptr;
}
