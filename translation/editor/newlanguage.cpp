#include "translation/editor/newlanguage.h"

#include <memory>
#include <vector>
#include <wx/choicdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnlog.h"
#include "cmn/core/languagelist.h"
#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnguitext.h"
#include "cmn/gui/dialogs/messagebox.h"
#include "translation/catalog/editorlogic/toolkitcatalog.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/po/isonames.h"
#include "translation/catalog/settings/uilanguage.h"
#include "translation/editor/edframe.h"
#include "translation/editor/lexaroapp.h"

namespace {

// "fr: Français (French)", or "cu: Church Slavic" where the table knows no native name; the
// language's name in the tool's interface language where iso-codes translates it, so that in
// German "fr: Français (Französisch)" and "cu: Kirchenslawisch".
wxString otherlabel(const LanguageEntry& entry, const IsoTranslations& names) {
    return entry.code + ": " + entry.Label(&names);
}

bool exists(const wxString& path) {
    return wxFileName::FileExists(path) || wxFileName::DirExists(path);
}

// The first of D.bak, D1.bak, D2.bak, ... that names nothing yet, without ".bak": a FIFO or a
// link leading nowhere counts too, as the rename onto the name would replace it.
wxString backupname(const wxString& dir) {
    wxString name = dir;
    for (int number = 1;
         wxFileName::Exists(name + ".bak", wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW); ++number)
        name = wxString::Format("%s%d", dir, number);
    return name;
}

wxString lastcomponent(const wxString& path) {
    return wxFileName(path).GetFullName();
}

} // namespace

NewLanguage::NewLanguage(CmnApp& app, LexaroFrame* frame, wxMenu* fileMenu)
    : m_app(app), m_frame(frame), m_fileMenu(fileMenu),
      m_report(_("Creation of new Language:") + "\n\n") {}

void NewLanguage::Run() {
    if (!ChooseLanguage())
        return;
    const wxString dataDir = m_app.GetDataDir().empty() ? wxString(".") : m_app.GetDataDir();
    m_dir = dataDir + "/" + m_code;
    m_templates = dataDir + "/locale/";
    if (exists(m_dir) && !MoveAside())
        return;
    if (!MakeDirectory() || !CopyTemplates())
        return;
    MakeCatalogs();
    Install();
    Finish();
}

int NewLanguage::Show(const wxString& text, const wxString& caption, long style) {
    m_busy.reset();
    return messagebox(text, caption, style, m_frame);
}

bool NewLanguage::ChooseLanguage() {
    const ArrayOfLang& others = m_app.GetLanguages().Lists().OtherLanguages();
    const IsoTranslations names = IsoTranslations::Languages(LexaroApp::InterfaceLanguage());
    std::vector<wxString> labels;
    for (const LanguageEntry* entry : others)
        labels.push_back(otherlabel(*entry, names));
    const int chosen =
        labels.empty()
            ? -1
            : getsinglechoiceindex(_("Please select the language\nthat shall be created."),
                                   _("New Language"), static_cast<int>(labels.size()),
                                   labels.data(), m_frame, 0, wxCHOICEDLG_STYLE);
    if (chosen < 0)
        return false;
    m_busy.emplace();
    m_code = others[static_cast<size_t>(chosen)]->code;
    m_report << wxString::Format(_("Language to be created: %s.\n"), labels[chosen]);
    return true;
}

bool NewLanguage::MoveAside() {
    const wxString backup = backupname(m_dir);
    const bool directory = wxFileName::DirExists(m_dir);
    const wxString question =
        directory ? _("The directory '%s' already exists and will be renamed to '%s.bak'")
                  : _("The file '%s' already exists and will be renamed to '%s.bak'");
    if (Show(wxString::Format(question, lastcomponent(m_dir), lastcomponent(backup)),
             strDocProgramName, wxOK | wxCANCEL) != wxOK)
        return false;
    m_busy.emplace();
    if (!wxRenameFile(m_dir, backup + ".bak", false)) {
        Show(_("Error renaming the file or directory"), _("Message"), wxOK | wxCENTRE);
        return false;
    }
    const wxString renamed = directory ? _("The directory '%s' was renamed to '%s.bak'.\n")
                                       : _("The file '%s' was renamed to '%s.bak'.\n");
    m_report << wxString::Format(renamed, lastcomponent(m_dir), lastcomponent(backup));
    return true;
}

bool NewLanguage::MakeDirectory() {
    const wxLogNull quiet;
    if (!wxMkdir(m_dir, 0777)) {
        Show(wxString::Format(_("Error creating the directory '%s'!\nDo you have write access?"),
                              m_dir),
             _("Message"), wxOK | wxCENTRE);
        return false;
    }
    m_report << wxString::Format(_("New language directory '%s' created.\n"), m_dir);
    return true;
}

bool NewLanguage::CopyTemplates() {
    const wxLogNull quiet;
    if (!wxCopyFile(m_templates + "vrt.po", m_dir + "/vrt.po", false) ||
        !wxCopyFile(m_templates + "wxstd.po", m_dir + "/wxstd.po", false)) {
        Show(_("Error copying the files 'vrt.po' and 'wxstd.po'\nto new language directory."),
             _("Message"), wxOK | wxCENTRE);
        return false;
    }
    m_report << _("Copied files 'vrt.po' and 'wxstd.po' to the new language directory.\n");
    return true;
}

wxString NewLanguage::ExistingTranslations(const wxString& source) const {
    const wxString path = m_templates + source + "/" + m_code + ".po";
    return wxFileName::FileExists(path) ? path : wxString();
}

void NewLanguage::ReportIncluded(const wxString& source, unsigned replaced, unsigned added) {
    m_report << wxString::Format(_("Included strings from '%s.po': %u translations replaced, "
                                   "%u translations added.\n"),
                                 source, replaced, added);
}

// The translations of the translation tool's texts that exist for the language.
void NewLanguage::IncludeToolTranslations(Catalog& catalog) {
    const wxString path = ExistingTranslations("lexaro");
    if (path.empty())
        return;
    Catalog other(path);
    unsigned equalMessages = 0;
    unsigned replaced = 0;
    unsigned added = 0;
    unsigned equalTranslations = 0;
    catalog.includetranslatedstrings(&other, equalMessages, replaced, added, equalTranslations);
    ReportIncluded("lexaro", replaced, added);
}

// The toolkit's own translations of its texts into the language, as the system installs them.
void NewLanguage::IncludeToolkitTranslations(Catalog& catalog, const Catalog* installed) {
    if (!installed)
        return;
    const TakenTranslations taken = takeinstalledtranslations(catalog, *installed);
    ReportIncluded("wxstd", taken.replaced, taken.added);
}

// A catalog that could not be read is not saved: it would replace the copy with an empty one.
// Both name their language in the entry "Language", as msginit writes it, and take its plural
// rule from the toolkit's installed catalog of it, which has gettext's.
void NewLanguage::MakeCatalogs() {
    const wxLogNull quiet;
    const wxString installedPath = ExistingTranslations("wxstd");
    const auto installed =
        installedPath.empty() ? nullptr : std::make_unique<const Catalog>(installedPath);
    Catalog program(m_dir + "/vrt.po");
    bool compiled = program.IsOk();
    if (compiled) {
        IncludeToolTranslations(program);
        if (installed)
            takepluralforms(program, *installed);
        program.Header().FillLanguage(m_code);
        compiled = program.Save(m_dir + "/vrt.po", true, false) == 1;
    }
    Catalog toolkit(m_dir + "/wxstd.po");
    if (toolkit.IsOk()) {
        IncludeToolkitTranslations(toolkit, installed.get());
        toolkit.Header().FillLanguage(m_code);
    }
    compiled = toolkit.IsOk() && toolkit.Save(m_dir + "/wxstd.po", true, false) == 1 && compiled;
    m_report << (compiled ? _("Created vrt.mo and wxstd.mo.\n")
                          : _("vrt.mo and wxstd.mo NOT created.\n"));
}

// The menu's items follow the translatable languages, so they go before the list changes.
void NewLanguage::Install() {
    m_app.RemoveTranslationMenuItems(m_fileMenu);
    m_app.GetLanguages().AddNewLanguage(m_code);
    m_app.AppendTranslationMenu(m_fileMenu);
}

void NewLanguage::Finish() {
    const wxString catalog = m_dir + "/vrt.po";
    SaveUILanguage(wxLANGUAGE_DEFAULT);
    if (m_frame)
        m_frame->ReadCatalog(catalog);
    m_app.AddTranslationCatalog(catalog);
    m_report << wxString::Format(_("Opened '%s'"), catalog) << "\n"
             << _("The application will use the new language.");
    logmessage(m_report);
    Show(m_report, strDocProgramName, wxOK);
}
