/*
 * Converts the shop's tab type to and from JSON and gives a tab its basic show and hide, which run
 * the content's tween player forward or in reverse. Reading goes through one table of known types,
 * first by name, then by number, and a value that matches neither is logged.
 */
#include "screens/shop/ShopTab.h"

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

namespace {

// A type missing here is still written by to_json, but from_json would not recognise it.
constexpr std::array<ShopType, 5> kShopTabTypes{ShopType::Recommend, ShopType::Items, ShopType::Consumable,
                                                ShopType::Boosters, ShopType::Chests};

}  // namespace

void to_json(nlohmann::json& j, const ShopType& type) { j = ToString(type); }

void from_json(const nlohmann::json& j, ShopType& type) {
    if (j.is_string()) {
        for (ShopType known : kShopTabTypes) {
            if (ToString(known) == j.get_ref<const std::string&>()) {
                type = known;
                return;
            }
        }
    }
    // Older scene data names the tab by its number.
    if (j.is_number_integer()) {
        const auto number = j.get<std::int64_t>();
        for (ShopType known : kShopTabTypes) {
            // The number is compared with known values, not cast to the enum, so 99 cannot become
            // a type outside the table.
            if (static_cast<std::int64_t>(known) == number) {
                type = known;
                return;
            }
        }
    }
    // An unknown name or number keeps the default tab.
    Console::Error("ShopTab", "from_json()", "unknown shop tab type", engine::AsciiText::Printable(j.dump()));
}

TARNVALE_UI_SETTINGS(ShopTab::Settings, shopType, content)

void ShopTab::Show() {
    if (TweensPlayer* content = Content()) content->PlayForward();
}

void ShopTab::Hide() {
    if (TweensPlayer* content = Content()) content->PlayReverse();
}

}  // namespace tarnvale
