/*
 * Shows a chest's rewards as floating views and hands each over when the player takes it. Init
 * gives a view its reward and callbacks, so it comes before any input. A currency view credits its
 * whole amount on a tap; a thing view moves its things into inventory or bag slots by tap or drag,
 * and may keep a remainder. What is left lives in reward_, which SetAmount rewrites, and
 * TryRelease then reports it to the owner. A view whose reward has run out is hidden and later
 * destroyed.
 */
#include "screens/shop/ShopChestRewardView.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "foundation/ui/UIManager.h"
#include "items/InventoryType.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TransformTweening.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/DragAndDropPlace.h"
#include "screens/things/ShopBagSlot.h"
#include "screens/things/ShopInventorySlot.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace {

// Both JSON directions read this table, so a new kind needs a row here to be written and read by
// name.
constexpr std::array<std::pair<ChestRewardType, const char*>, 4> kShopChestRewardViewKinds{
    {{ChestRewardType::Rune, "Rune"},
     {ChestRewardType::Thing, "Thing"},
     {ChestRewardType::None, "None"},
     {ChestRewardType::Gold, "Gold"}}};

}  // namespace

void to_json(nlohmann::json& j, const ChestRewardType& type) {
    for (const auto& [known, name] : kShopChestRewardViewKinds) {
        if (known == type) {
            j = name;
            return;
        }
    }
    // A kind without a row is written as its number; from_json accepts names only.
    j = static_cast<int>(type);
}

void from_json(const nlohmann::json& j, ChestRewardType& type) {
    if (j.is_string()) {
        for (const auto& [known, name] : kShopChestRewardViewKinds) {
            if (j.get_ref<const std::string&>() == name) {
                type = known;
                return;
            }
        }
    }
    // Reached by an unknown name and by any value that is not a string; type is not assigned in
    // either case.
    engine::ReportDataError("a chest reward view names no reward kind: " + j.dump());
}

TARNVALE_UI_SETTINGS(ShopChestRewardView::Settings, viewFor, levitationTween, title, icon, flyEffectId, flyEffectFrom,
                     flyEffectTo)
TARNVALE_UI_EXTENDED_SETTINGS(ShopChestThingRewardView::Settings, ShopChestRewardView::Settings, shop, description,
                              descriptionPivot, descriptionPosition, counterBar, counter, tryGetFailTween)
TARNVALE_REGISTER_COMPONENT(ShopChestGoldRewardView);
TARNVALE_REGISTER_COMPONENT(ShopChestRuneRewardView);
TARNVALE_REGISTER_COMPONENT(ShopChestThingRewardView);

// ---- every view ----

void ShopChestRewardView::OnCreate() { root_ = GetComponent<ui::Widget>(); }

void ShopChestRewardView::Show(bool /*immediately*/) {
    // Taps are accepted again, but the alpha is left alone: the fade to full alpha belongs to
    // MoveTo.
    if (ui::Widget* root = root_.Get()) root->SetColliderEnabled(true);
    TweensPlayer* levitation = baseSettings_.levitationTween.Get();
    if (levitation == nullptr) return;
    // The reset comes before the random start point, as it would otherwise put the tween back to
    // its beginning and bring the views into step.
    levitation->ResetForForwardPlaying();
    // Each view floats out of step with the others.
    levitation->SetTweenFactor(engine::Random::Range(0.0f, 0.75f));
    levitation->PlayForward();
}

void ShopChestRewardView::Hide(bool immediately) {
    PauseLevitation();
    if (ui::Widget* root = root_.Get()) {
        // The collider goes off at once, even when the view fades slowly, so a view on its way out
        // takes no more taps.
        root->SetColliderEnabled(false);
        if (immediately) {
            root->SetAlpha(0);
        } else {
            (void)ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 0.0f);
        }
    }
}

// Fades in and travels at the same time; the immediately flag changes nothing here.
void ShopChestRewardView::MoveTo(engine::Transform& to, bool /*immediately*/) {
    (void)ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 1.0f);
    (void)TransformTweening::Play(GetTransform(), kMoveSeconds, to);
}

bool ShopChestRewardView::TryRelease() {
    if (!release_ || !reward_) return false;
    // The owner gets a copy, and the result is read from that copy, so nothing the callback does
    // to reward_ can change the answer. True means that nothing is left; with no callback or no
    // reward the answer is false.
    const ChestReward reward = *reward_;
    release_(*this, reward);
    return reward.Amount() == 0;
}

bool ShopChestRewardView::IsShow() const {
    const ui::Widget* root = root_.Get();
    // Goes by alpha, so a view still fading out counts as shown until it reaches 0.
    return root != nullptr && root->Alpha() > 0;
}

void ShopChestRewardView::PauseLevitation() {
    if (TweensPlayer* levitation = baseSettings_.levitationTween.Get()) levitation->SetIsPaused(true);
}

void ShopChestRewardView::ResumeLevitation() {
    if (TweensPlayer* levitation = baseSettings_.levitationTween.Get()) levitation->SetIsPaused(false);
}

void ShopChestRewardView::SetAmount(int amount) {
    // The reward is rebuilt with the same type, thing and id and only a new amount. A negative
    // amount becomes 0, which the rest of the code reads as used up.
    if (reward_) *reward_ = ChestReward(reward_->Type(), reward_->ThingId(), std::max(0, amount), reward_->Id());
}

// ---- gold and runes ----

void ShopChestCurrencyRewardView::Init(const ChestReward& reward, RewardSelector /*selector*/, Release release) {
    release_ = std::move(release);
    reward_ = reward;
    // A reward of another kind still gets its title but no click listener, so tapping the view
    // does nothing.
    if (reward.Type() == kind_) {
        ui::EventListener& listener = ui::EventListener::Get(GetGameObject());
        Drop(click_);
        click_ = Listen(listener.OnClick(), [this](engine::GameObject&) { GetReward(); });
    }
    if (ui::Label* title = ViewSettings().title.Get())
        title->SetText("+" + TextFormat::GroupedNumberTrimmed(reward.Amount()));
}

void ShopChestCurrencyRewardView::GetReward() {
    // TryGetReward stands last because it does the crediting: it must not run for a reward of the
    // wrong kind.
    if (!reward_ || reward_->Type() != kind_ || !reward_->TryGetReward()) return;
    // Credited: the amount and the click go in the same step, so no second tap credits again.
    if (const PlayersManager* players = PlayersManager::ExistingInstance())
        Console::Log(kind_ == ChestRewardType::Gold ? "ShopChestGoldRewardView" : "ShopChestRuneRewardView", "took",
                     reward_->Amount(), kind_ == ChestRewardType::Gold ? "gold" : "runes", "; gold", players->Gold(),
                     "runes", players->Rune());
    // The log above prints the amount, so it has to come before this. TryRelease below then passes
    // the owner a reward of 0 and leaves it nothing to give out again.
    SetAmount(0);
    Drop(click_);
    PauseLevitation();
    PlayFlyEffect();
    (void)TryRelease();
    Hide(false);
}

void ShopChestCurrencyRewardView::PlayFlyEffect() {
    TweensPlayer* flight = nullptr;
    // On mobile no icon flies. The landing step then runs straight away, so the sound, the counter
    // and the removal still happen.
    if (!UIManager::IsMobile()) flight = FlyEffectsControl::GetFlyEffectById(ViewSettings().flyEffectId);
    if (flight == nullptr) {
        PlayEffectDone(nullptr);
        return;
    }
    LaunchFlight(*flight, ViewSettings().flyEffectFrom.Get(), ViewSettings().flyEffectTo.Get(),
                 [this](TweensPlayer* landed) { PlayEffectDone(landed); });
}

void ShopChestCurrencyRewardView::PlayEffectDone(TweensPlayer* effect) {
    DestroyFlight(effect);
    const bool gold = kind_ == ChestRewardType::Gold;
    AudioManager::PlayGUIsound(gold ? GuiSounds::Gold : GuiSounds::Rune);
    // The currency was credited at the tap, but the counter is refreshed here, so its number
    // changes as the icon arrives.
    CountersManager::UpdateCounters(gold ? CouterValueType::Gold : CouterValueType::Rune);
    engine::Destroy(&GetGameObject());
}

// ---- things ----

void ShopChestThingRewardView::Configure(const Settings& settings) {
    ConfigureView(settings);
    settings_ = settings;
}

void ShopChestThingRewardView::Init(const ChestReward& reward, RewardSelector selector, Release release) {
    reward_ = reward;
    selector_ = std::move(selector);
    release_ = std::move(release);
    // Only a thing reward listens to touches. The old handles are dropped first, so a second Init
    // does not double the handlers.
    if (IsThingReward()) {
        ui::EventListener& listener = ui::EventListener::Get(GetGameObject());
        Drop(press_);
        Drop(dragStart_);
        Drop(dragEnd_);
        press_ = Listen(listener.OnPress(), [this](engine::GameObject&, bool pressed) { TouchTrigger(pressed); });
        dragStart_ = Listen(listener.OnDragStart(), [this](engine::GameObject&) { StartDrag(); });
        dragEnd_ = Listen(listener.OnDragEnd(), [this](engine::GameObject&) { EndDrag(); });
    }
    if (ui::Label* title = settings_.title.Get()) title->SetText(reward.Title());
    if (ui::Sprite* icon = settings_.icon.Get()) icon->SetSpriteName(reward.IconName());
    UpdateSlot(false);
}

void ShopChestThingRewardView::UpdateSlot(bool /*immediately*/) {
    TweensPlayer* bar = settings_.counterBar.Get();
    // With no thing to count, the bar goes back to its start and the counter text is left alone.
    if (!IsThingReward()) {
        if (bar != nullptr) bar->ResetForForwardPlaying();
        return;
    }
    const int amount = reward_->Amount();
    // The number appears from two upwards: 3 shows "3" and opens the bar, while 1 shows an empty
    // text and closes it.
    if (ui::Label* counter = settings_.counter.Get()) counter->SetText(amount > 1 ? std::to_string(amount) : "");
    if (bar == nullptr) return;
    if (amount >= 2) {
        bar->PlayForward();
    } else {
        bar->PlayReverse();
    }
}

void ShopChestThingRewardView::SetShop(engine::Component* shop) { settings_.shop = shop; }

void ShopChestThingRewardView::SetDescription(ThingDescriptionControl* description) {
    settings_.description = description;
}

bool ShopChestThingRewardView::DescriptionVisible() const {
    ThingDescriptionControl* panel = settings_.description.Get();
    return panel != nullptr && panel->IsVisible();
}

// ---- touch, description and drag ----

void ShopChestThingRewardView::TouchTrigger(bool pressed) {
    if (pressed) {
        // Each press starts out as a tap and asks for the description after LONG_TOUCH_TIME.
        // StartDrag changes the mark to Drag, so the release that ends a drag does not also take
        // the reward.
        lastInput_ = Input::Tap;
        ShowDescription(LONG_TOUCH_TIME);
        return;
    }
    if (ThingDescriptionControl* panel = settings_.description.Get()) panel->ShowCloseBar();
    // A press held until the panel showed only shows the description.
    if (lastInput_ == Input::Tap && !DescriptionVisible()) TryGetreward();
}

void ShopChestThingRewardView::ShowDescription(float delay) {
    ThingDescriptionControl* panel = settings_.description.Get();
    if (panel == nullptr) return;
    panel->HideCloseBar();
    PauseLevitation();
    if (!panel->UpdateForSell(*this)) return;
    const engine::Transform* at = settings_.descriptionPosition.Get();
    // Without a configured position the panel opens at the view itself.
    panel->MoveToImmediately(at != nullptr ? at->Position() : GetTransform().Position(), settings_.descriptionPivot);
    if (delay > 0) {
        panel->Show(delay);
    } else {
        panel->Show();
    }
    // The view stays still while its description is open and floats on when the panel closes.
    // Dropping the old handle keeps this to one listener however often the panel is shown.
    Drop(descriptionClosed_);
    descriptionClosed_ = Listen(panel->OnClose, [this] { ResumeLevitationTween(); });
}

void ShopChestThingRewardView::ResumeLevitationTween() {
    Drop(descriptionClosed_);
    ResumeLevitation();
}

void ShopChestThingRewardView::StartDrag() {
    // An open description blocks dragging. The input mark then stays Tap, so the matching EndDrag
    // returns early too.
    if (DescriptionVisible()) return;
    lastInput_ = Input::Drag;
    if (!IsThingReward()) return;
    PauseLevitation();
    if (ThingDescriptionControl* panel = settings_.description.Get()) panel->Hide();
    DragAndDropControl::BeginDrag(*this, reward_->IconName());
    // The selector gets a pointer into reward_, valid only while this view keeps its reward;
    // EndDrag passes null to end the selection.
    if (selector_) selector_(&*reward_);
}

void ShopChestThingRewardView::EndDrag() {
    // Ignores the end of a drag that StartDrag turned down.
    if (lastInput_ != Input::Drag) return;
    if (ThingDescriptionControl* panel = settings_.description.Get()) panel->Hide();
    DragAndDropControl::EndDrag(*this, true);
    DragAndDropPlace* place =
        DragAndDropControl::GetBottomObject(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance);
    engine::GameObject* owner = place != nullptr ? place->Owner() : nullptr;
    // Dropped on nothing, the view just floats on; only a target that turns the thing down plays
    // the failure tween.
    if (!IsThingReward() || owner == nullptr) {
        ResumeLevitation();
    } else if (!DropOn(*owner)) {
        Refused();
    }
    // The drag and the selection end here whatever the drop came to, so a new branch above must
    // not return early.
    DragAndDropControl::Relese();
    if (selector_) selector_(nullptr);
}

bool ShopChestThingRewardView::DropOn(engine::GameObject& owner) {
    auto* bag = owner.GetComponent<ShopBagSlot>();
    auto* inventory = owner.GetComponent<ShopInventorySlot>();
    // False from here on means refused, and EndDrag plays the failure tween. True means the drop
    // was dealt with, even if nothing moved.
    ThingSlotWidget* slot = bag != nullptr ? static_cast<ThingSlotWidget*>(bag) : inventory;
    if (slot == nullptr) {
        // Not a slot: the view floats on.
        ResumeLevitation();
        return true;
    }
    const std::string id = reward_->ThingId();
    // A slot that holds a different thing refuses; an empty one or one with the same thing goes
    // on.
    if (IsEmpty() || (!slot->IsEmpty() && !slot->Contains(id))) return false;
    // Type, level and hero class matter only for an inventory slot; a bag slot skips these tests.
    if (inventory != nullptr && (!slot->SupportType(reward_->ThingType()) || !reward_->ThingAvailableByLevel() ||
                                 !reward_->ThingValidByHeroClass()))
        return false;
    // A full slot of the same thing moves nothing, yet does not count as a refusal.
    if (!slot->HaveFreeSpace()) return true;
    ThingDescriptionControl* panel = settings_.description.Get();
    // The choice needs two or more things and room for two or more. With 5 things and room for 1,
    // the code below moves a single one and leaves 4.
    if (slot->FreeSpaceCount() >= 2 && reward_->Amount() >= 2 && panel != nullptr) {
        // The player chooses how many to move.
        if (panel->UpdateForDrag(*this, *slot)) {
            panel->MoveToImmediately(slot->DescriptionPosition(), slot->DescriptionPivot());
            panel->Show();
        }
        return true;
    }
    // TryAdd returns how many did not fit. The thing leaves this view only after the slot has
    // accepted it, so a failed add loses nothing.
    if (slot->TryAdd(id, 1) == 0) {
        AudioManager::PlayInventorySound(reward_->ThingType());
        slot->UpdateSlot(false);
        (void)TryRemove(id, 1);
        UpdateSlot(false);
    }
    return true;
}

IThingSlotSource* ShopChestThingRewardView::Shop() const {
    engine::Component* shop = settings_.shop.Get();
    if (shop == nullptr) return nullptr;
    // The configured shop may be any component: it is tried first, then the other components on
    // its object, until one can list slots.
    if (auto* source = dynamic_cast<IThingSlotSource*>(shop)) return source;
    for (const auto& component : shop->GetGameObject().Components()) {
        if (auto* source = dynamic_cast<IThingSlotSource*>(component.get())) return source;
    }
    return nullptr;
}

void ShopChestThingRewardView::TryGetreward() {
    if (ThingDescriptionControl* panel = settings_.description.Get()) panel->Hide();
    if (!IsThingReward()) return;
    const InventoryType kind = reward_->ThingType();
    // The inventory is asked first and the bag is the fallback, so a thing the hero cannot use yet
    // goes to the bag.
    IThingSlot* destination = FindDestinationSlotAtInventory();
    // The kinds are tested as bits, so scrolls and bottles both count as consumables.
    const bool consumable = (static_cast<int>(kind) & (static_cast<int>(InventoryType::Scrolls) |
                                                       static_cast<int>(InventoryType::Bottles))) != 0;
    if (destination == nullptr) {
        destination = FindDestinationSlotAtBag();
    } else if (consumable && destination->IsEmpty()) {
        // A consumable fills a stack in the bag before it opens a new one in the inventory.
        if (IThingSlot* bag = FindDestinationSlotAtBag()) destination = bag;
    }
    // The slot is checked before TryGetReward, so the reward is not claimed when there is nowhere
    // to put it.
    if (destination == nullptr || !reward_->TryGetReward()) {
        Refused();
        return;
    }
    const int before = reward_->Amount();
    // What did not fit stays in the view. With 5 things and a bag stack with room for 3, TryAdd
    // returns 2: the log says 3 taken, and the view remains with 2.
    SetAmount(destination->TryAdd(reward_->ThingId(), before));
    Console::Log("ShopChestThingRewardView", "took", before - reward_->Amount(), "x", reward_->ThingId(),
                 "into a slot;", reward_->Amount(), "left");
    PlayFlyEffect(*destination);
    if (TryRelease()) {
        Hide(false);
    } else {
        UpdateSlot(false);
    }
}

void ShopChestThingRewardView::Refused() {
    ResumeLevitation();
    TweensPlayer* fail = settings_.tryGetFailTween.Get();
    // A factor strictly between 0 and 1 on an active tween means it is still running, so repeated
    // refusals let it finish. At 0 or 1 it starts over.
    if (fail == nullptr || (fail->IsActiveAndEnabled() && fail->TweenFactor() > 0 && fail->TweenFactor() < 1)) return;
    fail->ResetForForwardPlaying();
    fail->PlayForward();
}

IThingSlot* ShopChestThingRewardView::FindDestinationSlotAtInventory() const {
    IThingSlotSource* shop = Shop();
    if (shop == nullptr || !IsThingReward()) return nullptr;
    const PlayersManager* players = PlayersManager::ExistingInstance();
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (players == nullptr || things == nullptr) return nullptr;
    const std::string& id = reward_->ThingId();
    const HeroType hero = SelectHeroManager::SelectedHeroType();
    // A hero below the thing's minimum level, or of the wrong class, gets no inventory slot.
    if (players->GetHeroLevel(hero) < things->GetMinHeroLeveForThingById(id)) return nullptr;
    if (!things->IsValidHeroesForThing(id, hero)) return nullptr;
    const InventoryType kind = things->GetThingType(id);
    const int amount = reward_->Amount();
    const std::vector<IThingSlot*> slots = shop->InventorySlots();
    for (IThingSlot* slot : slots) {
        // A stack of the same thing is preferred, but only if the whole amount fits: capacity 10
        // with 6 inside has room for 4, so 5 things pass it by. Empty slots are looked at in a
        // second round.
        if (slot->SupportType(kind) && slot->Contains(id) && slot->Capacity() - slot->Count() >= amount) return slot;
    }
    for (IThingSlot* slot : slots) {
        if (slot->SupportType(kind) && slot->IsEmpty() && slot->Capacity() >= amount) return slot;
    }
    return nullptr;
}

IThingSlot* ShopChestThingRewardView::FindDestinationSlotAtBag() const {
    IThingSlotSource* shop = Shop();
    if (shop == nullptr || !IsThingReward()) return nullptr;
    for (IThingSlot* slot : shop->BagSlots()) {
        // A single round in bag order: the first slot that is empty or holds this thing with room
        // wins. The room is not compared with the amount, so a remainder can be left over.
        if ((slot->Contains(reward_->ThingId()) && slot->HaveFreeSpace()) || slot->IsEmpty()) return slot;
    }
    return nullptr;
}

void ShopChestThingRewardView::PlayFlyEffect(IThingSlot& destination) {
    TweensPlayer* flight = nullptr;
    if (!UIManager::IsMobile()) flight = FlyEffectsControl::GetFlyEffectById(settings_.flyEffectId);
    const InventoryType kind = IsThingReward() ? reward_->ThingType() : InventoryType{};
    ui::Sprite* icon = settings_.icon.Get();
    ui::Sprite* target = destination.Icon();
    // If the effect or either icon is missing, the steps of a landing run at once, so the slot is
    // still refreshed.
    if (flight == nullptr || icon == nullptr || target == nullptr) {
        PlayEffectDone(nullptr);
        AudioManager::PlayInventorySound(kind);
        destination.UpdateSlot(false);
        return;
    }
    if (ui::Sprite* sprite = flight->GetGameObject().GetComponentInChildren<ui::Sprite>()) {
        // The flying sprite takes over this icon's picture and size, so the thing itself seems to
        // move.
        sprite->SetSpriteName(icon->SpriteName());
        sprite->SetAlpha(1);
        sprite->SetDimensions(icon->Width(), icon->Height());
    }
    // The slot widget may go with a rebuild before the icon lands: refresh it only while it lives.
    engine::Ref<engine::Component> landing(dynamic_cast<engine::Component*>(&destination));
    // The kind was read before the launch and travels with the callback, so the landing sound does
    // not depend on what reward_ holds by then.
    LaunchFlight(*flight, &icon->GetTransform(), &target->GetTransform(), [this, landing, kind](TweensPlayer* landed) {
        PlayEffectDone(landed);
        AudioManager::PlayInventorySound(kind);
        if (auto* slot = dynamic_cast<IThingSlot*>(landing.Get())) slot->UpdateSlot(false);
    });
}

void ShopChestThingRewardView::PlayEffectDone(TweensPlayer* effect) {
    DestroyFlight(effect);
    // With things left over the view stays for another take; it goes only when the reward is used
    // up.
    if (!reward_ || reward_->Amount() == 0) engine::Destroy(&GetGameObject());
}

int ShopChestThingRewardView::TryRemove(std::string_view id, int count) {
    // The result is how many of count could not be taken, so another thing's id returns count
    // unchanged.
    if (!IsThingReward() || reward_->ThingId() != id) return count;
    const int amount = reward_->Amount();
    // Removing 5 from 3 returns 2 and leaves 0, as SetAmount raises the -2 to 0. Removing 1 from 3
    // returns 0 and leaves 2.
    const int rest = std::max(0, count - amount);
    SetAmount(amount - count);
    if (TryRelease()) {
        Hide(false);
        // No icon flies on this path, so no landing will destroy the view, and a routine does it
        // instead.
        StartRoutine(DestroyLater());
    } else {
        UpdateSlot(false);
    }
    return rest;
}

engine::Routine ShopChestThingRewardView::DestroyLater() {
    // Hide(false) only starts the fade, so the object is kept for a while before it is destroyed.
    co_await engine::WaitRealSeconds{kRemovedViewLifetime};
    engine::Destroy(&GetGameObject());
}

bool ShopChestThingRewardView::TryRelease() {
    const bool gone = ShopChestRewardView::TryRelease();
    if (gone) {
        // Once the reward is gone, a description that closes later must not set the view floating
        // again.
        Drop(descriptionClosed_);
        PauseLevitation();
    }
    return gone;
}

// This and the other slot queries check IsThingReward before they read reward_, so a view without
// a thing answers as an empty slot.
std::string ShopChestThingRewardView::ThingId() const { return IsThingReward() ? reward_->ThingId() : std::string(); }

InventoryType ShopChestThingRewardView::ThingType() const {
    return IsThingReward() ? reward_->ThingType() : InventoryType{};
}

ui::Sprite* ShopChestThingRewardView::Icon() const { return settings_.icon.Get(); }

// A thing reward with amount 0 counts as empty, although ThingId and Contains still answer with
// its id.
bool ShopChestThingRewardView::IsEmpty() const { return !IsThingReward() || reward_->Amount() == 0; }

int ShopChestThingRewardView::Count() const { return IsThingReward() ? reward_->Amount() : 0; }

bool ShopChestThingRewardView::Contains(std::string_view id) const {
    return IsThingReward() && reward_->ThingId() == id;
}

}  // namespace tarnvale
