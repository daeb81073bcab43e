#pragma once

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Sprite;
}  // namespace ui

class TweensPlayer;

// One hero's avatar on the hero choice screen. An unavailable hero is grey
// and takes no taps; a selected one ignores taps until it is deselected.
class ChooseHeroAvatar final : public engine::Component, public ui::PointerHandler {
public:
    struct Settings {
        bool available = true;
        // The avatar's hero; authored as "heroType", since "type" names the component's kind.
        HeroType heroType = HeroType::None;
        engine::Ref<ui::Sprite> icon;
        // Its end is the selected look.
        engine::Ref<TweensPlayer> selector;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(HeroType)> OnSelected;

    // The avatar's own tap handler.
    void Select(engine::GameObject& touched);
    // Only an available avatar takes taps, from its first frame on.
    void OnPointerClick() override {
        if (takesTaps_) Select(GetGameObject());
    }
    void Select();
    void Deselect();
    // While shown, look changes animate; otherwise they are set at once.
    void Show() { isShow_ = true; }
    void Hide() { isShow_ = false; }

    HeroType Type() const { return settings_.heroType; }
    [[nodiscard]] bool IsSelected() const { return isSelected_; }
    [[nodiscard]] bool IsAvailable() const { return settings_.available; }
    [[nodiscard]] bool IsShown() const { return isShow_; }

protected:
    void OnStart() override;

private:
    Settings settings_;
    bool isSelected_ = false;
    bool isShow_ = false;
    bool takesTaps_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseHeroAvatar::Settings);

}  // namespace tarnvale
