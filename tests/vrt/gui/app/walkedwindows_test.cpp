// The control walks reach every window: each top-level window and dialog found in the sources of
// the program and of its translation tool is given to a walk, or named with the reason why no walk
// shows it (walkedwindows.h). A window is a class derived, through the sources' classes, from one
// of the toolkit's frames or dialogs, or a dialog or frame of the tool's resources.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/vrt/gui/app/walkedwindows.h"

namespace {

namespace fs = std::filesystem;

using Bases = std::map<std::string, std::vector<std::string>>;

// A file that cannot be opened gives an empty text, not an error, so callers notice it only by
// what they then fail to find.
std::string filetext(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The code without its comments, which may speak of classes; texts in quotes stay.
std::string withoutcomments(const std::string& code) {
    // One pass copies what is kept. Each branch leaves `at` on the last character it used up,
    // because the loop's own step then moves past it.
    std::string text;
    text.reserve(code.size());
    for (size_t at = 0; at < code.size(); ++at) {
        if (code.compare(at, 2, "//") == 0) {
            const size_t line = code.find('\n', at);
            if (line == std::string::npos)
                break;
            // Steps back by one so that the line break itself is copied next: it keeps the words
            // of the two lines apart.
            at = line - 1;
        } else if (code.compare(at, 2, "/*") == 0) {
            const size_t close = code.find("*/", at + 2);
            if (close == std::string::npos)
                break;
            at = close + 1;
            text += ' ';
        } else if (code[at] == '"' || code[at] == '\'') {
            // Quoted texts are copied as a unit so that a `//` inside one, as in a web address,
            // does not start a comment. The end of the line ends the text too, so a lone
            // apostrophe, as in 1'000, affects no more than its own line.
            const char quote = code[at];
            text += code[at];
            for (++at; at < code.size() && code[at] != quote && code[at] != '\n'; ++at) {
                text += code[at];
                // A backslash takes the next character with it: an escaped quote does not end the
                // text.
                if (code[at] == '\\' && at + 1 < code.size())
                    text += code[++at];
            }
            if (at < code.size())
                text += code[at];
        } else {
            text += code[at];
        }
    }
    return text;
}

// The name a base is known by: no access, no namespace, no template arguments.
std::string basename(std::string base) {
    // Cutting at the first `<` comes first, so that a class named only as a template argument does
    // not count as a base: ` public std::vector<wxDialog*>` gives `vector`.
    base = base.substr(0, base.find('<'));
    const size_t end = base.find_last_not_of(" \t\n");
    if (end == std::string::npos)
        return {};
    const size_t start = base.find_last_of(" \t\n:", end);
    // For ` public wxFrame`, end is 14 and start is 7, which gives the 7 characters from 8 on.
    // Without a separator start is npos, and the unsigned subtraction wraps to end + 1, the whole
    // length: `wxFrame` has end 6 and gives 7.
    return base.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold for characters outside ASCII.
bool wordchar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The class whose name follows the keyword at `at`, with the text of its bases; nothing for a
// declaration without bases or without a body.
std::optional<std::pair<std::string, std::string>> declaration(const std::string& text, size_t at) {
    size_t next = text.find_first_not_of(" \t\n", at);
    size_t end = next;
    while (end < text.size() && wordchar(text[end]))
        ++end;
    // If only blanks follow, next and end are both npos and the loop above did not run; if no name
    // follows, as in `class {`, they are equal.
    if (next == std::string::npos || end == next)
        return std::nullopt;
    const std::string name = text.substr(next, end - next);
    next = text.find_first_not_of(" \t\n", end);
    if (next != std::string::npos && text.compare(next, 5, "final") == 0)
        next = text.find_first_not_of(" \t\n", next + 5);
    // A single colon opens the list of bases, while `::` belongs to a qualified name. A template
    // parameter such as `class T>` ends here as well.
    if (next == std::string::npos || text[next] != ':' || text.compare(next, 2, "::") == 0)
        return std::nullopt;
    // Whichever comes first decides: a brace opens the body, a semicolon means there is none. The
    // text between the colon and the brace is returned unsplit.
    const size_t body = text.find_first_of("{;", next);
    if (body == std::string::npos || text[body] != '{')
        return std::nullopt;
    return std::pair{name, text.substr(next + 1, body - next - 1)};
}

// Each class that the code declares with bases, with the names of its bases.
void collectbases(const std::string& code, Bases& bases) {
    const std::string text = withoutcomments(code);
    for (const std::string keyword : {"class", "struct"})
        for (size_t at = text.find(keyword); at != std::string::npos;
             at = text.find(keyword, at + 1)) {
            const size_t after = at + keyword.size();
            // The keyword must be a whole word: `subclass` and `classes` are passed over.
            if ((at > 0 && wordchar(text[at - 1])) || after >= text.size() || wordchar(text[after]))
                continue;
            const auto found = declaration(text, after);
            if (!found)
                continue;
            // Classes are known by their bare names, so two of the same name in different files or
            // namespaces share one entry, and their bases add up.
            std::vector<std::string>& names = bases[found->first];
            std::stringstream list(found->second);
            for (std::string base; std::getline(list, base, ',');)
                names.push_back(basename(base));
        }
}

// The toolkit's top-level windows: its frames, dialogs and popups.
bool toolkitwindow(const std::string& name) {
    // The whole name must match, with anything between `wx` and the ending: wxHtmlHelpFrame is a
    // window, wxScrolledWindow is not. The two literals join into one pattern.
    static const std::regex window(
        R"(wx\w*(Frame|Dialog|TopLevelWindow|PopupWindow|PopupTransientWindow|Wizard|)"
        R"(SplashScreen))");
    return std::regex_match(name, window);
}

// Climbs from a class through its bases until one is a toolkit window; one such branch is enough.
// A name without an entry ends its branch. The depth limit ends a circle, which bare names can
// form: `a::Frame : b::Frame` is recorded as Frame derived from Frame.
bool toplevel(const std::string& name, const Bases& bases, int depth = 0) {
    const auto found = bases.find(name);
    if (found == bases.end() || depth > 20)
        return false;
    for (const std::string& base : found->second)
        if (toolkitwindow(base) || toplevel(base, bases, depth + 1))
            return true;
    return false;
}

std::set<std::string> windowclasses(const Bases& bases) {
    std::set<std::string> windows;
    for (const auto& [name, of] : bases)
        if (toplevel(name, bases))
            windows.insert(name);
    return windows;
}

// The dialogs and frames of a resource file, by their names.
void collectresources(const std::string& xrc, std::set<std::string>& windows) {
    // The delimiter `re` is needed because the pattern itself contains `)"`, which would end a
    // plain raw string. The name must directly follow the class in the tag.
    static const std::regex object(R"re(<object\s+class="wx(?:Dialog|Frame)"\s+name="(\w+)")re");
    for (std::sregex_iterator at(xrc.begin(), xrc.end(), object), end; at != end; ++at)
        windows.insert((*at)[1].str());
}

std::set<std::string> sourcewindows() {
    const fs::path root = PROJECT_SOURCE_DIR;
    Bases bases;
    std::set<std::string> windows;
    for (const char* folder : {"cmn", "vrt", "translation"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".h" || extension == ".cpp")
                collectbases(filetext(entry.path()), bases);
            else if (extension == ".xrc")
                collectresources(filetext(entry.path()), windows);
        }
    // Classes are judged only after all folders are read, since a base may be declared in a file
    // that comes later than the class derived from it.
    windows.merge(windowclasses(bases));
    return windows;
}

TEST(WalkedWindows, TheSearchFindsEveryKindOfWindowAndNothingElse) {
    Bases bases;
    // Framed is a window only through Frame, and its bases start on a second line. The commented
    // classes, the vector of dialogs and the declaration without a body must not be found.
    collectbases("class Frame : public wxFrame, public TranslatableFrame {};\n"
                 "class Framed final\n    : public Frame {};\n"
                 "struct Box : wxDialog {};\n"
                 "// class Commented : public wxDialog {\n"
                 "/* class Blocked : public wxFrame { */\n"
                 "class Popup : public wxPopupTransientWindow {};\n"
                 "class Preview : public wxPreviewFrame {};\n"
                 "class Progress : public wxProgressDialog {};\n"
                 "class Help : public wxHtmlHelpFrame {};\n"
                 "class Canvas : public wxScrolledWindow {};\n"
                 "class Panel : public wxPanel {};\n"
                 "class Holder : public std::vector<wxDialog*> {};\n"
                 "class wxDialog;\n",
                 bases);
    EXPECT_EQ(windowclasses(bases), (std::set<std::string>{"Box", "Frame", "Framed", "Help",
                                                           "Popup", "Preview", "Progress"}));
    std::set<std::string> resources;
    collectresources(R"(<object class="wxDialog" name="find_frame"> <object class="wxPanel" )"
                     R"(name="panel"> <object class="wxFrame" name="viewer">)",
                     resources);
    EXPECT_EQ(resources, (std::set<std::string>{"find_frame", "viewer"}));
}

TEST(WalkedWindows, EveryWindowOfTheSourcesIsWalkedOrNamedWithItsReason) {
    const std::set<std::string> found = sourcewindows();
    std::set<std::string> listed;
    for (const WalkedWindow& window : walkedwindows) {
        listed.insert(std::string(window.window));
        // Two bools that differ: exactly one of walk and reason is filled in, so an entry with
        // both fails like one with neither.
        EXPECT_NE(window.walk.empty(), window.notWalked.empty())
            << window.window << " needs either a walk or the reason why it has none";
    }
    for (const std::string& window : found)
        EXPECT_TRUE(listed.contains(window))
            << window << " is a window that no control walk is given (walkedwindows.h)";
    // The opposite direction: an entry whose class or resource was renamed or removed fails here.
    for (const std::string& window : listed)
        EXPECT_TRUE(found.contains(window)) << window << " is no window of the sources";
    // With an empty table and a search that finds nothing, both loops above would pass without
    // comparing anything.
    EXPECT_GT(found.size(), 50u);
}

TEST(WalkedWindows, EachWalkNamedIsACaseOfTheWalks) {
    const std::string walks =
        filetext(fs::path(PROJECT_SOURCE_DIR) / "tests/vrt/gui/app/controlwalk_test.cpp");
    for (const WalkedWindow& window : walkedwindows) {
        if (!window.walk.empty()) {
            // The closing bracket is part of the text sought, so that the mere beginning of a
            // case's name does not pass. If the file cannot be read, the text is empty and each
            // entry with a walk fails.
            EXPECT_NE(walks.find("TEST(ControlWalk, " + std::string(window.walk) + ")"),
                      std::string::npos)
                << window.window << " is given to " << window.walk << ", which is no walk";
        }
    }
}

} // namespace
