/*
 * Connects the respawn manager to the panel's widgets. Init hooks the rune button and the game's
 * end, Show refreshes the price and subscribes to the remaining time, and from then on the
 * manager's event drives the timer label. A press goes back to the manager, which decides whether
 * the hero returns; the panel does not hide itself on a press.
 */
#include "levels/RespawnPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/TextFormat.h"
#include "levels/RespawnHeroManager.h"
#include "levels/RespawnHeroPanelConttrol.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(RespawnPanelControl::Settings, PanelControl::Settings, runeBtn, timer, cost, costFormat)
TARNVALE_REGISTER_COMPONENT(RespawnPanelControl);
TARNVALE_REGISTER_COMPONENT(RespawnHeroPanelConttrol);

void RespawnPanelControl::Init() {
    if (ui::Button* button = settings_.runeBtn.Get()) {
        // Cleared first, so running Init again does not make one press ask for two respawns.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { ByForTheRune(); });
    }
    onGameOver_ = Listen(GameManager::OnGameOver, [this] { Hide(); });
}

void RespawnPanelControl::Relese() {
    Drop(onGameOver_);
    Drop(onRemainingTime_);
}

void RespawnPanelControl::Show() {
    if (GameManager::IsGameOver()) return;
    AudioManager::PlayGUIsound(GuiSounds::HeroDie);
    InitFields();
    PanelControl::Show();
}

void RespawnPanelControl::InitFields() {
    RespawnHeroManager* respawn = RespawnHeroManager::Instance();
    if (respawn == nullptr) return;
    // The price follows the manager's death counter, so HeroDeath must have run before the panel
    // is shown; otherwise the label would show the previous death's row.
    SetRunePrice(respawn->RespawnByRuneCost());
    // One follower whichever way the panel was shown again.
    Drop(onRemainingTime_);
    onRemainingTime_ = Listen(respawn->OnRespawnRemainingTime, [this](float time) { SetTime(time); });
}

void RespawnPanelControl::SetRunePrice(int amount) {
    ui::Label* label = settings_.cost.Get();
    if (label == nullptr) return;
    // A zero price covers both a free row and a table without rows, and is shown as a word instead
    // of a number.
    if (amount == 0) {
        label->SetText(LocalizationExtentions::Localized(kFreeKey));
        return;
    }
    const std::string format = LocalizationExtentions::Localized(settings_.costFormat);
    label->SetText(TextFormat::Format(format, {TextFormat::GroupedNumberTrimmed(amount, TextFormat::kGroupedSix)}));
}

void RespawnPanelControl::SetTime(float time) {
    if (ui::Label* label = settings_.timer.Get()) label->SetText(TextFormat::SecondsTenthsText(time));
}

void RespawnPanelControl::ByForTheRune() {
    // A press can still arrive as the game ends; it then makes no sound and buys nothing.
    if (GameManager::IsGameOver()) return;
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (RespawnHeroManager* respawn = RespawnHeroManager::Instance()) respawn->RespawnByRune();
}

}  // namespace tarnvale
