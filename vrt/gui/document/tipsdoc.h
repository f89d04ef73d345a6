// The pools-system document as the document manager holds it: the headless model inside the
// framework's document, with the view, frame and dialogs the model reaches through its host.
#pragma once

#include <memory>

#include "cmn/gui/document/cmndocument.h"
#include "vrt/calc/calcsetup.h"
#include "vrt/model/document/doclinks.h"
#include "vrt/model/document/tipsdocmodel.h"

class CalculationDriver;
class CalculationFrame;
class DistributionCalculator;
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
    bool ExportPdf(const wxString& fileName, wxWindow* parent) override;
    ContentSource PdfContentSource() const override;
    int TipNotation() const override { return iTipNotation; }

    // ---- Tool windows ----
    // "&Input...": opens the input window, or raises the open one.
    void OnInput();
    // "Standard &Filter..." and "&Professional Filter...": open or raise the filter windows.
    void OnStandardFilter();
    void OnProfessionalFilter();

    // ---- Option windows ----
    // "&Options...", "Over- and &Underbetting..." and "Poo&ling...": open the window, or raise
    // the open one.
    void OnOptions();
    void OnOverbetting();
    void OnPooling();
    // Empties field 0 of the document window's status bar.
    void ClearStatusText();
    // The document no longer stands as an imported text file: said so in the log.
    void ClearTextImportState();

    // ---- Calculation ----
    // The calculate command ("&Calculate", also from the calculation window's toolbar).
    void OnCalculate();
    // "Po&tential": opens the potential window, or raises the open one.
    void OnPotential();
    // "&Statistics": opens the statistics window, or raises the open one.
    void OnStatistics();
    // "&Charts" and "D&ecimate...": open the window of the mode, or raise the open one.
    void OnCharts() { OpenChartsFrame(false); }
    void OnDecimation() { OpenChartsFrame(true); }
    // "Con&ditions...": opens the conditions window, or raises the open one.
    void OnConditions();
    // Deletes the window retired before and keeps the given one hidden until the next.
    void SetRetiredCalculationFrame(CalculationFrame* frame);
    // Empties the tries gauges of the calculation window between rounds.
    void ResetCalculationDisplay();
    wxString CalculationSummary() const;
    wxString CalculationTitle() const;
    // Closes both calculation windows of a document that goes.
    void DropCalculationFrames();
    // The open calculation window and a replaced one kept hidden.
    CalculationFrame* pCalculationFrame = nullptr;
    CalculationFrame* pRetiredCalculationFrame = nullptr;

    // The record of the running calculation, and the text of the time the last one took.
    CalculationState calculation;
    wxString strCalculationTime;
    // The round being calculated, or none.
    const DistributionCalculator* CurrentCalculator() const;

private:
    void OpenChartsFrame(bool decimation);
    wxString CalculationQuestion() const;
    bool MayCalculate() const;
    void Calculate();
    CalculationFrame* OpenCalculationFrame();
    void ReportCalculationTime(CalculationFrame& frame, long long milliseconds, bool aborted);

    bool bCalculateCommandActive = false;
    const CalculationDriver* pCalculationDriver = nullptr;

    void ShowStatusText(const wxString& text);
    void ReportLoadError(int result);

    wxString Title() const override;
    void MarkModified() override;
    void RefreshView() override;
    void ResetTicketPosition() override;
    void ShowAllocationFailure() override;
    ProgressMonitor& Progress() override;
    bool ConfirmImportedLines(long long lines) override;

    std::unique_ptr<ProgressMonitor> m_progress;

    wxDECLARE_DYNAMIC_CLASS(TipsDocument);
};
