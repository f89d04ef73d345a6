/*
 * Connects a document's view with its window, its export commands and its printing. In
 * multi-document mode a view gets a child frame and a canvas of its own; otherwise it borrows the
 * main frame's canvas until it closes. Painting and printing both end in DrawTicket: the canvas
 * gets there through OnDraw, the printout after scaling its device context. The text and PDF
 * exports each hold a busy flag while their dialogs run, and leave the writing to SaveTextFile or
 * to the document. The child frame keeps the window menu and the recent-files list in step with
 * its title and lifetime.
 */
#include "cmn/gui/document/cmnview.h"

#include <wx/dcclient.h>
#include <wx/filedlg.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/gui/document/previewframe.h"

wxIMPLEMENT_ABSTRACT_CLASS(CmnView, wxView);

CmnView::CmnView() {
    SetViewName(strDocViewName);
}

// Hook that runs after the file dialog of a text export, also when nothing was written.
void CmnView::TextExportDone(bool) {}

// Hook for a view with text formats of its own. The empty string makes OnExportTextFile use
// DefaultTextFileWildcard, which then sets the preselected type as well.
wxString CmnView::TextFileWildcard(int&) {
    return wxString();
}

bool CmnView::UpdateMenuItem(wxMenuBar*, int) {
    return false;
}

bool CmnView::OnCreate(wxDocument* doc, long) {
    if (multidocument()) {
        wxFrame* frame = getcmnapp()->CreateChildFrame(doc, this, true);
        SetFrame(frame);
        m_canvas = getmainframe_cmn()->CreateCanvas(this, frame);
        frame->Show();
    } else {
        CmnParentFrame* main = getmainframe_cmn();
        m_canvas = main->GetCanvas();
        // The canvas outlives the views in this mode, so it has to be told which view to paint;
        // OnClose takes the view out again.
        if (auto* canvas = dynamic_cast<ViewCanvas*>(m_canvas))
            canvas->SetView(this);
        SetFrame(main);
        Activate(true);
    }
    // An opened document is logged once it was read.
    if (doc->GetFilename().empty())
        logmessage(_("New document created"));
    return true;
}

// An open print preview goes with the view its printouts draw. In single-document mode the
// main frame is given back empty: no drawing, the program's name as its title and nothing of
// the document in its status bar.
bool CmnView::OnClose(bool deleteWindow) {
    // The document may refuse to close, so this comes before anything of the window is taken
    // apart.
    if (!GetDocument()->Close())
        return false;
    if (auto* doc = dynamic_cast<CmnDocument*>(GetDocument()); doc && doc->pPreviewFrame)
        doc->pPreviewFrame->Close(true);
    WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager();
    if (!multidocument() && m_canvas) {
        m_canvas->ClearBackground();
        m_canvas->Refresh();
        // Refresh only queues a paint event. By the time it arrives the canvas has no view, so
        // OnPaint leaves the surface empty instead of calling a closed view.
        if (auto* canvas = dynamic_cast<ViewCanvas*>(m_canvas))
            canvas->SetView(nullptr);
        m_canvas = nullptr;
        if (auto* frame = dynamic_cast<wxFrame*>(GetFrame())) {
            frame->SetTitle(wxTheApp->GetAppDisplayName());
            if (frame->GetStatusBar())
                frame->SetStatusText(wxEmptyString, 0);
        }
    }
    Activate(false);
    if (multidocument()) {
        wxFrame* frame = dynamic_cast<wxFrame*>(GetFrame());
        // The window menu has to let go of the frame while the pointer is still good, hence before
        // Destroy.
        windows->RemoveFrame(frame);
        // Without deleteWindow the frame is left to the caller. Otherwise the view drops its
        // pointer at once, since a destroyed frame must not be reached through GetFrame.
        if (deleteWindow && frame) {
            frame->Destroy();
            SetFrame(nullptr);
        }
    }
    return true;
}

void CmnView::OnUpdate(wxView*, wxObject*) {
    if (m_canvas)
        m_canvas->Refresh(true);
}

// The screen shows page index 0 with the printing flag off; ViewPrintout::OnPrintPage calls the
// same routine with the flag on.
void CmnView::OnDraw(wxDC* dc) {
    DrawTicket(dc, false, 0);
}

void CmnView::OnActivateView(bool activate, wxView*, wxView*) {
    if (!multidocument())
        return;
    auto* frame = dynamic_cast<wxFrame*>(GetFrame());
    getcmnapp()->GetWindowMenuManager()->FrameActivated(frame, activate);
    if (activate && frame && frame->GetId() == ID_POOLS_CHILD_FRAME && m_canvas)
        m_canvas->SetFocus();
}

wxString CmnView::DefaultTextFileWildcard(int& type) const {
    const wxString textFile = _("Text File");
    const wxString& format = getcmnapp()->Shell().strTextFileFormat;
    // The type is the zero-based position in the filter list built below, so both must keep the
    // same order: "Unix" gives 1, the second entry, and a setting that is neither "Windows" nor
    // "Unix" gives 2, the Mac entry.
    type = format == "Windows" ? 0 : format == "Unix" ? 1 : 2;
    return textFile + " (*.txt) Windows|*.txt|" + textFile + " (*.txt) Unix|*.txt|" + textFile +
           " (*.txt) Mac|*.txt";
}

// Raises the frame of the document's first view, which need not be this one when the document has
// several.
void CmnView::RaiseDocumentFrame() const {
    if (wxView* first = GetDocument()->GetFirstView(); first && first->GetFrame())
        first->GetFrame()->Raise();
}

void CmnView::OnExportTextFile(wxCommandEvent&) {
    // The dialogs below keep handling events, so the command could arrive again while it runs; the
    // flag turns the second call away. Each way out from here on has to clear it.
    if (m_exportBusy)
        return;
    m_exportBusy = true;
    RaiseDocumentFrame();
    // True means stop: the export ends here, without a file dialog and without TextExportDone.
    if (ConfirmRemovedLinesExport()) {
        m_exportBusy = false;
        return;
    }
    int type = 0;
    wxString wildcard = TextFileWildcard(type);
    if (wildcard.empty())
        wildcard = DefaultTextFileWildcard(type);
    wxFileDialog dialog(GetFrame(), _("Create a Text File"), "", "", wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR);
    dialog.SetFilterIndex(type);
    // A translation test shows the dialogs and writes nothing.
    const bool chosen = dialog.ShowModal() == wxID_OK && !getcmnapp()->m_bTranslationTest;
    if (chosen)
        SaveTextFile(dialog.GetPath(), dialog.GetFilterIndex());
    TextExportDone(chosen);
    m_exportBusy = false;
}

namespace {

// The PDF file to write: the name with ".pdf" unless it has that extension already.
wxString pdffilename(const wxString& path) {
    // The comparison ignores case: "report.PDF" stays as it is, while "report.v2" becomes
    // "report.v2.pdf".
    return findextension(path.wc_str()).Lower() == "pdf" ? path : path + ".pdf";
}

} // namespace

// The file type "PDF File - Default Settings" takes the application's defaults; it is not
// offered while they ask for encryption, which needs the password of the settings dialog.
void CmnView::OnExportPdf(wxCommandEvent&) {
    if (m_pdfBusy)
        return;
    m_pdfBusy = true;
    RaiseDocumentFrame();
    auto* doc = dynamic_cast<CmnDocument*>(GetDocument());
    if (!doc || ConfirmRemovedLinesPdf()) {
        m_pdfBusy = false;
        return;
    }
    CmnApp& app = *getcmnapp();
    const bool defaultsOffered = app.defaultPdfFormat.uiEncryption == 0;
    wxString wildcard = _("PDF File (*.pdf)") + "|*.pdf";
    if (defaultsOffered)
        wildcard += "|" + _("PDF File - Default Settings (*.pdf)") + "|*.pdf";
    // Filter 1 exists only while the defaults are offered, so a remembered 1 falls back to 0 when
    // they are not.
    const int remembered = app.iPdfFileType == 1 && defaultsOffered ? 1 : 0;
    wxFileDialog dialog(GetFrame(), _("Create a PDF document"), "", "", wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR);
    dialog.SetFilterIndex(remembered);
    if (dialog.ShowModal() == wxID_OK && !dialog.GetPath().empty()) {
        // The filter index doubles as the useDefaults argument further down: 0 opens the
        // document's own settings, 1 takes the application's defaults.
        app.iPdfFileType = dialog.GetFilterIndex();
        const wxString fileName = pdffilename(dialog.GetPath());
        // The dialog asked about the name as typed; the extension added names another file.
        if (fileName != dialog.GetPath() && wxFileExists(fileName) &&
            !confirmreplacing(fileName, _("Confirmation"), GetFrame())) {
            m_pdfBusy = false;
            return;
        }
        // A report that did not fit the page goes back to the settings dialog, whose cancel
        // ends the command, and so does the close of the main frame.
        bool done = doc->ShowPdfFormatDialog(fileName, app.iPdfFileType);
        while (!done && !CmnParentFrame::m_frameWasClosed)
            done = doc->ShowPdfFormatDialog(fileName, 0);
        // Leaves without writing to m_pdfBusy, so no member of this view is touched once the main
        // frame was closed; the flag tested here is static.
        if (CmnParentFrame::m_frameWasClosed)
            return;
    }
    m_pdfBusy = false;
}

// wxWANTS_CHARS lets keys such as Tab and Enter reach OnKeyDown instead of being used for moving
// between controls.
ViewCanvas::ViewCanvas(wxView* view, wxWindow* parent, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxWindow(parent, wxID_ANY, pos, size, style | wxWANTS_CHARS, "panel"), m_view(view) {
    Bind(wxEVT_PAINT, &ViewCanvas::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &ViewCanvas::OnKeyDown, this);
    Bind(wxEVT_LEFT_DCLICK, &ViewCanvas::OnLeftDoubleClick, this);
}

void ViewCanvas::OnPaint(wxPaintEvent&) {
    // The paint context is created even when there is no view: on Windows the area would otherwise
    // stay invalid and paint events would keep coming.
    wxPaintDC dc(this);
    if (m_view)
        m_view->OnDraw(&dc);
}

void ViewCanvas::OnKeyDown(wxKeyEvent& event) {
    getcmnapp()->HandleFrameKey(dynamic_cast<wxFrame*>(wxGetTopLevelParent(this)), event);
}

void ViewCanvas::OnLeftDoubleClick(wxMouseEvent&) {
    OnCanvasDoubleClick();
}

ViewPrintout::ViewPrintout(wxView* view) : wxDocPrintout(view, "") {}

bool ViewPrintout::HasPage(int) {
    return false;
}

void ViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool ViewPrintout::OnPrintPage(int page) {
    if (!ScalePage())
        return false;
    // Printed pages count from 1, DrawTicket from 0, so page 1 is drawn as index 0.
    if (auto* view = dynamic_cast<CmnView*>(GetView()))
        view->DrawTicket(GetDC(), true, page - 1);
    return true;
}

bool ViewPrintout::ScalePage() {
    return ScaleToScreen();
}

// The device context of a preview is the page made smaller: one scale, taken across the page,
// serves both directions, in any orientation.
bool ViewPrintout::ScaleToScreen() {
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk())
        return false;
    int dcWidth = 0, dcHeight = 0, pageWidth = 0, pageHeight = 0;
    int printerPpiX = 0, printerPpiY = 0, screenPpiX = 0, screenPpiY = 0;
    dc->GetSize(&dcWidth, &dcHeight);
    GetPageSizePixels(&pageWidth, &pageHeight);
    GetPPIPrinter(&printerPpiX, &printerPpiY);
    GetPPIScreen(&screenPpiX, &screenPpiY);
    // Only these two values are divisors below; a zero would spoil the scale, so the page is
    // reported as failed instead.
    if (pageWidth <= 0 || screenPpiX <= 0)
        return false;
    // Drawing is laid out in screen pixels. With a 2400 pixel page at 300 ppi, a 100 ppi screen
    // and a preview 600 pixels wide, the scale is 0.25 * 3 = 0.75; on the printer itself, where
    // the widths agree, it is 3.
    const double scale = (static_cast<double>(dcWidth) / pageWidth) *
                         (static_cast<double>(printerPpiX) / screenPpiX);
    dc->SetUserScale(scale, scale);
    return true;
}

bool ViewPrintout::FitToPage(const wxSize& size) {
    wxDC* dc = GetDC();
    if (!dc || !dc->IsOk())
        return false;
    FitThisSizeToPage(size);
    return true;
}

void DocChildFrame::applytranslatorchanges() {
    auto* view = dynamic_cast<CmnView*>(GetView());
    // The layout is dropped before the refresh, so that the repaint measures the changed texts
    // anew.
    if (view)
        view->InvalidateLayout();
    if (view && view->GetCanvas())
        view->GetCanvas()->Refresh(true);
    // Makes the view set its frame title again, which also renews the window menu entry through
    // SetTitle.
    if (GetView())
        GetView()->OnChangeFilename();
}

DocChildFrame::DocChildFrame(wxDocument* doc, wxView* view, wxFrame* parent, wxWindowID id,
                             const wxString& title, const wxPoint& pos, const wxSize& size,
                             long style, const wxString& name)
    : wxDocChildFrame(doc, view, parent, id, title, pos, size, style, name) {
    getcmnapp()->CreateChildFrameBars(this, id == ID_POOLS_CHILD_FRAME);
    getcmnapp()->GetWindowMenuManager()->AttachDocument(this, doc);
    sharemainshortcuts(this);
    Centre(wxBOTH);
}

void DocChildFrame::SetTitle(const wxString& title) {
    wxDocChildFrame::SetTitle(title);
    // The window menu shows the frame by its title, so the entry is renewed after the base class
    // has set the new one.
    if (WindowMenuManager* windows = getcmnapp()->GetWindowMenuManager())
        windows->RelabelFrame(this);
}

// The recent files no longer show in the frame's menus.
DocChildFrame::~DocChildFrame() {
    wxMenuBar* bar = GetMenuBar();
    wxDocManager* manager = getcmnapp()->GetDocManager();
    wxFileHistory* history = manager ? manager->GetFileHistory() : nullptr;
    // The history keeps plain pointers to the menus it fills, and these menus go with the frame.
    // Left registered, they would be written to after their deletion at the next change of the
    // list. Each menu of the bar is handed over, as the loop does not look for the one that holds
    // the files.
    for (size_t position = 0; bar && history && position < bar->GetMenuCount(); ++position)
        history->RemoveMenu(bar->GetMenu(position));
}
