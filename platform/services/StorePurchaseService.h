#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Static.h"

namespace tarnvale::platform {

enum class StoreProductKind : int {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

// Why the store could not be opened.
enum class StoreInitFailure : int {
    Unavailable = 0,  // no network, or purchases switched off on the device
    NoProducts = 1,   // none of the asked products is sold
    AppNotKnown = 2,
};

// Why a purchase did not happen; 4 is the player's own cancel.
enum class StorePurchaseFailure : int {
    Unavailable = 0,
    AnotherUnderWay = 1,
    ProductNotSold = 2,
    ReceiptRefused = 3,
    Cancelled = 4,
    Declined = 5,
    AlreadyOwned = 6,
    Unexplained = 7,
};

// Whether the game took a reported purchase for good (the store closes it) or
// the store must keep it and report it again until confirmed.
enum class StorePurchaseAnswer { Complete, Pending };

// A product as the game asks the store for it: its id, kind and its id in
// each named store where that differs.
struct StoreProductRequest {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
    std::vector<std::pair<std::string, std::string>> storeIds;  // store name, id in that store
};

// What the store sells under one product id, with its price as the player's
// store shows it.
struct StoreCatalogueEntry {
    std::string id;
    std::string priceText;  // localised, "$0.99"
    double price = 0;
    std::string currencyCode;  // ISO 4217
    bool available = true;
};

// A product of the opened store.
struct StoreProduct {
    std::string id;
    std::string storeId;  // the id in this store
    StoreProductKind kind = StoreProductKind::Consumable;
    bool available = true;
    std::string priceText;
    double price = 0;
    std::string currencyCode;
};

// One transaction as the store reports it.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

class StoreController;
class StoreExtensions;

// Who hears the store's answers; an empty function hears nothing.
struct StoreListener {
    std::function<void(StoreInitFailure)> onInitializeFailed;
    std::function<StorePurchaseAnswer(const StorePurchase&)> processPurchase;
    std::function<void(const StoreProduct&, StorePurchaseFailure)> onPurchaseFailed;
    std::function<void(std::shared_ptr<StoreController>, std::shared_ptr<StoreExtensions>)> onInitialized;
};

// How the stand-in answers the next purchase.
struct StorePurchaseOutcome {
    enum class Kind { Bought, Failed, Held };
    Kind kind = Kind::Bought;
    StorePurchaseFailure reason = StorePurchaseFailure::Unexplained;  // for Failed
    bool forgedReceipt = false;                                       // for Bought

    static StorePurchaseOutcome Bought() { return {}; }
    static StorePurchaseOutcome Failed(StorePurchaseFailure why) { return {Kind::Failed, why, false}; }
    static StorePurchaseOutcome Held() { return {Kind::Held, StorePurchaseFailure::Unexplained, false}; }
    static StorePurchaseOutcome Forged() { return {Kind::Bought, StorePurchaseFailure::Unexplained, true}; }
};

struct StorePurchaseState {
    std::optional<std::vector<StoreCatalogueEntry>> catalogue;  // read from the catalogue file on first need
    StoreListener listener;
    bool initialized = false;
    bool initializing = false;
    int initCalls = 0;
    std::optional<StoreInitFailure> failNextInit;
    std::vector<StoreProduct> products;
    std::deque<StorePurchaseOutcome> outcomes;
    std::optional<std::string> held;  // product id of a purchase whose answer waits
    std::vector<StorePurchase> pending;
    std::vector<std::string> started;        // product ids, in order
    std::vector<std::string> confirmations;  // transaction ids, in order
    std::vector<StorePurchase> completed;    // closed by the game at once or confirmed
    bool restoreFails = false;
    int restores = 0;
    std::string transactionPrefix;
    int nextTransaction = 1;
    std::shared_ptr<StoreController> controller;
    std::shared_ptr<StoreExtensions> extensions;
    std::deque<std::function<void()>> later;
    engine::Subscription frameSystem;
};

// The store purchase service in process: the game opens it with its product
// list, asks for prices and purchases, and hears every answer in a later
// frame, on the main thread, as the device's store answers. What the store
// sells and at what price comes from the catalogue file "store_catalogue"
// (or a test); how each purchase ends is scripted, bought by default.
// A purchase the game answers as pending stays with the store and is
// reported again at the next opening, or when asked, until confirmed.
class StorePurchaseService {
public:
    static constexpr const char* kCataloguePath = "store_catalogue";

    // Opens the store for the products; the answer reaches the listener later.
    static void Initialize(std::vector<StoreProductRequest> products, StoreListener listener);
    // Later answers go to this listener (the manager of a newer scene).
    static void SetListener(StoreListener listener);

    // ---- scripting (tests, the runner) ----
    static void SetCatalogue(std::vector<StoreCatalogueEntry> entries);
    // The catalogue file's products; none (logged) when the file is missing or malformed.
    static std::vector<StoreCatalogueEntry> ReadCatalogue(std::string_view path);
    static void FailNextInitialization(StoreInitFailure reason) { state_->failNextInit = reason; }
    static void QueueOutcome(StorePurchaseOutcome outcome) { state_->outcomes.push_back(outcome); }
    // Answers the held purchase now (in the next frame); false when none is held.
    [[nodiscard]] static bool AnswerHeld(StorePurchaseOutcome outcome);
    // A transaction the store still holds, as if left over from an earlier run.
    static StorePurchase AddPending(std::string productId, std::string transactionId);
    static void SetRestoreFails(bool fails) { state_->restoreFails = fails; }
    static void SetTransactionPrefix(std::string prefix) { state_->transactionPrefix = std::move(prefix); }

    // ---- what the game did ----
    static bool IsInitialized() { return state_->initialized; }
    static int InitCalls() { return state_->initCalls; }
    static const std::vector<std::string>& PurchasesStarted() { return state_->started; }
    static const std::vector<std::string>& Confirmations() { return state_->confirmations; }
    static const std::vector<StorePurchase>& Pending() { return state_->pending; }
    static const std::vector<StorePurchase>& Completed() { return state_->completed; }
    static int Restores() { return state_->restores; }

    // The receipt a purchase of the store carries; CheckReceipt accepts only these.
    static std::string ReceiptOf(std::string_view productId, std::string_view transactionId);

private:
    friend class StoreController;
    friend class StoreExtensions;

    static void Later(std::function<void()> call);
    static void DeliverLater();
    static void Open(std::vector<StoreProductRequest> products);
    static void Answer(std::string productId, StorePurchaseOutcome outcome);
    static void Report(const StorePurchase& purchase);
    static void OfferPending();
    static const std::vector<StoreCatalogueEntry>& Catalogue();
    static std::string NewTransactionId();

    static inline engine::Static<StorePurchaseState> state_{};
};

// The opened store: its products, purchases and confirmations.
class StoreController {
public:
    const std::vector<StoreProduct>& Products() const { return StorePurchaseService::state_->products; }
    const StoreProduct* ProductById(std::string_view id) const;
    // Starts a purchase; its end reaches the listener later.
    void StartPurchase(const std::string& productId);
    // Closes a transaction the game answered as pending.
    void ConfirmPendingPurchase(const StorePurchase& purchase);
    // Whether the receipt is the store's own for this transaction.
    bool CheckReceipt(const StorePurchase& purchase) const;
    // Reports every transaction still open again, in a later frame.
    void OfferPending();
};

// The store's platform-specific extras.
class StoreExtensions {
public:
    // Asks the Apple store to report the player's transactions again; the
    // callback tells whether it could.
    void RestoreAppleTransactions(std::function<void(bool)> done);
};

}  // namespace tarnvale::platform
