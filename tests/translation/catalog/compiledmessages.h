// What msgfmt compiles from a catalog, as Python's gettext module reads it: an implementation
// that shares nothing with the program's reader.
#pragma once

#include "tests/translation/catalog/catalogtesting.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <wx/string.h>

namespace catalogtesting {

// What `script`, run by Python with the open gettext.GNUTranslations `t`, writes of the file that
// msgfmt compiles from the catalog.
inline std::string readcompiled(const std::filesystem::path& po, const std::string& script) {
    TempFolder folder;
    const auto mo = folder / "compiled.mo";
    const ProgramResult compiled = runprogram({"msgfmt", "-o", mo.string(), po.string()});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.err;
    const ProgramResult python = runprogram(
        {PYTHON3, "-c",
         "import gettext, sys\nt = gettext.GNUTranslations(open(sys.argv[1], 'rb'))\n" + script,
         mo.string()},
        {{"PYTHONIOENCODING", "utf-8"}});
    EXPECT_EQ(python.exitCode, 0) << python.err;
    return python.out;
}

// The messages that msgfmt compiles from the catalog, as Python's gettext module reads them:
// each msgid with its translation (the first form of a plural), the header left out.
inline std::vector<std::pair<wxString, wxString>>
compiledmessages(const std::filesystem::path& po) {
    const std::string out =
        readcompiled(po, "for key, text in t._catalog.items():\n"
                         "    msgid, form = key if isinstance(key, tuple) else (key, 0)\n"
                         "    if msgid and form == 0:\n"
                         "        sys.stdout.write(msgid + '\\0' + text + '\\0')\n");
    std::vector<wxString> fields;
    for (size_t start = 0, end = 0; (end = out.find('\0', start)) != std::string::npos;
         start = end + 1)
        fields.push_back(wxString::FromUTF8(out.substr(start, end - start)));
    std::vector<std::pair<wxString, wxString>> messages;
    for (size_t at = 0; at + 1 < fields.size(); at += 2)
        messages.emplace_back(fields[at], fields[at + 1]);
    return messages;
}

} // namespace catalogtesting
