/*
 * Runs the shop page where chests are bought, opened and emptied of their rewards. The profile's
 * LastOpenChest text decides between its two states: while it is empty the buy panel shows,
 * otherwise it holds the opened chest's id and the rewards still to be taken. Buying pays a price
 * and refreshes the counters; opening uses up a held chest, writes that text and, after an
 * animation if there is one, builds reward views from it. A view reports back when its reward
 * shrinks or is taken, the text is rewritten to match, and the last reward taken brings the buy
 * panel back. Since the text is written before anything is animated, the page can be left midway
 * and rebuilt from it by Show.
 */
#include "screens/shop/ShopChestsTab.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "items/StoreChestPrice.h"
#include "items/StorePricesManager.h"
#include "levels/DropChestsManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/ChestButtonController.h"
#include "screens/shop/OpenChestFlyAnimationController.h"
#include "screens/shop/ShopChestCounter.h"
#include "screens/shop/ShopChestRewardView.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ShopChestsTab::Settings, ShopTab::Settings, openSilverChestShadow, openGoldChestShadow,
                              openSilverChestBtn, openGoldChestBtn, selectSilverChestBtn, selectGoldChestBtn,
                              silverChestCounter, goldChestCounter, openChestBar, openSilverChestBar, openGoldChestBar,
                              contentPositions, templates, rewardsParent, shop, thingDescription, buyChestBar,
                              buySilverChestBar, buyGoldChestBar, buyChestTitle, costTitle, timerTxt, buyChestBtn,
                              silverChestPriceId, goldChestPriceId, maxChestsToBuyPerDay, chestOpenEffectController,
                              openSilverChestAnim, openGoldChestAnim)
TARNVALE_REGISTER_COMPONENT(ShopChestsTab);

namespace {

// The open chest's text: chest id, "-", reward list.
constexpr char kShopChestsTabSeparator = '-';

// Moves a tween to its shown (forward) or hidden end, either by playing it or by jumping there.
// The jump uses the reset for the opposite direction, because a tween that is ready to play in
// reverse stands at its forward end. A missing tween is ignored, so callers can pass layout
// references unchecked.
void ShopChestsTabPlay(TweensPlayer* tween, bool forward, bool immediately) {
    if (tween == nullptr) return;
    if (immediately) {
        // Where that play would end.
        if (forward) {
            tween->ResetForReversePlaying();
        } else {
            tween->ResetForForwardPlaying();
        }
    } else if (forward) {
        tween->PlayForward();
    } else {
        tween->PlayReverse();
    }
}

// Gold wins when a price has both amounts. The cast drops any fraction, so 99.9 is shown as 99. A
// price with neither amount gives an empty text, which ShowBuyChest takes as a sign to leave the
// cost label alone.
std::string ShopChestsTabPriceText(const StoreChestPrice& price) {
    if (const std::optional<float> gold = price.GoldPriceBuyAmount())
        return "(gold) " + TextFormat::GroupedNumberTrimmed(static_cast<std::int64_t>(*gold));
    if (const std::optional<float> rune = price.RunePriceBuyAmount())
        return "(rune) " + TextFormat::GroupedNumberTrimmed(static_cast<std::int64_t>(*rune));
    return {};
}

}  // namespace

// The limit is corrected only in the tab's own copy, after the base tab has been given the
// settings as they came; code here must read the limit from settings_.
void ShopChestsTab::Configure(const Settings& settings) {
    ConfigureTab(settings);
    settings_ = settings;
    if (settings_.maxChestsToBuyPerDay < 0) {
        Console::Error("ShopChestsTab", "Configure()", "a negative daily limit", settings_.maxChestsToBuyPerDay);
        settings_.maxChestsToBuyPerDay = 0;
    }
}

void ShopChestsTab::SetClock(Clock clock) { *clock_ = std::move(clock); }

// An empty clock function means the system clock. Purchase dates and the countdown both go through
// here, so a replaced clock moves them together.
ShopChestsTab::TimePoint ShopChestsTab::Now() {
    const Clock& clock = *clock_;
    return clock ? clock() : std::chrono::system_clock::now();
}

// 3725 seconds give "01:02:05", and a time already past gives "00:00:00". Hours are taken modulo
// 24, which keeps each field at two digits, so the text is always 8 characters and fits the buffer
// with its terminator.
std::string ShopChestsTab::CountdownText(std::chrono::seconds left) {
    const long long total = std::max<long long>(0, left.count());
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return text;
}

// Only the first "-" splits the text: "wood-abc" gives "wood". A text without one is taken as an
// id alone, for which OpenChestRewards returns nothing.
std::string ShopChestsTab::OpenChestId(const std::string& lastOpenChest) {
    const std::size_t at = lastOpenChest.find(kShopChestsTabSeparator);
    return at == std::string::npos ? lastOpenChest : lastOpenChest.substr(0, at);
}

// The counterpart of OpenChestId: everything after the first "-", later ones included. For "wood-"
// the start position equals the length, which substr allows, and the result is empty.
std::string ShopChestsTab::OpenChestRewards(const std::string& lastOpenChest) {
    const std::size_t at = lastOpenChest.find(kShopChestsTabSeparator);
    return at == std::string::npos ? std::string() : lastOpenChest.substr(at + 1);
}

// ---- showing ----

void ShopChestsTab::Init(ShopTab::Selector selector) {
    selector_ = std::move(selector);
    if (ui::Button* open = settings_.openSilverChestBtn.Get()) {
        // The tab's own handle is dropped first, then the button is cleared of every other
        // listener. A second Init therefore still leaves one handler, and one tap opens one chest.
        Drop(openSilverClick_);
        open->OnClick().Clear();
        openSilverClick_ = Listen(open->OnClick(), [this] { OpenSilverChest(); });
    }
    if (ui::Button* open = settings_.openGoldChestBtn.Get()) {
        Drop(openGoldClick_);
        open->OnClick().Clear();
        openGoldClick_ = Listen(open->OnClick(), [this] { OpenGoldChest(); });
    }
    // Unlike the open buttons, the pictures keep listeners added elsewhere; just the tab's own one
    // is replaced.
    if (ChestButtonController* picture = settings_.selectSilverChestBtn.Get()) {
        Drop(silverPicked_);
        silverPicked_ = Listen(picture->OnClick, [this] { SelectSilverChest(); });
    }
    if (ChestButtonController* picture = settings_.selectGoldChestBtn.Get()) {
        Drop(goldPicked_);
        goldPicked_ = Listen(picture->OnClick, [this] { SelectGoldChest(); });
    }
    InitChestPicture(DropChestType::Silver);
    InitChestPicture(DropChestType::Gold);
}

// Tells a picture whether chests of its kind are held, going by the counter in the layout. A
// missing counter is treated as none held, even if the profile has some.
void ShopChestsTab::InitChestPicture(DropChestType kind) {
    const bool silver = kind == DropChestType::Silver;
    ChestButtonController* picture = (silver ? settings_.selectSilverChestBtn : settings_.selectGoldChestBtn).Get();
    const ShopChestCounter* counter = (silver ? settings_.silverChestCounter : settings_.goldChestCounter).Get();
    if (picture != nullptr) picture->Init(counter != nullptr && counter->Value() > 0);
}

void ShopChestsTab::Show() {
    if (auto* anim = settings_.openSilverChestAnim.Get()) anim->StopAnimation();
    if (auto* anim = settings_.openGoldChestAnim.Get()) anim->StopAnimation();
    InitChestPicture(DropChestType::Silver);
    InitChestPicture(DropChestType::Gold);
    SetPicturesCollider(true);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // A text that is not empty means a chest was opened and its rewards were not all taken, so its
    // content is restored at once, without the opening animation. Otherwise the gold chest is
    // offered if one is held, and the silver one if not.
    if (players == nullptr || players->LastOpenChest().empty()) {
        ShowBuyChest(HaveChestType(DropChestType::Gold) ? DropChestType::Gold : DropChestType::Silver);
    } else {
        ShowOpenChest(true);
    }
    UpdateChestsCounters(true);
    ShopTab::Show();
}

void ShopChestsTab::Hide() {
    if (auto* anim = settings_.openSilverChestAnim.Get()) anim->StopAnimation();
    if (auto* anim = settings_.openGoldChestAnim.Get()) anim->StopAnimation();
    // From here on the end of an opening animation no longer reaches PlayOpenChestEffect, which
    // would build reward views on a hidden page. The opened chest is already recorded in the
    // profile, so the next Show brings up its rewards.
    Drop(opening_);
    if (auto* picture = settings_.selectSilverChestBtn.Get()) picture->Hide();
    if (auto* picture = settings_.selectGoldChestBtn.Get()) picture->Hide();
    SetPicturesCollider(false);
    SetOpenButton(settings_.openSilverChestBtn.Get(), false, true, false);
    SetOpenButton(settings_.openGoldChestBtn.Get(), false, true, false);
    SetBuyButtonCollider(false);
    ShopTab::Hide();
}

void ShopChestsTab::SetPicturesCollider(bool on) {
    if (auto* picture = settings_.selectSilverChestBtn.Get()) picture->SetColliderEnabled(on);
    if (auto* picture = settings_.selectGoldChestBtn.Get()) picture->SetColliderEnabled(on);
}

// The collider is switched at once while the tween may still be running, so a button that is
// fading out already takes no more taps. The tween and the widget are looked up on the button's
// own object, and either may be absent.
void ShopChestsTab::SetOpenButton(ui::Button* button, bool shown, bool immediately, bool colliderOn) {
    if (button == nullptr) return;
    engine::GameObject& object = button->GetGameObject();
    ShopChestsTabPlay(object.GetComponent<TweensPlayer>(), shown, immediately);
    if (ui::Widget* widget = object.GetComponent<ui::Widget>()) widget->SetColliderEnabled(colliderOn);
}

void ShopChestsTab::SetBuyButtonCollider(bool on) {
    if (ui::Button* buy = settings_.buyChestBtn.Get()) {
        if (ui::Widget* widget = buy->GetGameObject().GetComponent<ui::Widget>()) widget->SetColliderEnabled(on);
    }
}

// One call settles both shadows: the chosen one goes forward and the other back, so the two never
// need to be turned off separately. A kind that is neither silver nor gold sends both back.
void ShopChestsTab::SetHighlights(DropChestType kind, bool immediately) {
    ShopChestsTabPlay(settings_.openSilverChestShadow.Get(), kind == DropChestType::Silver, immediately);
    ShopChestsTabPlay(settings_.openGoldChestShadow.Get(), kind == DropChestType::Gold, immediately);
}

// Null when there is no price manager; callers must also expect null for an id that has no price.
// Any kind other than silver uses the gold price id.
StoreChestPrice* ShopChestsTab::PriceOf(DropChestType kind) const {
    StorePricesManager* prices = StorePricesManager::ExistingInstance();
    if (prices == nullptr) return nullptr;
    const std::string& id = kind == DropChestType::Silver ? settings_.silverChestPriceId : settings_.goldChestPriceId;
    return prices->GetPriceById<StoreChestPrice>(id);
}

// Switches the page to offering one kind of chest. It is reached from Show, from a tap on a
// picture, after a failed opening and after the last reward is taken, so it first cancels whatever
// an opening may have left running.
void ShopChestsTab::ShowBuyChest(DropChestType kind) {
    if (auto* anim = settings_.openSilverChestAnim.Get()) anim->StopAnimation();
    if (auto* anim = settings_.openGoldChestAnim.Get()) anim->StopAnimation();
    Drop(opening_);
    if (auto* effect = settings_.chestOpenEffectController.Get()) effect->SetEffectEnabled(false);
    AudioManager::PlayGUIsound(GuiSounds::Click);
    SetHighlights(kind, false);
    SetPicturesCollider(true);
    if (HaveChestType(DropChestType::Silver)) SetOpenButton(settings_.openSilverChestBtn.Get(), true, false, true);
    if (HaveChestType(DropChestType::Gold)) SetOpenButton(settings_.openGoldChestBtn.Get(), true, false, true);
    if (engine::GameObject* bar = settings_.buySilverChestBar.Get()) bar->SetActive(kind == DropChestType::Silver);
    if (engine::GameObject* bar = settings_.buyGoldChestBar.Get()) bar->SetActive(kind == DropChestType::Gold);
    ShopChestsTabPlay(settings_.openChestBar.Get(), false, false);
    ShopChestsTabPlay(settings_.buyChestBar.Get(), true, false);
    SetBuyButtonCollider(true);
    ui::Button* buy = settings_.buyChestBtn.Get();
    // One button buys both kinds, so the previous handler has to go before the next is added. If
    // it stayed, a tap after switching from silver to gold would try to buy both chests.
    if (buy != nullptr) {
        Drop(buyClick_);
        buy->OnClick().Clear();
    }
    // Remembers the kind on offer; it is reset whenever an opened chest takes the page over.
    offered_ = kind;
    if (kind == DropChestType::Silver) {
        // Only silver chests have a daily limit, so this may replace the button and cost with the
        // countdown. The gold branch calls StopTimer instead, which brings them back after a
        // used-up silver limit had hidden them.
        UpdateTimer();
        if (buy != nullptr) buyClick_ = Listen(buy->OnClick(), [this] { BuySilverChest(); });
    } else if (kind == DropChestType::Gold) {
        StopTimer();
        if (buy != nullptr) buyClick_ = Listen(buy->OnClick(), [this] { BuyGoldChest(); });
    } else {
        return;
    }
    const StoreChestPrice* price = PriceOf(kind);
    // The panel is already switched and the click handler set by now. A tap without a price does
    // no harm, because the buy methods look the price up again and return when it is null.
    if (price == nullptr) {
        Console::Error("ShopChestsTab", "ShowBuyChest()", "no chest price",
                       engine::AsciiText::Printable(kind == DropChestType::Silver ? settings_.silverChestPriceId
                                                                                  : settings_.goldChestPriceId));
        return;
    }
    const std::string cost = ShopChestsTabPriceText(*price);
    if (ui::Label* label = settings_.costTitle.Get(); label != nullptr && !cost.empty()) label->SetText(cost);
    if (ui::Label* title = settings_.buyChestTitle.Get()) {
        const DropChestsManager* chests = DropChestsManager::ExistingInstance();
        title->SetText(chests != nullptr ? chests->GetChestNameById(price->ChestId()) : std::string());
    }
}

// ---- buying and the daily limit ----

void ShopChestsTab::BuySilverChest() {
    // The limit is checked here too, and not just through the hidden button. With a limit of 3 and
    // 3 chests bought, the tap ends before any sound or payment.
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr || players->CountOfBougthChestsPerDay() >= settings_.maxChestsToBuyPerDay) return;
    AudioManager::PlayGUIsound(GuiSounds::Gold);
    StoreChestPrice* price = PriceOf(DropChestType::Silver);
    if (price == nullptr || !TryBuyChest(*price)) return;
    // TryBuyChest has just refreshed the counters, and the picture reads its state from them, so
    // this has to follow the purchase. The daily count also goes up only now, which keeps a failed
    // payment from using up the limit.
    InitChestPicture(DropChestType::Silver);
    UpdateLastBoughtChest();
    SetOpenButton(settings_.openSilverChestBtn.Get(), true, false, true);
}

// Gold chests skip the daily count and its timer; the price alone limits them.
void ShopChestsTab::BuyGoldChest() {
    AudioManager::PlayGUIsound(GuiSounds::Gold);
    StoreChestPrice* price = PriceOf(DropChestType::Gold);
    if (price == nullptr || !TryBuyChest(*price)) return;
    InitChestPicture(DropChestType::Gold);
    SetOpenButton(settings_.openGoldChestBtn.Get(), true, false, true);
}

// Tries to pay, and on success refreshes the counters and saves the profile. On failure it usually
// opens the store for the missing currency and returns false, so a caller must change nothing of
// its own before seeing true.
bool ShopChestsTab::TryBuyChest(StoreChestPrice& price) {
    const auto bought = [this, &price](GuiSounds sound, CouterValueType counter) {
        if (const PlayersManager* players = PlayersManager::ExistingInstance())
            Console::Log("ShopChestsTab", "bought", price.Count(), "x", price.ChestId(), "for",
                         counter == CouterValueType::Gold ? "gold" : "runes", "; gold", players->Gold(), "runes",
                         players->Rune(), "; held", players->HowManyChestsIHave(price.ChestId()));
        AudioManager::PlayGUIsound(sound);
        CountersManager::UpdateCounters(counter);
        PlayersManager::SaveProfile();
        UpdateChestsCounters(false);
        return true;
    };
    if (price.TryBuy(PriceTypeEnum::Gold)) return bought(GuiSounds::Gold, CouterValueType::Gold);
    // Runes are tried only when there is no gold cost. A price of 500 gold and 5 runes whose gold
    // payment fails leads to the gold store without trying the runes. A price with no cost at all
    // is refused without opening a store.
    if (!price.HaveBuyGoldCost()) {
        if (!price.HaveBuyRuneCost()) return false;
        if (price.TryBuy(PriceTypeEnum::Rune)) return bought(GuiSounds::Rune, CouterValueType::Rune);
    }
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = MenuManager::ExistingInstance())
        menu->OnShowStore(price.HaveBuyGoldCost() ? StoreType::Gold : StoreType::Rune);
    return false;
}

// Each purchase overwrites the date, so the wait runs from the latest one. With a limit of 2 and
// purchases at 10:00 and 18:00, buying opens again at 18:00 the next day.
void ShopChestsTab::UpdateLastBoughtChest() {
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return;
    players->SetCountOfBougthChestsPerDay(players->CountOfBougthChestsPerDay() + 1);
    players->SetLastDateOfBoughtChest(Now());
    // Saved with the purchase, so that a kill now cannot pass the daily limit.
    PlayersManager::SaveProfile();
    UpdateTimer();
}

// Shows either the countdown or the buy button with its cost, never both. The choice follows from
// the stored count, so this has to run after each change to that count. Without a profile the
// limit counts as not reached.
void ShopChestsTab::UpdateTimer() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    isTimerShowing_ = players != nullptr && players->CountOfBougthChestsPerDay() >= settings_.maxChestsToBuyPerDay;
    if (ui::Label* timer = settings_.timerTxt.Get()) timer->GetGameObject().SetActive(isTimerShowing_);
    if (ui::Button* buy = settings_.buyChestBtn.Get()) buy->GetGameObject().SetActive(!isTimerShowing_);
    if (ui::Label* cost = settings_.costTitle.Get()) cost->GetGameObject().SetActive(!isTimerShowing_);
    // Fills the label right away, so it does not show an old text until the next update. It also
    // ends the wait at once if the 24 hours passed while the page was not counting.
    if (isTimerShowing_) OnUpdate();
}

void ShopChestsTab::StopTimer() {
    isTimerShowing_ = false;
    if (ui::Label* timer = settings_.timerTxt.Get()) timer->GetGameObject().SetActive(false);
    if (ui::Button* buy = settings_.buyChestBtn.Get()) buy->GetGameObject().SetActive(true);
    if (ui::Label* cost = settings_.costTitle.Get()) cost->GetGameObject().SetActive(true);
}

// 24 hours after the last purchase, not the next midnight. Without a profile the current time
// stands in, so the reset always lies a day ahead.
ShopChestsTab::TimePoint ShopChestsTab::DateToResetChests() const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const TimePoint last = players != nullptr ? players->LastDateOfBoughtChest() : Now();
    return last + std::chrono::hours(24);
}

void ShopChestsTab::OnUpdate() {
    if (!isTimerShowing_) return;
    const TimePoint now = Now();
    const TimePoint reset = DateToResetChests();
    if (ui::Label* timer = settings_.timerTxt.Get())
        timer->SetText(CountdownText(std::chrono::duration_cast<std::chrono::seconds>(reset - now)));
    // The count must be zeroed before UpdateTimer runs. With a positive limit, 0 is then below it,
    // the showing flag is cleared and UpdateTimer does not call back into this method. If the
    // count stayed, the two would keep calling each other.
    if (now >= reset) {
        if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetCountOfBougthChestsPerDay(0);
        UpdateTimer();
    }
}

// ---- opening ----

bool ShopChestsTab::HaveChestType(DropChestType kind) const { return ShopChestCounter::ChestCount(kind) > 0; }

// Opens the first held chest of the kind that can be stored: takes it from the profile and records
// its id and rewards there. Nothing visible changes here; OpenChest does that afterwards. False
// means that no chest was opened.
bool ShopChestsTab::TryOpenChest(DropChestType kind) {
    PlayersManager* players = PlayersManager::ExistingInstance();
    DropChestsManager* chests = DropChestsManager::ExistingInstance();
    if (players == nullptr || chests == nullptr) return false;
    for (const std::string& id : players->HaveChestIds()) {
        DropChest* chest = chests->GetChestById(id);
        if (chest == nullptr || chest->Type() != kind) continue;
        // The stored text splits at the first "-": a chest id holding one could not be read back.
        if (id.find(kShopChestsTabSeparator) != std::string::npos) {
            Console::Error("ShopChestsTab", "TryOpenChest()", "a chest id holds '-'", engine::AsciiText::Printable(id));
            continue;
        }
        const std::vector<ChestReward> rewards = chest->GenerateRewards();
        chest->ResetGenerators();
        std::vector<ChestReward> kept;
        for (const ChestReward& reward : rewards) {
            // Such a reward is left out, while the chest still opens with the others. The ids are
            // checked before the chest is removed, on the same separator that the stored text
            // depends on.
            if (reward.ThingId().find(kShopChestsTabSeparator) != std::string::npos ||
                reward.Id().find(kShopChestsTabSeparator) != std::string::npos) {
                Console::Error("ShopChestsTab", "TryOpenChest()", "a reward id holds '-'",
                               engine::AsciiText::Printable(reward.Serialize()));
                continue;
            }
            kept.push_back(reward);
        }
        // The chest is taken before its rewards are recorded. If it cannot be removed, nothing is
        // written, so rewards are never gained without giving up a chest.
        if (!players->RemoveChest(id, 1)) return false;
        // From now on the text is not empty, which makes OpenChest and the picture taps do nothing
        // until RewardViewReleased clears it. For a chest id "wood" it reads "wood-" followed by
        // the serialized rewards.
        players->SetLastOpenChest(id + kShopChestsTabSeparator + DropChest::SerializeRewards(kept));
        Console::Log("ShopChestsTab", "opened", id, "with", kept.size(), "rewards:", DropChest::SerializeRewards(kept));
        return true;
    }
    return false;
}

void ShopChestsTab::SelectSilverChest() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // While a chest still holds rewards, a tap on a picture is ignored; switching to the buy panel
    // would cover content that has not been taken.
    if (players != nullptr && players->LastOpenChest().empty()) ShowBuyChest(DropChestType::Silver);
}

void ShopChestsTab::SelectGoldChest() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players != nullptr && players->LastOpenChest().empty()) ShowBuyChest(DropChestType::Gold);
}

void ShopChestsTab::OpenSilverChest() { OpenChest(DropChestType::Silver); }

void ShopChestsTab::OpenGoldChest() { OpenChest(DropChestType::Gold); }

void ShopChestsTab::OpenChest(DropChestType kind) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // One chest at a time: a second one would overwrite the stored text and lose the rewards still
    // in it. This also stops a second tap during the opening animation, since TryOpenChest has
    // filled the text by then.
    if (players == nullptr || !players->LastOpenChest().empty()) return;
    if (!TryOpenChest(kind)) {
        ShowBuyChest(kind);
        return;
    }
    const bool silver = kind == DropChestType::Silver;
    InitChestPicture(kind);
    SetHighlights(kind, false);
    SetPicturesCollider(false);
    SetOpenButton(settings_.openSilverChestBtn.Get(), false, false, false);
    SetOpenButton(settings_.openGoldChestBtn.Get(), false, false, false);
    if (ui::Widget* bar = settings_.openSilverChestBar.Get()) bar->SetAlpha(silver ? 1.0f : 0.0f);
    if (ui::Widget* bar = settings_.openGoldChestBar.Get()) bar->SetAlpha(silver ? 0.0f : 1.0f);
    ShopChestsTabPlay(settings_.buyChestBar.Get(), false, false);
    SetBuyButtonCollider(false);
    // The page no longer offers a chest. The timer has to stop as well, or later updates would go
    // on counting and could bring the buy button back behind the opened chest.
    offered_.reset();
    StopTimer();
    if (OpenChestFlyAnimationController* anim =
            (silver ? settings_.openSilverChestAnim : settings_.openGoldChestAnim).Get()) {
        // The listener is in place before the animation starts, so an end raised right away is not
        // missed. Any listener from an earlier opening is dropped first, or one ending could build
        // the content twice.
        Drop(opening_);
        opening_ = Listen(anim->OnAnimationEnded,
                          [this](OpenChestFlyAnimationController& ended) { PlayOpenChestEffect(ended); });
        anim->PlayAnimation();
    } else {
        // No animation in the layout: the chest opens at once.
        UpdateChestsCounters(false);
        UpdateChestContent();
        ShowChestContent(false);
    }
    // Tells listeners that the opening has begun. With an animation the rewards normally appear
    // later, when PlayOpenChestEffect runs.
    if (silver) (void)OnSilverChestOpen.Raise();
}

// The second half of an opening, run when the chest animation ends. The listener is used once and
// dropped. The views must be built before they are shown, because ShowChestContent walks only the
// list that UpdateChestContent has just filled.
void ShopChestsTab::PlayOpenChestEffect(OpenChestFlyAnimationController& /*animation*/) {
    AudioManager::PlayGUIsound(GuiSounds::OpenChest);
    ShopChestsTabPlay(settings_.openChestBar.Get(), true, false);
    Drop(opening_);
    if (auto* effect = settings_.chestOpenEffectController.Get()) effect->PlayEffect();
    UpdateChestsCounters(false);
    UpdateChestContent();
    ShowChestContent(false);
}

// Restores an already opened chest from the profile, with no chest animation or opening effect.
// The kind is not stored in the text but looked up from the chest id. If it is neither silver nor
// gold, both chest bars become fully transparent.
void ShopChestsTab::ShowOpenChest(bool immediately) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const DropChestsManager* chests = DropChestsManager::ExistingInstance();
    if (players == nullptr) return;
    const std::string open = players->LastOpenChest();
    const DropChestType kind =
        chests != nullptr ? chests->GetChestTypeById(OpenChestId(open)) : static_cast<DropChestType>(0);
    offered_.reset();
    StopTimer();
    SetHighlights(kind, immediately);
    SetPicturesCollider(false);
    SetOpenButton(settings_.openSilverChestBtn.Get(), false, immediately, false);
    SetOpenButton(settings_.openGoldChestBtn.Get(), false, immediately, false);
    if (ui::Widget* bar = settings_.openSilverChestBar.Get())
        bar->SetAlpha(kind == DropChestType::Silver ? 1.0f : 0.0f);
    if (ui::Widget* bar = settings_.openGoldChestBar.Get()) bar->SetAlpha(kind == DropChestType::Gold ? 1.0f : 0.0f);
    ShopChestsTabPlay(settings_.openChestBar.Get(), true, immediately);
    ShopChestsTabPlay(settings_.buyChestBar.Get(), false, immediately);
    SetBuyButtonCollider(false);
    UpdateChestContent();
    ShowChestContent(immediately);
}

// ---- the rewards ----

void ShopChestsTab::ClearRewardViews() {
    for (const engine::Ref<ShopChestRewardView>& view : currentRewardViews_) {
        if (!view) continue;
        // Switched off first, so the old view is out of sight even if it is destroyed later than
        // this call. References whose view is already gone are skipped above.
        view->GetGameObject().SetActive(false);
        engine::Destroy(&view->GetGameObject());
    }
    currentRewardViews_.clear();
}

// Rebuilds all reward views from the stored text, so the profile and not the old views decides
// what is shown. The old views go first, also when no chest is open. The new ones still have to be
// shown by ShowChestContent.
void ShopChestsTab::UpdateChestContent() {
    ClearRewardViews();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return;
    const std::string open = players->LastOpenChest();
    if (open.empty()) return;
    for (const ChestReward& reward : DropChest::DeserializeRewards(OpenChestRewards(open))) {
        const ChestRewardType type = reward.Type();
        if (type != ChestRewardType::Gold && type != ChestRewardType::Rune && type != ChestRewardType::Thing) continue;
        ShopChestRewardView* view = MakeRewardView(type);
        if (view == nullptr) continue;
        // Only a thing view needs the shop's slots and the description panel. They are handed over
        // before Init, so that Init can already rely on them.
        if (auto* thing = dynamic_cast<ShopChestThingRewardView*>(view)) {
            thing->SetShop(settings_.shop.Get());
            thing->SetDescription(settings_.thingDescription.Get());
        }
        // Both callbacks hold this tab by plain pointer, so a view must not report anything once
        // the tab is gone.
        view->Init(
            reward, [this](const ChestReward* picked) { Selector(picked); },
            [this](ShopChestRewardView& released, const ChestReward& got) { RewardViewReleased(released, got); });
        currentRewardViews_.emplace_back(view);
    }
    RepositionChestContent();
}

// A template's reward type is known only once a view has been made from it, so types are learned
// by trying and kept in templateKinds_. With templates for gold, rune and thing, a first request
// for a thing makes and discards the first two; a later request for gold goes straight to the
// first. Returns null when no template fits, and the caller then skips that reward.
ShopChestRewardView* ShopChestsTab::MakeRewardView(ChestRewardType type) {
    templateKinds_.resize(settings_.templates.size());
    engine::Transform* parent = settings_.rewardsParent ? settings_.rewardsParent.Get() : &GetTransform();
    for (std::size_t i = 0; i < settings_.templates.size(); ++i) {
        if (templateKinds_[i] && *templateKinds_[i] != type) continue;
        const std::shared_ptr<const engine::Template> templ = settings_.templates[i].Load();
        if (!templ) {
            Console::Error("ShopChestsTab", "MakeRewardView()", "no reward view template at",
                           engine::AsciiText::Printable(settings_.templates[i].path));
            // None matches no type that UpdateChestContent asks for, so a template that failed to
            // load is not tried again and its error is logged once.
            templateKinds_[i] = ChestRewardType::None;
            continue;
        }
        engine::GameObject& made = engine::Instantiate(*templ, templ->position, templ->rotation, parent);
        auto* view = made.GetComponent<ShopChestRewardView>();
        templateKinds_[i] = view != nullptr ? view->ViewFor() : ChestRewardType::None;
        if (view != nullptr && view->ViewFor() == type) {
            made.SetActive(true);
            return view;
        }
        if (view == nullptr)
            Console::Error("ShopChestsTab", "MakeRewardView()", "the template has no reward view",
                           engine::AsciiText::Printable(settings_.templates[i].path));
        engine::DestroyNow(&made);
    }
    return nullptr;
}

// The first view goes to the first place, and so on. With 5 views and 3 places, the last two stay
// where their template put them. It runs only after a rebuild, so the remaining views keep their
// places when one reward is taken.
void ShopChestsTab::RepositionChestContent() {
    const std::size_t count = std::min(currentRewardViews_.size(), settings_.contentPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        ShopChestRewardView* view = currentRewardViews_[i].Get();
        engine::Transform* place = settings_.contentPositions[i].Get();
        if (view != nullptr && place != nullptr) view->MoveTo(*place, false);
    }
}

void ShopChestsTab::ShowChestContent(bool immediately) {
    for (const engine::Ref<ShopChestRewardView>& view : currentRewardViews_) {
        if (view) view->Show(immediately);
    }
}

// Brings the stored text in line with a view's new state. If a reward of 3 units reports 2, its
// entry is replaced; if it reports 0, the entry is removed. Only the first match changes, so two
// equal rewards are used up one at a time. IsEquals has to match despite a different amount, since
// the reported reward already carries the new one.
void ShopChestsTab::RewardViewReleased(ShopChestRewardView& view, const ChestReward& gettedReward) {
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return;
    const std::string open = players->LastOpenChest();
    std::vector<ChestReward> rewards = DropChest::DeserializeRewards(OpenChestRewards(open));
    const auto same = std::find_if(rewards.begin(), rewards.end(),
                                   [&gettedReward](const ChestReward& r) { return r.IsEquals(gettedReward); });
    if (gettedReward.Amount() != 0) {
        if (same != rewards.end()) *same = gettedReward;
    } else {
        // The view is only taken off the list, not destroyed, so it can finish its own effects;
        // ClearRewardViews will no longer touch it.
        std::erase_if(currentRewardViews_,
                      [&view](const engine::Ref<ShopChestRewardView>& kept) { return kept.Get() == &view; });
        if (same != rewards.end()) rewards.erase(same);
    }
    if (rewards.empty()) {
        Console::Log("ShopChestsTab", "the open chest", OpenChestId(open), "is empty");
        // Cleared before the buy panel appears, because the picture taps and OpenChest work only
        // while this text is empty. The end event raised below comes for gold chests too.
        players->SetLastOpenChest("");
        ShowBuyChest(HaveChestType(DropChestType::Gold) ? DropChestType::Gold : DropChestType::Silver);
        (void)OnSilverChestOpenEnd.Raise();
        return;
    }
    players->SetLastOpenChest(OpenChestId(open) + kShopChestsTabSeparator + DropChest::SerializeRewards(rewards));
}

// Passes a picked reward on to the shop. Null clears the selection and a thing sends its id, while
// gold and runes send nothing and so leave the current selection as it is.
void ShopChestsTab::Selector(const ChestReward* reward) {
    if (!selector_) return;
    if (reward == nullptr) {
        selector_(std::nullopt);
    } else if (reward->Type() == ChestRewardType::Thing) {
        selector_(reward->ThingId());
    }
}

void ShopChestsTab::UpdateChestsCounters(bool immediately) {
    for (ShopChestCounter* counter : {settings_.silverChestCounter.Get(), settings_.goldChestCounter.Get()}) {
        if (counter == nullptr) continue;
        // The count is refreshed before Value() is read; the test below would otherwise show or
        // hide the counter by the number from before a purchase or an opening.
        counter->UpdateCounter();
        if (counter->Value() < 1) {
            counter->Hide(immediately);
        } else {
            counter->Show(immediately);
        }
    }
}

// Lets go of the listeners on the tab's own events, so nothing they captured is kept or called
// through them afterwards.
void ShopChestsTab::OnDestroy() {
    OnSilverChestOpen.Clear();
    OnSilverChestOpenEnd.Clear();
}

}  // namespace tarnvale
