// The translation tests of the main frame's translation menu: one after the other, the messages
// and dialogs of situations that are hard to reach (the start, "-c", the text import and export,
// the ticket printing with a changed format, the language choice), with example values and
// without their effects: the commands they run read CmnApp::m_bTranslationTest, which the menu
// command sets around a test. The number in a test's menu label is the number of windows it
// shows. The export and printing tests open the example document when no pools document is
// current, once.
#pragma once

constexpr int ID_FIRST_TRANSLATION_TEST = 7502;
constexpr int ID_LAST_TRANSLATION_TEST = 7508; // the last one runs no test

// Runs the test of the menu id; other ids do nothing.
void doontesttranslation(int id);

void testtranslation_start();
void testtranslation_argumentc();
void testtranslation_importtextfile();
void testtranslation_exportastextfile();
void testtranslation_printticket();
void testtranslation_language();
