// The pages of the "More Options" window: general settings, the calculation's testing options,
// the default view of the tips and the contents of the main page.
//
// Settings marked "*)" take effect at the next start: their pages edit the chosen value, which
// is written at exit, and never the value the running program uses.
#pragma once

#include "cmn/gui/tools/moreoptions.h"

class wxCheckBox;

// Adds the four pages to the window's notebook.
void addmoreoptionspages(MoreOptionsNotebook& notebook);

// A page of bits of the settings word.
class SettingsWordPage : public SettingsPage {
public:
    SettingsWordPage(MoreOptionsNotebook* notebook, std::initializer_list<int> bits);

protected:
    uint64_t AppliedWord() const override;
    void StoreWord(uint64_t word, uint64_t changed) override;
};

// User interface, text export, document mode and the conditions and filter windows.
class GeneralSettingsPage : public SettingsWordPage {
public:
    explicit GeneralSettingsPage(MoreOptionsNotebook* notebook);

protected:
    void StoreWord(uint64_t word, uint64_t changed) override;
    // The export's tip order in the tip notation in use.
    void RelabelControls() override;

private:
    wxCheckBox* m_exportSorted;
};

// Options of the calculation that serve testing.
class CalculationSettingsPage : public SettingsWordPage {
public:
    explicit CalculationSettingsPage(MoreOptionsNotebook* notebook);
};

// The rows the main page shows besides the tickets: bits 0 to 9 of "Display".
class DisplaySettingsPage : public SettingsPage {
public:
    explicit DisplaySettingsPage(MoreOptionsNotebook* notebook);

protected:
    uint64_t AppliedWord() const override;
    void StoreWord(uint64_t word, uint64_t changed) override;
    // The tips' condition and the legend in the tip notation and representation in use.
    void RelabelControls() override;

private:
    wxCheckBox* m_tipsCondition = nullptr;
    wxCheckBox* m_legend = nullptr;
};
