// Every control of every window clicked with real pointer events, one family of windows per test:
// the program answers after each click, with bounded memory (tests/gui/controlwalk.h). Each test
// walks the windows that walkedwindows.h gives it, also in the states that enable the controls
// that their first state disables: a calculated document, a ticket format with extra marks, a
// catalog with entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <wx/filefn.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>

#include "cmn/core/cmnids.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/dialogs/progressdlg.h"
#include "cmn/gui/document/cmnview.h"
#include "cmn/gui/help/helpframe.h"
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"
#include "cmn/gui/pdfsettings/pdfformateditor.h"
#include "cmn/gui/tools/moreoptions.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/controlwalk.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/screengrab.h"
#include "tests/vrt/gui/app/walkedwindows.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/gettext/progressinfo.h"
#include "translation/editor/edframe.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/transframe.h"
#include "vrt/gui/calculation/calcframe.h"
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/championexportdialog.h"
#include "vrt/gui/formats/formatdocmanager.h"
#include "vrt/gui/formats/formateditorframe.h"
#include "vrt/gui/formats/formatids.h"
#include "vrt/gui/settings/optionsframe.h"
#include "vrt/model/filters/filtervalue.h"
#include "vrt/model/formats/ticketformat.h"

namespace {

constexpr int ID_FORMAT_EDITOR = 7541;
constexpr int ID_RUN_LEXARO = 7500;
constexpr int ID_TRANSLATE = 7501;
constexpr int ID_DEFAULT_OPTIONS = 7454;
// The radio button of the first row of the conditions' limits.
constexpr int ID_FIRST_LIMITS_ROW = 7654;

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
        if (auto* tips = dynamic_cast<TipsDocument*>(doc))
            tips->CloseToolWindows();
        doc->Modify(false);
    }
    if (g_frame->formatDocManager)
        for (wxDocument* format : g_frame->formatDocManager->GetDocumentsVector())
            format->Modify(false);
    settle();
}

// The controls that no state which a walk reaches enables: the window, what names the control
// there, and the reason.
struct StillDisabled {
    std::string_view window;
    std::string_view control;
    std::string_view reason;
};

constexpr std::string_view calculating =
    "only while a calculation runs: one that the walk starts runs to its end inside the toolkit's "
    "yield that gives the walk's input, where the calculation cannot yield to further input";
constexpr std::string_view editorsonly =
    "the translation window's preferences show the editor's own settings and parsers disabled";

constexpr StillDisabled stilldisabled[] = {
    {"Calculation", R"(the tool "Freeze")", calculating},
    {"Calculation", R"(the tool "Thaw")", calculating},
    {"Calculation", R"(the tool "No more Rounds")", calculating},
    {"Calculation", R"(the tool "Stop current Round")", calculating},
    {"Calculation", R"(the tool "Stop the Calculation")", calculating},
    {"Potential", R"(labelled "&Search")",
     "only for a search too long to run at each change, whose click holds the program longer "
     "than the walk's answer time (the potential's tests press it)"},
    {"Translation preferences", R"("show_summary")", editorsonly},
    {"Translation preferences", R"("manager_startup")", editorsonly},
    {"Translation preferences", R"("ext_editor")", editorsonly},
    {"Translation preferences", R"("open_editor_immediately")", editorsonly},
    {"Translation preferences", R"("parsers_list")", editorsonly},
    {"Translation preferences", R"("parser_new")", editorsonly},
    {"Translation preferences", R"("parser_edit")", editorsonly},
    {"Translation preferences", R"("parser_delete")", editorsonly},
};

bool stilldisabledcontrol(const std::string& control) {
    return std::ranges::any_of(stilldisabled, [&control](const StillDisabled& named) {
        return control.starts_with(std::string(named.window) + ": ") &&
               control.find(named.control) != std::string::npos;
    });
}

// Ends a walk: the windows that walkedwindows.h gives to the test were walked, and every control
// was clicked in one of the states walked, or is named above; the documents stay unchanged.
void finish(const ControlWalk& walk) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const WalkedWindow& window : walkedwindows) {
        if (window.walk == test) {
            EXPECT_TRUE(walk.Walked().contains(std::string(window.window)))
                << window.window << " was not walked";
        }
    }
    for (const std::string& control : walk.NeverEnabled())
        EXPECT_TRUE(stilldisabledcontrol(control)) << control << " was disabled in every state";
    forgetchanges();
}

// A calculation of one round.
void calculate(TipsDocument* doc) {
    doc->iRounds = 1;
    choose(ID_CALCULATE);
    runloopuntil([doc] { return !doc->bCalculating; });
}

// A ticket format with two groups of extra marks: `marks` marks of which a ticket takes one, and
// two marks that a ticket takes freely.
void writemarksformat(const wxString& path, int marks) {
    TicketFormatModel format;
    for (const int count : {marks, 2}) {
        auto& group = format.groups.emplace_back(std::make_unique<ExtraMarkGroup>(&format));
        group->name = format.groups.size() == 1 ? "Bonus" : "Extras";
        group->oneOfGroup = format.groups.size() == 1 ? 1 : 0;
        for (int mark = 0; mark < count; ++mark) {
            group->marks.push_back(std::make_unique<ExtraMark>(&format));
            group->marks.back()->name = wxString::Format("%s %d", group->name, mark + 1);
            group->marks.back()->left = 2000 + 800 * mark;
            group->marks.back()->top = 1000 * static_cast<int>(format.groups.size());
        }
    }
    wxFileOutputStream out(path);
    ASSERT_EQ(format.Write(out), 0);
}

// The frame of the document found by the frame's id, the document opened by `open` when it has
// none.
std::function<wxWindow*()> documentframe(int id, const std::function<void()>& open) {
    return [id, open]() -> wxWindow* {
        const auto find = [id]() -> wxWindow* {
            for (wxWindow* window : wxTopLevelWindows)
                if (window->GetId() == id && !window->IsBeingDeleted())
                    return window;
            return nullptr;
        };
        if (!find()) {
            open();
            settle();
        }
        if (wxWindow* frame = find()) {
            frame->Raise();
            settle();
            return frame;
        }
        return nullptr;
    };
}

// The main frame, first with the example, then with the example calculated on a format with extra
// marks, whose ticket print asks for them; the boxes of the main frame's commands.
TEST(ControlWalk, MainFrameAndItsToolbar) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        ControlWalk walk;
        openexample();
        const auto mainframe = [] { return g_frame; };
        EXPECT_GE(walk.Walk("Main frame", mainframe), 10);
        writemarksformat(folder.Path("marks.vrx"), 2);
        wxGetApp().Calculator().strTicketFormat = folder.Path("marks.vrx");
        forgetchanges();
        TipsDocument* doc = openexample();
        calculate(doc);
        EXPECT_GE(walk.Walk("Main frame", mainframe, ControlWalk::Controls::unclicked), 7);
        EXPECT_GE(walk.WalkModal("Extra Marks", [] { choose(ID_PRINT_TICKETS); }), 12);
        EXPECT_GT(walk.WalkModal("About", [] { choose(wxID_ABOUT); }), 0);
        EXPECT_GT(walk.Walk("Log",
                            [] {
                                choose(ID_SHOW_LOG);
                                return wxGetApp().GetLogWindow()->GetFrame();
                            }),
                  0);
        EXPECT_GT(walk.WalkModal("Password", [doc] { doc->GetPassword(true); }), 0);
        EXPECT_GT(walk.WalkModal("Champion export",
                                 [doc] {
                                     ChampionExportDialog dialog(*doc, g_frame);
                                     dialog.ShowModal();
                                 }),
                  0);
        // The progress dialog of long work, as a sort opens it.
        std::unique_ptr<DialogProgress> progress;
        EXPECT_GT(walk.Walk("Progress", openedwindow([&progress] {
                                progress = std::make_unique<DialogProgress>(g_frame);
                                progress->Open("Sorting the lines...", 100);
                            })),
                  0);
        progress.reset();
        finish(walk);
    });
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
        finish(walk);
    });
}

// With several documents at a time, each in a frame of its own, a plain text among them.
TEST(ControlWalk, DocumentFrames) {
    ConfigFolder folder;
    folder.Store("Version=2170\nSettings=16539\n"); // the default settings word with bit 3
    folder.Write("notes.txt", "first line\nsecond line\n");
    writemarksformat(folder.Path("marks.vrx"), 2);
    runapplication({}, [&folder] {
        ControlWalk walk;
        // A calculation of one round: the walk's input runs inside the toolkit's yield, where
        // the calculation cannot yield in its turn, so that the program answers once it is done.
        const auto documentframes = documentframe(ID_POOLS_CHILD_FRAME, [] {
            manager()->OpenExample();
            currentdocument()->iRounds = 1;
        });
        EXPECT_GT(walk.Walk("Document frame", documentframes), 0);
        EXPECT_GT(walk.Walk("Main frame with several documents", [] { return g_frame; }), 0);
        // Calculated, on a format with extra marks.
        wxGetApp().Calculator().strTicketFormat = folder.Path("marks.vrx");
        windows().ActivateFrame(dynamic_cast<wxFrame*>(documentframes()));
        calculate(currentdocument());
        EXPECT_GT(walk.Walk("Document frame", documentframes, ControlWalk::Controls::unclicked), 0);
        const wxString notes = folder.Path("notes.txt");
        const auto textframe =
            documentframe(ID_TEXT_CHILD_FRAME, [notes] { wxGetApp().OpenDocumentFile(notes); });
        EXPECT_GT(walk.Walk("Text frame", textframe), 0);
        // A changed text, which can be saved.
        for (wxWindow* child : textframe()->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                text->AppendText("third line\n");
        EXPECT_GT(walk.Walk("Text frame", textframe, ControlWalk::Controls::unclicked), 0);
        finish(walk);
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
        // The first row of the limits chosen, which can move down.
        for (const auto& [name, window] :
             {std::pair{"Conditions", toolwindow(ID_CONDITIONS, idConditionsWindow)},
              std::pair{"Default Conditions", std::function<wxWindow*()>(defaultconditions)}}) {
            checkradio(control<wxRadioButton>(window(), ID_FIRST_LIMITS_ROW));
            walk.Walk(name, window, ControlWalk::Controls::unclicked);
        }
        finish(walk);
    });
}

TEST(ControlWalk, ResultWindows) {
    ConfigFolder folder;
    runapplication({}, [] {
        ControlWalk walk;
        openexample();
        walk.Walk("Calculation", []() -> wxWindow* {
            TipsDocument* doc = currentdocument();
            if (!doc->pCalculationFrame)
                calculate(doc);
            return doc->pCalculationFrame;
        });
        walk.Walk("Statistics", toolwindow(ID_STATISTICS, idStatisticsWindow));
        walk.Walk("Charts", toolwindow(ID_CHARTS, idChartsWindow));
        walk.Walk("Decimation", toolwindow(ID_DECIMATE, idDecimationWindow));
        // As a calculation under conditions and a filter leaves the document: the potential
        // offers them to the search.
        TipsDocument* doc = currentdocument();
        for (const int condition : {1, 2, 3})
            doc->aiCondInForce[condition] = doc->aiCondInForceCalc[condition] = 1;
        for (FilterSet* filters : {&doc->filterCurrent, &doc->filterCalc})
            filters->Sequences().emplace_back(true, 0,
                                              std::vector<FilterValue>(3, FilterValue(filterTip1)));
        doc->UpdateOfferedResults();
        walk.Walk("Potential", toolwindow(ID_POTENTIAL, idPotentialWindow));
        finish(walk);
    });
}

TEST(ControlWalk, SettingsWindows) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        ControlWalk walk;
        openexample();
        walk.Walk("More Options", framewindow(ID_MORE_OPTIONS, &CmnParentFrame::pMoreOptionsFrame));
        // Each page of the PDF settings, which the first shows alone.
        const auto pdfdefaults =
            framewindow(ID_DEFAULT_PDF_OPTIONS, &CmnParentFrame::pPdfDefaultsFrame);
        walk.Walk("PDF defaults", pdfdefaults);
        for (int page = 1; page < 7; ++page) {
            select(pdfdefaults(), ID_PDF_PAGE_CHOICE, page);
            walk.Walk("PDF defaults", pdfdefaults, ControlWalk::Controls::unclicked);
        }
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
        finish(walk);
    });
}

// The editor with a new format, or with the format that it shows.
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

// The format of the file in the editor, in place of the one it showed.
void openformat(const wxString& path) {
    formateditor();
    g_frame->formatDocManager->CreateDocument(path, wxDOC_SILENT);
    settle();
}

// The editor first with a new format, then with a format with extra marks: the dialog of their
// default values, whose change the editor then undoes and redoes.
TEST(ControlWalk, PrintPreviewAndFormatEditor) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        ControlWalk walk;
        openexample();
        // Select Format only asks for a file.
        walk.Watch().Check("Select Format", [] { choose(ID_SELECT_TICKET_FORMAT); });
        EXPECT_GT(walk.Walk("Print preview", openedwindow([] { choose(wxID_PREVIEW); })), 0);
        EXPECT_GT(walk.Walk("Format editor", formateditor), 0);
        // More marks than the dialog shows at a time.
        writemarksformat(folder.Path("marks.vrx"), 16);
        openformat(folder.Path("marks.vrx"));
        EXPECT_GE(walk.WalkModal("Default Extra Marks",
                                 [] { command(formateditor(), idDefaultExtraMarks); }),
                  18);
        EXPECT_GE(walk.Walk("Format editor", formateditor, ControlWalk::Controls::unclicked), 3);
        finish(walk);
    });
}

wxString formatdialog(int dialog) {
    return wxString::Format("Format editor's dialog %d", dialog);
}

TEST(ControlWalk, FormatEditorDialogs) {
    ConfigFolder folder;
    runapplication({}, [&folder] {
        ControlWalk walk;
        for (const int dialog : {idInsertDirection, idJustification, idOutputRatio, idMatches,
                                 idLines, idTipsOrder, idXSize, idXSpace, idSideSpaces,
                                 idMatchSpaces, idTicketNumbers, idLineSpaces, idEditExtraMarks})
            EXPECT_GT(
                walk.WalkModal(formatdialog(dialog), [dialog] { command(formateditor(), dialog); }),
                0);
        // The extra marks of a format that has some.
        writemarksformat(folder.Path("marks.vrx"), 3);
        openformat(folder.Path("marks.vrx"));
        EXPECT_GT(walk.WalkModal(
                      formatdialog(idEditExtraMarks),
                      [] { command(formateditor(), idEditExtraMarks); },
                      ControlWalk::Controls::unclicked),
                  0);
        finish(walk);
    });
}

// The editor's catalog: references to a source file, search paths and keywords.
const char walkcatalog[] = R"(msgid ""
msgstr ""
"Project-Id-Version: Walk 1.0\n"
"Language: de\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"
"X-Lexaro-Basepath: .\n"
"X-Lexaro-KeywordsList: _;N_;TR\n"
"X-Lexaro-SearchPath-0: src\n"
"X-Lexaro-SearchPath-1: lib\n"
"X-Lexaro-SearchPath-2: include\n"

#. TRANSLATORS: the file menu
#: src/main.cpp:2
msgid "Open"
msgstr "Öffnen"

#: src/main.cpp:3
msgid "Close"
msgstr ""

#: src/main.cpp:4
#, fuzzy
msgid "Quit"
msgstr "Ende"
)";

// The dialog that the preferences' button opens, which the preferences show on a page of
// their notebook.
std::function<void()> preferencesbutton(const std::function<wxWindow*()>& editor,
                                        const char* button) {
    return [editor, button] {
        wxTheApp->CallAfter([button] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* preferences = dynamic_cast<wxDialog*>(window);
                    preferences && preferences->IsModal()) {
                    sendcommand(control<wxButton>(preferences, XRCID(button)), wxEVT_BUTTON);
                    preferences->Close();
                }
        });
        command(editor(), wxID_PREFERENCES);
    };
}

bool parsereditor(const wxDialog& dialog) {
    return dialog.GetName() == "edit_parser";
}

TEST(ControlWalk, TranslationTool) {
    ConfigFolder folder;
    // A project of the manager, with folders to order.
    folder.Store("[lexaro]\ncompile_mo=0\n[lexaro/Manager]\nmax_project_num=1\n"
                 "[lexaro/Manager/project_0]\nName=Walk\nDirs=" +
                 folder.Path("po") + ":" + folder.Path("lib") + ":" + folder.Path("src") + "\n");
    runapplication({}, [&folder] {
        ControlWalk walk;
        const auto editor = openedwindow([] { choose(ID_RUN_LEXARO); });
        EXPECT_GT(walk.Walk("Lexaro", editor), 0);
        const auto managerframe =
            openedwindow([editor] { command(editor(), XRCID("menu_manager")); });
        EXPECT_GT(walk.Walk("Lexaro's manager", managerframe), 0);
        EXPECT_GT(walk.WalkModal("Lexaro's project",
                                 [managerframe] { command(managerframe(), XRCID("prj_new")); }),
                  0);
        EXPECT_GT(walk.WalkModal(
                      "Lexaro's project",
                      [managerframe] { command(managerframe(), XRCID("prj_edit")); },
                      ControlWalk::Controls::unclicked),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's preferences",
                                 [editor] { command(editor(), wxID_PREFERENCES); }),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's parser", preferencesbutton(editor, "parser_new"),
                                 ControlWalk::Controls::all, parsereditor),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's catalog settings",
                                 [editor] { command(editor(), XRCID("menu_new")); }),
                  0);
        // A catalog in the editor, with the source file of its references.
        folder.Write("de.po", walkcatalog);
        ASSERT_TRUE(wxMkdir(folder.Path("src")));
        folder.Write("src/main.cpp", "int main() {\n    open();\n    close();\n    close();\n}\n");
        auto* lexaro = dynamic_cast<LexaroFrame*>(editor());
        ASSERT_TRUE(lexaro->ReadCatalog(folder.Path("de.po")));
        lexaro->GetList()->SelectRow(0);
        const auto findwindow = openedwindow([editor] { command(editor(), XRCID("menu_find")); });
        EXPECT_GT(walk.Walk("Lexaro's find window", findwindow), 0);
        // A text to find.
        control<wxTextCtrl>(findwindow(), XRCID("string_to_find"))->SetValue("e");
        EXPECT_GT(walk.Walk("Lexaro's find window", findwindow, ControlWalk::Controls::unclicked),
                  0);
        EXPECT_GT(walk.WalkModal(
                      "Lexaro's catalog settings",
                      [editor] { command(editor(), XRCID("menu_catsettings")); },
                      ControlWalk::Controls::unclicked),
                  0);
        EXPECT_GT(walk.Walk("Lexaro's source file", openedwindow([editor] {
                                command(editor(), XRCID("menu_references"));
                            })),
                  0);
        EXPECT_GT(walk.WalkModal("Lexaro's comment",
                                 [editor] { command(editor(), XRCID("menu_comment")); }),
                  0);
        EXPECT_GT(walk.Walk("Lexaro", editor, ControlWalk::Controls::unclicked), 0);
        // What the catalogs' work shows: its progress, and the summary of each kind of merge.
        std::unique_ptr<ProgressInfo> progress;
        EXPECT_GT(walk.Walk("Lexaro's progress",
                            openedwindow([&progress] { progress = ProgressInfo::Create(); })),
                  0);
        progress.reset();
        const wxArrayString added = wxSplit("Open;Save", ';');
        const wxArrayString gone = wxSplit("Quit", ';');
        for (const MergeSummaryKind kind : {MergeSummaryKind::Update, MergeSummaryKind::Inclusion,
                                            MergeSummaryKind::OlderTranslation})
            EXPECT_GT(
                walk.WalkModal(wxString::Format("Lexaro's summary %d", int(kind)),
                               [&] { MergeSummary::Get()->Confirm(nullptr, kind, added, gone); }),
                0);
        // The translation window, empty, then with a catalog.
        const auto translation = openedwindow([] { choose(ID_TRANSLATE); });
        EXPECT_GT(walk.Walk("Translation", translation), 0);
        EXPECT_GT(walk.WalkModal("Translation preferences",
                                 [translation] { command(translation(), wxID_PREFERENCES); }),
                  0);
        ASSERT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/translationframe.po",
                               folder.Path("translation.po")));
        dynamic_cast<TranslationFrame*>(translation())
            ->doopenlexarofile(folder.Path("translation.po"));
        runloopuntil(
            [translation] { return !dynamic_cast<LexaroFrame*>(translation())->IsChecking(); });
        EXPECT_GT(walk.Walk("Translation", translation, ControlWalk::Controls::unclicked), 0);
        // The editor's windows close without saving what the walk changed.
        MessageRecorder no;
        no.answers.assign(100, wxID_NO);
        LexaroFrame::closealllexaroframes();
        settle();
        finish(walk);
    });
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
