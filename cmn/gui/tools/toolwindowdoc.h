// The document side of the tool windows' refresh protocol.
#pragma once

// What a tool window needs of the document it edits. The document refreshes all of its open
// tool windows after a change, except the one whose id it holds as the refresh origin.
class ToolWindowDocument {
public:
    virtual ~ToolWindowDocument() = default;

    // The window id of the tool window whose change is being applied; 0 for none, -1 while the
    // document is closing and refreshes nothing.
    virtual int GetRefreshOrigin() const = 0;
    virtual void SetRefreshOrigin(int windowId) = 0;
    // Refreshes every open tool window but the refresh origin, then the view.
    virtual void RefreshToolWindows() = 0;
};
