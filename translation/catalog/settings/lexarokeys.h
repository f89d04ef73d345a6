// The translation tool's configuration keys, all in the group "lexaro" of the program's
// configuration, each with the value it reads as while it is absent.
//
// Flags are read as numbers (non-zero is set) and written as booleans, stored as 1 or 0.
#pragma once

#include <wx/string.h>

class wxConfigBase;

// A key is a plain constant of pointers and a number, so the whole table below can be constexpr;
// the configuration is passed into each call and nothing is cached. A change written through one
// key is therefore seen by the next read from the same configuration.
struct LexaroKey {
    // Without a leading slash, so wxConfigBase resolves it against its current path. A write while
    // that path is "/lexaro" would land in "/lexaro/lexaro/...", which is why code that changes
    // the path must set it back to the root before using a key.
    const char* path;
    // The default of a flag or an integer key.
    long number;
    // The default of a text key.
    const char* text;

    wxString ReadText(const wxConfigBase& config) const;
    // The key as a number; a value that is no number reads as the default.
    long ReadNumber(const wxConfigBase& config) const;
    // A flag whose stored value is no number falls back to its default, so compileMo (default 1)
    // then reads as set and focusToText (default 0) as not set.
    bool ReadFlag(const wxConfigBase& config) const { return ReadNumber(config) != 0; }
    void WriteText(wxConfigBase& config, const wxString& value) const;
    void WriteNumber(wxConfigBase& config, long value) const;
    void WriteFlag(wxConfigBase& config, bool value) const;
};

// The number is set to 0, so a text key read by mistake with ReadNumber or ReadFlag has 0 as its
// default. The pointers are kept, not copied: pass string literals.
constexpr LexaroKey textkey(const char* path, const char* fallback = "") {
    return {path, 0, fallback};
}
// Serves flags as well as integers; a flag takes 1 or 0 as its fallback.
constexpr LexaroKey numberkey(const char* path, long fallback) {
    return {path, fallback, ""};
}

// The version of the tool, written as "lexaro/version" at every start.
inline const wxString LEXARO_VERSION = "1.4.6";

namespace lexarokey {

// Its default is empty and so never equals LEXARO_VERSION, which makes the first start run through
// the whole of SetDefaultCfg.
inline constexpr LexaroKey version = textkey("lexaro/version");
inline constexpr LexaroKey translatorName = textkey("lexaro/translator_name");
inline constexpr LexaroKey translatorEmail = textkey("lexaro/translator_email");
// Empty while absent, which GetUILanguage treats like "default".
inline constexpr LexaroKey uiLanguage = textkey("lexaro/ui_language");
inline constexpr LexaroKey compileMo = numberkey("lexaro/compile_mo", 1);
inline constexpr LexaroKey showSummary = numberkey("lexaro/show_summary", 1);
inline constexpr LexaroKey managerStartup = numberkey("lexaro/manager_startup", 0);
// Loaded into the global g_focusToText whenever an editor window is set up, so it holds for all
// windows at once.
inline constexpr LexaroKey focusToText = numberkey("lexaro/focus_to_text", 0);
inline constexpr LexaroKey commentWindowEditable = numberkey("lexaro/comment_window_editable", 0);
inline constexpr LexaroKey extEditor = textkey("lexaro/ext_editor");
inline constexpr LexaroKey openEditorImmediately = numberkey("lexaro/open_editor_immediately", 0);
inline constexpr LexaroKey keepCrlf = numberkey("lexaro/keep_crlf", 1);
inline constexpr LexaroKey crlfFormat = textkey("lexaro/crlf_format", "unix");
inline constexpr LexaroKey customFontListUse = numberkey("lexaro/custom_font_list_use", 0);
inline constexpr LexaroKey customFontListName = textkey("lexaro/custom_font_list_name");
inline constexpr LexaroKey customFontTextUse = numberkey("lexaro/custom_font_text_use", 0);
inline constexpr LexaroKey customFontTextName = textkey("lexaro/custom_font_text_name");
// One string with the names between colons and a colon at both ends; splitting it at every colon
// also yields empty items.
inline constexpr LexaroKey usedCharsets =
    textkey("lexaro/used_charsets",
            ":utf-8:iso-8859-1:iso-8859-2:iso-8859-3:iso-8859-4:iso-8859-5:iso-8859-6:iso-8859-7:"
            "iso-8859-8:iso-8859-9:iso-8859-10:iso-8859-11:iso-8859-12:iso-8859-13:iso-8859-14:"
            "iso-8859-15::koi8-r:windows-1250:windows-1251:windows-1252:windows-1253::windows-1254:"
            "windows-1255:windows-1256:windows-1257:");
// Holds a folder, whatever the name suggests: lastcatalogfolder tests it with wxDirExists.
inline constexpr LexaroKey lastFilePath = textkey("lexaro/last_file_path");

inline constexpr LexaroKey displayQuotes = numberkey("lexaro/display_quotes", 0);
inline constexpr LexaroKey displayLines = numberkey("lexaro/display_lines", 0);
inline constexpr LexaroKey displayCommentWin = numberkey("lexaro/display_comment_win", 1);
inline constexpr LexaroKey displayAutoCommentsWin =
    numberkey("lexaro/display_auto_comments_win", 0);
// Shared by the editor windows through the global g_shadedList.
inline constexpr LexaroKey shadedList = numberkey("lexaro/shaded_list", 1);
// -1 equals the toolkit's wxDefaultCoord, which stands for no position chosen.
inline constexpr LexaroKey frameX = numberkey("lexaro/frame_x", -1);
inline constexpr LexaroKey frameY = numberkey("lexaro/frame_y", -1);
// Width and height are those of the client area, without border and caption, as StoreState
// measures them.
inline constexpr LexaroKey frameW = numberkey("lexaro/frame_w", 780);
inline constexpr LexaroKey frameH = numberkey("lexaro/frame_h", 570);
// Kept apart from the four values above, which are not overwritten while the window is maximised
// and so still describe its normal place.
inline constexpr LexaroKey frameMaximized = numberkey("lexaro/frame_maximized", 0);
// The height of the list above the fields, in pixels. A negative value counts from the bottom:
// -200 in a splitter 500 high means 300.
inline constexpr LexaroKey splitter = numberkey("lexaro/splitter", 330);
// Negative, so it counts from the far edge in the way of wxSplitterWindow. It is written only
// while the pane is split, so hiding the comments does not lose the last position.
inline constexpr LexaroKey bottomSplitter = numberkey("lexaro/bottom_splitter", -200);

inline constexpr LexaroKey fileViewerX = numberkey("lexaro/fileviewer/frame_x", -1);
inline constexpr LexaroKey fileViewerY = numberkey("lexaro/fileviewer/frame_y", -1);
inline constexpr LexaroKey fileViewerW = numberkey("lexaro/fileviewer/frame_w", 600);
inline constexpr LexaroKey fileViewerH = numberkey("lexaro/fileviewer/frame_h", 400);

inline constexpr LexaroKey findPosX = numberkey("lexaro/find_pos_x", -1);
inline constexpr LexaroKey findPosY = numberkey("lexaro/find_pos_y", -1);
inline constexpr LexaroKey findInOrig = numberkey("lexaro/find_in_orig", 1);
inline constexpr LexaroKey findInTrans = numberkey("lexaro/find_in_trans", 1);
inline constexpr LexaroKey findInComments = numberkey("lexaro/find_in_comments", 1);
inline constexpr LexaroKey findInAutoComments = numberkey("lexaro/find_in_auto_comments", 1);
inline constexpr LexaroKey findCaseSensitive = numberkey("lexaro/find_case_sensitive", 0);
inline constexpr LexaroKey findFromFirst = numberkey("lexaro/find_from_first", 1);
inline constexpr LexaroKey wholeWords = numberkey("lexaro/whole_words", 0);

inline constexpr LexaroKey managerX = numberkey("lexaro/manager_x", -1);
inline constexpr LexaroKey managerY = numberkey("lexaro/manager_y", -1);
inline constexpr LexaroKey managerW = numberkey("lexaro/manager_w", 400);
inline constexpr LexaroKey managerH = numberkey("lexaro/manager_h", 300);
inline constexpr LexaroKey managerMaximized = numberkey("lexaro/manager_maximized", 0);
inline constexpr LexaroKey managerLastSelected = numberkey("lexaro/manager_last_selected", 0);
inline constexpr LexaroKey maxProjectNum = numberkey("lexaro/Manager/max_project_num", 0);

inline constexpr LexaroKey progressPosX = numberkey("lexaro/progress_pos_x", -1);
inline constexpr LexaroKey progressPosY = numberkey("lexaro/progress_pos_y", -1);
inline constexpr LexaroKey summaryPosX = numberkey("lexaro/summary_pos_x", -1);
inline constexpr LexaroKey summaryPosY = numberkey("lexaro/summary_pos_y", -1);
inline constexpr LexaroKey summaryPosW = numberkey("lexaro/summary_pos_w", -1);
inline constexpr LexaroKey summaryPosH = numberkey("lexaro/summary_pos_h", -1);

// The default is one of the two versions that the upgrade of the C/C++ command accepts; another
// default would leave configurations without this key on their old command.
inline constexpr LexaroKey parsersDefaultsVersion =
    textkey("lexaro/Parsers/DefaultsVersion", "1.2.x");
// The empty default lets SetDefaultCfg tell that no path is set. A path the user has cleared is
// filled in again when the tool's version changes.
inline constexpr LexaroKey tmDatabasePath = textkey("lexaro/TM/database_path");
inline constexpr LexaroKey tmSearchPaths = textkey("lexaro/TM/search_paths");

} // namespace lexarokey

// The folder of the catalog opened, saved or exported last ("lexaro/last_file_path") where it
// exists; else empty, so that a file chooser starts where it starts by itself instead of telling
// of a folder that is gone.
wxString lastcatalogfolder(const wxConfigBase& config);
