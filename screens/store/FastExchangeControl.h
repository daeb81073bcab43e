#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "items/Price.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJson.h"
#include "profile/ReasonChange.h"

namespace tarnvale {

// The dialog that opens when a purchase lacks gold or runes: it says how much
// is missing and what that costs in the other currency, and on confirmation
// buys exactly the missing amount at the store's rate, so the purchase it
// interrupted can go on.
class FastExchangeControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> okButton;
        engine::Ref<ui::Button> cancelButton;
        engine::Ref<engine::Collider> inputFilter;
        engine::Ref<ui::Label> needBuyTitle;
        // Its text holds {0} for the missing amount and {1} for the cost.
        std::string needBuyLocalizeKey;
        std::string goldColorFormat = "{0}";
        std::string runeColorFormat = "{0}";
        std::string goldPrefixFormat = "(gold) {0}";
        std::string runePrefixFormat = "(rune) {0}";
        engine::Ref<ui::Panel> root;
    };
    void Configure(const Settings& settings);

    // A rune change of an exchange: paid or bought, at the exchange's rate.
    class FastExchangeRuneReasonChange final : public ReasonChange {
    public:
        FastExchangeRuneReasonChange(int currentValue, int changeAmount, float exchange)
            : ReasonChange(currentValue, changeAmount), exchange_(exchange) {}
        std::string Serialize() const override {
            return SerializeAs("FastExchangeControl+FastExchangeRuneReasonChange", exchange_);
        }
        float Exchange() const { return exchange_; }

    private:
        float exchange_;
    };
    // The gold change of an exchange.
    class FastExchangeGoldReasonChange final : public ReasonChange {
    public:
        FastExchangeGoldReasonChange(int currentValue, int changeAmount, float exchange)
            : ReasonChange(currentValue, changeAmount), exchange_(exchange) {}
        std::string Serialize() const override {
            return SerializeAs("FastExchangeControl+FastExchangeGoldReasonChange", exchange_);
        }
        float Exchange() const { return exchange_; }

    private:
        float exchange_;
    };

    // Bought, paid, the amount bought.
    static inline engine::StaticEvent<void(PriceTypeEnum, PriceTypeEnum, int)> OnExchangeAccepted;
    static inline engine::StaticEvent<void()> OnExchangeCanceled;

    // Prepares the dialog for a purchase of `priceAmount` in `priceType`
    // without showing it; false (with the error sound) when no exchange can
    // buy that currency: its rate is not a number above 0, or the cost does
    // not fit a whole number. The caller then opens the store.
    using PanelControl::Init;
    [[nodiscard]] bool Init(int priceAmount, PriceTypeEnum priceType, std::function<void()> okCallback,
                            std::function<void()> cancelCallback);
    // Shows only when something is missing; otherwise cancels.
    void Show() override;
    // Forgets both callbacks and the input filter, then fades out.
    void Hide() override;
    void ShowInputFilter();
    void HideInputFilter();
    // The confirmation: pay, credit, then let the purchase go on.
    void Buy();
    void Cancel();
    void ManualCancel();

    PriceTypeEnum MissingType() const { return priceType_; }
    int NeedAmount() const { return needAmount_; }
    int ExchangeCost() const { return exchangeCost_; }

    // A usable rate: a finite number above 0.
    static bool IsUsableRate(float rate);
    // What `needAmount` of one currency costs at `rate` of it per unit of the
    // other: never below 1, rounded up; nothing when it does not fit an int.
    static std::optional<int> CostOf(int needAmount, float rate);

private:
    // The direction the dialog was prepared for, from the present rates.
    enum class Direction { None, GoldForRunes, RunesForGold };
    Direction CurrentDirection() const;
    std::string AmountText(int amount, PriceTypeEnum type) const;
    void Refuse();

    Settings settings_;
    std::function<void()> okCallback_;
    std::function<void()> cancelCallback_;
    PriceTypeEnum priceType_ = PriceTypeEnum::Gold;
    int needAmount_ = 0;
    int exchangeCost_ = 0;
    engine::ListenHandle okClick_;
    engine::ListenHandle cancelClick_;
};

TARNVALE_UI_DECLARE_SETTINGS(FastExchangeControl::Settings);

}  // namespace tarnvale
