// Every text a user sees in a window and its menus, for the windowed tests of a language: the
// title, the labels of the controls, the items of choices and lists, the headers of grids and
// list controls, the pages of notebooks, tooltips, status texts and the menus with their help.
// The checks on them:
// - `EnglishTexts` tells the texts left in English: a text that is the English original of an
//   entry of the program's or the translation tool's catalogs whose German differs, or that
//   holds one of a few English words that no German text holds;
// - `mnemonicclashes` and `menumnemonicclashes` tell two controls of one window, two items of one
//   menu or two menu titles that share the letter after "&" (upper and lower case alike);
// - `germanwordings` tells the German texts that read wrong to a German player;
// - `keynamemismatches` tells the keys that the menus' help names otherwise than the menus;
// - `titlenamesitem` and `titlesmismatch` tell whether a window's title names it as the menu item
//   that opens it, in any language.
// A button that GTK draws as its own stock button (as the toolkit draws one of a standard id,
// Cancel, OK, ..., labelled with the toolkit's label of that id) shows GTK's label and letter
// ("_Abbrechen" for the toolkit's "Ab&brechen"): its label is read as GTK shows it.
#pragma once

#include <algorithm>
#include <cctype>
#include <dlfcn.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/ctrlsub.h>
#include <wx/dataview.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/tglbtn.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

#include "tests/shownmessage.h"

// A text as shown and where: the class of its window or "menu", and its label with "&".
struct ShownText {
    wxString where;
    wxString text;
};

namespace shownwindowtexts {

inline void add(std::vector<ShownText>& texts, const wxString& where, const wxString& text) {
    if (!text.empty())
        texts.push_back({where, text});
}

inline wxString classname(const wxWindow* window) {
    return window->GetClassInfo()->GetClassName();
}

// The label of a labelled control as the user sees it: a button that GTK draws as its own stock
// button shows GTK's label of it (a button without text, whose label is empty, shows none).
inline wxString shownlabel(wxWindow* window) {
    const wxString label = window->GetLabel();
    if (dynamic_cast<wxButton*>(window) && !label.empty() && !window->HasFlag(wxBU_NOTEXT))
        if (const wxString gtk = onscreen::stocklabel(window->GetHandle()); !gtk.empty())
            return gtk;
    return label;
}

// The texts of one window without its children.
inline void owntexts(wxWindow* window, std::vector<ShownText>& texts) {
    const wxString where = classname(window);
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
        add(texts, where + " title", top->GetTitle());
    else if (dynamic_cast<wxStaticTextBase*>(window) || dynamic_cast<wxAnyButton*>(window) ||
             dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window) ||
             dynamic_cast<wxStaticBox*>(window) || dynamic_cast<wxRadioBox*>(window))
        add(texts, where, shownlabel(window));
    if (const wxToolTip* tip = window->GetToolTip())
        add(texts, where + " tooltip", tip->GetTip());
    if (auto* radio = dynamic_cast<wxRadioBox*>(window)) {
        for (unsigned item = 0; item < radio->GetCount(); ++item) {
            add(texts, where, radio->GetString(item));
            add(texts, where + " tooltip",
                radio->GetItemToolTip(item) ? radio->GetItemToolTip(item)->GetTip() : wxString());
        }
    } else if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window)) {
        for (unsigned item = 0; item < items->GetCount(); ++item)
            add(texts, where, items->GetString(item));
    }
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
        for (size_t page = 0; page < book->GetPageCount(); ++page)
            add(texts, where, book->GetPageText(page));
    if (auto* grid = dynamic_cast<wxGrid*>(window)) {
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            add(texts, where, grid->GetColLabelValue(column));
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            add(texts, where, grid->GetRowLabelValue(row));
    }
    if (auto* list = dynamic_cast<wxListCtrl*>(window);
        list && list->InReportView() && !list->HasFlag(wxLC_NO_HEADER))
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem header;
            header.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, header);
            add(texts, where, header.GetText());
        }
    if (auto* view = dynamic_cast<wxDataViewCtrl*>(window))
        for (unsigned column = 0; column < view->GetColumnCount(); ++column)
            add(texts, where, view->GetColumn(column)->GetTitle());
    if (auto* status = dynamic_cast<wxStatusBar*>(window))
        for (int field = 0; field < status->GetFieldsCount(); ++field)
            add(texts, where, status->GetStatusText(field));
    if (auto* tools = dynamic_cast<wxToolBar*>(window))
        for (size_t tool = 0; tool < tools->GetToolsCount(); ++tool) {
            const wxToolBarToolBase* item = tools->GetToolByPos(static_cast<int>(tool));
            add(texts, where + " tooltip", item->GetShortHelp());
            add(texts, where + " help", item->GetLongHelp());
            add(texts, where, item->GetLabel());
        }
}

inline void menuitemtexts(const wxMenu* menu, std::vector<ShownText>& texts) {
    add(texts, "menu", menu->GetTitle());
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        add(texts, "menu", item->GetItemLabel());
        add(texts, "menu help", item->GetHelp());
        if (item->GetSubMenu())
            menuitemtexts(item->GetSubMenu(), texts);
    }
}

} // namespace shownwindowtexts

// The menu titles, items and their help of the menu bar.
inline std::vector<ShownText> menutexts(const wxMenuBar* bar) {
    std::vector<ShownText> texts;
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu) {
        shownwindowtexts::add(texts, "menu", bar->GetMenuLabel(menu));
        shownwindowtexts::menuitemtexts(bar->GetMenu(menu), texts);
    }
    return texts;
}

// The texts of the window and of everything in it, with its menu bar when it has one, the shown
// controls and every page of its notebooks.
inline std::vector<ShownText> windowtexts(wxWindow* window) {
    std::vector<ShownText> texts;
    shownwindowtexts::owntexts(window, texts);
    if (auto* frame = dynamic_cast<wxFrame*>(window); frame && frame->GetMenuBar()) {
        const std::vector<ShownText> menus = menutexts(frame->GetMenuBar());
        texts.insert(texts.end(), menus.begin(), menus.end());
    }
    const bool book = dynamic_cast<wxBookCtrlBase*>(window) != nullptr;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || (!book && !child->IsShown()))
            continue;
        const std::vector<ShownText> inner = windowtexts(child);
        texts.insert(texts.end(), inner.begin(), inner.end());
    }
    return texts;
}

namespace shownwindowtexts {

// The letter after the "&" of a label, in lower case, or "" for none.
inline wxString mnemonic(const wxString& label) {
    for (size_t at = 0; at + 1 < label.length(); ++at) {
        if (label[at] != '&')
            continue;
        if (label[at + 1] != '&')
            return wxString(label[at + 1]).Lower();
        ++at;
    }
    return "";
}

// The labels with a mnemonic of the window's own control, without its children.
inline std::vector<wxString> mnemoniclabels(wxWindow* window) {
    std::vector<wxString> labels;
    if (dynamic_cast<wxStaticTextBase*>(window) || dynamic_cast<wxAnyButton*>(window) ||
        dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window) ||
        dynamic_cast<wxStaticBox*>(window) || dynamic_cast<wxRadioBox*>(window))
        labels.push_back(shownlabel(window));
    if (auto* radio = dynamic_cast<wxRadioBox*>(window))
        for (unsigned item = 0; item < radio->GetCount(); ++item)
            if (radio->IsItemShown(item))
                labels.push_back(radio->GetString(item));
    labels.erase(std::remove_if(labels.begin(), labels.end(),
                                [](const wxString& label) { return mnemonic(label).empty(); }),
                 labels.end());
    return labels;
}

// The labels that Alt with a letter reaches together: those outside the notebooks, and with
// them those of one page at a time. Each group of labels reached together goes to `groups`.
inline void mnemonicgroups(wxWindow* window, std::vector<wxString> reached,
                           std::vector<std::vector<wxString>>& groups);

// Adds the labels of the window and its shown children to `reached`; the pages of its notebooks
// go to `books`.
inline void collectmnemonics(wxWindow* window, std::vector<wxString>& reached,
                             std::vector<wxWindow*>& books) {
    const std::vector<wxString> own = mnemoniclabels(window);
    reached.insert(reached.end(), own.begin(), own.end());
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
        for (size_t page = 0; page < book->GetPageCount(); ++page)
            books.push_back(book->GetPage(page));
        return;
    }
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel() && child->IsShown())
            collectmnemonics(child, reached, books);
}

inline void mnemonicgroups(wxWindow* window, std::vector<wxString> reached,
                           std::vector<std::vector<wxString>>& groups) {
    std::vector<wxWindow*> pages;
    collectmnemonics(window, reached, pages);
    if (pages.empty())
        groups.push_back(reached);
    for (wxWindow* page : pages)
        mnemonicgroups(page, reached, groups);
}

// "letter: label / label" for each letter that more than one of the labels has.
inline std::vector<wxString> clashes(const std::vector<wxString>& labels) {
    std::map<wxString, std::vector<wxString>> byLetter;
    for (const wxString& label : labels)
        if (const wxString letter = mnemonic(label); !letter.empty())
            byLetter[letter].push_back(label);
    std::vector<wxString> found;
    for (const auto& [letter, sharing] : byLetter) {
        if (sharing.size() < 2)
            continue;
        wxString line = letter + ":";
        for (const wxString& label : sharing)
            line << (line.EndsWith(":") ? " " : " / ") << label;
        found.push_back(line);
    }
    return found;
}

inline void menuclashes(const wxMenu* menu, const wxString& title, std::vector<wxString>& found) {
    std::vector<wxString> labels;
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator())
            labels.push_back(item->GetItemLabel().BeforeFirst('\t'));
    for (const wxString& clash : clashes(labels))
        found.push_back(wxMenuItem::GetLabelText(title) + " " + clash);
    for (const wxMenuItem* item : menu->GetMenuItems())
        if (item->GetSubMenu())
            menuclashes(item->GetSubMenu(), item->GetItemLabel(), found);
}

} // namespace shownwindowtexts

// The letters that two controls of the window reach together (outside the notebooks or on one
// page), each as "letter: label / label", every clash once.
inline std::vector<wxString> mnemonicclashes(wxWindow* window) {
    std::vector<std::vector<wxString>> groups;
    shownwindowtexts::mnemonicgroups(window, {}, groups);
    std::vector<wxString> found;
    for (const std::vector<wxString>& group : groups)
        for (const wxString& clash : shownwindowtexts::clashes(group))
            if (std::find(found.begin(), found.end(), clash) == found.end())
                found.push_back(clash);
    return found;
}

// The letters shared by two menu titles of the bar ("bar letter: title / title") or by two items
// of one menu ("Menu letter: item / item").
inline std::vector<wxString> menumnemonicclashes(const wxMenuBar* bar) {
    std::vector<wxString> titles;
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        titles.push_back(bar->GetMenuLabel(menu));
    std::vector<wxString> found;
    for (const wxString& clash : shownwindowtexts::clashes(titles))
        found.push_back("bar " + clash);
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        shownwindowtexts::menuclashes(bar->GetMenu(menu), titles[menu], found);
    return found;
}

// Tells which texts are left in English, by the English originals of the program's and the
// translation tool's catalogs whose German differs, and by a few English words that no German
// text holds. Texts and originals are compared without "&", the shortcut after a tab, a closing
// ":" or "...", spaces at the ends and doubled spaces; an original with format parts ("%s", "%d",
// ...) matches whatever stands in their places.
class EnglishTexts {
public:
    // The catalogs beside the test program, of the program's texts ("vrt") and of the translation
    // tool's ("lexaro"): the template written by the build ("locale/vrt.po") and the German
    // catalog ("de/vrt.po").
    EnglishTexts() {
        m_dataFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        for (const char* domain : {"vrt", "lexaro"})
            AddCatalogs(m_dataFolder, domain);
    }
    // Entries given by the test, "" for a text without translation.
    explicit EnglishTexts(const std::vector<std::pair<wxString, wxString>>& entries) {
        for (const auto& [original, translation] : entries)
            Add(original, translation);
    }

    // Texts that count as German although they are an original or hold an English word: names.
    void Allow(const wxString& text) { m_allowed.insert(Plain(text)); }

    // The reason the text counts as English ("" for none). The folder the program runs from is
    // no text of its own: where a text names a file there, the words of the folder are left out.
    wxString Why(const wxString& text) const {
        wxString plain = Plain(text);
        if (!m_dataFolder.empty())
            plain.Replace(m_dataFolder, "");
        if (plain.empty() || m_allowed.count(plain) || m_german.count(plain))
            return "";
        if (m_english.count(plain))
            return "original";
        for (const std::vector<wxString>& parts : m_formats)
            if (Matches(plain, parts))
                return "original " + Join(parts);
        for (const wxString& word : Words(plain))
            if (EnglishWords().count(word.Lower()))
                return "word \"" + word + "\"";
        return "";
    }

    // Each shown text that is English as "where: text (why)".
    std::vector<wxString> English(const std::vector<ShownText>& texts) const {
        std::vector<wxString> found;
        for (const ShownText& shown : texts)
            if (const wxString why = Why(shown.text); !why.empty())
                found.push_back(shown.where + ": " + shown.text + " (" + why + ")");
        return found;
    }

    // The text as compared: without mnemonics, shortcut, closing ":" or "..." and extra spaces.
    static wxString Plain(const wxString& text) {
        wxString plain = wxControl::RemoveMnemonics(text.BeforeFirst('\t'));
        wxString single;
        bool space = false;
        for (const wxUniChar c : plain) {
            const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (blank && !space)
                single += ' ';
            else if (!blank)
                single += c;
            space = blank;
        }
        single.Trim(true).Trim(false);
        for (bool stripped = true; stripped;) {
            stripped = single.EndsWith(":", &single) || single.EndsWith("...", &single) ||
                       single.EndsWith(wxString::FromUTF8("…"), &single);
            single.Trim(true);
        }
        return single;
    }

private:
    std::set<wxString> m_english;
    std::set<wxString> m_german;
    std::vector<std::vector<wxString>> m_formats;
    std::set<wxString> m_allowed;
    wxString m_dataFolder;

    // English words that are no German words, matched as whole words in any case.
    static const std::set<wxString>& EnglishWords() {
        static const std::set<wxString> words{
            "the",         "and",        "of",         "with",   "from",     "for",
            "this",        "that",       "lines",      "line",   "match",    "matches",
            "tip",         "tips",       "cancel",     "close",  "help",     "apply",
            "file",        "edit",       "view",       "window", "settings", "options",
            "delete",      "remove",     "save",       "print",  "yes",      "calculate",
            "calculation", "conditions", "results",    "odds",   "chances",  "favourites",
            "outsiders",   "round",      "rounds",     "ticket", "tickets",  "none",
            "all",         "should",     "please",     "select", "default",  "show",
            "reset",       "decimate",   "statistics", "equals", "charts",   "correct",
            "each",        "which",      "your",       "you",    "home",     "end",
            "pgdn",        "pgup",       "encryption", "or"};
        return words;
    }

    void AddCatalogs(const wxString& data, const wxString& domain) {
        const std::map<wxString, wxString> german = ReadCatalog(data + "/de/" + domain + ".po");
        std::map<wxString, wxString> originals = ReadCatalog(data + "/locale/" + domain + ".po");
        for (auto& [original, translation] : originals) {
            const auto found = german.find(original);
            translation = found == german.end() ? wxString() : found->second;
        }
        for (const auto& [original, translation] : german)
            originals.emplace(original, translation);
        for (const auto& [original, translation] : originals)
            Add(original, translation);
    }

    void Add(const wxString& original, const wxString& translation) {
        const wxString plain = Plain(original);
        const wxString german = Plain(translation);
        if (!german.empty())
            m_german.insert(german);
        if (plain.empty() || german == plain)
            return;
        const std::vector<wxString> parts = FormatParts(plain);
        if (parts.size() == 1)
            m_english.insert(plain);
        else if (Letters(parts) >= 3)
            m_formats.push_back(parts);
    }

    // The literal parts of a format between its format specifications ("%s", "%3d", "%.2f",
    // "%1$s", ...), "%%" taken as "%".
    static std::vector<wxString> FormatParts(const wxString& format) {
        std::vector<wxString> parts(1);
        for (size_t at = 0; at < format.length(); ++at) {
            if (format[at] != '%' || at + 1 == format.length()) {
                parts.back() += format[at];
                continue;
            }
            if (format[at + 1] == '%') {
                parts.back() += '%';
                ++at;
                continue;
            }
            size_t end = at + 1;
            while (end < format.length() &&
                   wxString("0123456789$.-+ #'hlLqjzt").Find(format[end]) != wxNOT_FOUND)
                ++end;
            if (end < format.length() &&
                wxString("diouxXeEfFgGcsp").Find(format[end]) != wxNOT_FOUND) {
                parts.emplace_back();
                at = end;
            } else {
                parts.back() += format[at];
            }
        }
        return parts;
    }

    static size_t Letters(const std::vector<wxString>& parts) {
        size_t letters = 0;
        for (const wxString& part : parts)
            for (const wxUniChar c : part)
                letters += wxIsalpha(c) ? 1 : 0;
        return letters;
    }

    static wxString Join(const std::vector<wxString>& parts) {
        wxString joined;
        for (size_t part = 0; part < parts.size(); ++part)
            joined << (part ? "%" : "") << parts[part];
        return joined;
    }

    // Whether the text is the format with something in place of each conversion such as %s.
    static bool Matches(const wxString& text, const std::vector<wxString>& parts) {
        if (!text.StartsWith(parts.front()) || !text.EndsWith(parts.back()) ||
            text.length() < parts.front().length() + parts.back().length())
            return false;
        size_t at = parts.front().length();
        const size_t end = text.length() - parts.back().length();
        for (size_t part = 1; part + 1 < parts.size(); ++part) {
            const size_t found = text.find(parts[part], at);
            if (found == wxString::npos || found + parts[part].length() > end)
                return false;
            at = found + parts[part].length();
        }
        return true;
    }

    static std::vector<wxString> Words(const wxString& text) {
        std::vector<wxString> words(1);
        for (const wxUniChar c : text) {
            if (wxIsalpha(c) || c.GetValue() > 127)
                words.back() += c;
            else if (!words.back().empty())
                words.emplace_back();
        }
        return words;
    }

public:
    // The entries of a PO file, each original with its (first) translation.
    static std::map<wxString, wxString> ReadCatalog(const wxString& path) {
        std::map<wxString, wxString> entries;
        wxString text;
        if (!wxFFile(path).ReadAll(&text, wxConvUTF8))
            return entries;
        wxString original;
        wxString translation;
        wxString* field = nullptr;
        const auto finish = [&] {
            if (!original.empty())
                entries.emplace(original, translation);
            original.clear();
            translation.clear();
            field = nullptr;
        };
        for (const wxString& raw : wxSplit(text, '\n', 0)) {
            const wxString line = wxString(raw).Trim(true);
            if (line.StartsWith("msgid \"")) {
                finish();
                field = &original;
            } else if (line.StartsWith("msgid_plural ")) {
                field = nullptr;
            } else if (line.StartsWith("msgstr \"") || line.StartsWith("msgstr[0] \"")) {
                field = &translation;
            } else if (line.StartsWith("msgstr[")) {
                field = nullptr;
            } else if (!line.StartsWith("\"")) {
                if (line.empty())
                    finish();
                continue;
            }
            if (field)
                *field += Unquote(line.AfterFirst('"').BeforeLast('"'));
        }
        finish();
        return entries;
    }

private:
    static wxString Unquote(const wxString& quoted) {
        wxString text;
        for (size_t at = 0; at < quoted.length(); ++at) {
            if (quoted[at] != '\\' || at + 1 == quoted.length()) {
                text += quoted[at];
                continue;
            }
            const wxUniChar next = quoted[++at];
            text += next == 'n' ? wxUniChar('\n') : next == 't' ? wxUniChar('\t') : next;
        }
        return text;
    }
};

namespace shownwindowtexts {

// Every item of the menu and its submenus that gives a command, with the title of its menu.
inline void commanditems(const wxMenu* menu, const wxString& title,
                         std::vector<std::pair<wxString, const wxMenuItem*>>& items) {
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->GetSubMenu())
            commanditems(item->GetSubMenu(), wxMenuItem::GetLabelText(item->GetItemLabel()), items);
        else if (!item->IsSeparator())
            items.emplace_back(title, item);
    }
}

} // namespace shownwindowtexts

// The labels that items of different commands share in the bar's menus, so that the user cannot
// tell them apart by name ("Einstellungen" for the preferences and for the catalog's settings),
// each as "label: Menu / Menu". Labels are compared as `EnglishTexts::Plain` compares them.
inline std::vector<wxString> menulabelclashes(const wxMenuBar* bar) {
    std::vector<std::pair<wxString, const wxMenuItem*>> items;
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
        shownwindowtexts::commanditems(bar->GetMenu(menu),
                                       wxMenuItem::GetLabelText(bar->GetMenuLabel(menu)), items);
    std::map<wxString, std::vector<std::pair<wxString, int>>> byLabel;
    for (const auto& [title, item] : items) {
        const wxString label = EnglishTexts::Plain(item->GetItemLabel());
        auto& sharing = byLabel[label];
        const bool same = std::any_of(sharing.begin(), sharing.end(), [&](const auto& other) {
            return other.second == item->GetId();
        });
        if (!label.empty() && !same)
            sharing.emplace_back(title, item->GetId());
    }
    std::vector<wxString> found;
    for (const auto& [label, sharing] : byLabel) {
        if (sharing.size() < 2)
            continue;
        wxString line = label + ":";
        for (const auto& [title, id] : sharing)
            line << (line.EndsWith(":") ? " " : " / ") << title;
        found.push_back(line);
    }
    return found;
}

// Why the shown text reads wrong to a German player, "" when it reads right: the wordings that the
// glossary of the German catalogs rules out, a button's label that begins in lower case and a
// title (where it is shown says "title") that ends in "...", as the item that opens its window.
inline wxString germanwording(const ShownText& shown) {
    struct Rule {
        std::wregex pattern;
        const wchar_t* why;
    };
    static const std::vector<Rule> rules = [] {
        const std::pair<const wchar_t*, const wchar_t*> wordings[] = {
            {L"\\b(ge)?[Ss]icher[nt]\\b", L"save is \"Speichern\", as in the file dialogs"},
            {L"\\b(Text|Format)-Datei", L"a kind of file is one word with \"Datei\""},
            {L"unlesbar", L"a wrong entry is \"ungültig\""},
            {L"doppelte[n]? Tipps", L"reads as a Doppeltipp: duplicates are \"doppelte Reihen\""},
            {L"k\\.A\\.|A\\.%", L"not available is \"k. A.\""},
            {L"^(hoch|runter)$", L"directions are \"nach oben\" and \"nach unten\""},
            {L"^Zoomen$", L"the window's size is toggled: \"Größe umschalten\""},
            {L"! [a-zäöüß]", L"a sentence after \"!\" begins with a capital"},
            {L"^Int\\.$|['„]Int\\.['“]", L"an interim result is \"Zw.\""},
            {L"^Quoten \\S+$", L"a column holds one \"Quote\""},
            {L"^Pool$", L"a pooled match is \"gepoolt\", beside \"fest\""},
            {L"^Pellaro [A-ZÄÖÜ]\\w*-", L"a compound with the program's name is hyphenated"},
            {L"\\b(?!(Schritt|Stück|Tag|Wort|Zeile|Reihe|Spiel|Byte) )(\\w+) für \\2\\b",
             L"the same word on both sides of \"für\" stutters (but \"Schritt für Schritt\", "
             L"\"Byte für Byte\")"},
            {L"\\bnicht ein(e[mnrs]?)? ([a-zäöüß]+ )*[A-ZÄÖÜ]",
             L"a noun is negated with \"kein\": \"keine Textdatei\""},
            {L"['„]Gleiche[nr]?['“]|\\bGleiche[nr]\\b(?! [A-ZÄÖÜ])",
             L"the equal tips of two lines are \"gleiche Tipps\", not 'Gleichen' or \"Gleicher\""},
            {L"charakterisiert", L"a value \"steht für\" what it means"},
            {L"Änderungen nach ", L"changes are saved \"an\" a file, not \"nach\""},
            {L"nächste Dokumentebene", L"up in the help's contents is \"eine Ebene höher\""},
            {L"^(Abwärts|Aufwärts) verschieben$",
             L"a move is \"nach oben verschieben\" or \"nach unten verschieben\""},
            {L"^Kann nicht ", L"a sentence without its subject: \"Rückgängig nicht möglich\""},
            {L"\\bFont\\b", L"a font is a \"Schrift\""},
            {L"Browser|Hilfefenster",
             L"the help's window is the \"Hilfe-Fenster\", as the title of its options names it, "
             L"no browser"},
            {L"\\([^)]*$", L"a bracket that opens closes"},
            {L"Alt\\+Strg\\+|Strg\\+Umschalt\\+",
             L"the menus write a shortcut's keys in the order \"Umschalt+Strg+Alt+\""},
            {L"Pfeiltaste (rechts|links|oben|unten)|\\+Pfeil",
             L"an arrow key is \"Pfeil rechts\", in a shortcut as the menus name it: "
             L"\"Strg+Alt+Rechts\""},
            {L"[,:] Benötigte Zeit", L"the time spent goes on in lower case: \"benötigte Zeit\""},
            {L"PDF-(Datei|Dokument)|PDF-Optionen|\\bPDF\\b(?!-)",
             L"the PDF is the \"PDF-Bericht\", its settings the \"PDF-Einstellungen\""},
            {L"^Tippschein \\(\\*\\.vrt\\)$",
             L"a document holds many tickets: \"Pellaro-Dokument (*.vrt)\""},
            {L"\\d %|%[di] %%", L"a percentage is written as the windows show it: \"22,9%\""},
            {L"[^\\s+]\\+\\+\\+$", L"a word with the marks \"+++\" stuck to it"},
            {L"Textdatei (Windows|Unix|Mac)\\b",
             L"a text file's line ends come first: \"Windows-Textdatei\""},
            {L"(^|[^\\w])'[^']*'(?!\\w)|\"(?!-)[^\"]*\"",
             L"German quotes with „…“ (but a command line's \"-f=xxx\")"},
            {L"\\b\\d{4}-\\d\\d-\\d\\d\\b|JJJJ-MM-TT",
             L"a date is written as German writes it: \"17.12.2026\""},
            {L"\\dmm\\b|in Millimeter\\b",
             L"a unit stands apart from its number, \"2,00 mm\", and lengths are \"in "
             L"Millimetern\""},
            {L"(^|[\\s(„])\\d{4,}(?=[\\s,.)!?:“]|$)",
             L"a number of four digits or more groups its thousands, as the windows write it: "
             L"\"1.000\""},
            {L"\\S+-(, \\S+-)* und \\S+tipp\\b",
             L"the kinds of tips of a list are plural: \"Favoriten-, Neutral- und "
             L"Außenseitertipps\""},
            {L"\\.vrt (Start|Ende) der",
             L"a document's log line names it with a colon: \"example.vrt: Start der "
             L"Berechnung\""},
            {L"^Ausrichtung$",
             L"two things are aligned: the page (\"Seitenausrichtung\") and the ticket in the "
             L"printer (\"Lage im Einzug\")"},
            {L"Pellaro-Datei",
             L"a document of the program is a \"Pellaro-Dokument\", as its file type"},
            {L"Eingabe für \\W?Reihen\\W", L"a field is named by its label: \"Anzahl der Reihen\""},
            {L"vorwärts zur zuvor",
             L"forward goes to the page that going back left: \"geht wieder vorwärts\""},
            {L"Hauptseite",
             L"the main window is the \"Hauptfenster\", as the View page and the help name it"},
            {L"^Pellaro (Fehler|Warnung|Information)$",
             L"a box is titled as the program's own boxes: \"Fehler\""},
            {L"\\+„[,.]“",
             L"the comma and the full stop keys are \"Komma\" and \"Punkt\": \"Strg+Komma\""},
            {L"\\b(File|Formatfile)[Nn]ame\\b", L"a sample file's name is German: \"Dateiname\""},
            {L"\\w: benötigte Zeit",
             L"one colon to a line: \"Letzte Berechnung, benötigte Zeit: 0:00:14,31\""},
        };
        std::vector<Rule> compiled;
        for (const auto& [pattern, why] : wordings)
            compiled.push_back({std::wregex(pattern), why});
        return compiled;
    }();
    // A message box is about 55 characters wide: a line a little wider wraps and leaves its last
    // word alone on a line of its own.
    static const std::wregex wrapped(L"^.{50,70} (und|oder)$");
    for (const wxString& line : wxSplit(shown.text, '\n', 0))
        if (std::regex_search(line.ToStdWstring(), wrapped))
            return "a line a little wider than a message box leaves its \"und\" alone";
    const wxString plain = EnglishTexts::Plain(shown.text);
    const std::wstring text = plain.ToStdWstring();
    for (const Rule& rule : rules)
        if (std::regex_search(text, rule.pattern))
            return rule.why;
    static const std::wregex lowerCase(L"^(\\* )?[a-zäöüß]");
    if (shown.where == "wxButton" && std::regex_search(text, lowerCase))
        return "a button's label begins with a capital";
    const wxString title = wxString(shown.text).Trim();
    if ((shown.where == "title" || shown.where.EndsWith(" title")) &&
        (title.EndsWith("...") || title.EndsWith(wxString::FromUTF8("…"))))
        return "a window's title names it without the \"...\" of the item that opens it";
    return "";
}

// Each text that reads wrong to a German player as "where: text (why)".
inline std::vector<wxString> germanwordings(const std::vector<ShownText>& texts) {
    std::vector<wxString> found;
    for (const ShownText& shown : texts)
        if (const wxString why = germanwording(shown); !why.empty())
            found.push_back(shown.where + ": " + shown.text + " (" + why + ")");
    return found;
}

// GTK's name of a key in the menus' shortcuts ("Bild ab" for "Page_Down" in German), from GTK's
// own lookup found at run time as for `onscreen::stocklabel`; "" when GTK has none.
inline wxString gtkkeylabel(const char* keyName) {
    using FromName = unsigned (*)(const char*);
    using Label = char* (*)(unsigned, int);
    using Free = void (*)(void*);
    static const auto fromName =
        reinterpret_cast<FromName>(dlsym(RTLD_DEFAULT, "gdk_keyval_from_name"));
    static const auto label =
        reinterpret_cast<Label>(dlsym(RTLD_DEFAULT, "gtk_accelerator_get_label"));
    static const auto release = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
    if (!fromName || !label || !release)
        return "";
    char* shown = label(fromName(keyName), 0);
    const wxString name = wxString::FromUTF8(shown);
    release(shown);
    return name;
}

// The toolkit catalog's name of a key (the system's "wxstd-3.2" or the "wxstd" beside the
// program), null where it has none.
inline const wxString* toolkitkeyname(const wxTranslations& translations, const char* key) {
    for (const char* domain :
         {"wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION), "wxstd"})
        if (const wxString* name = translations.GetTranslatedString(key, domain, "keyboard key"))
            return name;
    return nullptr;
}

// The keys that a menu item's help names, in the parentheses that end it ("(Strg+Bild ab, Ende)"),
// by the toolkit catalog's name where GTK's menus show the key by another name: the help of
// "Nächster Tippschein" would name "Bild↓" beside the menu's "Bild ab". Each as "menu help: text
// ("toolkit's name" for the menus' "GTK's name")".
inline std::vector<wxString> keynamemismatches(const std::vector<ShownText>& texts) {
    // The toolkit's English name of each key the help names, and GTK's name of the key.
    static const std::pair<const char*, const char*> keys[] = {
        {"PgDn", "Page_Down"}, {"PgUp", "Page_Up"}, {"Home", "Home"}, {"End", "End"},
        {"Delete", "Delete"},  {"Del", "Delete"},   {"Left", "Left"}, {"Right", "Right"},
        {"Up", "Up"},          {"Down", "Down"}};
    const wxTranslations* translations = wxTranslations::Get();
    std::vector<wxString> found;
    for (const ShownText& shown : texts) {
        if (shown.where != "menu help" || !shown.text.EndsWith(")") || !translations)
            continue;
        const wxString named = shown.text.AfterLast('(').BeforeLast(')');
        for (const wxString& key : wxSplit(named, ',', 0)) {
            const wxString name = key.AfterLast('+').Trim(false);
            for (const auto& [english, gtk] : keys) {
                const wxString* toolkit = toolkitkeyname(*translations, english);
                const wxString menus = gtkkeylabel(gtk);
                if (toolkit && name == *toolkit && !menus.empty() && menus != *toolkit)
                    found.push_back(shown.where + ": " + shown.text + " (\"" + name +
                                    "\" for the menus' \"" + menus + "\")");
            }
        }
    }
    return found;
}

namespace shownmenukeys {

// GTK's record of a menu item's key, and its lists.
struct GtkKey {
    unsigned key;
    unsigned modifiers;
    unsigned flags : 16;
};
struct GtkList {
    void* data;
    GtkList* next;
    GtkList* previous;
};

inline int isclosure(GtkKey*, void* closure, void* wanted) {
    return closure == wanted ? 1 : 0;
}

} // namespace shownmenukeys

// The key that the menu shows beside the item, as the user reads it there ("Strg+N", "Bild ab");
// empty for none. The toolkit hands the item's key to GTK as a key of the item's menu, and GTK
// names it in the language gettext speaks.
inline wxString shownkey(const wxMenuItem& item) {
    using shownmenukeys::GtkKey;
    using shownmenukeys::GtkList;
    using Find = GtkKey*(void*, int (*)(GtkKey*, void*, void*), void*);
    static const auto closures = onscreen::gtk<GtkList*(void*)>("gtk_widget_list_accel_closures");
    static const auto find = onscreen::gtk<Find>("gtk_accel_group_find");
    static const auto name = onscreen::gtk<char*(unsigned, unsigned)>("gtk_accelerator_get_label");
    static const auto freetext = onscreen::gtk<void(void*)>("g_free");
    static const auto freelist = onscreen::gtk<void(GtkList*)>("g_list_free");
    constexpr unsigned visible = 1;
    GtkList* list = closures(item.GetMenuItem());
    wxString shown;
    for (const GtkList* at = list; at && shown.empty(); at = at->next)
        if (const GtkKey* key = find(item.GetMenu()->m_accel, shownmenukeys::isclosure, at->data);
            key && (key->flags & visible) != 0) {
            char* text = name(key->key, key->modifiers);
            shown = wxString::FromUTF8(text);
            freetext(text);
        }
    freelist(list);
    return shown;
}

// The text in lower case, its Latin-1 capitals ("Ö") included, whatever the C library's locale.
inline wxString lowercase(const wxString& text) {
    wxString lower;
    for (const wxUniChar c : text) {
        const auto code = c.GetValue();
        const bool capital =
            (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
        lower += capital ? wxUniChar(code + 0x20) : c;
    }
    return lower;
}

// Whether the title names a window as the menu item that opens it: the title, without a
// document's name before ": " and without the "+++" around the title of a window of default
// values, holds the item's label without "&", shortcut and closing "...", in any case ("Datei
// öffnen" for "Öffnen"); the window of a command may instead begin with the name of its action
// ("Decimation" for "Decimate", "Dezimierung" for "Dezimieren").
inline bool titlenamesitem(const wxString& title, const wxString& item) {
    wxString name = EnglishTexts::Plain(title);
    if (name.StartsWith("+++ ", &name))
        name.EndsWith(" +++", &name);
    else if (name.Contains(": "))
        name = name.AfterLast(':').Trim(false);
    const wxString label = EnglishTexts::Plain(item);
    if (label.empty() || lowercase(name).Contains(lowercase(label)))
        return true;
    const wxString verb = label.BeforeFirst(' ');
    wxString stem;
    return (verb.EndsWith("en", &stem) || verb.EndsWith("e", &stem)) && stem.length() >= 5 &&
           name.StartsWith(stem);
}

// "title" (or "title / title" for all the windows that the item opens) "opens from" the item,
// when none of the titles names the window as the item does; "" when one of them does.
inline wxString titlesmismatch(const std::vector<wxString>& titles, const wxString& item) {
    wxString shown;
    for (const wxString& title : titles) {
        if (titlenamesitem(title, item))
            return "";
        shown << (shown.empty() ? "\"" : " / \"") << EnglishTexts::Plain(title) << "\"";
    }
    return (shown.empty() ? wxString("nothing") : shown) + " opens from \"" +
           EnglishTexts::Plain(item) + "\"";
}
