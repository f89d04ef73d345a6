// Clicks every control of a window with real pointer events, as a user trying each would: a press
// and release at its centre, and on step buttons and scroll bars also presses held long enough to
// repeat. The controls are found by walking the window's children, every page of its notebooks
// included, so that a control added later is clicked too. After each click the program has to
// answer (AnswerWatch); a box that a click opens is answered, and a window that a click closes is
// opened again for the next control.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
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

// Answers every modal box that a click opens, without showing it, with Cancel: a file dialog
// chooses nothing, a question changes nothing. Only the dialog that is to be walked, when one
// is awaited, is shown: `walk` gets it.
class BoxAnswerer : public wxModalDialogHook {
public:
    BoxAnswerer() { Register(); }
    ~BoxAnswerer() override { Unregister(); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    std::function<void(wxDialog*)> walk;

protected:
    int Enter(wxDialog* dialog) override {
        if (!walk || dynamic_cast<wxFileDialog*>(dialog))
            return wxID_CANCEL;
        const std::function<void(wxDialog*)> walking = std::move(walk);
        walk = nullptr;
        walking(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

class ControlWalk {
public:
    // A control, and the notebook page that shows it when it stands on one; or a tool of a
    // toolbar by its position.
    struct Target {
        wxWindow* control;
        wxBookCtrlBase* book;
        size_t page;
        int tool = -1;
    };

    // Clicks every control of the window that `open` shows, opening it again when a click closed
    // it; `name` names the window in a failure. Returns the number of controls clicked.
    int Walk(const wxString& name, const std::function<wxWindow*()>& open) {
        const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        int clicked = 0;
        for (size_t index = 0;; ++index) {
            wxWindow* window = open();
            if (!window) {
                ADD_FAILURE() << name << " did not open";
                return clicked;
            }
            const std::vector<Target> targets = Targets(window);
            if (index >= targets.size())
                return clicked;
            wxTopLevelWindow* top = TopOf(window);
            if (ClickTarget(name, targets[index], index)) {
                ++clicked;
                CloseOpenedWindows(before, top);
            }
        }
    }

    // Clicks every control of the modal dialog that `open` shows; `open` returns when the dialog
    // has ended. A click may end the dialog: each control gets a showing of its own.
    int WalkModal(const wxString& name, const std::function<void()>& open) {
        int clicked = 0;
        for (size_t index = 0;; ++index) {
            bool shown = false;
            bool past = false;
            m_boxes.walk = [&](wxDialog* dialog) {
                shown = true;
                dialog->CallAfter([&, dialog] {
                    settle();
                    const std::vector<Target> targets = Targets(dialog);
                    past = index >= targets.size();
                    if (!past && ClickTarget(name, targets[index], index))
                        ++clicked;
                    if (dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                });
            };
            open();
            m_boxes.walk = nullptr;
            if (!shown)
                ADD_FAILURE() << name << " did not open";
            if (!shown || past)
                return clicked;
        }
    }

    // False when the control is hidden or disabled.
    bool ClickTarget(const wxString& name, const Target& target, size_t index) {
        if (target.book && target.book->GetSelection() != static_cast<int>(target.page)) {
            target.book->SetSelection(target.page);
            settle();
        }
        if (!target.control->IsShownOnScreen() || !target.control->IsEnabled())
            return false;
        TopOf(target.control)->Raise();
        const wxString what = wxString::Format("%s: %s", name, Describe(target, index));
        if (target.tool >= 0)
            m_watch.Check(what, [&] { clickpoint(ToolPlace(target)); });
        else
            ClickControl(what, target.control);
        return true;
    }

    // The window's controls in the order of its children, depth first; every page of a notebook.
    static std::vector<Target> Targets(wxWindow* window) {
        std::vector<Target> targets;
        Collect(window, nullptr, 0, targets);
        return targets;
    }

    AnswerWatch& Watch() { return m_watch; }

private:
    static void Collect(wxWindow* parent, wxBookCtrlBase* book, size_t page,
                        std::vector<Target>& targets) {
        if (auto* pages = dynamic_cast<wxBookCtrlBase*>(parent)) {
            for (size_t p = 0; p < pages->GetPageCount(); ++p)
                Collect(pages->GetPage(p), pages, p, targets);
            return;
        }
        for (wxWindow* child : parent->GetChildren()) {
            if (child->IsTopLevel())
                continue;
            if (auto* tools = dynamic_cast<wxToolBar*>(child))
                CollectTools(tools, targets);
            else if (!child->GetChildren().empty() || dynamic_cast<wxBookCtrlBase*>(child))
                Collect(child, book, page, targets);
            else if (Clickable(*child))
                targets.push_back({child, book, page});
        }
    }

    // The enabled tools; not Quit, which would end the test's program with the walk unfinished.
    static void CollectTools(wxToolBar* tools, std::vector<Target>& targets) {
        for (size_t position = 0; position < tools->GetToolsCount(); ++position) {
            const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(position));
            if (!tool->IsSeparator() && tool->IsEnabled() && tool->GetId() != wxID_EXIT)
                targets.push_back({tools, nullptr, 0, static_cast<int>(position)});
        }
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
};
