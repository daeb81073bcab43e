#pragma once

#include <optional>
#include <string>

#include "items/StorePrice.h"

namespace tarnvale {

// A purchasable paid in real money through the store: its one buy price is
// a store product. Buying starts a store purchase; its outcome arrives later
// through the purchases manager's events, to every real-money price of the
// scene, and each kind acts on its own product only.
class StoreRealPrice : public StorePrice {
public:
    // The product of the real-money buy price; empty without one.
    std::string ProductId() const;
    // The currency symbol of the store's localised price.
    std::string Currency() const;
    // The store's price as decimal text; empty without a real-money price.
    std::string PriceAmount() const;

    std::optional<float> GoldPriceBuyAmount() const final { return std::nullopt; }
    std::optional<float> RunePriceBuyAmount() const final { return std::nullopt; }
    std::optional<float> GoldPriceSellAmount() const final { return std::nullopt; }
    std::optional<float> RunePriceSellAmount() const final { return std::nullopt; }
    [[nodiscard]] bool CanBuyForGold() const final { return false; }
    [[nodiscard]] bool CanBuyForRune() const final { return false; }
    [[nodiscard]] bool CanSell() const final { return false; }
    // The device has a network connection.
    [[nodiscard]] bool CanBuyForReal() const final;
    [[nodiscard]] bool HaveSellCost() const final { return false; }
    [[nodiscard]] bool HaveBuyGoldCost() const final { return false; }
    [[nodiscard]] bool HaveBuyRuneCost() const final { return false; }
    [[nodiscard]] bool HaveSellGoldCost() const final { return false; }
    [[nodiscard]] bool HaveSellRuneCost() const final { return false; }
    [[nodiscard]] bool TrySell(PriceTypeEnum /*currency*/) final { return false; }
    // Real money only: true once the store purchase has started, not when it
    // succeeded.
    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) final;
    // A row of this id sets the count only: the store product stays.
    void Init(const StorePricesSettingsContainer& container) final;

    virtual void OnSuccessful(const std::string& productId) = 0;
    virtual void OnCancel(const std::string& productId) = 0;
    virtual void OnFailure(const std::string& productId) = 0;

protected:
    void OnCreate() final;
};

}  // namespace tarnvale
