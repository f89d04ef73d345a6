/*
 * Exports small catalogs to HTML in a temporary folder and checks the page in two ways. The bytes
 * are first split into lines and compared with a whole expected page, put together from its head,
 * one block for each entry and its tail. Then xmllint parses the same file, and XPath queries read
 * single texts and attributes back as a browser would see them. The last test turns to exports
 * that cannot be written and checks the logged reasons and what stays on disk.
 */
#include "tests/specialfiles.h"
#include "tests/translation/catalog/catalogtesting.h"
#include "translation/catalog/po/catalog.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace catalogtesting;

// Line ends are dropped, so a page with and one without a final newline compare equal; a missing
// or additional empty line inside the page still shows.
std::vector<std::string> linesof(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The page's lines before the entries, for a header with these values.
std::vector<std::string> pagehead(const std::string& title, const std::string& heading,
                                  const std::string& project, const std::string& language,
                                  const std::string& country, const std::string& team,
                                  const std::string& href, const std::string& email,
                                  const std::string& charset, const std::string& statistics) {
    // The values go in as they are, so callers pass text that is already escaped. The address is
    // taken twice because its two places escape differently: a quote is &quot; inside the href
    // attribute but stays a plain quote in the cell.
    return {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
            "\"http://www.w3.org/TR/html4/loose.dtd\">",
            "<html>",
            "<head>",
            "<title> " + title + " - Lexaro Export </title>",
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
            "</head>",
            "<body bgcolor='#FFFFFF'>",
            "<h1> " + heading + "</h1>",
            "<table align=center border=1 cellspacing=2 cellpadding=4>",
            "<tr><th colspan=2>Project info</th></tr>",
            "<tr><td>Project name and version:</td><td>" + project + "</td></tr>",
            "<tr><td>Language:</td><td>" + language + "</td></tr>",
            "<tr><td>Country:</td><td>" + country + "</td></tr>",
            "<tr><td>Team:</td><td>" + team + "</td></tr>",
            "<tr><td>Team's email address:</td><td><a href=\"mailto:" + href + "\">" + email +
                "</a></td></tr>",
            "<tr><td>Charset:</td><td>" + charset + "</td></tr>",
            "</table>",
            statistics,
            "<table border=1 cellspacing=2 cellpadding=4>",
            "<tr>",
            "<th>",
            "Original string",
            "</th>",
            "<th>",
            "Translation",
            "</th>",
            "<th>",
            "Notes",
            "</th>",
            "</tr>"};
}

std::vector<std::string> pagetail() {
    return {"</table>", "</body>", "</html>"};
}

// Gives the five lines of one entry. The colour comes without its "#", and an empty cell has to be
// passed as a single blank, which is what the page holds there.
std::vector<std::string> row(const std::string& colour, const std::string& msgid,
                             const std::string& translation, const std::string& notes) {
    return {"<tr bgcolor='#" + colour + "'>", "<td>" + msgid + "</td>",
            "<td>" + translation + "</td>", "<td><font size=\"-1\">" + notes + "</font></td>",
            "</tr>"};
}

// Parses a page as HTML without network access and returns what xmllint printed. Any line on
// stderr fails the test, even with exit code 0, so a call with "--noout" is already a full check
// although its result is ignored.
std::string xmllint(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"xmllint", "--html", "--nonet"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ProgramResult result = runprogram(command);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::string out = result.out;
    // xmllint ends a printed XPath result with a newline. Only that one is removed, so that
    // callers can compare with the bare text.
    if (out.ends_with('\n'))
        out.pop_back();
    return out;
}

TEST(ExportToHTML, AnEmptyCatalogGivesBothTablesAndNoRows) {
    TempFolder folder;
    Catalog catalog;
    const auto page = folder / "empty.html";
    ASSERT_TRUE(catalog.ExportToHTML(pathtext(page)));
    // With an empty header the separators remain, which gives the title " -  / ". No strings at
    // all must count as 0 %, the case where a share of the total has no divisor.
    std::vector<std::string> expected = pagehead(" -  / ", " :  / ", "", "", "", "", "", "", "",
                                                 "0 % translated, 0 strings (0 "
                                                 "fuzzy, 0 bad tokens, 0 not "
                                                 "translated)");
    const std::vector<std::string> tail = pagetail();
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(linesof(readbytes(page)), expected);
    xmllint({"--noout", page.string()});
}

TEST(ExportToHTML, ASmallCatalogLineByLine) {
    TempFolder folder;
    Catalog catalog;
    Catalog::HeaderData& header = catalog.Header();
    header.Project = "Pellaro & Co <2.20>";
    header.Language = "German";
    header.Country = "Austria";
    header.Team = "Team \"A\"";
    // Unescaped, the first quote would end the href value and the rest would be read as a second
    // attribute of the link.
    header.TeamEmail = "x&y\"onmouseover=\"alert(1)@example.org";
    header.Charset = "UTF-8";
    // This entry counts twice in the statistics, as fuzzy and as not translated.
    CatalogItem fuzzyEmpty("fuzzy");
    fuzzyEmpty.SetTranslation("");
    fuzzyEmpty.SetFuzzy(true);
    catalog.AddItem(fuzzyEmpty);
    catalog.AddItem(CatalogItem("untranslated"));
    // A backslash and an "n", not a line break: the page must show both characters.
    CatalogItem done("a < b & c\\n");
    done.SetTranslation(wxString::FromUTF8("\xC3\xBC > \"d\""));
    catalog.AddItem(done);
    // Fuzzy and invalid at once: the expected row has the fuzzy note and nothing about the bad
    // token, which appears in the statistics alone.
    CatalogItem fuzzyBad("fuzzy and bad");
    fuzzyBad.SetTranslation("t");
    fuzzyBad.SetFuzzy(true);
    fuzzyBad.SetValidity(VALIDITY_INVALID);
    catalog.AddItem(fuzzyBad);
    CatalogItem translated("done");
    translated.SetTranslation("fertig");
    catalog.AddItem(translated);
    const auto page = folder / "de.html";
    ASSERT_TRUE(catalog.ExportToHTML(pathtext(page)));

    // The counts overlap: 2 fuzzy, 1 bad and 2 not translated are only three different entries.
    // The other two of the five, "a < b & c\n" and "done", make the 40 %.
    std::vector<std::string> expected = pagehead(
        "Pellaro &amp; Co &lt;2.20&gt; - German / Austria",
        "Pellaro &amp; Co &lt;2.20&gt; : German / Austria", "Pellaro &amp; Co &lt;2.20&gt;",
        "German", "Austria", "Team \"A\"", "x&amp;y&quot;onmouseover=&quot;alert(1)@example.org",
        "x&amp;y\"onmouseover=\"alert(1)@example.org", "UTF-8",
        "40 % translated, 5 strings (2 fuzzy, 1 bad tokens, 2 not translated)");
    // Rows stand in the order in which the items were added. The two fuzzy rows, first and fourth,
    // differ in shade.
    for (const auto& lines : {row("F4F1C1", "fuzzy", " ", "Fuzzy translation<BR>"),
                              row("9CDEE3", "untranslated", " ", " "),
                              row("FFFFFF", "a &lt; b &amp; c\\n", "\xC3\xBC &gt; \"d\"", " "),
                              row("E7E4B7", "fuzzy and bad", "t", "Fuzzy translation<BR>"),
                              row("FFFFFF", "done", "fertig", " "), pagetail()})
        expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(linesof(readbytes(page)), expected);

    // An HTML parser finds the address whole in the link, and the texts as written.
    xmllint({"--noout", page.string()});
    EXPECT_EQ(xmllint({"--xpath", "string(//a/@href)", page.string()}),
              "mailto:x&y\"onmouseover=\"alert(1)@example.org");
    // The href is the link's only attribute, so the quotes in the address opened no other.
    EXPECT_EQ(xmllint({"--xpath", "count(//a/@*)", page.string()}), "1");
    // The first row of the second table holds the headings, so tr[4] is the third entry.
    EXPECT_EQ(xmllint({"--xpath", "string((//table)[2]/tr[4]/td[2])", page.string()}),
              "\xC3\xBC > \"d\"");
}

// Real catalogs hold control characters, which a well-formed page may not.
TEST(ExportToHTML, ControlCharactersAreShownAsTheirCodes) {
    TempFolder folder;
    Catalog catalog;
    catalog.Header().Project = wxString::FromUTF8("P\x7F");
    // The blank after \x16 also ends the hex escape, which would otherwise take in the "b". The
    // tab is expected to come through unchanged.
    CatalogItem item(wxString::FromUTF8("a\x16 b\tc"));
    item.SetTranslation(wxString::FromUTF8("\x1B[1m\xC2\x85 \xC3\xBC"));
    catalog.AddItem(item);
    const auto page = folder / "control.html";
    ASSERT_TRUE(catalog.ExportToHTML(pathtext(page)));
    const std::string bytes = readbytes(page);
    EXPECT_EQ(bytes.find_first_of("\x16\x1B\x7F"), std::string::npos);
    // U+0085 is searched for as its pair of bytes, since either byte alone may belong to other
    // UTF-8 characters.
    EXPECT_EQ(bytes.find("\xC2\x85"), std::string::npos);
    xmllint({"--noout", page.string()});
    // The leading blank is the page's own, written after the h1 tag.
    EXPECT_EQ(xmllint({"--xpath", "string(//h1)", page.string()}), " PU+007F :  / ");
    EXPECT_EQ(xmllint({"--xpath", "string((//table)[2]/tr[2]/td[1])", page.string()}),
              "aU+0016 b\tc");
    EXPECT_EQ(xmllint({"--xpath", "string((//table)[2]/tr[2]/td[2])", page.string()}),
              "U+001B[1mU+0085 \xC3\xBC");
}

// A failed export is told with the file and the system's reason, and a FIFO at the end of a link
// stays a FIFO.
TEST(ExportToHTML, AFailedExportLeavesTheOldPage) {
    TempFolder folder;
    const auto page = folder / "page.html";
    writebytes(page, "old");
    Catalog catalog;
    LoggedLines log;
    const wxString missing = pathtext(folder / "missing/page.html");
    EXPECT_FALSE(catalog.ExportToHTML(missing));
    std::filesystem::create_directory(folder / "dir.html");
    const wxString directory = pathtext(folder / "dir.html");
    EXPECT_FALSE(catalog.ExportToHTML(directory));
    ASSERT_TRUE(makespecialfile(folder / "pipe", SpecialFile::fifo));
    // Taken before the export, to tell later whether the FIFO was replaced by another file.
    const FileIdentity pipe = fileidentity(folder / "pipe");
    std::filesystem::create_symlink("pipe", folder / "pipe.html");
    const wxString linked = pathtext(folder / "pipe.html");
    EXPECT_FALSE(catalog.ExportToHTML(linked));
    // The whole list is compared, so each failed export logs exactly one error, in the order of
    // the calls above.
    EXPECT_EQ(
        log.errors(),
        (std::vector<wxString>{
            "File '" + missing + "' could not be written.\n\nReason: The folder was not found.",
            "File '" + directory +
                "' could not be written.\n\nReason: The name is that of a folder.",
            "File '" + linked +
                "' could not be written.\n\nReason: The link leads to a named pipe (FIFO)."}));
    EXPECT_EQ(fileidentity(folder / "pipe"), pipe);
    EXPECT_EQ(readbytes(page), "old");
    // The same catalog can be written to a usable name, so the failures came from the paths.
    ASSERT_TRUE(catalog.ExportToHTML(pathtext(page)));
    EXPECT_NE(readbytes(page), "old");
}

} // namespace
