// The place of the tool's windows in the configuration.
#pragma once

class wxWindow;
struct LexaroKey;

// Stores the window's position and client size under the four keys. A window destroyed with
// the program's last windows finds the configuration closed and stores nothing.
void storewindowplace(const wxWindow& window, const LexaroKey& x, const LexaroKey& y,
                      const LexaroKey& w, const LexaroKey& h);
