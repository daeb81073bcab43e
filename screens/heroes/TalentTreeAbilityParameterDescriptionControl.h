#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class EventListener;
class Label;
class Sprite;
}  // namespace ui

class AncherToggle;
class IInfo;
class ILevel;
class TalentTreeAbilityParameterIcon;

// The in-level tree's node description. On a tablet it moves to the tapped
// node and, while it fades in, opens above a node low on the screen and
// below any other; on a phone it stays where the layout put it.
class TalentTreeAbilityParameterDescriptionControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<engine::Transform> root;
        engine::Ref<engine::Transform> descriptionWindow;
        engine::Ref<ui::Button> upgradeBtn;
        engine::Ref<AncherToggle> backgroundAncherToggle;
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> descriptionLbl;
        engine::Ref<ui::Label> shortInfoLbl;
        engine::Ref<TalentTreeAbilityParameterIcon> icon;
        engine::Ref<ui::Sprite> cursor;
    };
    void Configure(const Settings& settings);

    static constexpr float kShowDelay = 0.1f;
    static constexpr float kLowNodeY = -100;
    static constexpr float kCursorAboveY = -9;
    static constexpr float kWindowAboveY = 61;
    static constexpr float kCursorBelowY = 178;
    static constexpr float kWindowBelowY = -235.5f;

    engine::Event<void()> OnClickUpgrade;
    engine::Event<void()> OnClickBack;

    void UpdateDescription(ILevel& level, IInfo& info, bool canUpgrade);
    void MoveToImmediately(const engine::Transform& target);
    void Show() override;
    void Hide() override;
    void Init() override;
    void ClickUpgrade();
    void ClickBack();

    [[nodiscard]] bool UpgradeShown() const;

protected:
    void OnUpdate() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(TalentTreeAbilityParameterDescriptionControl::Settings);

}  // namespace tarnvale
