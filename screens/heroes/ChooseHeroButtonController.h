#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace ui {
class Button;
class Sprite;
}  // namespace ui

// The map's hero button: it shows the selected hero's icon and reports taps;
// the map opens the hero choice screen from it.
class ChooseHeroButtonController final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Button> uiButton;
        engine::Ref<ui::Sprite> iconHeroSprt;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClick;

    void UpdateIcon(const SelectHeroManager::HeroInfoContainer& newHero);
    void InitSprite(const ui::Sprite& sprite);
    void OnClick_Event();

    static constexpr const char* kButtonSuffix = "_button";
    static constexpr const char* kPressedSuffix = "_pressed";

protected:
    void OnCreate() override;

private:
    void SetButtonSprites(const std::string& name);

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseHeroButtonController::Settings);

}  // namespace tarnvale
