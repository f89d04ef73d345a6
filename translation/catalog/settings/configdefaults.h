// What the translation tool writes into the program's configuration at every start.
#pragma once

class wxConfigBase;

// The default parsers, then, once per version of the tool, the two keys of the translation
// memory.
void SetDefaultCfg(wxConfigBase* cfg);
// Adds every default parser that the stored list lacks (one the user deleted comes back) and
// upgrades the C/C++ command of old versions; the list is written back only when it changed.
// The user's own parsers and changes stay.
void SetDefaultParsers(wxConfigBase* cfg);
