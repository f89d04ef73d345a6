/*
 * Builds and runs what the pages of the charts and decimation windows have in common. The
 * constructor makes the headline, labels and headers, while the rows wait for MakeRows, which
 * calls the page's CreateRows and then its RefreshValues. In the decimation window a choice of
 * scale on one page is carried to all pages of the notebook, and the resulting number of lines
 * goes along with each removal or return that a page hands to the notebook. Bar heights per mode
 * and the room around label texts are static, so they are measured on few controls and shared by
 * the rest.
 */
#include "vrt/gui/charts/chartpanel.h"

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/windowmenu.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/charts/chartsframe.h"
#include "vrt/gui/document/tipsdoc.h"

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>

int ChartPanel::iMF_BMPSZ = 13;
int ChartPanel::iMF_BMPSZm4 = 4 * 13;
// The constructor only ever raises these: a header 16 high makes the bars 16, one of 11 leaves
// them at 13.
int ChartPanel::iChartsBalkenH = 13;
int ChartPanel::iDecimateBalkenH = 13;

// The default size means not yet measured. The first label that has to fit its text fills it in
// for all later ones, so they all get that label's height.
wxSize ChartLabel::s_room = wxDefaultSize;

// The labels take the font of their page, which the toolkit tells once per page.
ChartLabel::ChartLabel(wxWindow* parent, const wxString& text, const wxPoint& pos,
                       const wxSize& size)
    : wxStaticText(parent, wxID_ANY, text, pos, size == wxDefaultSize ? wxSize(1, 1) : size,
                   wxST_NO_AUTORESIZE),
      m_font(parent->GetFont()) {
    // A label made with a size keeps it only until its text or font changes; both setters fit it
    // anew.
    if (size == wxDefaultSize)
        SetSize(FittingSize(text));
}

void ChartLabel::SetLabel(const wxString& text) {
    if (text == GetLabel())
        return;
    wxStaticText::SetLabel(text);
    // wxST_NO_AUTORESIZE stops the base class from resizing the label, so it is done here.
    SetSize(FittingSize(text));
}

bool ChartLabel::SetFont(const wxFont& font) {
    if (font == m_font)
        return false;
    // Stored before the fitting, because FittingSize measures with m_font.
    m_font = font;
    wxStaticText::SetFont(font);
    SetSize(FittingSize(GetLabel()));
    return true;
}

// Measured by the page, whose text layout the toolkit makes once, not by each label.
wxSize ChartLabel::FittingSize(const wxString& text) {
    const auto width = [this](const wxString& measured) {
        int width = 0;
        GetParent()->GetTextExtent(measured, &width, nullptr, nullptr, nullptr, &m_font);
        return width;
    };
    if (s_room == wxDefaultSize) {
        InvalidateBestSize();
        const wxSize best = GetBestSize();
        // The room is what the best width has beyond the bare text: a best width of 44 for a text
        // of 40 gives 4, and a later text of 60 then gets 64.
        s_room = wxSize(best.x - width(GetLabel()), best.y);
    }
    return wxSize(width(text) + s_room.x, s_room.y);
}

void moveright(wxWindow* window, int right, int y) {
    // Uses the size of the moment, so the text must be set first; a label that grows later extends
    // past the edge.
    window->Move(right - window->GetSize().x, y);
}

ChartPanel::ChartPanel(ChartsNotebook* notebook, wxWindowID id)
    : ButtonPanel(notebook, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                  "panel"),
      pDocument(notebook->Frame()->Document()), bDecimation(notebook->Frame()->IsDecimation()),
      iCountRows(bDecimation ? 2 : 1) {
    // The "X" and the "g" reach above and below the base line, so the measured height is that of a
    // full line.
    pDescription = new wxStaticText(this, wxID_ANY, "Xg", wxPoint(27, 20), wxSize(579, 10));
    const int descriptionHeight = pDescription->GetBestSize().y;
    pLinesLabel = new wxStaticText(
        this, wxID_ANY, wxEmptyString,
        wxPoint(27, descriptionHeight <= 10 ? 30 : descriptionHeight + 20), wxSize(579, 22));
    for (wxStaticText*& header : pHeaders)
        header = new wxStaticText(this, wxID_ANY, "X", wxPoint(1, iHeaderY));
    // A reference, so that a greater height is written back to the static member of this mode.
    int& shared = bDecimation ? iDecimateBalkenH : iChartsBalkenH;
    shared = std::max(shared, pHeaders[0]->GetBestSize().y);
    iBarHeight = shared;

    // A chart page needs only the button that closes. Returning here leaves the scale controls
    // null, which is why the methods that touch them must run in decimation mode only.
    if (!bDecimation) {
        RelabelOkButton(_("&Close"));
        GetButton(buttonOk)->SetToolTip(_("closes the window"));
        for (Button button : {buttonCancel, buttonApply, buttonDefault}) {
            GetButton(button)->Disable();
            GetButton(button)->Hide();
        }
        return;
    }
    GetButton(buttonDefault)->SetToolTip(_("restores all lines"));
    pScaleChoice =
        new wxChoice(this, ID_DECIMATION_SCALE, wxPoint(1, 1), wxSize(55, wxDefaultCoord));
    pScaleLabel = new wxStaticText(this, wxID_ANY, _("Scale for << and >>:"));
    const wxString tip = _("Choose how many lines shall be removed and returned");
    pScaleChoice->SetToolTip(tip);
    pScaleLabel->SetToolTip(tip);
}

void ChartPanel::MakeRows() {
    if (bRowsMade)
        return;
    // Set before the rows are made, so RowsMade() already answers true inside CreateRows and
    // RefreshValues.
    bRowsMade = true;
    CreateRows();
    RefreshValues();
}

ChartsNotebook* ChartPanel::Notebook() const {
    // Holds because the constructor accepts only a ChartsNotebook as parent.
    return static_cast<ChartsNotebook*>(GetParent());
}

bool ChartPanel::DecimalComma() const {
    return wxGetApp().Shell().bDecimalComma;
}

bool ChartPanel::IsKitButton(int id) {
    return id == ID_BUTTON_OK || id == ID_BUTTON_APPLY || id == ID_BUTTON_DEFAULT ||
           id == wxID_CANCEL;
}

// The scale entries are rebuilt only when the number of digits of the line count changed.
void ChartPanel::RefreshValues() {
    if (!bDecimation || pDocument->iCalcLines == iScaleLineCount)
        return;
    iScaleLineCount = pDocument->iCalcLines;
    const int entries = scaleentrycount(iScaleLineCount);
    if (entries != iScaleEntries) {
        iScaleEntries = entries;
        FillScaleChoice();
    } else {
        // The entries still fit, so the user's choice is kept and only its number of lines is
        // worked out from the new total.
        iScaleLines = scalelinecount(iScaleIndex, iScaleEntries, iScaleLineCount);
    }
}

void ChartPanel::FillScaleChoice() {
    pScaleChoice->Clear();
    for (const wxString& text : scaleentrytexts(iScaleEntries, DecimalComma()))
        pScaleChoice->Append(text);
    pScaleChoice->SetSize(pScaleChoice->GetBestSize());
    // The last entry stands for all lines, and a refilled choice starts with it. SetSelection
    // sends no event, so the index and the line count are set by hand.
    pScaleChoice->SetSelection(iScaleEntries - 1);
    iScaleIndex = iScaleEntries - 1;
    iScaleLines = iScaleLineCount;
    PlaceExtraControls();
}

void ChartPanel::OnScaleChoice(wxCommandEvent&) {
    const int index = pScaleChoice->GetSelection();
    if (index == iScaleIndex || index == wxNOT_FOUND)
        return;
    ChartsNotebook* notebook = Notebook();
    // This page is among them, and its own index and line count change only through this loop.
    for (size_t page = 0; page < notebook->GetPageCount(); ++page)
        notebook->Chart(page)->SetScaleIndex(index);
}

void ChartPanel::SetScaleIndex(int index) {
    iScaleIndex = index;
    if (pScaleChoice->GetSelection() != index)
        pScaleChoice->SetSelection(index);
    iScaleLines = scalelinecount(index, iScaleEntries, iScaleLineCount);
}

void ChartPanel::RecheckState() {
    const bool active = GetFrame()->IsActiveWindow() && IsEnabled();
    if (active == bDrawActive)
        return;
    bDrawActive = active;
    // Reached only when the state has changed, so repeated calls do not recompute and repaint the
    // page.
    UpdateValues(0);
}

void ChartPanel::Apply() {
    GetNotebook()->SetChanged();
    ButtonPanel::Apply();
}

void ChartPanel::PlaceExtraControls() {
    if (!bDecimation)
        return;
    const wxButton* button = GetButton(buttonDefault);
    const wxPoint pos = button->GetPosition();
    const wxSize size = button->GetSize();
    const int labelWidth = pScaleLabel->GetSize().x;
    // The label stands 20 right of the default button and the choice 5 after the label. Both are
    // centred on the button: at y 400 and 26 high, it puts a label 16 high at 405.
    pScaleLabel->Move(pos.x + size.x + 20, pos.y + (size.y - pScaleLabel->GetSize().y) / 2);
    pScaleChoice->Move(pos.x + size.x + labelWidth + 25,
                       pos.y + (size.y - pScaleChoice->GetSize().y) / 2);
}

void ChartPanel::OnDefault(wxCommandEvent&) {
    // All lines are still kept, so there is nothing to return and only the button is brought up to
    // date.
    if (pDocument->iCalcLines == pDocument->decimation.iKeptLinesSaved) {
        UpdateDefaultButton(true);
        return;
    }
    Notebook()->ReturnAllLines();
    UpdateDefaultButton(true);
}

void ChartPanel::UpdateLineCountLabel() {
    const int kept =
        bDecimation ? pDocument->decimation.iKeptLinesSaved : pDocument->decimation.iKeptLines;
    pLinesLabel->SetLabel(linecountlabel(iLines, kept, DecimalComma()));
}

void ChartPanel::RemoveOrReturnFromList(const LineList& lines, int total, int kept, int action) {
    Notebook()->RemoveOrReturn(lines, total, kept, action, iScaleLines);
}

void ChartPanel::EnsureFrameSize(int width, int height) {
    wxFrame* frame = GetFrame();
    const wxSize size = frame->GetSize();
    // The frame never shrinks: 900 by 0 asked of a frame of 800 by 600 gives 900 by 600. After
    // growth the buttons of all pages, not just this one, are moved to the new bottom.
    if (size.x >= width && size.y >= height)
        return;
    frame->SetSize(std::max(size.x, width), std::max(size.y, height));
    ChartsNotebook* notebook = Notebook();
    for (size_t page = 0; page < notebook->GetPageCount(); ++page)
        notebook->GetButtonPage(page)->PlaceButtonsAtBottom();
    getcmnapp()->GetWindowMenuManager()->SetNormalSize(frame);
}

// Every remove and return button has the size of the first: the toolkit measures one only.
wxBitmapButton* ChartPanel::CreateDecimateButton(int id, int action, const wxPoint& pos) {
    wxSize& size = Notebook()->iDecimateButtonSize;
    auto* button = new wxBitmapButton(this, id, Notebook()->ButtonImage(action), pos, size,
                                      wxBU_AUTODRAW | wxBU_EXACTFIT | wxBORDER_NONE,
                                      wxDefaultValidator, "DecimateBitmapButton");
    if (size == wxDefaultSize)
        size = button->GetSize();
    return button;
}

void ChartPanel::EnableRow(wxBitmapButton* const* buttons, int total, int kept) {
    // The first two buttons need lines that are kept, the last two lines that are removed. With 10
    // of 10 kept only the first two work, with 4 of 10 all four, and an empty class has none.
    for (int action = 0; action < 4; ++action)
        buttons[action]->Enable(action < 2 ? kept != 0 : kept != total);
}

void ChartPanel::OnButton(wxCommandEvent& event) {
    // The event table catches every button, so those of the base class must be skipped on to reach
    // its own handlers.
    if (IsKitButton(event.GetId())) {
        event.Skip();
        return;
    }
    OnChartButton(event);
}

// The notebook sizes its pages after they were built: the buttons follow the bottom edge.
void ChartPanel::OnSize(wxSizeEvent& event) {
    event.Skip();
    PlaceButtonsAtBottom();
}

void ChartPanel::OnPaint(wxPaintEvent& event) {
    OnPaintPanel(event);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ChartPanel, ButtonPanel)
    EVT_CHOICE(ID_DECIMATION_SCALE, ChartPanel::OnScaleChoice)
    EVT_PAINT(ChartPanel::OnPaint)
    EVT_SIZE(ChartPanel::OnSize)
    EVT_BUTTON(wxID_ANY, ChartPanel::OnButton)
wxEND_EVENT_TABLE()
    // clang-format on
