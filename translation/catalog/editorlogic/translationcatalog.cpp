// Taking translations over from another catalog: the inclusion of its translations into this
// one, the obsolete-marked entries, and the older translation that the translation window
// merges.
#include "translation/catalog/editorlogic/translationcatalog.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "translation/catalog/editorlogic/entryindex.h"
#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/po/catalogtext.h"

#include <wx/translation.h>

namespace {

// The first entry of `other` with the msgctxt and msgid of `item`, an entry of a catalog in
// `charset`, or null.
CatalogItem* firstmatch(Catalog& other, const EntryIndex& index, const CatalogItem& item,
                        const wxString& charset) {
    const int found = index.Find(item, charset);
    return found < 0 ? nullptr : &other[static_cast<size_t>(found)];
}

// The translated entries of a catalog, in order, by their stripped text.
std::unordered_map<wxString, std::vector<size_t>> translatedbystripped(const Catalog& catalog) {
    std::unordered_map<wxString, std::vector<size_t>> found;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        if (catalog[i].IsTranslated())
            found[catalog[i].GetStrippedString()].push_back(i);
    }
    return found;
}

// Whether the first translation of `source` takes the arguments of the msgid of `item`: a
// translation of similar text may name others ("%d" for "%s"), which no entry may keep.
bool takesarguments(const CatalogItem& item, const Catalog& catalog, const CatalogItem& source,
                    const Catalog& sourceCatalog) {
    return formatsmatch(
        decodedstring(viewof(item.GetString()), catalog.Header().Charset),
        decodedstring(viewof(source.GetTranslation(0)), sourceCatalog.Header().Charset));
}

bool hastranslation(const CatalogItem& item) {
    for (const wxString& translation : item.GetTranslations()) {
        if (!translation.empty())
            return true;
    }
    return false;
}

// Every entry of `merged` as the entry of `reference` with its msgctxt and msgid stands, but
// that one without any translation there takes the merged entry's translations and fuzzy flag
// when the merged entry is translated.
void keepentries(Catalog& merged, const Catalog& reference) {
    const EntryIndex index(reference);
    for (size_t i = 0; i < merged.GetCount(); ++i) {
        CatalogItem& item = merged[i];
        const int found = index.Find(item, merged.Header().Charset);
        if (found < 0)
            continue;
        CatalogItem kept = reference[static_cast<size_t>(found)];
        if (!hastranslation(kept) && item.IsTranslated()) {
            kept.SetTranslations(item.GetTranslations());
            kept.SetFuzzy(item.IsFuzzy());
        }
        item = std::move(kept);
    }
}

// Copies of the translated entries of `older` whose msgctxt and msgid `catalog` lacks, marked
// obsolete ("# #obsolete").
std::vector<CatalogItem> markedobsolete(const Catalog& older, const Catalog& catalog) {
    const EntryIndex index(catalog);
    std::vector<CatalogItem> marked;
    for (size_t i = 0; i < older.GetCount(); ++i) {
        const CatalogItem& item = older[i];
        if (!item.IsTranslated() || index.Find(item, older.Header().Charset) >= 0)
            continue;
        CatalogItem& copy = marked.emplace_back(item);
        copy.SetFullComment("# #obsolete\n");
        copy.SetMarkerComments(wxArrayString(1, "# #obsolete"));
    }
    return marked;
}

} // namespace

void Catalog::getinclusionsummary(Catalog* other, wxArrayString& newTranslations,
                                  wxArrayString& replacedTranslations) {
    const EntryIndex index(*other);
    for (const CatalogItem& item : m_items) {
        const CatalogItem* match = firstmatch(*other, index, item, m_header.Charset);
        if (!match || !match->IsTranslated() || match->GetTranslation(0) == item.GetTranslation(0))
            continue;
        if (!item.IsTranslated())
            newTranslations.Add(match->GetString());
        else if (!match->IsFuzzy())
            replacedTranslations.Add(item.GetString());
    }
}

void Catalog::includetranslatedstrings(Catalog* other, unsigned& equalMessages, unsigned& replaced,
                                       unsigned& added, unsigned& equalTranslations) {
    equalMessages = replaced = added = equalTranslations = 0;
    const EntryIndex index(*other);
    for (CatalogItem& item : m_items) {
        const CatalogItem* match = firstmatch(*other, index, item, m_header.Charset);
        if (!match)
            continue;
        ++equalMessages;
        if (!match->IsTranslated())
            continue;
        if (match->GetTranslation(0) == item.GetTranslation(0)) {
            ++equalTranslations;
            if (!match->IsFuzzy())
                item.SetFuzzy(false);
        } else if (!match->IsFuzzy() || !item.IsTranslated()) {
            ++(item.IsTranslated() ? replaced : added);
            item.SetTranslation(match->GetTranslation(0), 0);
            item.SetFuzzy(match->IsFuzzy());
        }
    }
    const auto similar = translatedbystripped(*other);
    for (CatalogItem& item : m_items) {
        const auto found = similar.find(item.GetStrippedString());
        if (found == similar.end())
            continue;
        for (const size_t source : found->second) {
            if (item.IsTranslated())
                break;
            if (!takesarguments(item, *this, (*other)[source], *other))
                continue;
            item.SetTranslation((*other)[source].GetTranslation(0), 0);
            item.SetFuzzy(true);
            ++added;
        }
    }
}

int Catalog::removeobsoletestrings() {
    int removed = 0;
    for (CatalogItem& item : m_items) {
        if (item.IsMarkedObsolete()) {
            item.SetTranslation(wxString(), 0);
            ++removed;
        }
    }
    return removed;
}

std::optional<int> TranslationCatalog::mergewith(const Catalog& current) {
    Catalog reference;
    reference.Header() = current.Header();
    for (size_t i = 0; i < current.GetCount(); ++i) {
        if (!current[i].IsMarkedObsolete())
            reference.AddItem(current[i]);
    }
    const std::vector<CatalogItem> obsolete = markedobsolete(*this, reference);
    RemoveDeletedItems();
    if (!Merge(&reference))
        return std::nullopt;
    Header() = current.Header();
    keepentries(*this, reference);
    for (const CatalogItem& item : obsolete)
        AddItem(item);
    if (!ShowMergeSummary(&reference))
        return std::nullopt;
    return static_cast<int>(obsolete.size());
}

void TranslationCatalog::GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                                         wxArrayString& obsoleteStrings) {
    const EntryIndex index(*reference);
    const wxString& charset = Header().Charset;
    for (size_t i = 0; i < GetCount(); ++i) {
        const CatalogItem& item = (*this)[i];
        if (item.IsTranslated() && index.Find(item, charset) < 0)
            obsoleteStrings.Add(item.GetString());
    }
    for (size_t i = 0; i < GetCount(); ++i) {
        const CatalogItem& item = (*this)[i];
        const CatalogItem* match = firstmatch(*reference, index, item, charset);
        if (match && item.IsTranslated() && match->GetTranslation(0) != item.GetTranslation(0))
            newStrings.Add(match->GetString());
    }
}

bool TranslationCatalog::ShowMergeSummary(Catalog* reference) {
    return ConfirmMerge(reference, MergeSummaryKind::OlderTranslation);
}

std::vector<wxString> entrycontents(const Catalog& catalog) {
    std::vector<wxString> contents;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        wxString text;
        text << item.GetContext() << '\x1' << item.GetString() << '\x1' << item.GetPluralString()
             << '\x1' << wxJoin(item.GetTranslations(), '\x2', '\0') << '\x1' << item.GetFlags()
             << '\x1' << item.GetComment() << '\x1' << wxJoin(item.GetReferences(), '\x2', '\0');
        contents.push_back(text);
    }
    return contents;
}

CatalogFigures figuresof(const Catalog& catalog) {
    CatalogFigures figures;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        ++figures.messages;
        figures.translated += item.IsTranslated();
        figures.fuzzy += item.IsFuzzy() && item.IsTranslated();
    }
    return figures;
}

int equalmessages(const Catalog& catalog, const Catalog& other) {
    const EntryIndex index(other);
    int equal = 0;
    for (size_t i = 0; i < catalog.GetCount(); ++i)
        equal += index.Find(catalog[i], catalog.Header().Charset) >= 0;
    return equal;
}

namespace {

wxString yesorno(bool yes) {
    return yes ? _("Yes") : _("No");
}

} // namespace

wxString inclusionreport(const CatalogFigures& own, const CatalogFigures& other,
                         unsigned equalTranslations, unsigned replaced, unsigned added) {
    return wxString::Format(
        _("Messages in this file: %d\nTranslations before including: %d\nMessages in the other "
          "po-file %d\nTranslations in the other po-file: %d\n\nEqual translations in both "
          "files: %d\nTranslations replaced: %d\nTranslations added: %d"),
        own.messages, own.translated, other.messages, other.translated,
        static_cast<int>(equalTranslations), static_cast<int>(replaced), static_cast<int>(added));
}

wxString mergereport(const MergeFigures& f) {
    return wxString::Format(
        _("Before merging: -----\n\nIn this catalog:\nMessages: %d\nTranslations: %d\nFuzzy "
          "translations: %d\nDeleted strings in po-file: %s\nObsolete translations: %d\n\nIn "
          "the other catalog:\nMessages: %d\nTranslations: %d\nFuzzy translations: %d\n\nEqual "
          "messages in both catalogs %d\n\nMerging: -----\n\nRemoved deleted strings from this "
          "po-file: %s\nObsolete translations removed: %d\nObsolete translations added: "
          "%d\n\nAfter merging: -----\n\nMessages: %d\nTranslations: %d\nFuzzy translations: "
          "%d\nDeleted strings in po-file: %s\nObsolete translations: %d"),
        f.own.messages, f.own.translated, f.own.fuzzy, yesorno(f.hadDeleted), f.removed,
        f.other.messages, f.other.translated, f.other.fuzzy, f.equal, yesorno(f.hadDeleted),
        f.removed, f.added, f.after.messages, f.after.translated, f.after.fuzzy,
        yesorno(f.hasDeleted), f.added);
}
