#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace ui {
class Label;
}  // namespace ui

// A row showing one hero's catalogue entry: name, class stats, description.
class HeroListItem final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> strengthLbl;
        engine::Ref<ui::Label> agilityLbl;
        engine::Ref<ui::Label> intelligenceLbl;
        engine::Ref<ui::Label> descriptionLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init(const SelectHeroManager::HeroInfoContainer& hero);
    // The entry shown; absent before Init.
    const std::optional<SelectHeroManager::HeroInfoContainer>& HeroContainer() const { return heroContainer_; }

private:
    Settings settings_;
    std::optional<SelectHeroManager::HeroInfoContainer> heroContainer_;
};

TARNVALE_UI_DECLARE_SETTINGS(HeroListItem::Settings);

}  // namespace tarnvale
