/*
 * Hands out progress displays: from the installed maker if there is one, else a silent one.
 */
#include "translation/catalog/gettext/progressinfo.h"

#include <utility>

namespace {

class SilentProgress final : public ProgressInfo {
public:
    void SetTitle(const wxString&) override {}
    void UpdateMessage(const wxString&) override {}
    void SetGaugeMax(int) override {}
    void UpdateGauge(int) override {}
    void ResetGauge(int) override {}
    bool Cancelled() const override { return false; }
};

// The static inside the function is built at first use, so SetMaker works even during the
// initialisation of other files' statics.
ProgressInfo::Maker& maker() {
    static ProgressInfo::Maker installed;
    return installed;
}

} // namespace

std::unique_ptr<ProgressInfo> ProgressInfo::Create() {
    if (maker())
        return maker()();
    return std::make_unique<SilentProgress>();
}

void ProgressInfo::SetMaker(Maker made) {
    maker() = std::move(made);
}
