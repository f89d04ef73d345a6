/*
 * Asks the installed live source for a text first and falls back to the loaded catalogs when the
 * answer is empty.
 */
#include "cmn/lang/cmnlang.h"

#include <utility>
#include <wx/intl.h>

namespace {
NewTranslationSource& newtranslationsource() {
    static NewTranslationSource source;
    return source;
}
} // namespace

void setnewtranslationsource(NewTranslationSource source) {
    newtranslationsource() = std::move(source);
}

wxString getnewtranslation(const wxString& text) {
    const NewTranslationSource& source = newtranslationsource();
    return source ? source(text) : wxString();
}

wxString translatetext(const wxString& text) {
    // Gettext catalogs keep their header under the empty key, so a lookup would return that
    // header.
    if (text.empty())
        return text;
    const wxString live = getnewtranslation(text);
    return live.empty() ? wxGetTranslation(text) : live;
}
