// The translation tool's application objects. The tool runs inside the program and has no
// application object of the toolkit's own: the program creates the two in a `LexaroTool` at
// start-up, runs LexaroApp::OnInit once and deletes them at its exit.
#pragma once

#include <wx/string.h>

#include "cmn/gui/translators/translationtool.h"

class LexaroApp {
public:
    virtual ~LexaroApp() = default;
    // Prepares the tool at the program's start: image handlers, the dialog resources, the
    // configuration's defaults, the icon provider, the tool's own message catalog (of its
    // interface language, with the default one of the program's language), the windows
    // behind the catalogs' progress and summary, the box that tells of a catalog saved in UTF-8
    // in place of its charset, and on the very first run the question for the translator's
    // name and address. Always true.
    bool OnInit();
    // Ends the tool when the main frame closes: the catalogs manager closes. Always true.
    bool OnExit();
    static wxString GetLexaroAppVersion();
    // The language of the tool's interface as its catalog names it, such as "de" or "pt_BR";
    // empty while the tool has no catalog and speaks English.
    static const wxString& InterfaceLanguage();
    // The main frame's "&Run Lexaro": OpenNewFile.
    void OpenEditorWindow();
    // The catalogs manager when "lexaro/manager_startup" is set, else an empty editor window.
    void OpenNewFile();
    // The editor window of the catalog file, opened or raised.
    void OpenFile(const wxString& fileName);
};

class TranslationFrame;

// The application object of the program's own translation window, of which there is one at most.
class TranslatorApp : public LexaroApp {
public:
    // The main frame's "&Translate Pellaro": the translation window raised, or a new one.
    void OpenTranslationWindow();
    void OpenNewFile();
    // The open translation window, null while there is none.
    TranslationFrame* GetTranslationFrame() const { return m_translationFrame; }
    // The translation window goes.
    void ForgetTranslationFrame() { m_translationFrame = nullptr; }

private:
    TranslationFrame* m_translationFrame = nullptr;
};

// The tool as the shell reaches it, holding both application objects.
class LexaroTool : public TranslationTool {
public:
    void Start() override { m_lexaro.OnInit(); }
    wxString Version() const override { return LexaroApp::GetLexaroAppVersion(); }
    void OpenEditorWindow() override { m_lexaro.OpenEditorWindow(); }
    void OpenTranslationWindow() override { m_translator.OpenTranslationWindow(); }
    bool IsBusy() const override;
    bool CloseWindows() override;
    void Stop() override { m_lexaro.OnExit(); }

    TranslatorApp& Translator() { return m_translator; }

private:
    LexaroApp m_lexaro;
    TranslatorApp m_translator;
};

// The program's translation tool; null before the program has made it, and in an application
// without one.
LexaroTool* lexarotool();
