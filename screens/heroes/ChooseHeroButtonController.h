#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace ui {
class Button;
class Sprite;
}  // namespace ui

// The map's hero button: shows the selected hero's icon and reports taps.
class ChooseHeroButtonController final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Button> uiButton;
        engine::Ref<ui::Sprite> iconHeroSprt;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClick;

    void UpdateIcon(const SelectHeroManager::HeroInfoContainer& newHero);

protected:
    void OnCreate() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseHeroButtonController::Settings);

}  // namespace tarnvale
