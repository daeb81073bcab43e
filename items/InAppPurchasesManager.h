#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Static.h"
#include "platform/services/StorePurchaseService.h"

namespace tarnvale {

// One product of the game's list: its id, the store's kind of product, and
// its id in each named store where that differs (read pairwise).
struct ProductInfo {
    std::string id;
    platform::StoreProductKind type = platform::StoreProductKind::Consumable;
    std::vector<std::string> storeIds;
    std::vector<std::string> storeNames;

    const std::string& Id() const { return id; }
    platform::StoreProductKind Type() const { return type; }
};

// The game's one front to the store: it opens the store with the product
// list, answers price questions, runs one purchase at a time and turns the
// store's answers into events. A reported purchase stays with the store until
// a rune pack has claimed and credited it (its transaction id kept in the
// profile); only then is it confirmed, so a purchase is credited once and
// never lost to a scene switch or a crash in between.
class InAppPurchasesManager final : public SingletonComponent<InAppPurchasesManager> {
public:
    struct Settings {
        std::vector<ProductInfo> productIds;
    };
    void Configure(const Settings& settings) { productIds_ = settings.productIds; }

    static inline engine::StaticEvent<void()> OnPurchaseBegin;
    static inline engine::StaticEvent<void()> OnPurchaseEnd;
    static inline engine::StaticEvent<void()> OnCantDoneOperation;
    static inline engine::StaticEvent<void(const std::string&)> OnPurchaseSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnPurchaseCancel;
    static inline engine::StaticEvent<void(const std::string&)> OnPurchaseFailure;
    static inline engine::StaticEvent<void()> OnRestorePurchasesSuccessful;
    static inline engine::StaticEvent<void()> OnRestorePurchasesFailure;
    static inline engine::StaticEvent<void()> OnInitializationSuccessful;
    static inline engine::StaticEvent<void()> OnInitializationFailure;

    // The store cancel reason: the player closed the purchase.
    static constexpr int kCancelledReason = 4;

    bool IsInitialized() const;
    static bool IsPurchaseAvailable();
    bool IsPurchaseProcessing() const { return !purchaseProcessingForProduct_.empty(); }
    [[nodiscard]] bool InitializePurchasing();

    std::string GetProductPrice(std::string_view productId) const;
    float GetProductPriceAmount(std::string_view productId) const;
    std::string GetProductPriceCurrencySymbol(std::string_view productId) const;
    std::string GetProductPriceCurrencyCode(std::string_view productId) const;

    [[nodiscard]] bool TryPurchaseProduct(const std::string& productId);
    [[nodiscard]] bool RestorePurchases();

    // While a successful purchase is being reported: its transaction id, to
    // the first caller naming its product; none to every later one, so one
    // transaction is credited by one pack only.
    [[nodiscard]] std::optional<std::string> ClaimPurchase(std::string_view productId);

    const std::vector<ProductInfo>& ProductIds() const { return productIds_; }
    bool IsListed(std::string_view productId) const;

    // The store's answers.
    void OnInitializeFailed(platform::StoreInitFailure reason);
    platform::StorePurchaseAnswer ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::StorePurchaseFailure reason);
    void OnInitialized(std::shared_ptr<platform::StoreController> controller,
                       std::shared_ptr<platform::StoreExtensions> extensions);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Offer {
        std::string productId;
        std::string transactionId;
        bool claimed = false;
    };

    platform::StoreListener Listener();
    const platform::StoreProduct* Product(std::string_view productId) const;
    // The purchase is ended for the screens; the store keeps it.
    platform::StorePurchaseAnswer KeepPending(const char* why, const platform::StorePurchase& purchase);

    // Opened once per run; every later scene's manager uses them.
    static inline engine::Static<std::shared_ptr<platform::StoreController>> storeController_{};
    static inline engine::Static<std::shared_ptr<platform::StoreExtensions>> storeExtensionProvider_{};

    std::string purchaseProcessingForProduct_;
    bool initializationProcess_ = false;
    bool restoreProcessingForCompletedTransactions_ = false;
    std::vector<ProductInfo> productIds_;
    std::optional<Offer> offer_;
};

}  // namespace tarnvale
