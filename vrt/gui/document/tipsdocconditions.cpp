// The document's command that opens its conditions window.
#include "vrt/gui/conditions/conditionsframe.h"
#include "vrt/gui/document/tipsdoc.h"

void TipsDocument::OnConditions() {
    opentoolwindow<ConditionsFrame>(
        *this, idConditionsWindow, wxTRANSLATE(": Conditions"),
        [this] {
            // wxTRANSLATE above merely marks the key for the message catalogue; the title given
            // here is translated at once with _ and follows the document's name.
            return new ConditionsFrame(this, GetDocumentWindow(), idConditionsWindow,
                                       GetUserReadableName() + _(": Conditions"), wxPoint(100, 50),
                                       wxSize(802, 312));
        },
        [](ConditionsFrame&) {});
}
