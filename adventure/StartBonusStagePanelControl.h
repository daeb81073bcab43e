#pragma once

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

// The panel of a bonus stage before the level: title, preview, the bonus
// star's condition and the hero the stage imposes.
class StartBonusStagePanelControl final : public PanelControl {
public:
    // The hero's icon is this much larger than its sprite.
    static constexpr float kHeroIconScale = 1.4f;

    struct Settings : PanelControl::Settings {
        StarControl star;
        engine::Ref<ui::Button> battleBtn;
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<ui::Label> stageTitleLbl;
        engine::Ref<ui::Sprite> mapSprt;
        engine::Ref<ui::Sprite> heroIcon;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void Show() override;
    void StartGame();
    void Back();
    void UpdateHeroIcon();

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(StartBonusStagePanelControl::Settings);

}  // namespace tarnvale
