/*
 * Runs the window that edits the program's own translation while the program uses it. Create hands
 * the program a lookup that goes through findtranslation to the index in m_live, and the
 * destructor takes that lookup back before the windows are labelled anew. The command handlers are
 * thin: they end in doopenlexarofile, dogoto, domergewitholdpo or a restarted check.
 * RecheckTranslations indexes the catalog again, marks an apply as pending and restarts the check,
 * and ApplyTranslations re-labels the program's windows.
 */
#include "translation/editor/transframe.h"

#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnapp.h"
#include "cmn/gui/app/cmnframe.h"
#include "cmn/gui/app/windowmenu.h"
#include "cmn/lang/cmnlang.h"
#include "translation/catalog/po/catalog.h"
#include "translation/catalog/settings/lexarokeys.h"
#include "translation/editor/edlistctrl.h"
#include "translation/editor/lexaroapp.h"
#include "translation/editor/lexaroimages.h"
#include "translation/editor/newlanguage.h"
#include "translation/editor/transprefsdlg.h"

namespace {

// Null while there is no tool object, so callers test the result before they ask for its frame.
TranslatorApp* translatorapp() {
    LexaroTool* tool = lexarotool();
    return tool ? &tool->Translator() : nullptr;
}

} // namespace

// The title names the program as it stands, in no language of its catalogs.
TranslationFrame::TranslationFrame() {
    SetTitle("Translation of Pellaro");
    m_groupByState = false;
    m_showCommentRows = true;
    m_checkProgramFormats = true;
}

TranslationFrame::~TranslationFrame() {
    // Only the window the application holds is forgotten; a frame that Create gives up after a
    // failed init need not be that one.
    if (TranslatorApp* app = translatorapp(); app && app->GetTranslationFrame() == this)
        app->ForgetTranslationFrame();
    // The lookup set in Create captures this window as a bare pointer, so it has to go before the
    // windows below ask for their texts again.
    setnewtranslationsource({});
    // The program's windows that show the window's translations take their own texts again. The
    // window leaves the list of windows first, as it is going.
    if (m_applied && !g_AppIsClosingDown && !CmnParentFrame::m_frameWasClosed) {
        windowlist().RemoveFrame(this);
        getcmnapp()->applytranslatorchanges();
    }
}

TranslationFrame* TranslationFrame::Create(const wxString&) {
    // There is one translation window at a time: an open one is raised and keeps its catalog.
    if (TranslatorApp* app = translatorapp(); app && app->GetTranslationFrame()) {
        app->GetTranslationFrame()->Raise();
        return app->GetTranslationFrame();
    }
    auto* frame = new TranslationFrame;
    if (!frame->init()) {
        // A top-level window goes through Destroy, which defers the deletion until its pending
        // events are handled, instead of a plain delete.
        frame->Destroy();
        return nullptr;
    }
    // Set only after init succeeded, so no text is looked up through a half-built window. The
    // captured pointer holds until the destructor clears the source.
    setnewtranslationsource([frame](const wxString& text) { return frame->findtranslation(text); });
    frame->Show();
    if (g_focusToText)
        frame->GetTranslationField()->SetFocus();
    else
        frame->GetList()->SetFocus();
    return frame;
}

bool TranslationFrame::initmenuandtoolbar() {
    if (!LoadMenusAndToolbar("menus_translationframe.xrc", "menutranslationframe",
                             "toolbar_translator"))
        return false;
    // Appended after the load, as the File menu comes with the bar just loaded; a failed load
    // appends nothing.
    getcmnapp()->AppendTranslationMenu(GetFileMenu());
    return true;
}

void TranslationFrame::SetFrameIcon() {
    SetIcon(wxIcon(translator_xpm));
}

wxString TranslationFrame::findtranslation(const wxString& text) {
    // The index is built at the first lookup and whenever another catalog object is open. A
    // catalog changed in place keeps its address and is not noticed here, so code that changes
    // entries must call Index itself, as RecheckTranslations and ShowChangedCatalog do.
    if (m_live.IndexedCatalog() != GetCatalog())
        m_live.Index(GetCatalog());
    return m_live.Find(text);
}

void TranslationFrame::RecheckTranslations() {
    m_live.Index(GetCatalog());
    // Marked before the check restarts, so that even a check that ends at once finds the apply
    // pending.
    m_applyPending = true;
    // The saved-changes flag keeps the apply command enabled. It is dropped only when nothing is
    // unsaved; with unsaved edits it stays, and the command stays enabled.
    if (!IsModified())
        SetSavedChanges(false);
    RestartItemsValidation();
}

void TranslationFrame::ApplyTranslations() {
    // Stays set for the window's life: once labels have come from this catalog, the destructor
    // must re-label the windows when it closes.
    m_applied = true;
    getcmnapp()->applytranslatorchanges();
}

void TranslationFrame::AddTranslationCatalog(const wxString& fileName) {
    getcmnapp()->AddTranslationCatalog(fileName);
}

void TranslationFrame::UpdateMenu() {
    wxMenuBar* bar = GetMenuBar();
    if (!bar)
        return;
    const bool open = GetCatalog() != nullptr;
    for (const int id : {int(wxID_SAVE), int(wxID_SAVEAS)})
        bar->Enable(id, open);
    for (const char* name :
         {"menu_export", "menu_fuzzy", "menu_comment", "menu_insert_orig", "menu_find",
          "menu_gotonext", "menu_gotoprev", "menu_gotonextbad", "menu_gotoprevbad",
          "menu_mergewitholdpo", "menu_mergewitholdpoandobsolete"})
        bar->Enable(XRCID(name), open);
    if (wxToolBar* tools = GetToolBar()) {
        // The cast gives the list a single type, since wxID_SAVE is an enumerator and XRCID yields
        // an int.
        for (const int id : {int(wxID_SAVE), XRCID("menu_fuzzy"), XRCID("menu_comment")})
            tools->EnableTool(id, open);
    }
    // The menu is addressed by position, counted from 0, so this is the third one; moving menus in
    // the layout means changing this number. The check and apply commands are missing above
    // because their update handlers enable them.
    bar->EnableTop(2, open);
    EnableCatalogControls(open);
}

void TranslationFrame::doopenlexarofile(const wxString& fileName) {
    if (GetCatalog() && IsModified()) {
        const int answer = wxMessageBox(_("Catalog modified. Do you want to save changes?"),
                                        _("Save changes"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
        // Cancel and a failed save both keep the open catalog. "No" goes on, and the edits are
        // lost once ReadCatalog replaces the catalog.
        if (answer == wxCANCEL || (answer == wxYES && !WriteCatalog(GetFileName())))
            return;
    }
    if (fileName.empty() || !wxFileExists(fileName)) {
        wxLogError(_("File '%s' doesn't exist."), fileName);
        return;
    }
    ReadCatalog(fileName);
    AddTranslationCatalog(fileName);
}

void TranslationFrame::dogoto(bool forward, bool untranslated, bool fuzzy, bool bad) {
    LexaroListCtrl* list = GetList();
    const int start = static_cast<int>(list->GetFirstSelected());
    const int found = list->getnextuntranslateditem(start, forward, untranslated, fuzzy, bad);
    // With no row selected the start is -1. A find equal to the start would move nowhere, so it
    // counts as none.
    if (found == -1 || found == start) {
        wxBell();
        return;
    }
    list->SelectRow(found);
}

void TranslationFrame::OnPreferences(wxCommandEvent&) {
    TranslationPreferencesDialog dialog;
    dialog.init(nullptr);
    EditPreferences(dialog);
}

void TranslationFrame::createlanguage(wxCommandEvent&) {
    NewLanguage(*getcmnapp(), this, GetFileMenu()).Run();
}

void TranslationFrame::onopenlanguage(wxCommandEvent& event) {
    // The menu ids run on from ID_FIRST_TRANSLATION_FILE, so the difference is an index from 0:
    // the first id plus 2 asks for the third file.
    doopenlexarofile(getcmnapp()->getpofileformenuitem(event.GetId() - ID_FIRST_TRANSLATION_FILE));
}

void TranslationFrame::chooselanguage(wxCommandEvent&) {
    const wxString fileName = getcmnapp()->OpenTranslation(this);
    if (!fileName.empty())
        doopenlexarofile(fileName);
}

void TranslationFrame::ongotonextuntranslateditem(wxCommandEvent&) {
    dogoto(true, true, true, true);
}

void TranslationFrame::ongotopreviousuntranslateditem(wxCommandEvent&) {
    dogoto(false, true, true, true);
}

void TranslationFrame::ongotonextbaditem(wxCommandEvent&) {
    // Entries that are merely untranslated or fuzzy are passed over; only bad ones stop the jump.
    dogoto(true, false, false, true);
}

void TranslationFrame::ongotopreviousbaditem(wxCommandEvent&) {
    dogoto(false, false, false, true);
}

void TranslationFrame::onmergewitholdpo(wxCommandEvent&) {
    domergewitholdpo(false);
}

void TranslationFrame::onmergewitholdpoandobsolete(wxCommandEvent&) {
    domergewitholdpo(true);
}

void TranslationFrame::onchecktranslations(wxCommandEvent&) {
    // Checks without indexing anew or marking an apply as pending; OnApplyTranslations is the
    // command that does both.
    RestartItemsValidation();
}

void TranslationFrame::OnApplyTranslations(wxCommandEvent&) {
    RecheckTranslations();
}

void TranslationFrame::onupdateUI_CheckTranslations(wxUpdateUIEvent& event) {
    // Disabled during a run, so the command cannot restart a check that is still under way.
    event.Enable(GetCatalog() && UncheckedCount() > 0 && !IsCheckRunning());
}

void TranslationFrame::onupdateUI_Apply(wxUpdateUIEvent& event) {
    // Changes already saved count too, since saving alone does not bring them into the program's
    // windows.
    event.Enable(GetCatalog() && (IsModified() || HasSavedChanges()));
}

// clang-format off
wxBEGIN_EVENT_TABLE(TranslationFrame, LexaroFrame)
    EVT_MENU(XRCID("menu_createlanguage"), TranslationFrame::createlanguage)
    EVT_MENU_RANGE(ID_FIRST_TRANSLATION_FILE,
                   ID_FIRST_TRANSLATION_FILE + int(MAX_TRANSLATION_FILE_ITEMS) - 1,
                   TranslationFrame::onopenlanguage)
    EVT_MENU(ID_MORE_TRANSLATIONS, TranslationFrame::chooselanguage)
    EVT_MENU(XRCID("menu_gotonext"), TranslationFrame::ongotonextuntranslateditem)
    EVT_MENU(XRCID("menu_gotoprev"), TranslationFrame::ongotopreviousuntranslateditem)
    EVT_MENU(XRCID("menu_gotonextbad"), TranslationFrame::ongotonextbaditem)
    EVT_MENU(XRCID("menu_gotoprevbad"), TranslationFrame::ongotopreviousbaditem)
    EVT_MENU(XRCID("menu_mergewitholdpo"), TranslationFrame::onmergewitholdpo)
    EVT_MENU(XRCID("menu_mergewitholdpoandobsolete"), TranslationFrame::onmergewitholdpoandobsolete)
    EVT_MENU(XRCID("menu_checktranslations"), TranslationFrame::onchecktranslations)
    EVT_MENU(XRCID("menu_apply"), TranslationFrame::OnApplyTranslations)
    EVT_UPDATE_UI(XRCID("menu_checktranslations"), TranslationFrame::onupdateUI_CheckTranslations)
    EVT_UPDATE_UI(XRCID("menu_apply"), TranslationFrame::onupdateUI_Apply)
wxEND_EVENT_TABLE()
    // clang-format on
