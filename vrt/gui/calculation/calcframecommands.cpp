// The calculation window's commands, its closing rules, its re-translation, and what the
// running calculation writes into it; with the document's side of the window.
#include "vrt/gui/calculation/calcframe.h"

#include <wx/animate.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/time.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/tools/numberentry.h"
#include "vrt/calc/distcalc.h"
#include "vrt/calc/progressdisplay.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/model/document/calcsummary.h"

namespace {

// The widest heading ShowProgress accepts as fitting, in the units of TextWidth; a text of exactly
// 181 still fits.
constexpr int headingWidth = 181;

const wxColour violatedRed(220, 0, 0);

} // namespace

// ---- Commands -----------------------------------------------------------------------------

void CalculationFrame::EnableTool(int id, bool enable) {
    // GetToolBar() is null in a frame without a toolbar; the call then does nothing.
    if (wxToolBar* tools = GetToolBar())
        tools->EnableTool(id, enable);
}

// In the menus of the main frame and of the documents' frames.
void CalculationFrame::EnableCommand(int id, bool enable) {
    // wxMenuBar::Enable asserts on an id that the bar lacks, so the id is looked up first and a
    // bar without the command is passed over.
    for (wxMenuBar* bar : documentmenubars())
        if (bar->FindItem(id))
            bar->Enable(id, enable);
    EnableTool(id, enable);
}

// Freezing does not halt the calculation: it only raises a flag that the round and empty-tips
// writers test before they touch their gauges. The three stop commands are off while the window is
// frozen, so the user has to thaw it before using them.
void CalculationFrame::OnFreeze() {
    SetStatusText(_(" (frozen window)"), 1);
    m_requests.frozen = true;
    EnableCommand(ID_FREEZE, false);
    EnableCommand(ID_THAW, true);
    for (int id : {ID_NO_MORE_ROUNDS, ID_STOP_ROUND, ID_STOP_CALCULATION})
        EnableCommand(id, false);
}

void CalculationFrame::OnThaw() {
    SetStatusText(_("Calculating..."), 1);
    RedrawAfterThaw();
    m_requests.frozen = false;
    EnableCommand(ID_FREEZE, true);
    EnableCommand(ID_THAW, false);
    EnableCommand(ID_STOP_ROUND, true);
    EnableCommand(ID_STOP_CALCULATION, true);
    // A request for no more rounds made before the freeze still stands, so its command stays off.
    EnableCommand(ID_NO_MORE_ROUNDS, !m_requests.noMoreRounds);
}

// What the frozen window missed: the rounds passed, the empty-tips run, the current round.
void CalculationFrame::RedrawAfterThaw() {
    const CalculationState& state = m_document->calculation;
    SetRoundsGauge(state.round);
    m_roundsLabel->SetLabel(int32tostring(state.round, decimalcomma(), false));
    // With pooling on and no empty-tips run under way, the gauge is shown full: 1000 is the value
    // ShowEmptyTipsRound reaches at its last round. The label then gives the count twice, such as
    // 20/20.
    if (m_pooledGauge && !state.emptyTipsRunActive && m_document->bPoolingActive) {
        m_pooledGauge->SetValue(1000);
        m_pooledLabel->SetLabel(
            wxString::Format("%d/%d", state.emptyTipsRounds, state.emptyTipsRounds));
    }
    if (const DistributionCalculator* current = m_document->CurrentCalculator())
        ShowProgress(*current, 0, 1, 0);
}

// Also false once DropDocument has cleared the document, so the commands can ask this without
// testing the pointer first.
bool CalculationFrame::Calculating() const {
    return m_document && m_document->bCalculating;
}

void CalculationFrame::OnCloseCommand() {
    if (Calculating())
        return;
    // The flag makes OnCloseWindow take its first branch; without it this close would first ask
    // whether to stop a calculation that is not running.
    m_requests.stopCalculation = true;
    Close();
}

void CalculationFrame::OnCalculateCommand() {
    if (!Calculating() && m_document)
        m_document->OnCalculate();
}

// Nothing is interrupted here; the calculation has to look at the flags. The stop-round command
// goes off too, and BeginRound does not turn it on again unless a stop-round request is pending.
void CalculationFrame::RequestNoMoreRounds() {
    m_requests.noMoreRounds = true;
    m_requests.noMoreRoundsByUser = true;
    EnableCommand(ID_NO_MORE_ROUNDS, false);
    EnableCommand(ID_STOP_ROUND, false);
}

// The flag stays up until BeginRound clears it, and that call turns the command on again unless
// the new round is the last.
void CalculationFrame::RequestStopRound() {
    m_requests.stopRound = true;
    EnableCommand(ID_STOP_ROUND, false);
}

// None of the methods here lowers this flag again. While the calculation still runs it turns
// further attempts to close into a bell, and afterwards it lets the window close without a
// question.
void CalculationFrame::RequestStopCalculation() {
    m_requests.stopCalculation = true;
    for (int id : {ID_STOP_CALCULATION, ID_NO_MORE_ROUNDS, ID_STOP_ROUND})
        EnableCommand(id, false);
}

// The toolbar's commands take the same road as the main frame's "&Calculation" menu.
void CalculationFrame::OnCommand(wxCommandEvent& event) {
    if (g_frame)
        g_frame->ForwardCalculationCommand(event);
}

// ---- Closing ------------------------------------------------------------------------------

// A running calculation never loses its window: a close becomes a stop request (after the
// question) or a bell; one that cannot be refused is done when the calculation has ended.
void CalculationFrame::OnCloseWindow(wxCloseEvent& event) {
    // With nothing running, the window goes at once if a stop was requested, if EndCommands has
    // marked the end, or if the close cannot be refused.
    if (!Calculating() && (m_requests.stopCalculation || !event.CanVeto())) {
        CloseFinished();
        return;
    }
    if (m_requests.stopCalculation) {
        if (event.CanVeto())
            wxBell();
    } else if (!m_requests.frozen &&
               wxMessageBox(_("Do you really want to stop the calculation?"), strDocProgramName,
                            wxYES_NO | wxICON_QUESTION, this) == wxYES) {
        // A yes only raises the flag. The window stays, and a close that is vetoed below is not
        // remembered, so the user closes again after the end.
        m_requests.stopCalculation = true;
    }
    // A close that cannot be vetoed is kept in m_closePending, and ShowEnd repeats it when the
    // calculation is over.
    if (event.CanVeto())
        event.Veto();
    else
        m_closePending = true;
}

void CalculationFrame::CloseFinished() {
    if (m_document) {
        // The document may already point to a newer window, and that pointer must survive the
        // closing of this one.
        if (m_document->pCalculationFrame == this)
            m_document->pCalculationFrame = nullptr;
        // The document's retired window goes along with this one. Its pointer is cleared before
        // the call, so the document does not keep a window that is being destroyed.
        if (CalculationFrame* retired = m_document->pRetiredCalculationFrame) {
            m_document->pRetiredCalculationFrame = nullptr;
            retired->DropDocument();
        }
    }
    DropDocument();
}

// The window is destroyed later, when the document may be gone already.
void CalculationFrame::DropDocument() {
    // Destroy() only queues a top-level window for deletion, so events can still reach it. With
    // the pointer cleared, Calculating() answers false and the methods that test m_document leave
    // the document alone.
    m_document = nullptr;
    getcmnapp()->GetWindowMenuManager()->RemoveFrame(this);
    Destroy();
}

void CalculationFrame::OnActivate(wxActivateEvent& event) {
    if (event.GetActive() && m_canvas)
        m_canvas->TakeFocusOnce();
    event.Skip();
}

// ---- The end and re-translation -----------------------------------------------------------

wxString CalculationFrame::TimeText() const {
    return timespenttext(m_hours, m_minutes, m_seconds, m_hundredths, decimalcomma());
}

// The calculation has ended: no more requests, and the window may close and calculate again.
void CalculationFrame::EndCommands() {
    for (int id : {ID_FREEZE, ID_THAW, ID_NO_MORE_ROUNDS, ID_STOP_ROUND, ID_STOP_CALCULATION})
        EnableCommand(id, false);
    for (wxMenuBar* bar : documentmenubars())
        if (bar->FindItem(7510))
            bar->Enable(7510, true);
    // These two are switched through EnableTool, so the menus are not touched.
    EnableTool(ID_CLOSE_CALCULATION_WINDOW, true);
    EnableTool(ID_CALCULATE_AGAIN, true);
    // No stop is meant here: the raised flag lets OnCloseWindow close the finished window without
    // its question.
    m_requests.stopCalculation = true;
}

// The parts of the time are stored beside the ready text because applytranslatorchanges must build
// the text again in another language.
void CalculationFrame::Finish(const wxString& timeText, int hours, int minutes, int seconds,
                              long hundredths) {
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
    m_hundredths = hundredths;
    m_timeKnown = true;
    m_titleLabel->SetLabel(wxString::Format(_("Finished the calculation! %s"), timeText));
    ShowEnd(timeText);
}

// No time is stored, so if none was known before, a later change of language renews only the title
// and leaves this text standing.
void CalculationFrame::FinishAborted(const wxString& text) {
    m_titleLabel->SetLabel(text);
    ShowEnd(text);
}

void CalculationFrame::ShowEnd(const wxString& status) {
    SetStatusText(status, 1);
    m_canvas->Refresh();
    Refresh();
    if (m_animation)
        m_animation->Stop();
    // The close is posted, not called, so the window is not taken down beneath the code that
    // reports the end. Close(true) cannot be vetoed, and OnCloseWindow finishes it provided
    // Calculating() is false by then.
    if (m_closePending)
        CallAfter([this] { Close(true); });
}

void CalculationFrame::applytranslatorchanges() {
    SetTitle("");
    if (!m_timeKnown)
        return;
    const wxString timeText = TimeText();
    SetStatusText(wxString::Format(_("Last calculation: %s"), timeText), 0);
    m_titleLabel->SetLabel(wxString::Format(_("Finished the calculation! %s"), timeText));
    SetStatusText(timeText, 1);
    // The document may have been dropped already; the difference is then shown as 0.
    m_differenceLabel->SetLabel(
        wxString::Format(_("(up to Difference %d)"), m_document ? m_document->iDifference : 0));
    m_currentHeading->SetLabel(_("Calculation finished"));
    m_canvas->Refresh();
}

// ---- Plain writes -------------------------------------------------------------------------

void CalculationFrame::SetRoundsGauge(int value) {
    m_roundsGauge->SetValue(value);
}

void CalculationFrame::SetExtraTriesGauge(int value) {
    if (m_extraTriesGauge)
        m_extraTriesGauge->SetValue(value);
}

void CalculationFrame::SetUnsuccessfulTriesGauge(int value) {
    m_unsuccessfulTriesGauge->SetValue(value);
}

void CalculationFrame::SetTriesGauge(int value) {
    m_triesGauge->SetValue(value);
}

void CalculationFrame::SetPooledGauge(int value) {
    if (m_pooledGauge)
        m_pooledGauge->SetValue(value);
}

// The level is used as an index without a check, so it must name an existing row. A row may lack
// its bar, and the value is then dropped; the three setters below work alike.
void CalculationFrame::SetBestEqualsBar(int level, int value) {
    if (ProgressGauge* bar = m_levelRows[level].bestBar)
        bar->SetValue(value);
}

void CalculationFrame::SetCurrentEqualsBar(int level, int value) {
    if (ProgressGauge* bar = m_levelRows[level].currentBar)
        bar->SetValue(value);
}

void CalculationFrame::SetBestConditionBar(int condition, int value) {
    if (ProgressGauge* bar = m_conditionRows[condition].bestBar)
        bar->SetValue(value);
}

void CalculationFrame::SetCurrentConditionBar(int condition, int value) {
    if (ProgressGauge* bar = m_conditionRows[condition].currentBar)
        bar->SetValue(value);
}

// ---- What the calculation shows -----------------------------------------------------------

long long CalculationFrame::Milliseconds() {
    // Counted from the start of 1970 in UTC. It follows the system clock, so a clock set between
    // two readings shows up in their difference.
    return wxGetUTCTimeMillis().GetValue();
}

// Only when the event loop is not already yielding further out.
void CalculationFrame::Yield() {
    // Pending events are handled inside this call, so a stop command or a close may change
    // m_requests before it returns.
    wxTheApp->Yield(true);
}

void CalculationFrame::DisableStopCommand() {
    EnableCommand(ID_STOP_CALCULATION, false);
}

// An untouched cell leaves both bar and text as they are. In a touched one the bar takes its value
// even when the colour is kept, while a missing text leaves the label unchanged.
void CalculationFrame::ApplyCell(ProgressGauge* bar, wxStaticText* text, const ProgressCell& cell) {
    if (!cell.touched)
        return;
    if (bar && cell.colour != BarColour::keep) {
        const wxColour colour = cell.colour == BarColour::red ? violatedRed : *wxLIGHT_GREY;
        // Compared first so that the bar is repainted only when its colour really changes.
        if (bar->GetForegroundColour() != colour) {
            bar->SetForegroundColour(colour);
            bar->Refresh();
        }
    }
    if (bar)
        bar->SetValue(cell.bar);
    if (text && cell.text)
        text->SetLabel(*cell.text);
}

// The calculator's scores become a picture of cells, which are then written row by row. The frozen
// flag is not tested here, so callers decide whether a frozen window may be written to.
void CalculationFrame::ShowProgress(const DistributionCalculator& calculator, int which,
                                    int withCurrent, int criterion) {
    const ProgressPicture picture = buildprogress(
        progressscores(calculator, which, wxGetApp().Shell().bDecimalComma), withCurrent, criterion,
        [this](const wxString& text) { return TextWidth(text) <= headingWidth; });
    for (int c = 0; c < conditionCount; ++c) {
        const ComparisonRow& row = m_conditionRows[c];
        ApplyCell(row.bestBar, row.bestText, picture.bestCondition[c]);
        ApplyCell(row.currentBar, row.currentText, picture.currentCondition[c]);
    }
    for (int k = 0; k < equalsLevels; ++k) {
        const ComparisonRow& row = m_levelRows[k];
        ApplyCell(row.bestBar, row.bestText, picture.bestLevel[k]);
        ApplyCell(row.currentBar, row.currentText, picture.currentLevel[k]);
    }
    // The best heading and the difference are written only when the picture carries them; the
    // current heading is written on each call.
    if (picture.bestHeading)
        m_bestHeading->SetLabel(*picture.bestHeading);
    if (picture.differenceText)
        m_differenceText->SetLabel(*picture.differenceText);
    m_currentHeading->SetLabel(picture.currentHeading);
}

void CalculationFrame::ShowTriesGauges(int unsuccessful, int extra, bool withExtra) {
    SetUnsuccessfulTriesGauge(unsuccessful);
    if (withExtra)
        SetExtraTriesGauge(extra);
}

void CalculationFrame::ShowTries(int tries) {
    // The gauge starts again after every 1000 tries while the label keeps the total: 2345 tries
    // set it to 345, 3000 set it back to 0.
    SetTriesGauge(tries % 1000);
    m_triesLabel->SetLabel(int32tostring(tries, decimalcomma(), false));
}

void CalculationFrame::ShowCountdown(int seconds, int round, int rounds) {
    // The round is printed as given, without the one that ShowEmptyTipsRound adds: 5, 3 and 10
    // give "(5)  3/10".
    if (m_pooledLabel)
        m_pooledLabel->SetLabel(wxString::Format("(%d)  %d/%d", seconds, round, rounds));
}

void CalculationFrame::RefreshWindow() {
    // Paints at once what is already invalid, without waiting for the event loop; it marks nothing
    // for repainting itself.
    Update();
}

void CalculationFrame::BeginRound(int round, int rounds) {
    if (!m_requests.frozen) {
        SetTriesGauge(0);
        m_triesLabel->SetLabel("0");
    }
    // Rounds count from 0, so of 10 rounds number 9 is the last.
    const bool last = round == rounds - 1;
    if (m_requests.stopRound) {
        m_requests.stopRound = false;
        if (!last)
            EnableCommand(ID_STOP_ROUND, true);
        EnableCommand(ID_STOP_CALCULATION, true);
    }
    // After the last round there is none to go on to or to leave out, so both commands go off,
    // even if one was turned on just above.
    if (last) {
        EnableCommand(ID_STOP_ROUND, false);
        EnableCommand(ID_NO_MORE_ROUNDS, false);
    }
}

void CalculationFrame::ShowRoundsPassed(int round, int rounds, int bestRound) {
    // A best round of -1 is shown as "old"; others are shown counted from 1. Round 4 of 10 with
    // best round 2 reads "5/10 rounds passed, best so far: 3".
    const wxString best =
        bestRound == -1 ? _("old") : int32tostring(bestRound + 1, decimalcomma(), false);
    wxString suffix = _(", best so far: ") + best;
    // This text replaces the one OnFreeze put into the same field, so the note about the frozen
    // window is added again.
    if (m_requests.frozen)
        suffix += _(" (frozen window)");
    SetStatusText(wxString::Format(_("%s/%s rounds passed%s"),
                                   int32tostring(round + 1, decimalcomma(), false),
                                   int32tostring(rounds, decimalcomma(), false), suffix),
                  1);
}

void CalculationFrame::EndRound(int round, int rounds, int bestRound, bool pooling) {
    if (!m_requests.frozen) {
        SetRoundsGauge(round + 1);
        m_roundsLabel->SetLabel(int32tostring(round + 1, decimalcomma(), false));
    }
    ShowRoundsPassed(round, rounds, bestRound);
    if (pooling)
        ResetDisplay();
}

void CalculationFrame::ShowEmptyTipsRound(int round, int rounds, bool countdown) {
    // A negative round announces the start of a run and gets through even when the window is
    // frozen; later rounds do not. Without a pooled label there is nothing to show.
    if (!m_pooledLabel || (m_requests.frozen && round >= 0))
        return;
    if (round < 0) {
        SetPooledGauge(0);
        m_pooledLabel->SetLabel(wxString::Format("0/%d", rounds));
    } else {
        // Thousandths of the run: round 2 of 8 gives 3 * 1000 / 8 = 375. The maximum keeps a count
        // of 0 from dividing by zero.
        SetPooledGauge((round + 1) * 1000 / std::max(rounds, 1));
        m_pooledLabel->SetLabel(
            wxString::Format(countdown ? "(0)  %d/%d" : "%d/%d", round + 1, rounds));
    }
    Refresh();
    Update();
}

void CalculationFrame::ResetDisplay() {
    if (m_document && m_document->iExtraTries > 0)
        SetExtraTriesGauge(0);
    SetUnsuccessfulTriesGauge(0);
    SetTriesGauge(0);
    m_triesLabel->SetLabel("");
}

void CalculationFrame::EndCalculation(const DistributionCalculator* best, bool pooling) {
    // A calculation can end while the window is frozen. The flag is lowered and the rounds gauge
    // catches up with the rounds it missed.
    if (m_requests.frozen) {
        m_requests.frozen = false;
        SetRoundsGauge(m_document ? m_document->calculation.round : 0);
        m_roundsLabel->SetLabel("");
    }
    // Without a best distribution the comparison rows keep what they showed last.
    if (best)
        ShowProgress(*best, 0, 0, 0);
    ResetDisplay();
    if (pooling && m_pooledLabel)
        m_pooledLabel->SetLabel("");
    SetPooledGauge(0);
}

void CalculationFrame::ReportEmptyTipsFailure() {
    showmessage(_("Calculation aborted:\n\nThe application found no correct\ndistribution for "
                  "the empty tips.\nThis should not happen but it happened."),
                this);
    logmessage(_("Calculation aborted: The application found no correct distribution for the "
                 "empty tips."));
}

void CalculationFrame::EndOutOfMemory() {
    nomemoryexit();
}

// ---- The document's side ------------------------------------------------------------------

void TipsDocument::SetRetiredCalculationFrame(CalculationFrame* frame) {
    // A document keeps one retired window, so the previous one is dropped, also when null is
    // passed. The comparison keeps a window that is set twice from being dropped.
    if (pRetiredCalculationFrame && pRetiredCalculationFrame != frame)
        pRetiredCalculationFrame->DropDocument();
    pRetiredCalculationFrame = frame;
}

void TipsDocument::ResetCalculationDisplay() {
    if (pCalculationFrame)
        pCalculationFrame->ResetDisplay();
}

wxString TipsDocument::CalculationSummary() const {
    return calculationsummary(*this, wxGetApp().Shell().bDecimalComma);
}

wxString TipsDocument::CalculationTitle() const {
    return calculationtitle(*this, wxGetApp().Calculator().settings,
                            wxGetApp().Shell().bDecimalComma);
}

void TipsDocument::DropCalculationFrames() {
    // The loop runs over the addresses of the pointers so that it can clear each one before its
    // window is dropped.
    for (CalculationFrame** frame : {&pCalculationFrame, &pRetiredCalculationFrame}) {
        if (CalculationFrame* window = *frame) {
            *frame = nullptr;
            window->DropDocument();
        }
    }
}
