// The configuration that a fresh start writes at exit: every key at its default.
#pragma once

#include <map>
#include <wx/string.h>

// The values are compared as text, so the leading space in " 64 64" counts. The map sorts by key,
// so iteration does not follow the order below, and a key entered twice would silently keep just
// one value. Being const, it is read with find or at, not with [].
inline const std::map<wxString, wxString> freshConfigKeys = {
    {"Games", "13"},
    {"Tips", "20"},
    {"TipsPerPage", "12"},
    {"Tries", "100"},
    {"Tilts217", "10"},
    {"Diff", "5"},
    {"ExtraTilts217", "10"},
    {"Sort", "0"},
    {"Sortoptions", "0,0,0,0"},
    {"0forX", "0"},
    {"Display", "1023"},
    {"Ticketformat", ""},
    {"ConditionsEnabled", "0"},
    {"ConditionsDuplicate", "1048575"},
    {"Conditions1X2", "646464646464"},
    {"ConditionsFavorites", "646464646464"},
    {"ConditionsProbability", " 64 64"},
    {"ConditionsLimits", "2,2,2,2,2"},
    {"ConditionsOrder", "0,1,2,3,4"},
    {"PoolingEnabled", "0"},
    {"PoolingMatches", "0"},
    {"PoolingFloatingMatches", "0"},
    {"PoolingHeuristic", "0"},
    {"Version", "2170"},
    {"Language", "nx"},
    {"HelpLanguage", "nx"},
    {"Settings", "16531"},
};
