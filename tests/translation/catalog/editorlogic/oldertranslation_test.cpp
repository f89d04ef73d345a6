// The merge of an older translation for the translation window's catalog, with Debian's
// msgmerge: the entries without a translation are filled from the older file, every other entry
// stays as the catalog holds it, and the summary lists what the merge really changes.
#include "tests/translation/catalog/gettexttesting.h"
#include "translation/catalog/editorlogic/translationcatalog.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace gettexttesting;

// A header entry of these lines ("Key: value").
std::string headerwith(const std::vector<std::string>& lines) {
    // The header is the entry with an empty msgid. Each line becomes a quoted string ending in the
    // escape \n, so "A: b" is written as "A: b\n" in quotes, and the blank line at the end closes
    // the entry.
    std::string text = "msgid \"\"\nmsgstr \"\"\n";
    for (const std::string& line : lines)
        text += "\"" + line + "\\n\"\n";
    return text + "\n";
}

// The two plural forms declared here fit the msgstr[0] and msgstr[1] that plural() writes.
const std::string catalogHeader =
    headerwith({"Project-Id-Version: Pellaro", "Content-Type: text/plain; charset=UTF-8",
                "Plural-Forms: nplurals=2; plural=(n != 1);"});

// The type is a parameter because the tests need a plain Catalog for the current side and a
// TranslationCatalog, which has mergewith, for the older one.
template <typename CatalogType = Catalog>
std::unique_ptr<CatalogType> catalogof(const std::string& entries,
                                       const std::string& headerText = catalogHeader) {
    auto catalog = std::make_unique<CatalogType>();
    // GoogleTest's ASSERT macros can't be used in a function that returns a value, so a failed
    // load is reported and the test goes on with the catalog as it is.
    EXPECT_TRUE(catalog->LoadFromBuffer(headerText + entries)) << entries;
    return catalog;
}

// An entry: "fuzzy " in front of the msgid marks it fuzzy, a msgctxt stands before a "|".
std::string po(std::string msgid, const std::string& msgstr) {
    // "fuzzy Dupl." gives a "#, fuzzy" line and the msgid "Dupl."; "file type|Ticket" gives the
    // msgctxt "file type" and the msgid "Ticket". The texts go in as they are, so a quotation mark
    // or line break must arrive already escaped.
    std::string lines;
    if (msgid.starts_with("fuzzy ")) {
        lines = "#, fuzzy\n";
        // 6 is the length of "fuzzy ". It is cut off before the search for the bar, or it would
        // end up in the msgctxt.
        msgid = msgid.substr(6);
    }
    if (const size_t bar = msgid.find('|'); bar != std::string::npos) {
        lines += "msgctxt \"" + msgid.substr(0, bar) + "\"\n";
        msgid = msgid.substr(bar + 1);
    }
    return lines + "msgid \"" + msgid + "\"\nmsgstr \"" + msgstr + "\"\n\n";
}

// A plural entry with its two forms.
std::string plural(const std::string& msgid, const std::string& form0, const std::string& form1) {
    // The plural msgid is just the msgid with an "s", so "One row" gets "One rows".
    return "msgid \"" + msgid + "\"\nmsgid_plural \"" + msgid + "s\"\nmsgstr[0] \"" + form0 +
           "\"\nmsgstr[1] \"" + form1 + "\"\n\n";
}

// Each entry as "msgid=translation", the forms of a plural joined by "/", its msgctxt before a
// "|", with " (fuzzy)" when it is fuzzy and " (obsolete)" when it is marked obsolete.
std::vector<std::string> shown(const Catalog& catalog) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < catalog.GetCount(); ++i) {
        const CatalogItem& item = catalog[i];
        wxString text;
        if (item.HasContext())
            text << item.GetContext() << "|";
        // With '\0' as its escape character wxJoin adds no backslashes. An empty form still leaves
        // its separator: "Zeile" and an empty second form show as "One line=Zeile/".
        text << item.GetString() << "=" << wxJoin(item.GetTranslations(), '/', '\0');
        if (item.IsFuzzy())
            text << " (fuzzy)";
        if (item.IsMarkedObsolete())
            text << " (obsolete)";
        entries.push_back(text.utf8_string());
    }
    return entries;
}

// The "#~" lines of each obsolete entry, joined by "|".
std::vector<std::string> obsoletelines(const Catalog& catalog) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < catalog.GetDeletedCount(); ++i)
        entries.push_back(
            wxJoin(catalog.GetDeletedItem(i).GetDeletedLines(), '|', '\0').utf8_string());
    return entries;
}

// What an entry holds besides its translations and its fuzzy flag.
std::string notes(const CatalogItem& item) {
    // The validity is part of the text, so a comparison of notes also finds a translation that has
    // lost its check.
    return (item.GetComment() + "|" + wxJoin(item.GetReferences(), ' ', '\0') + "|" +
            item.GetOtherFlags() + "|" + item.GetPluralString() + "|" +
            wxString::Format("%d", item.GetValidity()))
        .utf8_string();
}

class OlderTranslationMerge : public testing::Test {
protected:
    TestConfig config;
    FakeTools tools;
    // Last, so that the test's own folders stand elsewhere.
    TempDirForRuns temporary;
};

// One merge: older is the file that mergewith is called on, current the catalog passed to it,
// whose own translations win.
struct MergeCase {
    const char* name;
    std::string current;
    std::string older;
    // What the older object holds afterwards, in the form of shown(), since the merge leaves its
    // result there and not in the current catalog.
    std::vector<std::string> after;
    // The summary's lists.
    std::vector<std::string> newStrings;
    // Its length is also the number that mergewith must return.
    std::vector<std::string> obsoleteStrings;
};

TEST_F(OlderTranslationMerge, FillsOnlyTheEntriesWithoutATranslationAndKeepsEveryOther) {
    // Some cases in detail. "Stop the calculation" takes the text of the similar "Stop
    // calculation" as a fuzzy guess, and the older entry still follows marked obsolete. "Old" is
    // marked obsolete in the current catalog, so it counts as lacking there: it comes back once,
    // from the older file, and the summary lists it as removed. "Gone" has no translation in the
    // older file and disappears. The summary names entries by msgid alone, so "file type|Ticket"
    // is listed as "Ticket".
    const MergeCase cases[] = {
        {"a translation only this catalog has stays, though the older file has a similar text",
         po("Expected allocation", "Erwartete Belegung") + po("Current allocation", ""),
         po("Current allocation", "Aktuelle Verteilung"),
         {"Expected allocation=Erwartete Belegung", "Current allocation=Aktuelle Verteilung"},
         {"Current allocation"},
         {}},
        {"a translation in both files stays as this catalog has it",
         po("Current allocation", "Aktuelle Belegung"),
         po("Current allocation", "Aktuelle Verteilung"),
         {"Current allocation=Aktuelle Belegung"},
         {},
         {}},
        {"a translation keeps its own fuzzy flag, whatever the older file's is",
         po("Dupl.", "Dopp.") + po("fuzzy Sum", "Summe"),
         po("fuzzy Dupl.", "Dpl") + po("Sum", "Summe"),
         {"Dupl.=Dopp.", "Sum=Summe (fuzzy)"},
         {},
         {}},
        {"an entry without a translation takes the older file's with its fuzzy flag",
         po("Stop calculation", "") + po("fuzzy Dupl.", ""),
         po("Stop calculation", "Berechnung stoppen") + po("fuzzy Dupl.", "Dpl"),
         {"Stop calculation=Berechnung stoppen", "Dupl.=Dpl (fuzzy)"},
         {"Stop calculation", "Dupl."},
         {}},
        {"an entry without a translation takes msgmerge's guess from a similar text, fuzzy",
         po("Stop the calculation", "") + po("Pause", ""),
         po("Stop calculation", "Berechnung stoppen"),
         {"Stop the calculation=Berechnung stoppen (fuzzy)",
          "Pause=", "Stop calculation=Berechnung stoppen (obsolete)"},
         {"Stop the calculation"},
         {"Stop calculation"}},
        {"plural entries: translated forms stay, one without any is filled with every form, one "
         "translated in part stays",
         plural("One file", "Datei", "%d Dateien") + plural("One row", "", "") +
             plural("One line", "Zeile", ""),
         plural("One file", "Eine Datei", "%d Dateien (alt)") +
             plural("One row", "Reihe", "%d Reihen") + plural("One line", "Linie", "%d Linien"),
         {"One file=Datei/%d Dateien", "One row=Reihe/%d Reihen", "One line=Zeile/"},
         {"One row"},
         {}},
        {"entries match by their msgctxt and msgid",
         po("Ticket", "Tippschein") + po("file type|Ticket", "") + po("keyboard key|End", "Ende"),
         po("file type|Ticket", "Pellaro-Dokument") + po("Ticket", "Schein") +
             po("keyboard key|End", "Pos1"),
         {"Ticket=Tippschein", "file type|Ticket=Pellaro-Dokument", "keyboard key|End=Ende"},
         {"Ticket"},
         {}},
        {"the older file's translated entries this catalog lacks follow marked obsolete; the "
         "entries marked so before are left out",
         po("Open", "Öffnen") + "# #obsolete\nmsgid \"Old\"\nmsgstr \"Alt\"\n\n",
         po("Open", "Auf") + po("Print", "Drucken") + po("Gone", "") + po("Old", "Alt"),
         {"Open=Öffnen", "Print=Drucken (obsolete)", "Old=Alt (obsolete)"},
         {},
         {"Print", "Old"}},
        {"comments, references and flags are this catalog's",
         "# keep it short\n#: src/a.c:1\n#, c-format\nmsgid \"%d files\"\nmsgstr \"%d "
         "Dateien\"\n\n# no translation yet\n#: src/a.c:2\n#, c-format\nmsgid \"%d rows\"\n"
         "msgstr \"\"\n\n",
         "# old note\n#: src/old.c:9\nmsgid \"%d files\"\nmsgstr \"%d Akten\"\n\n# old "
         "note\n#: src/old.c:10\nmsgid \"%d rows\"\nmsgstr \"%d Zeilen\"\n",
         {"%d files=%d Dateien", "%d rows=%d Zeilen"},
         {"%d rows"},
         {}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto current = catalogof(c.current);
        const auto older = catalogof<TranslationCatalog>(c.older);
        // Checked translations stay checked.
        for (size_t i = 0; i < current->GetCount(); ++i) {
            // Only translated entries are marked as checked, so the notes compared below differ
            // between filled and kept entries.
            if ((*current)[i].IsTranslated())
                (*current)[i].SetValidity(VALIDITY_VALID);
        }
        // Accepts the merge's summary and records what it was shown. It has to stand before
        // mergewith, which asks during the call.
        const AnsweringSummary summary(true);
        const std::optional<int> marked = older->mergewith(*current);
        // Stops the test here, because the optional is read below and must hold a number.
        ASSERT_TRUE(marked);
        EXPECT_EQ(shown(*older), c.after);
        EXPECT_EQ(*marked, static_cast<int>(c.obsoleteStrings.size()));
        EXPECT_EQ(summary.asked, 1);
        EXPECT_EQ(summary.shownKind, MergeSummaryKind::OlderTranslation);
        EXPECT_EQ(utf8texts(summary.added), c.newStrings);
        EXPECT_EQ(utf8texts(summary.removed), c.obsoleteStrings);
        // The entries keep their comments, references, flags and checks.
        for (size_t i = 0, own = 0; i < older->GetCount(); ++i, ++own) {
            // These come from the older file and have no counterpart whose notes could be
            // compared.
            if ((*older)[i].IsMarkedObsolete())
                continue;
            // Passes over the current catalog's obsolete entries, which the merge leaves out. The
            // pairing by position needs the other entries in the same order in both catalogs and
            // the older file's obsolete ones behind them, because own also moves on when one of
            // those is skipped.
            while ((*current)[own].IsMarkedObsolete())
                ++own;
            EXPECT_EQ(notes((*older)[i]), notes((*current)[own])) << shown(*older)[i];
        }
        // The result must not carry the name of any file, such as one used for the merge.
        EXPECT_EQ(older->GetFileName(), "");
    }
    // Whatever the merges put into the temporary folder must be gone again.
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

// The older file's entries that this catalog lacks become msgmerge's obsolete ("#~") entries,
// unless msgmerge took them as similar texts; the catalog's own obsolete entries and the older
// file's are dropped. The header is this catalog's.
TEST_F(OlderTranslationMerge, ObsoleteEntriesAreThoseMsgmergeMakesOfTheOlderFile) {
    const auto current =
        catalogof(po("Open", "Öffnen") + po("Stop the calculation", "") +
                      "#~ msgid \"Ancient\"\n#~ msgstr \"Uralt\"\n",
                  headerwith({"Project-Id-Version: Pellaro",
                              "Content-Type: text/plain; charset=UTF-8", "X-Lexaro-Basepath: .."}));
    // The header differs from the current one in project and charset and has no base path, so the
    // checks below can tell which of the two was kept.
    const auto older = catalogof<TranslationCatalog>(
        po("Print", "Drucken") + po("Stop calculation", "Berechnung stoppen") + po("Gone", "") +
            "#~ msgid \"Older\"\n#~ msgstr \"Ahnen\"\n",
        headerwith(
            {"Project-Id-Version: Pellaro 1", "Content-Type: text/plain; charset=ISO-8859-1"}));
    const AnsweringSummary summary(true);
    // Two entries are marked: "Print" and "Stop calculation". An empty optional is unequal to 2,
    // so this also covers a merge without a result.
    ASSERT_EQ(older->mergewith(*current), 2);
    // One line group fewer than the number above: msgmerge used "Stop calculation" for its guess
    // and so writes no "#~" entry for it. "Gone" had no translation to keep.
    EXPECT_EQ(obsoletelines(*older),
              std::vector<std::string>{"#~ msgid \"Print\"|#~ msgstr \"Drucken\""});
    EXPECT_EQ(older->Header().Project, "Pellaro");
    EXPECT_EQ(older->Header().Charset, "UTF-8");
    EXPECT_EQ(older->Header().BasePath, "..");
    // Marked entries stand among the ordinary ones and behind them, apart from the "#~" entries
    // checked above.
    EXPECT_EQ(shown(*older),
              (std::vector<std::string>{
                  "Open=Öffnen", "Stop the calculation=Berechnung stoppen (fuzzy)",
                  "Print=Drucken (obsolete)", "Stop calculation=Berechnung stoppen (obsolete)"}));
}

TEST_F(OlderTranslationMerge, UndoInTheSummaryAndAFailingMsgmergeEndWithoutAResult) {
    const auto current = catalogof(po("Open", ""));
    {
        // The block ends the life of the refusing summary before the accepting one below is set
        // up.
        const auto older = catalogof<TranslationCatalog>(po("Open", "Auf"));
        const AnsweringSummary summary(false);
        // Tests for an empty optional. A merge that marks nothing returns 0, which would still
        // count as a result.
        EXPECT_FALSE(older->mergewith(*current));
        EXPECT_EQ(summary.asked, 1);
    }
    // From here on this script stands in for msgmerge; the merge above ran before it was added.
    tools.Add("msgmerge", "echo 'msgmerge: broken' >&2; exit 1");
    const auto older = catalogof<TranslationCatalog>(po("Open", "Auf"));
    const AnsweringSummary summary(true);
    LoggedLines log;
    EXPECT_FALSE(older->mergewith(*current));
    // The failure must end the merge before the summary is shown, even though this one would have
    // accepted.
    EXPECT_EQ(summary.asked, 0);
    // What the tool writes to its error output must reach the log as an error, without additions.
    EXPECT_EQ(log.errors(), std::vector<wxString>{"msgmerge: broken"});
    // The catalog passed in stays as it was, with "Open" still untranslated.
    EXPECT_EQ(shown(*current), std::vector<std::string>{"Open="});
    EXPECT_EQ(temporary.Left(), std::vector<std::string>());
}

} // namespace
