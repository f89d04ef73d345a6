/*
 * Reads the lines of a PO text, gathers them in one pending entry and hands each finished entry to
 * OnEntry or OnDeletedEntry. A msgstr or a block of "#~" lines finishes an entry; the lines before
 * it only add to m_pending. Each handler of a line has to move on with Next, directly or through
 * QuotedValue, or Parse would meet the same line again. A false result from a callback travels
 * back through Deliver and ends Parse. LoadParser fills a catalog this way, while
 * CharsetInfoFinder stops at the header.
 */
#include "translation/catalog/catalogparser.h"

#include <set>
#include <string_view>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

wxString trimmedline(const wxString& line) {
    return wxString(line).Trim().Trim(false);
}

bool iscommentmark(wxUniChar c) {
    return c == ',' || c == '.' || c == ':';
}

// A flags, extracted-comment or reference line, also one without its blank.
bool ismarkedline(const wxString& line) {
    return line.length() >= 2 && line[0] == '#' && iscommentmark(line[1]);
}

// The kinds of "#~" lines that can begin an obsolete entry.
enum class DeletedLine { previous, context, msgid, other };

DeletedLine deletedlinekind(const wxString& line) {
    wxString rest;
    if (line.StartsWith(wxS("#~|")))
        return DeletedLine::previous;
    if (ReadParam(line, "#~ msgctxt", rest))
        return DeletedLine::context;
    // Has to be tested before "#~ msgid", which as a mere prefix would match this line too.
    if (ReadParam(line, "#~ msgid_plural", rest))
        return DeletedLine::other;
    if (ReadParam(line, "#~ msgid", rest))
        return DeletedLine::msgid;
    return DeletedLine::other;
}

} // namespace

wxArrayString toarray(const TextList& texts) {
    wxArrayString array;
    array.reserve(texts.size());
    for (const wxString& text : texts)
        array.push_back(text);
    return array;
}

wxString LineCursor::ReadFirstLine() {
    m_current = 0;
    if (m_lines.empty())
        return wxString();
    const wxString first = trimmedline(m_lines[0]);
    return first.empty() ? ReadTextLine() : first;
}

// Skips blank lines, so an empty result means that the text has ended; m_current then equals the
// number of lines.
wxString LineCursor::ReadTextLine() {
    while (m_current + 1 < m_lines.size()) {
        ++m_current;
        const wxString line = trimmedline(m_lines[m_current]);
        if (!line.empty())
            return line;
    }
    m_current = m_lines.size();
    return wxString();
}

namespace {

// Matches the pattern at the start of the line and puts the right-trimmed remainder in `out`,
// which stays untouched on failure. A blank in the pattern stands for one or more blanks or tabs
// and needs text behind it. With the pattern msgid ", the line msgid   "Open" leaves Open" with
// its closing quote, which QuotedValue cuts off.
template <class Pattern>
bool readparam(const wxString& line, const Pattern& pattern, wxString& out) {
    if (line.length() < pattern.length())
        return false;
    size_t at = 0;
    for (const auto p : pattern) {
        if (at >= line.length())
            return false;
        if (p != ' ') {
            if (line[at] != p)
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
    out = line.Mid(at);
    out.Trim();
    return true;
}

} // namespace

bool ReadParam(const wxString& line, const char* pattern, wxString& out) {
    return readparam(line, std::string_view(pattern), out);
}

bool ReadParam(const wxString& line, const wxString& pattern, wxString& out) {
    return readparam(line, pattern, out);
}

// True tells that the line matched, even when `out` already had a text and kept it; the first
// value wins.
bool ReadParamIfNotSet(const wxString& line, const char* pattern, wxString& out) {
    wxString value;
    if (!ReadParam(line, pattern, value))
        return false;
    if (out.empty())
        out = value;
    return true;
}

bool CatalogParser::Parse() {
    if (m_lines.empty())
        return false;
    m_line = m_cursor.ReadFirstLine();
    while (!m_line.empty()) {
        // Lines come trimmed, so a mark with nothing behind it has lost its blank and would fail
        // the patterns that ask for text after it.
        while (m_line == wxS("#,") || m_line == wxS("#:") || m_line == wxS("#|"))
            Next();
        wxString rest;
        if (ReadParam(m_line, "#, ", rest)) {
            Take();
            m_pending.flags = "#, " + rest;
            Next();
        }
        if (!ParseEntryLine())
            return false;
    }
    return DeliverUnfinished();
}

void CatalogParser::Take() {
    // Only the first call for an entry sets the start, and it has to come before Next moves the
    // cursor. DeliverUnfinished rereads the lines from there.
    if (!m_hasPending)
        m_pendingStart = m_cursor.Index();
    m_hasPending = true;
}

bool CatalogParser::ParseEntryLine() {
    wxString rest;
    // The second pattern takes "#." alone or without its blank. A bare one is kept as an empty
    // comment.
    if (ReadParam(m_line, "#. ", rest) || ReadParam(m_line, "#.", rest)) {
        Take();
        m_pending.autoComments.push_back(rest);
        Next();
    } else if (ReadParam(m_line, "#: ", rest)) {
        Take();
        ParseReferences(rest);
        Next();
    } else if (ReadParam(m_line, "#| ", rest)) {
        Take();
        m_pending.oldMsgid.push_back(rest);
        Next();
    } else if (ReadParam(m_line, "msgctxt \"", rest)) {
        Take();
        m_pending.context = QuotedValue(rest);
        m_pending.hasContext = true;
    } else if (ReadParam(m_line, "msgid \"", rest)) {
        Take();
        m_pending.lineNumber = m_cursor.LineNumber();
        m_pending.msgid = QuotedValue(rest);
    } else if (ReadParam(m_line, "msgid_plural \"", rest)) {
        Take();
        m_pending.lineNumber = m_cursor.LineNumber();
        m_pending.hasPlural = true;
        m_pending.pluralMsgid = QuotedValue(rest);
    } else if (ReadParam(m_line, "msgstr \"", rest)) {
        return ParseTranslation(rest);
    } else if (m_line.StartsWith(wxS("msgstr["))) {
        return ParsePluralTranslations();
    } else if (m_line.StartsWith(wxS("#~"))) {
        return ParseDeletedEntry();
    } else if (m_line.StartsWith(wxS("#"))) {
        return ParseCommentLines();
    } else {
        Next();
    }
    return true;
}

// Splits at the first blank after a colon, not at every blank, so file names may contain blanks:
// "main.cpp:12 my file.c:7" gives "main.cpp:12" and "my file.c:7". Without a further colon the
// rest of the line is one reference.
void CatalogParser::ParseReferences(const wxString& rest) {
    const size_t length = rest.length();
    size_t start = 0;
    while (true) {
        while (start < length && wxIsspace(rest[start]))
            ++start;
        if (start >= length)
            return;
        const size_t colon = rest.find(':', start);
        size_t end = colon == wxString::npos ? length : colon;
        while (end < length && !wxIsspace(rest[end]))
            ++end;
        m_pending.references.push_back(rest.substr(start, end - start));
        start = end;
    }
}

// Cuts the closing quote and joins the quoted lines that follow. Escapes stay as written. On
// return m_line is already the first line after the text, so callers must not call Next
// themselves.
wxString CatalogParser::QuotedValue(const wxString& rest) {
    wxString value = rest.empty() ? rest : rest.Left(rest.length() - 1);
    Next();
    while (!m_line.empty() && m_line[0] == '"' && m_line.Last() == '"') {
        // A lone quote both starts and ends its line; without this check the length minus 2 would
        // wrap around.
        if (m_line.length() > 1)
            value.append(m_line, 1, m_line.length() - 2);
        Next();
    }
    return value;
}

bool CatalogParser::ParseTranslation(const wxString& rest) {
    if (m_pending.hasPlural) {
        wxLogError(_("Broken catalog file: singular form msgstr used together with msgid_plural"));
        return false;
    }
    Take();
    m_pending.translations.push_back(QuotedValue(rest));
    return Deliver(false);
}

bool CatalogParser::ParsePluralTranslations() {
    if (!m_pending.hasPlural) {
        wxLogError(_("Broken catalog file: plural form msgstr used without msgid_plural"));
        return false;
    }
    const auto labelof = [](const wxString& line) {
        return "msgstr[" + line.Mid(7).BeforeFirst(']') + "] \"";
    };
    wxString label = labelof(m_line);
    wxString rest;
    while (ReadParam(m_line, label, rest)) {
        const wxString value = QuotedValue(rest);
        // The label follows the line just reached, so ReadParam accepts whatever number it has.
        // The texts are appended in file order; the number doesn't place them.
        if (m_line.StartsWith(wxS("msgstr[")))
            label = labelof(m_line);
        m_pending.translations.push_back(value);
    }
    return Deliver(false);
}

// Takes one obsolete entry out of a run of "#~" lines. Once a msgid was seen, the next
// previous-text, context or msgid line starts another entry. A blank line also ends it: the cursor
// skips blank lines, so an index going from 10 to 12 instead of 11 shows the gap.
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
        m_pending.deletedLines.push_back(m_line);
        const size_t index = m_cursor.Index();
        Next();
        adjacent = m_cursor.Index() == index + 1;
    } while (adjacent && m_line.StartsWith(wxS("#~")));
    return Deliver(true);
}

bool CatalogParser::ParseCommentLines() {
    // A marked line that gets here fitted no earlier pattern, such as "#:main.c:3" without its
    // blank. It is passed over here because the loop below would not take it and Parse would not
    // advance.
    if (ismarkedline(m_line)) {
        Next();
        return true;
    }
    Take();
    while (m_line.StartsWith(wxS("#")) && !ismarkedline(m_line) && !m_line.StartsWith(wxS("#~"))) {
        // The full comment keeps all lines in order, while the marker and plain comments split the
        // same lines between them.
        m_pending.fullComment << m_line << "\n";
        if (m_line.StartsWith(wxS("# #")))
            m_pending.markerComments.push_back(m_line);
        else
            m_pending.plainComment << m_line << "\n";
        Next();
    }
    return true;
}

bool CatalogParser::Deliver(bool deleted) {
    const bool goOn = deleted ? OnDeletedEntry(m_pending) : OnEntry(m_pending);
    m_pending = ParsedEntry();
    m_hasPending = false;
    return goOn;
}

bool CatalogParser::DeliverUnfinished() {
    if (!m_hasPending)
        return true;
    m_pending = ParsedEntry();
    m_pending.lineNumber = static_cast<unsigned>(m_pendingStart + 1);
    for (size_t index = m_pendingStart; index < m_lines.size(); ++index) {
        const wxString line = trimmedline(m_lines[index]);
        if (!line.empty())
            m_pending.deletedLines.push_back(line);
    }
    return Deliver(true);
}

namespace {

// The comments, references and line of an entry as read; a reference is kept once.
void takenotes(CatalogEntryNotes& notes, const ParsedEntry& entry) {
    notes.SetFullComment(entry.fullComment);
    notes.SetMarkerComments(toarray(entry.markerComments));
    notes.SetPlainComment(entry.plainComment);
    notes.SetLineNumber(entry.lineNumber);
    std::set<wxString> seen;
    TextList references;
    for (const wxString& reference : entry.references) {
        if (seen.insert(reference).second)
            references.push_back(reference);
    }
    notes.SetReferences(toarray(references));
    notes.SetAutoComments(toarray(entry.autoComments));
    notes.SetOldMsgid(toarray(entry.oldMsgid));
}

} // namespace

bool LoadParser::OnEntry(const ParsedEntry& entry) {
    // An empty msgid marks the header, whose fields are the text of its msgstr; it doesn't become
    // an item.
    if (entry.msgid.empty()) {
        Catalog::HeaderData& header = m_catalog.Header();
        header.FromString(entry.translations.empty() ? wxString() : entry.translations[0]);
        header.Comment = entry.fullComment;
        return true;
    }
    CatalogItem item;
    if (!entry.flags.empty())
        item.SetFlags(entry.flags);
    item.SetString(entry.msgid);
    item.SetValidity(VALIDITY_UNKNOWN);
    item.SetStrippedString(entry.msgid);
    if (entry.hasPlural) {
        item.SetPluralString(entry.pluralMsgid);
        item.SetPlural(true);
    }
    if (entry.hasContext) {
        item.SetHasContext(true);
        item.SetContext(entry.context);
    }
    item.SetTranslations(toarray(entry.translations));
    takenotes(item, entry);
    m_catalog.AddItem(item);
    return true;
}

bool LoadParser::OnDeletedEntry(const ParsedEntry& entry) {
    CatalogDeletedData deleted;
    deleted.SetFlags(entry.flags);
    deleted.SetDeletedLines(toarray(entry.deletedLines));
    takenotes(deleted, entry);
    m_catalog.AddDeletedItem(deleted);
    return true;
}

bool CharsetInfoFinder::OnEntry(const ParsedEntry& entry) {
    if (!entry.msgid.empty())
        return true;
    Catalog::HeaderData header;
    header.FromString(entry.translations.empty() ? wxString() : entry.translations[0]);
    // "CHARSET" is the placeholder of an unfilled template and names no real encoding. Returning
    // false ends the parse, as the entries after the header aren't needed.
    m_charset = header.Charset == "CHARSET" ? wxString("iso-8859-1") : header.Charset;
    return false;
}
