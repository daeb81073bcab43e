#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "items/InventoryType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "screens/things/IDragAndDropTarget.h"
#include "screens/things/IThingSlot.h"
#include "screens/things/ThingDescriptionControl.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

class TweensPlayer;

// The screens whose slot widgets take each other's drops: a widget accepts
// drops only from widgets of its own screen.
enum class ThingSlotScreen : std::int32_t { Shop = 0, ChooseHero = 1, TalentTree = 2 };

// What the inventory and bag slot widgets of the three screens share: the
// icon, counter, rarity backlight and highlight, the description on press,
// and the drop rules (merge, counted move, swap and, in the shop, sale). The
// kinds say where their things live and which steps a drag starts and ends with.
class ThingSlotWidget : public CachedComponent, public IThingSlot, public IDragAndDropTarget {
public:
    static constexpr int DEPTH_STEP = 15;
    // The backlight's glow at its brightest.
    static constexpr float kBacklightAlpha = 0.28f;

    struct Settings {
        engine::Ref<ThingDescriptionControl> description;
        ThingDescriptionControl::PivotType descriptionPivot = ThingDescriptionControl::PivotType::Top;
        engine::Ref<engine::Transform> descriptionPosition;
        engine::Ref<TweensPlayer> backlight;
        engine::Ref<ui::Sprite> icon;
        engine::Ref<TweensPlayer> counterBar;
        engine::Ref<ui::Label> counter;
        engine::Ref<TweensPlayer> selector;
        std::vector<engine::Ref<ui::Widget>> content;
    };

    ThingSlotScreen Screen() const { return screen_; }
    virtual bool IsBagWidget() const = 0;

    // ---- IThingSlot: the shared members ----
    bool IsSelected() const override { return depthLevel_ > 0; }
    void SetIsSelected(bool selected) override;
    ui::Sprite* Icon() const override { return slotSettings_.icon.Get(); }
    void Select();
    void Deselect();

    bool IsAvailable() const override { return isAvailable_; }
    void SetIsAvailable(bool available) { isAvailable_ = available; }

    engine::Vector3 DescriptionPosition();
    ThingDescriptionControl::PivotType DescriptionPivot() const { return slotSettings_.descriptionPivot; }
    ThingDescriptionControl* Description() const { return slotSettings_.description.Get(); }
    void InitDecriptionPanel(ThingDescriptionControl* panel) { slotSettings_.description = panel; }
    int DepthLevel() const { return depthLevel_; }

    // The bag widgets' answers for the selected hero (false when they hold
    // nothing); an inventory widget only holds what its hero may carry.
    virtual bool ThingAvailableByLevel() const { return IsExist(); }
    virtual bool ThingValidByHeroClass() const { return IsExist(); }

    // Whether the widget is bound and its slot holds a thing.
    bool IsExist() const { return Capacity() > 0 && Count() > 0 && !ThingId().empty(); }

    // What the UI toolkit's events run, open for the screens' tests and scripts.
    void ShowDescriptionTrigger(bool pressed);
    void StartDrag();
    void EndDrag();
    // What a drop on that place's owner does (the drop rules, after the
    // search); true when it sold a thing.
    bool DropOn(engine::GameObject& owner);

protected:
    explicit ThingSlotWidget(ThingSlotScreen screen) : screen_(screen) {}

    void ConfigureSlotWidget(const Settings& settings) { slotSettings_ = settings; }
    const Settings& SlotSettings() const { return slotSettings_; }

    // The toolkit's events of the widget's event object, bound again on every Init.
    struct Events {
        bool pressAndRelease = true;
        bool click = false;
        bool drag = true;
    };
    void BindEvents(engine::GameObject& eventObject, Events events);
    // The backlight set to the thing's colour and back to its start.
    void InitBacklight();
    // Steps 1 to 4 of a refresh; the counter only when there is a label.
    void RefreshCounterAndIcon(bool immediately, std::string_view emptyIcon, float emptyAlpha);
    void RefreshBacklight(bool immediately);

    // ---- what the kinds add ----
    // The held thing's icon sprite and rarity colour (only asked while it holds one).
    virtual std::string IconName() const = 0;
    virtual engine::Color BacklightColor() const = 0;
    // The steps a drag begins with before the panel hides (false: stop, the
    // slot holds nothing) and those after the drag began.
    virtual bool BeforeDragBegins() { return IsExist(); }
    virtual void AfterDragBegan() {}
    // The end steps: the normal ones, or those after a sale.
    virtual void EndSteps(bool afterSale) = 0;
    // How a press fills the panel; the talent tree's widgets may only inform.
    virtual bool FillDescription(ThingDescriptionControl& panel) { return panel.UpdateForSell(*this); }
    virtual bool ShowsCloseBarOnRelease() const { return true; }
    virtual bool SellsOnTheSellBar() const { return false; }

private:
    enum class DropKind { Merge, Swap, None };
    void Merge(ThingSlotWidget& target, const std::string& thingId);
    void Swap(ThingSlotWidget& target);
    // True when a thing was sold.
    bool Sell(engine::GameObject& bar, const std::string& thingId);
    DropKind DropOnto(ThingSlotWidget& target, const std::string& thingId);

    ThingSlotScreen screen_;
    Settings slotSettings_;
    int depthLevel_ = 0;
    bool isAvailable_ = false;
    std::vector<engine::ListenHandle> eventHandles_;
};

}  // namespace tarnvale
