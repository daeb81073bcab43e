/*
 * Runs a store in process: it opens products from a catalogue, answers purchases from scripted
 * outcomes and holds each bought one until the game closes it. Openings, answers and restores are
 * queued through Later and run by DeliverLater in a frame update, so the listener is not called
 * from inside the request. A bought purchase enters state_->pending and Report offers it to the
 * listener; a Complete answer or ConfirmPendingPurchase moves it to completed. The controller and
 * the extensions work on the same static state_.
 */
#include "platform/services/StorePurchaseService.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace tarnvale::platform {

namespace {

// The stand-in's receipts carry a check of their own fields: the device
// store signs its receipts, and a receipt that does not match its purchase
// is refused the same way.
std::string StoreReceiptCheck(std::string_view productId, std::string_view transactionId) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::string_view text) {
        for (const char c : text) {
            // The cast keeps the result the same whether plain char is signed or not.
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        // Closes the field with a byte that UTF-8 text does not contain, so the split between
        // fields counts: "ab" with "c" is mixed differently from "a" with "bc".
        hash ^= 0xff;
        hash *= 1099511628211ull;
    };
    mix(productId);
    mix(transactionId);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Gives 32 random bits as eight hex digits, so 0xbeef reads "0000beef".
std::string StoreRunPrefix() {
    std::random_device device;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(device()));
    return text;
}

}  // namespace

// A second call before the opening runs only replaces the listener: its product list is dropped
// and the first list is opened.
void StorePurchaseService::Initialize(std::vector<StoreProductRequest> products, StoreListener listener) {
    ++state_->initCalls;
    state_->listener = std::move(listener);
    if (state_->initializing) return;  // the opening under way answers the newest listener
    state_->initializing = true;
    Later([products = std::move(products)]() mutable { Open(std::move(products)); });
}

void StorePurchaseService::SetListener(StoreListener listener) { state_->listener = std::move(listener); }

// A catalogue set before the first opening keeps the file from being read, even when the list is
// empty.
void StorePurchaseService::SetCatalogue(std::vector<StoreCatalogueEntry> entries) {
    state_->catalogue = std::move(entries);
}

// Bad entries are left out one by one, so they do not cost the others. An unusable file gives an
// empty list, which makes Open fail with NoProducts.
std::vector<StoreCatalogueEntry> StorePurchaseService::ReadCatalogue(std::string_view path) {
    std::vector<StoreCatalogueEntry> entries;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("StorePurchaseService: no catalogue file " + std::string(path) +
                           "; the store sells nothing");
        return entries;
    }
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("products") || !root["products"].is_array()) {
        engine::Log::Error("StorePurchaseService: catalogue " + std::string(path) +
                           " is not an object with a \"products\" list; the store sells nothing");
        return entries;
    }
    for (const nlohmann::json& product : root["products"]) {
        // Each type is tested before get reads the value, and the chain stops at the first miss.
        // An amount of 0 passes; -1 or the text "0" does not.
        const bool usable = product.is_object() && product.contains("id") && product["id"].is_string() &&
                            product.contains("price") && product["price"].is_string() && product.contains("amount") &&
                            product["amount"].is_number() && product["amount"].get<double>() >= 0 &&
                            product.contains("currency") && product["currency"].is_string();
        if (!usable || product["id"].get<std::string>().empty()) {
            engine::Log::Error(
                "StorePurchaseService: catalogue " + std::string(path) +
                ": product without an id, price text, amount of 0 or more and currency left out: " + product.dump());
            continue;
        }
        StoreCatalogueEntry entry;
        entry.id = product["id"].get<std::string>();
        entry.priceText = product["price"].get<std::string>();
        entry.price = product["amount"].get<double>();
        entry.currencyCode = product["currency"].get<std::string>();
        entry.available = product.value("available", true);
        const bool repeated = std::any_of(entries.begin(), entries.end(),
                                          [&entry](const StoreCatalogueEntry& e) { return e.id == entry.id; });
        if (repeated) {
            engine::Log::Error("StorePurchaseService: catalogue " + std::string(path) + ": product " + entry.id +
                               " listed twice; the first kept");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Ends the purchase StartPurchase left held, or returns false when there is none. The slot is
// emptied at once, so another purchase can start before the queued answer arrives.
bool StorePurchaseService::AnswerHeld(StorePurchaseOutcome outcome) {
    if (!state_->held) return false;
    std::string productId = std::move(*state_->held);
    state_->held.reset();
    // A purchase cannot be held a second time: Held is replaced by a plain Bought.
    if (outcome.kind == StorePurchaseOutcome::Kind::Held) outcome = StorePurchaseOutcome::Bought();
    Later([productId = std::move(productId), outcome] { Answer(productId, outcome); });
    return true;
}

// Leaves a purchase in the store without telling the listener. It is offered at the next
// successful opening, OfferPending or successful restore.
StorePurchase StorePurchaseService::AddPending(std::string productId, std::string transactionId) {
    StorePurchase purchase{std::move(productId), std::move(transactionId), {}};
    purchase.receipt = ReceiptOf(purchase.productId, purchase.transactionId);
    state_->pending.push_back(purchase);
    return purchase;
}

// Joins the parts with colons, as in "0000beef.7:gems:" followed by sixteen hex digits.
// CheckReceipt rebuilds the same text, so a new format here changes what it accepts.
std::string StorePurchaseService::ReceiptOf(std::string_view productId, std::string_view transactionId) {
    return std::string(transactionId) + ":" + std::string(productId) + ":" +
           StoreReceiptCheck(productId, transactionId);
}

// Reads the file on first use and keeps the result, so a failed read is not repeated.
const std::vector<StoreCatalogueEntry>& StorePurchaseService::Catalogue() {
    if (!state_->catalogue) state_->catalogue = ReadCatalogue(kCataloguePath);
    return *state_->catalogue;
}

// The prefix is drawn once and the counter tells the ids apart: "0000beef.7" is followed by
// "0000beef.8".
std::string StorePurchaseService::NewTransactionId() {
    // Unique across runs: a profile keeps the ids it was credited for.
    if (state_->transactionPrefix.empty()) state_->transactionPrefix = StoreRunPrefix();
    return state_->transactionPrefix + "." + std::to_string(state_->nextTransaction++);
}

// Carries out a queued Initialize. A failure leaves the products and the initialized flag as an
// earlier opening set them.
void StorePurchaseService::Open(std::vector<StoreProductRequest> products) {
    // Cleared before any listener runs, so a callback can call Initialize again and get a new
    // opening.
    state_->initializing = false;
    std::optional<StoreInitFailure> failure = state_->failNextInit;
    // A scripted failure serves one opening and takes precedence over the network check.
    state_->failNextInit.reset();
    if (!failure && !engine::Application::InternetReachable()) failure = StoreInitFailure::Unavailable;
    std::vector<StoreProduct> opened;
    std::string listed;
    if (!failure) {
        const std::vector<StoreCatalogueEntry>& catalogue = Catalogue();
        for (const StoreProductRequest& request : products) {
            const auto sold = std::find_if(catalogue.begin(), catalogue.end(),
                                           [&request](const StoreCatalogueEntry& e) { return e.id == request.id; });
            if (sold == catalogue.end()) {
                engine::Log::Warning("StorePurchaseService: product " + request.id + " is not sold; left out");
                continue;
            }
            StoreProduct product;
            product.id = request.id;
            // The first listed store id is used; without one the product's own id takes its place.
            product.storeId = request.storeIds.empty() ? request.id : request.storeIds.front().second;
            product.kind = request.kind;
            product.available = sold->available;
            product.priceText = sold->priceText;
            product.price = sold->price;
            product.currencyCode = sold->currencyCode;
            listed += (listed.empty() ? "" : ", ") + product.id + " " + product.priceText;
            opened.push_back(std::move(product));
        }
        // An empty request list ends here too, not just one whose products are all missing from
        // the catalogue.
        if (opened.empty()) failure = StoreInitFailure::NoProducts;
    }
    if (failure) {
        engine::Log::Warning("StorePurchaseService: not opened, reason " + std::to_string(static_cast<int>(*failure)));
        if (state_->listener.onInitializeFailed) state_->listener.onInitializeFailed(*failure);
        return;
    }
    state_->products = std::move(opened);
    state_->initialized = true;
    // Kept across openings, so a controller the game already holds sees the new products through
    // state_.
    if (!state_->controller) state_->controller = std::make_shared<StoreController>();
    if (!state_->extensions) state_->extensions = std::make_shared<StoreExtensions>();
    engine::Log::Message("StorePurchaseService: opened with " + std::to_string(state_->products.size()) +
                         " products: " + listed);
    // Comes before the pending purchases are reported, so the game has its controller when
    // processPurchase is called.
    if (state_->listener.onInitialized) state_->listener.onInitialized(state_->controller, state_->extensions);
    // What the store still holds from before is reported once it is open.
    for (const StorePurchase& purchase : std::vector<StorePurchase>(state_->pending)) Report(purchase);
}

// A failure only calls the listener: it uses no transaction id and leaves nothing pending.
void StorePurchaseService::Answer(std::string productId, StorePurchaseOutcome outcome) {
    const StoreProduct* product = state_->controller ? state_->controller->ProductById(productId) : nullptr;
    StoreProduct unknown;
    unknown.id = productId;
    unknown.storeId = productId;
    if (outcome.kind == StorePurchaseOutcome::Kind::Failed) {
        if (state_->listener.onPurchaseFailed)
            state_->listener.onPurchaseFailed(product ? *product : unknown, outcome.reason);
        return;
    }
    StorePurchase purchase{productId, NewTransactionId(), {}};
    purchase.receipt = ReceiptOf(productId, purchase.transactionId);
    // Puts fixed digits where the computed check belongs, giving the game a receipt for
    // CheckReceipt to refuse.
    if (outcome.forgedReceipt) purchase.receipt = purchase.transactionId + ":" + productId + ":0000000000000000";
    // Stored before it is reported, because Report and ConfirmPendingPurchase look it up here by
    // transaction id.
    state_->pending.push_back(purchase);
    Report(purchase);
}

void StorePurchaseService::Report(const StorePurchase& purchase) {
    // The game may confirm it while answering: it is still held until then.
    if (!state_->listener.processPurchase) return;
    if (state_->listener.processPurchase(purchase) != StorePurchaseAnswer::Complete) return;
    auto& pending = state_->pending;
    // Searched after the callback, since the game may have confirmed the purchase inside it and an
    // earlier iterator would be stale. A purchase already gone is not completed twice.
    const auto found = std::find_if(pending.begin(), pending.end(), [&purchase](const StorePurchase& p) {
        return p.transactionId == purchase.transactionId;
    });
    if (found != pending.end()) {
        state_->completed.push_back(*found);
        pending.erase(found);
    }
}

// The copy is made when the call is delivered, so purchases that join before then are offered too.
void StorePurchaseService::OfferPending() {
    Later([] {
        for (const StorePurchase& purchase : std::vector<StorePurchase>(state_->pending)) Report(purchase);
    });
}

// Hooks DeliverLater into the frame updates if it is not hooked yet. Without a current runtime the
// call waits until a Later made with one adds the hook.
void StorePurchaseService::Later(std::function<void()> call) {
    state_->later.push_back(std::move(call));
    if (!state_->frameSystem.IsHeld() && engine::Runtime::HasCurrent()) {
        state_->frameSystem = engine::Runtime::Current().AddSystem(engine::FrameSlot::Updates, &DeliverLater);
    }
}

void StorePurchaseService::DeliverLater() {
    // Only what waited when the frame began: an answer that asks again is answered next frame.
    std::deque<std::function<void()>> due;
    // Empties the queue before the loop, so the calls can queue more without disturbing it.
    due.swap(state_->later);
    for (auto& call : due) call();
}

// ---- the controller ----------------------------------------------------------------

const StoreProduct* StoreController::ProductById(std::string_view id) const {
    const auto& products = StorePurchaseService::state_->products;
    const auto found =
        std::find_if(products.begin(), products.end(), [id](const StoreProduct& p) { return p.id == id; });
    // Points into the opened list, so the next successful opening invalidates it; null means the
    // id was not opened.
    return found == products.end() ? nullptr : &*found;
}

// Settles the outcome now and delivers it in a later frame, refusals included. The checks run from
// store to product to held purchase, so a refusal gives the first reason that applies.
void StoreController::StartPurchase(const std::string& productId) {
    auto& state = *StorePurchaseService::state_;
    state.started.push_back(productId);
    StorePurchaseOutcome outcome = StorePurchaseOutcome::Bought();
    // Each attempt uses up one scripted outcome, even when a refusal below replaces it; with none
    // left the purchase is bought.
    if (!state.outcomes.empty()) {
        outcome = state.outcomes.front();
        state.outcomes.pop_front();
    }
    const StoreProduct* product = ProductById(productId);
    if (!state.initialized) {
        outcome = StorePurchaseOutcome::Failed(StorePurchaseFailure::Unavailable);
    } else if (product == nullptr || !product->available) {
        outcome = StorePurchaseOutcome::Failed(StorePurchaseFailure::ProductNotSold);
    } else if (state.held) {
        outcome = StorePurchaseOutcome::Failed(StorePurchaseFailure::AnotherUnderWay);
    } else if (outcome.kind == StorePurchaseOutcome::Kind::Held) {
        // No answer is queued here: the purchase waits for AnswerHeld.
        state.held = productId;
        return;
    }
    StorePurchaseService::Later([productId, outcome] { StorePurchaseService::Answer(productId, outcome); });
}

void StoreController::ConfirmPendingPurchase(const StorePurchase& purchase) {
    auto& state = *StorePurchaseService::state_;
    // Repeated confirmations are recorded too, though only the first finds the purchase to close.
    state.confirmations.push_back(purchase.transactionId);
    const auto found = std::find_if(state.pending.begin(), state.pending.end(), [&purchase](const StorePurchase& p) {
        return p.transactionId == purchase.transactionId;
    });
    if (found == state.pending.end()) return;  // closed already: nothing more to do
    state.completed.push_back(*found);
    state.pending.erase(found);
}

// Rebuilds the receipt from both ids and compares the whole text, so a receipt moved to another
// product or transaction no longer matches.
bool StoreController::CheckReceipt(const StorePurchase& purchase) const {
    return purchase.receipt == StorePurchaseService::ReceiptOf(purchase.productId, purchase.transactionId);
}

void StoreController::OfferPending() { StorePurchaseService::OfferPending(); }

// ---- the extensions ----------------------------------------------------------------

void StoreExtensions::RestoreAppleTransactions(std::function<void(bool)> done) {
    ++StorePurchaseService::state_->restores;
    StorePurchaseService::Later([done = std::move(done)] {
        // Read at delivery, so a change made after the request still counts.
        const bool fails = StorePurchaseService::state_->restoreFails;
        if (!fails) {
            for (const StorePurchase& purchase : std::vector<StorePurchase>(StorePurchaseService::state_->pending))
                StorePurchaseService::Report(purchase);
        }
        // Comes after the pending purchases have been offered; a scripted failure offers none and
        // passes false.
        if (done) done(!fails);
    });
}

}  // namespace tarnvale::platform
