// The main view's tickets on the canvas, printed to a PostScript file and in the print preview,
// with the example document under Xvfb. Every test starts the whole application once, in a
// process of its own.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/generic/printps.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/previewframe.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/gtkprint.h"
#include "tests/gui/pageink.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/toolkitwarnings.h"
#include "tests/gui/uiactions.h"
#include "tests/toolrun.h"
#include "tests/wxprint.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"

namespace {

TipsDocument* openexample() {
    manager()->OpenExample();
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

TipsView* viewof(TipsDocument* doc) {
    return dynamic_cast<TipsView*>(doc->GetFirstView());
}

// The view drawn into an image of the canvas' size, on white.
wxImage drawnimage(TipsView* view) {
    const wxSize size = view->GetCanvas()->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    view->OnDraw(&dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Pixels that are clearly red, and pixels of any colour but grey.
struct PixelCounts {
    int red = 0;
    int coloured = 0;
};

PixelCounts countpixels(const wxImage& image) {
    PixelCounts counts;
    const unsigned char* rgb = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, rgb += 3) {
        const int r = rgb[0], g = rgb[1], b = rgb[2];
        counts.red += r > 200 && g < 80 && b < 80 ? 1 : 0;
        counts.coloured += std::max({r, g, b}) - std::min({r, g, b}) > 60 ? 1 : 0;
    }
    return counts;
}

TEST(TicketView, TheExampleShowsItsTicketsAndPagesThroughThem) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        TipsView* view = viewof(doc);
        EXPECT_EQ(view->position.iLinesShown, 50);
        EXPECT_EQ(view->position.iLinesPerTicket, 12);
        EXPECT_EQ(view->position.iFirstLine, 0);
        EXPECT_EQ(view->layout.iMatchCount, 12);
        // The whole ticket fits the frame: the first drawing enlarged it.
        EXPECT_FALSE(view->layout.bFitFrame);
        const wxSize client = g_frame->GetClientSize();
        EXPECT_GE(client.x, 550);

        const PixelCounts plain = countpixels(drawnimage(view));
        EXPECT_GT(plain.red, 100) << "the counts of correct tips are red";
        choose(ID_DISPLAY_TIPS + 1);
        EXPECT_TRUE(view->bColoured);
        EXPECT_GT(countpixels(drawnimage(view)).coloured, 4 * plain.coloured)
            << "the tips are coloured bitmaps";

        choose(idLastTicket);
        EXPECT_EQ(view->position.iFirstLine, 48);
        choose(idNextLine);
        EXPECT_EQ(view->position.iHighlighted, 48);
        choose(idPreviousLine);
        EXPECT_EQ(view->position.iFirstLine, 36);
        EXPECT_EQ(view->position.iHighlighted, 47);
        choose(idStopHighlighting);
        EXPECT_EQ(view->position.iHighlighted, -2);
    });
}

// Prints the view's pages from the first to `lastPage` into a PostScript file.
bool printtofile(TipsView* view, const wxString& file, int lastPage) {
    wxPrintDialogData data;
    data.SetFromPage(1);
    data.SetToPage(lastPage);
    data.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
    data.GetPrintData().SetFilename(file);
    wxPostScriptPrinter printer(&data);
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    return printer.Print(nullptr, printout.get(), false);
}

wxString filetext(const wxString& file) {
    wxString text;
    wxFFile(file).ReadAll(&text, wxConvISO8859_1);
    return text;
}

wxString pdftext(const wxString& pdf) {
    const std::string text = pdf.ToStdString() + ".txt";
    EXPECT_EQ(runtool({"pdftotext", pdf.ToStdString(), text}).exitCode, 0);
    wxString read;
    wxFFile(text).ReadAll(&read);
    return read;
}

// The example's printed tickets: every ticket's header is read whole from the PDF; where the
// first page's ink lies.
InkShare printedtickets(const wxString& pdf) {
    EXPECT_TRUE(wxFileExists(pdf)) << pdf;
    const wxString text = pdftext(pdf);
    for (int ticket = 0; ticket < 5; ++ticket)
        EXPECT_NE(text.find(wxString::Format("Ticket No. %d of 5 (Line %d to %d of 50)", ticket + 1,
                                             12 * ticket + 1, std::min(12 * ticket + 12, 50))),
                  wxString::npos)
            << pdf << ": ticket " << ticket + 1;
    const wxFileName name(pdf);
    return printedshare(pdf, "printed_" + name.GetName());
}

// Every paper and orientation prints the tickets whole and legible, at one scale in both
// directions, and the preview shows the page as it is printed: through the toolkit's own print
// dialog to a PDF file, which poppler reads.
TEST(TicketView, EveryPaperPrintsTheTicketsAsThePreviewShowsThem) {
    ConfigFolder folder;
    GtkPrintToFile::PrintToFileOnly(folder);
    struct Paper {
        wxPaperSize id;
        wxPrintOrientation orientation;
        const char* name;
    };
    const Paper papers[] = {{wxPAPER_A4, wxPORTRAIT, "a4portrait"},
                            {wxPAPER_A4, wxLANDSCAPE, "a4landscape"},
                            {wxPAPER_A5, wxPORTRAIT, "a5portrait"},
                            {wxPAPER_A5, wxLANDSCAPE, "a5landscape"}};
    runapplication({}, [&] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        GtkPrintToFile print(folder);
        double aspect = 0;
        for (const Paper& paper : papers) {
            SCOPED_TRACE(paper.name);
            print.name = paper.name;
            print.paper = paper.id;
            print.orientation = paper.orientation;
            choose(wxID_PRINT);
            // Previews follow a change of paper once the print is done.
            settle();
            const InkShare printed = printedtickets(folder.Path(print.name + ".pdf"));
            EXPECT_LT(printed.right, 0.98) << "the tickets end inside the paper";
            EXPECT_LT(printed.bottom, 0.98);
            if (aspect == 0)
                aspect = printed.aspect;
            EXPECT_NEAR(printed.aspect, aspect, 0.03 * aspect);

            choose(wxID_PREVIEW);
            PreviewFrame* frame = doc->pPreviewFrame;
            ASSERT_NE(frame, nullptr);
            const InkShare shown = previewshare(frame, wxString("preview_") + paper.name);
            // The preview measures its texts in the screen's fonts at its own size, and the
            // toolkit places a printed page by the printer's margins: a few hundredths apart.
            EXPECT_NEAR(shown.left, printed.left, 0.04);
            EXPECT_NEAR(shown.top, printed.top, 0.04);
            EXPECT_NEAR(shown.right, printed.right, 0.04);
            EXPECT_NEAR(shown.bottom, printed.bottom, 0.04);
            EXPECT_NEAR(shown.aspect, aspect, 0.06 * aspect);
            // The preview's Print button prints the same pages.
            print.name = wxString("frompreview_") + paper.name;
            pressbutton(frame->GetControlBar(), wxID_PREVIEW_PRINT);
            settle();
            const InkShare again = printedtickets(folder.Path(print.name + ".pdf"));
            EXPECT_NEAR(again.left, printed.left, 0.01);
            EXPECT_NEAR(again.right, printed.right, 0.01);
            EXPECT_NEAR(again.bottom, printed.bottom, 0.01);
            frame->Close(true);
            settle();
        }
    });
}

// Two tickets of twelve matches fit an A4 page: five tickets print on three pages.
TEST(TicketView, PrintingToAPostScriptFileGivesOnePagePerTwoTickets) {
    ConfigFolder folder;
    const wxString file = folder.Path("tickets.ps");
    runapplication({}, [&file] {
        TipsView* view = viewof(openexample());
        ASSERT_EQ(view->layout.iTicketsPerPage, 2);
        EXPECT_TRUE(printtofile(view, file, 9999));
    });
    const wxString postscript = filetext(file);
    int pages = 0;
    for (size_t at = postscript.find("%%Page:"); at != wxString::npos;
         at = postscript.find("%%Page:", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3);
}

// The labels of the rows of correct tips are printed whole, and the preview shows them so; the
// canvas keeps them whole after the printing.
TEST(TicketView, PrintedTicketsShowTheCorrectTipsLabelsWhole) {
    ConfigFolder folder;
    const wxString file = folder.Path("tickets.ps");
    runapplication({}, [&file] {
        TipsDocument* doc = openexample();
        TipsView* view = viewof(doc);
        // The first match gets an interim result, as the input window gives it.
        doc->aMatches[0].iResult = tipHome;
        doc->aMatches[0].bInterim = true;
        doc->bCorrectTipsCounted = false;
        doc->BuildResultMasks();
        doc->CountCorrectTips();
        view->layout.bRemeasure = true;
        view->layout.iLabelWidth = -1;
        view->OnDraw(nullptr);
        ASSERT_TRUE(doc->bInterimTips);
        EXPECT_TRUE(printtofile(view, file, 1));
        view->OnDraw(nullptr);
        for (size_t row = 0; row < view->layout.astrCountLabels.size(); ++row)
            EXPECT_EQ(view->layout.astrCountLabels[row], astrSortCorrectSub[row]);
        choose(wxID_PREVIEW);
        ASSERT_NE(doc->pPreviewFrame, nullptr);
        doc->pPreviewFrame->GetControlBar()->GetPrintPreview()->RenderPage(1);
        savescreenshot(doc->pPreviewFrame, "ticketpreview");
    });
    const wxString postscript = filetext(file);
    for (const char* label : {"(Correct Tips incl. Interim Results)",
                              "(Potentially Correct Tips incl. Interim Results)"})
        EXPECT_NE(postscript.find(label), wxString::npos) << label;
}

TEST(TicketView, ThePrintoutCountsItsPagesByTheTicketsPerPage) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsView* view = viewof(openexample());
        std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
        int first = 0, last = 0, from = 0, to = 0;
        for (const auto& [perPage, pages] : {std::pair{2, 3}, std::pair{1, 5}, std::pair{5, 1}}) {
            view->layout.iTicketsPerPage = perPage;
            printout->GetPageInfo(&first, &last, &from, &to);
            EXPECT_EQ((std::array<int, 4>{first, last, from, to}),
                      (std::array<int, 4>{1, pages, 1, pages}));
            EXPECT_TRUE(printout->HasPage(pages));
            EXPECT_FALSE(printout->HasPage(pages + 1));
        }
        // On a ticket format every ticket gets a page of its own.
        wxGetApp().printingTickets = 1;
        printout->GetPageInfo(&first, &last, &from, &to);
        EXPECT_EQ(last, 5);
        wxGetApp().printingTickets = 0;
    });
}

TEST(TicketView, ThePreviewsCommandsStandInTheFileMenuWhileItIsOpen) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        choose(wxID_PREVIEW);
        PreviewFrame* preview = doc->pPreviewFrame;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetTitle(), "example.vrt: Print Preview");
        EXPECT_TRUE(g_frame->IsEnabled()) << "the preview disables no other window";

        wxMenu* file = g_frame->GetMenuBar()->GetMenu(0);
        size_t previewAt = 0;
        size_t commandsAt = 0;
        ASSERT_NE(file->FindChildItem(wxID_PREVIEW, &previewAt), nullptr);
        const wxMenuItem* commands = file->FindChildItem(ID_PREVIEW_COMMANDS, &commandsAt);
        ASSERT_NE(commands, nullptr);
        EXPECT_EQ(commandsAt, previewAt + 1);
        EXPECT_EQ(commands->GetItemLabelText(), "Print Preview (Commands)");

        // A live translation reaches the title.
        setnewtranslationsource([](const wxString& text) {
            return text == "Print Preview" ? wxString("Druckvorschau") : wxString();
        });
        wxGetApp().applytranslatorchanges();
        EXPECT_EQ(preview->GetTitle(), "example.vrt: Druckvorschau");
        setnewtranslationsource({});
        wxGetApp().applytranslatorchanges();
        EXPECT_EQ(preview->GetTitle(), "example.vrt: Print Preview");

        // The preview learns its pages when it shows the first one.
        wxPrintPreviewBase* shown = preview->GetControlBar()->GetPrintPreview();
        shown->RenderPage(1);
        EXPECT_EQ(shown->GetMaxPage(), 3);
        const int previous = ID_PREVIEW_FIRST + 1;
        const int next = ID_PREVIEW_FIRST + 2;
        EXPECT_FALSE(enabled(previous));
        EXPECT_TRUE(enabled(next));
        choose(next);
        EXPECT_EQ(shown->GetCurrentPage(), 2);
        choose(ID_PREVIEW_FIRST + 3);
        EXPECT_EQ(shown->GetCurrentPage(), 3);
        EXPECT_FALSE(enabled(next));
        EXPECT_TRUE(enabled(previous));
        choose(ID_PREVIEW_FIRST);
        EXPECT_EQ(shown->GetCurrentPage(), 1);
        const int zoom = shown->GetZoom();
        choose(ID_PREVIEW_ZOOM_IN);
        EXPECT_GT(shown->GetZoom(), zoom);

        // Another representation of the lines is previewed anew at the same zoom.
        const int zoomed = shown->GetZoom();
        choose(ID_COMPLETE_DISTRIBUTION);
        EXPECT_NE(preview->GetControlBar()->GetPrintPreview(), shown);
        EXPECT_EQ(preview->GetControlBar()->GetPrintPreview()->GetZoom(), zoomed);
        EXPECT_EQ(doc->pPreviewFrame, preview);

        preview->Close(true);
        EXPECT_EQ(doc->pPreviewFrame, nullptr);
        EXPECT_EQ(file->FindChildItem(ID_PREVIEW_COMMANDS), nullptr);

        // Closing the document closes its preview.
        choose(wxID_PREVIEW);
        ASSERT_NE(doc->pPreviewFrame, nullptr);
        choose(wxID_CLOSE);
        EXPECT_EQ(file->FindChildItem(ID_PREVIEW_COMMANDS), nullptr);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
    });
}

wxWindow* previewbutton(PreviewFrame* preview, int id) {
    for (wxWindow* child : preview->GetControlBar()->GetChildren())
        if (child->GetId() == id)
            return child;
    return nullptr;
}

// The item's state as the user finds it when opening its menu.
bool shownenabled(int id) {
    wxMenu* menu = nullptr;
    g_frame->GetMenuBar()->FindItem(id, &menu);
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
    open.SetEventObject(menu);
    g_frame->GetEventHandler()->ProcessEvent(open);
    return g_frame->GetMenuBar()->IsEnabled(id);
}

// The preview opens at least at the size it asks for and wide enough for its control bar, whose
// buttons the toolkit lays out without complaint.
TEST(TicketView, ThePreviewOpensWideEnoughForItsControls) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ToolkitWarnings warnings;
        choose(wxID_PREVIEW);
        PreviewFrame* preview = doc->pPreviewFrame;
        ASSERT_NE(preview, nullptr);
        settledpicture(preview);
        EXPECT_GE(preview->GetSize().x, 600);
        EXPECT_GE(preview->GetSize().y, 650);
        const wxPreviewControlBar* controls = preview->GetControlBar();
        EXPECT_GE(controls->GetSize().x, controls->GetBestSize().x);
        EXPECT_EQ(warnings.Take(), std::vector<std::string>{});
    });
}

// Without a window manager no window becomes active when the preview closes; the document's
// commands stay usable in the menus and on the toolbar alike.
TEST(TicketView, ClosingThePreviewLeavesTheDocumentsCommandsUsable) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        choose(wxID_PREVIEW);
        ASSERT_NE(doc->pPreviewFrame, nullptr);
        click(previewbutton(doc->pPreviewFrame, wxID_PREVIEW_CLOSE));
        ASSERT_EQ(doc->pPreviewFrame, nullptr);
        const wxToolBar* tools = g_frame->GetToolBar();
        for (const int id :
             {int(wxID_PRINT), int(wxID_PREVIEW), ID_INPUT, ID_CALCULATE, int(idNextTicket)}) {
            EXPECT_TRUE(tools->GetToolEnabled(id)) << id;
            EXPECT_TRUE(shownenabled(id)) << id;
        }
        for (size_t position = 0; position < tools->GetToolsCount(); ++position) {
            const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(position));
            if (!tool->IsSeparator()) {
                EXPECT_EQ(tool->IsEnabled(), shownenabled(tool->GetId())) << tool->GetId();
            }
        }
    });
}

// A run of columns, first to last, in which two pictures differ.
struct ColumnRun {
    int first;
    int last;
};

int colourdistance(const wxImage& image, int x, int y, const wxColour& colour) {
    return std::abs(image.GetRed(x, y) - colour.Red()) +
           std::abs(image.GetGreen(x, y) - colour.Green()) +
           std::abs(image.GetBlue(x, y) - colour.Blue());
}

// Runs closer together than a tool's padding are one.
std::vector<ColumnRun> changedruns(const wxImage& before, const wxImage& after) {
    std::vector<ColumnRun> runs;
    for (int x = 0; x < before.GetWidth(); ++x) {
        bool changed = false;
        for (int y = 0; y < before.GetHeight() && !changed; ++y)
            changed = colourdistance(after, x, y,
                                     wxColour(before.GetRed(x, y), before.GetGreen(x, y),
                                              before.GetBlue(x, y))) != 0;
        if (!changed)
            continue;
        if (!runs.empty() && x - runs.back().last <= 4)
            runs.back().last = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The pixels of the run that stand out clearly from the toolbar's background.
int inked(const wxImage& image, const ColumnRun& run) {
    const wxColour background(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
    int count = 0;
    for (int x = run.first; x <= run.last; ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            count += colourdistance(image, x, y, background) > 150 ? 1 : 0;
    return count;
}

bool samebitmap(const wxBitmap& a, const wxBitmap& b) {
    const wxImage first = a.ConvertToImage();
    const wxImage second = b.ConvertToImage();
    return first.GetSize() == second.GetSize() &&
           std::equal(first.GetData(), first.GetData() + first.GetWidth() * first.GetHeight() * 3,
                      second.GetData());
}

// Every tool brings a picture of its own for its disabled state, whatever the desktop's theme
// does with disabled tools; each enabled tool changes its look when the lock disables it, and
// the ticket and line navigation tools stand out while they are enabled.
TEST(TicketView, EveryToolLooksDisabledWhenItIs) {
    ConfigFolder folder;
    runapplication({}, [] {
        openexample();
        auto* tools = dynamic_cast<CmnToolBar*>(g_frame->GetToolBar());
        ASSERT_NE(tools, nullptr);
        const wxImage enabledLook = settledpicture(tools);
        std::vector<int> enabledTools;
        for (size_t position = 0; position < tools->GetToolsCount(); ++position) {
            const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(position));
            if (tool->IsSeparator())
                continue;
            const wxBitmap disabled = tool->GetDisabledBitmap();
            EXPECT_TRUE(disabled.IsOk() && !samebitmap(tool->GetNormalBitmap(), disabled))
                << tool->GetId();
            if (tool->IsEnabled())
                enabledTools.push_back(tool->GetId());
        }
        tools->Neutralize(true);
        const wxImage disabledLook = settledpicture(tools);
        tools->Neutralize(false);
        const std::vector<ColumnRun> runs = changedruns(enabledLook, disabledLook);
        ASSERT_EQ(runs.size(), enabledTools.size());
        const std::set<int> navigation{idNextTicket,  idPreviousTicket, idLastTicket,
                                       idFirstTicket, idNextLine,       idPreviousLine};
        int navigationTools = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            if (navigation.count(enabledTools[i]) == 0)
                continue;
            ++navigationTools;
            const int enabledInk = inked(enabledLook, runs[i]);
            EXPECT_GE(enabledInk, 60) << enabledTools[i];
            EXPECT_LE(2 * inked(disabledLook, runs[i]), enabledInk) << enabledTools[i];
        }
        EXPECT_EQ(navigationTools, 6);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
