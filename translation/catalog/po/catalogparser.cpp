#include "translation/catalog/po/catalogparser.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <wx/translation.h>

#include "translation/catalog/po/catalogtext.h"

namespace {

bool iscommentmark(wchar_t c) {
    return c == ',' || c == '.' || c == ':';
}

// A flags, extracted-comment or reference line, also one without its blank.
bool ismarkedline(std::wstring_view line) {
    return line.length() >= 2 && line[0] == '#' && iscommentmark(line[1]);
}

// A reference or previous-msgid mark with nothing after it, which the reader drops. (A flags
// mark alone is a flags line without flags.)
bool isemptymark(std::wstring_view line) {
    return line == L"#:" || line == L"#|";
}

// The kinds of "#~" lines that can begin an obsolete entry.
enum class DeletedLine { previous, context, msgid, other };

DeletedLine deletedlinekind(std::wstring_view line) {
    std::wstring_view rest;
    if (line.starts_with(L"#~|"))
        return DeletedLine::previous;
    if (ReadParam(line, "#~ msgctxt", rest))
        return DeletedLine::context;
    if (ReadParam(line, "#~ msgid_plural", rest))
        return DeletedLine::other;
    if (ReadParam(line, "#~ msgid", rest))
        return DeletedLine::msgid;
    return DeletedLine::other;
}

// A line that continues a quoted value: a string alone.
bool iscontinuation(std::wstring_view line) {
    return line.starts_with(L'"');
}

// Appends a copy of `text`; the texts already there are not copied.
void appendview(TextList& texts, std::wstring_view text) {
    appendtext(texts).assign(text.data(), text.length());
}

// The text of an extracted comment line as gettext takes it: what follows "#.", without the one
// blank that the mark is written with; further blanks, also at the end, are the comment's.
std::wstring_view extractedcomment(std::wstring_view line) {
    line.remove_prefix(2);
    if (line.starts_with(L' '))
        line.remove_prefix(1);
    return line;
}

// A comment line that keeps its blanks at the end, without the one that the writer puts after a
// backslash (and the blanks after it) at the end of a line, which keeps gettext from joining the
// line with the next.
std::wstring_view withoutwriterblank(std::wstring_view line) {
    const size_t kept = line.find_last_not_of(L' ');
    if (kept != std::wstring_view::npos && kept + 1 < line.size() && line[kept] == '\\')
        line.remove_suffix(1);
    return line;
}

std::wstring_view trimmedright(std::wstring_view text) {
    while (!text.empty() && isblankchar(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class Pattern>
bool readparam(std::wstring_view line, const Pattern& pattern, std::wstring_view& out) {
    if (line.length() < pattern.length())
        return false;
    size_t at = 0;
    for (const auto p : pattern) {
        if (at >= line.length())
            return false;
        if (p != ' ') {
            if (line[at] != static_cast<wchar_t>(p))
                return false;
            ++at;
            continue;
        }
        if (!wxIsspace(line[at]))
            return false;
        while (at < line.length() && wxIsspace(line[at]))
            ++at;
        if (at >= line.length())
            return false;
    }
    out = trimmedright(line.substr(at));
    return true;
}

// The bytes without white space at both ends. White space is ASCII, which stands for itself in
// the bytes of every charset a catalog is read in.
std::string_view trimmedbytes(std::string_view bytes) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t start = bytes.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    return bytes.substr(start, bytes.find_last_not_of(blanks) + 1 - start);
}

// The number of lines, white space removed, that begin with `prefix`, which is ASCII.
size_t countlines(const CatalogLines& lines, std::string_view prefix) {
    size_t count = 0;
    for (size_t index = 0; index < lines.size(); ++index)
        count += trimmedbytes(lines.Bytes(index)).starts_with(prefix);
    return count;
}

// The keywords of an entry's lines.
enum class Keyword { none, context, msgid, pluralMsgid, msgstr, pluralForm };

bool iskeywordchar(wchar_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$';
}

std::wstring_view withoutleadingblanks(std::wstring_view text) {
    while (!text.empty() && isblankchar(text.front()))
        text.remove_prefix(1);
    return text;
}

// The keyword of a line as gettext reads it: a word, then white space or none, and its string
// at which `rest` begins, or nothing when the string stands on a line after it; for a plural
// form, "msgstr" and its bracket, at which `rest` begins. None for a line of another shape.
Keyword keywordof(std::wstring_view line, std::wstring_view& rest) {
    size_t end = 0;
    while (end < line.length() && iskeywordchar(line[end]))
        ++end;
    const std::wstring_view word = line.substr(0, end);
    rest = withoutleadingblanks(line.substr(end));
    if (word == L"msgstr" && rest.starts_with(L'['))
        return Keyword::pluralForm;
    if (!rest.empty() && !rest.starts_with(L'"'))
        return Keyword::none;
    if (word == L"msgctxt")
        return Keyword::context;
    if (word == L"msgid")
        return Keyword::msgid;
    if (word == L"msgid_plural")
        return Keyword::pluralMsgid;
    if (word == L"msgstr")
        return Keyword::msgstr;
    return Keyword::none;
}

// Reads "[", the number of a plural form (decimal digits) and "]", each after white space or
// none; `rest` is its string that follows, or nothing when the string stands on a line after
// it. False for another shape.
bool pluralformof(std::wstring_view text, std::wstring_view& number, std::wstring_view& rest) {
    text = withoutleadingblanks(text.substr(1));
    size_t digits = 0;
    while (digits < text.length() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    number = text.substr(0, digits);
    text = withoutleadingblanks(text.substr(digits));
    if (number.empty() || !text.starts_with(L']'))
        return false;
    text = withoutleadingblanks(text.substr(1));
    if (!text.empty() && !text.starts_with(L'"'))
        return false;
    rest = text;
    return true;
}

// True when the decimal digits stand for `value`.
bool isnumber(std::wstring_view digits, size_t value) {
    while (digits.length() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits == std::to_wstring(value);
}

// The line begins a plural form: "msgstr" and its bracket, or "msgstr" alone, whose bracket
// follows on a later line; `rest` is what follows "msgstr".
bool ispluralform(std::wstring_view line, std::wstring_view& rest) {
    const Keyword keyword = keywordof(line, rest);
    return keyword == Keyword::pluralForm || (keyword == Keyword::msgstr && rest.empty());
}

wxString pluralkeyword(std::wstring_view number) {
    return "msgstr[" + textof(number) + "]";
}

bool isoctaldigit(wchar_t c) {
    return c >= '0' && c <= '7';
}

bool ishexdigit(wchar_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Where the escape sequence that ends `text` begins, when it would take `next` as one more digit
// if the two were joined: a hexadecimal escape before a hexadecimal digit, an octal escape of one
// or two digits before an octal digit. `text` is a string between its quotation marks.
std::optional<size_t> openescape(std::wstring_view text, wchar_t next) {
    if (!ishexdigit(next))
        return std::nullopt;
    for (size_t at = text.find(L'\\'); at != std::wstring_view::npos;) {
        const std::optional<EscapeSequence> escape = escapeat(text, at);
        const size_t end = at + (escape ? escape->length : 1);
        if (escape && end == text.length()) {
            if (text[at + 1] == 'x')
                return at;
            if (isoctaldigit(text[at + 1]) && escape->length < 4 && isoctaldigit(next))
                return at;
            return std::nullopt;
        }
        at = text.find(L'\\', end);
    }
    return std::nullopt;
}

// Appends the string `piece` to `value`, the strings before it joined, whose last one begins at
// `lastStart`; the index at which `piece` begins in it. gettext ends each string at an escape of
// the byte 0 and joins what the strings hold before it, so the last string loses its part from
// such an escape on. An escape sequence that ends the last string and would take the first
// character of `piece` as a digit is written as three octal digits, which take no more, so that
// the joined value reads as the strings did apart.
size_t appendpiece(wxString& value, size_t lastStart, std::wstring_view piece) {
    if (const size_t nul = nulescape(viewof(value).substr(lastStart));
        nul != std::wstring_view::npos)
        value.Truncate(lastStart + nul);
    const std::wstring_view last = viewof(value).substr(lastStart);
    if (const std::optional<size_t> at =
            piece.empty() ? std::nullopt : openescape(last, piece[0])) {
        const unsigned byte = escapeat(last, *at)->value & 0xff;
        const wchar_t digits[] = {L'\\', static_cast<wchar_t>('0' + (byte >> 6)),
                                  static_cast<wchar_t>('0' + ((byte >> 3) & 7)),
                                  static_cast<wchar_t>('0' + (byte & 7))};
        value.Truncate(lastStart + *at);
        value.append(digits, std::size(digits));
    }
    const size_t start = value.length();
    value.append(piece.data(), piece.length());
    return start;
}

constexpr std::wstring_view keywordchars =
    L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$";

bool iskeyword(std::wstring_view word) {
    return word == L"msgctxt" || word == L"msgid" || word == L"msgid_plural" || word == L"msgstr";
}

using Previous = CatalogParser::Previous;

// What the previous msgid lines have read after a string.
Previous previousafterstring(Previous read) {
    switch (read) {
    case Previous::contextKeyword:
        return Previous::context;
    case Previous::msgidKeyword:
        return Previous::msgid;
    case Previous::pluralKeyword:
        return Previous::plural;
    default:
        return read;
    }
}

// What the previous msgid lines have read after the keyword `word`; nothing where gettext takes
// no such keyword: in the order msgctxt, msgid, msgid_plural, each after its string.
std::optional<Previous> previousafterkeyword(Previous read, std::wstring_view word) {
    if (word == L"msgctxt" && read == Previous::none)
        return Previous::contextKeyword;
    if (word == L"msgid" && (read == Previous::none || read == Previous::context))
        return Previous::msgidKeyword;
    if (word == L"msgid_plural" && read == Previous::msgid)
        return Previous::pluralKeyword;
    return std::nullopt;
}

// Appends a comment line and its line feed.
void appendline(wxString& text, std::wstring_view line) {
    text.reserve(text.length() + line.length() + 1);
    text.append(line.data(), line.length());
    text += L'\n';
}

} // namespace

bool isheader(const ParsedEntry& entry) {
    return !entry.hasContext && (entry.msgid.empty() || nulescape(viewof(entry.msgid)) == 0);
}

bool isblankchar(wchar_t c) {
    return c < 127 && wxIsspace(c);
}

std::wstring_view trimmedview(std::wstring_view text) {
    text = trimmedright(text);
    while (!text.empty() && isblankchar(text.front()))
        text.remove_prefix(1);
    return text;
}

wxString syntaxerrormessage(const SyntaxError& error, const wxString& file) {
    using Kind = SyntaxError::Kind;
    switch (error.kind) {
    case Kind::none:
        break;
    case Kind::unterminated:
        return wxString::Format(
            _("Line %u of file '%s' follows a string that does not end on its line."), error.line,
            file);
    case Kind::unknownLine:
        return wxString::Format(_("Line %u of file '%s' cannot be read: it is no comment, "
                                  "keyword or string of a catalog."),
                                error.line, file);
    case Kind::strayString:
        return wxString::Format(_("Line %u of file '%s' holds a string that continues no keyword."),
                                error.line, file);
    case Kind::noMsgid:
        return wxString::Format(_("Line %u of file '%s' holds a %s without a msgid before it."),
                                error.line, file, error.keyword);
    case Kind::notFollowed:
        return wxString::Format(_("Line %u of file '%s' holds a %s that no %s follows."),
                                error.line, file, error.keyword, error.expected);
    case Kind::pluralForm:
        return wxString::Format(_("Line %u of file '%s' holds the plural form %s where %s is due."),
                                error.line, file, error.keyword, error.expected);
    case Kind::secondHeader:
        return wxString::Format(_("Line %u of file '%s' holds a second header entry (an empty "
                                  "msgid without a msgctxt)."),
                                error.line, file);
    case Kind::invalidEscape:
        return wxString::Format(_("Line %u of file '%s' holds the escape sequence %s in a string, "
                                  "which a catalog does not know."),
                                error.line, file, error.keyword);
    case Kind::contextSeparator:
        return wxString::Format(_("Line %u of file '%s' holds the control character EOT in a "
                                  "string, which gettext takes for the end of a context."),
                                error.line, file);
    case Kind::textAfterString:
        return wxString::Format(_("Line %u of file '%s' holds text after the end of a string. A "
                                  "quotation mark inside a string is written \\\"."),
                                error.line, file);
    case Kind::noString:
        return wxString::Format(_("Line %u of file '%s' follows a %s without its string."),
                                error.line, file, error.keyword);
    case Kind::duplicate:
        return wxString::Format(_("Line %u of file '%s' holds an entry with the msgctxt and msgid "
                                  "of the entry in line %u."),
                                error.line, file, error.firstLine);
    case Kind::backslashBeforeCr:
        return wxString::Format(_("Line %u of file '%s' ends a string with a backslash before the "
                                  "carriage return of its line end. gettext's tools join a line "
                                  "to the next only at a backslash right before the line feed."),
                                error.line, file);
    case Kind::singularMsgstr:
        return wxString::Format(_("Line %u of file '%s' holds the string of a msgstr in an entry "
                                  "with a msgid_plural, whose translations are msgstr[0], "
                                  "msgstr[1] and so on."),
                                error.line, file);
    case Kind::previousMsgid:
        return wxString::Format(_("Line %u of file '%s' breaks the lines of a previous msgid "
                                  "(\"#|\"): they stand right above the msgctxt or msgid of "
                                  "their entry, in the order msgctxt, msgid, msgid_plural."),
                                error.line, file);
    }
    return {};
}

std::wstring_view LineCursor::TrimmedLine(size_t index) {
    return trimmedview(m_lines.Decode(index, m_buffer));
}

std::wstring_view LineCursor::WithTrailingBlanks(std::wstring_view line) const {
    return {line.data(), static_cast<size_t>(m_buffer.data() + m_buffer.size() - line.data())};
}

size_t LineCursor::ContinuedLength() const {
    size_t length = 0;
    for (size_t index = m_current + 1; index < m_lines.size(); ++index) {
        const std::string_view bytes = m_lines.Bytes(index);
        const std::string_view line = trimmedbytes(bytes);
        if (line.empty())
            continue;
        if (line.front() != '"')
            break;
        // The blanks around the string and its quotation marks take a character a byte.
        const size_t marks = bytes.length() - line.length() + std::min<size_t>(line.length(), 2);
        const size_t decoded = m_lines.DecodedLength(index);
        length += decoded - std::min(decoded, marks);
    }
    return length;
}

size_t LineCursor::CommentLength() const {
    size_t length = 0;
    for (size_t index = m_current + 1; index < m_lines.size(); ++index) {
        const std::string_view line = trimmedbytes(m_lines.Bytes(index));
        if (line.empty())
            continue;
        if (!line.starts_with('#') || line.starts_with("#~") || line.starts_with("#|") ||
            (line.length() >= 2 && iscommentmark(static_cast<wchar_t>(line[1]))))
            break;
        length += m_lines.DecodedLength(index) + 1;
    }
    return length;
}

std::wstring LineCursor::TakeLine(std::wstring_view part) {
    // A short line is copied, so that its text takes no more than its characters, as is one in a
    // buffer that a far longer line made room for.
    constexpr size_t copiedLength = 4096;
    if (part.length() < copiedLength || part.length() * 2 < m_buffer.capacity()) {
        std::wstring copy;
        copy.reserve(part.length() + 1);
        copy.assign(part);
        return copy;
    }
    const size_t start = static_cast<size_t>(part.data() - m_buffer.data());
    m_buffer.resize(start + part.length());
    m_buffer.erase(0, start);
    return std::exchange(m_buffer, std::wstring());
}

std::wstring_view LineCursor::ReadFirstLine() {
    m_current = 0;
    if (m_lines.empty())
        return {};
    const std::wstring_view first = TrimmedLine(0);
    return first.empty() ? ReadTextLine() : first;
}

std::wstring_view LineCursor::ReadTextLine() {
    while (m_current + 1 < m_lines.size()) {
        ++m_current;
        const std::wstring_view line = TrimmedLine(m_current);
        if (!line.empty())
            return line;
    }
    m_current = m_lines.size();
    return {};
}

void movetotext(std::wstring& chars, wxString& text) {
    static_assert(std::is_same_v<decltype(text.ToStdWstring()), const std::wstring&>,
                  "the toolkit's strings keep their characters in a std::wstring");
    text.clear();
    // The string is not const: only the toolkit's accessor is.
    const_cast<std::wstring&>(text.ToStdWstring()).swap(chars);
    chars.clear();
}

bool ReadParam(std::wstring_view line, std::string_view pattern, std::wstring_view& out) {
    return readparam(line, pattern, out);
}

bool ReadParam(const wxString& line, const char* pattern, wxString& out) {
    std::wstring_view rest;
    if (!readparam(viewof(line), std::string_view(pattern), rest))
        return false;
    out = textof(rest);
    return true;
}

bool ReadParamIfNotSet(const wxString& line, const char* pattern, wxString& out) {
    wxString value;
    if (!ReadParam(line, pattern, value))
        return false;
    if (out.empty())
        out = value;
    return true;
}

bool CatalogParser::Parse() {
    m_line = m_cursor.ReadFirstLine();
    while (!m_line.empty()) {
        if (!ParseLine())
            return false;
    }
    if (AwaitsKeyword())
        return NotFollowed(EndLine());
    if (m_previous != Previous::none)
        return Fail(SyntaxError::Kind::previousMsgid, {}, {}, EndLine());
    return DeliverUnfinished() && ReadObsoleteEntries();
}

// Reads the lines of obsolete entries, their marks taken away, and hands each entry to the
// parser of the file, with its msgid line as a line of the file.
class CatalogParser::ObsoleteReader : public CatalogParser {
public:
    ObsoleteReader(const CatalogLines& lines, CatalogParser& file)
        : CatalogParser(lines), m_file(file) {}

protected:
    bool OnEntry(ParsedEntry& entry) override { return m_file.OnObsoleteEntry(entry); }

private:
    CatalogParser& m_file;
};

bool CatalogParser::ReadObsoleteEntries() {
    if (m_obsoleteLines.empty())
        return true;
    const wxMBConvUTF8 utf8;
    std::string bytes;
    bytes.resize(utf8.FromWChar(nullptr, 0, m_obsoleteText.data(), m_obsoleteText.size()));
    utf8.FromWChar(bytes.data(), bytes.size(), m_obsoleteText.data(), m_obsoleteText.size());
    CatalogLines lines(std::make_unique<wxMBConvUTF8>());
    lines.Split(bytes);
    // Numbered as the lines of the file they were taken from.
    lines.NumberAs(m_lines, std::move(m_obsoleteLines));
    ObsoleteReader reader(lines, *this);
    if (reader.Parse())
        return true;
    // A repeated entry has stopped the reading already.
    if (m_error.kind == SyntaxError::Kind::none)
        m_error = reader.Error();
    return false;
}

void CatalogParser::NoteObsolete(std::wstring_view line) {
    const std::wstring_view rest = line.substr(2);
    if (rest.starts_with(L'|'))
        m_obsoleteText += L'#';
    m_obsoleteText += rest;
    // A backslash at the end joins no lines here: they were joined in the file.
    if (rest.ends_with(L'\\'))
        m_obsoleteText += L' ';
    m_obsoleteText += L'\n';
    m_obsoleteLines.push_back(m_cursor.Index());
}

unsigned CatalogParser::NoCatalogLine() const {
    if (m_error.kind != SyntaxError::Kind::unknownLine || countlines(m_lines, "msgstr") != 0 ||
        countlines(m_lines, "#~") != 0)
        return 0;
    return m_error.line;
}

void CatalogParser::Take() {
    if (!m_hasPending) {
        m_pendingStart = m_cursor.Index();
        m_pendingColumn = m_cursor.Column(m_line);
    }
    m_hasPending = true;
}

void CatalogParser::NoteComment(std::wstring_view part) {
    if (!m_headerRead)
        m_comments.emplace_back(m_cursor.Index(), m_cursor.Column(part));
}

wxString CatalogParser::HeaderComment() const {
    wxString comment;
    std::wstring buffer;
    for (const auto& [index, column] : m_comments) {
        appendline(comment, withoutwriterblank(m_lines.Decode(index, buffer).substr(column)));
    }
    return comment;
}

bool CatalogParser::ParseLine() {
    if (!m_line.starts_with(L"#"))
        return ParseKeywordLine();
    // gettext's tools take no comment between the keywords of an entry.
    if (AwaitsKeyword())
        return NotFollowed(LineAfter());
    // gettext finds a comment with the line end after it, and an obsolete entry at its "#~".
    if (m_previous != Previous::none && !m_line.starts_with(L"#|"))
        return FailPrevious(!m_line.starts_with(L"#~"));
    return ParseCommentLine();
}

bool CatalogParser::ParseCommentLine() {
    if (m_line.starts_with(L"#~"))
        return ParseDeletedEntry();
    NoteComment(m_line);
    if (isemptymark(m_line)) {
        Next();
    } else if (m_line.starts_with(L"#,")) {
        // gettext's tools take the flags of an entry's last flags line, with or without a blank
        // after its mark, and none of its earlier ones.
        Take();
        m_pending.flags.assign(m_line.data(), m_line.size());
        Next();
    } else if (m_line.starts_with(L"#.")) {
        Take();
        appendview(m_pending.autoComments,
                   extractedcomment(withoutwriterblank(m_cursor.WithTrailingBlanks(m_line))));
        Next();
    } else if (m_line.starts_with(L"#:")) {
        Take();
        const size_t before = m_pending.references.size();
        ParseReferences(m_line.substr(2));
        if (m_pending.references.size() > before)
            m_pending.referenceLineEnds.push_back(m_pending.references.size());
        Next();
    } else if (m_line.starts_with(L"#|")) {
        return ParsePreviousLine();
    } else {
        return ParseCommentLines();
    }
    return true;
}

bool CatalogParser::ParsePreviousLine() {
    Take();
    std::wstring_view rest = withoutleadingblanks(m_line.substr(2));
    appendview(m_pending.oldMsgid, rest);
    while (!rest.empty()) {
        if (rest.starts_with(L'"')) {
            size_t end = 0;
            if (!ScanString(rest, end))
                return false;
            if (m_previous == Previous::none)
                return Fail(SyntaxError::Kind::strayString);
            m_previous = previousafterstring(m_previous);
            rest = withoutleadingblanks(rest.substr(end));
            continue;
        }
        // A comment after the strings ends the line, which is then no previous msgid's.
        if (rest.starts_with(L'#'))
            return FailPrevious(true);
        std::wstring_view word = rest.substr(0, rest.find_first_not_of(keywordchars));
        if (word.empty())
            return Fail(m_previous == Previous::none ? SyntaxError::Kind::unknownLine
                                                     : SyntaxError::Kind::textAfterString);
        const std::optional<Previous> next = previousafterkeyword(m_previous, word);
        if (!next)
            return Fail(iskeyword(word) ? SyntaxError::Kind::previousMsgid
                                        : SyntaxError::Kind::unknownLine);
        m_previous = *next;
        rest = withoutleadingblanks(rest.substr(word.length()));
    }
    Next();
    return true;
}

bool CatalogParser::FailPrevious(bool afterLine) {
    return Fail(SyntaxError::Kind::previousMsgid, {}, {}, afterLine ? LineAfter() : 0);
}

bool CatalogParser::ParseKeywordLine() {
    std::wstring_view rest;
    const Keyword keyword = keywordof(m_line, rest);
    if (m_previous != Previous::none) {
        // The previous msgid lines stand right above the msgctxt or msgid of their entry.
        const bool complete = m_previous == Previous::msgid || m_previous == Previous::plural;
        if (!complete || (keyword != Keyword::context && keyword != Keyword::msgid))
            return FailPrevious(false);
        m_previous = Previous::none;
    }
    switch (keyword) {
    case Keyword::context:
        return ParseContext(rest);
    case Keyword::msgid:
        return ParseMsgid(rest);
    case Keyword::pluralMsgid:
        return ParsePluralMsgid(rest);
    case Keyword::msgstr:
        return ParseTranslation(rest);
    case Keyword::pluralForm:
        return ParsePluralTranslations(rest);
    case Keyword::none:
        break;
    }
    if (!m_line.starts_with(L'"'))
        return Fail(SyntaxError::Kind::unknownLine);
    size_t end = 0;
    if (!ScanString(m_line, end))
        return false;
    return Fail(SyntaxError::Kind::strayString);
}

bool CatalogParser::Fail(SyntaxError::Kind kind, const wxString& keyword, const wxString& expected,
                         unsigned line) {
    m_error.kind = kind;
    m_error.line = line != 0 ? line : LineAt(m_line);
    m_error.keyword = keyword;
    m_error.expected = expected;
    return false;
}

bool CatalogParser::NotFollowed(unsigned line) {
    if (m_pending.hasMsgid) {
        return Fail(SyntaxError::Kind::notFollowed, "msgid",
                    m_pending.hasPlural ? "msgstr[0]" : "msgstr", m_msgidLine);
    }
    // gettext finds a msgctxt without its msgid at the line that does not go on with it.
    return Fail(SyntaxError::Kind::notFollowed, "msgctxt", "msgid", line);
}

unsigned CatalogParser::EndLine() const {
    return m_lines.EndLine();
}

unsigned CatalogParser::LineAfter() const {
    const size_t index = m_cursor.Index();
    return index < m_lines.size() ? m_lines.LineAfter(index) : EndLine();
}

unsigned CatalogParser::LineAt(std::wstring_view part) const {
    const size_t index = m_cursor.Index();
    if (index >= m_lines.size() || !m_cursor.Holds(part))
        return m_cursor.LineNumber();
    return m_lines.LineNumberAt(index, m_cursor.Column(part));
}

unsigned CatalogParser::TokenLine() const {
    if (m_line.empty())
        return EndLine();
    // gettext reads a comment with the line end after it.
    return m_line.starts_with(L'#') ? LineAfter() : m_cursor.LineNumber();
}

void CatalogParser::ParseReferences(std::wstring_view rest) {
    const size_t length = rest.length();
    size_t start = 0;
    while (true) {
        while (start < length && wxIsspace(rest[start]))
            ++start;
        if (start >= length)
            return;
        const size_t colon = rest.find(':', start);
        size_t end = colon == std::wstring_view::npos ? length : colon;
        while (end < length && !wxIsspace(rest[end]))
            ++end;
        appendview(m_pending.references, rest.substr(start, end - start));
        start = end;
    }
}

bool CatalogParser::FailDuplicate(unsigned line, unsigned firstLine) {
    Fail(SyntaxError::Kind::duplicate, {}, {}, line);
    m_error.firstLine = firstLine;
    return false;
}

bool CatalogParser::ScanString(std::wstring_view text, size_t& end) {
    using Problem = QuotedString::Problem;
    const QuotedString scanned = scanquoted(text);
    switch (scanned.problem) {
    case Problem::none:
        end = scanned.end;
        return true;
    case Problem::unterminated:
        // gettext reads a backslash and the carriage return of a CR LF line end as an escape.
        if (scanned.end + 1 == text.length() &&
            m_cursor.WithTrailingBlanks(text).length() == text.length() &&
            m_lines.EndsInCr(m_cursor.Index()))
            return Fail(SyntaxError::Kind::backslashBeforeCr, {}, {},
                        LineAt(text.substr(scanned.end)));
        // gettext finds the line end within the string after it has read it.
        return Fail(SyntaxError::Kind::unterminated, {}, {}, LineAfter());
    case Problem::invalidEscape:
        return Fail(SyntaxError::Kind::invalidEscape, textof(text.substr(scanned.end, 2)), {},
                    LineAt(text.substr(scanned.end)));
    case Problem::contextSeparator:
        return Fail(SyntaxError::Kind::contextSeparator, {}, {}, LineAt(text.substr(scanned.end)));
    }
    return false;
}

bool CatalogParser::TakeQuotedValue(const wxString& keyword, std::wstring_view rest,
                                    wxString& value) {
    if (rest.empty()) {
        // gettext takes the string of a keyword from the lines after it too, and misses it at
        // the next one that holds none.
        Next();
        if (!iscontinuation(m_line))
            return Fail(SyntaxError::Kind::noString, keyword, {}, TokenLine());
        rest = m_line;
    }
    size_t end = 0;
    if (!ScanString(rest, end))
        return false;
    const std::wstring_view first = rest.substr(1, end - 2);
    // What follows a string on its line is read on as gettext reads it: more strings, a keyword
    // or a comment.
    std::wstring_view after = withoutleadingblanks(rest.substr(end));
    const size_t continued = m_cursor.ContinuedLength();
    if (after.empty() && continued == 0) {
        // A value on one line takes the characters of the line as they were decoded.
        std::wstring chars = m_cursor.TakeLine(first);
        movetotext(chars, value);
    } else {
        // The length first, so that a long value is copied once into a text of its size.
        value.clear();
        value.reserve(first.length() + after.length() + continued);
        value.append(first.data(), first.length());
    }
    bool inLine = false;
    size_t lastStart = 0;
    while (true) {
        inLine = !after.empty();
        if (inLine)
            m_line = after;
        else
            Next();
        if (!iscontinuation(m_line))
            break;
        if (!ScanString(m_line, end))
            return false;
        lastStart = appendpiece(value, lastStart, m_line.substr(1, end - 2));
        after = withoutleadingblanks(m_line.substr(end));
    }
    std::wstring_view next;
    if (inLine && !m_line.starts_with(L'#') && keywordof(m_line, next) == Keyword::none)
        return Fail(SyntaxError::Kind::textAfterString);
    return true;
}

bool CatalogParser::ParseContext(std::wstring_view rest) {
    if (AwaitsKeyword())
        return NotFollowed();
    Take();
    m_pending.hasContext = true;
    return TakeQuotedValue("msgctxt", rest, m_pending.context);
}

bool CatalogParser::ParseMsgid(std::wstring_view rest) {
    if (m_pending.hasMsgid)
        return NotFollowed();
    Take();
    m_pending.hasMsgid = true;
    m_pending.lineNumber = m_msgidLine = LineAt(m_line);
    return TakeQuotedValue("msgid", rest, m_pending.msgid);
}

bool CatalogParser::ParsePluralMsgid(std::wstring_view rest) {
    if (!m_pending.hasMsgid)
        return Fail(SyntaxError::Kind::noMsgid, "msgid_plural");
    if (m_pending.hasPlural)
        return NotFollowed();
    m_pending.lineNumber = LineAt(m_line);
    m_pending.hasPlural = true;
    return TakeQuotedValue("msgid_plural", rest, m_pending.pluralMsgid);
}

bool CatalogParser::ParseTranslation(std::wstring_view rest) {
    if (!m_pending.hasMsgid)
        return Fail(SyntaxError::Kind::noMsgid, "msgstr");
    if (rest.empty()) {
        // gettext reads the string, or a plural form's bracket, on the lines after "msgstr" too.
        Next();
        if (m_line.starts_with(L'['))
            return ParsePluralTranslations(m_line);
        if (!iscontinuation(m_line))
            return Fail(SyntaxError::Kind::noString, "msgstr", {}, TokenLine());
        rest = m_line;
    }
    // gettext finds the fault at the string.
    if (m_pending.hasPlural)
        return Fail(SyntaxError::Kind::singularMsgstr, {}, {}, LineAt(rest));
    return TakeQuotedValue("msgstr", rest, appendtext(m_pending.translations)) && Deliver(false);
}

bool CatalogParser::ParsePluralTranslations(std::wstring_view rest) {
    std::wstring_view number;
    std::wstring_view value;
    const bool formed = !rest.empty() && pluralformof(rest, number, value);
    if (!m_pending.hasMsgid)
        return Fail(SyntaxError::Kind::noMsgid, formed ? pluralkeyword(number) : "msgstr[]");
    if (!m_pending.hasPlural)
        return Fail(SyntaxError::Kind::notFollowed, "msgid", "msgid_plural", m_msgidLine);
    std::wstring index;
    do {
        if (!ReadPluralIndex(rest, index, value)) {
            if (m_line.empty() || m_line.starts_with(L'#'))
                return Fail(SyntaxError::Kind::noString, "msgstr", {}, TokenLine());
            return Fail(iscontinuation(m_line) ? SyntaxError::Kind::singularMsgstr
                                               : SyntaxError::Kind::unknownLine);
        }
        const size_t due = m_pending.translations.size();
        if (!isnumber(index, due))
            return Fail(SyntaxError::Kind::pluralForm, pluralkeyword(index),
                        pluralkeyword(std::to_wstring(due)));
        if (!TakeQuotedValue(pluralkeyword(index), value, appendtext(m_pending.translations)))
            return false;
    } while (ispluralform(m_line, rest));
    return Deliver(false);
}

bool CatalogParser::ReadPluralIndex(std::wstring_view rest, std::wstring& number,
                                    std::wstring_view& after) {
    enum class Token { bracket, number, close };
    Token due = Token::bracket;
    while (true) {
        rest = withoutleadingblanks(rest);
        if (rest.empty()) {
            // gettext reads the bracket and the number as tokens, on the lines after it too.
            Next();
            if (m_line.empty() || m_line.starts_with(L'#'))
                return false;
            rest = m_line;
            continue;
        }
        switch (due) {
        case Token::bracket:
            if (!rest.starts_with(L'['))
                return false;
            rest.remove_prefix(1);
            due = Token::number;
            break;
        case Token::number: {
            const size_t digits = std::min(rest.find_first_not_of(L"0123456789"), rest.length());
            if (digits == 0)
                return false;
            number.assign(rest.substr(0, digits));
            rest.remove_prefix(digits);
            due = Token::close;
            break;
        }
        case Token::close:
            after = withoutleadingblanks(rest.substr(1));
            return rest.starts_with(L']') && (after.empty() || after.starts_with(L'"'));
        }
    }
}

bool CatalogParser::ParseDeletedEntry() {
    Take();
    m_pending.lineNumber = m_cursor.LineNumber();
    bool hasMsgid = false;
    bool adjacent = true;
    do {
        const DeletedLine kind = deletedlinekind(m_line);
        if (hasMsgid && kind != DeletedLine::other)
            break;
        hasMsgid = hasMsgid || kind == DeletedLine::msgid;
        appendview(m_pending.deletedLines, m_line);
        NoteObsolete(m_line);
        const size_t index = m_cursor.Index();
        Next();
        adjacent = m_cursor.Index() == index + 1;
    } while (adjacent && m_line.starts_with(L"#~"));
    return Deliver(true);
}

bool CatalogParser::ParseCommentLines() {
    Take();
    // A comment of one line takes the characters of the line as they were decoded; the length of
    // a longer one comes first, so that it is copied once into a text of its size.
    const size_t following = m_cursor.CommentLength();
    const bool oneLine = m_pending.fullComment.empty() && following == 0;
    if (!oneLine)
        m_pending.fullComment.reserve(m_pending.fullComment.length() + m_line.length() + 1 +
                                      following);
    for (bool first = true; m_line.starts_with(L"#") && !ismarkedline(m_line) &&
                            !m_line.starts_with(L"#~") && !m_line.starts_with(L"#|");
         first = false) {
        // The first line is noted already.
        if (!first)
            NoteComment(m_line);
        // Blanks at the end of a comment are the translator's, as gettext keeps them.
        const std::wstring_view line = withoutwriterblank(m_cursor.WithTrailingBlanks(m_line));
        if (line.starts_with(L"# #")) {
            if (m_pending.markerComments.empty())
                m_pending.plainComment = m_pending.fullComment;
            appendview(m_pending.markerComments, line);
        } else if (!m_pending.markerComments.empty()) {
            appendline(m_pending.plainComment, line);
        }
        if (oneLine) {
            std::wstring chars = m_cursor.TakeLine(line);
            movetotext(chars, m_pending.fullComment);
            m_pending.fullComment += L'\n';
        } else {
            appendline(m_pending.fullComment, line);
        }
        Next();
    }
    return true;
}

bool CatalogParser::Deliver(bool deleted) {
    if (!deleted && isheader(m_pending)) {
        if (m_headerRead)
            return Fail(SyntaxError::Kind::secondHeader, {}, {}, m_msgidLine);
        m_headerRead = true;
        m_pending.fullComment = HeaderComment();
    }
    m_pending.msgidLine = m_msgidLine;
    m_comments.clear();
    const bool goOn = deleted ? OnDeletedEntry(m_pending) : OnEntry(m_pending);
    m_pending = ParsedEntry();
    m_hasPending = false;
    return goOn;
}

bool CatalogParser::DeliverUnfinished() {
    if (!m_hasPending)
        return true;
    // The lines are taken as they stand: what was read of them is given up with its room, which
    // the toolkit's strings keep when they are assigned.
    wxString().swap(m_pending.fullComment);
    wxString().swap(m_pending.plainComment);
    m_pending = ParsedEntry();
    m_pending.lineNumber = m_lines.LineNumber(m_pendingStart);
    size_t lines = 0;
    for (size_t index = m_pendingStart; index < m_lines.size(); ++index)
        lines += !trimmedbytes(m_lines.Bytes(index)).empty();
    m_pending.deletedLines.reserve(lines);
    std::wstring buffer;
    for (size_t index = m_pendingStart; index < m_lines.size(); ++index) {
        std::wstring_view line = m_lines.Decode(index, buffer);
        // An entry that begins after a string keeps only its part of that line.
        if (index == m_pendingStart)
            line.remove_prefix(std::min(m_pendingColumn, line.length()));
        line = trimmedview(line);
        if (!line.empty())
            appendview(m_pending.deletedLines, line);
    }
    return OnDeletedEntry(m_pending);
}

namespace {

// Leaves out every reference that an earlier one repeats, and counts the references of each
// line (`lineEnds`) without them. Sorted by text, the repeats follow the first of their kind, so
// that long lists are not compared each with each.
void keepfirstreferences(TextList& references, std::vector<size_t>& lineEnds) {
    if (references.size() < 2)
        return;
    std::vector<size_t> order(references.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&references](size_t a, size_t b) {
        const int compared = viewof(references[a]).compare(viewof(references[b]));
        return compared < 0 || (compared == 0 && a < b);
    });
    std::vector<bool> repeated(references.size());
    for (size_t k = 1; k < order.size(); ++k)
        repeated[order[k]] = references[order[k]] == references[order[k - 1]];
    std::vector<size_t> keptBefore(references.size() + 1);
    size_t kept = 0;
    for (size_t index = 0; index < references.size(); ++index) {
        keptBefore[index] = kept;
        if (!repeated[index])
            references[kept++].swap(references[index]);
    }
    keptBefore.back() = kept;
    references.resize(kept);
    for (size_t& end : lineEnds)
        end = keptBefore[end];
    lineEnds.erase(std::unique(lineEnds.begin(), lineEnds.end()), lineEnds.end());
}

// The comments, references and line of an entry as read; a reference is kept once. The
// entry's texts are taken over.
void takenotes(CatalogEntryNotes& notes, ParsedEntry& entry) {
    if (entry.markerComments.empty()) {
        notes.SetUnmarkedComment(std::move(entry.fullComment));
    } else {
        notes.SetFullComment(std::move(entry.fullComment));
        notes.SetMarkerComments(std::move(entry.markerComments));
        notes.SetPlainComment(std::move(entry.plainComment));
    }
    notes.SetLineNumber(entry.lineNumber);
    keepfirstreferences(entry.references, entry.referenceLineEnds);
    notes.SetReferences(std::move(entry.references));
    notes.SetReferenceLineEnds(std::move(entry.referenceLineEnds));
    notes.SetAutoComments(std::move(entry.autoComments));
    notes.SetOldMsgid(std::move(entry.oldMsgid));
}

} // namespace

namespace {

bool hasescapes(const wxString& text) {
    return viewof(text).find(L'\\') != std::wstring_view::npos;
}

// The text as gettext reads it from a catalog in `charset`.
wxString readtext(const wxString& text, const wxString& charset) {
    return hasescapes(text) ? decodedstring(viewof(text), charset) : text;
}

bool sametext(const wxString& a, const wxString& b, const wxString& charset) {
    if (!hasescapes(a) && !hasescapes(b))
        return a == b;
    return readtext(a, charset) == readtext(b, charset);
}

// True when msgfmt refuses the entry, translated and not fuzzy, since its msgid, its
// msgid_plural and its translations do not all begin, or do not all end, with a line feed. An
// empty text does neither.
bool mismatchedlinefeeds(const CatalogItem& item) {
    const wxArrayString& translations = item.GetTranslations();
    if (item.IsFuzzy() || translations.empty() || linefeedends(viewof(translations[0])).empty)
        return false;
    const LineFeedEnds msgid = linefeedends(viewof(item.GetString()));
    const auto differs = [&msgid](const wxString& text) {
        const LineFeedEnds ends = linefeedends(viewof(text));
        return ends.begins != msgid.begins || ends.ends != msgid.ends;
    };
    return !msgid.empty && ((item.HasPlural() && differs(item.GetPluralString())) ||
                            std::any_of(translations.begin(), translations.end(), differs));
}

} // namespace

const CatalogItem& LoadParser::Keys::operator[](size_t entry) const {
    const size_t active = catalog->GetCount();
    return entry < active ? (*catalog)[entry] : (*obsolete)[entry - active];
}

size_t LoadParser::KeyHash::operator()(size_t entry) const {
    const CatalogItem& item = keys[entry];
    const wxString& charset = *keys.charset;
    const size_t msgid = decodedhash(viewof(item.GetString()), charset);
    if (!item.HasContext())
        return msgid;
    return msgid ^ (decodedhash(viewof(item.GetContext()), charset) * 31 + 1);
}

bool LoadParser::KeyEqual::operator()(size_t a, size_t b) const {
    const CatalogItem& first = keys[a];
    const CatalogItem& second = keys[b];
    const wxString& charset = *keys.charset;
    return first.HasContext() == second.HasContext() &&
           sametext(first.GetString(), second.GetString(), charset) &&
           (!first.HasContext() || sametext(first.GetContext(), second.GetContext(), charset));
}

LoadParser::LoadParser(Catalog& catalog, const CatalogLines& lines)
    : CatalogParser(lines), m_catalog(catalog), m_charset(catalog.Header().Charset),
      m_keys(0, KeyHash{{&catalog, &m_obsoleteKeys, &m_charset}},
             KeyEqual{{&catalog, &m_obsoleteKeys, &m_charset}}) {
    // Every entry ends in a msgstr line and every obsolete entry begins with a "#~" line; one
    // more of each stands for a header that ends without one and for an unfinished entry.
    const size_t entries = countlines(lines, "msgstr") + 1;
    m_catalog.Reserve(entries, countlines(lines, "#~") + 1);
    m_keys.reserve(entries);
    m_msgidLines.reserve(entries);
}

bool LoadParser::OnEntry(ParsedEntry& entry) {
    if (isheader(entry)) {
        Catalog::HeaderData& header = m_catalog.Header();
        header.FromString(entry.translations.empty() ? wxString() : entry.translations[0]);
        header.Comment.swap(entry.fullComment);
        return true;
    }
    const size_t index = m_catalog.GetCount();
    CatalogItem& item = m_catalog.AppendItem();
    if (!entry.flags.empty())
        item.SetFlags(entry.flags);
    item.SetString(std::move(entry.msgid));
    if (entry.hasPlural) {
        item.SetPluralString(std::move(entry.pluralMsgid));
        item.SetPlural(true);
    }
    if (entry.hasContext) {
        item.SetHasContext(true);
        item.SetContext(std::move(entry.context));
    }
    item.TakeReadTranslations(std::move(entry.translations));
    takenotes(item, entry);
    if (mismatchedlinefeeds(item))
        m_lineFeedFaults.push_back(index);
    m_msgidLines.push_back(entry.msgidLine);
    if (const auto [first, added] = m_keys.insert(index); !added)
        return FailDuplicate(entry.msgidLine, m_msgidLines[*first]);
    return true;
}

bool LoadParser::OnObsoleteEntry(ParsedEntry& entry) {
    if (isheader(entry))
        return true;
    const size_t index = m_catalog.GetCount() + m_obsoleteKeys.size();
    CatalogItem& key = m_obsoleteKeys.emplace_back();
    key.SetString(std::move(entry.msgid));
    if (entry.hasContext) {
        key.SetHasContext(true);
        key.SetContext(std::move(entry.context));
    }
    m_msgidLines.push_back(entry.msgidLine);
    // The obsolete entries are read after the others: the repeat is the later of the two.
    if (const auto [first, added] = m_keys.insert(index); !added)
        return FailDuplicate(std::max(entry.msgidLine, m_msgidLines[*first]),
                             std::min(entry.msgidLine, m_msgidLines[*first]));
    return true;
}

bool LoadParser::OnDeletedEntry(ParsedEntry& entry) {
    CatalogDeletedData& deleted = m_catalog.AppendDeletedItem();
    deleted.SetFlags(std::move(entry.flags));
    deleted.SetDeletedLines(std::move(entry.deletedLines));
    takenotes(deleted, entry);
    return true;
}

bool CharsetInfoFinder::OnEntry(ParsedEntry& entry) {
    if (!isheader(entry))
        return true;
    m_charset = Catalog::HeaderData::CharsetOfText(
        entry.translations.empty() ? wxString() : entry.translations[0]);
    m_headerEnd = LineIndex();
    return false;
}
