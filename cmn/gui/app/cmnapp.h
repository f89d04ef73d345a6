// The framework's application object: start-up and shut-down, the configuration, the log,
// the window list and the main frame. The pools calculator's application object fills the
// hooks with what is particular to it.
#pragma once

#include <cstdint>
#include <memory>
#include <wx/app.h>

#include "cmn/core/cmncmdline.h"
#include "cmn/core/cmnconfig.h"
#include "cmn/core/cmnkeymap.h"
#include "cmn/core/pdfformat.h"
#include "cmn/lang/cmnlang.h"
#include "cmn/lang/languages.h"
#include "cmn/pdf/charreplace.h"

class wxConfigBase;
class wxDocManager;
class wxDocument;
class wxView;
class wxFrame;
class wxMenu;
class wxKeyEvent;
class CmnDocManager;
class ClipboardWatch;
class CmnParentFrame;
class LogWindow;
class MessageBoxLabels;
class WindowMenuManager;
class HelpController;
class TranslationTool;

// The translation window's File menu: the first translatable languages' catalogs, then, when there
// are more, the item that offers all of them.
constexpr int ID_FIRST_TRANSLATION_FILE = 22004;
constexpr size_t MAX_TRANSLATION_FILE_ITEMS = 5;
constexpr int ID_MORE_TRANSLATIONS = 22009;

// Set as the very first step of the application's final clean-up. From then on the windows
// count as being deleted: they hear no destroy, size or scroll-bar events (CmnApp::FilterEvent),
// and the window list ignores the frames that go.
extern bool g_AppIsClosingDown;

class CmnApp : public wxApp {
public:
    CmnApp();
    ~CmnApp() override;

    // "--help" and "--version" where there is no display to start the toolkit on: prints what they
    // ask for before the toolkit starts, the usage in the language that the program would start
    // in, as the start takes it from the arguments and the configuration. False, printing
    // nothing, for any other command line. Needs the toolkit's base running, as for a console
    // application.
    static bool PrintWithoutDisplay(const wxArrayString& args);

    bool OnInit() override;
    int OnExit() override;
    void CleanUp() override;
    // Keeps destroy, size and scroll-bar events from the windows once the final clean-up has
    // begun, lets Alt with the mnemonic of a box's title move the focus into the box
    // (`boxmnemonic.h`) and labels the standard buttons of a window that shows
    // (`standardbuttons.h`).
    int FilterEvent(wxEvent& event) override;
    // A failed check of the toolkit's or the program's own goes to the log and the standard error
    // stream, and the program goes on: neither the toolkit's assertion window nor its stop of the
    // program, which would lose every unsaved document, reaches a user.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                         const wxChar* condition, const wxChar* message) override;

    // Hooks of the application built on the framework.
    virtual void ReadDefaults(const wxConfigBase& config) = 0;
    virtual CmnDocManager* CreateDocManager() = 0;
    virtual bool HandleExtraArgument(wxString& argument) = 0;
    virtual void ShowUsage(int kind);
    virtual wxClassInfo* DocClassInfo() = 0;
    virtual wxClassInfo* ViewClassInfo() = 0;
    // Reads "Settings" and returns the word after the migration by "Version".
    virtual uint32_t ReadSettings(const wxConfigBase& config) = 0;
    virtual uint32_t PackSettings() = 0;
    virtual bool OpenSpecialFile(const wxString& path) = 0;
    virtual CmnParentFrame* CreateMainFrame() = 0;
    // The child frame of a view in multi-document mode: a pools document's or a text's.
    virtual wxFrame* CreateChildFrame(wxDocument* doc, wxView* view, bool pools);
    // Builds the bars of a document's child frame and registers it in the window list; the
    // framework's frames have no bars of their own.
    virtual void CreateChildFrameBars(wxFrame* frame, bool pools);
    // The command that a key press in a frame with the given id stands for, 0 for none.
    virtual int OnFrameKey(int frameId, const FrameKey& key);
    // The translation tool of the program, made at start-up; none by default.
    virtual std::unique_ptr<TranslationTool> CreateTranslationTool();

    // Carries out the command of a key pressed in a frame, or passes the key on.
    void HandleFrameKey(wxFrame* frame, wxKeyEvent& event);

    wxString GetVersionText() const { return getversiontext(); }
    wxString GetExecutablePath();
    wxString GetDataDir();
    // The data directory is the executable's; tests point the program at one of their own
    // before it starts.
    void SetDataDir(const wxString& dataDir) { m_dataDir = dataDir; }

    // The language start-up with the configured codes of the program and the help language.
    void InitLanguage(const wxString& language, const wxString& helpLanguage);
    // A program language chosen in a dialog that showed `previous` as current: tells, when due,
    // that it takes effect at the next start; a translation test takes no choice.
    void ApplyLanguageChoice(int previous, int chosen);
    // A chosen help language; once the help has started it takes effect at the next start, which
    // is told.
    void ApplyHelpLanguageChoice(int index);

    // Shows the help on the topic, the contents for an empty topic. The first request starts
    // the help; a request while another one is handled is ignored.
    void ShowHelp(const wxString& topic);
    // Starts the help until it has started: asks for a help language when the one in use has
    // no book, opens its book and adds the translation tool's books.
    void InitHelp();
    // Adds the translation tool's help project of that name (English); its path, or an empty
    // text when it is missing.
    wxString LoadTranslatorHelpBook(const wxString& name);
    bool IsHelpStarted() const { return m_bHelpStarted; }
    HelpController* GetHelpController() const { return m_helpController.get(); }
    // The main frame's Help menu and the position of its help item; the help window's
    // "&Commands" item follows it. Null while the main frame has no menus.
    static wxMenu* global_help_menu;
    static int indexofhelpmenuitem;
    // The menu holding "Print Preview" and that item's position; a print preview's "&Commands"
    // item follows it. Null while the main frame has no menus.
    static wxMenu* global_preview_menu;
    static int indexofpreviewmenuitem;
    void ShowLog();
    // Opens the file that the path names, with ".vrt" added where it has no extension: a pools
    // document, in multi-document mode a text file, or a file of `OpenSpecialFile`. False when
    // there is no such file or it is of no such type.
    bool OpenDocumentFile(const wxString& path);
    // Why OpenDocumentFile did not open the file of the path: the message naming the file and
    // the reason, that it was not found or is of another type.
    wxString NotOpenedMessage(const wxString& path) const;
    // The desktop's request to open a file (a file dropped on the main frame): opened like a
    // file named on the command line; a file of no known type is ignored.
    void MacOpenFile(const wxString& path);
    void PrintHelp();
    void PrintVersion();
    bool DeleteConfigFile();

    CmnDocManager* GetDocManager() const { return m_docManager; }
    WindowMenuManager* GetWindowMenuManager() const { return m_windowMenu.get(); }
    // Whether the clipboard offers text, while the program runs.
    ClipboardWatch& GetClipboardWatch() const { return *m_clipboardWatch; }
    // Null in an application without a translation tool.
    TranslationTool* GetTranslationTool() const { return m_translationTool.get(); }
    LogWindow* GetLogWindow() const { return m_logWindow; }
    const ShellSettings& Shell() const { return m_shell; }
    ShellSettings& Shell() { return m_shell; }
    const CommandLineOptions& Options() const { return m_options; }
    Languages& GetLanguages() { return m_languages; }
    int GetDarkModeChoice() const { return m_options.iDarkMode; }

    // Set while a translation test runs: commands show every message of theirs and take no
    // effect.
    bool m_bTranslationTest = false;

    // The translators' side. Its texts are English, not translated, except the menu's "Open %s".
    // Takes the translatable languages' items out of a File menu; before their list changes.
    void RemoveTranslationMenuItems(wxMenu* menu);
    // Puts the translatable languages' items at the top of a File menu.
    void AppendTranslationMenu(wxMenu* menu);
    // The catalog "vrt.po" of the translatable language at the index; empty, after a message,
    // for an index out of range.
    wxString getpofileformenuitem(int index);
    // Lets the user choose a translatable language; its catalog, empty when cancelled.
    wxString OpenTranslation(wxWindow* parent);
    // Adds a catalog that the translation window opened or saved to the locale while the program
    // runs untranslated; only a file ending in ".po". Whether it was added.
    bool AddTranslationCatalog(const wxString& path);
    // Lets every window of the window list re-apply its translated texts.
    void applytranslatorchanges();

    // The PDF report's default settings, read at start-up and written at exit.
    void ReadPdfDefaults(wxConfigBase* config);
    void WritePdfDefaults(wxConfigBase* config);
    PDFFORMAT defaultPdfFormat;
    // The file type last chosen in the PDF save dialog: 0 own settings, 1 the default settings.
    int iPdfFileType = 1;
    // The character tables of the PDF reports, filled by the first report that needs them.
    PdfCharTables pdfCharTables;

protected:
    // False after "--version" or a confirmed "-c": then nothing is written to the configuration.
    bool ShouldWriteConfig() const;
    wxConfigBase& Config() const;

private:
    void ParseCommandLine();
    void CreateConfig();
    void ReadShellConfig();
    void CreateDocTemplates();
    void CreateMainWindow();
    void CreateLogWindow();
    void WriteStartupLines();
    void FinishStartup();
    void WriteShellConfig();
    void WriteConfigFile();
    void CloseConfig();

    CmnDocManager* m_docManager = nullptr;
    std::unique_ptr<WindowMenuManager> m_windowMenu;
    std::unique_ptr<ClipboardWatch> m_clipboardWatch;
    // Labels the buttons of every message box from the catalogs.
    std::unique_ptr<MessageBoxLabels> m_messageBoxLabels;
    LogWindow* m_logWindow = nullptr;
    wxLog* m_previousLog = nullptr;
    std::unique_ptr<ConfigFile> m_configFile;
    CommandLineOptions m_options;
    ShellSettings m_shell;
    Languages m_languages;
    std::unique_ptr<HelpController> m_helpController;
    std::unique_ptr<TranslationTool> m_translationTool;
    wxString m_executablePath;
    wxString m_dataDir;
    bool m_bHelpStarted = false;
    bool m_inHelp = false;
    int m_standardFontState = -1;
};

// The one application object.
CmnApp* getcmnapp();

// The list of open windows behind the Window menu, once the application has made it.
inline WindowMenuManager& windowlist() {
    return *getcmnapp()->GetWindowMenuManager();
}

// Whether every pools document opens in a child frame of its own.
inline bool multidocument() {
    return getcmnapp()->Shell().bMultiDocAtStart;
}

// Whether numbers are shown with a decimal comma.
inline bool decimalcomma() {
    return getcmnapp()->Shell().bDecimalComma;
}
