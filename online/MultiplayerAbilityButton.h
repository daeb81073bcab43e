#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "foundation/tools/FrameOrder.h"
#include "foundation/ui/ButtonPress.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class Hero;
class MultiplayerAbilityBase;
class ProgressControl;

namespace ui {
class Button;
class Sprite;
}  // namespace ui

// One multiplayer ability on the HUD: its icon, a marker while the hero's
// mana falls short, and the lock with its seconds while the ability cools
// down. A tap shorter than CLAMPED_TIME uses the ability when the finger
// lifts; a longer hold asks for the description instead.
class MultiplayerAbilityButton final : public CachedComponent {
public:
    static constexpr float CLAMPED_TIME = 1.0f;

    struct Settings {
        std::string id;
        engine::Ref<engine::GameObject> manaIdentifier;
        engine::Ref<ProgressControl> lockPrg;
        engine::Ref<ui::Sprite> iconSprt;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(MultiplayerAbilityButton&)> OnClampedStarted;
    engine::Event<void(MultiplayerAbilityButton&)> OnClampedEnded;
    engine::Event<void(MultiplayerAbilityButton&)> OnClicked;

    const std::string& Id() const { return settings_.id; }
    ProgressControl* LockPrg() const { return settings_.lockPrg.Get(); }
    ui::Sprite* IconSprt() const { return settings_.iconSprt.Get(); }
    engine::GameObject* ManaIdentifier() const { return settings_.manaIdentifier.Get(); }
    // The button on this object, looked up once.
    ui::Button* Button();
    // Asks the mode again while none is found, so a late ability is picked up.
    MultiplayerAbilityBase* CurrentAbility();
    float PressedTime() const { return press_.PressedTime(); }

    void Init();
    void UpdateManaIdentifier();

    int ExecutionOrder() const override { return FrameOrder::kHud; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CooldownStarted();
    void CooldownEnded();
    void RemainingTimeChanged(float seconds);

    Settings settings_;
    engine::Ref<ui::Button> button_;
    engine::Ref<MultiplayerAbilityBase> currentAbility_;
    ButtonPress press_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerAbilityButton::Settings);

}  // namespace tarnvale
