#pragma once

#include <optional>
#include <string>
#include <utility>

#include "items/StorePrice.h"

namespace tarnvale {

// A thing of the shop, for gold or runes; it also buys the thing back. Buying
// takes the money only: the shop puts the thing into a free place, which it
// checks first.
class StoreThingPrice : public StorePrice {
public:
    struct Settings : StorePrice::Settings {
        std::string thingId;
        std::string itemCategory;
    };
    void Configure(const Settings& settings) {
        StorePrice::Configure(settings);
        thingId_ = settings.thingId;
        itemCategory_ = settings.itemCategory;
    }

    class BuyThingReasonChange final : public StorePriceIdReasonChange {
    public:
        BuyThingReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreThingPrice+BuyThingReasonChange") {}
    };
    class SellThingReasonChange final : public StorePriceIdReasonChange {
    public:
        SellThingReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreThingPrice+SellThingReasonChange") {}
    };
    // For upgrades of a thing; nothing writes it yet.
    class UpgradeThingReasonChange final : public StorePriceIdReasonChange {
    public:
        UpgradeThingReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreThingPrice+UpgradeThingReasonChange") {}
    };

    static constexpr const char* kBuyEvent = "Buy thing";
    static constexpr const char* kSellEvent = "Sell thing";

    // The thing's icon from the things manager; empty without one.
    std::string IconName() const override;
    std::optional<float> RealPriceBuyAmount() const override { return std::nullopt; }
    [[nodiscard]] bool TrySell(PriceTypeEnum currency) override;
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    // Only a thing the things manager offers for use can be bought.
    [[nodiscard]] bool CanBuy() const override;
    [[nodiscard]] bool CanBuyForReal() const override { return false; }
    [[nodiscard]] bool HaveBuyRealCost() const override { return false; }
    virtual std::string Category() const { return itemCategory_; }

    const std::string& ThingId() const { return thingId_; }

private:
    std::string thingId_;
    std::string itemCategory_;
};

}  // namespace tarnvale
