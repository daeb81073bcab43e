/*
 * Gives a price's amount and currency label and converts prices to and from JSON. Gold and runes
 * are answered from the price's own fields, while real money is asked of storeQuotes_ by product,
 * one set of callbacks shared by all prices and replaced through SetStoreQuotes.
 */
#include "items/Price.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneData.h"

namespace tarnvale {

namespace {

// ToString and both JSON conversions of the type share this table, so a new currency needs a row
// here as well as a case in the switches below.
constexpr std::array<std::pair<PriceTypeEnum, const char*>, 3> kPriceTypeNames{
    {{PriceTypeEnum::Gold, "Gold"}, {PriceTypeEnum::Rune, "Rune"}, {PriceTypeEnum::Real, "Real"}}};

}  // namespace

std::string ToString(PriceTypeEnum type) {
    for (const auto& [each, name] : kPriceTypeNames) {
        if (each == type) return name;
    }
    return "NONE";
}

Price::Price(PriceTypeEnum priceType, int amount) : type(priceType) {
    if (priceType == PriceTypeEnum::Rune) runeAmount = amount;
    if (priceType == PriceTypeEnum::Gold) goldAmount = amount;
}

std::optional<float> Price::Amount() const {
    switch (type) {
        case PriceTypeEnum::Gold: return static_cast<float>(goldAmount);
        case PriceTypeEnum::Rune: return static_cast<float>(runeAmount);
        case PriceTypeEnum::Real: {
            const StoreQuotes& quotes = storeQuotes_.Get();
            // An empty std::function throws when called, so the callback is tested first; without
            // one the amount is 0, not none.
            return quotes.amount ? quotes.amount(productId) : 0.0f;
        }
    }
    // Reached only by a value outside the enumeration, since each named currency returns above.
    return std::nullopt;
}

std::string Price::Currency() const {
    switch (type) {
        case PriceTypeEnum::Gold: return "(gold)";
        case PriceTypeEnum::Rune: return "(rune)";
        case PriceTypeEnum::Real: {
            const StoreQuotes& quotes = storeQuotes_.Get();
            return quotes.currencySymbol ? quotes.currencySymbol(productId) : std::string();
        }
    }
    return {};
}

void Price::SetStoreQuotes(StoreQuotes quotes) { storeQuotes_ = std::move(quotes); }

float PriceIncrement::ApplyIncrement(int applyTimes) const {
    // With amount 10 and incrementAmount 5, three earlier uses give 10 + 3 x 5 = 25, and none give
    // 10.
    return amount + static_cast<float>(applyTimes) * incrementAmount;
}

void from_json(const nlohmann::json& j, PriceTypeEnum& type) {
    engine::SceneData::ReadNamed(j, type, kPriceTypeNames, "type", PriceTypeEnum::Gold);
}

void to_json(nlohmann::json& j, PriceTypeEnum type) { engine::SceneData::WriteNamed(j, type, kPriceTypeNames); }

// Written out rather than by the type macro, whose functions are inline: the
// kinds' settings readers in other files call these.
void to_json(nlohmann::json& nlohmann_json_j, const Price& nlohmann_json_t) {
    // The macro's expansion refers to nlohmann_json_j and nlohmann_json_t by name, so the
    // parameters must keep these names.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, type, goldAmount, runeAmount, productId))
}

void from_json(const nlohmann::json& nlohmann_json_j, Price& nlohmann_json_t) {
    // A key missing from the JSON takes its value from this default object: gold, zero amounts and
    // an empty product.
    const Price nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, type, goldAmount, runeAmount, productId))
}

void to_json(nlohmann::json& nlohmann_json_j, const PriceIncrement& nlohmann_json_t) {
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, type, amount, incrementAmount))
}

void from_json(const nlohmann::json& nlohmann_json_j, PriceIncrement& nlohmann_json_t) {
    // Missing keys fall back to gold and zeros, which makes a price that does not grow.
    const PriceIncrement nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, type, amount, incrementAmount))
}

}  // namespace tarnvale
