/*
 * Runs the store's tabs: a tab initialises its packs, passes on their requests for a currency's
 * store, and shows or hides itself by alpha. A header click and a pack's request leave through the
 * same OnNeedOpenStore event, and neither shows the tab directly; that is left to whoever listens.
 * The rune tab also follows the purchase service's events, which raise and lower its lock screen
 * and bring up the notice.
 */
#include "screens/store/StoreTab.h"

#include <nlohmann/json.hpp>

#include "items/InAppPurchasesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "screens/store/StoreItem.h"

namespace tarnvale {

void to_json(nlohmann::json& j, const StoreType& type) { j = ToString(type); }

void from_json(const nlohmann::json& j, StoreType& type) {
    for (StoreType known : {StoreType::Gold, StoreType::Rune}) {
        // The type tests guard the reads after them, since get_ref throws on a value of another
        // kind. Both the name and the enum's number are accepted; a value such as "Gems" matches
        // neither and leaves type untouched.
        if ((j.is_string() && j.get_ref<const std::string&>() == ToString(known)) ||
            (j.is_number_integer() && j.get<int>() == static_cast<int>(known))) {
            type = known;
            return;
        }
    }
    // An unknown name keeps the default tab.
    engine::ReportDataError("a store tab names no store type: " + j.dump());
}

TARNVALE_UI_SETTINGS(StoreCantDoneOperationControl::Settings, viewTween, listener)
TARNVALE_UI_SETTINGS(StoreTab::Settings, showListener, storeType, items)
TARNVALE_UI_EXTENDED_SETTINGS(StoreRuneTab::Settings, StoreTab::Settings, lockScreen, cantDoneOperationControl)
TARNVALE_REGISTER_COMPONENT(StoreCantDoneOperationControl);
TARNVALE_REGISTER_COMPONENT(StoreTab);
TARNVALE_REGISTER_COMPONENT(StoreRuneTab);

// ---- the notice ----

void StoreCantDoneOperationControl::Show() {
    if (ui::Button* button = settings_.listener.Get()) {
        Drop(click_);
        // The button is wired anew on each Show, and clearing first keeps a single listener, so
        // one click raises OnClick once however often the notice was shown.
        button->OnClick().Clear();
        click_ = Listen(button->OnClick(), [this] { OnClickButton(); });
    }
    if (TweensPlayer* view = settings_.viewTween.Get()) view->PlayForward();
}

void StoreCantDoneOperationControl::Hide() {
    if (TweensPlayer* view = settings_.viewTween.Get()) view->PlayReverse();
}

void StoreCantDoneOperationControl::OnClickButton() {
    // Hiding goes first, so listeners of OnClick run with the notice already on its way out.
    Hide();
    (void)OnClick.Raise();
}

// The widget is looked up on first use and kept; while none is found, each call searches again.
ui::Widget* StoreCantDoneOperationControl::Root() {
    if (!root_) root_ = GetComponent<ui::Widget>();
    return root_.Get();
}

bool StoreCantDoneOperationControl::IsShow() {
    const ui::Widget* root = Root();
    return root != nullptr && root->Alpha() > 0;
}

// ---- a tab ----

void StoreTab::Init() {
    if (ui::Button* header = settings_.showListener.Get()) {
        Drop(headerClick_);
        headerClick_ = Listen(header->OnClick(), [this] { TabClicked(); });
    }
    // A repeated Init leaves one subscription per item.
    for (engine::ListenHandle& ask : itemAsks_) Drop(ask);
    itemAsks_.clear();
    for (const engine::Ref<StoreItem>& item : settings_.items) {
        // Empty references are skipped, so itemAsks_ can be shorter than items and its positions
        // need not match.
        if (!item) continue;
        item->Init();
        itemAsks_.push_back(Listen(item->OnNeedOpenStore, [this](StoreType type) { OpenStore(type); }));
    }
}

void StoreTab::Show() {
    for (const engine::Ref<StoreItem>& item : settings_.items) {
        if (item) item->UpdateInfo();
    }
    if (ui::Widget* root = Root()) root->SetAlpha(1);
}

void StoreTab::Hide() {
    // Only the alpha changes, so the packs keep their subscriptions while the tab is hidden.
    if (ui::Widget* root = Root()) root->SetAlpha(0);
}

void StoreTab::OpenStore(StoreType type) { (void)OnNeedOpenStore.Raise(type); }

void StoreTab::TabClicked() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    OpenStore(settings_.storeType);
}

ui::Widget* StoreTab::Root() {
    if (!root_) root_ = GetComponent<ui::Widget>();
    return root_.Get();
}

bool StoreTab::IsShow() {
    const ui::Widget* root = Root();
    return root != nullptr && root->Alpha() > 0;
}

// ---- the rune tab ----

void StoreRuneTab::Init() {
    StoreTab::Init();
    // The events are static and outlast a single Init, so without these drops a second Init would
    // handle each purchase twice.
    Drop(purchaseBegin_);
    Drop(purchaseEnd_);
    Drop(cantDone_);
    purchaseBegin_ = Listen(InAppPurchasesManager::OnPurchaseBegin, [this] { ShowLockScreen(); });
    purchaseEnd_ = Listen(InAppPurchasesManager::OnPurchaseEnd, [this] { HideLockScreen(); });
    cantDone_ = Listen(InAppPurchasesManager::OnCantDoneOperation, [this] { ShowCantDoneOperation(); });
}

void StoreRuneTab::ShowLockScreen() {
    engine::GameObject* lock = lockScreen_.Get();
    if (lock == nullptr) return;
    lock->SetActive(true);
    ui::AlphaTween& fade = ui::AlphaTween::Start(*lock, kLockFadeSeconds, 1.0f);
    // Removes a switch-off that HideLockScreen may have left on this tween; otherwise a purchase
    // begun during the 0.1-second fade-out could lose its lock screen when the fade ends.
    fade.OnFinished().Clear();
}

void StoreRuneTab::HideLockScreen() {
    engine::GameObject* lock = lockScreen_.Get();
    if (lock == nullptr || !lock->ActiveSelf()) return;
    ui::AlphaTween& fade = ui::AlphaTween::Start(*lock, kLockFadeSeconds, 0.0f);
    fade.OnFinished().Clear();
    // The screen is deactivated only once the fade is over. The handler holds a Ref and not the
    // raw pointer, so it can tell when the object has gone in the meantime.
    engine::Ref<engine::GameObject> faded(lock);
    fade.OnFinished().Add(*this, [faded] {
        if (engine::GameObject* screen = faded.Get()) screen->SetActive(false);
    });
}

void StoreRuneTab::ShowCantDoneOperation() {
    if (StoreCantDoneOperationControl* notice = cantDoneOperationControl_.Get()) notice->Show();
}

}  // namespace tarnvale
