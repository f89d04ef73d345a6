// The translation tool's application objects.
//
// The translation editor and the live translation window are not built yet: these objects
// only hold the tool's place in the program's start-up and exit.
#pragma once

#include <wx/string.h>

class LexaroApp {
public:
    virtual ~LexaroApp() = default;
    // Prepares the tool at the program's start.
    void OnInit();
    // Ends the tool; called once, when the main frame closes.
    void OnExit();
    static wxString GetLexaroAppVersion();
};

// The application object of the program's own translation window.
class TranslatorApp : public LexaroApp {};
