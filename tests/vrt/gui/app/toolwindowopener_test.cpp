// The steps of the commands that open a document's tool windows, in the running program: the
// window is made and stored once and raised afterwards, its title follows a live translation
// through its key, and the commands are ignored while another one (or Save) runs.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "tests/gui/apprunner.h"
#include "vrt/gui/app/toolwindowopener.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

// A tool window that records what the commands do to it.
class RecordingWindow : public wxFrame, public DocumentToolWindow {
public:
    RecordingWindow(TipsDocument& document, int id)
        : wxFrame(document.GetDocumentWindow(), id, "recording"), m_document(document) {
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
            m_document.DetachToolWindow(GetId());
            Destroy();
        });
    }

    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void RefreshValues() override {}
    void Neutralize(bool) override {}
    bool CloseWindow() override { return Close(); }
    void SetTitle(const wxString& title) override {
        titles.push_back(title);
        wxFrame::SetTitle(m_document.GetUserReadableName() + title);
    }

    std::vector<wxString> titles;
    int prepared = 0;

private:
    TipsDocument& m_document;
};

constexpr int windowId = idStatisticsWindow;

TipsDocument* newdocument() {
    choose(wxID_NEW);
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

// Opens the recording window; counts how often it had to be made.
void open(TipsDocument& doc, int& made, int id = windowId) {
    opentoolwindow<RecordingWindow>(
        doc, id, ": Recording",
        [&] {
            ++made;
            return new RecordingWindow(doc, id);
        },
        [](RecordingWindow& window) { ++window.prepared; });
}

TEST(ToolWindowOpener, MakesTheWindowOnceRaisesItAfterwardsAndRetranslatesItsTitle) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        int made = 0;
        open(*doc, made);
        auto* window = dynamic_cast<RecordingWindow*>(doc->ToolWindow(windowId));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(window->prepared, 1);
        EXPECT_TRUE(window->IsShown());
        EXPECT_EQ(window->GetTitleKey(), ": Recording");
        EXPECT_FALSE(doc->bOpeningToolWindow);

        open(*doc, made);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(window->prepared, 1);
        EXPECT_EQ(doc->ToolWindow(windowId), window);

        retranslateframe(window);
        ASSERT_FALSE(window->titles.empty());
        EXPECT_EQ(window->titles.back(), ": Recording");
        EXPECT_EQ(window->GetTitle(), doc->GetUserReadableName() + ": Recording");

        // Once closed, the next command makes a new window.
        window->Close();
        EXPECT_EQ(doc->ToolWindow(windowId), nullptr);
        open(*doc, made);
        EXPECT_EQ(made, 2);
        EXPECT_NE(doc->ToolWindow(windowId), nullptr);
    });
}

TEST(ToolWindowOpener, IsIgnoredWhileAnotherWindowCommandOrSaveRuns) {
    ConfigFolder folder;
    runapplication({}, [] {
        TipsDocument* doc = newdocument();
        ASSERT_NE(doc, nullptr);
        int made = 0;
        int nested = 0;
        opentoolwindow<RecordingWindow>(
            *doc, windowId, ": Recording",
            [&] {
                ++made;
                open(*doc, nested, idChartsWindow);
                return new RecordingWindow(*doc, windowId);
            },
            [](RecordingWindow&) {});
        EXPECT_EQ(made, 1);
        EXPECT_EQ(nested, 0);
        EXPECT_EQ(doc->ToolWindow(idChartsWindow), nullptr);

        doc->bOpeningToolWindow = true;
        open(*doc, nested, idChartsWindow);
        EXPECT_EQ(nested, 0);
        EXPECT_TRUE(doc->bOpeningToolWindow);
        doc->bOpeningToolWindow = false;
        open(*doc, nested, idChartsWindow);
        EXPECT_EQ(nested, 1);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
