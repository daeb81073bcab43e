#pragma once

#include <optional>
#include <string>
#include <utility>

#include "items/StorePrice.h"

namespace tarnvale {

// A pack of `Count` boosts, for runes. Gold is never taken: the boost
// shows no gold cost, so a gold cost from the table would take gold the
// player was never shown.
class StoreBoostPrice final : public StorePrice {
public:
    struct Settings : StorePrice::Settings {
        std::string boostId;
    };
    void Configure(const Settings& settings) {
        StorePrice::Configure(settings);
        boostId_ = settings.boostId;
    }

    class BuyBoosReasonChange final : public StorePriceIdReasonChange {
    public:
        BuyBoosReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreBoostPrice+BuyBoosReasonChange") {}
    };

    static constexpr const char* kBuyEvent = "Buy boost";

    // The boost's icon from the boosts manager; empty without one.
    std::string IconName() const override;
    std::optional<float> RealPriceBuyAmount() const override { return std::nullopt; }
    std::optional<float> GoldPriceSellAmount() const override { return std::nullopt; }
    std::optional<float> RunePriceSellAmount() const override { return std::nullopt; }
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) override { return false; }
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    [[nodiscard]] bool CanBuyForGold() const override { return false; }
    [[nodiscard]] bool CanBuyForReal() const override { return false; }
    [[nodiscard]] bool CanSell() const override { return false; }
    [[nodiscard]] bool HaveSellCost() const override { return false; }
    [[nodiscard]] bool HaveBuyGoldCost() const override { return false; }
    [[nodiscard]] bool HaveBuyRealCost() const override { return false; }
    [[nodiscard]] bool HaveSellGoldCost() const override { return false; }
    [[nodiscard]] bool HaveSellRuneCost() const override { return false; }

    const std::string& BoostId() const { return boostId_; }

private:
    std::string boostId_;
};

}  // namespace tarnvale
