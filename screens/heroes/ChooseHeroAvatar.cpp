/*
 * Keeps an avatar's selected flag and its selector animation in step. A tap plays the animation
 * and reports the hero through OnSelected, while Select() and Deselect() change the look without
 * reporting. Taps count only once OnStart has settled whether the avatar is available.
 */
#include "screens/heroes/ChooseHeroAvatar.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/TweensPlayer.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ChooseHeroAvatar::Settings, available, heroType, icon, selector)
TARNVALE_REGISTER_COMPONENT(ChooseHeroAvatar);

void ChooseHeroAvatar::OnStart() {
    const HeroType type = settings_.heroType;
    if (type == HeroType::None || HeroTypeName(type).empty()) {
        Console::Error("ChooseHeroAvatar", "OnStart()", GetGameObject().Name(),
                       "names no hero:", static_cast<int>(type), "; the avatar takes no taps");
        // Written back to the settings, so that IsAvailable and the icon's colour below agree with
        // the refusal of taps.
        settings_.available = false;
    }
    if (ui::Sprite* icon = settings_.icon.Get()) TalentTreeAbilityParameterIcon::PaintAtlas(*icon, settings_.available);
    takesTaps_ = settings_.available;
}

void ChooseHeroAvatar::Select(engine::GameObject&) {
    if (isSelected_) return;
    // Set before OnSelected runs, so a listener that deselects this avatar is not overruled
    // afterwards.
    isSelected_ = true;
    if (TweensPlayer* selector = settings_.selector.Get()) selector->PlayForward();
    ActionExtension::SafeInvoke(OnSelected, settings_.heroType);
}

void ChooseHeroAvatar::Select() {
    if (TweensPlayer* selector = settings_.selector.Get()) {
        if (isShow_) {
            selector->PlayForward();
        } else {
            // Puts the animation straight at its end, the point from which a later Deselect plays
            // it backwards.
            selector->ResetForReversePlaying();
        }
    }
    isSelected_ = true;
}

void ChooseHeroAvatar::Deselect() {
    if (TweensPlayer* selector = settings_.selector.Get()) {
        if (isShow_) {
            selector->PlayReverse();
        } else {
            selector->ResetForForwardPlaying();
        }
    }
    isSelected_ = false;
}

}  // namespace tarnvale
