// The modeless find dialog of an editor window: steps through the rows of its entry list to the
// next entry whose texts hold the search text, selects it and marks the hit in the field that
// shows it. The search text is shared by the find dialogs of all windows.
#pragma once

#include <wx/dialog.h>

class Catalog;
class LexaroFrame;
class LexaroListCtrl;
class wxButton;
class wxTextCtrl;

class FindFrame : public wxDialog {
public:
    // The comment window is asked from the editor window at each hit, as it may be made anew.
    FindFrame(LexaroFrame* parent, LexaroListCtrl* list, Catalog* catalog, wxTextCtrl* textOrig,
              wxTextCtrl* textTrans, wxTextCtrl* textComment, wxTextCtrl* textAutoComments);
    ~FindFrame() override;

    // The find dialog of the window (its child named "find_frame"), or null.
    static FindFrame* Of(wxWindow* parent);
    // Starts a new search over the catalog.
    void Reset(Catalog* catalog);
    // One step forwards (+1) or backwards (-1); true on a hit.
    bool DoFind(int direction);

    static wxString ms_text;

private:
    void OnNext(wxCommandEvent& event);
    void OnPrev(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnTextChange(wxCommandEvent& event);
    void OnCheckbox(wxCommandEvent& event);
    bool Checked(const char* name) const;
    void MarkHit(wxTextCtrl* field, bool caseSensitive);

    LexaroFrame* m_frame;
    LexaroListCtrl* m_list;
    Catalog* m_catalog;
    int m_row = -1;
    wxButton* m_prevButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxTextCtrl* m_origField;
    wxTextCtrl* m_transField;
    wxTextCtrl* m_autoCommentField;
};
