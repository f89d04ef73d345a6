// The list of a catalog's entries in the editor and translation windows: a virtual list that
// keeps no texts, only the tables of which entry each row shows, and draws each visible row on
// demand with its colours, font and status image (bookmark digit, comment and change marks).
#pragma once

#include <wx/listctrl.h>

#include "translation/catalog/editorlogic/entryrows.h"

class Catalog;

// Alternate rows are shaded.
extern bool g_shadedList;

class LexaroListCtrl : public wxListView {
public:
    LexaroListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style, bool displayLines, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxListCtrlNameStr);

    // Shows the catalog (null: none), the rows rebuilt and row 0 selected.
    void CatalogChanged(Catalog* catalog);
    // Rebuilds the rows after the set or the state of the entries changed.
    void ReadCatalog();
    void CreateColumns();
    void SizeColumns();
    void SetDisplayLines(bool display);
    // The font of the rows; an invalid font stands for the list's default one.
    void SetCustomFont(const wxFont& font);

    int GetIndexInCatalog(int row) const { return m_rows.GetIndexInCatalog(row); }
    int GetItemIndex(int entry) const { return m_rows.GetItemIndex(entry); }
    const EntryRows& Rows() const { return m_rows; }
    bool IsCommentRow(int row) const { return m_showCommentRows && m_rows.IsCommentRow(row); }
    // Whether the row is a comment row of an entry marked obsolete.
    bool isobsolete(int row) const;
    // Keeps the selection off comment rows; true when it moved it.
    bool choosenextseliftitle(int hint);
    // The next row of an unfinished entry from `start` (nextunfinishedrow); -1 without rows.
    int getnextuntranslateditem(int start, bool forward, bool untranslated, bool fuzzy,
                                bool bad) const;
    // Selects the row alone, scrolled into view and focused.
    void SelectRow(int row);

    bool m_groupByState = true;
    bool m_showCommentRows = false;

protected:
    wxString OnGetItemText(long row, long column) const override;
    wxListItemAttr* OnGetItemAttr(long row) const override;
    int OnGetItemImage(long row) const override;

private:
    void OnSize(wxSizeEvent& event);
    void CreateImages();
    void CreateColours();
    const CatalogItem* EntryOfRow(long row) const;

    bool m_displayLines;
    int m_colWidth = 0;
    Catalog* m_catalog = nullptr;
    EntryRows m_rows;
    int m_lastSelectedRow = -1;
    // Element 0 for plain rows, 1 for shaded ones.
    mutable wxListItemAttr m_attrNormal[2], m_attrUntranslated[2], m_attrFuzzy[2], m_attrInvalid[2],
        m_attrCommentRow[2], m_attrObsoleteRow[2];

    wxDECLARE_EVENT_TABLE();
};
