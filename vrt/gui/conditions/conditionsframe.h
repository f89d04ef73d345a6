// The conditions window: duplicates, tip counts, probability and the limits of the conditions,
// for a document (id 7578) or for the application's defaults (id 7579), on five pages.
#pragma once

#include <array>

#include "cmn/gui/tools/toolframe.h"
#include "vrt/gui/app/toolwindowopener.h"

class wxCheckBox;
class wxStaticText;
class TipsDocument;
struct DocumentDefaults;

constexpr int ID_DEFAULT_CONDITIONS_WINDOW = 7579;

class ConditionsFrame : public NotebookToolFrame, public DocumentToolWindow {
public:
    // A null document edits the application's defaults.
    ConditionsFrame(TipsDocument* document, wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos, const wxSize& size);

    void ShowFrameHelp() override;
    void ClearOwnerReference() override;
    // With a document, its name and ": Conditions"; the argument is not used. The defaults
    // window keeps its title.
    void SetTitle(const wxString& title) override;
    void applytranslatorchanges() override;

    TipsDocument* Document() const { return m_doc; }
    // A calculation has locked the window.
    bool IsNeutralized() const { return m_neutralized > 0; }

    // ---- DocumentToolWindow ----
    wxFrame& Frame() override { return *this; }
    int WindowId() const override { return GetId(); }
    void RefreshValues() override;
    void Neutralize(bool on) override;
    bool CloseWindow() override;

private:
    TipsDocument* m_doc;
    int m_neutralized = 0;
};

class ConditionsNotebook : public ToolNotebook {
public:
    explicit ConditionsNotebook(ConditionsFrame* frame);

    void PropagateChanges() override;
    void LogChanges() override;

private:
    ConditionsFrame* Frame() const { return static_cast<ConditionsFrame*>(GetFrame()); }
};

// A page of the conditions window: its condition number is the page number; it edits the
// document's values, or the defaults when the window has no document.
class ConditionsPanel : public ButtonPanel {
public:
    explicit ConditionsPanel(ToolNotebook* notebook);

    // The enable box (not on the limits page), the first values, the buttons, the frame's size.
    void InitControls() override;

    // The widest row label of all condition pages; it only grows.
    static int iMaxLabelLength;

protected:
    TipsDocument* Doc() const { return m_doc; }
    ConditionsFrame* Frame() const { return static_cast<ConditionsFrame*>(GetFrame()); }
    DocumentDefaults& Defaults() const;
    // The stored enable flag of the page's condition.
    bool& StoredEnabled() const;
    bool DefaultEnabled() const;
    // Matches and tip notation of the document, else of the defaults.
    int Matches() const;
    int Notation() const;
    // The tip and class settings of the document, else of the defaults.
    std::array<int, 12>& StoredRange() const;
    // The values take the application's decimal comma.
    static bool DecimalComma();
    // The explanation text at (20, 52), which the frame grows to fit.
    void CreateExplanation(const wxString& text, const wxPoint& pos = wxPoint(20, 52));
    // Grows the frame so that the page has at least that size.
    void GrowFrameForPage(const wxSize& page);
    // Takes the box's state when it differs from the state shown; true when it did.
    bool TakeEnabledState();
    // The calculation checks the potential search's results against this condition: marks
    // them as out of date after a change.
    void MarkPotentialConditionsChanged(int check) const;

    bool m_enabledShown = false;
    int m_shownCount = -1;
    wxCheckBox* m_enable = nullptr;
    wxStaticText* m_explanation = nullptr;

private:
    TipsDocument* m_doc;
};

// Opens the window of the application's default conditions, or raises the open one.
void opendefaultconditions();
