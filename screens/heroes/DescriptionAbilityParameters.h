/*
 * Declares the description panel and the contract with its owner. The owner passes a node's level,
 * info and position to Show, then waits for ClickUpgrade or ClickBack; the panel itself neither
 * raises the level nor hides on a tap. Between Show and the placing, the target position and the
 * last used size are the state that ties the two steps together.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Widget;
}  // namespace ui

class AncherToggle;
class IInfo;
class ILevel;
class TalentTreeAbilityParameterIcon;

// The menu talent tree's node description: the node's icon, name and texts,
// and the upgrade button while a point may be spent on it. On a tablet it
// sits beside the node, on the side away from the tree's edges.
class DescriptionAbilityParameters final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Widget> descriptionPanel;
        engine::Ref<engine::GameObject> iconTitle;
        engine::Ref<engine::GameObject> shadowBar;
        engine::Ref<ui::Button> upgradeBtn;
        engine::Ref<ui::Button> backBtn;
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> shortInfoLbl;
        engine::Ref<ui::Label> descriptionLbl;
        engine::Ref<ui::Label> titleLbl;
        engine::Ref<TalentTreeAbilityParameterIcon> icon;
        engine::Ref<engine::Transform> descriptionBody;
        engine::Ref<engine::Transform> cursorBody;
        engine::Ref<AncherToggle> backgroundAncherToggle;
        // Subtracted from the panel's height to get the lift in the lower quarters: a height of
        // 300 gives 300 - 80 = 220.
        float bottomOffset = 80;
        // Only the x of these eight offsets is read; the y comes from the lift. A positive body
        // offset goes with nodes on the left half, and the cursor offset has the opposite sign.
        engine::Vector3 firstQuarterOffsetDescription{244, 0, 0};
        engine::Vector3 secondQuarterOffsetDescription{-244, 0, 0};
        engine::Vector3 thirdQuarterOffsetDescription{-244, 0, 0};
        engine::Vector3 fourthQuarterOffsetDescription{244, 0, 0};
        engine::Vector3 firstQuarterOffsetCursor{-191, 0, 0};
        engine::Vector3 secondQuarterOffsetCursor{191, 0, 0};
        engine::Vector3 thirdQuarterOffsetCursor{191, 0, 0};
        engine::Vector3 fourthQuarterOffsetCursor{-191, 0, 0};
    };
    void Configure(const Settings& settings);

    // Neither event names the node, so the listener has to remember which one it opened.
    engine::Event<void()> ClickUpgrade;
    engine::Event<void()> ClickBack;

    // The base class's Show is private here, so callers of this type must supply a node. The
    // position is kept for later frames, while level and info are used during the call.
    void Show(ILevel& level, IInfo& info, const engine::Vector3& targetPosition, bool canUpgrade);
    void Hide() override;
    void Init() override;
    void UpdateShadowBar(bool turn);
    void UpdatePosition(const engine::Vector3& targetPosition);
    void OnClickUpgrade();
    void OnClickBack();

    [[nodiscard]] bool UpgradeShown() const;
    // Stays zero from Show until OnUpdate has placed the panel.
    const engine::Vector2& PanelSize() const { return panelSize_; }

protected:
    void OnUpdate() override;

private:
    using PanelControl::Show;

    Settings settings_;
    engine::Vector3 targetPosition_{0, 0, 0};
    engine::Vector2 panelSize_{0, 0};
};

TARNVALE_UI_DECLARE_SETTINGS(DescriptionAbilityParameters::Settings);

}  // namespace tarnvale
