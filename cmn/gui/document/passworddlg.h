// The dialog in which the user gives the password of a document.
//
// For saving encrypted (encryption mode) the password is typed twice; for opening (decryption
// mode) once. "&Show password" shows it in plain text in a single field. The dialog ends with
// OK only for a non-empty password and, in encryption mode, only for two equal entries.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;

constexpr int ID_SHOW_PASSWORD = 7449;
// The longest password that can be typed.
constexpr unsigned long MAX_PASSWORD_LENGTH = 100;

class PasswordDialog : public wxDialog {
public:
    PasswordDialog(wxWindow* parent, bool encryption, bool showPassword);
    ~PasswordDialog() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void SetMaxLength(unsigned long count);

    // After OK: the password, and whether it was shown at the end.
    const wxString& GetPassword() const { return m_password; }
    bool GetShowPassword() const { return m_showPassword; }

private:
    void Create(wxWindow* parent);
    void CreatePasswordFields();
    void CreateReenterRow();
    void UpdateShowPassword();
    wxTextCtrl* ShownField() const;
    // Encryption mode with the password masked: two fields must agree.
    bool UsesTwoFields() const { return m_encryption && !m_showPassword; }
    void AcceptIfValid();
    bool CheckBothEntries();

    void OnOk(wxCommandEvent& event);
    void OnShowPassword(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnKey(wxKeyEvent& event);

    wxString m_password;
    wxString m_reentered;
    bool m_showPassword;
    bool m_encryption;
    wxBoxSizer* m_sizer = nullptr;
    wxTextCtrl* m_hiddenField = nullptr;
    wxTextCtrl* m_plainField = nullptr;
    wxStaticText* m_reenterLabel = nullptr;
    wxTextCtrl* m_reenterField = nullptr;
    wxCheckBox* m_showBox = nullptr;

    wxDECLARE_EVENT_TABLE();
};
