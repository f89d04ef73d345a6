// The "More Options" window: the application-wide settings that belong to no document, on the
// pages the program adds to its notebook. At most one is open; the main frame keeps it.
//
// Every page keeps a working copy of the settings it edits; the controls show the copy and the
// application holds the applied values. An apply stores every page's copy, logs the first
// change of the window's life and refreshes what shows the settings.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cmn/core/settingsbits.h"
#include "cmn/gui/app/cmnmenu.h"
#include "cmn/gui/tools/toolframe.h"

class wxCheckBox;
class MoreOptionsNotebook;

constexpr int ID_MORE_OPTIONS = 7456;
constexpr int ID_MORE_OPTIONS_WINDOW = 7584;

// Adds the program's pages to the notebook while it is built.
using MoreOptionsPages = std::function<void(MoreOptionsNotebook&)>;

class MoreOptionsFrame : public NotebookToolFrame, public TranslatableFrame {
public:
    MoreOptionsFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, const MoreOptionsPages& addPages);

    void ShowFrameHelp() override;
    void ClearOwnerReference() override;
    void applytranslatorchanges() override;
};

class MoreOptionsNotebook : public ToolNotebook {
public:
    // Adds the pages and sizes the frame to what they asked for, `size` where none asked.
    MoreOptionsNotebook(MoreOptionsFrame* frame, const MoreOptionsPages& addPages,
                        const wxSize& size);

    // Raises the needed size to the values that are not negative; a page asks while it is
    // built.
    void UpdateNeededSize(int width, int height);
    // The page whose labels follow the other pages' settings: refreshed after every apply.
    void SetDisplayPage(ButtonPanel* page) { m_displayPage = page; }

    void PropagateChanges() override;
    void LogChanges() override;

private:
    int m_neededWidth = 0;
    int m_neededHeight = 0;
    ButtonPanel* m_displayPage = nullptr;
};

// A page of check boxes, each editing one bit of a word that the application holds.
class SettingsPage : public ButtonPanel {
public:
    // `bits` are the bits the page edits, `factory` the word whose bits "&default" shows.
    SettingsPage(MoreOptionsNotebook* notebook, std::initializer_list<int> bits, uint64_t factory);

    // The notebook is made wide enough for the widest check box, then the values are shown.
    void InitControls() override;
    void RefreshValues() override;
    void UpdateValues(int relayout) override;
    void Apply() override;
    void ResetToDefaults() override;

protected:
    // A check box of the bit, registered with the page.
    wxCheckBox* AddCheckBox(int id, const wxString& label, int bit, const wxPoint& pos);
    // The applied values become the working copy; the page's constructor calls it first.
    void LoadFromSettings() { m_bits.Load(AppliedWord()); }
    // A new label, with the room it needs.
    static void Relabel(wxCheckBox* box, const wxString& label);
    MoreOptionsNotebook* Notebook() const;

    // The word as the application holds it.
    virtual uint64_t AppliedWord() const = 0;
    // Stores the word into the application; `changed` holds the bits that differ.
    virtual void StoreWord(uint64_t word, uint64_t changed) = 0;
    // Relabels the check boxes whose labels follow other settings.
    virtual void RelabelControls() {}

private:
    SettingsBits m_bits;
    std::vector<std::pair<wxCheckBox*, int>> m_controls;
};
