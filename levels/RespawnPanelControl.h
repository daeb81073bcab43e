#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui

// Shown while the dead hero waits: the countdown to the respawn and the rune
// price of coming back at once, with the button that pays it.
class RespawnPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> runeBtn;
        engine::Ref<ui::Label> timer;
        engine::Ref<ui::Label> cost;
        // Localisation key of the price text; "{0}" takes the amount.
        std::string costFormat;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    static constexpr const char* kFreeKey = "GS_Respawn_free";

    void Init() override;
    void Relese() override;
    // Nothing once the game is over; every show plays the death sound again
    // and reads the price afresh.
    void Show() override;

    void InitFields();
    void SetRunePrice(int amount);
    // "01:05" from a minute on, else seconds and tenths ("9,5", "12,0").
    void SetTime(float time);
    void ByForTheRune();

    const Settings& Fields() const { return settings_; }

private:
    Settings settings_;
    engine::ListenHandle onGameOver_;
    engine::ListenHandle onRemainingTime_;
};

TARNVALE_UI_DECLARE_SETTINGS(RespawnPanelControl::Settings);

}  // namespace tarnvale
