// The background check of the editor window's translations: at idle time the next batch of
// waiting entries goes to a msgfmt child; its end comes back as the toolkit's process event.
#include "translation/editor/edframe.h"

#include <wx/app.h>
#include <wx/process.h>

#include "translation/catalog/po/catalog.h"
#include "translation/editor/edlistctrl.h"

// One running check. It outlives a window closed meanwhile, so that the child's end still
// finds its output buffers, and then removes the check's files alone.
class CheckProcess : public wxEvtHandler {
public:
    CheckProcess(LexaroFrame* frame, std::unique_ptr<CheckRun> run)
        : m_frame(frame), m_run(std::move(run)) {
        Bind(wxEVT_END_PROCESS, &CheckProcess::OnEnd, this);
    }
    bool Start() { return ExecuteGettextNonblocking(m_run->command, &m_data, this) != nullptr; }
    // The window goes, or wants the result no longer.
    void Orphan() { m_frame = nullptr; }
    const CheckRun& Run() const { return *m_run; }
    const GettextProcessData& Data() const { return m_data; }

private:
    void OnEnd(wxProcessEvent& event) {
        event.Skip();
        if (m_frame)
            m_frame->EndItemValidation(this);
        else
            m_run->RemoveFiles();
        wxTheApp->CallAfter([this] { delete this; });
    }

    LexaroFrame* m_frame;
    std::unique_ptr<CheckRun> m_run;
    GettextProcessData m_data;
};

void LexaroFrame::RestartItemsValidation() {
    if (!m_catalog)
        return;
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const int entry = m_list->GetIndexInCatalog(row);
        if (entry < 0 || m_list->IsCommentRow(row))
            continue;
        const CatalogItem& item = (*m_catalog)[static_cast<size_t>(entry)];
        if (item.IsTranslated() && item.GetValidity() == VALIDITY_UNKNOWN)
            m_checker.QueueBack(entry);
    }
    UpdateStatusBar();
}

void LexaroFrame::CancelItemsValidation() {
    m_checker.Clear();
    if (m_checkProcess) {
        m_checkProcess->Orphan();
        m_checkProcess = nullptr;
    }
}

void LexaroFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (m_checker.HasWork() && !m_checkProcess)
        BeginItemValidation();
    for (const int row : m_rowsToRedraw) {
        if (row >= 0 && row < m_list->GetItemCount())
            m_list->RefreshItem(row);
    }
    m_rowsToRedraw.clear();
}

void LexaroFrame::BeginItemValidation() {
    if (!m_catalog)
        return;
    std::unique_ptr<CheckRun> run = m_checker.Prepare(*m_catalog);
    if (!run) {
        if (!m_checker.HasWork())
            UpdateStatusBar();
        return;
    }
    auto* check = new CheckProcess(this, std::move(run));
    if (!check->Start()) {
        // Tried again at the next idle time.
        check->Run().RemoveFiles();
        m_checker.Requeue(check->Run().entries);
        delete check;
        return;
    }
    m_checkProcess = check;
}

void LexaroFrame::EndItemValidation(CheckProcess* check) {
    if (check != m_checkProcess || !m_catalog) {
        check->Run().RemoveFiles();
        return;
    }
    m_checkProcess = nullptr;
    std::vector<int> bad =
        m_checker.Finish(*m_catalog, check->Run(), check->Data().ExitCode, check->Data().Stderr);
    if (m_checkProgramFormats) {
        const std::vector<int> refused = markprogramformatfaults(*m_catalog, check->Run().entries);
        bad.insert(bad.end(), refused.begin(), refused.end());
    }
    const size_t waiting = m_checker.Waiting();
    if (waiting < 10 || waiting % 10 == 0 || check->Run().entries.size() > 1)
        UpdateStatusBar();
    if (!bad.empty())
        m_list->Refresh();
    wxWakeUpIdle();
}
