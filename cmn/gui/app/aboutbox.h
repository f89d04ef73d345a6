// The program's information box: picture, name, version, build date, the libraries it uses and
// links to the program's web site and service e-mail address.
#pragma once

#include <wx/dialog.h>

class wxButton;
class HyperlinkLabel;

// Window ids of the two links.
constexpr int ID_ABOUT_WEB_LINK = 7476;
constexpr int ID_ABOUT_MAIL_LINK = 7477;

class AboutDialog : public wxDialog {
public:
    // The caller centres the box, shows it modally and deletes it.
    AboutDialog(wxWindow* parent, const wxString& title);
    // Clears the main frame's reference to the open box.
    ~AboutDialog() override;

    wxButton* GetCloseButton() const { return m_closeButton; }
    HyperlinkLabel* GetWebLink() const { return m_webLink; }
    HyperlinkLabel* GetMailLink() const { return m_mailLink; }

private:
    wxButton* m_closeButton = nullptr;
    HyperlinkLabel* m_webLink = nullptr;
    HyperlinkLabel* m_mailLink = nullptr;
};
