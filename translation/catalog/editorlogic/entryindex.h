// The first entry of every key of a catalog, found without walking the entries.
#pragma once

#include <unordered_map>
#include <wx/string.h>

class Catalog;
class CatalogItem;

// The key gettext looks an entry up by, read from the catalog (decodedstring): its msgid, after
// its context and the separator "\x04" when it has one. Two catalogs' entries are the same
// message when their keys are equal.
wxString lookupkey(const CatalogItem& item, const wxString& charset);

class EntryIndex {
public:
    EntryIndex() = default;
    // Indexes the entries of the catalog by their keys (lookupkey) as they are now; a later
    // change of its set of entries needs a new index.
    explicit EntryIndex(const Catalog& catalog);

    // The first entry with the key, -1 when none has it.
    int Find(const wxString& key) const;
    // The first entry with the key of `item`, an entry of a catalog in `charset`.
    int Find(const CatalogItem& item, const wxString& charset) const;

private:
    std::unordered_map<wxString, int> m_first;
};
