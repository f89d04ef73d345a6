// The editor window as a translator works in it: a catalog opened, entries chosen with the
// keyboard, translations typed, comments, bookmarks and view switches, the background check,
// find, closing with its questions, and the catalog read back from the disk and checked by
// msgfmt. Every test starts the whole application once, so each runs in a process of its own.
#include <gtest/gtest.h>

#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/languagesteps.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/gui/underwindowmanager.h"
#include "tests/gui/windowmanager.h"
#include "tests/translation/catalog/gettexttesting.h"
#include "tests/translation/editor/dialogscript.h"
#include "tests/wxprint.h"

#include <array>
#include <functional>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/po/catalog.h"
#include "translation/editor/commentdlg.h"
#include "translation/editor/edframe.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/fileviewer.h"
#include "translation/editor/findframe.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/managerframe.h"
#include "translation/editor/transframe.h"
#include "translation/editor/windowplace.h"

namespace {

// A copy of a catalog fixture in the test's folder.
wxString copyfixture(const ConfigFolder& folder, const char* name, const char* as = "de.po") {
    // The folder named in `as` must exist already, since wxCopyFile creates none. A failed copy is
    // recorded but the path is still returned, so the test goes on and fails again where it opens
    // the catalog.
    const wxString path = folder.Path(as);
    EXPECT_TRUE(wxCopyFile(wxString(CATALOG_FIXTURES) + "/" + name, path));
    return path;
}

// The temporary wxFFile closes the file at the end of the statement, so the catalog can be read
// between two saves of a running window without holding it open.
wxString filetext(const wxString& path) {
    wxString text;
    wxFFile(path).ReadAll(&text, wxConvUTF8);
    return text;
}

// msgfmt's judgement of a written catalog: its error output, empty when it passed.
wxString msgfmtcheck(const wxString& path) {
    // The MO file gets a name derived from the catalog's, so that the check overwrites no MO file
    // that the editor may have written, and it is removed before the result is judged.
    const wxString mo = path + ".check.mo";
    GettextProcessData data;
    EXPECT_TRUE(RunGettext({"msgfmt", "--check", "-o", mo, path}, data));
    wxRemoveFile(mo);
    const wxString text = wxJoin(data.Stderr, '\n');
    // Warnings come back even when msgfmt succeeds, so a comparison with "" asks for exit code 0
    // and for silence. A failure without output still gives a text that is not empty, such as
    // "exit 1: ".
    return data.ExitCode == 0 ? text : wxString::Format("exit %d: ", data.ExitCode) + text;
}

// Sends the menu event straight to the frame under the item's XRC name, without opening the menu.
// `checked` is the new state of a checkable item and has no effect on others; left out, it
// switches a checkable item off.
void command(LexaroFrame* frame, const char* name, bool checked = false) {
    wxCommandEvent event(wxEVT_MENU, XRCID(name));
    if (wxMenuItem* item = frame->GetMenuBar()->FindItem(XRCID(name));
        item && item->IsCheckable()) {
        // wxMenuItem::Check sends no event, so the item and the event both have to carry the new
        // state, as after a real click. A handler may ask either of them.
        item->Check(checked);
        event.SetInt(checked);
    }
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

// For commands known by number. In these tests 20999 + n sets or removes bookmark n and 19999 + n
// goes to it. The event reaches the handler even when the menu item is disabled.
void command(LexaroFrame* frame, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
    settle();
}

// Texts come in the order of the rows, which is not that of the catalog: in editor.po the entry
// with index 0, "Open", stands in row 4.
std::vector<wxString> column(const LexaroListCtrl& list, int col) {
    std::vector<wxString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, col));
    return texts;
}

// wxListCtrl fills in just the parts of an item that its mask names, so the mask must be set
// before GetItem for the image number to be valid.
int imageof(LexaroListCtrl& list, int row) {
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    list.GetItem(item);
    return item.GetImage();
}

// Looks an entry up by its stored msgid, in which a line feed is the two characters \n, as in
// "Line one\\nLine two". The window must have a catalog with at least one entry: an unknown msgid
// records a failure and falls back to entry 0, so that the caller still gets a valid reference.
const CatalogItem& entry(const LexaroFrame* frame, const char* msgid) {
    const Catalog& catalog = *frame->GetCatalog();
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        if (catalog[i].GetString() == msgid)
            return catalog[i];
    ADD_FAILURE() << msgid;
    return catalog[0];
}

// Puts the keyboard into the translation field.
void intofield(wxTextCtrl* field) {
    pointat(field);
    field->SetFocus();
    // The focus change has to be handled by the event loop before keys are sent, or the first ones
    // could reach the window that had the keyboard before.
    settle();
}

// A window closed while its check still runs asks whether to stop it. Tests that count the
// questions or give their answers in order call this first, so that no extra question comes in
// between.
void waitforchecks(LexaroFrame* frame) {
    runloopuntil([frame] { return !frame->IsChecking(); });
}

// A key of the written configuration, "(none)" when it is absent.
wxString storedkey(const ConfigFolder& folder, const char* key) {
    // Reads the file itself through a separate wxFileConfig and not the application's
    // configuration object. It therefore shows what reached the disk, and the tests call it after
    // runapplication has returned.
    wxFileInputStream in(folder.File());
    wxFileConfig config(in);
    return config.Read(key, "(none)");
}

TEST(EditorWindow, ATranslatorStepsThroughTheCatalogAndTypesTranslations) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    // An ASSERT inside the lambda leaves just the lambda, not the test, so checks written after
    // runapplication would still run.
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        ASSERT_TRUE(frame);
        LexaroListCtrl& list = *frame->GetList();
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
        // The entries without a translation stand first, then the fuzzy "Quit", then the
        // translated ones. Editing does not sort the rows again, so the row numbers used below
        // hold to the end: 3 stays "Quit" and 5 stays "Save the profile file" after the edits.
        EXPECT_EQ(column(list, 0),
                  (std::vector<wxString>{"Close", "One file", "Line one\\nLine two", "Quit", "Open",
                                         "Save the profile file"}));
        EXPECT_EQ(list.GetFirstSelected(), 0);
        Keyboard keyboard;
        intofield(frame->GetTranslationField());
        keyboard.Type("Schliessen");
        // In the catalog before the selection moves.
        EXPECT_EQ(entry(frame, "Close").GetTranslation(0), "Schliessen");
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");
        press(WXK_DOWN, wxMOD_CONTROL);
        EXPECT_EQ(list.GetFirstSelected(), 1);
        // An entry with a plural swaps the single translation field for a notebook with one page
        // for each form. Its captions give a sample number: under the usual German rule n != 1,
        // form 0 is for 1 and form 1 for 2.
        ASSERT_TRUE(frame->GetPluralNotebook()->IsShown());
        EXPECT_FALSE(frame->GetTranslationField()->IsShown());
        EXPECT_EQ(frame->GetPluralNotebook()->GetPageText(0), "Form 0 (e.g. \"1\")");
        EXPECT_EQ(frame->GetPluralNotebook()->GetPageText(1), "Form 1 (e.g. \"2\")");
        // With a plural entry the command fills both forms: form 0 from the msgid, form 1 from the
        // msgid_plural.
        command(frame, "menu_insert_orig");
        EXPECT_EQ(entry(frame, "One file").GetTranslation(0), "One file");
        EXPECT_EQ(entry(frame, "One file").GetTranslation(1), "%d files");
        // The page has to be in front before its field can take the focus. The insertion point
        // then goes to 0, so that "Viele " lands before the copied "%d files" and not behind it.
        frame->GetPluralNotebook()->SetSelection(1);
        intofield(frame->GetPluralFields()[1]);
        frame->GetPluralFields()[1]->SetInsertionPoint(0);
        keyboard.Type("Viele ");
        EXPECT_EQ(entry(frame, "One file").GetTranslation(1), "Viele %d files");
        EXPECT_TRUE(entry(frame, "One file").IsTranslated());
        // From a form field the Ctrl keys move the list too.
        press(WXK_DOWN, wxMOD_CONTROL);
        EXPECT_EQ(list.GetFirstSelected(), 2);
        EXPECT_EQ(frame->GetTranslationField()->GetValue(), "");
        intofield(frame->GetTranslationField());
        keyboard.Type("Zeile eins");
        // Return adds nothing to the stored translation: the two typed parts are joined without a
        // break. A line feed in a catalog text is stored as the characters \n, as the msgid of
        // this entry shows.
        press(WXK_RETURN);
        keyboard.Type("Zeile zwei");
        EXPECT_EQ(entry(frame, "Line one\\nLine two").GetTranslation(0), "Zeile einsZeile zwei");
        // Quit is fuzzy: an edit clears it, unless the fuzzy command came first.
        press(WXK_DOWN, wxMOD_CONTROL);
        EXPECT_TRUE(entry(frame, "Quit").IsFuzzy());
        intofield(frame->GetTranslationField());
        frame->GetTranslationField()->SetInsertionPointEnd();
        keyboard.Type("!");
        EXPECT_FALSE(entry(frame, "Quit").IsFuzzy());
        EXPECT_EQ(entry(frame, "Quit").GetTranslation(0), "Ende!");
        // This sets the flag by hand after the edit above has cleared it. The next "!" makes the
        // text "Ende!!" and leaves the flag alone, and both are looked for in the written file at
        // the end.
        command(frame, "menu_fuzzy", true);
        EXPECT_TRUE(entry(frame, "Quit").IsFuzzy());
        keyboard.Type("!");
        EXPECT_TRUE(entry(frame, "Quit").IsFuzzy());
        // Page Down stops at the last row, Page Up at the first.
        press(WXK_PAGEDOWN, wxMOD_CONTROL);
        EXPECT_EQ(list.GetFirstSelected(), 5);
        press(WXK_PAGEUP, wxMOD_CONTROL);
        EXPECT_EQ(list.GetFirstSelected(), 0);
        // A bookmark on a modified entry shows its digit; going to it selects its row.
        command(frame, 20999 + 3);
        // Bookmark 3 adds 16 to the image the entry has without it: a modified entry has image 2,
        // so 18 here and 2 again once the same command has removed the bookmark.
        EXPECT_EQ(imageof(list, 0), 18);
        press(WXK_PAGEDOWN, wxMOD_CONTROL);
        EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(19999 + 3));
        command(frame, 19999 + 3);
        EXPECT_EQ(list.GetFirstSelected(), 0);
        command(frame, 20999 + 3);
        EXPECT_EQ(imageof(list, 0), 2);
        // Sending the same number again took the bookmark away, and its go command is disabled
        // with it.
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(19999 + 3));
        savescreenshot(frame, "editorwindow");
        // Control characters pasted into a translation and into a comment are saved so that the
        // catalog reads back with what the fields showed; EOT, which no catalog text may hold,
        // is left out with a message.
        press(WXK_PAGEDOWN, wxMOD_CONTROL);
        ASSERT_EQ(list.GetFirstSelected(), 5);
        wxTextCtrl* field = frame->GetTranslationField();
        // The literal is split because a hexadecimal escape takes in the hexadecimal digits that
        // follow: "\x1b3" would be read as one character and not as ESC and the digit 3.
        const wxString pasted = " \r1\t2\x1b"
                                "3";
        {
            // The script handles the dialogs of this block. The block ends it before the
            // MessageRecorder below starts to record and answer the question on closing.
            DialogScript script;
            field->SetInsertionPointEnd();
            // The text goes in with one call, as a paste does, so the field sees the EOT together
            // with the characters that are kept. One message is expected for it, not one for each
            // character.
            field->WriteText(pasted + wxUniChar(4));
            settle();
            EXPECT_EQ(script.shown, (std::vector<wxString>{
                                        "Translation|A catalog cannot hold the control character "
                                        "EOT (U+0004), which gettext takes for the end of a "
                                        "context. It was left out."}));
            EXPECT_EQ(field->GetValue(), "Das Profil speichern" + pasted);
            script.Then("Edit comment", [](wxDialog& dialog) {
                // The carriage return in this text is stored as a line break, and the new line
                // gets its own "# ". The tab and the ESC stay in the comment as they are.
                XRCCTRL(dialog, "comment", wxTextCtrl)->ChangeValue("tab\there\rnext\x1bline");
                dialog.EndModal(wxID_OK);
            });
            command(frame, "menu_comment");
        }
        // In the catalog the carriage return and the tab of the translation become the escapes \r
        // and \t, while ESC stays a raw character. The field above showed the three unescaped.
        const wxString storedTranslation = "Das Profil speichern \\r1\\t2\x1b"
                                           "3";
        const wxString storedComment = "# tab\there\n# next\x1bline\n";
        EXPECT_EQ(entry(frame, "Save the profile file").GetTranslation(0), storedTranslation);
        EXPECT_EQ(entry(frame, "Save the profile file").GetComment(), storedComment);
        waitforchecks(frame);
        EXPECT_EQ(entry(frame, "Save the profile file").GetValidity(), VALIDITY_VALID);
        MessageRecorder messages;
        messages.answers = {wxID_YES};
        frame->Close();
        settle();
        // An ASSERT, since the next line reads messages[0]. One message also means that the
        // finished check asked nothing and that no entry was reported for bad tokens.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0],
                  "Lexaro:\n" + path + "\nCatalog modified. Do you want to save changes?");
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        const wxString written = filetext(path);
        EXPECT_TRUE(written.Contains("msgid \"Close\"\nmsgstr \"Schliessen\"")) << written;
        EXPECT_TRUE(written.Contains("msgstr[1] \"Viele %d files\"")) << written;
        EXPECT_TRUE(written.Contains("#, fuzzy\nmsgid \"Quit\"\nmsgstr \"Ende!!\"")) << written;
        EXPECT_EQ(msgfmtcheck(path), "");
        Catalog reread(path);
        ASSERT_TRUE(reread.IsOk());
        // "Quit" is saved as fuzzy, yet the count is 0: a fuzzy entry that has a text is not
        // counted as untranslated.
        EXPECT_EQ(reread.GetStatistics().untranslated, 0);
        // The position is counted from the end of the catalog in file order, not from the rows.
        // The check of the msgid below it shows whether the fixture still has the entry there.
        const CatalogItem& controls = reread[reread.GetCount() - 2];
        EXPECT_EQ(controls.GetString(), "Save the profile file");
        EXPECT_EQ(controls.GetTranslation(0), storedTranslation);
        EXPECT_EQ(controls.GetComment(), storedComment);
    });
}

// A stored text of `length` characters (a multiple of 20) with escaped quotation marks.
wxString longtext(size_t length) {
    // Each round adds 20 characters, counting the backslashes, so 100000 takes 5000 rounds. A
    // length that is no multiple of 20 would be exceeded: 30 gives 40 characters.
    wxString text;
    while (text.length() < length)
        text << "Ein \\\"langer\\\" Text ";
    return text;
}

// What a list cell (200 characters) and a field (20000 characters, the length on a line of its
// own) show of a text too long for them.
wxString cutto(const wxString& text, size_t shown) {
    // Both lengths in use, 200 and 20000, are multiples of the 20 characters that longtext
    // repeats, so the cut falls between two repeats and does not part a backslash from its
    // quotation mark. The number shown is the length of the whole stored text, not of the part
    // that is left.
    return text.Left(shown) + (shown > 200 ? "\n" : "") + wxString::FromUTF8("\u2026 ") +
           wxString::Format("(%zu characters)", text.length());
}

// The copy into a vector lets gtest compare the forms in one go, their number included, and print
// them when they differ.
std::vector<wxString> forms(const CatalogItem& item) {
    const wxArrayString& translations = item.GetTranslations();
    return {translations.begin(), translations.end()};
}

TEST(EditorWindow, ALongTextShowsCutStaysWholeAndCanBeReplaced) {
    ConfigFolder folder;
    // The setting has to be in the file before the application starts. Without an editable comment
    // pane, the check below that the pane turns read-only for a long comment would prove nothing.
    folder.Store("[lexaro]\ncomment_window_editable=1\n");
    const wxString translation = longtext(100000);
    const wxString original = longtext(30000);
    const wxString form0 = longtext(60000);
    const wxString path = folder.Path("de.po");
    // Catalog order and row order differ here. "Long" is entry 0 in row 1, the long msgid is entry
    // 1 in row 0 because it has no translation, and "One file" is entry 2 in row 2. Below,
    // catalog[i] takes the first number and SelectRow the second.
    folder.Write("de.po", "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
                          "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
                          "# " +
                              original + "\nmsgid \"Long\"\nmsgstr \"" + translation +
                              "\"\n\nmsgid \"" + original +
                              "\"\nmsgstr \"\"\n\nmsgid \"One file\"\nmsgid_plural \"%d files\"\n"
                              "msgstr[0] \"" +
                              form0 + "\"\nmsgstr[1] \"Dateien\"\n");
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        ASSERT_TRUE(frame);
        const Catalog& catalog = *frame->GetCatalog();
        // Kept as read from the file, with its "# " and line feed, for two uses: the pane counts
        // its characters at the end of the cut text, and the saved catalog must give the same
        // comment back.
        const wxString longComment = catalog[0].GetComment();
        LexaroListCtrl& list = *frame->GetList();
        wxTextCtrl* field = frame->GetTranslationField();
        // The untranslated entry with the long msgid comes first.
        EXPECT_EQ(column(list, 1),
                  (std::vector<wxString>{"", cutto(translation, 200), cutto(form0, 200)}));
        EXPECT_EQ(frame->GetOriginalField()->GetValue(), cutto(original, 20000));
        // Copying the original takes the whole msgid, shown cut.
        EXPECT_TRUE(field->IsEditable());
        // The msgid has 30000 characters, more than the 20000 a field shows. The copy must
        // therefore come from the catalog and not from the cut text in the original field, and the
        // translation field turns read-only as soon as it holds it.
        command(frame, "menu_insert_orig");
        EXPECT_EQ(catalog[1].GetTranslation(0), original);
        EXPECT_EQ(field->GetValue(), frame->GetOriginalField()->GetValue());
        EXPECT_FALSE(field->IsEditable());
        EXPECT_TRUE(frame->IsModified());
        // Keys, the fuzzy flag and the quotes leave a text shown cut whole.
        list.SelectRow(1);
        settle();
        EXPECT_EQ(field->GetValue(), cutto(translation, 20000));
        EXPECT_FALSE(field->IsEditable());
        // An editable comment pane is read-only while it shows a long comment cut.
        const wxString comment = frame->GetCommentWindow()->GetValue();
        // Just the beginning and the character count at the end are compared, so the test does not
        // fix how many characters the comment pane shows.
        EXPECT_TRUE(comment.StartsWith(original.Left(1000))) << comment.Left(100);
        EXPECT_TRUE(comment.EndsWith(wxString::Format("(%zu characters)", longComment.length())))
            << comment.Right(100);
        EXPECT_FALSE(frame->GetCommentWindow()->IsEditable());
        Keyboard keyboard;
        intofield(field);
        // The typed key and the two commands could each carry the field's content back into the
        // catalog. As the field holds a cut text with a note about its length, that would destroy
        // the translation, so the catalog is compared with the full 100000 characters afterwards.
        keyboard.Type("x");
        command(frame, "menu_fuzzy", true);
        command(frame, "menu_quotes", true);
        EXPECT_EQ(field->GetValue(), cutto(translation, 20000));
        command(frame, "menu_quotes", false);
        EXPECT_EQ(catalog[0].GetTranslation(0), translation);
        EXPECT_TRUE(catalog[0].IsFuzzy());
        // A plural form is edited beside a long one.
        list.SelectRow(2);
        settle();
        EXPECT_EQ(frame->GetPluralFields()[0]->GetValue(), cutto(form0, 20000));
        frame->GetPluralNotebook()->SetSelection(1);
        intofield(frame->GetPluralFields()[1]);
        frame->GetPluralFields()[1]->SetInsertionPointEnd();
        keyboard.Type("!");
        // Editing form 1 writes it back without touching form 0, although the field of form 0
        // holds a cut text. Storing both forms from their fields would lose 40000 of its 60000
        // characters.
        EXPECT_EQ(forms(catalog[2]), (std::vector<wxString>{form0, "Dateien!"}));
        // Saving writes every text whole.
        EXPECT_TRUE(frame->WriteCatalog(path));
        Catalog reread(path);
        ASSERT_TRUE(reread.IsOk());
        EXPECT_EQ(reread[0].GetTranslation(0), translation);
        EXPECT_EQ(reread[0].GetComment(), longComment);
        EXPECT_EQ(reread[1].GetTranslation(0), original);
        EXPECT_EQ(forms(reread[2]), (std::vector<wxString>{form0, "Dateien!"}));
        EXPECT_EQ(msgfmtcheck(path), "");
        // Backspace offers to remove a long translation, and a new one is typed.
        list.SelectRow(list.GetItemIndex(0));
        settle();
        MessageRecorder messages;
        // The answers are used in order: No to Backspace keeps the text, Yes to Delete empties the
        // field and makes it editable again. Both keys ask the same question, hence the two equal
        // messages.
        messages.answers = {wxID_NO, wxID_YES};
        intofield(field);
        keyboard.Key(WXK_BACK);
        EXPECT_EQ(catalog[0].GetTranslation(0), translation);
        keyboard.Key(WXK_DELETE);
        EXPECT_EQ(messages.messages,
                  std::vector<wxString>(2, "This text has 100000 characters, too many to edit "
                                           "here.\nRemove it and type a new one?"));
        EXPECT_TRUE(field->IsEditable());
        keyboard.Type("Neu");
        EXPECT_EQ(catalog[0].GetTranslation(0), "Neu");
        EXPECT_EQ(column(list, 1)[list.GetItemIndex(0)], "Neu");
        waitforchecks(frame);
        // Typing "Neu" has modified the catalog again since it was written, so closing asks. No
        // throws that change away.
        messages.answers = {wxID_NO};
        frame->Close();
        settle();
    });
}

TEST(EditorWindow, QuotesLineNumbersShadingAndTheCommentPane) {
    ConfigFolder folder;
    folder.Store("[lexaro]\ncomment_window_editable=1\ndisplay_auto_comments_win=1\n");
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        LexaroListCtrl& list = *frame->GetList();
        // Entry 0 of the catalog is "Open", the one in this fixture with a translation and a
        // comment to show.
        list.SelectRow(list.GetItemIndex(0));
        settle();
        EXPECT_EQ(frame->GetTranslationField()->GetValue(), "Öffnen");
        EXPECT_EQ(frame->GetCommentWindow()->GetValue(), "Keep it short.\n");
        // Filling the fields for a newly selected entry must not count as an edit. Otherwise
        // stepping through a catalog would be enough to make closing ask about changes.
        EXPECT_FALSE(frame->IsModified());
        {
            // A click on OK of the comment dialog that changed nothing changes nothing.
            DialogScript unchanged;
            // Names the next dialog expected and what to do with it. The function runs while the
            // dialog is open and must end it, here by a real click on OK, or the command below
            // would not return.
            unchanged.Then("Edit comment",
                           [](wxDialog& dialog) { click(dialog.FindWindow(wxID_OK)); });
            command(frame, "menu_comment");
            EXPECT_EQ(unchanged.shown, std::vector<wxString>{"Edit comment"});
        }
        EXPECT_FALSE(frame->IsModified());
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path);
        command(frame, "menu_quotes", true);
        // The quotation marks belong to the view. The file is compared with the fixture at the
        // end, and the setting, not the text, is what remains of this command.
        EXPECT_EQ(frame->GetTranslationField()->GetValue(), "\"Öffnen\"");
        command(frame, "menu_lines", true);
        EXPECT_EQ(list.GetColumnCount(), 3);
        EXPECT_EQ(list.GetItemText(list.GetItemIndex(0), 2), "14");
        command(frame, "menu_shaded", false);
        EXPECT_FALSE(g_shadedList);
        Keyboard keyboard;
        intofield(frame->GetCommentWindow());
        frame->GetCommentWindow()->SetInsertionPointEnd();
        keyboard.Type("More");
        // The pane shows the comment without its "# " and the catalog stores it with them. "More"
        // typed after "Keep it short.\n" becomes a second line with its own mark and a closing
        // line feed.
        EXPECT_EQ(entry(frame, "Open").GetComment(), "# Keep it short.\n# More\n");
        EXPECT_TRUE(frame->IsModified());
        // A comment edit makes the catalog modified but not the entry. That is why the row further
        // down has image 1, for an entry with a comment, and not 2, as a modified one has.
        EXPECT_FALSE(entry(frame, "Open").IsModified());
        DialogScript script;
        script.Then("Edit comment", [](wxDialog& dialog) {
            XRCCTRL(dialog, "comment", wxTextCtrl)->ChangeValue("From the dialog");
            dialog.EndModal(wxID_OK);
        });
        command(frame, "menu_comment");
        EXPECT_EQ(entry(frame, "Open").GetComment(), "# From the dialog\n");
        EXPECT_EQ(frame->GetCommentWindow()->GetValue(), "From the dialog\n");
        EXPECT_EQ(imageof(list, list.GetItemIndex(0)), 1);
        waitforchecks(frame);
        // The close question is answered with No: the changed comment is dropped, and the file
        // must equal the fixture afterwards. The view settings are written all the same, as they
        // do not depend on the catalog being saved.
        script.messageAnswer = wxID_NO;
        frame->Close();
        settle();
    });
    EXPECT_EQ(storedkey(folder, "lexaro/display_quotes"), "1");
    EXPECT_EQ(storedkey(folder, "lexaro/display_lines"), "1");
    EXPECT_EQ(storedkey(folder, "lexaro/shaded_list"), "0");
    EXPECT_EQ(filetext(path), filetext(wxString(CATALOG_FIXTURES) + "/editor.po"));
}

// GTK leaves the toolkit's default caption out of a box's title: the tool's boxes keep theirs.
TEST(EditorWindow, AStringWithoutReferencesIsToldInABoxTitledMessage) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        LexaroListCtrl& list = *frame->GetList();
        // Index 3 counts in catalog order. The ASSERT on "Quit" stops the test if the fixture
        // changes, before a different entry with references could be asked about.
        list.SelectRow(list.GetItemIndex(3));
        settle();
        ASSERT_EQ(frame->GetCurrentItem()->GetString(), "Quit");
        DialogSteps steps;
        command(frame, "menu_references");
        EXPECT_EQ(steps.messages, std::vector<wxString>{"No references to this string found."});
        EXPECT_EQ(steps.captions, std::vector<wxString>{"Message"});
        frame->Close();
        settle();
    });
}

TEST(EditorWindow, TheBackgroundCheckMarksBadEntriesAndItsQueueDrains) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "badentries.po");
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        // Read straight after Create, before the event loop gets a chance to finish the check, so
        // the status line must still announce it.
        EXPECT_TRUE(frame->GetStatusBar()->GetStatusText().Contains("[checking translations: "));
        waitforchecks(frame);
        const wxString status = frame->GetStatusBar()->GetStatusText();
        // The numbers fit together: of 10 strings 1 is fuzzy, 4 are bad and 1 is untranslated,
        // which leaves 4 good ones, or 40 %. The status text reaches this form once no string is
        // left unchecked.
        EXPECT_EQ(status, "40 % translated, 10 strings (1 fuzzy, 4 bad tokens, 0 unchecked, 1 not "
                          "translated)");
        LexaroListCtrl& list = *frame->GetList();
        // A rebuild shows the bad entries as their own group.
        command(frame, "menu_shaded", true);
        EXPECT_EQ(column(list, 0)[1], "%d lines");
        EXPECT_EQ(entry(frame, "%d lines").GetValidity(), VALIDITY_INVALID);
        MessageRecorder messages;
        // Stands for a double click or Return on row 1. The handler finds the row in m_itemIndex
        // and the list through the event object, so both have to be filled in by hand.
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, list.GetId());
        activate.m_itemIndex = 1;
        activate.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(activate);
        ASSERT_EQ(messages.messages.size(), 1u);
        // msgfmt puts the file name and line before its message. The box leaves them out, and the
        // blank at the start is the one that followed them.
        EXPECT_TRUE(messages.messages[0].StartsWith(" format specifications in"))
            << messages.messages[0];
        EXPECT_FALSE(messages.messages[0].Contains("lexaro"));
        savescreenshot(frame, "editorcheck");
        frame->Close();
        settle();
        // No further message: a finished check and an unchanged catalog let the window close
        // without a question, even with bad entries in it.
        EXPECT_TRUE(messages.messages.size() == 1u);
    });
}

TEST(EditorWindow, FindStepsBothWaysAndMarksTheHit) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        LexaroListCtrl& list = *frame->GetList();
        command(frame, "menu_find");
        FindFrame* find = FindFrame::Of(frame);
        ASSERT_TRUE(find);
        auto* next = XRCCTRL(*find, "find_next", wxButton);
        auto* prev = XRCCTRL(*find, "find_prev", wxButton);
        EXPECT_FALSE(next->IsEnabled());
        EXPECT_FALSE(prev->IsEnabled());
        // SetValue sends a text event, which ChangeValue would not. The find window enables its
        // two buttons in answer to it.
        XRCCTRL(*find, "string_to_find", wxTextCtrl)->SetValue("SPEICHERN");
        EXPECT_TRUE(next->IsEnabled());
        EXPECT_TRUE(prev->IsEnabled());
        pressbutton(find, XRCID("find_next"));
        // Case is ignored by default, so "SPEICHERN" is found in "Das Profil speichern" in row 5,
        // and the hit is selected in the field with the spelling it has there.
        EXPECT_EQ(list.GetFirstSelected(), 5);
        EXPECT_EQ(frame->GetTranslationField()->GetStringSelection(), "speichern");
        pressbutton(find, XRCID("find_next"));
        // With no further hit the selection stays where it was and the button for that direction
        // is disabled. A new search string enables it again.
        EXPECT_FALSE(next->IsEnabled());
        EXPECT_EQ(list.GetFirstSelected(), 5);
        checkbox(XRCCTRL(*find, "whole_words", wxCheckBox), true);
        XRCCTRL(*find, "string_to_find", wxTextCtrl)->SetValue("file");
        pressbutton(find, XRCID("find_next"));
        EXPECT_EQ(list.GetFirstSelected(), 1);
        // In the automatic comment "the file menu"; "profile file" is passed over.
        pressbutton(find, XRCID("find_next"));
        EXPECT_EQ(list.GetFirstSelected(), 4);
        pressbutton(find, XRCID("find_next"));
        EXPECT_EQ(list.GetFirstSelected(), 4);
        EXPECT_FALSE(next->IsEnabled());
        pressbutton(find, XRCID("find_prev"));
        EXPECT_EQ(list.GetFirstSelected(), 1);
        // A step back leaves a hit ahead again, so the other button comes back to life. Going back
        // beyond the first hit then disables the button for that direction.
        EXPECT_TRUE(next->IsEnabled());
        pressbutton(find, XRCID("find_prev"));
        EXPECT_FALSE(prev->IsEnabled());
        // "quit" in lower case matches nothing once case counts, as the entry is spelled "Quit".
        // The first press already disables the button.
        checkbox(XRCCTRL(*find, "case_sensitive", wxCheckBox), true);
        XRCCTRL(*find, "string_to_find", wxTextCtrl)->SetValue("quit");
        pressbutton(find, XRCID("find_next"));
        EXPECT_FALSE(next->IsEnabled());
        pressbutton(find, wxID_CLOSE);
        // wxWidgets destroys a closed frame later, from the event loop. Until that has run,
        // FindFrame::Of could still find the window.
        settle();
        EXPECT_FALSE(FindFrame::Of(frame));
        frame->Close();
        settle();
    });
    EXPECT_EQ(storedkey(folder, "lexaro/whole_words"), "1");
    EXPECT_EQ(storedkey(folder, "lexaro/find_case_sensitive"), "1");
}

TEST(EditorWindow, ClosingAsksOnlyForChangesAndAFailedWriteKeepsTheWindow) {
    ConfigFolder folder;
    // The catalog gets a folder of its own, so that the test can remove it under the open window
    // and make the save fail while the configuration's folder remains.
    wxFileName::Mkdir(folder.Path("sub"), 0700);
    const wxString path = copyfixture(folder, "editor.po", "sub/de.po");
    runapplication({}, [&] {
        MessageRecorder messages;
        LexaroFrame* frame = LexaroFrame::Create(path);
        waitforchecks(frame);
        frame->Close();
        settle();
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        frame = LexaroFrame::Create(path);
        Keyboard keyboard;
        intofield(frame->GetTranslationField());
        keyboard.Type("x");
        // With the check finished, the question about saving is the one question that closing can
        // ask, and the single answers given below meet the right one.
        waitforchecks(frame);
        messages.answers = {wxID_CANCEL};
        frame->Close();
        settle();
        EXPECT_EQ(LexaroFrame::ms_instances.size(), 1u);
        // The folder goes together with the catalog, so the save asked for by the next Yes has
        // nowhere to write. The window must then stay open and still count as modified, or the
        // typed text would be lost.
        wxFileName::Rmdir(folder.Path("sub"), wxPATH_RMDIR_RECURSIVE);
        messages.answers = {wxID_YES};
        frame->Close();
        settle();
        // A GUI log target holds its messages back until it is flushed. Flushing here brings up
        // those of the failed write before the next answer is set.
        wxLog::FlushActive();
        EXPECT_EQ(LexaroFrame::ms_instances.size(), 1u);
        EXPECT_TRUE(frame->IsModified());
        messages.answers = {wxID_NO};
        frame->Close();
        settle();
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        const wxString question =
            "Lexaro:\n" + path + "\nCatalog modified. Do you want to save changes?";
        // The question is counted because messages about the failed write may stand between. It
        // came three times, answered with Cancel, Yes and No; the first close, of an unchanged
        // catalog, asked nothing.
        EXPECT_EQ(std::count(messages.messages.begin(), messages.messages.end(), question), 3);
    });
    EXPECT_FALSE(wxFileExists(path));
}

TEST(EditorWindow, ABookmarkMovesToAnotherEntryAndIsSavedWithTheCatalog) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        LexaroFrame* frame = LexaroFrame::Create(path);
        LexaroListCtrl& list = *frame->GetList();
        waitforchecks(frame);
        // Row 1 is "One file", row 4 "Open" with its comment.
        list.SelectRow(1);
        settle();
        command(frame, 20999 + 3);
        // Bookmark 3 adds 16 to an entry's image: 0 becomes 16 for "One file", and 1 becomes 17
        // for "Open", which has a comment. Bookmark 5 adds 24 in the same way, so "Open" has 25
        // with it below.
        EXPECT_EQ(imageof(list, 1), 16);
        EXPECT_TRUE(frame->IsModified());
        EXPECT_EQ(frame->GetTitle(), "Lexaro : " + path + " (modified)");
        list.SelectRow(4);
        settle();
        command(frame, 20999 + 3);
        EXPECT_EQ(imageof(list, 1), 0);
        EXPECT_EQ(imageof(list, 4), 17);
        // A number belongs to one entry at a time and an entry has at most one number. Giving 3 to
        // "Open" takes it from "One file", and giving 5 to "Open" frees 3.
        EXPECT_EQ(entry(frame, "One file").GetBookmark(), NO_BOOKMARK);
        EXPECT_EQ(entry(frame, "Open").GetBookmark(), 3);
        // Another number replaces the entry's first one.
        command(frame, 20999 + 5);
        EXPECT_EQ(imageof(list, 4), 25);
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(19999 + 3));
        EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(19999 + 5));
        list.SelectRow(0);
        settle();
        // Nothing carries 3 any longer. The command is sent although its menu item is disabled,
        // and it must leave the selection in row 0.
        command(frame, 19999 + 3);
        EXPECT_EQ(list.GetFirstSelected(), 0);
        command(frame, 19999 + 5);
        EXPECT_EQ(list.GetFirstSelected(), 4);
        MessageRecorder messages;
        messages.answers = {wxID_YES};
        frame->Close();
        settle();
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
    });
    // The header has ten places, for the numbers 0 to 9, each with the index of an entry in the
    // catalog or -1. The 0 in the sixth place says that bookmark 5 is on entry 0, "Open", which
    // the file read back below confirms.
    EXPECT_TRUE(
        filetext(path).Contains("\"X-Lexaro-Bookmarks: -1,-1,-1,-1,-1,0,-1,-1,-1,-1\\n\"\n"))
        << filetext(path);
    Catalog reread(path);
    ASSERT_TRUE(reread.IsOk());
    EXPECT_EQ(reread[0].GetString(), "Open");
    EXPECT_EQ(reread[0].GetBookmark(), 5);
    for (size_t i = 1; i < reread.GetCount(); ++i)
        EXPECT_EQ(reread[i].GetBookmark(), NO_BOOKMARK) << i;
}

TEST(EditorWindow, ClosingWhileTheCheckRunsAsksWhetherToStop) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "badentries.po");
    // The checks (msgfmt with -f) wait until the test opens the gate, so that closing finds one
    // running however long the steps before take; they stop waiting when the test's folder goes.
    gettexttesting::FakeTools tools;
    const std::string gate = folder.Path("gate").ToStdString();
    // The blanks around $* let the pattern find -f as a whole argument at any place, the first and
    // last included. Calls without it, as for the MO file on saving, pass at once. exec then hands
    // the arguments on unchanged to the real msgfmt.
    tools.Add("msgfmt", "case \" $* \" in *\" -f \"*)\n  while [ ! -e '" + gate + "' ] && [ -d '" +
                            folder.Path("").ToStdString() + "' ]; do sleep 0.05; done ;;\nesac\n" +
                            "exec /usr/bin/msgfmt \"$@\"");
    // Gives the runs a folder for their temporary files, so that the end of the test can see
    // whether the stopped check left any behind.
    const gettexttesting::TempDirForRuns temporary;
    runapplication({}, [&] {
        // The catalog's MO file fails msgfmt's checks: its lines go to the log.
        const catalogtesting::LoggedLines log;
        LexaroFrame* frame = LexaroFrame::Create(path);
        ASSERT_TRUE(frame->IsChecking());
        MessageRecorder messages;
        // While a gettext tool is waited for, the window stays without asking.
        {
            // The wait object lives for this block alone. Once it is gone the same Close asks its
            // questions, as the second attempt below shows.
            const GettextWait wait;
            frame->Close();
            settle();
        }
        EXPECT_TRUE(messages.messages.empty());
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        // The questions come in turn: saving first (with the entries that msgfmt refuses for
        // their line feeds, which the reading marked), then stopping the check.
        Keyboard keyboard;
        intofield(frame->GetTranslationField());
        keyboard.Type("x");
        ASSERT_TRUE(frame->IsModified());
        const wxString save =
            "Lexaro:\n" + path + "\nCatalog modified. Do you want to save changes?";
        const wxString badTokens = "+++ There are bad tokens and this will\n+++ cause errors "
                                   "while the mo-file is created!\n\n+++ Save anyhow?";
        const wxString stop = "Checking the strings is not finished, stop anyhow?";
        // Yes saves, Yes again accepts the bad tokens and No keeps the check running. So the
        // catalog is on the disk and unmodified while the window is still open, and the next close
        // has just the question about the check left.
        messages.answers = {wxID_YES, wxID_YES, wxID_NO};
        frame->Close();
        settle();
        EXPECT_EQ(messages.messages, (std::vector<wxString>{save, badTokens, stop}));
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        EXPECT_FALSE(frame->IsModified());
        EXPECT_TRUE(frame->IsChecking());
        // Kept to show two things after the window is gone: saving did change the file, and
        // stopping the check did not write it again.
        const wxString written = filetext(path);
        messages.messages.clear();
        messages.answers = {wxID_YES};
        frame->Close();
        settle();
        EXPECT_EQ(messages.messages, std::vector<wxString>{stop});
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        EXPECT_NE(written, filetext(wxString(CATALOG_FIXTURES) + "/badentries.po"));
        EXPECT_EQ(filetext(path), written);
        // The stopped run ends on its own and removes its files.
        wxFFile(wxString(gate), "w");
        runloopuntil([&] { return temporary.Left().empty(); });
        // Compared once more after the wait, so that a file left behind is named in the failure.
        EXPECT_EQ(temporary.Left(), std::vector<std::string>());
    });
}

TEST(EditorWindow, ThreeWindowsTheSecondRefusingStopTheMainFramesClosing) {
    ConfigFolder folder;
    const wxString paths[] = {copyfixture(folder, "editor.po", "a.po"),
                              copyfixture(folder, "editor.po", "b.po"),
                              copyfixture(folder, "editor.po", "c.po")};
    runapplication({}, [&] {
        std::vector<LexaroFrame*> frames;
        for (const wxString& path : paths)
            frames.push_back(LexaroFrame::Create(path));
        // A catalog that is already open is not opened twice: Create returns the window that has
        // it. Two windows on one file could overwrite each other's changes.
        EXPECT_EQ(LexaroFrame::Create(paths[1]), frames[1]);
        // SetValue sends a text event, so the second and third window count as modified. The first
        // stays unchanged and can close without a question.
        for (LexaroFrame* frame : {frames[1], frames[2]})
            frame->GetTranslationField()->SetValue("y");
        for (LexaroFrame* frame : frames)
            waitforchecks(frame);
        MessageRecorder messages;
        // The windows are closed in turn. The first goes silently, the second asks and gets
        // Cancel, and that stops the rest: one message, two windows left, and the main frame stays
        // open.
        messages.answers = {wxID_CANCEL};
        g_frame->Close();
        settle();
        EXPECT_FALSE(CmnParentFrame::m_frameWasClosed);
        EXPECT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(LexaroFrame::ms_instances, (std::vector<LexaroFrame*>{frames[1], frames[2]}));
        // Both remaining windows are modified, so two answers are needed for closealllexaroframes
        // to get through and return true.
        messages.answers = {wxID_NO, wxID_NO};
        EXPECT_TRUE(LexaroFrame::closealllexaroframes());
        settle();
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
    });
}

TEST(EditorWindow, TheMainFramesRunCommandOpensAnEmptyWindowThatStoresItsPlace) {
    ConfigFolder folder;
    runapplication({}, [&] {
        choose(7500);
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        LexaroFrame* frame = LexaroFrame::ms_instances[0];
        EXPECT_EQ(frame->GetTitle(), "Lexaro");
        // Without a catalog there is nothing to save, to jump to or to translate, so these
        // commands start disabled.
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(wxID_SAVE));
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(19999 + 1));
        EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(XRCID("menu_auto_translate")));
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabelText(4), "Bookmarks");
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabelText(6), "Window");
        // The client size is set because that is what is stored: the keys must read exactly 700
        // and 500, without the window's decorations.
        frame->SetClientSize(700, 500);
        frame->Close();
        settle();
    });
    EXPECT_EQ(storedkey(folder, "lexaro/frame_w"), "700");
    EXPECT_EQ(storedkey(folder, "lexaro/frame_h"), "500");
    EXPECT_EQ(storedkey(folder, "lexaro/frame_maximized"), "0");
}

TEST(EditorWindow, AFullScreenWindowLeavesItsStoredPlaceAsItWas) {
    ConfigFolder folder;
    folder.Store("[lexaro]\nframe_w=640\nframe_h=480\nframe_maximized=1\n");
    runapplication({}, [&] {
        choose(7500);
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        LexaroFrame* frame = LexaroFrame::ms_instances[0];
        // The window is closed while it covers the screen. Storing its size then would replace 640
        // by 480 with that of the screen and lose the maximised state, so the three keys must keep
        // their values.
        command(frame, "menu_fullscreen", true);
        EXPECT_TRUE(frame->IsFullScreen());
        frame->Close();
        settle();
    });
    EXPECT_EQ(storedkey(folder, "lexaro/frame_w"), "640");
    EXPECT_EQ(storedkey(folder, "lexaro/frame_h"), "480");
    EXPECT_EQ(storedkey(folder, "lexaro/frame_maximized"), "1");
}

// Switches the window's full-screen view on and off again by the ways a user has: the toolbar's
// button, Escape and F11, or the button alone; a window in the view keeps its menus, toolbar and
// status line on the screen.
void leavefullscreen(LexaroFrame* frame, bool keys) {
    const int id = XRCID("menu_fullscreen");
    wxToolBar* tools = frame->GetToolBar();
    const wxSize screen = wxDisplay(0u).GetGeometry().GetSize();
    // Compares the real size of the window with the screen, apart from what IsFullScreen reports,
    // so that a window which merely believes to be in the view is noticed.
    const auto covers = [frame, screen] { return frame->GetSize() == screen; };
    const auto shown = [&](bool full) {
        // A window manager resizes the window some time after the request. The wait ends at the
        // expected state or when its limit is reached, and the checks after it then report what
        // was not reached.
        runloopuntil([&] { return covers() == full; }, 10);
        settle();
        EXPECT_EQ(covers(), full);
        EXPECT_EQ(frame->IsFullScreen(), full);
        EXPECT_EQ(frame->GetMenuBar()->IsChecked(id), full);
        EXPECT_EQ(tools->GetToolState(id), full);
        EXPECT_TRUE(frame->GetMenuBar()->IsShownOnScreen());
        EXPECT_TRUE(tools->IsShownOnScreen());
        EXPECT_TRUE(frame->GetStatusBar()->IsShownOnScreen());
    };
    // Keys go to the active window, so nothing is pressed before this one is. It must also be
    // smaller than the screen at the start, or covers() could not tell the two states apart.
    runloopuntil([frame] { return frame->IsActive(); }, 10);
    ASSERT_FALSE(covers());
    // The button's place on the screen is worked out at each click, since the toolbar moves when
    // the window enters or leaves the view.
    const auto button = [&] { clickat(toolscreenrect(tools, id)); };
    const struct {
        const char* way;
        std::function<void()> in;
        std::function<void()> out;
    } ways[] = {
        {"the button", button, button},
        {"Escape", button, [] { press(WXK_ESCAPE); }},
        {"F11", [] { press(WXK_F11); }, [] { press(WXK_F11); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        way.in();
        shown(true);
        way.out();
        shown(false);
        // Without `keys` the function ends after the first way, the button, and leaves out the
        // Escape check after the loop too.
        if (!keys)
            return;
    }
    // Outside the full-screen view Escape changes nothing.
    press(WXK_ESCAPE);
    shown(false);
}

// The full-screen view of the editor and of the translation window, empty and with a catalog,
// keeps the menus, the status line and the toolbar, whose button switches it off; Escape and F11
// leave it as well, also in an empty window, whose empty list keeps the keyboard.
TEST_F(UnderAWindowManager, TheFullScreenViewKeepsItsButtonAndEscapeAndF11LeaveIt) {
    // With compile_mo=0 saving makes no MO file, so this test has no part in that step.
    folder.Store("[lexaro]\ncompile_mo=0\n");
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        choose(7500);
        ASSERT_EQ(LexaroFrame::ms_instances.size(), 1u);
        leavefullscreen(LexaroFrame::ms_instances[0], true);
        // The keys that move through the list find no row to select.
        for (const int key : {WXK_PAGEUP, WXK_PAGEDOWN, WXK_UP, WXK_DOWN})
            press(key, wxMOD_CONTROL);
        EXPECT_EQ(LexaroFrame::ms_instances[0]->GetList()->GetSelectedItemCount(), 0);
        LexaroFrame::ms_instances[0]->ReadCatalog(path);
        // The second round starts with the keyboard in the list of a loaded catalog, so Escape and
        // F11 have to work from there as they did in the empty window.
        LexaroFrame::ms_instances[0]->GetList()->SetFocus();
        leavefullscreen(LexaroFrame::ms_instances[0], true);
        LexaroFrame::ms_instances[0]->Close();
        settle();
        choose(7501);
        TranslationFrame* translation = lexarotool()->Translator().GetTranslationFrame();
        ASSERT_TRUE(translation);
        leavefullscreen(translation, true);
        translation->doopenlexarofile(path);
        leavefullscreen(translation, true);
        translation->Close();
        settle();
    });
}

// A window of the translation tool as the user opens it, with the keys of its stored place and
// client size; a dialog in the size of its texts stores no size.
struct ToolWindow {
    // The order of `keys` is also the index that Damage::key uses. A null key means that the
    // window does not store that value, and the rounds that would damage it are skipped. `open`
    // returns null when the window did not appear.
    const char* name;
    std::array<const char*, 4> keys; // x, y, w, h
    wxSize smallest;
    std::function<wxTopLevelWindow*()> open;
};

// A damaged place or size of the editor, the translation window, the catalogs manager, the find
// window or the source file viewer: each opens on the screen at least of its smallest size, and
// the place it was given is written back.
TEST(EditorWindow, TheToolsWindowsOpenOnTheScreenAtLeastOfTheirSmallestSize) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    folder.Write("main.c", "int main() {}\n");
    runapplication({}, [&] {
        const std::array<const char*, 4> editorKeys{"lexaro/frame_x", "lexaro/frame_y",
                                                    "lexaro/frame_w", "lexaro/frame_h"};
        const std::vector<ToolWindow> windows{
            {"editor", editorKeys, smallestEditorSize,
             [] {
                 choose(7500);
                 return LexaroFrame::ms_instances.empty() ? nullptr
                                                          : LexaroFrame::ms_instances.back();
             }},
            {"translation window", editorKeys, smallestEditorSize,
             [] {
                 choose(7501);
                 return lexarotool()->Translator().GetTranslationFrame();
             }},
            {"manager",
             {"lexaro/manager_x", "lexaro/manager_y", "lexaro/manager_w", "lexaro/manager_h"},
             smallestManagerSize,
             [] { return ManagerFrame::Create(); }},
            {"find window",
             {"lexaro/find_pos_x", "lexaro/find_pos_y", nullptr, nullptr},
             {0, 0},
             [&path] {
                 // The editor behind the find window stays open between the rounds: Create returns
                 // the window that already has this catalog, and the loop closes just the find
                 // window.
                 command(LexaroFrame::Create(path), "menu_find");
                 return FindFrame::Of(LexaroFrame::ms_instances.back());
             }},
            {"file viewer",
             {"lexaro/fileviewer/frame_x", "lexaro/fileviewer/frame_y", "lexaro/fileviewer/frame_w",
              "lexaro/fileviewer/frame_h"},
             smallestViewerSize,
             [&folder] {
                 auto* viewer =
                     new FileViewer(g_frame, folder.Path(""), wxArrayString(1, "main.c:1"), 0);
                 viewer->Show();
                 return viewer;
             }}};
        struct Damage {
            int key;
            long value;
        };
        // Eleven damages, one value at a time: positions off either side, sizes of zero, below
        // zero and far too large, and -1 for x. The find window has no size keys and takes six of
        // them, so 4 * 11 + 6 = 50 windows are opened.
        const Damage damages[] = {{0, 5000},   {1, 5000},   {0, -5000}, {1, -5000},
                                  {0, 100000}, {2, 0},      {3, 0},     {3, -1},
                                  {2, 100000}, {3, 100000}, {0, -1}};
        const wxRect screen = wxDisplay(0u).GetClientArea();
        wxConfigBase& config = *wxConfigBase::Get();
        // For a size that is not stored the size on the screen stands in, so the same rectangle
        // test serves the find window.
        const auto stored = [&config](const char* key, int otherwise) {
            return key ? int(config.ReadLong(key, 0)) : otherwise;
        };
        for (const ToolWindow& window : windows)
            for (const Damage& damage : damages) {
                if (!window.keys[damage.key])
                    continue;
                SCOPED_TRACE(wxString::Format("%s %s=%ld", window.name, window.keys[damage.key],
                                              damage.value)
                                 .ToStdString());
                // One value is damaged in each round. The others are those the window wrote when
                // it last closed, so every round also starts from a place written back before.
                config.Write(window.keys[damage.key], damage.value);
                wxTopLevelWindow* opened = window.open();
                ASSERT_NE(opened, nullptr);
                settle();
                const wxRect shown = opened->GetRect();
                EXPECT_TRUE(screen.Contains(shown))
                    << shown.x << " " << shown.y << " " << shown.width << " " << shown.height;
                EXPECT_GE(opened->GetClientSize().x, window.smallest.x);
                EXPECT_GE(opened->GetClientSize().y, window.smallest.y);
                opened->Close();
                settle();
                // The stored place must be good in itself and not merely be corrected at each
                // opening: it has to lie on the screen and reach the smallest size as well.
                const wxRect written(stored(window.keys[0], 0), stored(window.keys[1], 0),
                                     stored(window.keys[2], shown.width),
                                     stored(window.keys[3], shown.height));
                EXPECT_TRUE(screen.Contains(written)) << written.x << " " << written.y << " "
                                                      << written.width << " " << written.height;
                EXPECT_GE(written.width, window.smallest.x);
                EXPECT_GE(written.height, window.smallest.y);
            }
    });
}

// The find window opens where it was stored, at the left or top edge of the screen too: only -1
// leaves a coordinate to the system.
TEST(EditorWindow, TheFindWindowOpensAtItsStoredPlaceAtTheEdgesToo) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        wxConfigBase& config = *wxConfigBase::Get();
        // Zero is a valid coordinate. Code that took 0 for "not stored" would fail in one of the
        // three places: at the left edge, at the top edge or in the corner.
        for (const wxPoint stored : {wxPoint(0, 100), wxPoint(100, 0), wxPoint(0, 0)}) {
            SCOPED_TRACE(testing::PrintToString(stored));
            config.Write("lexaro/find_pos_x", stored.x);
            config.Write("lexaro/find_pos_y", stored.y);
            LexaroFrame* frame = LexaroFrame::Create(path);
            ASSERT_TRUE(frame);
            command(frame, "menu_find");
            FindFrame* find = FindFrame::Of(frame);
            ASSERT_TRUE(find);
            settle();
            EXPECT_EQ(find->GetPosition(), stored);
            find->Close();
            settle();
            // The default -1 is none of the stored values, so a key that was not written back
            // fails here too.
            EXPECT_EQ(config.ReadLong("lexaro/find_pos_x", -1), stored.x);
            EXPECT_EQ(config.ReadLong("lexaro/find_pos_y", -1), stored.y);
            frame->Close();
            settle();
        }
    });
}

// The list is a direct child of the splitter. If the layout put another window in between, the
// cast would give null.
wxSplitterWindow* listandfields(const LexaroFrame& frame) {
    return dynamic_cast<wxSplitterWindow*>(frame.GetList()->GetParent());
}

// The list shows its heading and some rows, and the translation field some lines.
void expectroom(const LexaroFrame& frame) {
    EXPECT_GE(frame.GetList()->GetCountPerPage(), 3);
    const wxTextCtrl* field = frame.GetTranslationField();
    EXPECT_GE(field->GetSize().y, 2 * field->GetCharHeight());
}

// Drags the sash between the list and the fields to the height `y` of the splitter.
void dragsash(wxSplitterWindow* splitter, int y) {
    const int x = splitter->GetClientSize().x / 2;
    wxUIActionSimulator input;
    // The pointer goes to the middle of the sash, its position plus half its thickness, so that
    // the press grabs the sash and not a neighbouring pane. Press, move and release are delivered
    // one by one, because the splitter has to see the press before the movement to start a drag.
    input.MouseMove(splitter->ClientToScreen(
        wxPoint(x, splitter->GetSashPosition() + splitter->GetSashSize() / 2)));
    input.MouseDown();
    deliverinput();
    input.MouseMove(splitter->ClientToScreen(wxPoint(x, y)));
    deliverinput();
    input.MouseUp();
    deliverinput();
    settle();
}

// A stored sash between the list and the fields that would leave either without room: the list
// keeps its heading and some rows, in which the keys move, and the fields some lines; so also in
// a window made small and with the sash dragged to either end. The sash is written back so.
TEST(EditorWindow, TheListAndTheFieldsKeepTheirRoomWhereverTheSashIsStored) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        wxConfigBase& config = *wxConfigBase::Get();
        // 7 and 0 leave the list no room, -5000 is negative, and the last two are the limits of a
        // 32-bit integer, where careless arithmetic on the position would overflow.
        for (const long stored : {7L, 0L, -5000L, 2147483647L, -2147483648L}) {
            SCOPED_TRACE(stored);
            config.Write("lexaro/splitter", stored);
            LexaroFrame* frame = LexaroFrame::Create(path);
            ASSERT_TRUE(frame);
            settle();
            // An impossible position is corrected in the configuration as soon as the window is
            // open, not just on closing. The default is the bad value itself, so a missing key
            // does not pass.
            EXPECT_NE(config.ReadLong("lexaro/splitter", stored), stored);
            expectroom(*frame);
            pointat(frame->GetList());
            frame->GetList()->SetFocus();
            press(WXK_DOWN);
            press(WXK_PAGEDOWN);
            EXPECT_GT(frame->GetList()->GetFirstSelected(), 0);
            wxSplitterWindow* splitter = listandfields(*frame);
            // Dragging and shrinking do not depend on what was stored, so one round is enough for
            // them. The sash is read after this block because closing must store where it stands
            // then.
            if (stored == 7) {
                dragsash(splitter, 0);
                expectroom(*frame);
                dragsash(splitter, splitter->GetClientSize().y);
                expectroom(*frame);
                // Asks for far less than the smallest editor size. The window must refuse to go
                // below that size, and list and fields must both keep their room in it.
                frame->SetClientSize(100, 100);
                settle();
                EXPECT_GE(frame->GetClientSize().x, smallestEditorSize.x);
                EXPECT_GE(frame->GetClientSize().y, smallestEditorSize.y);
                expectroom(*frame);
            }
            const int shown = splitter->GetSashPosition();
            frame->Close();
            settle();
            EXPECT_EQ(config.ReadLong("lexaro/splitter", 0), shown);
        }
    });
}

// Without stored settings the editor opens in its default window with the sash at its default
// height, so that the translation field shows several lines; a stored sash that fits the window
// is shown where it was stored, and neither is written back before the window closes.
void sashwhereitwasstored(const wxString& path) {
    wxConfigBase& config = *wxConfigBase::Get();
    struct Case {
        long stored; // 0: none stored
        int shown;
    };
    for (const Case& layout : {Case{0, 330}, Case{180, 180}, Case{420, 420}}) {
        SCOPED_TRACE(layout.stored);
        // The close of the round before has written the key, so it is removed first. With 0 the
        // key stays absent and the default position of 330 is expected.
        config.DeleteEntry("lexaro/splitter");
        if (layout.stored)
            config.Write("lexaro/splitter", layout.stored);
        LexaroFrame* frame = LexaroFrame::Create(path);
        ASSERT_TRUE(frame);
        settle();
        EXPECT_EQ(frame->GetClientSize(), wxSize(780, 570));
        wxSplitterWindow* splitter = listandfields(*frame);
        EXPECT_EQ(splitter->GetSashPosition(), layout.shown);
        // ReadLong gives 0 for an absent key, which matches the 0 that means "none stored" in the
        // table. Closing then writes the position shown, so the first round ends with 330 in the
        // file.
        EXPECT_EQ(config.ReadLong("lexaro/splitter", 0), layout.stored);
        expectroom(*frame);
        const wxTextCtrl* field = frame->GetTranslationField();
        // Checked for the default layout alone. With the sash at 420 in a client area 570 high, at
        // most 150 pixels remain for the fields, and expectroom's two lines are what is asked
        // there.
        if (!layout.stored) {
            EXPECT_GE(field->GetSize().y, 5 * field->GetCharHeight());
        }
        frame->Close();
        settle();
        EXPECT_EQ(config.ReadLong("lexaro/splitter", 0), layout.shown);
    }
}

TEST(EditorWindow, TheSashStandsWhereItWasStoredWhereverItFits) {
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] { sashwhereitwasstored(path); });
}

// Under a window manager, which tells the window its decorations only once it is shown; a window
// opened maximised shows the sash where it was stored in the maximised window.
TEST(EditorWindow, TheSashStandsWhereItWasStoredUnderOpenbox) {
    // The window manager must run before the application opens a window, and it outlives the
    // application because it is declared first.
    WindowManager manager;
    if (!manager.Running())
        GTEST_SKIP() << "openbox is not installed";
    ConfigFolder folder;
    const wxString path = copyfixture(folder, "editor.po");
    runapplication({}, [&] {
        sashwhereitwasstored(path);
        wxConfigBase& config = *wxConfigBase::Get();
        // Set after the first part, which expects the default client size of 780 by 570 and would
        // fail in a maximised window.
        config.Write("lexaro/frame_maximized", 1);
        // More than the default window leaves the list: the maximised window has the room.
        config.Write("lexaro/splitter", 676);
        LexaroFrame* frame = LexaroFrame::Create(path);
        ASSERT_TRUE(frame);
        // The maximised state and the new size can arrive at different times, so the wait asks for
        // both before the sash is read.
        runloopuntil([frame] { return frame->IsMaximized() && frame->GetClientSize().y > 800; });
        settle();
        EXPECT_TRUE(frame->IsMaximized());
        EXPECT_EQ(listandfields(*frame)->GetSashPosition(), 676);
        EXPECT_EQ(config.ReadLong("lexaro/splitter", 0), 676);
        frame->Close();
        settle();
        EXPECT_EQ(config.ReadLong("lexaro/splitter", 0), 676);
    });
}

TEST(EditorWindow, AMenuResourceThatFailsToLoadOpensNoWindowAndKeepsTheProgram) {
    ConfigFolder folder;
    runapplication({}, [&] {
        // The compiled-in resources are files in wxWidgets' memory file system. Taking the menus
        // out before the first editor window is created makes the loading of its menu bar fail.
        // They are not put back, which is harmless as the process ends with this test.
        wxMemoryFSHandler::RemoveFile("XRC_resource/lexaroresources.cpp$menus.xrc");
        const catalogtesting::LoggedLines log;
        EXPECT_EQ(LexaroFrame::Create(""), nullptr);
        settle();
        const std::vector<wxString> errors = log.errors();
        // The message is searched for among the logged errors, because wxWidgets may log its own
        // about the missing resource beside it.
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            "Cannot load main menu from resource, something must have went "
                            "terribly wrong."),
                  errors.end())
            << testing::PrintToString(errors);
        // The failed window must not stay behind in the list of instances, where closing the
        // program would come upon it, and the main frame must go on as before.
        EXPECT_TRUE(LexaroFrame::ms_instances.empty());
        EXPECT_FALSE(CmnParentFrame::m_frameWasClosed);
        EXPECT_TRUE(g_frame->IsShown());
    });
}

} // namespace

#include "tests/translation/editor/toolmain.h"
