#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/StoreRealPrice.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// A pack of `Count` runes bought with real money. Every pack of the scene
// hears every store purchase; the first pack of the purchased product
// claims the transaction and credits it, once.
class StoreRunePackPrice final : public StoreRealPrice, public StorePackLook {
public:
    using Settings = StorePackSettings;
    void Configure(const Settings& settings) {
        StorePrice::Configure(settings);
        ConfigureLook(settings);
    }

    class BuyRunePackReasonChange final : public StorePriceIdReasonChange {
    public:
        BuyRunePackReasonChange(int currentValue, int changeAmount, std::string productId)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(productId),
                                       "StoreRunePackPrice+BuyRunePackReasonChange") {}
    };

    // One size of pack, in both editions of the game.
    struct PackProduct {
        std::string_view size;
        std::string_view packName;
        float usdPrice;
    };

    static constexpr const char* kBuyEvent = "Buy rune pack";
    static constexpr const char* kNoPack = "NONE";

    engine::Event<void()> OnBuySuccessful;
    engine::Event<void()> OnBuyCanceled;
    engine::Event<void()> OnBuyFailed;

    std::string IconName() const override { return PackIconName(); }

    void OnSuccessful(const std::string& productId) override;
    void OnCancel(const std::string& productId) override;
    void OnFailure(const std::string& productId) override;
    // As every price's, with the pack's "count" after "cost".
    void LogEvent(const std::string& eventName, float cost, float value, PriceTypeEnum type,
                  const std::optional<std::string>& eventId = std::nullopt,
                  const std::optional<std::string>& result = std::nullopt) override;

    // Of the first buy price's product: "NONE" and 0 for any other product.
    float GetUSDPrice() const;
    std::string GetPackName() const;

    // The pack size a store product stands for; none for any other product.
    static std::optional<PackProduct> FindPackProduct(std::string_view productId);
    // The pack names of the seven sizes, smallest first.
    static std::vector<std::string_view> PackNames();

private:
    std::optional<PackProduct> FirstProduct() const;
    // The real-money price the store shows; 0 while it does not know the product.
    float Cost() const;
    void LogOutcome(const std::string& productId, const char* result);
};

}  // namespace tarnvale
