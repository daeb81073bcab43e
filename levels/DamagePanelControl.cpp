/*
 * Drives an overlay's opacity from the hero's health. Each spawned hero goes to Init, which moves
 * the health listener over to him. While he lives, a health change sets the opacity directly; at
 * zero it only raises returnToInvisible_, and OnUpdate then fades the overlay frame by frame.
 */
#include "levels/DamagePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DamagePanelControl::Settings, damageSprite, minPercentValueToShow)
TARNVALE_REGISTER_COMPONENT(DamagePanelControl);

void DamagePanelControl::OnCreate() {
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { Init(hero); });
    UpdateSpriteColor(0);
}

void DamagePanelControl::Init(Hero& hero) {
    // Without this the previous hero's health would go on changing the overlay.
    Drop(onHealth_);
    onHealth_ = Listen(hero.OnHealthChanged,
                       [this](GamePerson& person, int current, int max) { UpdateDamageTexture(person, current, max); });
}

void DamagePanelControl::UpdateDamageTexture(GamePerson& /*person*/, int current, int max) {
    // A maximum of 0 or less counts as no health left and so starts the fade.
    const float ratio = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
    const float threshold = settings_.minPercentValueToShow;
    if (ratio > threshold) {
        returnToInvisible_ = false;
        UpdateSpriteColor(0);
    } else if (ratio > 0) {
        returnToInvisible_ = false;
        // With a threshold of 0.2, a ratio of 0.15 gives an opacity of 0.25 and a ratio of 0.05
        // gives 0.75.
        UpdateSpriteColor(threshold > 0 ? 1 - ratio / threshold : 1);
    } else {
        returnToInvisible_ = true;
    }
}

void DamagePanelControl::OnUpdate() {
    if (!returnToInvisible_) return;
    ui::Sprite* sprite = DamageSprite();
    if (sprite == nullptr) {
        returnToInvisible_ = false;
        return;
    }
    const float alpha = sprite->Alpha();
    // From 0.8, a frame of 0.1 seconds takes 0.8 * 0.1 * 0.5 = 0.04 and leaves 0.76.
    const float next = alpha - alpha * engine::Time::DeltaTime() * kFadeRate;
    // The remaining distance never quite closes: a faint enough overlay counts as gone.
    if (next <= kInvisibleAlpha) {
        UpdateSpriteColor(0);
        returnToInvisible_ = false;
        return;
    }
    UpdateSpriteColor(next);
}

void DamagePanelControl::UpdateSpriteColor(float alpha) {
    if (ui::Sprite* sprite = DamageSprite()) sprite->SetAlpha(alpha);
}

}  // namespace tarnvale
