/*
 * Holds the texts, flags and comments of one catalog entry and derives other forms from them. Both
 * setters of translations rebuild the adapted texts, in which a written \n has become a real line
 * break, and set the validity back to unknown. GetValidTranslation relies on both results and
 * gives an empty text for an entry that is fuzzy or, with a c-format flag, not yet known to be
 * valid. SetFlags takes a flags line apart and GetFlags joins it again.
 */
#include "translation/catalog/catalogitem.h"

#include <string>
#include <string_view>

#include <wx/tokenzr.h>

namespace {

// GetValidTranslation returns this by reference, so it has to outlive the call.
const wxString emptyText;

// The words of a flags text, split at blanks and commas.
wxArrayString flagwords(const wxString& flags) {
    return wxStringTokenize(flags, " ,", wxTOKEN_STRTOK);
}

} // namespace

CatalogItem::CatalogItem(const wxString& msgid, const wxString& pluralMsgid)
    : m_msgid(msgid), m_pluralMsgid(pluralMsgid) {}

wxString CatalogItem::GetTranslation(unsigned index) const {
    return index < m_translations.size() ? m_translations[index] : wxString();
}

bool CatalogItem::AllTranslated() const {
    for (const wxString& translation : m_translations) {
        if (translation.empty())
            return false;
    }
    return !m_translations.empty();
}

void CatalogItem::SetTranslation(const wxString& text, unsigned index) {
    while (m_translations.size() <= index)
        m_translations.push_back(wxString());
    m_translations[index] = text;
    CreateAdaptedTranslation(index);
    m_validity = VALIDITY_UNKNOWN;
    m_isTranslated = AllTranslated();
}

void CatalogItem::SetTranslations(const wxArrayString& translations) {
    m_translations = translations;
    m_adaptedTranslations.clear();
    m_validity = VALIDITY_UNKNOWN;
    m_isTranslated = true;
    for (unsigned index = 0; index < m_translations.size(); ++index) {
        CreateAdaptedTranslation(index);
        if (m_translations[index].empty()) {
            m_isTranslated = false;
            break;
        }
    }
}

void CatalogItem::CreateAdaptedTranslation(unsigned index) {
    if (index >= m_translations.size())
        return;
    while (m_adaptedTranslations.size() <= index)
        m_adaptedTranslations.push_back(wxString());
    wxString adapted = m_translations[index];
    adapted.Replace("\\n", "\n");
    // An empty adapted text means that nothing was replaced; GetValidTranslation then falls back
    // to the plain translation.
    m_adaptedTranslations[index] = adapted == m_translations[index] ? wxString() : adapted;
}

const wxString& CatalogItem::GetValidTranslation(unsigned index) const {
    if (m_isFuzzy)
        return emptyText;
    if (m_validity != VALIDITY_VALID && GetFlags().Contains("#, c-format"))
        return emptyText;
    // Both lists are checked because SetTranslations stops at the first empty text and can leave
    // the adapted list shorter.
    if (index >= m_translations.size() || index >= m_adaptedTranslations.size())
        return emptyText;
    const wxString& adapted = m_adaptedTranslations[index];
    return adapted.empty() ? m_translations[index] : adapted;
}

// Reduces the text to lower case without blanks, punctuation and format marks, so "Save &As..."
// becomes "saveas". The search resumes at the place of the last removal, because the text behind
// it has moved there.
void CatalogItem::SetStrippedString(const wxString& msgid) {
    static constexpr std::wstring_view patterns[] = {
        L" ",  L"*", L".", L"%d", L"%s", L"%i", L"%x",  L"%c",  L"%f",
        L"&&", L"&", L"(", L")",  L"?",  L"!",  L":",   L",",   L";",
        L"/",  L"-", L"+", L">",  L"<",  L"'",  L"\\t", L"\\n", L"\\\"",
    };
    std::wstring stripped = msgid.ToStdWstring();
    for (const std::wstring_view pattern : patterns) {
        for (size_t at = stripped.find(pattern); at != std::wstring::npos;
             at = stripped.find(pattern, at))
            stripped.erase(at, pattern.size());
    }
    m_strippedMsgid = wxString(stripped).Lower();
}

void CatalogItem::SetFlags(const wxString& flags) {
    m_isFuzzy = false;
    m_otherFlags.clear();
    if (flags.empty())
        return;
    // Mid(1) drops the "#": "#, fuzzy, c-format" sets m_isFuzzy and leaves ", c-format" in
    // m_otherFlags.
    for (const wxString& word : flagwords(flags.Mid(1))) {
        if (word == "fuzzy")
            m_isFuzzy = true;
        else
            m_otherFlags << ", " << word;
    }
}

wxString CatalogItem::GetFlags() const {
    wxString flags = m_isFuzzy ? wxString(", fuzzy") : wxString();
    flags += m_otherFlags;
    return flags.empty() ? flags : "#" + flags;
}

bool CatalogItem::IsInFormat(const wxString& format) const {
    for (const wxString& word : flagwords(m_otherFlags)) {
        // Whole words are compared, so "c" doesn't match "objc-format".
        if (word == format + "-format")
            return true;
    }
    return false;
}

wxString CatalogItem::GetComment() const {
    if (GetMarkerComments().empty())
        return GetFullComment();
    wxString comment;
    for (const wxString& marker : GetMarkerComments())
        comment << marker << "\n";
    return comment + GetPlainComment();
}

bool CatalogItem::IsMarkedObsolete() const {
    return !GetMarkerComments().empty() && GetMarkerComments()[0] == "# #obsolete";
}
