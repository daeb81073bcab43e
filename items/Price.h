#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Static.h"

namespace tarnvale {

// The currency of a price.
enum class PriceTypeEnum : std::int32_t { Gold = 0, Rune = 1, Real = 2 };

// One price in one currency: an amount of gold or runes, or a store product
// paid in real money.
class Price {
public:
    Price() = default;
    explicit Price(PriceTypeEnum priceType) : type(priceType) {}
    // The amount goes to the field of its currency; a real-money price keeps none.
    Price(PriceTypeEnum priceType, int amount);

    PriceTypeEnum Type() const { return type; }
    const std::string& ProductId() const { return productId; }
    // Gold and runes: the amount; real money: the store's localised price of
    // the product (0 while the store does not know it); any other currency: none.
    std::optional<float> Amount() const;
    // "(gold)", "(rune)", the store's currency symbol for real money; empty otherwise.
    std::string Currency() const;

    // The store's answers for real-money prices. The purchases manager puts
    // its own in while it exists; without them no product is known.
    struct StoreQuotes {
        std::function<float(const std::string& productId)> amount;
        std::function<std::string(const std::string& productId)> currencySymbol;
    };
    static void SetStoreQuotes(StoreQuotes quotes);

    PriceTypeEnum type = PriceTypeEnum::Gold;
    std::int32_t goldAmount = 0;
    std::int32_t runeAmount = 0;
    std::string productId;

private:
    static inline engine::Static<StoreQuotes> storeQuotes_{};
};

// A price that grows with every earlier use: amount + uses x incrementAmount.
class PriceIncrement {
public:
    PriceTypeEnum Type() const { return type; }
    float Amount() const { return amount; }
    float ApplyIncrement(int applyTimes) const;

    PriceTypeEnum type = PriceTypeEnum::Gold;
    float amount = 0;
    float incrementAmount = 0;
};

// "Gold", "Rune", "Real"; "NONE" for a value outside the enumeration.
std::string ToString(PriceTypeEnum type);

void from_json(const nlohmann::json& j, PriceTypeEnum& type);
void to_json(nlohmann::json& j, PriceTypeEnum type);
void from_json(const nlohmann::json& j, Price& price);
void to_json(nlohmann::json& j, const Price& price);
void from_json(const nlohmann::json& j, PriceIncrement& increment);
void to_json(nlohmann::json& j, const PriceIncrement& increment);

}  // namespace tarnvale
