#include "translation/editor/lexaroapp.h"

#include <memory>
#include <wx/artprov.h>
#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/lang/languages.h"
#include "translation/catalog/gettext/gexecute.h"
#include "translation/catalog/gettext/progressinfo.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/configdefaults.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/catalog/settings/uilanguage.h"
#include "translation/editor/artprovider.h"
#include "translation/editor/edframe.h"
#include "translation/editor/lexaroresources.h"
#include "translation/editor/managerframe.h"
#include "translation/editor/prefsdlg.h"
#include "translation/editor/progressdlg.h"
#include "translation/editor/summarydlg.h"
#include "translation/editor/transframe.h"

namespace {

void addimagehandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

// The canonical name of the language whose catalog of the tool is added: the tool's own interface
// language, or with the default one the program's language, so that a program in German shows the
// tool in German too; empty for none.
wxString toolcataloglanguage(const Languages& languages) {
    const wxLanguage language = GetUILanguage();
    if (language != wxLANGUAGE_DEFAULT) {
        const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
        return info ? info->CanonicalName : wxString();
    }
    return languages.IsTranslated() ? languages.LanguageCode() : wxString();
}

// The tool's catalog "lexaro" of that language, added to the program's locale behind the
// program's catalog: the one of the language's full name, else the one of its first two letters.
// Returns its domain, empty when none is added. The toolkit's notes on the catalogs it loads are
// no messages for the user.
wxString addtoolcatalog(Languages& languages, const wxString& localeDir) {
    const wxString name = toolcataloglanguage(languages);
    if (name.empty())
        return "";
    const wxLogNull quiet;
    const wxString catalog = localeDir + "/" + name + "/LC_MESSAGES/lexaro";
    if (wxFileExists(catalog + ".mo") && languages.AddCatalogBehindProgram(catalog))
        return catalog;
    const wxString language = localeDir + "/" + name.Left(2) + "/LC_MESSAGES/lexaro";
    return languages.AddCatalogBehindProgram(language) ? language : wxString();
}

// The language of the tool's interface, known once its catalog is added.
wxString& interfacelanguage() {
    static wxString language;
    return language;
}

// The language of the tool's catalog: the name of the folder that holds its "LC_MESSAGES".
wxString cataloglanguage(const wxString& domain) {
    const wxArrayString dirs = wxFileName(domain).GetDirs();
    return dirs.size() >= 2 ? dirs[dirs.size() - 2] : wxString();
}

// Whether the program speaks the language of the tool's catalog, English without one: the
// country aside, so that a program in "pt_BR" speaks the tool's "pt".
bool programspeaks(const Languages& languages, const wxString& toolLanguage) {
    const wxString program = languages.IsTranslated() ? languages.LanguageCode() : wxString();
    return program.BeforeFirst('_') == toolLanguage.BeforeFirst('_');
}

// A catalog saved in UTF-8 in place of the charset its header names is told in a box of its own
// while the save runs, before msgfmt's messages on the same save reach the log.
class CharsetWarningBox : public CharsetWarning {
public:
    void SavedInUtf8(const wxString& charset) override {
        wxMessageBox(Message(charset), _("Error saving catalog"), wxOK | wxICON_WARNING);
    }
};

// On the very first run the translator is asked for the name and address that catalogs
// carry in their headers, once: a cancelled dialog stores an empty name, which counts as given,
// and nothing of what was typed.
void askforidentity(wxConfigBase* cfg) {
    if (cfg->Read(lexarokey::translatorName.path, "nothing") != "nothing")
        return;
    wxString text = _("This is first time you run Lexaro.\nPlease fill in your name and email "
                      "address.\n(This information is used only in catalogs headers)");
    // The tool is named as part of the program, in the question's language.
    text.Replace("Lexaro", _("Pellaro with Lexaro"));
    wxMessageBox(text, _("Setup"), wxOK | wxICON_INFORMATION);
    PreferencesDialog dialog;
    dialog.init(nullptr);
    dialog.TransferTo(cfg);
    if (dialog.ShowModal() == wxID_OK)
        dialog.TransferFrom(cfg);
    else
        lexarokey::translatorName.WriteText(*cfg, wxString());
}

} // namespace

bool LexaroApp::OnInit() {
    addimagehandlers();
    wxXmlResource::Get()->InitAllHandlers();
    InitXmlResource();
    wxConfigBase* cfg = wxConfigBase::Get();
    SetDefaultCfg(cfg);
    wxArtProvider::PushBack(new LexaroArtProvider);
    const wxString localeDir = getcmnapp()->GetDataDir() + "/share/locale";
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(localeDir);
    // The tool's windows, their dialog resources as well, ask the tool's catalog first, and
    // only where the program speaks the tool's language its catalogs next: without a catalog of
    // its own the tool speaks English in every window, whatever the program speaks.
    Languages& languages = getcmnapp()->GetLanguages();
    const wxString domain = addtoolcatalog(languages, localeDir);
    interfacelanguage() = cataloglanguage(domain);
    const bool programLanguage = programspeaks(languages, interfacelanguage());
    settooldomain(domain, programLanguage);
    wxXmlResource& resources = *wxXmlResource::Get();
    resources.SetDomain(domain);
    const int flags = resources.GetFlags() | wxXRC_USE_LOCALE;
    resources.SetFlags(domain.empty() && !programLanguage ? flags & ~wxXRC_USE_LOCALE : flags);
    ProgressInfo::SetMaker([] { return std::make_unique<ProgressWindow>(); });
    MergeSummary::Set(&MergeSummaryWindow::Get());
    static CharsetWarningBox charsetWarning;
    Catalog::SetCharsetWarning(&charsetWarning);
    askforidentity(cfg);
    return true;
}

bool LexaroApp::OnExit() {
    if (ManagerFrame::ms_instance)
        ManagerFrame::ms_instance->Close(true);
    return true;
}

const wxString& LexaroApp::InterfaceLanguage() {
    return interfacelanguage();
}

wxString LexaroApp::GetLexaroAppVersion() {
    return LEXARO_VERSION;
}

void LexaroApp::OpenEditorWindow() {
    OpenNewFile();
}

void LexaroApp::OpenNewFile() {
    if (!lexarokey::managerStartup.ReadFlag(*wxConfigBase::Get())) {
        LexaroFrame::Create(wxString());
        return;
    }
    ManagerFrame* manager = ManagerFrame::Create();
    manager->Show();
    manager->Raise();
}

void LexaroApp::OpenFile(const wxString& fileName) {
    LexaroFrame::Create(fileName);
}

void TranslatorApp::OpenTranslationWindow() {
    OpenNewFile();
}

void TranslatorApp::OpenNewFile() {
    m_translationFrame = TranslationFrame::Create(wxString());
}

bool LexaroTool::IsBusy() const {
    return IsGettextWaiting();
}

bool LexaroTool::CloseWindows() {
    return LexaroFrame::closealllexaroframes();
}

LexaroTool* lexarotool() {
    const CmnApp* app = getcmnapp();
    return app ? dynamic_cast<LexaroTool*>(app->GetTranslationTool()) : nullptr;
}
