/*
 * Steps the game speed through TimerManager on a click and writes the time scale on a label. The
 * label is refreshed at start and after a click, so a speed changed elsewhere shows only once
 * UpdateButton is called.
 */
#include "foundation/ui/TimeSpeedPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/TimerManager.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TimeSpeedPanelControl::Settings, timeSpeedBtn, iconLbl)
TARNVALE_REGISTER_COMPONENT(TimeSpeedPanelControl);

std::string TimeSpeedPanelControl::SpeedText() { return "x " + TextFormat::FloatText(engine::Time::TimeScale()); }

void TimeSpeedPanelControl::OnStart() {
    if (ui::Button* button = settings_.timeSpeedBtn.Get()) {
        // Earlier handlers are dropped, so they do not run beside this one.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OnClick(); });
    }
    UpdateButton();
}

void TimeSpeedPanelControl::UpdateButton() {
    if (ui::Label* label = settings_.iconLbl.Get()) label->SetText(SpeedText());
}

void TimeSpeedPanelControl::OnClick() {
    TimerManager::NextTimeSpeed();
    UpdateButton();
}

}  // namespace tarnvale
