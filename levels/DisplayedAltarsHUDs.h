#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class AltarHero;

namespace ui {
class ProgressBar;
}

// One altar's health bar on the HUD; it follows its altar until it is destroyed.
class DisplayedAltarsHUDs final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> healthSlider;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The bar keeps its authored value until the altar's health first changes.
    void Init(AltarHero& altar);
    void UpdateHUD(AltarHero& altar, int health, int maxHealth);

    ui::ProgressBar* HealthSlider() const { return settings_.healthSlider.Get(); }
    AltarHero* Altar() const { return altar_.Get(); }

private:
    Settings settings_;
    engine::Ref<AltarHero> altar_;
    engine::ListenHandle onHealth_;
};

TARNVALE_UI_DECLARE_SETTINGS(DisplayedAltarsHUDs::Settings);

}  // namespace tarnvale
