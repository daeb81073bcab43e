/*
 * Shows one currency balance as a label and opens that currency's store from a plus button. On
 * start the button is bound and the balance drawn once; later changes appear only when a caller
 * runs one of the update methods. The configured currency picks the balance, the label prefix and
 * the store.
 */
#include "screens/shop/ShopCounter.h"

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

namespace {
// Used in both directions, so a currency added here can be written to settings and read back under
// the same name.
constexpr std::array<std::pair<ShopCounter::CounterType, const char*>, 2> kShopCounterTypeNames{
    {{ShopCounter::CounterType::Gold, "Gold"}, {ShopCounter::CounterType::Rune, "Rune"}}};
}  // namespace

std::string ToString(ShopCounter::CounterType type) {
    for (const auto& [known, name] : kShopCounterTypeNames) {
        if (known == type) return name;
    }
    // A value outside the table becomes its number, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

void to_json(nlohmann::json& j, const ShopCounter::CounterType& type) { j = ToString(type); }

void from_json(const nlohmann::json& j, ShopCounter::CounterType& type) {
    if (j.is_string()) {
        for (const auto& [known, name] : kShopCounterTypeNames) {
            if (j.get_ref<const std::string&>() == name) {
                type = known;
                return;
            }
        }
    }
    // Reached for a non-string as well as for an unknown name; type is not assigned on this path.
    engine::ReportDataError("a shop counter names no currency: " + j.dump());
}

TARNVALE_UI_SETTINGS(ShopCounter::Settings, counterType, counter, addButton)
TARNVALE_REGISTER_COMPONENT(ShopCounter);

void ShopCounter::OnStart() {
    if (ui::Button* button = settings_.addButton.Get()) {
        // The plus button does this one thing, whatever the layout bound to it.
        Drop(addClick_);
        // Clear removes every other listener, so it must come before Listen or it would remove the
        // new one too.
        button->OnClick().Clear();
        addClick_ = Listen(button->OnClick(), [this] { OpenExchangeStore(); });
    }
    // -1 asks for the current balance instead of giving an amount.
    UpdateCounter(-1);
}

void ShopCounter::UpdateCounter(int amount) {
    if (amount < 0) {
        const PlayersManager* players = PlayersManager::ExistingInstance();
        if (settings_.counterType == CounterType::Gold) {
            // Without a players manager the balance counts as 0, so the label still gets a text.
            amount = players != nullptr ? players->Gold() : 0;
        } else if (settings_.counterType == CounterType::Rune) {
            amount = players != nullptr ? players->Rune() : 0;
        }
    }
    // For a currency that is neither gold nor rune the amount is still negative here, and the call
    // below returns without touching the label.
    UpdateCounterWithValue(amount);
}

void ShopCounter::UpdateCounterWithValue(int value) {
    const char* symbol = nullptr;
    if (settings_.counterType == CounterType::Gold) symbol = "(gold) ";
    if (settings_.counterType == CounterType::Rune) symbol = "(rune) ";
    ui::Label* label = settings_.counter.Get();
    if (symbol == nullptr || label == nullptr) return;
    // Only positive values go through the formatter; -5 in a gold counter reads "(gold) 0".
    label->SetText(std::string(symbol) + (value > 0 ? TextFormat::GroupedNumberTrimmed(value) : std::string("0")));
}

void ShopCounter::OpenExchangeStore() {
    // The click sounds even when there is no menu to open a store.
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MenuManager* menu = MenuManager::ExistingInstance();
    if (menu == nullptr) return;
    if (settings_.counterType == CounterType::Gold) menu->OnShowStore(StoreType::Gold);
    if (settings_.counterType == CounterType::Rune) menu->OnShowStore(StoreType::Rune);
}

}  // namespace tarnvale
