#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/ChestReward.h"
#include "levels/DropChest.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"
#include "screens/shop/ShopTab.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Widget;
}  // namespace ui

class ChestButtonController;
class ChestOpenEffectController;
class OpenChestFlyAnimationController;
class ShopChestCounter;
class ShopChestRewardView;
class StoreChestPrice;
class ThingDescriptionControl;
class TweensPlayer;

// The shop's chests tab: it sells silver and gold chests, opens one the
// player holds and lays its rewards out as views to take. An opened chest
// stays open in the profile until its last reward is taken; silver
// purchases pause for a day after the daily limit.
class ShopChestsTab final : public ShopTab {
public:
    struct Settings : ShopTab::Settings {
        engine::Ref<TweensPlayer> openSilverChestShadow;
        engine::Ref<TweensPlayer> openGoldChestShadow;
        engine::Ref<ui::Button> openSilverChestBtn;
        engine::Ref<ui::Button> openGoldChestBtn;
        engine::Ref<ChestButtonController> selectSilverChestBtn;
        engine::Ref<ChestButtonController> selectGoldChestBtn;
        engine::Ref<ShopChestCounter> silverChestCounter;
        engine::Ref<ShopChestCounter> goldChestCounter;
        engine::Ref<TweensPlayer> openChestBar;
        engine::Ref<ui::Widget> openSilverChestBar;
        engine::Ref<ui::Widget> openGoldChestBar;
        std::vector<engine::Ref<engine::Transform>> contentPositions;
        // One view template per reward kind, told apart by the view's kind.
        std::vector<engine::TemplateRef> templates;
        // Where the views are made (the tab's own object when unset).
        engine::Ref<engine::Transform> rewardsParent;
        // The screen whose slots take thing rewards (the shop screen).
        engine::Ref<engine::Component> shop;
        engine::Ref<ThingDescriptionControl> thingDescription;
        engine::Ref<TweensPlayer> buyChestBar;
        engine::Ref<engine::GameObject> buySilverChestBar;
        engine::Ref<engine::GameObject> buyGoldChestBar;
        engine::Ref<ui::Label> buyChestTitle;
        engine::Ref<ui::Label> costTitle;
        engine::Ref<ui::Label> timerTxt;
        engine::Ref<ui::Button> buyChestBtn;
        std::string silverChestPriceId;
        std::string goldChestPriceId;
        int maxChestsToBuyPerDay = 3;
        engine::Ref<ChestOpenEffectController> chestOpenEffectController;
        engine::Ref<OpenChestFlyAnimationController> openSilverChestAnim;
        engine::Ref<OpenChestFlyAnimationController> openGoldChestAnim;
    };
    void Configure(const Settings& settings);

    using TimePoint = std::chrono::system_clock::time_point;
    using Clock = std::function<TimePoint()>;
    // The device clock decides the day; tests put their own in its place (null restores it).
    static void SetClock(Clock clock);
    static TimePoint Now();

    static inline engine::StaticEvent<void()> OnSilverChestOpen;
    static inline engine::StaticEvent<void()> OnSilverChestOpenEnd;

    void Init(Selector selector) override;
    void Show() override;
    void Hide() override;

    void OpenSilverChest();
    void OpenGoldChest();
    void SelectSilverChest();
    void SelectGoldChest();
    void BuySilverChest();
    void BuyGoldChest();

    void Selector(const ChestReward* reward);
    void RewardViewReleased(ShopChestRewardView& view, const ChestReward& gettedReward);
    void PlayOpenChestEffect(OpenChestFlyAnimationController& animation);

    void ShowBuyChest(DropChestType kind);
    void ShowOpenChest(bool immediately);
    void UpdateChestContent();
    void ShowChestContent(bool immediately);
    void UpdateChestsCounters(bool immediately);
    [[nodiscard]] bool HaveChestType(DropChestType kind) const;
    [[nodiscard]] bool TryOpenChest(DropChestType kind);
    void UpdateTimer();
    void StopTimer();

    TimePoint DateToResetChests() const;
    bool IsTimerShowing() const { return isTimerShowing_; }
    // The kind the buy offer shows; nothing while a chest is open.
    std::optional<DropChestType> OfferedKind() const { return offered_; }
    const std::vector<engine::Ref<ShopChestRewardView>>& CurrentRewardViews() const { return currentRewardViews_; }

    // "hh:mm:ss" of a span, whole days left out; a negative span reads as zero.
    static std::string CountdownText(std::chrono::seconds left);

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool TryBuyChest(StoreChestPrice& price);
    void UpdateLastBoughtChest();
    void OpenChest(DropChestType kind);
    void RepositionChestContent();
    void ClearRewardViews();
    // A fresh view of the reward's kind, or nothing when no template shows that kind.
    ShopChestRewardView* MakeRewardView(ChestRewardType type);
    StoreChestPrice* PriceOf(DropChestType kind) const;
    void InitChestPicture(DropChestType kind);
    void SetOpenButton(ui::Button* button, bool shown, bool immediately, bool colliderOn);
    void SetPicturesCollider(bool on);
    void SetHighlights(DropChestType kind, bool immediately);
    void SetBuyButtonCollider(bool on);
    // The chest id of the open chest, empty when none is open.
    static std::string OpenChestId(const std::string& lastOpenChest);
    static std::string OpenChestRewards(const std::string& lastOpenChest);

    Settings settings_;
    ShopTab::Selector selector_;
    bool isTimerShowing_ = false;
    std::optional<DropChestType> offered_;
    std::vector<engine::Ref<ShopChestRewardView>> currentRewardViews_;
    // The kind each template turned out to show, learnt on first use.
    std::vector<std::optional<ChestRewardType>> templateKinds_;
    engine::ListenHandle silverPicked_;
    engine::ListenHandle goldPicked_;
    engine::ListenHandle opening_;
    engine::ListenHandle buyClick_;
    engine::ListenHandle openSilverClick_;
    engine::ListenHandle openGoldClick_;
    static inline engine::Static<Clock> clock_{};
};

TARNVALE_UI_DECLARE_SETTINGS(ShopChestsTab::Settings);

}  // namespace tarnvale
