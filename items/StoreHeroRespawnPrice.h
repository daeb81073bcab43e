#pragma once

#include <optional>
#include <string>

#include "items/StorePrice.h"

namespace tarnvale {

// Bringing the fallen hero back, for runes only. The respawn gives it the
// row of the moment just before it buys.
class StoreHeroRespawnPrice final : public StorePrice {
public:
    class RespawnHeroReasonChange final : public ReasonChange {
    public:
        RespawnHeroReasonChange(int currentValue, int changeAmount) : ReasonChange(currentValue, changeAmount) {}
        std::string Serialize() const override { return SerializeAs("StoreHeroRespawnPrice+RespawnHeroReasonChange"); }
    };

    static constexpr const char* kBuyEvent = "Buy hero respawn";

    std::optional<float> GoldPriceBuyAmount() const override { return std::nullopt; }
    std::optional<float> RealPriceBuyAmount() const override { return std::nullopt; }
    std::optional<float> GoldPriceSellAmount() const override { return std::nullopt; }
    std::optional<float> RunePriceSellAmount() const override { return std::nullopt; }
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) override { return false; }
    // Runes only; without a rune price it answers false (logged).
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    [[nodiscard]] bool CanBuyForGold() const override { return false; }
    // Only while the current hero lies dead.
    [[nodiscard]] bool CanBuyForRune() const override;
    [[nodiscard]] bool CanBuyForReal() const override { return false; }
    [[nodiscard]] bool CanSell() const override { return false; }
    [[nodiscard]] bool HaveSellCost() const override { return false; }
    [[nodiscard]] bool HaveBuyGoldCost() const override { return false; }
    [[nodiscard]] bool HaveBuyRealCost() const override { return false; }
    [[nodiscard]] bool HaveSellGoldCost() const override { return false; }
    [[nodiscard]] bool HaveSellRuneCost() const override { return false; }
};

}  // namespace tarnvale
