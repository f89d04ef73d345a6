// The editor window: one PO catalog with its entry list above, the selected entry's texts and
// translation field (or one tab per plural form) below, and the comment panes at the right.
//
// Every keystroke in a translation field goes into the catalog at once (UpdateFromTextCtrl),
// before the selection can move. Translated entries are checked with msgfmt in the background:
// the runs start at idle time and end with the toolkit's process event, so the window never
// waits for them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>
#include <wx/filehistory.h>
#include <wx/frame.h>

#include "translation/catalog/editorlogic/entrycheck.h"

class Catalog;
class CatalogItem;
class CheckProcess;
class CmnMenuBar;
class LexaroListCtrl;
class PreferencesDialog;
class wxListEvent;
class wxNotebook;
class wxPanel;
class wxSizer;
class wxSplitterEvent;
class wxSplitterWindow;
class wxStaticText;
class wxTextCtrl;
class wxToolBar;

// The translation field takes the focus from the list.
extern bool g_focusToText;

class LexaroFrame : public wxFrame {
public:
    LexaroFrame();
    ~LexaroFrame() override;

    // Builds the window's children, menus and geometry and registers it. Once, after the
    // constructor. False, with the error logged, when its menus cannot be loaded: the window
    // is then to be destroyed unshown.
    bool init();

    // The window that shows the file: an open one raised, else a new one that reads it; an
    // empty name opens an empty window. Null when no window could be built.
    static LexaroFrame* Create(const wxString& fileName);
    // The open editor windows, in the order they were built.
    static std::vector<LexaroFrame*> ms_instances;
    // The first open window showing the file, or null.
    static LexaroFrame* Find(const wxString& fileName);
    // Asks every editor window to close; false at the first refusal.
    static bool closealllexaroframes();

    // The close request of this window; true when it has been destroyed.
    bool AskToClose();

    // Reads the catalog file into the window, replacing what it showed; false when it could
    // not be read (the reader said why, and the window keeps what it showed).
    bool ReadCatalog(const wxString& fileName);
    // The program's new-language command: reads the file (nothing for an empty name), remembers
    // its folder and puts the focus where the translator works.
    void readcatalog(wxString& fileName);
    // Writes the catalog to the file, with the translator of the preferences and after asking
    // whether entries that failed their check shall go out; false when nothing was written, and
    // then the window keeps its file name, title and modified state.
    bool WriteCatalog(const wxString& fileName);
    // Asks for the file to save the catalog in, starting at `current` or, for a catalog never
    // saved, at the proposed name in the last folder used; empty when cancelled.
    wxString GetSaveAsFilename(Catalog* catalog, const wxString& current);
    // Writes the catalog as a web page; false when that failed.
    bool ExportCatalog(const wxString& fileName);
    // Brings the catalog up to date with its sources (empty `potFile`) or with the template,
    // after the summary; a failed or refused update leaves the catalog as it was and says so.
    void UpdateCatalog(const wxString& potFile);

    Catalog* GetCatalog() const { return m_catalog.get(); }
    LexaroListCtrl* GetList() const { return m_list; }
    bool IsModified() const { return m_modified; }
    const wxString& GetFileName() const { return m_fileName; }
    // The recent catalogs of the File menu.
    const wxFileHistory& GetHistory() const { return m_history; }
    // The entries still waiting for their check.
    size_t CheckWaiting() const { return m_checker.Waiting(); }
    bool IsChecking() const { return m_checkProcess != nullptr || m_checker.HasWork(); }

    // The current entry: the entry of the selected row, or null.
    CatalogItem* GetCurrentItem() const;

    void UpdateToTextCtrl();
    void UpdateFromTextCtrl();
    void RecreatePluralTextCtrls();
    void ShowPluralFormUI(bool plural);
    void RefreshControls();
    void RefreshSelectedItem();
    void UpdateTitle();
    // Writes the statistics line; once no translated entry waits for its check, carries out an
    // apply that waits for that (ApplyTranslations).
    void UpdateStatusBar();
    void SetCustomFonts();
    // Enables the commands for the window's state.
    virtual void UpdateMenu();
    void UpdateCommentWindowEditable();
    void UpdateDisplayCommentWin();

    void RestartItemsValidation();
    void CancelItemsValidation();
    // Queues the entries for the check again once a catalog was read.
    virtual void RecheckTranslations();
    // Told the file chosen by every open command, empty when none was; the editor window
    // does nothing with it.
    virtual void AddTranslationCatalog(const wxString& fileName);
    // The translated entries whose check result is open.
    int UncheckedCount() const { return m_uncheckedCount; }
    // A msgfmt run is under way.
    bool IsCheckRunning() const { return m_checkProcess != nullptr; }

    // The list navigation of the four Ctrl keys; false when the key is not one of them.
    bool MoveSelectionByKey(const wxKeyEvent& event);
    // The editor wrote into a field: its change is not an edit.
    bool IsShowingEntry() const { return m_showingEntry; }

    wxTextCtrl* GetOriginalField() const { return m_textOrig; }
    wxTextCtrl* GetTranslationField() const { return m_textTrans; }
    wxTextCtrl* GetCommentWindow() const { return m_textComment; }
    const std::vector<wxTextCtrl*>& GetPluralFields() const { return m_textTransPlural; }
    wxNotebook* GetPluralNotebook() const { return m_pluralNotebook; }

protected:
    // The file commands.
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnOpenHist(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    virtual void OnPreferences(wxCommandEvent& event);
    // Shows the preferences filled from the configuration and, after OK, stores them and applies
    // the focus rule, the fonts and the comment pane.
    void EditPreferences(PreferencesDialog& dialog);
    void OnUpdate(wxCommandEvent& event);
    void OnPurgeDeleted(wxCommandEvent& event);

    virtual bool initmenuandtoolbar();
    virtual void SetFrameIcon();
    // The View menu has the item of the automatic-comments pane.
    virtual bool hasautocommentswin_menuitem() const { return true; }
    // The automatic-comments pane is shown.
    virtual bool getdisplayautocommentswin() const { return m_displayAutoCommentsWin; }
    // The menu bar `menubar` of the resource file `resourceFile` with the Bookmarks menu, the
    // recent files in the File menu, and the toolbar `toolbar`; false when the menus are missing.
    bool LoadMenusAndToolbar(const wxString& resourceFile, const wxString& menubar,
                             const wxString& toolbar);
    // Called by UpdateStatusBar once no translated entry waits for its check, after
    // `m_applyPending` was set; the editor window has nothing to apply.
    virtual void ApplyTranslations() {}
    // The fields, the list, "menu_purge_deleted" and the Bookmarks menu as a catalog is open
    // or not.
    void EnableCatalogControls(bool open);
    bool HasSavedChanges() const { return m_savedChanges; }
    // The File menu found by LoadMenusAndToolbar; null when the menu bar has none.
    wxMenu* GetFileMenu() const { return m_fileMenu; }
    void SetSavedChanges(bool saved) { m_savedChanges = saved; }
    void SetModified() { m_modified = true; }
    bool m_applyPending = false;
    // The list's two modes, copied into it when it is built.
    bool m_groupByState = true;
    bool m_showCommentRows = false;
    // The check marks the translations that the running program does not take
    // (markprogramformatfaults): the window edits the program's own catalog.
    bool m_checkProgramFormats = false;

private:
    // What a field that shows a text cut stands for: its own translation of the entry, the
    // msgid or plural msgid (shown, or copied into a translation field by "Copy original to
    // translation field"), or a comment, which is never read back while cut.
    enum class CutSource { translation, original, pluralOriginal, comment };
    struct CutField {
        bool wasEditable = false;
        CutSource source = CutSource::translation;
    };

    // The question before a command replaces a modified catalog; false when the command ends.
    bool AskSaveChanges();
    // Writes `catalog` to the file, with the translator of the preferences and after asking
    // whether entries that failed their check shall go out; false when nothing was written. The
    // window's state stays as it is.
    bool SaveCatalogFile(Catalog& catalog, const wxString& fileName);
    // The window's catalog was written to the file: the window takes it as its file, unmodified.
    void TakeSavedFile(const wxString& fileName);
    // Where the open dialogs start: the catalog's folder, else the last folder used.
    wxString StartDirectory() const;
    // Where the translator works after a catalog was opened.
    void FocusAfterOpening();
    void AddBookmarksMenu(wxMenuBar* bar);
    static void GreyDisabledTools(wxToolBar& tools);
    void CreateLayout();
    void CreateLeftPanel();
    void SplitListAndFields();
    // The stored sash between the list and the fields, bounded to the splitter's height.
    int BoundedSash() const;
    // A window opened to be maximised takes its stored sash as it grows to its maximised size,
    // until it is restored or the sash is dragged.
    void OnSizeWhileMaximizing(wxSizeEvent& event);
    void OnSashDragged(wxSplitterEvent& event);
    void StopAwaitingMaximizing();
    void PlaceWindow();
    void StoreState();
    // Writes into a field without taking it as an edit. A field given a `cut` source shows a
    // text cut and is read-only until it shows a whole one again.
    void SetEditorText(wxTextCtrl* field, const wxString& text, bool quoteCursor,
                       std::optional<CutSource> cut = std::nullopt);
    // Shows a stored text of the entry, cut when it is too long for a field.
    void ShowStoredText(wxTextCtrl* field, const wxString& stored, CutSource source,
                        bool quoteCursor);
    void MarkCut(wxTextCtrl* field, std::optional<CutSource> cut);
    // Forgets a field that is about to be destroyed.
    void ForgetCut(const wxTextCtrl* field) { m_cutFields.erase(field); }
    // The stored text that a field showing a text cut stands for, as form `form` of the entry's
    // translation; null when the field shows its text whole.
    const wxString* CutText(const wxTextCtrl* field, const CatalogItem& item, size_t form) const;
    // The stored text that a translation field gives for form `form` of the entry: the text it
    // stands for when it shows one cut, else its content in the stored form.
    wxString FieldTranslation(const wxTextCtrl* field, const CatalogItem& item, size_t form) const;
    // Puts the msgid or plural msgid into a translation field as an edit.
    void CopyOriginal(wxTextCtrl* field, CutSource source);
    // Backspace or Delete in a translation field that shows a text cut offers to remove the text,
    // so that a new one can be typed; true when the key was taken for that.
    bool OfferToRemoveCutText(const wxKeyEvent& event);
    // Takes the separator of a context, which no catalog text may hold, out of a translation
    // field that was given one, takes the edit and tells the translator so.
    void DropContextSeparators(wxTextCtrl* field);
    // The form whose translation the window edits (0 for the translation field); none for a
    // window that is no translation field.
    std::optional<size_t> FormOfField(const wxWindow* window) const;
    bool FocusInTranslation() const;
    void FocusTranslation();
    // The comment that the comment pane shows of the entry; `composed` holds one that is put
    // together.
    const wxString& CommentOfEntry(const CatalogItem& item, wxString& composed) const;
    bool IsCommentRowSelected() const;
    int SelectedRow() const;
    bool TakePluralEdits(CatalogItem& item, bool& allFilled);
    bool TakeSingularEdit(CatalogItem& item, bool& allFilled);

    void OnQuit(wxCommandEvent& event);
    void OnManager(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnFuzzyFlag(wxCommandEvent& event);
    void OnQuotesFlag(wxCommandEvent& event);
    void OnLinesFlag(wxCommandEvent& event);
    void OnCommentWinFlag(wxCommandEvent& event);
    void OnShadedListFlag(wxCommandEvent& event);
    void OnFullscreen(wxCommandEvent& event);
    // Switches the full-screen view and the check marks of its menu item and tool.
    void ShowFullScreenView(bool show);
    void OnCharHook(wxKeyEvent& event);
    void OnInsertOriginal(wxCommandEvent& event);
    void OnReferencesMenu(wxCommandEvent& event);
    void OnReference(wxCommandEvent& event);
    void ShowReference(int n);
    void OnFind(wxCommandEvent& event);
    void OnEditComment(wxCommandEvent& event);
    void oncloseframe(wxCommandEvent& event);
    void OnGoToBookmark(wxCommandEvent& event);
    void OnSetBookmark(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnCommentWindowText(wxCommandEvent& event);
    void OnTranslationText(wxCommandEvent& event);
    void OnFieldKey(wxKeyEvent& event);
    void OnListSel(wxListEvent& event);
    void OnListActivated(wxListEvent& event);
    void OnListRightClick(wxMouseEvent& event);
    void OnListFocus(wxFocusEvent& event);
    void OnIdle(wxIdleEvent& event);
    void DoGiveHelp(const wxString& text, bool show) override;

    void BeginItemValidation();
    // Takes the result of the check that ended.
    void EndItemValidation(CheckProcess* check);
    friend class CheckProcess;
    std::unique_ptr<wxMenu> GetPopupMenu(int entry);

    std::unique_ptr<Catalog> m_catalog;
    wxString m_fileName;
    bool m_modified = false;
    bool m_savedChanges = false;
    bool m_displayQuotes = false;
    bool m_displayLines = false;
    bool m_displayCommentWin = true;
    bool m_displayAutoCommentsWin = false;
    bool m_commentWindowEditable = false;
    bool m_fuzzyByHand = false;
    bool m_showingEntry = false;
    int m_uncheckedCount = 0;
    std::set<int> m_rowsToRedraw;

    CmnMenuBar* m_menuBar = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    wxSplitterWindow* m_bottomSplitter = nullptr;
    LexaroListCtrl* m_list = nullptr;
    wxPanel* m_bottomLeftPanel = nullptr;
    wxPanel* m_bottomRightPanel = nullptr;
    wxStaticText* m_labelSingle = nullptr;
    wxStaticText* m_labelPlural = nullptr;
    wxTextCtrl* m_textOrig = nullptr;
    wxTextCtrl* m_textOrigPlural = nullptr;
    wxTextCtrl* m_textTrans = nullptr;
    wxTextCtrl* m_textAutoComments = nullptr;
    wxTextCtrl* m_textComment = nullptr;
    wxNotebook* m_pluralNotebook = nullptr;
    wxSizer* m_origSizer = nullptr;
    wxSizer* m_transSizer = nullptr;
    // The sash between the list and the fields as stored when the window opened.
    long m_storedSash = 0;
    // The window opened to be maximised has been maximised.
    bool m_wasMaximized = false;
    std::vector<wxTextCtrl*> m_textTransPlural;
    // The fields that show a text cut.
    std::map<const wxTextCtrl*, CutField> m_cutFields;
    int m_formForOne = -1;
    wxFileHistory m_history{9, wxID_FILE1};
    wxMenu* m_fileMenu = nullptr;

    EntryChecker m_checker{CHECK_BATCH_SIZE};
    // The running check, null between checks.
    CheckProcess* m_checkProcess = nullptr;

    wxDECLARE_EVENT_TABLE();
};
