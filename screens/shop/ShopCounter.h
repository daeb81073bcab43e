#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui

// A currency counter of the shop screen: the balance with its currency icon,
// and a plus button that opens the store of that currency.
class ShopCounter final : public engine::Component {
public:
    enum class CounterType : std::int32_t { Gold = 0, Rune = 1 };

    struct Settings {
        // The counter's currency; scene data keeps "type" for the component's kind.
        CounterType counterType = CounterType::Gold;
        engine::Ref<ui::Label> counter;
        engine::Ref<ui::Button> addButton;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // A negative amount reads the current balance of the counter's currency.
    void UpdateCounter(int amount);
    // "(gold) 1 000"; zero and below show "0" after the icon.
    void UpdateCounterWithValue(int value);
    // The store of the counter's currency, with the click sound.
    void OpenExchangeStore();

    CounterType Type() const { return settings_.counterType; }
    void SetType(CounterType type) { settings_.counterType = type; }

protected:
    void OnStart() override;

private:
    Settings settings_;
    engine::ListenHandle addClick_;
};

std::string ToString(ShopCounter::CounterType type);
void to_json(nlohmann::json& j, const ShopCounter::CounterType& type);
void from_json(const nlohmann::json& j, ShopCounter::CounterType& type);
TARNVALE_UI_DECLARE_SETTINGS(ShopCounter::Settings);

}  // namespace tarnvale
