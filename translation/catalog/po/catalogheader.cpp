#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogparser.h"
#include "translation/catalog/po/catalogtext.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

using Entry = Catalog::HeaderData::Entry;
using Entries = std::vector<Entry>;

constexpr std::wstring_view searchPathPrefix = L"X-Lexaro-SearchPath-";

wxString searchpathkey(size_t n) {
    return wxString(searchPathPrefix.data(), searchPathPrefix.size()) + wxString(std::to_string(n));
}

// The number n of a key that is searchpathkey(n).
std::optional<size_t> searchpathnumber(const wxString& key) {
    const std::wstring_view view = viewof(key);
    if (!view.starts_with(searchPathPrefix))
        return std::nullopt;
    const std::wstring_view digits = view.substr(searchPathPrefix.size());
    constexpr size_t maxDigits = 18;
    if (digits.empty() || digits.size() > maxDigits || (digits[0] == '0' && digits.size() > 1))
        return std::nullopt;
    size_t number = 0;
    for (const wchar_t c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<size_t>(c - '0');
    }
    return number;
}

// The number n of an entry whose key is searchpathkey(n).
std::optional<size_t> searchpathnumber(const Entry& entry) {
    return entry.Unparsed ? std::nullopt : searchpathnumber(entry.Key);
}

// The indices of the search-path entries numbered from 0 without a gap; of entries with the
// same key the first counts.
std::vector<size_t> numberedsearchpaths(const Entries& entries) {
    std::vector<std::pair<size_t, size_t>> numbered; // number, index
    for (size_t index = 0; index < entries.size(); ++index) {
        if (const std::optional<size_t> number = searchpathnumber(entries[index]))
            numbered.emplace_back(*number, index);
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<size_t> indices;
    for (const auto& [number, index] : numbered) {
        if (number > indices.size())
            break;
        if (number == indices.size())
            indices.push_back(index);
    }
    return indices;
}

// Calls `take` with each piece of `text` between the separators; an empty piece after the last
// separator does not count.
template <class Take>
void forpieces(std::wstring_view text, std::wstring_view separators, Take take) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        take(text.substr(start, end - start));
        start = end + 1;
    }
}

// The keywords of a header list, each without the blanks around it: the header keeps no blanks at
// the end of a value, so the last one would not read back.
TextList keywordsof(std::wstring_view list, std::wstring_view separators) {
    TextList keywords;
    forpieces(list, separators, [&keywords](std::wstring_view piece) {
        keywords.push_back(textof(trimmedview(piece)));
    });
    return keywords;
}

// A name and an address in angle brackets: the name without trailing blanks and the address.
// Anything else is all name. An empty value leaves both as they are.
void splitaddress(std::wstring_view value, wxString& name, wxString& address) {
    if (value.empty())
        return;
    size_t count = 0;
    std::wstring_view pieces[2];
    forpieces(value, L"<>", [&](std::wstring_view piece) {
        if (count < 2)
            pieces[count] = piece;
        ++count;
    });
    if (count == 2) {
        name = textof(pieces[0]).Trim();
        address = textof(pieces[1]);
    } else {
        name = textof(value);
        address.clear();
    }
}

// `name`, followed by the address in angle brackets when there is one.
wxString joinaddress(const wxString& name, const wxString& address) {
    if (address.empty())
        return name;
    return name + L" <" + address + L'>';
}

// The charset that a "Content-Type" value names: what follows "charset=" after a semicolon and
// any white space; nothing when it names none.
std::optional<wxString> namedcharset(std::wstring_view contentType) {
    for (size_t semicolon = contentType.find(';'); semicolon != std::wstring_view::npos;
         semicolon = contentType.find(';', semicolon + 1)) {
        size_t start = semicolon + 1;
        while (start < contentType.length() && wxIsspace(contentType[start]))
            ++start;
        if (contentType.substr(start).starts_with(L"charset="))
            return textof(trimmedview(contentType.substr(start + 8)));
    }
    return std::nullopt;
}

// The charset of a "Content-Type" value: the one it names, else ISO-8859-1.
wxString charsetof(std::wstring_view contentType) {
    return namedcharset(contentType).value_or("iso-8859-1");
}

// The text as a string of a catalog holds it: backslashes and quotation marks escaped, and the
// control characters that gettext writes as escapes so written.
void appendescaped(wxString& text, const wxString& raw) {
    wxString escaped;
    for (const wchar_t c : viewof(raw)) {
        if (c == '\\')
            escaped += L"\\\\";
        else if (c == '"')
            escaped += L"\\\"";
        else
            escaped += c;
    }
    text += withescapedcontrols(escaped);
}

// Calls `take` with the key and the value of each line of an unescaped header text, both
// trimmed, and `keepUnparsed` with each line without a colon.
template <class Take, class Keep>
void forheaderlines(const wxString& unescaped, Take take, Keep keepUnparsed) {
    forpieces(viewof(unescaped), L"\n", [&](std::wstring_view line) {
        if (line.empty())
            return;
        const size_t colon = line.find(':');
        if (colon == std::wstring_view::npos) {
            keepUnparsed(line);
            return;
        }
        take(trimmedview(line.substr(0, colon)), trimmedview(line.substr(colon + 1)));
    });
}

bool haskey(const Entry& entry, std::wstring_view key) {
    return !entry.Unparsed && viewof(entry.Key) == key;
}

const Entry* findentry(const Entries& entries, std::wstring_view key) {
    for (const Entry& entry : entries) {
        if (haskey(entry, key))
            return &entry;
    }
    return nullptr;
}

wxString valueof(const Entries& entries, std::wstring_view key) {
    const Entry* entry = findentry(entries, key);
    return entry ? entry->Value : wxString();
}

// The value of the entry `key`, a new entry at the end when there is none.
wxString& entryvalue(Entries& entries, std::wstring_view key) {
    for (Entry& entry : entries) {
        if (haskey(entry, key))
            return entry.Value;
    }
    Entry& entry = entries.emplace_back();
    entry.Key = textof(key);
    return entry.Value;
}

void deleteentries(Entries& entries, std::wstring_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return haskey(entry, key); });
}

void setnotempty(Entries& entries, std::wstring_view key, const wxString& value) {
    wxString line = Catalog::HeaderData::OneLine(value);
    if (line.empty())
        deleteentries(entries, key);
    else
        entryvalue(entries, key).swap(line);
}

void setvalue(Entries& entries, std::wstring_view key, const wxString& value) {
    entryvalue(entries, key) = Catalog::HeaderData::OneLine(value);
}

// The keywords as the header lists them. A last empty keyword takes a separator after it: the
// reader leaves out an empty piece after the last separator.
wxString keywordlist(const wxArrayString& keywords) {
    wxString list = wxJoin(keywords, ';', '\0');
    if (!keywords.empty() && keywords.Last().empty())
        list += ';';
    return list;
}

} // namespace

wxString UnescapeCEscapes(const wxString& text) {
    wxString result;
    result.reserve(text.length());
    for (auto c = text.begin(); c != text.end(); ++c) {
        const auto next = c + 1;
        if (*c == '\\' && next != text.end() && (*next == '"' || *next == '\\' || *next == 'n')) {
            result += *next == 'n' ? wxUniChar('\n') : *next;
            c = next;
        } else {
            result += *c;
        }
    }
    return result;
}

Catalog::HeaderData::HeaderData() {
    Bookmarks.fill(NO_BOOKMARK);
}

void Catalog::HeaderData::FromString(const wxString& text) {
    m_entries.clear();
    // The text as gettext reads it, every escape undone, in the charset that it names.
    const wxString charset = CharsetOfText(text);
    const wxString unescaped = decodedstring(
        viewof(text), charset.empty() || charset == "CHARSET" ? "iso-8859-1" : charset);
    m_entries.reserve(std::ranges::count(viewof(unescaped), L'\n') + 1);
    forheaderlines(
        unescaped,
        [this](std::wstring_view key, std::wstring_view value) {
            Entry& entry = m_entries.emplace_back();
            entry.Key = textof(key);
            entry.Value = textof(value);
        },
        [this](std::wstring_view line) {
            wxLogError(_("Malformed header: '%s'"), textof(line));
            Entry& entry = m_entries.emplace_back();
            entry.Key = textof(line);
            entry.Unparsed = true;
        });
    ParseDict();
}

wxString Catalog::HeaderData::CharsetOfText(const wxString& text) {
    std::optional<wxString> charset;
    // Read as gettext reads the text, in ISO-8859-1, which the name of a charset is.
    forheaderlines(
        decodedstring(viewof(text), "iso-8859-1"),
        [&charset](std::wstring_view key, std::wstring_view value) {
            if (!charset && key == L"Content-Type")
                charset = namedcharset(value).value_or(wxString());
        },
        [](std::wstring_view) {});
    return charset.value_or(wxString());
}

bool Catalog::HeaderData::NamesCharset() const {
    const Entry* contentType = findentry(m_entries, L"Content-Type");
    return contentType && !namedcharset(viewof(contentType->Value)).value_or(wxString()).empty();
}

wxString Catalog::HeaderData::ToString(const wxString& separator) {
    UpdateDict();
    wxString text;
    for (const Entry& entry : m_entries) {
        AppendEntryLine(text, entry);
        text += separator;
    }
    return text;
}

void Catalog::HeaderData::AppendEntryLine(wxString& text, const Entry& entry) {
    appendescaped(text, entry.Key);
    if (!entry.Unparsed) {
        text += L": ";
        appendescaped(text, entry.Value);
    }
    text += L"\\n";
}

void Catalog::HeaderData::ParseDict() {
    Project = valueof(m_entries, L"Project-Id-Version");
    CreationDate = valueof(m_entries, L"POT-Creation-Date");
    RevisionDate = valueof(m_entries, L"PO-Revision-Date");
    const auto addressof = [this](std::wstring_view key) {
        const Entry* entry = findentry(m_entries, key);
        return entry ? viewof(entry->Value) : std::wstring_view();
    };
    splitaddress(addressof(L"Last-Translator"), Translator, TranslatorEmail);
    splitaddress(addressof(L"Language-Team"), Team, TeamEmail);
    const Entry* contentType = findentry(m_entries, L"Content-Type");
    Charset = charsetof(contentType ? viewof(contentType->Value) : std::wstring_view());
    Language = valueof(m_entries, L"X-Lexaro-Language");
    Country = valueof(m_entries, L"X-Lexaro-Country");
    SourceCodeCharset = valueof(m_entries, L"X-Lexaro-SourceCharset");
    BasePath = valueof(m_entries, L"X-Lexaro-Basepath");
    ParseKeywords();
    ParseBookmarks();
    ParseSearchPaths();
}

void Catalog::HeaderData::ParseKeywords() {
    Keywords.clear();
    const Entry* list = findentry(m_entries, L"X-Lexaro-KeywordsList");
    if (list && !list->Value.empty()) {
        TextList keywords = keywordsof(viewof(list->Value), L";");
        movetoarray(keywords, Keywords);
        return;
    }
    const Entry* older = findentry(m_entries, L"X-Lexaro-Keywords");
    if (older && !older->Value.empty()) {
        // The list above cannot hold a semicolon within a keyword.
        TextList keywords = keywordsof(viewof(older->Value), L",;");
        movetoarray(keywords, Keywords);
        deleteentries(m_entries, L"X-Lexaro-Keywords");
    }
}

void Catalog::HeaderData::ParseBookmarks() {
    Bookmarks.fill(NO_BOOKMARK);
    const Entry* entry = findentry(m_entries, L"X-Lexaro-Bookmarks");
    if (!entry)
        return;
    size_t slot = 0;
    forpieces(viewof(entry->Value), L",", [this, &slot](std::wstring_view piece) {
        long value = 0;
        if (slot < Bookmarks.size() && textof(piece).ToLong(&value) && value >= INT_MIN &&
            value <= INT_MAX)
            Bookmarks[slot] = static_cast<int>(value);
        ++slot;
    });
}

void Catalog::HeaderData::ParseSearchPaths() {
    const std::vector<size_t> numbered = numberedsearchpaths(m_entries);
    SearchPaths.clear();
    SearchPaths.Alloc(numbered.size());
    for (const size_t index : numbered)
        SearchPaths.push_back(m_entries[index].Value);
}

void Catalog::HeaderData::UpdateDict() {
    setvalue(m_entries, L"Project-Id-Version", Project);
    setvalue(m_entries, L"POT-Creation-Date", CreationDate);
    setvalue(m_entries, L"PO-Revision-Date", RevisionDate);
    setvalue(m_entries, L"Last-Translator", joinaddress(Translator, TranslatorEmail));
    setvalue(m_entries, L"Language-Team", joinaddress(Team, TeamEmail));
    setvalue(m_entries, L"MIME-Version", L"1.0");
    setvalue(m_entries, L"Content-Type", L"text/plain; charset=" + Charset);
    setvalue(m_entries, L"Content-Transfer-Encoding", L"8bit");
    setnotempty(m_entries, L"X-Lexaro-Language", Language);
    setnotempty(m_entries, L"X-Lexaro-Country", Country);
    setnotempty(m_entries, L"X-Lexaro-SourceCharset", SourceCodeCharset);
    setnotempty(m_entries, L"X-Lexaro-KeywordsList", keywordlist(Keywords));
    const bool anyBookmark =
        std::any_of(Bookmarks.begin(), Bookmarks.end(), [](int item) { return item != -1; });
    std::string bookmarks;
    if (anyBookmark) {
        for (const int item : Bookmarks)
            bookmarks += (bookmarks.empty() ? "" : ",") + std::to_string(item);
    }
    setnotempty(m_entries, L"X-Lexaro-Bookmarks", bookmarks);
    setnotempty(m_entries, L"X-Lexaro-Basepath", BasePath);
    UpdateSearchPaths();
}

void Catalog::HeaderData::UpdateSearchPaths() {
    const size_t count = numberedsearchpaths(m_entries).size();
    std::erase_if(m_entries, [count](const Entry& entry) {
        const std::optional<size_t> number = searchpathnumber(entry);
        return number && *number < count;
    });
    for (size_t n = 0; n < SearchPaths.size(); ++n) {
        Entry& entry = m_entries.emplace_back();
        entry.Key = searchpathkey(n);
        entry.Value = OneLine(SearchPaths[n]);
    }
}

const Catalog::HeaderData::Entry* Catalog::HeaderData::Find(const wxString& key) const {
    return findentry(m_entries, viewof(key));
}

wxString Catalog::HeaderData::GetHeader(const wxString& key) const {
    return valueof(m_entries, viewof(key));
}

void Catalog::HeaderData::SetHeader(const wxString& key, const wxString& value) {
    setvalue(m_entries, viewof(key), value);
}

wxString Catalog::HeaderData::OneLine(const wxString& text) {
    constexpr wchar_t contextSeparator = 4;
    const std::wstring_view chars = viewof(text);
    if (chars.find_first_of(L"\r\n\x04") == std::wstring_view::npos)
        return text;
    wxString withoutSeparators = text;
    withoutSeparators.Replace(wxString(contextSeparator), wxString());
    wxString line;
    forpieces(viewof(withoutSeparators), L"\r\n", [&line](std::wstring_view piece) {
        piece = trimmedview(piece);
        if (piece.empty())
            return;
        if (!line.empty())
            line += L' ';
        line.append(piece.data(), piece.size());
    });
    return line;
}

void Catalog::HeaderData::SetHeaderNotEmpty(const wxString& key, const wxString& value) {
    setnotempty(m_entries, viewof(key), value);
}

void Catalog::HeaderData::FillLanguage(const wxString& code) {
    if (!code.empty() && GetHeader("Language").empty())
        SetHeader("Language", code);
}

void Catalog::HeaderData::DeleteHeader(const wxString& key) {
    deleteentries(m_entries, viewof(key));
}
