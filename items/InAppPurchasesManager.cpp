/*
 * Opens the store with the game's product list, answers price queries and carries one purchase at
 * a time from request to result. TryPurchaseProduct marks the product and starts it; the store
 * answers through the callbacks built in Listener, which lead to ProcessPurchase or
 * OnPurchaseFailed, and both clear the mark. ProcessPurchase offers the purchase to the
 * OnPurchaseSuccessful listeners, which take it with ClaimPurchase, and confirms it only when the
 * profile records the transaction as delivered. The store handles are static and outlive a scene's
 * manager, so each callback first checks whether its manager still exists.
 */
#include "items/InAppPurchasesManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Helper.h"
#include "items/Price.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

// Keys missing from the JSON keep the default member values, so a product without a type is read
// as Consumable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProductInfo, id, type, storeIds, storeNames)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InAppPurchasesManager::Settings, productIds)

TARNVALE_REGISTER_COMPONENT(InAppPurchasesManager);

namespace {
constexpr const char* kPurchasesClass = "InAppPurchasesManager";
}

void InAppPurchasesManager::OnCreate() {
    // Real-money prices ask the store through the scene's manager; with none
    // there a product costs 0 and has no symbol.
    Price::SetStoreQuotes({[](const std::string& productId) {
                               // The manager is looked up at each call, not captured, so the
                               // quotes keep working after a scene switch replaces it.
                               const InAppPurchasesManager* manager = ExistingInstance();
                               return manager ? manager->GetProductPriceAmount(productId) : 0.0f;
                           },
                           [](const std::string& productId) {
                               const InAppPurchasesManager* manager = ExistingInstance();
                               return manager ? manager->GetProductPriceCurrencySymbol(productId) : std::string();
                           }});
}

void InAppPurchasesManager::OnStart() {
    if (!*storeController_) {
        (void)InitializePurchasing();
        return;
    }
    // Opened by an earlier scene: this manager hears the store from now on,
    // and what the store still holds is offered to this scene's packs.
    platform::StorePurchaseService::SetListener(Listener());
    (*storeController_)->OfferPending();
}

platform::StoreListener InAppPurchasesManager::Listener() {
    // The store may answer after this manager is gone: the answers hold a Ref.
    engine::Ref<InAppPurchasesManager> self(this);
    platform::StoreListener listener;
    listener.onInitializeFailed = [self](platform::StoreInitFailure reason) {
        if (InAppPurchasesManager* manager = self.Get()) manager->OnInitializeFailed(reason);
    };
    listener.processPurchase = [self](const platform::StorePurchase& purchase) {
        InAppPurchasesManager* manager = self.Get();
        if (manager == nullptr) return platform::StorePurchaseAnswer::Pending;  // the next scene's manager takes it
        return manager->ProcessPurchase(purchase);
    };
    listener.onPurchaseFailed = [self](const platform::StoreProduct& product, platform::StorePurchaseFailure reason) {
        if (InAppPurchasesManager* manager = self.Get()) manager->OnPurchaseFailed(product, reason);
    };
    listener.onInitialized = [self](std::shared_ptr<platform::StoreController> controller,
                                    std::shared_ptr<platform::StoreExtensions> extensions) {
        if (InAppPurchasesManager* manager = self.Get()) {
            manager->OnInitialized(std::move(controller), std::move(extensions));
        } else {
            // Kept for the next scene's manager, which then needs no opening of its own.
            storeController_ = std::move(controller);
            storeExtensionProvider_ = std::move(extensions);
        }
    };
    return listener;
}

bool InAppPurchasesManager::IsInitialized() const { return *storeController_ && *storeExtensionProvider_; }

bool InAppPurchasesManager::IsPurchaseAvailable() { return engine::Application::InternetReachable(); }

bool InAppPurchasesManager::IsListed(std::string_view productId) const {
    return std::any_of(productIds_.begin(), productIds_.end(),
                       [productId](const ProductInfo& info) { return info.id == productId; });
}

// Returns false when the store is open or an opening is under way. True means only that the
// request went out; the outcome arrives through OnInitialized or OnInitializeFailed, which both
// clear the flag.
bool InAppPurchasesManager::InitializePurchasing() {
    if (IsInitialized() || initializationProcess_) return false;
    initializationProcess_ = true;
    Console::DebugLog(kPurchasesClass, "InitializePurchasing()");
    std::vector<platform::StoreProductRequest> products;
    for (const ProductInfo& info : productIds_) {
        platform::StoreProductRequest request;
        request.id = info.id;
        request.kind = info.type;
        if (info.storeIds.size() != info.storeNames.size()) {
            Console::Error(kPurchasesClass, "InitializePurchasing()", "product", info.id,
                           "has store ids and store names of different counts; the extra ones left out");
        }
        // Pairs up to the shorter list: three ids with two names give two pairs. Each pair is
        // store name first, then id, the reverse of the field order in ProductInfo.
        for (std::size_t i = 0; i < std::min(info.storeIds.size(), info.storeNames.size()); ++i)
            request.storeIds.emplace_back(info.storeNames[i], info.storeIds[i]);
        products.push_back(std::move(request));
    }
    platform::StorePurchaseService::Initialize(std::move(products), Listener());
    return true;
}

// The gate for all price queries: null for an empty id or while the store is not open, which the
// getters turn into an empty text or 0.
const platform::StoreProduct* InAppPurchasesManager::Product(std::string_view productId) const {
    if (productId.empty() || !IsInitialized()) return nullptr;
    return (*storeController_)->ProductById(productId);
}

std::string InAppPurchasesManager::GetProductPrice(std::string_view productId) const {
    const platform::StoreProduct* product = Product(productId);
    return product ? product->priceText : std::string();
}

float InAppPurchasesManager::GetProductPriceAmount(std::string_view productId) const {
    const platform::StoreProduct* product = Product(productId);
    return product ? static_cast<float>(product->price) : 0.0f;
}

std::string InAppPurchasesManager::GetProductPriceCurrencySymbol(std::string_view productId) const {
    const platform::StoreProduct* product = Product(productId);
    return product ? Helper::GetCurrencySymbol(product->priceText) : std::string();
}

std::string InAppPurchasesManager::GetProductPriceCurrencyCode(std::string_view productId) const {
    const platform::StoreProduct* product = Product(productId);
    return product ? product->currencyCode : std::string();
}

// True means the purchase has been handed to the store, not that it succeeded; the result comes
// through ProcessPurchase or OnPurchaseFailed. A false return raises OnCantDoneOperation only for
// a missing network or an unopened store, not for an empty id or a purchase already running.
bool InAppPurchasesManager::TryPurchaseProduct(const std::string& productId) {
    if (productId.empty()) return false;
    if (!IsPurchaseAvailable() || !IsInitialized()) {
        ActionExtension::SafeInvoke(OnCantDoneOperation);
        Console::DebugLog(kPurchasesClass, "TryPurchaseProduct()", "NetworkReachability is not reachable");
        return false;
    }
    if (IsPurchaseProcessing()) return false;  // one purchase at a time
    // Set before the store is asked: this mark makes IsPurchaseProcessing true, which refuses a
    // second purchase, and gives OnPurchaseFailed the product to report.
    purchaseProcessingForProduct_ = productId;
    const platform::StoreProduct* product = Product(productId);
    if (product != nullptr && product->available) {
        Console::DebugLog(kPurchasesClass, "TryPurchaseProduct()", "Try purchase product:", productId, product->id);
        (*storeController_)->StartPurchase(product->id);
        ActionExtension::SafeInvoke(OnPurchaseBegin);
        return true;
    }
    Console::DebugLog(kPurchasesClass, "TryPurchaseProduct()", "Prodult list does't contain product:", productId,
                      "Prodult list count", (*storeController_)->Products().size());
    if (InitializePurchasing()) {
        // Waits for the store to open again; OnInitialized starts it.
        ActionExtension::SafeInvoke(OnPurchaseBegin);
    } else {
        purchaseProcessingForProduct_.clear();
    }
    return false;
}

void InAppPurchasesManager::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                          std::shared_ptr<platform::StoreExtensions> extensions) {
    Console::DebugLog(kPurchasesClass, "OnInitialized( controller, extensions )", "Prodult list count",
                      controller ? controller->Products().size() : 0);
    storeController_ = std::move(controller);
    storeExtensionProvider_ = std::move(extensions);
    if (IsPurchaseProcessing()) {
        const std::string deferred = std::move(purchaseProcessingForProduct_);
        purchaseProcessingForProduct_.clear();
        Console::DebugLog(kPurchasesClass, "OnInitialized( controller, extensions )", "Deferred purchase detected",
                          deferred);
        if (!TryPurchaseProduct(deferred)) {
            purchaseProcessingForProduct_.clear();
            Console::DebugLog(kPurchasesClass, "OnInitialized( controller, extensions )", "Reset deferred purchase");
            if (IsPurchaseAvailable()) ActionExtension::SafeInvoke(OnCantDoneOperation);
        }
    }
    initializationProcess_ = false;
    ActionExtension::SafeInvoke(OnInitializationSuccessful);
}

void InAppPurchasesManager::OnInitializeFailed(platform::StoreInitFailure reason) {
    if (IsPurchaseProcessing()) ActionExtension::SafeInvoke(OnCantDoneOperation);
    // Both are reset before OnInitializationFailure, so a listener may call InitializePurchasing
    // again at once; with the flag still set it would be refused.
    initializationProcess_ = false;
    purchaseProcessingForProduct_.clear();
    Console::Warning(kPurchasesClass, "OnInitializeFailed( error )", "Error:", static_cast<int>(reason));
    ActionExtension::SafeInvoke(OnInitializationFailure);
}

// A claim only marks the offer; it credits nothing. ProcessPurchase then judges by the delivered
// record in the profile, so a pack that claims without recording the transaction leaves the
// purchase pending.
std::optional<std::string> InAppPurchasesManager::ClaimPurchase(std::string_view productId) {
    if (!offer_ || offer_->claimed || offer_->productId != productId) return std::nullopt;
    offer_->claimed = true;
    return offer_->transactionId;
}

// Ends a report with neither OnPurchaseFailure nor a confirmation. OfferPending, called from the
// OnStart of a later scene's manager, is where such a purchase can come back.
platform::StorePurchaseAnswer InAppPurchasesManager::KeepPending(const char* why,
                                                                 const platform::StorePurchase& purchase) {
    // Never the receipt: it is the player's proof of purchase.
    Console::Warning(kPurchasesClass, "ProcessPurchase( args )", "purchase of", purchase.productId, "transaction",
                     purchase.transactionId, why, ": left with the store, offered again later");
    ActionExtension::SafeInvoke(OnPurchaseEnd);
    return platform::StorePurchaseAnswer::Pending;
}

// Every path answers Pending, because a purchase is closed by an explicit ConfirmPendingPurchase,
// not by the answer. The delivered check comes before the receipt and the offer, so a repeated
// transaction does not reach a pack: if T1 was credited but its confirmation got lost, the next
// report of T1 is confirmed and raises no OnPurchaseSuccessful.
platform::StorePurchaseAnswer InAppPurchasesManager::ProcessPurchase(const platform::StorePurchase& purchase) {
    // Cleared ahead of all checks, so no early return can leave the manager refusing further
    // purchases.
    purchaseProcessingForProduct_.clear();
    Console::DebugLog(kPurchasesClass, "ProcessPurchase( args )", "Purchase successful for", purchase.productId);
    // A local copy keeps the controller alive to the end of the call, even if a listener causes
    // the static handle to change.
    const std::shared_ptr<platform::StoreController> controller = *storeController_;
    if (!controller) return KeepPending("before the store was opened", purchase);
    if (!IsListed(purchase.productId)) return KeepPending("not in the product list", purchase);
    if (PlayersManager::ExistingInstance() == nullptr) return KeepPending("with no profile to credit", purchase);
    if (PlayersManager::IsPurchaseDelivered(purchase.transactionId)) {
        // Credited before (its confirmation was lost): closed, not credited again.
        Console::Warning(kPurchasesClass, "ProcessPurchase( args )", "transaction", purchase.transactionId,
                         "credited already: confirmed again");
        controller->ConfirmPendingPurchase(purchase);
        ActionExtension::SafeInvoke(OnPurchaseEnd);
        return platform::StorePurchaseAnswer::Pending;
    }
    if (!controller->CheckReceipt(purchase)) return KeepPending("has a receipt the store refused", purchase);

    // The offer exists only while the event runs: ClaimPurchase reads it from inside the listeners
    // and answers nullopt after reset(). Of two packs selling the same product, the first to ask
    // gets the transaction id and the second gets none.
    offer_ = Offer{purchase.productId, purchase.transactionId, false};
    ActionExtension::SafeInvoke(OnPurchaseSuccessful, purchase.productId);
    offer_.reset();
    // Confirmed only once the credit and the id are on disk.
    if (PlayersManager::IsPurchaseDelivered(purchase.transactionId)) {
        controller->ConfirmPendingPurchase(purchase);
        ActionExtension::SafeInvoke(OnPurchaseEnd);
        return platform::StorePurchaseAnswer::Pending;
    }
    return KeepPending("not credited by a pack of this scene", purchase);
}

void InAppPurchasesManager::OnPurchaseFailed(const platform::StoreProduct& product,
                                             platform::StorePurchaseFailure reason) {
    // Copied before the mark is cleared, because the events report this id rather than the one in
    // product; it is empty when no purchase was marked.
    const std::string marked = purchaseProcessingForProduct_;
    // A cancel is the player's own choice, so OnCantDoneOperation is not raised for it; other
    // reasons raise it and then OnPurchaseFailure. OnPurchaseEnd closes both cases.
    if (static_cast<int>(reason) == kCancelledReason) {
        purchaseProcessingForProduct_.clear();
        Console::DebugLog(kPurchasesClass, "OnPurchaseFailed( product, reason )", "Purchase canceled for", marked,
                          product.storeId);
        ActionExtension::SafeInvoke(OnPurchaseCancel, marked);
    } else {
        ActionExtension::SafeInvoke(OnCantDoneOperation);
        purchaseProcessingForProduct_.clear();
        Console::DebugLog(kPurchasesClass, "OnPurchaseFailed( product, reason )", "Purchase failed for", marked,
                          product.storeId, "Reason:", static_cast<int>(reason));
        ActionExtension::SafeInvoke(OnPurchaseFailure, marked);
    }
    ActionExtension::SafeInvoke(OnPurchaseEnd);
}

// True means the store was asked; the result follows in the callback as one of the two restore
// events. Off the iPhone, with the store unopened or with a restore already running, it returns
// false without raising an event.
bool InAppPurchasesManager::RestorePurchases() {
    if (!IsPurchaseAvailable()) {
        ActionExtension::SafeInvoke(OnCantDoneOperation);
        Console::DebugLog(kPurchasesClass, "RestorePurchases()", "NetworkReachability is not reachable");
        return false;
    }
    if (!engine::Application::IsIPhone()) {
        Console::DebugLog(kPurchasesClass, "RestorePurchases()", "Not supported on this platform. Current:",
                          engine::Application::IsAndroid() ? "Android" : "Desktop");
        return false;
    }
    if (!IsInitialized() || restoreProcessingForCompletedTransactions_) return false;
    restoreProcessingForCompletedTransactions_ = true;
    Console::DebugLog(kPurchasesClass, "RestorePurchases()", "Try restore purchases");
    ActionExtension::SafeInvoke(OnPurchaseBegin);
    // The answer may come after the scene and its manager are gone; the Ref then yields null and
    // the callback does nothing.
    engine::Ref<InAppPurchasesManager> self(this);
    (*storeExtensionProvider_)->RestoreAppleTransactions([self](bool restored) {
        InAppPurchasesManager* manager = self.Get();
        if (manager == nullptr) return;
        manager->restoreProcessingForCompletedTransactions_ = false;
        if (restored) {
            Console::DebugLog(kPurchasesClass, "RestorePurchases()", "Purchases restored");
            ActionExtension::SafeInvoke(OnRestorePurchasesSuccessful);
        } else {
            ActionExtension::SafeInvoke(OnCantDoneOperation);
            Console::DebugLog(kPurchasesClass, "RestorePurchases()", "Purchases restore faoled");
            ActionExtension::SafeInvoke(OnRestorePurchasesFailure);
        }
    });
    return true;
}

}  // namespace tarnvale
