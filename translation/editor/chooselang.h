// The choice of the translation tool's interface language, which takes effect at the next
// start.
#pragma once

#include <wx/language.h>

class wxWindow;

// Shows the 68 languages, the default language preselected: the chosen language, or the
// unknown language when the choice was cancelled.
wxLanguage ChooseLanguage(wxWindow* parent);
// Lets the user choose, stores the choice and says that it takes effect at the next start;
// the unknown language, and nothing stored, when the choice was cancelled.
wxLanguage ChangeUILanguage(wxWindow* parent);
