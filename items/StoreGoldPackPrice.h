/*
 * Describes a pack of gold sold for runes, joining the pricing of StorePrice with the icon and
 * look of StorePackLook. Configure feeds both bases from one settings object. The overrides close
 * every route but the rune purchase, so the base's general checks come down to the rune ones.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "items/StorePrice.h"

namespace tarnvale {

// `Count` gold for runes.
class StoreGoldPackPrice final : public StorePrice, public StorePackLook {
public:
    using Settings = StorePackSettings;
    void Configure(const Settings& settings) {
        // Both calls are needed: the first sets the price side, the second the look that
        // IconName() reads.
        StorePrice::Configure(settings);
        ConfigureLook(settings);
    }

    // The reason for the rune side of the purchase; its change is negative, as with a cost of 80
    // giving -80.
    class TryBuyGoldPackReasonChange final : public StorePriceIdReasonChange {
    public:
        TryBuyGoldPackReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreGoldPackPrice+TryBuyGoldPackReasonChange") {}
    };
    // The reason for the gold side, with Count() as a positive change. One purchase moves two
    // balances, so each has its own reason.
    class BuySuccessfulGoldPackReasonChange final : public StorePriceIdReasonChange {
    public:
        BuySuccessfulGoldPackReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreGoldPackPrice+BuySuccessfulGoldPackReasonChange") {}
    };

    static constexpr const char* kBuyEvent = "Buy gold pack";

    std::string IconName() const override { return PackIconName(); }
    // The gold in the pack is Count(), not a price, so no gold cost is reported even if the
    // settings hold one.
    std::optional<float> GoldPriceBuyAmount() const override { return std::nullopt; }
    std::optional<float> RealPriceBuyAmount() const override { return std::nullopt; }
    std::optional<float> GoldPriceSellAmount() const override { return std::nullopt; }
    std::optional<float> RunePriceSellAmount() const override { return std::nullopt; }
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) override { return false; }
    // Runes only; debits the rune price, credits the gold, saves and sends the
    // profile. Without a rune price it answers false (logged).
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    // Together with CanBuyForReal() this leaves CanBuy() true only when CanBuyForRune() is.
    [[nodiscard]] bool CanBuyForGold() const override { return false; }
    [[nodiscard]] bool CanBuyForReal() const override { return false; }
    [[nodiscard]] bool CanSell() const override { return false; }
    [[nodiscard]] bool HaveSellCost() const override { return false; }
    // HaveBuyCost() likewise depends on HaveBuyRuneCost() alone, which TryBuy also checks before
    // the debit.
    [[nodiscard]] bool HaveBuyGoldCost() const override { return false; }
    [[nodiscard]] bool HaveBuyRealCost() const override { return false; }
    [[nodiscard]] bool HaveSellGoldCost() const override { return false; }
    [[nodiscard]] bool HaveSellRuneCost() const override { return false; }
};

}  // namespace tarnvale
