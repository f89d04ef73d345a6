/*
 * Splits a command template into words and fills in placeholders one word at a time; splitting
 * must come first, so that blanks in a value do not separate arguments.
 */
#include "translation/catalog/gettext/commandtemplate.h"

#include <wx/cmdline.h>

std::vector<wxString> commandwords(const wxString& command) {
    std::vector<wxString> words;
    for (const wxString& word :
         wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX))
        words.push_back(word);
    return words;
}

wxString fillplaceholders(const wxString& word, const std::vector<Placeholder>& placeholders) {
    wxString result;
    for (size_t i = 0; i < word.length(); ++i) {
        const Placeholder* found = nullptr;
        if (word[i] == '%' && i + 1 < word.length()) {
            for (const Placeholder& placeholder : placeholders) {
                if (placeholder.key == word[i + 1])
                    found = &placeholder;
            }
        }
        if (found) {
            result << found->value;
            // Skips the key too. In "%%f" with only the key f, the first "%" is copied and the
            // second starts the placeholder.
            ++i;
        } else {
            result << word[i];
        }
    }
    return result;
}
