// Every control of every window clicked with real pointer events, one family of windows per test:
// the program answers after each click, with bounded memory (tests/gui/controlwalk.h).
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/xrc/xmlres.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/help/helpframe.h"
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"
#include "cmn/gui/tools/moreoptions.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlwalk.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/screengrab.h"
#include "translation/editor/edframe.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/settings/optionsframe.h"

namespace {

constexpr int ID_FORMAT_EDITOR = 7541;
constexpr int ID_RUN_LEXARO = 7500;
constexpr int ID_TRANSLATE = 7501;
constexpr int ID_DEFAULT_OPTIONS = 7454;

// The document's tool window of the command, opened by the command when it is not open.
std::function<wxWindow*()> toolwindow(int command, int window) {
    return [command, window]() -> wxWindow* {
        TipsDocument* doc = currentdocument();
        if (auto* frame = dynamic_cast<wxWindow*>(doc->ToolWindow(window));
            frame && !frame->IsBeingDeleted())
            return frame;
        return opentool<wxFrame>(doc, command, window);
    };
}

// The main frame's window that `window` points to, opened by the command when it is not open.
template <typename Window>
std::function<wxWindow*()> framewindow(int command, Window* CmnParentFrame::*window) {
    return [command, window]() -> wxWindow* {
        if (!(g_frame->*window)) {
            choose(command);
            if (g_frame->*window) {
                (g_frame->*window)->Raise();
                settle();
            }
        }
        return g_frame->*window;
    };
}

// The window that the command opens, the newest top-level window, opened again by the command
// when it was closed.
std::function<wxWindow*()> openedwindow(const std::function<void()>& command) {
    auto opened = std::make_shared<wxWeakRef<wxWindow>>();
    return [command, opened]() -> wxWindow* {
        if (*opened && !(*opened)->IsBeingDeleted())
            return *opened;
        const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        command();
        settle();
        for (wxWindow* window : wxTopLevelWindows)
            if (!before.contains(window) && window->IsShown())
                *opened = window;
        if (*opened) {
            (*opened)->Raise();
            settle();
        }
        return *opened;
    };
}

// Sends the window the menu command, as its menu does.
void command(wxWindow* window, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Closes the documents' windows without applying what the walk changed and leaves the documents
// and formats unmodified, so that the program ends without asking.
void forgetchanges() {
    MessageRecorder no;
    no.answers.assign(100, wxID_NO);
    for (wxDocument* doc : manager()->GetDocumentsVector()) {
        dynamic_cast<TipsDocument*>(doc)->CloseToolWindows();
        doc->Modify(false);
    }
    if (g_frame->formatDocManager)
        for (wxDocument* format : g_frame->formatDocManager->GetDocumentsVector())
            format->Modify(false);
    settle();
}

TEST(ControlWalk, OptionWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        EXPECT_GE(walk.Walk("Options", toolwindow(ID_OPTIONS, idOptionsWindow)), 20);
        const auto defaults = []() -> wxWindow* {
            if (!g_frame->pDefaultOptionsFrame) {
                choose(ID_DEFAULT_OPTIONS);
                g_frame->pDefaultOptionsFrame->Raise();
                settle();
            }
            return g_frame->pDefaultOptionsFrame;
        };
        EXPECT_GE(walk.Walk("Default Options", defaults), 20);
        forgetchanges();
    });
}

TEST(ControlWalk, MainFrameAndItsToolbar) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        EXPECT_GE(walk.Walk("Main frame", [] { return g_frame; }), 10);
        forgetchanges();
    });
}

TEST(ControlWalk, DocumentWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        walk.Walk("Input", toolwindow(ID_INPUT, idInputWindow));
        walk.Walk("Over-/Underbetting", toolwindow(ID_OVERBETTING, idOverbettingWindow));
        walk.Walk("Pooling", toolwindow(ID_POOLING, idPoolingWindow));
        walk.Walk("Standard Filter", toolwindow(ID_STANDARD_FILTER, idStandardFilterWindow));
        walk.Walk("Professional Filter",
                  toolwindow(ID_PROFESSIONAL_FILTER, idProfessionalFilterWindow));
        walk.Walk("Conditions", toolwindow(ID_CONDITIONS, idConditionsWindow));
        const auto defaultconditions = []() -> wxWindow* {
            if (!g_frame->pDefaultConditions) {
                choose(ID_DEFAULT_CONDITIONS);
                g_frame->pDefaultConditions->Raise();
                settle();
            }
            return g_frame->pDefaultConditions;
        };
        EXPECT_GT(walk.Walk("Default Conditions", defaultconditions), 0);
        forgetchanges();
    });
}

TEST(ControlWalk, ResultWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        walk.Walk("Calculation", []() -> wxWindow* {
            TipsDocument* doc = currentdocument();
            if (!doc->pCalculationFrame) {
                doc->iRounds = 1;
                choose(ID_CALCULATE);
                runloopuntil([doc] { return !doc->bCalculating; });
            }
            return doc->pCalculationFrame;
        });
        walk.Walk("Statistics", toolwindow(ID_STATISTICS, idStatisticsWindow));
        walk.Walk("Charts", toolwindow(ID_CHARTS, idChartsWindow));
        walk.Walk("Decimation", toolwindow(ID_DECIMATE, idDecimationWindow));
        walk.Walk("Potential", toolwindow(ID_POTENTIAL, idPotentialWindow));
        forgetchanges();
    });
}

TEST(ControlWalk, SettingsWindows) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        ControlWalk walk;
        openexample();
        walk.Walk("More Options", framewindow(ID_MORE_OPTIONS, &CmnParentFrame::pMoreOptionsFrame));
        walk.Walk("PDF defaults",
                  framewindow(ID_DEFAULT_PDF_OPTIONS, &CmnParentFrame::pPdfDefaultsFrame));
        // The settings that Export as PDF shows once the file is chosen.
        EXPECT_GT(walk.WalkModal("PDF settings",
                                 [&folder] {
                                     currentdocument()->ShowPdfFormatDialog(folder.Path("walk.pdf"),
                                                                            0);
                                 }),
                  0);
        EXPECT_GT(walk.WalkModal("Language", [] { choose(ID_LANGUAGE); }), 0);
        EXPECT_GT(walk.WalkModal("Language of Online Help", [] { choose(ID_HELP_LANGUAGE); }), 0);
        EXPECT_GT(walk.Walk("Help", framewindow(wxID_HELP_CONTENTS, &CmnParentFrame::pHelpFrame)),
                  0);
        forgetchanges();
    });
}

// The editor with a new format.
wxWindow* formateditor() {
    if (!g_frame->formatEditor) {
        choose(ID_FORMAT_EDITOR);
        g_frame->formatEditor->Raise();
        settle();
    }
    if (!g_frame->formatEditor->Format())
        command(g_frame->formatEditor, idNewFormat);
    return g_frame->formatEditor;
}

TEST(ControlWalk, PrintPreviewAndFormatEditor) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        // Select Format only asks for a file.
        walk.Watch().Check("Select Format", [] { choose(ID_SELECT_TICKET_FORMAT); });
        EXPECT_GT(walk.Walk("Print preview", openedwindow([] { choose(wxID_PREVIEW); })), 0);
        EXPECT_GT(walk.Walk("Format editor", formateditor), 0);
        forgetchanges();
    });
}

TEST(ControlWalk, FormatEditorDialogs) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        for (const int dialog : {idInsertDirection, idJustification, idOutputRatio, idMatches,
                                 idLines, idTipsOrder, idXSize, idXSpace, idSideSpaces,
                                 idMatchSpaces, idTicketNumbers, idLineSpaces, idEditExtraMarks})
            EXPECT_GT(walk.WalkModal(wxString::Format("Format editor's dialog %d", dialog),
                                     [dialog] { command(formateditor(), dialog); }),
                      0);
        forgetchanges();
    });
}

TEST(ControlWalk, TranslationTool) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        ControlWalk walk;
        const auto editor = openedwindow([] { choose(ID_RUN_LEXARO); });
        EXPECT_GT(walk.Walk("Lexaro", editor), 0);
        EXPECT_GT(walk.Walk("Lexaro's manager",
                            openedwindow([editor] { command(editor(), XRCID("menu_manager")); })),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's preferences",
                                 [editor] { command(editor(), wxID_PREFERENCES); }),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's new catalog",
                                 [editor] { command(editor(), XRCID("menu_new")); }),
                  0);
        // A catalog in the editor for its find window and its settings.
        const wxString catalog = folder.Path("de.po");
        ASSERT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/editor.po", catalog));
        ASSERT_TRUE(dynamic_cast<LexaroFrame*>(editor())->ReadCatalog(catalog));
        EXPECT_GT(walk.Walk("Lexaro's find window",
                            openedwindow([editor] { command(editor(), XRCID("menu_find")); })),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's catalog settings",
                                 [editor] { command(editor(), XRCID("menu_catsettings")); }),
                  0);
        EXPECT_GT(walk.Walk("Translation", openedwindow([] { choose(ID_TRANSLATE); })), 0);
        // The editor's windows close without saving what the walk changed.
        MessageRecorder no;
        no.answers.assign(100, wxID_NO);
        LexaroFrame::closealllexaroframes();
        settle();
        forgetchanges();
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
