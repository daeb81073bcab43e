#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Sprite;
}  // namespace ui

// One ability of the selected hero on the info page: in colour once
// learned, grey until then; a tap opens the talent tree.
class ChooseHeroAbilityItem final : public CachedComponent, public ui::PointerHandler {
public:
    struct Settings {
        engine::Ref<ui::Sprite> icon;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnSelectAbility;

    void UpdateItem(HeroType type, const std::string& iconName, bool isUnlocked);
    // The item's own tap handler.
    void Select(engine::GameObject& touched);
    void OnPointerClick() override { Select(GetGameObject()); }

    ui::Sprite* Icon() const { return settings_.icon.Get(); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseHeroAbilityItem::Settings);

}  // namespace tarnvale
