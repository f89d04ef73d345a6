/*
 * Turns the header text of a translation catalog into fields and back. FromString unescapes the
 * text, splits it into an ordered list of keys and values and lets ParseDict fill the fields;
 * ToString lets UpdateDict write the fields back into that list before it prints the entries.
 * Entries with keys that no field covers pass through unchanged. For the others the fields decide:
 * a value put into the list by SetHeader alone is overwritten by the next ToString.
 */
#include "translation/catalog/catalog.h"
#include "translation/catalog/catalogparser.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

wxString searchpathkey(size_t n) {
    return "X-Lexaro-SearchPath-" + wxString(std::to_string(n));
}

// The pieces of `text` between the separators; an empty piece after the last separator does
// not count.
TextList splitpieces(const wxString& text, std::wstring_view separators) {
    const std::wstring_view all(text.wc_str(), text.length());
    TextList pieces;
    size_t start = 0;
    while (start < all.size()) {
        // The minimum turns "not found" into the end of the text, so the last piece needs no
        // separator. Two separators side by side give an empty piece: "a,,b" has three.
        const size_t end = std::min(all.find_first_of(separators, start), all.size());
        pieces.emplace_back(all.data() + start, end - start);
        start = end + 1;
    }
    return pieces;
}

wxString trimmed(wxString text) {
    return text.Trim().Trim(false);
}

// A name and an address in angle brackets: the name without trailing blanks and the address.
// Anything else is all name. An empty value leaves both as they are.
void splitaddress(const wxString& value, wxString& name, wxString& address) {
    if (value.empty())
        return;
    // "Team <mail>" gives "Team " and "mail"; the closing bracket adds no third piece. Text behind
    // the bracket would, and then the whole value is the name.
    const TextList pieces = splitpieces(value, L"<>");
    if (pieces.size() == 2) {
        name = wxString(pieces[0]).Trim();
        address = pieces[1];
    } else {
        name = value;
        address.clear();
    }
}

wxString joinaddress(const wxString& name, const wxString& address) {
    return address.empty() ? name : name + " <" + address + ">";
}

// The charset of a "Content-Type" value: what follows "charset=" after a semicolon and any
// white space.
wxString charsetof(const wxString& contentType) {
    // Each semicolon is tried in turn, so other parameters may stand before the charset.
    for (size_t semicolon = contentType.find(';'); semicolon != wxString::npos;
         semicolon = contentType.find(';', semicolon + 1)) {
        size_t start = semicolon + 1;
        while (start < contentType.length() && wxIsspace(contentType[start]))
            ++start;
        if (contentType.compare(start, 8, "charset=") == 0)
            return trimmed(contentType.Mid(start + 8));
    }
    // The fallback for a value without a charset, an empty one included.
    return "iso-8859-1";
}

wxString escapeheadertext(wxString text) {
    // Backslashes go first; otherwise those added before the quotes would be doubled as well.
    text.Replace("\\", "\\\\");
    text.Replace("\"", "\\\"");
    return text;
}

} // namespace

// Resolves only escaped quotes, backslashes and n; any other backslash stays, also one at the very
// end. An escape is consumed as a pair, so an escaped backslash followed by an n gives a backslash
// and an n, not a line end.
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
    // Unescaping has to come first, because the line ends of the header are written as escapes and
    // the split looks for real ones.
    for (const wxString& line : splitpieces(UnescapeCEscapes(text), L"\n")) {
        if (line.empty())
            continue;
        // The first colon divides, so a value with colons of its own, such as a time, stays whole.
        const size_t colon = line.find(':');
        if (colon == wxString::npos) {
            wxLogError(_("Malformed header: '%s'"), line);
            // A line without a colon is reported and dropped; the rest of the header is still
            // read.
            continue;
        }
        m_entries.push_back({trimmed(line.Left(colon)), trimmed(line.Mid(colon + 1))});
    }
    ParseDict();
}

// Not const, since it brings the entries up to date with the fields first. The separator follows
// every entry, the last one too.
wxString Catalog::HeaderData::ToString(const wxString& separator) {
    UpdateDict();
    wxString text;
    for (const Entry& entry : m_entries)
        text << EntryLine(entry) << separator;
    return text;
}

wxString Catalog::HeaderData::EntryLine(const Entry& entry) {
    // The line ends in an escaped line end, two characters, which FromString turns back into a
    // real one.
    return escapeheadertext(entry.Key) + ": " + escapeheadertext(entry.Value) + "\\n";
}

void Catalog::HeaderData::ParseDict() {
    Project = GetHeader("Project-Id-Version");
    CreationDate = GetHeader("POT-Creation-Date");
    RevisionDate = GetHeader("PO-Revision-Date");
    splitaddress(GetHeader("Last-Translator"), Translator, TranslatorEmail);
    splitaddress(GetHeader("Language-Team"), Team, TeamEmail);
    Charset = charsetof(GetHeader("Content-Type"));
    Language = GetHeader("X-Lexaro-Language");
    Country = GetHeader("X-Lexaro-Country");
    SourceCodeCharset = GetHeader("X-Lexaro-SourceCharset");
    BasePath = GetHeader("X-Lexaro-Basepath");
    ParseKeywords();
    ParseBookmarks();
    ParseSearchPaths();
}

void Catalog::HeaderData::ParseKeywords() {
    Keywords.clear();
    const wxString list = GetHeader("X-Lexaro-KeywordsList");
    if (!list.empty()) {
        Keywords = toarray(splitpieces(list, L";"));
        return;
    }
    const wxString older = GetHeader("X-Lexaro-Keywords");
    if (!older.empty()) {
        Keywords = toarray(splitpieces(older, L","));
        // The older comma list counts only when the newer one is empty. Its entry is removed here,
        // so the next ToString writes the keywords once, separated by semicolons.
        DeleteHeader("X-Lexaro-Keywords");
    }
}

void Catalog::HeaderData::ParseBookmarks() {
    Bookmarks.fill(NO_BOOKMARK);
    const TextList pieces = splitpieces(GetHeader("X-Lexaro-Bookmarks"), L",");
    // A piece's position is its slot, so "5,x,7" sets the first and third and leaves the second at
    // NO_BOOKMARK. Pieces beyond the last slot are ignored.
    for (size_t slot = 0; slot < pieces.size() && slot < Bookmarks.size(); ++slot) {
        long value = 0;
        if (pieces[slot].ToLong(&value) && value >= INT_MIN && value <= INT_MAX)
            Bookmarks[slot] = static_cast<int>(value);
    }
}

std::vector<wxString> Catalog::HeaderData::NumberedSearchPaths() const {
    // emplace keeps the first value when a key occurs twice.
    std::map<wxString, wxString> paths;
    for (const Entry& entry : m_entries) {
        if (entry.Key.StartsWith("X-Lexaro-SearchPath-"))
            paths.emplace(entry.Key, entry.Value);
    }
    std::vector<wxString> numbered;
    // Counts from 0 and stops at the first gap, since the number of paths found is the next number
    // to look for: with 0, 1 and 3 only two paths are returned.
    for (auto path = paths.find(searchpathkey(0)); path != paths.end();
         path = paths.find(searchpathkey(numbered.size())))
        numbered.push_back(path->second);
    return numbered;
}

void Catalog::HeaderData::ParseSearchPaths() {
    SearchPaths = toarray(NumberedSearchPaths());
}

// Existing entries keep their place and new ones are appended, so the order of these calls is the
// order of a newly made header.
void Catalog::HeaderData::UpdateDict() {
    SetHeader("Project-Id-Version", Project);
    SetHeader("POT-Creation-Date", CreationDate);
    SetHeader("PO-Revision-Date", RevisionDate);
    SetHeader("Last-Translator", joinaddress(Translator, TranslatorEmail));
    SetHeader("Language-Team", joinaddress(Team, TeamEmail));
    SetHeader("MIME-Version", "1.0");
    SetHeader("Content-Type", "text/plain; charset=" + Charset);
    SetHeader("Content-Transfer-Encoding", "8bit");
    SetHeaderNotEmpty("X-Lexaro-Language", Language);
    SetHeaderNotEmpty("X-Lexaro-Country", Country);
    SetHeaderNotEmpty("X-Lexaro-SourceCharset", SourceCodeCharset);
    // The null character turns off wxJoin's escaping, so the list splits again at each semicolon.
    SetHeaderNotEmpty("X-Lexaro-KeywordsList", wxJoin(Keywords, ';', '\0'));
    const bool anyBookmark =
        std::any_of(Bookmarks.begin(), Bookmarks.end(), [](int item) { return item != -1; });
    std::string bookmarks;
    // Once one bookmark is set all slots are written, the unset ones too, because the position
    // identifies the slot. With none set the text stays empty and the entry is removed.
    if (anyBookmark) {
        for (const int item : Bookmarks)
            bookmarks += (bookmarks.empty() ? "" : ",") + std::to_string(item);
    }
    SetHeaderNotEmpty("X-Lexaro-Bookmarks", bookmarks);
    SetHeaderNotEmpty("X-Lexaro-Basepath", BasePath);
    UpdateSearchPaths();
}

void Catalog::HeaderData::UpdateSearchPaths() {
    std::set<wxString> numbered;
    const size_t count = NumberedSearchPaths().size();
    for (size_t n = 0; n < count; ++n)
        numbered.insert(searchpathkey(n));
    // Only the unbroken run from 0 is replaced; an entry behind a gap stays where it is. The new
    // paths move to the end of the list.
    std::erase_if(m_entries,
                  [&numbered](const Entry& entry) { return numbered.contains(entry.Key); });
    for (size_t n = 0; n < SearchPaths.size(); ++n)
        m_entries.push_back({searchpathkey(n), SearchPaths[n]});
}

// The pointer leads into m_entries and holds only until the list changes.
const Catalog::HeaderData::Entry* Catalog::HeaderData::Find(const wxString& key) const {
    for (const Entry& entry : m_entries) {
        if (entry.Key == key)
            return &entry;
    }
    return nullptr;
}

// An absent header and an empty one look the same to the caller.
wxString Catalog::HeaderData::GetHeader(const wxString& key) const {
    const Entry* entry = Find(key);
    return entry ? entry->Value : wxString();
}

// Changes the first entry with the key in place, which keeps the order of the header.
void Catalog::HeaderData::SetHeader(const wxString& key, const wxString& value) {
    for (Entry& entry : m_entries) {
        if (entry.Key == key) {
            entry.Value = value;
            return;
        }
    }
    m_entries.push_back({key, value});
}

void Catalog::HeaderData::SetHeaderNotEmpty(const wxString& key, const wxString& value) {
    if (value.empty())
        DeleteHeader(key);
    else
        SetHeader(key, value);
}

// Removes every entry with the key, not just the first one that Find would return.
void Catalog::HeaderData::DeleteHeader(const wxString& key) {
    std::erase_if(m_entries, [&key](const Entry& entry) { return entry.Key == key; });
}
