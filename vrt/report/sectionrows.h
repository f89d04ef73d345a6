// What the report's sections of labelled rows (the options and the conditions) share.
#pragma once

#include <wx/string.h>

class TipsPdfDocument;

// The text without its mnemonic marks "&".
wxString withoutmnemonics(const wxString& text);
// The section's bold heading across the width, then the gap below it; the regular font after.
void writesectionheading(TipsPdfDocument& pdf, const wxString& heading, double gap);
