/*
 * Binds an effect to its HUD row, passing it to SetEffect, giving its icon name to the sprite and
 * showing the row only if the effect is active.
 */
#include "levels/HudDisplayedEffectsPanelItem.h"

#include <nlohmann/json.hpp>

#include "combat/IDisplayedEffect.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HudDisplayedEffectsPanelItem::Settings, iconSprt)
TARNVALE_REGISTER_COMPONENT(HudDisplayedEffectsPanelItem);

void HudDisplayedEffectsPanelItem::Init(IDisplayedEffect& effect) {
    SetEffect(effect);
    // A row without a sprite still takes the effect and its visibility.
    if (ui::Sprite* icon = IconSprite()) icon->SetSpriteName(effect.EffectIconName());
    if (effect.EffectIsActive()) {
        Show();
    } else {
        Hide();
    }
}

}  // namespace tarnvale
