/*
 * Sells the player the gold or runes missing for a price, paid for in the other currency. Init
 * works out the missing amount and its cost, writes the title and wires the buttons; Show opens
 * the panel only if something is missing, and otherwise cancels. The ok button leads to Buy, which
 * debits, credits, calls back, saves and announces the exchange. Cancelling and refusals meet in
 * ManualCancel. The callbacks last for one purchase, since Hide drops both, so each purchase needs
 * its own Init.
 */
#include "screens/store/FastExchangeControl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "items/StorePricesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(FastExchangeControl::Settings, PanelControl::Settings, okButton, cancelButton,
                              inputFilter, needBuyTitle, needBuyLocalizeKey, goldColorFormat, runeColorFormat,
                              goldPrefixFormat, runePrefixFormat, root)
TARNVALE_REGISTER_COMPONENT(FastExchangeControl);

namespace {
constexpr const char* kFastExchangeClass = "FastExchangeControl";
}  // namespace

void FastExchangeControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

// Besides zero and negative rates this turns away infinity and NaN, so CostOf can divide by what
// passes.
bool FastExchangeControl::IsUsableRate(float rate) { return std::isfinite(rate) && rate > 0.0f; }

// The rate is how much of the missing currency one paid unit buys. The cost is rounded up and is
// at least 1: 250 missing at a rate of 100 gives 2.5 and costs 3, while 20 missing gives 0.2 and
// costs 1.
std::optional<int> FastExchangeControl::CostOf(int needAmount, float rate) {
    if (!IsUsableRate(rate)) return std::nullopt;
    const float raw = static_cast<float>(needAmount) / rate;
    const float m = std::max(1.0f, raw);
    // 2^31: the first float past the int range.
    if (!std::isfinite(m) || std::ceil(m) >= 2147483648.0f) return std::nullopt;
    return static_cast<int>(std::ceil(m));
}

// The direction names what is bought first: GoldForRunes means gold is missing and runes pay. Any
// result but None also proves that the prices manager exists, which is why Init and Buy use it
// without a check of their own.
FastExchangeControl::Direction FastExchangeControl::CurrentDirection() const {
    const StorePricesManager* prices = StorePricesManager::Instance();
    if (prices == nullptr) return Direction::None;
    if (priceType_ == PriceTypeEnum::Gold && IsUsableRate(prices->GoldToRuneExchangeValue()))
        return Direction::GoldForRunes;
    if (priceType_ == PriceTypeEnum::Rune && IsUsableRate(prices->RuneToGoldExchangeValue()))
        return Direction::RunesForGold;
    return Direction::None;
}

// Builds from the inside out: the grouped number goes into the colour format, and that result into
// the prefix format, so the prefix stays outside the colour.
std::string FastExchangeControl::AmountText(int amount, PriceTypeEnum type) const {
    const bool gold = type == PriceTypeEnum::Gold;
    const std::string grouped = TextFormat::GroupedNumberTrimmed(amount, TextFormat::kGroupedNine);
    const std::string colored =
        TextFormat::Format(gold ? settings_.goldColorFormat : settings_.runeColorFormat, {grouped});
    return TextFormat::Format(gold ? settings_.goldPrefixFormat : settings_.runePrefixFormat, {colored});
}

bool FastExchangeControl::Init(int priceAmount, PriceTypeEnum priceType, std::function<void()> okCallback,
                               std::function<void()> cancelCallback) {
    // The callbacks are stored and the amount is zeroed before anything can fail. After a refused
    // Init, Show therefore finds 0 and runs this purchase's cancel callback.
    okCallback_ = std::move(okCallback);
    cancelCallback_ = std::move(cancelCallback);
    priceType_ = priceType;
    needAmount_ = 0;
    Drop(okClick_);
    Drop(cancelClick_);
    ui::Button* ok = settings_.okButton.Get();
    ui::Button* cancel = settings_.cancelButton.Get();
    // Clearing both buttons up front means a refused Init leaves no earlier purchase behind them.
    if (ok != nullptr) ok->OnClick().Clear();
    if (cancel != nullptr) cancel->OnClick().Clear();

    PlayersManager* players = PlayersManager::Instance();
    const StorePricesManager* prices = StorePricesManager::Instance();
    const Direction direction = CurrentDirection();
    if (players == nullptr || direction == Direction::None) {
        Console::Error(kFastExchangeClass, "Init()", "no exchange buys", static_cast<int>(priceType), "at the rates");
        AudioManager::PlayGUIsound(GuiSounds::MenuError);
        return false;
    }
    const bool goldMissing = direction == Direction::GoldForRunes;
    const float rate = goldMissing ? prices->GoldToRuneExchangeValue() : prices->RuneToGoldExchangeValue();
    const int balance = goldMissing ? players->Gold() : players->Rune();
    // Wide, so a price far below a negative balance cannot wrap.
    const long long missing = std::max(0LL, static_cast<long long>(priceAmount) - balance);
    // The range test comes before the narrowing cast: with a balance of -10, a price of INT_MAX
    // leaves more missing than an int holds, and the exchange is refused.
    const std::optional<int> cost = missing > INT_MAX ? std::nullopt : CostOf(static_cast<int>(missing), rate);
    if (!cost) {
        Console::Error(kFastExchangeClass, "Init()", "refused: missing", missing, "at the rate", rate,
                       "costs more than a whole number holds");
        AudioManager::PlayGUIsound(GuiSounds::MenuError);
        return false;
    }
    needAmount_ = static_cast<int>(missing);
    exchangeCost_ = *cost;

    const PriceTypeEnum paying = goldMissing ? PriceTypeEnum::Rune : PriceTypeEnum::Gold;
    if (ui::Label* title = settings_.needBuyTitle.Get()) {
        title->SetText(TextFormat::Format(LocalizationExtentions::Localized(settings_.needBuyLocalizeKey),
                                          {AmountText(needAmount_, priceType_), AmountText(exchangeCost_, paying)}));
    }
    if (ok != nullptr) okClick_ = Listen(ok->OnClick(), [this] { Buy(); });
    if (cancel != nullptr) cancelClick_ = Listen(cancel->OnClick(), [this] { Cancel(); });
    return true;
}

void FastExchangeControl::Show() {
    // Zero means that Init refused or that the balance already covered the price. In both cases
    // the panel stays closed and the purchase is cancelled.
    if (needAmount_ > 0) {
        PanelControl::Show();
        return;
    }
    AudioManager::PlayGUIsound(GuiSounds::MenuError);
    AudioManager::PlayGUIsound(GuiSounds::Click);
    ManualCancel();
}

// Forgets the callbacks without running them, so Buy and ManualCancel call theirs before they come
// here.
void FastExchangeControl::Hide() {
    okCallback_ = nullptr;
    cancelCallback_ = nullptr;
    HideInputFilter();
    PanelControl::Hide();
}

void FastExchangeControl::ShowInputFilter() {
    if (engine::Collider* filter = settings_.inputFilter.Get()) filter->SetEnabled(true);
}

// Hide calls this on each close, so whoever switched the filter on need not switch it off again.
void FastExchangeControl::HideInputFilter() {
    if (engine::Collider* filter = settings_.inputFilter.Get()) filter->SetEnabled(false);
}

void FastExchangeControl::Cancel() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    ManualCancel();
}

void FastExchangeControl::ManualCancel() {
    // Taken first: the callback may start the next purchase, and Hide forgets it.
    const std::function<void()> cancel = std::move(cancelCallback_);
    // A moved-from function has no guaranteed state, so it is emptied explicitly; a cancel from
    // inside the callback then cannot run it a second time.
    cancelCallback_ = nullptr;
    if (cancel) cancel();
    Hide();
    ActionExtension::SafeInvoke(OnExchangeCanceled);
}

void FastExchangeControl::Refuse() {
    AudioManager::PlayGUIsound(GuiSounds::MenuError);
    AudioManager::PlayGUIsound(GuiSounds::Click);
    ManualCancel();
}

// Direction and rate are read again at the tap, but the amount and the cost stay those that Init
// put in the title.
void FastExchangeControl::Buy() {
    PlayersManager* players = PlayersManager::Instance();
    const StorePricesManager* prices = StorePricesManager::Instance();
    const Direction direction = CurrentDirection();
    if (players == nullptr || direction == Direction::None) {
        Refuse();
        return;
    }
    const bool goldMissing = direction == Direction::GoldForRunes;
    const float rate = goldMissing ? prices->GoldToRuneExchangeValue() : prices->RuneToGoldExchangeValue();
    const int bought = goldMissing ? players->Gold() : players->Rune();
    // A credit the balance cannot take would lose what was paid: refused
    // before anything is debited.
    if (bought > INT_MAX - needAmount_) {
        Console::Error(kFastExchangeClass, "Buy()", "refused: the balance", bought, "cannot take", needAmount_, "more");
        Refuse();
        return;
    }
    // Held as a copy, so that the callback can start another Init or hide the panel without
    // destroying the function that is running.
    const std::function<void()> ok = okCallback_;
    if (goldMissing) {
        const FastExchangeRuneReasonChange paid(players->Rune(), -exchangeCost_, rate);
        // The debit decides: nothing is credited unless it succeeds. On failure the purchase is
        // cancelled first, and then the store for the currency that ran short is opened.
        if (!players->TryDebitRune(exchangeCost_, paid)) {
            Refuse();
            if (MenuManager::IsInstanceExist()) MenuManager::Instance()->OnShowStore(StoreType::Rune);
            return;
        }
        players->CreditGold(needAmount_, FastExchangeGoldReasonChange(players->Gold(), needAmount_, rate));
        CountersManager::UpdateCounters(CouterValueType::Rune);
        AudioManager::PlayGUIsound(GuiSounds::Rune);
    } else {
        const FastExchangeGoldReasonChange paid(players->Gold(), -exchangeCost_, rate);
        // The mirror of the branch above: gold pays and runes are credited.
        if (!players->TryDebitGold(exchangeCost_, paid)) {
            Refuse();
            if (MenuManager::IsInstanceExist()) MenuManager::Instance()->OnShowStore(StoreType::Gold);
            return;
        }
        players->CreditRune(needAmount_, FastExchangeRuneReasonChange(players->Rune(), needAmount_, rate));
        CountersManager::UpdateCounters(CouterValueType::Gold);
        AudioManager::PlayGUIsound(GuiSounds::Gold);
    }
    Console::Log(kFastExchangeClass, "exchanged", exchangeCost_, goldMissing ? "rune" : "gold", "for", needAmount_,
                 goldMissing ? "gold" : "rune");
    // Runs after the credit, so the callback finds the new balance, and before the save, so its
    // changes to the profile are in place by then.
    if (ok) ok();
    PlayersManager::SaveProfile();
    const int amount = needAmount_;
    Hide();
    // Listeners get the currency bought, the currency paid and the amount bought: 180 gold for 2
    // runes arrives as Gold, Rune, 180.
    ActionExtension::SafeInvoke(OnExchangeAccepted, goldMissing ? PriceTypeEnum::Gold : PriceTypeEnum::Rune,
                                goldMissing ? PriceTypeEnum::Rune : PriceTypeEnum::Gold, amount);
}

}  // namespace tarnvale
