// The menus, toolbars and status bars of the pools calculator's frames.
#pragma once

class wxFrame;

enum class FrameKind {
    // The main frame: every menu, the toolbar and the status bar.
    Main,
    // The frame of a pools document in multi-document mode (id 7466): the main frame's menus, a
    // toolbar and the status bar.
    PoolsChild,
    // The frame of a plain-text document in multi-document mode (id 7467): the main frame's menus,
    // a toolbar and the status bar.
    TextChild,
};

// Builds the frame's bars and registers the frame in the window list.
void creategadgets(FrameKind kind, wxFrame* frame);
// Shows the chosen ticket format in the label of "&Print Tickets" in the menus of the main frame
// and of the documents' frames.
void updateprintticketslabels();
