/*
 * Steps through the list rows from the current one and reports the first entry whose chosen texts
 * hold the needle. searchrows prepares the needle and picks the rows, searchentry goes through one
 * entry's texts, and TextInString decides on a match. Case is ignored by lowering both sides: the
 * needle once in searchrows, each text in searchentry.
 */
#include "translation/catalog/editorlogic/entrysearch.h"

#include "translation/catalog/editorlogic/entryrows.h"
#include "translation/catalog/po/catalog.h"

namespace {

const wxString SEPARATORS = " \t\r\n\\/:;.,?!\"'_|-+=(){}[]<>&#@";

wxString joined(const wxArrayString& texts) {
    wxString all;
    for (const wxString& text : texts)
        all << text;
    return all;
}

} // namespace

bool TextInString(const wxString& text, const wxString& needle, bool wholeWords) {
    const size_t position = text.find(needle);
    if (position == wxString::npos)
        return false;
    if (!wholeWords)
        return true;
    // Only the occurrence found above is judged: "cat" in "concat cat" is found at position 3
    // after an "n", so the whole-word search fails despite the later word.
    const bool before = position == 0 || SEPARATORS.find(text[position - 1]) != wxString::npos;
    const size_t end = position + needle.length();
    if (end >= text.length())
        return before;
    return before && SEPARATORS.find(text[end]) != wxString::npos;
}

SearchHit searchentry(const Catalog& catalog, int entry, const wxString& needle,
                      const SearchOptions& options) {
    const CatalogItem& item = catalog[entry];
    // The order must follow SearchHit after `none`, because the index plus one is cast to it
    // below: a hit in the translations, index 1, becomes SearchHit::translation.
    const std::pair<bool, wxString> texts[] = {
        {options.inOriginal, item.GetString()},
        {options.inTranslation, joined(item.GetTranslations())},
        {options.inComment, item.GetComment()},
        {options.inAutoComment, joined(item.GetAutoComments())},
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        if (!texts[i].first)
            continue;
        const wxString text = options.caseSensitive ? texts[i].second : texts[i].second.Lower();
        if (TextInString(text, needle, options.wholeWords))
            return static_cast<SearchHit>(i + 1);
    }
    return SearchHit::none;
}

SearchStep searchrows(const Catalog& catalog, const EntryRows& rows, int row, int direction,
                      const wxString& text, const SearchOptions& options) {
    const wxString needle = options.caseSensitive ? text : text.Lower();
    // The search begins beside `row` and does not wrap. A `row` of -1 with direction 1 therefore
    // starts at row 0, and a direction of 0 is not allowed because the loop would not advance.
    for (int next = row + direction; next >= 0 && next < rows.GetRowCount(); next += direction) {
        if (rows.IsCommentRow(next))
            continue;
        const int entry = rows.GetIndexInCatalog(next);
        if (entry < 0)
            continue;
        if (const SearchHit hit = searchentry(catalog, entry, needle, options);
            hit != SearchHit::none)
            return {next, hit};
    }
    return {row, SearchHit::none};
}
