// An older translation of the program's catalog, prepared for the translation window's merge
// with the open catalog: its comments and translations are brought over from the open catalog
// first, so that the merge keeps every translation of the open catalog and fills its
// untranslated entries from the older file. Its merge summary lists the translations the merge
// brings and the translated entries that the open catalog no longer has.
#pragma once

#include "translation/catalog/catalog.h"

class TranslationCatalog : public Catalog {
public:
    using Catalog::Catalog;

    // For each entry of this catalog, the comments of the first entry of `current` with its
    // msgid (none when there is none); then for each translated entry of `current`, its
    // translations copied into the first entry of this catalog with its msgid, which keeps its
    // fuzzy flag. The number of entries of `current` whose translations were copied.
    int addtranslatedstrings(Catalog* current);

    // `newStrings`: the msgids whose translation the merge changes; `obsoleteStrings`: the
    // translated entries that `reference` lacks. Appended.
    void GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                         wxArrayString& obsoleteStrings) override;
    // Always asks the installed summary, whatever "lexaro/show_summary" says; true without one.
    bool ShowMergeSummary(Catalog* reference) override;
};
