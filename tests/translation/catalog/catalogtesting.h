// What the catalog tests share: the fixtures, texts of the toolkit, the lines the error log
// received, and what programtesting.h holds.
#pragma once

#include "tests/translation/catalog/programtesting.h"
#include "tests/wxprint.h"
#include "translation/catalog/po/catalog.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/string.h>

namespace catalogtesting {

// The fixture files in the source tree.
inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(CATALOG_FIXTURES) / name;
}

inline wxString pathtext(const std::filesystem::path& path) {
    return wxString::FromUTF8(path.string());
}

// Texts in UTF-8 as the toolkit's array.
inline wxArrayString list(std::initializer_list<const char*> texts) {
    wxArrayString result;
    for (const char* text : texts)
        result.push_back(wxString::FromUTF8(text));
    return result;
}

// The toolkit's texts in UTF-8, so that a failed comparison shows them.
inline std::vector<std::string> utf8texts(const wxArrayString& texts) {
    std::vector<std::string> result;
    for (const wxString& text : texts)
        result.push_back(text.utf8_string());
    return result;
}

// The text with CR LF line ends in place of LF.
inline std::string withcrlf(const std::string& text) {
    std::string result;
    for (const char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

// The text with the rest of every line that begins with `start` replaced by "-".
inline std::string blankedlines(const std::string& text, const std::string& start) {
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        result += line.starts_with(start) ? start + "-" : line;
        at = end;
        while (at < text.size() && (text[at] == '\r' || text[at] == '\n'))
            result += text[at++];
    }
    return result;
}

// A catalog of a header and entries separated by blank lines, each entry read on its own: the
// entries may repeat a msgctxt and msgid, as a catalog in memory may, where a file that holds
// them is refused as gettext's tools refuse it.
template <class CatalogType = Catalog>
std::unique_ptr<CatalogType> catalogofentries(const std::string& header,
                                              const std::string& entries) {
    auto catalog = std::make_unique<CatalogType>();
    EXPECT_TRUE(catalog->LoadFromBuffer(header)) << header;
    for (size_t start = 0; start < entries.size();) {
        const size_t end = std::min(entries.find("\n\n", start), entries.size());
        const std::string entry = entries.substr(start, end - start);
        start = end + 2;
        Catalog one;
        EXPECT_TRUE(one.LoadFromBuffer(header + entry)) << entry;
        for (size_t i = 0; i < one.GetCount(); ++i)
            catalog->AddItem(one[i]);
    }
    return catalog;
}

// msgcat's form of a catalog, without the line of the one header field every save sets.
inline std::string msgcatform(const std::filesystem::path& file) {
    const ProgramResult result = runprogram({"msgcat", "--no-wrap", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return blankedlines(result.out, "\"PO-Revision-Date: ");
}

// The entries of msgcat's form of a catalog, without its header.
inline std::string msgcatentries(const std::filesystem::path& file) {
    const std::string form = msgcatform(file);
    const size_t end = form.find("\n\n");
    return end == std::string::npos ? std::string() : form.substr(end + 2);
}

// The messages that msgfmt compiles from a catalog, as msgunfmt writes them, without the header:
// what a program that uses the catalog gets, byte for byte. Empty when msgfmt refuses the
// catalog.
inline std::string msgunfmtform(const std::filesystem::path& file) {
    const std::filesystem::path mo = file.string() + ".mo";
    if (runprogram({"msgfmt", "-o", mo.string(), file.string()}).exitCode != 0)
        return {};
    const ProgramResult result = runprogram({"msgunfmt", mo.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::filesystem::remove(mo);
    const size_t entries = result.out.find("\n\n");
    return entries == std::string::npos ? std::string() : result.out.substr(entries + 2);
}

inline void expectmsgfmtpasses(const std::filesystem::path& file) {
    const ProgramResult result = runprogram({"msgfmt", "-c", "-o", "/dev/null", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("error"), std::string::npos) << result.err;
}

// Collects the messages of the toolkit's log while it lives.
class LoggedLines : private wxLog {
public:
    LoggedLines() : m_old(wxLog::SetActiveTarget(this)) {}
    ~LoggedLines() override { wxLog::SetActiveTarget(m_old); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    // The messages of errors, in order.
    std::vector<wxString> errors() const { return of(wxLOG_Error); }
    std::vector<wxString> warnings() const { return of(wxLOG_Warning); }

private:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        m_messages.emplace_back(level, msg);
    }
    std::vector<wxString> of(wxLogLevel level) const {
        std::vector<wxString> found;
        for (const auto& [messageLevel, text] : m_messages) {
            if (messageLevel == level)
                found.push_back(text);
        }
        return found;
    }

    wxLog* m_old;
    std::vector<std::pair<wxLogLevel, wxString>> m_messages;
};

} // namespace catalogtesting
