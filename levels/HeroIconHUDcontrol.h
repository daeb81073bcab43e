#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class GamePerson;
class Hero;

namespace ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

// The hero's portrait on the HUD: health, mana and experience bars, the
// level, and a pulsing mark while upgrade points wait to be spent.
class HeroIconHUDcontrol final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> expPrg;
        engine::Ref<ui::ProgressBar> healthPrg;
        engine::Ref<ui::ProgressBar> manaPrg;
        engine::Ref<ui::Sprite> heroIcon;
        engine::Ref<engine::GameObject> upgradeBar;
        engine::Ref<ui::Label> levelLbl;
        // The portrait's button; a tap raises OnClickIcon.
        engine::Ref<ui::Button> iconBtn;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Seconds of each half of the mark's pulse, and of its fade-out.
    static constexpr float kUpgradePulseSeconds = 0.5f;

    engine::Event<void()> OnClickIcon;

    void Init(Hero& hero);
    void UpdateHeroIcon();
    void UpdateHealth(GamePerson& person, int current, int max);
    void UpdateMana(GamePerson& person, int current, int max);
    void UpdateExperience(Hero& hero, int current, int toNextLevel);
    void UpdateLevel(Hero& hero, int value);
    void UpdateUpgradePoints(Hero& hero);
    void SwithIcon(bool isActive);
    void OnClick();

    const Settings& Fields() const { return settings_; }

protected:
    void OnCreate() override;

private:
    Settings settings_;
    std::vector<engine::ListenHandle> heroHandles_;
};

TARNVALE_UI_DECLARE_SETTINGS(HeroIconHUDcontrol::Settings);

}  // namespace tarnvale
