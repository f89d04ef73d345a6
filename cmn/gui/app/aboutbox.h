// The program's information box: picture, name, version, build date, the libraries it uses and
// links to the program's web site and service e-mail address.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxButton;
class HyperlinkLabel;

// Window ids of the two links.
constexpr int ID_ABOUT_WEB_LINK = 7476;
constexpr int ID_ABOUT_MAIL_LINK = 7477;

// The addresses the box names, each without scheme: the program's web site, its service e-mail
// address and the translation editor's project site. An empty one is left out, with its label.
struct AboutAddresses {
    wxString web;
    wxString mail;
    wxString translationProject;
};

// The addresses the build sets (CMake's PELLARO_WEB_ADDRESS, PELLARO_SERVICE_EMAIL and
// PELLARO_LEXARO_PROJECT_ADDRESS); a build that sets none names none.
AboutAddresses buildaddresses();

class AboutDialog : public wxDialog {
public:
    // The caller centres the box, shows it modally and deletes it.
    AboutDialog(wxWindow* parent, const wxString& title, const AboutAddresses& addresses);
    // Clears the main frame's reference to the open box.
    ~AboutDialog() override;

    wxButton* GetCloseButton() const { return m_closeButton; }
    // Null when the box has no such address.
    HyperlinkLabel* GetWebLink() const { return m_webLink; }
    HyperlinkLabel* GetMailLink() const { return m_mailLink; }

private:
    // The row of the links, null when there is no address.
    wxSizer* MakeLinksRow(const AboutAddresses& addresses);

    wxButton* m_closeButton = nullptr;
    HyperlinkLabel* m_webLink = nullptr;
    HyperlinkLabel* m_mailLink = nullptr;
};
