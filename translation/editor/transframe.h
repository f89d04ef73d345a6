// The translation window: the editor window on the program's own catalog, with the entries in
// catalog order under their marker comments, commands that jump to unfinished and bad entries,
// the inclusion of another catalog's translations and the merge with an older translation, and
// the live translation: while the window is open, every text the program looks up is first
// looked up in its catalog, and "Check translations and update windows" re-labels every window
// of the program once the changed entries have passed their check.
#pragma once

#include "translation/catalog/editorlogic/livetranslation.h"
#include "translation/editor/edframe.h"

class TranslationCatalog;
class wxUpdateUIEvent;
struct MergeFigures;

class TranslationFrame : public LexaroFrame {
public:
    TranslationFrame();
    ~TranslationFrame() override;

    // The translation window, raised when there is one, else a new one shown and focused; null
    // when none could be built.
    static TranslationFrame* Create(const wxString& fileName);

    // The translation of a program's text that the program may use now; empty when there is
    // none (no catalog, no entry, a fuzzy one, an unchecked or failed c-format one).
    wxString findtranslation(const wxString& text);

    void RecheckTranslations() override;
    void UpdateMenu() override;

    // Opens the catalog file after the question about unsaved changes; a missing file is
    // logged and the open catalog stays.
    void doopenlexarofile(const wxString& fileName);
    // Selects the next (or previous) row of an unfinished entry: untranslated, fuzzy or bad as
    // asked; the bell when there is none.
    void dogoto(bool forward, bool untranslated, bool fuzzy, bool bad);
    // Takes the translations of another catalog that the translator chooses: its translations
    // included (`merge` false), or the older translation merged through msgmerge, which fills
    // the entries without a translation and leaves the others as they are, its translated
    // entries this catalog lacks appended marked obsolete (`merge` true). True when the report
    // was shown.
    bool domergewitholdpo(bool merge);

protected:
    bool initmenuandtoolbar() override;
    void SetFrameIcon() override;
    bool hasautocommentswin_menuitem() const override { return false; }
    bool getdisplayautocommentswin() const override { return false; }
    void ApplyTranslations() override;
    void AddTranslationCatalog(const wxString& fileName) override;

private:
    // The list, plural fields and controls after the catalog's entries changed.
    void ShowChangedCatalog();
    // The merge of the older translation `other` into the catalog, which takes the merged
    // entries once the translator accepted the summary; false, and the catalog as it was, when
    // the summary was declined or the merge failed.
    bool MergeOlder(TranslationCatalog& other, MergeFigures& figures);
    void OnPreferences(wxCommandEvent& event) override;
    void createlanguage(wxCommandEvent& event);
    void onopenlanguage(wxCommandEvent& event);
    void chooselanguage(wxCommandEvent& event);
    void ongotonextuntranslateditem(wxCommandEvent& event);
    void ongotopreviousuntranslateditem(wxCommandEvent& event);
    void ongotonextbaditem(wxCommandEvent& event);
    void ongotopreviousbaditem(wxCommandEvent& event);
    void onmergewitholdpo(wxCommandEvent& event);
    void onmergewitholdpoandobsolete(wxCommandEvent& event);
    void onchecktranslations(wxCommandEvent& event);
    void OnApplyTranslations(wxCommandEvent& event);
    void onupdateUI_CheckTranslations(wxUpdateUIEvent& event);
    void onupdateUI_Apply(wxUpdateUIEvent& event);

    // The index of the catalog's msgids for the live lookup.
    LiveTranslation m_live;
    // The program's windows have been re-labelled with the window's translations.
    bool m_applied = false;

    wxDECLARE_EVENT_TABLE();
};
