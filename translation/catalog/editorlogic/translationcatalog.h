// An older translation of the program's catalog, prepared for the translation window's merge
// with the open catalog: its comments and translations are brought over from the open catalog
// first, so that the merge keeps every translation of the open catalog and fills its
// untranslated entries from the older file. Its merge summary lists the translations the merge
// brings and the translated entries that the open catalog no longer has.
#pragma once

#include "translation/catalog/po/catalog.h"

#include <vector>

// What the entries of a catalog hold, entry by entry (texts, translations, flags, comments and
// references): two catalogs whose entries hold the same give the same list.
std::vector<wxString> entrycontents(const Catalog& catalog);

// The figures of a catalog that the reports of the translation window show.
struct CatalogFigures {
    int messages = 0;
    int translated = 0;
    // Fuzzy entries: among the translated ones only, or all.
    int fuzzy = 0;
};
CatalogFigures figuresof(const Catalog& catalog, bool fuzzyOnlyTranslated);

// The report of the inclusion of another catalog's translations.
wxString inclusionreport(const CatalogFigures& own, const CatalogFigures& other,
                         unsigned equalTranslations, unsigned replaced, unsigned added);

// What a merge with an older translation did, for its report.
struct MergeFigures {
    // Before: fuzzy among the translated entries.
    CatalogFigures own;
    CatalogFigures other;
    // The entries of this catalog with a msgctxt and msgid of the other one.
    int equal = 0;
    // This catalog had obsolete ("#~") entries, which the merge removed.
    bool hadDeleted = false;
    // Obsolete-marked entries whose translations were removed, and entries appended so marked.
    int removed = 0;
    int added = 0;
    // After: fuzzy among all entries.
    CatalogFigures after;
    // The merge left obsolete ("#~") entries.
    bool hasDeleted = false;
};
wxString mergereport(const MergeFigures& figures);

// The entries of `catalog` whose msgctxt and msgid an entry of `other` has.
int equalmessages(const Catalog& catalog, const Catalog& other);

// Appends a copy of every translated entry of `older` whose msgctxt and msgid `catalog` lacks,
// marked obsolete ("# #obsolete"), so that the translator sees it but it is not saved; their
// number.
int appendobsolete(Catalog& catalog, const Catalog& older);

class TranslationCatalog : public Catalog {
public:
    using Catalog::Catalog;

    // For each entry of this catalog, the comments of the first entry of `current` with its
    // msgctxt and msgid (none when there is none); then for each translated entry of `current`,
    // its translations copied into the first entry of this catalog with its msgctxt and msgid,
    // which keeps its fuzzy flag. The number of entries of `current` whose translations were
    // copied.
    int addtranslatedstrings(Catalog* current);

    // `newStrings`: the msgids whose translation the merge changes; `obsoleteStrings`: the
    // translated entries that `reference` lacks. Appended.
    void GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                         wxArrayString& obsoleteStrings) override;
    // Always asks the installed summary, whatever "lexaro/show_summary" says; true without one.
    bool ShowMergeSummary(Catalog* reference) override;
};
