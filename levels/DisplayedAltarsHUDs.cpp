/*
 * Binds a progress bar to one altar: Init subscribes to its health event, and UpdateHUD turns
 * health into a fraction.
 */
#include "levels/DisplayedAltarsHUDs.h"

#include <nlohmann/json.hpp>

#include "levels/AltarHero.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DisplayedAltarsHUDs::Settings, healthSlider)
TARNVALE_REGISTER_COMPONENT(DisplayedAltarsHUDs);

void DisplayedAltarsHUDs::Init(AltarHero& altar) {
    // Lets Init be called again for another altar without the bar following both.
    Drop(onHealth_);
    altar_ = &altar;
    onHealth_ = Listen(altar.OnAltarHealthChanged, [this](AltarHero& changed, int health, int maxHealth) {
        UpdateHUD(changed, health, maxHealth);
    });
}

void DisplayedAltarsHUDs::UpdateHUD(AltarHero& /*altar*/, int health, int maxHealth) {
    ui::ProgressBar* bar = HealthSlider();
    if (bar == nullptr) return;
    // The casts avoid integer division: 30 of 120 gives 0.25, not 0. A maximum of zero or less
    // shows an empty bar.
    bar->SetValue(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f);
}

}  // namespace tarnvale
