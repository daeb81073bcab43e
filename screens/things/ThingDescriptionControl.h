#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace ui

class FastExchangeControl;
class IThingSlot;
class IThingSlotSource;
class StorePrice;
class TweensPlayer;
class UILabelLocalization;

// The pop-up that describes one thing and offers the one action that fits:
// buy it, sell it, or put a dragged stack into a slot. One per screen that
// shows thing slots; the slot widgets and the shop lists fill it through an
// UpdateFor... operation, place it with MoveToImmediately and show it.
class ThingDescriptionControl final : public PanelControl {
public:
    // Which point of the frame lands on the target position.
    enum class PivotType : std::int32_t {
        Top = 0,
        Bottom = 1,
        Left = 2,
        Right = 3,
        TopLeft = 4,
        TopRight = 5,
        BottomLeft = 6,
        BottomRight = 7,
        Center = 8,
    };
    static constexpr std::array<std::pair<PivotType, const char*>, 9> kPivotNames{
        {{PivotType::Top, "Top"},
         {PivotType::Bottom, "Bottom"},
         {PivotType::Left, "Left"},
         {PivotType::Right, "Right"},
         {PivotType::TopLeft, "TopLeft"},
         {PivotType::TopRight, "TopRight"},
         {PivotType::BottomLeft, "BottomLeft"},
         {PivotType::BottomRight, "BottomRight"},
         {PivotType::Center, "Center"}}};

    enum class Mode : std::int32_t { Buy, Sell, Info, Drag };

    struct Settings : PanelControl::Settings {
        engine::Ref<FastExchangeControl> exchangeDialog;
        engine::Ref<TweensPlayer> rootMoveTween;
        engine::Ref<TweensPlayer> glow;
        engine::Ref<ui::Label> nameTitle;
        engine::Ref<ui::Label> thingInfo;
        engine::Ref<UILabelLocalization> thingRank;
        engine::Ref<UILabelLocalization> requiredClassTitle;
        engine::Ref<ui::Label> parametersInfo;
        engine::Ref<ui::Label> descriptionTitle;
        std::string lockKey = "MS_Thing_Description_lock_message";
        engine::Ref<ui::Widget> counterBar;
        engine::Ref<ui::Label> count;
        engine::Ref<TweensPlayer> counterOutOfRangeEffect;
        engine::Ref<ui::Button> incrementListener;
        engine::Ref<ui::Button> decrementListener;
        engine::Ref<ui::Button> buyBtn;
        engine::Ref<ui::Button> sellBtn;
        engine::Ref<ui::Button> putBtn;
        engine::Ref<ui::Label> cost;
        // The full-screen bar behind the panel; its widget's hit area is switched.
        engine::Ref<ui::Button> closeListener;
        std::vector<engine::Ref<ui::Widget>> anchoredContent;
        engine::Ref<ui::Widget> border;
        engine::Ref<ui::Sprite> iconSprt;
    };
    void Configure(const Settings& settings);

    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kShowDelay = 0.1f;
    // The icon symbols a cost starts with.
    static constexpr const char* kGoldSymbol = "(gold) ";
    static constexpr const char* kRuneSymbol = "(rune) ";

    // Raised when the panel closes after Close, Buy, Sell or Put.
    engine::Event<void()> OnClose;

    void InitSlotSource(IThingSlotSource* source) { source_ = source; }
    // A layout that copies the panel and the dialog from templates joins them here.
    void SetExchangeDialog(FastExchangeControl* dialog);
    IThingSlotSource* Source() const { return source_; }

    [[nodiscard]] bool UpdateForBuy(std::string_view thingId);
    [[nodiscard]] bool UpdateForSell(IThingSlot& from);
    [[nodiscard]] bool UpdateForInfo(IThingSlot& from);
    [[nodiscard]] bool UpdateForDrag(IThingSlot& from, IThingSlot& to);

    void MoveTo(const engine::Vector3& position, PivotType pivot);
    void MoveToImmediately(const engine::Vector3& position, PivotType pivot);
    // Where the panel's top centre goes so that the pivot's point lands on
    // the position, for a frame of that world scale and size.
    static engine::Vector3 ShiftedTarget(const engine::Vector3& position, PivotType pivot, engine::Vector2 scale,
                                         engine::Vector2 size);

    void Show() override;
    // Without the sound; the fade starts after delay + 0.1 s.
    void Show(float delay);
    void Hide() override;
    void ShowCloseBar();
    void HideCloseBar();
    void Close();

    void Buy();
    void BuyAgain(std::string thingId, int count);
    void Sell();
    void Put();
    void Increment();
    void Decrement();

    void UpdateBuyCost(const StorePrice* price, int count);
    void UpdateSellCost(const StorePrice* price, int count);
    void UpdateInfo(std::string_view thingId);

    // The grouped text of an amount after a cost symbol: "" for zero.
    static std::string CostText(const char* symbol, float amount);

    Mode CurrentMode() const { return mode_; }
    int CurrentCount() const { return currentCount_; }
    const std::string& CurrentThingId() const { return currentThingId_; }
    IThingSlot* CurrentFrom() const { return currentFrom_; }
    IThingSlot* CurrentTo() const { return currentTo_; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    using CostDelegate = void (ThingDescriptionControl::*)(const StorePrice*, int);

    void ClearCurrent();
    void SetCurrent(IThingSlot* from, IThingSlot* to);
    // A slot widget destroyed while the panel waits is let go of, never touched.
    void DropDeadSlots();
    void ShowCount();
    void SetCounterBar(bool shown);
    void ShowButtons(bool buy, bool sell, bool put);
    void SetCostText(const std::string& text);
    void CallCostDelegate(std::string_view thingId);
    void PlayOutOfRange();
    bool OutOfRangePlaying() const;
    void RunMoveTo(const engine::Vector3& position, PivotType pivot, bool immediately);
    // The exchange for the rest of an order, or the store; false when neither opened.
    void OfferExchange(float unitAmount, bool gold);
    void SetCloseBarCollider(bool on);

    Settings settings_;
    IThingSlotSource* source_ = nullptr;
    IThingSlot* currentFrom_ = nullptr;
    IThingSlot* currentTo_ = nullptr;
    engine::Ref<engine::Component> fromOwner_;
    engine::Ref<engine::Component> toOwner_;
    std::string currentThingId_;
    int currentCount_ = 0;
    CostDelegate updateCostDelegate_ = nullptr;
    Mode mode_ = Mode::Info;
    std::vector<engine::ListenHandle> buttonHandles_;
};

void to_json(nlohmann::json& j, const ThingDescriptionControl::PivotType& pivot);
void from_json(const nlohmann::json& j, ThingDescriptionControl::PivotType& pivot);

}  // namespace tarnvale
