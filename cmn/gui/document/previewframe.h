// The print-preview window of a document, with its "&Commands" submenu in the main frame's menu.
#pragma once

#include <wx/prntbase.h>

#include "cmn/gui/app/cmnmenu.h"

class wxDocument;
class wxMenuItem;

constexpr int ID_PREVIEW_FRAME = 7421;
constexpr int ID_PREVIEW_COMMANDS = 7422;
constexpr int ID_PREVIEW_PRINT = 7424;
constexpr int ID_PREVIEW_FIRST = 7425;
constexpr int ID_PREVIEW_ZOOM_IN = 7430;

class PreviewFrame : public wxPreviewFrame, public TranslatableFrame {
public:
    // Stores itself in the document's preview slot, which it clears again when it closes.
    PreviewFrame(wxDocument* doc, PreviewFrame** slot, wxPrintPreviewBase* preview,
                 wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~PreviewFrame() override;

    // Adds the "&Commands" item to the main frame's menu and shows the preview without
    // disabling any other window.
    void Initialize() override;
    // The title is always the document's name and "Print Preview".
    void SetTitle(const wxString& title) override;
    // The title in the current translation.
    void applytranslatorchanges() override;
    // Shows a new preview in place of the old one, at the same zoom.
    void ReplacePreview(wxPrintPreviewBase* preview);
    // Deletes the shown preview with its printouts; the frame shows none until SetPreview.
    void DeletePreview();
    // Shows the preview in the frame's canvas and control bar.
    void SetPreview(wxPrintPreviewBase* preview);

    // The commands 7424-7430 and their update events, through the control bar.
    void OnPreviewCommand(wxCommandEvent& event);
    void OnUpdatePreviewCommand(wxUpdateUIEvent& event);

    wxDocument* GetDocument() const { return m_document; }
    // The preview whose "&Commands" item stands in the main frame's menu; null when none.
    static PreviewFrame* MenuOwner() { return s_menuOwner; }

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void BuildCommandsMenu();
    // Puts this preview's item into the main frame's menu, in place of another preview's.
    void ShowCommandsItem();
    void HideCommandsItem();
    void ReleaseCommandsItem();

    wxDocument* m_document;
    PreviewFrame** m_slot;
    wxMenuItem* m_item = nullptr;

    static PreviewFrame* s_menuOwner;
};
