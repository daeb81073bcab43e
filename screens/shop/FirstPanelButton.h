#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// A button with one hero's icon and name, by the hero's place in the
// catalogue. Nothing in the game listens to it yet; the layouts may.
class FirstPanelButton final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Sprite> iconSprt;
        engine::Ref<ui::Label> nameLbl;
        int heroNumber = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(FirstPanelButton&)> OnClickEvent;

    int HeroNumber() const { return settings_.heroNumber; }
    // The catalogue entry, looked up on first use and kept; nullptr when the
    // catalogue has no such entry.
    SelectHeroManager::HeroInfoContainer* HeroInfo();
    void OnClick();

protected:
    void OnStart() override;

private:
    Settings settings_;
    std::shared_ptr<SelectHeroManager::HeroInfoContainer> heroInfo_;
};

TARNVALE_UI_DECLARE_SETTINGS(FirstPanelButton::Settings);

}  // namespace tarnvale
