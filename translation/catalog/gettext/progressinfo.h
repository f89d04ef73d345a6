// The progress display of a catalog update: a title, a message, a gauge and a Cancel button
// that the user may press at any time. The update reaches its window only through this
// interface, so that it runs without windows in tests.
#pragma once

#include <functional>
#include <memory>
#include <wx/string.h>

class ProgressInfo {
public:
    virtual ~ProgressInfo() = default;

    virtual void SetTitle(const wxString& title) = 0;
    virtual void UpdateMessage(const wxString& message) = 0;
    virtual void SetGaugeMax(int count) = 0;
    // Advances the gauge by `increment`.
    virtual void UpdateGauge(int increment) = 0;
    virtual void ResetGauge(int value) = 0;
    // The user pressed Cancel; stays set until the display goes.
    virtual bool Cancelled() const = 0;

    // A new display, shown until it is destroyed: the window of the installed maker, else one
    // that shows nothing and is never cancelled.
    static std::unique_ptr<ProgressInfo> Create();
    using Maker = std::function<std::unique_ptr<ProgressInfo>()>;
    // Installed by the windows at start-up; an empty maker removes it.
    static void SetMaker(Maker maker);
};
