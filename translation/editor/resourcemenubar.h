// A menu bar of the dialog resources as the program's re-translatable menu bar: its titles and
// labels kept untranslated, so that a live change of a translation reaches them, and looked up
// as the tool's texts.
#pragma once

#include <set>
#include <wx/string.h>

class CmnMenuBar;

// The menu bar `name` of the resource file `file` (of the tool's compiled-in resources), or
// null when it cannot be loaded. Items of `noAccelerator` lose their shortcut.
CmnMenuBar* loadcmnmenubar(const wxString& file, const wxString& name,
                           const std::set<int>& noAccelerator = {});
