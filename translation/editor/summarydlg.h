// The summary shown before a merge: the strings it adds and the strings it removes, in one of
// three kinds with their own texts. OK lets the merge go ahead, Undo refuses it.
#pragma once

#include <wx/dialog.h>

#include "translation/catalog/gettext/mergesummary.h"

class MergeSummaryDialog : public wxDialog {
public:
    // Loads the kind's layout at the place and in the size it had last.
    MergeSummaryDialog(wxWindow* parent, MergeSummaryKind kind);
    // Stores the place and the size.
    ~MergeSummaryDialog() override;

    // Shows the counts and the two lists.
    void TransferTo(const wxArrayString& newStrings, const wxArrayString& obsoleteStrings);

private:
    MergeSummaryKind m_kind;
};

// The catalogs' merge summary as the dialog.
class MergeSummaryWindow final : public MergeSummary {
public:
    static MergeSummaryWindow& Get();

    bool Confirm(LexaroFrame* owner, MergeSummaryKind kind, const wxArrayString& newStrings,
                 const wxArrayString& obsoleteStrings) override;
};
