#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/IInfo.h"
#include "items/Price.h"
#include "items/StorePricesSettingsContainer.h"
#include "platform/engine/Component.h"
#include "profile/ReasonChange.h"

namespace tarnvale {

class PlayersManager;

// A balance change of a purchase that names what was bought: the kind's
// reasons differ only in their type name.
class StorePriceIdReasonChange : public ReasonChange {
public:
    StorePriceIdReasonChange(int currentValue, int changeAmount, std::string id, const char* typeName)
        : ReasonChange(currentValue, changeAmount), id_(std::move(id)), typeName_(typeName) {}

    std::string Serialize() const override { return SerializeAs(typeName_, id_); }
    const std::string& Id() const { return id_; }

private:
    std::string id_;
    const char* typeName_;
};

// Anything the shops sell: what it costs to buy and what it pays when sold,
// in gold, runes or real money. The price lists come from scene data until
// the prices manager applies the "prices" table row of the same id. Every
// answer goes through the virtual operations, so a kind's override of an
// amount changes the purchase and cost answers with it.
class StorePrice : public engine::Component, public IInfo {
public:
    struct Settings {
        std::string itemName;
        std::string itemDescription;
        std::string itemShortInfo;
        int count = 1;
        std::string id;
        // "group/subgroup": the shop tab and its section.
        std::string groupAndSubgrounp;
        std::vector<Price> buyPrices;
        std::vector<Price> sellPrices;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    std::string Name() const override { return settings_.itemName; }
    std::string Description() const override { return settings_.itemDescription; }
    std::string ShortInfo() const override { return settings_.itemShortInfo; }
    // Empty: the kinds that show an icon say which.
    std::string IconName() const override { return {}; }

    virtual std::optional<float> GoldPriceBuyAmount() const { return GetPriceBuyAmount(PriceTypeEnum::Gold); }
    virtual std::optional<float> RunePriceBuyAmount() const { return GetPriceBuyAmount(PriceTypeEnum::Rune); }
    virtual std::optional<float> RealPriceBuyAmount() const { return GetPriceBuyAmount(PriceTypeEnum::Real); }
    virtual std::optional<float> GoldPriceSellAmount() const { return GetPriceSellAmount(PriceTypeEnum::Gold); }
    virtual std::optional<float> RunePriceSellAmount() const { return GetPriceSellAmount(PriceTypeEnum::Rune); }

    // Credits the sell amount of that currency; true when it did.
    [[nodiscard]] virtual bool TrySell(PriceTypeEnum currency) = 0;
    // Takes the buy amount of that currency (and delivers what the kind
    // delivers); true when the balance was debited. It does not ask CanBuy.
    [[nodiscard]] virtual bool TryBuy(PriceTypeEnum currency) = 0;

    [[nodiscard]] virtual bool CanBuy() const;
    // A price equal to the balance can be bought.
    [[nodiscard]] virtual bool CanBuyForGold() const;
    [[nodiscard]] virtual bool CanBuyForRune() const;
    [[nodiscard]] virtual bool CanBuyForReal() const;
    [[nodiscard]] virtual bool CanSell() const;
    [[nodiscard]] virtual bool HaveBuyCost() const;
    [[nodiscard]] virtual bool HaveSellCost() const;
    [[nodiscard]] virtual bool HaveBuyGoldCost() const { return GoldPriceBuyAmount().has_value(); }
    [[nodiscard]] virtual bool HaveBuyRuneCost() const { return RunePriceBuyAmount().has_value(); }
    [[nodiscard]] virtual bool HaveBuyRealCost() const { return RealPriceBuyAmount().has_value(); }
    [[nodiscard]] virtual bool HaveSellGoldCost() const { return GoldPriceSellAmount().has_value(); }
    [[nodiscard]] virtual bool HaveSellRuneCost() const { return RunePriceSellAmount().has_value(); }

    // Takes the table row of this price's id: its count and, in place of the
    // scene's lists, its costs. A row of another id changes nothing.
    virtual void Init(const StorePricesSettingsContainer& container);

    // The analytics event of a purchase or sale: "id" (this price's id when
    // none is given), "cost", "value" (the balance after), "type" and
    // "result" ("Successful" when none is given), to both services.
    virtual void LogEvent(const std::string& eventName, float cost, float value, PriceTypeEnum type,
                          const std::optional<std::string>& eventId = std::nullopt,
                          const std::optional<std::string>& result = std::nullopt);
    virtual std::string TypePrice(PriceTypeEnum type) const { return ToString(type); }

    int Count() const { return settings_.count; }
    void SetCount(int count) { settings_.count = count; }
    const std::string& Id() const { return settings_.id; }
    // The text before the first "/" (all of it without one).
    std::string Group() const;
    // The text between the first and a second "/"; empty without a "/".
    std::string Subgroup() const;
    const std::vector<Price>& BuyPrices() const { return settings_.buyPrices; }
    const std::vector<Price>& SellPrices() const { return settings_.sellPrices; }

    // The amount of the first buy (sell) price of that currency; none without one.
    std::optional<float> GetPriceBuyAmount(PriceTypeEnum type) const;
    std::optional<float> GetPriceSellAmount(PriceTypeEnum type) const;
    // The first buy (sell) price of that currency; nullptr without one.
    const Price* GetBuyPrice(PriceTypeEnum type) const;
    const Price* GetSellPrice(PriceTypeEnum type) const;

protected:
    // The player's balance of gold or runes; 0 for another currency or without a profile manager.
    static int Balance(PriceTypeEnum currency);
    // The whole gold or rune buy amount (through the slots); none for another
    // currency or a currency without a buy price.
    std::optional<int> DebitAmount(PriceTypeEnum currency) const;

    // The shared purchase: debit the buy amount of gold or runes with the
    // kind's reason, then deliver, log `eventName` (when given) with
    // `eventId`, save the profile and answer true. A failed debit logs the
    // event as "Failed". No buy price in that currency: false, nothing logged.
    using MakeReason = std::function<StorePriceIdReasonChange(int balance, int change)>;
    [[nodiscard]] bool BuyWithDebit(PriceTypeEnum currency, const char* eventName, const std::string& eventId,
                                    const MakeReason& makeReason,
                                    const std::function<void(PlayersManager&)>& deliver = nullptr);

private:
    Settings settings_;
};

void from_json(const nlohmann::json& j, StorePrice::Settings& s);
void to_json(nlohmann::json& j, const StorePrice::Settings& s);

// A pack of currency (gold for runes, runes for money) shows an icon and the
// share of it that comes free.
struct StorePackSettings : StorePrice::Settings {
    std::string itemIconName;
    float freePercent = 0;
};

void from_json(const nlohmann::json& j, StorePackSettings& s);
void to_json(nlohmann::json& j, const StorePackSettings& s);

// What a pack keeps of its settings beside the price's own.
class StorePackLook {
public:
    // The free share as a whole percentage.
    int FreePercent() const { return static_cast<int>(freePercent_ * 100.0f); }

protected:
    void ConfigureLook(const StorePackSettings& settings) {
        itemIconName_ = settings.itemIconName;
        freePercent_ = settings.freePercent;
    }
    const std::string& PackIconName() const { return itemIconName_; }

private:
    std::string itemIconName_;
    float freePercent_ = 0;
};

// The authored fields of every price, for the kinds' settings readers.
#define TARNVALE_STORE_PRICE_FIELDS \
    itemName, itemDescription, itemShortInfo, count, id, groupAndSubgrounp, buyPrices, sellPrices

}  // namespace tarnvale
