/*
 * Prepares a row of bag slots for display and tells whether they are all empty or all filled. Each
 * pass over the slots goes through ShopBagSlots(), which leaves out references that yield no slot,
 * so the loops need no null checks.
 */
#include "screens/shop/ShopScrollBagItem.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "screens/things/ShopBagSlot.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopScrollBagItem::Settings, shopBagSlots)
TARNVALE_REGISTER_COMPONENT(ShopScrollBagItem);

void ShopScrollBagItem::Init(const std::function<void(bool)>& onUpdateCollider) {
    for (ShopBagSlot* slot : ShopBagSlots()) {
        slot->UpdateSlot(true);
        Listen(slot->OnUpdateCollider, onUpdateCollider);
    }
    GetGameObject().SetActive(true);
    if (ui::Widget* widget = GetComponent<ui::Widget>()) widget->SetAlpha(1);
}

std::vector<ShopBagSlot*> ShopScrollBagItem::ShopBagSlots() const {
    std::vector<ShopBagSlot*> slots;
    for (const engine::Ref<ShopBagSlot>& slot : settings_.shopBagSlots) {
        if (ShopBagSlot* widget = slot.Get()) slots.push_back(widget);
    }
    return slots;
}

bool ShopScrollBagItem::IsEmpty() const {
    for (ShopBagSlot* slot : ShopBagSlots()) {
        if (!slot->IsEmpty()) return false;
    }
    return true;
}

// With no live slots the loop body never runs, so such a row counts as full here and as empty in
// IsEmpty().
bool ShopScrollBagItem::IsFull() const {
    for (ShopBagSlot* slot : ShopBagSlots()) {
        if (slot->IsEmpty()) return false;
    }
    return true;
}

}  // namespace tarnvale
