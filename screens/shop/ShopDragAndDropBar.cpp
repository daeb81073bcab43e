/*
 * Fades a bar in and out with an alpha tween and switches its collider separately. Show and Hide
 * leave the collider alone, so callers set the hit area themselves.
 */
#include "screens/shop/ShopDragAndDropBar.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopDragAndDropBar::Settings, viewTween, bounds, button)
TARNVALE_REGISTER_COMPONENT(ShopDragAndDropBar);

bool ShopDragAndDropBar::IsShow() const {
    const ui::Widget* bounds = settings_.bounds.Get();
    // Any alpha above zero counts as shown, so 0.01 does too; without bounds the bar counts as
    // hidden.
    return bounds != nullptr && bounds->Alpha() > 0.0f;
}

void ShopDragAndDropBar::Show() {
    if (ui::AlphaTween* tween = settings_.viewTween.Get()) tween->PlayForward();
}

void ShopDragAndDropBar::Hide() {
    if (ui::AlphaTween* tween = settings_.viewTween.Get()) tween->PlayReverse();
}

void ShopDragAndDropBar::SetHitArea(bool on) {
    // The collider belongs to the widget on this component's own object, not to the bounds in the
    // settings.
    if (ui::Widget* widget = GetComponent<ui::Widget>()) widget->SetColliderEnabled(on);
}

bool ShopDragAndDropBar::HitArea() const {
    const ui::Widget* widget = GetComponent<ui::Widget>();
    return widget != nullptr && widget->HasCollider();
}

}  // namespace tarnvale
