/*
 * Builds the frame and the notebook that show a document's chart pages, in a plain or a decimation
 * mode that is fixed when the frame is constructed. The notebook adds the pages empty and has
 * their rows made when they are needed: the first page at once, the others when they are about to
 * be selected. In decimation mode it saves the document's decimation state before the pages exist.
 * Moves of lines then go through a walk over the classes of all pages, after which each page
 * updates itself. When the frame lets go of its document, that state is cleared.
 */
#include "vrt/gui/charts/chartsframe.h"

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/charts/chartkit.h"
#include "vrt/gui/charts/chartpanel.h"
#include "vrt/gui/charts/equalschartpanel.h"
#include "vrt/gui/charts/filterchartpanel.h"
#include "vrt/gui/charts/matchtipschartpanel.h"
#include "vrt/gui/charts/probabilitychartpanel.h"
#include "vrt/gui/charts/tipsperlinechartpanel.h"
#include "vrt/gui/document/tipsdoc.h"

#include <wx/utils.h>

namespace {

// clang-format off
const char* const linksdoppelt_xpm[] = {"13 13 3 1", "  c None", "g c #00FF00", "c c #FF8040",
    " ggggggggggg ",
    "ggggggggggggg",
    "ggggggccggccg",
    "gggggccggccgg",
    "ggggccggccggg",
    "gggccggccgggg",
    "ggccggccggggg",
    "gggccggccgggg",
    "ggggccggccggg",
    "gggggccggccgg",
    "ggggggccggccg",
    "ggggggggggggg",
    " ggggggggggg "};
const char* const links_xpm[] = {"13 13 3 1", "  c None", "g c #00FF00", "c c #FF8040",
    " ggggggggggg ",
    "ggggggggggggg",
    "ggggggggccggg",
    "gggggggccgggg",
    "ggggggccggggg",
    "gggggccgggggg",
    "ggggccggggggg",
    "gggggccgggggg",
    "ggggggccggggg",
    "gggggggccgggg",
    "ggggggggccggg",
    "ggggggggggggg",
    " ggggggggggg "};
const char* const rechts_xpm[] = {"13 13 3 1", "  c None", "g c #00FF00", "c c #40C040",
    " ggggggggggg ",
    "ggggggggggggg",
    "gggccgggggggg",
    "ggggccggggggg",
    "gggggccgggggg",
    "ggggggccggggg",
    "gggggggccgggg",
    "ggggggccggggg",
    "gggggccgggggg",
    "ggggccggggggg",
    "gggccgggggggg",
    "ggggggggggggg",
    " ggggggggggg "};
const char* const rechtsdoppelt_xpm[] = {"13 13 3 1", "  c None", "g c #00FF00", "c c #40C040",
    " ggggggggggg ",
    "ggggggggggggg",
    "gccggccgggggg",
    "ggccggccggggg",
    "gggccggccgggg",
    "ggggccggccggg",
    "gggggccggccgg",
    "ggggccggccggg",
    "gggccggccgggg",
    "ggccggccggggg",
    "gccggccgggggg",
    "ggggggggggggg",
    " ggggggggggg "};
// clang-format on

// The document's name followed by the translated suffix of the mode.
wxString chartstitle(const TipsDocument* doc, bool decimation) {
    return doc->GetUserReadableName() + (decimation ? _(": Decimation") : _(": Charts"));
}

} // namespace

std::array<wxBitmap, 4> decimatebuttonimages() {
    return {wxBitmap(linksdoppelt_xpm), wxBitmap(links_xpm), wxBitmap(rechts_xpm),
            wxBitmap(rechtsdoppelt_xpm)};
}

// The base class gets its title from the parameters, because m_doc and m_decimation are not yet
// initialised while the base is being constructed.
ChartsFrame::ChartsFrame(TipsDocument* document, wxWindow* parent, int id, const wxPoint& pos,
                         const wxSize& size, bool decimation)
    : NotebookToolFrame(parent, id, chartstitle(document, decimation), pos, size,
                        wxDEFAULT_FRAME_STYLE, "MyNotebookFrame"),
      m_doc(document), m_decimation(decimation) {
    SetDocument(document);
    // The notebook's constructor reads Document() and IsDecimation() back from this frame, so both
    // members must be set by now.
    SetNotebook(new ChartsNotebook(this, wxID_ANY));
    getcmnapp()->GetWindowMenuManager()->AttachDocument(this, document);
}

ChartsNotebook* ChartsFrame::Notebook() const {
    return static_cast<ChartsNotebook*>(GetNotebook());
}

void ChartsFrame::SetTitle(const wxString&) {
    // Once ClearOwnerReference has set m_doc to null there is no name to build a title from, and
    // the last title stays.
    if (m_doc)
        NotebookToolFrame::SetTitle(chartstitle(m_doc, m_decimation));
}

void ChartsFrame::applytranslatorchanges() {
    // The empty string is ignored; the call only rebuilds the title so that its suffix follows the
    // current language.
    SetTitle(wxEmptyString);
    Notebook()->RefreshValues();
}

void ChartsFrame::ShowFrameHelp() {
    getcmnapp()->ShowHelp(m_decimation ? "Decimation" : "Charts");
}

// The working state of the decimation window goes with it.
void ChartsFrame::ClearOwnerReference() {
    const wxBusyCursor busy;
    // A second call ends here, so the state is cleared and the window detached at most once.
    if (!m_doc)
        return;
    if (m_decimation)
        m_doc->ClearDecimationState();
    if (!CmnParentFrame::m_frameWasClosed)
        m_doc->DetachToolWindow(GetId());
    // This comes last because the calls above still need the pointer; afterwards SetTitle and
    // PropagateChanges do nothing.
    m_doc = nullptr;
}

void ChartsFrame::RefreshValues() {
    Notebook()->RefreshValues();
}

void ChartsFrame::Neutralize(bool on) {
    neutralizewindow(this, on);
    for (size_t page = 0; page < Notebook()->GetPageCount(); ++page)
        Notebook()->GetButtonPage(page)->RecheckState();
}

bool ChartsFrame::CloseWindow() {
    // Without force a close handler may veto; the result is then false and the window stays open.
    return Close(false);
}

ChartsNotebook::ChartsNotebook(ChartsFrame* frame, wxWindowID id)
    : ToolNotebook(frame, id, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "notebook") {
    TipsDocument* doc = frame->Document();
    if (frame->IsDecimation()) {
        // In chart mode the four bitmaps stay default-constructed, so ButtonImage is of use only
        // for decimation.
        m_images = decimatebuttonimages();
        doc->SaveDecimationState();
    }
    // The order of these calls fixes the page indexes, which agree with the numbers passed to
    // chartpagetitle.
    AddPage(new ProbabilityChartPanel(this), chartpagetitle(0, doc->iTipNotation));
    AddPage(new MatchTipsChartPanel(this), chartpagetitle(1, doc->iTipNotation));
    AddPage(new EqualsChartPanel(this), chartpagetitle(2, doc->iTipNotation));
    AddPage(new TipsPerLineChartPanel(this, 0), chartpagetitle(3, doc->iTipNotation));
    AddPage(new TipsPerLineChartPanel(this, 1), chartpagetitle(4, doc->iTipNotation));
    AddPage(new FilterChartPanel(this), chartpagetitle(5, doc->iTipNotation));
    SetSelection(0);
    // The handler below is not bound yet, so the rows of the first page have to be asked for here.
    Chart(0)->MakeRows();
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
        event.Skip();
        // The event comes before the page changes, so the rows exist when the new page appears. A
        // selection of wxNOT_FOUND is -1 and would become a huge index in the cast.
        if (event.GetSelection() != wxNOT_FOUND)
            Chart(static_cast<size_t>(event.GetSelection()))->MakeRows();
    });
    ButtonPanel* first = GetButtonPage(0);
    first->SetFocus();
    first->UpdateDefaultButton(true);
    FitTabs();
}

// The cast is unchecked, so each page added to this notebook must be a ChartPanel.
ChartPanel* ChartsNotebook::Chart(size_t page) const {
    return static_cast<ChartPanel*>(GetPage(page));
}

void ChartsNotebook::RefreshValues() {
    const wxBusyCursor busy;
    ToolNotebook::RefreshValues();
}

void ChartsNotebook::PropagateChanges() {
    if (TipsDocument* doc = Frame()->Document())
        doc->RestoreDecimationState();
}

// Takes in the classes of pages that have not been opened too, so that their counts follow a move
// as well.
DecimationWalk ChartsNotebook::Walk() const {
    std::vector<ChartClasses*> pages;
    for (size_t page = 0; page < GetPageCount(); ++page)
        pages.push_back(&Chart(page)->Classes());
    return DecimationWalk(*Frame()->Document(), pages);
}

void ChartsNotebook::RemoveOrReturn(const LineList& lines, int total, int kept, int action,
                                    int step) {
    Walk().RemoveOrReturn(lines, total, kept, action, step);
    AfterLinesMoved();
}

void ChartsNotebook::ReturnAllLines() {
    Walk().ReturnAll();
    AfterLinesMoved();
}

// Has to follow each move made through Walk(). EqualsChartPanel calls it itself, as its moves do
// not pass through RemoveOrReturn.
void ChartsNotebook::AfterLinesMoved() {
    for (size_t page = 0; page < GetPageCount(); ++page)
        Chart(page)->UpdateValues(0);
    MarkAllPagesChanged();
    if (GetSelection() != wxNOT_FOUND)
        GetButtonPage(static_cast<size_t>(GetSelection()))->UpdateDefaultButton(true);
}
