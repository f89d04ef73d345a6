// One entry of a PO catalog and one obsolete ("#~") entry.
//
// Every text of an entry is held in the escaped form in which it stands between the quotes of a
// PO file: a line feed inside a message is a backslash and n, a quotation mark is a backslash and
// a quotation mark. Only the adapted translations hold the texts with their escapes undone.
#pragma once

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

// Texts gathered one by one; handed to an entry by the overloads that take them over.
using TextList = std::vector<wxString>;

// Fills `array` with the texts of `texts`, which are left empty: no text is copied. The array
// grows in steps of bounded size: it is filled at once.
void movetoarray(TextList& texts, wxArrayString& array);
// Appends an empty text to `texts` and returns it. The texts already there are swapped into a
// larger list, not copied, when the list grows.
wxString& appendtext(TextList& texts);

// The part of an object that most objects leave empty, held apart so that they do not pay for
// it: it is made when a value is first written to it and copied with its owner.
template <class Part> class RarePart {
public:
    RarePart() = default;
    RarePart(const RarePart& other) : m_part(copied(other)) {}
    RarePart(RarePart&&) noexcept = default;
    RarePart& operator=(const RarePart& other) {
        if (this != &other)
            m_part = copied(other);
        return *this;
    }
    RarePart& operator=(RarePart&&) noexcept = default;
    ~RarePart() = default;

    const Part& Get() const {
        static const Part none;
        return m_part ? *m_part : none;
    }
    // The part to write `value` to; null when the value is empty and there is no part to hold
    // an older one.
    template <class Value> Part* For(const Value& value) {
        if (!m_part && !value.empty())
            m_part = std::make_unique<Part>();
        return m_part.get();
    }

private:
    static std::unique_ptr<Part> copied(const RarePart& other) {
        return other.m_part ? std::make_unique<Part>(*other.m_part) : nullptr;
    }

    std::unique_ptr<Part> m_part;
};

// A bookmark slot: NO_BOOKMARK or one of the ten slots.
enum Bookmark : int {
    NO_BOOKMARK = -1,
    BOOKMARK_0,
    BOOKMARK_1,
    BOOKMARK_2,
    BOOKMARK_3,
    BOOKMARK_4,
    BOOKMARK_5,
    BOOKMARK_6,
    BOOKMARK_7,
    BOOKMARK_8,
    BOOKMARK_9,
    BOOKMARK_LAST
};

// The result of the last check of an entry's translation: msgfmt refused it (invalid) or took it
// (valid); or msgfmt took it but the running program would not, so that it shows the English
// text (not taken, found by the translation window only). Only what msgfmt refuses keeps the MO
// file from being written.
enum Validity : int {
    VALIDITY_UNKNOWN = -1,
    VALIDITY_INVALID = 0,
    VALIDITY_VALID = 1,
    VALIDITY_NOT_TAKEN = 2
};

// What an entry and an obsolete entry both carry besides their texts: the comments, the
// references, the previous msgid lines and the entry's line in its file.
class CatalogEntryNotes {
public:
    const wxArrayString& GetReferences() const { return m_references; }
    void SetReferences(const wxArrayString& references) {
        m_references = references;
        SetReferenceLineEnds({});
    }
    void SetReferences(TextList&& references) {
        movetoarray(references, m_references);
        SetReferenceLineEnds({});
    }
    void AddReference(const wxString& reference) {
        m_references.push_back(reference);
        SetReferenceLineEnds({});
    }
    // Where each "#:" line of the references ends: the number of references on it and on the
    // lines before; empty when each stands on a line of its own. Set after the references.
    const std::vector<size_t>& GetReferenceLineEnds() const {
        return m_rareNotes.Get().referenceLineEnds;
    }
    void SetReferenceLineEnds(std::vector<size_t>&& ends) {
        if (ends.size() == m_references.size())
            ends.clear();
        if (RareNotes* rare = m_rareNotes.For(ends))
            rare->referenceLineEnds = std::move(ends);
    }
    const wxArrayString& GetAutoComments() const { return m_autoComments; }
    void SetAutoComments(const wxArrayString& comments) { m_autoComments = comments; }
    void SetAutoComments(TextList&& comments) { movetoarray(comments, m_autoComments); }
    void AddAutoComment(const wxString& comment) { m_autoComments.push_back(comment); }
    // The "#|" lines without their "#| ".
    const wxArrayString& GetOldMsgid() const { return m_rareNotes.Get().oldMsgid; }
    void SetOldMsgid(const wxArrayString& lines) {
        if (RareNotes* rare = m_rareNotes.For(lines))
            rare->oldMsgid = lines;
    }
    void SetOldMsgid(TextList&& lines) {
        if (RareNotes* rare = m_rareNotes.For(lines))
            movetoarray(lines, rare->oldMsgid);
    }

    // Every translator comment line with its "#", each followed by a line feed.
    const wxString& GetFullComment() const { return m_rareNotes.Get().fullComment; }
    void SetFullComment(const wxString& comment) {
        if (RareNotes* rare = m_rareNotes.For(comment)) {
            rare->KeepPlainComment();
            rare->fullComment = comment;
        }
    }
    void SetFullComment(wxString&& comment) {
        if (RareNotes* rare = m_rareNotes.For(comment)) {
            rare->KeepPlainComment();
            rare->fullComment.swap(comment);
        }
    }
    // Sets a comment without marker lines, which is its own plain comment: held once.
    void SetUnmarkedComment(wxString&& comment) {
        if (RareNotes* rare = m_rareNotes.For(comment)) {
            rare->fullComment.swap(comment);
            rare->markerComments.clear();
            rare->plainComment.clear();
            rare->plainIsFull = true;
        }
    }
    // The comment lines that begin with "# #", without line feeds.
    const wxArrayString& GetMarkerComments() const { return m_rareNotes.Get().markerComments; }
    void SetMarkerComments(const wxArrayString& lines) {
        if (RareNotes* rare = m_rareNotes.For(lines))
            rare->markerComments = lines;
    }
    void SetMarkerComments(TextList&& lines) {
        if (RareNotes* rare = m_rareNotes.For(lines))
            movetoarray(lines, rare->markerComments);
    }
    // The other comment lines, each followed by a line feed.
    const wxString& GetPlainComment() const {
        const RareNotes& rare = m_rareNotes.Get();
        return rare.plainIsFull ? rare.fullComment : rare.plainComment;
    }
    void SetPlainComment(const wxString& comment) {
        if (RareNotes* rare = m_rareNotes.For(comment)) {
            rare->plainIsFull = false;
            rare->plainComment = comment;
        }
    }
    void SetPlainComment(wxString&& comment) {
        if (RareNotes* rare = m_rareNotes.For(comment)) {
            rare->plainIsFull = false;
            rare->plainComment.swap(comment);
        }
    }

    // The line of the msgid (of the first "#~" line of an obsolete entry), counted from 1.
    unsigned GetLineNumber() const { return m_lineNumber; }
    void SetLineNumber(unsigned line) { m_lineNumber = line; }

private:
    wxArrayString m_references;
    wxArrayString m_autoComments;
    // What few entries have: translator comments and previous msgid lines.
    struct RareNotes {
        wxArrayString oldMsgid;
        std::vector<size_t> referenceLineEnds;
        wxString fullComment;
        wxArrayString markerComments;
        wxString plainComment;
        // The plain comment is the full comment, which is not held twice.
        bool plainIsFull = false;

        // Holds the plain comment apart, before the full comment changes.
        void KeepPlainComment() {
            if (plainIsFull)
                plainComment = fullComment;
            plainIsFull = false;
        }
    };

    RarePart<RareNotes> m_rareNotes;
    unsigned m_lineNumber = 0;
};

class CatalogItem : public CatalogEntryNotes {
public:
    explicit CatalogItem(const wxString& msgid = wxString(),
                         const wxString& pluralMsgid = wxString());

    const wxString& GetString() const { return m_msgid; }
    void SetString(const wxString& msgid) { m_msgid = msgid; }
    void SetString(wxString&& msgid) { m_msgid.swap(msgid); }
    const wxString& GetPluralString() const { return m_rareTexts.Get().pluralMsgid; }
    void SetPluralString(const wxString& plural) {
        if (RareTexts* rare = m_rareTexts.For(plural))
            rare->pluralMsgid = plural;
    }
    void SetPluralString(wxString&& plural) {
        if (RareTexts* rare = m_rareTexts.For(plural))
            rare->pluralMsgid.swap(plural);
    }
    bool HasPlural() const { return m_hasPlural; }
    void SetPlural(bool hasPlural) { m_hasPlural = hasPlural; }
    bool HasContext() const { return m_hasContext; }
    void SetHasContext(bool hasContext) { m_hasContext = hasContext; }
    const wxString& GetContext() const { return m_rareTexts.Get().context; }
    void SetContext(const wxString& context) {
        if (RareTexts* rare = m_rareTexts.For(context))
            rare->context = context;
    }
    void SetContext(wxString&& context) {
        if (RareTexts* rare = m_rareTexts.For(context))
            rare->context.swap(context);
    }

    const wxArrayString& GetTranslations() const { return m_translations; }
    size_t GetTranslationsCount() const { return m_translations.size(); }
    // Translation `index`, or an empty text when there is none.
    wxString GetTranslation(unsigned index = 0) const;
    // Sets translation `index`, adding empty ones before it as needed; the entry is unchecked
    // and translated when no translation is empty.
    void SetTranslation(const wxString& text, unsigned index = 0);
    // Replaces the translations; the entry is unchecked and translated up to the first empty
    // translation, whose followers are not adapted.
    void SetTranslations(const wxArrayString& translations);
    void SetTranslations(TextList&& translations);
    // Takes the translations read from a file, which DeriveTexts completes.
    void TakeReadTranslations(TextList&& translations) {
        movetoarray(translations, m_translations);
    }
    // Makes what the entry derives from its translations: the forms the running program may use
    // and the translated flag. The entry is unchecked.
    void DeriveTexts();
    // Lets the running program use translation `index`, and those before it.
    void CreateAdaptedTranslation(unsigned index);
    // The adapted forms of the translations the running program may use: each as gettext reads
    // it from the catalog in `charset`, its escapes undone (decodedstring), or empty when that
    // changes nothing. Made when asked, so that an entry does not hold its translations twice.
    wxArrayString GetAdaptedTranslations(const wxString& charset) const;
    // The translation the running program may use, in its adapted form for a catalog in
    // `charset`: empty for a fuzzy entry, for an unchecked c-format entry and for a missing form.
    wxString GetValidTranslation(unsigned index, const wxString& charset) const;

    // The msgid without blanks, punctuation, printf conversions, accelerators and escapes, in
    // lower case, for finding entries that differ in nothing else. Made when asked, so that an
    // entry does not hold its msgid twice.
    wxString GetStrippedString() const;

    bool IsFuzzy() const { return m_isFuzzy; }
    void SetFuzzy(bool fuzzy) { m_isFuzzy = fuzzy; }
    bool IsTranslated() const { return m_isTranslated; }
    void SetTranslated(bool translated) { m_isTranslated = translated; }
    bool IsModified() const { return m_isModified; }
    void SetModified(bool modified) { m_isModified = modified; }
    // Every flag but "fuzzy", each as ", " and the flag: ", c-format, no-wrap".
    const wxString& GetOtherFlags() const { return m_otherFlags; }
    void SetOtherFlags(const wxString& flags) { m_otherFlags = flags; }
    // Takes a flags line ("#, fuzzy, c-format"); an empty text clears the flags.
    void SetFlags(const wxString& flags);
    // The flags line, or an empty text without flags.
    wxString GetFlags() const;
    // True when one of the other flags is `format` followed by "-format".
    bool IsInFormat(const wxString& format) const;

    // The comment as written to a file: its lines in the order read, or the marker lines first
    // when the comment was set apart from them.
    wxString GetComment() const;
    // The same without a copy of the full comment: `composed` holds a comment that is put
    // together.
    const wxString& GetComment(wxString& composed) const;
    // The first marker line is "# #obsolete": the translation window appended the entry from an
    // older translation, and it is not saved.
    bool IsMarkedObsolete() const;

    int GetValidity() const { return m_validity; }
    void SetValidity(int validity) { m_validity = validity; }
    // The check found a fault: msgfmt refused the translation, or the program would not take it.
    bool FailedCheck() const {
        return m_validity == VALIDITY_INVALID || m_validity == VALIDITY_NOT_TAKEN;
    }
    const wxString& GetErrorString() const { return m_rareTexts.Get().errorString; }
    void SetErrorString(const wxString& error) {
        if (RareTexts* rare = m_rareTexts.For(error))
            rare->errorString = error;
    }
    Bookmark GetBookmark() const { return m_bookmark; }
    void SetBookmark(Bookmark bookmark) { m_bookmark = bookmark; }

private:
    // True when the entry has translations and none of them is empty.
    bool AllTranslated() const;
    // The adapted forms and the state that follow new translations.
    void AdaptTranslations();

    // What few entries have: a plural, a context, an error of the last check.
    struct RareTexts {
        wxString pluralMsgid;
        wxString context;
        wxString errorString;
    };

    wxString m_msgid;
    RarePart<RareTexts> m_rareTexts;
    bool m_hasPlural = false;
    bool m_hasContext = false;
    wxArrayString m_translations;
    // The number of translations, from the first, that the running program may use.
    unsigned m_usableTranslations = 0;
    bool m_isFuzzy = false;
    bool m_isTranslated = false;
    bool m_isModified = false;
    wxString m_otherFlags;
    int m_validity = VALIDITY_UNKNOWN;
    Bookmark m_bookmark = NO_BOOKMARK;
};

// An obsolete entry, kept as its "#~" lines together with the comments and flags above them.
class CatalogDeletedData : public CatalogEntryNotes {
public:
    // The "#~" lines, whole.
    const wxArrayString& GetDeletedLines() const { return m_deletedLines; }
    void SetDeletedLines(const wxArrayString& lines) { m_deletedLines = lines; }
    void SetDeletedLines(TextList&& lines) { movetoarray(lines, m_deletedLines); }
    // The flags line as read, whole.
    const wxString& GetFlags() const { return m_flags; }
    void SetFlags(const wxString& flags) { m_flags = flags; }

private:
    wxArrayString m_deletedLines;
    wxString m_flags;
};
