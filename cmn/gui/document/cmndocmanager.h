// The framework's document manager: owns the open documents, keeps the recent files, opens the
// stored example and handles the File commands with the rules that enable them.
#pragma once

#include <wx/cmndata.h>
#include <wx/docview.h>

class PreviewFrame;

// The recent files that the File menu lists.
constexpr int MAX_RECENT_FILES = 4;

class CmnDocManager : public wxDocManager {
public:
    CmnDocManager();

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
    // A new document's name, "unnamed1" and on, as the toolkit's own catalog has it: the
    // program's catalog, which is looked up first, names the extra marks of a format with the
    // same text.
    wxString MakeNewDocumentName() override;
    wxFileHistory* OnCreateFileHistory() override;
    void AddFileToHistory(const wxString& file) override;
    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path,
                                      long flags, bool save) override;

    // Called after every print command that found a view.
    virtual void OnPrintDone() {}
    // Gives every open document's view the application's default representation.
    virtual void ApplyDisplayModeToAllViews() {}
    // Opens the document's print preview, or raises its open one; with `refresh` only rebuilds
    // an open preview from new printouts of the document's view.
    void ShowPrintPreview(wxDocument* doc, bool refresh);

    // The document the File commands address: in multi-document mode the one of the window
    // list's active entry, in single-document mode the current one.
    wxDocument* GetActiveDocument() const;
    // Opens the example stored in the program; it never enters the recent files.
    bool OpenExample();
    // Makes a new pools document from a text file of the import type (0 to 6): 0 imported, 1 no
    // document was created, 2 a plain-text document was made instead, 3 the import failed.
    int ImportTextFile(const wxString& path, int type);
    // The document whose file name the recent files take next.
    void SetPendingDocument(wxDocument* doc) { m_pendingDocument = doc; }
    bool IsOpeningExample() const { return m_openingExample; }

protected:
    // A preview of the view with the settings of the next print (paper, orientation), and with a
    // second printout that its Print button prints as PrintView does; null, after the message,
    // when it cannot be shown (no printer).
    wxPrintPreviewBase* MakeUsablePreview(wxView* view);
    // The preview of the view's document, whose open frame the slot holds: without `refresh` an
    // open frame is raised, with it the frame shows a new preview at its zoom, and an unusable
    // new preview leaves the old one; while a print runs, the open previews are shown anew once
    // it is done. Without an open frame and with `openNew` a frame of 600 x 650 at `zoom`
    // opens, centred on the top window.
    void ShowPreview(wxView* view, PreviewFrame** slot, bool refresh, bool openNew, int zoom);
    // Prints the view after the print dialog, which opens with the settings chosen in it for the
    // last print; those chosen now stay for the next, also when the dialog was cancelled.
    void PrintView(wxView* view);
    // Prints the printout as PrintView does, the dialog above `parent`. When the print changed
    // the paper or its orientation, the open previews are shown anew afterwards.
    void PrintPrintout(wxWindow* parent, wxPrintout* printout);
    // Shows the open previews of the documents anew, from new printouts.
    virtual void RefreshPreviews();

private:
    // Runs a File command unless another one is still running (its dialog is open).
    template <typename Work> void RunGuarded(Work work);
    void OnOpen(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnPrintCommand(wxCommandEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);
    void OnUpdateDocumentCommand(wxUpdateUIEvent& event);
    void OnUpdatePrintCommand(wxUpdateUIEvent& event);
    // The document of the update rules, null when the item is to be disabled.
    wxDocument* UpdateTarget(bool printing) const;

    wxDocument* m_pendingDocument = nullptr;
    bool m_historyDeferred = false;
    wxString m_historyName;
    bool m_openingExample = false;
    bool m_historyEnabled = true;
    wxPrintDialogData m_printData;
    bool m_printing = false;
    bool m_refreshAfterPrint = false;
    bool m_commandBusy = false;

    wxDECLARE_DYNAMIC_CLASS(CmnDocManager);
};
