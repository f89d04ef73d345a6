/*
 * Builds the pages of a settings notebook whose check boxes stand for single bits of a packed
 * word. The general and calculation pages edit different bits of one settings word, while the
 * display page edits a word of its own that the calculator holds. Their constructors keep one
 * order: load the values, create the boxes, then call InitControls. AppliedWord supplies the
 * current word and StoreWord takes the edited one back, after which open documents are
 * re-evaluated or redrawn where the option affects them. Labels with tip markers are composed
 * again in RelabelControls, because the notation can change.
 */
#include "vrt/gui/settings/moreoptionspages.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdocmanager.h"
#include "vrt/gui/settings/viewsettingspage.h"
#include "vrt/model/settings/moresettings.h"

namespace {

// A check box of a page: its id, its untranslated label and the bit it edits.
struct BitBox {
    int id;
    const char* label;
    // A bit position, not a mask; bitof turns it into the mask where one is needed.
    int bit;
};

// Named because the general page finds this box again by its id once the boxes are built.
constexpr int ID_EXPORT_SORTED = 7678;
const char* const exportSortedLabel =
    wxTRANSLATE("Export to text files: Always sort by ?1?-?X?-?2?.");
const char* const legendLabel = wxTRANSLATE("?1? = Home win, ?X? = Draw, ?2? = Away win");
const char* const restartNote =
    wxTRANSLATE("*) Please restart the application to apply the selected options!");

// Null if the application has no document manager or one of another type, so callers test the
// result before using it.
TipsDocManager* documents() {
    return dynamic_cast<TipsDocManager*>(wxGetApp().GetDocManager());
}

// The one is 64 bits wide before the shift; a plain int would be too narrow for the high bits of a
// settings word.
constexpr uint64_t bitof(int bit) {
    return uint64_t{1} << bit;
}

// A translated text with the tip markers in the notation of new documents.
wxString withnotation(const wxString& untranslated) {
    // The translation comes first, since the untranslated text with its ?1? markers is the key of
    // the lookup; the markers are replaced in the result.
    wxString text = translatetext(untranslated);
    replace102(text, wxGetApp().Calculator().defaults.iTipNotation, false);
    return text;
}

} // namespace

// The general page is the one selected at the start. The notebook is the parent of the pages and
// therefore deletes them.
void addmoreoptionspages(MoreOptionsNotebook& notebook) {
    notebook.AddPage(new GeneralSettingsPage(&notebook), _("General Settings"), true);
    notebook.AddPage(new CalculationSettingsPage(&notebook), _("Calculation Settings"));
    notebook.AddPage(new ViewSettingsPage(&notebook), _("View"));
    auto* display = new DisplaySettingsPage(&notebook);
    notebook.AddPage(display, _("Display"));
    notebook.SetDisplayPage(display);
}

// ---- Settings word --------------------------------------------------------------------------

SettingsWordPage::SettingsWordPage(MoreOptionsNotebook* notebook, std::initializer_list<int> bits)
    : SettingsPage(notebook, bits, DEFAULT_SETTINGS_WORD) {}

uint64_t SettingsWordPage::AppliedWord() const {
    return wxGetApp().PackSettings();
}

void SettingsWordPage::StoreWord(uint64_t word, uint64_t) {
    TipsApp& app = wxGetApp();
    // Only the low 32 bits are handed on, so a settings bit above 31 would be lost here.
    storechosensettings(static_cast<uint32_t>(word), app.Shell(), app.Calculator().settings);
}

// ---- General --------------------------------------------------------------------------------

GeneralSettingsPage::GeneralSettingsPage(MoreOptionsNotebook* notebook)
    : SettingsWordPage(notebook, {settingbits::menuBitmaps, settingbits::decimalComma,
                                  settingbits::exportSorted, settingbits::multiDocument,
                                  settingbits::conditionCounts, settingbits::complianceAtOnce}) {
    LoadFromSettings();
    const BitBox boxes[] = {
        {7673, wxTRANSLATE("Show bitmaps in menus. *)"), settingbits::menuBitmaps},
        {7679, wxTRANSLATE("Comma instead of Decimal Point"), settingbits::decimalComma},
        {ID_EXPORT_SORTED, exportSortedLabel, settingbits::exportSorted},
        {7677,
         wxTRANSLATE("Allow to open more than one document at the same time and to edit plain "
                     "text files. *)"),
         settingbits::multiDocument},
        {7683,
         wxTRANSLATE("Conditions: Specify the number of matches and the probabilities instead of "
                     "the range. *)"),
         settingbits::conditionCounts},
        {7680,
         wxTRANSLATE("Conditions and Filter: Show compliance immediately (not only after "
                     "calculation)"),
         settingbits::complianceAtOnce},
    };
    // Rows are 20 pixels apart: the six boxes stand at 30, 50, 70, 90, 110 and 130.
    int y = 30;
    for (const BitBox& box : boxes) {
        AddCheckBox(box.id, withnotation(box.label), box.bit, wxPoint(20, y));
        y += 20;
    }
    // The loop doesn't keep its boxes, so the one that RelabelControls needs is fetched by id;
    // this must follow the loop.
    m_exportSorted = dynamic_cast<wxCheckBox*>(FindWindow(ID_EXPORT_SORTED));
    auto* note = new wxStaticText(this, wxID_ANY, translatetext(restartNote), wxPoint(20, 205));
    // The controls have fixed positions, so the page states the room it needs itself: the note's
    // width plus 20 pixels on either side.
    Notebook()->UpdateNeededSize(note->GetBestSize().x + 40,
                                 GetButton(buttonOk)->GetBestSize().y + 330);
    InitControls();
}

// A change of the decimal comma reaches the other windows through the notebook's refresh.
void GeneralSettingsPage::StoreWord(uint64_t word, uint64_t changed) {
    // Stored before the documents are re-evaluated, so that the evaluation can already find the
    // new setting.
    SettingsWordPage::StoreWord(word, changed);
    if ((changed & bitof(settingbits::complianceAtOnce)) && documents())
        documents()->ReevaluateAllDocuments();
}

void GeneralSettingsPage::RelabelControls() {
    Relabel(m_exportSorted, withnotation(exportSortedLabel));
}

// ---- Calculation ----------------------------------------------------------------------------

CalculationSettingsPage::CalculationSettingsPage(MoreOptionsNotebook* notebook)
    : SettingsWordPage(notebook, {settingbits::fixedStart, settingbits::noProgress,
                                  settingbits::poolingNoTimeLimit}) {
    LoadFromSettings();
    new wxStaticText(this, wxID_ANY, _("Options useful only for testing purposes:"),
                     wxPoint(20, 30));
    const BitBox boxes[] = {
        {7676,
         wxTRANSLATE("Reset the random generator to the same value whenever the calculation is "
                     "started. *)"),
         settingbits::fixedStart},
        {7681, wxTRANSLATE("Show no progress in the Calculate Window from the beginning."),
         settingbits::noProgress},
        {7682, wxTRANSLATE("Pooled Matches: Calculation without time limit."),
         settingbits::poolingNoTimeLimit},
    };
    int y = 50;
    for (const BitBox& box : boxes) {
        // These labels contain no tip markers, so plain translation is enough and the page needs
        // no RelabelControls.
        AddCheckBox(box.id, translatetext(box.label), box.bit, wxPoint(20, y));
        y += 20;
    }
    new wxStaticText(this, wxID_ANY, translatetext(restartNote), wxPoint(20, 145));
    InitControls();
}

// ---- Display --------------------------------------------------------------------------------

DisplaySettingsPage::DisplaySettingsPage(MoreOptionsNotebook* notebook)
    : SettingsPage(notebook, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, DEFAULT_DISPLAY_CONTENTS) {
    LoadFromSettings();
    new wxStaticText(this, wxID_ANY, _("Contents of the main page:"), wxPoint(20, 30));
    for (int row = 0; row < displayRows; ++row) {
        // Rows 0 to 3 take the correct-tips texts, rows 4 to 8 the conditions 0 to 4, and row 9
        // the legend. Row 6, for example, shows pstrAllConds[2]. The row is also the bit, so a
        // changed order would change the meaning of stored words.
        const wxString label = row < 4   ? translatetext(astrSortCorrectSub[row])
                               : row < 9 ? translatetext(*pstrAllConds[row - 4])
                                         : translatetext(legendLabel);
        wxCheckBox* box = AddCheckBox(wxID_ANY, label, row, wxPoint(20, 50 + 20 * row));
        // Row 5 is condition 1 (5 - 4), the same text that RelabelControls uses for this box.
        if (row == 5)
            m_tipsCondition = box;
        if (row == 9)
            m_legend = box;
    }
    // Needs both pointers from the loop; until now the two labels still contain the raw markers.
    RelabelControls();
    Notebook()->UpdateNeededSize(0, 375 + GetButton(buttonOk)->GetBestSize().y);
    InitControls();
}

uint64_t DisplaySettingsPage::AppliedWord() const {
    return static_cast<uint64_t>(wxGetApp().Calculator().lDisplay);
}

void DisplaySettingsPage::StoreWord(uint64_t word, uint64_t) {
    wxGetApp().Calculator().lDisplay = static_cast<long>(word);
    // The contents are only a matter of drawing, so a redraw is enough and nothing is calculated
    // again.
    if (documents())
        documents()->MarkAllViewsForRedraw();
}

void DisplaySettingsPage::RelabelControls() {
    Relabel(m_tipsCondition, withnotation(*pstrAllConds[1]));
    // With tips shown as classes the legend explains the letters, which don't depend on the
    // notation.
    Relabel(m_legend, wxGetApp().Calculator().settings.bTipsAsClasses
                          ? _("A = Favourite, B = Neutral, C = Outsider")
                          : withnotation(legendLabel));
}
