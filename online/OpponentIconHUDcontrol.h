#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class PersonInfo;

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

// The other player's hero on the HUD: its portrait, living or dead, its
// level and its health, mana and experience bars, as the server relays them.
class OpponentIconHUDcontrol final : public CachedComponent {
public:
    static constexpr float kFadeSeconds = 0.1f;

    struct Settings {
        engine::Ref<ui::ProgressBar> expPrg;
        engine::Ref<ui::ProgressBar> healthPrg;
        engine::Ref<ui::ProgressBar> manaPrg;
        // Laid over each other; one fades in as the other fades out.
        engine::Ref<ui::Sprite> heroIconNormal;
        engine::Ref<ui::Sprite> heroIconDeath;
        engine::Ref<ui::Label> levelLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const Settings& Fields() const { return settings_; }

protected:
    void OnCreate() override;

private:
    void CreateHero(const PersonInfo& person);
    void SwitchHeroIconDeath(const PersonInfo& person);
    void UpdateHeroHealth(const PersonInfo& person);
    void UpdateHeroMana(const PersonInfo& person);
    void UpdateHeroLevel(const PersonInfo& person);
    void UpdateHeroExperience(const PersonInfo& person);
    void InitStartParams();
    void ShowPortrait(bool alive);

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(OpponentIconHUDcontrol::Settings);

}  // namespace tarnvale
