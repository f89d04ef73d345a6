// The editor window's commands on whole catalogs: new (empty or from a template), open, the
// recent files, save, save as, export, update from the sources or a template, purge of the
// obsolete entries, the catalog settings and the preferences.
#include "translation/editor/edframe.h"

#include <wx/confbase.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/editorlogic/catalogsettings.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/managerframe.h"
#include "translation/editor/prefsdlg.h"
#include "translation/editor/settingsdlg.h"

namespace {

wxString catalogwildcard() {
    return _("GNU Gettext catalogs (*.po)|*.po|All files (*.*)|*.*");
}

wxString templatewildcard() {
    return _("GNU Gettext templates (*.pot)|*.pot|All files (*.*)|*.*");
}

// Keeps only the folder: /work/po/de.po stores /work/po.
void storelastpath(const wxString& file) {
    lexarokey::lastFilePath.WriteText(*wxConfigBase::Get(), wxPathOnly(file));
}

// A key of the preferences into the header, unless the configuration lacks it.
void takekey(const LexaroKey& key, wxString& field) {
    const wxConfigBase& cfg = *wxConfigBase::Get();
    // A key that exists but is empty does replace the header field.
    if (cfg.HasEntry(key.path))
        field = key.ReadText(cfg);
}

// A relative name is resolved against the working directory: in /work, "po/../de.po" becomes
// /work/de.po.
wxString absolutepath(const wxString& fileName) {
    wxFileName file(fileName);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath();
}

} // namespace

// True means that the caller may go on and replace or drop the catalog. After Yes that depends on
// the save: if it fails, is refused or has no file name to go to, the result is false and the
// changes stay in the window.
bool LexaroFrame::AskSaveChanges() {
    if (!m_catalog || !m_modified)
        return true;
    const int answer =
        wxMessageBox(_("Catalog modified. Do you want to save changes?"), _("Save changes"),
                     wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    if (answer == wxCANCEL)
        return false;
    return answer != wxYES || WriteCatalog(m_fileName);
}

wxString LexaroFrame::StartDirectory() const {
    // A catalog without a file, or one named without a folder, falls back to the last folder used.
    const wxString directory = wxPathOnly(m_fileName);
    return directory.empty() ? lastcatalogfolder(*wxConfigBase::Get()) : directory;
}

void LexaroFrame::FocusAfterOpening() {
    if (g_focusToText && m_catalog)
        FocusTranslation();
    else
        m_list->SetFocus();
}

// Loads into a new catalog object and replaces the current one only if that worked; after a
// failure the window still shows the old catalog and file name.
bool LexaroFrame::ReadCatalog(const wxString& fileName) {
    wxBusyCursor busy;
    // The checks run on the current catalog, so they are stopped before it can be replaced.
    CancelItemsValidation();
    auto catalog = std::make_unique<Catalog>(fileName, this);
    if (!catalog->IsOk())
        return false;
    // The list gets the new catalog before the move frees the old one, so it does not point to a
    // deleted object. The move keeps the address the list was given.
    m_list->CatalogChanged(catalog.get());
    m_catalog = std::move(catalog);
    m_savedChanges = false;
    m_fileName = fileName;
    m_modified = false;
    // The tabs follow the new catalog's plural forms, so this comes after m_catalog is set.
    RecreatePluralTextCtrls();
    RefreshControls();
    UpdateTitle();
    // An absolute name still finds the file when the program is next started in another directory.
    m_history.AddFileToHistory(absolutepath(fileName));
    RecheckTranslations();
    return true;
}

void LexaroFrame::readcatalog(wxString& fileName) {
    if (fileName.empty())
        return;
    storelastpath(fileName);
    ReadCatalog(fileName);
    FocusAfterOpening();
}

// Only a successful save reaches TakeSavedFile, so after a failed or refused one the catalog still
// counts as modified and keeps its file name.
bool LexaroFrame::WriteCatalog(const wxString& fileName) {
    if (!m_catalog || fileName.empty())
        return false;
    if (lexarokey::compileMo.ReadFlag(*wxConfigBase::Get()))
        m_uncheckedCount = m_catalog->GetStatistics().unchecked;
    if (!SaveCatalogFile(*m_catalog, fileName))
        return false;
    TakeSavedFile(fileName);
    return true;
}

// Writes a catalog without touching the window's state, so OnNew can use it on a catalog the
// window has not taken over yet. False means refused by the user or not written.
bool LexaroFrame::SaveCatalogFile(Catalog& catalog, const wxString& fileName) {
    wxBusyCursor busy;
    Catalog::HeaderData& header = catalog.Header();
    takekey(lexarokey::translatorName, header.Translator);
    takekey(lexarokey::translatorEmail, header.TranslatorEmail);
    // Bad tokens matter only when a mo file is compiled as well, so the question is asked just
    // then. Anything but Yes stops the save.
    if (lexarokey::compileMo.ReadFlag(*wxConfigBase::Get()) &&
        catalog.GetStatistics().badTokens > 0 &&
        wxMessageBox(_("+++ There are bad tokens and this will\n+++ cause errors while the "
                       "mo-file is created!\n\n+++ Save anyhow?"),
                     _("Save catalog"), wxYES_NO | wxICON_QUESTION | wxCENTRE) != wxYES)
        return false;
    return catalog.Save(fileName, true, false) != 0;
}

// Brings the window in line with the file just written; m_catalog must already be the catalog that
// was saved.
void LexaroFrame::TakeSavedFile(const wxString& fileName) {
    m_fileName = fileName;
    for (size_t entry = 0; entry < m_catalog->GetCount(); ++entry)
        (*m_catalog)[entry].SetModified(false);
    // Tested before m_modified is cleared, so that saving an unchanged catalog does not count as
    // saved changes.
    if (m_modified)
        m_savedChanges = true;
    m_modified = false;
    m_history.AddFileToHistory(fileName);
    UpdateTitle();
    RefreshControls();
    if (ManagerFrame::ms_instance)
        ManagerFrame::ms_instance->NotifyFileChanged(fileName);
}

// Only asks for a name and writes nothing. The catalog is a parameter because OnNew asks for one
// that is not yet the window's. Cancel gives an empty name and leaves the stored folder as it was.
wxString LexaroFrame::GetSaveAsFilename(Catalog* catalog, const wxString& current) {
    const SaveAsStart start =
        saveasstart(catalog, current, lastcatalogfolder(*wxConfigBase::Get()));
    const wxString name =
        wxFileSelector(_("Save as"), start.directory, start.name, wxEmptyString, catalogwildcard(),
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT, this);
    if (!name.empty())
        storelastpath(name);
    return name;
}

bool LexaroFrame::ExportCatalog(const wxString& fileName) {
    wxBusyCursor busy;
    return m_catalog && m_catalog->ExportToHTML(fileName);
}

// The settings are taken into the new catalog as soon as the dialog closes with OK, so that
// the proposed file name follows the language chosen there. The new catalog replaces the old one
// once it is written: unsaved, when no file is chosen or the file cannot be written, it is
// dropped and the window stays as it was.
void LexaroFrame::OnNew(wxCommandEvent& event) {
    if (!AskSaveChanges())
        return;
    const bool fromTemplate = event.GetId() == XRCID("menu_new_from_pot");
    SettingsDialog dialog(this);
    // Held here until it is saved, so each early return below drops it.
    auto catalog = std::make_unique<Catalog>(this);
    if (fromTemplate) {
        const wxString pot = wxFileSelector(_("Open catalog template"), StartDirectory(),
                                            wxEmptyString, wxEmptyString, templatewildcard(),
                                            wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
        if (pot.empty())
            return;
        storelastpath(pot);
        if (!catalog->UpdateFromPOT(pot, false, true))
            return;
    } else {
        catalog->CreateNewHeader();
    }
    dialog.TransferTo(catalog.get());
    if (dialog.ShowModal() == wxID_OK) {
        dialog.TransferFrom(catalog.get());
        const wxString name = GetSaveAsFilename(catalog.get(), wxString());
        if (name.empty() || !SaveCatalogFile(*catalog, name))
            return;
        // The order matters: the checks stop before their catalog goes, the list gets the new one
        // before the old is freed, and the tabs are built from the new header.
        CancelItemsValidation();
        m_list->CatalogChanged(catalog.get());
        m_catalog = std::move(catalog);
        // Set so that TakeSavedFile records a saved change, although the file is already written;
        // it clears the flag again.
        m_modified = true;
        RecreatePluralTextCtrls();
        TakeSavedFile(name);
        if (!fromTemplate) {
            // An empty catalog gets its entries from the sources, which an empty template name
            // stands for. This comes after the save, so entries added here leave the catalog
            // modified.
            UpdateCatalog(wxString());
            RefreshControls();
        }
        RestartItemsValidation();
    }
    UpdateTitle();
    UpdateStatusBar();
}

void LexaroFrame::OnOpen(wxCommandEvent&) {
    if (!AskSaveChanges())
        return;
    const wxString name =
        wxFileSelector(_("Open catalog"), StartDirectory(), wxEmptyString, wxEmptyString,
                       catalogwildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
    if (!name.empty()) {
        storelastpath(name);
        ReadCatalog(name);
        FocusAfterOpening();
    }
    AddTranslationCatalog(name);
}

void LexaroFrame::OnOpenHist(wxCommandEvent& event) {
    if (!AskSaveChanges())
        return;
    // The recent files have consecutive ids, so wxID_FILE3 gives index 2. An id below wxID_FILE1
    // turns into a huge index and fails the range test.
    const size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    const wxString name = index < m_history.GetCount() ? m_history.GetHistoryFile(index) : "";
    if (!name.empty() && wxFileExists(name)) {
        ReadCatalog(name);
        FocusAfterOpening();
    } else {
        wxLogError(_("File '%s' doesn't exist."), name);
    }
    AddTranslationCatalog(name);
}

void LexaroFrame::OnSave(wxCommandEvent& event) {
    // A catalog that has no file yet needs a name first.
    if (m_fileName.empty()) {
        OnSaveAs(event);
        return;
    }
    RestartItemsValidation();
    WriteCatalog(m_fileName);
}

void LexaroFrame::OnSaveAs(wxCommandEvent&) {
    if (!m_catalog)
        return;
    RestartItemsValidation();
    const wxString name = GetSaveAsFilename(m_catalog.get(), m_fileName);
    // Cancel leaves both the catalog and its file name as they are.
    if (!name.empty())
        WriteCatalog(name);
}

void LexaroFrame::OnExport(wxCommandEvent&) {
    if (!m_catalog)
        return;
    const wxString name = wxFileSelector(
        _("Export as"), wxPathOnly(m_fileName), exportfilename(m_fileName, m_catalog.get()),
        wxEmptyString, _("HTML file (*.html)|*.html"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT, this);
    if (name.empty())
        return;
    storelastpath(name);
    ExportCatalog(name);
}

// The catalog counts as modified only where the settings changed its header: OK on settings
// left as they were, or on a refused language or country alone, changes nothing.
void LexaroFrame::OnSettings(wxCommandEvent&) {
    if (!m_catalog)
        return;
    SettingsDialog dialog(this);
    dialog.TransferTo(m_catalog.get());
    if (dialog.ShowModal() != wxID_OK)
        return;
    // A copy, since TransferFrom changes the catalog's own header. The two are compared in their
    // text form.
    Catalog::HeaderData before = m_catalog->Header();
    dialog.TransferFrom(m_catalog.get());
    Catalog::HeaderData after = m_catalog->Header();
    if (after.ToString() != before.ToString())
        m_modified = true;
    // The settings may have changed the plural forms, and with them the number of tabs.
    RecreatePluralTextCtrls();
    UpdateTitle();
    UpdateMenu();
}

void LexaroFrame::OnPreferences(wxCommandEvent&) {
    PreferencesDialog dialog;
    dialog.init(this);
    EditPreferences(dialog);
}

// Cancel leaves the configuration alone. After OK the new values take effect in the open window at
// once: the focus rule, the fonts and the kind of comment field.
void LexaroFrame::EditPreferences(PreferencesDialog& dialog) {
    wxConfigBase* cfg = wxConfigBase::Get();
    dialog.TransferTo(cfg);
    if (dialog.ShowModal() != wxID_OK)
        return;
    dialog.TransferFrom(cfg);
    g_focusToText = lexarokey::focusToText.ReadFlag(*cfg);
    SetCustomFonts();
    m_list->Refresh();
    UpdateCommentWindowEditable();
}

void LexaroFrame::OnUpdate(wxCommandEvent& event) {
    if (!m_catalog)
        return;
    wxString pot;
    if (event.GetId() == XRCID("menu_update_from_pot")) {
        pot = wxFileSelector(_("Open catalog template"), StartDirectory(), wxEmptyString,
                             wxEmptyString, templatewildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                             this);
        // Returning here matters: an empty name passed on would start an update from the sources
        // instead.
        if (pot.empty())
            return;
        storelastpath(pot);
    }
    UpdateCatalog(pot);
    RefreshControls();
}

// An empty file name means an update from the sources. The checks are stopped while entries change
// and start again afterwards. The fields and title are left to the callers, which run
// RefreshControls.
void LexaroFrame::UpdateCatalog(const wxString& potFile) {
    if (!m_catalog)
        return;
    wxBusyCursor busy;
    CancelItemsValidation();
    // Keeps the list from repainting until the method returns.
    const wxWindowUpdateLocker frozen(m_list);
    const bool updated =
        potFile.empty() ? m_catalog->Update(true) : m_catalog->UpdateFromPOT(potFile, true, false);
    // Done after a failed update as well, so that the list does not rely on what it knew of the
    // entries before.
    m_list->CatalogChanged(m_catalog.get());
    RestartItemsValidation();
    if (updated) {
        m_modified = true;
        return;
    }
    // Undo in the summary is the user's choice, which leaves the catalog as it was.
    if (m_catalog->MergeDeclined())
        return;
    wxLogWarning(_("Entries in the catalog are probably incorrect."));
    // The log's dialog lists the messages under the toolkit's expander, named in its language.
    wxLogError(_("Updating the catalog failed. Click on '%s' for details."),
               wxStripMenuCodes(wxGetTranslation("&Details")));
}

// The purge changes the catalog: it counts as modified, so that closing asks before the
// obsolete entries it removed come back from the file.
void LexaroFrame::OnPurgeDeleted(wxCommandEvent&) {
    if (!m_catalog)
        return;
    wxMessageDialog question(
        this,
        _("Do you really want to remove all translations that are no longer used from the "
          "catalog?\nIf you continue with purging, you will have to translate them again if they "
          "are added back in the future."),
        _("Purge deleted translations"), wxYES_NO | wxICON_QUESTION);
    // Closing the question counts as No; nothing is removed without a clear Yes.
    if (question.ShowModal() != wxID_YES)
        return;
    m_catalog->RemoveDeletedItems();
    m_modified = true;
    UpdateTitle();
    UpdateMenu();
}

void LexaroFrame::RecheckTranslations() {
    RestartItemsValidation();
}

void LexaroFrame::AddTranslationCatalog(const wxString&) {}
