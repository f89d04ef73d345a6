// Taking translations over from another catalog: the inclusion with its summary and counters,
// the obsolete-marked entries, and the summary of the translation window's merge with an older
// catalog, each on catalogs read from PO text. The merge itself runs msgmerge
// (oldertranslation_test.cpp).
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/editorlogic/translationcatalog.h"
#include "translation/catalog/gettext/mergesummary.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using catalogtesting::list;
using catalogtesting::utf8texts;

// Exercises how a catalog takes over translations from another one and how it reports that
// beforehand. Each test builds small catalogs from PO text with typedcatalogof, calls the
// catalog's methods and checks what results. Where a summary and an inclusion are both checked,
// the summary comes first, because the inclusion changes the catalog that the summary describes.
// The merge summary tests need the derived TranslationCatalog, and one of them a MergeSummary that
// records the question and gives a preset answer.
const std::string catalogHeader = "msgid \"\"\nmsgstr \"\"\n"
                                  "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                  "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";

// The default type is enough for including translations and removing obsolete ones; the merge
// summary tests ask for TranslationCatalog. The entries must come without a header, since
// catalogHeader is supplied here.
template <typename CatalogType = Catalog>
std::unique_ptr<CatalogType> typedcatalogof(const std::string& entries) {
    return catalogtesting::catalogofentries<CatalogType>(catalogHeader, entries);
}

// An entry: "fuzzy" in front of the msgid marks it fuzzy.
std::string po(std::string msgid, const std::string& msgstr) {
    std::string flags;
    if (msgid.starts_with("fuzzy ")) {
        flags = "#, fuzzy\n";
        msgid = msgid.substr(6);
    }
    // The arguments go into the PO text as they are, so a quote or backslash in them would have to
    // be escaped already.
    return flags + "msgid \"" + msgid + "\"\nmsgstr \"" + msgstr + "\"\n\n";
}

// Each entry as "msgid=translation", with " (fuzzy)" when it is fuzzy and " (untranslated)"
// when it does not count as translated although it has a text.
std::vector<std::string> shown(const Catalog& catalog) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        std::string text = (item.GetString() + "=" + item.GetTranslation(0)).utf8_string();
        if (item.IsFuzzy())
            text += " (fuzzy)";
        if (!item.IsTranslated() && !item.GetTranslation(0).empty())
            text += " (untranslated)";
        entries.push_back(text);
    }
    return entries;
}

struct Counters {
    unsigned equalMessages, replaced, added, equalTranslations;
    bool operator==(const Counters&) const = default;
};

// GoogleTest finds this function through the namespace of Counters and prints the numbers with
// their names when a comparison fails; moved to another namespace it would no longer be found.
void PrintTo(const Counters& c, std::ostream* out) {
    *out << "{equal messages " << c.equalMessages << ", replaced " << c.replaced << ", added "
         << c.added << ", equal translations " << c.equalTranslations << "}";
}

struct InclusionCase {
    const char* name;
    std::string own;
    std::string other;
    Counters counters;
    std::vector<std::string> after;
    std::vector<std::string> newTranslations;
    std::vector<std::string> replacedTranslations;
};

// Entries that stand twice, once with a context, as in the program's catalog.
const std::string contexts =
    "msgid \"Ticket\"\nmsgstr \"Tippschein\"\n\n"
    "msgctxt \"file type\"\nmsgid \"Ticket\"\nmsgstr \"Pellaro-Dokument\"\n\n"
    "#, fuzzy\nmsgctxt \"keyboard key\"\nmsgid \"End\"\nmsgstr \"Ende\"\n\n"
    "msgid \"Quit\"\nmsgstr \"\"\n\n";

// A match by msgctxt and msgid goes before one by similar text. With Open twice in the other
// catalog, the first, empty one is the exact match and gives nothing, so the translation of the
// second arrives as similar text and is marked fuzzy.
TEST(Inclusion, TakesTranslationsByMsgctxtAndMsgidThenBySimilarText) {
    // Counters read as equal messages, replaced, added and equal translations. In the case of the
    // entry with a context both keys match, which makes 2; the empty Ticket is filled and Alt is
    // replaced, so the result is {2, 1, 1, 0}. In the case of patterns, "..." is an equal message
    // with an equal translation while "()" is added by similar text, hence {1, 0, 1, 1}.
    const InclusionCase cases[] = {
        {"equal translations confirm: a fuzzy entry loses its flag unless the other is fuzzy",
         po("Open", "Öffnen") + po("fuzzy Close", "Schließen") + po("fuzzy Quit", "Ende"),
         po("Open", "Öffnen") + po("Close", "Schließen") + po("fuzzy Quit", "Ende"),
         {3, 0, 0, 3},
         {"Open=Öffnen", "Close=Schließen", "Quit=Ende (fuzzy)"},
         {},
         {}},
        {"a fuzzy translation fills an empty entry but never replaces a translation",
         po("Open", "") + po("Close", "Zu"),
         po("fuzzy Open", "Öffnen") + po("fuzzy Close", "Schließen"),
         {2, 0, 1, 0},
         {"Open=Öffnen (fuzzy)", "Close=Zu"},
         {"Open"},
         {}},
        {"a translation that is not fuzzy replaces and takes its fuzzy flag",
         po("fuzzy Close", "Zu") + po("Quit", "Ende"),
         po("Close", "Schließen") + po("Quit", "Beenden"),
         {2, 2, 0, 0},
         {"Close=Schließen", "Quit=Beenden"},
         {},
         {"Close", "Quit"}},
        {"only the first entry of a msgid counts; a later one is found as similar text",
         po("Open", ""),
         po("Open", "") + po("Open", "Öffnen"),
         {1, 0, 1, 0},
         {"Open=Öffnen (fuzzy)"},
         {},
         {}},
        {"similar text is taken fuzzy, counted as added and left out of the summary",
         po("&Open...", "") + po("Save", "") + po("Gone", ""),
         po("open", "öffnen") + po("SAVE:", "Speichern") + po("Save it", "Sichern"),
         {0, 0, 2, 0},
         {"&Open...=öffnen (fuzzy)", "Save=Speichern (fuzzy)", "Gone="},
         {},
         {}},
        {"texts of patterns only strip to nothing and so count as similar",
         po("()", "") + po("...", "Punkte"),
         po("...", "Punkte"),
         {1, 0, 1, 1},
         {"()=Punkte (fuzzy)", "...=Punkte"},
         {},
         {}},
        {"similar text is taken only where its translation takes the arguments of the msgid",
         po("File %s saved", "") + po("%d", ""),
         po("File %d saved", "Datei %d gespeichert") + po("File saved", "Datei gespeichert") +
             po("file: %s saved", "Datei %s gespeichert") + po("...", "Punkte"),
         {0, 0, 1, 0},
         {"File %s saved=Datei %s gespeichert (fuzzy)", "%d="},
         {},
         {}},
        {"entries match by their context and msgid: an identical catalog changes nothing",
         contexts,
         contexts,
         {4, 0, 0, 3},
         {"Ticket=Tippschein", "Ticket=Pellaro-Dokument", "End=Ende (fuzzy)", "Quit="},
         {},
         {}},
        {"an entry with a context takes the translation of its own",
         "msgid \"Ticket\"\nmsgstr \"\"\n\nmsgctxt \"file type\"\nmsgid \"Ticket\"\nmsgstr "
         "\"Alt\"\n\n",
         contexts,
         {2, 1, 1, 0},
         {"Ticket=Tippschein", "Ticket=Pellaro-Dokument"},
         {"Ticket"},
         {"Ticket"}},
        {"an untranslated entry of the other catalog counts as an equal message only",
         po("Open", "Öffnen"),
         po("Open", ""),
         {1, 0, 0, 0},
         {"Open=Öffnen"},
         {},
         {}},
    };
    for (const InclusionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto own = typedcatalogof(c.own);
        const auto other = typedcatalogof(c.other);
        wxArrayString newTranslations = list({"before"});
        wxArrayString replacedTranslations;
        own->getinclusionsummary(other.get(), newTranslations, replacedTranslations);
        std::vector<std::string> expectedNew{"before"};
        expectedNew.insert(expectedNew.end(), c.newTranslations.begin(), c.newTranslations.end());
        EXPECT_EQ(utf8texts(newTranslations), expectedNew) << "appended to what the list held";
        EXPECT_EQ(utf8texts(replacedTranslations), c.replacedTranslations);
        // Starting from 9 shows that includetranslatedstrings sets the counters itself; if it
        // added to them, {3, 0, 0, 3} would come out as {12, 9, 9, 12}.
        Counters counters{9, 9, 9, 9};
        own->includetranslatedstrings(other.get(), counters.equalMessages, counters.replaced,
                                      counters.added, counters.equalTranslations);
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(shown(*own), c.after);
        // The result of an earlier check would not hold for a text taken over, so after the
        // inclusion the validity of every entry must be unknown.
        for (size_t i = 0; i < own->GetCount(); ++i)
            EXPECT_EQ((*own)[i].GetValidity(), VALIDITY_UNKNOWN);
    }
}

// A plural entry takes every form of a plural entry of the other catalog, by its msgid or, fuzzy,
// by similar text, but only where both catalogs choose the same form for every number: it never
// takes the one form of a singular entry, nor forms that count other numbers or another number of
// forms, which msgfmt refuses beside the catalog's own "Plural-Forms".
TEST(Inclusion, APluralEntryTakesEveryFormWhereBothCatalogsChooseThemAlike) {
    // The first entry already has both forms and can be replaced; the second has none, and its
    // msgid differs from the other catalog's by the capital T, so it can be reached by similar
    // text alone.
    const std::string own = "msgid \"One file\"\nmsgid_plural \"%d files\"\n"
                            "msgstr[0] \"Datei\"\nmsgstr[1] \"Dateien\"\n\n"
                            "msgid \"Two files\"\nmsgid_plural \"%d more files\"\n"
                            "msgstr[0] \"\"\nmsgstr[1] \"\"\n\n";
    const std::string plurals = "msgid \"One file\"\nmsgid_plural \"%d files\"\n"
                                "msgstr[0] \"Eine Datei\"\nmsgstr[1] \"%d Dateien\"\n\n"
                                "msgid \"two files\"\nmsgid_plural \"%d more\"\n"
                                "msgstr[0] \"Zwei\"\nmsgstr[1] \"%d weitere\"\n\n";
    // The first rule differs from the catalog's own in spelling alone, and both entries are taken.
    // With n > 1 the number 0 selects form 0, whereas n != 1 selects form 1, so nothing is taken
    // although both have two forms. In the refused cases the counters still begin with 1, as One
    // file is found by its msgid.
    const struct {
        const char* pluralForms;
        std::string other;
        Counters counters;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {"nplurals=2; plural=n!=1;",
         plurals,
         {1, 1, 1, 0},
         {"Eine Datei", "%d Dateien"},
         {"Zwei", "%d weitere"}},
        {"nplurals=2; plural=(n > 1);", plurals, {1, 0, 0, 0}, {"Datei", "Dateien"}, {"", ""}},
        {"nplurals=2; plural=(n != 1);",
         po("One file", "Eine Datei") + po("two files", "Zwei"),
         {1, 0, 0, 0},
         {"Datei", "Dateien"},
         {"", ""}},
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         "msgid \"One file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"a\"\nmsgstr[1] \"b\"\n"
         "msgstr[2] \"c\"\n\n",
         {1, 0, 0, 0},
         {"Datei", "Dateien"},
         {"", ""}},
        {"", plurals, {1, 0, 0, 0}, {"Datei", "Dateien"}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pluralForms);
        const auto catalog = typedcatalogof(own);
        // catalogHeader cannot serve here because it brings a Plural-Forms of its own; the last
        // case needs a header that has no such field at all.
        std::string header =
            "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
        if (*c.pluralForms)
            header += "\"Plural-Forms: " + std::string(c.pluralForms) + "\\n\"\n";
        const auto other = catalogtesting::catalogofentries(header + "\n", c.other);
        wxArrayString newTranslations;
        wxArrayString replacedTranslations;
        catalog->getinclusionsummary(other.get(), newTranslations, replacedTranslations);
        // A replaced plural entry stands in the summary once, not once for each form.
        EXPECT_EQ(replacedTranslations.size(), static_cast<size_t>(c.counters.replaced));
        Counters counters{};
        catalog->includetranslatedstrings(other.get(), counters.equalMessages, counters.replaced,
                                          counters.added, counters.equalTranslations);
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(utf8texts((*catalog)[0].GetTranslations()), c.first);
        EXPECT_EQ(utf8texts((*catalog)[1].GetTranslations()), c.second);
        EXPECT_EQ((*catalog)[1].IsTranslated(), c.counters.added > 0);
        EXPECT_EQ((*catalog)[1].IsFuzzy(), c.counters.added > 0) << "similar text is fuzzy";
    }
}

// --- Obsolete-marked entries -----------------------------------------------------------------

TEST(ObsoleteMarked, RemovingEmptiesTheirTranslationsAndTheWriterLeavesThemOut) {
    // Old and Older carry the marker as their whole comment. Kept has another line in front of it
    // and stays, so a marker further down in the comment does not count.
    const auto catalog =
        typedcatalogof(po("Open", "Öffnen") + "# #obsolete\nmsgid \"Old\"\nmsgstr \"Alt\"\n\n" +
                       "# #other\n# #obsolete\nmsgid \"Kept\"\nmsgstr \"Bleibt\"\n\n" +
                       "# #obsolete\nmsgid \"Older\"\nmsgstr \"Älter\"\n\n");
    EXPECT_EQ(catalog->removeobsoletestrings(), 2);
    // Two entries are emptied but none is deleted, so the number and positions of the entries stay
    // the same.
    EXPECT_EQ(shown(*catalog),
              (std::vector<std::string>{"Open=Öffnen", "Old=", "Kept=Bleibt", "Older="}));
    // Searching for Old covers Older as well, since the one is the start of the other.
    const std::string written = *catalog->SaveToBuffer("\n", false);
    EXPECT_EQ(written.find("Old"), std::string::npos) << written;
    EXPECT_NE(written.find("msgid \"Kept\""), std::string::npos) << written;
    const std::string all = *catalog->SaveToBuffer("\n", true);
    EXPECT_NE(all.find("# #obsolete\nmsgid \"Older\"\nmsgstr \"\""), std::string::npos) << all;
}

// --- The summary of a merge with an older catalog --------------------------------------------

TEST(OlderTranslation, ItsSummaryListsChangedTranslationsAndWhatTheReferenceLacks) {
    // Open is listed because the two catalogs translate it differently. Close has the same
    // translation in both, Empty has none in the older one, and New exists in the reference alone,
    // so none of these three is listed; Gone and Lost are missing from the reference.
    const auto older = typedcatalogof<TranslationCatalog>(
        po("Open", "Auf") + po("Close", "Schließen") + po("Gone", "Weg") + po("Empty", "") +
        po("Lost", "Verloren"));
    const auto reference = typedcatalogof(po("Open", "Öffnen") + po("Close", "Schließen") +
                                          po("Empty", "Leer") + po("New", "Neu"));
    wxArrayString newStrings;
    wxArrayString obsoleteStrings;
    older->GetMergeSummary(reference.get(), newStrings, obsoleteStrings);
    EXPECT_EQ(utf8texts(newStrings), (std::vector<std::string>{"Open"}));
    EXPECT_EQ(utf8texts(obsoleteStrings), (std::vector<std::string>{"Gone", "Lost"}));
}

// Takes the place of the question to the user: while an object lives it is the registered
// MergeSummary, and its Confirm records what was asked and returns answer.
class RecordedSummary : public MergeSummary {
public:
    RecordedSummary() { MergeSummary::Set(this); }
    ~RecordedSummary() override { MergeSummary::Set(nullptr); }
    // A copy's destructor would unregister the summary while the original is still in use.
    RecordedSummary(const RecordedSummary&) = delete;
    RecordedSummary& operator=(const RecordedSummary&) = delete;

    bool Confirm(LexaroFrame*, MergeSummaryKind shownKind, const wxArrayString& newStrings,
                 const wxArrayString& obsoleteStrings) override {
        kind = shownKind;
        // Both lists go into one vector with | between them, so a test can compare them at once:
        // Open, |, Gone. Assigning first drops what an earlier question left.
        shown = utf8texts(newStrings);
        shown.push_back("|");
        for (const wxString& text : obsoleteStrings)
            shown.push_back(text.utf8_string());
        return answer;
    }

    bool answer = false;
    MergeSummaryKind kind = MergeSummaryKind::Update;
    std::vector<std::string> shown;
};

TEST(OlderTranslation, ItsSummaryIsAlwaysAskedAndItsAnswerCounts) {
    const auto older = typedcatalogof<TranslationCatalog>(po("Open", "Auf") + po("Gone", "Weg"));
    const auto reference = typedcatalogof(po("Open", "Öffnen"));
    EXPECT_TRUE(older->ShowMergeSummary(reference.get())) << "nothing to ask";
    // Registered from here on, after the check that a call without a registered summary returns
    // true; declared earlier, it would make that first call return false.
    RecordedSummary summary;
    EXPECT_FALSE(older->ShowMergeSummary(reference.get()));
    EXPECT_EQ(summary.kind, MergeSummaryKind::OlderTranslation);
    EXPECT_EQ(summary.shown, (std::vector<std::string>{"Open", "|", "Gone"}));
    summary.answer = true;
    EXPECT_TRUE(older->ShowMergeSummary(reference.get()));
}

} // namespace
