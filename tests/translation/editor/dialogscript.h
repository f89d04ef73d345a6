// The dialogs that the translation tool shows, answered in turn as a user answers them: a
// message box is recorded and answered without being shown, any other dialog is shown and the
// step of the script for its title acts on it on the screen and ends it. A dialog that is not
// the title of the script's next step goes to the other scripts.
#pragma once

#include <deque>
#include <functional>
#include <vector>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "tests/shownmessage.h"

class DialogScript : public wxModalDialogHook {
public:
    using Step = std::function<void(wxDialog&)>;

    DialogScript() { Register(); }
    ~DialogScript() override { Unregister(); }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next dialog of that title: `step` acts on it and ends it.
    void Then(const wxString& title, Step step) { m_steps.push_back({title, std::move(step)}); }

    // Every dialog in the order shown: "title|message" for a message box, "title" otherwise.
    std::vector<wxString> shown;
    // The answer to every message box.
    int messageAnswer = wxID_OK;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            shown.push_back(message->GetTitle() + "|" + message->GetMessage());
            return messageAnswer;
        }
        if (dialog == m_current || m_steps.empty() || m_steps.front().title != dialog->GetTitle())
            return wxID_NONE;
        shown.push_back(dialog->GetTitle());
        Step step = std::move(m_steps.front().step);
        m_steps.pop_front();
        m_current = dialog;
        return m_onScreen.Run(*dialog, [dialog, step] { step(*dialog); });
    }
    void Exit(wxDialog* dialog) override {
        m_onScreen.Ended(dialog);
        if (dialog == m_current)
            m_current = nullptr;
    }

private:
    struct TitledStep {
        wxString title;
        Step step;
    };
    std::deque<TitledStep> m_steps;
    OnScreenAnswers m_onScreen;
    wxDialog* m_current = nullptr;
};
