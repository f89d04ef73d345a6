// The translation window inside the running program: the main frame's menus follow a translation
// once it passed its check, the live lookup answers only with usable translations and stops with
// the window, the program's windows take the program's catalog first and the tool's windows the
// tool's, the ticket view follows a live change too, the go-to commands, the states of the check
// commands, and the inclusion and merge of other catalogs with their reports, Undo and the
// temporary files. Every test starts the whole application once, so each runs in a process of its
// own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/documentsteps.h"
#include "tests/gui/fulldisk.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/underwindowmanager.h"
#include "tests/translation/catalog/compiledmessages.h"
#include "tests/translation/catalog/gettexttesting.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <algorithm>
#include <functional>
#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/lang/cmnlang.h"
#include "translation/catalog/editorlogic/translationcatalog.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/summarydlg.h"
#include "translation/editor/transframe.h"
#include "vrt/gui/document/tipsview.h"

namespace {

// The id of the main frame's command that opens the translation window. choose() takes it
// directly, and the tests that click through the menu find the item by it.
constexpr int ID_TRANSLATE_PROGRAM = 7501;
// The catalogs are written without compiling their MO files, whose warnings about the headers of
// the fixtures would show as messages.
const wxString withoutmofiles = "[lexaro]\ncompile_mo=0\n";

// A failed copy is recorded as a failure, but the path is returned all the same. An existing file
// of that name is overwritten: the test of the plural entries relies on this to begin each round
// with a fresh de.po.
wxString copyfixture(const ConfigFolder& folder, const char* name, const char* as = "de.po") {
    const wxString path = folder.Path(as);
    EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/" + name, path));
    return path;
}

// Used for failure output. The messages span several lines themselves, so a bar at the start of a
// line marks where one ends.
wxString joined(const std::vector<wxString>& texts) {
    wxString text;
    for (const wxString& part : texts)
        text << part << "\n|";
    return text;
}

// The file object is a temporary and closes at the end of its statement, so the application can
// write the same file again right after.
wxString filetext(const wxString& path) {
    wxString text;
    wxFFile(path).ReadAll(&text, wxConvUTF8);
    return text;
}

// The event goes straight to the frame's handler, past the menu, so a disabled item does not hold
// it back. Whether an item is enabled has to be asked with commandenabled(). XRCID gives the
// standard id for names such as "wxID_PREFERENCES", so these work here too.
void command(wxFrame* frame, const char* name) {
    wxCommandEvent event(wxEVT_MENU, XRCID(name));
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

// The enabled state of a menu item is set by update handlers that normally run when the program is
// idle. Both updates are forced here, since IsEnabled() alone could still give the state from
// before the last change.
bool commandenabled(TranslationFrame* frame, const char* name) {
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    frame->GetMenuBar()->UpdateMenus();
    return frame->GetMenuBar()->IsEnabled(XRCID(name));
}

// Checks run alongside the event loop, so their results can only arrive while it turns. The
// settle() afterwards lets the window take in what the last result brought about.
void waitforchecks(LexaroFrame* frame) {
    runloopuntil([frame] { return !frame->IsChecking(); });
    settle();
}

// Null while no translation window is open. The tests ask again after a Close() instead of using
// the pointer they held, which belongs to a destroyed window by then.
TranslationFrame* translationwindow() {
    return lexarotool()->Translator().GetTranslationFrame();
}

// The translation window opened from the main frame's menu, showing the catalog once its checks
// are done.
TranslationFrame* openwindow(const wxString& path) {
    // Opening goes through the main frame's command, so the window is the one the program itself
    // keeps and looks translations up in, not one made by the test.
    choose(ID_TRANSLATE_PROGRAM);
    TranslationFrame* frame = translationwindow();
    EXPECT_TRUE(frame);
    frame->doopenlexarofile(path);
    waitforchecks(frame);
    return frame;
}

// The application with the translation window opened from the menu on a copy of the fixture;
// `body` gets the window, the copy's path and the recorder of the messages shown from the start.
void withcatalogwindow(
    ConfigFolder& folder, const char* fixture,
    const std::function<void(TranslationFrame*, const wxString&, MessageRecorder&)>& body) {
    // The settings and the copy have to be in place before the application starts. The recorder is
    // created before the window opens, so that messages shown while the catalog is read are
    // counted as well.
    folder.Store(withoutmofiles);
    const wxString path = copyfixture(folder, fixture);
    runapplication({}, [&] {
        MessageRecorder messages;
        TranslationFrame* frame = openwindow(path);
        // A failed ASSERT only leaves the enclosing lambda: the body is skipped, and the
        // application still comes to its end through runapplication().
        ASSERT_TRUE(frame);
        body(frame, path, messages);
    });
}

// The first entry with this msgid answers, whatever its context, so entries that differ only in
// context have to be taken by their index. A miss records a failure and gives the first entry, so
// that the caller can go on; the catalog must therefore not be empty.
const CatalogItem& entry(const LexaroFrame* frame, const char* msgid) {
    const Catalog& catalog = *frame->GetCatalog();
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        if (catalog[i].GetString() == wxString::FromUTF8(msgid))
            return catalog[i];
    ADD_FAILURE() << msgid;
    return catalog[0];
}

// Rows are not entries: comment rows are part of the result. A catalog index has to pass through
// GetItemIndex() before it can be used as a row.
std::vector<wxString> firstcolumn(const LexaroListCtrl& list) {
    std::vector<wxString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, 0));
    return texts;
}

// Follows one window through its life: the state after opening, a typed translation, the apply
// command, closing, and a second window. Two ways of asking are compared throughout:
// translatetext(), which asks for the translation at that moment, and the menu labels, which keep
// their text until the catalog is applied.
TEST(TranslationWindow, TheMainFramesMenusShowATypedTranslationOnceItIsChecked) {
    ConfigFolder folder;
    withcatalogwindow(
        folder, "translationframe.po",
        [](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
            choose(ID_TRANSLATE_PROGRAM);
            EXPECT_EQ(translationwindow(), frame) << "the second command raises the same window";
            // The frame's own list of instances is asked too, since a second window that the
            // translator does not know of would otherwise pass unnoticed.
            EXPECT_EQ(LexaroFrame::ms_instances.size(), 1u);
            wxMenuBar* bar = g_frame->GetMenuBar();
            EXPECT_EQ(bar->GetMenuLabel(0), "&Datei") << "reading the catalog applied it";
            EXPECT_EQ(bar->GetMenuLabel(1), "&Edit") << "a fuzzy entry answers nothing";
            EXPECT_EQ(bar->GetMenuLabel(3), "&Berechnung");
            EXPECT_EQ(translatetext("%d lines"), "%d Zeilen") << "a checked c-format entry answers";
            EXPECT_EQ(translatetext("%d files"), "%d files") << "a failed c-format entry does not";
            EXPECT_EQ(translatetext("Line one\nLine two"), "Zeile eins\nZeile zwei");

            LexaroListCtrl& list = *frame->GetList();
            // Index 3 is the entry "&View". It stands in row 4, because the comment row "Menu
            // titles" takes row 0.
            list.SelectRow(list.GetItemIndex(3));
            settle();
            Keyboard keyboard;
            // The typed keys go to the window that has the focus, so the field gets it first. Real
            // keystrokes are used here, where other tests call SetValue(), to cover the way from
            // the keyboard to the entry.
            pointat(frame->GetTranslationField());
            frame->GetTranslationField()->SetFocus();
            settle();
            keyboard.Type("Ansicht");
            EXPECT_EQ(entry(frame, "&View").GetTranslation(0), "Ansicht");
            EXPECT_EQ(bar->GetMenuLabel(4), "&View") << "not before the command";
            EXPECT_EQ(translatetext("&View"), "Ansicht") << "every later lookup asks the window";
            // An unchecked c-format entry answers nothing until its check has passed.
            CatalogItem& lines = const_cast<CatalogItem&>(entry(frame, "%d lines"));
            // The state is set behind the window's back, hence the const_cast above. The lookup
            // then falls back to the msgid although the entry still has its translation.
            lines.SetValidity(VALIDITY_UNKNOWN);
            EXPECT_EQ(translatetext("%d lines"), "%d lines");
            // Ctrl+R starts the checks and applies the catalog. The labels are only compared after
            // the wait, because the new ones may appear no earlier than the results.
            press('r', wxMOD_CONTROL);
            waitforchecks(frame);
            EXPECT_EQ(lines.GetValidity(), VALIDITY_VALID);
            EXPECT_EQ(translatetext("%d lines"), "%d Zeilen");
            EXPECT_EQ(bar->GetMenuLabel(4), "Ansicht");
            EXPECT_EQ(bar->GetMenuLabel(0), "&Datei");
            savescreenshot(frame, "translationwindow");
            // The translation window is hidden for the second picture so that it cannot cover the
            // main frame, and shown again before the test goes on to close it.
            frame->Hide();
            savescreenshot(g_frame, "translationwindow-mainframe");
            frame->Show();

            // The answer has to be there before Close(), which asks about the unsaved "Ansicht".
            // The recorder has been running since before the window opened, so a count of one also
            // says that nothing else was shown until now.
            messages.answers = {wxID_NO};
            frame->Close();
            settle();
            EXPECT_EQ(messages.messages.size(), 1u);
            EXPECT_FALSE(translationwindow());
            EXPECT_TRUE(LexaroFrame::ms_instances.empty());
            // getnewtranslation() gives an empty text where the window has no answer, and
            // translatetext() then gives the msgid: "&Calculation" again, which was "&Berechnung"
            // while the window was open.
            EXPECT_EQ(getnewtranslation("&View"), "") << "the closed window is not asked";
            EXPECT_EQ(translatetext("&Calculation"), "&Calculation");
            choose(ID_TRANSLATE_PROGRAM);
            ASSERT_TRUE(translationwindow()) << "a new window after the old one closed";
            EXPECT_EQ(translationwindow()->GetTitle(), "Translation of Pellaro");
            EXPECT_EQ(getnewtranslation("&Calculation"), "") << "a window without a catalog";
            // No answer is needed this time: a window without a catalog has no changes to ask
            // about.
            translationwindow()->Close();
            settle();
        });
}

// Every title, label and help text of the menu bar's menus, submenus included.
void collecttexts(const wxMenu& menu, std::vector<wxString>& texts) {
    // A submenu's own label comes first and its items follow at once, so the texts have a fixed
    // order and two collections can be compared item by item.
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        texts.push_back(item->GetItemLabel() + "|" + item->GetHelp());
        if (item->GetSubMenu())
            collecttexts(*item->GetSubMenu(), texts);
    }
}

// The label of an item includes its shortcut, so comparing two results also shows a shortcut that
// got lost when the labels were changed back.
std::vector<wxString> menutexts(const wxMenuBar& bar) {
    std::vector<wxString> texts;
    for (size_t position = 0; position < bar.GetMenuCount(); ++position) {
        texts.push_back(bar.GetMenuLabel(position));
        collecttexts(*bar.GetMenu(position), texts);
    }
    return texts;
}

// German opened from the translation window's File menu turns the main frame's menus German; once
// the window is closed they speak the program's own language again, English here.
TEST(TranslationWindow, TheMainFramesMenusSpeakTheirOwnLanguageAgainOnceTheWindowIsClosed) {
    ConfigFolder folder;
    folder.Store(withoutmofiles);
    const DataFolder data;
    // usedata() comes last, when the catalogs it points the application to are written.
    // writecatalog() takes the path without an extension.
    const auto catalogs = [&data] {
        data.Copy("de/wxstd.mo");
        writecatalog(data.Path() + "/de/vrt",
                     wxString::FromUTF8("msgid \"&File\"\nmsgstr \"&Datei\"\n\n"
                                        "msgid \"&Window\"\nmsgstr \"&Fenster\"\n\n"
                                        "msgid \"&Open...\"\nmsgstr \"Ö&ffnen...\"\n\n"
                                        "msgid \"opens an existing document\"\n"
                                        "msgstr \"öffnet ein Dokument\"\n"));
        usedata(data)();
    };
    runapplication(
        {},
        [] {
            wxMenuBar* bar = g_frame->GetMenuBar();
            // The texts are taken before the translation window exists. They are what the menus
            // must return to in the end, help texts and submenus included.
            const std::vector<wxString> english = menutexts(*bar);
            clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Translation")));
            clickmenuitem(bar->FindItem(ID_TRANSLATE_PROGRAM));
            TranslationFrame* frame = translationwindow();
            ASSERT_TRUE(frame);
            wxMenuBar* own = frame->GetMenuBar();
            clickmenutitle(own, static_cast<size_t>(own->FindMenu("File")));
            // The label is checked before the click, so that a shift in the ids stops the test
            // here instead of opening another language.
            ASSERT_EQ(own->GetLabel(22004), "Open Deutsch (German)");
            clickmenuitem(own->FindItem(22004));
            waitforchecks(frame);
            EXPECT_EQ(bar->GetMenuLabel(0), "&Datei");
            // The catalog only has "&Open..."; the shortcut behind the tab is not part of the
            // msgid and has to survive the new label.
            EXPECT_EQ(bar->GetLabel(wxID_OPEN), wxString::FromUTF8("Ö&ffnen...\tCtrl+O"));
            // Without this the comparison at the end would also hold if the menus had never
            // changed.
            EXPECT_NE(menutexts(*bar), english);
            // Ctrl+W goes to the translation window once the pointer and the keys are there.
            // Nothing was edited, so it closes without a question.
            pointat(frame->GetList());
            press('w', wxMOD_CONTROL);
            EXPECT_FALSE(translationwindow());
            EXPECT_EQ(menutexts(*bar), english);
        },
        catalogs);
}

// A German start on catalogs of the test's own, in which the program's catalog and the tool's
// word "&File" and "Cancel" each in their own way; the translator has changed the program's
// catalog since it was compiled, "Correct Tips" as well, the label of the tickets' first count.
const wxString programEntries = "msgid \"&File\"\nmsgstr \"&Programmdatei\"\n\n"
                                "msgid \"Cancel\"\nmsgstr \"Programm abbrechen\"\n\n"
                                "msgid \"Correct Tips\"\nmsgstr \"Treffer\"\n";
// The shared msgids have a different text in each catalog, so a text on the screen tells which
// catalog answered. "Correct Tips" is absent here, as only the program shows it.
const wxString toolEntries = "msgid \"&File\"\nmsgstr \"&Werkzeugdatei\"\n\n"
                             "msgid \"Cancel\"\nmsgstr \"Werkzeug abbrechen\"\n";
// "Cancel" is left out, so the test asks for it only before this catalog is opened.
const wxString changedEntries = "msgid \"&File\"\nmsgstr \"&Livedatei\"\n\n"
                                "msgid \"Correct Tips\"\nmsgstr \"Richtige live\"\n";

// What the program shows of its catalog at the start it shows of the open catalog live, whatever
// the tool's catalog holds, and the tool's windows show the tool's texts all along.
TEST(TranslationWindow, TheProgramShowsItsOwnCatalogAtTheStartAndLiveAndTheToolItsOwn) {
    ConfigFolder folder;
    folder.Store(withoutmofiles);
    const DataFolder data;
    // This path lies outside the data folder, so the start cannot pick the changed catalog up; its
    // texts can only come from the open window.
    const wxString changed = folder.Path("vrt");
    const auto catalogs = [&data, &changed] {
        data.Copy("de/wxstd.mo");
        writecatalog(data.Path() + "/de/vrt", programEntries);
        writecatalog(data.Path() + "/share/locale/de/LC_MESSAGES/lexaro", toolEntries);
        writecatalog(changed, changedEntries);
        usedata(data)();
    };
    runapplication(
        {"-l=de"},
        [&changed] {
            MessageRecorder messages;
            auto* view = dynamic_cast<TipsView*>(openexample()->GetFirstView());
            ASSERT_TRUE(view);
            wxMenuBar* bar = g_frame->GetMenuBar();
            EXPECT_EQ(bar->GetMenuLabel(0), "&Programmdatei");
            EXPECT_EQ(view->layout.astrCountLabels[0], "Treffer");
            // Without a domain the lookup goes through the loaded catalogs and takes the first
            // that has the text. With the domain of the dialog resources, below, only the tool's
            // catalog is asked. Both hold "Cancel", so the order in which they were loaded decides
            // the first case.
            EXPECT_EQ(wxGetTranslation("Cancel"), "Programm abbrechen") << "the toolkit's lookups";
            EXPECT_EQ(wxGetTranslation("Cancel", wxXmlResource::Get()->GetDomain()),
                      "Werkzeug abbrechen")
                << "the tool's dialog resources";

            TranslationFrame* frame = openwindow(changed + ".po");
            ASSERT_TRUE(frame);
            // The view is drawn directly instead of waiting for a repaint, so that the labels
            // compared below come from a lookup made while the catalog is open.
            view->OnDraw(nullptr);
            EXPECT_EQ(bar->GetMenuLabel(0), "&Livedatei");
            EXPECT_EQ(view->layout.astrCountLabels[0], "Richtige live");
            // The tool's menu has the same msgid "&File" as the program's. It must not change to
            // "&Livedatei", although its own window holds the catalog with that text.
            EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&Werkzeugdatei");
            EXPECT_EQ(messages.messages, std::vector<wxString>{});
        },
        catalogs);
}

// Begins with an empty window and then walks the list by commands. Each check depends on the row
// the previous command left selected, so a new step cannot be put in without looking at the rows
// after it.
TEST(TranslationWindow, GoToCommandsWrapSkipCommentRowsAndFindBadEntries) {
    ConfigFolder folder;
    folder.Store(withoutmofiles);
    const wxString path = copyfixture(folder, "translationframe.po");
    runapplication({}, [&] {
        choose(ID_TRANSLATE_PROGRAM);
        TranslationFrame* frame = translationwindow();
        ASSERT_TRUE(frame);
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(XRCID("menu_gotonext")));
        // Called directly, since the menu command is disabled without a catalog. This covers the
        // search itself on an empty list, where wrapping around finds no row to end at.
        frame->dogoto(true, true, true, true);
        EXPECT_EQ(frame->GetList()->GetItemCount(), 0) << "nothing to go to, nothing happens";
        frame->doopenlexarofile(path);
        waitforchecks(frame);
        LexaroListCtrl& list = *frame->GetList();
        // Rows 0, 5 and 6 are comment rows, the other seven are entries. The line break in the
        // last msgid is shown as a backslash and an n, so that the entry stays on one row.
        EXPECT_EQ(firstcolumn(list),
                  (std::vector<wxString>{"Menu titles", "&File", "&Edit", "&Calculation", "&View",
                                         "Messages", "of the calculation", "%d lines", "%d files",
                                         "Line one\\nLine two"}));
        EXPECT_EQ(list.GetFirstSelected(), 1) << "off the comment row";
        // Starts from row 1, and each step starts from the row of the one before. Rows 1, 3, 7 and
        // 9 are in order at this point and are passed over.
        const struct {
            const char* command;
            long row;
        } steps[] = {
            {"menu_gotonext", 2},    // fuzzy
            {"menu_gotonext", 4},    // untranslated
            {"menu_gotonext", 8},    // bad, past two comment rows
            {"menu_gotonext", 2},    // wrapped
            {"menu_gotoprev", 8},    // wrapped backwards
            {"menu_gotonextbad", 8}, // nothing else is bad: the bell, the row stays
            {"menu_gotoprevbad", 8}, {"menu_gotoprev", 4},
        };
        for (const auto& step : steps) {
            command(frame, step.command);
            EXPECT_EQ(list.GetFirstSelected(), step.row) << step.command;
        }
        // Wrapping onto an entry below a comment row selects the entry's own row.
        const_cast<CatalogItem&>(entry(frame, "&File")).SetFuzzy(true);
        // From row 8 the search passes row 9, wraps, skips the comment row 0 and ends at row 1.
        // The same command led from row 8 to row 2 above, before "&File" was fuzzy.
        list.SelectRow(8);
        settle();
        command(frame, "menu_gotonext");
        EXPECT_EQ(list.GetFirstSelected(), 1);
        // A translation whose arguments the program would not take is bad, also without the
        // c-format flag that makes msgfmt look at them; but msgfmt takes it, so it is no bad
        // token, and once the entry that msgfmt refuses is mended the catalog is saved with its
        // MO file without the question about bad tokens.
        list.SelectRow(3);
        settle();
        // The msgid "&Calculation" takes no argument, so the "%s" asks for one that the program
        // would not pass.
        frame->GetTranslationField()->SetValue("%s &Berechnung");
        waitforchecks(frame);
        EXPECT_EQ(entry(frame, "&Calculation").GetValidity(), VALIDITY_NOT_TAKEN);
        // The one that is counted is "%d files" in row 8. The entry just changed has a state of
        // its own and does not add to the figure.
        EXPECT_TRUE(frame->GetStatusBar()->GetStatusText().Contains("1 bad tokens"))
            << frame->GetStatusBar()->GetStatusText();
        // Going to bad entries takes in both kinds: from row 1 it stops at row 3, which the
        // program would not take, and then at row 8, which msgfmt refuses. The status bar counted
        // only the second.
        list.SelectRow(1);
        settle();
        command(frame, "menu_gotonextbad");
        EXPECT_EQ(list.GetFirstSelected(), 3);
        command(frame, "menu_gotonextbad");
        EXPECT_EQ(list.GetFirstSelected(), 8);
        // Row 8 is still selected from the last command, so this mends "%d files". The count falls
        // to 0 while row 3 stays as it is.
        frame->GetTranslationField()->SetValue("%d Dateien");
        waitforchecks(frame);
        EXPECT_TRUE(frame->GetStatusBar()->GetStatusText().Contains("0 bad tokens"))
            << frame->GetStatusBar()->GetStatusText();
        // The flag was off in the stored settings and is switched on while the application runs,
        // so only this save writes an MO file.
        lexarokey::compileMo.WriteFlag(*wxConfigBase::Get(), true);
        // Created only now, so it holds the messages of the save and none from the steps before.
        MessageRecorder messages;
        wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
        frame->GetEventHandler()->ProcessEvent(save);
        // Logged messages are collected by wxWidgets and shown later. Flushing brings them out
        // now, before they are compared.
        wxLog::FlushActive();
        settle();
        // Other messages are allowed, such as msgfmt's warnings about the header of the fixture;
        // only the question about bad tokens must not be among them.
        for (const wxString& message : messages.messages)
            EXPECT_FALSE(message.Contains("bad tokens")) << message;
        EXPECT_TRUE(wxFileExists(folder.Path("de.mo")));
        frame->Close();
        settle();
    });
}

// Neither a file that holds no catalog nor a Save as that cannot write, here onto a full disk,
// changes the window: it keeps its catalog, its file, its title and its changes, and Save
// writes its own file again.
TEST(TranslationWindow, AFileThatHoldsNoCatalogOrAFailedSaveAsLeavesTheWindowAsItWas) {
    ConfigFolder folder;
    withcatalogwindow(
        folder, "translationframe.po",
        [&folder](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            const wxString notes = folder.Path("notes.po");
            const wxString text = "Notes for the translators\n\nKeep it short.\n";
            // The temporary file object is closed at the end of the statement, so the text is
            // completely on the disk before the window reads it.
            wxFFile(notes, "w").Write(text);
            const size_t count = frame->GetCatalog()->GetCount();
            frame->doopenlexarofile(notes);
            wxLog::FlushActive();
            settle();
            // An ASSERT, because the next check takes the first message by its index.
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_NE(messages.messages[0].Find("File '" + notes +
                                                "' holds no catalog: line 1 could not be read."),
                      wxNOT_FOUND)
                << messages.messages[0];
            EXPECT_EQ(frame->GetFileName(), path);
            EXPECT_EQ(frame->GetCatalog()->GetCount(), count);

            // Row 1 is "&File", below the comment row. The change makes the window modified, and
            // the failed Save as has to leave that state alone.
            frame->GetList()->SelectRow(1);
            settle();
            frame->GetTranslationField()->SetValue("&Datei!");
            const wxString title = frame->GetTitle();
            EXPECT_TRUE(title.EndsWith(" (modified)")) << title;
            const wxString other = folder.Path("other.po");
            messages.messages.clear();
            // The path is what the file dialog of Save as will answer. It is emptied again after
            // the command, so that no later file dialog gets it.
            messages.path = other;
            commandonfulldisk(frame, wxID_SAVEAS, messages);
            messages.path.clear();
            wxLog::FlushActive();
            settle();
            // The whole list is compared: one message, which names the chosen file and gives the
            // system's reason, here a limit on the size of a file.
            EXPECT_EQ(messages.messages,
                      std::vector<wxString>{"File '" + other +
                                            "' could not be written.\n\nReason: The file is "
                                            "larger than the system allows."});
            EXPECT_EQ(frame->GetFileName(), path);
            EXPECT_EQ(frame->GetTitle(), title);
            EXPECT_TRUE(frame->IsModified());
            // Save takes no path. It reaches the window's own file only if the failed Save as did
            // not switch the window to the other one.
            wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
            frame->GetEventHandler()->ProcessEvent(save);
            EXPECT_TRUE(filetext(path).Contains("msgstr \"&Datei!\"")) << filetext(path);
            // The failed write must leave nothing at the chosen path, not even an empty or
            // half-written file.
            EXPECT_FALSE(wxFileExists(other));
            // The change is saved by now, so no answer is set for a question on closing.
            frame->Close();
            settle();
            EXPECT_EQ(filetext(notes), text);
        });
}

// Two states are kept apart. Checking is offered while an entry lacks a result and no check is
// running; applying is offered while the catalog holds changes that were not applied yet, whether
// they are saved or not.
TEST(TranslationWindow, CheckAndApplyAreEnabledByTheStateOfTheChecksAndOfTheCatalog) {
    ConfigFolder folder;
    withcatalogwindow(
        folder, "translationframe.po",
        [](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            EXPECT_FALSE(commandenabled(frame, "menu_checktranslations")) << "every result is in";
            EXPECT_FALSE(commandenabled(frame, "menu_apply")) << "nothing changed";
            LexaroListCtrl& list = *frame->GetList();
            list.SelectRow(list.GetItemIndex(2));
            settle();
            frame->GetTranslationField()->SetValue("%d Zeilen insgesamt");
            EXPECT_TRUE(commandenabled(frame, "menu_apply"));
            // The change asked for a new check. Cancelling it leaves an entry without a result,
            // which is the state in which the check command has something to do.
            frame->CancelItemsValidation();
            frame->UpdateStatusBar();
            EXPECT_TRUE(commandenabled(frame, "menu_checktranslations"));
            command(frame, "menu_checktranslations");
            // A short check may already be over when command() returns, so the state during a
            // check is only compared if one is still running.
            if (frame->IsCheckRunning()) {
                EXPECT_FALSE(commandenabled(frame, "menu_checktranslations")) << "while checking";
            }
            waitforchecks(frame);
            EXPECT_FALSE(commandenabled(frame, "menu_checktranslations"));
            // Written directly to the file, which clears the unsaved change but does not count as
            // applying it.
            EXPECT_TRUE(frame->WriteCatalog(path));
            EXPECT_TRUE(commandenabled(frame, "menu_apply")) << "saved, not yet applied";
            command(frame, "menu_apply");
            waitforchecks(frame);
            EXPECT_FALSE(commandenabled(frame, "menu_apply"));
            frame->Close();
            settle();
            // Nothing was shown from the opening to the closing; the close asked nothing because
            // the catalog had been saved.
            EXPECT_EQ(messages.messages, std::vector<wxString>{});
        });
}

// The summaries of the two commands, answered without being shown.
class RecordedSummary : public MergeSummary {
public:
    // Takes the place of the real summary for as long as the object lives. Only a pointer is
    // registered, so the object has to outlive the commands that ask for a confirmation.
    RecordedSummary() { MergeSummary::Set(this); }
    // The window is put back, not whatever was set before, so two of these must not be nested.
    ~RecordedSummary() override { MergeSummary::Set(&MergeSummaryWindow::Get()); }
    // A copy would put the real summary window back when it is destroyed, while the first object
    // is still in use.
    RecordedSummary(const RecordedSummary&) = delete;
    RecordedSummary& operator=(const RecordedSummary&) = delete;

    // Gives the command's kind and both lists as one text: "1: Close | save,Print" stands for a
    // merge with the new string "Close" and the obsolete "save" and "Print". The result is the
    // user's choice, true to go on and false for Undo.
    bool Confirm(LexaroFrame*, MergeSummaryKind kind, const wxArrayString& newStrings,
                 const wxArrayString& obsoleteStrings) override {
        shown.push_back(wxString::Format("%d: ", static_cast<int>(kind)) + wxJoin(newStrings, ',') +
                        " | " + wxJoin(obsoleteStrings, ','));
        return answer;
    }

    bool answer = true;
    std::vector<wxString> shown;
};

// What the merge left in the temporary folder. A check of the window's entries that the merge
// stopped ends on its own and removes its files then.
std::vector<std::string> leftbehind(const gettexttesting::TempDirForRuns& temporary) {
    // The folder is read again after the wait instead of returning a bare yes or no, so that a
    // failing comparison lists the files that stayed.
    runloopuntil([&] { return temporary.Left().empty(); });
    return temporary.Left();
}

// Runs the command twice on the same two files, first declined and then accepted. Passing false to
// domergewitholdpo() includes translations, which the summary records as kind 2; the merge with
// obsolete entries passes true and is kind 1.
TEST(TranslationWindow, IncludingTakesTranslationsAndReportsTheFigures) {
    ConfigFolder folder;
    const wxString other = copyfixture(folder, "included.po", "older.po");
    withcatalogwindow(
        folder, "including.po",
        [&other](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            RecordedSummary summary;
            // The file dialog answers with this path in both runs.
            messages.path = other;
            summary.answer = false;
            EXPECT_FALSE(frame->domergewitholdpo(false));
            EXPECT_EQ(entry(frame, "Close").GetTranslation(0), "") << "declined: nothing changes";
            EXPECT_FALSE(frame->IsModified());
            summary.answer = true;
            EXPECT_TRUE(frame->domergewitholdpo(false));
            // Both summaries are equal: had the declined run kept anything, "Close" would no
            // longer be new in the second.
            EXPECT_EQ(summary.shown, (std::vector<wxString>{"2: Close | ", "2: Close | "}));
            ASSERT_EQ(messages.messages.size(), 1u);
            // The two added translations are "Close", taken as it is, and "&Save...", taken fuzzy
            // from a similar text. "Quit" differs in the other file but is fuzzy there, so nothing
            // is replaced. The declined run gave no report.
            EXPECT_EQ(messages.messages[0],
                      "Messages in this file: 4\nTranslations before including: 2\nMessages in the "
                      "other po-file 5\nTranslations in the other po-file: 5\n\nEqual translations "
                      "in both files: 1\nTranslations replaced: 0\nTranslations added: 2");
            EXPECT_EQ(entry(frame, "Close").GetTranslation(0), wxString::FromUTF8("Schließen"));
            EXPECT_EQ(entry(frame, "Quit").GetTranslation(0), "Ende")
                << "a fuzzy one never replaces";
            EXPECT_FALSE(entry(frame, "Quit").IsFuzzy());
            EXPECT_EQ(entry(frame, "&Save...").GetTranslation(0), "Speichern");
            EXPECT_TRUE(entry(frame, "&Save...").IsFuzzy()) << "similar text is taken fuzzy";
            EXPECT_TRUE(frame->IsModified());
            // The translations come from the other file, but the next save must still go to the
            // window's own.
            EXPECT_EQ(frame->GetFileName(), path);
            EXPECT_EQ(frame->GetCatalog()->GetFileName(), path);
            waitforchecks(frame);
            EXPECT_EQ(translatetext("Close"), wxString::FromUTF8("Schließen"))
                << "the lookup finds the new translation";
            // The included translations are unsaved, so closing asks; they are dropped here.
            messages.answers = {wxID_NO};
            frame->Close();
            settle();
        });
}

// Entries match by their context and msgid, as gettext keys them: a catalog whose texts stand
// twice, once with a context, included into itself keeps every translation.
TEST(TranslationWindow, IncludingAnIdenticalCatalogChangesNothing) {
    ConfigFolder folder;
    const wxString other = copyfixture(folder, "contexts.po", "same.po");
    withcatalogwindow(
        folder, "contexts.po",
        [&other](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            const std::vector<wxString> entries = entrycontents(*frame->GetCatalog());
            RecordedSummary summary;
            messages.path = other;
            EXPECT_TRUE(frame->domergewitholdpo(false));
            // The summary is shown even with nothing new, both lists being empty.
            EXPECT_EQ(summary.shown, (std::vector<wxString>{"2:  | "}));
            ASSERT_EQ(messages.messages.size(), 1u);
            // Seven of the eight messages are translated and the same seven are found equal. A
            // match by msgid alone would give one of two entries with the same text the other's
            // translation, and it would count as replaced.
            EXPECT_EQ(messages.messages[0],
                      "Messages in this file: 8\nTranslations before including: 7\nMessages in the "
                      "other po-file 8\nTranslations in the other po-file: 7\n\nEqual translations "
                      "in both files: 7\nTranslations replaced: 0\nTranslations added: 0");
            EXPECT_EQ(entrycontents(*frame->GetCatalog()), entries);
            // The entries are taken by index because entry() finds only the first of two with the
            // same msgid.
            const Catalog& catalog = *frame->GetCatalog();
            EXPECT_EQ(catalog[1].GetContext(), "file type");
            EXPECT_EQ(catalog[1].GetTranslation(0), "Pellaro-Dokument");
            EXPECT_EQ(catalog[4].GetTranslation(0), "Pos1");
            // A run that changes nothing leaves the window unmodified, so closing it below needs
            // no answer.
            EXPECT_FALSE(frame->IsModified());
            EXPECT_EQ(frame->GetCatalog()->GetFileName(), path);
            frame->Close();
            settle();
        });
}

// Three merges in a row on one window: the first brings in obsolete entries, the second is undone,
// and the third removes them. Each is followed by a look at the temporary folder, since a merge
// writes files there.
TEST(TranslationWindow, MergingAppendsObsoleteEntriesThatASecondMergeRemovesAndUndoRestores) {
    ConfigFolder folder;
    // Created before the application starts, so that the temporary files of the whole run fall
    // into a folder of this test's own.
    const gettexttesting::TempDirForRuns temporary;
    const wxString older = copyfixture(folder, "included.po", "older.po");
    // A second copy of the fixture that the window opens. It lacks the two texts that the first
    // merge adds as obsolete, which is what the last merge needs.
    const wxString current = copyfixture(folder, "including.po", "current.po");
    withcatalogwindow(
        folder, "including.po",
        [&](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            RecordedSummary summary;
            messages.path = older;
            ASSERT_TRUE(frame->domergewitholdpo(true));
            EXPECT_EQ(leftbehind(temporary), std::vector<std::string>());
            ASSERT_EQ(summary.shown.size(), 1u);
            EXPECT_EQ(summary.shown[0], "1: Close | save,Print");
            ASSERT_EQ(messages.messages.size(), 1u);
            // The reference is good only until the next message is recorded, when the list may
            // move its elements. The later checks therefore take the messages by index again.
            const wxString& report = messages.messages[0];
            // The four messages and the two added obsolete ones make the six after merging. Only
            // the beginning and the end of the report are compared; the figures between them are
            // left open.
            EXPECT_TRUE(
                report.StartsWith("Before merging: -----\n\nIn this catalog:\nMessages: "
                                  "4\nTranslations: 2\nFuzzy translations: 0\nDeleted "
                                  "strings in po-file: Yes\nObsolete translations: 0\n\nIn "
                                  "the other catalog:\nMessages: 5\nTranslations: 5\nFuzzy "
                                  "translations: 1\n\nEqual messages in both catalogs "
                                  "3\n\nMerging: -----\n\nRemoved deleted strings from this "
                                  "po-file: Yes\nObsolete translations removed: "
                                  "0\nObsolete translations added: 2\n\nAfter merging: "
                                  "-----\n\nMessages: 6\n"))
                << report;
            EXPECT_TRUE(
                report.EndsWith("Deleted strings in po-file: Yes\nObsolete translations: 2"))
                << report;
            EXPECT_EQ(entry(frame, "Open").GetTranslation(0), wxString::FromUTF8("Öffnen"));
            EXPECT_EQ(entry(frame, "Close").GetTranslation(0), wxString::FromUTF8("Schließen"));
            EXPECT_TRUE(entry(frame, "Print").IsMarkedObsolete());
            LexaroListCtrl& list = *frame->GetList();
            const std::vector<wxString> rows = firstcolumn(list);
            // Keeps the range of the last four rows valid in the comparison below.
            ASSERT_GE(rows.size(), 4u);
            EXPECT_EQ(std::vector<wxString>(rows.end() - 4, rows.end()),
                      (std::vector<wxString>{"obsolete", "save", "obsolete", "Print"}));
            // Two before the end is not "Print" but the comment row "obsolete" above it: the row
            // of the comment counts as obsolete together with its entry.
            EXPECT_TRUE(list.isobsolete(static_cast<int>(rows.size()) - 2));
            EXPECT_TRUE(frame->IsModified());
            EXPECT_EQ(frame->GetCatalog()->GetFileName(), path) << "the catalog keeps its name";
            savescreenshot(frame, "translationwindow-merged");

            // Undo leaves the catalog as it was, obsolete-marked entries included.
            const std::vector<wxString> merged = entrycontents(*frame->GetCatalog());
            summary.answer = false;
            EXPECT_FALSE(frame->domergewitholdpo(true));
            EXPECT_EQ(entrycontents(*frame->GetCatalog()), merged);
            EXPECT_EQ(entry(frame, "Print").GetTranslation(0), "Drucken");
            EXPECT_EQ(frame->GetCatalog()->GetFileName(), path);
            EXPECT_EQ(leftbehind(temporary), std::vector<std::string>());
            EXPECT_EQ(messages.messages.size(), 1u) << "no report";

            EXPECT_TRUE(frame->WriteCatalog(path));
            const wxString written = filetext(path);
            // The mark that the window keeps on such entries is its own and must not reach the
            // file.
            EXPECT_FALSE(written.Contains("# #obsolete")) << written;
            // The line break in front matters: an obsolete entry in a PO file has "#~ " before its
            // msgid and may stay, while a line that begins with msgid would make "Print" a current
            // entry again.
            EXPECT_FALSE(written.Contains("\nmsgid \"Print\"")) << written;
            // Reads the file afresh to see that it is still a valid catalog with these entries
            // written into it.
            Catalog reread(path);
            EXPECT_TRUE(reread.IsOk());

            // A merge with a file without them removes them.
            summary.answer = true;
            messages.path = current;
            ASSERT_TRUE(frame->domergewitholdpo(true));
            ASSERT_EQ(messages.messages.size(), 2u) << joined(messages.messages);
            // The two removed are "save" and "Print" from the first merge. None is added, because
            // this file has no text that the window's catalog lacks.
            EXPECT_TRUE(messages.messages[1].Contains("Obsolete translations removed: 2\nObsolete "
                                                      "translations added: 0"))
                << joined(messages.messages);
            for (const wxString& row : firstcolumn(list))
                EXPECT_NE(row, "obsolete");
            EXPECT_EQ(leftbehind(temporary), std::vector<std::string>());
            messages.answers = {wxID_NO};
            frame->Close();
            settle();
        });
}

// The merge keeps every translation of the window's catalog with its own fuzzy flag and its
// header, and fills its untranslated entries from the older file: the saved catalog compiles
// with every translation it had and the one the older file brings. A merge that changes only
// translations marks the window modified all the same.
TEST(TranslationWindow, AMergeKeepsTheCatalogsTranslationsAndFillsTheUntranslatedOnes) {
    ConfigFolder folder;
    const wxString older = copyfixture(folder, "allocation-older.po", "older.po");
    withcatalogwindow(
        folder, "allocation.po",
        [&older](TranslationFrame* frame, const wxString& path, MessageRecorder& messages) {
            // Checked first, so that the modified state further down can only come from the merge.
            ASSERT_FALSE(frame->IsModified());
            messages.path = older;
            std::vector<wxString> listed;
            {
                // While it lives the script answers the dialogs and also records the report. The
                // block ends it before the window closes, so that the question about saving goes
                // to the recorder again. The step is set before the click, because the command
                // waits for the summary to be closed.
                DialogScript summary;
                summary.Then("Update summary", [&listed](wxDialog& dialog) {
                    for (const char* name : {"new_strings", "obsolete_strings"}) {
                        const auto* strings =
                            dynamic_cast<wxListBox*>(dialog.FindWindow(XRCID(name)));
                        ASSERT_TRUE(strings);
                        for (const wxString& text : strings->GetStrings())
                            listed.push_back(text);
                        // Ends each list, so that the result shows which list a text came from:
                        // "Stop calculation" before the first bar is new, and nothing between the
                        // bars means no obsolete strings.
                        listed.push_back("|");
                    }
                    click(dialog.FindWindow(wxID_OK));
                });
                wxMenuBar* bar = frame->GetMenuBar();
                clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Catalog")));
                clickmenuitem(bar->FindItem(XRCID("menu_mergewitholdpoandobsolete")));
                ASSERT_EQ(summary.shown.size(), 2u) << joined(summary.shown);
                EXPECT_EQ(summary.shown[0], "Update summary");
                // The translations rise from 3 to 4 by the one filled entry. The other file's
                // fuzzy translation leaves no trace, so fuzzy stays 0, and its three messages are
                // all in this catalog, so none becomes obsolete.
                EXPECT_EQ(summary.shown[1],
                          "Message|Before merging: -----\n\nIn this catalog:\nMessages: "
                          "5\nTranslations: 3\nFuzzy translations: 0\nDeleted strings in "
                          "po-file: No\nObsolete translations: 0\n\nIn the other "
                          "catalog:\nMessages: 3\nTranslations: 3\nFuzzy translations: "
                          "1\n\nEqual messages in both catalogs 3\n\nMerging: "
                          "-----\n\nRemoved deleted strings from this po-file: No\nObsolete "
                          "translations removed: 0\nObsolete translations added: 0\n\nAfter "
                          "merging: -----\n\nMessages: 5\nTranslations: 4\nFuzzy "
                          "translations: 0\nDeleted strings in po-file: No\nObsolete "
                          "translations: 0");
            }
            EXPECT_EQ(listed, (std::vector<wxString>{"Stop calculation", "|", "|"}));
            // The header is the window's own, not that of the older file.
            EXPECT_EQ(frame->GetCatalog()->Header().Project, "Pellaro 2");
            EXPECT_TRUE(frame->IsModified()) << "closing asks before the translation is lost";
            // Yes saves the catalog on closing. The window is gone afterwards, so the remaining
            // checks read only the file.
            messages.answers = {wxID_YES};
            frame->Close();
            settle();
            std::vector<std::pair<wxString, wxString>> compiled =
                catalogtesting::compiledmessages(path.ToStdString());
            // Sorted because the expected pairs are written in alphabetical order. Four of the
            // five messages appear; the one still untranslated is not compiled.
            std::sort(compiled.begin(), compiled.end());
            EXPECT_EQ(compiled, (std::vector<std::pair<wxString, wxString>>{
                                    {"Current allocation", "Aktuelle Belegung"},
                                    {"Dupl.", "Dopp."},
                                    {"Expected allocation", "Erwartete Belegung"},
                                    {"Stop calculation", "Berechnung stoppen"}}));
            EXPECT_TRUE(filetext(path).Contains("Project-Id-Version: Pellaro 2"));
        });
}

// Another catalog with the plural forms `pluralForms` and the open catalog's two plural entries,
// translated in `forms` forms named by their numbers.
wxString pluralcatalog(const char* pluralForms, int forms) {
    // The rule is passed as an argument and not put into the format text, because it may hold
    // percent signs itself, as in "n%10".
    wxString text = wxString::Format("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; "
                                     "charset=UTF-8\\n\"\n\"Plural-Forms: %s\\n\"\n",
                                     pluralForms);
    // Each text closes the quote of the msgid, goes on with the msgid_plural line and leaves its
    // last quote open; the quote written after it in the loop closes that. The first gives msgid
    // "%d match" and msgid_plural "%d matches".
    for (const char* msgid : {"%d match\"\nmsgid_plural \"%d matches",
                              "%d line removed\"\nmsgid_plural \"%d lines removed"}) {
        text << "\n#, c-format\nmsgid \"" << msgid << "\"\n";
        // The doubled percent sign leaves a "%d" in the translation: form 0 becomes msgstr[0] "%d
        // Form 0".
        for (int form = 0; form < forms; ++form)
            text << wxString::Format("msgstr[%d] \"%%d Form %d\"\n", form, form);
    }
    return text;
}

// A plural entry takes the forms of another catalog's entry only where both catalogs choose their
// forms alike: as many forms, and the same form for every number. Elsewhere it stays
// untranslated, so that the saved catalog passes msgfmt's check, whichever command brought them.
TEST(TranslationWindow, PluralEntriesTakeAnotherCatalogsFormsOnlyWhereBothChooseThemAlike) {
    // The first and the last rule differ in the number of forms. The third has two forms as well,
    // but differs for one number: for n = 0, "n != 1" chooses form 1 and "n > 1" form 0. Comparing
    // the number of forms alone would let it through.
    const struct {
        const char* pluralForms;
        int forms;
        bool taken;
    } rules[] = {
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         3, false},
        {"nplurals=2; plural=n != 1;", 2, true}, // the same rule, written otherwise
        {"nplurals=2; plural=(n > 1);", 2, false},
        {"nplurals=1; plural=0;", 1, false},
    };
    ConfigFolder folder;
    folder.Store(withoutmofiles);
    const wxString older = folder.Path("older.po");
    runapplication({}, [&] {
        MessageRecorder messages;
        messages.path = older;
        choose(ID_TRANSLATE_PROGRAM);
        TranslationFrame* frame = translationwindow();
        ASSERT_TRUE(frame);
        for (const char* command : {"menu_mergewitholdpo", "menu_mergewitholdpoandobsolete"}) {
            for (const auto& rule : rules) {
                SCOPED_TRACE(wxString(command) + " " + rule.pluralForms);
                // The last round saved its result under the same name, so the fixture is copied
                // again. The window was left unmodified, so opening the fresh copy needs no
                // answer.
                const wxString path = copyfixture(folder, "plurals.po");
                wxFFile(older, "w").Write(pluralcatalog(rule.pluralForms, rule.forms));
                frame->doopenlexarofile(path);
                waitforchecks(frame);
                // A new script in each round, so that its record starts empty and the two expected
                // entries are this round's summary and report.
                DialogScript summary;
                summary.Then("Update summary",
                             [](wxDialog& dialog) { click(dialog.FindWindow(wxID_OK)); });
                wxMenuBar* bar = frame->GetMenuBar();
                clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Catalog")));
                clickmenuitem(bar->FindItem(XRCID(command)));
                ASSERT_EQ(summary.shown.size(), 2u) << joined(summary.shown);
                // Splitting a lone bar gives two empty texts: an entry that took nothing keeps the
                // two forms of its own catalog, both untranslated, whatever number the other
                // catalog has.
                const wxArrayString expected =
                    rule.taken ? wxSplit("%d Form 0|%d Form 1", '|') : wxSplit("|", '|');
                for (const char* msgid : {"%d match", "%d line removed"}) {
                    EXPECT_EQ(entry(frame, msgid).GetTranslations(), expected) << msgid;
                    EXPECT_EQ(entry(frame, msgid).IsTranslated(), rule.taken) << msgid;
                }
                // The other catalog has only the two plural entries, so this translation is the
                // window's own and must come through the merge.
                EXPECT_EQ(entry(frame, "Matches").GetTranslation(0), "Treffer");
                pointat(frame->GetList());
                press('s', wxMOD_CONTROL);
                waitforchecks(frame);
                EXPECT_FALSE(frame->IsModified());
                // Checked on the saved file, since msgfmt would refuse entries with a wrong number
                // of forms.
                catalogtesting::expectmsgfmtpasses(path.ToStdString());
            }
        }
        frame->Close();
        settle();
    });
}

// Undo in the summary of either command, under a window manager, leaves the translation window in
// front of the main frame, as it was: the summary stands over it.
TEST_F(UnderAWindowManager, AfterUndoInASummaryTheTranslationWindowStaysInFront) {
    folder.Store(withoutmofiles);
    const wxString path = copyfixture(folder, "including.po");
    const wxString other = copyfixture(folder, "included.po", "older.po");
    runapplication({}, [&] {
        MessageRecorder messages;
        messages.path = other;
        TranslationFrame* frame = openwindow(path);
        ASSERT_TRUE(frame);
        // Activation arrives some time after the window is shown, so it is waited for, up to a
        // limit. The test goes no further without it, since the window would not have been in
        // front to begin with.
        runloopuntil([frame] { return frame->IsActive(); }, 10);
        ASSERT_TRUE(frame->IsActive());
        const std::vector<wxString> entries = entrycontents(*frame->GetCatalog());
        for (const char* command : {"menu_mergewitholdpo", "menu_mergewitholdpoandobsolete"}) {
            SCOPED_TRACE(command);
            DialogScript summary;
            summary.Then("Update summary", [frame](wxDialog& dialog) {
                // The parent decides which window the dialog stands over and which one gets the
                // front back when it closes. With the main frame as its parent, the translation
                // window could fall behind.
                EXPECT_EQ(dialog.GetParent(), frame);
                click(dialog.FindWindow(wxID_CANCEL));
            });
            wxMenuBar* bar = frame->GetMenuBar();
            clickmenutitle(bar, static_cast<size_t>(bar->FindMenu("Catalog")));
            clickmenuitem(bar->FindItem(XRCID(command)));
            // Only the summary: after Undo no report follows.
            EXPECT_EQ(summary.shown, std::vector<wxString>{"Update summary"});
            // The activation comes back with a delay as well, so it is waited for again before
            // both frames are asked.
            runloopuntil([frame] { return frame->IsActive(); }, 10);
            EXPECT_TRUE(frame->IsActive());
            EXPECT_FALSE(g_frame->IsActive());
            EXPECT_EQ(entrycontents(*frame->GetCatalog()), entries);
        }
        frame->Close();
        settle();
    });
}

// The translation window's preferences have no translation memory and show the parsers and the
// settings only the editor window uses disabled; what is changed is stored.
TEST(TranslationWindow, ItsPreferencesLeaveOutTheMemoryAndDisableTheEditorsSettings) {
    ConfigFolder folder;
    folder.Store(withoutmofiles);
    runapplication({}, [] {
        choose(ID_TRANSLATE_PROGRAM);
        TranslationFrame* frame = translationwindow();
        ASSERT_TRUE(frame);
        DialogScript script;
        // Set before the command is sent, because the preferences are modal and command() returns
        // only when they are closed.
        script.Then("Preferences", [](wxDialog& dialog) {
            const auto* notebook =
                dynamic_cast<wxNotebook*>(dialog.FindWindow(XRCID("notebook_translator")));
            ASSERT_TRUE(notebook);
            ASSERT_EQ(notebook->GetPageCount(), 3u);
            EXPECT_EQ(notebook->GetPageText(2), "Parsers");
            // The page of the memory does not exist at all, while the one of the parsers does and
            // is only disabled. The lookup gives null for the first.
            EXPECT_FALSE(dialog.FindWindow(XRCID("tm_page")));
            EXPECT_FALSE(dialog.FindWindow(XRCID("parsers_page"))->IsEnabled());
            for (const char* name :
                 {"show_summary", "manager_startup", "ext_editor", "open_editor_immediately"})
                EXPECT_FALSE(dialog.FindWindow(XRCID(name))->IsEnabled()) << name;
            // This one is hidden, unlike the settings above, which stay visible but disabled.
            EXPECT_FALSE(dialog.FindWindow(XRCID("enable_spellchecking"))->IsShown());
            auto* focus = dynamic_cast<wxCheckBox*>(dialog.FindWindow(XRCID("focus_to_text")));
            ASSERT_TRUE(focus && focus->IsEnabled());
            // Turned to the opposite of what it is instead of to a fixed value, so the test does
            // not depend on the default.
            focus->SetValue(!focus->GetValue());
            dialog.EndModal(wxID_OK);
        });
        const bool before = wxConfigBase::Get()->ReadBool("/lexaro/focus_to_text", false);
        command(frame, "wxID_PREFERENCES");
        EXPECT_EQ(script.shown, std::vector<wxString>{"Preferences"});
        // The earlier value serves as the default here, so a setting that was never stored reads
        // as unchanged and fails the comparison.
        EXPECT_EQ(wxConfigBase::Get()->ReadBool("/lexaro/focus_to_text", before), !before);
        frame->Close();
        settle();
    });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
