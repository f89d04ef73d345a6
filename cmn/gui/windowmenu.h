// The application-wide list of open windows.
//
// It records the open frames, their normal sizes and the active one. The "&Window" menus
// that show this list are not built yet.
#pragma once

#include <vector>
#include <wx/gdicmn.h>

class wxFrame;

class WindowMenuManager {
public:
    void AddWindowMenu(wxFrame* frame);
    void RemoveFrame(wxFrame* frame);
    // Marks the frame as the active window; nullptr when no frame of the list is active.
    void ActivateFrame(wxFrame* frame);
    // Records the frame's current size as its normal size.
    void SetNormalSize(wxFrame* frame);

    bool Contains(const wxFrame* frame) const;
    wxFrame* GetActiveFrame() const { return m_active; }
    size_t GetCount() const { return m_entries.size(); }

private:
    struct Entry {
        wxFrame* frame;
        wxSize normalSize;
    };
    Entry* Find(const wxFrame* frame);

    std::vector<Entry> m_entries;
    wxFrame* m_active = nullptr;
};
