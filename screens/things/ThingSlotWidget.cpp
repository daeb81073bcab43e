/*
 * Turns presses and drags on a slot widget into description pop-ups and item moves. A press fills
 * the description panel through FillDescription, then places and shows it. A drag hides the panel,
 * hands the icon to DragAndDropControl and, when it ends, looks for the place underneath, applies
 * the drop rules to its owner and finishes with EndSteps. Changes to the contents go through
 * TryAdd, TryRemove, SwapSlotContent or ThingSale, and UpdateSlot(false) follows on the widgets
 * involved so that they redraw. The refresh methods only read the slot.
 */
#include "screens/things/ThingSlotWidget.h"

#include <cmath>
#include <optional>

#include "foundation/tools/Console.h"
#include "items/ThingsManager.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/ColorTweening.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/DragAndDropPlace.h"
#include "screens/things/ShopSellBar.h"
#include "screens/things/ThingSale.h"

namespace tarnvale {

namespace {

constexpr const char* kThingSlotWidgetClass = "ThingSlotWidget";

// Gives the first colour tween among the player's colour and alpha parameters, or null when there
// is none; both backlight methods then leave the glow alone.
ColorTweening* ThingSlotBacklightTint(TweensPlayer& player) {
    for (TweeningParameter* parameter : player[TweeningParameter::Type::Color | TweeningParameter::Type::Alpha]) {
        if (auto* tint = dynamic_cast<ColorTweening*>(parameter)) return tint;
    }
    return nullptr;
}

engine::Color ThingSlotWithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// Read only for the sale's log line; without a players manager the balance counts as 0.
int ThingSlotBalance(bool gold) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return 0;
    return gold ? players->Gold() : players->Rune();
}

}  // namespace

// ---- binding ----

void ThingSlotWidget::BindEvents(engine::GameObject& eventObject, Events events) {
    // The old subscriptions go first, so binding again does not make one press or drag run its
    // handler twice.
    for (engine::ListenHandle& handle : eventHandles_) Drop(handle);
    eventHandles_.clear();
    ui::EventListener& listener = ui::EventListener::Get(eventObject);
    if (events.pressAndRelease) {
        eventHandles_.push_back(
            Listen(listener.OnPress(), [this](engine::GameObject&, bool pressed) { ShowDescriptionTrigger(pressed); }));
    }
    if (events.click) {
        // A click has no release, so it is passed on as a press: one click opens the panel and the
        // next closes it.
        eventHandles_.push_back(
            Listen(listener.OnClick(), [this](engine::GameObject&) { ShowDescriptionTrigger(true); }));
    }
    if (events.drag) {
        eventHandles_.push_back(Listen(listener.OnDragStart(), [this](engine::GameObject&) { StartDrag(); }));
        eventHandles_.push_back(Listen(listener.OnDragEnd(), [this](engine::GameObject&) { EndDrag(); }));
    }
}

// ---- refresh ----

void ThingSlotWidget::InitBacklight() {
    TweensPlayer* backlight = slotSettings_.backlight.Get();
    if (backlight == nullptr) return;
    ColorTweening* tint = ThingSlotBacklightTint(*backlight);
    if (tint == nullptr) return;
    // An empty slot starts fully transparent; a held thing starts from its own BacklightColor().
    const engine::Color colour = IsExist() ? BacklightColor() : engine::Color(0, 0, 0, 0);
    if (ui::Widget* target = tint->Target()) target->SetColor(colour);
    tint->SetFrom(colour);
    tint->SetTo(ThingSlotWithAlpha(colour, kBacklightAlpha));
    backlight->ResetForForwardPlaying();
}

void ThingSlotWidget::RefreshBacklight(bool immediately) {
    TweensPlayer* backlight = slotSettings_.backlight.Get();
    if (backlight == nullptr) return;
    ColorTweening* tint = ThingSlotBacklightTint(*backlight);
    if (tint == nullptr) return;
    const ui::Widget* target = tint->Target();
    const engine::Color current = target != nullptr ? target->Color() : tint->From();
    tint->SetFrom(current);
    // The tween starts from the colour on screen, so a change does not jump. An emptied slot keeps
    // its hue and fades only the alpha to 0, while a filled one heads for the new thing's colour
    // at kBacklightAlpha.
    tint->SetTo(IsExist() ? ThingSlotWithAlpha(BacklightColor(), kBacklightAlpha) : ThingSlotWithAlpha(current, 0));
    if (immediately) {
        backlight->ResetForReversePlaying();
    } else {
        backlight->ResetForForwardPlaying();
        backlight->PlayForward();
    }
}

void ThingSlotWidget::RefreshCounterAndIcon(bool immediately, std::string_view emptyIcon, float emptyAlpha) {
    if (ui::Label* counter = slotSettings_.counter.Get()) {
        // An unbound slot has no capacity and counts as 0 without being asked for its count.
        const int count = Capacity() > 0 ? Count() : 0;
        // A single thing shows no number: counts 0 and 1 give an empty text, 2 gives "2".
        counter->SetText(count >= 2 ? std::to_string(count) : std::string());
        if (TweensPlayer* bar = slotSettings_.counterBar.Get()) {
            const bool shown = count >= 2;
            // The immediate branch puts the bar straight into the state the animated branch would
            // play towards, so shown pairs with the reverse reset and hidden with the forward one.
            if (immediately) {
                if (shown) {
                    bar->ResetForReversePlaying();
                } else {
                    bar->ResetForForwardPlaying();
                }
            } else if (shown) {
                bar->PlayForward();
            } else {
                bar->PlayReverse();
            }
        }
    }
    if (ui::Sprite* icon = slotSettings_.icon.Get()) {
        if (IsExist()) {
            icon->SetSpriteName(IconName());
            icon->SetAlpha(1);
        } else {
            icon->SetSpriteName(emptyIcon);
            icon->SetAlpha(emptyAlpha);
        }
    }
}

// ---- selection ----

void ThingSlotWidget::Select() {
    if (TweensPlayer* selector = slotSettings_.selector.Get()) selector->PlayForward();
    for (const engine::Ref<ui::Widget>& widget : slotSettings_.content) {
        // Each Select raises the content by another DEPTH_STEP, and depthLevel_ remembers how many
        // raises Deselect has to undo.
        if (widget) widget->SetDepth(widget->Depth() + DEPTH_STEP);
    }
    ++depthLevel_;
}

void ThingSlotWidget::Deselect() {
    if (TweensPlayer* selector = slotSettings_.selector.Get()) selector->PlayReverse();
    for (const engine::Ref<ui::Widget>& widget : slotSettings_.content) {
        // Takes back all raises at once: after two Selects the depth drops by 2 * 15 = 30. At
        // level 0 nothing is subtracted, so an extra Deselect does no harm to the depths.
        if (widget) widget->SetDepth(widget->Depth() - depthLevel_ * DEPTH_STEP);
    }
    depthLevel_ = 0;
}

void ThingSlotWidget::SetIsSelected(bool selected) {
    // Clearing first keeps the level at exactly 1 however often the widget is told it is selected.
    Deselect();
    if (selected) Select();
}

engine::Vector3 ThingSlotWidget::DescriptionPosition() {
    const engine::Transform* at = slotSettings_.descriptionPosition.Get();
    return at != nullptr ? at->Position() : CachedTransform().Position();
}

// ---- press ----

void ThingSlotWidget::ShowDescriptionTrigger(bool pressed) {
    ThingDescriptionControl* panel = slotSettings_.description.Get();
    if (panel == nullptr) return;
    if (!pressed) {
        if (ShowsCloseBarOnRelease()) panel->ShowCloseBar();
        return;
    }
    // The panel works as a toggle: a press while it is already open, even for another slot, only
    // closes it, as does a press on an empty slot.
    if (!IsExist() || panel->IsShow()) {
        panel->Hide();
        return;
    }
    // The panel must be filled before it is placed and shown; when filling fails it stays hidden.
    if (!FillDescription(*panel)) return;
    panel->MoveToImmediately(DescriptionPosition(), slotSettings_.descriptionPivot);
    panel->Show();
}

// ---- drag ----

void ThingSlotWidget::StartDrag() {
    // This hook can stop the drag before the panel or the drag control is touched.
    if (!BeforeDragBegins()) return;
    if (ThingDescriptionControl* panel = slotSettings_.description.Get()) panel->Hide();
    DragAndDropControl::BeginDrag(*this, IconName());
    AfterDragBegan();
}

void ThingSlotWidget::EndDrag() {
    if (ThingDescriptionControl* panel = slotSettings_.description.Get()) panel->Hide();
    DragAndDropControl::EndDrag(*this, true);
    // Stays false when nothing lies under the drop, so EndSteps still runs and takes its normal
    // path.
    bool sold = false;
    if (DragAndDropPlace* place =
            DragAndDropControl::GetBottomObject(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance)) {
        if (engine::GameObject* owner = place->Owner()) sold = DropOn(*owner);
    }
    EndSteps(sold);
}

bool ThingSlotWidget::DropOn(engine::GameObject& owner) {
    if (ThingSlotWidget* target = owner.GetComponent<ThingSlotWidget>();
        target != nullptr && target->Screen() == screen_) {
        // The id is taken before anything moves, since moving the last thing empties this slot.
        const std::string thingId = ThingId();
        switch (DropOnto(*target, thingId)) {
            case DropKind::Merge: Merge(*target, thingId); break;
            case DropKind::Swap: Swap(*target); break;
            case DropKind::None: break;
        }
        return false;
    }
    // A slot widget of another screen falls through to here too, and the drop does nothing unless
    // its owner also carries a sell bar.
    if (SellsOnTheSellBar() && owner.GetComponent<ShopSellBar>() != nullptr && IsExist()) return Sell(owner, ThingId());
    return false;
}

// Chooses the drop's outcome without changing either slot. An empty target, or one already holding
// the same thing, merges; a different thing leads to a swap. Between a bag and an inventory slot,
// whatever would end up in the inventory slot must fit it, while a thing going into the bag is not
// tested.
ThingSlotWidget::DropKind ThingSlotWidget::DropOnto(ThingSlotWidget& target, const std::string& thingId) {
    if (!IsExist()) return DropKind::None;
    const bool takesIt = target.IsEmpty() || target.Contains(thingId);
    if (target.IsBagWidget()) {
        if (IsBagWidget()) {
            if (&target == this) return DropKind::None;
            return takesIt ? DropKind::Merge : DropKind::Swap;
        }
        if (takesIt) return DropKind::Merge;
        // Equipping the bag's thing in exchange must be allowed for the hero.
        const bool mayEquip =
            target.ThingAvailableByLevel() && target.ThingValidByHeroClass() && SupportType(target.ThingType());
        return mayEquip ? DropKind::Swap : DropKind::None;
    }
    // Out of the bag the carried thing itself is tested, for merge and swap alike: slot type, hero
    // level and hero class.
    if (IsBagWidget()) {
        if (!target.SupportType(ThingType()) || !ThingAvailableByLevel() || !ThingValidByHeroClass())
            return DropKind::None;
        return takesIt ? DropKind::Merge : DropKind::Swap;
    }
    // Between two inventory slots only the slot type matters, because the thing is already carried
    // by the hero.
    if (&target == this || !target.SupportType(ThingType())) return DropKind::None;
    return takesIt ? DropKind::Merge : DropKind::Swap;
}

void ThingSlotWidget::Merge(ThingSlotWidget& target, const std::string& thingId) {
    if (!target.HaveFreeSpace()) return;
    // The panel asks for a number only if more than one could go. With 4 things here and room for
    // 3 it opens; with room for 1, or a single thing here, one unit moves at once.
    if (target.FreeSpaceCount() > 1 && Count() > 1) {
        // The player picks how many go.
        ThingDescriptionControl* panel = slotSettings_.description.Get();
        if (panel != nullptr && panel->UpdateForDrag(*this, target)) {
            panel->MoveToImmediately(target.DescriptionPosition(), target.DescriptionPivot());
            panel->Show();
        }
        return;
    }
    // Read before the move, because the slot may be empty by the time the sound plays.
    const InventoryType type = ThingType();
    if (target.TryAdd(thingId, 1) != 0) return;
    AudioManager::PlayInventorySound(type);
    target.UpdateSlot(false);
    // A thing that cannot leave here goes back out of the target, so none is doubled.
    if (TryRemove(thingId, 1) != 0) (void)target.TryRemove(thingId, 1);
    UpdateSlot(false);
    Console::Log(kThingSlotWidgetClass, "moved", thingId, "from", GetGameObject().Name(), "to",
                 target.GetGameObject().Name());
}

void ThingSlotWidget::Swap(ThingSlotWidget& target) {
    const std::string mine = ThingId();
    const std::string theirs = target.ThingId();
    if (!ThingsManager::SwapSlotContent(*this, target)) return;
    // Asked after the exchange, so the sound belongs to the thing that has just arrived in this
    // slot.
    AudioManager::PlayInventorySound(ThingType());
    target.UpdateSlot(false);
    UpdateSlot(false);
    Console::Log(kThingSlotWidgetClass, "swapped", mine, "of", GetGameObject().Name(), "with", theirs, "of",
                 target.GetGameObject().Name());
}

bool ThingSlotWidget::Sell(engine::GameObject& bar, const std::string& thingId) {
    // Kept from before the sale, as selling the last unit leaves no thing here to take the type
    // from.
    const InventoryType type = ThingType();
    const std::optional<ThingSale::Sold> sold = ThingSale::SellOne(*this);
    // A failed sale returns before the sell bar, the sound and the redraw, and EndDrag then ends
    // like an ordinary drop.
    if (!sold) return false;
    if (ShopSellBar* sellBar = bar.GetComponent<ShopSellBar>()) sellBar->ShowSellAmount(sold->amount, sold->priceType);
    AudioManager::PlayInventorySound(type);
    UpdateSlot(false);
    Console::Log(kThingSlotWidgetClass, "sold", thingId, "from", GetGameObject().Name(), "gold", ThingSlotBalance(true),
                 "rune", ThingSlotBalance(false));
    return true;
}

}  // namespace tarnvale
