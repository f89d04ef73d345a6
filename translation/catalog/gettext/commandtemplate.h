// Command templates of the user's settings (the external editor, the source parsers) turned into
// argument arrays: the template is split into words, and the placeholders in a word are replaced
// by texts that stay inside that word, so that no value can add an argument or reach a shell.
#pragma once

#include <vector>
#include <wx/string.h>

// A placeholder "%" followed by `key`, and the text it stands for.
struct Placeholder {
    wxUniChar key;
    wxString value;
};

// The words of a template, split as a shell would: blanks separate, quotes group, a backslash
// escapes; nothing is expanded.
std::vector<wxString> commandwords(const wxString& command);

// `word` with every placeholder replaced in one pass, so that a value holding "%" stays as it
// is. A "%" before any other character stays.
wxString fillplaceholders(const wxString& word, const std::vector<Placeholder>& placeholders);
