/*
 * Shows one talent node's details and places the panel next to that node. Show fills the contents
 * and notes the target position, but leaves the placing to OnUpdate, because the lifted layouts
 * depend on the panel's height. OnUpdate compares the widget's size with the last one used and
 * calls UpdatePosition when they differ. Taps on the two buttons only play a sound and raise an
 * event, so the owner decides what an upgrade or a step back does.
 */
#include "screens/heroes/DescriptionAbilityParameters.h"

#include <nlohmann/json.hpp>

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/AncherToggle.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "screens/heroes/TalentNodeDescription.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(DescriptionAbilityParameters::Settings, PanelControl::Settings, descriptionPanel,
                              iconTitle, shadowBar, upgradeBtn, backBtn, nameLbl, shortInfoLbl, descriptionLbl,
                              titleLbl, icon, descriptionBody, cursorBody, backgroundAncherToggle, bottomOffset,
                              firstQuarterOffsetDescription, secondQuarterOffsetDescription,
                              thirdQuarterOffsetDescription, fourthQuarterOffsetDescription, firstQuarterOffsetCursor,
                              secondQuarterOffsetCursor, thirdQuarterOffsetCursor, fourthQuarterOffsetCursor)
TARNVALE_REGISTER_COMPONENT(DescriptionAbilityParameters);

void DescriptionAbilityParameters::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void DescriptionAbilityParameters::Init() {
    if (ui::Button* upgrade = settings_.upgradeBtn.Get()) Listen(upgrade->OnClick(), [this] { OnClickUpgrade(); });
    if (ui::Button* back = settings_.backBtn.Get()) Listen(back->OnClick(), [this] { OnClickBack(); });
}

void DescriptionAbilityParameters::OnClickUpgrade() {
    AudioManager::PlayGUIsound(GuiSounds::Upgrade);
    ActionExtension::SafeInvoke(ClickUpgrade);
}

void DescriptionAbilityParameters::OnClickBack() {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    ActionExtension::SafeInvoke(ClickBack);
}

bool DescriptionAbilityParameters::UpgradeShown() const {
    return TalentNodeDescription::UpgradeShown(settings_.upgradeBtn.Get());
}

void DescriptionAbilityParameters::Show(ILevel& level, IInfo& info, const engine::Vector3& targetPosition,
                                        bool canUpgrade) {
    // Draw fills the shared parts and reports whether the node can be upgraded. The icon title is
    // the counterpart of that answer: it is active just when no upgrade is on offer.
    const bool upgradable = TalentNodeDescription::Draw(
        {settings_.icon.Get(), settings_.upgradeBtn.Get(), settings_.backgroundAncherToggle.Get(),
         settings_.nameLbl.Get(), settings_.descriptionLbl.Get(), settings_.shortInfoLbl.Get()},
        level, info, canUpgrade);
    if (engine::GameObject* title = settings_.iconTitle.Get()) {
        title->SetActive(!upgradable);
        if (ui::Label* titleName = settings_.titleLbl.Get()) titleName->SetText(info.Name());
    }
    UpdateShadowBar(true);
    PanelControl::Show();
    // Placed on the next frame, once the panel has its size.
    targetPosition_ = targetPosition;
    // Zero stands for "not placed yet". Without this reset, a second node whose panel has the same
    // size as the first would compare equal in OnUpdate and stay at the old position.
    panelSize_ = {0, 0};
}

void DescriptionAbilityParameters::Hide() {
    UpdateShadowBar(false);
    PanelControl::Hide();
}

void DescriptionAbilityParameters::UpdateShadowBar(bool turn) {
    if (engine::GameObject* shadow = settings_.shadowBar.Get()) shadow->SetActive(turn);
}

void DescriptionAbilityParameters::OnUpdate() {
    // On a mobile screen the panel is never moved from here, so the offsets below have no effect
    // there.
    if (UIManager::ScreenOfMobile()) return;
    const ui::Widget* panel = settings_.descriptionPanel.Get();
    if (panel == nullptr) return;
    const engine::Vector2 size{static_cast<float>(panel->Width()), static_cast<float>(panel->Height())};
    // Skips the work while the size is unchanged, and also while the widget still reports 0 by 0
    // after Show. A later change of size, for instance from longer text, places the panel again.
    if (size == panelSize_) return;
    panelSize_ = size;
    UpdatePosition(targetPosition_);
}

// Picks one of four layouts from the node's position: first is upper left, second upper right,
// third lower right, fourth lower left. The lower two lift the body by the panel's height less
// bottomOffset. With the default offsets, a height of 300 and a node at (-50, -40), the fourth
// applies: the body goes to (244, 220) and the cursor to (-191, -220).
void DescriptionAbilityParameters::UpdatePosition(const engine::Vector3& targetPosition) {
    if (TalentTreeAbilityParameterIcon* icon = settings_.icon.Get()) icon->SetLocalPosition(targetPosition);
    const float raised = panelSize_.y - settings_.bottomOffset;
    // The borders are strict: x = 0 counts as right and y = -10 as lower.
    const bool left = targetPosition.x < 0;
    const bool top = targetPosition.y > -10;
    float bodyX = 0;
    float bodyY = 0;
    float cursorX = 0;
    if (left && top) {
        bodyX = settings_.firstQuarterOffsetDescription.x;
        cursorX = settings_.firstQuarterOffsetCursor.x;
    } else if (left) {
        bodyX = settings_.fourthQuarterOffsetDescription.x;
        bodyY = raised;
        cursorX = settings_.fourthQuarterOffsetCursor.x;
    } else if (top) {
        bodyX = settings_.secondQuarterOffsetDescription.x;
        cursorX = settings_.secondQuarterOffsetCursor.x;
    } else {
        bodyX = settings_.thirdQuarterOffsetDescription.x;
        bodyY = raised;
        cursorX = settings_.thirdQuarterOffsetCursor.x;
    }
    if (engine::Transform* body = settings_.descriptionBody.Get()) body->SetLocalPosition({bodyX, bodyY, 0});
    if (engine::Transform* cursor = settings_.cursorBody.Get()) {
        // The pointer faces the node: turned round when the body sits on its left.
        cursor->SetRotation(left ? engine::Quaternion(1, 0, 0, 0) : engine::Euler(0, 180, 0));
        // The minus sign offsets the body's lift; in the upper layouts both are 0.
        cursor->SetLocalPosition({cursorX, -bodyY, 0});
    }
}

}  // namespace tarnvale
