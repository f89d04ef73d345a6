// The editor of one report's PDF settings, shared by the settings dialog of an export and the
// window of the application's defaults.
//
// The editor is a mixin: its host derives from a window class and from PdfFormatEditor, and the
// editor creates its controls in the host's window. It edits a working copy of the settings,
// shown on seven pages chosen in a page choice; only the host's ok or apply writes the copy back.
// A zero-size text field keeps the keyboard focus, so that Return, Escape, Tab and F1 work on
// every page. What the controls mean stands in cmn/core/pdfformatedit.h.
#pragma once

#include <array>
#include <memory>
#include <wx/textctrl.h>

#include "cmn/core/pdfformat.h"
#include "cmn/core/pdfformatedit.h"

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxSizer;
class wxSpinButton;
class wxStaticText;
class wxWindow;
class wxKeyEvent;
class CmnDocument;
class EnablingNumberEntry;
class PdfFormatEditor;

// Window ids of the editor's controls.
constexpr int ID_PDF_CANCEL = 5101;
constexpr int ID_PDF_MARGIN_TEXT = 7000; // + margin
constexpr int ID_PDF_MARGIN_SPIN = 7050; // + margin
constexpr int ID_PDF_OK = 7482;
constexpr int ID_PDF_DEFAULT = 7483;
constexpr int ID_PDF_APPLY = 7484;
constexpr int ID_PDF_SIMPLE_CHOICE = 7485;
constexpr int ID_PDF_SIMPLE_CHECK = 7486;
constexpr int ID_PDF_PAGE_CHOICE = 7487;
constexpr int ID_PDF_UNITS = 7488;
constexpr int ID_PDF_PERMISSION = 7489;
constexpr int ID_PDF_ENCRYPTION = 7490;
constexpr int ID_PDF_PASSWORD = 7491;
constexpr int ID_PDF_DESCRIPTION = 7492;
constexpr int ID_PDF_KEY_CONTROL = 7493;
constexpr int ID_PDF_HEADER = 7494;
constexpr int ID_PDF_FOOTER = 7495;
constexpr int ID_PDF_FOOTER_DETAIL = 7496; // + FooterDetail

// The pages of the editor, in the order of the page choice.
enum PdfPage {
    pagePaper,
    pageMargins,
    pageCharacters,
    pageSecurity,
    pageDescription,
    pageFooter,
    pageContents
};

// The focus holder: Escape and Cmd+W cancel, Return is ok, F1 shows the help, and Tab leads
// into the text fields of the margins and description pages.
class PdfFormatTextCtrl : public wxTextCtrl {
public:
    PdfFormatTextCtrl(wxWindow* parent, PdfFormatEditor* editor);

private:
    void OnChar(wxKeyEvent& event);

    PdfFormatEditor* m_editor;
};

class PdfFormatEditor {
public:
    // `doc` is the document whose settings the dialog edits; null with `defaults`.
    PdfFormatEditor(CmnDocument* doc, bool defaults);
    virtual ~PdfFormatEditor();
    PdfFormatEditor(const PdfFormatEditor&) = delete;
    PdfFormatEditor& operator=(const PdfFormatEditor&) = delete;

    // The host's answers.
    virtual void OnOk() = 0;
    virtual void ApplyChanges() = 0;
    virtual void SetDefaults() = 0;
    virtual void EnableApply() = 0;
    virtual void doonclose(int code) = 0;
    virtual wxWindow* getthiswin() { return nullptr; }
    virtual wxWindow* getthistop() { return nullptr; }

    // Creates every control of every page in the host's window and binds their events; no page
    // is shown yet.
    void CreatePages();
    // Copies the edited settings into the working copy and shows them.
    void LoadSettings();
    // Shows the page chosen in the page choice, once the page shown can be left.
    void ShowSelectedPage();
    // Chooses `page` and shows it.
    void SelectPage(int page);
    // The page of the export's settings, or of the default settings.
    static void ShowPdfHelp(bool defaults);
    void ShowHelp() const { ShowPdfHelp(m_bDefaults); }

    // Reads the controls of `page` into the working copy; false when a margin is invalid.
    bool ReadPage(int page);
    // Writes the whole working copy into the controls.
    void UpdateControls();
    // Rebuilds the margin entries for the working copy's unit.
    void ApplyUnitToMargins();
    // Checks and reads the margins: the number of changed entries, -1 for an invalid one.
    int ReadMargins();
    void UpdateSecurity();
    void UpdateFooterDetails();
    void UpdateFooterPreview();
    wxString FooterPreviewText(bool& hasFooter) const;
    void OnCharHook(wxKeyEvent& event);
    void FocusKeyControl();
    // Focuses the first or, with `last`, the last text field of the page shown; false on a page
    // without text fields.
    bool FocusPageText(bool last);

    const PDFFORMAT& Format() const { return m_format; }
    int PageShown() const { return m_iPage; }
    bool IsDefaults() const { return m_bDefaults; }
    wxChoice* GetPageChoice() const { return m_pPageChoice; }
    wxTextCtrl* GetPasswordField() const { return m_pPassword; }
    wxButton* GetApplyButton() const { return m_pApplyButton; }
    EnablingNumberEntry* GetMarginEntry(int margin) const {
        return m_apMarginEntries[margin].get();
    }

protected:
    CmnDocument* m_pDocument;
    const bool m_bDefaults;
    bool m_bControlsLive = true;
    PDFFORMAT m_format;
    wxButton* m_pApplyButton = nullptr;
    wxTextCtrl* m_pPassword = nullptr;
    PdfFormatTextCtrl* m_pKeyControl = nullptr;

private:
    static constexpr int noPage = 0x7fffffff;

    wxSizer* CreateIntro();
    wxSizer* CreateButtons();
    wxSizer* CreatePaperPage();
    wxSizer* CreateMarginsPage();
    wxSizer* CreateCharactersPage();
    wxSizer* CreateSecurityPage();
    wxSizer* CreateDescriptionPage();
    wxSizer* CreateFooterPage();
    wxSizer* CreateContentsPage();
    wxSizer* LabelledRow(const wxString& label, wxWindow* control, int labelShare,
                         int controlShare);
    wxChoice* NewChoice(int id, const wxArrayString& items);
    wxCheckBox* NewCheck(int id, const wxString& label);
    wxButton* NewButton(int id, const wxString& label, const wxString& tip);
    void BindEvents();
    void OnSimpleChange();
    void OnUnitChoice();
    void OnHeaderChoice();
    void OnFooterChoice();
    void OnFooterDetail(int detail);
    void MoveKeyControl();
    // Gives the editor the size of its largest page, once the first page shows, so that the
    // window keeps one size while the user goes through the pages.
    void FitLargestPage();
    void Relayout();
    void UpdateContents();
    bool ReadContents();

    bool m_bHasPath = true;
    FooterParts m_parts;
    int m_iPage = noPage;
    bool m_bFittedToLargestPage = false;
    wxBoxSizer* m_pMainSizer = nullptr;
    std::array<wxSizer*, PDF_SETTINGS_PAGES> m_apPageSizers{};
    wxChoice* m_pPageChoice = nullptr;
    wxButton* m_pOkButton = nullptr;
    std::array<wxChoice*, 4> m_apPaperChoices{};
    wxChoice* m_pUnitChoice = nullptr;
    std::array<std::unique_ptr<EnablingNumberEntry>, 4> m_apMarginEntries;
    std::array<wxTextCtrl*, 4> m_apMarginTexts{};
    std::array<wxSpinButton*, 4> m_apMarginSpins{};
    wxCheckBox* m_pSimilarChars = nullptr;
    wxCheckBox* m_pEnglish = nullptr;
    wxChoice* m_pReplacement = nullptr;
    wxStaticText* m_pSecurityInfo = nullptr;
    std::array<wxCheckBox*, 4> m_apPermissions{};
    wxChoice* m_pEncryption = nullptr;
    wxStaticText* m_pPasswordLabel = nullptr;
    std::array<wxTextCtrl*, 4> m_apInfo{};
    wxChoice* m_pHeader = nullptr;
    wxChoice* m_pFooter = nullptr;
    std::array<wxCheckBox*, 4> m_apFooterDetails{};
    wxStaticText* m_pFooterPreview = nullptr;
    std::array<wxCheckBox*, PDF_CONTENTS> m_apContentChecks{};

    friend void pdf_fillcontentpage(PdfFormatEditor* editor, wxSizer* page);
    friend void pdf_doopdatecontentpage(PdfFormatEditor* editor);
};

// Builds the check boxes of the contents page into `page`.
void pdf_fillcontentpage(PdfFormatEditor* editor, wxSizer* page);
// Brings the contents boxes up to the working copy and the document.
void pdf_doopdatecontentpage(PdfFormatEditor* editor);
