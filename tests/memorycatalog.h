// Translations for tests without files: message catalogs made in memory in the binary MO form,
// installed as the toolkit's translations for as long as a test needs them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <wx/arrstr.h>
#include <wx/translation.h>

using CatalogEntries = std::vector<std::pair<std::string, std::string>>;

// A message catalog in the binary MO form with the given originals and translations (UTF-8).
inline std::string mocatalog(CatalogEntries entries) {
    entries.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
    std::sort(entries.begin(), entries.end());
    const auto count = static_cast<uint32_t>(entries.size());
    const uint32_t originalsAt = 28;
    const uint32_t translationsAt = originalsAt + 8 * count;
    const uint32_t textsAt = translationsAt + 8 * count;
    auto put = [](std::string& out, uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            out += static_cast<char>(value >> shift & 0xFF);
    };
    std::string header, originals, translations, texts;
    for (const uint32_t value : {0x950412DEu, 0u, count, originalsAt, translationsAt, 0u, textsAt})
        put(header, value);
    auto addtext = [&](std::string& table, const std::string& text) {
        put(table, static_cast<uint32_t>(text.size()));
        put(table, textsAt + static_cast<uint32_t>(texts.size()));
        texts += text;
        texts += '\0';
    };
    for (const auto& entry : entries)
        addtext(originals, entry.first);
    for (const auto& entry : entries)
        addtext(translations, entry.second);
    return header + originals + translations + texts;
}

// Serves one German catalog made of the entries, whatever domain is asked for.
class MemoryCatalogLoader : public wxTranslationsLoader {
public:
    explicit MemoryCatalogLoader(CatalogEntries entries) : m_data(mocatalog(std::move(entries))) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        wxCharBuffer data(m_data.size());
        std::memcpy(data.data(), m_data.data(), m_data.size());
        return wxMsgCatalog::CreateFromData(data, domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.Add("de");
        return languages;
    }

private:
    std::string m_data;
};

// The entries are the program's translations while the object lives.
class MemoryTranslations {
public:
    explicit MemoryTranslations(CatalogEntries entries) {
        auto* translations = new wxTranslations;
        translations->SetLoader(new MemoryCatalogLoader(std::move(entries)));
        translations->SetLanguage("de");
        translations->AddCatalog("pellaro");
        wxTranslations::Set(translations);
    }
    ~MemoryTranslations() { wxTranslations::Set(nullptr); }
    MemoryTranslations(const MemoryTranslations&) = delete;
    MemoryTranslations& operator=(const MemoryTranslations&) = delete;
};
