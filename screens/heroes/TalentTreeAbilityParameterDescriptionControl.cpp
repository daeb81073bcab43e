/*
 * Runs the description window of a talent node: it fills in the node's texts, raises events for
 * the upgrade and back buttons, and keeps the window and its cursor on the fitting side of the
 * node. Init wires the buttons, after which a tap plays its sound and is passed on through
 * OnClickUpgrade or OnClickBack. UpdateDescription leaves the drawing to TalentNodeDescription,
 * while MoveToImmediately places the root whose local height OnUpdate reads to arrange the rest.
 */
#include "screens/heroes/TalentTreeAbilityParameterDescriptionControl.h"

#include <nlohmann/json.hpp>

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/AncherToggle.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "screens/heroes/TalentNodeDescription.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(TalentTreeAbilityParameterDescriptionControl::Settings, PanelControl::Settings, root,
                              descriptionWindow, upgradeBtn, backgroundAncherToggle, backBtn, nameLbl, descriptionLbl,
                              shortInfoLbl, icon, cursor)
TARNVALE_REGISTER_COMPONENT(TalentTreeAbilityParameterDescriptionControl);

namespace {

// Changes the local height alone; x and z are read first and written back, so a sideways placement
// survives.
void TalentTreeDescriptionPlaceY(engine::Transform& transform, float y) {
    const engine::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, y, at.z});
}

}  // namespace

// The settings go to the base as well as into this class's own copy, because PanelControl is
// configured with its part of them.
void TalentTreeAbilityParameterDescriptionControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

// Each call adds its listeners through Listen without looking for earlier ones. A missing button
// is skipped, and its event is then not raised from here.
void TalentTreeAbilityParameterDescriptionControl::Init() {
    if (ui::Button* upgrade = settings_.upgradeBtn.Get()) Listen(upgrade->OnClick(), [this] { ClickUpgrade(); });
    if (ui::EventListener* back = settings_.backBtn.Get())
        Listen(back->OnClick(), [this](engine::GameObject&) { ClickBack(); });
}

void TalentTreeAbilityParameterDescriptionControl::ClickUpgrade() {
    AudioManager::PlayGUIsound(GuiSounds::Upgrade);
    // The level is not raised here: the tap is only announced, and the displayed texts stay as
    // they are until UpdateDescription is called again.
    ActionExtension::SafeInvoke(OnClickUpgrade);
}

void TalentTreeAbilityParameterDescriptionControl::ClickBack() {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    ActionExtension::SafeInvoke(OnClickBack);
}

bool TalentTreeAbilityParameterDescriptionControl::UpgradeShown() const {
    return TalentNodeDescription::UpgradeShown(settings_.upgradeBtn.Get());
}

// Draw's result is dropped on purpose, since UpgradeShown reads the same answer from the button.
// The widgets are passed in the order of the fields in Widgets; the three labels share a type, so
// swapping them would still compile.
void TalentTreeAbilityParameterDescriptionControl::UpdateDescription(ILevel& level, IInfo& info, bool canUpgrade) {
    (void)TalentNodeDescription::Draw(
        {settings_.icon.Get(), settings_.upgradeBtn.Get(), settings_.backgroundAncherToggle.Get(),
         settings_.nameLbl.Get(), settings_.descriptionLbl.Get(), settings_.shortInfoLbl.Get()},
        level, info, canUpgrade);
}

void TalentTreeAbilityParameterDescriptionControl::MoveToImmediately(const engine::Transform& target) {
    // On a phone screen the root is not moved to the node and stays at its own place.
    if (UIManager::ScreenOfMobile()) return;
    engine::Transform* root = settings_.root.Get();
    if (root == nullptr) return;
    root->SetPosition(target.Position());
    root->SetRotation(target.Rotation());
}

void TalentTreeAbilityParameterDescriptionControl::Show() {
    PanelControl::Show();
    // The delay applies only when this object carries an AlphaTween; without one the panel shows
    // with just what the base class does.
    if (ui::AlphaTween* fade = GetGameObject().GetComponent<ui::AlphaTween>()) fade->SetDelay(kShowDelay);
}

void TalentTreeAbilityParameterDescriptionControl::Hide() { PanelControl::Hide(); }

void TalentTreeAbilityParameterDescriptionControl::OnUpdate() {
    // The arrangement is worked out again in each frame spent in the Showing state and is left
    // untouched in the others.
    if (State() != VisualState::Showing) return;
    const engine::Transform* root = settings_.root.Get();
    if (root == nullptr) return;
    // The height is the root's local one, although MoveToImmediately sets a world position, so it
    // depends on the parent too. The comparison is strict: a root exactly at kLowNodeY is not low
    // and gets the Below heights.
    const bool low = root->LocalPosition().y < kLowNodeY;
    if (ui::Sprite* cursor = settings_.cursor.Get()) {
        // The flip and the height are set together, from the same test as the window below, so the
        // cursor and the window change sides in the same frame.
        cursor->SetFlip(low ? ui::Sprite::Flip::Both : ui::Sprite::Flip::Nothing);
        TalentTreeDescriptionPlaceY(cursor->GetGameObject().GetTransform(), low ? kCursorAboveY : kCursorBelowY);
    }
    if (engine::Transform* window = settings_.descriptionWindow.Get())
        TalentTreeDescriptionPlaceY(*window, low ? kWindowAboveY : kWindowBelowY);
}

}  // namespace tarnvale
