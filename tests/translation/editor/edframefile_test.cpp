// The editor window's file commands as a translator uses them, with a small source tree and
// gettext's own tools: new catalogs through the settings and the save-as question, updates with
// their summary, purge, open, the recent files, save, save as and export, and the catalog
// settings dialog. Every test starts the whole application once, so each runs in a process of
// its own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/fulldisk.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/specialfiles.h"
#include "tests/translation/catalog/gettexttesting.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <wx/combobox.h>
#include <wx/confbase.h>
#include <wx/editlbox.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/windowmenu.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edframe.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/settingsdlg.h"

namespace {

// Answers every dialog as a user does. A message box gets the next of `answers` (OK once they
// are used up). A file dialog gets the next of `files` on the screen; an empty one cancels it.
// Another dialog runs the script's step for its title. All are recorded in `shown`:
// "caption|text", "title|folder|name" and "title"; the boxes of the log, titled by the kind of
// what it holds (the tool's own boxes bear other titles), go to `logged` instead and are closed
// with OK.
class Answers : public DialogScript {
public:
    // The log shows what it still holds while the answers are given.
    ~Answers() override { wxLog::FlushActive(); }

    // Boxes of wxWidgets' log, kept apart from `shown` so that the exact comparisons of `shown` do
    // not depend on when the log opens its boxes. A box with one message is kept as "title|text",
    // the log's own dialog by its title alone, so a test that needs the text there counts lines
    // with loglines().
    std::vector<wxString> logged;
    // Results for the message boxes to come, first in first out. Tests assign the whole queue
    // before a command, which also drops answers an earlier step left unused.
    std::deque<int> answers;
    // Paths for the file dialogs to come, in the order in which the command opens them. A queue
    // that has run out counts as an empty path, so a chooser that a test did not expect is
    // cancelled and still appears in `shown`.
    std::deque<wxString> files;
    // Runs once, as the next file dialog has closed.
    std::function<void()> afterFile;

protected:
    // Called as a dialog is about to be shown modally. The result follows the rule of
    // wxModalDialogHook: wxID_NONE lets the dialog open, another value becomes the result of
    // ShowModal() without the dialog appearing. Message boxes are answered that way; a chooser
    // with a path and the log's dialog are handed to m_onScreen.
    int Enter(wxDialog* dialog) override {
        // m_current is set just before m_onScreen gets a dialog. When the same dialog comes here
        // again it has to open for real; without this test it would be recorded twice and take a
        // second answer from the queue.
        if (dialog == m_current)
            return wxID_NONE;
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            const wxString text = message->GetTitle() + "|" + message->GetMessage();
            // The log shows a single message as a plain message box and several as a dialog of its
            // own, so the title is tested here and once more below. A log box must not take an
            // entry of `answers`, or the next real question would get the wrong one.
            if (islogtitle(message->GetTitle())) {
                logged.push_back(text);
                return wxID_OK;
            }
            shown.push_back(text);
            // The cast makes both arguments agree on int. wxID_OK is an enumerator, and the
            // template parameter of next() could not be deduced from a deque of int and an
            // enumerator together.
            return next(answers, int(wxID_OK));
        }
        if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog))
            return ChooseFile(*chooser);
        // Dialogs that are neither message boxes, choosers nor the log's own are left to the
        // script, which finds the step that a test queued with Then() for the title.
        if (!islogtitle(dialog->GetTitle()))
            return DialogScript::Enter(dialog);
        logged.push_back(dialog->GetTitle());
        m_current = dialog;
        return m_onScreen.Run(*dialog, [dialog] { onscreen::end(*dialog, wxID_OK); });
    }
    // Closes the books on a dialog. The base class and m_onScreen hear of every dialog that ends,
    // the rest is for the one in m_current: a dialog that was opened on top of it must not clear
    // the field.
    void Exit(wxDialog* dialog) override {
        DialogScript::Exit(dialog);
        m_onScreen.Ended(dialog);
        if (dialog != m_current)
            return;
        // Cleared before afterFile runs, so that a dialog which the callback opens is met as a new
        // one. The log's dialog is kept in m_current too, hence the test for a file dialog below.
        m_current = nullptr;
        // The exchange empties afterFile before the call. A callback that leads to another file
        // dialog is therefore not run a second time, and it may set a new afterFile for that one.
        if (afterFile && dynamic_cast<wxFileDialog*>(dialog))
            std::exchange(afterFile, nullptr)();
    }

private:
    static bool islogtitle(const wxString& title) {
        return title == "Error" || title == "Warning" || title == "Information";
    }
    // Takes the front of the queue, or gives `otherwise` when nothing is left. With answers
    // {wxID_NO}, the first message box gets No and a second one gets OK.
    template <typename T> static T next(std::deque<T>& queue, T otherwise) {
        if (queue.empty())
            return otherwise;
        T first = queue.front();
        queue.pop_front();
        return first;
    }
    int ChooseFile(wxFileDialog& chooser) {
        // Recorded before the answer is looked up, so a cancelled chooser is listed as well. A
        // save proposal reads "Save as|<folder>|de.po"; a chooser without a folder or a proposed
        // name leaves these parts empty, as in "Open catalog||".
        shown.push_back(chooser.GetMessage() + "|" + chooser.GetDirectory() + "|" +
                        chooser.GetFilename());
        const wxString path = next(files, wxString());
        if (path.empty())
            return wxID_CANCEL;
        // Has to be set before File() is called, for the same reason as with the log's dialog:
        // Enter() recognises the chooser by it and lets it open.
        m_current = &chooser;
        return m_onScreen.File(chooser, path);
    }

    // Works the dialogs that are really displayed, as opposed to those answered by a return value
    // alone.
    OnScreenAnswers m_onScreen;
    // The chooser or log dialog that m_onScreen is working, null while there is none. There is
    // room for one, as these dialogs are handled one after the other.
    wxDialog* m_current = nullptr;
};

// Writes the bytes as they are, replacing a file of that name and creating the folders above it.
// Neither line ends nor the charset are converted, so tests can store CRLF files and text that is
// not valid UTF-8.
void writefile(const wxString& path, const std::string& bytes) {
    wxFileName::Mkdir(wxPathOnly(path), 0700, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// Gives the exact content of a file, and an empty string for one that cannot be opened. A
// comparison with the expected bytes then fails instead of the test breaking off.
std::string filebytes(const wxString& path) {
    std::string bytes;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

// For files expected to be UTF-8. FromUTF8() gives an empty string when the bytes are not valid
// UTF-8, so checks on other charsets or on exact line ends are better made with filebytes().
wxString filetext(const wxString& path) {
    return wxString::FromUTF8(filebytes(path));
}

// msgfmt's judgement of a written catalog: its errors, empty when it passed. Its warnings about
// header fields the program does not write are left out.
wxString msgfmtcheck(const wxString& path) {
    // The MO file gets a name of its own and is removed afterwards. Writing "de.mo" instead would
    // upset the tests that look whether the program itself made that file.
    const wxString mo = path + ".check.mo";
    GettextProcessData data;
    EXPECT_TRUE(RunGettext({"msgfmt", "--check", "-o", mo, path}, data));
    wxRemoveFile(mo);
    wxString text;
    for (const wxString& line : data.Stderr)
        text << (line.Contains(": warning: ") ? "" : line);
    // The exit code is put in front when it is not 0, so a failure is not taken for a pass even
    // when msgfmt wrote nothing or its lines were left out as warnings: the result is then "exit
    // 1: " and not empty.
    return data.ExitCode == 0 ? text : wxString::Format("exit %d: ", data.ExitCode) + text;
}

// The program whose strings the catalogs translate.
const std::string sourceText = "#include <libintl.h>\n#define _(s) gettext(s)\n"
                               "int main() {\n    puts(_(\"Hello\"));\n    puts(_(\"New\"));\n}\n";

// A German catalog of the program in its folder "po", its sources in "src"; "Old" is no longer
// in the sources.
const std::string germanCatalog = "msgid \"\"\nmsgstr \"\"\n"
                                  "\"Project-Id-Version: Pools 1\\n\"\n"
                                  "\"Last-Translator: Old <old@example.org>\\n\"\n"
                                  "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                  "\"X-Lexaro-Basepath: ..\\n\"\n"
                                  "\"X-Lexaro-SearchPath-0: src\\n\"\n\n"
                                  "#: src/main.cpp:4\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n\n"
                                  "#: src/main.cpp:9\nmsgid \"Old\"\nmsgstr \"Alt\"\n";

// A template that shares "Hello" with the program and the German catalog and brings "From the
// template" as its own, so an update from it can be told from one out of the sources. Its header
// has no search path, which also makes it serve as a catalog that names no sources.
const std::string templateText = "msgid \"\"\nmsgstr \"\"\n"
                                 "\"Project-Id-Version: Pools 9\\n\"\n"
                                 "\"Report-Msgid-Bugs-To: bugs@example.org\\n\"\n"
                                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                 "#: src/main.cpp:4\nmsgid \"Hello\"\nmsgstr \"\"\n\n"
                                 "#: src/other.cpp:2\nmsgid \"From the template\"\nmsgstr \"\"\n";

// Sends the menu event straight to the frame, without opening the menu and without asking whether
// the item is enabled. ProcessEvent() returns after the handler is through, including the modal
// dialogs it shows, so the script steps and answers must be queued before this call.
void command(LexaroFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

// For the menu items that the resource files name; the standard ones, such as wxID_SAVE, go to the
// overload above.
void command(LexaroFrame* frame, const char* name) {
    command(frame, XRCID(name));
}

// The source strings in the catalog's own order, empty when the window holds no catalog. Entries
// marked deleted are not among them, as the update tests show, where "Old" leaves this list and
// the deleted count becomes 1.
std::vector<wxString> msgids(const LexaroFrame* frame) {
    std::vector<wxString> texts;
    const Catalog* catalog = frame->GetCatalog();
    for (size_t i = 0; catalog && i < catalog->GetCount(); ++i)
        texts.push_back((*catalog)[i].GetString());
    return texts;
}

// Copies the lines of a list box. The script steps call it while the dialog is open and the tests
// compare the copy after the dialog is gone.
std::vector<wxString> liststrings(wxDialog& dialog, const char* name) {
    const wxArrayString strings = XRCCTRL(dialog, name, wxListBox)->GetStrings();
    return {strings.begin(), strings.end()};
}

// The entries are checked in the background after a catalog is opened. Tests wait here before they
// rely on the results or do something that a check still running could disturb.
void waitforchecks(LexaroFrame* frame) {
    runloopuntil([frame] { return !frame->IsChecking(); });
}

// The usual end of a test whose changes do not matter. No is queued for the save question; if the
// catalog is unmodified and nothing is asked, the answer just stays unused. settle() then gives
// the event loop time to delete the closed frame, since wxWidgets destroys top-level windows
// later.
void closewithoutsaving(LexaroFrame* frame, Answers& answers) {
    waitforchecks(frame);
    answers.answers = {wxID_NO};
    frame->Close();
    settle();
}

wxArrayString strings(std::initializer_list<const char*> texts) {
    wxArrayString result;
    for (const char* text : texts)
        result.Add(text);
    return result;
}

// XRCCTRL checks the type of the control in debug builds at most, so `name` must really belong to
// a combo box. Where a name can stand for either kind of control, the type is asked first, as
// `settext` does further down.
wxComboBox* combo(wxDialog& dialog, const char* name) {
    return XRCCTRL(dialog, name, wxComboBox);
}

wxTextCtrl* field(wxDialog& dialog, const char* name) {
    return XRCCTRL(dialog, name, wxTextCtrl);
}

// The value as the running application's configuration has it now, not as it stands in the file on
// disk.
wxString stored(const LexaroKey& key) {
    return key.ReadText(*wxConfigBase::Get());
}

// Follows "New" through its three dialogs: the settings, the save-as question and the update
// summary. The catalog is written once with its header alone, then filled from the sources, which
// leaves it modified until the first real save. A second run without a language is cancelled at
// the save-as question.
TEST(FileCommands, ANewCatalogTakesItsSettingsIsSavedAndHoldsTheSourceStrings) {
    ConfigFolder folder;
    writefile(folder.Path("src/main.cpp"), sourceText);
    wxFileName::Mkdir(folder.Path("po"), 0700);
    // The stored folder is where the save-as chooser is expected to start, as the new catalog has
    // no file of its own yet.
    folder.Store("[lexaro]\nlast_file_path=" + folder.Path("po") + "\n");
    const wxString path = folder.Path("po/de.po");
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create("");
        // Steps are queued ahead because the command below does not return until its last dialog
        // has closed.
        answers.Then("Settings", [](wxDialog& dialog) {
            combo(dialog, "language")->SetValue("German");
            field(dialog, "prj_name")->SetValue("Pools 1");
            field(dialog, "basepath")->SetValue("..");
            // Entered with a slash at the end, and found in the written header as "src": the
            // dialog takes one trailing slash off each path.
            dynamic_cast<SettingsDialog&>(dialog).GetPathsList()->SetStrings(strings({"src/"}));
            dialog.EndModal(wxID_OK);
        });
        answers.files = {path};
        std::vector<wxString> newStrings;
        answers.Then("Update summary", [&newStrings](wxDialog& dialog) {
            newStrings = liststrings(dialog, "new_strings");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_new");
        // The order matters as much as the texts: the settings come first because the proposed
        // name is made from the language, German giving "de.po", and the update comes last because
        // it needs the catalog's folder to resolve the base path "..".
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{"Settings", "Save as|" + folder.Path("po") + "|de.po",
                                         "Update summary"}));
        EXPECT_EQ(newStrings, (std::vector<wxString>{"Hello", "New"}));
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "New"}));
        EXPECT_EQ(frame->GetFileName(), path);
        // Modified although it was written a moment ago, since the strings came in after that
        // write.
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");
        // Written once before the update: the header alone, and its MO file beside it.
        const wxString first = filetext(path);
        EXPECT_TRUE(first.Contains("\"X-Lexaro-SearchPath-0: src\\n\"")) << first;
        EXPECT_TRUE(first.Contains("\"X-Lexaro-Basepath: ..\\n\"")) << first;
        EXPECT_TRUE(first.Contains("\"X-Lexaro-Language: German\\n\"")) << first;
        EXPECT_TRUE(first.Contains("\"Last-Translator: Tester\\n\"")) << first;
        EXPECT_FALSE(first.Contains("Hello")) << first;
        EXPECT_TRUE(wxFileExists(folder.Path("po/de.mo")));
        command(frame, wxID_SAVE);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
        const wxString saved = filetext(path);
        // The reference is relative to the base path. The catalog lies in "po", ".." leads to the
        // folder above, and from there the source is "src/main.cpp". "Hello" stands on the fourth
        // line of the program, after the two preprocessor lines and the line of main().
        EXPECT_TRUE(saved.Contains("#: src/main.cpp:4\nmsgid \"Hello\"")) << saved;
        EXPECT_EQ(msgfmtcheck(path), "");

        // Without a language the proposal is "default.po"; cancelled there, the window keeps
        // its catalog and title.
        const Catalog* before = frame->GetCatalog();
        // The record grows with every dialog, so it is emptied before a step whose dialogs are
        // compared as a whole.
        answers.shown.clear();
        answers.Then("Settings", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
        answers.files = {""};
        command(frame, "menu_new");
        EXPECT_EQ(answers.shown, (std::vector<wxString>{"Settings", "Save as|" + folder.Path("po") +
                                                                        "|default.po"}));
        // Compares the pointers: the window must still hold the same object, not an equal catalog
        // that was loaded again.
        EXPECT_EQ(frame->GetCatalog(), before);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
        closewithoutsaving(frame, answers);
    });
}

// Tries the command three times from a window with unsaved changes: cancelled at the template,
// failed while writing, and completed. The first two must leave the window's catalog as it was,
// although the save question was answered No each time.
TEST(FileCommands, ANewCatalogFromATemplateTakesItsHeaderAndACancelKeepsTheWindow) {
    ConfigFolder folder;
    const wxString pot = folder.Path("tpl/pools.pot");
    writefile(pot, templateText);
    writefile(folder.Path("po/de.po"), germanCatalog);
    const wxString path = folder.Path("po/de.po");
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        frame->GetTranslationField()->SetValue("Hallo!");
        ASSERT_TRUE(frame->IsModified());
        const Catalog* before = frame->GetCatalog();
        // One answer for the save question and one empty path, which cancels the template chooser.
        answers.answers = {wxID_NO};
        answers.files = {""};
        command(frame, "menu_new_from_pot");
        EXPECT_EQ(answers.shown, (std::vector<wxString>{
                                     "Save changes|Catalog modified. Do you want to save changes?",
                                     "Open catalog template|" + folder.Path("po") + "|"}));
        EXPECT_EQ(frame->GetCatalog(), before);
        // No in the save question means "do not save", not "discard now": the changes are lost
        // only once another catalog really takes the window.
        EXPECT_TRUE(frame->IsModified());

        // A new catalog that cannot be written, here onto a full disk, is told and dropped: the
        // window keeps the catalog it showed, with its file and its changes.
        answers.logged.clear();
        answers.answers = {wxID_NO};
        // The first path answers the template chooser, the second the save-as question.
        answers.files = {pot, folder.Path("tpl/fr.po")};
        answers.Then("Settings", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
        commandonfulldisk(frame, XRCID("menu_new_from_pot"), answers, 2);
        // The log keeps its messages until it is flushed or the program is idle. Flushing opens
        // the box here, where Answers closes it and records its text before the comparison.
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(answers.logged, std::vector<wxString>{"Error|File '" + folder.Path("tpl/fr.po") +
                                                        "' could not be written.\n\nReason: The "
                                                        "file is larger than the system allows."});
        EXPECT_EQ(frame->GetCatalog(), before);
        EXPECT_EQ(frame->GetFileName(), path);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");
        // A failed write must not leave a partial file behind under the new name.
        EXPECT_FALSE(wxFileExists(folder.Path("tpl/fr.po")));

        answers.shown.clear();
        answers.answers = {wxID_NO};
        answers.files = {pot, folder.Path("tpl/fr.po")};
        answers.Then("Settings", [](wxDialog& dialog) {
            // The dialog starts from the template's header: its project name is shown, and the
            // team stays empty because the template has no such entry.
            EXPECT_EQ(field(dialog, "prj_name")->GetValue(), "Pools 9");
            EXPECT_EQ(field(dialog, "team_name")->GetValue(), "");
            combo(dialog, "language")->SetValue("French");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_new_from_pot");
        // Stops the test before the index below runs past the end. The four are the save question,
        // the template chooser, the settings and the save-as question.
        ASSERT_EQ(answers.shown.size(), 4u);
        // The proposal is made in the template's folder "tpl" and not in "po", where the catalog
        // shown before lies, and its name comes from French.
        EXPECT_EQ(answers.shown[3], "Save as|" + folder.Path("tpl") + "|fr.po");
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "From the template"}));
        // Not marked modified, unlike a new catalog filled from the sources: the template's
        // strings are already in the catalog when it is written, so file and window agree.
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + folder.Path("tpl/fr.po"));
        const wxString written = filetext(folder.Path("tpl/fr.po"));
        EXPECT_TRUE(written.Contains("\"Project-Id-Version: Pools 9\\n\"")) << written;
        EXPECT_TRUE(written.Contains("\"Report-Msgid-Bugs-To: bugs@example.org\\n\"")) << written;
        EXPECT_TRUE(written.Contains("\"X-Lexaro-Language: French\\n\"")) << written;
        // The language's code, as msginit writes it.
        EXPECT_TRUE(written.Contains("\"Language: fr\\n\"")) << written;
        EXPECT_TRUE(written.Contains("msgid \"From the template\"")) << written;
        EXPECT_EQ(msgfmtcheck(folder.Path("tpl/fr.po")), "");
        // The edit "Hallo!" was given up with No, so the German file still has the bytes it
        // started with.
        EXPECT_EQ(filetext(path), wxString::FromUTF8(germanCatalog));

        // A typed character that the catalog's charset cannot hold: the catalog is saved in
        // UTF-8, told in a box of its own, and msgfmt's warning on the project name that
        // templates leave is told as a warning.
        answers.shown.clear();
        answers.logged.clear();
        answers.Then("Settings", [](wxDialog& dialog) {
            field(dialog, "prj_name")->SetValue("PACKAGE VERSION");
            combo(dialog, "charset")->SetValue("ISO-8859-1");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_catsettings");
        // The euro sign U+20AC has no place in ISO-8859-1, which ends at U+00FF.
        frame->GetTranslationField()->SetValue(wxString::FromUTF8("Bonjour \u20ac"));
        command(frame, wxID_SAVE);
        wxLog::FlushActive();
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{"Settings",
                                         "Error saving catalog|The catalog couldn't be saved in "
                                         "'ISO-8859-1' charset as\nspecified in catalog settings. "
                                         "It was saved in UTF-8 instead\nand the setting was "
                                         "modified accordingly."}));
        // The fallback to UTF-8 has the title "Error saving catalog", which is no title of the
        // log, and so went to `shown`. What is left here is msgfmt's warning alone.
        ASSERT_EQ(answers.logged.size(), 1u);
        EXPECT_TRUE(answers.logged[0].StartsWith("Warning|")) << answers.logged[0];
        EXPECT_TRUE(answers.logged[0].Contains(
            "warning: header field 'Project-Id-Version' still has the initial default value"))
            << answers.logged[0];
        EXPECT_TRUE(filetext(folder.Path("tpl/fr.po")).Contains("charset=UTF-8"));
        closewithoutsaving(frame, answers);
    });
}

// Runs an update with each outcome in turn: undone from the sources and from a template, accepted
// from both, and failed on a template that cannot be read. Each step starts from the catalog that
// the one before left, so their order cannot be changed.
TEST(FileCommands, UpdatesShowTheSummaryUndoKeepsTheCatalogAndAFailureIsTold) {
    ConfigFolder folder;
    writefile(folder.Path("src/main.cpp"), sourceText);
    const wxString path = folder.Path("po/de.po");
    writefile(path, germanCatalog);
    writefile(folder.Path("po/new.pot"), templateText);
    // Not UTF-8 text, which its header names.
    writefile(folder.Path("po/broken.pot"), "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                                            "charset=UTF-8\\n\"\n\nmsgid \"\xff\"\nmsgstr \"\"\n");
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        waitforchecks(frame);
        // Declared outside the steps, which fill them by reference while the command runs.
        std::vector<wxString> newStrings;
        std::vector<wxString> obsoleteStrings;
        answers.Then("Update summary", [&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetParent(), frame) << "the summary stands over its window";
            newStrings = liststrings(dialog, "new_strings");
            obsoleteStrings = liststrings(dialog, "obsolete_strings");
            // Cancel in the summary is the undo: the merged result is thrown away and the catalog
            // from before stays.
            dialog.EndModal(wxID_CANCEL);
        });
        command(frame, "menu_update");
        // The program holds "Hello" and "New", the catalog "Hello" and "Old". What only the
        // sources have is new, what only the catalog has is obsolete, and "Hello" is in neither
        // list.
        EXPECT_EQ(newStrings, (std::vector<wxString>{"New"}));
        EXPECT_EQ(obsoleteStrings, (std::vector<wxString>{"Old"}));
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "Old"}));
        EXPECT_FALSE(frame->IsModified());
        // Undo is the user's choice, which no message calls a failure, from the sources or from a
        // template alike.
        answers.files = {folder.Path("po/new.pot")};
        // This time the button itself is clicked, so that the dialog's own handling of Cancel is
        // used and not just its result.
        answers.Then("Update summary",
                     [](wxDialog& dialog) { click(dialog.FindWindow(wxID_CANCEL)); });
        command(frame, "menu_update_from_pot");
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "Old"}));
        EXPECT_FALSE(frame->IsModified());
        EXPECT_EQ(answers.logged, std::vector<wxString>{});
        // Both messages are counted as absent here, which later makes sure that the lines found
        // after the broken template come from that failure.
        EXPECT_EQ(loglines("Entries in the catalog are probably incorrect."), 0);
        EXPECT_EQ(loglines("Updating the catalog failed."), 0);
        answers.shown.clear();

        answers.Then("Update summary", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
        command(frame, "menu_update");
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "New"}));
        EXPECT_EQ((*frame->GetCatalog())[0].GetTranslation(0), "Hallo");
        // "Old" is not dropped by the accepted update but kept as a deleted entry, which is also
        // what enables the purge command below.
        ASSERT_EQ(frame->GetCatalog()->GetDeletedCount(), 1u);
        EXPECT_TRUE(frame->IsModified());
        EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(XRCID("menu_purge_deleted")));
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");

        answers.shown.clear();
        answers.files = {folder.Path("po/new.pot")};
        answers.Then("Update summary", [&](wxDialog& dialog) {
            newStrings = liststrings(dialog, "new_strings");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_update_from_pot");
        EXPECT_EQ(answers.shown[0], "Open catalog template|" + folder.Path("po") + "|");
        // The catalog now holds "Hello" and "New", the template "Hello" and "From the template",
        // so just the last is new.
        EXPECT_EQ(newStrings, (std::vector<wxString>{"From the template"}));
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "From the template"}));
        EXPECT_EQ((*frame->GetCatalog())[0].GetTranslation(0), "Hallo");

        // Remembered so that the failed update can be shown to leave the entries as they were.
        const std::vector<wxString> entries = msgids(frame);
        answers.files = {folder.Path("po/broken.pot")};
        command(frame, "menu_update_from_pot");
        EXPECT_EQ(msgids(frame), entries);
        EXPECT_EQ(loglines("' is not a valid POT file."), 1);
        const wxString log = logtext();
        // Positions in the whole log, compared below to prove the order: the warning with the
        // cause has to come before the final error, which tells the user to look at the details.
        const size_t warning = log.find("Entries in the catalog are probably incorrect.");
        const size_t error =
            log.find("Updating the catalog failed. Click on 'Details' for details.");
        ASSERT_NE(warning, wxString::npos) << log;
        ASSERT_NE(error, wxString::npos) << log;
        EXPECT_LT(warning, error);
        EXPECT_EQ(loglines("Updating the catalog failed."), 1);
        closewithoutsaving(frame, answers);
    });
}

// Whether the picture shows no colour: every pixel about as red as it is green and blue.
bool greypicture(const wxImage& picture) {
    // RGB data, three bytes for a pixel. A spread of up to 16 between the channels still counts as
    // grey, which allows for slightly tinted themes: (120, 130, 125) spreads by 10 and passes,
    // (200, 120, 40) by 160 and ends the search.
    const unsigned char* pixel = picture.GetData();
    for (int i = 0; i < picture.GetWidth() * picture.GetHeight(); ++i, pixel += 3) {
        // The form of std::minmax that takes a list returns copies. The one for two arguments
        // returns references, which could not be used in this way with temporaries.
        const auto [low, high] = std::minmax({pixel[0], pixel[1], pixel[2]});
        if (high - low > 16)
            return false;
    }
    return true;
}

// The tool as the toolbar shows it, the pointer elsewhere.
wxImage toolpicture(wxToolBar* tools, int id) {
    // The tool's place is given on the screen, the picture is of the toolbar alone. With the
    // toolbar at x 100 and the tool at x 130, the tool starts at x 30 of the picture.
    wxRect rect = toolscreenrect(tools, id);
    rect.Offset(-tools->GetScreenPosition());
    // GetSubImage() requires a rectangle that lies within the image, so a tool that reaches past
    // the edge of the toolbar is cut to what can be seen.
    return settledpicture(tools).GetSubImage(rect.Intersect(wxRect(tools->GetSize())));
}

// The toolbar's "Update" follows the menu's "Update from sources": while the window is empty or
// its catalog names no sources, both are off and the tool is drawn grey, and a click on it does
// nothing; with sources the tool shows its colours, and a click updates the catalog.
TEST(FileCommands, TheUpdateToolIsOffAndGreyWhereTheMenuItemIsOff) {
    ConfigFolder folder;
    writefile(folder.Path("src/main.cpp"), sourceText);
    const wxString sources = folder.Path("po/de.po");
    writefile(sources, germanCatalog);
    const wxString nosources = folder.Path("po/fr.po");
    writefile(nosources, templateText);
    runapplication({}, [&] {
        Answers answers;
        // A single step is queued, for the one round in which the click may open the summary.
        answers.Then("Update summary", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
        LexaroFrame* frame = LexaroFrame::Create("");
        ASSERT_TRUE(frame);
        const int id = XRCID("menu_update");
        wxToolBar* tools = frame->GetToolBar();
        wxMenuBar* bar = frame->GetMenuBar();
        // The round with sources is last, since its click changes the catalog and adds to `shown`.
        // The expected count of dialogs is therefore 0, 0 and 1, over the whole loop and not per
        // round.
        for (const wxString& file : {wxString(), nosources, sources}) {
            SCOPED_TRACE(file);
            if (!file.empty()) {
                ASSERT_TRUE(frame->ReadCatalog(file));
                waitforchecks(frame);
            }
            const bool on = !file.empty() && file == sources;
            // An item keeps its own state when its whole menu is switched off, so both have to be
            // on for the user to reach it. The toolbar has no such second level.
            EXPECT_EQ(bar->IsEnabledTop(2) && bar->IsEnabled(id), on);
            EXPECT_EQ(tools->GetToolEnabled(id), on);
            // The pointer is moved off the toolbar, because a tool under the pointer may be drawn
            // highlighted and would change the picture.
            pointat(frame->GetList());
            EXPECT_EQ(greypicture(toolpicture(tools, id)), !on);
            // A real click on the screen, not command(): a sent event would reach the handler even
            // with the tool switched off.
            clickat(toolscreenrect(tools, id));
            EXPECT_EQ(answers.shown.size(), on ? 1u : 0u);
        }
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "New"}));
        closewithoutsaving(frame, answers);
    });
}

// Runs `action` once from the event loop, however deep, as soon as `file` exists.
class WhenExists : public wxTimer {
public:
    // Looks for the file every 20 milliseconds from construction on. The object has to be created
    // before the command it watches, which blocks, and to live until that command is done, as
    // destroying the timer ends the watch.
    WhenExists(const wxString& file, std::function<void()> action)
        : m_file(file), m_action(std::move(action)) {
        Start(20);
    }
    void Notify() override {
        if (!wxFileExists(m_file))
            return;
        // Stopped before the action, which may itself run an event loop. A further tick there
        // would find the file still present and run the action again.
        Stop();
        m_action();
    }

private:
    wxString m_file;
    std::function<void()> m_action;
};

// Ctrl+S pressed while msgmerge merges a template into the catalog saves nothing: the window
// waits behind the merge's progress, as no save may write the catalog of before the update and
// the update then mark it modified again. Ctrl+S after the update saves it whole, and closing
// asks nothing.
TEST(FileCommands, ASaveWhileAnUpdateMergesIsNoneAndOneAfterItHoldsTheUpdate) {
    ConfigFolder folder;
    // Without an MO file, a save in this test comes down to writing the catalog itself.
    folder.Store("[lexaro]\ncompile_mo=0\n");
    const wxString path = folder.Path("po/de.po");
    writefile(path, germanCatalog);
    writefile(folder.Path("po/new.pot"), templateText);
    // msgmerge tells that it runs and waits for the test, until the test's folder goes.
    gettexttesting::FakeTools tools;
    const wxString running = folder.Path("running");
    const wxString gate = folder.Path("gate");
    tools.Add("msgmerge", "touch '" + running.ToStdString() + "'\nwhile [ ! -e '" +
                              gate.ToStdString() + "' ] && [ -d '" + folder.Path("").ToStdString() +
                              "' ]; do sleep 0.05; done\nexec /usr/bin/msgmerge \"$@\"");
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        waitforchecks(frame);
        // A save would write the catalog without the line that only the file holds.
        const std::string marked = germanCatalog + "\n# only in the file\n";
        writefile(path, marked);
        answers.files = {folder.Path("po/new.pot")};
        answers.Then("Update summary", [](wxDialog& dialog) { click(dialog.FindWindow(wxID_OK)); });
        // Goes off inside the command below, from the loop that runs while the merge is waited
        // for. The command could not be followed by a key press in the ordinary way, as it does
        // not return before the merge ends.
        const WhenExists merging(running, [&] {
            pointat(frame->GetList());
            press('s', wxMOD_CONTROL);
            // Opens the gate after the key press. Were it opened first, the merge could be over
            // before the key arrives; were it not opened, msgmerge would go on waiting and the
            // command would not return.
            writefile(gate, "");
        });
        command(frame, "menu_update_from_pot");
        // Proves that the action ran. Without it the next check would pass even if Ctrl+S had not
        // been pressed during the merge.
        ASSERT_TRUE(wxFileExists(gate));
        EXPECT_EQ(filebytes(path), marked) << "nothing was saved during the merge";
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "From the template"}));
        EXPECT_TRUE(frame->IsModified());
        pointat(frame->GetList());
        press('s', wxMOD_CONTROL);
        EXPECT_FALSE(frame->IsModified());
        EXPECT_TRUE(filetext(path).Contains("msgid \"From the template\"")) << filetext(path);
        waitforchecks(frame);
        // Closed with no answer queued. A save question would get OK by default but would also
        // appear in `shown`, where the comparison below would find it.
        frame->Close();
        settle();
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{"Open catalog template|" + folder.Path("po") + "|",
                                         "Update summary"}));
    });
}

// Asks twice, with No and then Yes, and saves through the question that closing the window brings
// up. The written file is read after the application has ended.
TEST(FileCommands, PurgeAsksRemovesTheObsoleteEntriesAndMarksTheCatalogModified) {
    ConfigFolder folder;
    const wxString path = folder.Path("de.po");
    // "#~" marks an entry that gettext keeps although the sources no longer use it. The catalog
    // thus has two live entries and one deleted, and the purge command is enabled from the start.
    writefile(path, germanCatalog + "\n#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\n");
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        waitforchecks(frame);
        ASSERT_TRUE(frame->GetMenuBar()->IsEnabled(XRCID("menu_purge_deleted")));
        answers.answers = {wxID_NO};
        command(frame, "menu_purge_deleted");
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{
                      "Purge deleted translations|Do you really want to remove all translations "
                      "that are no longer used from the catalog?\nIf you continue with purging, "
                      "you will have to translate them again if they are added back in the "
                      "future."}));
        EXPECT_TRUE(frame->GetCatalog()->HasDeletedItems());
        EXPECT_FALSE(frame->IsModified());
        answers.answers = {wxID_YES};
        command(frame, "menu_purge_deleted");
        EXPECT_FALSE(frame->GetCatalog()->HasDeletedItems());
        EXPECT_TRUE(frame->IsModified());
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");
        // With nothing left to purge the item goes off again.
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(XRCID("menu_purge_deleted")));
        answers.shown.clear();
        answers.answers = {wxID_YES};
        frame->Close();
        settle();
        // Closing asks with the program and the file named in the question, while the commands
        // that replace the catalog in an open window ask without them.
        EXPECT_EQ(answers.shown, (std::vector<wxString>{"Save changes|Lexaro:\n" + path +
                                                        "\nCatalog modified. Do you want to save "
                                                        "changes?"}));
    });
    const wxString written = filetext(path);
    EXPECT_FALSE(written.Contains("Gone")) << written;
    // "Old" has no "#~" mark, so the purge leaves it alone.
    EXPECT_TRUE(written.Contains("msgid \"Old\"")) << written;
}

// The label of the frame's item in its own Window menu.
wxString windowitem(LexaroFrame* frame) {
    // The Window menu numbers its items from ID_WINDOW_FIRST in the order of the window list: the
    // third window, index 2, has ID_WINDOW_FIRST + 2. If no item has that number, the result is an
    // empty label.
    const int index = windowlist().IndexOf(frame);
    const wxMenuItem* item = frame->GetMenuBar()->FindItem(ID_WINDOW_FIRST + index);
    return item ? item->GetItemLabelText() : wxString();
}

// One long session in one window: open, edit, save, three attempts at "Save as" of which two fail,
// and a recent file that is gone. The list of recent files is checked at the end in memory and,
// once the application has ended, in the configuration file.
TEST(FileCommands, OpenSaveSaveAsAndTheRecentFiles) {
    ConfigFolder folder;
    folder.Store("[lexaro]\ntranslator_email=tester@example.org\n");
    const wxString first = folder.Path("first.po");
    const wxString second = folder.Path("second.po");
    const wxString dir = wxPathOnly(first);
    std::string crlf;
    // Turns each line end of the catalog into CRLF, to see that a save keeps the line ends which
    // the file had.
    for (const char c : germanCatalog)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writefile(first, crlf);
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create("");
        answers.files = {first};
        command(frame, wxID_OPEN);
        // Nothing is stored yet for the last folder, so the chooser gets neither a folder nor a
        // name.
        EXPECT_EQ(answers.shown, (std::vector<wxString>{"Open catalog||"}));
        ASSERT_TRUE(frame->GetCatalog());
        EXPECT_EQ(frame->GetFileName(), first);
        EXPECT_EQ(stored(lexarokey::lastFilePath), dir);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + first);
        EXPECT_EQ(windowitem(frame), frame->GetTitle());
        frame->GetTranslationField()->SetValue("Hallo!");
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + first + " (modified)");
        EXPECT_EQ(windowitem(frame), frame->GetTitle());

        // A modified catalog: Cancel in the save question ends the command before its dialog.
        answers.shown.clear();
        answers.answers = {wxID_CANCEL};
        command(frame, wxID_OPEN);
        EXPECT_EQ(
            answers.shown,
            (std::vector<wxString>{"Save changes|Catalog modified. Do you want to save changes?"}));
        EXPECT_TRUE(frame->IsModified());

        command(frame, wxID_SAVE);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + first);
        const std::string written = filebytes(first);
        // As many carriage returns as line feeds: no line was written with a bare line feed. The
        // two searches below check that they stand together as "\r\n".
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'),
                  std::count(written.begin(), written.end(), '\r'));
        // Name and address together, since the address is set in this test's configuration.
        // Without one the entry holds the name alone.
        EXPECT_NE(written.find("Last-Translator: Tester <tester@example.org>\\n\"\r\n"),
                  std::string::npos)
            << written;
        EXPECT_NE(written.find("msgstr \"Hallo!\"\r\n"), std::string::npos) << written;
        EXPECT_TRUE(wxFileExists(folder.Path("first.mo")));

        // A Save as onto a full disk says why it failed and leaves the window with its file and
        // its changes: Save writes that file again, and nothing stands under the other name.
        frame->GetTranslationField()->SetValue("Hallo?");
        // Brings out what the log still holds from earlier steps before `logged` is emptied, so
        // that an old box is not counted with the failure to come.
        wxLog::FlushActive();
        settle();
        answers.logged.clear();
        answers.files = {second};
        commandonfulldisk(frame, wxID_SAVEAS, answers);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(answers.logged,
                  std::vector<wxString>{"Error|File '" + second +
                                        "' could not be written.\n\nReason: The file is larger "
                                        "than the system allows."});
        EXPECT_EQ(frame->GetFileName(), first);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + first + " (modified)");
        EXPECT_TRUE(frame->IsModified());

        // Nor does a Save as onto a link to a FIFO replace the FIFO.
        ASSERT_TRUE(makespecialfile(folder.Path("pipe").ToStdString(), SpecialFile::fifo));
        // Taken before the attempt and compared after it. A name that still exists would not be
        // enough, as the FIFO could have been replaced by an ordinary file.
        const FileIdentity pipe = fileidentity(folder.Path("pipe").ToStdString());
        const wxString linked = folder.Path("linked.po");
        // The target is relative and so is looked up in the folder of the link itself.
        ASSERT_EQ(symlink("pipe", linked.fn_str()), 0);
        answers.logged.clear();
        answers.files = {linked};
        command(frame, wxID_SAVEAS);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(answers.logged,
                  std::vector<wxString>{"Error|File '" + linked +
                                        "' could not be written.\n\nReason: The link leads to a "
                                        "named pipe (FIFO)."});
        EXPECT_EQ(fileidentity(folder.Path("pipe").ToStdString()), pipe);
        EXPECT_EQ(frame->GetFileName(), first);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + first + " (modified)");
        EXPECT_TRUE(frame->IsModified());
        // A plain Save after the failed attempts shows which file the window still belongs to: the
        // text goes into the first file.
        command(frame, wxID_SAVE);
        EXPECT_TRUE(filetext(first).Contains("msgstr \"Hallo?\"")) << filetext(first);
        EXPECT_FALSE(wxFileExists(second));
        EXPECT_FALSE(wxFileExists(folder.Path("second.mo")));
        frame->GetTranslationField()->SetValue("Hallo!");

        answers.shown.clear();
        answers.files = {second};
        command(frame, wxID_SAVEAS);
        EXPECT_EQ(answers.shown, (std::vector<wxString>{"Save as|" + dir + "|first.po"}));
        EXPECT_EQ(frame->GetFileName(), second);
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + second);
        EXPECT_EQ(windowitem(frame), frame->GetTitle());
        // The new file has plain line feeds although the catalog was read from a CRLF file. With a
        // carriage return after the quotation mark this text would not be found.
        EXPECT_TRUE(filetext(second).Contains("msgstr \"Hallo!\"\n"));
        EXPECT_TRUE(wxFileExists(folder.Path("second.mo")));
        const wxFileHistory& history = frame->GetHistory();
        // Two entries, newest first. The attempts that failed, onto the full disk and onto the
        // link, added nothing to the list.
        ASSERT_EQ(history.GetCount(), 2u);
        EXPECT_EQ(history.GetHistoryFile(0), second);
        EXPECT_EQ(history.GetHistoryFile(1), first);

        // A vanished file is reported and stays listed; the window keeps its catalog.
        wxRemoveFile(first);
        answers.shown.clear();
        // The recent files have consecutive numbers from wxID_FILE1, so this is the second in the
        // list, the file just removed.
        command(frame, wxID_FILE1 + 1);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(loglines("File '" + first + "' doesn't exist."), 1);
        // The catalog is unmodified after the "Save as", so there is no save question before the
        // missing file is reported.
        EXPECT_TRUE(answers.shown.empty());
        EXPECT_FALSE(answers.logged.empty());
        EXPECT_EQ(history.GetCount(), 2u);
        EXPECT_EQ(frame->GetFileName(), second);
        closewithoutsaving(frame, answers);
    });
    // A fresh look at the file on disk. Its keys count from 1 where GetHistoryFile() counts from
    // 0, so "file1" is the newest entry.
    wxFileInputStream in(folder.File());
    const wxFileConfig config(in);
    EXPECT_EQ(config.Read("lexaro/file1", ""), second);
    EXPECT_EQ(config.Read("lexaro/file2", ""), first);
}

// Three files that are hard to read, opened one after the other: plain notes and a catalog with
// conflict markers are refused and must keep their bytes, while one with comments in another
// charset opens with a warning and can be saved.
TEST(FileCommands, OpenTellsWhatItCannotReadAndAFileThatHoldsNoCatalogIsNeverSavedOver) {
    ConfigFolder folder;
    const wxString catalog = folder.Path("de.po");
    const wxString notes = folder.Path("notes.po");
    const wxString galician = folder.Path("gl.po");
    const std::string notesText = "Notes for the translators\n\nKeep the texts short.\n";
    writefile(catalog, germanCatalog);
    writefile(notes, notesText);
    // A UTF-8 catalog whose three header comment lines are ISO-8859-1 text.
    EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/real/gl-findutils.po", galician));
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create("");
        // Two paths for two commands: the first opens the catalog, the second tries the notes.
        answers.files = {catalog, notes};
        command(frame, wxID_OPEN);
        frame->GetTranslationField()->SetValue("Hallo!");
        // The save question is answered No: the changes stay in the window.
        answers.answers = {wxID_NO};
        command(frame, wxID_OPEN);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(loglines("File '" + notes + "' holds no catalog: line 1 could not be read."), 1);
        EXPECT_FALSE(answers.logged.empty());
        EXPECT_EQ(frame->GetFileName(), catalog);
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "Old"}));
        EXPECT_TRUE(frame->IsModified());
        // The window still belongs to the German catalog, so Save has to put the edit there and
        // leave the notes untouched.
        command(frame, wxID_SAVE);
        EXPECT_EQ(filebytes(notes), notesText);
        EXPECT_TRUE(filetext(catalog).Contains("msgstr \"Hallo!\"")) << filetext(catalog);

        // A catalog with a line that gettext's tools refuse (conflict markers that a merge
        // left) is told with its line; the window keeps its catalog and the file stays as it is.
        const wxString conflict = folder.Path("conflict.po");
        EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/refused/conflict.po", conflict));
        // Kept from before the file is opened, to compare with afterwards.
        const std::string conflictText = filebytes(conflict);
        answers.files = {conflict};
        command(frame, wxID_OPEN);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(loglines("Line 28 of file '" + conflict +
                           "' cannot be read: it is no comment, keyword or string of a catalog."),
                  1);
        EXPECT_EQ(frame->GetFileName(), catalog);
        EXPECT_EQ(msgids(frame), (std::vector<wxString>{"Hello", "Old"}));
        EXPECT_EQ(filebytes(conflict), conflictText);

        // Comments that are not text in the catalog's charset: the catalog opens, a warning
        // names their lines, and a save writes them in that charset.
        wxLog::FlushActive();
        settle();
        answers.logged.clear();
        answers.files = {galician};
        command(frame, wxID_OPEN);
        wxLog::FlushActive();
        settle();
        const wxString warning = "File '" + galician +
                                 "' has comments that are not valid UTF-8 text. They were read "
                                 "as ISO-8859-1 text and will be saved in UTF-8. Lines: 1, 2, 3";
        EXPECT_EQ(loglines(warning), 1);
        EXPECT_EQ(answers.logged, (std::vector<wxString>{"Warning|" + warning}));
        EXPECT_EQ(frame->GetFileName(), galician);
        ASSERT_TRUE(frame->GetCatalog());
        EXPECT_EQ(frame->GetCatalog()->GetCount(), 7u);
        command(frame, wxID_SAVE);
        // Compared as bytes, because the charset is the point. An "ó" is the single byte F3 in
        // ISO-8859-1 and the pair C3 B3 in UTF-8, so the pair shows that the comment was read in
        // the one and written in the other.
        const std::string written = filebytes(galician);
        EXPECT_TRUE(written.starts_with("# Traduci\xC3\xB3n ao galego de findutils.\n"
                                        "# Jes\xC3\xBAs Bravo \xC3\x81lvarez, 2000.\n"))
            << written;
        EXPECT_EQ(msgfmtcheck(galician), "");
        closewithoutsaving(frame, answers);
    });
}

TEST(FileCommands, EntriesThatFailedTheirCheckAreAskedAboutUnlessNoMoFileIsMade) {
    ConfigFolder folder;
    const wxString path = folder.Path("de.po");
    EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/badentries.po", path));
    const std::string original = filebytes(path);
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        // The count of bad tokens comes from the background check. A save before it has ended
        // could find no bad entries and ask nothing.
        waitforchecks(frame);
        // The fixture must have failed its check, or the question tested below would have no
        // reason to come up.
        ASSERT_GT(frame->GetCatalog()->GetStatistics().badTokens, 0);
        answers.answers = {wxID_NO};
        command(frame, wxID_SAVE);
        const wxString question = "Save catalog|+++ There are bad tokens and this will\n+++ cause "
                                  "errors while the mo-file is created!\n\n+++ Save anyhow?";
        EXPECT_EQ(answers.shown, (std::vector<wxString>{question}));
        // No ends the save before anything is written, the catalog as well as the MO file.
        EXPECT_EQ(filebytes(path), original);
        EXPECT_FALSE(wxFileExists(folder.Path("de.mo")));
        answers.shown.clear();
        answers.answers = {wxID_YES};
        command(frame, wxID_SAVE);
        ASSERT_FALSE(answers.shown.empty());
        EXPECT_EQ(answers.shown[0], question);
        EXPECT_TRUE(filetext(path).Contains("Last-Translator: Tester\\n"));

        // msgfmt writes the file of the entries it takes, also when its check fails.
        lexarokey::compileMo.WriteFlag(*wxConfigBase::Get(), false);
        // Both files are removed first, so that what exists after the next save was written by it:
        // the catalog again, but no MO file, and without a question.
        wxRemoveFile(path);
        wxRemoveFile(folder.Path("de.mo"));
        answers.shown.clear();
        command(frame, wxID_SAVE);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(answers.shown, std::vector<wxString>{});
        EXPECT_TRUE(wxFileExists(path));
        EXPECT_FALSE(wxFileExists(folder.Path("de.mo")));
        closewithoutsaving(frame, answers);
    });
}

// The export is a copy for reading: it neither marks the catalog modified nor changes the file
// that the window belongs to, whether it succeeds or fails.
TEST(FileCommands, TheExportProposesTheCatalogsNameWithHtmlInItsFolder) {
    ConfigFolder folder;
    const wxString path = folder.Path("x/de.po");
    writefile(path, germanCatalog);
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        // The extension is added to the full name and does not replace ".po", which gives
        // "de.po.html".
        answers.files = {folder.Path("x/de.po.html")};
        command(frame, "menu_export");
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{"Export as|" + folder.Path("x") + "|de.po.html"}));
        EXPECT_TRUE(filetext(folder.Path("x/de.po.html")).Contains("Hallo"));
        EXPECT_EQ(stored(lexarokey::lastFilePath), folder.Path("x"));
        EXPECT_FALSE(frame->IsModified());
        // An export onto a full disk says why it failed and leaves the page as it was.
        writefile(folder.Path("x/de.po.html"), "old page");
        answers.files = {folder.Path("x/de.po.html")};
        commandonfulldisk(frame, XRCID("menu_export"), answers);
        wxLog::FlushActive();
        settle();
        EXPECT_EQ(answers.logged,
                  std::vector<wxString>{"Error|File '" + folder.Path("x/de.po.html") +
                                        "' could not be written.\n\nReason: The "
                                        "file is larger than the system allows."});
        EXPECT_EQ(filebytes(folder.Path("x/de.po.html")), "old page");
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
        closewithoutsaving(frame, answers);
    });
}

// One run of the settings dialog over a catalog with the header `header`.
struct SettingsCase {
    // Named in the trace of a failed check, as the cases share one loop.
    const char* name;
    // Header lines in quotes as they stand in a catalog file, put behind an empty msgid and
    // msgstr. Empty text stands for a new catalog with the header that CreateNewHeader() makes.
    std::string header;
    // Acts on the dialog before it closes.
    std::function<void(SettingsDialog&)> edit;
    // The result with which the dialog closes. The dialog writes its fields back for wxID_OK
    // alone.
    int button;
    // Header entries afterwards, "(none)" for one that is absent.
    std::vector<std::pair<wxString, wxString>> entries;
    // "lexaro/used_charsets" afterwards; "(default)" for the untouched default list.
    wxString usedCharsets;
};

// Runs the dialog itself on a catalog in memory, without a window: TransferTo() fills the fields,
// the case edits them, and TransferFrom() writes them back after OK. The header entries and the
// stored list of charsets are then compared with the table.
TEST(SettingsDialogTable, FieldsShowTheHeaderAndOnlyOkWritesThemBack) {
    // A header with an entry for each field of the dialog, and "X-Other", which the dialog does
    // not know and has to leave in place.
    const std::string filled =
        "\"Project-Id-Version: Pools 2\\n\"\n\"Language-Team: Team <team@example.org>\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
        "\"X-Lexaro-Language: Polish\\n\"\n\"X-Lexaro-Country: POLAND\\n\"\n"
        "\"X-Lexaro-SourceCharset: iso-8859-2\\n\"\n\"X-Lexaro-Basepath: ..\\n\"\n"
        "\"X-Lexaro-KeywordsList: _;tr\\n\"\n\"X-Lexaro-SearchPath-0: src\\n\"\n"
        "\"X-Other: kept\\n\"\n";
    // Makes the edit of a case that sets a single control. It asks for the control's type first,
    // since the charset is a combo box and the plural forms are a text field.
    const auto settext = [](const char* name, const char* text) {
        return [name, text](SettingsDialog& dialog) {
            if (auto* box = dynamic_cast<wxComboBox*>(dialog.FindWindow(XRCID(name))))
                box->SetValue(text);
            else
                field(dialog, name)->SetValue(text);
        };
    };
    const SettingsCase cases[] = {
        {"the fields show the header",
         filled,
         [](SettingsDialog& dialog) {
             EXPECT_EQ(field(dialog, "prj_name")->GetValue(), "Pools 2");
             EXPECT_EQ(field(dialog, "team_name")->GetValue(), "Team");
             EXPECT_EQ(field(dialog, "team_email")->GetValue(), "team@example.org");
             EXPECT_EQ(combo(dialog, "language")->GetValue(), "Polish");
             EXPECT_EQ(combo(dialog, "country")->GetValue(), "POLAND");
             EXPECT_EQ(combo(dialog, "charset")->GetValue(), "UTF-8");
             EXPECT_EQ(combo(dialog, "source_code_charset")->GetValue(), "iso-8859-2");
             EXPECT_EQ(field(dialog, "plural_forms")->GetValue(), "nplurals=2; plural=(n != 1);");
             EXPECT_EQ(field(dialog, "basepath")->GetValue(), "..");
             wxArrayString strings;
             dialog.GetPathsList()->GetStrings(strings);
             EXPECT_EQ(strings, wxArrayString(1, "src"));
             dialog.GetKeywordsList()->GetStrings(strings);
             EXPECT_EQ(wxJoin(strings, ';'), "_;tr");
             // Both edits are followed by Cancel, so neither may reach the header, and "Big5" must
             // not be added to the stored charsets.
             field(dialog, "prj_name")->SetValue("Changed");
             combo(dialog, "charset")->SetValue("Big5");
         },
         wxID_CANCEL,
         {{"Project-Id-Version", "Pools 2"}, {"Content-Type", "text/plain; charset=UTF-8"}},
         "(default)"},
        {"a new header shows empty fields and the lists",
         "",
         [](SettingsDialog& dialog) {
             for (const char* name : {"prj_name", "team_name", "team_email", "plural_forms"})
                 EXPECT_EQ(field(dialog, name)->GetValue(), "") << name;
             EXPECT_EQ(field(dialog, "basepath")->GetValue(), ".");
             // The first line is empty and stands for no choice, so 166 lines are 165 languages
             // and 240 lines further down are 239 countries.
             EXPECT_EQ(combo(dialog, "language")->GetCount(), 166u);
             EXPECT_EQ(combo(dialog, "language")->GetString(0), "");
             EXPECT_EQ(combo(dialog, "language")->GetString(1), "Abkhazian");
             EXPECT_EQ(combo(dialog, "country")->GetCount(), 240u);
             EXPECT_EQ(combo(dialog, "country")->GetString(0), "");
             EXPECT_EQ(combo(dialog, "charset")->GetCount(), 25u);
             // The list has this charset in small letters. The next case enters it in capitals and
             // expects that it is not added to the stored charsets as a new one, while the header
             // takes the spelling that was entered.
             EXPECT_EQ(combo(dialog, "charset")->GetString(16), "koi8-r");
             EXPECT_EQ(combo(dialog, "source_code_charset")->GetCount(), 16u);
         },
         wxID_OK,
         {{"Plural-Forms", "(none)"}, {"X-Lexaro-Language", "(none)"}},
         "(default)"},
        {"a charset the list holds in capitals",
         filled,
         settext("charset", "KOI8-R"),
         wxID_OK,
         {{"Content-Type", "text/plain; charset=KOI8-R"}},
         "(default)"},
        {"a charset the list lacks",
         filled,
         settext("charset", "Big5"),
         wxID_OK,
         {{"Content-Type", "text/plain; charset=Big5"}},
         ":big5(default)"},
        {"one trailing slash goes, and an empty base path becomes the catalog's folder",
         filled,
         [](SettingsDialog& dialog) {
             // An empty base path is stored as ".". In the search paths one slash or backslash
             // goes from the end: "src/" becomes "src", "lib//" becomes "lib/" and "win\" becomes
             // "win".
             field(dialog, "basepath")->SetValue("");
             dialog.GetPathsList()->SetStrings(strings({"src/", "lib//", "win\\"}));
         },
         wxID_OK,
         {{"X-Lexaro-Basepath", "."},
          {"X-Lexaro-SearchPath-0", "src"},
          {"X-Lexaro-SearchPath-1", "lib/"},
          {"X-Lexaro-SearchPath-2", "win"}},
         "(default)"},
        {"a header that names its language by the locale code alone shows it",
         "\"Language: pt_BR\\n\"\n",
         [](SettingsDialog& dialog) {
             // Both names are worked out from the code, pt for the language and BR for the
             // country. After OK the header still has the code alone, as showing the names is no
             // change to it.
             EXPECT_EQ(combo(dialog, "language")->GetValue(), "Portuguese");
             EXPECT_EQ(combo(dialog, "country")->GetValue(), "BRAZIL");
         },
         wxID_OK,
         {{"Language", "pt_BR"}, {"X-Lexaro-Language", "(none)"}, {"X-Lexaro-Country", "(none)"}},
         "(default)"},
        {"an emptied Plural-Forms field removes the entry",
         filled,
         settext("plural_forms", ""),
         wxID_OK,
         {{"Plural-Forms", "(none)"},
          {"X-Other", "kept"},
          {"Project-Id-Version", "Pools 2"},
          {"X-Lexaro-KeywordsList", "_;tr"}},
         "(default)"},
    };
    ConfigFolder folder;
    runapplication({}, [&] {
        Answers answers;
        for (const SettingsCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The cases share one application and its configuration. Without this, the "Big5" that
            // one case stores would still be in the list for the cases after it.
            wxConfigBase::Get()->DeleteEntry(lexarokey::usedCharsets.path);
            Catalog catalog;
            if (c.header.empty())
                catalog.CreateNewHeader();
            else
                ASSERT_TRUE(catalog.LoadFromBuffer("msgid \"\"\nmsgstr \"\"\n" + c.header));
            SettingsDialog dialog(nullptr);
            dialog.TransferTo(&catalog);
            answers.Then("Settings", [&c](wxDialog& shown) {
                // The script hands over a plain wxDialog. The cast to a reference throws if the
                // dialog with this title is not a SettingsDialog.
                c.edit(dynamic_cast<SettingsDialog&>(shown));
                shown.EndModal(c.button);
            });
            if (dialog.ShowModal() == wxID_OK)
                dialog.TransferFrom(&catalog);
            catalog.Header().UpdateDict();
            for (const auto& [key, value] : c.entries) {
                // Find() gives null for an entry that the header lacks, which the table writes as
                // "(none)" to tell it from an entry with an empty value.
                const Catalog::HeaderData::Entry* entry = catalog.Header().Find(key);
                EXPECT_EQ(entry ? entry->Value : wxString("(none)"), value) << key;
            }
            wxString used = stored(lexarokey::usedCharsets);
            // Shortens the long default list to a word. A charset that was added stands before the
            // list in small letters with a colon, so after "Big5" the value reads
            // ":big5(default)".
            used.Replace(lexarokey::usedCharsets.text, "(default)");
            EXPECT_EQ(used, c.usedCharsets);
        }
    });
}

// Texts pasted into the settings with line breaks, tabs, quotation marks and backslashes: the
// header holds them on one line each, escaped as gettext writes them, so that the saved catalog
// passes msgfmt and reads back with what the fields showed.
TEST(FileCommands, TheSettingsAreSavedSoThatTheCatalogReadsBackAsEntered) {
    ConfigFolder folder;
    const wxString path = folder.Path("po/de.po");
    writefile(path, germanCatalog);
    // What is entered below as a line break between the backslash and "2.2" comes back as one
    // space, carriage return and line feed together. The quotation marks, the tab and the
    // backslashes stay.
    const wxString project = "Pools \"2\"\tC:\\dir\\ 2.2";
    // The carriage return at the end of the entered name is gone without leaving a space, as are
    // the line ends behind the address and the charset.
    const wxString team = "Team \\\"A\"";
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        answers.Then("Settings", [](wxDialog& dialog) {
            field(dialog, "prj_name")->SetValue("Pools \"2\"\tC:\\dir\\\r\n2.2");
            field(dialog, "team_name")->SetValue("Team \\\"A\"\r");
            field(dialog, "team_email")->SetValue("team@example.org\n");
            combo(dialog, "source_code_charset")->SetValue("utf-8\n\x04");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_catsettings");
        // Two records with the same title: the dialog, and after it the message box with its text.
        // Four fields were cleaned, but the user is told once.
        EXPECT_EQ(
            answers.shown,
            (std::vector<wxString>{
                "Settings",
                "Settings|A catalog keeps its settings in the lines of its header, which hold "
                "no line breaks and no control character EOT (U+0004). They were left out."}));
        EXPECT_TRUE(frame->IsModified());
        command(frame, wxID_SAVE);
        EXPECT_EQ(msgfmtcheck(path), "");
        {
            // Read from the file by a new object, so the values have been through the escaping and
            // back and do not come from the window's memory.
            const Catalog reread(path);
            ASSERT_TRUE(reread.IsOk());
            EXPECT_EQ(reread.Header().Project, project);
            EXPECT_EQ(reread.Header().Team, team);
            EXPECT_EQ(reread.Header().TeamEmail, "team@example.org");
            EXPECT_EQ(reread.Header().SourceCodeCharset, "utf-8");
        }
        answers.shown.clear();
        answers.Then("Settings", [&](wxDialog& dialog) {
            EXPECT_EQ(field(dialog, "prj_name")->GetValue(), project);
            EXPECT_EQ(field(dialog, "team_name")->GetValue(), team);
            // A real tab next to a backslash followed by the letter t, and a backslash between
            // quotation marks. These are the texts that would be mixed up if the backslash were
            // not escaped as well.
            field(dialog, "prj_name")->SetValue("Tab\there \\t \"\\\"");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_catsettings");
        EXPECT_EQ(answers.shown, std::vector<wxString>{"Settings"}) << "nothing was left out";
        command(frame, wxID_SAVE);
        EXPECT_EQ(msgfmtcheck(path), "");
        // In the file the tab is written \t, the typed backslash and t are \\t, and the quoted
        // backslash is \"\\\". Reading them in one pass gives the entered text again, as the last
        // check shows.
        EXPECT_TRUE(
            filetext(path).Contains("\"Project-Id-Version: Tab\\there \\\\t \\\"\\\\\\\"\\n\"\n"))
            << filetext(path);
        EXPECT_EQ(Catalog(path).Header().Project, "Tab\there \\t \"\\\"");
        closewithoutsaving(frame, answers);
    });
}

TEST(FileCommands, TheCatalogSettingsMarkTheCatalogModifiedAndThePluralTabsFollow) {
    ConfigFolder folder;
    const wxString path = folder.Path("de.po");
    EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/editor.po", path));
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        // The catalog starts with two plural forms, the number that the next steps change to three
        // and to none.
        ASSERT_EQ(frame->GetPluralFields().size(), 2u);
        answers.Then("Settings", [](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
        command(frame, "menu_catsettings");
        EXPECT_FALSE(frame->IsModified());
        answers.Then("Settings", [](wxDialog& dialog) {
            // Three forms: 1 gives form 0, 3 and 22 give form 1 because their last digit lies
            // between 2 and 4, and 5 gives form 2. The window needs a field for each of them.
            field(dialog, "plural_forms")
                ->SetValue("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2);");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_catsettings");
        EXPECT_EQ(frame->GetPluralFields().size(), 3u);
        EXPECT_TRUE(frame->IsModified());
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");
        answers.Then("Settings", [](wxDialog& dialog) {
            field(dialog, "plural_forms")->SetValue("");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_catsettings");
        // Without the header entry the number of forms is unknown, so the window shows no plural
        // fields at all.
        EXPECT_TRUE(frame->GetPluralFields().empty());
        EXPECT_FALSE(frame->GetCatalog()->Header().HasHeader("Plural-Forms"));
        closewithoutsaving(frame, answers);
    });
}

// The language or the country chosen in the settings renames the catalog's language in its
// entry "Language", which gettext's tools read, beside the tool's own entries.
TEST(FileCommands, ChangingTheLanguageOrTheCountryRenamesTheCatalogsLanguage) {
    ConfigFolder folder;
    const wxString path = folder.Path("de.po");
    EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/editor.po", path));
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create(path);
        ASSERT_TRUE(frame);
        // The catalog names its language by the locale code "de" alone, as gettext's tools
        // write it: the settings show the language, and OK keeps the header as it was.
        answers.Then("Settings", [](wxDialog& dialog) {
            EXPECT_EQ(combo(dialog, "language")->GetValue(), "German");
            EXPECT_EQ(combo(dialog, "country")->GetValue(), "");
            // The button is clicked, so the dialog handles OK as it does for a user and could
            // write names back that it only worked out for display.
            click(dialog.FindWindow(wxID_OK));
        });
        command(frame, "menu_catsettings");
        EXPECT_FALSE(frame->IsModified()) << "nothing changed";
        // A country without a code is refused, and the catalog, which keeps its header, is not
        // marked modified.
        answers.Then("Settings", [](wxDialog& dialog) {
            click(combo(dialog, "country"));
            Keyboard().Type("Atlantis");
            click(dialog.FindWindow(wxID_OK));
        });
        command(frame, "menu_catsettings");
        // The last record is the message box that follows the dialog. The refused country leaves
        // the language entry and the unmodified state alone.
        EXPECT_EQ(answers.shown.back(), "Settings|The country 'Atlantis' is not known by a code. "
                                        "The catalog keeps the country it had.");
        EXPECT_FALSE(frame->IsModified());
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
        command(frame, wxID_SAVE);
        EXPECT_TRUE(filetext(path).Contains("\"Language: de\\n\"")) << filetext(path);
        // A save after two confirmed dialogs must not bring in entries of the tool's own, since
        // nothing was accepted that would need them.
        EXPECT_FALSE(filetext(path).Contains("X-Lexaro-")) << filetext(path);
        // A country typed in is taken with the language shown.
        answers.Then("Settings", [](wxDialog& dialog) {
            click(combo(dialog, "country"));
            Keyboard().Type("Austria");
            click(dialog.FindWindow(wxID_OK));
        });
        command(frame, "menu_catsettings");
        // The typed country AT is joined to the language that the dialog showed, German, which
        // itself came from the code "de".
        EXPECT_EQ(frame->GetCatalog()->Header().GetHeader("Language"), "de_AT");
        // Confirms the settings with the two given texts and returns the language entry that
        // results. The catalog is the same from call to call, so a refused choice gives the value
        // of the call before.
        const auto choose = [&](const char* language, const char* country) {
            answers.Then("Settings", [language, country](wxDialog& dialog) {
                combo(dialog, "language")->SetValue(language);
                combo(dialog, "country")->SetValue(country);
                dialog.EndModal(wxID_OK);
            });
            command(frame, "menu_catsettings");
            return frame->GetCatalog()->Header().GetHeader("Language");
        };
        // An empty country is a choice too: it removes the AT of the step before instead of
        // keeping it.
        EXPECT_EQ(choose("French", ""), "fr");
        EXPECT_EQ(choose("French", "Canada"), "fr_CA");
        // Names in any case, and codes, are taken as the lists name them.
        EXPECT_EQ(choose("german", "AT"), "de_AT");
        EXPECT_EQ(frame->GetCatalog()->Header().Language, "German");
        EXPECT_EQ(frame->GetCatalog()->Header().Country, "AUSTRIA");
        EXPECT_EQ(choose("fr", "canada"), "fr_CA");
        EXPECT_EQ(frame->GetCatalog()->Header().Country, "CANADA");
        // A language that the list lacks is refused as such a country is.
        answers.shown.clear();
        // Language and country are judged separately, each with a message of its own, and the
        // entry stays "fr_CA" from the call before.
        EXPECT_EQ(choose("Klingon", "Atlantis"), "fr_CA");
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{
                      "Settings",
                      "Settings|The language 'Klingon' is not known by a code. The catalog "
                      "keeps the language it had.",
                      "Settings|The country 'Atlantis' is not known by a code. The catalog "
                      "keeps the country it had."}));
        EXPECT_EQ(frame->GetCatalog()->Header().Language, "French");
        EXPECT_EQ(choose("French", ""), "fr");
        command(frame, wxID_SAVE);
        const wxString written = filetext(path);
        EXPECT_TRUE(written.Contains("\"Language: fr\\n\"")) << written;
        EXPECT_TRUE(written.Contains("\"X-Lexaro-Language: French\\n\"")) << written;
        EXPECT_EQ(msgfmtcheck(path), "");
    });
}

// The folder of the last catalog is handed to the file choosers only while it exists: GTK's
// chooser tells of a folder that is gone in a box as wide as its path.
TEST(FileCommands, AStoredFolderThatIsGoneIsNotHandedToTheFileChooser) {
    ConfigFolder folder;
    // Linux file systems commonly allow 255 bytes for a name, so a folder with 300 letters cannot
    // be there by chance.
    const wxString gone = folder.Path(wxString(300, 'x'));
    folder.Store("[lexaro]\nlast_file_path=" + gone + "\n");
    runapplication({}, [&] {
        Answers answers;
        LexaroFrame* frame = LexaroFrame::Create("");
        ASSERT_TRUE(frame);
        // No paths are queued, so both choosers are cancelled. What counts is the folder they were
        // given, which is empty in the record below.
        command(frame, wxID_OPEN);
        command(frame, "menu_new_from_pot");
        EXPECT_EQ(answers.shown,
                  (std::vector<wxString>{"Open catalog||", "Open catalog template||"}));
        // The stored folder is passed over but not erased: two cancelled choosers leave the
        // setting as it was.
        EXPECT_EQ(stored(lexarokey::lastFilePath), gone);
        // The counter-check: once the stored folder exists, the same command hands it to the
        // chooser.
        wxFileName::Mkdir(folder.Path("po"));
        lexarokey::lastFilePath.WriteText(*wxConfigBase::Get(), folder.Path("po"));
        answers.shown.clear();
        command(frame, wxID_OPEN);
        EXPECT_EQ(answers.shown, std::vector<wxString>{"Open catalog|" + folder.Path("po") + "|"});
    });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
