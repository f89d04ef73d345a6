// Every kind of message the program shows comes in the same box, GTK's own, read here as the
// user sees it: its caption is the window's title, its text stands in labels that can be
// selected and copied. The kinds: a message ("Message"), an error of opening a file, an error of
// an entry, a question, and an error of the toolkit's log. A picture of each goes to
// $PELLARO_SCREENSHOT.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <wx/file.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "cmn/core/cmnids.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/windowmanager.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/document/tipsdoc.h"
#include "vrt/gui/grids/inputframe.h"
#include "vrt/gui/settings/optionsframe.h"

namespace {

// The parts of GTK the test reads the box with, looked up in the toolkit's libraries.
template <typename Function> Function* gtk(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

// GLib's list and GDK's rectangle as GTK hands them out.
struct GList {
    void* data;
    GList* next;
    GList* prev;
};

struct GdkArea {
    int x;
    int y;
    int width;
    int height;
};

// A message box as the screen showed it.
struct ScreenBox {
    wxString title;
    // The texts of its shown labels, one per line.
    wxString text;
    bool selectable = true;
    // GTK's own message box; false for a box the toolkit draws itself.
    bool native = false;
};

// Reads the box on the screen, saves its picture and ends it with OK (Yes for a question).
class BoxReader : public wxModalDialogHook {
public:
    explicit BoxReader(const wxString& picture) : m_picture(picture) { Register(); }
    ~BoxReader() override { Unregister(); }

    std::vector<ScreenBox> boxes;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        if (!box)
            return wxID_NONE;
        return m_onScreen.Run(*box, [this, box] {
            // The box takes its title once it shows, and the window manager frames it.
            for (int round = 0; round < 20; ++round)
                settle();
            boxes.push_back(Read(*box));
            Picture(*box);
            onscreen::end(*box, (box->GetMessageDialogStyle() & wxYES_NO) ? wxID_YES : wxID_OK);
        });
    }
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    static bool islabel(void* widget) {
        const auto type = gtk<unsigned long()>("gtk_label_get_type")();
        return gtk<int(void*, unsigned long)>("g_type_check_instance_is_a")(widget, type) != 0;
    }

    static ScreenBox Read(wxDialog& box) {
        ScreenBox shown;
        void* window = box.GetHandle();
        shown.title = onscreen::title(box);
        const auto messageType = gtk<unsigned long()>("gtk_message_dialog_get_type")();
        shown.native = window && gtk<int(void*, unsigned long)>("g_type_check_instance_is_a")(
                                     window, messageType);
        if (!shown.native)
            return shown;
        void* area = gtk<void*(void*)>("gtk_message_dialog_get_message_area")(window);
        auto* children = gtk<GList*(void*)>("gtk_container_get_children")(area);
        for (const GList* item = children; item; item = item->next) {
            if (!islabel(item->data) || !gtk<int(void*)>("gtk_widget_get_visible")(item->data))
                continue;
            const wxString text =
                wxString::FromUTF8(gtk<const char*(void*)>("gtk_label_get_text")(item->data));
            if (text.empty())
                continue;
            shown.text += (shown.text.empty() ? "" : "\n") + text;
            shown.selectable =
                shown.selectable && gtk<int(void*)>("gtk_label_get_selectable")(item->data) != 0;
        }
        gtk<void(GList*)>("g_list_free")(children);
        return shown;
    }

    void Picture(wxDialog& box) const {
        void* window = gtk<void*(void*)>("gtk_widget_get_window")(box.GetHandle());
        GdkArea area{};
        if (window)
            gtk<void(void*, GdkArea*)>("gdk_window_get_frame_extents")(window, &area);
        if (area.width > 0)
            savescreenshot(wxRect(area.x, area.y, area.width, area.height),
                           wxString::Format("messagebox-%s-%zu", m_picture, boxes.size()));
    }

    wxString m_picture;
    OnScreenAnswers m_onScreen;
};

void expectbox(const std::vector<ScreenBox>& boxes, const wxString& title, const wxString& text) {
    ASSERT_EQ(boxes.size(), 1u) << text;
    const ScreenBox& box = boxes[0];
    EXPECT_TRUE(box.native) << text;
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.text, text);
    EXPECT_TRUE(box.selectable) << text;
}

// Quitting while a calculation runs is refused with a message; the calculation is then stopped.
TEST(MessageBoxes, AMessageShowsItsCaptionAndSelectableText) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        doc->iRounds = 1000;
        BoxReader reader("message");
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [doc, &timer](wxTimerEvent&) {
            if (!doc->bCalculating)
                return;
            timer.Stop();
            g_frame->Close();
            choose(7616);
        });
        timer.Start(50);
        choose(7510);
        expectbox(reader.boxes, "Message",
                  "Please stop the calculation\nbefore you quit the application!");
        doc->Modify(false);
    });
}

TEST(MessageBoxes, AnErrorOfOpeningShowsItsCaptionAndSelectableText) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        const wxString path = folder.Path("foreign.vrt");
        wxFile(path, wxFile::write).Write("Wintrex\x7c\x08", 9);
        BoxReader reader("opening");
        manager()->CreateDocument(path, wxDOC_SILENT);
        expectbox(reader.boxes, "Error", wxString::Format("File %s is not a Pellaro-File!", path));
    });
}

TEST(MessageBoxes, AnErrorOfAnEntryShowsItsCaptionAndSelectableText) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        choose(ID_OPTIONS);
        auto* frame = dynamic_cast<OptionsFrame*>(doc->ToolWindow(idOptionsWindow));
        ASSERT_NE(frame, nullptr);
        BoxReader reader("error");
        type(frame, 7602, "1001");
        pressbutton(frame, 7592);
        expectbox(reader.boxes, "Error",
                  "Entry of \"Rounds\" is invalid!\nValid entries are numbers from 1 to 1,000");
    });
}

TEST(MessageBoxes, AQuestionShowsItsCaptionAndSelectableText) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = openexample();
        choose(ID_INPUT);
        auto* input = dynamic_cast<InputFrame*>(doc->ToolWindow(idInputWindow));
        ASSERT_NE(input, nullptr);
        const wxString old = input->GetGrid()->GetCellValue(0, 0);
        input->GetGrid()->SetCellValue(0, 0, "Hamburg");
        input->GetGrid()->SetCellValueUndoable(0, 0, old);
        BoxReader reader("question");
        input->Close();
        expectbox(reader.boxes, input->GetTitle(), "Data were changed!\nApply the changes?");
        doc->Modify(false);
    });
}

// The toolkit's log titles its box as the program titles its own boxes, by the kind of the
// message, not with the program's name in front.
TEST(MessageBoxes, AnErrorOfTheToolkitsLogShowsItsCaptionAndSelectableText) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        const wxString path = folder.Path("foreign.vrx");
        wxFile(path, wxFile::write).Write("Wrx\x4b\x08", 5);
        BoxReader reader("log");
        getcmnapp()->MacOpenFile(path);
        runloopuntil([&reader] { return !reader.boxes.empty(); });
        ASSERT_FALSE(reader.boxes.empty());
        EXPECT_TRUE(reader.boxes[0].native);
        EXPECT_EQ(reader.boxes[0].title, "Error");
        EXPECT_TRUE(reader.boxes[0].text.Contains(
            wxString::Format("File %s is not a Ticketformat-File!", path)))
            << reader.boxes[0].text;
        EXPECT_TRUE(reader.boxes[0].selectable);

        wxLogWarning("A warning");
        wxLog::FlushActive();
        ASSERT_EQ(reader.boxes.size(), 2u);
        EXPECT_EQ(reader.boxes[1].title, "Warning");
        EXPECT_EQ(reader.boxes[1].text, "A warning");
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

// Under openbox, when it is installed, the pictures show the boxes with their title bars.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    WindowManager running;
    return RUN_ALL_TESTS();
}
