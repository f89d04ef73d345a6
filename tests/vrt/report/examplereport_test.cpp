// A whole report of the example document, with a filter and some lines removed: every section
// is written in its order and the file is sound.
#include "tests/vrt/report/reportfixture.h"

#include <wx/mstream.h>

#include "vrt/model/files/exampledoc.h"
#include "vrt/model/files/vrtfile.h"

namespace reporttest {
namespace {

// Loads the built-in example document, prepares it so that every section has something to show,
// writes it to a PDF and searches the text read back. One test follows the headings in order,
// another compares an English and a German report phrase by phrase, and the last looks at the line
// numbers over a ticket. The German catalogue takes effect when its object is made, so the English
// report must be written before that.
class ExampleReport : public ReportTest {
protected:
    ExampleReport() {
        // The reader wants the body alone, so the first 9 bytes of the array are skipped and the
        // version is passed in by hand.
        wxMemoryInputStream stream(example + 9, sizeofexample - 9);
        // A fatal gtest assertion cannot stand in a constructor, so the outcome is kept here and
        // each test asserts it first.
        loaded = readvrtbody(stream, doc, vrtExampleVersion) == 0;
        finishvrtload(doc);
        // Removes every seventh line, starting with the first, to give the report removed lines to
        // show and count.
        for (int i = 0; i < doc.iCalcLines; i += 7)
            doc.apLines[static_cast<std::size_t>(i)]->cDecimation = 1;
        // One standard and one professional sequence, each with id 0, yield the captions "Fltr.
        // A:" and "Prof. Fltr. A:" that the tests look for.
        doc.filterStandard.Sequences().emplace_back(
            true, 0, std::vector<FilterValue>{FilterValue(filterTip1), FilterValue(filterTip1)});
        doc.filterProfessional.Sequences().emplace_back(
            false, 0, std::vector<FilterValue>{FilterValue(filterTip2), FilterValue(filterTipX)});
        // Merges the two lists into the current filter; the recount has to follow, since it
        // depends on the filters and on the removed lines.
        doc.UpdateFilterList(true);
        doc.RecountAfterLoad();
        for (uint8_t& entry : format.abContent)
            entry = 1;
    }

    bool loaded = false;
};

TEST_F(ExampleReport, WritesEverySectionInItsOrder) {
    ASSERT_TRUE(loaded);
    // The second pass writes the same file again without colours, so both ways of drawing must
    // give every section.
    for (const bool coloured : {true, false}) {
        format.bColoured = coloured ? 1 : 0;
        const PdfExportOutcome outcome = Write("example.pdf");
        ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written) << outcome.strMessage;
        const std::string path = Path("example.pdf");
        ExpectClean(path);
        const std::string text = Layout(path);
        std::size_t at = text.find("Ticket No. 1");
        for (const char* heading : {"Fltr. A:", "Probabilities", "Chances and Tips", "Equals",
                                    "Tip 1", "Favourites", "Prof. Fltr. A:"}) {
            // Each search starts where the last heading was found, so a heading that is present
            // but too early fails as well. "Fltr. A:" is also part of "Prof. Fltr. A:", which is
            // why the longer one comes last and is sought after the charts.
            const std::size_t next = text.find(heading, at);
            ASSERT_NE(next, std::string::npos) << heading << "\n" << text;
            at = next;
        }
    }
}

// The report's headings and labels in English and in German. Words that are alike in both
// languages ("Filter", "Chance", "Fltr.") are left out.
const std::pair<const char*, const char*> translatedTexts[] = {
    {"Tips are not up-to-date!", "Die Tipps sind nicht aktuell!"},
    {"Ticket No. 1 of 4", "Tippschein Nr. 1 von 4"},
    {"Matches", "Spiele"},
    {"Res.", "Erg."},
    {"Correct Tips", "Richtige"},
    {"1 = Home win, X = Draw, 2 = Away win", "1 = Heimsieg, X = Unentschieden, 2 = Auswärtssieg"},
    {"8 removed lines", "8 entfernte Reihen"},
    {"Odds 1", "Quote 1"},
    {"Notes", "Notizen"},
    {"Options", "Optionen"},
    {"Number of Matches", "Anzahl der Spiele"},
    {"Lines per Ticket", "Reihen pro Tippschein"},
    {"Sorting of the Lines", "Sortierung der Reihen"},
    {"Unsuccessful Tries", "Erfolglose Versuche"},
    {"Conditions for Favourites", "Bedingungen für Favoriten"},
    {"Limits for Conditions:", "Grenzen der Bedingungen:"},
    {"Prof. Fltr. A:", "Profi-Fltr. A:"},
    {"Probabilities", "Wahrscheinlichkeiten"},
    {"Chances and Tips", "Chancen und Tipps"},
    {"Equals", "Gleiche Tipps"},
    {"Tip X", "Tipp X"},
    {"Favourites", "Favoriten"},
    {"Neutrals", "Neutrale"},
    {"Outsiders", "Außenseiter"},
    {"Current conditions and filter are shown.", "Die aktuellen Bedingungen und Filter werden "
                                                 "gezeigt."},
};

// The text with every run of blanks made one blank, as a label's words stand in pdftotext's
// layout.
std::string singlespaced(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // Only blanks are merged. Line ends stay, so a search can still require that a text ends
        // its line, and an indented line keeps one leading blank.
        if (c != ' ' || result.empty() || result.back() != ' ')
            result += c;
    }
    return result;
}

TEST_F(ExampleReport, InGermanEveryHeadingAndLabelIsGerman) {
    ASSERT_TRUE(loaded);
    ASSERT_EQ(Write("en.pdf").result, PdfExportOutcome::Result::Written);
    const std::string english = singlespaced(Layout(Path("en.pdf")));
    // The catalogue holds until the end of the test, so everything written from here on is German.
    GermanCatalog german;
    ASSERT_TRUE(german.loaded);
    const PdfExportOutcome outcome = Write("de.pdf");
    ASSERT_EQ(outcome.result, PdfExportOutcome::Result::Written) << outcome.strMessage;
    ExpectClean(Path("de.pdf"));
    const std::string text = singlespaced(Layout(Path("de.pdf")));
    for (const auto& [englishText, germanText] : translatedTexts) {
        // The English report must contain the phrase first; otherwise a misspelt entry would pass
        // the check for its absence in the German one without showing anything.
        EXPECT_NE(english.find(englishText), std::string::npos) << englishText;
        EXPECT_NE(text.find(germanText), std::string::npos) << germanText << "\n" << text;
        // An English phrase that is part of any German text in the report would fail here. "Tip X"
        // is a fair entry because "Tipp X" does not contain it.
        EXPECT_EQ(text.find(englishText), std::string::npos) << englishText << "\n" << text;
    }
}

// The line numbers over a ticket of twelve lines, two-digit ones among them, read apart in
// either language.
TEST_F(ExampleReport, TheLineNumbersOverATicketReadApart) {
    ASSERT_TRUE(loaded);
    // The expected row of numbers ends at 12 and holds only for tickets of this size.
    ASSERT_EQ(doc.iLinesPerTicket, 12);
    ASSERT_EQ(Write("en.pdf").result, PdfExportOutcome::Result::Written);
    const std::string english = singlespaced(Layout(Path("en.pdf")));
    // The leading blank and the line end pin the row at both ends, and single blanks between the
    // numbers show that 9, 10, 11 and 12 do not run together.
    EXPECT_NE(english.find(" 1 2 3 4 5 6 7 8 9 10 11 12\n"), std::string::npos) << english;
    GermanCatalog german;
    ASSERT_TRUE(german.loaded);
    ASSERT_EQ(Write("de.pdf").result, PdfExportOutcome::Result::Written);
    const std::string text = singlespaced(Layout(Path("de.pdf")));
    EXPECT_NE(text.find(" 1 2 3 4 5 6 7 8 9 10 11 12\n"), std::string::npos) << text;
}

} // namespace
} // namespace reporttest
