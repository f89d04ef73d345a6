// What msgfmt compiles from a catalog, as Python's gettext module reads it: an implementation
// that shares nothing with the program's reader.
#pragma once

#include "tests/translation/catalog/catalogtesting.h"

#include <filesystem>
#include <utility>
#include <vector>
#include <wx/string.h>

namespace catalogtesting {

// The messages that msgfmt compiles from the catalog, as Python's gettext module reads them:
// each msgid with its translation (the first form of a plural), the header left out.
inline std::vector<std::pair<wxString, wxString>>
compiledmessages(const std::filesystem::path& po) {
    TempFolder folder;
    const auto mo = folder / "compiled.mo";
    const ProgramResult compiled = runprogram({"msgfmt", "-o", mo.string(), po.string()});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    const ProgramResult python =
        runprogram({PYTHON3, "-c",
                    "import gettext, sys\n"
                    "t = gettext.GNUTranslations(open(sys.argv[1], 'rb'))\n"
                    "for key, text in t._catalog.items():\n"
                    "    msgid, form = key if isinstance(key, tuple) else (key, 0)\n"
                    "    if msgid and form == 0:\n"
                    "        sys.stdout.write(msgid + '\\0' + text + '\\0')\n",
                    mo.string()},
                   {{"PYTHONIOENCODING", "utf-8"}});
    EXPECT_EQ(python.exitCode, 0) << python.err;
    std::vector<wxString> fields;
    for (size_t start = 0, end = 0; (end = python.out.find('\0', start)) != std::string::npos;
         start = end + 1)
        fields.push_back(wxString::FromUTF8(python.out.substr(start, end - start)));
    std::vector<std::pair<wxString, wxString>> messages;
    for (size_t at = 0; at + 1 < fields.size(); at += 2)
        messages.emplace_back(fields[at], fields[at + 1]);
    return messages;
}

} // namespace catalogtesting
