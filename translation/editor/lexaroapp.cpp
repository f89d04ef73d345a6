#include "translation/editor/lexaroapp.h"

void LexaroApp::OnInit() {}

void LexaroApp::OnExit() {}

wxString LexaroApp::GetLexaroAppVersion() {
    return "1.0";
}
