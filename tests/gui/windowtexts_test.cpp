// The texts of a window as its language test sees them: what is collected from the controls and
// menus, which texts count as English, and which mnemonics clash.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <tuple>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
// After the native static text, which the generic one stands beside.
#include <wx/generic/stattextg.h>

#include "tests/gui/windowtexts.h"

namespace {

// Keeps the order and any duplicates and drops what each ShownText tells besides its text. The
// texts stay raw, with "&" and the tab before a shortcut: nothing here passes them through
// EnglishTexts::Plain.
std::vector<wxString> plaintexts(const std::vector<ShownText>& texts) {
    std::vector<wxString> plain;
    for (const ShownText& shown : texts)
        plain.push_back(shown.text);
    return plain;
}

// Compares whole strings exactly, so a caller must spell the mnemonic and the shortcut as the
// control or menu item was given them: "&Open\tCtrl+O" is found, "Open" is not.
bool holds(const std::vector<wxString>& texts, const wxString& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(WindowTexts, TextsAreComparedWithoutMnemonicsShortcutsClosingPunctuationAndExtraSpaces) {
    // The inputs are UTF-8 bytes because of the "…" and go through FromUTF8 below; the expected
    // texts are plain ASCII and convert by themselves. In the first case the tab and what follows
    // it go, then the dots and the "&", which leaves "Options". A doubled "&&" stands for one real
    // ampersand and must survive as such, and a question mark is no closing punctuation to be cut.
    const std::vector<std::pair<const char*, wxString>> cases{
        {"&Options...\tCtrl+T", "Options"},      {"  Lines:  ", "Lines"}, {"A && B", "A & B"},
        {"Two\n  lines here", "Two lines here"}, {"Wait…", "Wait"},       {"Sure?", "Sure?"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(EnglishTexts::Plain(wxString::FromUTF8(text)), plain) << text;
}

TEST(WindowTexts, OriginalsWithAnotherGermanAndEnglishWordsAreEnglish) {
    // Each pair is an original and its German translation. "Filter" reads the same in both, so
    // showing it proves nothing and it must not count as English. An empty translation leaves the
    // original in the window, so "Untranslated" does count. "%s" and "%d %%" hold no words of
    // their own: taken as patterns they would fit nearly anything, which the cases "anything" and
    // "12 %" guard against.
    EnglishTexts english({{"&Options...", "&Optionen..."},
                          {"Rows: %d up to %s", "Reihen: %d bis %s"},
                          {"Filter", "Filter"},
                          {"Untranslated", ""},
                          {"Default", "Standard"},
                          {"%s", "%s"},
                          {"%d %%", "%d %%"}});
    // An allowed text is exempt even though no pair names it; the case "Queen of Hearts" below
    // expects false because of this line.
    english.Allow("Queen of Hearts");
    // The flag says whether the text counts as English. "Rows: 42 up to 100" fits the original
    // with 42 for %d and 100 for %s, while "Rows: 42" lacks the rest and fits nothing. "Close the
    // window" and "Cancel" are in no pair and still count, so single words decide too: one "or"
    // between two options is enough, and so are English key names in a German sentence. German
    // words that merely look English, such as "Matchball" or "Filters", must not count.
    const std::vector<std::pair<const char*, bool>> cases{
        {"&Options:", true},
        {"&Optionen...", false},
        {"Rows: 42 up to 100", true},
        {"Reihen: 42 bis 100", false},
        {"Rows: 42", false},
        {"Filter", false},
        {"Untranslated", true},
        {"Standard", false},
        {"Close the window", true},
        {"Fenster schließen", false},
        {"Queen of Hearts", false},
        {"Rumpelstilzchen", false},
        {"anything", false},
        {"12 %", false},
        {"Abbrechen", false},
        {"Cancel", true},
        {"Matchball", false},
        {"Tipps und Reihen", false},
        {"eines zusätzlichen Filters", false},
        {"zeigt ihn (Strg+PgDn, End)", true},
        {"-f=xxx or \"-f=xxx\"", true},
        {"-f=xxx oder \"-f=xxx\"", false},
    };
    for (const auto& [text, isEnglish] : cases) {
        // Why gives the reason a text counts as English and an empty string if it does not. The
        // reason is kept so that a failing case can print it.
        const wxString why = english.Why(wxString::FromUTF8(text));
        EXPECT_EQ(!why.empty(), isEnglish) << text << ": " << why;
    }
}

TEST(WindowTexts, TheBuildsCatalogsTellTheProgramsEnglish) {
    // Without pairs of its own the object relies on the catalogs of the build, so these
    // expectations also depend on the wording there: changing the translation of "&Options..." can
    // break this test without any change to the code. The texts come in pairs, the English one
    // with a reason and its German counterpart without.
    const EnglishTexts english;
    EXPECT_FALSE(english.Why("&Options...").empty());
    EXPECT_TRUE(english.Why("&Optionen...").empty());
    EXPECT_FALSE(english.Why("Ticket No. 3 of 7").empty());
    EXPECT_TRUE(english.Why("Tippschein Nr. 3 von 7").empty());
    EXPECT_FALSE(english.Why("Find in automatic comments").empty());
    EXPECT_TRUE(english.Why("In automatischen Kommentaren suchen").empty());
    EXPECT_FALSE(english.Why("Set bookmark 4").empty());
}

TEST(WindowTexts, GermanWordingsThatReadWrongAreTold) {
    // The flag says whether the wording is wrong. Most wrong texts stand beside a near twin that
    // is right, which bounds a rule from both sides; a new rule needs both as well. The kind in
    // front matters: "&übernehmen" is wrong on a wxButton but not on a wxStaticText, and
    // "Suchen..." is wrong as a dialog title but not as a menu item. So does the context:
    // "Benötigte" may be capital after "!" but not after a comma or colon, and 1000 needs its dot
    // while the numbers in "ISO-8859-1" and "17.12.2026" do not.
    const std::vector<std::pair<ShownText, bool>> cases{
        {{"wxStaticText", "Protokoll &sichern..."}, true},
        {{"wxStaticText", "Datei %s gesichert"}, true},
        {{"wxStaticText", "Sicherheit"}, false},
        {{"wxStaticText", "Als &Text-Datei speichern..."}, true},
        {{"wxStaticText", "Markieren Sie die Spiele, die keine doppelten Tipps haben sollen."},
         true},
        {{"wxStaticText", wxString::FromUTF8("Berechnung beendet! benötigte Zeit: 0:00:01,20")},
         true},
        {{"wxStaticText", wxString::FromUTF8("Berechnung beendet! Benötigte Zeit: 0:00:01,20")},
         false},
        {{"wxGrid", "Quoten 1"}, true},
        {{"wxGrid", "Quote 1"}, false},
        {{"wxStaticText", "k.A.%"}, true},
        {{"menu", "&Zoomen"}, true},
        {{"wxFrame", "Pellaro Format-Editor"}, true},
        {{"wxFrame", "Pellaro-Format-Editor"}, false},
        {{"message title", "Pellaro Fehler"}, true},
        {{"wxButton", wxString::FromUTF8("&übernehmen")}, true},
        {{"wxButton", wxString::FromUTF8("* &übernehmen *")}, true},
        {{"wxButton", wxString::FromUTF8("&Übernehmen")}, false},
        {{"wxStaticText", wxString::FromUTF8("&übernehmen")}, false},
        {{"wxButton", "o&k"}, true},
        {{"wxTextCtrl", wxString::FromUTF8("Textdatei für Textdatei Windows: Datei a.txt")}, true},
        {{"wxTextCtrl", "Export als Windows-Textdatei: Datei a.txt gespeichert"}, false},
        {{"wxTextCtrl", "Export als Textdatei Windows: Datei a.txt gespeichert"}, true},
        {{"message", "a.col wird im Format Textdatei Unix gespeichert."}, true},
        {{"wxListBox", wxString::FromUTF8("Ein Spieltag Schritt für Schritt")}, false},
        {{"message", "Die Datei a.txt ist nicht eine passende Textdatei."}, true},
        {{"message", "Die Datei a.txt ist nicht eine Totocalcio-Datei."}, true},
        {{"message", "Die Datei a.txt ist keine passende Textdatei."}, false},
        {{"wxStaticText", "Diese Seite zeigt die 'Gleichen' der Reihen."}, true},
        {{"wxStaticText", wxString::FromUTF8("Reihen ohne 'Gleiche' zurückholen")}, true},
        {{"wxStaticText", wxString::FromUTF8("solange eine Verteilung höchstens eine Anzahl "
                                             "Gleicher hat.")},
         true},
        {{"wxStaticText", "Diese Seite zeigt die gleichen Tipps der Reihenpaare."}, false},
        {{"message", wxString::FromUTF8("Gleiche Übersetzungen in beiden Dateien: 0")}, false},
        {{"wxStaticText",
          wxString::FromUTF8("Der Wert 100% charakterisiert die unveränderte Ausgabe")},
         true},
        {{"message", wxString::FromUTF8("Möchten Sie die Änderungen nach a.vrt speichern?")}, true},
        {{"message", wxString::FromUTF8("Möchten Sie die Änderungen an a.vrt speichern?")}, false},
        {{"wxToolBar tooltip", wxString::FromUTF8("In die nächste Dokumentebene gehen")}, true},
        {{"wxBitmapButton tooltip", wxString::FromUTF8("Abwärts verschieben")}, true},
        {{"wxBitmapButton tooltip", "Nach unten verschieben"}, false},
        {{"menu", wxString::FromUTF8("K&ann nicht rückgängig machen  \tStrg+Z")}, true},
        {{"menu", wxString::FromUTF8("&Rückgängig nicht möglich  \tStrg+Z")}, false},
        {{"wxStaticText", "Normal Font:"}, true},
        {{"wxStaticText", "Normale Schrift:"}, false},
        {{"title", "Hilfe zu den Browser-Einstellungen"}, true},
        {{"title", "Optionen des Hilfe-Fensters"}, false},
        {{"menu", wxString::FromUTF8("&Rückgängig: 'Int.' wählen\tStrg+Z")}, true},
        {{"menu", wxString::FromUTF8("&Rückgängig: „Zw.“ wählen\tStrg+Z")}, false},
        {{"menu help", "Tippschein-Nummern bearbeiten (Strg+J"}, true},
        {{"menu help", "Tippschein-Nummern bearbeiten (Strg+J)"}, false},
        {{"menu help", "zeigt die Druckvorschau (Alt+Strg+P)"}, true},
        {{"menu help", "zeigt die Druckvorschau (Strg+Alt+P)"}, false},
        {{"menu help", wxString::FromUTF8("schließt das Dokument (Strg+Umschalt+W)")}, true},
        {{"menu help", wxString::FromUTF8("schließt das Dokument (Umschalt+Strg+W)")}, false},
        {{"menu help", "hebt die Reihe hervor (Leertaste, Pfeiltaste rechts)"}, true},
        {{"menu help", "hebt die Reihe hervor (Leertaste, Pfeil rechts)"}, false},
        {{"wxToolBar help", "zeigt die erste Seite (Strg+Alt+Pfeil oben)"}, true},
        {{"wxToolBar help", "zeigt die erste Seite (Strg+Alt+Hoch)"}, false},
        {{"log", wxString::FromUTF8("Ende der Berechnung, Benötigte Zeit: 0:00:01,20")}, true},
        {{"wxStatusBar", wxString::FromUTF8("Letzte Berechnung: Benötigte Zeit: 0:00:01,20")},
         true},
        {{"log", wxString::FromUTF8("Ende der Berechnung, benötigte Zeit: 0:00:01,20")}, false},
        {{"wxStaticText", wxString::FromUTF8("Berechnung beendet, benötigte Zeit: 0:00:01,20")},
         false},
        {{"menu", "&PDF-Dokument erstellen..."}, true},
        {{"wxDialog", "PDF-Dateiformat"}, true},
        {{"file dialog type", "PDF-Datei (*.pdf)"}, true},
        {{"message", "PDF 'a.pdf' erfolgreich erstellt."}, true},
        {{"menu", "Standard-&PDF-Optionen"}, true},
        {{"menu", "&PDF-Bericht erstellen..."}, false},
        {{"wxDialog", "PDF-Einstellungen"}, false},
        {{"file dialog type", "PDF-Bericht - Standardeinstellungen (*.pdf)"}, false},
        {{"wxStaticText", "PDF-Erzeuger: Pellaro"}, false},
        {{"file dialog type", "Tippschein (*.vrt)"}, true},
        {{"file dialog type", "Pellaro-Dokument (*.vrt)"}, false},
        {{"message", wxString::FromUTF8("Der Wert 'a' ist ungültig! Gültig sind:\n%s, %s und %s "
                                        "für Heimsieg, Unentschieden und Auswärtssieg und\n'A', "
                                        "'B' und 'C' für Favoriten-, Neutral- und "
                                        "Außenseitertipp.")},
         true},
        {{"message", wxString::FromUTF8("Der Wert „a“ ist ungültig!\nGültig sind 1, X und 2\nfür "
                                        "Heimsieg, Unentschieden und Auswärtssieg\nsowie „A“, "
                                        "„B“ und „C“\nfür Favoriten-, Neutral- und "
                                        "Außenseitertipps.")},
         false},
        {{"help", wxString::FromUTF8("die Skala von 22,9% bis 49,9 %")}, true},
        {{"help", wxString::FromUTF8("die Skala von 22,9% bis 49,9%")}, false},
        {{"wxRadioButton", "Stil 'Sommer'"}, true},
        {{"message", "Test \"Start des Programms\" (4)"}, true},
        {{"wxRadioButton", wxString::FromUTF8("Stil „Sommer“")}, false},
        {{"message",
          wxString::FromUTF8("-f=xxx oder \"-f=xxx\"  Die Datei xxx.vrt wird geöffnet.")},
         false},
        {{"message", "Zeile 3 von ... geht's"}, false},
        {{"wxStaticText", "example.vrt (2026-12-17, 13:02)"}, true},
        {{"wxStaticText", "Erstellungsdatum: 2023-08-15"}, true},
        {{"wxStaticText", "Pfad/Dateiname.vrt (JJJJ-MM-TT, HH:MM)"}, true},
        {{"wxStaticText", "example.vrt (17.12.2026, 13:02)"}, false},
        {{"wxStaticText", "Pfad/Dateiname.vrt (TT.MM.JJJJ, HH:MM)"}, false},
        {{"format view", wxString::FromUTF8("Kreuzgröße: 2,00mm")}, true},
        {{"format view", wxString::FromUTF8("Kreuzgröße: 2,00 mm")}, false},
        {{"wxStaticText", "Geben Sie die Werte an\n(in Millimeter, 1,00 - 10,00):"}, true},
        {{"wxStaticText", "Geben Sie die Werte an\n(in Millimetern, 1,00 - 10,00):"}, false},
        {{"wxStaticText", "Bitte geben Sie eine Zahl\nzwischen 1 und 1000 ein."}, true},
        {{"wxStaticText", "Bitte geben Sie eine Zahl\nzwischen 1 und 1.000 ein."}, false},
        {{"message", "Die Datei ist kein ISO-8859-1-Text vom 17.12.2026."}, false},
        {{"log", "example.vrt Start der Berechnung der Verteilung"}, true},
        {{"log", "example.vrt: Start der Berechnung der Verteilung"}, false},
        {{"wxStaticText", "Ausrichtung"}, true},
        {{"menu", "A&usrichtung..."}, true},
        {{"wxStaticText", "Seitenausrichtung"}, false},
        {{"menu", "Lage im Ein&zug..."}, false},
        {{"message", "Die Datei a.vrt ist keine Pellaro-Datei!"}, true},
        {{"message", "Die Datei a.vrt ist kein Pellaro-Dokument!"}, false},
        {{"message", wxString::FromUTF8("Die Eingabe für „Reihen“ ist ungültig!")}, true},
        {{"message", wxString::FromUTF8("Die Eingabe für „Anzahl der Reihen“ ist ungültig!")},
         false},
        {{"help", "Solange das Hilfefenster das aktive Fenster ist"}, true},
        {{"help", "Solange das Hilfe-Fenster das aktive Fenster ist"}, false},
        {{"wxStaticText", "Inhalt der Hauptseite:"}, true},
        {{"wxStaticText", "Inhalt des Hauptfensters:"}, false},
        {{"message", wxString::FromUTF8("Der Wert „a“ ist ungültig!\nGültig sind '1', 'X' ('0', "
                                        "'N') und '2'\nfür Heimsieg, Unentschieden und "
                                        "Auswärtssieg\nsowie „A“, „B“ und „C“")},
         true},
        {{"message", wxString::FromUTF8("Der Wert „a“ ist ungültig!\nGültig sind „1“, „X“ („0“, "
                                        "„N“) und „2“\nfür Heimsieg, Unentschieden und "
                                        "Auswärtssieg\nsowie „A“, „B“ und „C“")},
         false},
        {{"wxToolBar help", wxString::FromUTF8("geht vorwärts zur zuvor gezeigten Seite")}, true},
        {{"wxToolBar help",
          wxString::FromUTF8("geht wieder vorwärts zur Seite, von der Sie zurückgegangen sind")},
         false},
        {{"message title", "Fehler"}, false},
        {{"wxDialog title", "Suchen..."}, true},
        {{"file dialog title", wxString::FromUTF8("Speichern unter…")}, true},
        {{"title", "Speichern unter"}, false},
        {{"menu", "&Suchen..."}, false},
        {{"menu help",
          wxString::FromUTF8("markiert die vorige Reihe (Strg+Leertaste, Strg+„,“, „,“)")},
         true},
        {{"menu help", "markiert die vorige Reihe (Strg+Leertaste, Strg+Komma, Komma)"}, false},
        {{"wxStaticText", wxString::FromUTF8("„?“ (oder „.“) steht für einen beliebigen Tipp.")},
         false},
        {{"message", "Die Datei Filename hat zu viele Zeilen."}, true},
        {{"message", wxString::FromUTF8("„FormatfileName“ wurde mit dem Format-Editor geändert.")},
         true},
        {{"message", "Die Datei Dateiname hat zu viele Zeilen."}, false},
        {{"wxStatusBar", wxString::FromUTF8("Letzte Berechnung: benötigte Zeit: 0:00:14,31")},
         true},
        {{"wxStatusBar", wxString::FromUTF8("Letzte Berechnung, benötigte Zeit: 0:00:14,31")},
         false},
    };
    // An empty result means that the wording is fine. A failure prints the text but not its kind,
    // so for a text listed under two kinds, such as "&übernehmen", the expected value tells which
    // case failed.
    for (const auto& [shown, wrong] : cases)
        EXPECT_EQ(!germanwording(shown).empty(), wrong) << shown.text.utf8_string();
}

// A window is named as the menu item that opens it, past a document's name or inside the "+++" of
// a window of default values; a command's window may bear the name of its action.
TEST(WindowTexts, AWindowIsNamedAsTheMenuItemThatOpensIt) {
    // Each case holds a window title, the label of the menu item and whether the title names it.
    // The title may say more than the item, as "Open File" does for "&Open...", but not less:
    // "About" does not name "&About Pellaro". An action may stand for its verb, so "Decimation"
    // goes with "D&ecimate..." and "Berechnung der Verteilung" with "&Berechnen". The words of
    // "Pooling: Standardwerte" are too far from "Standard-Pooling-Optionen" to pass.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"example.vrt: Optionen", "&Optionen...\tStrg+T", true},
        {"example.vrt: Spiele, Chancen, Quoten", "&Eingabe...\tStrg+I", false},
        {"+++ Standard-Pooling-Optionen +++", "Standard-Poo&ling-Optionen", true},
        {"+++ Pooling: Standardwerte +++", "Standard-Poo&ling-Optionen", false},
        {"About", "&About Pellaro", false},
        {"About Pellaro", "&About Pellaro", true},
        {"Open File", "&Open...", true},
        {"Datei öffnen", "Ö&ffnen...", true},
        {"Pellaro Format Editor", "Format &Editor", true},
        {"example.vrt: Decimation", "D&ecimate...", true},
        {"example.vrt: Dezimierung", "D&ezimieren...", true},
        {"example.vrt: Berechnung der Verteilung", "&Berechnen\tStrg+B", true},
        {"Pellaro", "&Language", false},
    };
    for (const auto& [title, item, named] : cases)
        EXPECT_EQ(titlenamesitem(wxString::FromUTF8(title), wxString::FromUTF8(item)), named)
            << title << " / " << item;
    // Of the windows an item opens one is named as the item: the log beside the file dialog.
    const wxString saveLog = "Protokoll &speichern...";
    // An empty result means no mismatch. "Protokoll" alone would not name the item, but one
    // fitting title among those given is enough.
    EXPECT_EQ(titlesmismatch({"Protokoll", "Protokoll speichern"}, saveLog), "");
    // The second title holds both words of the item, but with "in einer Datei" between them, and
    // that does not name it. The message lists the titles in the order given and then the item
    // without its mnemonic and dots.
    EXPECT_EQ(titlesmismatch({"Protokoll", "Protokoll in einer Datei speichern"}, saveLog),
              "\"Protokoll\" / \"Protokoll in einer Datei speichern\" opens from \"Protokoll "
              "speichern\"");
}

// Every translation of the German catalogs of the build reads right to a German player.
TEST(WindowTexts, TheGermanCatalogsHoldNoWordingThatReadsWrong) {
    // The catalogs are looked up beside the test program, as de/vrt.po and de/lexaro.po, and not
    // in the working directory. The build has to put them there.
    const wxString data = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    for (const char* domain : {"vrt", "lexaro"}) {
        const auto entries = EnglishTexts::ReadCatalog(data + "/de/" + domain + ".po");
        // Guards against a test that passes without checking anything: with no or few entries
        // read, the loop below would find no wrong wording either. As an EXPECT it lets the second
        // catalog be checked even if the first fails.
        EXPECT_GT(entries.size(), 200u) << domain;
        // Collecting the findings and comparing the list with an empty one shows all wrong
        // wordings of a catalog in one failure, each with its original and the reason. An entry
        // does not tell where it is shown, so "catalog" is given as its kind.
        std::vector<wxString> wrong;
        for (const auto& [original, translation] : entries)
            if (const wxString why = germanwording({"catalog", translation}); !why.empty())
                wrong.push_back(original + " = " + translation + " (" + why + ")");
        EXPECT_EQ(wrong, std::vector<wxString>{}) << domain;
    }
}

// A frame with a menu bar, controls outside a notebook and on two of its pages, one hidden.
class TestFrame : public wxFrame {
public:
    // The labels are chosen for the clashes the tests expect, so a new control or another letter
    // here can change the results of several tests. The children are created with plain new
    // because their parents own and delete them.
    TestFrame() : wxFrame(nullptr, wxID_ANY, "A title") {
        auto* bar = new wxMenuBar;
        auto* file = new wxMenu;
        // "&Open" and "&Optionen" share the letter o within one menu. The third argument is the
        // help text, which is to be collected besides the label.
        file->Append(1, "&Open\tCtrl+O", "opens a file");
        file->Append(2, "&Optionen");
        // The submenu has a clash of its own, on e, that must be reported under "Mehr" and not
        // under "File".
        auto* more = new wxMenu;
        more->Append(3, "&Eins");
        more->Append(4, "&Erst");
        file->AppendSubMenu(more, "&Mehr");
        // "&File" and "&Fenster" clash on f in the bar itself; "&Hilfe" has its letter to itself.
        bar->Append(file, "&File");
        bar->Append(new wxMenu, "&Fenster");
        bar->Append(new wxMenu, "&Hilfe");
        SetMenuBar(bar);

        auto* panel = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // Stands outside the notebook and can thus be reached together with the controls of the
        // page in front, which makes it clash with "&Alpha" on the first page.
        sizer->Add(new wxButton(panel, wxID_ANY, "&Apply"));
        auto* close = new wxCheckBox(panel, wxID_ANY, "&Close window");
        close->SetToolTip("closes it");
        sizer->Add(close);
        // Shares the c with "&Close window". Only its being hidden keeps the two from clashing and
        // its label from being collected. With wxID_ANY it is no standard button whose label the
        // toolkit might replace.
        auto* hidden = new wxButton(panel, wxID_ANY, "&Cancel");
        hidden->Hide();
        sizer->Add(hidden);
        auto* choice = new wxChoice(panel, wxID_ANY);
        choice->Append("one");
        choice->Append("two");
        sizer->Add(choice);
        auto* book = new wxNotebook(panel, wxID_ANY);
        auto* first = new wxPanel(book);
        new wxCheckBox(first, wxID_ANY, "&Alpha");
        // Its letter returns in "&Zeta" on the second page. The two pages are never in front
        // together, so z must not be reported.
        new wxStaticText(first, wxID_ANY, "&Zulu");
        auto* second = new wxPanel(book);
        // The page has no sizer, so the controls are placed by hand, one below the other. Creation
        // order and order from top to bottom agree, and the expected clash names them in that
        // order.
        new wxCheckBox(second, wxID_ANY, "&Beta", wxPoint(0, 0));
        new wxStaticText(second, wxID_ANY, "&Bravo", wxPoint(0, 30));
        new wxStaticText(second, wxID_ANY, "&Zeta", wxPoint(0, 60));
        // wxGenericStaticText is not derived from wxStaticText but shares a base class with it. A
        // search for wxStaticText alone would miss this label, and "&Bahn" would be lacking from
        // the clash on b.
        new wxGenericStaticText(second, wxID_ANY, "&Bahn", wxPoint(0, 90));
        // The first page added becomes the selected one, so the second is not in front. Its texts
        // are still expected in the collection, unlike those of a control hidden by itself.
        book->AddPage(first, "First page");
        book->AddPage(second, "Second page");
        sizer->Add(book, 1, wxEXPAND);
        auto* grid = new wxGrid(panel, wxID_ANY);
        // Must come before the labels are set: they are kept by the table that this call creates.
        // One row and two columns match the three labels below.
        grid->CreateGrid(1, 2);
        grid->SetColLabelValue(0, "Home");
        grid->SetColLabelValue(1, "Away");
        grid->SetRowLabelValue(0, "Row");
        sizer->Add(grid);
        // Columns and their headings exist only in report mode, so the style is needed for
        // "Column" to be there.
        auto* list = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        list->AppendColumn("Column");
        sizer->Add(list);
        panel->SetSizer(sizer);
    }
};

TEST(WindowTexts, EveryTextOfTheWindowAndItsMenusIsCollected) {
    // The frame is on the heap because Destroy deletes it later. The test itself does not show it,
    // so the texts have to be found in a window that is built but not on the screen.
    auto* frame = new TestFrame;
    const std::vector<wxString> texts = plaintexts(windowtexts(frame));
    // A selection with at least one text from each source: title, menu bar, submenu, item help,
    // button, tooltip, choice entries, both pages and their tabs, grid labels and list column.
    for (const char* text :
         {"A title", "&Open\tCtrl+O", "opens a file", "&Optionen",     "&Mehr",      "&Eins",
          "&File",   "&Fenster",      "&Apply",       "&Close window", "closes it",  "one",
          "two",     "&Alpha",        "&Zulu",        "&Beta",         "First page", "Second page",
          "Home",    "Away",          "Row",          "Column"})
        EXPECT_TRUE(holds(texts, text)) << text;
    EXPECT_FALSE(holds(texts, "&Cancel")) << "hidden";
    // The EXPECT checks above do not leave the test when they fail, so this line is reached. An
    // ASSERT before it could leave the frame behind for the tests that follow.
    frame->Destroy();
}

TEST(WindowTexts, ControlsReachedTogetherClashButNotThoseOnOtherPagesOrHidden) {
    auto* frame = new TestFrame;
    // Each clash is the letter in lower case and then the labels that share it, with their
    // mnemonics. The letters c and z also occur twice in the frame but are left out: one "c" is
    // hidden, and the two "z" are on different pages.
    EXPECT_EQ(mnemonicclashes(frame),
              (std::vector<wxString>{"a: &Apply / &Alpha", "b: &Beta / &Bravo / &Bahn"}));
    frame->Destroy();
}

// GTK shows a standard button labelled with the toolkit's label of its id as its own button,
// whose letter the toolkit's label need not have: "Cancel" reads "_Cancel".
TEST(WindowTexts, AStandardButtonIsReadWithTheLetterGtkShows) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Standard");
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Created without a mnemonic, but with both the standard id and the toolkit's own label for
    // it, so it counts as "&Cancel" and clashes with "&Change".
    sizer->Add(new wxButton(panel, wxID_CANCEL, "Cancel"));
    sizer->Add(new wxCheckBox(panel, wxID_ANY, "&Change"));
    // The id alone is not enough: "Go" is not the toolkit's label for wxID_OK, so the button keeps
    // its text, has no letter o and leaves "&Open" free of a clash.
    sizer->Add(new wxButton(panel, wxID_OK, "Go"));
    sizer->Add(new wxCheckBox(panel, wxID_ANY, "&Open"));
    // The counterpart: the label of a standard button without its id. It gets no mnemonic either,
    // or o would be reported here too.
    sizer->Add(new wxButton(panel, wxID_ANY, "OK"));
    panel->SetSizer(sizer);
    EXPECT_EQ(mnemonicclashes(frame), std::vector<wxString>{"c: &Cancel / &Change"});
    // The collected texts must use the same reading as the clashes, "&Cancel" and not the "Cancel"
    // given to the constructor.
    EXPECT_TRUE(holds(plaintexts(windowtexts(frame)), "&Cancel"));
    frame->Destroy();
}

TEST(WindowTexts, MenuTitlesAndTheItemsOfEachMenuClash) {
    auto* frame = new TestFrame;
    // Each entry starts with where the clash is, "bar" for the titles or the plain title of the
    // menu, followed by the letter. Menus are checked one by one, as only the items of the open
    // menu compete for a letter.
    EXPECT_EQ(menumnemonicclashes(frame->GetMenuBar()),
              (std::vector<wxString>{"bar f: &File / &Fenster", "File o: &Open / &Optionen",
                                     "Mehr e: &Eins / &Erst"}));
    frame->Destroy();
}

// Two commands of one label cannot be told apart, wherever their menus stand: the translation
// tool's German "Einstellungen" of the preferences and of the catalog. One command in two menus,
// and labels that differ beyond mnemonics and dots, are no clash.
TEST(WindowTexts, ItemsOfDifferentCommandsWithOneLabelClash) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Menus");
    auto* bar = new wxMenuBar;
    auto* edit = new wxMenu;
    // Takes part in the first clash: the item of the catalog menu has another id and the same
    // label once "&" and dots are gone.
    edit->Append(wxID_PREFERENCES, "&Einstellungen");
    // The same command stands in the other menu under the same id. The shortcut and the different
    // place of the mnemonic do not matter, and neither does the equal label.
    edit->Append(wxID_FIND, "&Suchen...\tCtrl+F");
    auto* catalog = new wxMenu;
    // Ids above wxID_HIGHEST cannot coincide with the standard ones such as wxID_PREFERENCES, so
    // this is surely a different command.
    catalog->Append(wxID_HIGHEST + 1, "&Einstellungen...");
    catalog->Append(wxID_FIND, "Such&en...");
    auto* more = new wxMenu;
    // Contains "einstellungen" but is no clash at first, because whole labels are compared. It
    // becomes one when the label above it is changed below.
    more->Append(wxID_HIGHEST + 2, "Katalog&einstellungen...");
    more->Append(wxID_HIGHEST + 3, "&Suchen und ersetzen...");
    catalog->AppendSubMenu(more, "&Mehr");
    bar->Append(edit, "&Bearbeiten");
    bar->Append(catalog, "&Katalog");
    frame->SetMenuBar(bar);
    // The entry gives the plain label and then the titles of the menus that hold it, without their
    // mnemonics.
    EXPECT_EQ(menulabelclashes(bar), std::vector<wxString>{"Einstellungen: Bearbeiten / Katalog"});
    // The new label ends the clash with the preferences and starts one with the item in the
    // submenu. This shows that a menu is compared with its own submenu too, and that the submenu
    // is named by its own title, "Mehr", without a path.
    catalog->SetLabel(wxID_HIGHEST + 1, "&Katalogeinstellungen...");
    EXPECT_EQ(menulabelclashes(bar), std::vector<wxString>{"Katalogeinstellungen: Katalog / Mehr"});
    frame->Destroy();
}

} // namespace
