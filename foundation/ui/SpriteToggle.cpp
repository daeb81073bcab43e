/*
 * Turns the state that TwoStateToggle hands to Apply into a sprite name and a tween command. The
 * base decides when that happens: at start, on a write or after a delay.
 */
#include "foundation/ui/SpriteToggle.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SpriteToggle::Settings, TwoStateToggle::Settings, normalSpriteName, activeSpriteName,
                              tweens)
TARNVALE_REGISTER_COMPONENT(SpriteToggle);

void SpriteToggle::Configure(const Settings& settings) {
    // This method hides the base's Configure, so the start state reaches the base only through
    // this call.
    TwoStateToggle::Configure(settings);
    normalSpriteName_ = settings.normalSpriteName;
    activeSpriteName_ = settings.activeSpriteName;
    tweens_ = settings.tweens;
}

ui::Sprite* SpriteToggle::Sprite() {
    if (!sprite_) sprite_ = GetComponent<ui::Sprite>();
    return sprite_.Get();
}

void SpriteToggle::Apply(bool toggle) {
    const std::string& name = toggle ? activeSpriteName_ : normalSpriteName_;
    ToggleTweens* tweens = tweens_.Get();
    if (name.empty()) {
        if (tweens) tweens->ResetForForwardPlaying();
        return;
    }
    // On an object without a sprite the tweens below still play.
    if (ui::Sprite* sprite = Sprite()) sprite->SetSpriteName(name);
    if (tweens) tweens->PlayForward();
}

}  // namespace tarnvale
