// The translation tool as the shell reaches it. The tool stands above the shell: the application
// built on the shell hands one over (CmnApp::CreateTranslationTool), and the main frame's
// commands, its closing and the About box reach the tool only through this interface.
#pragma once

#include <wx/string.h>

class TranslationTool {
public:
    virtual ~TranslationTool() = default;
    // Prepares the tool at the program's start; a run that only prints starts none.
    virtual void Start() = 0;
    // The tool's version, which the About box names.
    virtual wxString Version() const = 0;
    // "&Run Lexaro": the catalogs manager or an empty editor window.
    virtual void OpenEditorWindow() = 0;
    // "&Translate Pellaro": the program's own translation window, raised or new.
    virtual void OpenTranslationWindow() = 0;
    // Whether a gettext tool is being waited for: the main frame stays open meanwhile.
    virtual bool IsBusy() const = 0;
    // Asks every editor window to close; false when one of them stays.
    virtual bool CloseWindows() = 0;
    // Ends the tool when the main frame closes.
    virtual void Stop() = 0;
};
