#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/StorePrice.h"

namespace tarnvale {

class TroubleBase;

// A trouble of the online modes, for gold or runes, dearer with each use so
// far. It is priced from its increments, never from a table cost.
class StoreTroublePrice final : public StorePrice {
public:
    struct Settings : StorePrice::Settings {
        std::string troubleId;
        std::vector<PriceIncrement> priceIncrements;
    };
    void Configure(const Settings& settings) {
        StorePrice::Configure(settings);
        troubleId_ = settings.troubleId;
        priceIncrements_ = settings.priceIncrements;
    }

    class BuyTroubleReasonChange final : public StorePriceIdReasonChange {
    public:
        BuyTroubleReasonChange(int currentValue, int changeAmount, std::string id)
            : StorePriceIdReasonChange(currentValue, changeAmount, std::move(id),
                                       "StoreTroublePrice+BuyTroubleReasonChange") {}
    };

    std::string IconName() const override;
    std::optional<float> GoldPriceBuyAmount() const override { return TroubleAmount(PriceTypeEnum::Gold); }
    std::optional<float> RunePriceBuyAmount() const override { return TroubleAmount(PriceTypeEnum::Rune); }
    std::optional<float> RealPriceBuyAmount() const override { return std::nullopt; }
    std::optional<float> GoldPriceSellAmount() const override { return std::nullopt; }
    std::optional<float> RunePriceSellAmount() const override { return std::nullopt; }
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) override { return false; }
    // Takes the money only: the online modes activate the trouble.
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    [[nodiscard]] bool CanBuyForGold() const override;
    [[nodiscard]] bool CanBuyForRune() const override;
    [[nodiscard]] bool CanBuyForReal() const override { return false; }
    [[nodiscard]] bool CanSell() const override { return false; }
    [[nodiscard]] bool HaveSellCost() const override { return false; }
    [[nodiscard]] bool HaveBuyRealCost() const override { return false; }
    [[nodiscard]] bool HaveSellGoldCost() const override { return false; }
    [[nodiscard]] bool HaveSellRuneCost() const override { return false; }

    const std::string& TroubleId() const { return troubleId_; }
    // The first increment of that currency applied `useCount` times; none without one.
    std::optional<float> GetPriceAmount(PriceTypeEnum type, int useCount) const;

private:
    // The scene's trouble of this id; nullptr without a troubles manager or such a trouble.
    static TroubleBase* FindTrouble(const std::string& troubleId);
    std::optional<float> TroubleAmount(PriceTypeEnum type) const;
    bool TroubleAvailable() const;

    std::string troubleId_;
    std::vector<PriceIncrement> priceIncrements_;
};

}  // namespace tarnvale
