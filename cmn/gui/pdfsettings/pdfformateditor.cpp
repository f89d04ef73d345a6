/*
 * Builds and drives a seven-page editor of PDF settings inside a window that the derived class
 * supplies through getthiswin and getthistop. CreatePages makes the controls and hides the pages,
 * LoadSettings fills the working copy m_format, and SelectPage shows a page; they are called in
 * that order. UpdateControls carries m_format to the controls, and ReadPage carries one page back
 * when the user leaves it or the derived class stores the settings. The margins go through number
 * entries, which are rebuilt for a new unit. While m_bControlsLive is false, changes made by the
 * code do not count as the user's.
 */
#include "cmn/gui/pdfsettings/pdfformateditor.h"

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/document/cmndocument.h"
#include "cmn/gui/tools/numberentry.h"
#include "cmn/pdf/pdfdocument.h"

namespace {

// The margins' labels; the entries name themselves by them untranslated.
const char* const zMC_Labels[4] = {wxTRANSLATE("Space to &Top"), wxTRANSLATE("Space to &Bottom"),
                                   wxTRANSLATE("Space to &Left"), wxTRANSLATE("Space to &Right")};
// The order is that of astrInfo, which ReadPage and UpdateControls go through by the same index.
const char* const zLabelDescription[4] = {wxTRANSLATE("Title"), wxTRANSLATE("Subject"),
                                          wxTRANSLATE("Author"), wxTRANSLATE("Keywords")};
// The first index is 0 for the header and 1 for the footer. The second is the value stored in
// uiHeader or uiFooter, so the order of the texts must not change.
const char* const zHFOptions[2][3] = {
    {wxTRANSLATE("No Header"), wxTRANSLATE("Header on every page"),
     wxTRANSLATE("Header on first page only")},
    {wxTRANSLATE("No Footer"), wxTRANSLATE("Footer on every page"),
     wxTRANSLATE("Footer on first page only")},
};
// The order is that of abFooterDetails, and footerPathAndFileName is an index into it.
const char* const zFooterOptions[4] = {wxTRANSLATE("Show Filename"), wxTRANSLATE("Show Date"),
                                       wxTRANSLATE("Show Path + Filename"),
                                       wxTRANSLATE("Show Date + Time")};
// The first text stands beside the password field without encryption, the second with it.
const char* const zLabelPassword[2] = {wxTRANSLATE("(Do not ask for password)"),
                                       wxTRANSLATE("Enter Password:")};
// The labels of the contents boxes; a chart's label follows "Charts: ".
struct ContentLabel {
    const char* text;
    bool chart;
};
// The order is that of abContent. The grid has two columns, so even indexes stand on the left and
// odd ones on the right: index 3 is the right box of the second row and reads "Charts: Chances &
// Tips", the doubled ampersand showing as one.
const ContentLabel zContentLabels[PDF_CONTENTS] = {
    {wxTRANSLATE("Distribution"), false},
    {wxTRANSLATE("Probabilities && Correct Tips"), true},
    {wxTRANSLATE("Matches, Chances, Odds"), false},
    {wxTRANSLATE("Chances && Tips"), true},
    {wxTRANSLATE("Options"), false},
    {wxTRANSLATE("Equals && Duplicates"), true},
    {wxTRANSLATE("Conditions"), false},
    {wxTRANSLATE("?1?, ?X? and ?2?"), true},
    {wxTRANSLATE("Filter"), false},
    {wxTRANSLATE("Favourites"), true},
    {"", false},
    {wxTRANSLATE("Filter"), true},
};
// The index of the entry without a text. Its box is hidden and neither read nor set, so
// abContent[10] keeps the value that was loaded.
constexpr int emptyContent = 10;

// A choice's selected index is stored as the setting itself, so the order of the items carries
// meaning: Portrait is 0 and Landscape 1 in bLandscape, Black and White is 0 and Coloured 1 in
// bColoured, and uiFontStep is an index into cmnDP.
wxArrayString paperitems(int row) {
    wxArrayString items;
    switch (row) {
    case 0:
        for (const PdfPaper& paper : uiPS)
            items.Add(translatetext(paper.name));
        break;
    case 1:
        items.Add(_("Portrait"));
        items.Add(_("Landscape"));
        break;
    case 2:
        for (int size : cmnDP)
            items.Add(wxString::Format(_("%d pt"), size));
        break;
    default:
        items.Add(_("Black and White"));
        items.Add(_("Coloured"));
    }
    return items;
}

// Maps a row of the Paper page to its setting, for reading and writing alike. The pointer leads
// into `format` itself and is valid no longer than that; the row must be 0 to 3, in the order of
// paperitems.
uint32_t* paperfield(PDFFORMAT& format, int row) {
    uint32_t* fields[4] = {&format.uiPaperSize, &format.bLandscape, &format.uiFontStep,
                           &format.bColoured};
    return fields[row];
}

// Gives the folder, file name, date and time from which the footer preview is put together.
// Without a document they are sample texts and the path counts as present. The folder ends with a
// separator and the time begins with a comma, so that the parts can be joined as they are.
FooterParts footerparts(const CmnDocument* doc, bool& hasPath) {
    if (!doc) {
        hasPath = true;
        return {_("path") + wxFileName::GetPathSeparator(), _("filename.") + strDocFileExt,
                _("YYYY-MM-DD"), _(", HH:MM")};
    }
    // A document never saved has no file name yet, in the preview as in the report.
    const wxFileName file(doc->FilePath());
    const wxString folder = file.GetPath();
    hasPath = !folder.empty();
    // The clock is read once, when the editor is made, so the preview does not run on while the
    // window is open.
    const wxDateTime now = wxDateTime::Now();
    return {hasPath ? folder + wxFileName::GetPathSeparator() : wxString(), file.GetFullName(),
            formatdate(now), ", " + now.Format("%H:%M")};
}

} // namespace

// The control has no size and so is not seen; it holds the focus when no field of a page needs it.
// The two styles let Return and Tab reach OnChar, where the toolkit would otherwise use them for
// the default button and for moving the focus.
PdfFormatTextCtrl::PdfFormatTextCtrl(wxWindow* parent, PdfFormatEditor* editor)
    : wxTextCtrl(parent, ID_PDF_KEY_CONTROL, "", wxPoint(1, 1), wxSize(0, 0),
                 wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB),
      m_editor(editor) {
    Bind(wxEVT_CHAR, &PdfFormatTextCtrl::OnChar, this);
}

// Gets the keys that OnCharHook let pass. Plain Return, Escape and F1 end there, while
// Shift+Return, for instance, comes through and counts as OK here.
void PdfFormatTextCtrl::OnChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if ((key == WXK_ESCAPE && modifiers == wxMOD_NONE) ||
        (key == 'w' && modifiers == wxMOD_CONTROL)) {
        m_editor->doonclose(-1);
        return;
    }
    // Tab goes to the first text field of the page and Shift+Tab to the last. On a page without
    // such fields FocusPageText returns false and the key takes its usual way; Tab with Ctrl or
    // Alt is not taken at all.
    if (key == WXK_TAB && (modifiers & ~wxMOD_SHIFT) == 0 &&
        m_editor->FocusPageText(modifiers == wxMOD_SHIFT))
        return;
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        m_editor->OnOk();
        return;
    }
    if ((key == WXK_F1 || key == WXK_HELP) &&
        (modifiers & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_SHIFT)) == 0) {
        m_editor->ShowHelp();
        return;
    }
    event.Skip();
}

// footerparts sets m_bHasPath while m_parts is being initialised. Members are initialised in the
// order of their declaration, so m_bHasPath has to be declared before m_parts, or an initialiser
// of its own would overwrite the result.
PdfFormatEditor::PdfFormatEditor(CmnDocument* doc, bool defaults)
    : m_pDocument(doc), m_bDefaults(defaults), m_parts(footerparts(doc, m_bHasPath)) {}

// Defaulted here because deleting the number entries through their unique_ptr needs their complete
// type, which this file has.
PdfFormatEditor::~PdfFormatEditor() = default;

void PdfFormatEditor::ShowPdfHelp(bool defaults) {
    getcmnapp()->ShowHelp(defaults ? "Default PDF Options" : "PDF File Format");
}

void PdfFormatEditor::CreatePages() {
    wxBusyCursor busy;
    wxWindow* win = getthiswin();
    m_pMainSizer = new wxBoxSizer(wxVERTICAL);
    m_pMainSizer->Add(CreateIntro(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_pMainSizer->AddSpacer(2);
    m_pMainSizer->Add(new wxStaticLine(win), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_pMainSizer->AddSpacer(8);
    // The index in this array is the index in the page choice and the value of the page constants,
    // so all three must keep one order. The braces are evaluated from left to right, which also
    // makes it the order in which the controls are created and Tab visits them.
    m_apPageSizers = {CreatePaperPage(),    CreateMarginsPage(),     CreateCharactersPage(),
                      CreateSecurityPage(), CreateDescriptionPage(), CreateFooterPage(),
                      CreateContentsPage()};
    for (wxSizer* page : m_apPageSizers) {
        m_pMainSizer->Add(page, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
        m_pMainSizer->Hide(page, true);
    }
    // A page smaller than the largest leaves its room above the buttons, which stay at the bottom.
    m_pMainSizer->AddStretchSpacer();
    m_pMainSizer->Add(new wxStaticLine(win), 0, wxEXPAND | wxALL, 5);
    m_pMainSizer->Add(CreateButtons(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    win->SetSizer(m_pMainSizer);
    // The key control is in no sizer, so Relayout places it by hand through MoveKeyControl.
    m_pKeyControl = new PdfFormatTextCtrl(win, this);
    // The entries attach to the margin fields and link to the Apply button, so this has to follow
    // both the pages and the buttons. LoadSettings builds them again with the real margins.
    ApplyUnitToMargins();
    BindEvents();
    Relayout();
    // SetSelection sends no event: the choice names the first page, but no page is shown until
    // SelectPage is called.
    m_pPageChoice->SetSelection(0);
}

wxSizer* PdfFormatEditor::CreateIntro() {
    wxWindow* win = getthiswin();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* intro = new wxStaticText(win, wxID_ANY,
                                   m_bDefaults ? _("Specify the default values for PDF files.")
                                               : _("Specify the format of the new PDF file."));
    intro->SetToolTip(_("Choose the page of options you want to edit."));
    sizer->Add(intro, 0, wxBOTTOM, 4);
    m_pPageChoice =
        NewChoice(ID_PDF_PAGE_CHOICE, translatedtexts(astrPageLabels, PDF_SETTINGS_PAGES));
    sizer->Add(m_pPageChoice, 0, wxEXPAND);
    return sizer;
}

wxButton* PdfFormatEditor::NewButton(int id, const wxString& label, const wxString& tip) {
    auto* button = new wxButton(getthiswin(), id, label);
    button->SetToolTip(tip);
    return button;
}

wxSizer* PdfFormatEditor::CreateButtons() {
    m_pOkButton = NewButton(ID_PDF_OK, _("* o&k *"),
                            m_bDefaults ? _("applies all changes, closes the window")
                                        : _("continues to create a PDF file"));
    auto* cancel =
        NewButton(ID_PDF_CANCEL, _("Cancel"),
                  m_bDefaults ? translatetext(strEscapeHelpS) : _("stops creating a PDF file"));
    auto* reset =
        NewButton(ID_PDF_DEFAULT, _("&default"),
                  m_bDefaults ? _("resets the settings of this page to the factory values")
                              : _("resets the settings of this page to the default values"));
    m_pOkButton->SetDefault();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(first, 0, wxEXPAND);
    // A document's dialog has its three buttons in one row. The defaults window also has Apply and
    // so takes two rows of two.
    if (!m_bDefaults) {
        first->Add(m_pOkButton, 33, wxRIGHT, 4);
        first->Add(cancel, 33, wxRIGHT, 4);
        first->Add(reset, 34);
        return sizer;
    }
    m_pApplyButton = NewButton(ID_PDF_APPLY, _("a&pply"), _("applies all changes"));
    // Nothing has been changed yet; EnableApply turns the button on at the first change.
    m_pApplyButton->Disable();
    first->Add(m_pOkButton, 50, wxRIGHT, 4);
    first->Add(cancel, 50);
    auto* second = new wxBoxSizer(wxHORIZONTAL);
    second->Add(m_pApplyButton, 50, wxRIGHT, 4);
    second->Add(reset, 50);
    sizer->Add(second, 0, wxEXPAND | wxTOP, 4);
    return sizer;
}

wxChoice* PdfFormatEditor::NewChoice(int id, const wxArrayString& items) {
    return new wxChoice(getthiswin(), id, wxDefaultPosition, wxDefaultSize, items);
}

wxCheckBox* PdfFormatEditor::NewCheck(int id, const wxString& label) {
    return new wxCheckBox(getthiswin(), id, label);
}

// The shares count only in relation to each other. Rows of one page that use the same pair, such
// as 40 and 60, have their controls in line below one another.
wxSizer* PdfFormatEditor::LabelledRow(const wxString& label, wxWindow* control, int labelShare,
                                      int controlShare) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(getthiswin(), wxID_ANY, label), labelShare,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    row->Add(control, controlShare, wxALIGN_CENTER_VERTICAL);
    return row;
}

wxSizer* PdfFormatEditor::CreatePaperPage() {
    auto* page = new wxBoxSizer(wxVERTICAL);
    for (int row = 0; row < 4; ++row) {
        m_apPaperChoices[row] = NewChoice(ID_PDF_SIMPLE_CHOICE, paperitems(row));
        page->Add(LabelledRow(translatetext(astrPapersizeChoicesLabels[row]), m_apPaperChoices[row],
                              40, 60),
                  0, wxEXPAND | wxBOTTOM, 4);
    }
    return page;
}

wxSizer* PdfFormatEditor::CreateMarginsPage() {
    wxWindow* win = getthiswin();
    auto* page = new wxBoxSizer(wxVERTICAL);
    wxArrayString units;
    for (const MeasurementUnit& unit : MU)
        units.Add(translatetext(unit.label));
    m_pUnitChoice = NewChoice(ID_PDF_UNITS, units);
    page->Add(LabelledRow(_("Measurement Units"), m_pUnitChoice, 50, 50), 0, wxEXPAND);
    page->AddSpacer(10);
    for (int i = 0; i < 4; ++i) {
        // Field and spin button i take their ids from a base plus i, by which BindEvents finds the
        // spin button that belongs to entry i.
        auto* text = new NumberTextCtrl(win, ID_PDF_MARGIN_TEXT + i, "", wxDefaultPosition,
                                        wxDefaultSize, wxTE_RIGHT, wxDefaultValidator, "text");
        auto* spin = new wxSpinButton(win, ID_PDF_MARGIN_SPIN + i, wxDefaultPosition,
                                      wxSize(-1, text->GetBestSize().y + 2),
                                      wxSP_VERTICAL | wxSP_ARROW_KEYS);
        m_apMarginTexts[i] = text;
        m_apMarginSpins[i] = spin;
        wxString label = translatetext(zMC_Labels[i]);
        // The mark of the access key is taken out of the shown label only; ApplyUnitToMargins
        // gives the entries the untranslated label with the mark.
        label.Replace("&", "");
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(win, wxID_ANY, label), 50, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        row->Add(text, 45, wxALIGN_CENTER_VERTICAL);
        row->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
        page->Add(row, 0, wxEXPAND | wxBOTTOM, 4);
    }
    return page;
}

wxSizer* PdfFormatEditor::CreateCharactersPage() {
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_pSimilarChars = NewCheck(ID_PDF_SIMPLE_CHECK,
                               _("If possible, change unsupported characters to similar ones"));
    m_pEnglish = NewCheck(ID_PDF_SIMPLE_CHECK,
                          _("If possible, use English instead of replacing a character"));
    wxArrayString characters;
    // One item for each character in the order of cReplacementChar, since uiReplacementChar stores
    // the index and not the character.
    for (wchar_t c : cReplacementChar)
        characters.Add(wxString(c));
    m_pReplacement = NewChoice(ID_PDF_SIMPLE_CHOICE, characters);
    page->Add(m_pSimilarChars, 0, wxBOTTOM, 4);
    page->Add(m_pEnglish, 0, wxBOTTOM, 4);
    page->Add(LabelledRow(_("Replacement for unsupported characters"), m_pReplacement, 80, 20), 0,
              wxEXPAND);
    return page;
}

wxSizer* PdfFormatEditor::CreateSecurityPage() {
    wxWindow* win = getthiswin();
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_pSecurityInfo = new wxStaticText(win, wxID_ANY, translatetext(zAcrobatInfo[0]));
    page->Add(m_pSecurityInfo, 0, wxBOTTOM, 6);
    const wxString permissions[4] = {_("Allow Printing"), _("Allow Content Copying"),
                                     _("Allow Changing"), _("Allow Commenting")};
    auto* grid = new wxGridSizer(2, 4, 4);
    for (int i = 0; i < 4; ++i) {
        // The four boxes share one id because their handler, UpdateSecurity, reads them all
        // whichever was clicked.
        m_apPermissions[i] = NewCheck(ID_PDF_PERMISSION, permissions[i]);
        grid->Add(m_apPermissions[i]);
    }
    page->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
    wxArrayString methods;
    for (const PdfEncryptionChoice& method : EncMeth)
        methods.Add(translatetext(method.label));
    m_pEncryption = NewChoice(ID_PDF_ENCRYPTION, methods);
    page->Add(LabelledRow(_("Document Open Password"), m_pEncryption, 50, 50), 0, wxEXPAND);
    // The defaults hold no password, so the page ends here for them; UpdateSecurity tests
    // m_pPassword for this case.
    if (m_bDefaults)
        return page;
    m_pPasswordLabel = new wxStaticText(win, wxID_ANY, translatetext(zLabelPassword[0]));
    m_pPassword =
        new wxTextCtrl(win, ID_PDF_PASSWORD, "", wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pPasswordLabel, 50, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    row->Add(m_pPassword, 50, wxALIGN_CENTER_VERTICAL);
    page->Add(row, 0, wxEXPAND | wxTOP, 4);
    return page;
}

wxSizer* PdfFormatEditor::CreateDescriptionPage() {
    wxWindow* win = getthiswin();
    auto* page = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < 4; ++i) {
        m_apInfo[i] = new wxTextCtrl(win, ID_PDF_DESCRIPTION, "");
        page->Add(LabelledRow(translatetext(zLabelDescription[i]), m_apInfo[i], 33, 67), 0,
                  wxEXPAND | wxBOTTOM, 4);
    }
    page->AddSpacer(10);
    page->Add(
        new wxStaticText(win, wxID_ANY, _("Application") + ": " + getcmnapp()->GetVersionText()));
    page->Add(new wxStaticText(win, wxID_ANY, _("PDF Producer") + ": " + shownpdfproducer()));
    return page;
}

wxSizer* PdfFormatEditor::CreateFooterPage() {
    wxWindow* win = getthiswin();
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_pHeader = NewChoice(ID_PDF_HEADER, translatedtexts(zHFOptions[0], 3));
    m_pFooter = NewChoice(ID_PDF_FOOTER, translatedtexts(zHFOptions[1], 3));
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    choices->Add(m_pHeader, 1, wxRIGHT, 4);
    choices->Add(m_pFooter, 1);
    page->Add(choices, 0, wxEXPAND | wxBOTTOM, 6);
    page->Add(new wxStaticText(win, wxID_ANY, _("Details for Footer:")), 0, wxBOTTOM, 4);
    auto* grid = new wxGridSizer(2, 4, 4);
    for (int i = 0; i < 4; ++i) {
        // Each box has an id of its own, as OnFooterDetail must know which detail was clicked.
        m_apFooterDetails[i] = NewCheck(ID_PDF_FOOTER_DETAIL + i, translatetext(zFooterOptions[i]));
        grid->Add(m_apFooterDetails[i]);
    }
    page->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
    // Without automatic resizing the label keeps the width that the sizer gave it, however long
    // the text that UpdateFooterPreview puts in.
    m_pFooterPreview = new wxStaticText(win, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    page->Add(m_pFooterPreview, 0, wxEXPAND);
    return page;
}

wxSizer* PdfFormatEditor::CreateContentsPage() {
    auto* page = new wxBoxSizer(wxVERTICAL);
    pdf_fillcontentpage(this, page);
    return page;
}

// Makes one box for each index of abContent, the hidden one included, so that m_apContentChecks
// has no gap. The labels follow the document's tip notation, or the program's when there is no
// document.
void pdf_fillcontentpage(PdfFormatEditor* editor, wxSizer* page) {
    wxWindow* win = editor->getthiswin();
    const int notation =
        editor->m_pDocument ? editor->m_pDocument->TipNotation() : gettipnotation();
    wxString charts = _("&Charts");
    charts.Replace("&", "");
    auto* grid = new wxGridSizer(2, 4, 8);
    for (int k = 0; k < PDF_CONTENTS; ++k) {
        const ContentLabel& content = zContentLabels[k];
        wxString label = k == emptyContent ? wxString() : translatetext(content.text);
        if (content.chart)
            label = charts + ": " + label;
        replace102(label, notation, true);
        auto* box = editor->NewCheck(ID_PDF_SIMPLE_CHECK, label);
        editor->m_apContentChecks[k] = box;
        if (k == emptyContent) {
            box->Hide();
            box->Disable();
            // An empty text takes the cell of the hidden box. Without it the box of index 11 would
            // move from the right column to the left.
            grid->Add(new wxStaticText(win, wxID_ANY, ""));
            continue;
        }
        grid->Add(box);
    }
    page->Add(grid, 0, wxEXPAND);
}

void pdf_doopdatecontentpage(PdfFormatEditor* editor) {
    ContentSource source;
    source.defaults = editor->m_bDefaults;
    if (editor->m_pDocument)
        source = editor->m_pDocument->PdfContentSource();
    for (int k = 0; k < PDF_CONTENTS; ++k) {
        if (k == emptyContent)
            continue;
        const ContentBox state = contentbox(editor->m_format, k, source);
        editor->m_apContentChecks[k]->Enable(state.enabled);
        editor->m_apContentChecks[k]->SetValue(state.ticked);
    }
}

// Takes the tick of a disabled box like any other. It cannot fail; the result is there for
// ReadPage to hand on.
bool PdfFormatEditor::ReadContents() {
    for (int k = 0; k < PDF_CONTENTS; ++k)
        if (k != emptyContent)
            m_format.abContent[k] = m_apContentChecks[k]->IsChecked() ? 1 : 0;
    return true;
}

// Binds to the window and not to the controls: command events come up from the children, and the
// ids tell them apart. CreatePages calls this once; a second call would make each handler run
// twice.
void PdfFormatEditor::BindEvents() {
    wxWindow* win = getthiswin();
    win->Bind(
        wxEVT_CHOICE,
        [this](wxCommandEvent& event) {
            ShowSelectedPage();
            // Passed on so that a handler which the derived class bound for the page choice, as
            // the defaults panel does, runs too.
            event.Skip();
        },
        ID_PDF_PAGE_CHOICE);
    win->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnUnitChoice(); }, ID_PDF_UNITS);
    win->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateSecurity(), EnableApply(); },
        ID_PDF_ENCRYPTION);
    win->Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateSecurity(), EnableApply(); },
        ID_PDF_PERMISSION);
    win->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnSimpleChange(); }, ID_PDF_SIMPLE_CHOICE);
    win->Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSimpleChange(); }, ID_PDF_SIMPLE_CHECK);
    win->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnHeaderChoice(); }, ID_PDF_HEADER);
    win->Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnFooterChoice(); }, ID_PDF_FOOTER);
    for (int i = 0; i < 4; ++i) {
        win->Bind(
            wxEVT_CHECKBOX, [this, i](wxCommandEvent&) { OnFooterDetail(i); },
            ID_PDF_FOOTER_DETAIL + i);
        for (const auto& type : {wxEVT_SPIN_UP, wxEVT_SPIN_DOWN})
            win->Bind(
                type,
                [this, i](wxSpinEvent& event) {
                    // The entry is looked up when the step is made, because ApplyUnitToMargins
                    // replaces the entries and a pointer kept from the binding would dangle.
                    StepAfterSpin(event, [this, i](int direction) {
                        m_apMarginEntries[i]->StepValue(direction, false);
                    });
                },
                ID_PDF_MARGIN_SPIN + i);
    }
    win->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, ID_PDF_OK);
    win->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { doonclose(-1); }, ID_PDF_CANCEL);
    win->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetDefaults(); }, ID_PDF_DEFAULT);
    win->Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyChanges(); }, ID_PDF_APPLY);
    // The hook sees a key before the control with the focus does, so the editor's keys work in
    // every field.
    win->Bind(wxEVT_CHAR_HOOK, &PdfFormatEditor::OnCharHook, this);
}

// Does not touch m_format: ReadPage takes the new value when the page is left or the settings are
// stored.
void PdfFormatEditor::OnSimpleChange() {
    if (m_bControlsLive)
        EnableApply();
}

void PdfFormatEditor::OnUnitChoice() {
    const int unit = m_pUnitChoice->GetSelection();
    if (unit == static_cast<int>(m_format.uiUnits))
        return;
    // The margins must be read while uiUnits still names the old unit, or a field showing 20 would
    // be taken as 20 of the new one. An invalid margin cannot be converted, so the choice goes
    // back to the old unit.
    if (ReadMargins() < 0) {
        m_pUnitChoice->SetSelection(static_cast<int>(m_format.uiUnits));
        return;
    }
    EnableApply();
    m_format.uiUnits = static_cast<uint32_t>(unit);
    ApplyUnitToMargins();
    UpdateControls();
}

void PdfFormatEditor::OnHeaderChoice() {
    // Compared with the last value read, so choosing the same item again does not count as a
    // change. ReadPage stores the new one.
    if (m_pHeader->GetSelection() != static_cast<int>(m_format.uiHeader))
        EnableApply();
}

void PdfFormatEditor::OnFooterChoice() {
    if (m_pFooter->GetSelection() == static_cast<int>(m_format.uiFooter))
        return;
    // Stores the new choice in m_format before the preview is drawn from it.
    UpdateFooterDetails();
    EnableApply();
}

void PdfFormatEditor::OnFooterDetail(int detail) {
    setfooterdetail(m_format, detail, m_apFooterDetails[detail]->IsChecked());
    // All four boxes are set again from m_format, so that they show whatever setfooterdetail made
    // of the other details.
    for (int i = 0; i < 4; ++i)
        m_apFooterDetails[i]->SetValue(m_format.abFooterDetails[i] != 0);
    UpdateFooterPreview();
    EnableApply();
}

void PdfFormatEditor::LoadSettings() {
    m_format.copy(m_bDefaults ? getcmnapp()->defaultPdfFormat : m_pDocument->pdfFormat);
    // Must come before UpdateControls, which formats the margins with the entries built here.
    ApplyUnitToMargins();
    UpdateControls();
    FocusKeyControl();
}

void PdfFormatEditor::SelectPage(int page) {
    m_pPageChoice->SetSelection(page);
    // Setting the selection from code sends no event, so the page is changed by a direct call.
    ShowSelectedPage();
}

void PdfFormatEditor::ShowSelectedPage() {
    const int page = m_pPageChoice->GetSelection();
    // A choice without a selection gives -1, which must not be used as an index.
    if (page == m_iPage || page < 0)
        return;
    if (m_iPage != noPage) {
        // The page being left is read first. If a margin on it is invalid, the choice goes back to
        // that page, which stays on show with the user's text in it.
        if (!ReadPage(m_iPage)) {
            m_pPageChoice->SetSelection(m_iPage);
            return;
        }
        m_pMainSizer->Hide(m_apPageSizers[m_iPage], true);
    }
    m_pMainSizer->Show(m_apPageSizers[page], true, true);
    // Set before UpdateControls, which asks for the page on show when it updates the footer
    // details and enables the password field.
    m_iPage = page;
    UpdateControls();
    if (!m_bFittedToLargestPage)
        FitLargestPage();
    Relayout();
    if (page == pageDescription)
        for (wxTextCtrl* field : m_apInfo)
            field->SetFocus();
    FocusKeyControl();
}

void PdfFormatEditor::FitLargestPage() {
    wxSize largest;
    for (wxSizer* page : m_apPageSizers) {
        const bool shown = page == m_apPageSizers[m_iPage];
        // A hidden item counts for nothing in CalcMin, so a page has to be shown for the moment in
        // which it is measured.
        if (!shown)
            m_pMainSizer->Show(page, true, true);
        // IncTo raises width and height separately: 300 by 200 followed by 250 by 260 gives 300 by
        // 260.
        largest.IncTo(m_pMainSizer->CalcMin());
        if (!shown)
            m_pMainSizer->Hide(page, true);
    }
    // Set once for the window; from then on the sizer asks for at least this size whichever page
    // is on show.
    m_pMainSizer->SetMinSize(largest);
    m_bFittedToLargestPage = true;
}

void PdfFormatEditor::Relayout() {
    wxWindow* top = getthistop();
    m_pMainSizer->Layout();
    // In the dialog the top window's sizer is m_pMainSizer itself; in the defaults window it is
    // the frame's sizer around the panel. SetSizeHints fits the window to it and makes that the
    // smallest size.
    if (wxSizer* sizer = top->GetSizer())
        sizer->SetSizeHints(top);
    top->Layout();
    // Comes last because the OK button has its final place only after the layout.
    MoveKeyControl();
}

void PdfFormatEditor::MoveKeyControl() {
    const wxRect ok = m_pOkButton->GetRect();
    // Puts the key control at the middle of the OK button: a button at (10, 200) of 80 by 30
    // pixels gives (50, 215).
    m_pKeyControl->Move(ok.GetPosition() + wxPoint(ok.width / 2, ok.height / 2));
}

void PdfFormatEditor::FocusKeyControl() {
    m_pKeyControl->SetFocus();
}

bool PdfFormatEditor::FocusPageText(bool last) {
    if (m_iPage == pageMargins)
        m_apMarginTexts[last ? 3 : 0]->SetFocus();
    else if (m_iPage == pageDescription)
        m_apInfo[last ? 3 : 0]->SetFocus();
    else
        return false;
    return true;
}

// Carries the controls of one page into m_format. Only the Margins page can fail, and callers must
// then neither leave the page nor store the settings. A number that is no page reads nothing and
// succeeds.
bool PdfFormatEditor::ReadPage(int page) {
    switch (page) {
    case pagePaper:
        for (int row = 0; row < 4; ++row)
            *paperfield(m_format, row) =
                static_cast<uint32_t>(m_apPaperChoices[row]->GetSelection());
        return true;
    case pageMargins:
        // Only the sign matters here; ReadMargins also counts the changed margins.
        if (ReadMargins() < 0)
            return false;
        m_format.uiUnits = static_cast<uint32_t>(m_pUnitChoice->GetSelection());
        return true;
    case pageCharacters:
        m_format.bSimilarChars = m_pSimilarChars->IsChecked() ? 1 : 0;
        m_format.bEnglish = m_pEnglish->IsChecked() ? 1 : 0;
        m_format.uiReplacementChar = static_cast<uint32_t>(m_pReplacement->GetSelection());
        return true;
    case pageSecurity:
        // UpdateSecurity reads the permissions and the encryption into m_format itself.
        UpdateSecurity();
        return true;
    case pageDescription:
        for (int i = 0; i < 4; ++i)
            m_format.astrInfo[i] = m_apInfo[i]->GetValue();
        return true;
    case pageFooter:
        m_format.uiHeader = static_cast<uint32_t>(m_pHeader->GetSelection());
        m_format.uiFooter = static_cast<uint32_t>(m_pFooter->GetSelection());
        for (int i = 0; i < 4; ++i)
            m_format.abFooterDetails[i] = m_apFooterDetails[i]->IsChecked() ? 1 : 0;
        return true;
    case pageContents:
        return ReadContents();
    default:
        return true;
    }
}

void PdfFormatEditor::UpdateControls() {
    // Keeps the events that setting the controls may send from enabling Apply.
    m_bControlsLive = false;
    for (int row = 0; row < 4; ++row)
        m_apPaperChoices[row]->SetSelection(static_cast<int>(*paperfield(m_format, row)));
    m_pUnitChoice->SetSelection(static_cast<int>(m_format.uiUnits));
    for (int i = 0; i < 4; ++i)
        m_apMarginTexts[i]->ChangeValue(m_apMarginEntries[i]->ValueString(
            marginunits(m_format.adMargins[i], m_format.uiUnits)));
    m_pSimilarChars->SetValue(m_format.bSimilarChars != 0);
    m_pEnglish->SetValue(m_format.bEnglish != 0);
    m_pReplacement->SetSelection(static_cast<int>(m_format.uiReplacementChar));
    for (int i = 0; i < 4; ++i)
        m_apPermissions[i]->SetValue(m_format.abPermissions[i] != 0);
    m_pEncryption->SetSelection(static_cast<int>(m_format.uiEncryption));
    // Must follow the permission boxes and the encryption choice: it reads them back into
    // m_format, and called earlier it would overwrite the loaded settings with what the controls
    // showed before.
    UpdateSecurity();
    for (int i = 0; i < 4; ++i)
        m_apInfo[i]->ChangeValue(m_format.astrInfo[i]);
    m_pHeader->SetSelection(static_cast<int>(m_format.uiHeader));
    m_pFooter->SetSelection(static_cast<int>(m_format.uiFooter));
    for (int i = 0; i < 4; ++i)
        m_apFooterDetails[i]->SetValue(m_format.abFooterDetails[i] != 0);
    // For the same reason this follows the footer choice, which it reads back into m_format.
    if (m_iPage == pageFooter)
        UpdateFooterDetails();
    pdf_doopdatecontentpage(this);
    m_bControlsLive = true;
}

// Builds the four number entries anew for the current unit and margins; the assignment at the end
// of each turn deletes the old one. It leaves the texts of the fields to UpdateControls, whose
// ValueString calls need these entries. m_bControlsLive is put back to what it was, since
// CreatePages calls this before any settings are loaded.
void PdfFormatEditor::ApplyUnitToMargins() {
    const bool live = m_bControlsLive;
    m_bControlsLive = false;
    // A stored unit beyond the table falls back to the first, so that MU is not read past its end.
    const uint32_t unit = m_format.uiUnits < PDF_UNITS ? m_format.uiUnits : 0;
    const MeasurementUnit& mu = MU[unit];
    for (int i = 0; i < 4; ++i) {
        auto entry = std::make_unique<EnablingNumberEntry>(
            marginunits(m_format.adMargins[i], unit), zMC_Labels[i], 0, marginmaximum(unit), 10,
            100, mu.decimals, mu.divisor, false, "");
        // The cast holds because CreateMarginsPage makes each of these fields as a NumberTextCtrl.
        entry->AttachControls(static_cast<NumberTextCtrl*>(m_apMarginTexts[i]), m_apMarginSpins[i]);
        entry->SetLinkedWindow(m_pApplyButton);
        m_apMarginEntries[i] = std::move(entry);
    }
    m_bControlsLive = live;
}

// Returns how many margins differ from the values their entries started with, or -1 at the first
// invalid one. Margins before that one are already stored: if the third is invalid, the first two
// are in m_format and the last two are not.
int PdfFormatEditor::ReadMargins() {
    int changed = 0;
    for (int i = 0; i < 4; ++i) {
        EnablingNumberEntry& entry = *m_apMarginEntries[i];
        if (!entry.isok())
            return -1;
        const int accepted = entry.GetAcceptedValue();
        m_format.adMargins[i] = marginpoints(accepted, m_format.uiUnits);
        if (accepted != entry.GetInitialValue())
            ++changed;
    }
    return changed;
}

void PdfFormatEditor::UpdateSecurity() {
    for (int i = 0; i < 4; ++i)
        m_format.abPermissions[i] = m_apPermissions[i]->IsChecked() ? 1 : 0;
    // No selection, -1, becomes 0, which stands for no encryption.
    m_format.uiEncryption = static_cast<uint32_t>(std::max(0, m_pEncryption->GetSelection()));
    m_pSecurityInfo->SetLabel(translatetext(zAcrobatInfo[securityinfo(m_format)]));
    if (!m_pPassword)
        return;
    const bool encrypted = m_format.uiEncryption != 0;
    m_pPasswordLabel->SetLabel(translatetext(zLabelPassword[encrypted ? 1 : 0]));
    m_pPasswordLabel->Enable(encrypted);
    // Turning the encryption off empties the field, so that OnOk of the dialog finds no password
    // left over from before.
    if (!encrypted)
        m_pPassword->ChangeValue("");
    // Off its own page the field is disabled as well; ShowSelectedPage enables it again through
    // UpdateControls when the user returns.
    m_pPassword->Enable(encrypted && m_iPage == pageSecurity);
}

void PdfFormatEditor::UpdateFooterDetails() {
    m_format.uiFooter = static_cast<uint32_t>(m_pFooter->GetSelection());
    for (wxCheckBox* box : m_apFooterDetails)
        box->Enable(m_format.uiFooter != 0);
    if (!m_bHasPath) {
        footerwithoutpath(m_format);
        // Must follow the loop above, which enables all four boxes when there is a footer. A
        // document without a folder has no path to print, so footerwithoutpath changes m_format
        // and the boxes are set from it.
        m_apFooterDetails[footerPathAndFileName]->Disable();
        for (int i = 0; i < 4; ++i)
            m_apFooterDetails[i]->SetValue(m_format.abFooterDetails[i] != 0);
    }
    UpdateFooterPreview();
}

wxString PdfFormatEditor::FooterPreviewText(bool& hasFooter) const {
    const wxString text = footertext(m_format, m_parts, hasFooter);
    return hasFooter ? text : _("(No Footer)");
}

void PdfFormatEditor::UpdateFooterPreview() {
    bool hasFooter = false;
    const wxString text = FooterPreviewText(hasFooter);
    if (!hasFooter) {
        m_pFooterPreview->SetLabel(text);
        m_pFooterPreview->SetToolTip(
            wxString::Format(_("No footer will be printed\nbecause '%s' is chosen\nor no 'Details "
                               "for Footer' are checked."),
                             _("No Footer")));
        return;
    }
    m_pFooterPreview->UnsetToolTip();
    // The text gets the window's width less 30 pixels: 370 in a window 400 wide.
    const int room = getthiswin()->GetClientSize().x - 30;
    // shortenedtext gets the test by which it can tell whether a text fits, measured in the
    // label's own font.
    const wxString shown = shortenedtext(text, [this, room](const wxString& t) {
        return m_pFooterPreview->GetTextExtent(t).x <= room;
    });
    m_pFooterPreview->SetLabel(shown);
    // The whole text stands in the tool tip only when the label had to be shortened.
    m_pFooterPreview->SetToolTip(shown == text ? wxString() : text);
}

void PdfFormatEditor::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if ((key == WXK_F1 || key == WXK_HELP) && modifiers == wxMOD_NONE) {
        ShowHelp();
        return;
    }
    // Return counts as OK whichever control has the focus, because the hook takes it first.
    if (modifiers == wxMOD_NONE && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
        OnOk();
        return;
    }
    if ((modifiers == wxMOD_NONE && key == WXK_ESCAPE) ||
        (modifiers == wxMOD_CONTROL && (key == 'W' || key == 'w'))) {
        doonclose(-1);
        return;
    }
    const wxWindow* focus = wxWindow::FindFocus();
    for (int i = 0; focus && i < 4; ++i) {
        // The margin's entry sees the key first; when it takes the key, the field does not get it.
        if (focus == m_apMarginTexts[i] && m_apMarginEntries[i]->OnKey(event))
            return;
        const bool page = key == WXK_PAGEUP || key == WXK_PAGEDOWN;
        // Page Up and Page Down on a spin button step its margin by +1 and -1 with the second
        // argument true, where a click on the arrows passes false.
        if (focus == m_apMarginSpins[i] && page && modifiers == wxMOD_NONE) {
            m_apMarginEntries[i]->StepValue(key == WXK_PAGEUP ? 1 : -1, true);
            return;
        }
    }
    wxToolTip::Enable(false);
    wxToolTip::Enable(true);
    event.Skip();
}
