// The PDF settings windows under Xvfb: the settings dialog of an export and the window of the
// default settings, opened from the menus, changed by keyboard, and the files they lead to read
// back with poppler's tools and QPDF. Every test starts the whole application.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <deque>
#include <functional>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/pdfsettings/pdfdefaultsframe.h"
#include "cmn/gui/pdfsettings/pdfformatdialog.h"
#include "cmn/gui/tools/numberentry.h"
#include "tests/gui/apprunner.h"
#include "tests/gui/controlevents.h"
#include "tests/gui/keyboard.h"
#include "tests/gui/outsideclipboard.h"
#include "tests/gui/screengrab.h"
#include "tests/gui/uiactions.h"
#include "tests/shownmessage.h"
#include "tests/toolrun.h"
#include "vrt/gui/app/mainframe.h"
#include "vrt/gui/app/tipsapp.h"
#include "vrt/gui/document/tipsdoc.h"

namespace {

using DialogScript = std::function<void(PdfFormatDialog&)>;

// Answers the dialogs of an export: the file dialog with the path and file type, every message
// box with OK (recording it), and each settings dialog with the next script, run inside its
// modal loop while it is on the screen; a script ends its dialog.
class ExportAnswers : public wxModalDialogHook {
public:
    // Registering hooks the object into wxWidgets, which from then on calls Enter() before a modal
    // dialog opens. The object must therefore be made before the menu command that opens the
    // dialogs, and live until that command is done.
    ExportAnswers(const wxString& path, int fileType) : m_path(path), m_fileType(fileType) {
        Register();
    }
    // Takes the hook out again, so a dialog opened after the test's scope no longer reaches an
    // object that is gone.
    ~ExportAnswers() override { Unregister(); }

    // In the order shown, so back() is the latest message; captions has the same order and length.
    std::vector<wxString> messages;
    std::vector<wxString> captions; // of the messages
    // Used from the front, one for each settings dialog. When none is left, a further dialog is
    // ended with -1, so an unexpected retry shows in dialogsShown and does not wait for input.
    std::deque<DialogScript> scripts;
    // Counts the settings dialogs alone, not the file dialog or message boxes, and includes the
    // one at which the frame closes.
    int dialogsShown = 0;
    // The settings dialog at which the main frame closes, as the desktop's session ends.
    int closeAtDialog = 0;

protected:
    // The value returned decides what happens: wxID_NONE lets the dialog open as usual, any other
    // value becomes the result of ShowModal() without the dialog being shown by it.
    int Enter(wxDialog* dialog) override {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
            return ChooseFile(*files);
        if (auto* settings = dynamic_cast<PdfFormatDialog*>(dialog)) {
            // Counted before it is compared, so the first dialog is number 1 and the default 0 of
            // closeAtDialog matches none.
            if (++dialogsShown == closeAtDialog) {
                // Forced, so the close cannot be vetoed. The dialog then does not open, and its
                // caller gets -1 as from a dialog that was ended without ok.
                g_frame_cmn->Close(true);
                return -1;
            }
            // A copy, not a reference: pop_front() destroys the stored function before the lambda
            // below runs it.
            DialogScript script = scripts.empty()
                                      ? DialogScript([](PdfFormatDialog& d) { d.EndModal(-1); })
                                      : scripts.front();
            if (!scripts.empty())
                scripts.pop_front();
            // The lambda holds the script by value as well, so it does not depend on the queue,
            // which may change while the dialog is open.
            return m_onScreen.Run(*settings, [settings, script] {
                settle();
                script(*settings);
            });
        }
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            messages.push_back(message->GetMessage());
            captions.push_back(message->GetCaption());
            // Answered without being shown; the text was recorded first, so a test can check it
            // even though nothing appeared.
            return wxID_OK;
        }
        // Dialogs of other kinds open normally and need an answer from elsewhere.
        return wxID_NONE;
    }
    // Tells the helper that a dialog has ended, also for dialogs that Enter() let through.
    void Exit(wxDialog* dialog) override { m_onScreen.Ended(dialog); }

private:
    int ChooseFile(wxFileDialog& dialog) {
        // The file type is set before the path is answered, since the type decides how the export
        // goes on.
        dialog.SetFilterIndex(m_fileType);
        return m_onScreen.File(dialog, m_path);
    }

    wxString m_path;
    // Index of the filter in the file dialog. In these tests 0 leads to the settings dialog and 1
    // exports with the default settings without showing it.
    int m_fileType;
    OnScreenAnswers m_onScreen;
};

// Gives null when there is no current document or it is of another class, so callers assert on the
// result before they use it.
TipsDocument* openexample() {
    EXPECT_TRUE(manager()->OpenExample());
    return dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
}

// Runs the program on a fresh configuration with the example document open; the body gets the
// document and a path for an export in the configuration's folder.
void withexample(const char* name, const std::function<void(TipsDocument*, const wxString&)>& body,
                 const std::vector<std::string>& args = {}) {
    // Declared outside the run, so the folder is still there when the program ends and writes its
    // configuration.
    ConfigFolder folder;
    // Most tests pass a name without extension and look for target + ".pdf" afterwards.
    const wxString target = folder.Path(name);
    runapplication(args, [&] {
        TipsDocument* doc = openexample();
        // A failed ASSERT leaves just this lambda: the body is skipped, and the application still
        // ends in the normal way.
        ASSERT_NE(doc, nullptr);
        body(doc, target);
    });
}

// Settings on which the example's tickets do not fit: A5 landscape, the largest font and margins.
void keeptoosmallsettings(TipsDocument* doc) {
    // A reference, so the changes below reach the document itself.
    PDFFORMAT& format = doc->pdfFormat;
    format.uiPaperSize = 3;
    format.bLandscape = 1;
    format.uiFontStep = 0;
    // Margins are kept in points: 90 points are 31.75 mm, the 31.8 that the margin page names as
    // its upper limit. On A5 landscape, about 595 x 420 points, two such margins leave about 415 x
    // 240.
    for (double& margin : format.adMargins)
        margin = 90.0;
    // Marks the settings as the document's own, which defaults applied later do not replace.
    doc->bKeepPdfFormat = true;
}

// Returns the output alone, without the exit code. When the tool cannot open the file, the caller
// notices because the expected text is missing.
std::string pdfinfo(const wxString& file, const std::string& password = "") {
    std::vector<std::string> args{"pdfinfo"};
    // The option is left out for an empty password; -upw gives the user password, the one needed
    // to open the file.
    if (!password.empty())
        args.insert(args.end(), {"-upw", password});
    args.push_back(file.utf8_string());
    return runtool(args).output;
}

// Finds the nth choice with this id among the direct children, counted from 0, or null when there
// are fewer. It is needed because several choices share an id: on the paper page, 0 is the paper
// size and 1 the orientation.
wxChoice* choiceof(wxWindow* window, int id, int nth = 0) {
    // The count goes down only at a child that has both the id and the class, since && stops
    // earlier. With nth = 1 the first match compares 1 with 0 and lowers it, and the second match
    // is returned.
    for (wxWindow* child : window->GetChildren())
        if (child->GetId() == id && dynamic_cast<wxChoice*>(child) && nth-- == 0)
            return static_cast<wxChoice*>(child);
    return nullptr;
}

// Keeps the order of the window's child list, because tests pick boxes by position. Hidden boxes
// are included, as the pages share one parent window; callers that need visible ones check
// IsShown().
std::vector<wxCheckBox*> boxesof(wxWindow* window, int id) {
    std::vector<wxCheckBox*> boxes;
    for (wxWindow* child : window->GetChildren())
        if (child->GetId() == id)
            if (auto* box = dynamic_cast<wxCheckBox*>(child))
                boxes.push_back(box);
    return boxes;
}

// The labels of the static texts of a window that are shown.
bool showstext(wxWindow* window, const wxString& text) {
    // Hidden labels are skipped because those of the other pages are children of the same window;
    // the text must match completely.
    for (wxWindow* child : window->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->IsShown())
            if (label->GetLabel() == text)
                return true;
    return false;
}

// Gives the first visible label with this beginning, or null. Tests use it for texts whose end
// varies, and may keep the pointer to see how the same label changes later.
wxStaticText* shownlabelstarting(wxWindow* window, const wxString& start) {
    for (wxWindow* child : window->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->IsShown())
            if (label->GetLabel().StartsWith(start))
                return label;
    return nullptr;
}

// Goes through the choice control as a user would, so a page with an invalid entry can refuse to
// be left. A test of such a refusal must ask PageShown() afterwards.
void choosepage(PdfFormatEditor& editor, int page) {
    select(editor.GetPageChoice(), page);
}

// The margin is the index into adMargins; 0 is the one that messages call "Space to Top".
wxTextCtrl* margintext(PdfFormatEditor& editor, int margin) {
    return editor.GetMarginEntry(margin)->GetTextCtrl();
}

// Types into a margin field as a user does: focus it, select all, type.
void typemargin(PdfFormatEditor& editor, int margin, const wxString& text) {
    wxTextCtrl* field = margintext(editor, margin);
    field->SetFocus();
    field->SelectAll();
    settle();
    Keyboard keys;
    // Empties the field first, so that the result consists of the typed keys alone, even if the
    // field turns some of them down.
    keys.Key(WXK_DELETE);
    keys.Type(text);
    settle();
}

// Pastes a text copied in another program into a margin field over its text, with Ctrl+V.
void pastemargin(PdfFormatEditor& editor, int margin, const wxString& text) {
    wxTextCtrl* field = margintext(editor, margin);
    field->SetFocus();
    field->SelectAll();
    settle();
    // The field must be empty before the paste, because the wait below takes any text in it as the
    // sign that the paste has arrived.
    Keyboard().Key(WXK_DELETE);
    // Must live until the wait has ended: the text comes from this owner when the field asks for
    // it, not at the moment of the key press.
    OutsideClipboard outside(text.utf8_string());
    // A failure here leaves this helper but not the calling test, whose own check of the field's
    // text then fails too.
    ASSERT_TRUE(outside.Owns());
    press('v', wxMOD_CONTROL);
    runloopuntil([field] { return !field->IsEmpty(); }, 10);
}

// A margin typed or pasted in a unit, as its field shows it in another unit afterwards; or
// refused with the entry's message (nothing shown).
struct MarginText {
    // Index in the units choice: 0 is millimetres, 1 centimetres, 2 inches and 3 points.
    unsigned unit;
    const char* text;
    // True sends the text through the clipboard, which can bring in spaces and letters that typing
    // would not.
    bool pasted;
    unsigned shownUnit;
    // Null means that the text is refused and the unit stays as it was.
    const char* shown;
};

// Drives one dialog through a series of entries. A margin is checked when the page, the unit or
// the dialog is to be left, so the test triggers these actions and then counts the messages.
TEST(PdfSettings, MarginsChangeUnitAndRefuseTooLargeValuesWithTheEntrysMessage) {
    withexample("margins", [](TipsDocument* doc, const wxString& target) {
        // 36 points are half an inch, so the field shows 12.7 in millimetres and 0.50 in inches.
        doc->pdfFormat.adMargins[0] = 36.0;
        doc->pdfFormat.uiUnits = 0;
        ExportAnswers answers(target, 0);
        answers.scripts.push_back([&answers](PdfFormatDialog& dialog) {
            choosepage(dialog, pageMargins);
            EXPECT_EQ(dialog.PageShown(), pageMargins);
            savescreenshot(&dialog, "pdfsettings-margins");
            EXPECT_EQ(margintext(dialog, 0)->GetValue(), "12.7");
            // Letters are not typed; a comma is a decimal separator.
            typemargin(dialog, 0, "1x2,5");
            EXPECT_EQ(margintext(dialog, 0)->GetValue(), "12,5");
            typemargin(dialog, 0, "12.7");
            select(choiceof(&dialog, ID_PDF_UNITS), 2);
            EXPECT_EQ(margintext(dialog, 0)->GetValue(), "0.50");
            // The shown text is rounded, so the value in points may differ slightly after the way
            // through the field.
            EXPECT_NEAR(dialog.Format().adMargins[0], 36.0, 0.1);
            select(choiceof(&dialog, ID_PDF_UNITS), 0);
            // 40 mm is more than 31.8: the page, the unit and ok are refused.
            typemargin(dialog, 0, "40");
            // Each of the three refused actions below (page, unit, ok) must add exactly one
            // message to this count.
            const size_t before = answers.messages.size();
            choosepage(dialog, pageSecurity);
            EXPECT_EQ(dialog.PageShown(), pageMargins);
            // The choice control has to jump back as well, or it would name a page other than the
            // one shown.
            EXPECT_EQ(dialog.GetPageChoice()->GetSelection(), pageMargins);
            select(choiceof(&dialog, ID_PDF_UNITS), 3);
            EXPECT_EQ(dialog.Format().uiUnits, 0u);
            dialog.OnOk();
            // Still modal means that OnOk() did not end the dialog.
            EXPECT_TRUE(dialog.IsModal());
            ASSERT_EQ(answers.messages.size(), before + 3);
            EXPECT_EQ(answers.messages.back(),
                      "Entry of \"Space to Top\" is invalid!\nValid entries are numbers from 0.0 "
                      "to 31.8");
            typemargin(dialog, 0, "31,8");
            // 31.8 mm is the rounded limit and is accepted, although 90 points are 31.75 mm; in
            // inches it reads 1.25.
            select(choiceof(&dialog, ID_PDF_UNITS), 2);
            EXPECT_EQ(margintext(dialog, 0)->GetValue(), "1.25");
            // Every unit rounds once, from the digits typed: 1.005 cm are 1.01 cm, not the 1.00
            // of the double below 1.005. Points are whole: a decimal is rounded, typed as pasted,
            // and the comma, their group mark, is no decimal mark. Hexadecimal text is no number.
            const MarginText margins[] = {
                {1, "1.005", false, 0, "10.1"}, {1, "0,145", false, 0, "1.5"},
                {1, "1.255", false, 0, "12.6"}, {3, "12.5", false, 0, "4.6"},
                {3, "12.5", true, 0, "4.6"},    {3, "12,5", false, 0, nullptr},
                {0, " 1,5 ", true, 1, "0.15"},  {0, "0x10", true, 1, nullptr},
            };
            // In the rows for points, 12.5 becomes 13 points, which are 4.59 mm and show as 4.6;
            // unrounded it would be 4.41 mm and show as 4.4. So the shown text tells whether the
            // rounding took place.
            for (const MarginText& m : margins) {
                SCOPED_TRACE(testing::Message() << m.text << " in unit " << m.unit);
                // Works only if the field holds a valid margin at this moment, which each row must
                // leave behind for the next.
                select(choiceof(&dialog, ID_PDF_UNITS), static_cast<int>(m.unit));
                EXPECT_EQ(dialog.Format().uiUnits, m.unit);
                if (m.pasted)
                    pastemargin(dialog, 0, m.text);
                else
                    typemargin(dialog, 0, m.text);
                // The field keeps the text as entered, with its comma or spaces; it is written
                // anew only by the change of unit below.
                EXPECT_EQ(margintext(dialog, 0)->GetValue(), m.text);
                // Taken after the entry, so only a message caused by the change of unit counts.
                const size_t messages = answers.messages.size();
                select(choiceof(&dialog, ID_PDF_UNITS), static_cast<int>(m.shownUnit));
                if (m.shown) {
                    EXPECT_EQ(answers.messages.size(), messages);
                    EXPECT_EQ(margintext(dialog, 0)->GetValue(), m.shown);
                    continue;
                }
                EXPECT_EQ(dialog.Format().uiUnits, m.unit);
                EXPECT_EQ(answers.messages.size(), messages + 1);
                // Only the beginning is compared, because the upper limit in the message depends
                // on the unit.
                EXPECT_TRUE(answers.messages.back().StartsWith(
                    "Entry of \"Space to Top\" is invalid!\nValid entries are numbers from 0"));
                // Replaces the refused text by a valid one; otherwise the next row could not
                // change the unit.
                typemargin(dialog, 0, "10");
            }
            // Ends without OnOk(), so no file is written and the document does not take the
            // settings as its own.
            dialog.EndModal(-1);
        });
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answers.dialogsShown, 1);
        EXPECT_FALSE(wxFileExists(target + ".pdf"));
        EXPECT_FALSE(doc->bKeepPdfFormat);
    });
}

TEST(PdfSettings, SecurityTextsAndTheRefusedOkWithoutPassword) {
    withexample("secret", [](TipsDocument* doc, const wxString& target) {
        ExportAnswers answers(target, 0);
        answers.scripts.push_back([&answers](PdfFormatDialog& dialog) {
            choosepage(dialog, pageSecurity);
            savescreenshot(&dialog, "pdfsettings-security");
            EXPECT_TRUE(showstext(&dialog, "No Security - All versions of Acrobat"));
            std::vector<wxCheckBox*> permissions = boxesof(&dialog, ID_PDF_PERMISSION);
            ASSERT_EQ(permissions.size(), 4u);
            // With no encryption chosen, one withdrawn permission is enough to change the text
            // from no security to restrictions.
            checkbox(permissions[1], false);
            EXPECT_TRUE(showstext(&dialog, "Document Restrictions - Acrobat 3.0 and later"));
            const char* const texts[] = {"Low (40-bit RC4) - Acrobat 3.0 and later",
                                         "High (128-bit RC4) - Acrobat 5.0 and later",
                                         "High (128-bit AES) - Acrobat 7.0 and later"};
            // Starts at 1 because 0 is "No Encryption", so a method's text stands at method - 1.
            for (int method = 1; method <= 3; ++method) {
                select(choiceof(&dialog, ID_PDF_ENCRYPTION), method);
                EXPECT_TRUE(showstext(&dialog, texts[method - 1]));
                EXPECT_TRUE(dialog.GetPasswordField()->IsEnabled());
            }
            EXPECT_TRUE(showstext(&dialog, "Enter Password:"));
            // Ok without a password: the error, and the dialog stays on the Security page.
            choosepage(dialog, pagePaper);
            // Called from the paper page, so the check below shows that the refusal itself leads
            // back to the Security page.
            dialog.OnOk();
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_EQ(dialog.PageShown(), pageSecurity);
            ASSERT_FALSE(answers.messages.empty());
            EXPECT_EQ(answers.messages.back(),
                      "Please enter a password\nor choose \"No Encryption\"\nfor \"Document Open "
                      "Password\"");
            EXPECT_EQ(answers.captions.back(), "Error");
            // "No Encryption" empties and disables the password.
            dialog.GetPasswordField()->ChangeValue("typed");
            select(choiceof(&dialog, ID_PDF_ENCRYPTION), 0);
            EXPECT_TRUE(dialog.GetPasswordField()->GetValue().empty());
            EXPECT_FALSE(dialog.GetPasswordField()->IsEnabled());
            EXPECT_TRUE(showstext(&dialog, "(Do not ask for password)"));
            dialog.EndModal(-1);
        });
        choose(ID_EXPORT_PDF);
        // The refused ok left its settings in the document, but nothing was written.
        EXPECT_EQ(doc->pdfFormat.uiEncryption, 3u);
        EXPECT_EQ(doc->pdfFormat.abPermissions[1], 0);
        EXPECT_FALSE(doc->bKeepPdfFormat);
        EXPECT_TRUE(doc->strPdfPassword.empty());
        EXPECT_FALSE(wxFileExists(target + ".pdf"));
    });
}

// A password that the encryption cannot take is refused as an empty one is: the message says
// which letters it takes, and the dialog stays open on the Security page with everything as the
// player left it, the password selected; one that it takes then writes the file.
TEST(PdfSettings, ARefusedPasswordKeepsTheDialogAsThePlayerLeftIt) {
    withexample("refused", [](TipsDocument* doc, const wxString& target) {
        ExportAnswers answers(target, 0);
        const wxString refused =
            wxString::FromUTF8("\xD0\x9F\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C");
        answers.scripts.push_back([&answers, &refused](PdfFormatDialog& dialog) {
            // A change on a page that is not in view later: it shows that the refusal resets no
            // other page, and it reaches the file in the end.
            select(choiceof(&dialog, ID_PDF_SIMPLE_CHOICE, 1), 1); // landscape
            choosepage(dialog, pageDescription);
            wxTextCtrl* title = control<wxTextCtrl>(&dialog, ID_PDF_DESCRIPTION);
            title->SetFocus();
            Keyboard keys;
            keys.Type("Round 42");
            choosepage(dialog, pageSecurity);
            select(choiceof(&dialog, ID_PDF_ENCRYPTION), 3);
            dialog.GetPasswordField()->SetFocus();
            // Put in directly, without key events, so the test does not depend on a keyboard that
            // has these letters.
            dialog.GetPasswordField()->WriteText(refused);
            // Return is pressed in the page choice, outside the password field, so the later check
            // of the focus shows that the refusal moved it back.
            dialog.GetPageChoice()->SetFocus();
            keys.Key(WXK_RETURN);
            settle();
            // Without an open dialog the checks below would have nothing to look at, so the script
            // stops here.
            ASSERT_TRUE(dialog.IsModal());
            ASSERT_FALSE(answers.messages.empty());
            EXPECT_EQ(answers.messages.back(),
                      "A password of the PDF can hold only the letters, digits and signs of "
                      "Western European languages.");
            EXPECT_EQ(dialog.PageShown(), pageSecurity);
            EXPECT_EQ(dialog.GetPageChoice()->GetSelection(), pageSecurity);
            EXPECT_EQ(choiceof(&dialog, ID_PDF_ENCRYPTION)->GetSelection(), 3);
            EXPECT_EQ(dialog.GetPasswordField()->GetValue(), refused);
            EXPECT_EQ(dialog.GetPasswordField()->GetStringSelection(), refused);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.GetPasswordField());
            EXPECT_EQ(title->GetValue(), "Round 42");
            EXPECT_EQ(choiceof(&dialog, ID_PDF_SIMPLE_CHOICE, 1)->GetSelection(), 1);
            // Typing replaces the refused password.
            keys.Type("Open sesame 7");
            dialog.GetPageChoice()->SetFocus();
            // This Return ends the dialog, so the script needs no EndModal().
            keys.Key(WXK_RETURN);
        });
        choose(ID_EXPORT_PDF);
        // Still 1: the refusal happened inside the open dialog, and no second one was opened for
        // it.
        EXPECT_EQ(answers.dialogsShown, 1);
        ASSERT_FALSE(answers.messages.empty());
        EXPECT_TRUE(answers.messages.back().Contains("successfully created"))
            << answers.messages.back();
        // The password goes into the file but does not stay in the document.
        EXPECT_TRUE(doc->strPdfPassword.empty());
        const wxString written = target + ".pdf";
        ASSERT_TRUE(wxFileExists(written));
        const std::string path = written.utf8_string();
        // Exit code 0 means that the file opens with this password and that the check found no
        // errors.
        EXPECT_EQ(runtool({"qpdf", "--password=Open sesame 7", "--check", path}).exitCode, 0);
        const std::string info = pdfinfo(written, "Open sesame 7");
        EXPECT_NE(info.find("Title:           Round 42"), std::string::npos) << info;
        // A4 with the longer side as width, so the landscape chosen before the refusal is still in
        // force.
        EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
    });
}

// Running in German, the message names the choice and the field as the dialog shows them.
TEST(PdfSettings, TheRefusedOkWithoutPasswordIsToldInGerman) {
    withexample("secret",
                [](TipsDocument*, const wxString& target) {
                    ExportAnswers answers(target, 0);
                    answers.scripts.push_back([&answers](PdfFormatDialog& dialog) {
                        select(choiceof(&dialog, ID_PDF_ENCRYPTION), 3);
                        dialog.OnOk();
                        ASSERT_FALSE(answers.messages.empty());
                        EXPECT_EQ(
                            answers.messages.back(),
                            wxString::FromUTF8("Bitte geben Sie ein Passwort ein\noder wählen Sie "
                                               "„Keine Verschlüsselung“\nfür „Passwort zum "
                                               "Öffnen des Dokuments“"));
                        dialog.EndModal(-1);
                    });
                    // The language comes from the argument passed with this body, so the same
                    // command now shows German messages.
                    choose(ID_EXPORT_PDF);
                },
                {"-l=de"});
}

// Follows an export from the dialog to the file, where outside tools confirm the encryption, the
// title, and the paper size and orientation.
TEST(PdfSettings, AnAesExportWithItsPasswordAndTheDescriptionReachTheFile) {
    withexample("protected", [](TipsDocument* doc, const wxString& target) {
        // Set before the dialog opens, since the page it starts on depends on this value.
        doc->pdfFormat.uiEncryption = 3;
        doc->bKeepPdfFormat = true;
        ExportAnswers answers(target, 0);
        answers.scripts.push_back([](PdfFormatDialog& dialog) {
            // An encrypting document opens on the Security page with the password focused.
            EXPECT_EQ(dialog.PageShown(), pageSecurity);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.GetPasswordField());
            Keyboard keys;
            keys.Type("Open sesame 7");
            choosepage(dialog, pageDescription);
            savescreenshot(&dialog, "pdfsettings-description");
            // Takes the first description field, the title, as the check of "Title:" in the file
            // confirms.
            for (wxWindow* child : dialog.GetChildren())
                if (child->GetId() == ID_PDF_DESCRIPTION) {
                    child->SetFocus();
                    keys.Type("Round 42");
                    break;
                }
            choosepage(dialog, pagePaper);
            select(choiceof(&dialog, ID_PDF_SIMPLE_CHOICE, 0), 1); // Letter
            select(choiceof(&dialog, ID_PDF_SIMPLE_CHOICE, 1), 1); // landscape
            savescreenshot(&dialog, "pdfsettings-paper");
            dialog.GetPageChoice()->SetFocus();
            keys.Key(WXK_RETURN);
        });
        choose(ID_EXPORT_PDF);
        ASSERT_EQ(answers.dialogsShown, 1);
        const wxString written = target + ".pdf";
        ASSERT_TRUE(wxFileExists(written));
        EXPECT_TRUE(doc->bKeepPdfFormat);
        EXPECT_TRUE(doc->strPdfPassword.empty());
        const std::string path = written.utf8_string();
        EXPECT_EQ(runtool({"qpdf", "--check", path}).exitCode, 2); // no password: refused
        const ToolResult encryption =
            runtool({"qpdf", "--password=Open sesame 7", "--show-encryption", path});
        EXPECT_EQ(encryption.exitCode, 0) << encryption.output;
        // AESv2 is the PDF name of the 128-bit AES method, so the file has AES and not the RC4 of
        // the same key length.
        EXPECT_NE(encryption.output.find("AESv2"), std::string::npos) << encryption.output;
        EXPECT_EQ(runtool({"qpdf", "--password=Open sesame 7", "--check", path}).exitCode, 0);
        const std::string info = pdfinfo(written, "Open sesame 7");
        EXPECT_NE(info.find("Title:           Round 42"), std::string::npos) << info;
        // Letter is 612 x 792 points; the larger number first means landscape.
        EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
        // The password was never written to the log.
        EXPECT_FALSE(logtext().Contains("sesame"));
    });
}

// The three scripts stand for three dialogs of one export command: two are confirmed with settings
// that do not fit, and the third repairs them.
TEST(PdfSettings, SettingsTooLargeForTheTicketsOpenTheDialogAgainUntilTheyFit) {
    withexample("small", [](TipsDocument* doc, const wxString& target) {
        keeptoosmallsettings(doc);
        ExportAnswers answers(target, 0);
        answers.scripts.push_back([](PdfFormatDialog& dialog) { dialog.OnOk(); });
        answers.scripts.push_back([](PdfFormatDialog& dialog) {
            // Ok again without a change: still too small, the dialog comes a third time.
            dialog.OnOk();
        });
        answers.scripts.push_back([](PdfFormatDialog& dialog) {
            // SetDefaults() acts on the page in view, so it is called once for the paper and once
            // more for the margins.
            dialog.SetDefaults(); // page 0 from the application's defaults: A4 portrait
            choosepage(dialog, pageMargins);
            dialog.SetDefaults();
            dialog.OnOk();
        });
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answers.dialogsShown, 3);
        // At least the two refusals and the final success message.
        ASSERT_GE(answers.messages.size(), 3u);
        EXPECT_TRUE(answers.messages.back().Contains("successfully created"))
            << answers.messages.back();
        const std::string info = pdfinfo(target + ".pdf");
        EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    });
}

// The settings of the export's first step ask for encryption, but no dialog gave a password.
TEST(PdfSettings, EncryptingDefaultsWithoutPasswordWriteNothing) {
    // Here the name carries its extension, because the path goes straight to the document without
    // a file dialog to complete it.
    withexample("nothing.pdf", [](TipsDocument* doc, const wxString& target) {
        wxGetApp().defaultPdfFormat.uiEncryption = 1;
        // No ExportAnswers is needed, as this way shows no settings dialog; the message is all
        // there is to record.
        MessageRecorder recorder;
        EXPECT_FALSE(doc->ShowPdfFormatDialog(target, 1));
        EXPECT_EQ(recorder.messages, std::vector<wxString>{"Error, no password is used."});
        EXPECT_FALSE(wxFileExists(target));
        EXPECT_FALSE(doc->bKeepPdfFormat);
        // Set back to no encryption before the program ends, when it writes its default settings.
        wxGetApp().defaultPdfFormat.uiEncryption = 0;
    });
}

// However often the report does not fit, every retry waits in the dialog, and closing the main
// frame there ends the command.
TEST(PdfSettings, TheRetriesEndWhenTheMainFrameCloses) {
    withexample("closed", [](TipsDocument* doc, const wxString& target) {
        keeptoosmallsettings(doc);
        // An unmodified document gives the closing frame no reason to ask about saving.
        doc->Modify(false);
        ExportAnswers answers(target, 0);
        answers.scripts.push_back([](PdfFormatDialog& dialog) { dialog.OnOk(); });
        // The first dialog runs the script and its settings do not fit; the second, opened for the
        // retry, closes the frame.
        answers.closeAtDialog = 2;
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answers.dialogsShown, 2);
        // A static member, so it can still be read when the frame itself has been closed.
        EXPECT_TRUE(CmnParentFrame::m_frameWasClosed);
        EXPECT_FALSE(wxFileExists(target + ".pdf"));
    });
}

// Opens the window by its menu command and returns its panel, or null if no window came up;
// callers assert on that.
PdfDefaultsPanel* opendefaults() {
    EXPECT_TRUE(processcommand(g_frame_cmn, ID_DEFAULT_PDF_OPTIONS));
    settle();
    PdfDefaultsFrame* frame = g_frame_cmn->pPdfDefaultsFrame;
    return frame ? frame->GetPanel() : nullptr;
}

int countof(const wxString& text, const wxString& part) {
    int count = 0;
    // Goes on one character behind each hit, so overlapping hits count too: "aa" is found twice in
    // "aaa". The log texts counted here do not overlap.
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(PdfDefaults, TheFooterPreviewShowsTheChosenDetailsAndWhyThereIsNone) {
    ConfigFolder folder;
    runapplication({}, [] {
        PdfDefaultsPanel* panel = opendefaults();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(g_frame_cmn->pPdfDefaultsFrame->GetTitle(), "+++ Default PDF-File Format +++");
        // Apply is enabled only while the panel differs from the stored defaults, so it starts
        // disabled.
        EXPECT_FALSE(panel->GetApplyButton()->IsEnabled());
        choosepage(*panel, pageFooter);
        select(choiceof(panel, ID_PDF_FOOTER), 1);
        // Path with file name excludes the file name alone, and date with time excludes the date
        // alone. Checking the fuller detail clears the other, as the two checks below show.
        checkbox(control<wxCheckBox>(panel, ID_PDF_FOOTER_DETAIL + footerPathAndFileName), true);
        checkbox(control<wxCheckBox>(panel, ID_PDF_FOOTER_DETAIL + footerDateAndTime), true);
        EXPECT_FALSE(
            control<wxCheckBox>(panel, ID_PDF_FOOTER_DETAIL + footerFileName)->IsChecked());
        EXPECT_FALSE(control<wxCheckBox>(panel, ID_PDF_FOOTER_DETAIL + footerDate)->IsChecked());
        // The pointer stays valid for the checks below, because the same label takes each new
        // preview text.
        wxStaticText* preview = shownlabelstarting(panel, "path/");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetLabel(), "path/filename.vrt (YYYY-MM-DD, HH:MM)");
        EXPECT_TRUE(panel->GetApplyButton()->IsEnabled());
        savescreenshot(g_frame_cmn->pPdfDefaultsFrame, "pdfdefaults-footer");
        select(choiceof(panel, ID_PDF_FOOTER), 0);
        EXPECT_EQ(preview->GetLabel(), "(No Footer)");
        ASSERT_NE(preview->GetToolTip(), nullptr);
        EXPECT_EQ(preview->GetToolTip()->GetTip(),
                  "No footer will be printed\nbecause 'No Footer' is chosen\nor no 'Details for "
                  "Footer' are checked.");
        // The four details have consecutive ids, counted up from ID_PDF_FOOTER_DETAIL.
        for (int detail = 0; detail < 4; ++detail)
            EXPECT_FALSE(control<wxCheckBox>(panel, ID_PDF_FOOTER_DETAIL + detail)->IsEnabled());
        choosepage(*panel, pageContents);
        savescreenshot(g_frame_cmn->pPdfDefaultsFrame, "pdfdefaults-contents");
        for (wxCheckBox* box : boxesof(panel, ID_PDF_SIMPLE_CHECK)) {
            // Boxes on other pages have the same id and the same parent, so only those in view
            // belong to the contents page.
            if (box->IsShown()) {
                EXPECT_TRUE(box->IsEnabled()) << box->GetLabel();
            }
        }
        for (int page : {pagePaper, pageMargins, pageCharacters, pageSecurity, pageDescription}) {
            choosepage(*panel, page);
            savescreenshot(g_frame_cmn->pPdfDefaultsFrame,
                           wxString::Format("pdfdefaults-page%d", page));
        }
    });
}

// Three stages: applied defaults reach a document without own settings, no longer reach it once it
// has some, and are found in the configuration file after the program has ended.
TEST(PdfDefaults, ApplyLogsOnceReachesDocumentsWithoutOwnSettingsAndIsWrittenAtExit) {
    ConfigFolder folder;
    // Filled inside the run and compared after it, when the application object can no longer be
    // asked.
    PDFFORMAT stored;
    runapplication({}, [&stored] {
        TipsDocument* doc = openexample();
        ASSERT_NE(doc, nullptr);
        PdfDefaultsPanel* panel = opendefaults();
        ASSERT_NE(panel, nullptr);
        choosepage(*panel, pagePaper);
        select(choiceof(panel, ID_PDF_SIMPLE_CHOICE, 0), 2); // A3
        pressbutton(panel, ID_PDF_APPLY);
        EXPECT_FALSE(panel->GetApplyButton()->IsEnabled());
        EXPECT_EQ(doc->pdfFormat.uiPaperSize, 2u);
        // The document keeps its own settings once it exported with them.
        doc->bKeepPdfFormat = true;
        choosepage(*panel, pageMargins);
        typemargin(*panel, 2, "20");
        EXPECT_TRUE(panel->GetApplyButton()->IsEnabled());
        // Changes the unit with the typed margin still in the field: 20 mm become 2 cm, which stay
        // 56.69 points.
        select(choiceof(panel, ID_PDF_UNITS), 1);
        pressbutton(panel, ID_PDF_APPLY);
        // Two applies so far, but one entry in the log.
        EXPECT_EQ(countof(logtext(), "Default PDF-File Format changed"), 1);
        EXPECT_NEAR(wxGetApp().defaultPdfFormat.adMargins[2], 56.69, 0.01);
        EXPECT_EQ(wxGetApp().defaultPdfFormat.uiUnits, 1u);
        // The flag set above keeps the second apply away from this document.
        EXPECT_NE(doc->pdfFormat.uiUnits, 1u);
        // "&default" gives the page's factory values; once more changes nothing.
        pressbutton(panel, ID_PDF_DEFAULT);
        EXPECT_TRUE(panel->GetApplyButton()->IsEnabled());
        pressbutton(panel, ID_PDF_APPLY);
        // After the apply, the defaults already equal the factory values of this page, so pressing
        // the button again leaves nothing to apply.
        pressbutton(panel, ID_PDF_DEFAULT);
        EXPECT_FALSE(panel->GetApplyButton()->IsEnabled());
        typemargin(*panel, 3, "2,5");
        Keyboard keys;
        // Return in a margin field confirms the whole window: the entry is stored and the window
        // closes without Apply.
        keys.Key(WXK_RETURN);
        settle();
        // The frame's pointer is reset when the window is gone, so the panel must not be used from
        // here on.
        EXPECT_EQ(g_frame_cmn->pPdfDefaultsFrame, nullptr);
        EXPECT_EQ(countof(logtext(), "Default PDF-File Format changed"), 1);
        stored = wxGetApp().defaultPdfFormat;
        // 2.5 mm times 2.8346 points per mm are about 7.09 points. In centimetres, the unit before
        // the reset, it would be ten times that.
        EXPECT_NEAR(stored.adMargins[3], 2.5 * 2.8346, 0.01); // the factory unit: mm
        // Still A3, because the factory values were taken for the margins page alone.
        EXPECT_EQ(stored.uiPaperSize, 2u);
    });
    // Read only now, since the defaults are written while the program exits.
    wxFileInputStream in(folder.File());
    wxFileConfig config(in);
    PDFFORMAT read;
    readpdfformat(config, &read);
    EXPECT_TRUE(arePDFFORMATsequal(&read, &stored));
    // Compared apart with a tolerance in points, as the margins may lose digits on their way
    // through the file.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(read.adMargins[i], stored.adMargins[i], 0.05);
}

TEST(PdfDefaults, TheWindowStaysWhileCalculatingAndFollowsTheDecimalComma) {
    ConfigFolder folder;
    runapplication({}, [] {
        // Set before the window opens, because the panel takes its values from the defaults when
        // it is made.
        wxGetApp().defaultPdfFormat.adMargins[0] = 36.0;
        PdfDefaultsPanel* panel = opendefaults();
        ASSERT_NE(panel, nullptr);
        choosepage(*panel, pageMargins);
        EXPECT_EQ(margintext(*panel, 0)->GetValue(), "12.7");
        wxGetApp().Shell().bDecimalComma = true;
        // The open window does not notice the changed sign by itself; this call makes it write its
        // numbers again.
        g_frame->RefreshDefaultsWindows(0);
        EXPECT_EQ(margintext(*panel, 0)->GetValue(), "12,7");
        wxGetApp().Shell().bDecimalComma = false;
        g_frame->RefreshDefaultsWindows(0);
        EXPECT_EQ(margintext(*panel, 0)->GetValue(), "12.7");
        // Neutralized stands for a running calculation: a close request is turned down and the
        // window stays.
        g_frame_cmn->Neutralize(true);
        g_frame_cmn->pPdfDefaultsFrame->Close();
        settle();
        EXPECT_NE(g_frame_cmn->pPdfDefaultsFrame, nullptr);
        // Must be lifted before Cancel, which would otherwise be held back like the close above.
        g_frame_cmn->Neutralize(false);
        pressbutton(panel, ID_PDF_CANCEL);
        settle();
        EXPECT_EQ(g_frame_cmn->pPdfDefaultsFrame, nullptr);
    });
}

// The four text fields of the description page of the default settings.
std::vector<wxTextCtrl*> descriptionfields(PdfDefaultsPanel* panel) {
    // In the order of the child list, which matches astrInfo: field 1 edits astrInfo[1] and field
    // 2 edits astrInfo[2].
    std::vector<wxTextCtrl*> fields;
    for (wxWindow* child : panel->GetChildren())
        if (child->GetId() == ID_PDF_DESCRIPTION)
            fields.push_back(dynamic_cast<wxTextCtrl*>(child));
    return fields;
}

size_t utf8bytes(const wxString& text) {
    // The limit of a description is in bytes of UTF-8, where one character can take up to four, so
    // length() of the string would not do.
    return text.utf8_str().length();
}

// A stored description of a megabyte, more than a field of the settings holds, is read as far as
// a field holds it, and so is one pasted into a field; the file written at exit is read again at
// the next start with every value.
TEST(PdfDefaults, AMegabyteDescriptionIsCutAndTheFileIsReadAgainWithEveryValue) {
    ConfigFolder folder;
    wxString description;
    // The running number makes each piece differ, so a text that lost a part in the middle would
    // fail the StartsWith() checks below.
    while (description.length() < 1048166)
        description += wxString::Format("Round of the pools, Bet %zu ", description.length());
    description.Truncate(1048166);
    // Stored before the first start. Games stands before the long line and is read back in the
    // second run, to show that other values survive.
    folder.Store("Games=17\nPdfInfo1=" + description + "\n");
    wxString stored;
    wxString pasted;
    runapplication({}, [&] {
        stored = wxGetApp().defaultPdfFormat.astrInfo[1];
        EXPECT_TRUE(description.StartsWith(stored));
        // The text is plain ASCII, one byte per character, so the cut can fall exactly on the
        // limit.
        EXPECT_EQ(utf8bytes(stored), PDF_INFO_MAX_BYTES);
        PdfDefaultsPanel* panel = opendefaults();
        ASSERT_NE(panel, nullptr);
        choosepage(*panel, pageDescription);
        const std::vector<wxTextCtrl*> fields = descriptionfields(panel);
        ASSERT_EQ(fields.size(), 4u);
        // Compared inside EXPECT_TRUE, so that a failure does not print the two long texts.
        EXPECT_TRUE(fields[1]->GetValue() == stored);
        fields[2]->SetValue(description);
        pasted = fields[2]->GetValue();
        EXPECT_TRUE(description.StartsWith(pasted));
        EXPECT_LE(utf8bytes(pasted), PDF_INFO_MAX_BYTES);
        // With the line above, this allows 0 to 3 bytes below the limit, the room left when a
        // character of up to four bytes no longer fits.
        EXPECT_GT(utf8bytes(pasted), PDF_INFO_MAX_BYTES - 4);
        pressbutton(panel, ID_PDF_APPLY);
        EXPECT_TRUE(wxGetApp().defaultPdfFormat.astrInfo[2] == pasted);
    });
    EXPECT_LT(wxFileName::GetSize(folder.File()), wxULongLong(1 << 20));
    // The second start reads the file that the first one wrote, and the folder is the same for
    // both.
    runapplication({}, [&] {
        EXPECT_EQ(wxGetApp().Calculator().defaults.iMatches, 17);
        EXPECT_TRUE(wxGetApp().defaultPdfFormat.astrInfo[1] == stored);
        EXPECT_TRUE(wxGetApp().defaultPdfFormat.astrInfo[2] == pasted);
        // The log would name the file if reading it had given a problem.
        EXPECT_FALSE(logtext().Contains(folder.File())) << "a note on the file";
    });
}

TEST(PdfDefaults, AnExportWithTheDefaultSettingsTakesThemAgain) {
    withexample("defaults", [](TipsDocument* doc, const wxString& target) {
        doc->bKeepPdfFormat = true;
        // Different from the default below, so the result shows which of the two was used, even
        // though the document is marked as having its own settings.
        doc->pdfFormat.uiPaperSize = 1;
        wxGetApp().defaultPdfFormat.uiPaperSize = 3; // A5
        wxGetApp().defaultPdfFormat.astrInfo[1] = "From the defaults";
        // The file type 1 is the export with the default settings, so no script is needed.
        ExportAnswers answers(target, 1);
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answers.dialogsShown, 0);
        EXPECT_EQ(doc->pdfFormat.uiPaperSize, 3u);
        EXPECT_TRUE(doc->bKeepPdfFormat);
        const std::string info = pdfinfo(target + ".pdf");
        // astrInfo[1] is the subject of the PDF.
        EXPECT_NE(info.find("Subject:         From the defaults"), std::string::npos) << info;
        EXPECT_NE(info.find("419.528 x 595.276 pts"), std::string::npos) << info;
        EXPECT_EQ(runtool({"qpdf", "--check", (target + ".pdf").utf8_string()}).exitCode, 0);
    });
}

// A new document has neither a file name nor a distribution, so the dialog has to take back
// settings that need one of them.
TEST(PdfDefaults, AnUnsavedDocumentShowsItsFileNameAndTheChartsNeedADistribution) {
    ConfigFolder folder;
    const wxString target = folder.Path("unsaved");
    runapplication({}, [target] {
        choose(wxID_NEW);
        auto* doc = dynamic_cast<TipsDocument*>(manager()->GetCurrentDocument());
        ASSERT_NE(doc, nullptr);
        doc->pdfFormat.uiFooter = 1;
        // Asks for the path and not for the file name alone; the dialog must turn this round, as a
        // document without a file has no path.
        doc->pdfFormat.abFooterDetails[footerPathAndFileName] = 1;
        doc->pdfFormat.abFooterDetails[footerFileName] = 0;
        // Switches on all contents, so a box found unchecked below was cleared by the dialog.
        std::fill(doc->pdfFormat.abContent, doc->pdfFormat.abContent + PDF_CONTENTS, 1);
        ExportAnswers answers(target, 0);
        answers.scripts.push_back([](PdfFormatDialog& dialog) {
            choosepage(dialog, pageFooter);
            auto* path = control<wxCheckBox>(&dialog, ID_PDF_FOOTER_DETAIL + footerPathAndFileName);
            EXPECT_FALSE(path->IsEnabled());
            EXPECT_FALSE(path->IsChecked());
            EXPECT_TRUE(
                control<wxCheckBox>(&dialog, ID_PDF_FOOTER_DETAIL + footerFileName)->IsChecked());
            // The document has no file name yet: the preview, like the report, shows the date.
            EXPECT_NE(shownlabelstarting(&dialog, " (" + wxDateTime::Now().FormatISODate()),
                      nullptr);
            savescreenshot(&dialog, "pdfsettings-footer");
            choosepage(dialog, pageContents);
            savescreenshot(&dialog, "pdfsettings-contents");
            std::vector<wxCheckBox*> boxes = boxesof(&dialog, ID_PDF_SIMPLE_CHECK);
            // Other check boxes use the same id and come earlier, so the contents are the last
            // PDF_CONTENTS boxes of the list.
            std::vector<wxCheckBox*> contents(boxes.end() - PDF_CONTENTS, boxes.end());
            // The positions of the contents that need a distribution; 3, checked below, stays
            // available without one.
            for (int k : {1, 5, 7, 9, 11}) {
                EXPECT_FALSE(contents[k]->IsEnabled()) << k;
                EXPECT_FALSE(contents[k]->IsChecked()) << k;
            }
            EXPECT_TRUE(contents[3]->IsEnabled());
            EXPECT_TRUE(contents[3]->IsChecked());
            EXPECT_EQ(contents[7]->GetLabel(), "Charts: 1, X and 2");
            dialog.EndModal(-1);
        });
        choose(ID_EXPORT_PDF);
        EXPECT_EQ(answers.dialogsShown, 1);
    });
}

} // namespace

// Supplies wxGetApp() and the creation of the application, but no main(), as the one below starts
// the tests and each test starts the program itself.
wxIMPLEMENT_APP_NO_MAIN(TipsApp);

int main(int argc, char** argv) {
    // Takes the options of GoogleTest out of the arguments. The rest is not handed to the
    // application, which gets its arguments from runapplication().
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
