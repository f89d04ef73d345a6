/*
 * Edits the condition settings of one document or, when the document is null, of the application's
 * defaults. The frame creates the notebook, the notebook creates the pages, and each page reads
 * and writes through the accessors of ConditionsPanel, which choose between document and defaults
 * on every call. Applied changes leave through the notebook: PropagateChanges recounts the
 * document and refreshes its tool windows, or asks the main frame to refresh the defaults windows.
 * Locks run the other way, from the frame to the pages, which then recheck their state.
 */
#include "vrt/gui/conditions/conditionsframe.h"

#include <algorithm>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/conditions/conditionlimitspanel.h"
#include "vrt/gui/conditions/duplicatespanel.h"
#include "vrt/gui/conditions/probabilitypanel.h"
#include "vrt/gui/conditions/tipcountpanel.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"

namespace {

constexpr int ID_ENABLE_CONDITION = 7622;
constexpr int ID_EXPLANATION = 7623;
constexpr int frameHeight = 312;

} // namespace

// ---- Frame ----------------------------------------------------------------------------------

ConditionsFrame::ConditionsFrame(TipsDocument* document, wxWindow* parent, wxWindowID id,
                                 const wxString& title, const wxPoint& pos, const wxSize& size)
    : NotebookToolFrame(parent, id, title, pos, size, wxDEFAULT_FRAME_STYLE, "MyNotebookFrame"),
      m_doc(document) {
    SetDocument(document);
    getcmnapp()->GetWindowMenuManager()->AttachDocument(this, document);
    // The pages fetch the document from the frame while they are constructed, so m_doc must be set
    // before the notebook is created.
    SetNotebook(new ConditionsNotebook(this));
}

void ConditionsFrame::ShowFrameHelp() {
    getcmnapp()->ShowHelp(m_doc ? "Conditions" : "Default Conditions");
}

// Cuts the link between the window and its owner. With m_doc null a second call detaches nothing,
// and the pointer comparison in the other branch leaves a different defaults window registered.
void ConditionsFrame::ClearOwnerReference() {
    if (m_doc) {
        if (!CmnParentFrame::m_frameWasClosed)
            m_doc->DetachToolWindow(GetId());
        m_doc = nullptr;
    } else if (g_frame && g_frame->pDefaultConditions == this) {
        g_frame->pDefaultConditions = nullptr;
    }
}

void ConditionsFrame::SetTitle(const wxString&) {
    if (m_doc)
        NotebookToolFrame::SetTitle(m_doc->GetUserReadableName() + _(": Conditions"));
}

void ConditionsFrame::applytranslatorchanges() {
    // The empty argument never reaches the title bar: the override rebuilds the title with the
    // newly translated suffix.
    SetTitle(wxEmptyString);
    GetNotebook()->RefreshValues();
}

void ConditionsFrame::RefreshValues() {
    GetNotebook()->RefreshValues();
}

// The pages look at the lock when they are checked again.
void ConditionsFrame::Neutralize(bool on) {
    // A counter lets locks nest: after two calls with true, one call with false leaves it at 1 and
    // the window stays locked. Each true therefore needs its false, and the count has to change
    // before the pages are rechecked.
    m_neutralized += on ? 1 : -1;
    neutralizewindow(this, on);
    for (size_t page = 0; page < GetNotebook()->GetPageCount(); ++page)
        GetNotebook()->GetButtonPage(page)->RecheckState();
}

bool ConditionsFrame::CloseWindow() {
    return Close(false);
}

// ---- Notebook -------------------------------------------------------------------------------

ConditionsNotebook::ConditionsNotebook(ConditionsFrame* frame)
    : ToolNotebook(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "notebook") {
    const int notation = frame->Document() ? frame->Document()->iTipNotation
                                           : wxGetApp().Calculator().defaults.iTipNotation;
    const auto title = [notation](int condition) {
        wxString text = translatetext(*pstrCondsChartsPanel[condition]);
        replace102(text, notation, false);
        return text;
    };
    // The order of the AddPage calls fixes the page numbers 0 to 4. A page uses its number as the
    // index into abCondEnabled, so moving a page here without changing its iPageNumber would make
    // it edit another condition's flag.
    AddPage(new DuplicatesPanel(this), title(0));
    auto* tips = new TipCountPanel(this, 0);
    AddPage(tips, title(1));
    auto* favourites = new TipCountPanel(this, 1);
    AddPage(favourites, title(2));
    // Has to follow the pages that measure row labels, because its constructor reads
    // iMaxLabelLength to shift its columns.
    AddPage(new ProbabilityPanel(this), _("Probabilities"));
    // Every page with row labels has measured them by now.
    tips->LayoutChart();
    favourites->LayoutChart();
    AddPage(new ConditionLimitsPanel(this), _("Limits"));
    SetSelection(0);
    GetButtonPage(0)->SetFocus();
    GetButtonPage(0)->UpdateDefaultButton(true);
    FitTabs();
    // Creating a page can enlarge the frame, so the buttons are placed once all pages exist.
    for (size_t page = 0; page < GetPageCount(); ++page)
        GetButtonPage(page)->PlaceButtonsAtBottom();
}

void ConditionsNotebook::PropagateChanges() {
    TipsDocument* doc = Frame()->Document();
    if (!doc) {
        if (g_frame)
            g_frame->RefreshDefaultsWindows(Frame()->GetId());
        return;
    }
    if (wxGetApp().Calculator().settings.bComplianceAtOnce) {
        if (auto* view = dynamic_cast<TipsView*>(doc->GetFirstView())) {
            // Set before the recount and the refresh below, so that a layout done from there on
            // already sees these values. When the first view is not a TipsView, only the recount
            // and the refresh happen.
            view->layout.bRemeasure = true;
            view->layout.bFitFrame = true;
            view->layout.iLabelWidth = -1;
        }
    }
    doc->Modify(true);
    doc->RecountAfterLoad();
    doc->RefreshToolWindows();
}

void ConditionsNotebook::LogChanges() {
    if (const TipsDocument* doc = Frame()->Document())
        logmessage(wxString::Format("%s: ", doc->GetFilename()) + _("Conditions changed"));
    else
        logmessage(_("Default Conditions changed"));
}

// ---- Page -----------------------------------------------------------------------------------

int ConditionsPanel::iMaxLabelLength = 0;

// The cast is unchecked, so a page may only be created in a notebook that belongs to a
// ConditionsFrame.
ConditionsPanel::ConditionsPanel(ToolNotebook* notebook)
    : ButtonPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_doc(static_cast<ConditionsFrame*>(notebook->GetFrame())->Document()) {
    // The toolkit gives a page its size only once the window shows.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skip passes the event on, so that the default size handling still runs.
        event.Skip();
        PlaceButtonsAtBottom();
    });
}

// The derived constructor must have set iPageNumber and created its explanation by now: the first
// decides on the enable box, the second on the frame's width.
void ConditionsPanel::InitControls() {
    if (iPageNumber >= 0 && iPageNumber <= 3) {
        m_enable = new wxCheckBox(this, ID_ENABLE_CONDITION,
                                  _("&Enable the conditions of this panel"), wxPoint(20, 10));
        m_enable->SetValue(StoredEnabled());
        // Starting from the opposite of the box makes the first TakeEnabledState report a change,
        // which brings the other controls into the matching state.
        m_enabledShown = !m_enable->GetValue();
    }
    ButtonPanel::InitControls();
    wxFrame* frame = GetFrame();
    const wxSize size = frame->GetSize();
    // An explanation 800 pixels wide needs 840, so a frame 802 wide grows to 840. The maximum
    // below keeps a larger frame from shrinking.
    const int neededWidth = m_explanation ? m_explanation->GetBestSize().x + 40 : 0;
    const int neededHeight = frameHeight + GetExtraHeight();
    if (neededWidth > size.x || GetExtraHeight() > 0)
        frame->SetSize(std::max(size.x, neededWidth), std::max(size.y, neededHeight));
}

DocumentDefaults& ConditionsPanel::Defaults() const {
    return wxGetApp().Calculator().defaults;
}

// Gives a reference into the stored settings, so an assignment writes them at once. iPageNumber
// must be set before: a negative one would become a huge index.
bool& ConditionsPanel::StoredEnabled() const {
    return m_doc ? m_doc->abCondEnabled[static_cast<size_t>(iPageNumber)]
                 : Defaults().abCondEnabled[static_cast<size_t>(iPageNumber)];
}

bool ConditionsPanel::DefaultEnabled() const {
    return Defaults().abCondEnabled[static_cast<size_t>(iPageNumber)];
}

int ConditionsPanel::Matches() const {
    return m_doc ? m_doc->iMatches : Defaults().iMatches;
}

int ConditionsPanel::Notation() const {
    return m_doc ? m_doc->iTipNotation : Defaults().iTipNotation;
}

std::array<int, 12>& ConditionsPanel::StoredRange() const {
    return m_doc ? m_doc->aiCondRange : Defaults().aiCondRange;
}

bool ConditionsPanel::DecimalComma() {
    return wxGetApp().Shell().bDecimalComma;
}

void ConditionsPanel::CreateExplanation(const wxString& text, const wxPoint& pos) {
    m_explanation = new wxStaticText(this, ID_EXPLANATION, text, pos);
}

void ConditionsPanel::GrowFrameForPage(const wxSize& page) {
    wxFrame* frame = GetFrame();
    const wxSize size = frame->GetSize();
    // Frame size minus client size is what borders and title bar take up. With a frame of 802 by
    // 312 and a client area of 786 by 274, 16 and 38 are added to what the notebook needs.
    const wxSize needed = GetNotebook()->CalcSizeFromPage(page) + size - frame->GetClientSize();
    if (needed.x > size.x || needed.y > size.y)
        frame->SetSize(std::max(size.x, needed.x), std::max(size.y, needed.y));
}

// Reports each change once: the new state is remembered, so a second call without another click
// returns false. A page without the box gets false as well.
bool ConditionsPanel::TakeEnabledState() {
    if (!m_enable || m_enable->GetValue() == m_enabledShown)
        return false;
    m_enabledShown = m_enable->GetValue();
    return true;
}

void ConditionsPanel::MarkPotentialConditionsChanged(int check) const {
    if (m_doc)
        m_doc->MarkPotentialConditionsChanged(check);
}

// ---- Command of the defaults ------------------------------------------------------------------

void opendefaultconditions() {
    // This pointer keeps the defaults window single: it is set below and cleared by
    // ClearOwnerReference.
    if (g_frame->pDefaultConditions) {
        putframetofront(g_frame->pDefaultConditions);
        return;
    }
    const wxString title = wxTRANSLATE("+++ Default Conditions +++");
    // The title has to go through the constructor, since SetTitle does nothing for a window
    // without a document.
    auto* frame = new ConditionsFrame(nullptr, g_frame, ID_DEFAULT_CONDITIONS_WINDOW,
                                      translatetext(title), wxPoint(100, 50), wxSize(802, 312));
    g_frame->pDefaultConditions = frame;
    frame->Show();
}
