// Documents, views and the routing of commands in the running program, under Xvfb. Every test
// starts the whole application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <wx/dnd.h>
#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textfile.h>
#include <wx/timer.h>
#include <wx/wfstream.h>

#include "cmn/core/cmnids.h"
#include "cmn/core/translate.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/textdoc.h"
#include "tests/gui/answerwatch.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/underwindowmanager.h"
#include "translation/catalog/gettext/gexecute.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/document/tipsview.h"

namespace {

WindowMenuManager& windows() {
    return *wxGetApp().GetWindowMenuManager();
}
std::vector<bool> states(std::initializer_list<int> ids) {
    std::vector<bool> result;
    for (int id : ids)
        result.push_back(enabled(id));
    return result;
}

// The first line of the view's last ticket.
int lastticketstart(const TipsView* view) {
    const int lines = view->position.iLinesShown;
    return (lines - 1) - (lines - 1) % view->position.iLinesPerTicket;
}

TEST(SingleDocument, WithoutADocumentTheRoutedCommandsAreOffAndDoNothing) {
    ConfigFolder folder;
    runapplication({}, [] {
        windows().ActivateFrame(nullptr);
        EXPECT_EQ(states({ID_INPUT, ID_CALCULATE, wxID_SAVE, wxID_CLOSE, wxID_SAVEAS, wxID_PRINT,
                          idNextTicket, idStopHighlighting, ID_DISPLAY_CLASSES}),
                  std::vector<bool>(9, false));
        EXPECT_TRUE(enabled(wxID_NEW));
        choose(idNextTicket);
        choose(ID_INPUT);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
    });
}

TEST(SingleDocument, ANewDocumentLivesInTheMainFrameAndReplacesTheOpenOne) {
    ConfigFolder folder;
    runapplication({}, [] {
        windows().ActivateFrame(nullptr);
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetFirstView()->GetFrame(), g_frame);
        EXPECT_EQ(doc->iMatches, 13);
        EXPECT_TRUE(logtext().Contains("New document created"));
        // A new document can be saved (it never was), worked on and calculated.
        EXPECT_EQ(states({wxID_SAVE, wxID_CLOSE, ID_INPUT, ID_CALCULATE, ID_DISPLAY_CLASSES}),
                  std::vector<bool>(5, true));
        // It shows no lines: nothing to page through or highlight.
        EXPECT_EQ(states({idNextTicket, idNextLine, idStopHighlighting}),
                  std::vector<bool>(3, false));

        choose(ID_DISPLAY_CLASSES);
        auto* view = dynamic_cast<TipsView*>(doc->GetFirstView());
        EXPECT_TRUE(view->bAsFavourites);
        EXPECT_FALSE(view->bColoured);

        const wxString firstName = doc->GetUserReadableName();
        choose(wxID_NEW);
        ASSERT_EQ(manager()->GetDocumentsVector().size(), 1u);
        EXPECT_NE(manager()->GetCurrentDocument()->GetUserReadableName(), firstName);

        choose(wxID_CLOSE);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
        EXPECT_EQ(g_frame->GetTitle(), "Pellaro");
    });
}

// A saved document opens as the desktop opens it, closes, and opens again from the recent files,
// which the configuration keeps.
TEST(SingleDocument, OpenCloseAndReopenFromTheRecentFiles) {
    ConfigFolder folder;
    const wxString path = folder.Path("round.vrt");
    runapplication({}, [path] {
        windows().ActivateFrame(nullptr);
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        doc->iRounds = 7;
        ASSERT_TRUE(doc->OnSaveDocument(path));
        EXPECT_TRUE(logtext().Contains("File " + path + " saved"));
        choose(wxID_CLOSE);
        ASSERT_EQ(manager()->GetDocumentsVector().size(), 0u);

        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        EXPECT_EQ(dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument())->iRounds, 7);
        EXPECT_FALSE(enabled(wxID_SAVE));
        wxFileHistory* history = manager()->GetFileHistory();
        ASSERT_EQ(history->GetCount(), 1u);
        EXPECT_EQ(history->GetHistoryFile(0), path);

        choose(wxID_CLOSE);
        choose(history->GetBaseId());
        auto* reopened = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetFilename(), path);
        EXPECT_EQ(reopened->iRounds, 7);
        EXPECT_EQ(history->GetCount(), 1u);
    });
    EXPECT_EQ(folder.Keys().at("file1"), path);
}

// "&Open..." takes what the file dialog offers; a file that no document type takes gets the box
// that the command line gives for it, and the log names the file.
TEST(SingleDocument, OpenRefusesAFileOfNoDocumentTypeAsTheCommandLineDoes) {
    ConfigFolder folder;
    folder.Write("picture.png", "\x89PNG\r\n\x1a\n");
    folder.Write("notes.txt", "1X2\n");
    const wxString pools = folder.Path("round.vrt");
    const std::vector<wxString> refused = {folder.Path("picture.png"), folder.Path("notes.txt")};
    runapplication({}, [pools, refused] {
        std::vector<wxString> usage;
        {
            MessageRecorder commandLine;
            wxGetApp().ShowUsage(0);
            usage = commandLine.messages;
        }
        ASSERT_EQ(usage.size(), 1u);
        for (const wxString& path : refused) {
            MessageRecorder dialogs;
            dialogs.path = path;
            choose(wxID_OPEN);
            EXPECT_EQ(dialogs.messages, usage) << path;
            EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
            EXPECT_TRUE(logtext().Contains("Error reading the file " + path +
                                           ": Sorry, the format for this file is unknown.\n"))
                << path;
            EXPECT_FALSE(logtext().Contains(path + " opened"));
        }

        choose(wxID_NEW);
        ASSERT_TRUE(manager()->GetCurrentDocument()->OnSaveDocument(pools));
        choose(wxID_CLOSE);
        MessageRecorder dialogs;
        dialogs.path = pools;
        choose(wxID_OPEN);
        EXPECT_TRUE(dialogs.messages.empty());
        ASSERT_EQ(manager()->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(manager()->GetCurrentDocument()->GetFilename(), pools);
        EXPECT_TRUE(logtext().Contains("File " + pools + " opened"));
    });
}

TEST(SingleDocument, ANewDocumentAsksToSaveTheModifiedOneItReplaces) {
    ConfigFolder folder;
    runapplication({}, [] {
        windows().ActivateFrame(nullptr);
        choose(wxID_NEW);
        wxDocument* first = manager()->GetCurrentDocument();
        const wxString firstName = first->GetUserReadableName();
        first->Modify(true);
        MessageRecorder dialogs;
        dialogs.answers = {wxID_CANCEL, wxID_NO};
        choose(wxID_NEW);
        EXPECT_EQ(manager()->GetCurrentDocument()->GetUserReadableName(), firstName);
        EXPECT_TRUE(manager()->GetCurrentDocument()->IsModified());
        choose(wxID_NEW);
        EXPECT_EQ(dialogs.messages,
                  std::vector<wxString>(2, "Do you want to save changes to " + firstName + "?"));
        ASSERT_EQ(manager()->GetDocumentsVector().size(), 1u);
        EXPECT_NE(manager()->GetCurrentDocument()->GetUserReadableName(), firstName);
        EXPECT_FALSE(manager()->GetCurrentDocument()->IsModified());
    });
}

// The main frame is given back empty: nothing of the closed document stays in its status bar.
TEST(SingleDocument, CloseFileClearsTheLastCalculationFromTheStatusBar) {
    ConfigFolder folder;
    runapplication({}, [] {
        ASSERT_TRUE(manager()->OpenExample());
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        doc->iRounds = 2;
        choose(ID_CALCULATE);
        const wxStatusBar* status = g_frame->GetStatusBar();
        ASSERT_TRUE(status->GetStatusText(0).StartsWith("Last calculation: "));
        MessageRecorder dialogs;
        dialogs.answers = {wxID_NO};
        choose(wxID_CLOSE);
        EXPECT_EQ(dialogs.messages.size(), 1u) << "asked to save the calculated lines";
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
        EXPECT_EQ(status->GetStatusText(0), "");
    });
}

TEST(SingleDocument, TheViewCommandsNeedTheMainFrameActive) {
    ConfigFolder folder;
    runapplication({}, [] {
        windows().ActivateFrame(nullptr);
        ASSERT_TRUE(manager()->OpenExample());
        auto* view = dynamic_cast<TipsView*>(manager()->GetCurrentDocument()->GetFirstView());
        view->position.iHighlighted = 3;
        EXPECT_EQ(states({idNextTicket, idNextLine, idStopHighlighting}),
                  std::vector<bool>(3, true));
        choose(idPreviousTicket);
        const int lastTicket = lastticketstart(view);
        EXPECT_EQ(view->position.iFirstLine, lastTicket);
        EXPECT_EQ(view->position.iHighlighted, lastTicket);

        // With the log active the document commands still reach the document, the view
        // commands do not.
        wxGetApp().ShowLog();
        windows().ActivateFrame(wxGetApp().GetLogWindow()->GetFrame());
        EXPECT_TRUE(enabled(ID_INPUT));
        EXPECT_FALSE(enabled(idNextTicket));
        EXPECT_FALSE(processcommand(g_frame, idNextTicket));
        EXPECT_EQ(view->position.iFirstLine, lastTicket);
    });
}

TEST(SingleDocument, KeysOfTheDrawingWindowPageThroughTheTickets) {
    ConfigFolder folder;
    runapplication({}, [] {
        windows().ActivateFrame(nullptr);
        ASSERT_TRUE(manager()->OpenExample());
        auto* view = dynamic_cast<TipsView*>(manager()->GetCurrentDocument()->GetFirstView());
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_END;
        key.SetEventObject(g_frame->GetCanvas());
        g_frame->GetCanvas()->GetEventHandler()->ProcessEvent(key);
        EXPECT_EQ(view->position.iFirstLine, lastticketstart(view));
        EXPECT_GT(view->position.iFirstLine, 0);
    });
}

TEST(SingleDocument, AModifiedDocumentRefusesToCloseWhileCalculating) {
    ConfigFolder folder;
    runapplication({}, [] {
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        doc->bCalculating = true;
        EXPECT_FALSE(doc->Close());
        doc->bCalculating = false;
    });
}

TEST(MultiDocument, TextFilesOpenInChildFramesAndTheRulesFollowTheActiveWindow) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n"); // the default word with bit 3
    folder.Write("notes.txt", "first line\n");
    // Left by a save that was killed.
    folder.Write("notes.txt.pellaro-a1B2c3.tmp", "first");
    const wxDateTime earlier = wxDateTime::Now() - wxTimeSpan::Minutes(2);
    ASSERT_TRUE(wxFileName(folder.Path("notes.txt.pellaro-a1B2c3.tmp"))
                    .SetTimes(nullptr, &earlier, nullptr));
    const wxString path = folder.Path("notes.txt");
    // The header of a document and a body cut short.
    folder.Write("damaged.vrt", std::string("Vintrex\x98\x08\x00\x02\x00", 12));
    const wxString renamed = folder.Path("renamed.txt");
    const wxString damaged = folder.Path("damaged.vrt");
    folder.Write("nul.txt", std::string("a\0b\n", 4));
    const wxString withnul = folder.Path("nul.txt");
    runapplication({}, [path, renamed, damaged, withnul] {
        ASSERT_TRUE(wxGetApp().Shell().bMultiDocAtStart);
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        auto* doc = dynamic_cast<TextDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        auto* frame = dynamic_cast<wxFrame*>(doc->GetFirstView()->GetFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetId(), 7467);
        EXPECT_EQ(windows().Find(frame)->document, doc);
        EXPECT_TRUE(logtext().Contains("File " + path + " opened"));

        windows().ActivateFrame(frame);
        EXPECT_EQ(states({wxID_CLOSE, wxID_SAVEAS, wxID_SAVE, wxID_PRINT, ID_INPUT}),
                  (std::vector<bool>{true, true, false, false, false}));

        auto* text = dynamic_cast<TextView*>(doc->GetFirstView())->GetControl();
        text->AppendText("second line\n");
        text->MarkDirty();
        EXPECT_TRUE(enabled(wxID_SAVE));
        choose(wxID_SAVE);
        wxTextFile saved(path);
        ASSERT_TRUE(saved.Open());
        EXPECT_EQ(saved.GetLineCount(), 2u);
        EXPECT_FALSE(wxFileExists(path + ".pellaro-a1B2c3.tmp"));

        // With the main frame active the document commands have no target.
        windows().ActivateFrame(nullptr);
        EXPECT_EQ(states({wxID_CLOSE, wxID_SAVEAS, wxID_SAVE}), std::vector<bool>(3, false));

        windows().ActivateFrame(frame);
        choose(wxID_CLOSE);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
        EXPECT_FALSE(windows().Find(frame));
        EXPECT_TRUE(logtext().Contains("File " + path + " closed"));

        // The saved and closed text leaves nothing behind that the next opening touches, and
        // Save As gives the recent files the new name.
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        auto* again = dynamic_cast<TextDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(manager()->GetHistoryFile(0), path);
        MessageRecorder dialogs;
        dialogs.path = renamed;
        EXPECT_TRUE(again->SaveAs());
        EXPECT_EQ(manager()->GetHistoryFile(0), renamed);
        // After a plain save a document that cannot be read stays out of the recent files.
        windows().ActivateFrame(dynamic_cast<wxFrame*>(again->GetFirstView()->GetFrame()));
        auto* edited = dynamic_cast<TextView*>(again->GetFirstView())->GetControl();
        edited->AppendText("third line\n");
        edited->MarkDirty();
        choose(wxID_SAVE);
        dialogs.path.clear();
        wxGetApp().OpenDocumentFile(damaged);
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(manager()->GetHistoryFile(0), renamed);

        // A text window shows a text only up to a NUL character: such a file is not opened, so
        // that no save replaces it with what the window would have shown.
        const size_t open = manager()->GetDocumentsVector().size();
        wxGetApp().OpenDocumentFile(withnul);
        wxLog::FlushActive();
        EXPECT_EQ(manager()->GetDocumentsVector().size(), open);
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[1],
                  "Error reading the file\n\nFile: " + withnul +
                      "\nReason: The file holds a NUL character, which a text window cannot show.");
        EXPECT_EQ(manager()->GetHistoryFile(0), renamed);
    });
}

TEST(MultiDocument, APoolsDocumentGetsAFrameOfItsOwn) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    runapplication({}, [] {
        wxDocTemplate* pools = manager()->FindTemplateForPath("a.vrt");
        ASSERT_NE(pools, nullptr);
        // As "&New" makes it once the user has chosen the pools document's type.
        wxDocument* doc = pools->CreateDocument("", wxDOC_NEW);
        ASSERT_TRUE(doc);
        doc->SetDocumentName(pools->GetDocumentName());
        ASSERT_TRUE(doc->OnNewDocument());
        auto* frame = dynamic_cast<wxFrame*>(doc->GetFirstView()->GetFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetId(), 7466);
        doc->GetFirstView()->Activate(true);
        windows().ActivateFrame(frame);
        EXPECT_TRUE(enabled(ID_INPUT));
        EXPECT_TRUE(enabled(ID_DISPLAY_CLASSES));
        windows().ActivateFrame(nullptr);
        EXPECT_FALSE(enabled(ID_INPUT));
    });
}

// Sends a key to a frame as the toolkit does before any of its windows sees it.
bool presskey(wxFrame* frame, int keyCode, int modifiers) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetControlDown(modifiers & wxMOD_CONTROL);
    key.SetRawControlDown(modifiers & wxMOD_CONTROL);
    key.SetShiftDown(modifiers & wxMOD_SHIFT);
    key.SetEventObject(frame);
    return frame->GetEventHandler()->ProcessEvent(key);
}

// A document's frame has menus built like the main frame's, and its keys follow the main frame's
// rules for the document, as those of the frames without menus do.
TEST(MultiDocument, DocumentFramesTakeTheMainFramesShortcuts) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    folder.Write("notes.txt", "text\n");
    const wxString path = folder.Path("notes.txt");
    runapplication({}, [path] {
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        auto* frame =
            dynamic_cast<wxFrame*>(manager()->GetCurrentDocument()->GetFirstView()->GetFrame());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetMenuBar(), nullptr);
        windows().ActivateFrame(frame);
        // Save is off for an unchanged text: the key passes on to the text.
        EXPECT_FALSE(presskey(frame, 'S', wxMOD_CONTROL));
        // Ctrl+L shows the log, as in the main frame.
        EXPECT_TRUE(presskey(frame, 'L', wxMOD_CONTROL));
        EXPECT_TRUE(wxGetApp().GetLogWindow()->GetFrame()->IsShown());
        // A key of no menu is the text's.
        EXPECT_FALSE(presskey(frame, 'A', wxMOD_NONE));
    });
}

wxFrame* documentframe(const wxDocument* doc) {
    return dynamic_cast<wxFrame*>(doc->GetFirstView()->GetFrame());
}

// A pools document as "&New" makes it once the user has chosen the pools document's type.
TipsDocument* newpoolsdocument() {
    wxDocTemplate* pools = manager()->FindTemplateForPath("a.vrt");
    wxDocument* doc = pools->CreateDocument("", wxDOC_NEW);
    doc->SetDocumentName(pools->GetDocumentName());
    doc->OnNewDocument();
    return dynamic_cast<TipsDocument*>(doc);
}

// The frame brought to the front, its menu opened with a click on the title and the item clicked,
// as a user chooses a command in the window he works in.
void chooseinframe(wxFrame* frame, const wxString& menu, int id) {
    frame->Raise();
    settle();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr) << frame->GetTitle();
    const int position = bar->FindMenu(menu);
    ASSERT_NE(position, wxNOT_FOUND) << menu;
    clickmenutitle(bar, static_cast<size_t>(position));
    EXPECT_EQ(windows().GetActiveFrame(), frame) << frame->GetTitle();
    EXPECT_TRUE(bar->IsEnabled(id)) << bar->FindItem(id)->GetItemLabelText();
    clickmenuitem(bar->FindItem(id));
}

// Each document's frame has the main frame's menus, Window menu included, and a command clicked
// in them acts on that frame's document: a PDF report and a text export, which have no shortcut,
// the input and options windows, and the Save and Close File of a text.
TEST_F(UnderAWindowManager, ACommandClickedInADocumentsFrameActsOnItsDocument) {
    folder.Store("Version=2170\nSettings=16539\n");
    folder.Write("notes.txt", "first line\n");
    const wxString notes = folder.Path("notes.txt");
    const wxString report = folder.Path("report");
    const wxString exported = folder.Path("lines.txt");
    runapplication({}, [notes, report, exported] {
        ASSERT_TRUE(::manager()->OpenExample());
        auto* example = dynamic_cast<TipsDocument*>(::manager()->GetCurrentDocument());
        ASSERT_NE(example, nullptr);
        TipsDocument* fresh = newpoolsdocument();
        ASSERT_NE(fresh, nullptr);
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(notes));
        auto* text = dynamic_cast<TextDocument*>(::manager()->GetCurrentDocument());
        ASSERT_NE(text, nullptr);
        for (const wxDocument* doc :
             {static_cast<wxDocument*>(example), static_cast<wxDocument*>(fresh),
              static_cast<wxDocument*>(text)}) {
            const wxMenuBar* bar = documentframe(doc)->GetMenuBar();
            ASSERT_NE(bar, nullptr);
            const wxMenu* window = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Window")));
            const int listed = static_cast<int>(windows().Entries().size());
            for (int index = 0; index < listed; ++index)
                EXPECT_NE(window->FindChildItem(ID_WINDOW_FIRST + index), nullptr);
            EXPECT_EQ(window->FindChildItem(ID_WINDOW_FIRST + listed), nullptr);
        }

        // Side by side, each menu bar in sight.
        documentframe(example)->Move(600, 0);
        documentframe(fresh)->Move(0, 480);
        documentframe(text)->Move(640, 480);
        settle();

        MessageRecorder answers;
        answers.path = report;
        chooseinframe(documentframe(example), "File", ID_EXPORT_PDF);
        EXPECT_EQ(answers.messages,
                  std::vector<wxString>{"PDF '" + report + ".pdf' successfully created.\n"});
        EXPECT_TRUE(wxFileExists(report + ".pdf"));
        answers.path = exported;
        chooseinframe(documentframe(example), "File", ID_EXPORT_TEXT);
        wxTextFile lines(exported);
        ASSERT_TRUE(lines.Open());
        EXPECT_EQ(static_cast<int>(lines.GetLineCount()), example->iCalcLines);

        answers.path.clear();
        chooseinframe(documentframe(fresh), "Edit", ID_INPUT);
        EXPECT_NE(fresh->ToolWindow(idInputWindow), nullptr);
        EXPECT_EQ(example->ToolWindow(idInputWindow), nullptr);
        // Straight from the input window, the window worked in last.
        EXPECT_EQ(windows().GetActiveFrame()->GetId(), idInputWindow);
        chooseinframe(documentframe(fresh), "Edit", ID_OPTIONS);
        EXPECT_NE(fresh->ToolWindow(idOptionsWindow), nullptr);
        EXPECT_EQ(example->ToolWindow(idOptionsWindow), nullptr);

        wxFrame* notesFrame = documentframe(text);
        notesFrame->Raise();
        settle();
        click(dynamic_cast<TextView*>(text->GetFirstView())->GetControl());
        Keyboard().Type("typed");
        chooseinframe(notesFrame, "File", wxID_SAVE);
        wxTextFile saved(notes);
        ASSERT_TRUE(saved.Open());
        EXPECT_EQ(saved.GetLastLine(), "typed");
        chooseinframe(notesFrame, "File", wxID_CLOSE);
        EXPECT_EQ(::manager()->GetDocumentsVector().size(), 2u);
        EXPECT_EQ(answers.messages.size(), 1u) << answers.messages.back();

        for (TipsDocument* doc : std::initializer_list<TipsDocument*>{example, fresh})
            doc->Modify(false);
    });
}

// Runs `look` before every event the program handles while it exists.
class EventWatch : public wxEventFilter {
public:
    explicit EventWatch(std::function<void()> look) : m_look(std::move(look)) {
        wxEvtHandler::AddFilter(this);
    }
    ~EventWatch() override { wxEvtHandler::RemoveFilter(this); }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

    int FilterEvent(wxEvent&) override {
        m_look();
        return Event_Skip;
    }

private:
    std::function<void()> m_look;
};

// The menus of a document's frame are the main frame's in all but their place: a calculation
// leaves only their "&Calculation" menu usable, with its commands, a live translation and a chosen
// ticket format show in them, and they check the representation and distribution of the frame's own
// view, also when a key or the settings changed it.
TEST(MultiDocument, ADocumentsFrameMenusFollowTheLockTheLanguageAndItsView) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    folder.Write("notes.txt", "text\n");
    const wxString notes = folder.Path("notes.txt");
    runapplication({}, [notes] {
        ASSERT_TRUE(manager()->OpenExample());
        auto* first = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        TipsDocument* second = newpoolsdocument();
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(notes));
        wxFrame* text = documentframe(manager()->GetCurrentDocument());
        wxMenuBar* bars[] = {documentframe(first)->GetMenuBar(), text->GetMenuBar()};
        ASSERT_TRUE(bars[0] && bars[1]);

        // What the menus offer while the calculation runs, looked at as it shows its progress.
        std::vector<bool> offered;
        const EventWatch watch([&offered, &bars, first] {
            if (!offered.empty() || !first->bCalculating || g_frame->GetNeutralizeCount() == 0)
                return;
            for (const wxMenuBar* bar : bars)
                offered.insert(offered.end(),
                               {bar->IsEnabled(wxID_OPEN), bar->IsEnabled(ID_STOP_CALCULATION)});
        });
        first->iRounds = 2;
        first->iUnsuccessfulTries = 2;
        windows().ActivateFrame(documentframe(first));
        choose(ID_CALCULATE);
        EXPECT_EQ(offered, (std::vector<bool>{false, true, false, true}));
        for (const wxMenuBar* bar : bars) {
            EXPECT_TRUE(bar->IsEnabled(wxID_OPEN));
            EXPECT_FALSE(bar->IsEnabled(ID_STOP_CALCULATION));
        }
        first->Modify(false);

        setnewtranslationsource([](const wxString& source) {
            return source == "&File" ? wxString("&Datei") : wxString();
        });
        windows().applytranslatorchanges();
        setnewtranslationsource({});
        EXPECT_EQ(bars[1]->GetMenuLabel(0), "&Datei");
        wxGetApp().Calculator().strTicketFormat = "/formats/club.vrx";
        g_frame->UpdatePrintTicketsLabel();
        EXPECT_TRUE(bars[0]->GetLabel(ID_PRINT_TICKETS).StartsWith("&Print Tickets (club)"));

        // Alt+Ctrl+4 and Alt+Ctrl+6 pressed in the first document's frame.
        wxFrame* firstFrame = documentframe(first);
        windows().ActivateFrame(firstFrame);
        choose(ID_DISPLAY_CLASSES_COLOURED);
        choose(ID_COMPLETE_DISTRIBUTION);
        firstFrame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(bars[0]->IsChecked(ID_DISPLAY_CLASSES_COLOURED));
        EXPECT_TRUE(bars[0]->IsChecked(ID_COMPLETE_DISTRIBUTION));
        // The second document's view coloured by the settings.
        dynamic_cast<TipsView*>(second->GetFirstView())->bColoured = true;
        wxFrame* secondFrame = documentframe(second);
        windows().ActivateFrame(secondFrame);
        secondFrame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(secondFrame->GetMenuBar()->IsChecked(ID_DISPLAY_TIPS + 1)) << "1X2 - coloured";
        EXPECT_TRUE(secondFrame->GetMenuBar()->IsChecked(ID_CURRENT_DISTRIBUTION));
    });
}

// The labels of the frame's item in every Window menu, in list order.
std::vector<wxString> windowmenulabels(const wxFrame* frame) {
    std::vector<wxString> labels;
    const int item = ID_WINDOW_FIRST + windows().IndexOf(frame);
    for (const WindowMenuEntry& entry : windows().Entries())
        if (entry.menu)
            labels.push_back(entry.menu->FindItem(item)->GetItemLabelText());
    return labels;
}

// A changed text is marked in its frame's title and in every Window menu, as a changed pools
// document is, until it is saved.
TEST(MultiDocument, AChangedTextIsMarkedInItsTitleUntilItIsSaved) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    folder.Write("notes.txt", "text\n");
    const wxString path = folder.Path("notes.txt");
    runapplication({}, [path] {
        TipsDocument* pools = newpoolsdocument();
        ASSERT_NE(pools, nullptr);
        pools->Modify(true);
        EXPECT_TRUE(documentframe(pools)->GetTitle().EndsWith("*"));
        pools->Modify(false);

        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        wxDocument* doc = manager()->GetCurrentDocument();
        wxFrame* frame = documentframe(doc);
        EXPECT_EQ(frame->GetTitle(), "notes.txt");
        wxTextCtrl* control = dynamic_cast<TextView*>(doc->GetFirstView())->GetControl();
        control->AppendText("more\n");
        EXPECT_EQ(frame->GetTitle(), "notes.txt*");
        windows().ActivateFrame(frame);
        choose(wxID_SAVE);
        EXPECT_EQ(frame->GetTitle(), "notes.txt");

        // Typed, then saved with Ctrl+S, and typed again and saved with its own File menu: the
        // mark goes with each save, and Save waits for the next change.
        click(control);
        Keyboard keyboard;
        keyboard.Type("typed");
        EXPECT_EQ(frame->GetTitle(), "notes.txt*");
        press('S', wxMOD_CONTROL);
        EXPECT_EQ(frame->GetTitle(), "notes.txt");
        keyboard.Type("again");
        EXPECT_EQ(frame->GetTitle(), "notes.txt*");
        const size_t menus = windowmenulabels(frame).size();
        ASSERT_GE(menus, 3u) << "the main frame's and the documents' frames'";
        EXPECT_EQ(windowmenulabels(frame), std::vector<wxString>(menus, "notes.txt*"));
        chooseinframe(frame, "File", wxID_SAVE);
        EXPECT_EQ(frame->GetTitle(), "notes.txt");
        EXPECT_EQ(windowmenulabels(frame), std::vector<wxString>(menus, "notes.txt"));
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(wxID_SAVE));
        EXPECT_EQ(wxFFile(path).Length(),
                  static_cast<wxFileOffset>(strlen("text\nmore\ntypedagain")));
    });
}

// Lines of 100 characters, ten thousand to a megabyte.
std::string longtext(int megabytes) {
    const std::string line = std::string(99, 'x') + "\n";
    std::string text;
    text.reserve(line.size() * 10000 * megabytes);
    for (int i = 0; i < 10000 * megabytes; ++i)
        text += line;
    return text;
}

// GTK lays out the lines of a text while the program waits for input, ahead of the toolkit's own
// idle work, which deletes the closed windows and ends the program. A quit after two large texts,
// one changed and closed first, the other left open, ends at once, not once their last lines are
// laid out (which takes seconds a megabyte).
TEST(MultiDocument, AQuitAfterLargeTextsEndsPromptly) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    const std::string text = longtext(5);
    for (const char* name : {"closed.txt", "open.txt"})
        wxFFile(folder.Path(name), "wb").Write(text.data(), text.size());
    MessageRecorder recorder;
    recorder.answers = {wxID_NO};
    std::unique_ptr<wxTimer> pause;
    int step = 0;
    // Made once the program has its connection to the X server.
    std::optional<ProgramClock> clock;
    ProgramClock::Reading quit;
    rununtilclosed({}, [&] {
        clock.emplace();
        for (const char* name : {"closed.txt", "open.txt"})
            ASSERT_TRUE(wxGetApp().OpenDocumentFile(folder.Path(name)));
        // Each step after a pause, in which the program works as it does for a user.
        pause = std::make_unique<wxTimer>();
        pause->Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const wxDocVector docs = manager()->GetDocumentsVector();
            wxFrame* frame = docs.empty() ? nullptr : documentframe(docs[0]);
            switch (step++) {
            case 0:
                dynamic_cast<TextView*>(docs[0]->GetFirstView())->GetControl()->AppendText("x");
                windows().ActivateFrame(frame);
                choose(wxID_CLOSE);
                pause->StartOnce(300);
                break;
            case 1:
                ASSERT_EQ(docs.size(), 1u);
                quit = clock->Now();
                Keyboard().ControlStrokeUnawaited(frame, 'q');
                pause->StartOnce(10000);
                break;
            default:
                if (!CmnParentFrame::m_frameWasClosed) {
                    ADD_FAILURE() << "Ctrl+Q did not close the main frame";
                    g_frame->Close();
                }
            }
        });
        pause->StartOnce(300);
    });
    const ProgramClock::Span quitting = ProgramClock::Between(quit, clock->Now());
    pause.reset();
    EXPECT_LT(quitting.Own(), std::chrono::seconds(5)) << quitting.Describe();
    EXPECT_EQ(recorder.messages,
              std::vector<wxString>{"Do you want to save changes to closed.txt?"});
}

// The characters that GTK's text view inside the control shows: a frozen control lets go of its
// text, which the view then no longer holds.
int showncharacters(const TextViewCtrl* control) {
    using Child = void*(void*);
    using Buffer = void*(void*);
    using Count = int(void*);
    static const auto child = reinterpret_cast<Child*>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    static const auto buffer =
        reinterpret_cast<Buffer*>(dlsym(RTLD_DEFAULT, "gtk_text_view_get_buffer"));
    static const auto count =
        reinterpret_cast<Count*>(dlsym(RTLD_DEFAULT, "gtk_text_buffer_get_char_count"));
    return count(buffer(child(control->GetHandle())));
}

// The share of the control's pixels on the screen that are white, as its text's background is.
double whiteshare(const TextViewCtrl* control) {
    const wxImage shown = settledpicture(control);
    int white = 0;
    for (int at = 0; at < shown.GetWidth() * shown.GetHeight(); ++at)
        white += std::min({shown.GetData()[3 * at], shown.GetData()[3 * at + 1],
                           shown.GetData()[3 * at + 2]}) >= 250;
    return double(white) / (shown.GetWidth() * shown.GetHeight());
}

// A close of a changed text or a quit answered with Cancel leaves every text that stays shown as
// it was: the texts' windows hold and draw their texts, the one asked about and the one after it.
// The quit closes the unchanged text before the changed one.
TEST(MultiDocument, ACancelledQuitOrCloseLeavesTheTextsShown) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    // A thousand lines, more than the windows show.
    const std::string text = longtext(1).substr(0, 100000);
    const char* const names[] = {"first.txt", "changed.txt", "after.txt"};
    for (const char* name : names)
        wxFFile(folder.Path(name), "wb").Write(text.data(), text.size());
    runapplication({}, [&] {
        for (const char* name : names)
            ASSERT_TRUE(wxGetApp().OpenDocumentFile(folder.Path(name)));
        const wxDocVector docs = manager()->GetDocumentsVector();
        const auto control = [](wxDocument* doc) {
            return dynamic_cast<TextView*>(doc->GetFirstView())->GetControl();
        };
        wxDocument* changed = docs[1];
        control(changed)->AppendText("x");
        const std::pair<const char*, std::function<void()>> cancelled[] = {
            {"the frame's close", [&] { documentframe(changed)->Close(); }},
            {"Close File",
             [&] {
                 windows().ActivateFrame(documentframe(changed));
                 choose(wxID_CLOSE);
             }},
            {"the quit", [] { g_frame->Close(); }},
        };
        for (const auto& [name, close] : cancelled) {
            SCOPED_TRACE(name);
            MessageRecorder recorder;
            recorder.answers = {wxID_CANCEL};
            close();
            settle();
            EXPECT_EQ(recorder.messages,
                      std::vector<wxString>{"Do you want to save changes to changed.txt?"});
            const wxDocVector open = manager()->GetDocumentsVector();
            ASSERT_GE(open.size(), 2u);
            EXPECT_EQ(std::vector<wxDocument*>(open.end() - 2, open.end()),
                      (std::vector<wxDocument*>{changed, docs[2]}));
            for (wxDocument* doc : {changed, docs[2]}) {
                documentframe(doc)->Raise();
                EXPECT_FALSE(control(doc)->IsFrozen());
                EXPECT_EQ(showncharacters(control(doc)), control(doc)->GetLastPosition());
                EXPECT_GT(whiteshare(control(doc)), 0.5);
            }
        }
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 2u);
        EXPECT_EQ(control(changed)->GetValue(), text + "x");
        changed->Modify(false);
    });
}

// The labels of the window items of the frame's Window menu.
std::vector<wxString> windowitems(const wxFrame* frame) {
    const wxMenuBar* bar = frame->GetMenuBar();
    std::vector<wxString> labels;
    const wxMenu* menu = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Window")));
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (item->GetId() >= ID_WINDOW_FIRST)
            labels.push_back(item->GetItemLabelText());
    return labels;
}

// A quit answered with Cancel leaves the main frame as it was, in the window list: its Window
// menu follows the documents closed afterwards, and its items still bring their windows forward.
// The quit closes the text worked in last before the changed one refuses, so that no document is
// the current one any more.
TEST_F(UnderAWindowManager, AfterAQuitAnsweredWithCancelTheWindowMenuFollowsTheDocuments) {
    folder.Store("Version=2170\nSettings=16539\n");
    const std::vector<wxString> names = {"first.txt", "changed.txt", "last.txt"};
    for (const wxString& name : names)
        folder.Write(name, "text\n");
    runapplication({}, [this, &names] {
        for (const wxString& name : names)
            ASSERT_TRUE(wxGetApp().OpenDocumentFile(folder.Path(name)));
        const wxDocVector docs = ::manager()->GetDocumentsVector();
        dynamic_cast<TextView*>(docs[1]->GetFirstView())->GetControl()->AppendText("more");
        documentframe(docs[0])->Raise();
        click(documentframe(docs[0]));
        MessageRecorder recorder;
        recorder.answers = {wxID_CANCEL};
        press('Q', wxMOD_CONTROL);
        EXPECT_EQ(recorder.messages,
                  std::vector<wxString>{"Do you want to save changes to changed.txt?"});
        ASSERT_FALSE(CmnParentFrame::m_frameWasClosed);
        ASSERT_EQ(::manager()->GetDocumentsVector().size(), 2u);

        documentframe(docs[2])->Close();
        std::vector<wxString> listed;
        for (const WindowMenuEntry& entry : windows().Entries())
            listed.push_back(entry.ShownTitle());
        EXPECT_EQ(windowitems(g_frame), listed);
        const auto changed = std::find(listed.begin(), listed.end(), "changed.txt*");
        ASSERT_NE(changed, listed.end());
        choose(ID_WINDOW_FIRST + static_cast<int>(changed - listed.begin()));
        EXPECT_EQ(windows().GetActiveFrame(), documentframe(docs[1]));
        docs[1]->Modify(false);
    });
}

TEST(MultiDocument, FilesDroppedOnTheMainFrameOpenAndOthersAreIgnored) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n");
    folder.Write("dropped.txt", "text\n");
    folder.Write("picture.png", "no picture\n");
    const wxString text = folder.Path("dropped.txt");
    const wxString other = folder.Path("picture.png");
    runapplication({}, [text, other] {
        auto* drop = dynamic_cast<wxFileDropTarget*>(g_frame->GetDropTarget());
        ASSERT_NE(drop, nullptr);
        wxArrayString files;
        files.Add(other);
        files.Add(text);
        EXPECT_TRUE(drop->OnDropFiles(10, 10, files));
        ASSERT_EQ(manager()->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(manager()->GetDocumentsVector()[0]->GetFilename(), text);
    });
}

// A gettext tool works on a catalog of the translation tool: the program waits for it, and a
// request to close that arrives meanwhile is refused.
TEST(Closing, TheMainFrameStaysWhileAGettextToolIsWaitedFor) {
    ConfigFolder folder;
    runapplication({}, [] {
        bool closed = true;
        g_frame->CallAfter([&closed] { closed = g_frame->Close(); });
        EXPECT_TRUE(ExecuteGettext({"sleep", "0.5"}));
        EXPECT_FALSE(closed);
        EXPECT_FALSE(CmnParentFrame::m_frameWasClosed);
    });
}

TEST(Closing, TheMainFrameStaysWhileACalculationRunsOrWhileNeutralised) {
    ConfigFolder folder;
    runapplication({}, [] {
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        MessageRecorder recorder;
        g_frame->pCalculatingDoc = doc;
        EXPECT_FALSE(g_frame->Close());
        EXPECT_EQ(recorder.messages,
                  std::vector<wxString>{"Please stop the calculation\nbefore you quit the "
                                        "application!"});
        g_frame->pCalculatingDoc = nullptr;
        g_frame->Neutralize(true);
        EXPECT_FALSE(g_frame->Close());
        g_frame->Neutralize(false);
        EXPECT_FALSE(CmnParentFrame::m_frameWasClosed);
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 1u);
    });
}

// Closes the main frame while the next file dialog is shown, as the desktop does when it asks
// the program to quit, and cancels the dialog.
class QuitDuringFileDialog : public wxModalDialogHook {
public:
    QuitDuringFileDialog() { Register(); }
    ~QuitDuringFileDialog() override { Unregister(); }
    bool shown = false;

protected:
    int Enter(wxDialog* dialog) override {
        if (!dynamic_cast<wxFileDialog*>(dialog))
            return wxID_NONE;
        shown = true;
        g_frame->Close(true);
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// "Save Log..." returns from its file dialog after the frame was closed: it touches nothing of
// the frame, its log or the dialog any more.
TEST(Closing, AFrameClosedDuringACommandsDialogIsNotTouchedAfterwards) {
    ConfigFolder folder;
    runapplication({}, [] {
        QuitDuringFileDialog quit;
        choose(7463);
        EXPECT_TRUE(quit.shown);
        EXPECT_TRUE(CmnParentFrame::m_frameWasClosed);
    });
}

TEST(Import, ATextFileBecomesANewDocumentAndARefusedOneLeavesNone) {
    ConfigFolder folder;
    folder.Write("lines.txt", "1X2\r\n2X1\r\n");
    folder.Write("bad.txt", "1X2\n21\n");
    const wxString good = folder.Path("lines.txt");
    const wxString bad = folder.Path("bad.txt");
    runapplication({}, [good, bad] {
        MessageRecorder dialogs;
        EXPECT_EQ(manager()->ImportTextFile(bad, 0), 3);
        const wxString refused = "File " + bad +
                                 " is not a suitable text file.\nLine 2 holds 2 tips; the first "
                                 "holds 3.";
        EXPECT_EQ(dialogs.messages, std::vector<wxString>{refused});
        EXPECT_EQ(manager()->GetDocumentsVector().size(), 0u);
        EXPECT_TRUE(logtext().Contains("Error reading the file " + bad + ": " + refused + "\n"));
        EXPECT_FALSE(logtext().Contains(" closed"));

        EXPECT_EQ(manager()->ImportTextFile(good, 0), 0);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->iMatches, 3);
        EXPECT_EQ(doc->iCalcLines, 2);
        EXPECT_FALSE(doc->GetDocumentSaved());
        EXPECT_TRUE(logtext().Contains("Imported data of " + good));
        EXPECT_FALSE(manager()->GetFileHistory()->GetCount());
    });
}

// Ten bytes of Totocalcio stand for 13,122 lines: they are allocated only when the user says so,
// and a No leaves no document.
TEST(Import, MoreLinesThanACalculationMakesAreImportedWhenConfirmed) {
    ConfigFolder folder;
    folder.Write("system.col", "777777773\n");
    const wxString path = folder.Path("system.col");
    runapplication({}, [path] {
        const wxString question =
            "File " + path +
            " has 13,122 lines, more than the 10,000 lines of a calculation.\nCharts, decimation "
            "and the potential search of so many lines take long.\nImport the file?";
        MessageRecorder dialogs;
        dialogs.answers = {wxID_NO};
        EXPECT_EQ(manager()->ImportTextFile(path, 6), 3);
        EXPECT_EQ(dialogs.messages, std::vector<wxString>{question});
        EXPECT_TRUE(manager()->GetDocumentsVector().empty());

        dialogs.messages.clear();
        dialogs.answers = {wxID_YES};
        EXPECT_EQ(manager()->ImportTextFile(path, 6), 0);
        EXPECT_EQ(dialogs.messages, std::vector<wxString>{question});
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->iCalcLines, 13122);
        EXPECT_EQ(doc->iMatches, 9);
    });
}

// The filter that "Import Text File" preselects; its dialog is cancelled unseen.
int offeredimporttype() {
    const FileDialogCanceller canceller;
    choose(ID_IMPORT_TEXT);
    return canceller.dialogs.empty() ? -1 : canceller.dialogs.back().filterIndex;
}

// The type of the last import that worked is offered by the next one, also after a restart; a
// cancelled dialog and a refused file leave it. The plain text type is kept as not set.
TEST(Import, TheLastTypeThatWorkedIsOfferedAgainAlsoAfterARestart) {
    ConfigFolder folder;
    folder.Write("system.col", "36\n");
    folder.Write("bad.txt", "1X2\n21\n");
    folder.Write("reversed310.txt", "31\n03\n");
    folder.Write("lines.txt", "1X2\r\n2X1\r\n");
    runapplication({}, [&folder] {
        MessageRecorder dialogs;
        EXPECT_EQ(offeredimporttype(), 0);
        EXPECT_EQ(manager()->ImportTextFile(folder.Path("system.col"), 6), 0);
        EXPECT_EQ(offeredimporttype(), 6);
        EXPECT_EQ(offeredimporttype(), 6);
        EXPECT_EQ(manager()->ImportTextFile(folder.Path("bad.txt"), 1), 3);
        EXPECT_EQ(offeredimporttype(), 6);
        EXPECT_EQ(manager()->ImportTextFile(folder.Path("reversed310.txt"), 3), 0);
        EXPECT_EQ(offeredimporttype(), 3);
        EXPECT_EQ(dialogs.messages,
                  std::vector<wxString>{"File " + folder.Path("bad.txt") +
                                        " is not a suitable reversed text file.\nLine 2 holds "
                                        "2 tips; the first holds 3."});
    });
    EXPECT_EQ(folder.Keys()["TextFileImport"], "Reversed Text File [310]");
    runapplication({}, [&folder] {
        EXPECT_EQ(offeredimporttype(), 3);
        EXPECT_EQ(manager()->ImportTextFile(folder.Path("lines.txt"), 0), 0);
        EXPECT_EQ(offeredimporttype(), 0);
    });
    EXPECT_EQ(folder.Keys()["TextFileImport"], "nx");
}

std::string filebytes(const wxString& path) {
    wxFileInputStream in(path);
    std::string bytes(in.GetLength(), '\0');
    in.Read(bytes.data(), bytes.size());
    return bytes;
}

// Onto a symbolic link the lines go to the file the link names, and the link stays.
TEST(Export, TheLinesAreWrittenInTheChosenTypeAndRulesAreKept) {
    ConfigFolder folder;
    folder.Write("lines.txt", "1X2\r\n2X1\r\n");
    ASSERT_TRUE(wxMkdir(folder.Path("exports")));
    folder.Write("exports/round 12.txt", "old");
    ASSERT_EQ(symlink("exports/round 12.txt", folder.Path("latest.txt").fn_str()), 0);
    const wxString lines = folder.Path("lines.txt");
    const wxString unix = folder.Path("unix");
    const wxString toto = folder.Path("toto.col");
    runapplication({}, [&folder, lines, unix, toto] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        auto* view = dynamic_cast<TipsView*>(manager()->GetCurrentDocument()->GetFirstView());
        MessageRecorder dialogs;
        view->SaveTextFile(unix, 1);
        EXPECT_EQ(filebytes(unix + ".txt"), "1X2\n2X1\n");
        view->SaveTextFile(folder.Path("latest.txt"), 1);
        EXPECT_TRUE(wxFileName::Exists(folder.Path("latest.txt"),
                                       wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
        EXPECT_EQ(filebytes(folder.Path("exports/round 12.txt")), "1X2\n2X1\n");
        EXPECT_EQ(wxGetApp().Shell().strTextFileFormat, "Unix");
        EXPECT_TRUE(
            logtext().Contains("Text File for Text File Unix: File " + unix + ".txt saved"));
        int type = -1;
        view->TextFileWildcard(type);
        EXPECT_EQ(type, 1);

        view->SaveTextFile(toto, 4);
        EXPECT_FALSE(wxFileExists(toto));
        EXPECT_EQ(dialogs.messages,
                  std::vector<wxString>{"Sorry, cannot save this file with type 'Totocalcio' "
                                        ":\nType 'Totocalcio' needs the tips of exactly 14 "
                                        "matches."});
        dialogs.answers = {wxID_NO};
        view->SaveTextFile(toto, 0);
        EXPECT_FALSE(wxFileExists(toto));
        EXPECT_TRUE(dialogs.messages.back().StartsWith(
            "File type and file extension do not correspond!\ntoto.col will be saved"));
    });
}

// A text export and the saved log replace their files as documents do: the temporary files that
// saves killed midway left beside them go, and files that only look alike stay.
TEST(Export, TextFilesAndTheLogRemoveWhatKilledSavesLeftBeside) {
    ConfigFolder folder;
    folder.Write("lines.txt", "1X2\r\n2X1\r\n");
    const wxString left[] = {"unix.txt.pellaro-a1B2c3.tmp", "saved.log.pellaro-Zz9Zz9.tmp"};
    const wxString alike[] = {"unix.txt.pellaro-a1B2c.tmp", "unix.txtAbCdEf",
                              "lines.txt.pellaro-a1B2c3.tmp"};
    const wxDateTime earlier = wxDateTime::Now() - wxTimeSpan::Minutes(2);
    for (const char* name : {"unix.txt", "saved.log"})
        folder.Write(name, "old");
    for (const auto& names : {std::vector<wxString>(std::begin(left), std::end(left)),
                              std::vector<wxString>(std::begin(alike), std::end(alike))}) {
        for (const wxString& name : names) {
            folder.Write(name, "left");
            ASSERT_TRUE(wxFileName(folder.Path(name)).SetTimes(nullptr, &earlier, nullptr));
        }
    }
    const wxString lines = folder.Path("lines.txt");
    const wxString unix = folder.Path("unix.txt");
    const wxString log = folder.Path("saved.log");
    runapplication({}, [lines, unix, log] {
        ASSERT_EQ(manager()->ImportTextFile(lines, 0), 0);
        auto* view = dynamic_cast<TipsView*>(manager()->GetCurrentDocument()->GetFirstView());
        MessageRecorder dialogs;
        view->SaveTextFile(unix, 1);
        choose(ID_SHOW_LOG);
        wxGetApp().GetLogWindow()->GetFrame()->WriteToFile(log);
        EXPECT_TRUE(dialogs.messages.empty());
    });
    EXPECT_EQ(filebytes(unix), "1X2\n2X1\n");
    EXPECT_NE(filebytes(log), "old");
    for (const wxString& name : left)
        EXPECT_FALSE(wxFileExists(folder.Path(name))) << name;
    for (const wxString& name : alike)
        EXPECT_EQ(filebytes(folder.Path(name)), "left") << name;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
