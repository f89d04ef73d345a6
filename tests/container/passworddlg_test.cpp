// The password dialog, driven through its own fields, buttons and keys while it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "tests/container/testdocument.h"
#include "tests/wxprint.h"

namespace {

using namespace containertest;

// Null when the dialog has no such window or it is no text control. Tests compare with null to
// show that a mode lacks a field; elsewhere the result is used unchecked, so the name must exist
// in that mode.
wxTextCtrl* field(PasswordDialog& dialog, const char* name) {
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
}

// Sends Return through the dialog's key hook; true when the dialog handled it.
bool pressreturn(PasswordDialog& dialog) {
    // The event goes straight to the dialog's handler and not through the keyboard. After a false
    // result nothing presses the default button, so the tests click OK themselves.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(&dialog);
    return dialog.GetEventHandler()->ProcessEvent(key);
}

// SetValue changes the box without sending an event, so the click's event is built by hand. SetInt
// carries the new state for a handler that asks the event and not the box.
void showpassword(PasswordDialog& dialog, bool show) {
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(ID_SHOW_PASSWORD));
    box->SetValue(show);
    wxCommandEvent event(wxEVT_CHECKBOX, ID_SHOW_PASSWORD);
    event.SetEventObject(box);
    event.SetInt(show ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

// The script counts what it did not expect, and TearDown checks that count after every test, so a
// stray dialog fails a test whose own checks all passed.
class PasswordDialogTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(script.unexpected, 0); }

    // Shows the dialog and runs `actions` inside its modal loop; a dialog still open afterwards
    // is cancelled. The dialog's result.
    static int Run(PasswordDialog& dialog, const std::function<void()>& actions) {
        // Queued before ShowModal, because that call blocks; the modal loop then runs the queued
        // function. Capturing by reference works since both objects outlive the loop.
        wxTheApp->CallAfter([&dialog, &actions] {
            actions();
            // A failed ASSERT in the actions only leaves the lambda, so control still gets here.
            // Without the cancel, ShowModal would wait for ever.
            if (dialog.IsModal())
                click(&dialog, wxID_CANCEL);
        });
        return dialog.ShowModal();
    }

    DialogScript script{false}; // answers message boxes, leaves the password dialog to the test
};

// The constructor's second argument chooses encryption, the third whether the password starts out
// readable. Decryption has no second entry field at all, while "plainpassword" exists in it but is
// hidden.
TEST_F(PasswordDialogTest, BuildsTheFieldsOfItsMode) {
    PasswordDialog decryption(nullptr, false, false);
    EXPECT_EQ(decryption.GetTitle(), "Decryption");
    ASSERT_NE(field(decryption, "password"), nullptr);
    EXPECT_TRUE(field(decryption, "password")->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(field(decryption, "password")->IsShown());
    EXPECT_FALSE(field(decryption, "plainpassword")->IsShown());
    EXPECT_EQ(field(decryption, "reenteredpassword"), nullptr);
    EXPECT_NE(wxWindow::FindWindowByLabel("&Enter password", &decryption), nullptr);
    EXPECT_EQ(wxWindow::FindWindowByLabel("&Reenter password", &decryption), nullptr);
    const auto* box = dynamic_cast<wxCheckBox*>(decryption.FindWindow(ID_SHOW_PASSWORD));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), "&Show password");
    EXPECT_FALSE(box->GetValue());

    PasswordDialog encryption(nullptr, true, false);
    EXPECT_EQ(encryption.GetTitle(), "Encryption");
    ASSERT_NE(field(encryption, "reenteredpassword"), nullptr);
    EXPECT_TRUE(field(encryption, "reenteredpassword")->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(field(encryption, "reenteredpassword")->IsShown());
    EXPECT_NE(wxWindow::FindWindowByLabel("&Reenter password", &encryption), nullptr);
}

// Even in encryption mode a readable password hides the second field; it still exists, so field()
// finds it.
TEST_F(PasswordDialogTest, StartsShownWhenTheDocumentSaysSo) {
    PasswordDialog dialog(nullptr, true, true);
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(dialog.FindWindow(ID_SHOW_PASSWORD))->GetValue());
    EXPECT_TRUE(field(dialog, "plainpassword")->IsShown());
    EXPECT_FALSE(field(dialog, "password")->IsShown());
    EXPECT_FALSE(field(dialog, "reenteredpassword")->IsShown());
}

TEST_F(PasswordDialogTest, DecryptionAcceptsOnlyAFilledField) {
    PasswordDialog dialog(nullptr, false, false);
    const int result = Run(dialog, [&dialog] {
        EXPECT_FALSE(pressreturn(dialog)) << "Return goes on to the OK button";
        click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal()) << "an empty password only rings the bell";
        typeinto(&dialog, "password", "x");
        click(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetPassword(), "x");
    EXPECT_FALSE(dialog.GetShowPassword());
}

// The same key does two things: with the second field still empty it moves the focus there, and
// with two equal entries it closes the dialog with OK.
TEST_F(PasswordDialogTest, EncryptionReturnLeadsToTheSecondFieldAndThenAccepts) {
    PasswordDialog dialog(nullptr, true, false);
    const int result = Run(dialog, [&dialog] {
        typeinto(&dialog, "password", "secret");
        EXPECT_TRUE(pressreturn(dialog));
        EXPECT_EQ(wxWindow::FindFocus(), field(dialog, "reenteredpassword"));
        EXPECT_TRUE(dialog.IsModal());
        typeinto(&dialog, "reenteredpassword", "secret");
        EXPECT_TRUE(pressreturn(dialog));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetPassword(), "secret");
}

// Takes OK through four refused states in turn: both empty, only the first filled, only the second
// filled, and both filled but different. Each step builds on the texts and the focus left by the
// one before.
TEST_F(PasswordDialogTest, EncryptionWantsTwoEqualEntries) {
    PasswordDialog dialog(nullptr, true, false);
    const int result = Run(dialog, [this, &dialog] {
        click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal()) << "both empty";

        typeinto(&dialog, "password", "first");
        click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(wxWindow::FindFocus(), field(dialog, "reenteredpassword"))
            << "on to the empty second field";

        // Reverses the previous case: now the first field is empty and the second filled, so the
        // focus has to move back.
        field(dialog, "password")->SetValue("");
        typeinto(&dialog, "reenteredpassword", "second");
        click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(wxWindow::FindFocus(), field(dialog, "password")) << "back to the first";

        field(dialog, "password")->SetValue("first");
        click(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        // Exactly one message also proves that the three earlier refusals opened no box. The
        // ASSERT protects the indexing below.
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text,
                  "The passwords do not match.\nPlease enter the same password in both fields.");
        EXPECT_EQ(script.messages[0].caption, "Error");
        EXPECT_EQ(field(dialog, "password")->GetValue(), "first") << "both texts stay";
        EXPECT_EQ(field(dialog, "reenteredpassword")->GetValue(), "second");
    });
    // No click was accepted, so the dialog was still open and Run cancelled it.
    EXPECT_EQ(result, wxID_CANCEL);
}

// A readable password needs no second entry, so "abc" typed once is accepted although the dialog
// is in encryption mode.
TEST_F(PasswordDialogTest, ShowingThePasswordNeedsItOnlyOnce) {
    PasswordDialog dialog(nullptr, true, false);
    const int result = Run(dialog, [&dialog] {
        showpassword(dialog, true);
        EXPECT_FALSE(field(dialog, "reenteredpassword")->IsShown());
        EXPECT_FALSE(wxWindow::FindWindowByLabel("&Reenter password", &dialog)->IsShown());
        EXPECT_FALSE(field(dialog, "password")->IsShown());
        EXPECT_TRUE(field(dialog, "plainpassword")->IsShown());
        EXPECT_EQ(wxWindow::FindFocus(), field(dialog, "plainpassword"));
        // In this mode the hook takes Return while the password is masked; with one readable field
        // it lets the key pass, as in decryption.
        EXPECT_FALSE(pressreturn(dialog)) << "Return goes on to the OK button";
        typeinto(&dialog, "plainpassword", "abc");
        click(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetPassword(), "abc");
    EXPECT_TRUE(dialog.GetShowPassword());
}

// Each switch copies the text into the field that becomes visible: "abc" goes from masked to
// plain, and the longer "abcd" comes back. Switching back also brings the second field into view
// again.
TEST_F(PasswordDialogTest, TheTextFollowsBetweenMaskedAndPlain) {
    PasswordDialog dialog(nullptr, true, false);
    Run(dialog, [&dialog] {
        typeinto(&dialog, "password", "abc");
        showpassword(dialog, true);
        EXPECT_EQ(field(dialog, "plainpassword")->GetValue(), "abc");
        typeinto(&dialog, "plainpassword", "abcd");
        showpassword(dialog, false);
        EXPECT_EQ(field(dialog, "password")->GetValue(), "abcd");
        EXPECT_TRUE(field(dialog, "reenteredpassword")->IsShown());
        EXPECT_EQ(wxWindow::FindFocus(), field(dialog, "password"));
    });
    // Nothing clicked OK, so Run cancelled the dialog; GetPassword still returns the text last
    // entered.
    EXPECT_EQ(dialog.GetPassword(), "abcd");
}

// The dialog is never shown, as its fields exist once it is constructed. Each of the three is
// filled with exactly 100 characters, which must fit, and the appended "b" must leave the text
// unchanged.
TEST_F(PasswordDialogTest, AHundredAndFirstCharacterCannotBeTyped) {
    PasswordDialog dialog(nullptr, true, false);
    for (const char* name : {"password", "plainpassword", "reenteredpassword"}) {
        wxTextCtrl* text = field(dialog, name);
        text->SetValue(wxString('a', 100));
        text->AppendText("b");
        EXPECT_EQ(text->GetValue(), wxString('a', 100)) << name;
    }
}

} // namespace
