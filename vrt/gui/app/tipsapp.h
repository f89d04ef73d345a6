// The pools calculator's application object.
#pragma once

#include "cmn/gui/app/cmnapp.h"
#include <memory>

#include "vrt/gui/app/tipbitmaps.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/model/document/docdefaults.h"

class TipsApp : public CmnApp {
public:
    bool OnInit() override;
    int OnExit() override;

    void ReadDefaults(const wxConfigBase& config) override;
    CmnDocManager* CreateDocManager() override;
    bool HandleExtraArgument(wxString& argument) override;
    wxClassInfo* DocClassInfo() override;
    wxClassInfo* ViewClassInfo() override;
    uint32_t ReadSettings(const wxConfigBase& config) override;
    uint32_t PackSettings() override;
    bool OpenSpecialFile(const wxString& path) override;
    CmnParentFrame* CreateMainFrame() override;
    void CreateChildFrameBars(wxFrame* frame, bool pools) override;
    int OnFrameKey(int frameId, const FrameKey& key) override;
    // The translation tool, Lexaro.
    std::unique_ptr<TranslationTool> CreateTranslationTool() override;

    // Shows in the main frame's status bar that default values were updated.
    void ShowDefaultsUpdated();

    const CalculatorConfig& Calculator() const { return m_calculator; }
    CalculatorConfig& Calculator() { return m_calculator; }
    const TipBitmaps& GetTipBitmaps() const { return m_tipBitmaps; }

    // Kept by the ticket drawing between pages.
    int iTextScale = 100;
    // 1 while tickets are being printed on a ticket format.
    int printingTickets = 0;
    // The format of the selected file, loaded by the first ticket print.
    std::unique_ptr<TicketFormatDocument> printFormat;
    // The selected format is read again by the next ticket print.
    void DiscardPrintFormat() { printFormat.reset(); }

private:
    void LogUpdateNotes();
    void SeedRandomGenerator();

    CalculatorConfig m_calculator;
    TipBitmaps m_tipBitmaps;
};

wxDECLARE_APP(TipsApp);
