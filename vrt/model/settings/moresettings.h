// The application-wide settings that the More Options window edits, without the window: the
// bits of the settings word and of the main page's contents, and the chosen settings word
// stored back into the application's settings.
#pragma once

#include <cstdint>

#include "cmn/core/cmnconfig.h"
#include "vrt/model/document/docdefaults.h"

// The bits of the settings word that the pages edit.
namespace settingbits {
constexpr int menuBitmaps = 0;
constexpr int fixedStart = 2;
constexpr int multiDocument = 3;
constexpr int noProgress = 5;
constexpr int conditionCounts = 6;
constexpr int complianceAtOnce = 7;
constexpr int tipsAsClasses = 12;
constexpr int tipsColoured = 13;
constexpr int exportSorted = 14;
constexpr int tipStyle = 16; // four bits
constexpr int poolingNoTimeLimit = 20;
constexpr int decimalComma = 24;
} // namespace settingbits

// The main page's contents: bits 0 to 9 of "Display", all set at first.
constexpr int displayRows = 10;
constexpr long DEFAULT_DISPLAY_CONTENTS = 1023;

// The settings word of the chosen values, which the pages show and which is written at exit, is
// PackSettings. Stores the word's chosen values. The values in force of the settings that take
// effect at the next start (bits 0, 2, 3 and 6) stay as they were read at start-up.
void storechosensettings(uint32_t word, ShellSettings& shell, CalculatorSettings& settings);

// The default representation of the tips: 0 to 3, twice bit 12 plus bit 13.
int representationof(uint64_t word);
uint64_t withrepresentation(uint64_t word, int representation);
// The colour style of the tip pictures as shown and applied: 'Autumn' (1) as stored, every other
// stored value as 'Summer' (0).
int tipstyleof(uint64_t word);
uint64_t withtipstyle(uint64_t word, int style);
