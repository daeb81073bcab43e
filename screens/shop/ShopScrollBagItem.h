#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class ShopBagSlot;

// One row of the shop's bag list: its slot widgets in layout order.
class ShopScrollBagItem final : public engine::Component {
public:
    struct Settings {
        std::vector<engine::Ref<ShopBagSlot>> shopBagSlots;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Redraws every widget at once, hands `onUpdateCollider` their drag
    // events, then shows the row.
    void Init(const std::function<void(bool)>& onUpdateCollider);

    std::vector<ShopBagSlot*> ShopBagSlots() const;
    // Every widget empty / none empty (an unbound widget is neither).
    bool IsEmpty() const;
    bool IsFull() const;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopScrollBagItem::Settings);

}  // namespace tarnvale
