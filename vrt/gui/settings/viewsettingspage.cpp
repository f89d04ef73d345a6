/*
 * Lets the user choose how tips are shown by default and in which of two colour styles, with a
 * sample of pictures that follows the style. The constructor reads the packed settings word,
 * builds the two boxes and has PlaceSample fit the sample beside the lower one. UpdateValues
 * compares the boxes with m_representation and m_style, takes over a difference and marks the
 * notebook's pages as changed. Apply writes those two members, not the boxes' selections, back
 * into the settings word.
 */
#include "vrt/gui/settings/viewsettingspage.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "cmn/gui/tools/moreoptions.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/model/settings/moresettings.h"

namespace {

// The picture columns in the order the sample shows them.
constexpr std::array<int, ViewSettingsPage::sampleColumns> aiBmpTipOrder{0, 8,  1,  6, 7, 9, 11,
                                                                         2, 10, 12, 3, 4, 5};

constexpr int sampleWidth = 195;
constexpr int sampleHeight = 68;
constexpr int sampleGap = 15;

} // namespace

ViewSettingsPage::ViewSettingsPage(MoreOptionsNotebook* notebook)
    : ButtonPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                  wxTAB_TRAVERSAL | wxNO_BORDER, "panel") {
    LoadFromSettings();
    const wxString representations[] = {
        _("show tips as &1, X and 2 (102, 1N2, 310, 123)"),
        _("show tips as 1, X and 2 (102, 1N2, 310, 123) with &colours"),
        _("show tips as &favourites, neutrals and outsider"),
        _("show tips as favourites, neutrals and outsider with co&lours")};
    m_representationBox =
        new wxRadioBox(this, wxID_ANY, _("Default &representation of the tips in the main window"),
                       wxPoint(20, 20), wxDefaultSize, 4, representations, 1, wxRA_SPECIFY_COLS);
    m_representationBox->SetSelection(m_representation);
    m_styleNames = {_("Style 'Summer'"), _("Style 'Autumn'")};
    m_coloursBox = new wxRadioBox(this, wxID_ANY, _("C&olours"),
                                  wxPoint(20, m_representationBox->GetSize().y + 30), wxDefaultSize,
                                  2, m_styleNames.data(), 1, wxRA_SPECIFY_COLS);
    m_coloursBox->SetSelection(m_style);
    const wxSize needed = PlaceSample();
    auto* notebookOfPage = static_cast<MoreOptionsNotebook*>(notebook);
    // The boxes start at x 20, so the 40 adds a margin of 20 on both sides.
    notebookOfPage->UpdateNeededSize(needed.x + 40,
                                     needed.y + GetButton(buttonOk)->GetBestSize().y + 105);
    InitControls();
}

// Turns a place in the sample into a picture column, place 1 into 8 for instance; there is no
// range check, so `column` must lie between 0 and sampleColumns - 1.
int ViewSettingsPage::SampleColumn(int column) {
    return aiBmpTipOrder[static_cast<size_t>(column)];
}

void ViewSettingsPage::LoadFromSettings() {
    const uint32_t word = wxGetApp().PackSettings();
    m_representation = representationof(word);
    m_style = tipstyleof(word);
}

// The sample stands in a band 68 high beside the colours box, centred with it; the
// representation box and the colours box end where the sample ends.
wxSize ViewSettingsPage::PlaceSample() {
    const wxSize representation = m_representationBox->GetSize();
    wxPoint colours = m_coloursBox->GetPosition();
    const wxSize coloursSize = m_coloursBox->GetSize();
    int bandTop = colours.y;
    // A colours box 80 high at y 150 puts the band at 156; one 50 high is itself moved down by 9
    // instead.
    if (coloursSize.y > sampleHeight - 1) {
        bandTop = colours.y + (coloursSize.y - sampleHeight) / 2;
    } else {
        colours.y += (sampleHeight - coloursSize.y) / 2;
        m_coloursBox->Move(colours);
    }
    int width = representation.x;
    // The narrower side is widened: with boxes 400 and 120 wide the colours box grows to 190, with
    // 300 and 120 the representation box grows to 330 (120 + 195 + 15).
    if (width > coloursSize.x + sampleWidth + sampleGap) {
        m_coloursBox->SetSize(width - sampleWidth - sampleGap, coloursSize.y);
    } else {
        width = coloursSize.x + sampleWidth + sampleGap;
        m_representationBox->SetSize(width, representation.y);
    }
    // The label is created with the name that has more characters, to reserve room before
    // UpdateSample sets the current one.
    const wxString& longer =
        m_styleNames[1].length() > m_styleNames[0].length() ? m_styleNames[1] : m_styleNames[0];
    const int left = colours.x + width - sampleWidth;
    m_styleLabel = new wxStaticText(this, wxID_ANY, longer, wxPoint(left, bandTop));
    const wxSize label = m_styleLabel->GetSize();
    const int extraWidth = std::max(label.x - sampleWidth, 0);
    // A label higher than 15 pushes the pictures down, one of 21 by 6.
    const int gridTop = bandTop + TipBitmaps::height + std::max(label.y - 15, 0);
    const wxBitmap& first = wxGetApp().GetTipBitmaps().Bitmap(0, 0);
    for (int row = 0; row < sampleRows; ++row)
        for (int column = 0; column < sampleColumns; ++column)
            m_sample[row][column] = new wxStaticBitmap(
                this, wxID_ANY, first,
                wxPoint(left + TipBitmaps::width * column, gridTop + TipBitmaps::height * row),
                wxSize(TipBitmaps::width, TipBitmaps::height));
    // The second value is the bottom edge of the colours box on the page, not a height; a label
    // wider than the sample adds its excess to the first.
    return {width + extraWidth, colours.y + coloursSize.y};
}

void ViewSettingsPage::UpdateSample() {
    // A radio box without a selection gives -1, which must not become an index into the two names.
    if (m_style != 0 && m_style != 1)
        m_style = 0;
    m_styleLabel->SetLabel(m_styleNames[static_cast<size_t>(m_style)]);
    const TipBitmaps& bitmaps = wxGetApp().GetTipBitmaps();
    for (int column = 0; column < sampleColumns; ++column) {
        const int picture = SampleColumn(column);
        for (int row = 0; row < sampleRows; ++row) {
            // In an inactive window each sample row shows the same grey row, whatever the style.
            const int look =
                m_activeLook ? TipBitmaps::Row(m_style, row) : TipBitmaps::greyShadedRow;
            m_sample[row][column]->SetBitmap(bitmaps.Bitmap(look, picture));
        }
    }
}

void ViewSettingsPage::RefreshValues() {
    UpdateValues(0);
}

// Activating or deactivating the window redraws the sample without marking a change.
void ViewSettingsPage::UpdateValues(int relayout) {
    const bool look = GetFrame()->IsActiveWindow();
    const bool lookChanged = look != m_activeLook;
    const bool styleChanged = m_coloursBox->GetSelection() != m_style;
    if (lookChanged || styleChanged) {
        m_activeLook = look;
        m_style = m_coloursBox->GetSelection();
        UpdateSample();
    }
    const bool representationChanged = m_representationBox->GetSelection() != m_representation;
    m_representation = m_representationBox->GetSelection();
    if (!lookChanged && !styleChanged && !representationChanged && !relayout)
        return;
    Refresh();
    // With `relayout` set the page is redrawn even without a difference, yet no change is marked.
    if (!relayout && (styleChanged || representationChanged))
        GetNotebook()->MarkAllPagesChanged();
}

void ViewSettingsPage::Apply() {
    TipsApp& app = wxGetApp();
    // Read afresh, so the rest of the word keeps its present values and only the two fields of
    // this page are replaced.
    const uint32_t applied = app.PackSettings();
    const auto word =
        static_cast<uint32_t>(withtipstyle(withrepresentation(applied, m_representation), m_style));
    if (word != applied) {
        storechosensettings(word, app.Shell(), app.Calculator().settings);
        GetNotebook()->SetChanged();
    }
    ButtonPanel::Apply();
}

// SetSelection sends no event, so the members keep their old values until UpdateValues compares
// them with the boxes.
void ViewSettingsPage::ResetToDefaults() {
    m_representationBox->SetSelection(0);
    m_coloursBox->SetSelection(0);
}
