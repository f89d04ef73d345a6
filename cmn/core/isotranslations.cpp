/*
 * Turns codes and English names of languages, countries and scripts into names in another
 * language, and names back into codes. Languages and Countries read a JSON table through
 * englishnames into m_english; Load, which Scripts uses alone, then opens the catalogs that exist
 * and lists them in m_domains. The lookups work only on what these steps left behind, and Find is
 * their one way into the catalogs. A missing file is no error: it leaves the map or the list
 * empty, and the lookups go by whatever remains.
 */
#include "cmn/core/isotranslations.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <locale.h>
#include <string>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

// The package's tables are tens of kilobytes; a file far larger is no table of it.
constexpr wxFileOffset MAX_TABLE_BYTES = 4 * 1024 * 1024;

// The entries of a table of the package, a JSON object that holds one array of flat objects of
// texts: each entry's texts by their keys.
class TableReader {
public:
    explicit TableReader(const std::string& text) : m_text(text) {}

    template <class Entry> void Read(Entry entry);

private:
    std::string String();
    void Escape(std::string& out);

    // Only a reference, so the text must outlive the reader.
    const std::string& m_text;
    // Index of the next unread character. An unterminated string leaves it one past the size, so
    // it is tested with "<" and not for equality.
    size_t m_at = 0;
};

// Takes codes up to 0xFFFF, the most that four hexadecimal digits give, and writes one to three
// bytes of UTF-8: 0xE9 is below 0x800 and becomes 0xC3 0xA9.
void appendutf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Expects m_at just behind a backslash and still inside the text, which String checks before the
// call.
void TableReader::Escape(std::string& out) {
    const char c = m_text[m_at++];
    if (c == 'u' && m_at + 4 <= m_text.size()) {
        const std::string hex = m_text.substr(m_at, 4);
        char* end = nullptr;
        // Four characters that strtoul does not consume whole add nothing to the text, but they
        // are skipped all the same.
        const unsigned long code = std::strtoul(hex.c_str(), &end, 16);
        if (end == hex.c_str() + hex.size())
            appendutf8(out, static_cast<unsigned>(code));
        m_at += 4;
        return;
    }
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
}

// The text of the string whose opening quotation mark was read.
std::string TableReader::String() {
    std::string out;
    while (m_at < m_text.size() && m_text[m_at] != '"') {
        // A backslash that ends the text is kept as it stands, since Escape would have no
        // character to read after it.
        if (m_text[m_at++] == '\\' && m_at < m_text.size())
            Escape(out);
        else
            out += m_text[m_at - 1];
    }
    ++m_at;
    return out;
}

// Follows only braces and strings; brackets, commas and numbers fall through. In {"x":
// [{"alpha_2": "de", "name": "German"}]} the outer brace gives depth 1 and the inner one depth 2,
// where the two texts are collected; the inner closing brace hands them to `entry`. Braces inside
// a string do not count, as String consumes them.
template <class Entry> void TableReader::Read(Entry entry) {
    std::map<std::string, std::string> texts;
    std::string key;
    int depth = 0;
    while (m_at < m_text.size()) {
        const char c = m_text[m_at++];
        if (c == '{') {
            ++depth;
            texts.clear();
        } else if (c == '}') {
            if (depth-- == 2)
                entry(texts);
        } else if (c == '"') {
            const std::string text = String();
            // A colon behind the string, blanks aside, makes it a key; otherwise it is the value
            // of the last key read.
            const size_t next = m_text.find_first_not_of(" \t\r\n", m_at);
            if (next != std::string::npos && m_text[next] == ':')
                key = text;
            else if (depth == 2)
                texts[key] = text;
        }
    }
}

// The English name of every code of a table: its "common_name", else its "name", under its
// two-letter and its three-letter code.
std::map<wxString, wxString> englishnames(const wxString& path) {
    std::map<wxString, wxString> names;
    wxFFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, "rb") || file.Length() > MAX_TABLE_BYTES)
        return names;
    // A failed Length is negative and would turn into a huge size without the lower bound of 0.
    std::string text(static_cast<size_t>(std::max<wxFileOffset>(file.Length(), 0)), '\0');
    // Cuts the buffer to the bytes really read, so that no filling zeros reach the parser.
    text.resize(file.Read(text.data(), text.size()));
    TableReader(text).Read([&names](const std::map<std::string, std::string>& entry) {
        const auto common = entry.find("common_name");
        const auto name = common != entry.end() ? common : entry.find("name");
        if (name == entry.end())
            return;
        // An entry with only one of the two codes is filed under that one. When a code occurs
        // twice, emplace keeps the name that came first.
        for (const char* key : {"alpha_2", "alpha_3"})
            if (const auto code = entry.find(key); code != entry.end())
                names.emplace(wxString::FromUTF8(code->second), wxString::FromUTF8(name->second));
    });
    return names;
}

// The package's catalogs as its folder of message catalogs holds them.
class IsoCodesLoader : public wxTranslationsLoader {
public:
    explicit IsoCodesLoader(const wxString& folder) : m_folder(folder) {}

    // For "de" and "iso_3166-1" the path ends in "/de/LC_MESSAGES/iso_3166-1.mo"; null means that
    // there is no such catalog.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        const wxString path = m_folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
        return wxFileName::FileExists(path) ? wxMsgCatalog::CreateFromFile(path, domain) : nullptr;
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return {}; }

private:
    wxString m_folder;
};

// The text with its letters in small letters by Unicode's rules, whatever the locale the
// program runs in: the C library's rules of "C.UTF-8", which every system has.
wxString foldedcase(const wxString& text) {
    // Made once and kept for the whole run. When the system cannot supply it, towlower goes by the
    // program's current locale instead.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    wxString folded;
    folded.reserve(text.length());
    for (const wxUniChar c : text) {
        const auto code = static_cast<wint_t>(c.GetValue());
        folded << wxUniChar(
            static_cast<wxUint32>(unicode ? towlower_l(code, unicode) : towlower(code)));
    }
    return folded;
}

} // namespace

// Defaulted here and not in the header, where wxTranslations is only declared: the unique_ptr
// needs the whole type to delete it.
IsoTranslations::IsoTranslations(IsoTranslations&&) noexcept = default;
IsoTranslations& IsoTranslations::operator=(IsoTranslations&&) noexcept = default;
IsoTranslations::~IsoTranslations() = default;

IsoTranslations IsoTranslations::Languages(const wxString& language, const IsoCodesFiles& files) {
    IsoTranslations translations;
    translations.m_english = englishnames(files.tables + "/iso_639-2.json");
    // The order counts: Find asks "iso_639-2" first and "iso_639-3" only for names the former does
    // not translate.
    translations.Load(language, files, {"iso_639-2", "iso_639-3"});
    return translations;
}

IsoTranslations IsoTranslations::Countries(const wxString& language, const IsoCodesFiles& files) {
    IsoTranslations translations;
    translations.m_english = englishnames(files.tables + "/iso_3166-1.json");
    translations.Load(language, files, {"iso_3166-1"});
    return translations;
}

// Reads no table, so m_english stays empty: Name goes by its `english` argument alone, and CodeOf
// and English return empty text.
IsoTranslations IsoTranslations::Scripts(const wxString& language, const IsoCodesFiles& files) {
    IsoTranslations translations;
    translations.Load(language, files, {"iso_15924"});
    return translations;
}

// The toolkit's translations look for the catalogs of the language's full name, then for those
// of its first part.
void IsoTranslations::Load(const wxString& language, const IsoCodesFiles& files,
                           std::initializer_list<const char*> domains) {
    if (language.empty())
        return;
    const wxLogNull quiet;
    m_translations = std::make_unique<wxTranslations>();
    // wxTranslations takes ownership of the loader. Loader and language must both be set before
    // AddCatalog, which loads by them.
    m_translations->SetLoader(new IsoCodesLoader(files.catalogs));
    m_translations->SetLanguage(language);
    for (const char* domain : domains)
        if (m_translations->AddCatalog(domain))
            m_domains.emplace_back(domain);
    if (!m_domains.empty())
        m_language = language;
}

// m_translations is null when Load got no language, but m_domains is empty then too, so the loop
// never touches it. The pointer returned belongs to the catalogs and must not outlive this object.
const wxString* IsoTranslations::Find(const wxString& english) const {
    for (const wxString& domain : m_domains)
        if (const wxString* found = m_translations->GetTranslatedString(english, domain);
            found && !found->empty())
            return found;
    return nullptr;
}

wxString IsoTranslations::Name(const wxString& code, const wxString& english) const {
    const auto known = m_english.find(code);
    const wxString* found = known != m_english.end() ? Find(known->second) : nullptr;
    if (!found)
        found = Find(english);
    return found ? *found : wxString();
}

// Goes through the codes in their sorted order and returns the first match, so "german" gives "de"
// through the English name even without a catalog.
wxString IsoTranslations::CodeOf(const wxString& name) const {
    if (name.empty())
        return wxString();
    for (const auto& [code, english] : m_english) {
        // The map also holds each name under its three-letter code, which must not be the answer.
        if (code.length() != 2)
            continue;
        const wxString* translated = Find(english);
        if (samename(name, code) || samename(name, english) ||
            (translated && samename(name, *translated)))
            return code;
    }
    return wxString();
}

wxString IsoTranslations::English(const wxString& code) const {
    const auto known = m_english.find(code);
    return known != m_english.end() ? known->second : wxString();
}

bool samename(const wxString& name, const wxString& other) {
    // Folding maps character by character and keeps the length, so texts of different lengths
    // cannot match and need no folding.
    return name.length() == other.length() && foldedcase(name) == foldedcase(other);
}
