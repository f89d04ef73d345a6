// The More Options window under Xvfb: opened from the Preferences menu, its four pages change
// the settings by mouse and keyboard, an apply logs once per opening and refreshes what shows
// the settings (the other defaults windows, the views, the View menu, the documents' judgement
// of their lines), the chosen settings are written at exit and in force after a restart, and Alt
// with the letter of a box's title moves the focus to the box's selected button, in English and
// German.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/boxmnemonic.h"
#include "cmn/gui/tools/moreoptions.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowtexts.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/conditions/probabilitypanel.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/settings/viewsettingspage.h"
#include "vrt/model/filters/vrtfilter.h"

namespace {

// A function of GTK, which the toolkit has loaded.
template <typename Function> Function* gtk(const char* name) {
    // The lookup is by name at run time among the libraries already loaded, so no GTK header is
    // included here. Nothing checks the cast: the template argument must match the C function's
    // real parameters and return type.
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

// The values serve as notebook indices, so their order has to be that of the tabs: 0 General
// Settings, 1 Calculation Settings, 2 View, 3 Display.
enum Page { generalPage, calculationPage, viewPage, displayPage };

// Goes through the menu command and then reads the pointer that the main frame keeps. While the
// window is open a second call gives the same pointer; once it is closed the main frame's pointer
// is null, so callers assert the result before using it.
MoreOptionsFrame* openwindow() {
    choose(ID_MORE_OPTIONS);
    return g_frame->pMoreOptionsFrame;
}

ButtonPanel* page(MoreOptionsFrame* frame, Page index) {
    return frame->GetNotebook()->GetButtonPage(static_cast<size_t>(index));
}

// Searches from the frame, not from one page, so a box can be reached while another page is shown.
wxCheckBox* box(MoreOptionsFrame* frame, int id) {
    return control<wxCheckBox>(frame, id);
}

// The check boxes of a page in the order they were made.
std::vector<wxCheckBox*> boxes(ButtonPanel* panel) {
    std::vector<wxCheckBox*> found;
    // GetChildren lists direct children in creation order. Tests index the result, such as 8 for
    // "Filter" and 9 for the legend box of the display page, so adding or moving a box there
    // shifts these numbers.
    for (wxWindow* child : panel->GetChildren())
        if (auto* checkBox = dynamic_cast<wxCheckBox*>(child))
            found.push_back(checkBox);
    return found;
}

void chooseradio(wxRadioBox* radio, int item) {
    // SetSelection changes the radio box without sending an event, so the command is sent by hand;
    // without it the page would not learn of the choice.
    radio->SetSelection(item);
    sendcommand(radio, wxEVT_RADIOBOX, item);
}

// One state per page in page order. Comparing the result with a vector of four equal values
// therefore checks the number of pages as well as the shared state of "a&pply".
std::vector<bool> applyenabled(MoreOptionsFrame* frame) {
    std::vector<bool> states;
    for (size_t index = 0; index < frame->GetNotebook()->GetPageCount(); ++index)
        states.push_back(frame->GetNotebook()
                             ->GetButtonPage(index)
                             ->GetButton(ButtonPanel::buttonApply)
                             ->IsEnabled());
    return states;
}

// A reference into the running application, so each call sees what the last apply left. It can be
// used only inside a function passed to runapplication, while the application exists.
const CalculatorSettings& settings() {
    return wxGetApp().Calculator().settings;
}

// Index 0 to 31, counted from the lowest bit: bit(3) is 8 and bit(12) is 4096. The unsigned 32-bit
// one keeps bit(31) well defined.
constexpr uint32_t bit(int index) {
    return uint32_t{1} << index;
}

bool samepixels(const wxBitmap& a, const wxBitmap& b) {
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    // The sizes are compared first, because the byte comparison takes its length from x alone and
    // would run past the end of a smaller y. There are three bytes per pixel, red, green and blue,
    // so a 10 by 10 picture compares 300 bytes; transparency takes no part.
    return x.GetSize() == y.GetSize() &&
           std::equal(x.GetData(), x.GetData() + 3 * x.GetWidth() * x.GetHeight(), y.GetData());
}

// Whether every picture of the sample is the application's tip picture of its column, in the
// row of the style that the sample row shows, or grey.
bool sampleshows(ViewSettingsPage* view, int style, bool grey) {
    const TipBitmaps& bitmaps = wxGetApp().GetTipBitmaps();
    for (int row = 0; row < ViewSettingsPage::sampleRows; ++row)
        for (int column = 0; column < ViewSettingsPage::sampleColumns; ++column) {
            // The grey pictures share one row for both styles and every sample row, so with grey
            // set the style argument has no influence on the result.
            const int look = grey ? TipBitmaps::greyShadedRow : TipBitmaps::Row(style, row);
            if (!samepixels(view->Sample(row, column)->GetBitmap(),
                            bitmaps.Bitmap(look, ViewSettingsPage::SampleColumn(column))))
                return false;
        }
    return true;
}

// A new pools document in multi-document mode, as "&New" makes it once the user has chosen the
// pools document's type.
TipsDocument* newpoolsdocument() {
    // The template is found by the file extension alone; no file "a.vrt" has to exist. Asking the
    // template directly avoids the choice of a type when there are several.
    wxDocTemplate* pools = manager()->FindTemplateForPath("a.vrt");
    wxDocument* doc = pools ? pools->CreateDocument("", wxDOC_NEW) : nullptr;
    if (!doc)
        return nullptr;
    // These are the steps the document manager takes itself after creating a new document; going
    // through the template leaves them to the caller.
    doc->SetDocumentName(pools->GetDocumentName());
    doc->OnNewDocument();
    // Null when the template made some other kind of document, so callers check one result for
    // every failure.
    return dynamic_cast<TipsDocument*>(doc);
}

// The pixel rows of a picture of the main page that show more than its white.
int drawnrows(const wxImage& picture) {
    int rows = 0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        bool drawn = false;
        // The scan of a row ends at its first drawn pixel. A pixel counts as drawn when at least
        // one channel is below 200, so white and very light shades are ignored: (255, 255, 190)
        // counts, (230, 230, 230) does not.
        for (int x = 0; x < picture.GetWidth() && !drawn; ++x)
            drawn = picture.GetRed(x, y) < 200 || picture.GetGreen(x, y) < 200 ||
                    picture.GetBlue(x, y) < 200;
        rows += drawn ? 1 : 0;
    }
    return rows;
}

TEST(MoreOptions, ApplyIsSharedDefaultResetsThePageShownAndAChangeIsLoggedOncePerOpening) {
    ConfigFolder folder;
    // Stored before the start, as the application reads its settings then. 16531 is bits 0, 1, 4,
    // 7 and 14; with it box 7673 starts ticked and 7679, 7681 and 7682 start clear.
    folder.Store("Version=2170\nSettings=16531\n");
    runapplication({}, [] {
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetId(), ID_MORE_OPTIONS_WINDOW);
        EXPECT_EQ(frame->GetTitle(), "+++ Settings +++");
        EXPECT_EQ(openwindow(), frame) << "a second request raises the window";
        const wxNotebook* notebook = frame->GetNotebook();
        ASSERT_EQ(notebook->GetPageCount(), 4u);
        EXPECT_EQ(notebook->GetPageText(0), "General Settings");
        EXPECT_EQ(notebook->GetPageText(1), "Calculation Settings");
        EXPECT_EQ(notebook->GetPageText(2), "View");
        EXPECT_EQ(notebook->GetPageText(3), "Display");
        EXPECT_EQ(notebook->GetSelection(), 0);
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, false));

        // A click on a check box of the first page enables "a&pply" on all four.
        click(box(frame, 7679));
        EXPECT_TRUE(box(frame, 7679)->GetValue());
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, true));
        EXPECT_EQ(page(frame, viewPage)->GetButton(ButtonPanel::buttonApply)->GetLabel(),
                  "* a&pply *");
        // One change on the general page and one on the calculation page, so that the default
        // button below has something to reset and something to leave alone.
        checkbox(box(frame, 7673), false);
        checkbox(box(frame, 7681), true);

        // "&default" on the first page resets only its boxes.
        pressbutton(page(frame, generalPage), ID_BUTTON_DEFAULT);
        EXPECT_FALSE(box(frame, 7679)->GetValue());
        EXPECT_TRUE(box(frame, 7673)->GetValue());
        EXPECT_TRUE(box(frame, 7681)->GetValue()) << "the calculation page keeps its change";
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, true)) << "still pending";
        // A ticked box is only a wish until the apply; the setting itself has not moved yet.
        EXPECT_FALSE(settings().bNoProgress);

        // Return applies while a change is pending.
        pointat(frame);
        press(WXK_RETURN);
        EXPECT_TRUE(settings().bNoProgress);
        // Box 7679 was ticked and then reset by the default button, so the apply carries only the
        // change of 7681.
        EXPECT_FALSE(wxGetApp().Shell().bDecimalComma);
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, false));
        EXPECT_EQ(loglines("Settings changed"), 1);

        // A second real change in the same opening: it has to take effect, yet the count of log
        // lines stays at 1.
        checkbox(box(frame, 7682), true);
        pressbutton(page(frame, calculationPage), ID_BUTTON_APPLY);
        EXPECT_TRUE(settings().bPoolingNoTimeLimit);
        EXPECT_EQ(loglines("Settings changed"), 1) << "once per opening";
        pressbutton(page(frame, calculationPage), wxID_CANCEL);
        EXPECT_EQ(g_frame->pMoreOptionsFrame, nullptr);

        // A change taken back before the apply changes nothing and logs nothing.
        frame = openwindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(box(frame, 7682)->GetValue()) << "the window shows the applied values";
        checkbox(box(frame, 7682), false);
        checkbox(box(frame, 7682), true);
        pressbutton(page(frame, displayPage), ID_BUTTON_APPLY);
        EXPECT_EQ(loglines("Settings changed"), 1);
        // The factory values on the calculation page and an ok apply, and log, again.
        frame->GetNotebook()->SetSelection(calculationPage);
        // The reset clears both 7681 and 7682, applied in the previous opening, which is why both
        // settings are expected false after the ok. This is the first real change of the second
        // opening, so the log count goes from 1 to 2.
        pressbutton(page(frame, calculationPage), ID_BUTTON_DEFAULT);
        EXPECT_FALSE(box(frame, 7682)->GetValue());
        pressbutton(page(frame, calculationPage), ID_BUTTON_OK);
        EXPECT_EQ(g_frame->pMoreOptionsFrame, nullptr);
        EXPECT_FALSE(settings().bPoolingNoTimeLimit);
        EXPECT_FALSE(settings().bNoProgress);
        EXPECT_EQ(loglines("Settings changed"), 2);
    });
}

TEST(MoreOptions, FactoryValuesAppliedOnAFreshConfigurationChangeNothing) {
    ConfigFolder folder;
    runapplication({}, [] {
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        // The default button resets only the page it is on, so all four pages have to be visited
        // to reach the complete factory state.
        for (Page shown : {generalPage, calculationPage, viewPage, displayPage}) {
            frame->GetNotebook()->SetSelection(shown);
            pressbutton(page(frame, shown), ID_BUTTON_DEFAULT);
        }
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, false));
        pressbutton(page(frame, generalPage), ID_BUTTON_APPLY);
        EXPECT_EQ(loglines("Settings changed"), 0);
        // Packing the settings compares the whole word at once, so a factory value that differs
        // from the built-in one on any page shows up here even if no box is checked by name.
        EXPECT_EQ(wxGetApp().PackSettings(), DEFAULT_SETTINGS_WORD);
    });
}

// Every box reaches its bit. The settings marked "*)" are written at exit, and the running
// program keeps what it started with until the next start.
TEST(MoreOptions, EveryBoxReachesItsBitAndTheNextStartsSettingsWaitForTheRestart) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16531\nDisplay=1023\n");
    const int toggled[] = {7673, 7679, 7678, 7677, 7683, 7680, 7676, 7681, 7682};
    runapplication({}, [&toggled] {
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        // Each box is set to the opposite of what it shows, so the stored word decides the
        // direction: 7673, 7678 and 7680 go off, the other six go on.
        for (int id : toggled)
            checkbox(box(frame, id), !box(frame, id)->GetValue());
        // The ok of the general page applies the boxes of the calculation page too; 7681 and 7682
        // are expected in force below.
        pressbutton(page(frame, generalPage), ID_BUTTON_OK);
        const ShellSettings& shell = wxGetApp().Shell();
        // The plain field holds the choice that will be written, the field ending in AtStart the
        // value this run works with. Right after the apply the two must differ.
        EXPECT_FALSE(shell.bMenuBitmaps);
        EXPECT_TRUE(shell.bMenuBitmapsAtStart);
        EXPECT_TRUE(shell.bMultiDoc);
        EXPECT_FALSE(shell.bMultiDocAtStart);
        EXPECT_TRUE(shell.bDecimalComma);
        EXPECT_TRUE(settings().bFixedStart);
        EXPECT_FALSE(settings().bFixedStartAtStart);
        EXPECT_TRUE(settings().bCondAsCounts);
        // This setting has no AtStart field; the value for new documents in the defaults plays
        // that part and follows at the next start.
        EXPECT_FALSE(wxGetApp().Calculator().defaults.bCondAsCounts);
        EXPECT_FALSE(settings().bExportSorted);
        EXPECT_FALSE(settings().bComplianceAtOnce);
        EXPECT_TRUE(settings().bNoProgress);
        EXPECT_TRUE(settings().bPoolingNoTimeLimit);
        // Still one document at a time.
        TipsDocument* first = newdocument();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetFirstView()->GetFrame(), g_frame);
    });
    // 16531 has bits 0, 1, 4, 7 and 14. The three boxes switched off clear 0, 7 and 14, the six
    // switched on set 2, 3, 5, 6, 20 and 24, and bits 1 and 4 stay, which gives 17825918.
    const uint32_t expected =
        bit(1) | bit(4) | bit(24) | bit(3) | bit(6) | bit(2) | bit(5) | bit(20);
    EXPECT_EQ(folder.Keys()["Settings"], wxString::Format("%u", expected));

    // Nothing is stored in between, so this run starts from what the first one wrote at its exit.
    runapplication({}, [&toggled] {
        const ShellSettings& shell = wxGetApp().Shell();
        EXPECT_FALSE(shell.bMenuBitmapsAtStart);
        EXPECT_TRUE(shell.bMultiDocAtStart);
        EXPECT_TRUE(settings().bFixedStartAtStart);
        EXPECT_TRUE(wxGetApp().Calculator().defaults.bCondAsCounts);
        // A pools document now gets a frame of its own.
        TipsDocument* doc = newpoolsdocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_NE(doc->GetFirstView()->GetFrame(), g_frame);
        // The window shows the chosen values.
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        // The six ids named here started clear and were ticked in the first run; the remaining
        // three, 7673, 7678 and 7680, must now be clear.
        for (int id : toggled)
            EXPECT_EQ(box(frame, id)->GetValue(), id == 7679 || id == 7677 || id == 7683 ||
                                                      id == 7676 || id == 7681 || id == 7682)
                << id;
    });
}

TEST(MoreOptions, TheDecimalCommaShowsAtOnceAndComplianceReevaluatesOnlyThePoolsDocuments) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n"); // several documents at a time
    // The text file gives an open document that is not a pools document, so the apply has to pass
    // over it without touching it.
    folder.Write("notes.txt", "text\n");
    const wxString path = folder.Path("notes.txt");
    runapplication({}, [path] {
        TipsDocument* pools = openexample();
        ASSERT_NE(pools, nullptr);
        EXPECT_TRUE(pools->bComplianceAtOnce);
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        wxDocument* text = manager()->GetCurrentDocument();
        ASSERT_EQ(dynamic_cast<TipsDocument*>(text), nullptr);

        choose(ID_DEFAULT_CONDITIONS);
        ConditionsFrame* conditions = g_frame->pDefaultConditions;
        ASSERT_NE(conditions, nullptr);
        auto* probability =
            dynamic_cast<ProbabilityPanel*>(conditions->GetNotebook()->GetButtonPage(3));
        ASSERT_NE(probability, nullptr);
        EXPECT_EQ(probability->ValueTexts()[0], "25.0%");

        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        checkbox(box(frame, 7679), true);
        pressbutton(page(frame, generalPage), ID_BUTTON_APPLY);
        EXPECT_EQ(probability->ValueTexts()[0], "25,0%") << "at once in the defaults window";
        EXPECT_TRUE(pools->bComplianceAtOnce) << "no re-evaluation for the decimal comma";

        checkbox(box(frame, 7680), false);
        pressbutton(page(frame, generalPage), ID_BUTTON_APPLY);
        // The open document keeps its own copy of the flag, so this shows that the apply reached
        // the document and not just the settings.
        EXPECT_FALSE(pools->bComplianceAtOnce);
        EXPECT_FALSE(text->IsModified());
        EXPECT_FALSE(pools->IsModified()) << "judged again, not changed";
        TipsDocument* fresh = newpoolsdocument();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->bComplianceAtOnce) << "a new document takes the setting";
    });
}

TEST(MoreOptions, TheViewPageShowsItsStyleAndTheViewsAndMenuFollowTheRepresentation) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16531\n");
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        auto* view = dynamic_cast<TipsView*>(doc->GetFirstView());
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        frame->GetNotebook()->SetSelection(viewPage);
        auto* page3 = dynamic_cast<ViewSettingsPage*>(page(frame, viewPage));
        ASSERT_NE(page3, nullptr);
        EXPECT_EQ(page3->StyleLabel()->GetLabel(), "Style 'Summer'");
        EXPECT_TRUE(sampleshows(page3, 0, false));

        chooseradio(page3->ColoursBox(), 1);
        EXPECT_EQ(page3->StyleLabel()->GetLabel(), "Style 'Autumn'");
        EXPECT_TRUE(sampleshows(page3, 1, false)) << "before any apply";
        savescreenshot(frame, "moreoptions-view-autumn");
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, true));
        // The sample follows the radio button at once, while the setting waits for the apply.
        EXPECT_EQ(settings().iTipStyle, 0);

        activate(frame, false);
        EXPECT_TRUE(sampleshows(page3, 1, true)) << "grey while inactive";
        savescreenshot(frame, "moreoptions-view-inactive");
        activate(frame, true);
        EXPECT_TRUE(sampleshows(page3, 1, false));
        pressbutton(page3, ID_BUTTON_APPLY);
        EXPECT_EQ(settings().iTipStyle, 1);
        activate(frame, false);
        // Turning the sample grey redraws the page, and that must not count as a change by the
        // user.
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, false)) << "no change marked";
        activate(frame, true);

        // The box is fetched once and its label read again after the apply, so the label has to
        // change on the existing control.
        const auto legend = boxes(page(frame, displayPage)).at(9);
        EXPECT_EQ(legend->GetLabel(), "1 = Home win, X = Draw, 2 = Away win");
        // Choice 3 sets both flags, classes and colour; choice 2 further down keeps the classes
        // and drops the colour. The menu items follow with the same number added to
        // ID_DISPLAY_TIPS.
        chooseradio(page3->RepresentationBox(), 3);
        pressbutton(page3, ID_BUTTON_APPLY);
        EXPECT_TRUE(settings().bTipsAsClasses);
        EXPECT_TRUE(settings().bTipsColoured);
        EXPECT_TRUE(view->bAsFavourites);
        EXPECT_TRUE(view->bColoured);
        EXPECT_TRUE(g_frame->GetMenuBar()->IsChecked(ID_DISPLAY_TIPS + 3));
        EXPECT_EQ(legend->GetLabel(), "A = Favourite, B = Neutral, C = Outsider");

        chooseradio(page3->RepresentationBox(), 2);
        pressbutton(page3, ID_BUTTON_APPLY);
        EXPECT_TRUE(settings().bTipsAsClasses);
        EXPECT_FALSE(settings().bTipsColoured);
        EXPECT_FALSE(view->bColoured);
        EXPECT_TRUE(g_frame->GetMenuBar()->IsChecked(ID_DISPLAY_TIPS + 2));
    });
    // Bit 16 is style 1 in the style field that begins there, and bit 12 is the tips shown as
    // classes. The colour was switched off again by the last choice, so it adds no bit.
    EXPECT_EQ(folder.Keys()["Settings"], wxString::Format("%u", 16531u | bit(12) | bit(16)));
}

TEST(MoreOptions, AStoredStyleAboveAutumnIsShownAndAppliedAsSummer) {
    ConfigFolder folder;
    // The style field begins at bit 16, so 5u << 16 stores style 5, while the page offers only 0
    // and 1.
    folder.Store(wxString::Format("Version=2170\nSettings=%u\n", 16531u | (5u << 16)));
    runapplication({}, [] {
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        auto* view = dynamic_cast<ViewSettingsPage*>(page(frame, viewPage));
        EXPECT_EQ(view->ColoursBox()->GetSelection(), 0);
        EXPECT_EQ(view->StyleLabel()->GetLabel(), "Style 'Summer'");
        // Showing Summer in place of the stored 5 is not a pending change, so another box has to
        // be ticked to make an apply possible.
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, false));
        checkbox(box(frame, 7681), true);
        pressbutton(page(frame, calculationPage), ID_BUTTON_APPLY);
        EXPECT_EQ(settings().iTipStyle, 0);
    });
}

// The example's lines judged by a filter of five tips 1 show its row below every ticket; the row
// goes when "Filter" is cleared, and the main page is drawn again at once.
TEST(MoreOptions, ClearingFilterRedrawsTheOpenViewsWithoutThatRow) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        std::vector<FilterValue> cells(5);
        // Five cells, one for each of the first five positions, each holding the tip "1".
        for (int k = 0; k < 5; ++k)
            cells[static_cast<size_t>(k)].Parse("1", k, 0);
        doc->filterStandard.Sequences().emplace_back(true, 0, std::move(cells));
        doc->UpdateFilterList(true);
        doc->RefreshToolWindows();
        auto* view = dynamic_cast<TipsView*>(doc->GetFirstView());
        // Without this the comparison would prove nothing: if the filter's row were not shown,
        // clearing its box could not shorten the page.
        ASSERT_TRUE(doc->ConditionShown(4));
        wxWindow* canvas = view->GetCanvas();
        const wxImage before = settledpicture(canvas);

        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        ButtonPanel* display = page(frame, displayPage);
        const std::vector<wxCheckBox*> rows = boxes(display);
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[8]->GetLabel(), "Filter");
        for (wxCheckBox* row : rows)
            EXPECT_TRUE(row->GetValue());
        checkbox(rows[8], false);
        pressbutton(display, ID_BUTTON_APPLY);
        // All ten boxes ticked make 1023, and box 8 stands for bit 8, which is 256: 1023 - 256 =
        // 767.
        EXPECT_EQ(wxGetApp().Calculator().lDisplay, 767);
        frame->Close();
        const wxImage after = settledpicture(canvas);
        EXPECT_LT(drawnrows(after), drawnrows(before)) << "drawn again one row shorter";
    });
    EXPECT_EQ(folder.Keys()["Display"], "767");
}

// The notation chosen for new documents in another defaults window reaches the open window's labels
// when the defaults windows are refreshed.
TEST(MoreOptions, TheLabelsFollowTheTipNotationOfNewDocuments) {
    ConfigFolder folder;
    folder.Store("Version=2170\n0forX=1\n");
    runapplication({}, [] {
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        const std::vector<wxCheckBox*> rows = boxes(page(frame, displayPage));
        EXPECT_EQ(box(frame, 7678)->GetLabel(), "Export to text files: Always sort by 1-0-2.");
        EXPECT_EQ(rows.at(5)->GetLabel(), "Conditions for 1, 0 and 2");
        EXPECT_EQ(rows.at(9)->GetLabel(), "1 = Home win, 0 = Draw, 2 = Away win");

        // Setting the value and refreshing by hand takes the place of an apply in another defaults
        // window. Notation 2 writes the draw as N, where the stored 0forX=1 wrote it as 0.
        wxGetApp().Calculator().defaults.iTipNotation = 2;
        g_frame->RefreshDefaultsWindows(ID_DEFAULT_CONDITIONS_WINDOW);
        EXPECT_EQ(box(frame, 7678)->GetLabel(), "Export to text files: Always sort by 1-N-2.");
        EXPECT_EQ(rows.at(5)->GetLabel(), "Conditions for 1, N and 2");
        EXPECT_EQ(rows.at(9)->GetLabel(), "1 = Home win, N = Draw, 2 = Away win");
        EXPECT_EQ(clippedcontrols(page(frame, generalPage)), std::vector<wxString>{});
        EXPECT_EQ(applyenabled(frame), std::vector<bool>(4, false)) << "no change marked";
    });
}

TEST(MoreOptions, F1OpensTheHelpTopicOnEveryPage) {
    ConfigFolder folder;
    runapplication({}, [] {
        MoreOptionsFrame* frame = openwindow();
        ASSERT_NE(frame, nullptr);
        // The display page is selected first, so the key is tried away from the page the window
        // opens on.
        frame->GetNotebook()->SetSelection(displayPage);
        pointat(frame);
        press(WXK_F1);
        EXPECT_EQ(shownpage(), "More Options");
    });
}

// Whether GTK's focus in the window is on a radio button that is selected.
bool focusonselectedbutton(wxWindow* window) {
    // gtk_window_get_focus needs the handle of a top-level window, so callers pass the frame and
    // not a page. It gives null when nothing in the window has the focus.
    void* widget = gtk<void*(void*)>("gtk_window_get_focus")(window->GetHandle());
    const auto toggle = gtk<unsigned long()>("gtk_toggle_button_get_type")();
    // The order matters: null is ruled out first, then the type, since the active state may be
    // asked only of a toggle button. Radio buttons are toggle buttons in GTK, and so are check
    // boxes, so the caller also checks that the focus is in the expected radio box.
    return widget && gtk<int(void*, unsigned long)>("g_type_check_instance_is_a")(widget, toggle) &&
           gtk<int(void*)>("gtk_toggle_button_get_active")(widget);
}

// Alt with the letter of a box's title moves the focus to the box's selected button.
void altletterofboxes(const wxString& representation, const wxString& colours) {
    MoreOptionsFrame* frame = openwindow();
    ASSERT_NE(frame, nullptr);
    frame->GetNotebook()->SetSelection(viewPage);
    auto* view = dynamic_cast<ViewSettingsPage*>(page(frame, viewPage));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RepresentationBox()->GetLabel(), representation);
    EXPECT_EQ(view->ColoursBox()->GetLabel(), colours);
    // No other control of the page shares a letter, the buttons' letters as GTK shows them.
    EXPECT_EQ(mnemonicclashes(view), std::vector<wxString>{});

    // Neither box has its first button selected, so a focus that simply went to the first button
    // would fail the check. SetSelection sends no event, so the page is not told of a change.
    view->RepresentationBox()->SetSelection(2);
    view->ColoursBox()->SetSelection(1);
    frame->Raise();
    pointat(frame);
    // The focus starts on the ok button, outside both boxes, so only the key press can bring it to
    // the first box.
    view->GetButton(ButtonPanel::buttonOk)->SetFocus();
    settle();
    for (wxRadioBox* box : {view->RepresentationBox(), view->ColoursBox()}) {
        // The letter is the one after the ampersand: "C&olours" gives o and "Far&ben" gives b. It
        // is lowered because the key is pressed with Alt alone, without Shift.
        const wxString letter = mnemonicletter(box->GetLabel()).Lower();
        ASSERT_EQ(letter.length(), 1u);
        press(letter[0], wxMOD_ALT);
        EXPECT_EQ(wxWindow::FindFocus(), box) << letter;
        EXPECT_TRUE(focusonselectedbutton(frame)) << letter;
    }
    // Moving the focus must not select another button, so both choices are still those set above.
    EXPECT_EQ(view->RepresentationBox()->GetSelection(), 2);
    EXPECT_EQ(view->ColoursBox()->GetSelection(), 1);
}

TEST(MoreOptions, AltWithTheLetterOfABoxTitleFocusesItsSelectedButtonEnglish) {
    ConfigFolder folder;
    runapplication({}, [] {
        altletterofboxes("Default &representation of the tips in the main window", "C&olours");
    });
}

TEST(MoreOptions, AltWithTheLetterOfABoxTitleFocusesItsSelectedButtonGerman) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] {
        altletterofboxes("Standard-Darstellung der &Tipps im Hauptfenster", "Far&ben");
    });
}

// Every page in a picture, and no control that sticks out or is cut, in English and German.
void screenshots(const wxString& language) {
    MoreOptionsFrame* frame = openwindow();
    ASSERT_NE(frame, nullptr);
    frame->Raise();
    for (size_t index = 0; index < frame->GetNotebook()->GetPageCount(); ++index) {
        frame->GetNotebook()->SetSelection(index);
        // The view page draws its sample grey while the window is inactive, so the frame is
        // activated before each picture. The index in the file name counts from 0:
        // "moreoptions-de-2" is the German view page.
        activate(frame, true);
        savescreenshot(frame, wxString::Format("moreoptions-%s-%zu", language, index));
        EXPECT_EQ(clippedcontrols(frame->GetNotebook()->GetPage(index)), std::vector<wxString>{})
            << index;
    }
}

TEST(MoreOptions, ScreenshotsEnglish) {
    ConfigFolder folder;
    runapplication({}, [] { screenshots("en"); });
}

TEST(MoreOptions, ScreenshotsGerman) {
    ConfigFolder folder;
    runapplication({"-l=de"}, [] { screenshots("de"); });
}

} // namespace

// Defines the application object's factory and wxGetApp but no main, which leaves room for the
// main below that runs the tests.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    // Takes the options meant for GoogleTest, such as a test filter, out of the arguments, and has
    // to come before RUN_ALL_TESTS.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
