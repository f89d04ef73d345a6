// The summary that the user sees before a merge: the strings it adds and the strings it
// removes, with OK to go ahead and Undo to refuse. The catalogs reach the dialog only through
// this interface, so that they merge without windows in tests.
#pragma once

#include <wx/arrstr.h>

class LexaroFrame;

// The three summaries, each with its own texts.
enum class MergeSummaryKind {
    // An update from the sources or a template: new and obsolete strings.
    Update = 0,
    // The translation window's merge with an older translation.
    OlderTranslation = 1,
    // The translations taken from another catalog: new and replaced translations.
    Inclusion = 2,
};

class MergeSummary {
public:
    virtual ~MergeSummary() = default;

    // Shows the two lists over `owner`, the catalog's editor window (none: no parent); true
    // when the user lets the merge go ahead.
    virtual bool Confirm(LexaroFrame* owner, MergeSummaryKind kind, const wxArrayString& newStrings,
                         const wxArrayString& obsoleteStrings) = 0;

    // The installed summary, null while there is none (the windows install theirs at start-up).
    static MergeSummary* Get();
    static void Set(MergeSummary* summary);
};
