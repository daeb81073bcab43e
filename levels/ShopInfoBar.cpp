/*
 * Ties a screen button to one building. Init stores the building and listens to its shop events,
 * which fade the bar in and out, while a tap is passed back to the building. Each late update
 * projects the building's place through the main camera into interface coordinates, whether or not
 * the bar is faded in.
 */
#include "levels/ShopInfoBar.h"

#include "foundation/tools/ActionExtension.h"
#include "levels/Building.h"
#include "levels/HUDPanelControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/CameraManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopInfoBar::Settings, bodyBtn, iconSprt)
TARNVALE_REGISTER_COMPONENT(ShopInfoBar);

void ShopInfoBar::OnCreate() {
    area_ = InfoBarArea::OfScreen();
    cameras_ = CameraManager::ExistingInstance();
}

void ShopInfoBar::Init(Building& building) {
    owner_ = &building;
    // Made once per building, so heard without dropping first.
    Listen(building.OnActivateShop, [this](Building& lit) { Show(lit); });
    Listen(building.OnDeactivateShop, [this] { Hide(); });
    if (ui::Button* body = BodyBtn()) {
        // Earlier click listeners are removed, so a tap reaches the building once.
        body->OnClick().Clear();
        Listen(body->OnClick(), [this] { ClickButton(); });
    }
}

void ShopInfoBar::Show(Building& /*building*/) {
    (void)ui::AlphaTween::Start(GetGameObject(), kFade, 1.0f);
    (void)ActionExtension::SafeInvoke(OnShow);
}

void ShopInfoBar::Hide() {
    (void)ui::AlphaTween::Start(GetGameObject(), kFade, 0.0f);
    (void)ActionExtension::SafeInvoke(OnHide);
}

void ShopInfoBar::ClickButton() {
    // While the HUD holds its lock, a tap is dropped, not queued.
    if (HUDPanelControl::LockShowShopButton()) return;
    if (Building* building = owner_.Get()) building->ClickShop();
}

float ShopInfoBar::Alpha() const { return ui::AlphaTween::ValueOn(GetGameObject(), 0); }

void ShopInfoBar::UpdatePosition(const engine::Vector3& ownerPosition) {
    const CameraManager* cameras = cameras_.Get();
    const engine::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
    // Without a camera the bar keeps its last position.
    if (camera == nullptr) return;
    SetLocalPosition(area_.ToUi(*camera, ownerPosition, 0.0f));
}

void ShopInfoBar::OnLateUpdate() {
    Building* building = owner_.Get();
    if (building == nullptr || !building->IsActive()) return;
    // The pivot lets a building place its bar away from its own origin, which is the fallback.
    const engine::Transform* pivot = building->InfoBarPivot();
    UpdatePosition(pivot != nullptr ? pivot->Position() : building->Position());
}

}  // namespace tarnvale
