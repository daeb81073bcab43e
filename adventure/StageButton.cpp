/*
 * Keeps the stage last given to UpdateButton and shows its star count in a row of paired objects.
 * A click hands over the button itself, so a listener can read the stage from CurrentStage().
 */
#include "adventure/StageButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(StageButton::Settings, inactiveStars, activeStars, lockSprt, labelObj)
TARNVALE_REGISTER_COMPONENT(StageButton);

void StageButton::UpdateButton(const StageInfo& info) {
    currentStage_ = info;
    UnlockStars(info.StarsCount());
}

void StageButton::UnlockStars(int number) {
    // The inactive list alone sets the row's length. With three places and a number of 2, places 0
    // and 1 show active and place 2 inactive.
    const int places = static_cast<int>(settings_.inactiveStars.size());
    const int active = std::clamp(number, 0, places);
    for (int i = 0; i < places; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (engine::GameObject* star = settings_.inactiveStars[index].Get()) star->SetActive(i >= active);
        if (index < settings_.activeStars.size()) {
            if (engine::GameObject* star = settings_.activeStars[index].Get()) star->SetActive(i < active);
        }
    }
}

void StageButton::OnClick() { (void)ActionExtension::SafeInvoke(OnClickEvent, *this); }

}  // namespace tarnvale
