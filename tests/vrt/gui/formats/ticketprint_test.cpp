// Printing a document's tickets on a ticket format under Xvfb: through the toolkit's PostScript
// printer to a file, read back with Debian's ghostscript (ps2pdf) and poppler (pdftotext,
// pdftoppm); the checks and questions before a print, the extra marks print dialog, the test
// page of a format, the format document's saving and loading, and the print settings that a
// print leaves for the next one and for the print preview.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/generic/printps.h>
#include <wx/generic/prntdlgg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>

#include "cmn/core/cmnids.h"
#include "cmn/core/cmnstream.h"
#include "cmn/gui/document/previewframe.h"
#include "tests/filesizelimit.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/gtkprint.h"
#include "tests/gui/pageink.h"
#include "tests/gui/uiactions.h"
#include "tests/specialfiles.h"
#include "tests/wxprint.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"
#include "vrt/gui/formats/extramarksprintdlg.h"
#include "vrt/gui/formats/ticketformatdoc.h"
#include "vrt/gui/formats/ticketformatprintout.h"
#include "vrt/model/formats/vrxpaint.h"

namespace {

// Opens the program's example and returns the first view of the document that is then current. The
// result is null when the current document is no TipsDocument, so a caller that uses the view
// should assert on it first.
TipsView* openexampleview() {
    manager()->OpenExample();
    auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
    return doc ? dynamic_cast<TipsView*>(doc->GetFirstView()) : nullptr;
}

// The ASSERT macros leave just the function they stand in, with a plain return, so this helper
// must return void, and a test goes on after a failure here. The stream is closed when the
// function returns, so the file is complete before a caller selects or opens it.
void writeformat(const TicketFormatModel& format, const wxString& path) {
    wxFileOutputStream out(path);
    ASSERT_EQ(format.Write(out), 0);
}

// Prints go to `file` through the toolkit's PostScript printer, whose print dialog is answered
// with all pages, printing to the file, and OK; `offered` records the settings each print dialog
// opened with. Message boxes are recorded and answered from `answers` (OK when none is left); the
// extra marks print dialog shows, `onMarks` works in it and gives the code it ends with.
class PrintAnswers : public wxModalDialogHook {
public:
    // The native factory of the toolkit makes its generic print dialog appear instead of GTK's,
    // which is what Enter looks for. SetPrintFactory takes ownership of the new factory and
    // deletes the one before. The setting is global and stays after this object is gone; only the
    // hook is undone by the destructor.
    explicit PrintAnswers(const wxString& file) : m_file(file) {
        wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
        Register();
    }
    // The toolkit keeps a plain pointer to each registered hook, so the object must take itself
    // off before its memory goes.
    ~PrintAnswers() override { Unregister(); }

    std::vector<wxString> messages;
    std::deque<int> answers;
    std::vector<wxPrintDialogData> offered;
    // The orientation chosen in the print dialogs; none keeps the offered one.
    std::optional<wxPrintOrientation> orientation;
    int printDialogs = 0;
    int marksDialogs = 0;
    std::function<int(ExtraMarksPrintDialog&)> onMarks = [](ExtraMarksPrintDialog&) { return 1; };

protected:
    // Called before a modal dialog is shown. Any result but wxID_NONE becomes the result of
    // ShowModal, and the dialog does not appear; wxID_NONE lets it run as usual. The print dialog
    // and message boxes are thus answered without a window, while the extra marks dialog is handed
    // to m_onScreen.
    int Enter(wxDialog* dialog) override {
        if (auto* print = dynamic_cast<wxGenericPrintDialog*>(dialog)) {
            ++printDialogs;
            // A reference to the dialog's own data: what is changed here is what the program reads
            // from the dialog after its OK.
            wxPrintDialogData& data = print->GetPrintDialogData();
            // The copy must be taken before the changes below, or the tests would see this hook's
            // answers instead of what the program offered. That is how a test can set
            // `orientation` to portrait and still find landscape in `offered`.
            offered.push_back(data);
            data.SetFromPage(1);
            // Merely an upper limit: printing ends at the first page the printout doesn't have, so
            // a print of five tickets with the range 1 to 9999 gives five pages.
            data.SetToPage(9999);
            data.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
            data.GetPrintData().SetFilename(m_file);
            if (orientation)
                data.GetPrintData().SetOrientation(*orientation);
            return wxID_OK;
        }
        if (auto* marks = dynamic_cast<ExtraMarksPrintDialog*>(dialog)) {
            if (marks != m_shown)
                ++marksDialogs;
            // The dialog ends with the code that onMarks returns, after onMarks has worked on its
            // controls. With 1, the default, the print goes on to the print dialog; with -1 it is
            // cancelled and no print dialog follows.
            return m_onScreen.Run(*marks, [this, marks] { marks->EndModal(onMarks(*marks)); });
        }
        // This cast comes last and takes message boxes of any kind. A dialog that fits none of the
        // three casts is left to run by itself, which would wait for a user.
        auto* message = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!message)
            return wxID_NONE;
        messages.push_back(message->GetMessage());
        if (answers.empty())
            return wxID_OK;
        // Answers are used up from the front, one for each message box. With {wxID_NO} the first
        // box gets No and the second OK, so a test that prints twice queues just the answers that
        // differ from OK.
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The toolkit calls this for a dialog that was really let run, not for one that Enter answered
    // with a code of its own.
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    wxString m_file;
    OnScreenAnswers m_onScreen;
    wxDialog* m_shown = nullptr;
};

// What poppler reads from the printed file.
struct Word {
    // Counted from 1, as the number of page tags met before the word.
    int page;
    // In points, 72 an inch, from the top left corner of the page, with y growing downwards as
    // pdftotext writes them.
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// Gives the status of the shell, 0 when the command succeeded. Callers put paths in single quotes
// so that spaces in them don't split the arguments.
int run(const std::string& command) {
    return std::system(command.c_str());
}

// Lets pdftotext write the words with their boxes to an HTML file beside the PDF, then scans that
// text once from front to back. A page tag raises the counter and a word tag takes the counter's
// present value, so the words come in page order and a page without words still counts in `pages`.
std::vector<Word> pdfwords(const std::string& pdf, int* pages) {
    const std::string html = pdf + ".html";
    EXPECT_EQ(run("pdftotext -bbox '" + pdf + "' '" + html + "'"), 0);
    wxString text;
    wxFFile(html).ReadAll(&text);
    std::vector<Word> words;
    *pages = 0;
    const std::string all = text.ToStdString();
    const std::string page = "<page ", word = "<word ";
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (all.compare(at, page.size(), page) == 0) {
            ++*pages;
            continue;
        }
        if (all.compare(at, word.size(), word) != 0)
            continue;
        Word found{*pages, 0, 0, 0, 0, ""};
        // %n stores how many characters were read up to the end of the tag, and only when the
        // whole pattern matched. Otherwise `end` stays 0, the text then starts at the tag's own
        // '<', and the word is recorded with an empty text.
        int end = 0;
        std::sscanf(all.c_str() + at,
                    "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &found.xMin,
                    &found.yMin, &found.xMax, &found.yMax, &end);
        const std::size_t textStart = at + std::size_t(end);
        // The text reaches to the '<' of the closing tag and is taken as it stands in the HTML, so
        // a character written there as an entity, such as an ampersand, is not turned back.
        found.text = all.substr(textStart, all.find('<', textStart) - textStart);
        words.push_back(found);
    }
    return words;
}

// Converts the printed PostScript to a PDF named after it with ".pdf" added, and reads that. The
// PDF stays there for printedpage, which doesn't convert anything itself, so this function must
// run first for each new print.
std::vector<Word> printedwords(const wxString& postscript, int* pages) {
    const std::string ps = postscript.ToStdString();
    EXPECT_EQ(run("ps2pdf '" + ps + "' '" + ps + ".pdf'"), 0);
    return pdfwords(ps + ".pdf", pages);
}

// Page `page` of the printed file as the paper shows it, in grey, 96 pixels an inch.
struct GreyPage {
    int width = 0;
    int height = 0;
    // One byte a pixel, row after row from the top without padding: the pixel (x, y) is at y *
    // width + x. 0 is black and 255 white.
    std::vector<unsigned char> pixels;

    // False for the empty page that printedpage returns when it can't read the picture's header.
    bool IsOk() const { return width > 0 && height > 0; }
    // Dark pixels in a square of 5 around the point.
    int DarkAround(int x, int y) const {
        // At most 25. Points beyond the edge are skipped, so a place off the page gives 0 rather
        // than reading outside the pixels; a count of 0 alone therefore doesn't show that the
        // place is on the page.
        int dark = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height &&
                    pixels[std::size_t((y + dy) * width + x + dx)] < 128)
                    ++dark;
        return dark;
    }
};

// Draws one page, counted from 1, of the PDF that printedwords left beside the PostScript file.
// With -singlefile the picture's name carries no page number, so each call overwrites the picture
// of the call before.
GreyPage printedpage(const wxString& postscript, int page) {
    const std::string ps = postscript.ToStdString();
    const std::string prefix = ps + ".page";
    EXPECT_EQ(run("pdftoppm -r 96 -gray -f " + std::to_string(page) + " -l " +
                  std::to_string(page) + " -singlefile '" + ps + ".pdf' '" + prefix + "'"),
              0);
    GreyPage grey;
    std::ifstream in(prefix + ".pgm", std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> grey.width >> grey.height >> maximum;
    // Exactly one whitespace character stands between the header and the pixels. Skipping
    // whitespace in general could swallow first pixels whose values happen to be those of a space
    // or a line break.
    in.get();
    // A file that could not be opened leaves `magic` empty and ends here too. P5 with the maximum
    // 255 is the binary grey form with one byte a pixel, which the size and the read below rely
    // on.
    if (magic != "P5" || maximum != 255)
        return {};
    grey.pixels.resize(std::size_t(grey.width * grey.height));
    in.read(reinterpret_cast<char*>(grey.pixels.data()), std::streamsize(grey.pixels.size()));
    return grey;
}

// Turns the ticket number on at 30.00 mm from the left and 10.00 mm from the top, as lengths are
// in hundredths of a millimetre. The test that looks for the printed number repeats the point
// {3000, 1000}, so both must change together.
void shownumbers(TicketFormatModel& format) {
    format.numbering.print = 1;
    format.numbering.left = 3000;
    format.numbering.top = 1000;
}

// The example's 50 lines at 12 a ticket: five tickets, a page each, each with its number, and
// the X of every tip where the format puts it.
// The file dialog of Select Format: where it opens, and the file it shows chosen there.
class FormatChooser : public wxModalDialogHook {
public:
    FormatChooser() { Register(); }
    ~FormatChooser() override { Unregister(); }

    wxString directory;
    wxString file;

protected:
    int Enter(wxDialog* dialog) override {
        auto* chooser = dynamic_cast<wxFileDialog*>(dialog);
        if (!chooser)
            return wxID_NONE;
        // An empty `directory` marks the first file dialog. What it proposes is recorded once, and
        // a later dialog would be answered with the same file.
        if (directory.empty()) {
            directory = chooser->GetDirectory();
            file = chooser->GetFilename();
        }
        // Chooses the file that the dialog itself proposed, so the test follows the program's own
        // suggestion and compares it with the expected path afterwards.
        return m_onScreen.File(*chooser, directory + "/" + file);
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    OnScreenAnswers m_onScreen;
};

// Before any format is chosen, Select Format opens on the example format that the program
// brings, and the example document's five tickets print on it at once, with its extra marks.
TEST(TicketPrint, SelectFormatOffersTheBroughtExampleThatPrintsTheExample) {
    ConfigFolder folder;
    const wxString ps = folder.Path("tickets.ps");
    runapplication({}, [&] {
        TipsView* view = openexampleview();
        ASSERT_NE(view, nullptr);
        {
            // The block ends this hook before the print starts, so that PrintAnswers alone handles
            // the dialogs of the print.
            FormatChooser chooser;
            choose(ID_SELECT_TICKET_FORMAT);
            EXPECT_EQ(chooser.directory, wxGetApp().GetDataDir() + "/formats");
            EXPECT_EQ(chooser.file, "example.vrx");
        }
        EXPECT_EQ(wxGetApp().Calculator().strTicketFormat,
                  wxGetApp().GetDataDir() + "/formats/example.vrx");
        PrintAnswers answers(ps);
        choose(ID_PRINT_TICKETS);
        EXPECT_EQ(answers.messages, std::vector<wxString>{});
        EXPECT_EQ(answers.marksDialogs, 1);
        EXPECT_EQ(answers.printDialogs, 1);
        EXPECT_EQ(wxGetApp().printFormat->maxLines, 12);
    });
    int pages = 0;
    printedwords(ps, &pages);
    // 50 lines at 12 a ticket: four tickets take 48 lines, and the fifth takes the last 2.
    EXPECT_EQ(pages, 5);
}

TEST(TicketPrint, TheExampleIsPrintedOnAFormatOnePagePerTicket) {
    ConfigFolder folder;
    const wxString ps = folder.Path("tickets.ps");
    TicketFormatModel format;
    shownumbers(format);
    // Filled while the application runs, since the document and the display's resolution are at
    // hand only there, and compared with the paper after it has ended.
    std::vector<FormatPoint> firstTips;
    double ppi = 0;
    runapplication({}, [&] {
        writeformat(format, folder.Path("ticket.vrx"));
        wxGetApp().Calculator().strTicketFormat = folder.Path("ticket.vrx");
        TipsView* view = openexampleview();
        ASSERT_NE(view, nullptr);
        const auto* doc = dynamic_cast<const TipsDocument*>(view->GetDocument());
        PrintAnswers answers(ps);
        choose(ID_PRINT_TICKETS);
        EXPECT_EQ(answers.printDialogs, 1);
        EXPECT_EQ(answers.marksDialogs, 0) << "a format without extra marks asks for none";
        EXPECT_EQ(answers.messages, std::vector<wxString>{});
        EXPECT_EQ(wxGetApp().printingTickets, 0);
        EXPECT_EQ(view->printExtraMarks, nullptr);
        EXPECT_TRUE(logtext().Contains("opened for printing"));
        ASSERT_NE(wxGetApp().printFormat, nullptr) << "kept for the next print";
        // The expected place of each X is worked out from the document and not from the print: the
        // tip gives the box by way of aiTipsOrder, boxcentre gives that box's middle in the
        // format's units, and devicepoint turns it into display pixels. The twelve points belong
        // to the first ticket, which is page 1.
        const PrintedLines lines{*doc, true, 12, 50, 12};
        for (int row = 0; row < 12; ++row)
            firstTips.push_back(devicepoint(
                format, boxcentre(format, row, 0, aiTipsOrder[0][std::size_t(lines.Tip(row, 0))])));
        ppi = wxGetDisplayPPI().x;
    });
    int pages = 0;
    const std::vector<Word> words = printedwords(ps, &pages);
    ASSERT_EQ(pages, 5);
    // One word a page, the ticket's number, is what lets the loop below take words[page - 1] as
    // the word of that page.
    ASSERT_EQ(words.size(), 5u);
    for (int page = 1; page <= 5; ++page) {
        EXPECT_EQ(words[std::size_t(page - 1)].text, wxString::Format("%d/5", page).ToStdString());
        EXPECT_EQ(words[std::size_t(page - 1)].page, page);
    }
    // The number's corner, in points.
    const FormatPoint number = devicepoint(format, {3000, 1000});
    // Device pixels become points by 72 / ppi: at 96 pixels an inch, 96 pixels are 72 points. The
    // tolerance of 3 points is about 1 mm, the 4 points for the height about 1.4 mm.
    EXPECT_NEAR(words[0].xMin, number.x * 72.0 / ppi, 3.0);
    EXPECT_NEAR(words[0].yMin, number.y * 72.0 / ppi, 4.0);

    const GreyPage first = printedpage(ps, 1);
    ASSERT_TRUE(first.IsOk());
    // From display pixels to the pixels of printedpage, which draws at 96 an inch. On a display of
    // 96 the factor is 1, on one of 192 it is 0.5.
    const double scale = 96.0 / ppi;
    for (const FormatPoint& tip : firstTips) {
        const int x = int(tip.x * scale + 0.5), y = int(tip.y * scale + 0.5);
        // An X is made of thin lines, so 3 dark pixels of the 25 about its centre are enough; a
        // point off by a whole box would find paper.
        EXPECT_GE(first.DarkAround(x, y), 3) << x << "," << y;
    }
    // Nothing beyond the format.
    const FormatExtent extent = formatextent(format);
    // 5 mm to the right of the format's edge, at half its height.
    const FormatPoint outside = devicepoint(format, {extent.width + 500, extent.height / 2});
    EXPECT_EQ(first.DarkAround(int(outside.x * scale), int(outside.y * scale)), 0);
}

// The print dialog opens with the settings chosen in it for the last print.
TEST(Print, TheSettingsChosenLastAreOfferedAgain) {
    ConfigFolder folder;
    folder.Write("lines.txt", "1X2\r\n2X1\r\n");
    const wxString ps = folder.Path("lines.ps");
    runapplication({}, [&] {
        ASSERT_EQ(manager()->ImportTextFile(folder.Path("lines.txt"), 0), 0);
        PrintAnswers answers(ps);
        choose(wxID_PRINT);
        EXPECT_TRUE(wxFileExists(ps));
        choose(wxID_PRINT);
        ASSERT_EQ(answers.offered.size(), 2u);
        // The first dialog must not know the file yet. Otherwise finding it in the second would
        // not show that the settings were carried over from the print between them.
        EXPECT_NE(answers.offered[0].GetPrintData().GetFilename(), ps);
        EXPECT_EQ(answers.offered[1].GetPrintData().GetPrintMode(), wxPRINT_MODE_FILE);
        EXPECT_EQ(answers.offered[1].GetPrintData().GetFilename(), ps);
        EXPECT_EQ(answers.messages, std::vector<wxString>{});
    });
}

// The pages of the shown preview, which learns them when it shows the first one, and whether they
// are wider than high.
struct PreviewPages {
    int count = 0;
    bool landscape = false;
};

// Returns the page count and the shape of the page. The first page is rendered before anything is
// asked, as the count is not known earlier; the shape comes from the printout that the preview
// draws.
PreviewPages previewpages(PreviewFrame* frame) {
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    preview->RenderPage(1);
    int width = 0;
    int height = 0;
    preview->GetPrintout()->GetPageSizePixels(&width, &height);
    return {preview->GetMaxPage(), width > height};
}

// The preview shows what the next print prints: after a print in landscape it shows the printed
// pages in landscape. Its Print button offers the choices of the last print, and what is chosen
// there is what the next print and the open preview take.
TEST(Print, ThePreviewShowsWhatTheNextPrintPrints) {
    ConfigFolder folder;
    const wxString ps = folder.Path("landscape.ps");
    runapplication({}, [&] {
        TipsView* view = openexampleview();
        ASSERT_NE(view, nullptr);
        auto* doc = dynamic_cast<TipsDocument*>(view->GetDocument());
        PrintAnswers answers(ps);
        answers.orientation = wxLANDSCAPE;
        choose(wxID_PRINT);
        int printed = 0;
        // Also makes the PDF that printedpage reads two lines further on.
        printedwords(ps, &printed);
        EXPECT_EQ(printed, 3);
        const GreyPage paper = printedpage(ps, 1);
        EXPECT_GT(paper.width, paper.height) << "printed in landscape";

        choose(wxID_PREVIEW);
        PreviewFrame* frame = doc->pPreviewFrame;
        ASSERT_NE(frame, nullptr);
        PreviewPages shown = previewpages(frame);
        EXPECT_EQ(shown.count, printed);
        EXPECT_TRUE(shown.landscape);

        answers.orientation = wxPORTRAIT;
        // With the first print's file gone, finding the file again below proves that the preview's
        // Print button printed.
        wxRemoveFile(ps);
        pressbutton(frame->GetControlBar(), wxID_PREVIEW_PRINT);
        ASSERT_EQ(answers.offered.size(), 2u);
        const wxPrintData& offered = answers.offered[1].GetPrintData();
        // Landscape comes from the first print, although portrait is already set as the answer:
        // `offered` holds the data as they were before the hook changed them.
        EXPECT_EQ(offered.GetOrientation(), wxLANDSCAPE);
        EXPECT_EQ(offered.GetPrintMode(), wxPRINT_MODE_FILE);
        EXPECT_EQ(offered.GetFilename(), ps);
        EXPECT_TRUE(wxFileExists(ps));
        // The open preview follows the choice made in its print dialog.
        settle();
        // The preview keeps its frame and changes what it shows, so the pointer taken before the
        // print still holds. The events are settled first, since the preview may be drawn anew
        // only after the print has returned.
        ASSERT_EQ(doc->pPreviewFrame, frame);
        shown = previewpages(frame);
        EXPECT_EQ(shown.count, 3);
        EXPECT_FALSE(shown.landscape);

        // With no orientation set, the hook leaves the offered one alone, and the third dialog
        // shows what was chosen in the preview's print.
        answers.orientation.reset();
        choose(wxID_PRINT);
        ASSERT_EQ(answers.offered.size(), 3u);
        EXPECT_EQ(answers.offered[2].GetPrintData().GetOrientation(), wxPORTRAIT);
        EXPECT_EQ(answers.messages, std::vector<wxString>{});
    });
}

TEST(TicketPrint, AFormatTooSmallIsRefusedAndAnUnreadableOneUnselected) {
    ConfigFolder folder;
    runapplication({}, [&] {
        TicketFormatModel format;
        // One match fewer than the example needs: with 12, as set further down, the matches fit.
        // The refusal comes before the print dialog, so no dialog is counted.
        format.maxMatches = 11;
        writeformat(format, folder.Path("small.vrx"));
        wxGetApp().Calculator().strTicketFormat = folder.Path("small.vrx");
        TipsView* view = openexampleview();
        ASSERT_NE(view, nullptr);
        PrintAnswers answers(folder.Path("none.ps"));
        choose(ID_PRINT_TICKETS);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].StartsWith("The ticket can't be printed:"));
        EXPECT_EQ(answers.printDialogs, 0);

        // Fewer lines per ticket than all the lines: both are counted.
        format.maxMatches = 12;
        format.maxLines = 10;
        writeformat(format, folder.Path("narrow.vrx"));
        wxGetApp().Calculator().strTicketFormat = folder.Path("narrow.vrx");
        // A format that was read is kept for the next print. It must be dropped here, or the next
        // print could go on with the format of the file selected before.
        wxGetApp().DiscardPrintFormat();
        choose(ID_PRINT_TICKETS);
        EXPECT_EQ(answers.messages.size(), 2u);
        EXPECT_EQ(answers.printDialogs, 0);

        folder.Write("broken.vrx", "Vrt\x4b\x08");
        wxGetApp().Calculator().strTicketFormat = folder.Path("broken.vrx");
        wxGetApp().DiscardPrintFormat();
        choose(ID_PRINT_TICKETS);
        // The toolkit's log collects its messages and shows them in a box when it is flushed.
        // Without this call the box for the unreadable file might not have reached the hook yet.
        wxLog::FlushActive();
        ASSERT_EQ(answers.messages.size(), 3u);
        EXPECT_EQ(answers.messages[2], wxString::Format("File %s is not a Ticketformat-File!",
                                                        folder.Path("broken.vrx")));
        // An unreadable file is unselected, and with no format selected the menu command is
        // disabled. A format that is merely too small gives a message, too, but its case above
        // checks no such change.
        EXPECT_EQ(wxGetApp().Calculator().strTicketFormat, "");
        EXPECT_EQ(wxGetApp().printFormat, nullptr);
        EXPECT_FALSE(enabled(ID_PRINT_TICKETS));
        EXPECT_FALSE(wxFileExists(folder.Path("none.ps")));
    });
}

TEST(TicketPrint, RemovedLinesShownAreConfirmedFirst) {
    ConfigFolder folder;
    runapplication({}, [&] {
        writeformat(TicketFormatModel{}, folder.Path("ticket.vrx"));
        wxGetApp().Calculator().strTicketFormat = folder.Path("ticket.vrx");
        TipsView* view = openexampleview();
        auto* doc = dynamic_cast<TipsDocument*>(view->GetDocument());
        doc->apLines[3]->cDecimation = 1;
        // The mark on the line is set directly in the data, so the orders of the kept lines have
        // to be rebuilt for the document to agree with it.
        doc->RebuildKeptLineOrders();
        view->bHideRemoved = false;
        PrintAnswers answers(folder.Path("none.ps"));
        // One No for the question of the first print. The second print asks nothing, and a
        // question there would be answered with OK.
        answers.answers = {wxID_NO};
        choose(ID_PRINT_TICKETS);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].StartsWith("The distribution was reduced,"));
        EXPECT_EQ(answers.printDialogs, 0);
        view->bHideRemoved = true;
        choose(ID_PRINT_TICKETS);
        EXPECT_EQ(answers.messages.size(), 1u) << "hidden removed lines are not asked for";
        EXPECT_EQ(answers.printDialogs, 1);
    });
}

// The chosen marks reach the printed tickets; a cancelled dialog prints nothing.
TEST(TicketPrint, TheMarksChosenPerTicketArePrinted) {
    ConfigFolder folder;
    const wxString ps = folder.Path("marks.ps");
    TicketFormatModel format;
    // The group and its marks are made with a pointer to the format they belong to, so the format
    // must live as long as they do.
    format.groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
    for (const int top : {600, 1200}) {
        format.groups[0]->marks.push_back(std::make_unique<ExtraMark>(&format));
        format.groups[0]->marks.back()->left = 17000;
        format.groups[0]->marks.back()->top = top;
    }
    double ppi = 0;
    runapplication({}, [&] {
        writeformat(format, folder.Path("ticket.vrx"));
        wxGetApp().Calculator().strTicketFormat = folder.Path("ticket.vrx");
        TipsView* view = openexampleview();
        PrintAnswers answers(ps);
        answers.onMarks = [](ExtraMarksPrintDialog&) { return -1; };
        choose(ID_PRINT_TICKETS);
        EXPECT_EQ(answers.marksDialogs, 1);
        EXPECT_EQ(answers.printDialogs, 0);
        // Mark 2 on ticket 2 alone: the cell of row 2, column 2 of five.
        answers.onMarks = [view](ExtraMarksPrintDialog& dialog) {
            // The cells' ids start at 24 and run row by row, with a column for each of the five
            // tickets. Row 1 and column 1, counted from 0, give 24 + 5 + 1 = 30.
            auto* cell = dynamic_cast<wxCheckBox*>(dialog.FindWindow(24 + 5 + 1));
            // Setting the value from code sends no event, so the dialog would not learn of the
            // tick. The event built below tells it, as a user's click would.
            cell->SetValue(true);
            wxCommandEvent tick(wxEVT_CHECKBOX, cell->GetId());
            tick.SetInt(1);
            tick.SetEventObject(cell);
            cell->GetEventHandler()->ProcessEvent(tick);
            // While the dialog is open the view holds no choice yet. Together with the check after
            // the print this shows that the choice exists only between the end of the dialog and
            // the end of the print.
            EXPECT_EQ(view->printExtraMarks, nullptr);
            return 1;
        };
        choose(ID_PRINT_TICKETS);
        EXPECT_EQ(answers.printDialogs, 1);
        EXPECT_EQ(view->printExtraMarks, nullptr) << "the choice ends with the print";
        ppi = wxGetDisplayPPI().x;
    });
    int pages = 0;
    printedwords(ps, &pages);
    ASSERT_EQ(pages, 5);
    const double scale = 96.0 / ppi;
    // Page 2 and its two neighbours suffice to see a mark that lands on the wrong ticket. The
    // first mark must be missing on the three pages, the second must show on page 2 alone.
    for (int page = 1; page <= 3; ++page) {
        const GreyPage image = printedpage(ps, page);
        const FormatPoint first = devicepoint(format, {17000, 600});
        const FormatPoint second = devicepoint(format, {17000, 1200});
        EXPECT_EQ(image.DarkAround(int(first.x * scale), int(first.y * scale)) > 0, false) << page;
        // Both sides are truth values: any ink at the place must agree with the page being the
        // second one.
        EXPECT_EQ(image.DarkAround(int(second.x * scale), int(second.y * scale)) > 0, page == 2)
            << page;
    }
}

// The translation test runs through every message on the example format and prints nothing.
TEST(TicketPrint, ATranslationTestShowsEveryMessageAndPrintsNothing) {
    ConfigFolder folder;
    runapplication({}, [&] {
        openexampleview();
        wxGetApp().m_bTranslationTest = true;
        PrintAnswers answers(folder.Path("none.ps"));
        int columns = 0;
        answers.onMarks = [&columns](ExtraMarksPrintDialog& dialog) {
            auto* next = dialog.FindWindow(7);
            // Used as a flag: 1 when the dialog has the button with id 7, which turns to the next
            // tickets. That button tells that there are more tickets than one page of columns can
            // show.
            columns = next ? 1 : 0;
            return 1;
        };
        choose(ID_PRINT_TICKETS);
        wxGetApp().m_bTranslationTest = false;
        ASSERT_EQ(answers.messages.size(), 2u);
        EXPECT_TRUE(answers.messages[0].StartsWith("The ticket can't be printed:"));
        EXPECT_TRUE(answers.messages[1].StartsWith("The distribution was reduced,"));
        EXPECT_EQ(answers.marksDialogs, 1);
        EXPECT_EQ(columns, 1) << "25 tickets page their columns";
        EXPECT_EQ(answers.printDialogs, 0);
        EXPECT_EQ(wxGetApp().printingTickets, 0);
        EXPECT_EQ(wxGetApp().printFormat, nullptr);
    });
}

// Adds a mark to the end of the group and returns it for further settings. The group owns the
// mark; the pointer stays valid when more marks are added, since the vector moves its unique_ptrs
// and not the marks.
ExtraMark* addmark(ExtraMarkGroup& group, const wxString& name) {
    group.marks.push_back(std::make_unique<ExtraMark>(group.owner));
    group.marks.back()->name = name;
    return group.marks.back().get();
}

// Hands the event directly to the button's handlers. They have finished when this returns, so a
// test can check the result on the next line without settling events.
void clickbutton(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Sets the box and then sends the event that a click would cause, since SetValue itself sends
// none. The event carries the new state, as a real one does, for handlers that read it there.
void tick(wxWindow* window, bool value) {
    auto* box = dynamic_cast<wxCheckBox*>(window);
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(value ? 1 : 0);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

bool ticked(wxWindow* window) {
    return dynamic_cast<wxCheckBox*>(window)->GetValue();
}

// 45 tickets page by 20 columns, 16 marks by 15 rows.
TEST(ExtraMarksPrintDialog, PagesThroughTicketsAndMarks) {
    ConfigFolder folder;
    runapplication({}, [] {
        TicketFormatModel format;
        ArrayOfEMGs groups;
        groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
        groups[0]->name = "Many";
        for (int i = 1; i <= 16; ++i)
            addmark(*groups[0], wxString::Format("mark %d", i))->defaultValue = i == 16;
        // Shown without a modal loop, so the test keeps control and works the buttons itself. A
        // toolkit window is deleted through Destroy, not with delete.
        auto* dialog = new ExtraMarksPrintDialog("Extra Marks", g_frame, groups, 45, nullptr, false,
                                                 wxDefaultPosition);
        dialog->Show();
        settle();
        wxWindow* next = dialog->FindWindow(7);
        wxWindow* previous = dialog->FindWindow(6);
        wxWindow* down = dialog->FindWindow(5);
        ASSERT_NE(next, nullptr);
        ASSERT_NE(down, nullptr);
        EXPECT_FALSE(previous->IsEnabled());
        // 45 tickets at 20 a page are 1 to 20, 21 to 40 and 41 to 45, so two clicks reach the last
        // page and the button for the next one is disabled.
        clickbutton(next);
        clickbutton(next);
        EXPECT_FALSE(next->IsEnabled());
        // A disabled button can't keep the keyboard focus, so the dialog hands it to the button
        // that leads back.
        EXPECT_TRUE(previous->HasFocus() || wxWindow::FindFocus() == previous);
        // Columns 1 to 5 show tickets 41 to 45; the cells of the rest are hidden.
        EXPECT_TRUE(dialog->FindWindow(24 + 4)->IsShown());
        EXPECT_FALSE(dialog->FindWindow(24 + 5)->IsShown());
        clickbutton(down);
        // After 15 marks the second page holds mark 16 alone. Its box for all tickets is the first
        // of the column, id 9; the second, id 10, has no mark left and is hidden.
        EXPECT_TRUE(dialog->FindWindow(9)->IsShown());
        EXPECT_TRUE(ticked(dialog->FindWindow(9))) << "mark 16 is set by default";
        // The fifth cell of the first row, now mark 16 for ticket 45. Its tick comes from the
        // default value, as nobody has set it.
        EXPECT_TRUE(ticked(dialog->FindWindow(24 + 4)));
        EXPECT_FALSE(dialog->FindWindow(10)->IsShown());
        EXPECT_FALSE(down->IsEnabled());
        dialog->Destroy();
    });
}

// In a one-of-group group a ticked mark unticks the others of its ticket, and "All" of every
// ticket; without the rule several marks stay ticked.
TEST(ExtraMarksPrintDialog, KeepsOneMarkOfAGroupPerTicket) {
    ConfigFolder folder;
    runapplication({}, [] {
        TicketFormatModel format;
        ArrayOfEMGs groups;
        groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
        addmark(*groups[0], "A")->defaultValue = 1;
        addmark(*groups[0], "B with a name far too long to be shown in the row of its box");
        groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
        // Turns the rule of one mark per ticket off for the second group. The first group keeps
        // the value a new group starts with, under which the rule holds.
        groups[1]->oneOfGroup = 0;
        addmark(*groups[1], "C");
        addmark(*groups[1], "D");
        auto* dialog = new ExtraMarksPrintDialog("Extra Marks", g_frame, groups, 3, nullptr, false,
                                                 wxDefaultPosition);
        dialog->Show();
        settle();
        const ArrayOfEMGs& working = dialog->WorkingGroups();
        const int columns = 3;
        auto cell = [&](int row, int column) {
            // With three tickets the ids are 24 to 26 for the first mark and 27 to 29 for the
            // second, so cell(1, 1) is 28. The number of columns must be that of the dialog.
            return dialog->FindWindow(24 + row * columns + column);
        };
        EXPECT_TRUE(ticked(cell(0, 1)));
        tick(cell(1, 1), true);
        EXPECT_FALSE(ticked(cell(0, 1)));
        EXPECT_TRUE(ticked(cell(0, 0)));
        // A starts ticked on the three tickets by its default. Ticking B on the second ticket
        // takes A off there and nowhere else, which leaves {1, 0, 1} for A and {0, 1, 0} for B.
        EXPECT_EQ(working[0]->marks[0]->ticketValues, (std::vector<unsigned char>{1, 0, 1}));
        EXPECT_EQ(working[0]->marks[1]->ticketValues, (std::vector<unsigned char>{0, 1, 0}));
        tick(cell(1, 1), false);
        EXPECT_EQ(working[0]->marks[1]->ticketValues, (std::vector<unsigned char>{0, 0, 0}));
        // Unticking B doesn't bring A back: a ticket may have no mark of the group at all.
        EXPECT_EQ(working[0]->marks[0]->ticketValues[1], 0);
        // The boxes for all tickets start at id 9, one a row, so 9 + 1 is B's. It sets B on the
        // three tickets and so clears A on each of them.
        tick(dialog->FindWindow(9 + 1), true);
        EXPECT_EQ(working[0]->marks[0]->ticketValues, (std::vector<unsigned char>{0, 0, 0}));
        EXPECT_EQ(working[0]->marks[1]->ticketValues, (std::vector<unsigned char>{1, 1, 1}));

        // The long name is shortened, with its full name as tooltip.
        const wxString shown = working[0]->marks[1]->text;
        EXPECT_TRUE(shown.EndsWith("...")) << shown;
        EXPECT_LT(shown.length(), working[0]->marks[1]->name.length());
        EXPECT_EQ(working[0]->marks[0]->text, "A");

        auto* list = dynamic_cast<wxChoice*>(dialog->FindWindow(8));
        list->SetSelection(1);
        // Selecting an entry from code sends no event, so the change of group is announced by
        // hand. The selection is set before each use, and the same event serves for the way back.
        wxCommandEvent choose(wxEVT_CHOICE, 8);
        choose.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(choose);
        tick(cell(0, 2), true);
        // C and D are both ticked on the third ticket, which the first group would not allow.
        tick(cell(1, 2), true);
        // Leaving the group stores the cells.
        list->SetSelection(0);
        list->GetEventHandler()->ProcessEvent(choose);
        EXPECT_EQ(working[1]->marks[0]->ticketValues, (std::vector<unsigned char>{0, 0, 1}));
        EXPECT_EQ(working[1]->marks[1]->ticketValues, (std::vector<unsigned char>{0, 0, 1}));

        // The button with id 2 puts back the defaults of both groups, not just of the one shown: A
        // returns to {1, 1, 1} and D, in the group not shown, to {0, 0, 0}. The list stays at its
        // group.
        clickbutton(dialog->FindWindow(2));
        EXPECT_EQ(working[0]->marks[0]->ticketValues, (std::vector<unsigned char>{1, 1, 1}));
        EXPECT_EQ(working[1]->marks[1]->ticketValues, (std::vector<unsigned char>{0, 0, 0}));
        EXPECT_EQ(list->GetSelection(), 0);
        dialog->Destroy();
    });
}

// One ticket: no header and no cells, Cancel and "&default" in a row of their own.
TEST(ExtraMarksPrintDialog, OneTicketHasOneBoxPerMark) {
    ConfigFolder folder;
    runapplication({}, [] {
        TicketFormatModel format;
        ArrayOfEMGs groups;
        groups.push_back(std::make_unique<ExtraMarkGroup>(&format));
        addmark(*groups[0], "Joker");
        auto* dialog = new ExtraMarksPrintDialog("Extra Marks", g_frame, groups, 1, nullptr, false,
                                                 wxDefaultPosition);
        dialog->Show();
        settle();
        EXPECT_EQ(dialog->FindWindow(24), nullptr);
        EXPECT_NE(dialog->FindWindow(9), nullptr);
        const wxWindow* ok = dialog->FindWindow(0);
        const wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
        const wxWindow* reset = dialog->FindWindow(2);
        EXPECT_GT(cancel->GetPosition().y, ok->GetPosition().y);
        EXPECT_EQ(cancel->GetPosition().y, reset->GetPosition().y);
        // With a single ticket the marks hold no values per ticket, so their list is empty rather
        // than one long.
        EXPECT_EQ(dialog->WorkingGroups()[0]->marks[0]->TicketCount(), 0);
        dialog->Destroy();
    });
}

// A view for the format's test page.
class FormatTestView : public wxView {
public:
    // wxView leaves OnDraw without a body, so a view must define it. The printout draws the page
    // here, and the view merely leads it to the document.
    void OnDraw(wxDC*) override {}
};

TEST(TicketFormatPrintout, TheTestPageIsOnePageWithEveryBoxCrossed) {
    ConfigFolder folder;
    const wxString ps = folder.Path("test.ps");
    TicketFormatDocument* format = nullptr;
    runapplication({}, [&] {
        format = new TicketFormatDocument;
        format->numbering.print = 1;
        FormatTestView view;
        view.SetDocument(format);
        TicketFormatPrintout printout(&view);
        EXPECT_TRUE(printout.HasPage(1));
        EXPECT_FALSE(printout.HasPage(2));
        wxPrintDialogData data;
        data.SetFromPage(1);
        data.SetToPage(9999);
        data.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
        data.GetPrintData().SetFilename(ps);
        wxPostScriptPrinter printer(&data);
        // The last argument suppresses the print dialog, so the printer takes the file and the
        // page range from `data` as set above.
        EXPECT_TRUE(printer.Print(nullptr, &printout, false));
        EXPECT_FALSE(printout.OnPrintPage(2));
        // The view lives to the end of the lambda and so outlasts the format. Detached, it doesn't
        // reach for the deleted document in its destructor.
        view.SetDocument(nullptr);
        delete format;
    });
    int pages = 0;
    const std::vector<Word> words = printedwords(ps, &pages);
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, "123/456");
}

// The test page of a format is drawn at the format's own size in either orientation, and its
// preview shows the page as it is printed.
TEST(TicketFormatPrintout, EitherOrientationPrintsTheFormatAtItsSizeAsThePreviewShowsIt) {
    ConfigFolder folder;
    GtkPrintToFile::PrintToFileOnly(folder);
    runapplication({}, [&] {
        auto* format = new TicketFormatDocument;
        format->numbering.print = 1;
        FormatTestView view;
        view.SetDocument(format);
        GtkPrintToFile print(folder);
        // The number as printed in portrait, the first pass. That pass compares the word with
        // itself; the comparison means something in the landscape pass.
        std::optional<Word> upright;
        for (const wxPrintOrientation orientation : {wxPORTRAIT, wxLANDSCAPE}) {
            print.name = orientation == wxPORTRAIT ? "portrait" : "landscape";
            print.orientation = orientation;
            SCOPED_TRACE(print.name);
            wxPrintDialogData data;
            TicketFormatPrintout printout(&view);
            wxPrinter printer(&data);
            // With the prompt on, the print goes through the print dialog's path, where `print`
            // supplies the name and the orientation set above.
            ASSERT_TRUE(printer.Print(g_frame, &printout, true));
            const wxString pdf = folder.Path(print.name + ".pdf");
            int pages = 0;
            const std::vector<Word> words = pdfwords(pdf.ToStdString(), &pages);
            ASSERT_EQ(words.size(), 1u);
            if (!upright)
                upright = words[0];
            // The number is as large on either paper and stands as far below its top. (GTK moves
            // a landscape A4 page to the right by the difference of two of its margins.)
            EXPECT_NEAR(words[0].xMax - words[0].xMin, upright->xMax - upright->xMin, 1);
            EXPECT_NEAR(words[0].yMin, upright->yMin, 1);
            EXPECT_NEAR(words[0].yMax, upright->yMax, 1);

            const InkShare printed = printedshare(pdf, "formatprinted_" + print.name);
            // The preview gets the print dialog data of the print just made, so it takes the same
            // paper and orientation. The frame owns the preview and the preview its printout, so
            // none of the three is deleted here.
            auto* frame =
                new wxPreviewFrame(new wxPrintPreview(new TicketFormatPrintout(&view), nullptr,
                                                      &printer.GetPrintDialogData()),
                                   g_frame, "Preview");
            frame->Initialize();
            frame->Show();
            const InkShare shown = previewshare(frame, "formatpreview_" + print.name);
            EXPECT_NEAR(shown.left, printed.left, 0.04);
            EXPECT_NEAR(shown.top, printed.top, 0.04);
            EXPECT_NEAR(shown.right, printed.right, 0.04);
            EXPECT_NEAR(shown.bottom, printed.bottom, 0.04);
            // The aspect is compared relative to its own size, within a tenth, while the four
            // edges above have a fixed tolerance.
            EXPECT_NEAR(shown.aspect, printed.aspect, 0.1 * printed.aspect);
            // Closing a frame destroys it only when pending events run. They must run before the
            // next pass and before the document goes, as the preview's printout still refers to
            // the view.
            frame->Close(true);
            settle();
        }
        view.SetDocument(nullptr);
        delete format;
    });
}

// Reads the bytes unchanged, whitespace included, as the stream buffer is read directly. A file
// that can't be opened gives an empty vector.
std::vector<unsigned char> filebytes(const wxString& path) {
    std::ifstream in(path.ToStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed save keeps the old file and the document modified and leaves no temporary file; the
// program ignores the signal of the file-size limit, and a FIFO at the end of a link stays. Saving
// the selected print format makes the next ticket print read it again.
TEST(TicketFormatDocument, SavesCompleteFilesOnly) {
    ConfigFolder folder;
    runapplication({}, [&] {
        const wxString path = folder.Path("saved.vrx");
        auto doc = std::make_unique<TicketFormatDocument>();
        doc->xSpace = 400;
        doc->ValuesChanged();
        EXPECT_TRUE(doc->IsModified());
        // Back to the value a new format has. The modified state follows from comparing values and
        // not from having been changed once, so it is cleared again.
        doc->xSpace = 380;
        doc->ValuesChanged();
        EXPECT_FALSE(doc->IsModified()) << "changed back";
        doc->groups.push_back(std::make_unique<ExtraMarkGroup>(doc.get()));
        for (int i = 0; i < 10; ++i)
            doc->groups[0]->marks.push_back(std::make_unique<ExtraMark>(doc.get()));
        doc->ValuesChanged();
        ASSERT_TRUE(doc->OnSaveDocument(path));
        EXPECT_TRUE(doc->wasSaved);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_TRUE(logtext().Contains(wxString::Format("File %s saved", path)));
        // The bytes of the state just saved, with xSpace 380. They stay the measure for the file
        // through the two failed saves below, while the document already holds 500.
        ByteOutputStream expected;
        doc->Write(expected);
        EXPECT_EQ(filebytes(path), expected.Bytes());

        PrintAnswers answers(folder.Path("none.ps"));
        doc->xSpace = 500;
        doc->ValuesChanged();
        {
            // The limit of 100 bytes lasts for this block. It is below the length of this format
            // with its ten marks, so the write fails partway. By default the system's signal for
            // this would end the process; ignored, it turns into a write error that the save can
            // report.
            FileSizeLimit full(100, SizeSignal::leftToTheProgram);
            EXPECT_FALSE(doc->OnSaveDocument(path));
        }
        wxLog::FlushActive();
        EXPECT_EQ(filebytes(path), expected.Bytes()) << "the old file stays";
        wxArrayString left;
        // The pattern finds saved.vrx itself and any file beside it whose name starts the same
        // way, so exactly one match means that nothing else was left.
        wxDir::GetAllFiles(folder.Path(""), &left, "saved*");
        EXPECT_EQ(left.size(), 1u) << "no temporary file is left";
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(logtext().Contains(wxString::Format("Error saving the file %s", path)));
        EXPECT_EQ(answers.messages,
                  std::vector<wxString>{wxString::Format(
                      "Error saving the file %s\n\nReason: The file is larger than the system "
                      "allows.",
                      path)});

        // Nor is a FIFO at the end of a link replaced.
        ASSERT_TRUE(makespecialfile(folder.Path("pipe").ToStdString(), SpecialFile::fifo));
        // Kept to compare after the save: a new file of the same name in the pipe's place would
        // have another identity.
        const FileIdentity pipe = fileidentity(folder.Path("pipe").ToStdString());
        const wxString link = folder.Path("linked.vrx");
        // The target is relative and is looked up in the folder of the link, where the pipe was
        // made.
        ASSERT_EQ(symlink("pipe", link.fn_str()), 0);
        answers.messages.clear();
        EXPECT_FALSE(doc->OnSaveDocument(link));
        wxLog::FlushActive();
        EXPECT_EQ(answers.messages,
                  std::vector<wxString>{"Error saving the file " + link +
                                        "\n\nReason: The link leads to a named pipe (FIFO)."});
        EXPECT_EQ(fileidentity(folder.Path("pipe").ToStdString()), pipe);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(filebytes(path), expected.Bytes());

        wxGetApp().Calculator().strTicketFormat = path;
        // Stands for a format kept from an earlier print. Saving to the path of the selected
        // format must drop it, and the document read back afterwards has the 500 that the failed
        // saves did not write.
        wxGetApp().printFormat = std::make_unique<TicketFormatDocument>();
        ASSERT_TRUE(doc->OnSaveDocument(path));
        EXPECT_EQ(wxGetApp().printFormat, nullptr);
        TicketFormatDocument reread;
        ASSERT_TRUE(reread.OnOpenDocument(path));
        EXPECT_EQ(reread.xSpace, 500);
        EXPECT_EQ(reread.groups.size(), 1u);
    });
}

struct LoadCase {
    const char* bytes;
    // Given apart from the bytes because they may contain zeros, at which a string length would
    // stop. The last case counts 7 for six written characters: the literal's own closing zero is
    // the seventh byte.
    std::size_t length;
    const char* message; // %s: the file
};

TEST(TicketFormatDocument, ReportsEachLoadErrorAndKeepsNothing) {
    ConfigFolder folder;
    runapplication({}, [&] {
        PrintAnswers answers(folder.Path("none.ps"));
        const std::vector<LoadCase> cases{
            {"Vrt\x4b\x08", 5, "File %s is not a Ticketformat-File!"},
            {"Vrx\x98\x08", 5,
             "The file %s appears to use a new format that this version of Pellaro does not "
             "support."},
            {"Vrx\x4b\x08\x00", 7,
             "Error reading the file\n\nFile: %s\nReason: The file is damaged or incomplete."},
        };
        for (const LoadCase& c : cases) {
            const wxString path = folder.Path("load.vrx");
            {
                // The inner block closes the stream, so the bytes are on disk before the document
                // opens the file. Each case writes over the file of the case before.
                wxFileOutputStream out(path);
                out.Write(c.bytes, c.length);
            }
            answers.messages.clear();
            TicketFormatDocument doc;
            EXPECT_FALSE(doc.OnOpenDocument(path)) << c.message;
            wxLog::FlushActive();
            EXPECT_TRUE(doc.loadFailed);
            EXPECT_EQ(answers.messages, std::vector<wxString>{wxString::Format(c.message, path)});
        }
        // The editor's dialogs would fill their choices for minutes.
        TicketFormatModel crowded;
        // Far above the limit of 256 groups that the message names. Writing such a format
        // succeeds, as writeformat checks; it is the loading that refuses it.
        for (int g = 0; g < 4096; ++g)
            crowded.groups.push_back(std::make_unique<ExtraMarkGroup>(&crowded));
        const wxString path = folder.Path("crowded.vrx");
        writeformat(crowded, path);
        answers.messages.clear();
        TicketFormatDocument tooMany;
        EXPECT_FALSE(tooMany.OnOpenDocument(path));
        wxLog::FlushActive();
        EXPECT_TRUE(tooMany.loadFailed);
        EXPECT_EQ(answers.messages,
                  std::vector<wxString>{wxString::Format("File %s has more than 256 groups of "
                                                         "extra marks or more than 256 marks in a "
                                                         "group.",
                                                         path)});
        answers.messages.clear();
        TicketFormatDocument missing;
        EXPECT_FALSE(missing.OnOpenDocument(folder.Path("missing.vrx")));
        wxLog::FlushActive();
        EXPECT_EQ(answers.messages, std::vector<wxString>{"Error reading the file\n\nFile: " +
                                                          folder.Path("missing.vrx") +
                                                          "\nReason: The file was not found."});
    });
}

// The toolkit closes a document with a view twice; the line is written once.
TEST(TicketFormatDocument, LogsItsCloseFromTheSecondOn) {
    ConfigFolder folder;
    runapplication({}, [&] {
        TicketFormatDocument doc;
        ASSERT_TRUE(doc.OnSaveDocument(folder.Path("closed.vrx")));
        const wxString line = wxString::Format("Format file %s closed", folder.Path("closed.vrx"));
        EXPECT_TRUE(doc.Close());
        EXPECT_FALSE(logtext().Contains(line));
        EXPECT_TRUE(doc.Close());
        EXPECT_TRUE(logtext().Contains(line));
    });
}

} // namespace

// Defines the application without a main function, since main below belongs to the test runner;
// each test starts the application itself through runapplication.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
