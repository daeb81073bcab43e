/*
 * Runs the shop screen by keeping its slot widgets, tabs, counters and hero stats in step with the
 * inventory, bag and player data held by the managers. Creation hooks the buttons and registers
 * the counters; start hands the tabs their selector, builds the bag rows and subscribes to hero,
 * player and bag changes; an opening then binds widgets to model slots and refreshes the stats. A
 * pick comes back through the selector to mark slots, and a bag change comes back through
 * CheckEmptySlots, which may add or drop a row. The lists bagSlots_ and shopScrollBagItemRows_
 * describe the same rows and have to change together.
 */
#include "screens/shop/ShopPanelControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "items/Inventory.h"
#include "items/ThingsManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/heroes/HeroRenderControl.h"
#include "screens/shop/ShopCounter.h"
#include "screens/shop/ShopScrollBagItem.h"
#include "screens/shop/ShopScrollThingPriceSubItem.h"
#include "screens/shop/ShopTab.h"
#include "screens/shop/ShopTabButton.h"
#include "screens/shop/ShopThingsTab.h"
#include "screens/store/FastExchangeControl.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/ShopBagSlot.h"
#include "screens/things/ShopInventorySlot.h"
#include "screens/things/ShopSellBar.h"
#include "screens/things/ThingDescriptionControl.h"
#include "units/CharacterClass.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ShopPanelControl::Settings, HeroStatsSettings, backBtn, thingDescription, exchangeDialog,
                              inventorySlots, shadowFilter, renderControl, goldCounter, runeCounter, sellBar,
                              tabsButtons, bagSlotTemplate, bagSlotsGrig, minBagRows)
TARNVALE_REGISTER_COMPONENT(ShopPanelControl);

namespace {

void ShopPanelSetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    HeroStatsView::SetText(label, text);
}

void ShopPanelSetProgress(const engine::Ref<ui::ProgressBar>& bar, float value) { HeroStatsView::SetBar(bar, value); }

std::string ShopPanelWhole(float value) { return HeroStatsView::Whole(value); }

}  // namespace

void ShopPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void ShopPanelControl::OnCreate() {
    // The owner hides the screen: back only asks it to.
    if (ui::Button* back = settings_.backBtn.Get()) {
        Listen(back->OnClick(), [this] {
            AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
            Console::Log("ShopPanelControl", "back");
            (void)OnHidePanel.Raise();
        });
    }
    // Tab buttons announce their type on one shared event, so a single subscription covers them
    // all, and a click takes the same ShowTab route as an opening.
    Listen(ShopTabButton::OnTabClicked, [this](ShopType type) { ShowTab(type); });
    // The counters' currencies are the screen's to say: its gold counter counts gold.
    if (ShopCounter* gold = settings_.goldCounter.Get()) gold->SetType(ShopCounter::CounterType::Gold);
    if (ShopCounter* rune = settings_.runeCounter.Get()) rune->SetType(ShopCounter::CounterType::Rune);
    Init();
}

// Registers the screen for both currencies; the registry then drives it through the
// ICounterControl methods until Relese undoes both registrations.
void ShopPanelControl::Init() {
    CountersManager::RegistrationCounter(CouterValueType::Gold, this);
    CountersManager::RegistrationCounter(CouterValueType::Rune, this);
    if (ThingDescriptionControl* description = settings_.thingDescription.Get()) description->InitSlotSource(this);
}

// The selector keeps a Ref and resolves it at each call, doing nothing when that yields null. Tabs
// and bag slots can thus hold it longer than a captured bare pointer would allow.
ShopTab::Selector ShopPanelControl::MakeSelector() {
    const engine::Ref<ShopPanelControl> self(this);
    return [self](const std::optional<std::string>& thingId) {
        if (ShopPanelControl* shop = self.Get()) shop->SelectInInventoryAndBag(thingId);
    };
}

void ShopPanelControl::OnStart() {
    PanelControl::OnStart();
    for (const engine::Ref<ShopTabButton>& button : settings_.tabsButtons) {
        if (button && button->Tab() != nullptr) button->Tab()->Init(MakeSelector());
    }
    Listen(SelectHeroManager::OnSelectHero, [this](SelectHeroManager::HeroInfoContainer&) { UpdateRecommendTab(); });
    Listen(PlayersManager::OnCurrentPlayerChanged, [this] { UpdateRecommendTab(); });
    // This is the only place the bag event is hooked up, so the things manager has to exist before
    // the screen starts for the rows to follow the bag.
    if (ThingsManager* things = ThingsManager::ExistingInstance())
        Listen(things->OnBagChanged, [this] { CheckEmptySlots(); });
    Listen(ShopScrollThingPriceSubItem::OnColliderUpdate, [this](bool on) { TurnShopBagItemsCollider(on); });
    Listen(ShopInventorySlot::OnColliderUpdate, [this](bool on) { TurnShopBagItemsCollider(on); });
    // Rows come first, because UpdateSlots walks bagSlots_, which stays empty until they are made.
    // Binding the widgets to model slots is left to UpdateInventory.
    InitShopBugSlots();
    UpdateSlots(true);
}

void ShopPanelControl::OnDestroy() {
    OnShow.Clear();
    Relese();
}

void ShopPanelControl::Relese() {
    // Both registrations go before the manual mode is set; the other way round, the balance
    // subscriptions made by unregistering would stay alive.
    CountersManager::UnregistrationCounter(CouterValueType::Gold, this);
    CountersManager::UnregistrationCounter(CouterValueType::Rune, this);
    // The registry put the screen back on the balance events: it goes quiet.
    SetManualUpdateMode();
}

void ShopPanelControl::Show(ShopType shopType) {
    (void)OnShow.Raise();
    // Dropping the old handle first keeps a second Show without a Hide between them from leaving
    // two subscriptions, which would refresh the stats twice for one change.
    Drop(inventoryChanged_);
    if (ThingsManager* things = ThingsManager::ExistingInstance())
        inventoryChanged_ = Listen(things->Inventory().OnInventoryChanged, [this](Inventory&) { InventoryChanged(); });
    ShowTab(shopType);
    if (ShopCounter* gold = settings_.goldCounter.Get()) gold->UpdateCounter(-1);
    if (ShopCounter* rune = settings_.runeCounter.Get()) rune->UpdateCounter(-1);
    if (HeroRenderControl* render = settings_.renderControl.Get()) render->On();
    UpdateCharacteristics();
    UpdateHeroInfo();
    UpdateInventory(true);
    HidePopups();
    for (const engine::Ref<ShopInventorySlot>& slot : settings_.inventorySlots) {
        if (slot) slot->SetIsAvailable(true);
    }
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (slot) slot->SetIsAvailable(true);
    }
    // The base panel is shown last, once the tab, stats and slots have their contents.
    PanelControl::Show();
}

// The description is told to hide whatever its state, but the exchange is cancelled only while it
// is showing, so a closed dialog gets no stray cancel.
void ShopPanelControl::HidePopups() {
    if (ThingDescriptionControl* description = settings_.thingDescription.Get()) description->Hide();
    if (FastExchangeControl* exchange = settings_.exchangeDialog.Get(); exchange != nullptr && exchange->IsShow())
        exchange->ManualCancel();
}

// Changing the tab closes the popups, so a description or exchange does not outlive the tab it was
// opened from. The type is not compared with the current one: asking for the same tab again closes
// them too and repeats Show on its button.
void ShopPanelControl::ShowTab(ShopType shopType) {
    // The menu keeps the type it opened the shop with; this is the screen's own.
    currentType_ = shopType;
    Console::Log("ShopPanelControl", "shows the tab", ToString(shopType));
    HidePopups();
    for (const engine::Ref<ShopTabButton>& button : settings_.tabsButtons) {
        if (!button) continue;
        if (button->Type() == shopType) {
            button->Show();
        } else {
            button->Hide();
        }
    }
}

void ShopPanelControl::Hide() {
    // With the subscription gone first, an inventory change set off by the steps below no longer
    // refreshes the stats of a closing screen.
    Drop(inventoryChanged_);
    HidePopups();
    DragAndDropControl::Relese();
    if (TweensPlayer* shadow = settings_.shadowFilter.Get()) {
        shadow->PlayReverse();
        // The collider is switched off along with the fade: left on, the shadow would go on
        // catching touches after it had faded out.
        if (ui::Widget* hit = shadow->GetComponent<ui::Widget>()) hit->SetColliderEnabled(false);
    }
    for (const engine::Ref<ShopInventorySlot>& slot : settings_.inventorySlots) {
        if (!slot) continue;
        slot->Deselect();
        // Show turns availability back on for the same widgets, so the two loops here and the two
        // there have to stay paired.
        slot->SetIsAvailable(false);
    }
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (!slot) continue;
        slot->Deselect();
        slot->SetIsAvailable(false);
    }
    ShowSellBar(false);
    PanelControl::Hide();
}

// ---- slot widgets ----

void ShopPanelControl::UpdateInventory(bool immediately) {
    // Both Init passes run before the redraw, so that UpdateSlot works from the index just bound.
    // This matters after a row was added, when the new widgets have no index yet.
    InitInventorySlots();
    InitBagSlots();
    UpdateSlots(immediately);
    // From here on GetEmptyInventorySlots trusts the widgets; before the first binding it reports
    // none as empty.
    slotsBound_ = true;
}

void ShopPanelControl::InitInventorySlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    const std::vector<InventorySlot>& model = things->Inventory().Slots();
    std::vector<bool> taken(model.size(), false);
    const engine::Ref<ShopPanelControl> self(this);
    const auto sellSelector = [self](bool shown) {
        if (ShopPanelControl* shop = self.Get()) shop->ShowSellBar(shown);
    };
    // Each widget takes the first model slot left whose mask shares a kind with its own.
    for (const engine::Ref<ShopInventorySlot>& widget : settings_.inventorySlots) {
        if (!widget) continue;
        // Masks are bit sets, and a model slot is handed out once. With model masks 1, 2, 2 and
        // widget masks 2, 2, 1 the indexes come out as 1, 2, 0; a further widget of mask 2 finds
        // nothing left and is initialised with -1. Since the first match wins, a widget with a
        // broad mask can take a slot that a later, narrower one needs, so the order of the widgets
        // in the settings matters.
        int index = -1;
        for (std::size_t i = 0; i < model.size() && index < 0; ++i) {
            if (!taken[i] && (model[i].TypeMask() & widget->TypeMask()) != 0) index = static_cast<int>(i);
        }
        if (index >= 0) taken[static_cast<std::size_t>(index)] = true;
        widget->Init(index, sellSelector);
    }
}

void ShopPanelControl::InitBagSlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    const engine::Ref<ShopPanelControl> self(this);
    const auto sellSelector = [self](bool shown) {
        if (ShopPanelControl* shop = self.Get()) shop->ShowSellBar(shown);
    };
    // Widgets and model slots can differ in number, for instance when a row is made before the bag
    // has grown, so the shorter count limits the loop. With 12 widgets and 8 slots, widgets 0 to 7
    // are bound and the last four are left as they are.
    const int count = std::min(static_cast<int>(bagSlots_.size()), things->Bag().SlotCount());
    for (int i = 0; i < count; ++i) {
        if (ShopBagSlot* widget = bagSlots_[static_cast<std::size_t>(i)].Get())
            widget->Init(i, MakeSelector(), sellSelector);
    }
}

void ShopPanelControl::UpdateSlots(bool immediately) {
    for (const engine::Ref<ShopInventorySlot>& slot : settings_.inventorySlots) {
        if (slot) slot->UpdateSlot(immediately);
    }
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (slot) slot->UpdateSlot(immediately);
    }
}

// Absent widgets are skipped, so a position in the result need not match the position in the
// settings.
std::vector<IThingSlot*> ShopPanelControl::InventorySlots() const {
    std::vector<IThingSlot*> slots;
    for (const engine::Ref<ShopInventorySlot>& slot : settings_.inventorySlots) {
        if (ShopInventorySlot* widget = slot.Get()) slots.push_back(widget);
    }
    return slots;
}

std::vector<IThingSlot*> ShopPanelControl::BagSlots() const {
    std::vector<IThingSlot*> slots;
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (ShopBagSlot* widget = slot.Get()) slots.push_back(widget);
    }
    return slots;
}

std::vector<ShopBagSlot*> ShopPanelControl::BagSlotWidgets() const {
    std::vector<ShopBagSlot*> slots;
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (ShopBagSlot* widget = slot.Get()) slots.push_back(widget);
    }
    return slots;
}

// ---- bag rows ----

void ShopPanelControl::InitShopBugSlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    // The first row tells how many widgets a row holds.
    ShopScrollBagItem* first = CreateShopBagItem();
    if (first == nullptr) return;
    const int perRow = static_cast<int>(first->ShopBagSlots().size());
    if (perRow == 0)
        Console::Error("ShopPanelControl", "InitShopBugSlots()", "the bag row template holds no slot widget");
    // The trial row counts as the first: 12 slots at 4 per row make 3 rows, so the loop starts at
    // 1 and adds two more. A row without widgets skips the division and gives 0 rows, as does a
    // bag smaller than one row, and then the trial row is removed again.
    const int rows = perRow > 0 ? things->BagSlotCount() / perRow : 0;
    if (rows == 0) RemoveLastRow(true);
    for (int i = 1; i < rows; ++i) (void)CreateShopBagItem();
    // The colliders start switched off; the rows, price items and inventory slots turn them on and
    // off later through their callbacks and events.
    TurnShopBagItemsCollider(false);
}

void ShopPanelControl::RemoveLastRow(bool now) {
    if (shopScrollBagItemRows_.empty()) return;
    ShopScrollBagItem* last = shopScrollBagItemRows_.back().Get();
    // The entry leaves the list even if its row is already gone, so a dead reference cannot stay
    // at the end.
    shopScrollBagItemRows_.pop_back();
    if (last == nullptr) return;
    // The widgets are collected while the row still exists, since the row is what names them.
    const std::vector<ShopBagSlot*> widgets = last->ShopBagSlots();
    // References that have become null are swept out as well, along with the widgets of this row.
    std::erase_if(bagSlots_, [&widgets](const engine::Ref<ShopBagSlot>& slot) {
        return !slot || std::find(widgets.begin(), widgets.end(), slot.Get()) != widgets.end();
    });
    if (now) {
        engine::DestroyNow(&last->GetGameObject());
    } else {
        // CheckEmptySlots takes this path while it handles the bag's change event, so callers
        // further up that still use the row find it there until the frame ends.
        engine::Destroy(&last->GetGameObject());
    }
}

ShopScrollBagItem* ShopPanelControl::CreateShopBagItem() {
    ui::Grid* grid = settings_.bagSlotsGrig.Get();
    // A screen without a grid or a template path just has no bag rows and logs nothing; a path
    // that is set but does not load is reported below.
    if (grid == nullptr || settings_.bagSlotTemplate.path.empty()) return nullptr;
    const std::shared_ptr<const engine::Template> row = settings_.bagSlotTemplate.Load();
    if (!row) {
        Console::Error("ShopPanelControl", "CreateShopBagItem()", "no bag row template at",
                       engine::AsciiText::Printable(settings_.bagSlotTemplate.path));
        return nullptr;
    }
    engine::GameObject& made =
        engine::Instantiate(*row, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0), &grid->GetTransform());
    ShopScrollBagItem* item = made.GetComponent<ShopScrollBagItem>();
    if (item == nullptr) {
        Console::Error("ShopPanelControl", "CreateShopBagItem()", "the bag row template has no ShopScrollBagItem");
        // The instance already hangs under the grid, so it is removed at once rather than left as
        // a stray child for the next layout.
        engine::DestroyNow(&made);
        return nullptr;
    }
    const engine::Ref<ShopPanelControl> self(this);
    item->Init([self](bool on) {
        if (ShopPanelControl* shop = self.Get()) shop->TurnShopBagItemsCollider(on);
    });
    grid->Reposition();
    shopScrollBagItemRows_.emplace_back(item);
    // A row template cannot name the screen's popup: the screen hands it over.
    for (ShopBagSlot* slot : item->ShopBagSlots()) {
        slot->InitDecriptionPanel(settings_.thingDescription.Get());
        // InitBagSlots uses the position in bagSlots_ as the bag index, so the order of appending
        // decides which bag slot a widget shows.
        bagSlots_.emplace_back(slot);
    }
    return item;
}

void ShopPanelControl::CheckEmptySlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    // The widgets are rebound and redrawn first because the emptiness checks below ask them and
    // not the bag.
    UpdateInventory(true);
    bool anyEmpty = false;
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) anyEmpty = anyEmpty || (slot && slot->IsEmpty());
    if (!anyEmpty) {
        // The row is made before the bag grows, because its widget count tells how many slots to
        // ask for: with 4 widgets per row, a full bag of 12 asks for 4 more. The second
        // UpdateInventory then binds the new widgets. If no row can be made, the bag is left at
        // its size.
        ShopScrollBagItem* row = CreateShopBagItem();
        if (row == nullptr) return;
        things->AddBugSlots(static_cast<int>(row->ShopBagSlots().size()));
        UpdateInventory(true);
        return;
    }
    // At most one row goes per call, and only a wholly empty last one above the minimum: with
    // minBagRows at 2, an empty third row is dropped while an empty second one stays.
    if (static_cast<int>(shopScrollBagItemRows_.size()) <= settings_.minBagRows) return;
    ShopScrollBagItem* last = shopScrollBagItemRows_.back().Get();
    if (last == nullptr || !last->IsEmpty()) return;
    // The count is read while the row is still whole; RemoveLastRow then takes its widgets out of
    // the lists.
    things->RemoveBugSlots(static_cast<int>(last->ShopBagSlots().size()));
    RemoveLastRow(false);
}

void ShopPanelControl::TurnShopBagItemsCollider(bool value) {
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (slot) slot->SetTurnCollider(value);
    }
}

void ShopPanelControl::ShowSellBar(bool isShow) {
    ShopSellBar* bar = settings_.sellBar.Get();
    if (bar == nullptr) return;
    if (isShow) {
        bar->Show();
    } else {
        bar->ForceHide();
    }
}

// ---- selection marks ----

void ShopPanelControl::SelectInInventoryAndBag(const std::optional<std::string>& thingId) {
    const bool present = thingId.has_value() && !thingId->empty();
    ThingsManager* things = ThingsManager::ExistingInstance();
    // Two conditions are kept apart: present marks the bag slots, while usable also needs the
    // selected hero to have the level and be allowed the thing. A thing of minimum level 5 picked
    // for a level 3 hero marks the bag slots but no inventory slot.
    bool usable = present && things != nullptr;
    if (usable) {
        const HeroType hero = SelectHeroManager::SelectedHeroType();
        const PlayersManager* players = PlayersManager::ExistingInstance();
        // Without a players manager the level counts as 0, so a thing that asks for a higher level
        // is not usable.
        const int level = players != nullptr ? players->GetHeroLevel(hero) : 0;
        usable = level >= things->GetMinHeroLeveForThingById(*thingId) && things->IsValidHeroesForThing(*thingId, hero);
    }
    // The type means something only while usable is true; otherwise it holds a default that the
    // check in the loop does not reach.
    const InventoryType type = usable ? things->GetThingType(*thingId) : InventoryType{};
    for (const engine::Ref<ShopInventorySlot>& slot : settings_.inventorySlots) {
        if (!slot) continue;
        // Every slot is cleared before it may be marked, so marks from an earlier pick do not
        // linger when the new thing fits other slots.
        slot->Deselect();
        if (usable && slot->SupportType(type)) slot->Select();
    }
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (!slot) continue;
        slot->Deselect();
        if (present) slot->Select();
    }
    if (TweensPlayer* shadow = settings_.shadowFilter.Get()) {
        if (present) {
            shadow->PlayForward();
        } else {
            shadow->PlayReverse();
        }
        if (ui::Widget* hit = shadow->GetComponent<ui::Widget>()) hit->SetColliderEnabled(present);
    }
}

// ---- stats ----

void ShopPanelControl::InventoryChanged() {
    UpdateCharacteristics();
    UpdateHeroInfo();
    // What the player just put on, and what it made of the hero.
    if (ThingsManager* things = ThingsManager::ExistingInstance()) {
        Inventory& inventory = things->Inventory();
        std::string carried;
        for (const std::string& id : inventory.AllThingsIds()) carried += (carried.empty() ? "" : ",") + id;
        Console::Log("ShopPanelControl", "the hero carries", carried.empty() ? std::string("nothing") : carried,
                     "damage", ShopPanelWhole(inventory.Damage() + inventory.AdditionalDamage()));
    }
}

void ShopPanelControl::UpdateCharacteristics() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    Inventory& inventory = things->Inventory();
    // The braced values are matched by position, so their order has to follow the one
    // ShowCharacteristics expects. Damage is the sum of the base and additional parts, the same
    // figure InventoryChanged logs.
    HeroStatsView::ShowCharacteristics(
        settings_,
        {ShopPanelWhole(inventory.Agility()), ShopPanelWhole(inventory.Strength()),
         ShopPanelWhole(inventory.Intelligence()), ShopPanelWhole(inventory.Damage() + inventory.AdditionalDamage()),
         TextFormat::FloatText(inventory.PhysicsResist()), TextFormat::FloatText(inventory.MagicResist())});
}

void ShopPanelControl::UpdateHeroInfo() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (things == nullptr || players == nullptr) return;
    const HeroType hero = SelectHeroManager::SelectedHeroType();
    const int level = players->GetHeroLevel(hero);
    HeroStatsView::ShowTitle(settings_, level);
    const int experience = players->GetHeroExperience(hero);
    const int toNext = players->GetHeroExperienceToNextHeroLevel(hero, level);
    // With 150 points gathered of 600 the label reads 150/600 and the bar below stands at 0.25.
    ShopPanelSetText(settings_.expValueLbl, std::to_string(experience) + "/" + std::to_string(toNext));
    // A last level with nothing to go shows a full bar rather than a division by zero.
    ShopPanelSetProgress(settings_.expPrg,
                         toNext > 0 ? static_cast<float>(experience) / static_cast<float>(toNext) : 1.0f);
    Inventory& inventory = things->Inventory();
    SelectHeroManager* select = SelectHeroManager::ExistingInstance();
    CharacterClass* parameters = select != nullptr ? select->SelectedHeroParameters() : nullptr;
    // Without parameters for the selected hero the bases are 0, so health and mana are still
    // worked out from the inventory instead of keeping the previous hero's figures.
    const float baseStrength = parameters != nullptr ? parameters->Strength() : 0.0f;
    const float baseIntelligence = parameters != nullptr ? parameters->Intelligence() : 0.0f;
    // Health is the flat maximum plus strength times its coefficient: 100 with strength 20 and
    // coefficient 10 gives 300. Mana follows the same pattern with intelligence.
    const float health = static_cast<float>(inventory.MaxHealth()) +
                         inventory.GetStrength(baseStrength) * static_cast<float>(inventory.HealthCoef());
    const float mana = static_cast<float>(inventory.MaxMana()) +
                       inventory.GetIntelligence(baseIntelligence) * static_cast<float>(inventory.ManaCoef());
    ShopPanelSetText(settings_.healthValueLbl, TextFormat::FloatText(health));
    // The shop shows maximum values and no current ones, so this bar and the mana bar are set
    // full.
    ShopPanelSetProgress(settings_.hpPrg, 1.0f);
    ShopPanelSetText(settings_.manaValueLbl, TextFormat::FloatText(mana));
    ShopPanelSetProgress(settings_.manaPrg, 1.0f);
}

// ---- counters ----

void ShopPanelControl::UpdateManual(CouterValueType valueType) {
    switch (valueType) {
        case CouterValueType::Gold:
            if (ShopCounter* gold = settings_.goldCounter.Get()) gold->UpdateCounter(-1);
            break;
        case CouterValueType::Rune:
            if (ShopCounter* rune = settings_.runeCounter.Get()) rune->UpdateCounter(-1);
            break;
    }
}

// Manual mode is simply the absence of the two balance subscriptions; the counters can still be
// refreshed through UpdateManual.
void ShopPanelControl::SetManualUpdateMode() {
    Drop(goldChanged_);
    Drop(runeChanged_);
}

void ShopPanelControl::SetAutomaticalUpdateMode() {
    // Dropping first means a repeated call ends with one subscription per currency; otherwise the
    // new handles would overwrite the old ones and leave those subscriptions with no handle to
    // drop.
    SetManualUpdateMode();
    ListenToCurrency();
}

void ShopPanelControl::ListenToCurrency() {
    goldChanged_ =
        Listen(PlayersManager::OnGoldCountChanged, [this](int current, int change) { UpdateGold(current, change); });
    runeChanged_ =
        Listen(PlayersManager::OnRuneCountChanged, [this](int current, int change) { UpdateRune(current, change); });
}

void ShopPanelControl::UpdateGold(int current, int /*change*/) {
    if (ShopCounter* gold = settings_.goldCounter.Get()) gold->UpdateCounter(current);
}

void ShopPanelControl::UpdateRune(int current, int /*change*/) {
    if (ShopCounter* rune = settings_.runeCounter.Get()) rune->UpdateCounter(current);
}

// ---- the thing manager's questions ----

std::vector<ShopInventorySlot*> ShopPanelControl::GetEmptyInventorySlots() const {
    std::vector<ShopInventorySlot*> empty;
    if (!slotsBound_) return empty;
    for (const engine::Ref<ShopInventorySlot>& slot : settings_.inventorySlots) {
        ShopInventorySlot* widget = slot.Get();
        if (widget == nullptr || !widget->IsEmpty()) continue;
        // One shared bit is enough to leave a widget out, even if its mask takes other kinds as
        // well.
        if ((widget->TypeMask() & static_cast<std::int32_t>(InventoryType::Scrolls)) != 0) continue;
        empty.push_back(widget);
    }
    return empty;
}

// This is also true before the slots are first bound, because the list then comes back empty.
bool ShopPanelControl::IsInventoryFull() { return GetEmptyInventorySlots().empty(); }

InventoryType ShopPanelControl::GetRandomEmptyInventorySlot() {
    const std::vector<ShopInventorySlot*> empty = GetEmptyInventorySlots();
    // Scrolls can stand for "none" without ambiguity, since widgets whose mask includes it are
    // kept out of the list.
    if (empty.empty()) return InventoryType::Scrolls;
    // The pick relies on Range leaving out its upper bound: with three widgets it has to give 0, 1
    // or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(empty.size()));
    // The whole mask is cast, so a widget that takes several kinds yields their combined bits
    // rather than a single kind.
    return static_cast<InventoryType>(empty[static_cast<std::size_t>(pick)]->TypeMask());
}

// ---- the recommended tab ----

void ShopPanelControl::UpdateRecommendTab() {
    for (const engine::Ref<ShopTabButton>& button : settings_.tabsButtons) {
        if (!button || button->Type() != ShopType::Recommend) continue;
        // The cast gives null both for a button without a tab and for a tab of another class, and
        // those are passed over. Clear comes before Init so that the tab is filled anew for the
        // current hero instead of on top of its old contents.
        if (auto* tab = dynamic_cast<ShopRecommendTab*>(button->Tab())) {
            tab->Clear();
            tab->Init(MakeSelector());
        }
    }
}

}  // namespace tarnvale
