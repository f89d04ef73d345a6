// The line parser of PO files. It works on the lines of a file held in memory and hands every
// complete entry to a callback: LoadParser fills a catalog, CharsetInfoFinder stops at the
// header entry and keeps its charset.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>
#include <wx/arrstr.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include "translation/catalog/po/catalog.h"

// The lines of a file held in memory, without their line ends: views into its bytes, each
// decoded when it is read, so that the file's text is never held whole in wide characters.
class CatalogLines {
public:
    // Lines whose characters are their bytes (ISO-8859-1), or decoded with `conv`.
    explicit CatalogLines(std::unique_ptr<wxMBConv> conv = nullptr) : m_conv(std::move(conv)) {}

    size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    std::string_view Bytes(size_t index) const { return m_lines[index]; }
    // The number in the file, counted from 1, of the first of the lines that make line `index`.
    unsigned LineNumber(size_t index) const;
    // The number in the file of the line that holds character `column` of line `index` as
    // decoded: of one of the lines that a backslash joined.
    unsigned LineNumberAt(size_t index, size_t column) const;
    // The number in the file of the line after the last of those that make line `index`, as
    // gettext counts the lines at the line end that ends it: the end of the file after the last.
    unsigned LineAfter(size_t index) const;
    // The number of the line at the end of the file, as gettext counts it: one more than the
    // number of line feeds.
    unsigned EndLine() const;
    // The lines of line `index` end in a carriage return, before their line feed or at the end.
    bool EndsInCr(size_t index) const;
    // Numbers these lines, which are made of lines of `file`, as the lines of `file` whose
    // indices `fileIndices` lists, one for each of these.
    void NumberAs(const CatalogLines& file, std::vector<size_t> fileIndices);
    // Line `index` decoded into `buffer`, which the result views. A line that Latin1Lines lists,
    // or a comment line, whose bytes cannot be decoded is read as ISO-8859-1; another such line
    // is empty. The buffer has room for one character more, so that a line feed can follow the
    // line without moving it.
    std::wstring_view Decode(size_t index, std::wstring& buffer) const;
    // Decodes `bytes` into `buffer`; false when they cannot be decoded.
    bool DecodeBytes(std::string_view bytes, std::wstring& buffer) const;
    // The number of characters that Decode gives for line `index`, found without decoding it.
    size_t DecodedLength(size_t index) const;
    // True when `bytes` can be decoded; found without decoding them.
    bool Decodes(std::string_view bytes) const;
    // The number in the file of the first line in line `index` that cannot be decoded, as
    // gettext decodes the lines that a backslash joins before it joins them; 0 when all can.
    unsigned UndecodableLine(size_t index) const;
    // True when a byte 0x5C of line `index` is no backslash but a part of a character.
    bool HasBackslashByteInCharacter(size_t index) const;
    // Takes the lines of `bytes`, split at line feeds, as gettext reads a catalog: a carriage
    // return before a line feed is a part of the line end, any other one a character of its line.
    // A backslash before a line feed joins the two lines it stands between and is left out with
    // the line feed. With `bytewise`, a byte 0x5C is a backslash also where it is the second byte
    // of a character of the charset, as gettext reads the bytes of a catalog whose charset it
    // does not know.
    void Split(std::string_view bytes, bool bytewise = false);
    // The lines that cannot be decoded and are read as ISO-8859-1 (comments, and the lines that
    // gettext reads before it knows the charset), by their index.
    const std::vector<size_t>& Latin1Lines() const { return m_latin1Lines; }
    void AddLatin1Line(size_t index) { m_latin1Lines.push_back(index); }

private:
    // The lines that a backslash joined into one, the others' first bytes in it.
    struct JoinedLine {
        std::string bytes;
        std::vector<size_t> starts;
        bool endsInCr = false;
    };

    // True when the last character of `bytes` is a backslash: its last byte, unless that is the
    // second byte of a character of the charset.
    bool EndsWithBackslash(std::string_view bytes) const;
    // The joined line that line `index` is; null for another line.
    const JoinedLine* Joined(size_t index) const;
    // The characters of the first `length` bytes of `bytes` as decoded.
    size_t PrefixLength(std::string_view bytes, size_t length) const;
    // The line of the file, counted from 0, that line `index` begins in.
    size_t FirstLine(size_t index) const;
    bool ReadsAsLatin1(size_t index) const;

    std::unique_ptr<wxMBConv> m_conv;
    bool m_bytewise = false;
    std::string_view m_bytes;
    std::vector<std::string_view> m_lines;
    // The lines that backslashes joined, which the views of m_lines show, and their indices.
    std::deque<JoinedLine> m_joined;
    std::vector<size_t> m_joinedIndices;
    // The index of the first line in the file of each line, when some were joined.
    std::vector<size_t> m_firstLines;
    size_t m_lineFeeds = 0;
    std::vector<size_t> m_latin1Lines;
    // The lines of the file that these lines were made of, when they were numbered so.
    const CatalogLines* m_file = nullptr;
    std::vector<size_t> m_fileIndices;
};

// A line of a catalog that gettext reads as a comment: its first character after white space
// is "#", and it is no line of an obsolete entry ("#~"), which holds msgids and translations.
bool iscommentline(std::string_view bytes);

inline std::wstring_view viewof(const wxString& text) {
    return {text.wc_str(), text.length()};
}
inline wxString textof(std::wstring_view view) {
    return view.empty() ? wxString() : wxString(view.data(), view.size());
}
// Makes `text` hold the characters of `chars`, which is left empty, without copying them: the
// toolkit's strings keep theirs in a std::wstring, which takes them over.
void movetotext(std::wstring& chars, wxString& text);
// White space as the toolkit's trimming takes it: only ASCII characters.
bool isblankchar(wchar_t c);
// The view without white space at both ends.
std::wstring_view trimmedview(std::wstring_view text);

// A position in lines held in memory, moved forward one line at a time. The lines it returns
// are valid until it reads the next one.
class LineCursor {
public:
    explicit LineCursor(const CatalogLines& lines) : m_lines(lines) {}
    // The first non-blank line, white space removed at both ends; empty when there is none.
    std::wstring_view ReadFirstLine();
    // The next non-blank line after the current one, white space removed at both ends; empty at
    // the end.
    std::wstring_view ReadTextLine();
    // `line`, a view of the current line without the white space around it, with the white
    // space that ends it.
    std::wstring_view WithTrailingBlanks(std::wstring_view line) const;
    // The characters that the strings alone on the non-blank lines after the current one hold
    // between their quotation marks: what they add to a quoted value. Found without decoding
    // them.
    size_t ContinuedLength() const;
    // The characters of the translator comment lines after the current one, each with a line
    // feed, found without decoding them: at least what they add to a comment.
    size_t CommentLength() const;
    // The characters of `part`, a view of the current line, which the cursor gives away: a line
    // that fills its buffer is not copied. The views of the current line are then no longer
    // valid; the next line is read afresh. There is room for one character more.
    std::wstring TakeLine(std::wstring_view part);
    // The number of the current line, counted from 1.
    unsigned LineNumber() const { return m_lines.LineNumber(m_current); }
    size_t Index() const { return m_current; }
    // Where `part`, a view of the current line, begins in it as decoded.
    size_t Column(std::wstring_view part) const {
        return static_cast<size_t>(part.data() - m_buffer.data());
    }
    // True when `part` views the current line.
    bool Holds(std::wstring_view part) const {
        return part.data() >= m_buffer.data() && part.data() <= m_buffer.data() + m_buffer.size();
    }

private:
    // The line `index`, decoded, white space removed at both ends.
    std::wstring_view TrimmedLine(size_t index);

    const CatalogLines& m_lines;
    size_t m_current = 0;
    std::wstring m_buffer;
};

// True when `line` begins with `pattern`; `out` then gets the rest of the line without trailing
// white space. A blank in the pattern stands for one or more white-space characters.
bool ReadParam(const wxString& line, const char* pattern, wxString& out);
// The same on a view of the line; `out` views the line.
bool ReadParam(std::wstring_view line, std::string_view pattern, std::wstring_view& out);
// ReadParam that sets `out` only when it is empty; the result is whether the line matched.
bool ReadParamIfNotSet(const wxString& line, const char* pattern, wxString& out);

// What the parser collected for one entry or one obsolete entry.
struct ParsedEntry {
    bool hasMsgid = false;
    wxString msgid;
    wxString pluralMsgid;
    bool hasPlural = false;
    bool hasContext = false;
    wxString context;
    TextList translations;
    // The last flags line, whole: as in gettext's tools, it alone holds the entry's flags.
    wxString flags;
    TextList references;
    // The number of references on each "#:" line and on those before it.
    std::vector<size_t> referenceLineEnds;
    wxString fullComment;
    TextList markerComments;
    // Kept apart from the full comment only from the first marker comment line on: before that,
    // the two are the same.
    wxString plainComment;
    TextList autoComments;
    TextList oldMsgid;
    // The "#~" lines of an obsolete entry; the lines of an unfinished entry at the end of the
    // file.
    TextList deletedLines;
    unsigned lineNumber = 0;
    // The line of the msgid, counted from 1.
    unsigned msgidLine = 0;
};

// The header entry is the one with an empty msgid and no context: a msgid that gettext reads as
// empty, which one that begins with an escape of the byte 0 is too.
bool isheader(const ParsedEntry& entry);

// A line that stops the reading, as gettext's tools refuse a catalog that holds it, and why.
struct SyntaxError {
    enum class Kind {
        none,
        // A string that does not end on its line (its closing quotation mark missing or escaped).
        unterminated,
        // Neither a comment nor a keyword with its string nor a string that continues one.
        unknownLine,
        // A string that continues no keyword.
        strayString,
        // `keyword` (msgstr, msgid_plural or a plural form) with no msgid before it.
        noMsgid,
        // `keyword` (msgctxt or msgid) that its `expected` keyword does not follow.
        notFollowed,
        // The plural form `keyword` (its number as written) where the form `expected` is due.
        pluralForm,
        // A second header entry.
        secondHeader,
        // A backslash in a string that begins no escape sequence (`keyword`: the backslash and
        // the character after it).
        invalidEscape,
        // The character EOT in a string, raw or escaped.
        contextSeparator,
        // Text after the end of a string that is neither a string nor a keyword nor a comment:
        // mostly a quotation mark inside a string that no backslash escapes.
        textAfterString,
        // `keyword` without a string after it.
        noString,
        // An entry with the msgctxt and msgid of the entry whose msgid stands in `firstLine`.
        duplicate,
        // Previous msgid lines ("#|") out of their order, or not followed by the msgctxt or
        // msgid of their entry.
        previousMsgid,
        // A backslash at the end of a string before the carriage return of a CR LF line end.
        backslashBeforeCr,
        // The string of a msgstr without a plural form's number in an entry with msgid_plural.
        singularMsgstr,
    };
    Kind kind = Kind::none;
    // Counted from 1.
    unsigned line = 0;
    wxString keyword;
    wxString expected;
    unsigned firstLine = 0;
};
// The message that reports `error` in `file`; empty for none.
wxString syntaxerrormessage(const SyntaxError& error, const wxString& file);
class CatalogParser {
public:
    // What the previous msgid lines ("#|") of the pending entry have read: nothing, a keyword
    // that awaits its string, or its strings.
    enum class Previous {
        none,
        contextKeyword,
        context,
        msgidKeyword,
        msgid,
        pluralKeyword,
        plural
    };

    explicit CatalogParser(const CatalogLines& lines) : m_lines(lines), m_cursor(lines) {}
    virtual ~CatalogParser() = default;
    CatalogParser(const CatalogParser&) = delete;
    CatalogParser& operator=(const CatalogParser&) = delete;

    // Hands every entry to the callbacks. False when a callback
    // answers false, at a line that gettext's tools refuse (Error) or for a broken entry
    // (reported to the error log); true at the end.
    // An obsolete entry is a run of "#~" lines up to a blank line or to the beginning of the
    // next entry; its lines are kept as they stand, whatever they hold. Comments that the end of
    // the file leaves without an entry reach OnDeletedEntry as they stand, so that they are
    // written back.
    bool Parse();
    // After Parse: the number, counted from 1, of the line of an unknown kind that stopped the
    // reading, when the lines hold no entry at all (no msgstr and no obsolete entry), so that
    // they are no catalog; 0 otherwise. Files of blank lines or of comments alone are empty
    // catalogs.
    unsigned NoCatalogLine() const;
    // After Parse: the line that stopped the reading; its kind is none when no line did.
    const SyntaxError& Error() const { return m_error; }

protected:
    // True to go on, false to stop. The entry is cleared afterwards: its texts may be taken.
    // The header entry's full comment holds every comment line above it, as it stands.
    virtual bool OnEntry(ParsedEntry& entry) = 0;
    virtual bool OnDeletedEntry(ParsedEntry&) { return true; }
    // An obsolete entry, read as gettext reads it once the others are read; false to stop the
    // reading. Its msgid line is a line of the file.
    virtual bool OnObsoleteEntry(ParsedEntry&) { return true; }
    // Stops the reading at the entry whose msgid stands in `line`, which repeats the msgctxt and
    // msgid of the entry whose msgid stands in `firstLine`; false.
    bool FailDuplicate(unsigned line, unsigned firstLine);
    // The index of the line the reading has come to.
    size_t LineIndex() const { return m_cursor.Index(); }

private:
    class ObsoleteReader;
    // Reads the lines of the obsolete entries as entries, as gettext does; false at a line that
    // gettext refuses.
    bool ReadObsoleteEntries();
    // Keeps the "#~" line `line` for ReadObsoleteEntries.
    void NoteObsolete(std::wstring_view line);
    bool ParseLine();
    bool ParseCommentLine();
    bool ParseKeywordLine();
    bool ParseCommentLines();
    // A previous msgid line: kept as it stands after its mark, and read as gettext reads it.
    bool ParsePreviousLine();
    // Fails at a line that breaks the previous msgid lines: the current one, or where the
    // current one ends (`afterLine`), which is where gettext finds the comment it is.
    bool FailPrevious(bool afterLine);
    bool ParseContext(std::wstring_view rest);
    bool ParseMsgid(std::wstring_view rest);
    bool ParsePluralMsgid(std::wstring_view rest);
    bool ParseTranslation(std::wstring_view rest);
    bool ParsePluralTranslations(std::wstring_view rest);
    // Reads "[", the number of a plural form and "]" from `rest`, what follows "msgstr", and
    // from the lines after it as gettext reads them; `after` views what follows on the current
    // line. False for another shape.
    bool ReadPluralIndex(std::wstring_view rest, std::wstring& number, std::wstring_view& after);
    bool ParseDeletedEntry();
    bool DeliverUnfinished();
    void ParseReferences(std::wstring_view rest);
    // `value` becomes the strings that follow `keyword`, joined: `rest` begins with the first
    // one, or is empty when it stands on a line after the keyword's. The strings end at the
    // first text that is no string; false for a string that gettext refuses, for a keyword
    // without a string and for text after a string that is neither a keyword nor a comment.
    bool TakeQuotedValue(const wxString& keyword, std::wstring_view rest, wxString& value);
    // The end of the string at the start of `text`, a view of the current line; false for a
    // string that gettext refuses.
    bool ScanString(std::wstring_view text, size_t& end);
    // The current line, or the part of it that `part` views, is a comment line above the header
    // entry, while that can still come.
    void NoteComment(std::wstring_view part);
    // The comment lines above the header entry, as they stand, each followed by a line feed.
    wxString HeaderComment() const;
    // Notes `line`, or where the rest of the current line begins, as the line that stops the
    // reading; false.
    bool Fail(SyntaxError::Kind kind, const wxString& keyword = {}, const wxString& expected = {},
              unsigned line = 0);
    // The pending msgctxt or msgid waits for the keyword that follows it.
    bool AwaitsKeyword() const { return m_pending.hasContext || m_pending.hasMsgid; }
    // Fails at the pending msgid, or at `line` (the current one for 0) after the pending
    // msgctxt, which the current line does not follow.
    bool NotFollowed(unsigned line = 0);
    // The line after the last one of the file.
    unsigned EndLine() const;
    // The line after the current one.
    unsigned LineAfter() const;
    // The line of the file that holds `part` of the current line, of the lines that a backslash
    // joined into it.
    unsigned LineAt(std::wstring_view part) const;
    // The line where gettext reads the token after the current line's: that of the current one,
    // after it for a comment, the end of the file after the last.
    unsigned TokenLine() const;
    bool Deliver(bool deleted);
    // The current line adds to the pending entry.
    void Take();
    void Next() { m_line = m_cursor.ReadTextLine(); }

    const CatalogLines& m_lines;
    LineCursor m_cursor;
    std::wstring_view m_line;
    ParsedEntry m_pending;
    // The index of the first line of the pending entry, while it has one, and where in that
    // line the entry begins.
    size_t m_pendingStart = 0;
    size_t m_pendingColumn = 0;
    // The comment lines of the pending entry by index and column, while the header entry has
    // not been read.
    std::vector<std::pair<size_t, size_t>> m_comments;
    bool m_hasPending = false;
    // The line of the pending entry's msgid.
    unsigned m_msgidLine = 0;
    bool m_headerRead = false;
    Previous m_previous = Previous::none;
    // The lines of the obsolete entries as gettext reads them: without their "#~" ("#~|" becomes
    // "#|"), each followed by a line feed, and the index of each in the file.
    std::wstring m_obsoleteText;
    std::vector<size_t> m_obsoleteLines;
    SyntaxError m_error;
};

// Fills a catalog with the entries as read; their derived texts are left to
// CatalogItem::DeriveTexts. An entry with the msgctxt and msgid of an earlier one, obsolete or
// not, stops the reading, as gettext's tools refuse it.
class LoadParser : public CatalogParser {
public:
    LoadParser(Catalog& catalog, const CatalogLines& lines);
    // The entries, by their index, that msgfmt refuses for their line feeds: their msgid and
    // their translations do not all begin, or all end, with "\n". They are read, so that the
    // editor lets them be corrected.
    const std::vector<size_t>& LineFeedFaults() const { return m_lineFeedFaults; }

protected:
    bool OnEntry(ParsedEntry& entry) override;
    bool OnDeletedEntry(ParsedEntry& entry) override;
    bool OnObsoleteEntry(ParsedEntry& entry) override;

private:
    // The entries of the catalog, and after them the msgctxt and msgid of its obsolete entries,
    // by the key gettext gives them: their msgctxt and msgid as read, escapes undone.
    struct Keys {
        const Catalog* catalog;
        const std::deque<CatalogItem>* obsolete;
        const wxString* charset;
        const CatalogItem& operator[](size_t entry) const;
    };
    struct KeyHash {
        Keys keys;
        size_t operator()(size_t entry) const;
    };
    struct KeyEqual {
        Keys keys;
        bool operator()(size_t a, size_t b) const;
    };

    Catalog& m_catalog;
    std::deque<CatalogItem> m_obsoleteKeys;
    // The charset the lines were decoded in.
    const wxString m_charset;
    // The entries and the obsolete entries by their keys: no key stands twice among them.
    std::unordered_set<size_t, KeyHash, KeyEqual> m_keys;
    // The line of each entry's msgid.
    std::vector<unsigned> m_msgidLines;
    std::vector<size_t> m_lineFeedFaults;
};

// Reads up to the header entry and keeps the charset it names.
class CharsetInfoFinder : public CatalogParser {
public:
    explicit CharsetInfoFinder(const CatalogLines& lines)
        : CatalogParser(lines), m_headerEnd(lines.size()) {}
    // The charset the header names, the placeholder "CHARSET" included; empty when the lines
    // have no header entry or it names none.
    const wxString& GetCharset() const { return m_charset; }
    // The index of the line after the header entry's strings, which gettext reads before it takes
    // the charset; the number of lines when there is no header entry.
    size_t HeaderEnd() const { return m_headerEnd; }

protected:
    bool OnEntry(ParsedEntry& entry) override;

private:
    wxString m_charset;
    size_t m_headerEnd;
};
