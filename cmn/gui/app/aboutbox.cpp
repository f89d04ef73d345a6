/*
 * Builds the program's about box: picture, name, version, build date and credits above an optional
 * row of links. The constructor nests sizers from the inside out, has MakeLinksRow supply the last
 * row or nothing, and fits the window when all is in place. The addresses come in as a parameter,
 * with buildaddresses giving those of the build, and an empty one leaves its part out. The main
 * frame keeps a pointer to the box, which the destructor clears.
 */
#include "cmn/gui/app/aboutbox.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/tools/numberentry.h"
#include "cmn/gui/tools/toolframe.h"
#include "cmn/gui/translators/translationtool.h"
#include "cmn/lang/cmnlang.h"

namespace {

// The program picture.
const char* const fussball2_xpm[] = {
    "32 32 3 1",
    "  c None",
    ". c #FFFFFF",
    "# c #000000",
    "                                ",
    "            ########            ",
    "         ####......####         ",
    "        ####........####        ",
    "      ######........######      ",
    "     #######........#######     ",
    "    #########......#########    ",
    "    #########......#########    ",
    "   #..#####..........#####..#   ",
    "  ##...###............###...##  ",
    "  #..........................#  ",
    "  #..........................#  ",
    " ##...........####...........## ",
    " #...........######...........# ",
    " #..........########..........# ",
    " #..........########..........# ",
    " ######.....########.....###### ",
    " ######......######......###### ",
    " #######.....######.....####### ",
    " #######.....######.....####### ",
    "  ######................######  ",
    "  ######................######  ",
    "  #####..................#####  ",
    "   ##......................##   ",
    "    #......................#    ",
    "    ##.......######.......##    ",
    "     ##......######......##     ",
    "      ##....########....##      ",
    "        ##..########..##        ",
    "         ##############         ",
    "            ########            ",
    "                                ",
};

// The libraries the program is built with, as the toolkit reports its own version.
wxString librariestext() {
    return wxVERSION_STRING;
}

// The translation tool is named when the program has one, with its project's address when the
// build sets one.
wxString creditstext(const wxString& projectAddress) {
    wxString text = "This Software uses " + librariestext() +
                    ",\ncovered by the wxWindows Library Licence\n(see \"wxWindows licence\" in "
                    "the Online-Help)";
    if (const TranslationTool* tool = getcmnapp()->GetTranslationTool()) {
        text << "\nand Lexaro " << tool->Version();
        if (!projectAddress.empty())
            text << " (" << projectAddress << ")";
    }
    return text;
}

HyperlinkLabel* makelink(wxWindow* parent, wxWindowID id, const wxString& target,
                         const wxString& label) {
    const wxColour colour = isdark() ? wxColour(255, 0, 0) : wxColour(0, 0, 255);
    return new HyperlinkLabel(parent, id, target, label, colour, wxNullColour, wxDefaultPosition,
                              wxDefaultSize, 0, "HyperLink");
}

} // namespace

// The three build settings go in by position, so their order must follow the struct's own: web,
// mail, translation project.
AboutAddresses buildaddresses() {
    return {PELLARO_WEB_ADDRESS, PELLARO_SERVICE_EMAIL, PELLARO_LEXARO_PROJECT_ADDRESS};
}

AboutDialog::AboutDialog(wxWindow* parent, const wxString& title, const AboutAddresses& addresses)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    // The box reads alike in every language: only its button is translated.
    auto* name = new wxStaticText(this, wxID_ANY, "Pellaro 2 for Translators");
    name->SetFont(wxFont(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    auto* version =
        new wxStaticText(this, wxID_ANY, wxString("v. ") + PELLARO_VERSION + " for Linux (64-bit)");
    // A fixed year-month-day pattern of digits keeps the date the same in every locale.
    auto* buildDate =
        new wxStaticText(this, wxID_ANY, "Build Date: " + dtBuildDate.Format("%Y-%m-%d"));
    auto* headingColumn = new wxBoxSizer(wxVERTICAL);
    for (wxStaticText* text : {name, version, buildDate})
        headingColumn->Add(text, 0, 0, 0);

    // The identifier wxID_CANCEL makes wxDialog treat the Escape key as a press of this button.
    m_closeButton = new wxButton(this, wxID_CANCEL, TR("&Close"));
    auto* headingRow = new wxBoxSizer(wxHORIZONTAL);
    headingRow->Add(headingColumn, 0, wxALL, 0);
    // The spacer takes the row's spare width and so holds the button at the right edge.
    headingRow->Add(0, 0, 1, wxEXPAND, 0);
    headingRow->Add(m_closeButton, 0, wxLEFT | wxTOP | wxBOTTOM, 5);

    auto* creditsColumn = new wxBoxSizer(wxVERTICAL);
    creditsColumn->Add(new wxStaticText(this, wxID_ANY, creditstext(addresses.translationProject)),
                       0, wxTOP, 10);

    auto* textColumn = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives spare height to the heading, so the credits keep to the bottom of the
    // column when the picture is taller than the text.
    textColumn->Add(headingRow, 1, wxEXPAND | wxALL, 0);
    textColumn->Add(creditsColumn, 0, wxEXPAND | wxALL, 0);

    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    // The bitmap takes its size from the XPM's first string, 32 by 32; the colour None leaves the
    // corners around the ball transparent.
    topRow->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(fussball2_xpm)), 0,
                wxRIGHT | wxTOP | wxBOTTOM, 5);
    topRow->Add(textColumn, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    dialogSizer->Add(topRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    // Null means that neither address is set; the separating line is then left out as well, or it
    // would end the box with nothing below it.
    if (wxSizer* linksRow = MakeLinksRow(addresses)) {
        dialogSizer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
        dialogSizer->Add(linksRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    }

    // The order matters: the sizer must hold everything before Fit measures it, and GetSize gives
    // the fitted size only after Fit. That size becomes the smallest allowed.
    SetSizer(dialogSizer);
    dialogSizer->Fit(this);
    SetMinSize(GetSize());
    m_closeButton->SetFocus();
    m_closeButton->SetDefault();
}

wxSizer* AboutDialog::MakeLinksRow(const AboutAddresses& addresses) {
    if (addresses.web.empty() && addresses.mail.empty())
        return nullptr;
    auto* linksRow = new wxBoxSizer(wxHORIZONTAL);
    if (!addresses.web.empty()) {
        linksRow->Add(new wxStaticText(this, wxID_ANY, "Web:"), 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
        m_webLink = makelink(this, ID_ABOUT_WEB_LINK, "https://" + addresses.web, addresses.web);
        linksRow->Add(m_webLink, 0, wxTOP | wxBOTTOM, 5);
    }
    // The stretching gap stands outside both conditions: with a mail address alone it still pushes
    // that to the right edge.
    linksRow->Add(5, 0, 1, wxEXPAND, 0);
    if (!addresses.mail.empty()) {
        linksRow->Add(new wxStaticText(this, wxID_ANY, "E-Mail:"), 0, wxRIGHT | wxTOP | wxBOTTOM,
                      5);
        m_mailLink = makelink(this, ID_ABOUT_MAIL_LINK, "mailto:" + addresses.mail, addresses.mail);
        linksRow->Add(m_mailLink, 0, wxTOP | wxBOTTOM, 5);
    }
    return linksRow;
}

AboutDialog::~AboutDialog() {
    // There may be no main frame, or it may point to another box: only a pointer to this one is
    // cleared, so that the frame does not keep the address of a deleted dialog.
    if (CmnParentFrame* frame = getmainframe_cmn(); frame && frame->pAboutDialog == this)
        frame->pAboutDialog = nullptr;
}
