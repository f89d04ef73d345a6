// The running program's lookup of its texts in the translation window's catalog: the answer is
// the entry's translation that the program may use now (nothing for a fuzzy entry, for an
// unchecked or failed c-format entry, or for one without a first form), read from the entry at
// the moment of the lookup; only the first entry of a msgid answers. The program asks on every
// menu and every repaint, so the entries are found through an index of their unescaped msgids.
#pragma once

#include <cstddef>
#include <wx/string.h>

#include "translation/catalog/editorlogic/entryindex.h"

class Catalog;

// The lookup without an index: every entry in catalog order, its key as gettext reads it
// (lookupkey) compared whole, up to the first equal one. The index must give the same
// answers.
wxString findtranslationbywalk(const Catalog* catalog, const wxString& text);

class LiveTranslation {
public:
    // Indexes the catalog's entries as they are now; null for none. Needed again whenever the
    // catalog is replaced or its set of entries changes.
    void Index(const Catalog* catalog);
    const Catalog* IndexedCatalog() const { return m_catalog; }
    // The translation of a text; empty when there is none to use. A catalog whose number of
    // entries changed since it was indexed is walked.
    wxString Find(const wxString& text) const;

private:
    const Catalog* m_catalog = nullptr;
    size_t m_count = 0;
    EntryIndex m_index;
};
