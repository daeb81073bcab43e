#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"
#include "screens/things/ThingDescriptionControl.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui
class FastExchangeControl;
class IThingSlot;
class ShopDragAndDropBar;
class StoreThingPrice;

// One thing of a price list: its name, short info, icon, rarity frame and
// price. A tap opens the description in buy mode beside it; dragging the icon
// onto a bag or inventory slot buys the thing into that slot. It locks itself
// (still tappable and draggable) when the selected hero may not use the thing.
class ShopScrollThingPriceSubItem final : public CachedComponent {
public:
    static constexpr int DEPTH_STEP = 15;
    using PivotType = ThingDescriptionControl::PivotType;
    // Marks the slots that can take a thing; no id clears the marks.
    using Selector = std::function<void(const std::optional<std::string>&)>;

    struct Settings {
        // The screen's parts; a copy made from a template gets them from its
        // list item (InitScreenParts).
        engine::Ref<ThingDescriptionControl> description;
        PivotType upDescriptionPivot = PivotType::Top;
        engine::Ref<engine::Transform> upDescriptionPosition;
        PivotType middleDescriptionPivot = PivotType::Left;
        engine::Ref<engine::Transform> middleDescriptionPosition;
        PivotType downDescriptionPivot = PivotType::Bottom;
        engine::Ref<engine::Transform> downDescriptionPosition;
        engine::Ref<engine::Transform> upBorderPosition;
        engine::Ref<engine::Transform> downBorderPosition;
        engine::Ref<FastExchangeControl> exchangeDialog;
        engine::Ref<ShopDragAndDropBar> dragAndDropBar;
        engine::Ref<ui::Label> title;
        engine::Ref<ui::Label> parameters;
        engine::Ref<ui::Label> cost;
        std::string freeKey;
        engine::Ref<ui::Sprite> icon;
        engine::Ref<ui::Sprite> slotFrame;
        std::string slotFrameSpriteNamePrefix;
        engine::Ref<ui::Sprite> slotBackground;
        std::string slotBackgroundSpriteNamePrefix;
        engine::Ref<ui::Sprite> backlight;
        engine::Ref<ui::Widget> lockBar;
        engine::Ref<ui::Label> lockInfo;
        // Its text holds {0} for the level needed.
        std::string lockHeroLevelKey;
        std::string lockHeroClassKey;
        // Raised above the drag bar while selected.
        std::vector<engine::Ref<ui::Widget>> content;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The frame and background suffix of a locked thing.
    static constexpr const char* kLockedSuffix = "black";

    // True while a drag of a sub-item's icon is under way (the screen opens
    // the bag slots' drop areas), false when it ends.
    static inline engine::StaticEvent<void(bool)> OnColliderUpdate;
    // The sub-item's root widget, when it is selected.
    engine::Event<void(ui::Widget*)> OnSelected;

    // The screen's description, exchange dialog and the tab's drag bar.
    void InitScreenParts(ThingDescriptionControl* description, FastExchangeControl* exchangeDialog,
                         ShopDragAndDropBar* dragAndDropBar);
    // The screen's two heights that part the high, middle and low bands where
    // the description opens (the anchors themselves come with the sub-item).
    void InitDescriptionBands(engine::Transform* upBorderPosition, engine::Transform* downBorderPosition);
    void Init(StoreThingPrice& price, Selector inventoryAndBagSelector);
    void UpdateItem();
    void Reset();
    void Show();
    void Hide();

    void LockByHeroClass();
    void LockByHeroLevel(int minLevel);
    void Unlock();

    void Select();
    void Deselect();
    bool IsSelected() const { return depthLevel_ > 0; }
    void SetIsSelected(bool selected);

    // What the toolkit's touch events run; open for the screen's tests and scripts.
    void SelectByTap();
    void StartDrag();
    void DragEnd();

    // Pays and hands the thing to `slot`; true when it was bought. A slot
    // that cannot take the whole count (its kind, another thing, too little
    // room, or a hero who may not wear it) is refused before any money moves.
    [[nodiscard]] bool TryBuyThingAndPutTo(IThingSlot& slot);
    // Buys into the first bag slot holding the thing with room, or the first
    // empty one; with none, the error sound and nothing bought.
    void FingEmptySlotAndTryBuy();

    bool IsInit() const { return price_.IsSet(); }
    StoreThingPrice* Price() const { return price_.Get(); }
    int DepthLevel() const { return depthLevel_; }
    // The sub-item's own widget, looked up on first use; nullptr without one.
    ui::Widget* Root();
    // The rarity suffix of a thing class; empty for a class it does not know.
    static std::string RaritySuffix(int thingClass);

private:
    // Whether the slot takes the whole count of the price now.
    bool SlotTakesWhole(IThingSlot& slot) const;
    void SetRaritySprites(const std::string& suffix);
    void UpdateCost();
    void ForgetPopupClose();
    void HidePopup();
    void SetHitAreas(bool on);
    void BindTouches();
    // Pays with `currency` and hands the thing to `slot`.
    bool PayAndPut(IThingSlot& slot, bool gold);
    void OfferExchange(IThingSlot& slot, bool gold);

    Settings settings_;
    engine::Ref<StoreThingPrice> price_;
    int depthLevel_ = 0;
    Selector inventoryAndBagSelector_;
    engine::Ref<ui::Widget> root_;
    engine::ListenHandle popupClose_;
    std::vector<engine::ListenHandle> touches_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopScrollThingPriceSubItem::Settings);

}  // namespace tarnvale
