#pragma once

#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class DisplayedEffectsPanelItem;
class EffectBase;
class IDisplayedEffect;

namespace ui {
class Grid;
class ScrollView;
}  // namespace ui

// A strip of the hero's lit effects, one pooled row each, laid out by its grid;
// it scrolls only once it holds more rows than fit.
class DisplayedEffectsPanelControl final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Grid> grid;
        // A template whose root carries a DisplayedEffectsPanelItem kind.
        engine::TemplateRef itemTemplate;
        engine::Ref<ui::ScrollView> scrollController;  // optional
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Rows that fit without scrolling.
    static constexpr int kRowsWithoutScroll = 4;

    void UpdatePanel(std::span<IDisplayedEffect* const> effects);
    // Whether a row shows that effect.
    [[nodiscard]] bool IsContaine(const EffectBase& effect) const;

    const std::vector<engine::Ref<DisplayedEffectsPanelItem>>& Items() const { return items_; }
    bool RefreshPanel() const { return refreshPanel_; }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { items_.clear(); }

private:
    Settings settings_;
    std::vector<engine::Ref<DisplayedEffectsPanelItem>> items_;
    bool refreshPanel_ = false;
    bool templateLogged_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(DisplayedEffectsPanelControl::Settings);

}  // namespace tarnvale
