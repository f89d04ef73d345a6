// Clicks every control of a window with real pointer events, as a user trying each would: a press
// and release at its centre, and on step buttons and scroll bars also presses held long enough to
// repeat. The controls are found by walking the window's children, every page of its notebooks
// included, so that a control added later is clicked too. After each click the program has to
// answer (AnswerWatch); a box that a click opens is answered, and a window that a click closes is
// opened again for the next control. The walk keeps the classes and names of the windows it
// walked, and the controls that were disabled whenever their turn came, which a walk of the window
// in another state has to reach.
#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/scrolbar.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>
// After wx/stattext.h, which it would otherwise keep from declaring wxStaticText.
#include <wx/generic/stattextg.h>

#include "tests/gui/answerwatch.h"
#include "tests/gui/uiactions.h"

// Answers every modal box that a click opens with Cancel: the system's boxes (a question, a file
// dialog) without showing them; the program's own dialogs as their close box ends them, with the
// code that they give Cancel. Only the dialog that is to be walked, when one is awaited, stays:
// `walk` gets it; a dialog that is not `chosen` to be walked, on the way to the awaited one, is
// left to the test that opens it.
class BoxAnswerer : public wxModalDialogHook {
public:
    BoxAnswerer() { Register(); }
    ~BoxAnswerer() override { Unregister(); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    std::function<void(wxDialog*)> walk;
    std::function<bool(const wxDialog&)> chosen;

protected:
    int Enter(wxDialog* dialog) override {
        if (SystemBox(*dialog))
            return wxID_CANCEL;
        if (walk && chosen && !chosen(*dialog))
            return wxID_NONE;
        if (!walk) {
            dialog->CallAfter([dialog] { dialog->Close(); });
            return wxID_NONE;
        }
        const std::function<void(wxDialog*)> walking = std::move(walk);
        walk = nullptr;
        walking(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    static bool SystemBox(const wxDialog& dialog) {
        return dynamic_cast<const wxMessageDialogBase*>(&dialog) ||
               dynamic_cast<const wxFileDialogBase*>(&dialog) ||
               dynamic_cast<const wxDirDialogBase*>(&dialog) ||
               dynamic_cast<const wxFontDialogBase*>(&dialog) ||
               dynamic_cast<const wxColourDialog*>(&dialog) ||
               dynamic_cast<const wxPrintDialogBase*>(&dialog) ||
               dynamic_cast<const wxPageSetupDialogBase*>(&dialog);
    }
};

class ControlWalk {
public:
    // The system's file dialog is loaded once before the walk: its first loading, which is the
    // system's work and slow on a busy machine, is then not counted as the program's answer.
    ControlWalk() { const wxFileDialog loaded(nullptr); }

    // A control, and the notebook page that shows it when it stands on one; or a tool of a
    // toolbar by its position.
    struct Target {
        wxWindow* control;
        wxBookCtrlBase* book;
        size_t page;
        int tool = -1;
        // The path of child positions from the window to the control, the same in every showing.
        std::string place;
    };

    // Which controls a walk clicks: all, or those that no walk of the window (by its name) has
    // clicked yet, for a walk of the window in another state.
    enum class Controls { all, unclicked };

    // Clicks every control of the window that `open` shows, opening it again when a click closed
    // it; `name` names the window in a failure. Returns the number of controls clicked.
    int Walk(const wxString& name, const std::function<wxWindow*()>& open,
             Controls controls = Controls::all) {
        const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        Pass pass{.first = controls == Controls::all};
        for (;;) {
            wxWindow* window = open();
            if (!window) {
                ADD_FAILURE() << name << " did not open";
                return pass.clicked;
            }
            Note(*window);
            wxTopLevelWindow* top = TopOf(window);
            const Step step = NextStep(name, Targets(window), pass);
            if (step == Step::done)
                return pass.clicked;
            if (step == Step::clicked)
                CloseOpenedWindows(before, top);
        }
    }

    // Clicks every control of the modal dialog that `open` shows; `open` returns when the dialog
    // has ended. The controls are clicked one after the other; a click that ends the dialog lets
    // the next control wait for the next showing. When `chosen` is given, it picks the dialog
    // among those that `open` shows; `open` ends the others itself.
    int WalkModal(const wxString& name, const std::function<void()>& open,
                  Controls controls = Controls::all,
                  const std::function<bool(const wxDialog&)>& chosen = {}) {
        Pass pass{.first = controls == Controls::all};
        for (;;) {
            bool shown = false;
            bool done = false;
            m_boxes.walk = [&](wxDialog* dialog) {
                shown = true;
                Note(*dialog);
                dialog->CallAfter([&, dialog] {
                    for (Step step = Step::clicked; dialog->IsModal() && !done;) {
                        if (step == Step::clicked)
                            settle();
                        step = NextStep(name, Targets(dialog), pass);
                        done = step == Step::done;
                    }
                    // Closed as its close box closes it, with the code that it gives Cancel.
                    if (dialog->IsModal())
                        dialog->Close();
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                });
            };
            m_boxes.chosen = chosen;
            open();
            m_boxes.walk = nullptr;
            m_boxes.chosen = nullptr;
            if (!shown)
                ADD_FAILURE() << name << " did not open";
            if (!shown || done)
                return pass.clicked;
        }
    }

    // The window's controls in the order of its children, depth first; every page of a notebook.
    static std::vector<Target> Targets(wxWindow* window) {
        std::vector<Target> targets;
        Collect(window, nullptr, 0, targets);
        return targets;
    }

    AnswerWatch& Watch() { return m_watch; }

    // The classes of the windows walked, and their names, which for a dialog made from a
    // resource are the resource's.
    const std::set<std::string>& Walked() const { return m_walked; }

    // The controls that were disabled at each of their turns, in every walk of their window.
    std::vector<std::string> NeverEnabled() const {
        std::vector<std::string> never;
        for (const auto& [window, turns] : m_turns)
            for (const auto& [place, turn] : turns)
                if (!turn.clicked)
                    never.push_back(turn.what);
        return never;
    }

private:
    // Where a walk stands: a first pass gives every control its turn; each further pass gives
    // one to the controls that were disabled at all their turns so far, as long as the pass
    // before clicked one, which may have enabled others. After each click the controls that it
    // enabled of those are clicked at once, before the pass goes on: an Apply button that
    // a change enables is clicked before the OK that follows it closes the window.
    struct Pass {
        size_t index = 0;
        bool first = true;
        bool progress = false;
        bool clickedLast = false;
        int clicked = 0;
    };
    enum class Step { skipped, clicked, done };

    Step NextStep(const wxString& name, const std::vector<Target>& targets, Pass& pass) {
        if (pass.clickedLast && ClickEnabled(name, targets, pass))
            return Step::clicked;
        pass.clickedLast = false;
        if (pass.index >= targets.size()) {
            if (!Waiting(name) || (!pass.first && !pass.progress))
                return Step::done;
            pass = {0, false, false, false, pass.clicked};
            return Step::skipped;
        }
        const size_t index = pass.index++;
        const Target& target = targets[index];
        if (!pass.first && ClickedBefore(name, target.place))
            return Step::skipped;
        if (!Clicked(name, target, index, pass))
            return Step::skipped;
        return Step::clicked;
    }

    // Clicks one of the controls that waited for their click and are enabled now.
    bool ClickEnabled(const wxString& name, const std::vector<Target>& targets, Pass& pass) {
        for (size_t index = 0; index < targets.size(); ++index)
            if (Waiting(name, targets[index].place) && Enabled(targets[index]) &&
                Clicked(name, targets[index], index, pass))
                return true;
        return false;
    }

    // False when the control is hidden or disabled.
    bool ClickTarget(const wxString& name, const Target& target, size_t index) {
        if (target.book && target.book->GetSelection() != static_cast<int>(target.page)) {
            target.book->SetSelection(target.page);
            settle();
        }
        if (!target.control->IsShownOnScreen())
            return false;
        Turn& turn = m_turns[name.utf8_string()][target.place];
        if (!Enabled(target)) {
            if (turn.what.empty())
                turn.what = wxString::Format("%s: %s", name, Describe(target, index)).utf8_string();
            return false;
        }
        turn.clicked = true;
        TopOf(target.control)->Raise();
        const wxString what = wxString::Format("%s: %s", name, Describe(target, index));
        if (target.tool >= 0)
            m_watch.Check(what, [&] { clickpoint(ToolPlace(target)); });
        else
            ClickControl(what, target.control);
        return true;
    }

    bool Clicked(const wxString& name, const Target& target, size_t index, Pass& pass) {
        if (!ClickTarget(name, target, index))
            return false;
        ++pass.clicked;
        pass.progress = true;
        pass.clickedLast = true;
        return true;
    }

    // Whether a control of the window, or the one at the place, was disabled at all its turns.
    bool Waiting(const wxString& name, const std::string& place = {}) const {
        const auto turns = m_turns.find(name.utf8_string());
        if (turns == m_turns.end())
            return false;
        if (!place.empty()) {
            const auto turn = turns->second.find(place);
            return turn != turns->second.end() && !turn->second.clicked;
        }
        for (const auto& [at, turn] : turns->second)
            if (!turn.clicked)
                return true;
        return false;
    }

    bool ClickedBefore(const wxString& name, const std::string& place) const {
        const auto turns = m_turns.find(name.utf8_string());
        if (turns == m_turns.end())
            return false;
        const auto turn = turns->second.find(place);
        return turn != turns->second.end() && turn->second.clicked;
    }

    // A control's turns in the walks of its window: how it was named when it was disabled, and
    // whether it was clicked in one of them.
    struct Turn {
        std::string what;
        bool clicked = false;
    };

    void Note(const wxWindow& window) {
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
        m_walked.insert(name ? name.get() : typeid(window).name());
        m_walked.insert(window.GetName().utf8_string());
    }

    static void Collect(wxWindow* parent, wxBookCtrlBase* book, size_t page,
                        std::vector<Target>& targets, const std::string& place = {}) {
        if (auto* pages = dynamic_cast<wxBookCtrlBase*>(parent)) {
            for (size_t p = 0; p < pages->GetPageCount(); ++p)
                Collect(pages->GetPage(p), pages, p, targets, place + "/page" + std::to_string(p));
            return;
        }
        size_t position = 0;
        for (wxWindow* child : parent->GetChildren()) {
            const std::string at = place + "/" + std::to_string(position++);
            if (child->IsTopLevel())
                continue;
            if (auto* tools = dynamic_cast<wxToolBar*>(child))
                CollectTools(tools, targets, at);
            else if (!child->GetChildren().empty() || dynamic_cast<wxBookCtrlBase*>(child))
                Collect(child, book, page, targets, at);
            else if (Clickable(*child))
                targets.push_back({child, book, page, -1, at});
        }
    }

    // Not Quit, which would end the test's program with the walk unfinished.
    static void CollectTools(wxToolBar* tools, std::vector<Target>& targets,
                             const std::string& place) {
        for (size_t position = 0; position < tools->GetToolsCount(); ++position) {
            const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(position));
            if (!tool->IsSeparator() && tool->GetId() != wxID_EXIT)
                targets.push_back({tools, nullptr, 0, static_cast<int>(position),
                                   place + "/tool" + std::to_string(position)});
        }
    }

    static bool Enabled(const Target& target) {
        if (target.tool < 0)
            return target.control->IsEnabled();
        const auto* tools = static_cast<const wxToolBar*>(target.control);
        return tools->IsEnabled() && tools->GetToolByPos(target.tool)->IsEnabled();
    }

    static wxPoint ToolPlace(const Target& target) {
        const auto* tools = static_cast<const wxToolBar*>(target.control);
        const wxRect rect = toolpositionscreenrect(tools, target.tool);
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    // Texts, boxes, lines and pictures only show something. A label that is a link would start
    // the browser, which is the system's and no part of the program.
    static bool Clickable(const wxWindow& window) {
        return !dynamic_cast<const wxStaticText*>(&window) &&
               !dynamic_cast<const wxStaticBox*>(&window) &&
               !dynamic_cast<const wxStaticLine*>(&window) &&
               !dynamic_cast<const wxStaticBitmap*>(&window) &&
               !dynamic_cast<const wxGenericStaticText*>(&window);
    }

    static wxString Describe(const Target& target, size_t index) {
        if (target.tool >= 0) {
            const auto* tools = static_cast<const wxToolBar*>(target.control);
            return wxString::Format("control %zu, the tool \"%s\"", index,
                                    tools->GetToolByPos(target.tool)->GetShortHelp());
        }
        const wxWindow& control = *target.control;
        wxString text = wxString::Format("control %zu, %s \"%s\"", index,
                                         control.GetClassInfo()->GetClassName(), control.GetName());
        if (!control.GetLabel().empty())
            text << " labelled \"" << control.GetLabel() << "\"";
        return text;
    }

    static wxTopLevelWindow* TopOf(wxWindow* window) {
        return dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    }

    // The control may be gone after the click, when the click closed its window.
    void ClickControl(const wxString& what, wxWindow* control) {
        const wxRect rect = control->GetScreenRect();
        const wxPoint centre = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
        const bool list = dynamic_cast<wxChoice*>(control) || dynamic_cast<wxComboBox*>(control);
        std::vector<wxPoint> steps;
        if (dynamic_cast<wxSpinButton*>(control))
            steps = {spinhalf(control, true), spinhalf(control, false)};
        else if (dynamic_cast<wxScrollBar*>(control))
            steps = {rect.GetPosition() + wxPoint(2, 2), rect.GetBottomRight() - wxPoint(2, 2)};
        m_watch.Check(what, [&] { clickpoint(centre); });
        // The click opened the list with the current item under the pointer: a second click keeps
        // it and closes the list.
        if (list)
            m_watch.Check(what + ", its list", [&] { clickpoint(centre); });
        // A click on each step, then a press held long enough to repeat on the first.
        const auto press = [&](const wxPoint& point, int milliseconds) {
            m_watch.Check(
                wxString::Format("%s, a press of %d ms at (%d, %d)", what, milliseconds,
                                 point.x - rect.x, point.y - rect.y),
                [&] { holdat(point, milliseconds); }, std::chrono::milliseconds(milliseconds));
        };
        for (const wxPoint& point : steps)
            press(point, 100);
        if (!steps.empty())
            press(steps.front(), 600);
    }

    static void clickpoint(const wxPoint& point) {
        wxUIActionSimulator input;
        input.MouseMove(point);
        deliverinput();
        input.MouseClick();
        deliverinput();
    }

    // Closes the windows that a click opened beside the walked one, so that they cover none of
    // its controls.
    static void CloseOpenedWindows(const std::set<wxWindow*>& before, const wxWindow* walked) {
        std::vector<wxWindow*> opened;
        for (wxWindow* window : wxTopLevelWindows)
            if (window != walked && !before.contains(window) && window->IsShown() &&
                !window->IsBeingDeleted())
                opened.push_back(window);
        for (wxWindow* window : opened)
            window->Close();
        if (!opened.empty())
            settle();
    }

    AnswerWatch m_watch;
    BoxAnswerer m_boxes;
    std::set<std::string> m_walked;
    // The turns of each walked window's controls, by the window's name and the control's place.
    std::map<std::string, std::map<std::string, Turn>> m_turns;
};
