// The editor window's fields: showing the selected entry, taking the translator's edits back
// into the catalog, the plural tabs, the title and status line, fonts and the view commands.
#include "translation/editor/edframe.h"

#include <wx/busyinfo.h>
#include <wx/confbase.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/editorlogic/translatorcomment.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/findframe.h"

namespace {

bool gs_prevUseFontText = false;

wxString joinedautocomments(const CatalogItem& item) {
    wxString text;
    for (const wxString& comment : item.GetAutoComments())
        text << comment << "\n";
    return withlinebreaks(text);
}

} // namespace

int LexaroFrame::SelectedRow() const {
    return m_list ? static_cast<int>(m_list->GetFirstSelected()) : -1;
}

CatalogItem* LexaroFrame::GetCurrentItem() const {
    const int entry = m_list ? m_list->GetIndexInCatalog(SelectedRow()) : -1;
    if (!m_catalog || entry < 0 || static_cast<size_t>(entry) >= m_catalog->GetCount())
        return nullptr;
    return &(*m_catalog)[entry];
}

bool LexaroFrame::IsCommentRowSelected() const {
    return m_list && m_list->IsCommentRow(SelectedRow());
}

wxString LexaroFrame::CommentOfEntry(const CatalogItem& item) const {
    if (m_list->m_showCommentRows &&
        m_list->Rows().GetRowKind(SelectedRow()) == ROW_WITH_COMMENT_ROWS)
        return item.GetPlainComment();
    return item.GetComment();
}

void LexaroFrame::SetEditorText(wxTextCtrl* field, const wxString& text, bool quoteCursor) {
    m_showingEntry = true;
    field->ChangeValue(text);
    if (quoteCursor)
        field->SetInsertionPoint(1);
    m_showingEntry = false;
}

void LexaroFrame::UpdateToTextCtrl() {
    const CatalogItem* item = GetCurrentItem();
    if (!item)
        return;
    const bool commentRow = IsCommentRowSelected();
    const auto shown = [&](const wxString& stored) {
        return commentRow ? wxString() : displayform(stored, m_displayQuotes);
    };
    SetEditorText(m_textOrig, shown(item->GetString()), false);
    const wxString comment =
        commentRow ? wxString() : RemoveStartHash(withlinebreaks(CommentOfEntry(*item)));
    const bool plural = item->HasPlural() && !m_textTransPlural.empty();
    if (plural) {
        SetEditorText(m_textOrigPlural, shown(item->GetPluralString()), false);
        for (size_t form = 0; form < m_textTransPlural.size(); ++form) {
            const bool filled = form < item->GetTranslationsCount();
            SetEditorText(m_textTransPlural[form], filled ? shown(item->GetTranslation(form)) : "",
                          filled && m_displayQuotes);
        }
    } else {
        SetEditorText(m_textTrans, shown(item->GetTranslation(0)), m_displayQuotes);
    }
    if (m_displayCommentWin && m_textComment)
        SetEditorText(m_textComment, comment, false);
    if (getdisplayautocommentswin())
        SetEditorText(m_textAutoComments, commentRow ? wxString() : joinedautocomments(*item),
                      false);
    m_fuzzyByHand = false;
    if (wxToolBar* tools = GetToolBar())
        tools->ToggleTool(XRCID("menu_fuzzy"), item->IsFuzzy());
    GetMenuBar()->Check(XRCID("menu_fuzzy"), item->IsFuzzy());
    ShowPluralFormUI(plural);
}

bool LexaroFrame::TakePluralEdits(CatalogItem& item, bool& allFilled) {
    wxArrayString translations;
    allFilled = true;
    for (wxTextCtrl* field : m_textTransPlural) {
        translations.Add(TransformNewval(field->GetValue(), m_displayQuotes));
        allFilled = allFilled && !translations.Last().empty();
    }
    if (translations == item.GetTranslations())
        return false;
    item.SetTranslations(translations);
    item.SetValidity(VALIDITY_UNKNOWN);
    bool translated = true;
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
    const wxString text = TransformNewval(m_textTrans->GetValue(), m_displayQuotes);
    allFilled = !text.empty();
    if (text == item.GetTranslation(0))
        return false;
    item.SetTranslation(text, 0);
    return true;
}

void LexaroFrame::UpdateFromTextCtrl() {
    CatalogItem* item = GetCurrentItem();
    if (!item || IsCommentRowSelected())
        return;
    wxToolBar* tools = GetToolBar();
    bool newFuzzy = tools ? tools->GetToolState(XRCID("menu_fuzzy"))
                          : GetMenuBar()->IsChecked(XRCID("menu_fuzzy"));
    const bool wasTranslated = item->IsTranslated();
    bool allFilled = false;
    const bool plural = item->HasPlural() && !m_textTransPlural.empty();
    const bool changed =
        plural ? TakePluralEdits(*item, allFilled) : TakeSingularEdit(*item, allFilled);
    if (!changed && item->IsFuzzy() == newFuzzy)
        return;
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
    m_checker.QueueFront(m_list->GetIndexInCatalog(SelectedRow()));
}

void LexaroFrame::OnTranslationText(wxCommandEvent& event) {
    if (!m_showingEntry)
        UpdateFromTextCtrl();
    event.Skip();
}

void LexaroFrame::RecreatePluralTextCtrls() {
    m_textTransPlural.clear();
    m_pluralNotebook->DeleteAllPages();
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
    SetCustomFonts();
    UpdateToTextCtrl();
}

void LexaroFrame::ShowPluralFormUI(bool plural) {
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
    m_rowsToRedraw.clear();
    if (!m_catalog)
        return;
    wxBusyCursor busy;
    UpdateMenu();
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
    m_rowsToRedraw.insert(SelectedRow());
}

void LexaroFrame::UpdateTitle() {
    SetTitle(editortitle(m_fileName, m_modified));
}

void LexaroFrame::UpdateStatusBar() {
    if (!m_catalog)
        return;
    const CatalogStatistics statistics = m_catalog->GetStatistics();
    m_uncheckedCount = statistics.unchecked;
    SetStatusText(statusline(statistics, m_checker.Waiting()));
    if (m_uncheckedCount == 0 && m_applyPending) {
        m_applyPending = false;
        ApplyTranslations();
    }
}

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
    if (!font.IsOk())
        return;
    for (wxTextCtrl* field : fields)
        if (field)
            field->SetFont(font);
}

void LexaroFrame::OnFuzzyFlag(wxCommandEvent& event) {
    const int id = XRCID("menu_fuzzy");
    wxToolBar* tools = GetToolBar();
    if (tools && event.GetEventObject() == tools)
        GetMenuBar()->Check(id, tools->GetToolState(id));
    else if (tools)
        tools->ToggleTool(id, GetMenuBar()->IsChecked(id));
    m_fuzzyByHand = true;
    UpdateFromTextCtrl();
}

void LexaroFrame::OnQuotesFlag(wxCommandEvent&) {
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
        m_textTrans->SetValue(IsCommentRowSelected() ? wxString() : m_textOrig->GetValue());
        return;
    }
    for (wxTextCtrl* field : m_textTransPlural)
        field->SetValue(m_textOrigPlural->GetValue());
    if (m_formForOne >= 0)
        m_textTransPlural[static_cast<size_t>(m_formForOne)]->SetValue(m_textOrig->GetValue());
}

void LexaroFrame::OnFind(wxCommandEvent&) {
    if (!m_catalog)
        return;
    FindFrame* find = FindFrame::Of(this);
    if (!find)
        find = new FindFrame(this, m_list, m_catalog.get(), m_textOrig, m_textTrans, m_textComment,
                             m_textAutoComments);
    find->Show();
    find->Raise();
}
