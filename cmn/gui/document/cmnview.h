// The framework's view of a document, the window it draws in, its printout and the child
// frame that a view gets in multi-document mode.
#pragma once

#include <wx/docmdi.h>
#include <wx/docview.h>
#include <wx/prntbase.h>

#include "cmn/gui/app/cmnmenu.h"

class wxMenuBar;

class CmnView : public wxView {
public:
    CmnView();

    // Writes the text export to the file in the chosen type.
    virtual void SaveTextFile(const wxString& file, int type) = 0;
    // Asks whether shown lines that a decimation removed should be exported; true stops.
    virtual bool ConfirmRemovedLinesExport() { return false; }
    // Asks whether shown lines that a decimation removed should go into the PDF; true stops.
    virtual bool ConfirmRemovedLinesPdf() { return false; }
    // Called after the text-export dialog; `written` when a file was chosen and written.
    virtual void TextExportDone(bool written);
    // The file-dialog wildcard of the text export, with the preselected type; empty for the
    // default one.
    virtual wxString TextFileWildcard(int& type);
    // Draws one page (counted from 0), on screen or for printing.
    virtual void DrawTicket(wxDC* dc, bool printing, int page) = 0;
    // Brings the enabled state of a command's item up to date; true when it knew the id.
    virtual bool UpdateMenuItem(wxMenuBar* menuBar, int id);
    // The next drawing lays the view out anew, its texts looked up and measured again, as after
    // a live change of the translation; nothing here.
    virtual void InvalidateLayout() {}

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnDraw(wxDC* dc) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    // "Save as Text File...".
    void OnExportTextFile(wxCommandEvent& event);
    // "Create a PD&F document...".
    void OnExportPdf(wxCommandEvent& event);

    wxWindow* GetCanvas() const { return m_canvas; }
    void SetCanvas(wxWindow* canvas) { m_canvas = canvas; }

private:
    wxString DefaultTextFileWildcard(int& type) const;
    // The export commands raise the frame of the document's first view.
    void RaiseDocumentFrame() const;

    wxWindow* m_canvas = nullptr;
    bool m_exportBusy = false;
    bool m_pdfBusy = false;

    wxDECLARE_ABSTRACT_CLASS(CmnView);
};

// The window a view draws into.
class ViewCanvas : public wxWindow {
public:
    ViewCanvas(wxView* view, wxWindow* parent, const wxPoint& pos, const wxSize& size, long style);

    wxView* GetView() const { return m_view; }
    void SetView(wxView* view) { m_view = view; }
    // A left double click; nothing here.
    virtual void OnCanvasDoubleClick() {}

private:
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    wxView* m_view;
};

// Prints and previews a view page by page; a view's own printout tells its pages.
class ViewPrintout : public wxDocPrintout {
public:
    explicit ViewPrintout(wxView* view);

    bool OnPrintPage(int page) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

protected:
    // Scales the device context for a page; false without a device context to draw on.
    virtual bool ScalePage();
    // Scales the device context so that a unit is a pixel of the screen, on paper and in the
    // preview of that paper alike.
    bool ScaleToScreen();
    // Scales the device context alike in both directions, so that `size` fills the page as far
    // as it can.
    bool FitToPage(const wxSize& size);
};

// The frame of one view in multi-document mode: 7466 for a pools document, 7467 for text.
class DocChildFrame : public wxDocChildFrame, public TranslatableFrame {
public:
    DocChildFrame(wxDocument* doc, wxView* view, wxFrame* parent, wxWindowID id,
                  const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                  const wxString& name);
    ~DocChildFrame() override;
    // The Window menus list the frame under its new title, a changed document's mark included.
    void SetTitle(const wxString& title) override;
    // After a live translation change: the view's drawing in full, and the title from the
    // document.
    void applytranslatorchanges() override;
};

// The window id of a pools document's child frame.
constexpr int ID_POOLS_CHILD_FRAME = 7466;
