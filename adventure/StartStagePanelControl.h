#pragma once

#include <memory>
#include <vector>

#include "abilities/BoosterControl.h"
#include "adventure/StarControl.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Button;
class EventListener;
class Label;
class Sprite;
}  // namespace ui

// The panel of a normal stage before the level: title, preview, the star
// conditions with the stars won, and the boosts to take along.
class StartStagePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        std::vector<BoosterControl::Settings> boosters;
        std::vector<StarControl> star;
        engine::Ref<ui::Button> battleBtn;
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<ui::Label> stageTitleLbl;
        engine::Ref<ui::Sprite> mapSprt;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void Show() override;
    void Relese() override;
    void StartGame();
    void Back();

    const BoosterControl* Booster(std::size_t index) const;

private:
    Settings settings_;
    std::vector<std::unique_ptr<BoosterControl>> boosters_;
};

TARNVALE_UI_DECLARE_SETTINGS(StartStagePanelControl::Settings);

}  // namespace tarnvale
