// The search of the find dialog over the rows of the entry list, without windows: which texts
// of an entry are searched, how a word is told apart, and the step to the next hit.
#pragma once

#include <wx/string.h>

class Catalog;
class EntryRows;

// Whether `needle` occurs in `text`; with `wholeWords` its first occurrence must stand between
// separators (or the ends of the text). Later occurrences are not looked at.
bool TextInString(const wxString& text, const wxString& needle, bool wholeWords);

// Where a hit was found: nowhere, or in the msgid, the translations, the comment or the
// automatic comments.
enum class SearchHit { none, original, translation, comment, autoComment };

struct SearchOptions {
    bool inOriginal = true;
    bool inTranslation = true;
    bool inComment = true;
    bool inAutoComment = true;
    bool caseSensitive = false;
    bool wholeWords = false;
};

// The first text of the entry that holds the needle, in the order of SearchHit. The needle is
// in lower case already unless the search is case-sensitive.
SearchHit searchentry(const Catalog& catalog, int entry, const wxString& needle,
                      const SearchOptions& options);

struct SearchStep {
    int row = -1;
    SearchHit hit = SearchHit::none;
};
// The next row after `row` in `direction` (+1 or -1) whose entry holds `text`; comment rows are
// stepped over. No hit leaves the row as it was.
SearchStep searchrows(const Catalog& catalog, const EntryRows& rows, int row, int direction,
                      const wxString& text, const SearchOptions& options);
