#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "screens/StoreType.h"

namespace tarnvale {

// The items subtabs of the shop.
enum class ItemsType : std::int32_t { Weapon = 0, Clothes = 1, Armor = 2, Decorations = 3, Shoes = 4 };

// Passes a request to open the gold or rune store (or a shop subtab) to the
// screen that listens.
class ShopsManager final : public SingletonComponent<ShopsManager> {
public:
    engine::Event<void(StoreType)> OnOpenStore;
    engine::Event<void(ItemsType)> OnOpenItemsSubtab;

    void OpenStore(StoreType type);
    void OpenItemsSubtab(ItemsType type);
};

}  // namespace tarnvale
