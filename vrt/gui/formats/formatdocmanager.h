// The format editor's document manager: one ticket format at a time, its own recent files, the
// File commands that work on the open format, its test print and the test print's preview.
#pragma once

#include "vrt/gui/document/tipsdocmanager.h"

class FormatDocManager : public TipsDocManager {
public:
    FormatDocManager();

    // Shows the test print's preview of the open format: raises an open preview, or, with
    // `refresh`, shows a new one in its frame at the zoom chosen there.
    void ShowPrintPreview(bool refresh);

    // The editor's own manager takes the main one's place as the toolkit's document manager
    // while it is made; this gives the place back.
    static void RestoreMainManager(wxDocManager* manager);

    virtual void OnCloseFormatFile(wxCommandEvent& event);

protected:
    // The open test-print preview of the format.
    void RefreshPreviews() override;
    // Undo and redo act on the open format's history.
    void OnUndo(wxCommandEvent& event) override;
    void OnRedo(wxCommandEvent& event) override;
    void OnUpdateUndo(wxUpdateUIEvent& event) override;
    void OnUpdateRedo(wxUpdateUIEvent& event) override;

private:
    template <typename Work> void RunGuarded(Work work);
    void OnSaveFormat(wxCommandEvent& event);
    void OnSaveFormatAs(wxCommandEvent& event);
    void OnPrintFormat(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnUpdateCloseFormat(wxUpdateUIEvent& event);
    void OnUpdateFileSave(wxUpdateUIEvent& event);
    void OnUpdateSaveFormatAs(wxUpdateUIEvent& event);

    bool busy = false;
};
