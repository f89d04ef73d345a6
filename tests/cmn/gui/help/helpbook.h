// The help books of the build as the windowed tests of the help read them: the files of a book by
// name, its pages as plain text, and the menu paths the pages name.
#pragma once

#include <map>
#include <memory>
#include <vector>
#include <wx/menu.h>
#include <wx/regex.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "tests/gui/languagesteps.h"

// The sign between the steps of a menu path in the pages, "Edit › Charts".
inline const wxString PATH_SIGN = wxString::FromUTF8("\xE2\x80\xBA");

// The files of a book of the build (pages, contents, index) by name, as they stand in the book.
inline std::map<wxString, wxString> bookfiles(const wxString& book) {
    std::map<wxString, wxString> files;
    wxFileInputStream source(DataFolder::builddata() + "/" + book);
    wxZipInputStream in(source);
    for (std::unique_ptr<wxZipEntry> entry(in.GetNextEntry()); entry;
         entry.reset(in.GetNextEntry())) {
        wxString text;
        wxStringOutputStream out(&text, wxConvUTF8);
        in.Read(out);
        files[entry->GetName()] = text;
    }
    return files;
}

// The text of a piece of a page: entities decoded, one space for every run of white space.
inline wxString plaintext(wxString html) {
    html.Replace("&rsaquo;", PATH_SIGN);
    html.Replace("&nbsp;", " ");
    html.Replace("&quot;", "\"");
    html.Replace("&lt;", "<");
    html.Replace("&gt;", ">");
    html.Replace("&amp;", "&");
    wxRegEx("[[:space:]]+").ReplaceAll(&html, " ");
    return html;
}

// The pages of a book of the build as plain text, without tags.
inline std::map<wxString, wxString> pagetexts(const wxString& book) {
    std::map<wxString, wxString> pages;
    for (auto [name, html] : bookfiles(book)) {
        if (!name.EndsWith(".html"))
            continue;
        wxRegEx("<[^>]*>").ReplaceAll(&html, " ");
        pages[name] = plaintext(html);
    }
    return pages;
}

// Every match of `pattern` in `text`, each as the list of its subexpressions.
inline std::vector<std::vector<wxString>> matches(const wxString& pattern, wxString text) {
    wxRegEx regex(pattern);
    std::vector<std::vector<wxString>> found;
    size_t start = 0;
    size_t length = 0;
    while (regex.Matches(text) && regex.GetMatch(&start, &length)) {
        std::vector<wxString> groups;
        for (size_t i = 1; i < regex.GetMatchCount(); ++i)
            groups.push_back(regex.GetMatch(text, i));
        found.push_back(groups);
        text = text.substr(start + length);
    }
    return found;
}

// ---- Menu paths ----
//
// The pages name a menu command by its path, "Edit › Charts": a menu title, then an item of that
// menu, with or without the dots of items that open a window.

// The label as the pages write it: no mnemonic, no key, no dots.
inline wxString plainmenulabel(const wxString& label) {
    wxString plain = wxMenuItem::GetLabelText(label).Trim();
    while (plain.EndsWith("."))
        plain.RemoveLast();
    return plain;
}

inline bool endsword(const wxString& text, size_t at) {
    return at >= text.size() || !wxIsalnum(text[at]);
}

// The length of the longest label of the menu's items that `text` begins with (an item's label
// up to its " (" counts too), 0 for none; `found` gets that item.
inline size_t itemat(const wxMenu& menu, const wxString& text, const wxMenuItem** found) {
    size_t longest = 0;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        const wxString label = plainmenulabel(item->GetItemLabel());
        for (const wxString& form : {label, label.BeforeFirst('(').Trim()}) {
            size_t length = form.size();
            if (!form.empty() && text.StartsWith(form) && endsword(text, length)) {
                while (length < text.size() && text[length] == '.')
                    ++length;
                if (length > longest) {
                    longest = length;
                    *found = item;
                }
            }
        }
    }
    return longest;
}

// The menu whose title the text before a path sign ends with, or null; `title` gets the length
// of the title.
inline const wxMenu* menubefore(const wxMenuBar& bar, const wxString& before, size_t* title) {
    const wxString text = wxString(before).Trim();
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
        const wxString label = bar.GetMenuLabelText(i);
        if (text.EndsWith(label) &&
            (text.size() == label.size() || !wxIsalnum(text[text.size() - label.size() - 1]))) {
            *title = label.size();
            return bar.GetMenu(i);
        }
    }
    return nullptr;
}

// Where a path stands in a text: from the first letter of its title to behind its last item.
struct PathPlace {
    size_t start = 0;
    size_t end = 0;
};

// The item at the end of the path that starts at the title before `sign` in the text, null when
// the menus lack the path; `place` gets where the path stands.
inline const wxMenuItem* pathitem(const wxMenuBar& bar, const wxString& text, size_t sign,
                                  PathPlace* place) {
    const wxString before = wxString(text.substr(0, sign)).Trim();
    size_t title = 0;
    const wxMenu* menu = menubefore(bar, before, &title);
    place->start = before.size() - title;
    while (menu) {
        const wxString rest = text.substr(sign + PATH_SIGN.size()).Trim(false);
        const wxMenuItem* item = nullptr;
        const size_t length = itemat(*menu, rest, &item);
        if (length == 0)
            return nullptr;
        place->end = text.size() - rest.size() + length;
        const wxString after = text.substr(place->end).Trim(false);
        if (!after.StartsWith(PATH_SIGN))
            return item;
        sign = text.size() - after.size();
        menu = item->GetSubMenu();
    }
    return nullptr;
}
