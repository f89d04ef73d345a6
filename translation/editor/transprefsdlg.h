// The translation window's preferences: the editor's preferences without the translation
// memory, with the source parsers and the settings that only the editor window uses shown but
// disabled.
#pragma once

#include "translation/editor/prefsdlg.h"

class TranslationPreferencesDialog : public PreferencesDialog {
public:
    // Loads the layout "preferences_translator".
    void init(wxWindow* parent) override;
};
