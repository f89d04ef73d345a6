/*
 * Builds a catalog's HTML 4.01 page: a table of the header's fields, a line of counts and a table
 * with one row per entry. The helpers append to one HtmlPage in turn, so the order of the calls in
 * ExportToHTML is the order of the markup. Catalog texts are escaped on their way in, and the
 * finished page replaces the file in one step.
 */
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/catalogwriter.h"

#include <wx/translation.h>

namespace {

struct RowColour {
    unsigned char red, green, blue;
};

// The colours of entry rows: even rows, odd rows.
using RowColours = std::array<RowColour, 2>;
// Every component is 16 or more, and the row's colour attribute relies on it: each is printed in
// hexadecimal without padding, so 165, 234, 239 becomes A5EAEF.
const RowColours g_ItemColourNormal{{{255, 255, 255}, {242, 242, 242}}};
const RowColours g_ItemColourUntranslated{{{165, 234, 239}, {156, 222, 227}}};
const RowColours g_ItemColourFuzzy{{{244, 241, 193}, {231, 228, 183}}};

// Control characters other than tab and line ends, which a page may not hold even as
// character references.
bool iscontrol(wxUniChar c) {
    const wxUniChar::value_type code = c.GetValue();
    return (code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
           (code >= 0x7F && code <= 0x9F);
}

// Works character by character, so the "&" of a reference just added is not escaped again. A
// control character becomes visible text: 0x1B is written as U+001B.
wxString Escape(const wxString& text) {
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar c : text) {
        if (c == '&')
            escaped << "&amp;";
        else if (c == '<')
            escaped << "&lt;";
        else if (c == '>')
            escaped << "&gt;";
        else if (iscontrol(c))
            escaped << wxString::Format("U+%04X", static_cast<unsigned>(c.GetValue()));
        else
            escaped << c;
    }
    return escaped;
}

// A text inside a quoted attribute value.
wxString EscapeAttribute(const wxString& text) {
    wxString escaped = Escape(text);
    // Quotes come after the rest; the other way round Escape would escape the "&" of the new
    // reference.
    escaped.Replace("\"", "&quot;");
    return escaped;
}

class HtmlPage {
public:
    void Add(const wxString& line) { m_text << line << "\n"; }
    // Both strings enter the markup as they are, so callers escape catalog texts first.
    void AddRow(const wxString& label, const wxString& value) {
        Add(wxString::Format("<tr><td>%s</td><td>%s</td></tr>", label, value));
    }
    const wxString& Text() const { return m_text; }

private:
    wxString m_text;
};

void addheader(HtmlPage& page, const Catalog::HeaderData& header) {
    const wxString project = Escape(header.Project);
    const wxString language = Escape(header.Language);
    const wxString country = Escape(header.Country);
    page.Add("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    page.Add("<html>");
    page.Add("<head>");
    page.Add(wxString::Format("<title> %s - %s / %s - Lexaro Export </title>", project, language,
                              country));
    page.Add("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    page.Add("</head>");
    page.Add("<body bgcolor='#FFFFFF'>");
    page.Add(wxString::Format("<h1> %s : %s / %s</h1>", project, language, country));
    page.Add("<table align=center border=1 cellspacing=2 cellpadding=4>");
    page.Add(wxString::Format("<tr><th colspan=2>%s</th></tr>", _("Project info")));
    page.AddRow(_("Project name and version:"), project);
    page.AddRow(_("Language:"), language);
    page.AddRow(_("Country:"), country);
    page.AddRow(_("Team:"), Escape(header.Team));
    page.Add(wxString::Format("<tr><td>%s</td><td><a href=\"mailto:%s\">%s</a></td></tr>",
                              _("Team's email address:"), EscapeAttribute(header.TeamEmail),
                              Escape(header.TeamEmail)));
    // The charset that the header names for the catalog; the page itself is declared and written
    // as UTF-8.
    page.AddRow(_("Charset:"), Escape(header.Charset));
    page.Add("</table>");
}

void addstatistics(HtmlPage& page, const CatalogStatistics& counts) {
    page.Add(wxString::Format(
        _("%i %% translated, %i strings (%i fuzzy, %i bad tokens, %i not translated)"),
        counts.TranslatedPercent(), counts.all, counts.fuzzy, counts.badTokens,
        counts.untranslated));
    // This table stays open after its heading row for the rows of additem; ExportToHTML closes it.
    page.Add("<table border=1 cellspacing=2 cellpadding=4>");
    for (const wxString& line :
         {wxString("<tr>"), wxString("<th>"), _("Original string"), wxString("</th>"),
          wxString("<th>"), _("Translation"), wxString("</th>"), wxString("<th>"), _("Notes"),
          wxString("</th>"), wxString("</tr>")})
        page.Add(line);
}

// Shows only the translation with index 0, so further plural forms do not appear. Row 3 takes the
// odd colour of its set, since 3 % 2 is 1.
void additem(HtmlPage& page, const CatalogItem& item, size_t row) {
    const size_t parity = row % 2;
    RowColour colour = g_ItemColourNormal[parity];
    wxString translation = Escape(item.GetTranslation(0));
    wxString notes;
    if (translation.empty()) {
        translation = " ";
        colour = g_ItemColourUntranslated[parity];
    }
    // Tested after the empty translation, so a fuzzy entry without a translation gets the fuzzy
    // colour.
    if (item.IsFuzzy()) {
        colour = g_ItemColourFuzzy[parity];
        notes << Escape(_("Fuzzy translation")) << "<BR>";
    }
    if (notes.empty())
        notes = " ";
    page.Add(wxString::Format("<tr bgcolor='#%0X%0X%0X'>", colour.red, colour.green, colour.blue));
    page.Add("<td>" + Escape(item.GetString()) + "</td>");
    page.Add("<td>" + translation + "</td>");
    page.Add("<td><font size=\"-1\">" + notes + "</font></td>");
    page.Add("</tr>");
}

} // namespace

bool Catalog::ExportToHTML(const wxString& file) {
    HtmlPage page;
    addheader(page, m_header);
    addstatistics(page, GetStatistics());
    for (size_t row = 0; row < m_items.size(); ++row)
        additem(page, m_items[row], row);
    page.Add("</table>");
    page.Add("</body>");
    page.Add("</html>");
    // The buffer must stay alive through the call below, because the view passed on only points
    // into it.
    const wxScopedCharBuffer bytes = page.Text().utf8_str();
    return replacefileortell(file, {bytes.data(), bytes.length()});
}
