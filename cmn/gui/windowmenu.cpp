/*
 * Keeps one entry for each open frame, found by comparing frame pointers, and marks at most one of
 * them as active. A frame has to be added before it can be activated or have its size recorded,
 * and removed before it is destroyed, since the list does not own it.
 */
#include "cmn/gui/windowmenu.h"

#include <algorithm>
#include <wx/frame.h>

#include "cmn/gui/cmnapp.h"

void WindowMenuManager::AddWindowMenu(wxFrame* frame) {
    if (!Find(frame))
        m_entries.push_back({frame, frame->GetSize()});
}

void WindowMenuManager::RemoveFrame(wxFrame* frame) {
    // During the application's final clean-up the list is left as it is.
    if (g_AppIsClosingDown)
        return;
    std::erase_if(m_entries, [frame](const Entry& entry) { return entry.frame == frame; });
    // Otherwise GetActiveFrame would go on returning the removed frame.
    if (m_active == frame)
        m_active = nullptr;
}

void WindowMenuManager::ActivateFrame(wxFrame* frame) {
    // A frame outside the list clears the mark instead of leaving the previous one.
    m_active = frame && Find(frame) ? frame : nullptr;
}

void WindowMenuManager::SetNormalSize(wxFrame* frame) {
    if (Entry* entry = Find(frame))
        entry->normalSize = frame->GetSize();
}

bool WindowMenuManager::Contains(const wxFrame* frame) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [frame](const Entry& entry) { return entry.frame == frame; });
}

WindowMenuManager::Entry* WindowMenuManager::Find(const wxFrame* frame) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [frame](const Entry& entry) { return entry.frame == frame; });
    // Points into the vector, so it holds only until an entry is added or removed.
    return it == m_entries.end() ? nullptr : &*it;
}
