// Every top-level window and dialog of the program and of its translation tool, with the control
// walk that clicks its controls (a case of controlwalk_test.cpp), or the reason why no walk can:
// the classes derived from the toolkit's frames and dialogs, and the dialogs of the tool's
// resources, which a walked dialog of a resource's own carries as its name. walkedwindows_test.cpp
// finds them in the sources, so that a new window that no walk reaches fails there; each walk
// checks that it walked the windows given to it.
#pragma once

#include <string_view>

struct WalkedWindow {
    // The class, or the name of the resource.
    std::string_view window;
    // The case of the walks; empty for a window that no walk shows itself.
    std::string_view walk;
    std::string_view notWalked = {};
};

inline constexpr std::string_view baseOnly = "a base: the windows derived from it are walked";

inline constexpr WalkedWindow walkedwindows[] = {
    // The shell.
    {"CmnParentFrame", "", baseOnly},
    {"ToolFrame", "", baseOnly},
    {"NotebookToolFrame", "", baseOnly},
    {"GridFrame", "", baseOnly},
    {"LanguageChoiceDialog", "", baseOnly},
    {"AboutDialog", "MainFrameAndItsToolbar"},
    {"LogFrame", "MainFrameAndItsToolbar"},
    {"PasswordDialog", "MainFrameAndItsToolbar"},
    {"MyProgressDialog", "MainFrameAndItsToolbar"},
    {"DocChildFrame", "DocumentFrames"},
    {"PreviewFrame", "PrintPreviewAndFormatEditor"},
    {"MoreOptionsFrame", "SettingsWindows"},
    {"PdfDefaultsFrame", "SettingsWindows"},
    {"PdfFormatDialog", "SettingsWindows"},
    {"LanguageDialog", "SettingsWindows"},
    {"HelpLanguageDialog", "SettingsWindows"},
    {"HelpFrame", "SettingsWindows"},
    {"BoxChoiceDialog", "FormatEditorDialogs"},
    {"NumberEntryDialog", "FormatEditorDialogs"},
    // The calculator.
    {"DocumentToolFrame", "", baseOnly},
    {"DocumentGridFrame", "", baseOnly},
    {"SettingsFrame", "", baseOnly},
    {"MainFrame", "MainFrameAndItsToolbar"},
    {"ChampionExportDialog", "MainFrameAndItsToolbar"},
    {"ExtraMarksPrintDialog", "MainFrameAndItsToolbar"},
    {"OptionsFrame", "OptionWindows"},
    {"InputFrame", "DocumentWindows"},
    {"OverbettingFrame", "DocumentWindows"},
    {"PoolingFrame", "DocumentWindows"},
    {"StandardFilterFrame", "DocumentWindows"},
    {"ProfessionalFilterFrame", "DocumentWindows"},
    {"ConditionsFrame", "DocumentWindows"},
    {"CalculationFrame", "ResultWindows"},
    {"StatisticsFrame", "ResultWindows"},
    {"ChartsFrame", "ResultWindows"},
    {"PotentialFrame", "ResultWindows"},
    {"FormatEditorFrame", "PrintPreviewAndFormatEditor"},
    {"TicketNumbersDialog", "FormatEditorDialogs"},
    {"ExtraMarksDialog", "FormatEditorDialogs"},
    // The translation tool, its classes and the dialogs of its resources.
    {"LexaroFrame", "TranslationTool"},
    {"TranslationFrame", "TranslationTool"},
    {"ManagerFrame", "TranslationTool"},
    {"FindFrame", "TranslationTool"},
    {"find_frame", "TranslationTool"},
    {"FileViewer", "TranslationTool"},
    {"SettingsDialog", "TranslationTool"},
    {"settings", "TranslationTool"},
    {"PreferencesDialog", "TranslationTool"},
    {"preferences", "TranslationTool"},
    {"edit_parser", "TranslationTool"},
    {"CommentDialog", "TranslationTool"},
    {"comment_dlg", "TranslationTool"},
    {"ProjectDlg", "TranslationTool"},
    {"manager_prj_dlg", "TranslationTool"},
    {"TranslationPreferencesDialog", "TranslationTool"},
    {"preferences_translator", "TranslationTool"},
    {"ProgressDlg", "TranslationTool"},
    {"parser_progress", "TranslationTool"},
    {"MergeSummaryDialog", "TranslationTool"},
    {"summary", "TranslationTool"},
    {"summary_inclusion", "TranslationTool"},
    {"summary_translationframe", "TranslationTool"},
};
