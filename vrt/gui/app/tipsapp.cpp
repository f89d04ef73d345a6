/*
 * Connects the shared application base to the pools calculator by handing it this program's
 * document and view classes, document manager, main frame, settings and translation tool through
 * overridden methods. m_calculator holds the defaults that ReadDefaults() fills and that OnExit()
 * writes back when ShouldWriteConfig() allows it. CreateMainFrame() sets the global g_frame, and
 * the other methods that use it check it for null first.
 */
#include "vrt/gui/app/tipsapp.h"

#include <wx/filename.h>
#include <wx/frame.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "translation/editor/lexaroapp.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/mainmenus.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsdocmanager.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/model/tips/crandom.h"

bool TipsApp::OnInit() {
    m_tipBitmaps.Build();
    CmnApp::OnInit();
    LogUpdateNotes();
    SeedRandomGenerator();
    return true;
}

// Empty notes are skipped, and the status bar message is set once however many notes were logged.
void TipsApp::LogUpdateNotes() {
    bool updated = false;
    for (const wxString& note : m_calculator.astrUpdateNotes) {
        if (!note.empty()) {
            logmessage(note);
            updated = true;
        }
    }
    if (updated)
        ShowDefaultsUpdated();
}

// With bFixedStartAtStart set, ulSeed keeps the value it already has; otherwise the UTC clock in
// milliseconds supplies it.
void TipsApp::SeedRandomGenerator() {
    if (!m_calculator.settings.bFixedStartAtStart)
        ulSeed = clockseed(wxGetUTCTimeMillis().GetValue());
}

void TipsApp::ShowDefaultsUpdated() {
    if (!g_frame || !g_frame->GetStatusBar())
        return;
    wxString options = _("Default &Options");
    // The ampersand is removed after translation, because a translated label carries its own.
    options.Replace("&", "");
    g_frame->SetStatusText(wxString::Format(_("%s - Values updated"), options), 0);
}

int TipsApp::OnExit() {
    DiscardPrintFormat();
    if (ShouldWriteConfig())
        m_calculator.Write(Config());
    return CmnApp::OnExit();
}

void TipsApp::ReadDefaults(const wxConfigBase& config) {
    m_calculator.Read(config, Shell().iStoredVersion, Shell().ulSettingsAsRead);
}

CmnDocManager* TipsApp::CreateDocManager() {
    return new TipsDocManager;
}

bool TipsApp::HandleExtraArgument(wxString&) {
    return false;
}

wxClassInfo* TipsApp::DocClassInfo() {
    return wxCLASSINFO(TipsDocument);
}

wxClassInfo* TipsApp::ViewClassInfo() {
    return wxCLASSINFO(TipsView);
}

uint32_t TipsApp::ReadSettings(const wxConfigBase& config) {
    return readsettingsword(config, Shell().iStoredVersion);
}

uint32_t TipsApp::PackSettings() {
    // The leading :: is needed, since the plain name would find this member, which takes no
    // arguments.
    return ::PackSettings(Shell(), m_calculator.settings);
}

// Ticket formats open in the format editor.
bool TipsApp::OpenSpecialFile(const wxString& path) {
    // The extension is compared without regard to case; false leaves the file to the caller.
    if (!wxFileName(path).GetExt().IsSameAs(strVrxFileExt, false) || !g_frame)
        return false;
    wxCommandEvent command(wxEVT_MENU, idFormatEditor);
    g_frame->OnFormatEditor(command);
    if (g_frame->formatDocManager)
        g_frame->formatDocManager->CreateDocument(path, wxDOC_SILENT);
    return true;
}

CmnParentFrame* TipsApp::CreateMainFrame() {
    g_frame = new MainFrame(GetDocManager(), nullptr, ID_MAIN_FRAME, strDocProgramName,
                            wxPoint(0, 0), wxSize(550, 525), wxDEFAULT_FRAME_STYLE);
    // This precedes GetClientSize(), so the canvas gets the client area as it is after the call.
    g_frame->creategadgets();
    wxWindow* canvas =
        g_frame->CreateCanvasWindow(nullptr, g_frame, wxPoint(0, 0), g_frame->GetClientSize(), 0);
    canvas->SetBackgroundColour(*wxWHITE);
    canvas->ClearBackground();
    canvas->SetFocus();
    g_frame->SetCanvas(canvas);
    return g_frame;
}

std::unique_ptr<TranslationTool> TipsApp::CreateTranslationTool() {
    return std::make_unique<LexaroTool>();
}

void TipsApp::CreateChildFrameBars(wxFrame* frame, bool pools) {
    creategadgets(pools ? FrameKind::PoolsChild : FrameKind::TextChild, frame);
}

int TipsApp::OnFrameKey(int frameId, const FrameKey& key) {
    return mapframekey(frameId, key);
}
