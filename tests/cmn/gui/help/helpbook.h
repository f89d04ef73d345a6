// The help books of the build as the windowed tests of the help read them: the files of a book by
// name, and its pages as plain text.
#pragma once

#include <map>
#include <memory>
#include <vector>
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
