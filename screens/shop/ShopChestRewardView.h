#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "levels/ChestReward.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/SettingsJson.h"
#include "screens/shop/ShopFlyEffectSource.h"
#include "screens/things/IThingSlot.h"
#include "screens/things/ThingDescriptionControl.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

class IThingSlotSource;
class TweensPlayer;

// One reward of the open chest on the chests tab. The tab makes the view
// from its template, binds it, and hears of every change of its reward.
class ShopChestRewardView : public ShopFlyEffectSource {
public:
    // Highlights the shop's slots for a thing reward; nothing clears them.
    using RewardSelector = std::function<void(const ChestReward*)>;
    // The view's reward changed; an amount of 0 means it was taken.
    using Release = std::function<void(ShopChestRewardView&, const ChestReward&)>;

    struct Settings {
        ChestRewardType viewFor = ChestRewardType::None;
        engine::Ref<TweensPlayer> levitationTween;
        engine::Ref<ui::Label> title;
        engine::Ref<ui::Sprite> icon;
        std::string flyEffectId;
        engine::Ref<engine::Transform> flyEffectFrom;
        engine::Ref<engine::Transform> flyEffectTo;
    };

    // How long a view takes to fade out, and to move to its place.
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kMoveSeconds = 0.35f;

    virtual void Init(const ChestReward& reward, RewardSelector selector, Release release) = 0;
    void Show(bool immediately);
    void Hide(bool immediately);
    void MoveTo(engine::Transform& to, bool immediately);
    [[nodiscard]] virtual bool TryRelease();

    bool IsInit() const { return reward_.has_value(); }
    ChestRewardType ViewFor() const { return baseSettings_.viewFor; }
    bool IsShow() const;
    const std::optional<ChestReward>& Reward() const { return reward_; }

protected:
    void ConfigureView(const Settings& settings) { baseSettings_ = settings; }
    const Settings& ViewSettings() const { return baseSettings_; }
    void OnCreate() override;
    void PauseLevitation();
    void ResumeLevitation();
    void SetAmount(int amount);
    ui::Widget* RootWidget() const { return root_.Get(); }

    std::optional<ChestReward> reward_;
    Release release_;

private:
    Settings baseSettings_;
    engine::Ref<ui::Widget> root_;
};

// A gold or rune reward: a tap credits it and sends a coin to its counter.
class ShopChestCurrencyRewardView : public ShopChestRewardView {
public:
    void Init(const ChestReward& reward, RewardSelector selector, Release release) override;
    void GetReward();
    void PlayFlyEffect();
    void PlayEffectDone(TweensPlayer* effect);

protected:
    explicit ShopChestCurrencyRewardView(ChestRewardType kind) : kind_(kind) {}

private:
    ChestRewardType kind_;
    engine::ListenHandle click_;
};

class ShopChestGoldRewardView final : public ShopChestCurrencyRewardView {
public:
    using Settings = ShopChestRewardView::Settings;
    void Configure(const Settings& settings) { ConfigureView(settings); }
    ShopChestGoldRewardView() : ShopChestCurrencyRewardView(ChestRewardType::Gold) {}
};

class ShopChestRuneRewardView final : public ShopChestCurrencyRewardView {
public:
    using Settings = ShopChestRewardView::Settings;
    void Configure(const Settings& settings) { ConfigureView(settings); }
    ShopChestRuneRewardView() : ShopChestCurrencyRewardView(ChestRewardType::Rune) {}
};

// A thing reward: a tap puts it into a fitting slot of the shop screen, the
// inventory before the bag, as much of it as fits. It is also a slot from
// which the description panel can sell or move its units.
class ShopChestThingRewardView final : public ShopChestRewardView, public IThingSlot {
public:
    struct Settings : ShopChestRewardView::Settings {
        // The screen whose inventory and bag slots take the thing: a component
        // that offers slots (the shop screen), or any on that screen's object.
        engine::Ref<engine::Component> shop;
        // The screen's description panel, and where it opens for this view.
        engine::Ref<ThingDescriptionControl> description;
        ThingDescriptionControl::PivotType descriptionPivot = ThingDescriptionControl::PivotType::Top;
        engine::Ref<engine::Transform> descriptionPosition;
        engine::Ref<TweensPlayer> counterBar;
        engine::Ref<ui::Label> counter;
        engine::Ref<TweensPlayer> tryGetFailTween;
    };
    void Configure(const Settings& settings);

    // A view whose last unit was removed goes this long after.
    static constexpr float kRemovedViewLifetime = 0.5f;
    // A press held this long shows the description instead of taking the thing.
    static constexpr float LONG_TOUCH_TIME = 0.2f;

    enum class Input : std::int32_t { Tap = 0, Drag = 1 };

    // The tab hands its screen over: a view made from a template cannot name it.
    void SetShop(engine::Component* shop);
    void SetDescription(ThingDescriptionControl* description);
    void Init(const ChestReward& reward, RewardSelector selector, Release release) override;
    [[nodiscard]] bool TryRelease() override;
    void TouchTrigger(bool pressed);
    void StartDrag();
    void EndDrag();
    void ShowDescription(float delay);
    void ResumeLevitationTween();
    void TryGetreward();
    Input LastInput() const { return lastInput_; }
    IThingSlot* FindDestinationSlotAtInventory() const;
    IThingSlot* FindDestinationSlotAtBag() const;
    void PlayFlyEffect(IThingSlot& destination);
    void PlayEffectDone(TweensPlayer* effect);

    // ---- IThingSlot ----
    void UpdateSlot(bool immediately) override;
    std::string ThingId() const override;
    InventoryType ThingType() const override;
    int TryAdd(std::string_view /*id*/, int count) override { return count; }
    int TryRemove(std::string_view id, int count) override;
    bool IsSelected() const override { return isSelected_; }
    void SetIsSelected(bool selected) override { isSelected_ = selected; }
    bool SupportType(InventoryType /*type*/) const override { return true; }
    ui::Sprite* Icon() const override;
    bool IsEmpty() const override;
    bool HaveFreeSpace() const override { return false; }
    int FreeSpaceCount() const override { return 0; }
    int Count() const override;
    int Capacity() const override { return Count(); }
    bool Contains(std::string_view id) const override;

private:
    bool IsThingReward() const { return reward_ && reward_->Type() == ChestRewardType::Thing; }
    IThingSlotSource* Shop() const;
    void Refused();
    bool DescriptionVisible() const;
    // A drop on a bag or inventory slot widget of the screen; false when refused.
    bool DropOn(engine::GameObject& owner);
    engine::Routine DestroyLater();

    Settings settings_;
    RewardSelector selector_;
    bool isSelected_ = false;
    Input lastInput_ = Input::Tap;
    engine::ListenHandle press_;
    engine::ListenHandle dragStart_;
    engine::ListenHandle dragEnd_;
    engine::ListenHandle descriptionClosed_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopChestRewardView::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ShopChestThingRewardView::Settings);

void to_json(nlohmann::json& j, const ChestRewardType& type);
void from_json(const nlohmann::json& j, ChestRewardType& type);

}  // namespace tarnvale
