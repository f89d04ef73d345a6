/*
 * Asks for a document's password in a modal dialog, either once or, for encryption with masked
 * input, twice. The constructor builds every control up front; from then on m_showPassword decides
 * which of two interchangeable text fields is live and whether a second entry counts. Each edit
 * copies the fields into m_password and m_reentered, and the OK button and a handled Return both
 * end in AcceptIfValid, which copies once more, checks and closes. Anything that swaps the fields
 * must set m_showPassword first, because ShownField and UpdateShowPassword choose by it.
 */
#include "cmn/gui/document/passworddlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "cmn/core/cmncontainer.h"
#include "cmn/gui/app/cmnapp.h"

namespace {

constexpr int FIELD_WIDTH = 300;

bool isplainenter(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    return (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && event.GetModifiers() == wxMOD_NONE;
}

bool isplainhelp(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    return (key == WXK_F1 || key == WXK_HELP) && event.GetModifiers() == wxMOD_NONE;
}

wxSizerFlags labelflags() {
    return wxSizerFlags().Border(wxALL, 10);
}

wxSizerFlags fieldflags() {
    return wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 15);
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(PasswordDialog, wxDialog)
    EVT_BUTTON(wxID_OK, PasswordDialog::OnOk)
    EVT_CHECKBOX(ID_SHOW_PASSWORD, PasswordDialog::OnShowPassword)
    EVT_TEXT(wxID_ANY, PasswordDialog::OnText)
    EVT_CHAR_HOOK(PasswordDialog::OnKey)
wxEND_EVENT_TABLE()
    // clang-format on

    PasswordDialog::PasswordDialog(wxWindow* parent, bool encryption, bool showPassword)
    : m_showPassword(showPassword), m_encryption(encryption) {
    // Create reads both mode flags, for the title, the second row and the check box, so they have
    // to be set by the initializers.
    Create(parent);
}

// GetPassword returns a reference to a member that is wiped here, so a caller must copy the
// password before the dialog goes.
PasswordDialog::~PasswordDialog() {
    wipetext(m_password);
    wipetext(m_reentered);
}

void PasswordDialog::Create(wxWindow* parent) {
    wxDialog::Create(parent, wxID_ANY, m_encryption ? _("Encryption") : _("Decryption"));
    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(new wxStaticText(this, wxID_ANY, _("&Enter password")), labelflags());
    CreatePasswordFields();
    if (m_encryption)
        CreateReenterRow();
    m_sizer->AddSpacer(10);
    m_showBox = new wxCheckBox(this, ID_SHOW_PASSWORD, _("&Show password"));
    m_showBox->SetValue(m_showPassword);
    m_sizer->Add(m_showBox, fieldflags());
    m_sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL),
                 wxSizerFlags().Expand().Border(wxALL, 10));
    SetSizer(m_sizer);
    m_sizer->SetSizeHints(this);
    CentreOnParent();
    // This needs the finished sizer. It brings in the plain field if the dialog starts with the
    // password shown; otherwise the plain field is not in the sizer, nothing is replaced, and the
    // masked field just gets the focus.
    UpdateShowPassword();
    SetMaxLength(MAX_PASSWORD_LENGTH);
}

// Both fields share one place: the masked one starts in the sizer, and the shown one takes it.
void PasswordDialog::CreatePasswordFields() {
    const wxSize size(FIELD_WIDTH, -1);
    // The two fields are made one after the other, so the tab order stays the same whichever is
    // shown.
    m_hiddenField = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, size, wxTE_PASSWORD,
                                   wxDefaultValidator, "password");
    m_plainField = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, size, 0,
                                  wxDefaultValidator, "plainpassword");
    m_plainField->Hide();
    m_sizer->Add(m_hiddenField, fieldflags());
}

// Runs in encryption mode only; elsewhere m_reenterField stays null, which the other methods test
// before using the row.
void PasswordDialog::CreateReenterRow() {
    m_reenterLabel = new wxStaticText(this, wxID_ANY, _("&Reenter password"));
    m_sizer->Add(m_reenterLabel, labelflags());
    m_reenterField = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(FIELD_WIDTH, -1),
                                    wxTE_PASSWORD, wxDefaultValidator, "reenteredpassword");
    m_sizer->Add(m_reenterField, fieldflags());
}

void PasswordDialog::SetMaxLength(unsigned long count) {
    m_hiddenField->SetMaxLength(count);
    m_plainField->SetMaxLength(count);
    if (m_reenterField)
        m_reenterField->SetMaxLength(count);
}

wxTextCtrl* PasswordDialog::ShownField() const {
    return m_showPassword ? m_plainField : m_hiddenField;
}

void PasswordDialog::UpdateShowPassword() {
    wxTextCtrl* shown = ShownField();
    wxTextCtrl* other = m_showPassword ? m_hiddenField : m_plainField;
    // Hiding the row keeps its text: after masking again, the earlier second entry is back and
    // must match the password.
    if (m_reenterField) {
        m_reenterLabel->Show(!m_showPassword);
        m_reenterField->Show(!m_showPassword);
    }
    // Replace succeeds only if the other field was in the sizer, so text is carried over on a real
    // swap only. ChangeValue, unlike SetValue, sends no text event, so OnText does not run halfway
    // through.
    if (m_sizer->Replace(other, shown))
        shown->ChangeValue(other->GetValue());
    other->Hide();
    shown->Show();
    shown->SetFocus();
    Layout();
    Fit();
}

bool PasswordDialog::TransferDataFromWindow() {
    m_password = ShownField()->GetValue();
    m_reentered = m_reenterField ? m_reenterField->GetValue() : wxString();
    return true;
}

// The toolkit calls this as the dialog opens. Both password fields are filled, so either can be
// the shown one.
bool PasswordDialog::TransferDataToWindow() {
    m_hiddenField->ChangeValue(m_password);
    m_plainField->ChangeValue(m_password);
    if (m_reenterField)
        m_reenterField->ChangeValue(m_reentered);
    ShownField()->SetFocus();
    return true;
}

void PasswordDialog::AcceptIfValid() {
    if (!TransferDataFromWindow())
        return;
    // With two fields, passing this check already means that neither is empty; the test below
    // matters for the single field.
    if (UsesTwoFields() && !CheckBothEntries())
        return;
    if (m_password.empty()) {
        wxBell();
        return;
    }
    EndModal(wxID_OK);
}

// The field with the focus is the one the user has just filled; an empty partner gets the focus.
bool PasswordDialog::CheckBothEntries() {
    // Focus anywhere else, for example on the OK button, counts as the first field.
    const bool secondFocused = FindFocus() == m_reenterField;
    const wxString& current = secondFocused ? m_reentered : m_password;
    const wxString& other = secondFocused ? m_password : m_reentered;
    if (current.empty()) {
        wxBell();
        return false;
    }
    if (other.empty()) {
        (secondFocused ? m_hiddenField : m_reenterField)->SetFocus();
        // The bell sounds only when the first field was left out; going on from the first to an
        // empty second is the normal order.
        if (secondFocused)
            wxBell();
        return false;
    }
    if (current != other) {
        wxMessageBox(_("The passwords do not match.\nPlease enter the same password in both "
                       "fields."),
                     _("Error"), wxOK | wxCENTRE, this);
        return false;
    }
    return true;
}

// Without Skip the toolkit's own OK handling does not run, so the dialog cannot close past the
// checks.
void PasswordDialog::OnOk(wxCommandEvent&) {
    AcceptIfValid();
}

void PasswordDialog::OnShowPassword(wxCommandEvent&) {
    const bool show = m_showBox->GetValue();
    if (show == m_showPassword)
        return;
    m_showPassword = show;
    UpdateShowPassword();
}

void PasswordDialog::OnText(wxCommandEvent& event) {
    TransferDataFromWindow();
    event.Skip();
}

// F1 opens the help on passwords. With two masked fields Return leads from the first to the
// second, and from there accepts.
void PasswordDialog::OnKey(wxKeyEvent& event) {
    if (isplainhelp(event)) {
        getcmnapp()->ShowHelp("Password");
        return;
    }
    if (!UsesTwoFields() || !isplainenter(event)) {
        event.Skip();
        return;
    }
    const wxWindow* focus = FindFocus();
    if (focus == m_hiddenField) {
        m_reenterField->SetFocus();
        return;
    }
    // Return on the check box accepts as well; on Cancel, for instance, it is left to the toolkit.
    if (focus != m_reenterField && focus != m_plainField && focus != m_showBox) {
        event.Skip();
        return;
    }
    const wxWindow* ok = FindWindow(wxID_OK);
    if (ok && ok->IsEnabled())
        AcceptIfValid();
}
