#pragma once

#include "adventure/StagePanelBase.h"
#include "adventure/StarControl.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Sprite;
}  // namespace ui

// The panel of a bonus stage before the level: title, preview, the bonus
// star's condition and the hero the stage imposes.
class StartBonusStagePanelControl final : public StagePanelBase {
public:
    // The hero's icon is this much larger than its sprite.
    static constexpr float kHeroIconScale = 1.4f;

    struct Settings : StagePanelBase::Settings {
        StarControl star;
        engine::Ref<ui::Sprite> heroIcon;
    };
    void Configure(const Settings& settings);

    void Show() override;
    void UpdateHeroIcon();

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(StartBonusStagePanelControl::Settings);

}  // namespace tarnvale
