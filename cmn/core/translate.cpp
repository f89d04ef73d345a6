/*
 * Finds the translation of a text and lets it through only when it takes the same printf arguments
 * as the English. A lookup first asks the installed live source, then the loaded catalogs; the
 * tool's lookup starts at its own catalog and joins that path only when the text is absent there
 * and the languages agree. Each candidate passes formatsmatch, which has a FormatReader turn both
 * texts into argument lists and compares these. The live source and the tool's domain are shared
 * by all callers and last until they are set again.
 */
#include "cmn/core/translate.h"

#include <map>
#include <utility>

namespace {

NewTranslationSource& newtranslationsource() {
    static NewTranslationSource source;
    return source;
}

// The tool's catalog and whether the program's catalogs speak the tool's language.
struct ToolCatalog {
    wxString domain;
    bool programLanguage = true;
};

ToolCatalog& toolcatalog() {
    static ToolCatalog catalog;
    return catalog;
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
    return translateincontext(text, wxString());
}

wxString translateincontext(const wxString& text, const wxString& context) {
    // In gettext catalogs the empty text is the key of the header entry, which would come back as
    // the translation.
    if (text.empty())
        return text;
    wxString translation =
        getnewtranslation(context.empty() ? text : context + wxUniChar(4) + text);
    // Without a translation wxGetTranslation gives back the text itself. A live answer with wrong
    // conversions does not reach this line: it yields the English text, not the catalog's.
    if (translation.empty())
        translation = wxGetTranslation(text, wxString(), context);
    return formatsmatch(text, translation) ? translation : text;
}

void settooldomain(const wxString& domain, bool programLanguage) {
    toolcatalog() = {domain, programLanguage};
}

wxString translatetooltext(const wxString& text) {
    const ToolCatalog& tool = toolcatalog();
    const wxTranslations* translations = wxTranslations::Get();
    // Null means no catalog or no entry in it, which differs from a translation that is there but
    // does not fit: only the first may fall back to the program's catalogs.
    const wxString* own = translations && !tool.domain.empty()
                              ? translations->GetTranslatedString(text, tool.domain)
                              : nullptr;
    if (!own)
        return tool.programLanguage ? translatetext(text) : text;
    return formatsmatch(text, *own) ? *own : text;
}

namespace {

// One conversion read from a format: its argument position (0 for an unnumbered one) and kind.
class FormatReader {
public:
    explicit FormatReader(const wxString& format) : m_text(format) {}

    std::optional<std::vector<wxString>> Read();

private:
    bool Conversion();
    // A number at the reading position followed by "$": its value, else 0 with nothing read.
    int Position();
    bool Star();
    bool Add(int position, const wxString& kind);
    wxUniChar Peek() const { return m_at < m_text.length() ? m_text[m_at] : wxUniChar(0); }

    // A reference, so the format must outlive the reader.
    const wxString& m_text;
    size_t m_at = 0;
    bool m_numbered = false;
    bool m_unnumbered = false;
    int m_next = 1;
    std::map<int, wxString> m_arguments;
};

const wxString flags = "-+ #0'I";
// The longer modifiers stand first, as the search takes the first that fits: with "h" ahead,
// "%hhd" would be read as "h" and fail at the second h.
const wxString lengths[] = {"hh", "ll", "h", "l", "L", "q", "j", "z", "Z", "t"};

wxString kindof(wxUniChar conversion) {
    switch (static_cast<char>(conversion.GetValue())) {
    case 'd':
    case 'i':
        return "d";
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        return "u";
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return "f";
    case 's':
    case 'S':
        return "s";
    case 'c':
    case 'C':
        return "c";
    case 'p':
        return "p";
    case 'n':
        return "n";
    default:
        return "";
    }
}

std::optional<std::vector<wxString>> FormatReader::Read() {
    while ((m_at = m_text.find('%', m_at)) != wxString::npos) {
        ++m_at;
        if (Peek() == '%') {
            ++m_at;
            continue;
        }
        if (!Conversion())
            return std::nullopt;
    }
    std::vector<wxString> arguments;
    for (const auto& [position, kind] : m_arguments) {
        // The map is sorted, so a gap shows as a jump: "%1$s %3$s" meets position 3 where 2 is
        // due.
        if (position != static_cast<int>(arguments.size()) + 1)
            return std::nullopt;
        arguments.push_back(kind);
    }
    return arguments;
}

int FormatReader::Position() {
    size_t end = m_at;
    while (end < m_text.length() && m_text[end] >= '0' && m_text[end] <= '9')
        ++end;
    unsigned long value = 0;
    // Digits without "$" are a flag or a width and stay unread: "%2$s" gives 2, "%5d" gives 0 with
    // the reading position still before the 5.
    if (end == m_at || end >= m_text.length() || m_text[end] != '$' ||
        !m_text.Mid(m_at, end - m_at).ToULong(&value) || value == 0 || value > 1000)
        return 0;
    m_at = end + 1;
    return static_cast<int>(value);
}

bool FormatReader::Add(int position, const wxString& kind) {
    (position > 0 ? m_numbered : m_unnumbered) = true;
    if (m_numbered && m_unnumbered)
        return false;
    const int at = position > 0 ? position : m_next++;
    // A position may be used repeatedly if its kind agrees: "%1$s %1$s" passes, "%1$s %1$d" fails.
    const auto [found, added] = m_arguments.emplace(at, kind);
    return added || found->second == kind;
}

// A width or a precision given as an argument.
bool FormatReader::Star() {
    if (Peek() != '*')
        return true;
    ++m_at;
    // The star's argument is entered before the value's, as printf takes them: "%*d" gives
    // position 1 to the width and 2 to the value.
    return Add(Position(), "d");
}

bool FormatReader::Conversion() {
    const int position = Position();
    bool blank = false;
    while (Peek() != 0 && flags.Find(Peek()) != wxNOT_FOUND) {
        blank = blank || Peek() == ' ';
        ++m_at;
    }
    if (!Star())
        return false;
    while (Peek() >= '0' && Peek() <= '9')
        ++m_at;
    if (Peek() == '.') {
        ++m_at;
        if (!Star())
            return false;
        while (Peek() >= '0' && Peek() <= '9')
            ++m_at;
    }
    wxString length;
    for (const wxString& modifier : lengths)
        if (m_text.compare(m_at, modifier.length(), modifier) == 0) {
            length = modifier;
            break;
        }
    m_at += length.length();
    const wxString kind = kindof(Peek());
    // The blank flag goes with a signed number only: "100% changes" is a percent sign and a word.
    if (kind.empty() || (blank && kind != "d" && kind != "f"))
        return false;
    ++m_at;
    return Add(position, length + kind);
}

} // namespace

std::optional<std::vector<wxString>> formatarguments(const wxString& format) {
    return FormatReader(format).Read();
}

bool formatsmatch(const wxString& english, const wxString& translation) {
    if (english.Find('%') == wxNOT_FOUND && translation.Find('%') == wxNOT_FOUND)
        return true;
    const auto englishArguments = formatarguments(english);
    const auto translationArguments = formatarguments(translation);
    // An original that is no format is not filled in; its translation must not ask for arguments.
    if (!englishArguments)
        return !translationArguments || translationArguments->empty();
    // "%d of %s" and "%2$s: %1$d" both give d, s and match. A translation that is no format has no
    // list, so it differs from every list here.
    return englishArguments == translationArguments;
}
