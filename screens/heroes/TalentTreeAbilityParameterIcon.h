#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

class IInfo;
class ILevel;

// A talent node's picture, shared by both talent trees: its icon and frame,
// the level and maximum, the bars, and the connectors drawn from it. The
// colour atlas marks a node that may be raised now, the grey one the rest.
class TalentTreeAbilityParameterIcon final : public CachedComponent {
public:
    // A connector that lights when another node is far enough.
    struct ConditionOfConnector {
        engine::Ref<ui::Sprite> connector;
        engine::Ref<TalentTreeAbilityParameterIcon> paramaterIcon;
        // 0: follows whether that node may be raised.
        int targetLevel = 0;

        [[nodiscard]] bool CheckCondition(HeroType hero) const;
        void SwitchConnector(HeroType hero, bool state) const;
    };

    struct Settings {
        engine::Ref<ui::Sprite> iconSprt;
        engine::Ref<ui::Widget> levelBar;
        engine::Ref<ui::Widget> doneBar;
        engine::Ref<ui::Label> currentLevelLbl;
        engine::Ref<ui::Label> maxLevelLbl;
        engine::Ref<ui::Sprite> frameSprt;
        std::vector<engine::Ref<ui::Sprite>> connectorParts;
        std::vector<ConditionOfConnector> conditions;
        int inactiveFrameSize = 100;
        int activeFrameSize = 120;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr const char* kFrameSprite = "icon_base";
    static constexpr const char* kActiveFrameSprite = "icon_base_gold_2";

    // Binds without drawing, so that connectors of other icons can read it.
    void Init(ILevel* level);
    void UpdateIcon(ILevel& level, const IInfo& info, HeroType hero);
    void UpdateIcon(ILevel& level, const IInfo& info, HeroType hero, bool isSkillActive);

    // The node last bound; nullptr before any, or once it is gone.
    ILevel* CurrentLevel() const;
    [[nodiscard]] bool IsSkillActive() const { return isSkillActive_; }
    void SetIsSkillActive(bool active) { isSkillActive_ = active; }
    const Settings& IconSettings() const { return settings_; }

    // The colour atlas when `available`, the grey one otherwise; a sprite
    // keeps its atlas when the scene has no atlas manager.
    static void PaintAtlas(ui::Sprite& sprite, bool available);
    // The component behind a node; nullptr for a node that is none.
    static engine::Component* NodeComponent(ILevel* level);

private:
    Settings settings_;
    // The node's own component (an ability or a talent node): it goes with
    // its ability, and the trees rebind on every refresh.
    engine::Ref<engine::Component> currentLevel_;
    bool isSkillActive_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(TalentTreeAbilityParameterIcon::ConditionOfConnector);
TARNVALE_UI_DECLARE_SETTINGS(TalentTreeAbilityParameterIcon::Settings);

}  // namespace tarnvale
