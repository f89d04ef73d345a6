// The tool window of the application's default PDF settings, which new documents take and every
// document takes again until it keeps settings of its own.
#pragma once

#include <wx/panel.h>

#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/pdfsettings/pdfformateditor.h"
#include "cmn/gui/tools/toolframe.h"

class PdfDefaultsPanel;

class PdfDefaultsFrame : public ToolFrame, public TranslatableFrame {
public:
    static constexpr int windowId = 7469;

    PdfDefaultsFrame(const wxString& title, wxWindow* parent);
    ~PdfDefaultsFrame() override;

    // Shows the margins with the current decimal separator.
    void RefreshNumberEntries();
    void Neutralize(bool on);
    void applytranslatorchanges() override;
    PdfDefaultsPanel* GetPanel() const { return m_panel; }

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnActivateFrame(wxActivateEvent& event);

    PdfDefaultsPanel* m_panel;
};

class PdfDefaultsPanel : public wxPanel, public PdfFormatEditor {
public:
    explicit PdfDefaultsPanel(PdfDefaultsFrame* frame);

    void OnOk() override;
    void ApplyChanges() override;
    // The page shown from the factory values.
    void SetDefaults() override;
    void EnableApply() override;
    void doonclose(int code) override;
    wxWindow* getthiswin() override { return this; }
    wxWindow* getthistop() override { return m_frame; }

    // Stores the working copy as the defaults and passes them to every document that does not
    // keep its own; false while a margin is invalid.
    bool StoreDefaults();
    // Gives each margin field the focus in turn, so that each shows its text whole.
    void RefreshMarginFields();
    // The panel takes the focus at the frame's next activation.
    bool TakeFirstActivation();

private:
    PdfDefaultsFrame* m_frame;
    bool m_bLogged = false;
    bool m_bFirstActivation = true;
};

// Raises the defaults window, or opens it.
void openpdfdefaults();
