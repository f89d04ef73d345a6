// The pools-system document as the document manager holds it: the headless model inside the
// framework's document, with the view, frame and dialogs the model reaches through its host.
#pragma once

#include <memory>

#include "cmn/gui/cmndocument.h"
#include "vrt/model/doclinks.h"
#include "vrt/model/resultselection.h"
#include "vrt/model/tipsdocmodel.h"

class ProgressMonitor;

class TipsDocument : public CmnDocument, public TipsDocumentModel, private DocumentHost {
public:
    TipsDocument();
    ~TipsDocument() override;

    bool Close() override;

    bool InitNewDocument() override;
    void RecountAfterLoad() override;
    int WriteHeader(wxOutputStream& stream) override;
    int ReadHeader(wxInputStream& stream) override;
    void Neutralize(bool neutralize) override;
    void WriteBody(wxOutputStream& stream) const override;
    int LoadBody(wxInputStream& stream) override;
    int GetRefreshOrigin() const override { return iRefreshOrigin; }
    void SetRefreshOrigin(int windowId) override { iRefreshOrigin = windowId; }
    void RefreshToolWindows() override;
    std::span<const unsigned char> GetExample() const override;

    // The stored potential search, kept with the document in its file.
    PotentialState potential;

private:
    void ClearStatusText();
    void ShowStatusText(const wxString& text);
    void ReportLoadError(int result);

    wxString Title() const override;
    void MarkModified() override;
    void RefreshView() override;
    void ResetTicketPosition() override;
    void ShowAllocationFailure() override;
    ProgressMonitor& Progress() override;

    std::unique_ptr<ProgressMonitor> m_progress;

    wxDECLARE_DYNAMIC_CLASS(TipsDocument);
};
