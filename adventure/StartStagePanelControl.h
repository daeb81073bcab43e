#pragma once

#include <memory>
#include <vector>

#include "abilities/BoosterControl.h"
#include "adventure/StagePanelBase.h"
#include "adventure/StarControl.h"

namespace tarnvale {

// The panel of a normal stage before the level: title, preview, the star
// conditions with the stars won, and the boosts to take along.
class StartStagePanelControl final : public StagePanelBase {
public:
    struct Settings : StagePanelBase::Settings {
        std::vector<BoosterControl::Settings> boosters;
        std::vector<StarControl> star;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void Show() override;
    void Relese() override;

    const BoosterControl* Booster(std::size_t index) const;

private:
    Settings settings_;
    std::vector<std::unique_ptr<BoosterControl>> boosters_;
};

TARNVALE_UI_DECLARE_SETTINGS(StartStagePanelControl::Settings);

}  // namespace tarnvale
