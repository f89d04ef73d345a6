// The tool-window kit and the small controls, under Xvfb: a sample notebook tool window on a
// fake document, numeric entries and their dialog, the slider, the link label and the gauge.
// The framework starts once (with "-d"); the mouse and the keyboard are driven through the X
// server, and message boxes are read and answered while they show.
#include <gtest/gtest.h>

#include "tests/gui/uiactions.h"
#include "tests/wxprint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "cmn/core/cmnlog.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/tools/numberentry.h"
#include "cmn/gui/tools/toolframe.h"

namespace {

// ---- The application ------------------------------------------------------------------------

class ToolkitTestApp : public CmnApp {
public:
    void ReadDefaults(const wxConfigBase&) override {}
    CmnDocManager* CreateDocManager() override { return new CmnDocManager; }
    bool HandleExtraArgument(wxString&) override { return false; }
    // The plain wx document and view classes are enough here, since the tests hand their tool
    // window a FakeDocument directly and open nothing through the document manager.
    wxClassInfo* DocClassInfo() override { return wxCLASSINFO(wxDocument); }
    wxClassInfo* ViewClassInfo() override { return wxCLASSINFO(wxView); }
    uint32_t ReadSettings(const wxConfigBase&) override { return 16531; }
    uint32_t PackSettings() override { return 16531; }
    bool OpenSpecialFile(const wxString&) override { return false; }
    // The main frame enters the window list as the program's menu builder enters it.
    CmnParentFrame* CreateMainFrame() override {
        auto* frame = new CmnParentFrame(GetDocManager(), nullptr, ID_MAIN_FRAME, "Pellaro",
                                         wxPoint(0, 0), wxSize(550, 525), wxDEFAULT_FRAME_STYLE);
        GetWindowMenuManager()->AddWindowMenu(frame, nullptr, nullptr, false, 0, false);
        return frame;
    }
};

// ---- Driving the toolkit --------------------------------------------------------------------

// Looks up a function of the GTK libraries that the toolkit has loaded.
template <typename Function> Function gtkfunction(const char* name) {
    // Searches the libraries already loaded into the process, so the test needs no GTK headers or
    // link flags. The cast checks nothing: the caller has to name the exact C signature, and dlsym
    // gives null for a name that no loaded library exports.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Saves the part of the screen under `rect` as a PNG picture in $PELLARO_SCREENSHOT_DIR. The
// screen is read through GDK: the toolkit's screen device context keeps showing what it read
// first.
void screenshot(const wxRect& rect, const wxString& name) {
    wxString dir;
    // Ordinary runs leave the variable unset and return here, so the tests may ask for pictures
    // freely without writing files.
    if (!wxGetEnv("PELLARO_SCREENSHOT_DIR", &dir) || dir.empty())
        return;
    // Several rounds let late repaints reach the screen, as the picture is taken from there and
    // not from the widgets.
    for (int round = 0; round < 10; ++round)
        settle();
    using RootWindow = void* (*)();
    using ReadWindow = GdkPixbuf* (*)(void*, int, int, int, int);
    static const auto root = gtkfunction<RootWindow>("gdk_get_default_root_window");
    static const auto read = gtkfunction<ReadWindow>("gdk_pixbuf_get_from_window");
    // The root window spans the whole screen, so `rect` must be in screen coordinates, as
    // GetScreenRect gives them. A client rectangle would cut out the wrong area.
    const wxBitmap picture(read(root(), rect.x, rect.y, rect.width, rect.height));
    EXPECT_TRUE(picture.SaveFile(wxFileName(dir, name).GetFullPath(), wxBITMAP_TYPE_PNG));
}

// Reads every message box that shows and answers it with OK.
class MessageBoxes : public wxModalDialogHook {
public:
    // What one box showed, copied when it opened, so that a test can still check it after the box
    // has gone.
    struct Box {
        wxString message;
        wxString caption;
        long style;
    };

    // From here until the object is destroyed the hook sees each modal dialog that opens. A test
    // therefore creates it before the call that shows a box; without it nothing would answer, and
    // the modal call would block the run.
    MessageBoxes() {
        Register();
        m_timer.Bind(wxEVT_TIMER, &MessageBoxes::Answer, this);
    }

    const std::vector<Box>& Shown() const { return m_boxes; }
    // Runs while a box shows, before it is answered.
    std::function<void()> whileShown;

private:
    // Called by wx just before a modal dialog shows. Returning wxID_NONE lets the dialog show as
    // usual; another value would be taken as its result and the dialog would stay hidden, with no
    // focus or layout to observe.
    int Enter(wxDialog* dialog) override {
        const auto* box = dynamic_cast<const wxMessageDialogBase*>(dialog);
        // Other modal dialogs, such as NumberEntryDialog, pass through unrecorded and unanswered;
        // their tests end them on their own.
        if (!box)
            return wxID_NONE;
        m_boxes.push_back({box->GetMessage(), box->GetCaption(), box->GetMessageDialogStyle()});
        // Valid only while the box is up. Answer uses it from the timer, which is started right
        // below for this same box.
        m_open = dialog;
        // The timer can only fire once events are handled again, which is inside the box's own
        // modal loop. Answering directly from here would come before the box exists on the screen.
        // It fires once, so each box gets one answer.
        m_timer.StartOnce(10);
        return wxID_NONE;
    }

    // The box is GTK's own dialog, which ends through its response.
    void Answer(wxTimerEvent&) {
        // Runs inside the modal loop of the box, so the callback may handle events and take a
        // picture; the box stays until the response below.
        if (whileShown)
            whileShown();
        using Respond = void (*)(void*, int);
        static const auto respond = gtkfunction<Respond>("gtk_dialog_response");
        // The value of GTK_RESPONSE_OK, spelled out because the GTK headers are not included.
        constexpr int gtkResponseOk = -5;
        respond(m_open->GetHandle(), gtkResponseOk);
    }

    std::vector<Box> m_boxes;
    wxDialog* m_open = nullptr;
    wxTimer m_timer;
};

// Counts overlapping matches too, as the search goes on one character after the last hit: "aa" is
// found twice in "aaa".
int occurrences(const wxString& text, const wxString& part) {
    int count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Counts over the whole log text, which is shared by all tests of the run. A test therefore notes
// the count first and checks the difference. Without a log window or its frame the count is 0.
int loglines(const wxString& line) {
    const LogWindow* log = getcmnapp()->GetLogWindow();
    return log && log->GetFrame() ? occurrences(log->GetFrame()->Text()->GetValue(), line) : 0;
}

// ---- A sample tool window -------------------------------------------------------------------

constexpr int sampleWindowId = 7578;
// Written by SampleNotebook::LogChanges and counted by loglines. The tests rely on nothing else
// logging this text while they run.
const wxString changeLine = "Settings changed";

// Declared ahead because the document points to its window while the window's class refers to the
// document.
class SampleFrame;

// A document with one option per page and a level, as a pools document holds its settings.
class FakeDocument : public ToolWindowDocument {
public:
    int GetRefreshOrigin() const override { return origin; }
    void SetRefreshOrigin(int windowId) override { origin = windowId; }
    // Records the origin of every refresh and, like the pools document, reloads the window
    // unless it is the origin.
    void RefreshToolWindows() override;

    // Id of the window that causes the refresh. 0 stands for none, so that the sample window is
    // reloaded like any other; the OK test uses -1 for a document that is closing.
    int origin = 0;
    // One entry per call of RefreshToolWindows, so its size tells how often changes were passed on
    // and its values tell on whose behalf.
    std::vector<int> refreshOrigins;
    std::array<bool, 2> options{};
    int level = 0;
    // Not owned. The frame enters itself when it is built and is taken out through
    // ClearOwnerReference; between the two RefreshToolWindows may call into it.
    SampleFrame* window = nullptr;
};

// Page i edits option i; the second page edits the level as well.
class SamplePage : public ButtonPanel {
public:
    SamplePage(ToolNotebook* notebook, FakeDocument& document, size_t index)
        : ButtonPanel(notebook, wxID_ANY), m_document(document), m_index(index),
          m_option(new wxCheckBox(this, wxID_ANY, wxString::Format("Option %zu", index + 1),
                                  wxPoint(20, 20))) {
        // Only the second page has a slider. On the first m_level stays null, which is why each
        // use of it in this class is guarded.
        if (index == 1) {
            m_level = new ValueSlider(this, wxID_ANY, 0, -10, 10, wxPoint(20, 70), wxSize(260, 30));
            // Ties the slider to its page, so that a key pressed on the slider can mark the pages
            // as changed.
            m_level->SetPage(this);
        }
        // Comes last, when the option and the slider exist, so that a call of RefreshValues or
        // UpdateValues finds the controls it reads.
        InitControls();
    }

    wxCheckBox* Option() const { return m_option; }
    // Null on the first page.
    ValueSlider* Level() const { return m_level; }

    // Copies the document into the controls and thereby drops edits that were not applied. Setting
    // a wx check box from code sends no event, so this alone does not report a change.
    void RefreshValues() override {
        m_option->SetValue(m_document.options[m_index]);
        if (m_level)
            m_level->SetValue(m_document.level);
    }
    // Compares with the document instead of taking an event as proof of a change. It only ever
    // marks: when the user takes an edit back, the mark set earlier stays until an apply.
    void UpdateValues(int) override {
        // All pages are marked, not just this one, because OK and apply act on the whole notebook
        // and each page has its own copy of the buttons.
        if (Differs())
            GetNotebook()->MarkAllPagesChanged();
    }
    // Stores this page's values only if they differ from the document. With an edit that was taken
    // back nothing is stored and SetChanged is not called, and then the change is neither logged
    // nor passed on.
    void Apply() override {
        if (Differs()) {
            m_document.options[m_index] = m_option->GetValue();
            if (m_level)
                m_document.level = m_level->GetValue();
            // Tells the notebook that something was really stored; it must follow the writes
            // above, as the document is refreshed from the stored values.
            GetNotebook()->SetChanged();
        }
        // The base class runs in both cases and after the values are stored, so a page without a
        // difference takes part in the apply as well.
        ButtonPanel::Apply();
    }
    // Touches the controls only. The document keeps its values until an apply, so cancel can still
    // drop the reset.
    void ResetToDefaults() override {
        m_option->SetValue(false);
        if (m_level)
            m_level->SetValue(0);
    }

private:
    // The pending state is worked out afresh from the controls and the document; no flag is kept
    // that could fall out of step. On the page without a slider only the option counts.
    bool Differs() const {
        return m_option->GetValue() != m_document.options[m_index] ||
               (m_level && m_level->GetValue() != m_document.level);
    }

    // The document must outlive the page. The fixture owns it and destroys the window before the
    // document goes.
    FakeDocument& m_document;
    size_t m_index;
    wxCheckBox* m_option;
    ValueSlider* m_level = nullptr;
};

// Connects the notebook to the fake document. The tests pin down how often each hook runs: the log
// line comes once per window, while changes are passed on after each apply that stored something.
class SampleNotebook : public ToolNotebook {
public:
    SampleNotebook(NotebookToolFrame* frame, FakeDocument& document)
        : ToolNotebook(frame, wxID_ANY), m_document(document) {}

    void LogChanges() override { logmessage(changeLine); }
    void PropagateChanges() override { m_document.RefreshToolWindows(); }

private:
    FakeDocument& m_document;
};

using PageTitles = std::array<wxString, 2>;

// Builds the complete window in its constructor and keeps the document's pointer to it up to date,
// so that opening and closing can be watched from the document's side.
class SampleFrame : public NotebookToolFrame {
public:
    SampleFrame(FakeDocument& document, const wxSize& size, const PageTitles& titles)
        : NotebookToolFrame(g_frame_cmn, sampleWindowId, "Sample: Settings", wxPoint(80, 80), size),
          m_document(document) {
        SetDocument(&document);
        // Entered before the pages are built; from now on a refresh of the document reaches this
        // window.
        document.window = this;
        auto* notebook = new SampleNotebook(this, document);
        SetNotebook(notebook);
        // The page's index is also the index of its option in the document, so there may be no
        // more titles than options.
        for (size_t page = 0; page < titles.size(); ++page)
            notebook->AddPage(new SamplePage(notebook, document, page), titles[page]);
        // Follows the loop because the width needed depends on the titles of all pages; it can
        // widen the frame.
        notebook->FitTabs();
        // Start state that the tests rely on: the first page is in front and its marked button,
        // OK, has the focus.
        Page(0)->SetFocus();
        Page(0)->UpdateDefaultButton(true);
    }

    SamplePage* Page(size_t index) const {
        // The cast holds because the constructor adds SamplePage objects and nothing else.
        return static_cast<SamplePage*>(GetNotebook()->GetButtonPage(index));
    }

    // Counts the requests instead of opening help, so a test can tell one request from none.
    void ShowFrameHelp() override { ++helpRequests; }
    // Without this the document would keep a pointer to a destroyed window, and its next refresh
    // would call into it.
    void ClearOwnerReference() override { m_document.window = nullptr; }

    int helpRequests = 0;

private:
    FakeDocument& m_document;
};

// Defined here and not in the class because it needs the complete SampleFrame. The origin is
// recorded even if no window is open.
void FakeDocument::RefreshToolWindows() {
    refreshOrigins.push_back(origin);
    // The origin window already shows what it has just stored, so it is left out. With origin 0
    // the sample window, id 7578, reloads; with origin 7578, as during OK, it does not.
    if (window && origin != window->GetId())
        window->GetNotebook()->RefreshValues();
}

// What the buttons of a page show: the labels of OK and apply, and whether apply is enabled.
struct ButtonState {
    wxString ok;
    wxString apply;
    bool applyEnabled;
    // Lets whole vectors of states be compared in one EXPECT_EQ.
    bool operator==(const ButtonState&) const = default;
};

// GoogleTest finds this by argument lookup and prints the labels when a comparison fails;
// otherwise it would show the raw bytes of the structure.
void PrintTo(const ButtonState& state, std::ostream* os) {
    *os << "{" << state.ok.utf8_str().data() << ", " << state.apply.utf8_str().data() << ", "
        << (state.applyEnabled ? "enabled" : "disabled") << "}";
}

// No change is pending: the asterisks stand on OK, the button that Enter triggers, and apply is
// disabled. The ampersands are wx mnemonics and belong to the label.
const ButtonState okMarked{"* o&k *", "a&pply", false};
// A change is pending: the asterisks have moved to apply, which is enabled now.
const ButtonState applyMarked{"o&k", "* a&pply *", true};

// Owns the document and tracks one window at a time. A test that opens a second window must first
// close or destroy the one before, since only the latest is cleaned up.
class ToolWindowTest : public testing::Test {
protected:
    // Tests that end with OK, cancel or Escape have closed the window already, and then the weak
    // reference is null.
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        // wx defers the deletion of a top-level window. It has to be finished here, before the
        // document, to which the pages hold references, is destroyed with the fixture.
        settle();
    }

    // Shows the window and waits until it is ready for real mouse and key input. Opening reads the
    // document, so a test that needs other start values sets them before.
    void Open(const wxSize& size = wxSize(440, 300),
              const PageTitles& titles = {"Options", "Level"}) {
        m_frame = new SampleFrame(document, size, titles);
        m_frame->Show();
        m_frame->Raise();
        settle();
    }

    SampleFrame* Frame() const { return m_frame.get(); }
    SamplePage* Page(size_t index) const { return m_frame->Page(index); }
    wxButton* Button(size_t page, ButtonPanel::Button button) const {
        return Page(page)->GetButton(button);
    }
    void Select(size_t page) {
        m_frame->GetNotebook()->SetSelection(page);
        settle();
    }

    // Reads both pages, including the one that is hidden, in page order. Comparing with two copies
    // of one state proves that the pages agree.
    std::vector<ButtonState> States() const {
        std::vector<ButtonState> states;
        for (size_t page = 0; page < 2; ++page)
            states.push_back({Button(page, ButtonPanel::buttonOk)->GetLabel(),
                              Button(page, ButtonPanel::buttonApply)->GetLabel(),
                              Button(page, ButtonPanel::buttonApply)->IsEnabled()});
        return states;
    }

    FakeDocument document;

private:
    // Turns null by itself when the window is destroyed. The tests read that as "the window has
    // closed", and a stale pointer cannot be used by accident.
    wxWeakRef<SampleFrame> m_frame;
};

TEST_F(ToolWindowTest, AFreshWindowMarksOkOnEveryPageAndDisablesApply) {
    Open();
    EXPECT_EQ(States(), std::vector(2, okMarked));
    for (size_t page = 0; page < 2; ++page) {
        EXPECT_EQ(Button(page, ButtonPanel::buttonCancel)->GetLabel(), "Cancel");
        EXPECT_EQ(Button(page, ButtonPanel::buttonDefault)->GetLabel(), "&default");
        EXPECT_EQ(Button(page, ButtonPanel::buttonOk)->GetToolTipText(),
                  "applies all changes, closes the window");
        EXPECT_EQ(Button(page, ButtonPanel::buttonCancel)->GetToolTipText(),
                  "closes the window without applying the changes");
    }
    // The focus lies on the marked button, so Enter and the space bar work without a click.
    EXPECT_EQ(wxWindow::FindFocus(), Button(0, ButtonPanel::buttonOk));
}

TEST_F(ToolWindowTest, AChangeOnOnePageMarksApplyOnEveryPage) {
    Open();
    // Only the first page is edited, yet the states of both pages are checked below.
    click(Page(0)->Option());
    EXPECT_EQ(States(), std::vector(2, applyMarked));
    screenshot(Frame()->GetScreenRect(), "toolwindow-change-pending.png");
}

TEST_F(ToolWindowTest, ApplyStoresEveryPageWritesOneLogLineAndPassesEveryChangeOn) {
    // The log outlives the single test, so only the growth from here on counts.
    const int linesBefore = loglines(changeLine);
    Open();
    click(Page(0)->Option());
    Select(1);
    click(Page(1)->Option());
    click(Button(1, ButtonPanel::buttonApply));
    EXPECT_EQ(document.options, (std::array{true, true}));
    // Two pages stored a change, but the document is refreshed once. The origin is 0 because
    // apply, unlike OK, does not name the window as the origin.
    EXPECT_EQ(document.refreshOrigins, std::vector{0});
    EXPECT_EQ(States(), std::vector(2, okMarked));
    EXPECT_EQ(wxWindow::FindFocus(), Button(1, ButtonPanel::buttonOk));
    EXPECT_EQ(loglines(changeLine), linesBefore + 1);

    // The second apply stores a change again, so the document is refreshed a second time, but the
    // log keeps its single line for this window.
    click(Page(1)->Option());
    click(Button(1, ButtonPanel::buttonApply));
    EXPECT_EQ(document.options, (std::array{true, false}));
    EXPECT_EQ(document.refreshOrigins, (std::vector{0, 0}));
    EXPECT_EQ(loglines(changeLine), linesBefore + 1);
    EXPECT_NE(Frame(), nullptr);
}

TEST_F(ToolWindowTest, AnApplyThatStoresNothingPassesNothingOn) {
    const int linesBefore = loglines(changeLine);
    Open();
    click(Page(0)->Option());
    // The second click puts the option back to the document's value. The mark from the first click
    // remains, so apply is still enabled and can be clicked, but no page finds a difference to
    // store.
    click(Page(0)->Option());
    click(Button(0, ButtonPanel::buttonApply));
    EXPECT_TRUE(document.refreshOrigins.empty());
    EXPECT_EQ(loglines(changeLine), linesBefore);
    EXPECT_EQ(States(), std::vector(2, okMarked));
}

TEST_F(ToolWindowTest, OkAppliesAsTheRefreshOriginAndCloses) {
    // Follows the document's origin through an OK: its value before, the value recorded while the
    // refresh ran, and the value left afterwards.
    struct Case {
        const char* name;
        int originBefore;
        int originSeen;
        int originAfter;
    };
    // From 0 the window enters its own id, 7578, for the refresh and then puts 0 back. A document
    // at -1 keeps that value throughout, so the refresh sees -1.
    const Case cases[] = {
        {"the document refreshes all but this window", 0, sampleWindowId, 0},
        {"a closing document refreshes nothing", -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document per case clears the stored option and the recorded origins. This is
        // possible because OK has closed the window of the case before.
        document = FakeDocument();
        document.origin = c.originBefore;
        Open();
        // Kept only as an address to look up in the window list. The window is gone by then, so
        // the pointer must not be followed.
        const wxFrame* frame = Frame();
        click(Page(0)->Option());
        click(Button(0, ButtonPanel::buttonOk));
        EXPECT_TRUE(document.options[0]);
        EXPECT_EQ(document.refreshOrigins, std::vector{c.originSeen});
        EXPECT_EQ(document.origin, c.originAfter);
        EXPECT_EQ(Frame(), nullptr);
        EXPECT_EQ(document.window, nullptr);
        EXPECT_EQ(windowlist().IndexOf(frame), -1);
    }
}

TEST_F(ToolWindowTest, OkWithoutAChangeOnlyCloses) {
    const int linesBefore = loglines(changeLine);
    Open();
    // Shows that the window was listed while open, which gives the closing its meaning.
    EXPECT_NE(windowlist().IndexOf(Frame()), -1);
    click(Button(0, ButtonPanel::buttonOk));
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_TRUE(document.refreshOrigins.empty());
    EXPECT_EQ(loglines(changeLine), linesBefore);
}

TEST_F(ToolWindowTest, CancelClosesWithoutStoring) {
    Open();
    click(Page(0)->Option());
    click(Button(0, ButtonPanel::buttonCancel));
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(document.options, (std::array{false, false}));
    EXPECT_TRUE(document.refreshOrigins.empty());
}

TEST_F(ToolWindowTest, DefaultResetsItsPageAndMarksTheChangeWithoutStoringIt) {
    document.options = {true, true};
    document.level = 5;
    Open();
    Select(1);
    click(Button(1, ButtonPanel::buttonDefault));
    // Only the selected page is reset: its option goes from true to false and its level from 5 to
    // 0, while the first page keeps its value.
    EXPECT_FALSE(Page(1)->Option()->GetValue());
    EXPECT_EQ(Page(1)->Level()->GetValue(), 0);
    EXPECT_EQ(Page(1)->Level()->GetValueLabel()->GetLabel(), "(0)");
    EXPECT_TRUE(Page(0)->Option()->GetValue());
    EXPECT_EQ(States(), std::vector(2, applyMarked));
    EXPECT_EQ(wxWindow::FindFocus(), Button(1, ButtonPanel::buttonApply));
    // The document still holds the old values, since nothing has been applied yet.
    EXPECT_EQ(document.options, (std::array{true, true}));
    EXPECT_EQ(document.level, 5);
}

TEST_F(ToolWindowTest, KeysWorkWhereverTheFocusIs) {
    // `pending` edits the option before the key is pressed; `closes` and `applies` are what the
    // key must bring about.
    struct Case {
        const char* name;
        int key;
        int modifiers;
        bool pending;
        bool closes;
        bool applies;
        int helpRequests;
    };
    const Case cases[] = {
        {"Enter without a change closes", WXK_RETURN, wxMOD_NONE, false, true, false, 0},
        {"Enter with a change applies", WXK_RETURN, wxMOD_NONE, true, false, true, 0},
        {"the keypad's Enter applies", WXK_NUMPAD_ENTER, wxMOD_NONE, true, false, true, 0},
        {"Shift+Enter applies", WXK_RETURN, wxMOD_SHIFT, true, false, true, 0},
        {"Escape closes without applying", WXK_ESCAPE, wxMOD_NONE, true, true, false, 0},
        {"Shift+Escape goes on", WXK_ESCAPE, wxMOD_SHIFT, false, false, false, 0},
        {"F1 shows the help", WXK_F1, wxMOD_NONE, false, false, false, 1},
        {"Shift+F1 goes on", WXK_F1, wxMOD_SHIFT, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document = FakeDocument();
        Open();
        if (c.pending)
            click(Page(0)->Option());
        // The focus goes to the check box and not to a button, so a key that works here is handled
        // by the window and not by a focused button.
        Page(0)->Option()->SetFocus();
        settle();
        press(c.key, c.modifiers);
        EXPECT_EQ(Frame() == nullptr, c.closes);
        EXPECT_EQ(document.options[0], c.applies);
        if (Frame()) {
            // Checked only while the window is open. After an apply the marks are back on OK.
            EXPECT_EQ(States()[0], c.pending && !c.applies ? applyMarked : okMarked);
            EXPECT_EQ(Frame()->helpRequests, c.helpRequests);
            // The next case opens a new window and the fixture tracks only the latest, so this one
            // is destroyed here.
            Frame()->Destroy();
            settle();
        }
    }
}

TEST_F(ToolWindowTest, TheHelpCommandShowsTheWindowsHelp) {
    Open();
    // The command is sent straight to the frame, which tests its handler without opening a menu.
    wxCommandEvent command(wxEVT_MENU, ID_TOOL_WINDOW_HELP);
    Frame()->ProcessWindowEvent(command);
    EXPECT_EQ(Frame()->helpRequests, 1);
}

TEST_F(ToolWindowTest, ASliderKeyMarksThePagesChanged) {
    Open();
    Select(1);
    Page(1)->Level()->SetFocus();
    settle();
    // The level starts at 0, so one step shows "(1)" and differs from the document. The option is
    // untouched, which leaves the slider as the only cause of the mark.
    press(WXK_RIGHT);
    EXPECT_EQ(Page(1)->Level()->GetValueLabel()->GetLabel(), "(1)");
    EXPECT_EQ(States(), std::vector(2, applyMarked));
}

TEST_F(ToolWindowTest, ActivationRechecksThePagesAndKeepsTheWindowListsActiveEntry) {
    Open();
    EXPECT_EQ(windowlist().GetActiveFrame(), Frame());
    // A value that changed behind the page's back.
    Page(0)->Option()->SetValue(true);
    // SetValue sends no event, so the pages do not know of the change yet. The activation events
    // are made by hand to keep the order of the steps under the test's control.
    wxActivateEvent deactivate(wxEVT_ACTIVATE, false);
    Frame()->ProcessWindowEvent(deactivate);
    EXPECT_FALSE(Frame()->IsActiveWindow());
    // The main frame, which takes over, may only be passed on the way to its menus: the window
    // stays the active entry until the user works in the main frame.
    EXPECT_EQ(windowlist().GetActiveFrame(), Frame());
    windowlist().MainFrameUsed();
    EXPECT_EQ(windowlist().GetActiveFrame(), g_frame_cmn);
    // The pages are marked already, before the activating event below is sent.
    EXPECT_EQ(States(), std::vector(2, applyMarked));

    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    Frame()->ProcessWindowEvent(activate);
    EXPECT_TRUE(Frame()->IsActiveWindow());
    EXPECT_EQ(windowlist().GetActiveFrame(), Frame());
}

TEST_F(ToolWindowTest, SelectingAPageGivesItsMarkedButtonTheFocus) {
    Open();
    Select(1);
    EXPECT_EQ(wxWindow::FindFocus(), Button(1, ButtonPanel::buttonOk));
    // The edit moves the mark to apply on both pages, so the page selected next focuses apply
    // although nothing was edited there.
    click(Page(1)->Option());
    Select(0);
    EXPECT_EQ(wxWindow::FindFocus(), Button(0, ButtonPanel::buttonApply));
}

TEST_F(ToolWindowTest, TheButtonsFitTheirMarkedLabelsSideBySide) {
    Open();
    for (size_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        // Each label is replaced by its marked, wider form for the measurement and then put back.
        // The button must have room for it from the start, since marking changes the text and not
        // the size.
        for (const auto button : {ButtonPanel::buttonOk, ButtonPanel::buttonApply}) {
            wxButton* marked = Button(page, button);
            const wxString label = marked->GetLabel();
            marked->SetLabel(button == ButtonPanel::buttonOk ? "* o&k *" : "* a&pply *");
            EXPECT_LE(marked->GetBestSize().x, marked->GetSize().x);
            marked->SetLabel(label);
        }
        // Relies on the button constants being consecutive and in order from left to right.
        for (int button = ButtonPanel::buttonOk; button < ButtonPanel::buttonDefault; ++button)
            EXPECT_LT(Button(page, ButtonPanel::Button(button))->GetRect().GetRight(),
                      Button(page, ButtonPanel::Button(button + 1))->GetRect().GetLeft());
        int tallest = 0;
        for (int button = ButtonPanel::buttonOk; button <= ButtonPanel::buttonDefault; ++button) {
            const wxButton* shown = Button(page, ButtonPanel::Button(button));
            EXPECT_LE(shown->GetBestSize().y, shown->GetSize().y);
            tallest = std::max(tallest, shown->GetSize().y);
        }
        // Themes differ in how tall a button has to be. What the tallest needs beyond 22 pixels is
        // reported as extra height, so that a page can make room for it.
        EXPECT_EQ(Page(page)->GetExtraHeight(), tallest - 22);
        EXPECT_GT(Page(page)->GetExtraWidth(), 0);
        // Without extra width the last button would end at pixel 20 + 3 * 95 + 87 - 1 = 391. The 1
        // is taken off because wxRect::GetRight names the last pixel inside the rectangle.
        EXPECT_EQ(Button(page, ButtonPanel::buttonDefault)->GetRect().GetRight(),
                  20 + 3 * 95 + 87 - 1 + Page(page)->GetExtraWidth());
    }
}

TEST_F(ToolWindowTest, TheButtonsMoveToTheBottomOfThePage) {
    Open(wxSize(440, 400));
    Page(0)->PlaceButtonsAtBottom();
    // The lower edges stand 15 pixels above the end of the page. Below, y + height is the first
    // pixel under the button, so no 1 is taken off there.
    const int bottom = Page(0)->GetClientSize().y - 15;
    for (int button = ButtonPanel::buttonOk; button <= ButtonPanel::buttonDefault; ++button) {
        const wxRect rect = Button(0, ButtonPanel::Button(button))->GetRect();
        EXPECT_EQ(rect.y + rect.height, bottom);
    }
}

TEST_F(ToolWindowTest, AWindowNarrowerThanItsPageTitlesIsWidened) {
    const PageTitles titles{"Favourites, neutrals and outsiders", "Probabilities of the lines"};
    Open(wxSize(150, 300), titles);
    // Rebuilds the least width from its parts: each title's text plus 24 pixels, and 12 more for
    // the frame. Measuring the text keeps the test independent of the font.
    int titlesWidth = 0;
    for (const wxString& title : titles)
        titlesWidth += Page(0)->GetTextExtent(title).x + 24;
    EXPECT_EQ(Frame()->GetSize(), wxSize(titlesWidth + 12, 300));
    Frame()->Destroy();
    settle();

    // A window that is wide enough keeps its size; only too narrow ones are changed.
    Open(wxSize(900, 300), titles);
    EXPECT_EQ(Frame()->GetSize(), wxSize(900, 300));
}

TEST(Toolkit, DarkModeFollowsTheCommandLine) {
    // The program is started with "-d" in main, and that is what this depends on.
    EXPECT_TRUE(isdark());
}

// ---- Numeric entries ------------------------------------------------------------------------

struct EntryLimits {
    // Defaults for the entry's arguments, so that a test names only those it is about. Designated
    // initialisers must follow the order of declaration. Limits and steps are in units, and
    // `divisor` units make 1 in the field: 1500 units with a divisor of 1000 are shown as 1.5.
    wxString label = "&Lines";
    int minimum = 1;
    int maximum = 100;
    int step = 1;
    int largeStep = 10;
    int decimals = 0;
    int divisor = 1;
    bool showRange = false;
    wxString unit = wxString();
};

// Counts the steps that changed the value.
class CountingEntry : public NumberEntry {
public:
    CountingEntry(int value, const EntryLimits& l)
        : NumberEntry(value, l.label, l.minimum, l.maximum, l.step, l.largeStep, l.decimals,
                      l.divisor, l.showRange, l.unit) {}
    // Called for a step that alters the value; a step held back by a limit must leave the count as
    // it is.
    void ValueChanged() override { ++changes; }
    int changes = 0;
};

class NumberEntryTest : public testing::Test {
protected:
    void SetUp() override {
        m_frame =
            new wxFrame(g_frame_cmn, wxID_ANY, "Entries", wxPoint(100, 100), wxSize(320, 200));
        m_panel = new wxPanel(m_frame);
        m_frame->Show();
        m_frame->Raise();
        pointat(m_frame);
    }
    void TearDown() override {
        // The separator is a setting of the whole application, so it is put back for the tests
        // that follow.
        getcmnapp()->Shell().bDecimalComma = false;
        m_frame->Destroy();
        settle();
    }

    // The fixture keeps the entry on the heap, so the reference stays good while more entries are
    // made. The controls belong to the panel and go with the frame in TearDown; the entries follow
    // later with the fixture. Entries of one test lie on top of each other, which does not matter
    // as they are used one by one.
    CountingEntry& Make(int value, const EntryLimits& limits = {}) {
        auto& entry = *m_entries.emplace_back(std::make_unique<CountingEntry>(value, limits));
        entry.CreateControls(m_panel, wxID_ANY, wxID_ANY);
        entry.GetTextCtrl()->Move(20, 20);
        entry.GetSpinButton()->Move(20 + entry.GetTextCtrl()->GetSize().x, 20);
        return entry;
    }
    static void Type(NumberEntry& entry, const wxString& text) {
        // SetValue of a wx text control sends a text event, as typing does, so the entry notices
        // the new text.
        entry.GetTextCtrl()->SetValue(text);
    }
    static wxString Shown(const NumberEntry& entry) { return entry.GetTextCtrl()->GetValue(); }

private:
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    std::vector<std::unique_ptr<CountingEntry>> m_entries;
};

TEST_F(NumberEntryTest, ShowsUnitsDividedWithTheChosenSeparator) {
    struct Case {
        int units;
        int decimals;
        int divisor;
        bool decimalComma;
        const char* shown;
    };
    // The value is divided for display only: 1500 / 1000 gives 1.5, and -5 / 100 gives -0.05,
    // where the sign must survive although the whole part is 0.
    const Case cases[] = {
        {1500, 1, 1000, false, "1.5"},
        {1500, 1, 1000, true, "1,5"},
        {-5, 2, 100, false, "-0.05"},
        {12, 0, 1, true, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        getcmnapp()->Shell().bDecimalComma = c.decimalComma;
        const NumberEntry& entry = Make(
            c.units,
            {.minimum = -10000, .maximum = 10000, .decimals = c.decimals, .divisor = c.divisor});
        EXPECT_EQ(Shown(entry), c.shown);
        // The spin button counts in units and not in the shown number, so it holds 1500 where the
        // field reads 1.5.
        EXPECT_EQ(entry.GetSpinButton()->GetValue(), c.units);
    }
}

// An entry with decimals holds a fraction: either separator is its decimal mark, also before
// three digits, and in a number with both the last one is. One without decimals holds a whole
// number, named with digit groups in its range: it reads the groups of the setting, never its
// group mark as a decimal mark, and rounds a decimal. Either rounds once, from the digits typed,
// and takes blanks around the number alike; hexadecimal text is no number.
TEST_F(NumberEntryTest, ReadsEitherSeparatorAndRoundsHalvesAwayFromZero) {
    // `value` is in units, that is the typed number times the divisor. For text that is no number
    // it is the 7 the entry was made with; for a number out of range it is the nearest limit. Both
    // are reported as invalid.
    struct Case {
        const char* typed;
        int decimals;
        int divisor;
        bool decimalComma;
        int value;
        bool invalid;
    };
    // "1.25" times 10 is 12.5 and becomes 13, "-1.25" becomes -13. "1.005" times 100 must give
    // 101, although the nearest double lies just below 1.005 and would round to 100. "1e30" ends
    // at the limit 2000. Without decimals "1.000" is 1000 if the comma is the decimal mark and 1
    // if the point is; "2,5" is refused where the comma groups digits, since no group has a single
    // digit.
    const Case cases[] = {
        {"1.5", 1, 1000, false, 1500, false}, {"1,5", 1, 1000, false, 1500, false},
        {"1.5", 1, 1000, true, 1500, false},  {"1,5", 1, 1000, true, 1500, false},
        {"1.25", 1, 10, false, 13, false},    {"-1.25", 1, 10, false, -13, false},
        {"1.24", 1, 10, false, 12, false},    {"abc", 1, 10, false, 7, true},
        {"", 1, 10, false, 7, true},          {"1e30", 1, 10, false, 2000, true},
        {"-500", 1, 10, false, -2000, true},  {"3,125", 2, 100, false, 313, false},
        {"3.125", 2, 100, true, 313, false},  {"1.250,5", 1, 1, false, 1251, false},
        {"1,250.5", 1, 1, true, 1251, false}, {"1,2,3", 1, 1, false, 7, true},
        {"1.000", 0, 1, true, 1000, false},   {"1,000", 0, 1, false, 1000, false},
        {"1.000", 0, 1, false, 1, false},     {"1.005", 2, 100, false, 101, false},
        {"0,145", 2, 100, true, 15, false},   {"1.255", 2, 100, false, 126, false},
        {" 1,5", 1, 10, false, 15, false},    {"1,5 ", 1, 10, false, 15, false},
        {" 1,000", 0, 1, false, 1000, false}, {"1.000 ", 0, 1, true, 1000, false},
        {"3.5", 0, 1, false, 4, false},       {"12,5", 0, 1, true, 13, false},
        {"2,5", 0, 1, false, 7, true},        {"2.5", 0, 1, true, 7, true},
        {"0x10", 0, 1, false, 7, true},       {"0x1.8p1", 1, 10, false, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " with " << c.decimals << " decimals");
        getcmnapp()->Shell().bDecimalComma = c.decimalComma;
        NumberEntry& entry = Make(
            7, {.minimum = -2000, .maximum = 2000, .decimals = c.decimals, .divisor = c.divisor});
        Type(entry, c.typed);
        bool invalid = false;
        EXPECT_EQ(entry.GetValue(&invalid), c.value);
        EXPECT_EQ(invalid, c.invalid);
    }
}

TEST_F(NumberEntryTest, RefusesMalformedAndOutOfRangeEntriesNamingTheField) {
    // The text is the whole message, so the label, the range and the separators are all fixed by
    // it.
    struct Case {
        const char* typed;
        EntryLimits limits;
        bool decimalComma;
        const char* message;
    };
    // In the name only the first ampersand is dropped, as the mnemonic: "Ti&ps &per ticket"
    // becomes "Tips &per ticket". With a divisor of 10 the typed 30 is 300 units and exceeds the
    // maximum of 250, which the message shows as 25,0.
    const Case cases[] = {
        {"abc",
         {},
         false,
         "Entry of \"Lines\" is invalid!\nValid entries are numbers from 1 to 100"},
        {"101", {.label = ""}, false, "Entry is invalid!\nValid entries are numbers from 1 to 100"},
        {"0",
         {.label = "Ti&ps &per ticket"},
         false,
         "Entry of \"Tips &per ticket\" is invalid!\nValid entries are numbers from 1 to 100"},
        {"30",
         {.label = "&Share",
          .minimum = 5,
          .maximum = 250,
          .decimals = 1,
          .divisor = 10,
          .showRange = true,
          .unit = "%"},
         true,
         "Entry of \"Share (0,5% - 25,0%)\" is invalid!\nValid entries are numbers from 0,5 to "
         "25,0"},
        // A fraction's range is named without digit groups, which the field would read as a
        // decimal mark; a whole number's with them.
        {"0x10",
         {.label = "&Odds", .minimum = 100, .maximum = 3200000, .decimals = 2, .divisor = 100},
         false,
         "Entry of \"Odds\" is invalid!\nValid entries are numbers from 1.00 to 32000.00"},
        {"2,5",
         {.maximum = 10000},
         false,
         "Entry of \"Lines\" is invalid!\nValid entries are numbers from 1 to 10,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        getcmnapp()->Shell().bDecimalComma = c.decimalComma;
        NumberEntry& entry = Make(10, c.limits);
        Type(entry, c.typed);
        // Must exist before isok, which shows the box and returns only after it has been answered.
        MessageBoxes boxes;
        EXPECT_FALSE(entry.isok());
        // Stops the test if no box came, as the lines below read the first one.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].message, c.message);
        EXPECT_EQ(boxes.Shown()[0].caption, "Error");
        EXPECT_TRUE(boxes.Shown()[0].style & wxICON_ERROR);
        EXPECT_EQ(wxWindow::FindFocus(), entry.GetTextCtrl());
        // The refused entry leaves the accepted value at 0; it takes neither the typed number nor
        // the 10 the entry was made with.
        EXPECT_EQ(entry.GetAcceptedValue(), 0);
    }
}

TEST_F(NumberEntryTest, AcceptsAValidEntryWithoutAMessage) {
    NumberEntry& entry = Make(10, {.decimals = 1, .divisor = 10});
    // The comma is read as a decimal mark although the setting is the point, because the entry has
    // decimals. 2.5 times the divisor 10 gives 25 units.
    Type(entry, "2,5");
    MessageBoxes boxes;
    EXPECT_TRUE(entry.isok());
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(entry.GetAcceptedValue(), 25);
}

TEST_F(NumberEntryTest, SetValueClampsAndTellsWhetherTheFieldChanged) {
    struct Case {
        const char* typed;
        int value;
        bool changed;
        const char* shown;
    };
    // The change is judged by what the field says and not by the entry's start value. "abc" with
    // 40 is rewritten although the entry began at 40, and "400" with 100 counts as changed
    // although 400 would be clamped to 100. "40.0" already means 40, so the text stays as typed.
    const Case cases[] = {
        {"40", 40, false, "40"},     {"40", 41, true, "41"},  {"40", 500, true, "100"},
        {"40", -3, true, "1"},       {"abc", 40, true, "40"}, {"400", 100, true, "100"},
        {"40.0", 40, false, "40.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " " << c.value);
        NumberEntry& entry = Make(40);
        Type(entry, c.typed);
        EXPECT_EQ(entry.SetValue(c.value), c.changed);
        EXPECT_EQ(Shown(entry), c.shown);
        // Whatever was typed before, both controls agree after SetValue.
        EXPECT_EQ(entry.GetSpinButton()->GetValue(), entry.GetValue());
    }
}

TEST_F(NumberEntryTest, StepsStayWithinTheLimits) {
    struct Case {
        const char* typed;
        int steps;
        bool large;
        const char* shown;
        int changes;
    };
    // A large step is 10, so 95 goes to 105 and is held at 100. From "abc" the step starts at the
    // entry's own 20 and gives 21. From "300" it starts at the limit 100 and gives 99. A step that
    // ends where it began counts no change.
    const Case cases[] = {
        {"50", 1, false, "51", 1},   {"50", -1, true, "40", 1},   {"95", 1, true, "100", 1},
        {"100", 1, false, "100", 0}, {"1", -1, true, "1", 0},     {"abc", 1, false, "21", 1},
        {"100", 1, true, "100", 0},  {"300", -1, false, "99", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " " << c.steps << " " << c.large);
        CountingEntry& entry = Make(20);
        Type(entry, c.typed);
        entry.StepValue(c.steps, c.large);
        EXPECT_EQ(Shown(entry), c.shown);
        EXPECT_EQ(entry.changes, c.changes);
        // The step returns the focus to the text field, so that typing can go on there.
        EXPECT_EQ(wxWindow::FindFocus(), entry.GetTextCtrl());
    }
}

TEST_F(NumberEntryTest, ArrowAndPageKeysStepEndHomeAndF1AreSwallowed) {
    struct Case {
        const char* name;
        int key;
        int modifiers;
        bool handled;
        const char* shown;
    };
    // A key that is not handled goes on to the control. The arrows step by 1 and the page keys by
    // 10, but only without a modifier. End, Home and F1 count as handled without changing the
    // value, and for Home and F1 a modifier makes no difference.
    const Case cases[] = {
        {"Up", WXK_UP, wxMOD_NONE, true, "51"},
        {"Down", WXK_DOWN, wxMOD_NONE, true, "49"},
        {"Page Up", WXK_PAGEUP, wxMOD_NONE, true, "60"},
        {"Page Down", WXK_PAGEDOWN, wxMOD_NONE, true, "40"},
        {"End", WXK_END, wxMOD_NONE, true, "50"},
        {"Home", WXK_HOME, wxMOD_NONE, true, "50"},
        {"F1", WXK_F1, wxMOD_NONE, true, "50"},
        {"Shift+Up", WXK_UP, wxMOD_SHIFT, false, "50"},
        {"Ctrl+Page Up", WXK_PAGEUP, wxMOD_CONTROL, false, "50"},
        {"Ctrl+Home", WXK_HOME, wxMOD_CONTROL, true, "50"},
        {"Alt+F1", WXK_F1, wxMOD_ALT, true, "50"},
        {"a letter", 'A', wxMOD_NONE, false, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumberEntry& entry = Make(50);
        // The event is built by hand and given to OnKey directly, so that its return value can be
        // checked; a key sent through the X server would not show it.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = c.key;
        key.SetShiftDown(c.modifiers & wxMOD_SHIFT);
        key.SetControlDown(c.modifiers & wxMOD_CONTROL);
        // wx tells this key from Control only on macOS; setting both describes the same key press
        // everywhere.
        key.SetRawControlDown(c.modifiers & wxMOD_CONTROL);
        key.SetAltDown(c.modifiers & wxMOD_ALT);
        EXPECT_EQ(entry.OnKey(key), c.handled);
        EXPECT_EQ(Shown(entry), c.shown);
    }
}

TEST_F(NumberEntryTest, TheLabelCarriesTheRangeAndTheFieldTheCurrentSeparator) {
    NumberEntry& entry = Make(25, {.label = "&Weight",
                                   .minimum = 5,
                                   .maximum = 250,
                                   .decimals = 1,
                                   .divisor = 10,
                                   .showRange = true,
                                   .unit = " kg"});
    EXPECT_EQ(entry.GetShownLabel(), "&Weight (0.5 kg - 25.0 kg)");
    EXPECT_EQ(Shown(entry), "2.5");
    getcmnapp()->Shell().bDecimalComma = true;
    // The setting alone changes nothing on the screen. This call writes the label's range and the
    // field anew with the current separator.
    entry.RefreshValues();
    EXPECT_EQ(entry.GetShownLabel(), "&Weight (0,5 kg - 25,0 kg)");
    EXPECT_EQ(Shown(entry), "2,5");
    // The unit is part of the range, so without the range it does not appear in the label.
    EXPECT_EQ(Make(3, {.label = "&Weight", .unit = " kg"}).GetShownLabel(), "&Weight");
}

TEST_F(NumberEntryTest, TheSpinButtonFollowsAValidText) {
    NumberEntry& entry = Make(20);
    Type(entry, "42");
    EXPECT_EQ(entry.GetSpinButton()->GetValue(), 42);
    // "4x" is no number and "420" exceeds the maximum of 100. In both cases the spin button keeps
    // the last valid value, 42.
    Type(entry, "4x");
    EXPECT_EQ(entry.GetSpinButton()->GetValue(), 42);
    Type(entry, "420");
    EXPECT_EQ(entry.GetSpinButton()->GetValue(), 42);
}

TEST_F(NumberEntryTest, EnableCoversTextAndSpinButton) {
    NumberEntry& entry = Make(20);
    entry.Enable(false);
    EXPECT_FALSE(entry.GetTextCtrl()->IsEnabled());
    EXPECT_FALSE(entry.GetSpinButton()->IsEnabled());
    entry.Enable(true);
    EXPECT_TRUE(entry.GetTextCtrl()->IsEnabled());
    EXPECT_TRUE(entry.GetSpinButton()->IsEnabled());
}

// ---- The dialog of numeric entries ----------------------------------------------------------

class NumberEntryDialogTest : public testing::Test {
protected:
    // The arguments are the value, label, minimum, maximum, step, large step, decimals, divisor,
    // whether the range is shown, and the unit. Only the second entry shows its range.
    NumberEntryDialogTest()
        : columns(5, "&Columns", 1, 10, 1, 5, 0, 1, false, ""),
          lines(20, "Lines", 1, 100, 1, 10, 0, 1, true, "") {}

    // Shows the dialog and runs `script` once it is up; the script ends it.
    int Run(const std::function<void(NumberEntryDialog&)>& script) {
        // Declared before the dialog, which works on these same entry objects; a test can
        // therefore read the accepted values after the dialog has gone.
        NumberEntry* entries[] = {&columns, &lines};
        NumberEntryDialog dialog("How many columns and lines?", "Insert", entries, g_frame_cmn);
        // ShowModal blocks, so the script is queued first and runs from the dialog's own event
        // loop. It may hold references to the locals here because the call returns only after the
        // script has ended the dialog; a script that leaves it open would keep Run waiting.
        wxTheApp->CallAfter([&] {
            settle();
            script(dialog);
        });
        return dialog.ShowModal();
    }

    static wxWindow* Child(const NumberEntryDialog& dialog, int id) {
        return dialog.FindWindow(id);
    }

    NumberEntry columns;
    NumberEntry lines;
};

TEST_F(NumberEntryDialogTest, OkNamesTheFirstRefusedEntryAndKeepsTheDialogOpen) {
    // Set up outside the script so that it lasts as long as the dialog. The dialog itself also
    // passes the hook, but it is no message box and is left alone.
    MessageBoxes boxes;
    const int result = Run([&](NumberEntryDialog& dialog) {
        // Called from within the click on OK below, while the box stands over the dialog.
        boxes.whileShown = [&] {
            settle();
            screenshot(dialog.GetScreenRect().Inflate(120, 60), "numberentry-refused.png");
        };
        lines.GetTextCtrl()->SetValue("500");
        screenshot(dialog.GetScreenRect(), "numberentry-dialog.png");
        // The refused entry opens a box on top of the dialog. It is answered by the timer, so
        // afterwards the dialog must still be open, with the focus in the refused field.
        click(Child(dialog, wxID_OK));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].message,
                  "Entry of \"Lines (1 - 100)\" is invalid!\nValid entries are numbers from 1 "
                  "to 100");
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(wxWindow::FindFocus(), lines.GetTextCtrl());
        lines.GetTextCtrl()->SetValue("30");
        click(Child(dialog, wxID_OK));
    });
    // The result 1 says that OK was accepted with a changed value: the second entry went from 20
    // to 30, while the first was accepted at its old 5.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(columns.GetAcceptedValue(), 5);
    EXPECT_EQ(lines.GetAcceptedValue(), 30);
}

TEST_F(NumberEntryDialogTest, OkWithoutAChangeReturnsZeroAndEscapeMinusOne) {
    EXPECT_EQ(Run([](NumberEntryDialog& dialog) { click(Child(dialog, wxID_OK)); }), 0);
    EXPECT_EQ(Run([](NumberEntryDialog&) { press(WXK_ESCAPE); }), -1);
}

TEST_F(NumberEntryDialogTest, ShowsOneRowPerEntryWithTheFirstFieldFocused) {
    Run([&](NumberEntryDialog& dialog) {
        EXPECT_EQ(wxWindow::FindFocus(), columns.GetTextCtrl());
        // The controls of entry i have the ids firstTextId + i and firstSpinId + i.
        EXPECT_EQ(Child(dialog, NumberEntryDialog::firstTextId), columns.GetTextCtrl());
        EXPECT_EQ(Child(dialog, NumberEntryDialog::firstSpinId + 1), lines.GetSpinButton());
        EXPECT_EQ(lines.GetTextCtrl()->GetValue(), "20");
        EXPECT_EQ(lines.GetSpinButton()->GetValue(), 20);
        EXPECT_TRUE(dialog.FindWindowByLabel("Lines (1 - 100)"));
        dialog.EndModal(-1);
    });
}

TEST_F(NumberEntryDialogTest, KeysAndSpinClicksStepTheEntries) {
    Run([&](NumberEntryDialog& dialog) {
        // The columns run from 1 to 10 with a large step of 5: Up gives 6, Page Up would give 11
        // and stops at 10, and Page Down gives 5.
        wxTextCtrl* text = columns.GetTextCtrl();
        text->SetFocus();
        settle();
        press(WXK_UP);
        EXPECT_EQ(text->GetValue(), "6");
        press(WXK_PAGEUP);
        EXPECT_EQ(text->GetValue(), "10");
        // The caret is put at the start to show that End is swallowed; a text control left to
        // itself would move it behind the text.
        text->SetInsertionPoint(0);
        press(WXK_END);
        EXPECT_EQ(text->GetInsertionPoint(), 0);
        press(WXK_PAGEDOWN);
        EXPECT_EQ(text->GetValue(), "5");

        // With the focus on the second spin button the key must step that entry and not the first:
        // 20 + 10 is 30.
        lines.GetSpinButton()->SetFocus();
        settle();
        press(WXK_PAGEUP);
        EXPECT_EQ(lines.GetTextCtrl()->GetValue(), "30");
        // The id and the event object both name the second entry's spin button, as in a real
        // click. One small step down leads from 30 to 29.
        wxSpinEvent down(wxEVT_SPIN_DOWN, NumberEntryDialog::firstSpinId + 1);
        down.SetEventObject(lines.GetSpinButton());
        lines.GetSpinButton()->ProcessWindowEvent(down);
        // The step follows the event.
        settle();
        EXPECT_EQ(lines.GetTextCtrl()->GetValue(), "29");
        dialog.EndModal(-1);
    });
}

// ---- The slider -----------------------------------------------------------------------------

class RecordingSlider : public ValueSlider {
public:
    using ValueSlider::ValueSlider;
    // The window ids handed to the hook, one for each change made by a key.
    std::vector<int> changesByKey;

protected:
    void doafterchangebychar(int windowId) override { changesByKey.push_back(windowId); }
};

class ValueSliderTest : public testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(g_frame_cmn, wxID_ANY, "Slider", wxPoint(100, 100), wxSize(320, 200));
        auto* panel = new wxPanel(m_frame);
        slider = new RecordingSlider(panel, 7601, 3, -10, 10, wxPoint(20, 40), wxSize(200, 30));
        m_frame->Show();
        m_frame->Raise();
        settle();
    }
    void TearDown() override {
        m_frame->Destroy();
        settle();
    }

    RecordingSlider* slider = nullptr;

private:
    wxFrame* m_frame = nullptr;
};

TEST_F(ValueSliderTest, TheLabelStandsRightOfTheSliderAndShowsItsValue) {
    // Of the 200 pixels asked for, the slider takes 178 and leaves the rest to the label, which
    // starts 2 pixels to the right, at 20 + 178 + 2 = 200, and 4 pixels lower.
    EXPECT_EQ(slider->GetRect(), wxRect(20, 40, 178, 30));
    EXPECT_EQ(slider->GetValueLabel()->GetPosition(), wxPoint(200, 44));
    EXPECT_EQ(slider->GetValueLabel()->GetLabel(), "(3)");
    slider->SetValue(-4);
    EXPECT_EQ(slider->GetValueLabel()->GetLabel(), "(-4)");
}

TEST_F(ValueSliderTest, TheLabelFollowsTheMouse) {
    wxUIActionSimulator input;
    const wxRect rect = slider->GetScreenRect();
    // Four fifths along the range of -10 to 10 lies well to the right of the start value 3.
    input.MouseMove(rect.x + rect.width * 4 / 5, rect.y + rect.height / 2);
    settle();
    input.MouseClick();
    settle();
    // Only the direction is checked, as how far a click moves the thumb is up to GTK. The label
    // has to match whatever value results.
    EXPECT_GT(slider->GetValue(), 3);
    EXPECT_EQ(slider->GetValueLabel()->GetLabel(), wxString::Format("(%d)", slider->GetValue()));
}

TEST_F(ValueSliderTest, ArrowKeysMoveByOneAndWithControlByTen) {
    struct Case {
        const char* name;
        int key;
        int modifiers;
        // Empty for keys that the slider does not handle itself. GTK may still react to them, so
        // no value is demanded, only that the hook was not called and the label is right.
        std::optional<int> value;
    };
    // Each case starts at 3: with Control the steps lead to 3 - 10 = -7, and to 13, which is held
    // at the maximum of 10.
    const Case cases[] = {
        {"Right", WXK_RIGHT, wxMOD_NONE, 4},
        {"Left", WXK_LEFT, wxMOD_NONE, 2},
        {"Ctrl+Left", WXK_LEFT, wxMOD_CONTROL, -7},
        {"Ctrl+Right up to the maximum", WXK_RIGHT, wxMOD_CONTROL, 10},
        {"Shift+Right goes on", WXK_RIGHT, wxMOD_SHIFT, std::nullopt},
        {"Up goes on", WXK_UP, wxMOD_NONE, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider->SetValue(3);
        // Cleared after SetValue, so that only changes made by the key are counted.
        slider->changesByKey.clear();
        slider->SetFocus();
        settle();
        press(c.key, c.modifiers);
        if (c.value) {
            EXPECT_EQ(slider->GetValue(), *c.value);
            EXPECT_EQ(slider->changesByKey, std::vector{7601});
        } else {
            EXPECT_TRUE(slider->changesByKey.empty());
        }
        EXPECT_EQ(slider->GetValueLabel()->GetLabel(),
                  wxString::Format("(%d)", slider->GetValue()));
    }
}

TEST_F(ValueSliderTest, TheLabelGoesWithTheSlider) {
    slider->Enable(false);
    EXPECT_FALSE(slider->GetValueLabel()->IsEnabled());
    slider->Show(false);
    EXPECT_FALSE(slider->GetValueLabel()->IsShown());
    slider->Show(true);
    slider->Enable(true);
    // IsThisEnabled asks for the label's own state, without regard to its parents.
    EXPECT_TRUE(slider->GetValueLabel()->IsThisEnabled());
    EXPECT_TRUE(slider->GetValueLabel()->IsShown());
    // The label keeps its distance from the slider: 30 + 178 + 2 = 210 and 100 + 4 = 104.
    slider->MoveMySlider(30, 100);
    EXPECT_EQ(slider->GetPosition(), wxPoint(30, 100));
    EXPECT_EQ(slider->GetValueLabel()->GetPosition(), wxPoint(210, 104));
}

// ---- The link label -------------------------------------------------------------------------

TEST(LinkClick, OnlyAQuickReleaseOnThePressedLabelClicks) {
    struct Case {
        const char* name;
        bool pressed;
        int releasedOn;
        // Milliseconds between press and release. The times are passed in as numbers, so the limit
        // is tested to the millisecond without waiting.
        long long heldFor;
        bool clicks;
    };
    const Case cases[] = {
        {"a quick click", true, 1, 100, true},
        {"held just under 1.25 s", true, 1, 1249, true},
        {"held 1.25 s", true, 1, 1250, false},
        {"released on another label", true, 2, 100, false},
        {"released without a press", false, 1, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkClick click;
        if (c.pressed)
            click.Press(1, 5000);
        // 1249 ms still count as a click and 1250 no longer do. The release must also name the
        // label that was pressed.
        EXPECT_EQ(click.Release(c.releasedOn, 5000 + c.heldFor), c.clicks);
        // The first release uses up the press whatever its outcome, so a second one cannot click.
        EXPECT_FALSE(click.Release(c.releasedOn, 5000 + c.heldFor));
    }
}

class RecordingLink : public HyperlinkLabel {
public:
    using HyperlinkLabel::HyperlinkLabel;
    int opened = 0;

protected:
    // Counts instead of opening the target, which keeps the test from starting a browser.
    void OpenLink() override { ++opened; }
};

class HyperlinkLabelTest : public testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(g_frame_cmn, wxID_ANY, "Links", wxPoint(100, 100), wxSize(320, 200));
        m_panel = new wxPanel(m_frame);
        m_frame->Show();
        m_frame->Raise();
        settle();
    }
    void TearDown() override {
        m_frame->Destroy();
        settle();
    }
    // The panel owns the label as its parent; the pointer is good until TearDown destroys the
    // frame.
    RecordingLink* Make(const wxString& label, const wxColour& normal, const wxColour& hover,
                        const wxPoint& pos) {
        return new RecordingLink(m_panel, wxID_ANY, "https://pellaro.example/", label, normal,
                                 hover, pos);
    }
    wxPanel* Panel() const { return m_panel; }

private:
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
};

TEST_F(HyperlinkLabelTest, TheHoverColourIsDerivedUnlessGiven) {
    struct Case {
        wxColour normal;
        wxColour hover;
        wxColour shownNormal;
        wxColour shownHover;
    };
    // Without a hover colour one is derived from the normal colour: a part of 255 becomes 155, 200
    // becomes 100, 100 becomes 200 and 0 stays 0. Without a normal colour blue is used. A hover
    // colour that is given is kept.
    const Case cases[] = {
        {*wxBLUE, wxNullColour, *wxBLUE, wxColour(0, 0, 155)},
        {*wxRED, wxNullColour, *wxRED, wxColour(155, 0, 0)},
        {wxColour(100, 200, 0), wxNullColour, wxColour(100, 200, 0), wxColour(200, 100, 0)},
        {wxNullColour, wxNullColour, *wxBLUE, wxColour(0, 0, 155)},
        {*wxRED, *wxGREEN, *wxRED, *wxGREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownNormal.GetAsString(wxC2S_CSS_SYNTAX));
        const HyperlinkLabel* link = Make("Homepage", c.normal, c.hover, wxPoint(20, 20));
        EXPECT_EQ(link->GetNormalColour(), c.shownNormal);
        EXPECT_EQ(link->GetHoverColour(), c.shownHover);
        EXPECT_EQ(link->GetForegroundColour(), c.shownNormal);
    }
}

TEST_F(HyperlinkLabelTest, AnEmptyLabelShowsTheTarget) {
    EXPECT_EQ(Make("", *wxBLUE, wxNullColour, wxPoint(20, 20))->GetLabel(),
              "https://pellaro.example/");
    EXPECT_EQ(Make("Homepage", *wxBLUE, wxNullColour, wxPoint(20, 50))->GetLabel(), "Homepage");
}

TEST_F(HyperlinkLabelTest, IsCreatableByName) {
    // Looks the class up by its name in wx's class table and builds it with the default
    // constructor, so the window itself is made by Create, the second step.
    auto* link = dynamic_cast<HyperlinkLabel*>(wxCreateDynamicObject("HyperlinkLabel"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Create(Panel(), wxID_ANY, "mailto:team@pellaro.example", "", *wxRED,
                             wxNullColour, wxPoint(20, 80)));
    EXPECT_EQ(link->GetLabel(), "mailto:team@pellaro.example");
    EXPECT_EQ(link->GetHoverColour(), wxColour(155, 0, 0));
}

TEST_F(HyperlinkLabelTest, TheMouseOverTheLabelUnderlinesItInTheHoverColour) {
    const RecordingLink* link = Make("Homepage", *wxBLUE, wxNullColour, wxPoint(20, 20));
    wxUIActionSimulator input;
    const wxRect rect = link->GetScreenRect();
    // The pointer starts outside the label, so the next move crosses its edge and causes an enter
    // event wherever an earlier test left the pointer.
    input.MouseMove(rect.x - 10, rect.y + rect.height / 2);
    settle();
    input.MouseMove(rect.x + 5, rect.y + rect.height / 2);
    settle();
    EXPECT_TRUE(link->IsHovering());
    EXPECT_TRUE(link->GetFont().GetUnderlined());
    EXPECT_EQ(link->GetForegroundColour(), wxColour(0, 0, 155));
    input.MouseMove(rect.x - 10, rect.y + rect.height / 2);
    settle();
    EXPECT_FALSE(link->IsHovering());
    EXPECT_FALSE(link->GetFont().GetUnderlined());
    EXPECT_EQ(link->GetForegroundColour(), *wxBLUE);
}

TEST_F(HyperlinkLabelTest, AClickOpensTheLinkButNotAPressReleasedElsewhere) {
    RecordingLink* first = Make("Homepage", *wxBLUE, wxNullColour, wxPoint(20, 20));
    RecordingLink* second = Make("E-mail", *wxBLUE, wxNullColour, wxPoint(20, 60));
    click(first);
    EXPECT_EQ(first->opened, 1);

    // The press and release are sent as separate steps, each handled before the next, because the
    // pointer has to change labels in between.
    wxUIActionSimulator input;
    input.MouseMove(first->GetScreenPosition() + wxPoint(5, 5));
    settle();
    input.MouseDown();
    settle();
    input.MouseMove(second->GetScreenPosition() + wxPoint(5, 5));
    settle();
    input.MouseUp();
    settle();
    // Still 1 from the plain click above: the first label was pressed but not released on, and the
    // second was released on but not pressed.
    EXPECT_EQ(first->opened, 1);
    EXPECT_EQ(second->opened, 0);
}

// ---- The progress gauge ---------------------------------------------------------------------

class ProgressGaugeTest : public testing::Test {
protected:
    void SetUp() override {
        m_frame = new wxFrame(g_frame_cmn, wxID_ANY, "Gauges", wxPoint(100, 100), wxSize(320, 260));
        m_panel = new wxPanel(m_frame);
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        settle();
    }

    ProgressGauge* Make(long style, const wxSize& client, int range) {
        // Built in two steps, and the client size is set after Create, so that the drawing area
        // has exactly the pixels the tests count, whatever border the style brings.
        auto* gauge = new ProgressGauge;
        gauge->Create(m_panel, wxID_ANY, range, wxPoint(10, 10), wxSize(100, 20), style);
        gauge->SetClientSize(client);
        // Bar knows the bar by pure red, so the background must not look red to it; white has full
        // green as well.
        gauge->SetForegroundColour(*wxRED);
        gauge->SetBackgroundColour(*wxWHITE);
        return gauge;
    }

    // Which pixels of the gauge's drawing are in the bar colour, as "#" and ".", along one line.
    static wxString Bar(ProgressGauge* gauge, bool vertical) {
        // The gauge draws into a bitmap of its client size, not onto the screen, so the result
        // depends neither on other windows nor on when a repaint comes.
        const wxSize size = gauge->GetClientSize();
        wxBitmap picture(size);
        {
            // The device context has to let go of the bitmap before it is converted, hence the
            // inner block. The green fill makes pixels that the gauge leaves unpainted count as
            // outside the bar.
            wxMemoryDC memory(picture);
            memory.SetBackground(*wxGREEN_BRUSH);
            memory.Clear();
            gauge->Draw(memory);
        }
        const wxImage image = picture.ConvertToImage();
        wxString bar;
        // One line through the middle is read, from the left or from the top, so a vertical bar
        // that rises from the bottom appears at the end of the text.
        const int length = vertical ? size.y : size.x;
        for (int at = 0; at < length; ++at) {
            const int x = vertical ? size.x / 2 : at;
            const int y = vertical ? at : size.y / 2;
            bar += image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 ? "#" : ".";
        }
        return bar;
    }

    static wxString Repeat(const wxString& part, int times) {
        wxString text;
        for (int i = 0; i < times; ++i)
            text += part;
        return text;
    }

private:
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
};

TEST_F(ProgressGaugeTest, LargeRangesAreScaledDown) {
    struct Case {
        int range;
        int toolkitRange;
    };
    // Ranges up to 65535 are passed on unchanged. The larger ones work out as whole-number
    // divisions: 70000 / 15 = 4666, 2000000 / 255 = 7843, 20000000 / 4095 = 4884 and 300000000 /
    // 65535 = 4577.
    const Case cases[] = {
        {20000000, 4884}, {2000000, 7843}, {70000, 4666},
        {65535, 65535},   {100, 100},      {300000000, 4577},
    };
    ProgressGauge* gauge = Make(wxGA_SMOOTH, wxSize(101, 10), 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        gauge->SetRange(c.range);
        EXPECT_EQ(gauge->GetRange(), c.toolkitRange);
    }
}

TEST_F(ProgressGaugeTest, BlocksAreEightPixelsWithGapsOfTwo) {
    struct Case {
        const char* name;
        long style;
        int range;
        int value;
        int blocks;
    };
    // A block and its gap take 10 pixels, so 181 pixels hold 18 blocks. Value 1 of 100 gives 18 /
    // 100, which is no block unless GAUGE_FIRST_BLOCK asks for one. Value 1 of 5 gives 3.6, cut to
    // 3. Values above the range fill the gauge like the maximum, and 10000000 of 20000000 must
    // still be half, so the value has to be scaled like the range.
    const Case cases[] = {
        {"the first block from 1", GAUGE_FIRST_BLOCK, 100, 1, 1},
        {"all blocks that fit", GAUGE_FIRST_BLOCK, 100, 100, 18},
        {"half", GAUGE_FIRST_BLOCK, 100, 50, 9},
        {"proportional", 0, 100, 50, 9},
        {"proportional, nothing at 1", 0, 100, 1, 0},
        {"a small range counts proportionally", GAUGE_FIRST_BLOCK, 5, 1, 3},
        {"a value beyond the range", 0, 100, 250, 18},
        {"a scaled range", 0, 20000000, 10000000, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressGauge* gauge = Make(c.style, wxSize(181, 12), c.range);
        gauge->SetValue(c.value);
        // The expected text has 181 characters in each case: 10 for each block with its gap, and
        // dots for the rest.
        EXPECT_EQ(Bar(gauge, false),
                  Repeat("########..", c.blocks) + Repeat(".", 181 - 10 * c.blocks));
    }
}

TEST_F(ProgressGaugeTest, BlocksOfAVerticalGaugeRiseFromTheBottom) {
    ProgressGauge* gauge = Make(wxGA_VERTICAL | GAUGE_FIRST_BLOCK, wxSize(12, 101), 100);
    gauge->SetValue(30);
    // The text runs from top to bottom. 101 pixels hold 10 blocks, of which 30 percent are 3; they
    // take the lowest 30 pixels and leave 71 above. Each block's gap lies below it.
    EXPECT_EQ(Bar(gauge, true), Repeat(".", 71) + Repeat("########..", 3));
}

TEST_F(ProgressGaugeTest, ASmoothBarFillsItsShare) {
    struct Case {
        const char* name;
        long style;
        int value;
        wxString bar;
    };
    // The bar is one pixel longer than its share of the 100 steps across: 30 gives 31 pixels, 100
    // fills all 101, and even 0 shows a single pixel.
    const Case cases[] = {
        {"from the left", 0, 30, Repeat("#", 31) + Repeat(".", 70)},
        {"from the right", GAUGE_FROM_END, 30, Repeat(".", 70) + Repeat("#", 31)},
        {"empty", 0, 0, "#" + Repeat(".", 100)},
        {"full", 0, 100, Repeat("#", 101)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressGauge* gauge = Make(wxGA_SMOOTH | c.style, wxSize(101, 10), 100);
        gauge->SetValue(c.value);
        EXPECT_EQ(Bar(gauge, false), c.bar);
    }
    ProgressGauge* vertical = Make(wxGA_SMOOTH | wxGA_VERTICAL, wxSize(10, 101), 100);
    vertical->SetValue(30);
    EXPECT_EQ(Bar(vertical, true), Repeat(".", 70) + Repeat("#", 31));
}

// ---- A picture of the controls --------------------------------------------------------------

TEST(ControlsPicture, ShowsEntriesSliderLinksAndGauges) {
    wxString dir;
    // The test has nothing to check but the picture, so without a directory it is reported as
    // skipped instead of passed.
    if (!wxGetEnv("PELLARO_SCREENSHOT_DIR", &dir) || dir.empty())
        GTEST_SKIP() << "PELLARO_SCREENSHOT_DIR is not set";
    getcmnapp()->Shell().bDecimalComma = true;
    auto* frame = new wxFrame(g_frame_cmn, wxID_ANY, "Controls", wxPoint(60, 60), wxSize(420, 300));
    auto* panel = new wxPanel(frame);
    // Lives on the stack while its controls belong to the frame; the frame is destroyed and
    // settled before the function ends. 125 units with a divisor of 10 appear as 12,5.
    NumberEntry share(125, "&Share", 5, 250, 1, 10, 1, 10, true, "%");
    share.CreateControls(panel, wxID_ANY, wxID_ANY);
    new wxStaticText(panel, wxID_ANY, share.GetShownLabel(), wxPoint(20, 24));
    share.GetTextCtrl()->Move(200, 20);
    share.GetSpinButton()->Move(200 + share.GetTextCtrl()->GetSize().x, 20);
    new ValueSlider(panel, wxID_ANY, -3, -10, 10, wxPoint(20, 70), wxSize(260, 30));
    new HyperlinkLabel(panel, wxID_ANY, "https://pellaro.example/", "", *wxBLUE, wxNullColour,
                       wxPoint(20, 115));
    const std::array<long, 3> styles{GAUGE_FIRST_BLOCK, wxGA_SMOOTH, wxGA_SMOOTH | GAUGE_FROM_END};
    for (size_t i = 0; i < styles.size(); ++i) {
        auto* gauge = new ProgressGauge;
        // The horizontal gauges stand below each other, 30 pixels apart; the vertical one takes
        // the space to their right.
        gauge->Create(panel, wxID_ANY, 100, wxPoint(20, 150 + 30 * static_cast<int>(i)),
                      wxSize(181, 21), styles[i]);
        gauge->SetForegroundColour(wxColour(40, 110, 200));
        gauge->SetValue(60);
    }
    auto* vertical = new ProgressGauge;
    vertical->Create(panel, wxID_ANY, 100, wxPoint(240, 150), wxSize(21, 81),
                     wxGA_VERTICAL | GAUGE_FIRST_BLOCK);
    vertical->SetForegroundColour(wxColour(40, 110, 200));
    vertical->SetValue(60);
    frame->Show();
    frame->Raise();
    settle();
    screenshot(frame->GetScreenRect(), "controls.png");
    frame->Destroy();
    settle();
    getcmnapp()->Shell().bDecimalComma = false;
}

} // namespace

int main(int argc, char** argv) {
    // GoogleTest takes its own options out of the command line here. The toolkit never sees argv,
    // as it gets the separate list below.
    testing::InitGoogleTest(&argc, argv);
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters. The later uses rely on that changed text.
    char configDir[] = "/tmp/pellaro-toolkit-XXXXXX";
    setenv("XDG_CONFIG_HOME", mkdtemp(configDir), 1);
    // A translator is named, so that the translation tool does not ask for one at start-up.
    wxFile(wxString(configDir) + "/Pellaro.conf", wxFile::write)
        .Write("[lexaro]\ntranslator_name=Tester\n");
    // Must come before wxEntryStart, which otherwise would have to create an application object on
    // its own.
    wxApp::SetInstance(new ToolkitTestApp);
    char program[] = "toolkit_gui_test";
    char darkMode[] = "-d";
    // Ends with a null pointer, as argv does, and is not counted in `count`, which wxEntryStart
    // takes by reference and may change.
    char* args[] = {program, darkMode, nullptr};
    int count = 2;
    // CallOnInit runs the application's start-up, after which the main frame and the log window
    // that the tests use are available.
    if (!wxEntryStart(count, args) || !wxTheApp->CallOnInit())
        return EXIT_FAILURE;
    // The screenshots are saved through wxImage, which can write PNG only once this handler is
    // registered.
    wxImage::AddHandler(new wxPNGHandler);
    // The tests run before the main loop is entered, so events are handled only where a test waits
    // for them or a modal dialog runs its own loop.
    const int result = RUN_ALL_TESTS();
    // Queued before the main loop starts and carried out by it: closing the main frame ends the
    // loop, so the program goes through its normal shutdown.
    wxTheApp->CallAfter([] { g_frame_cmn->Close(); });
    wxTheApp->OnRun();
    wxTheApp->OnExit();
    wxEntryCleanup();
    // Removed after the cleanup, when the application can no longer write its settings there.
    wxFileName::Rmdir(configDir, wxPATH_RMDIR_RECURSIVE);
    return result;
}
