/*
 * Fills and draws the entry list. CatalogChanged leads to ReadCatalog, which builds the row tables
 * in m_rows and sets the item count; wxWidgets then calls OnGetItemText, OnGetItemAttr and
 * OnGetItemImage for the rows it draws, and these reach the catalog through EntryOfRow. The
 * constructor prepares the attributes and images, so drawing just picks among them. After entries
 * are added or removed, ReadCatalog has to run again to bring m_rows back in step.
 */
#include "translation/editor/edlistctrl.h"

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

#include "translation/catalog/editorlogic/entryedit.h"
#include "translation/catalog/po/catalog.h"
#include "translation/editor/lexaroimages.h"

bool g_shadedList = true;

namespace {

// Pixels of exactly this colour turn transparent in finished(), so no image may use it for a
// visible part.
const wxColour gs_TranspColor(254, 0, 253);

// The digits of the bookmark images, 5 rows of 3 pixels each.
const char* const g_digits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

// A bitmap of the size filled with the mask colour, ready to draw on.
wxBitmap maskedcanvas(const wxSize& size, wxMemoryDC& dc) {
    wxBitmap bitmap(size);
    // The bitmap stays selected in the caller's dc for more drawing; finished() has to release it
    // before other uses.
    dc.SelectObject(bitmap);
    dc.SetBrush(wxBrush(gs_TranspColor));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxPoint(0, 0), size);
    return bitmap;
}

wxBitmap finished(wxBitmap& bitmap, wxMemoryDC& dc) {
    dc.SelectObject(wxNullBitmap);
    // SetMask takes ownership of the new mask, so it is not deleted here.
    bitmap.SetMask(new wxMask(bitmap, gs_TranspColor));
    return bitmap;
}

wxBitmap MergeBitmaps(const wxBitmap& a, const wxBitmap& b) {
    wxMemoryDC dc;
    wxBitmap merged = maskedcanvas(a.GetSize(), dc);
    dc.DrawBitmap(a, 0, 0, true);
    dc.DrawBitmap(b, 0, 0, true);
    return finished(merged, dc);
}

wxBitmap BitmapFromList(const wxImageList& list, int n) {
    const wxBitmap image = list.GetBitmap(n);
    wxMemoryDC dc;
    wxBitmap copy = maskedcanvas(image.GetSize(), dc);
    dc.DrawBitmap(image, 0, 0, true);
    return finished(copy, dc);
}

// Draws the digit over the image's top left corner. The digit indexes g_digits directly and has to
// be from 0 to 9.
wxBitmap withdigit(const wxBitmap& image, int digit) {
    wxMemoryDC dc;
    wxBitmap marked = maskedcanvas(image.GetSize(), dc);
    dc.DrawBitmap(image, 0, 0, true);
    dc.SetPen(*wxBLACK_PEN);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (g_digits[digit][row][column] == '#')
                dc.DrawPoint(column, row);
        }
    }
    return finished(marked, dc);
}

wxColour shaded(const wxColour& colour) {
    const auto part = [](unsigned char value) {
        // The cast rounds down: 255 gives 242.25 and becomes 242, while 0 stays 0, so a black
        // background gets no visible shading.
        return static_cast<unsigned char>(static_cast<int>(value * 0.95));
    };
    return wxColour(part(colour.Red()), part(colour.Green()), part(colour.Blue()), 255);
}

} // namespace

// wxLC_VIRTUAL is added whatever style the caller passes, since the rows' contents come from the
// OnGetItem methods.
LexaroListCtrl::LexaroListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, bool displayLines,
                               const wxValidator& validator, const wxString& name)
    : wxListView(parent, id, pos, size, style | wxLC_VIRTUAL, validator, name),
      m_displayLines(displayLines) {
    CreateColumns();
    CreateImages();
    CreateColours();
    SetCustomFont(wxNullFont);
}

// The order of the Add calls fixes the image numbers that entryimage has to return: 0 plain, 1
// comment, 2 modified, 3 both, then four for each digit. Digit 2 on an entry with both marks is 4
// + 2 * 4 + 3 = 15.
void LexaroListCtrl::CreateImages() {
    auto* images = new wxImageList(16, 16, true);
    images->Add(wxBitmap(lexaro_status_nothing_xpm));
    images->Add(wxBitmap(lexaro_status_comment_xpm));
    const wxBitmap modified(lexaro_status_modified_xpm);
    images->Add(modified);
    images->Add(MergeBitmaps(BitmapFromList(*images, 1), modified));
    for (int digit = 0; digit < 10; ++digit) {
        for (int i = 0; i < 4; ++i)
            images->Add(withdigit(BitmapFromList(*images, i), digit));
    }
    // The control takes ownership of the image list here, so it must not be deleted.
    AssignImageList(images, wxIMAGE_LIST_SMALL);
}

void LexaroListCtrl::CreateColours() {
    const wxColour background = GetDefaultAttributes().colBg;
    // Element 0 keeps the default background. Comment and obsolete rows are left out, as they get
    // the same strong colour in both elements below.
    for (wxListItemAttr* attr : {m_attrNormal, m_attrUntranslated, m_attrFuzzy, m_attrInvalid})
        attr[1].SetBackgroundColour(shaded(background));
    const wxColour rowText("#103f67");
    for (int p = 0; p < 2; ++p) {
        m_attrCommentRow[p].SetBackgroundColour(wxColour(0, 255, 0));
        m_attrObsoleteRow[p].SetBackgroundColour(wxColour(255, 0, 0));
        m_attrCommentRow[p].SetTextColour(rowText);
        m_attrObsoleteRow[p].SetTextColour(rowText);
        m_attrInvalid[p].SetTextColour(wxColour("#ff0000"));
    }
    const auto all = [&](int limit, bool above) {
        return above ? background.Red() >= limit && background.Green() >= limit &&
                           background.Blue() >= limit
                     : background.Red() <= limit && background.Green() <= limit &&
                           background.Blue() <= limit;
    };
    wxColour untranslated;
    if (all(235, true))
        untranslated = wxColour("#103f67");
    else if (all(20, false))
        untranslated = wxColour("#1962a0");
    // On a background in between, such as 128, 128, 128, the colour stays invalid and untranslated
    // and fuzzy rows keep the default text colour. 240, 240, 240 meets the first case, 10, 10, 10
    // the second.
    if (untranslated.IsOk()) {
        for (int p = 0; p < 2; ++p) {
            m_attrUntranslated[p].SetTextColour(untranslated);
            m_attrFuzzy[p].SetTextColour(wxColour("#a9861b"));
        }
    }
}

void LexaroListCtrl::SetCustomFont(const wxFont& font) {
    const wxFont plain = font.IsOk() ? font : GetDefaultAttributes().font;
    wxFont bold = plain;
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    wxFont boldItalic = bold;
    boldItalic.SetStyle(wxFONTSTYLE_ITALIC);
    for (int p = 0; p < 2; ++p) {
        m_attrNormal[p].SetFont(plain);
        for (wxListItemAttr* attr :
             {m_attrUntranslated, m_attrFuzzy, m_attrCommentRow, m_attrObsoleteRow})
            attr[p].SetFont(bold);
        m_attrInvalid[p].SetFont(boldItalic);
    }
    Refresh();
}

void LexaroListCtrl::CreateColumns() {
    // Starting from no columns lets SetDisplayLines call this again when the line column comes or
    // goes.
    DeleteAllColumns();
    InsertColumn(0, _("Original string"), wxLIST_FORMAT_LEFT);
    InsertColumn(1, _("Translation"), wxLIST_FORMAT_LEFT);
    if (m_displayLines)
        InsertColumn(2, _("Line"), wxLIST_FORMAT_RIGHT);
    SizeColumns();
}

void LexaroListCtrl::SetDisplayLines(bool display) {
    m_displayLines = display;
    CreateColumns();
}

void LexaroListCtrl::SizeColumns() {
    const int lineWidth = m_displayLines ? 50 : 0;
    // With a width of 500, line numbers on and a 17 pixel scroll bar, 423 pixels remain and are
    // split into 211 and 212.
    const int available =
        std::max(0, GetSize().x - lineWidth - 10 - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
    SetColumnWidth(0, available / 2);
    SetColumnWidth(1, available - available / 2);
    if (m_displayLines)
        SetColumnWidth(2, lineWidth);
    // The lower bound of 1 avoids a division by zero. At 7 pixels a character, a 211 pixel column
    // gives 30, and OnGetItemText then cuts original strings at 60 characters.
    const int charWidth = std::max(1, GetCharWidth());
    m_colWidth = (available / 2) / charWidth;
}

void LexaroListCtrl::OnSize(wxSizeEvent& event) {
    SizeColumns();
    event.Skip();
}

void LexaroListCtrl::CatalogChanged(Catalog* catalog) {
    Freeze();
    // Dropping the catalog and the items first keeps a callback during the switch from pairing the
    // old rows with the new catalog.
    m_catalog = nullptr;
    SetItemCount(0);
    m_catalog = catalog;
    ReadCatalog();
    Thaw();
}

void LexaroListCtrl::ReadCatalog() {
    m_rows.Build(m_catalog, m_groupByState, m_showCommentRows);
    const int count = m_rows.GetRowCount();
    SetItemCount(count);
    if (count == 0) {
        Refresh();
        return;
    }
    // The selection is a row number that may now belong to another entry, so it is cleared before
    // row 0 is selected.
    if (const long selected = GetFirstSelected(); selected != -1)
        Select(selected, false);
    Select(0);
    RefreshItems(0, count - 1);
}

void LexaroListCtrl::SelectRow(int row) {
    if (row < 0 || row >= GetItemCount())
        return;
    if (const long selected = GetFirstSelected(); selected != -1 && selected != row)
        Select(selected, false);
    EnsureVisible(row);
    Select(row);
    Focus(row);
}

int LexaroListCtrl::getnextuntranslateditem(int start, bool forward, bool untranslated, bool fuzzy,
                                            bool bad) const {
    if (!m_catalog)
        return -1;
    return nextunfinishedrow(m_rows, *m_catalog, start, forward, untranslated, fuzzy, bad);
}

// A comment row leads to the entry it belongs to. The result is null without a catalog or when the
// row's entry index lies outside it, and the callbacks have to check for that.
const CatalogItem* LexaroListCtrl::EntryOfRow(long row) const {
    const int entry = m_rows.GetIndexInCatalog(static_cast<int>(row));
    if (!m_catalog || entry < 0 || static_cast<size_t>(entry) >= m_catalog->GetCount())
        return nullptr;
    return &(*m_catalog)[entry];
}

wxString LexaroListCtrl::OnGetItemText(long row, long column) const {
    const CatalogItem* item = EntryOfRow(row);
    if (!item)
        return wxString();
    const size_t cut = 2 * static_cast<size_t>(m_colWidth);
    if (IsCommentRow(static_cast<int>(row))) {
        // The kind of a comment row is the index of its line among the entry's marker comments.
        // Mid(3) below drops the first three characters, so "abcdef" would show as "def".
        const size_t line = static_cast<size_t>(m_rows.GetRowKind(static_cast<int>(row)));
        if (column != 0)
            return wxString();
        if (line >= item->GetMarkerComments().size()) {
            wxLogError("internal error in LexaroListCtrl::OnGetItemText");
            return wxString();
        }
        return item->GetMarkerComments()[line].Mid(3).Left(cut);
    }
    switch (column) {
    case 0:
        return item->GetString().Left(cut);
    case 1:
        // An entry can have no translations, so the count is checked before element 0 is read.
        return item->GetTranslationsCount() == 0
                   ? wxString()
                   : cuttext(item->GetTranslations()[0], LIST_TEXT_LIMIT);
    case 2:
        return wxString::Format("%u", item->GetLineNumber());
    default:
        return wxString();
    }
}

bool LexaroListCtrl::isobsolete(int row) const {
    if (!IsCommentRow(row))
        return false;
    const CatalogItem* item = EntryOfRow(row);
    // OnGetItemAttr returns early for a row without an entry, so drawing does not bring up this
    // message.
    if (!item) {
        wxMessageBox("internal error in isobsolete()", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
        return false;
    }
    return item->IsMarkedObsolete();
}

// The list receives a pointer that has to outlive the call, which is why the attributes are
// members. With shading on, odd rows use element 1.
wxListItemAttr* LexaroListCtrl::OnGetItemAttr(long row) const {
    const int p = g_shadedList ? static_cast<int>(row % 2) : 0;
    const CatalogItem* item = EntryOfRow(row);
    if (!item)
        return &m_attrNormal[p];
    // The first match wins, so the order matters: an obsolete row is also a comment row and has to
    // be tested first, and a fuzzy entry that failed its check shows as fuzzy.
    if (isobsolete(static_cast<int>(row)))
        return &m_attrObsoleteRow[p];
    if (IsCommentRow(static_cast<int>(row)))
        return &m_attrCommentRow[p];
    if (!item->IsTranslated())
        return &m_attrUntranslated[p];
    if (item->IsFuzzy())
        return &m_attrFuzzy[p];
    if (item->FailedCheck())
        return &m_attrInvalid[p];
    return &m_attrNormal[p];
}

int LexaroListCtrl::OnGetItemImage(long row) const {
    const CatalogItem* item = EntryOfRow(row);
    if (!item || IsCommentRow(static_cast<int>(row)))
        return 0;
    bool commented = !item->GetFullComment().empty();
    // An entry whose comments have rows of their own gets the comment mark only if it has a plain
    // comment as well.
    if (m_showCommentRows && m_rows.GetRowKind(static_cast<int>(row)) == ROW_WITH_COMMENT_ROWS)
        commented = commented && !item->GetPlainComment().empty();
    return entryimage(item->GetBookmark(), commented, item->IsModified());
}

bool LexaroListCtrl::choosenextseliftitle(int hint) {
    const int count = GetItemCount();
    for (;;) {
        const int selected = static_cast<int>(GetFirstSelected());
        if (!m_showCommentRows || !m_rows.HasRowKinds()) {
            if (selected == m_lastSelectedRow)
                return false;
            m_lastSelectedRow = selected;
            SelectRow(selected);
            return false;
        }
        // The search goes on the way the selection was moving: from row 5 to a comment row 4, it
        // continues up to row 3.
        const int direction = selected >= m_lastSelectedRow ? 1 : -1;
        int row = selected;
        bool moved = false;
        while (row >= 0 && row < count && m_rows.IsCommentRow(row)) {
            row += direction;
            moved = true;
        }
        if (row < 0 || row >= count) {
            // The search ran off one end and turns round. If row 0 is a comment row and the
            // selection came to it from row 1, the search reaches -1; m_lastSelectedRow becomes
            // -1, so the next pass goes down from row 0 and finds row 1. The hint, now -1, gives
            // up if that pass runs off the bottom.
            const int turn = row < 0 ? 1 : -1;
            if (hint == turn)
                return false;
            m_lastSelectedRow = row < 0 ? -1 : count;
            EnsureVisible(row < 0 ? 0 : count - 1);
            hint = -turn;
            continue;
        }
        if (row == m_lastSelectedRow)
            return moved;
        // Recorded before SelectRow, so that a nested call for the same row would stop at the
        // check above.
        m_lastSelectedRow = row;
        SelectRow(row);
        return moved;
    }
}

wxBEGIN_EVENT_TABLE(LexaroListCtrl, wxListView) EVT_SIZE(LexaroListCtrl::OnSize) wxEND_EVENT_TABLE()
