#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class GamePerson;
class Hero;

namespace ui {
class Sprite;
}

// The red screen that thickens as the hero's health runs out, and fades away after his death.
class DamagePanelControl final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Sprite> damageSprite;
        // At or below this share of health the overlay shows.
        float minPercentValueToShow = 0.2f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Share of the remaining opacity the fade-out takes per second.
    static constexpr float kFadeRate = 0.5f;
    // Below this the fading overlay is cleared.
    static constexpr float kInvisibleAlpha = 0.01f;

    void Init(Hero& hero);
    void UpdateDamageTexture(GamePerson& person, int current, int max);
    void UpdateSpriteColor(float alpha);

    bool ReturnToInvisible() const { return returnToInvisible_; }
    ui::Sprite* DamageSprite() const { return settings_.damageSprite.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Settings settings_;
    bool returnToInvisible_ = false;
    engine::ListenHandle onHealth_;
};

TARNVALE_UI_DECLARE_SETTINGS(DamagePanelControl::Settings);

}  // namespace tarnvale
