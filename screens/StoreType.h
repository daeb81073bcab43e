/*
 * Numbers the tabs of the store and the shop and turns each into the text that the menu appends to
 * its logged screen names.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// The tabs of the gold and rune store, and of the shop.
enum class StoreType : std::int32_t { Gold = 0, Rune = 1 };
enum class ShopType : std::int32_t { Recommend = 0, Items = 1, Consumable = 2, Boosters = 3, Chests = 4 };

inline std::string ToString(StoreType type) {
    switch (type) {
        case StoreType::Gold: return "Gold";
        case StoreType::Rune: return "Rune";
    }
    // Reached by a value outside the enumerators, such as one cast from a number: 7 becomes "7".
    // It stands after the switch instead of under a default label, so a compiler can still warn
    // about an unnamed tab.
    return std::to_string(static_cast<std::int32_t>(type));
}

inline std::string ToString(ShopType type) {
    switch (type) {
        case ShopType::Recommend: return "Recommend";
        case ShopType::Items: return "Items";
        case ShopType::Consumable: return "Consumable";
        case ShopType::Boosters: return "Boosters";
        case ShopType::Chests: return "Chests";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tarnvale
