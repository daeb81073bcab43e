/*
 * Switches the star objects of a stage point on and off for one of two layouts, normal or bonus.
 * Each layout method sets the objects of both layouts, so either can follow the other in any order
 * without leaving stars behind.
 */
#include "adventure/StarsControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(StarsControl::Settings, fullStars, emptyStars, fullStarBonus, emptyStarBonus)
TARNVALE_REGISTER_COMPONENT(StarsControl);

void StarsControl::ShowStar(engine::GameObject* star) {
    if (star != nullptr) star->SetActive(true);
}

void StarsControl::HideStar(engine::GameObject* star) {
    if (star != nullptr) star->SetActive(false);
}

void StarsControl::ShowNormalStage(int amount) {
    // A place needs both its full and its empty star, so the shorter list decides: three full and
    // two empty stars make two places, and the third full star is not touched.
    const int places = static_cast<int>(std::min(settings_.fullStars.size(), settings_.emptyStars.size()));
    // With three places, an amount of 5 fills all three and -1 fills none.
    const int full = std::clamp(amount, 0, places);
    for (int i = 0; i < places; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (i < full) {
            ShowStar(settings_.fullStars[index].Get());
            HideStar(settings_.emptyStars[index].Get());
        } else {
            HideStar(settings_.fullStars[index].Get());
            ShowStar(settings_.emptyStars[index].Get());
        }
    }
    HideStar(settings_.fullStarBonus.Get());
    HideStar(settings_.emptyStarBonus.Get());
}

void StarsControl::ShowBonusStage(bool isPassed) {
    for (const engine::Ref<engine::GameObject>& star : settings_.fullStars) HideStar(star.Get());
    for (const engine::Ref<engine::GameObject>& star : settings_.emptyStars) HideStar(star.Get());
    if (isPassed) {
        ShowStar(settings_.fullStarBonus.Get());
        HideStar(settings_.emptyStarBonus.Get());
    } else {
        HideStar(settings_.fullStarBonus.Get());
        ShowStar(settings_.emptyStarBonus.Get());
    }
}

}  // namespace tarnvale
