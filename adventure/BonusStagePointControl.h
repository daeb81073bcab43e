#pragma once

#include <string>

#include "adventure/StagePointControl.h"

namespace tarnvale {

struct Chest;

// A bonus stage's point, which also carries the map chest tied to the stage.
class BonusStagePointControl final : public StagePointControl {
public:
    struct Settings : StagePointControl::Settings {
        std::string chestId;
        engine::Ref<engine::GameObject> chestIcon;
        engine::Ref<ui::Button> chestBtn;
    };
    // Always a bonus stage's point: scene data cannot name the type, its
    // "type" key names the component.
    void Configure(const Settings& settings) {
        settings_ = settings;
        settings_.type = StageType::Bonus;
        StagePointControl::Configure(settings_);
    }

    void UpdateControl() override;
    // The chest exists and its target stage holds the stars it asks for.
    bool ChestUnlocked() const;
    // Opens the chest once: one chest of its id for the player, the flag saved.
    void ChestClicked();

protected:
    void OnPointStarted() override;

private:
    Chest* CurrentChest() const;

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(BonusStagePointControl::Settings);

}  // namespace tarnvale
