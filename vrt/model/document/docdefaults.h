// The application's defaults for new pools documents, and the calculator's own settings,
// as kept in the configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <wx/string.h>

#include "cmn/core/cmnconfig.h"

// The options, conditions and pooling that every new pools document copies.
struct DocumentDefaults {
    int iMatches = 13;
    int iLines = 20;
    int iLinesPerTicket = 12;
    int iRounds = 100;
    int iUnsuccessfulTries = 10;
    int iDifference = 5;
    int iExtraTries = 10;
    int iSortKind = 0;
    std::array<int, 4> aiSortOptions{0, 0, 0, 0};
    int iTipNotation = 0;
    std::array<bool, 4> abCondEnabled{};
    std::array<int, 12> aiCondRange{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    std::array<int, 5> aiCondEquals{2, 2, 2, 2, 2};
    std::array<int, 5> aiCondOrder{0, 1, 2, 3, 4};
    std::array<bool, 20> abDuplicates{true, true, true, true, true, true, true, true, true, true,
                                      true, true, true, true, true, true, true, true, true, true};
    // The form in which aiCondRange and the probability limits are held: false the percent
    // form, true the count form (settings bit 6 as read at start-up).
    bool bCondAsCounts = false;
    int iProbMin = 100;
    int iProbMax = 100;
    bool bPooling = false;
    std::array<bool, 20> abPooled{};
    int iFloatingMatches = 0;
    int iPoolingHeuristic = 0;
    int iPooledMatches = 0;
};

// The bits of the settings word that only the pools calculator uses.
struct CalculatorSettings {
    bool bFixedStartAtStart = false; // bit 2: the same random start for every calculation
    bool bFixedStart = false;
    bool bNoProgress = false;         // bit 5: calculate window starts without progress display
    bool bCondAsCounts = false;       // bit 6, current; DocumentDefaults holds the start-up copy
    bool bComplianceAtOnce = true;    // bit 7
    bool bTipsAsClasses = false;      // bit 12
    bool bTipsColoured = false;       // bit 13
    bool bExportSorted = true;        // bit 14
    int iTipStyle = 0;                // bits 16-19, 0..15 as stored
    bool bPoolingNoTimeLimit = false; // bit 20

    // Takes the chosen values from the settings word; the values in force stay.
    void TakeChosenBits(uint32_t word);
};

// The settings word as stored, with the bits that older configurations lacked.
uint32_t migratesettingsword(uint32_t word, int storedVersion);
// The key "Settings", or the default word when it holds no 32-bit word, migrated.
uint32_t readsettingsword(const wxConfigBase& config, int storedVersion);

// Everything of the pools calculator that the configuration file keeps.
struct CalculatorConfig {
    DocumentDefaults defaults;
    CalculatorSettings settings;
    wxString strTicketFormat;
    long lDisplay = 1023;
    // Set when an old value had to be lowered while reading; empty otherwise.
    std::array<wxString, 2> astrUpdateNotes;

    // Reads the calculator's keys; `settingsWord` is the migrated settings word.
    void Read(const wxConfigBase& config, int storedVersion, uint32_t settingsWord);
    // Writes the calculator's keys at exit, condition values in the form chosen now.
    void Write(wxConfigBase& config) const;

    // The default probability limits (minimum, maximum) in per mille or in per cent.
    std::array<int, 2> GetDefaultProbabilityLimits(bool perMille) const;

private:
    void ReadSettingsBits(uint32_t word);
    void ReadConditions(const wxConfigBase& config, bool oldLayout);
    void ReadPooling(const wxConfigBase& config);
};

// The settings word to write at exit: the bits without a meaning as read, the others current.
uint32_t PackSettings(const ShellSettings& shell, const CalculatorSettings& settings);
