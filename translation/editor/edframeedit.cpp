// The editor window's fields: showing the selected entry, taking the translator's edits back
// into the catalog, the plural tabs, the title and status line, fonts and the view commands.
#include "translation/editor/edframe.h"

#include <algorithm>
#include <wx/busyinfo.h>
#include <wx/confbase.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/windowmenu.h"
#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/editorlogic/translatorcomment.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/findframe.h"

namespace {

// Remembers that a custom text font was applied, so SetCustomFonts goes back to the system font
// only after one was in use.
bool gs_prevUseFontText = false;

// One comment to a line, shortened to the field limit. No cut mark goes with it, since the pane's
// text is not taken back into the catalog.
wxString joinedautocomments(const CatalogItem& item) {
    wxString text;
    for (const wxString& comment : item.GetAutoComments())
        text << comment << "\n";
    return cuttext(withlinebreaks(text), FIELD_TEXT_LIMIT);
}

// A form the entry does not have reads as empty instead of running past the array. The empty
// string is static because a reference to it is returned.
const wxString& translationof(const CatalogItem& item, size_t form) {
    static const wxString none;
    return form < item.GetTranslationsCount() ? item.GetTranslations()[form] : none;
}

} // namespace

// Gives -1 when nothing is selected or the list does not exist yet.
int LexaroFrame::SelectedRow() const {
    return m_list ? static_cast<int>(m_list->GetFirstSelected()) : -1;
}

// List rows and catalog entries are numbered differently, so the row is mapped first. A non-null
// result does not mean that the entry's own row is selected: a comment row can lead to an entry
// too, and methods that show or store text also ask IsCommentRowSelected.
CatalogItem* LexaroFrame::GetCurrentItem() const {
    const int entry = m_list ? m_list->GetIndexInCatalog(SelectedRow()) : -1;
    if (!m_catalog || entry < 0 || static_cast<size_t>(entry) >= m_catalog->GetCount())
        return nullptr;
    return &(*m_catalog)[entry];
}

bool LexaroFrame::IsCommentRowSelected() const {
    return m_list && m_list->IsCommentRow(SelectedRow());
}

// The result may refer to composed, so the caller has to keep that string alive as long as it uses
// the result.
const wxString& LexaroFrame::CommentOfEntry(const CatalogItem& item, wxString& composed) const {
    if (m_list->m_showCommentRows &&
        m_list->Rows().GetRowKind(SelectedRow()) == ROW_WITH_COMMENT_ROWS)
        return item.GetPlainComment();
    return item.GetComment(composed);
}

// Puts a text into a field without it counting as an edit: the handlers ignore text events while
// m_showingEntry is set. The flag is cleared at the end, not restored, so a caller that set it
// itself finds it off afterwards. Passing no cut source also lifts an earlier cut mark from the
// field.
void LexaroFrame::SetEditorText(wxTextCtrl* field, const wxString& text, bool quoteCursor,
                                std::optional<CutSource> cut) {
    m_showingEntry = true;
    MarkCut(field, cut);
    field->ChangeValue(text);
    // With quotes displayed, the cursor starts behind the opening one. A cut text is read-only and
    // needs no such place.
    if (quoteCursor && !cut)
        field->SetInsertionPoint(1);
    m_showingEntry = false;
}

// A stored text over the field's limit is shown in its field form and marked with its source, so
// that the full text can be found again by CutText.
void LexaroFrame::ShowStoredText(wxTextCtrl* field, const wxString& stored, CutSource source,
                                 bool quoteCursor) {
    const std::optional<CutSource> cut =
        istoolongforfield(stored) ? std::optional(source) : std::nullopt;
    SetEditorText(field, fieldform(stored, m_displayQuotes), quoteCursor, cut);
}

// Makes a field read-only while it shows a shortened text and gives it back its former state
// afterwards.
void LexaroFrame::MarkCut(wxTextCtrl* field, std::optional<CutSource> cut) {
    const auto known = m_cutFields.find(field);
    if (cut) {
        // A field already marked keeps the state recorded first. With two long entries in a row,
        // the first records true; at the second the field is read-only, and asking it again would
        // record false and leave it locked for the next short entry.
        const bool wasEditable =
            known == m_cutFields.end() ? field->IsEditable() : known->second.wasEditable;
        m_cutFields[field] = CutField{wasEditable, *cut};
        field->SetEditable(false);
    } else if (known != m_cutFields.end()) {
        field->SetEditable(known->second.wasEditable);
        m_cutFields.erase(known);
    }
}

// Gives the full text that a cut field stands for, or null when the field holds its whole text
// itself. The source matters for a translation field into which a long original was copied: it
// then stands for the original, not for the stored translation. The pointer refers to the item's
// own text and does not outlast a change of it.
const wxString* LexaroFrame::CutText(const wxTextCtrl* field, const CatalogItem& item,
                                     size_t form) const {
    const auto cut = m_cutFields.find(field);
    if (cut == m_cutFields.end())
        return nullptr;
    switch (cut->second.source) {
    case CutSource::original:
        return &item.GetString();
    case CutSource::pluralOriginal:
        return &item.GetPluralString();
    case CutSource::translation:
    case CutSource::comment:
        break;
    }
    return &translationof(item, form);
}

// Text to store for a field: the full text behind a cut one, otherwise the typed text converted
// back from its display form, which depends on the quotes setting.
wxString LexaroFrame::FieldTranslation(const wxTextCtrl* field, const CatalogItem& item,
                                       size_t form) const {
    const wxString* cut = CutText(field, item, form);
    return cut ? *cut : TransformNewval(field->GetValue(), m_displayQuotes);
}

// The single field is form 0 and a plural field has its position among the tabs, so the third tab
// gives 2. Other windows and null give no form. Pointers are only compared here, so a field that
// is already destroyed can be asked about.
std::optional<size_t> LexaroFrame::FormOfField(const wxWindow* window) const {
    if (window && window == m_textTrans)
        return 0;
    const auto field = std::find(m_textTransPlural.begin(), m_textTransPlural.end(), window);
    if (!window || field == m_textTransPlural.end())
        return std::nullopt;
    return static_cast<size_t>(field - m_textTransPlural.begin());
}

// Backspace and Delete are the way out of a read-only cut translation. Returns true when the key
// is used up, which includes the answer No. The comment field has no form and so gets no offer.
bool LexaroFrame::OfferToRemoveCutText(const wxKeyEvent& event) {
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    const int key = event.GetKeyCode();
    const std::optional<size_t> form = FormOfField(field);
    const CatalogItem* item = GetCurrentItem();
    const wxString* cut = form && item ? CutText(field, *item, *form) : nullptr;
    if ((key != WXK_BACK && key != WXK_DELETE) || !cut)
        return false;
    const size_t length = cut->length();
    const wxString question = wxString::Format(
        _("This text has %u characters, too many to edit here.\nRemove it and type a new one?"),
        static_cast<unsigned>(length));
    if (wxMessageBox(question, _("Long text"), wxYES_NO | wxICON_QUESTION | wxCENTRE) != wxYES)
        return true;
    // The mark has to go first: SetValue, unlike ChangeValue, sends a text event, which leads to
    // UpdateFromTextCtrl. A field still marked as cut would there stand for its old long text, and
    // the removal would not be stored.
    MarkCut(field, std::nullopt);
    field->SetValue(wxString());
    return true;
}

// Shows the selected entry in the fields; the way back is UpdateFromTextCtrl. Without an entry the
// fields stay as they are. On a comment row they are emptied and the cut marks lifted.
void LexaroFrame::UpdateToTextCtrl() {
    const CatalogItem* item = GetCurrentItem();
    if (!item)
        return;
    const bool commentRow = IsCommentRowSelected();
    const auto show = [&](wxTextCtrl* field, const wxString& stored, CutSource source,
                          bool quoteCursor) {
        if (commentRow)
            SetEditorText(field, wxString(), false);
        else
            ShowStoredText(field, stored, source, quoteCursor);
    };
    show(m_textOrig, item->GetString(), CutSource::original, false);
    wxString composed;
    // For a comment row the still empty composed serves as the text; otherwise storedComment may
    // refer to it, which is why it is declared outside.
    const wxString& storedComment = commentRow ? composed : CommentOfEntry(*item, composed);
    const bool plural = item->HasPlural() && !m_textTransPlural.empty();
    if (plural) {
        show(m_textOrigPlural, item->GetPluralString(), CutSource::pluralOriginal, false);
        for (size_t form = 0; form < m_textTransPlural.size(); ++form) {
            // An entry may hold fewer translations than there are tabs: with three tabs and one
            // translation, the last two are simply emptied.
            if (form < item->GetTranslationsCount())
                show(m_textTransPlural[form], translationof(*item, form), CutSource::translation,
                     m_displayQuotes);
            else
                SetEditorText(m_textTransPlural[form], wxString(), false);
        }
    } else {
        show(m_textTrans, translationof(*item, 0), CutSource::translation, m_displayQuotes);
    }
    if (m_displayCommentWin && m_textComment)
        SetEditorText(m_textComment, commentform(storedComment), false,
                      istoolongforfield(storedComment) ? std::optional(CutSource::comment)
                                                       : std::nullopt);
    if (getdisplayautocommentswin())
        SetEditorText(m_textAutoComments, commentRow ? wxString() : joinedautocomments(*item),
                      false);
    // A fuzzy mark set by hand counts only for the entry it was set on. The button and the menu
    // item must match the new entry, because UpdateFromTextCtrl reads the wanted state from them.
    m_fuzzyByHand = false;
    if (wxToolBar* tools = GetToolBar())
        tools->ToggleTool(XRCID("menu_fuzzy"), item->IsFuzzy());
    GetMenuBar()->Check(XRCID("menu_fuzzy"), item->IsFuzzy());
    ShowPluralFormUI(plural);
}

// Collects all tabs and compares them with the stored forms as a whole. allFilled is set whether
// or not anything changed; the return value tells whether new texts were stored.
bool LexaroFrame::TakePluralEdits(CatalogItem& item, bool& allFilled) {
    wxArrayString translations;
    allFilled = true;
    for (size_t form = 0; form < m_textTransPlural.size(); ++form) {
        translations.Add(FieldTranslation(m_textTransPlural[form], item, form));
        allFilled = allFilled && !translations.Last().empty();
    }
    if (translations == item.GetTranslations())
        return false;
    item.SetTranslations(translations);
    // A check result for the old text says nothing about the new one.
    item.SetValidity(VALIDITY_UNKNOWN);
    bool translated = true;
    // Stops at the first empty form, which makes the entry untranslated. For "a", "" and "c", form
    // 0 gets its adapted text, form 1 ends the loop and form 2 is not visited.
    for (size_t form = 0; form < translations.size() && translated; ++form) {
        translated = !translations[form].empty();
        if (translated)
            item.CreateAdaptedTranslation(static_cast<unsigned>(form));
    }
    item.SetTranslated(translated);
    return true;
}

// A plural entry in a catalog without plural forms is edited in its first form; the other forms
// stay as they are.
bool LexaroFrame::TakeSingularEdit(CatalogItem& item, bool& allFilled) {
    // A cut translation is the stored text itself, so there is nothing to take. A long original
    // copied into the field has another source and passes on to be stored in full.
    if (const auto cut = m_cutFields.find(m_textTrans);
        cut != m_cutFields.end() && cut->second.source == CutSource::translation) {
        allFilled = !translationof(item, 0).empty();
        return false;
    }
    const wxString text = FieldTranslation(m_textTrans, item, 0);
    allFilled = !text.empty();
    if (text == translationof(item, 0))
        return false;
    item.SetTranslation(text, 0);
    return true;
}

// Takes the fields' texts and the fuzzy state into the selected entry, then updates the list row,
// title and status line and has the entry checked. A comment row is left out because its fields
// are blank, and taking them would erase the translation.
void LexaroFrame::UpdateFromTextCtrl() {
    CatalogItem* item = GetCurrentItem();
    if (!item || IsCommentRowSelected())
        return;
    wxToolBar* tools = GetToolBar();
    bool newFuzzy = tools ? tools->GetToolState(XRCID("menu_fuzzy"))
                          : GetMenuBar()->IsChecked(XRCID("menu_fuzzy"));
    // Read before the edits are taken, since TakePluralEdits sets the translated state itself and
    // the change could not be seen afterwards.
    const bool wasTranslated = item->IsTranslated();
    bool allFilled = false;
    const bool plural = item->HasPlural() && !m_textTransPlural.empty();
    const bool changed =
        plural ? TakePluralEdits(*item, allFilled) : TakeSingularEdit(*item, allFilled);
    if (!changed && item->IsFuzzy() == newFuzzy)
        return;
    // Editing the text ends a fuzzy state unless the user set it by hand for this entry. Typing
    // into a fuzzy entry has both states true and m_fuzzyByHand false, so newFuzzy becomes false.
    // Where the two states differ, the user has just switched the mark, and the choice is kept.
    if (changed && item->IsFuzzy() == newFuzzy)
        newFuzzy = newFuzzy && m_fuzzyByHand;
    if (tools)
        tools->ToggleTool(XRCID("menu_fuzzy"), newFuzzy);
    GetMenuBar()->Check(XRCID("menu_fuzzy"), newFuzzy);
    bool stateChanged = false;
    if (item->IsFuzzy() != newFuzzy) {
        item->SetFuzzy(newFuzzy);
        if (!newFuzzy)
            item->SetValidity(VALIDITY_UNKNOWN);
        stateChanged = true;
    }
    if (allFilled != wasTranslated) {
        item->SetTranslated(allFilled);
        stateChanged = true;
    }
    item->SetModified(true);
    RefreshSelectedItem();
    if (stateChanged)
        UpdateStatusBar();
    if (!m_modified) {
        m_modified = true;
        UpdateTitle();
    }
    // The edited entry goes to the front of the queue, ahead of entries still waiting for their
    // check.
    m_checker.QueueFront(m_list->GetIndexInCatalog(SelectedRow()));
}

// Runs after the text event has ended, when the tabs may have been rebuilt, so the field is looked
// up before it is used.
void LexaroFrame::DropContextSeparators(wxTextCtrl* field) {
    if (!FormOfField(field))
        return;
    wxString text = field->GetValue();
    if (text.Replace(wxString(CONTEXT_SEPARATOR), wxString()) == 0)
        return;
    const long at = field->GetInsertionPoint();
    field->ChangeValue(text);
    // The text is now shorter: a cursor at 10 in a text that lost one of its 10 characters goes to
    // 9.
    field->SetInsertionPoint(std::min(at, field->GetLastPosition()));
    // ChangeValue sends no text event, so the cleaned text is taken into the catalog here.
    UpdateFromTextCtrl();
    wxMessageBox(_("A catalog cannot hold the control character EOT (U+0004), which gettext takes "
                   "for the end of a context. It was left out."),
                 _("Translation"), wxOK | wxICON_WARNING | wxCENTRE);
}

// Each change the user makes in a translation field goes straight into the catalog. SetValue calls
// elsewhere in the window arrive here too and are stored the same way; texts set under
// m_showingEntry are not.
void LexaroFrame::OnTranslationText(wxCommandEvent& event) {
    event.Skip();
    if (m_showingEntry)
        return;
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    // A field cannot be changed while it tells of a change of its own.
    if (field && field->GetValue().Contains(wxString(CONTEXT_SEPARATOR)))
        CallAfter([this, field] { DropContextSeparators(field); });
    else
        UpdateFromTextCtrl();
}

// Builds one tab for each plural form of the current catalog, so it has to run again after
// m_catalog is replaced or its header changes.
void LexaroFrame::RecreatePluralTextCtrls() {
    for (const wxTextCtrl* field : m_textTransPlural)
        ForgetCut(field);
    // The pointers go before the pages are destroyed, so no method can find a dead field among
    // them.
    m_textTransPlural.clear();
    m_pluralNotebook->DeleteAllPages();
    // -1 means that no tab is known to be the one for the number one.
    m_formForOne = -1;
    if (!m_catalog)
        return;
    const unsigned asked = m_catalog->GetPluralFormsCount();
    if (asked > MAX_PLURAL_FORMS)
        wxLogWarning(_("The catalog asks for %u plural forms; only the first %u get a field."),
                     asked, MAX_PLURAL_FORMS);
    const std::vector<PluralTab> tabs = pluraltabs(*m_catalog);
    for (const PluralTab& tab : tabs) {
        auto* field = new wxTextCtrl(m_pluralNotebook, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxTE_MULTILINE | wxTE_RICH);
        field->Bind(wxEVT_TEXT, &LexaroFrame::OnTranslationText, this);
        field->Bind(wxEVT_KEY_DOWN, &LexaroFrame::OnFieldKey, this);
        m_textTransPlural.push_back(field);
        m_pluralNotebook->AddPage(field, tab.label, false);
    }
    m_formForOne = formforone(tabs);
    // The new fields need the custom font and the selected entry's texts, in case no new selection
    // follows.
    SetCustomFonts();
    UpdateToTextCtrl();
}

void LexaroFrame::ShowPluralFormUI(bool plural) {
    // A catalog without plural forms has no tabs, so its plural entries are edited in the single
    // field.
    plural = plural && m_catalog && m_catalog->GetPluralFormsCount() != 0;
    m_origSizer->Show(m_labelSingle, plural);
    m_origSizer->Show(m_labelPlural, plural);
    m_origSizer->Show(m_textOrigPlural, plural);
    m_origSizer->Layout();
    m_transSizer->Show(m_textTrans, !plural);
    m_transSizer->Show(m_pluralNotebook, plural);
    m_transSizer->Layout();
}

void LexaroFrame::RefreshControls() {
    // The noted row numbers do not hold once the list is rebuilt.
    m_rowsToRedraw.clear();
    if (!m_catalog)
        return;
    wxBusyCursor busy;
    UpdateMenu();
    // The selection is remembered as a catalog entry, since the same entry may end up in another
    // row when the list is filled again.
    const int entry = m_list->GetIndexInCatalog(SelectedRow());
    m_list->CatalogChanged(m_catalog.get());
    if (const int row = m_list->GetItemIndex(entry); row >= 0)
        m_list->SelectRow(row);
    if (FindFrame* find = FindFrame::Of(this))
        find->Reset(m_catalog.get());
    UpdateTitle();
    UpdateStatusBar();
    Refresh();
}

void LexaroFrame::RefreshSelectedItem() {
    // Only notes the row. Many edits to one row leave a single entry in the set.
    m_rowsToRedraw.insert(SelectedRow());
}

// The Window menus name the editor by its title, which names its catalog.
void LexaroFrame::UpdateTitle() {
    SetTitle(editortitle(m_fileName, m_modified));
    WindowMenuManager& windows = windowlist();
    if (const int index = windows.IndexOf(this); index >= 0)
        windows.RelabelItems(static_cast<size_t>(index));
}

// Besides showing the counts, this starts a pending ApplyTranslations once the last entry has been
// checked.
void LexaroFrame::UpdateStatusBar() {
    if (!m_catalog)
        return;
    const CatalogStatistics statistics = m_catalog->GetStatistics();
    m_uncheckedCount = statistics.unchecked;
    SetStatusText(statusline(statistics, m_checker.Waiting()));
    if (m_uncheckedCount == 0 && m_applyPending) {
        // Cleared before the call, so that a status update made from within it does not start it a
        // second time.
        m_applyPending = false;
        ApplyTranslations();
    }
}

// List and text fields have separate settings. Custom font switched on but without a name leaves
// the current font alone.
void LexaroFrame::SetCustomFonts() {
    const wxConfigBase& cfg = *wxConfigBase::Get();
    const bool useList = lexarokey::customFontListUse.ReadFlag(cfg);
    const wxString listName = lexarokey::customFontListName.ReadText(cfg);
    if (useList && !listName.empty())
        m_list->SetCustomFont(wxFont(listName));
    else if (!useList)
        m_list->SetCustomFont(wxNullFont);
    std::vector<wxTextCtrl*> fields = {m_textComment, m_textAutoComments, m_textOrig,
                                       m_textOrigPlural, m_textTrans};
    fields.insert(fields.end(), m_textTransPlural.begin(), m_textTransPlural.end());
    const bool useText = lexarokey::customFontTextUse.ReadFlag(cfg);
    const wxString textName = lexarokey::customFontTextName.ReadText(cfg);
    wxFont font;
    if (useText && !textName.empty()) {
        font = wxFont(textName);
        gs_prevUseFontText = true;
    } else if (!useText && gs_prevUseFontText) {
        font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        gs_prevUseFontText = false;
    }
    // Not set when nothing needs changing, and also when the stored font description cannot be
    // read.
    if (!font.IsOk())
        return;
    for (wxTextCtrl* field : fields)
        if (field)
            field->SetFont(font);
}

void LexaroFrame::OnFuzzyFlag(wxCommandEvent& event) {
    const int id = XRCID("menu_fuzzy");
    wxToolBar* tools = GetToolBar();
    // The button and the menu item carry the same state; the one that was not clicked follows the
    // other.
    if (tools && event.GetEventObject() == tools)
        GetMenuBar()->Check(id, tools->GetToolState(id));
    else if (tools)
        tools->ToggleTool(id, GetMenuBar()->IsChecked(id));
    // Stays set until an entry is shown anew, so further typing does not clear the mark.
    m_fuzzyByHand = true;
    UpdateFromTextCtrl();
}

void LexaroFrame::OnQuotesFlag(wxCommandEvent&) {
    // The texts in the fields are still in the old display form, so they are taken back before
    // m_displayQuotes changes, then shown again in the new form.
    UpdateFromTextCtrl();
    m_displayQuotes = GetMenuBar()->IsChecked(XRCID("menu_quotes"));
    UpdateToTextCtrl();
}

void LexaroFrame::OnLinesFlag(wxCommandEvent&) {
    m_displayLines = GetMenuBar()->IsChecked(XRCID("menu_lines"));
    m_list->SetDisplayLines(m_displayLines);
}

void LexaroFrame::OnShadedListFlag(wxCommandEvent&) {
    g_shadedList = GetMenuBar()->IsChecked(XRCID("menu_shaded"));
    RefreshControls();
}

void LexaroFrame::OnInsertOriginal(wxCommandEvent&) {
    if (!GetCurrentItem())
        return;
    if (m_textTrans->IsShown()) {
        CopyOriginal(m_textTrans, CutSource::original);
        return;
    }
    // The order counts: each tab gets the plural original, then the tab for the number one is
    // overwritten with the singular. With two tabs and m_formForOne 0, the first ends with "%d
    // file" and the second with "%d files".
    for (wxTextCtrl* field : m_textTransPlural)
        CopyOriginal(field, CutSource::pluralOriginal);
    if (m_formForOne >= 0)
        CopyOriginal(m_textTransPlural[static_cast<size_t>(m_formForOne)], CutSource::original);
}

// Needs a current entry, which OnInsertOriginal has checked.
void LexaroFrame::CopyOriginal(wxTextCtrl* field, CutSource source) {
    const CatalogItem& item = *GetCurrentItem();
    const wxString& original =
        source == CutSource::original ? item.GetString() : item.GetPluralString();
    if (IsCommentRowSelected() || !istoolongforfield(original)) {
        // SetValue sends the text event that stores the copy. The mark must be gone by then, or
        // the field would still stand for its former long text.
        MarkCut(field, std::nullopt);
        field->SetValue(IsCommentRowSelected() ? wxString()
                                               : displayform(original, m_displayQuotes));
        return;
    }
    // SetEditorText keeps the text event from storing the shortened form. The mark names the
    // original as the source, so the UpdateFromTextCtrl that follows stores it in full.
    SetEditorText(field, fieldform(original, m_displayQuotes), false, source);
    UpdateFromTextCtrl();
}

void LexaroFrame::OnFind(wxCommandEvent&) {
    if (!m_catalog)
        return;
    // An editor window has one find window, which is brought back if it exists.
    FindFrame* find = FindFrame::Of(this);
    if (!find)
        find = new FindFrame(this, m_list, m_catalog.get(), m_textOrig, m_textTrans, m_textComment,
                             m_textAutoComments);
    find->Show();
    find->Raise();
}
