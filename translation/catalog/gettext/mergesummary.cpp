/*
 * Keeps one plain pointer to the installed summary, which it never deletes.
 */
#include "translation/catalog/gettext/mergesummary.h"

namespace {
MergeSummary* installed = nullptr;
}

MergeSummary* MergeSummary::Get() {
    return installed;
}

void MergeSummary::Set(MergeSummary* summary) {
    installed = summary;
}
