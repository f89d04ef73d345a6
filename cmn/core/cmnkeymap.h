// The keys that every frame of the program turns into commands.
#pragma once

// A key press as the key map sees it: only Shift, Option (Alt) and the physical Control key
// count; Command and Meta are ignored.
struct FrameKey {
    int iKeyCode = 0;
    bool bShift = false;
    bool bOption = false;
    bool bControl = false;

    bool IsPlain() const { return !bShift && !bOption && !bControl; }
    bool IsControlOnly() const { return bControl && !bShift && !bOption; }
};

// The window id of a plain-text document's frame: only the help key is mapped there.
constexpr int ID_TEXT_CHILD_FRAME = 7467;

// The framework's map: the help key (Help or F1), plain, asks for help. 0 for any other key.
int maphelpkey(const FrameKey& key);
// The pools calculator's map of ticket and line navigation, highlighting and help in a frame
// with the given window id. 0 for a key that is passed on.
int mapframekey(int frameId, const FrameKey& key);
