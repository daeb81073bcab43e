/*
 * Describes a chest offer as a StorePrice payable in gold or runes. Configure fills the shared
 * settings and chestId_, which TryBuy then uses for the debit reason, the logged event and the
 * delivery. The overrides rule out real money and selling whatever the configured price lists
 * hold.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "items/StorePrice.h"

namespace tarnvale {

// `Count` chests of one kind, for gold or runes.
class StoreChestPrice final : public StorePrice {
public:
    struct Settings : StorePrice::Settings {
        std::string chestId;
    };
    void Configure(const Settings& settings) {
        StorePrice::Configure(settings);
        // The identifier exists only in this class's Settings, so it is stored here beside what
        // the base keeps.
        chestId_ = settings.chestId;
    }

    class BuyChestReasonChange final : public StorePriceIdReasonChange {
    public:
        BuyChestReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreChestPrice+BuyChestReasonChange") {}
    };

    static constexpr const char* kBuyEvent = "Buy chest";

    std::optional<float> RealPriceBuyAmount() const override { return std::nullopt; }
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) override { return false; }
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    // With this fixed at false, the base's CanBuy() rests on the gold and rune checks alone.
    [[nodiscard]] bool CanBuyForReal() const override { return false; }
    [[nodiscard]] bool CanSell() const override { return false; }
    [[nodiscard]] bool HaveSellCost() const override { return false; }
    [[nodiscard]] bool HaveBuyRealCost() const override { return false; }

    const std::string& ChestId() const { return chestId_; }

private:
    std::string chestId_;
};

}  // namespace tarnvale
