/*
 * Keeps a catalog entry's translations, flags and comment consistent when they are set, and builds
 * the derived texts on request. Setting translations goes through CreateAdaptedTranslation, which
 * only raises a count of usable forms; the decoding waits until GetAdaptedTranslations or
 * GetValidTranslation is called with a charset. Flags are split into a fuzzy mark and a remainder
 * that is stored ready to be joined again. After TakeReadTranslations, DeriveTexts must run before
 * the adapted forms are asked for, since the count still belongs to the earlier translations.
 */
#include "translation/catalog/po/catalogitem.h"

#include "translation/catalog/po/catalogtext.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <wx/wxcrt.h>

namespace {

// True when the comment lines `full` are the marker lines and the plain lines together: the
// comment as read, whose lines are kept in their order.
bool holdsparts(const wxString& full, const wxArrayString& markers, const wxString& plain) {
    wxArrayString foundMarkers;
    wxString foundPlain;
    size_t start = 0;
    while (start < full.length()) {
        const size_t feed = full.find('\n', start);
        const size_t end = feed == wxString::npos ? full.length() : feed;
        const wxString line = full.substr(start, end - start);
        if (line.StartsWith("# #"))
            foundMarkers.push_back(line);
        else
            foundPlain << line << (feed == wxString::npos ? "" : "\n");
        // Without a last line feed, end is the length, so start passes it and the loop stops.
        start = end + 1;
    }
    // The order among the markers and among the plain lines counts, but not how the two are
    // interleaved, which only the full comment records.
    return foundMarkers == markers && foundPlain == plain;
}

// Calls `take` with each word of a flags text, split at white space and commas as gettext
// splits it.
template <class Take> void forflagwords(std::wstring_view flags, Take take) {
    size_t start = 0;
    while (start < flags.size()) {
        // Without a further separator the search gives npos, which the minimum turns into the end
        // of the text.
        const size_t end = std::min(flags.find_first_of(L" \t\n\v\f\r,", start), flags.size());
        // Neighbouring separators, as in ", ", enclose an empty word, which is skipped.
        if (end > start)
            take(flags.substr(start, end - start));
        start = end + 1;
    }
}

// Removes every occurrence of `pattern`, from left to right, in one walk: the text that follows
// a removed one is searched, not what the removal joins across it.
void eraseall(std::wstring& text, std::wstring_view pattern) {
    // The text is compacted in place: kept is the end of the result and never passes from, so
    // unsearched text is not overwritten. Removing "&&" from "a&&&b" keeps "a", goes on at index 3
    // and ends with "a&b". The pattern must not be empty, or from would never advance.
    size_t kept = 0;
    size_t from = 0;
    while (true) {
        const size_t found = text.find(pattern, from);
        const size_t end = found == std::wstring::npos ? text.size() : found;
        std::copy(text.begin() + from, text.begin() + end, text.begin() + kept);
        kept += end - from;
        if (found == std::wstring::npos)
            break;
        from = found + pattern.size();
    }
    text.resize(kept);
}

} // namespace

void movetoarray(TextList& texts, wxArrayString& array) {
    array.clear();
    array.Alloc(texts.size());
    for (wxString& text : texts) {
        // An empty string is added first so that the text can be swapped into it; the list keeps
        // its size, with empty strings.
        array.push_back(wxString());
        array.Last().swap(text);
    }
}

wxString& appendtext(TextList& texts) {
    if (texts.size() == texts.capacity()) {
        TextList larger;
        // Room grows from 0 to at least 4, then 8, then 16. The returned reference holds until a
        // later call has to grow the list.
        larger.reserve(texts.size() + std::max<size_t>(texts.size(), 4));
        for (wxString& text : texts)
            larger.emplace_back().swap(text);
        texts.swap(larger);
    }
    return texts.emplace_back();
}

CatalogItem::CatalogItem(const wxString& msgid, const wxString& pluralMsgid) : m_msgid(msgid) {
    // Only the text is stored here; HasPlural stays false until SetPlural is called.
    SetPluralString(pluralMsgid);
}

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
    // The array must have grown before this, and before CreateAdaptedTranslation, which ignores an
    // index beyond its end. Setting index 2 of an entry without translations leaves two empty
    // forms before it, so the entry does not count as translated.
    m_translations[index] = text;
    CreateAdaptedTranslation(index);
    m_validity = VALIDITY_UNKNOWN;
    m_isTranslated = AllTranslated();
}

void CatalogItem::SetTranslations(const wxArrayString& translations) {
    m_translations = translations;
    AdaptTranslations();
}

void CatalogItem::SetTranslations(TextList&& translations) {
    movetoarray(translations, m_translations);
    AdaptTranslations();
}

void CatalogItem::DeriveTexts() {
    AdaptTranslations();
}

void CatalogItem::AdaptTranslations() {
    // Reset first, because CreateAdaptedTranslation can raise the count but not lower it.
    m_usableTranslations = 0;
    m_validity = VALIDITY_UNKNOWN;
    m_isTranslated = true;
    for (unsigned index = 0; index < m_translations.size(); ++index) {
        // Runs before the test for emptiness, so the first empty form is still counted: "a", "",
        // "c" gives 2 usable forms.
        CreateAdaptedTranslation(index);
        if (m_translations[index].empty()) {
            m_isTranslated = false;
            break;
        }
    }
}

void CatalogItem::CreateAdaptedTranslation(unsigned index) {
    if (index < m_translations.size())
        m_usableTranslations = std::max(m_usableTranslations, index + 1);
}

wxArrayString CatalogItem::GetAdaptedTranslations(const wxString& charset) const {
    wxArrayString adapted;
    adapted.Alloc(m_usableTranslations);
    for (unsigned index = 0; index < m_usableTranslations; ++index) {
        adapted.push_back(wxString());
        // Swapped in, not copied: a long text is not held twice.
        wxString decoded = decodedstring(viewof(m_translations[index]), charset);
        // An empty element tells the caller to use the raw translation at the same index, so
        // positions match.
        if (decoded != m_translations[index])
            adapted.Last().swap(decoded);
    }
    return adapted;
}

wxString CatalogItem::GetValidTranslation(unsigned index, const wxString& charset) const {
    if (m_isFuzzy)
        return wxString();
    if (m_validity != VALIDITY_VALID && GetFlags().Contains("#, c-format"))
        return wxString();
    // Both bounds are needed: forms after the first empty one exist but are not usable.
    if (index >= m_translations.size() || index >= m_usableTranslations)
        return wxString();
    return decodedstring(viewof(m_translations[index]), charset);
}

wxString CatalogItem::GetStrippedString() const {
    // The order matters: blanks, "*" and "." go before the conversions, so "%.*s" has become "%s"
    // when that is searched. "&Open %.*s..." ends as "open". The last three patterns are a
    // backslash and a letter or quotation mark, as the msgid is held escaped.
    static constexpr std::wstring_view patterns[] = {
        L" ",  L"*", L".", L"%d", L"%s", L"%i", L"%x",  L"%c",  L"%f",
        L"&&", L"&", L"(", L")",  L"?",  L"!",  L":",   L",",   L";",
        L"/",  L"-", L"+", L">",  L"<",  L"'",  L"\\t", L"\\n", L"\\\"",
    };
    std::wstring stripped(m_msgid.wc_str(), m_msgid.length());
    for (const std::wstring_view pattern : patterns)
        eraseall(stripped, pattern);
    // Lower case comes last, so the patterns meet the original case: "%X" is not removed and stays
    // as "%x".
    for (wchar_t& c : stripped)
        c = static_cast<wchar_t>(wxTolower(c));
    return wxString(stripped.data(), stripped.size());
}

void CatalogItem::SetFlags(const wxString& flags) {
    m_isFuzzy = false;
    m_otherFlags.clear();
    if (flags.empty())
        return;
    // Drops the leading "#", which the text must have; the return above also keeps substr from
    // throwing on an empty text.
    forflagwords(std::wstring_view(flags.wc_str(), flags.length()).substr(1),
                 [this](std::wstring_view word) {
                     if (word == L"fuzzy") {
                         m_isFuzzy = true;
                     } else {
                         // The separator is stored before each word so that GetFlags can append
                         // the whole text after "#" or "#, fuzzy". Fuzzy therefore moves to the
                         // front: "#, c-format, fuzzy" comes back as "#, fuzzy, c-format".
                         m_otherFlags += L", ";
                         m_otherFlags.append(word.data(), word.size());
                     }
                 });
}

wxString CatalogItem::GetFlags() const {
    wxString flags;
    if (!m_isFuzzy && m_otherFlags.empty())
        return flags;
    flags += L'#';
    if (m_isFuzzy)
        flags += L", fuzzy";
    flags += m_otherFlags;
    return flags;
}

bool CatalogItem::IsInFormat(const wxString& format) const {
    const wxString wanted = format + "-format";
    bool found = false;
    forflagwords(std::wstring_view(m_otherFlags.wc_str(), m_otherFlags.length()),
                 [&](std::wstring_view word) {
                     // Whole words are compared, so "c" finds "c-format" but not "no-c-format".
                     found = found || word == std::wstring_view(wanted.wc_str(), wanted.length());
                 });
    return found;
}

wxString CatalogItem::GetComment() const {
    wxString composed;
    // Returned by value, as the reference may be to the local text.
    return GetComment(composed);
}

const wxString& CatalogItem::GetComment(wxString& composed) const {
    // The full comment is used only while it agrees with its parts; once a part was set
    // separately, the comment is rebuilt from them. The result refers to the entry or to the
    // caller's text, so both must outlive its use.
    if (GetMarkerComments().empty() ||
        holdsparts(GetFullComment(), GetMarkerComments(), GetPlainComment()))
        return GetFullComment();
    composed.clear();
    for (const wxString& marker : GetMarkerComments())
        composed << marker << "\n";
    composed << GetPlainComment();
    return composed;
}

bool CatalogItem::IsMarkedObsolete() const {
    return !GetMarkerComments().empty() && GetMarkerComments()[0] == "# #obsolete";
}
