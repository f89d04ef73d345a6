/*
 * Carries the application from start to exit and holds what its windows share: configuration,
 * languages, document manager, help, log and clipboard watch. OnInit reads the command line and
 * the configuration first, then sets the language, and only then makes the templates and windows
 * that show translated text. While the program runs, FilterEvent sees events before the windows
 * do, and HandleFrameKey turns keys into commands of the main frame. OnExit writes the settings
 * back and takes the parts down. A run that only prints help or version either ends in
 * PrintWithoutDisplay or goes through the same start with the main frame kept hidden.
 */
#include "cmn/gui/app/cmnapp.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <wx/clipbrd.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/imaggif.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/cmnstream.h"
#include "cmn/core/cmntext.h"
#include "cmn/core/fileerror.h"
#include "cmn/core/languagelist.h"
#include "cmn/core/systeminfo.h"
#include "cmn/gui/app/aboutbox.h"
#include "cmn/gui/app/boxmnemonic.h"
#include "cmn/gui/app/clipboardwatch.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/cmnlogwindow.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/app/standardbuttons.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "cmn/gui/dialogs/usagebox.h"
#include "cmn/gui/document/cmndocmanager.h"
#include "cmn/gui/document/cmnview.h"
#include "cmn/gui/document/textdoc.h"
#include "cmn/gui/help/helpframe.h"
#include "cmn/gui/translators/translationtool.h"
#include "cmn/lang/languagedialog.h"

// Set by CleanUp and read by FilterEvent, which from then on withholds some events from the
// windows.
bool g_AppIsClosingDown = false;

// Valid only while the application object is a CmnApp, because the cast is not checked; null
// before that object exists.
CmnApp* getcmnapp() {
    return static_cast<CmnApp*>(wxTheApp);
}

namespace {

// The configuration lives in the user's XDG configuration folder as "Pellaro.conf"; a
// read-only global file of the same name may complete it.
std::unique_ptr<ConfigFile> openconfigfile() {
    // The layout decides which folder GetLocalFileName names, so it has to be set before the names
    // are asked for. Under the toolkit's default layout the file would be looked for in the home
    // folder itself.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return std::make_unique<ConfigFile>(wxFileConfig::GetLocalFileName("Pellaro"),
                                        wxFileConfig::GetGlobalFileName("Pellaro"));
}

// The folder of the program's executable, which holds its data.
wxString executablefolder() {
    // Gives the same folder as CmnApp::GetDataDir but needs no application object, so
    // PrintWithoutDisplay can use it. A path without a folder part gives "." so that names
    // appended to the result stay relative to the current folder.
    const wxString folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    return folder.empty() ? wxString(".") : folder;
}

// The message that a chosen language takes effect at the next start, when one is due.
void showrestartmessage(const wxString& message) {
    if (!message.empty())
        showmessage(message);
}

} // namespace

// Answers a command line that only asks for help or version, using no member of the application.
// False means that nothing was printed and the normal start has to follow. Extra arguments are all
// declined here, whereas ParseCommandLine offers them to HandleExtraArgument.
bool CmnApp::PrintWithoutDisplay(const wxArrayString& args) {
    const wxString dataDir = executablefolder();
    const CommandLineOptions options = parsecommandline(
        args, [](const wxString& path) { return wxFileExists(path); },
        [](wxString&) { return false; },
        [&dataDir](const wxString& code) { return isinstalledlanguage(dataDir, code); });
    if (!options.PrintsOnly())
        return false;
    ShellSettings shell;
    // The configuration file object lives only until the end of this statement, so Read must copy
    // out what is needed and no reference to Config() may be kept.
    shell.Read(openconfigfile()->Config());
    Languages languages;
    // A language given on the command line goes before the saved one, as in OnInit, so the text
    // comes out in the same language either way.
    languages.InitLanguage(dataDir,
                           options.strLanguage.empty() ? shell.strLanguage : options.strLanguage,
                           shell.strHelpLanguage);
    if (options.bPrintHelp)
        printusage(findfilename(args[0].wc_str()));
    if (options.bPrintVersion)
        printversionline();
    return true;
}

wxMenu* CmnApp::global_preview_menu = nullptr;
int CmnApp::indexofpreviewmenuitem = 0;
wxMenu* CmnApp::global_help_menu = nullptr;
int CmnApp::indexofhelpmenuitem = 0;

CmnApp::CmnApp() : m_messageBoxLabels(std::make_unique<MessageBoxLabels>()) {
    g_AppIsClosingDown = false;
}

CmnApp::~CmnApp() = default;

// The order matters: the configuration must be open before the settings are read, the settings
// before the language is set, and the language before CreateDocTemplates translates its
// descriptions. The window menu manager must exist before CreateMainWindow, which uses it, and the
// main frame before the log window, which takes it as parent.
bool CmnApp::OnInit() {
    // A write beyond the process's file-size limit then fails as on a full disk, which every
    // save reports, rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    m_docManager = CreateDocManager();
    SetAppName(strDocProgramName);
    ParseCommandLine();
    CreateConfig();
    ReadShellConfig();
    showmenupictures(m_shell.bMenuBitmapsAtStart);
    wxImage::AddHandler(new wxGIFHandler);
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    // The option replaces the saved language in memory only. What is saved at exit is the code
    // that m_languages then holds, as WriteShellConfig shows.
    if (!m_options.strLanguage.empty())
        m_shell.strLanguage = m_options.strLanguage;
    // "--help" prints the usage in the language of the start.
    InitLanguage(m_shell.strLanguage, m_shell.strHelpLanguage);
    if (!m_options.PrintsOnly())
        m_shell.TakeLanguageNumbers(Config(), m_languages.LanguageCode());
    m_helpController = std::make_unique<HelpController>();
    m_translationTool = CreateTranslationTool();
    // A run that only prints starts no tool: it would ask its questions of a translator.
    if (m_translationTool && !m_options.PrintsOnly())
        m_translationTool->Start();
    ReadPdfDefaults(&Config());
    ReadDefaults(Config());
    m_standardFontState = 0;
    CreateDocTemplates();
    m_windowMenu = std::make_unique<WindowMenuManager>();
    m_clipboardWatch = std::make_unique<ClipboardWatch>();
    CreateMainWindow();
    CreateLogWindow();
    WriteStartupLines();
    FinishStartup();
    return true;
}

// The parser gets its knowledge of the surroundings through three callbacks: whether a path is a
// file, whether HandleExtraArgument takes an argument, which it may also change, and whether a
// language is installed.
void CmnApp::ParseCommandLine() {
    m_options = parsecommandline(
        argv.GetArguments(), [](const wxString& path) { return wxFileExists(path); },
        [this](wxString& argument) { return HandleExtraArgument(argument); },
        [this](const wxString& code) { return isinstalledlanguage(GetDataDir(), code); });
}

void CmnApp::CreateConfig() {
    m_configFile = openconfigfile();
    // Makes the configuration reachable through wxConfigBase::Get, which InitHelp uses.
    // m_configFile goes on owning it, so CloseConfig must take it back before the file object is
    // destroyed.
    wxConfigBase::Set(&m_configFile->Config());
}

wxConfigBase& CmnApp::Config() const {
    return m_configFile->Config();
}

void CmnApp::ReadShellConfig() {
    m_shell.Read(Config());
    m_shell.TakeSettingsWord(ReadSettings(Config()));
    m_configFile->LeaveOutLongRecentFiles(MAX_RECENT_FILES);
}

// Each template registers itself with the document manager, which then owns it, so nothing is
// deleted here. Without several documents at a time there is no template for text files and the
// manager keeps one document open; OpenDocumentFile tests the same setting before it accepts a
// text file.
void CmnApp::CreateDocTemplates() {
    new wxDocTemplate(m_docManager, translateincontext(strDocDescr, strDocDescrContext),
                      strDocFileFilter, "", strDocFileExt, strDocTypeName, strDocViewName,
                      DocClassInfo(), ViewClassInfo());
    if (m_shell.bMultiDocAtStart)
        new wxDocTemplate(m_docManager, translatetext(strTxtDescr), strTxtFileFilter, "",
                          strTxtFileExt, strTxtTypeName, strTxtViewName, wxCLASSINFO(TextDocument),
                          wxCLASSINFO(TextView));
    else
        m_docManager->SetMaxDocsOpen(1);
}

void CmnApp::CreateMainWindow() {
    g_frame_cmn = CreateMainFrame();
    g_frame_cmn->Centre(wxBOTH);
    // A run that only prints still gets its frame, because FinishStartup ends the run by closing
    // it, but the user never sees it.
    if (!m_options.PrintsOnly())
        g_frame_cmn->Show();
    SetTopWindow(g_frame_cmn);
    m_windowMenu->SetNormalSize(g_frame_cmn);
}

void CmnApp::CreateLogWindow() {
    // SetActiveTarget hands the old target to the caller. It is flushed, so that messages it had
    // gathered are not lost, and then deleted, since nothing else owns it.
    if (wxLog* toolkits = wxLog::SetActiveTarget(new MessageBoxLog)) {
        toolkits->Flush();
        delete toolkits;
    }
    m_logWindow = new LogWindow(g_frame_cmn, wxTRANSLATE("Log"));
    m_previousLog = wxLog::SetActiveTarget(m_logWindow);
    wxLog::SetVerbose(true);
}

void CmnApp::WriteStartupLines() {
    logmessage(_("Start of the application"));
    logmessage(GetVersionText());
    logmessage(osdescription());
    if (const int level = getdebuglevelofwxlib(); level > 0)
        logmessage(_("Debug level: library %d, application %d"), level, 0);
    // The configuration was opened before there was a log window, so its notes are written only
    // now.
    for (const wxString& note : m_configFile->Notes())
        logmessage(note);
}

void CmnApp::FinishStartup() {
    // A file that cannot be opened turns into a usage error: the command line and the reason are
    // kept in the options, from which ShowUsage hands them to its box.
    if (!m_options.strFileToOpen.empty() && !OpenDocumentFile(m_options.strFileToOpen)) {
        m_options.bUsageError = true;
        m_options.strCollected = collectcommandline(argv.GetArguments());
        m_options.strNotOpened = NotOpenedMessage(m_options.strFileToOpen);
    }
    if (m_options.PrintsOnly()) {
        if (m_options.bPrintHelp)
            PrintHelp();
        if (m_options.bPrintVersion)
            PrintVersion();
        g_frame_cmn->Close();
        return;
    }
    if (m_options.bUsageError)
        ShowUsage(0);
    // True means that the user confirmed the deletion, even when deleting failed; the program then
    // ends.
    if (DeleteConfigFile())
        g_frame_cmn->Close();
}

// The document manager must outlive WriteShellConfig, which saves the file history from it, and
// the configuration is closed only after the last write.
int CmnApp::OnExit() {
    // The log window must stop being the active target before it is deleted, or the next message
    // would go to a destroyed object.
    wxLog::SetActiveTarget(m_previousLog);
    delete m_logWindow;
    m_logWindow = nullptr;
    m_translationTool.reset();
    m_helpController.reset();
    if (ShouldWriteConfig()) {
        WriteShellConfig();
        WriteConfigFile();
    }
    CloseConfig();
    delete m_docManager;
    m_docManager = nullptr;
    m_windowMenu.reset();
    // The watch disconnects from the clipboard's change of owner before the clipboard is cleared
    // below, so that this change no longer calls it.
    m_clipboardWatch.reset();
    releaseencodingconverter();
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    return wxApp::OnExit();
}

// Changes only the configuration in memory; WriteConfigFile then puts it on the disk. Anything
// else to be saved must therefore be set before that call.
void CmnApp::WriteShellConfig() {
    m_shell.strLanguage = m_languages.LanguageCode();
    m_shell.strHelpLanguage = m_languages.ChosenHelpLanguageCode();
    m_shell.Write(Config(), PackSettings());
    WritePdfDefaults(&Config());
    m_docManager->FileHistorySave(Config());
}

// The file is written here, once. When it fails the old file stays, and the user is told why in a
// message box and on standard error.
void CmnApp::WriteConfigFile() {
    if (m_configFile->Write())
        return;
    const wxString message = m_configFile->WriteFailure();
    std::fprintf(stderr, "%s: %s\n", strDocProgramName.utf8_str().data(),
                 message.utf8_str().data());
    messagebox(message, _("Error"), wxOK | wxICON_ERROR | wxCENTRE);
}

void CmnApp::CloseConfig() {
    // Without this a later wxConfigBase::Get would create a new configuration. The global pointer
    // is cleared next, before the object it points to goes, because the toolkit deletes a
    // configuration still set when it cleans up, and this one belongs to m_configFile.
    wxConfigBase::DontCreateOnDemand();
    wxConfigBase::Set(nullptr);
    m_configFile.reset();
}

void CmnApp::ReadPdfDefaults(wxConfigBase* config) {
    iPdfFileType = 1;
    readpdfformat(*config, &defaultPdfFormat);
}

void CmnApp::WritePdfDefaults(wxConfigBase* config) {
    writepdfformat(*config, &defaultPdfFormat);
}

void CmnApp::CleanUp() {
    // Must be set before the toolkit's clean-up, which destroys the remaining windows and so sends
    // the events that FilterEvent holds back.
    g_AppIsClosingDown = true;
    wxApp::CleanUp();
}

namespace {

// The events that a window no longer hears once the final clean-up has begun: of its
// destruction, of a new size (after which it would lay out its scroll bars anew) and of its
// scroll bars.
bool islateevent(wxEventType type) {
    static const wxEventType late[] = {
        wxEVT_DESTROY,
        wxEVT_SIZE,
        wxEVT_SCROLLWIN_TOP,
        wxEVT_SCROLLWIN_BOTTOM,
        wxEVT_SCROLLWIN_LINEUP,
        wxEVT_SCROLLWIN_LINEDOWN,
        wxEVT_SCROLLWIN_PAGEUP,
        wxEVT_SCROLLWIN_PAGEDOWN,
        wxEVT_SCROLLWIN_THUMBTRACK,
        wxEVT_SCROLLWIN_THUMBRELEASE,
    };
    return std::find(std::begin(late), std::end(late), type) != std::end(late);
}

} // namespace

// Once the final clean-up has begun, every window counts as being deleted.
int CmnApp::FilterEvent(wxEvent& event) {
    // Event_Ignore ends the handling at once and reports the event as not handled, while
    // Event_Processed below reports it as handled. Neither kind of event reaches notemainframeuse.
    if (g_AppIsClosingDown && islateevent(event.GetEventType()))
        return Event_Ignore;
    // The key is taken before any window sees it, so a box title's letter wins over another
    // control with the same letter. Other keys go on unchanged.
    if (event.GetEventType() == wxEVT_CHAR_HOOK &&
        focusboxofmnemonic(static_cast<const wxKeyEvent&>(event)))
        return Event_Processed;
    if (event.GetEventType() == wxEVT_SHOW)
        labelshownwindow(static_cast<const wxShowEvent&>(event));
    notemainframeuse(event);
    return wxApp::FilterEvent(event);
}

// Replaces the toolkit's own handling of a failed check: the text goes to standard error and to
// the log, and no question interrupts the user.
void CmnApp::OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                             const wxChar* condition, const wxChar* message) {
    const wxString text =
        wxString::Format(_("A check of the program failed, and the program goes on: \"%s\" in %s "
                           "(%s, line %d). %s"),
                         condition, function, file, line, message);
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    logmessage(text);
}

// After a confirmed deletion bDeleteConfig stays set, so that the exit does not create the file
// anew. After a "No" DeleteConfigFile has cleared it, and the settings are saved as usual.
bool CmnApp::ShouldWriteConfig() const {
    return !m_options.bDeleteConfig && !m_options.PrintsOnly();
}

// The id tells the two kinds of child frame apart later: HandleFrameKey passes a frame's id on to
// OnFrameKey.
wxFrame* CmnApp::CreateChildFrame(wxDocument* doc, wxView* view, bool pools) {
    return new DocChildFrame(doc, view, g_frame_cmn,
                             pools ? ID_POOLS_CHILD_FRAME : ID_TEXT_CHILD_FRAME, strDocProgramName,
                             wxPoint(10, 10), wxSize(550, 525), wxDEFAULT_FRAME_STYLE, "frame");
}

void CmnApp::CreateChildFrameBars(wxFrame* frame, bool) {
    m_windowMenu->AddWindowMenu(frame, nullptr, nullptr, true, INT_MAX, false);
}

// Returns the command for a key, or 0 when the key has none. The frame's id makes no difference
// here.
int CmnApp::OnFrameKey(int, const FrameKey& key) {
    return maphelpkey(key);
}

// Null means that there is no translation tool; OnInit tests for it before starting one.
std::unique_ptr<TranslationTool> CmnApp::CreateTranslationTool() {
    return nullptr;
}

// A key without a command is skipped, so that the focused control still gets it. A key with a
// command is used up even when the main frame's menu lacks the command or has it disabled. The
// command goes to the main frame, whichever frame the key was pressed in.
void CmnApp::HandleFrameKey(wxFrame* frame, wxKeyEvent& event) {
    const FrameKey key{event.GetKeyCode(), event.ShiftDown(), event.AltDown(),
                       event.RawControlDown()};
    const int command = OnFrameKey(frame->GetId(), key);
    if (command == 0) {
        event.Skip();
        return;
    }
    wxMenuBar* menuBar = g_frame_cmn ? g_frame_cmn->GetMenuBar() : nullptr;
    if (!menuBar || !menuBar->FindItem(command))
        return;
    // The enabled states in the menu bar may date from before the last change, for example of the
    // selection, so they are brought up to date before IsEnabled is asked.
    g_frame_cmn->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    if (menuBar->IsEnabled(command))
        g_frame_cmn->ProcessCommand(command);
}

wxString CmnApp::GetExecutablePath() {
    if (m_executablePath.empty())
        m_executablePath = wxStandardPaths::Get().GetExecutablePath();
    return m_executablePath;
}

// Worked out at the first call and then kept; an empty m_dataDir means not yet known. An
// executable /opt/app/prog gives /opt/app, and a path without a folder gives ".".
wxString CmnApp::GetDataDir() {
    if (m_dataDir.empty()) {
        m_dataDir = wxFileName(GetExecutablePath()).GetPath();
        if (m_dataDir.empty())
            m_dataDir = ".";
    }
    return m_dataDir;
}

void CmnApp::InitLanguage(const wxString& language, const wxString& helpLanguage) {
    m_languages.InitLanguage(GetDataDir(), language, helpLanguage);
}

// During a translation test the choice itself is skipped, not just the message, because
// ChooseLanguage is called as the message's argument. The callback supplies a text in the language
// of a given code, beside translatetext for the current one.
void CmnApp::ApplyLanguageChoice(int previous, int chosen) {
    if (!m_bTranslationTest)
        showrestartmessage(m_languages.ChooseLanguage(
            previous, chosen, translatetext, [this](const wxString& code, const wxString& text) {
                return translationinlanguage(GetDataDir(), code, text);
            }));
}

void CmnApp::ApplyHelpLanguageChoice(int index) {
    showrestartmessage(m_languages.ChooseHelpLanguage(index, m_bHelpStarted, translatetext));
}

void CmnApp::ShowHelp(const wxString& topic) {
    // InitHelp may show a modal dialog, whose event loop can bring another request for help. The
    // flag drops such a request instead of opening a second dialog; every way out after this point
    // must clear it.
    if (m_inHelp)
        return;
    m_inHelp = true;
    InitHelp();
    if (m_bHelpStarted)
        m_helpController->ShowTopic(topic.empty() ? topic
                                                  : m_languages.HelpTopic(topic, translatetext));
    m_inHelp = false;
}

// Without a help language nothing is opened, and the next request asks again.
void CmnApp::InitHelp() {
    if (m_bHelpStarted)
        return;
    // Asked once before the dialog and again after it, because the user may cancel or the choice
    // may still leave no usable language. m_bHelpStarted then stays false, which is what makes the
    // next request start over.
    if (!m_languages.KeepHelpLanguageWithBook()) {
        HelpLanguageDialog dialog(-1, true, g_frame_cmn, strDocProgramName, wxPoint(200, 210),
                                  wxDefaultSize, m_languages.Lists());
        if (dialog.ShowModal() == wxID_OK)
            ApplyHelpLanguageChoice(dialog.ChosenIndex());
        if (!m_languages.KeepHelpLanguageWithBook())
            return;
    }
    m_helpController->UseConfig(wxConfigBase::Get(), "");
    if (m_helpController->Initialize(m_languages.HelpBookPath(GetDataDir()) + ".htb"))
        m_bHelpStarted = true;
    else
        wxLogError("%s", TR("Cannot initialize the help system."));
    LoadTranslatorHelpBook("lexaro");
    LoadTranslatorHelpBook("gettext/gettext");
}

// Adds a book if its file is there and returns its path, or an empty string when it is absent or
// cannot be loaded. The name may hold a folder: "gettext/gettext" leads to
// share/lexaro/help/en/gettext/gettext.hhp below the data folder.
wxString CmnApp::LoadTranslatorHelpBook(const wxString& name) {
    const wxString path = GetDataDir() + "/share/lexaro/help/en/" + name + ".hhp";
    if (!wxFileName::FileExists(path) || !m_helpController->Initialize(path))
        return "";
    return path;
}

void CmnApp::ShowLog() {
    LogFrame* frame = m_logWindow ? m_logWindow->GetFrame() : nullptr;
    if (!frame)
        return;
    // A frame already on the screen is only raised; the translation, the window menu and the
    // normal size are renewed just when it was hidden.
    if (!frame->IsShown()) {
        // Hidden, the frame is not listed and so missed the live changes of the translation.
        frame->applytranslatorchanges();
        m_windowMenu->AddWindowMenu(frame, nullptr, nullptr, true, 0, false);
        m_windowMenu->SetNormalSize(frame);
    }
    frame->Show();
    frame->Raise();
}

namespace {

// The file that a path names: absolute, with "." and ".." resolved, "~" expanded and the
// document extension added where it has none.
wxFileName namedfile(const wxString& path) {
    wxFileName name(path);
    // The path is made absolute against the current folder before the extension is added.
    // "../plan" started in /home/u/work becomes /home/u/plan plus the document extension, while
    // "plan.txt" keeps its own.
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    if (name.GetExt().empty())
        name.SetFullName(name.GetFullName() + "." + strDocFileExt);
    return name;
}

} // namespace

// False when the file does not exist; for a type that is no document the answer is that of
// OpenSpecialFile. Extensions are compared without regard to case, and a text file counts as a
// document only when CreateDocTemplates made a template for it.
bool CmnApp::OpenDocumentFile(const wxString& path) {
    const wxFileName name = namedfile(path);
    const wxString extension = name.GetExt();
    if (!name.FileExists())
        return false;
    const bool document = extension.IsSameAs(strDocFileExt, false) ||
                          (m_shell.bMultiDocAtStart && extension.IsSameAs(strTxtFileExt, false));
    if (!document)
        return OpenSpecialFile(name.GetFullPath());
    m_docManager->CreateDocument(name.GetFullPath(), wxDOC_SILENT);
    // The new document's window may cover an open information box, so the box is brought to the
    // front again. The pointer is null when no box is open, as the box's destructor clears it.
    if (g_frame_cmn && g_frame_cmn->pAboutDialog)
        g_frame_cmn->pAboutDialog->Raise();
    return true;
}

wxString CmnApp::NotOpenedMessage(const wxString& path) const {
    const wxString file = namedfile(path).GetFullPath();
    // The reason is worked out from the file as it is now, not from a failed call. The folder test
    // comes first because FileExists is false for a folder too, which would otherwise be reported
    // as missing.
    const wxString reason =
        wxFileName::DirExists(file)     ? fileerrorreason(EISDIR, file, FileAccess::reading)
        : !wxFileName::FileExists(file) ? fileerrorreason(ENOENT, file, FileAccess::reading)
                                        : _("The program does not open files of this type.");
    return fileerrormessage(wxString::Format(_("Sorry, could not open the file %s."), file), file,
                            reason);
}

void CmnApp::MacOpenFile(const wxString& path) {
    OpenDocumentFile(path);
}

void CmnApp::ShowUsage(int kind) {
    UsageBox box(g_frame_cmn, findfilename(GetExecutablePath().wc_str()), kind,
                 m_options.strCollected, m_options.strNotOpened);
    box.ShowModal();
}

// The program is named as it was started, as when the text is printed without a display, before
// the toolkit starts.
void CmnApp::PrintHelp() {
    printusage(findfilename(argv[0].wc_str()));
}

void CmnApp::PrintVersion() {
    printversionline();
}

// Returns whether the program should end. A refusal clears the option, so the run goes on as a
// normal one and saves its settings at exit.
bool CmnApp::DeleteConfigFile() {
    if (!m_options.bDeleteConfig)
        return false;
    const int answer = wxMessageBox(_("Do you really want to delete\nthe config file?"),
                                    _("Confirmation"), wxYES_NO | wxICON_QUESTION, g_frame_cmn);
    if (answer != wxYES) {
        m_options.bDeleteConfig = false;
        return false;
    }
    if (m_configFile->DeleteAll())
        wxMessageBox(_("config file successfully deleted"), strDocProgramName,
                     wxOK | wxICON_INFORMATION, g_frame_cmn);
    else
        wxMessageBox(m_configFile->DeleteFailure(), _("Error"), wxOK | wxICON_ERROR, g_frame_cmn);
    return true;
}
