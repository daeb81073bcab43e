/*
 * Wires the notice's back button to the back step in StagePanelText.
 */
#include "adventure/ComingSoonPanel.h"

#include <nlohmann/json.hpp>

#include "adventure/StagePanelText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ComingSoonPanel::Settings, PanelControl::Settings, backBtn)
TARNVALE_REGISTER_COMPONENT(ComingSoonPanel);

void ComingSoonPanel::Init() {
    if (ui::Button* back = settings_.backBtn.Get()) {
        // Cleared before listening, so a repeated Init does not make one click go back twice.
        back->OnClick().Clear();
        Listen(back->OnClick(), [this] { Back(); });
    }
}

void ComingSoonPanel::Back() { StagePanelText::GoBack(); }

}  // namespace tarnvale
