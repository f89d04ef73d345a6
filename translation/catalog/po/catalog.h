// A PO catalog in memory: its header, its entries in file order and its obsolete entries.
//
// The catalog is read from a PO file (Load), written back (Save) and exported as a web page
// (ExportToHTML). Errors go to the toolkit's error log; a failed load shows in the ok flag.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "translation/catalog/gettext/mergesummary.h"
#include "translation/catalog/po/catalogitem.h"

class LexaroFrame;
class CatalogLines;
enum class DecodeResult;

// Undoes the three escapes of a PO text: backslash and quotation mark, two backslashes, and
// backslash and n. Every other backslash stays.
wxString UnescapeCEscapes(const wxString& text);

// Told when a catalog could not be saved in the charset its header names and was saved in
// UTF-8 instead.
class CharsetWarning {
public:
    virtual ~CharsetWarning() = default;
    virtual void SavedInUtf8(const wxString& charset) = 0;
    // What the warning says of a catalog that was to be saved in `charset`.
    static wxString Message(const wxString& charset);
};

// The counts of a catalog's entries by state.
struct CatalogStatistics {
    int all = 0;
    int fuzzy = 0;
    int badTokens = 0;
    int untranslated = 0;
    int unchecked = 0;
    // Translated, not fuzzy and not failed: an entry in two of the other groups counts once.
    int finished = 0;
    // The finished entries in per cent of all, 0 for an empty catalog.
    int TranslatedPercent() const { return all == 0 ? 0 : finished * 100 / all; }
};

class Catalog {
public:
    // The header entry: its key/value lines as read, and the fields the tool edits.
    class HeaderData {
    public:
        struct Entry {
            wxString Key;
            wxString Value;
            // A line without a colon, kept as it was read: Key holds it whole, Value is empty,
            // and no lookup by key finds it.
            bool Unparsed = false;
        };

        HeaderData();

        // Replaces the entries by the lines of a header text in the escaped form of a PO file,
        // its escapes undone as gettext reads them. A line without a colon goes to the error
        // log and is kept as it stands.
        void FromString(const wxString& text);
        // The charset that a header text names, the placeholder "CHARSET" included; empty when
        // it names none (FromString then takes "iso-8859-1").
        static wxString CharsetOfText(const wxString& text);
        // True when the entries name a charset (the placeholder included).
        bool NamesCharset() const;
        // The header text for a PO file, each line followed by `separator`: backslashes,
        // quotation marks and control characters escaped as gettext writes them.
        wxString ToString(const wxString& separator = wxString());
        // Appends one entry as a line of that text, escaped, without the quotes of the file.
        static void AppendEntryLine(wxString& text, const Entry& entry);
        // Entries to fields.
        void ParseDict();
        // Fields to entries.
        void UpdateDict();

        // A text as the value of an entry, which stands on one line: a text with line breaks
        // becomes its lines without white space at both ends, joined by blanks, and the
        // character EOT, which gettext refuses in a string, is left out. Values are set so, as
        // they read back.
        static wxString OneLine(const wxString& text);
        wxString GetHeader(const wxString& key) const;
        void SetHeader(const wxString& key, const wxString& value);
        void SetHeaderNotEmpty(const wxString& key, const wxString& value);
        void DeleteHeader(const wxString& key);
        // The entry "Language" that gettext's tools read gets the locale code `code` when it is
        // missing or empty, as msginit fills it; nothing happens for an empty code.
        void FillLanguage(const wxString& code);
        bool HasHeader(const wxString& key) const { return Find(key) != nullptr; }
        const Entry* Find(const wxString& key) const;
        const std::vector<Entry>& GetEntries() const { return m_entries; }

        wxString Language;
        wxString Country;
        wxString Project;
        wxString CreationDate;
        wxString RevisionDate;
        wxString Translator;
        wxString TranslatorEmail;
        wxString Team;
        wxString TeamEmail;
        wxString Charset;
        wxString SourceCodeCharset;
        wxArrayString SearchPaths;
        wxArrayString Keywords;
        std::array<int, BOOKMARK_LAST> Bookmarks;
        wxString BasePath;
        // The comment lines above the header entry (translator comments, extracted comments,
        // references, flags and previous msgids) in their order, each followed by a line feed.
        wxString Comment;

    private:
        void ParseKeywords();
        void ParseBookmarks();
        void ParseSearchPaths();
        void UpdateSearchPaths();

        std::vector<Entry> m_entries;
    };

    explicit Catalog(LexaroFrame* owner = nullptr);
    // Loads the file; the ok flag tells whether that succeeded.
    explicit Catalog(const wxString& file, LexaroFrame* owner = nullptr);
    virtual ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Removes the entries and obsolete entries and the bookmarks; header and file name stay.
    void Clear();

    // Reads a PO file into the catalog; true on success. Problems go to the error log.
    bool Load(const wxString& file);
    // Reads the bytes of a PO file, as Load does with a file's contents.
    bool LoadFromBuffer(std::string_view bytes);

    // Writes the catalog to `file`, replacing it only once the new file is complete: 0 when
    // nothing was written, 1 when the file was written and msgfmt compiled its MO file, 2 when
    // the file was written without one. `compileMo` asks for the MO file, unless the
    // configuration switches it off; it stands beside the file under the file's name with the
    // extension "mo" (a name without an extension gets ".mo" appended). Entries marked with the
    // comment "# #obsolete" are left out unless `withObsoleteMarked` is set. A file that could
    // not be written is told in the error log with the system's reason, and the catalog stays as
    // it was: its file name, revision date and charset.
    int Save(const wxString& file, bool compileMo, bool withObsoleteMarked);
    // The bytes Save writes with the line end `lineEnd`; decides the charset (UTF-8 where the
    // header's cannot hold the texts: Save warns of it once the file is written) and numbers the
    // lines of the entries.
    // Nothing when not even UTF-8 can hold the text.
    std::optional<std::string> SaveToBuffer(const wxString& lineEnd, bool withObsoleteMarked);
    // Whoever is told when a save falls back to UTF-8; without one the error log warns.
    static void SetCharsetWarning(CharsetWarning* warning);

    // A new catalog's header.
    void CreateNewHeader();
    // Another catalog's header (a template's) as this catalog's header.
    void CreateNewHeader(const HeaderData& from);

    // Brings the catalog up to date with the program's sources: their strings are extracted
    // under the progress display and merged in (Merge) under another, after the summary when
    // `showSummary` is set, which no progress display covers. The tools run in the base directory,
    // the header's base path taken relative to the catalog's folder; the search paths and the
    // references are relative to it. False, with the reason in the error log, when the base
    // directory is missing, nothing was extracted, the summary was refused or the merge failed.
    bool Update(bool showSummary);
    // The same from the template `potFile`; `replaceHeader` gives the catalog a new header made
    // from the template's.
    bool UpdateFromPOT(const wxString& potFile, bool showSummary, bool replaceHeader);
    // Merges `reference`, the new list of strings, into the catalog with msgmerge: new strings
    // are added, vanished ones become obsolete entries, translations stay. The work is done in
    // a temporary folder of the owner's only, removed afterwards; both catalogs keep their file
    // names, and on failure this catalog keeps its entries. The merge shows its progress
    // display, which keeps the other windows from commands until it ends.
    bool Merge(Catalog* reference);
    // Appends the msgids that a merge of `reference` would add and those it would make obsolete:
    // of the entries whose msgctxt and msgid the other catalog lacks.
    virtual void GetMergeSummary(Catalog* reference, wxArrayString& newStrings,
                                 wxArrayString& obsoleteStrings);
    // Asks the installed merge summary whether the merge of `reference` may go ahead; true
    // without asking when "lexaro/show_summary" is 0 or no summary is installed.
    virtual bool ShowMergeSummary(Catalog* reference);
    // Asks the installed merge summary of the kind `kind` whether the merge of `reference` may go
    // ahead; true when no summary is installed.
    bool ConfirmMerge(Catalog* reference, MergeSummaryKind kind);
    // Whether the last update stopped because the user declined its summary, which leaves the
    // catalog as it was: the user's choice, no failure.
    bool MergeDeclined() const { return m_mergeDeclined; }

    // Taking over the translations of another catalog (an older translation of the same
    // program, say). Entries match when their msgctxts and msgids are equal, as gettext keys
    // them; only the first entry of a key in the other catalog counts. A singular entry compares
    // and takes the first form of a translation; a plural entry all its forms, and only where
    // both catalogs' "Plural-Forms" choose the same form for every number (else it takes
    // nothing), so that it never holds more or fewer forms than its catalog counts.
    //
    // Appends the msgids of the entries that includetranslatedstrings would translate from
    // scratch (`newTranslations`) and of those whose translation a translation that is not
    // fuzzy would replace (`replacedTranslations`). The lists are not emptied first.
    void getinclusionsummary(Catalog* other, wxArrayString& newTranslations,
                             wxArrayString& replacedTranslations);
    // Takes the other catalog's translations: an entry with an equal translation loses its fuzzy
    // flag when the other entry has none; a different translation replaces this one's with the
    // other entry's fuzzy flag, unless it is fuzzy and this entry is translated. Then each entry
    // still untranslated takes, marked fuzzy, the translation of every translated entry of the
    // other catalog with the same stripped text whose translation takes the arguments of its
    // msgid (formatsmatch: "%d" for "%s" is left out), until it counts as translated. The four
    // counters are set.
    void includetranslatedstrings(Catalog* other, unsigned& equalMessages, unsigned& replaced,
                                  unsigned& added, unsigned& equalTranslations);
    // Empties the first translation of every entry marked obsolete ("# #obsolete"); their
    // number.
    int removeobsoletestrings();

    // Writes the catalog as a web page; true when it was written, else the error log tells why.
    bool ExportToHTML(const wxString& file);
    // The locale code of the header's language and country, else of the file name; may be
    // empty.
    wxString GetLocaleCode() const;

    void AddItem(const CatalogItem& item) { m_items.push_back(item); }
    void AddDeletedItem(const CatalogDeletedData& item) { m_deletedItems.push_back(item); }
    // A new empty entry or obsolete entry at the end, filled where it stands.
    CatalogItem& AppendItem() { return m_items.emplace_back(); }
    CatalogDeletedData& AppendDeletedItem() { return m_deletedItems.emplace_back(); }
    // Room for at least this many more entries and obsolete entries, so that adding them moves
    // none of those already there.
    void Reserve(size_t items, size_t deletedItems);
    bool HasDeletedItems() const { return !m_deletedItems.empty(); }
    void RemoveDeletedItems() { m_deletedItems.clear(); }
    // Exchanges the entries and obsolete entries with those of `other`; the headers and file
    // names stay.
    void SwapEntries(Catalog& other);

    // Gives `item` the bookmark `bookmark` (NO_BOOKMARK removes its bookmark); returns the item
    // that held the bookmark before, or -1.
    int SetBookmark(int item, Bookmark bookmark);
    // Each non-null counter gets its count of entries.
    void GetStatistics(int* all, int* fuzzy, int* badtokens, int* untranslated,
                       int* unchecked) const;
    CatalogStatistics GetStatistics() const;
    // The number of plural forms that the header's "Plural-Forms" states, or 0.
    unsigned GetPluralFormsCount() const;

    size_t GetCount() const { return m_items.size(); }
    CatalogItem& operator[](size_t index) { return m_items[index]; }
    const CatalogItem& operator[](size_t index) const { return m_items[index]; }
    size_t GetDeletedCount() const { return m_deletedItems.size(); }
    const CatalogDeletedData& GetDeletedItem(size_t index) const { return m_deletedItems[index]; }
    HeaderData& Header() { return m_header; }
    const HeaderData& Header() const { return m_header; }
    const wxString& GetFileName() const { return m_fileName; }
    void SetFileName(const wxString& file) { m_fileName = file; }
    bool IsOk() const { return m_isOk; }
    LexaroFrame* GetOwner() const { return m_owner; }

private:
    // The bytes of the PO file in the header's charset; nothing when it cannot hold the texts.
    std::optional<std::string> PoBytes(const wxString& lineEnd, bool withObsoleteMarked);
    // Empties the catalog before it is read; it is not ok until the reading succeeds.
    void StartLoading();
    // Reads the entries of the bytes of a file, which are held until they are read; false when
    // decoding or reading fails.
    bool ReadEntries(std::string_view bytes);
    // Completes the entries read: which of their translations the running program may use and
    // whether they are translated.
    void DeriveTexts();
    // Takes the lines of the bytes of a file in the charset its header names; false, with an
    // error in the log, when that charset cannot read them.
    bool Decode(std::string_view bytes, CatalogLines& lines);
    // Tells why the bytes of a file cannot be read in `charset` (DecodeResult `result`, at `line`).
    void ReportUndecodable(std::string_view bytes, DecodeResult result, const wxString& charset,
                           unsigned line) const;
    // Warns of a byte-order mark and of lines that end in a carriage return alone.
    void WarnOfLineEnds(std::string_view bytes) const;
    // Warns of the lines that were read as ISO-8859-1 since they are no text in `charset`.
    void WarnOfLatin1Lines(const CatalogLines& lines, const wxString& charset) const;
    // Reads the entries of the lines of a file and completes them (DeriveTexts); an entry that
    // msgfmt refuses for its line feeds is marked as failing its check.
    bool ParseLines(const CatalogLines& lines);
    // Attaches the header's bookmarks to their items.
    void AttachBookmarks();
    // Fills empty header fields from the older settings file beside the catalog.
    void ReadSideFile();
    // The directory that the header's base path names, absolute.
    wxString BaseDirectory() const;
    // The texts of the sources that the header names, below `baseDir`, with their progress shown
    // while they are read; none when the scan failed or was cancelled.
    std::unique_ptr<Catalog> ExtractFromSources(const wxString& baseDir) const;
    // Reads the catalog that msgmerge wrote in place of this one's entries and header; nothing
    // changes when it cannot be read.
    bool LoadMerged(const wxString& file);

    std::vector<CatalogItem> m_items;
    std::vector<CatalogDeletedData> m_deletedItems;
    bool m_isOk = true;
    wxString m_fileName;
    HeaderData m_header;
    // The charset that the header named when the system did not know it, and the text was read
    // byte for byte as ISO-8859-1; empty otherwise.
    wxString m_charsetReadAsBytes;
    LexaroFrame* m_owner = nullptr;
    bool m_mergeDeclined = false;
};
