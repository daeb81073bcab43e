// The shop's price list items over the bundled item templates, the things
// and prices of the slot tests, real bag and inventory slot widgets and a
// drop place under the pointer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/CountersManager.h"
#include "items/Price.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TouchManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/ShopScrollThingPriceItem.h"
#include "screens/shop/ShopScrollThingPriceSubItem.h"
#include "screens/store/FastExchangeControl.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/DragAndDropPlace.h"
#include "screens/things/ShopBagSlot.h"
#include "screens/things/ShopInventorySlot.h"
#include "screens/things/ThingDescriptionControl.h"
#include "tests/screens/things/ThingSlotsFixture.h"

namespace tarnvale::test {
namespace {

using engine::GameObject;

// PointAt puts its drop box on this layer so that the drag can find it.
constexpr int kPriceUiLayer = 5;  // named "UI" in the engine's table
// The middle of the 2048 x 1536 screen that SetUp sets; change both together.
constexpr engine::Vector2 kDropPoint{1024, 768};

// Counts the refreshes the counters registry asks for.
class CounterSpy final : public engine::Component, public ICounterControl {
public:
    // Keeps the order and repeats of the requests, so a comparison with a one-element list proves
    // both the currency and that it was refreshed once.
    void UpdateManual(CouterValueType valueType) override { refreshed.push_back(valueType); }
    void SetManualUpdateMode() override {}
    void SetAutomaticalUpdateMode() override {}
    std::vector<CouterValueType> refreshed;
};

// Gives each test a scene where a purchase can run from price to slot. Item or SubItem makes the
// shop side, Bag and Inventory make the slots and list them in source_, and DragOnto puts a drop
// place under the pointer and plays a whole drag. Effects are then read from the slot, the
// player's balance, the counter spy, the sounds and marks_.
class ShopPriceListItemTest : public ThingSlotsFixture {
protected:
    void SetUp() override {
        ThingSlotsFixture::SetUp();
        // A fixed size keeps kDropPoint in the middle whatever the platform's default is.
        engine::Application::SetScreenSize(2048, 1536);
        GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        GameObject::Create("Menu").AddComponent<MenuManager>();
        // Made before the camera, the drag icon, the exchange and the description, which are all
        // parented to it.
        root_ = &GameObject::Create("UIRoot");
        root_->AddComponent<ui::UiRoot>();
        GameObject::Create("Camera", &root_->GetTransform()).AddComponent<ui::UiCamera>();
        GameObject::Create("Touches").AddComponent<TouchManager>();
        DragAndDropControl::Settings drag;
        drag.dradIcon = &GameObject::Create("DragIcon", &root_->GetTransform()).AddComponent<ui::Sprite>();
        GameObject::Create("DragAndDrop", &root_->GetTransform()).AddComponent<DragAndDropControl>(drag);
        const auto exchange = engine::Resources::LoadTemplate("UI/Things/FastExchange");
        ASSERT_NE(exchange, nullptr);
        exchange_ = engine::Instantiate(*exchange, {0, 0, 0}, {1, 0, 0, 0}, &root_->GetTransform())
                        .GetComponent<FastExchangeControl>();
        ASSERT_NE(exchange_, nullptr);
        GameObject& panel = GameObject::Create("Description", &root_->GetTransform());
        ui::Panel::Settings hidden;
        hidden.alpha = 0;
        panel.AddComponent<ui::Panel>(hidden);
        ThingDescriptionControl::Settings description;
        // The description panel and the sub-items share this one exchange dialog, so a test can
        // read exchange_ whichever of them opened it.
        description.exchangeDialog = exchange_;
        description_ = &panel.AddComponent<ThingDescriptionControl>(description);
        // The address is passed while the list is still empty; Bag and Inventory add to the same
        // object later in the test.
        description_->InitSlotSource(&source_);
        spy_ = &GameObject::Create("Counters").AddComponent<CounterSpy>();
        // One spy is registered for both currencies, so a refresh of the wrong one shows up in its
        // list too.
        CountersManager::RegistrationCounter(CouterValueType::Gold, spy_);
        CountersManager::RegistrationCounter(CouterValueType::Rune, spy_);
        Step();
    }
    void TearDown() override {
        // The registry is reached through static calls and was given a pointer to this test's spy,
        // so it is emptied before the base fixture takes the scene down.
        CountersManager::UnregistrationAllCounters();
        ThingSlotsFixture::TearDown();
    }

    static StoreThingPrice& PriceOf(const char* id) {
        // The result is dereferenced at once: pass only ids of things that have an entry in the
        // price table.
        return *StorePricesManager::Instance()->GetThingPriceByThingId(id);
    }
    // A price of the test's own (not in the table), so its list stays as given.
    static StoreThingPrice& OwnPrice(const char* id, const char* thingId, std::vector<Price> buy, int count = 1) {
        StoreThingPrice::Settings settings;
        settings.id = id;
        settings.thingId = thingId;
        settings.count = count;
        settings.itemCategory = "MS_Shop_category_weapons";
        // The list keeps the order the test gave, which the cases that put runes ahead of gold
        // rely on.
        settings.buyPrices = std::move(buy);
        return GameObject::Create(id).AddComponent<StoreThingPrice>(settings);
    }

    ShopScrollThingPriceItem& Item(const std::vector<StoreThingPrice*>& prices) {
        const auto model = engine::Resources::LoadTemplate("UI/Shop/ShopPriceItem");
        EXPECT_NE(model, nullptr);
        GameObject& made = engine::Instantiate(*model, {0, 0, 0}, {1, 0, 0, 0}, &root_->GetTransform());
        auto* item = made.GetComponent<ShopScrollThingPriceItem>();
        EXPECT_NE(item, nullptr);
        // The description and the exchange are handed over before Init makes the sub-items from
        // the prices.
        item->InitScreenParts(description_, exchange_, nullptr);
        // Notes each mark the item asks for, with "-" for a cleared one, so marking and clearing
        // can be compared as one sequence.
        item->Init(prices, [this](const std::optional<std::string>& id) { marks_.push_back(id.value_or("-")); });
        return *item;
    }
    ShopScrollThingPriceSubItem& SubItem(StoreThingPrice& price) {
        ShopScrollThingPriceItem& item = Item({&price});
        // One price makes one sub-item, so the front one is the one for this price.
        EXPECT_EQ(item.SubItems().size(), 1u);
        return *item.SubItems().front();
    }

    ShopBagSlot& Bag(int index, const char* id = nullptr, int count = 0) {
        ShopBagSlot& slot = GameObject::Create("Bag" + std::to_string(index)).AddComponent<ShopBagSlot>();
        slot.Init(index, nullptr, nullptr);
        // Without an id the slot stays empty; with one it is filled before the test starts, at no
        // cost to the player.
        if (id != nullptr) {
            EXPECT_EQ(slot.TryAdd(id, count), 0);
        }
        // The position in this list is the order of creation, and it decides which slot is first
        // when a purchase looks for another place.
        source_.bag.push_back(&slot);
        return slot;
    }
    // The hero's equipment slot of that kind.
    ShopInventorySlot& Inventory(InventoryType kind) {
        InventorySlotWidget::Settings settings;
        // The mask is the single bit of the kind, and the index below comes from the manager, so
        // the widget and the model slot agree on what may be worn there.
        settings.typeMask = static_cast<std::int32_t>(kind);
        const int index = ThingsManager::GetIndexByInventoryType(kind);
        ShopInventorySlot& slot =
            GameObject::Create("Inventory" + std::to_string(index)).AddComponent<ShopInventorySlot>(settings);
        slot.Init(index, nullptr);
        source_.inventory.push_back(&slot);
        return slot;
    }
    // A drop place for the widget under the pointer.
    void PointAt(GameObject& owner) {
        GameObject& box = GameObject::Create("Place", &root_->GetTransform());
        // The pointer works in screen pixels and the box in UI units, so the point is converted
        // before the box is placed.
        const engine::Vector2 units = root_->GetComponent<ui::UiRoot>()->ScreenToUi(kDropPoint);
        box.GetTransform().SetLocalPosition({units.x, units.y, -10});
        box.SetLayer(kPriceUiLayer);
        engine::Collider::Settings shape;
        // Centred on the point and 100 units wide, so small rounding in the conversion does not
        // matter.
        shape.size = {100, 100, 2};
        box.AddComponent<engine::Collider>(shape);
        DragAndDropPlace::Settings place;
        // The widget is both owner and target of the place, so a drop on the box counts as a drop
        // on that widget.
        place.owner = &owner;
        place.target = &owner;
        box.AddComponent<DragAndDropPlace>(place);
        engine::Input::QueueMousePosition(kDropPoint);
        engine::Input::QueueMouseButton(0, true);
        // Queued input takes effect with the next frame, so the pointer is in position before a
        // drag begins. The box is left in the scene: a second call in one test adds another at the
        // same point, so it should name the same owner.
        Step();
    }
    void DragOnto(ShopScrollThingPriceSubItem& subItem, GameObject& owner) {
        // The drop place must be there before the drag ends, as the end is where the target is
        // looked up. No frame runs between start and end, so tests can check the result straight
        // after this call.
        PointAt(owner);
        subItem.StartDrag();
        subItem.DragEnd();
    }
    static bool Playing(GuiSounds sound) { return AudioManager::IsPlaying(AudioManager::GetGuiSoundName(sound)); }

    GameObject* root_ = nullptr;
    FastExchangeControl* exchange_ = nullptr;
    ThingDescriptionControl* description_ = nullptr;
    CounterSpy* spy_ = nullptr;
    ListedSlots source_;
    // What the item's selector was told, in order; filled by the callback set in Item.
    std::vector<std::string> marks_;
};

// ---- the grid ----

struct GrowthCase {
    const char* name;
    int prices;
    // Rows beyond the first, with three prices to a row: 3 prices need 0 more, 7 need 2.
    int extraRows;
};

class ShopPriceItemGrowthTest : public ShopPriceListItemTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(ShopPriceItemGrowthTest, TheItemAndItsSeparatorMoveDownACellHeightPerFurtherRow) {
    const auto model = engine::Resources::LoadTemplate("UI/Shop/ShopPriceItem");
    ASSERT_NE(model, nullptr);
    // An item that never gets prices gives the starting height and line position, so the test
    // holds no numbers copied from the template.
    ShopScrollThingPriceItem& reference = *engine::Instantiate(*model).GetComponent<ShopScrollThingPriceItem>();
    const int startHeight = reference.Root()->Height();
    const ui::Widget* startLine =
        reference.GetGameObject().GetTransform().Find("Separator")->GetGameObject().GetComponent<ui::Widget>();
    const float startLineY = startLine->GetTransform().LocalPosition().y;

    // The same price is repeated to reach the wanted count; the item makes a sub-item for each
    // entry and does not merge equal ones.
    std::vector<StoreThingPrice*> prices(static_cast<std::size_t>(GetParam().prices), &PriceOf("Sword"));
    ShopScrollThingPriceItem& item = Item(prices);
    const float cell =
        item.GetGameObject().GetTransform().Find("Grid")->GetGameObject().GetComponent<ui::Grid>()->CellHeight();
    const auto subItems = item.SubItems();
    ASSERT_EQ(subItems.size(), prices.size());
    // Names count from 0, so the last of 7 is "6-subItem".
    EXPECT_EQ(subItems.back()->GetGameObject().Name(), std::to_string(prices.size() - 1) + "-subItem");
    // Seven prices make three rows, so the height grows by two cells. The product is cut to a
    // whole number after the multiplication, as Height() is an int.
    EXPECT_EQ(item.Root()->Height(), startHeight + static_cast<int>(GetParam().extraRows * cell));
    const engine::Transform* line = item.GetGameObject().GetTransform().Find("Separator");
    // Y grows upwards, so moving down means subtracting the same distance the item grew by.
    EXPECT_FLOAT_EQ(line->LocalPosition().y, startLineY - GetParam().extraRows * cell);
    EXPECT_EQ(item.Size(), engine::Vector2(item.Root()->Width(), item.Root()->Height()));
    EXPECT_EQ(ShopScrollThingPriceItem::ExtraRows(GetParam().prices, 3), GetParam().extraRows);
}

INSTANTIATE_TEST_SUITE_P(Prices, ShopPriceItemGrowthTest,
                         ::testing::Values(GrowthCase{"One", 1, 0}, GrowthCase{"AFullRow", 3, 0},
                                           GrowthCase{"TwoFullRows", 6, 1}, GrowthCase{"SevenInThreeRows", 7, 2}),
                         [](const ::testing::TestParamInfo<GrowthCase>& c) { return std::string(c.param.name); });

// ---- what a sub-item shows ----

struct CostCase {
    const char* name;
    // In the order the price would list them; GoldBeforeRunes puts the rune price first to show
    // that the order does not decide.
    std::vector<Price> buy;
    // The full label text with its currency prefix. 1500 is grouped as "1 500", 250 has nothing to
    // group, and an amount of 0 shows the word instead of a number.
    const char* shown;
};

class ShopPriceSubItemCostTest : public ShopPriceListItemTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(ShopPriceSubItemCostTest, ShowsTheGoldOrRuneAmountGroupedOrTheFreeText) {
    // A price made for the case, so the expected text does not change when the shared price table
    // does.
    ShopScrollThingPriceSubItem& subItem = SubItem(OwnPrice("test_price", "Sword", GetParam().buy));
    const auto* cost = subItem.GetGameObject().GetTransform().Find("Cost")->GetGameObject().GetComponent<ui::Label>();
    EXPECT_EQ(cost->Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ShopPriceSubItemCostTest,
                         ::testing::Values(CostCase{"Thousands", {Price(PriceTypeEnum::Gold, 1500)}, "(gold) 1 500"},
                                           CostCase{"Hundreds", {Price(PriceTypeEnum::Gold, 250)}, "(gold) 250"},
                                           CostCase{"Free", {Price(PriceTypeEnum::Gold, 0)}, "Free"},
                                           CostCase{"RunesOnly", {Price(PriceTypeEnum::Rune, 30)}, "(rune) 30"},
                                           CostCase{"GoldBeforeRunes",
                                                    {Price(PriceTypeEnum::Rune, 5), Price(PriceTypeEnum::Gold, 90)},
                                                    "(gold) 90"}),
                         [](const ::testing::TestParamInfo<CostCase>& c) { return std::string(c.param.name); });

struct LockCase {
    const char* name;
    const char* thingId;
    bool locked;
    const char* lockText;
    // The ending shared by the frame's and the background's sprite names: "base" for a thing the
    // hero may use, "black" for a locked one.
    const char* frame;
};

class ShopPriceSubItemLockTest : public ShopPriceListItemTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ShopPriceSubItemLockTest, AThingTheHeroMayNotUseIsBlackWithItsLockText) {
    const LockCase& c = GetParam();
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf(c.thingId));
    const engine::Transform& at = subItem.GetGameObject().GetTransform();
    // The lock bar is present in both cases and only its alpha differs, so the test reads 1 or 0
    // and not whether the object exists.
    EXPECT_FLOAT_EQ(at.Find("LockBar")->GetGameObject().GetComponent<ui::Widget>()->Alpha(), c.locked ? 1.0f : 0.0f);
    // An unlocked thing has no lock reason to compare, so the text is checked only when the bar
    // can be seen.
    if (c.locked) {
        EXPECT_EQ(at.Find("LockBar/Info")->GetGameObject().GetComponent<ui::Label>()->Text(), c.lockText);
    }
    EXPECT_EQ(at.Find("Frame")->GetGameObject().GetComponent<ui::Sprite>()->SpriteName(),
              std::string("shop_slot_frame_") + c.frame);
    EXPECT_EQ(at.Find("Background")->GetGameObject().GetComponent<ui::Sprite>()->SpriteName(),
              std::string("shop_slot_background_") + c.frame);
    // Locking leaves the icon alone: it is the thing's usual one in each case.
    EXPECT_EQ(at.Find("Icon")->GetGameObject().GetComponent<ui::Sprite>()->SpriteName(),
              Things().GetThingIconName(c.thingId));
}

INSTANTIATE_TEST_SUITE_P(Things, ShopPriceSubItemLockTest,
                         ::testing::Values(LockCase{"Allowed", "Sword", false, "", "base"},
                                           LockCase{"AboveTheLevel", "Shield", true, "From level 3", "black"},
                                           LockCase{"ForeignClass", "Cloak", true, "Not for this hero", "black"}),
                         [](const ::testing::TestParamInfo<LockCase>& c) { return std::string(c.param.name); });

// ---- selection ----

TEST_F(ShopPriceListItemTest, ATapOpensTheBuyPanelAndSelectsASecondTapClosesAndDeselects) {
    ShopScrollThingPriceItem& item = Item({&PriceOf("Sword")});
    ShopScrollThingPriceSubItem& subItem = *item.SubItems().front();
    std::vector<ui::Widget*> selected;
    // Keeps only the second widget of the event, which has to be the root of the tapped sub-item.
    auto listen = item.OnSelected.Subscribe([&selected](ui::Widget*, ui::Widget* child) { selected.push_back(child); });
    const ui::Widget* icon =
        subItem.GetGameObject().GetTransform().Find("Icon")->GetGameObject().GetComponent<ui::Widget>();
    // Taken before the first tap, so the later checks show that deselecting brings back exactly
    // this depth and the steps do not pile up.
    const int depth = icon->Depth();

    subItem.SelectByTap();
    EXPECT_TRUE(subItem.IsSelected());
    EXPECT_EQ(icon->Depth(), depth + ShopScrollThingPriceSubItem::DEPTH_STEP);
    EXPECT_EQ(selected, std::vector<ui::Widget*>{subItem.Root()});
    EXPECT_EQ(description_->CurrentMode(), ThingDescriptionControl::Mode::Buy);
    EXPECT_EQ(description_->CurrentThingId(), "Sword");

    // The same call selects and deselects, depending on the present state.
    subItem.SelectByTap();
    EXPECT_FALSE(subItem.IsSelected());
    EXPECT_EQ(icon->Depth(), depth);

    // The third tap selects again so that the other way out can be tried: closing the popup
    // directly, with no tap on the sub-item.
    subItem.SelectByTap();
    description_->Close();
    EXPECT_FALSE(subItem.IsSelected()) << "the popup's closing lets the sub-item go";
    EXPECT_EQ(icon->Depth(), depth);
}

// ---- buying into a slot ----

TEST_F(ShopPriceListItemTest, DraggingOntoAnEmptyBagSlotBuysIntoItAndRefreshesOnlyTheGoldCounters) {
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf("Sword"));
    ShopBagSlot& bag = Bag(2);
    // Drops whatever was recorded while the scene was being built, so the list below holds the
    // purchase's refreshes alone.
    spy_->refreshed.clear();
    DragOnto(subItem, bag.GetGameObject());
    EXPECT_EQ(bag.ThingId(), "Sword");
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_EQ(Players().Gold(), kStartGold - 150);
    EXPECT_EQ(Players().Rune(), kStartRune);
    EXPECT_EQ(spy_->refreshed, std::vector<CouterValueType>{CouterValueType::Gold});
    const std::optional<GuiSounds> sound = AudioManager::InventorySound(Things().GetThingType("Sword"));
    // The manager may have no sound for a type, so the optional is checked before it is read.
    ASSERT_TRUE(sound.has_value());
    EXPECT_TRUE(Playing(*sound));
    EXPECT_FALSE(subItem.IsSelected());
    EXPECT_EQ(marks_, (std::vector<std::string>{"Sword", "-"})) << "marked while dragged, cleared at the end";
    EXPECT_FALSE(DragAndDropControl::IsDragging());
}

TEST_F(ShopPriceListItemTest, DroppedOnAnotherThingItGoesToTheFirstBagSlotThatHoldsItWithRoomOrIsEmpty) {
    ShopScrollThingPriceSubItem& bottles = SubItem(PriceOf("LifeBottle"));
    // Three slots in list order: another thing, the same thing with room, an empty one. The drop
    // lands on the first, which cannot take bottles, so the search goes on to slot 1 and never
    // needs slot 2.
    ShopBagSlot& other = Bag(0, "Sword", 1);
    ShopBagSlot& same = Bag(1, "LifeBottle", 1);
    ShopBagSlot& empty = Bag(2);
    DragOnto(bottles, other.GetGameObject());
    EXPECT_EQ(same.Count(), 2);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(other.ThingId(), "Sword");

    ShopScrollThingPriceSubItem& cuirasses = SubItem(PriceOf("Cuirass"));
    // Neither the sword nor the bottles can take a cuirass, so this time the search reaches the
    // empty slot 2. Both purchases are paid: 40 and then 220.
    DragOnto(cuirasses, other.GetGameObject());
    EXPECT_EQ(empty.ThingId(), "Cuirass");
    EXPECT_EQ(same.Count(), 2);
    EXPECT_EQ(Players().Gold(), kStartGold - 40 - 220);
}

TEST_F(ShopPriceListItemTest, WithNoBagSlotToTakeItTheErrorSoundPlaysAndNoMoneyMoves) {
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf("Sword"));
    // The only listed bag slot holds a different thing, so the search finds nothing and the
    // purchase ends before payment.
    ShopBagSlot& full = Bag(0, "Cuirass", 1);
    DragOnto(subItem, full.GetGameObject());
    EXPECT_EQ(Players().Gold(), kStartGold);
    EXPECT_TRUE(Playing(GuiSounds::MenuError));
    EXPECT_EQ(full.ThingId(), "Cuirass");
}

// What an inventory slot takes from a drag: its own kind, for a hero who may
// wear it.
struct InventoryDropCase {
    const char* name;
    const char* thingId;
    // True drops on the slot for the thing's own kind, false on a slot of another kind.
    bool ownKind;
    int heroLevel;
    bool bought;
};

class ShopPriceInventoryDropTest : public ShopPriceListItemTest,
                                   public ::testing::WithParamInterface<InventoryDropCase> {};

TEST_P(ShopPriceInventoryDropTest, BuysOnlyWhatTheSlotAndTheHeroMayTake) {
    const InventoryDropCase& c = GetParam();
    // Set before the sub-item is made, so it is built for a hero of this level. The cloak at level
    // 5 is refused for its class; the shield is refused at 1 and taken at 3, which shows that the
    // required level itself is enough.
    SetHeroLevel(c.heroLevel);
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf(c.thingId));
    const InventoryType kind = Things().GetThingType(c.thingId);
    // Any kind but the thing's own will do: weapons serve for everything else, and clothes for a
    // weapon.
    const InventoryType other = kind == InventoryType::Weapons ? InventoryType::Clothes : InventoryType::Weapons;
    ShopInventorySlot& slot = Inventory(c.ownKind ? kind : other);
    DragOnto(subItem, slot.GetGameObject());
    // A refused slot stays empty. No bag slot is listed in this test, so a refused thing has no
    // other place to go.
    EXPECT_EQ(slot.ThingId(), c.bought ? c.thingId : "");
    // Compares only whether gold was spent, so the cases need not know the prices.
    EXPECT_EQ(Players().Gold() < kStartGold, c.bought);
}

INSTANTIATE_TEST_SUITE_P(Slots, ShopPriceInventoryDropTest,
                         ::testing::Values(InventoryDropCase{"WeaponIntoTheWeaponSlot", "Sword", true, 1, true},
                                           InventoryDropCase{"WeaponIntoAnotherKind", "Sword", false, 1, false},
                                           InventoryDropCase{"AForeignClassesCloak", "Cloak", true, 5, false},
                                           InventoryDropCase{"AboveTheHerosLevel", "Shield", true, 1, false},
                                           InventoryDropCase{"AtTheLevel", "Shield", true, 3, true}),
                         [](const ::testing::TestParamInfo<InventoryDropCase>& c) {
                             // googletest builds the test's name from this, so the case names have
                             // to be unique and made of letters, digits or underscores.
                             return std::string(c.param.name);
                         });

// Nothing is paid for what the slot would not take whole.
struct RefusalCase {
    const char* name;
    // What the slot holds before the purchase; an empty id with a capacity of 0 plays a slot with
    // nothing behind it.
    const char* heldId;
    int heldCount;
    int capacity;
};

class ShopPriceRefusalTest : public ShopPriceListItemTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ShopPriceRefusalTest, TheSlotIsCheckedBeforeAnyMoneyMoves) {
    const RefusalCase& c = GetParam();
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf("ManaBottle"));  // two to a purchase
    // RoomForOneOfTwo is the telling case: 4 held and 2 bought would make 6 against a capacity of
    // 5, and the purchase is refused whole instead of putting one in.
    CountingSlot slot(c.heldId, c.heldCount, c.capacity);
    EXPECT_FALSE(subItem.TryBuyThingAndPutTo(slot));
    EXPECT_EQ(Players().Gold(), kStartGold);
    EXPECT_EQ(slot.Count(), c.heldCount);
    // A refusal must leave no trace in the slot, so not even a refresh is allowed; the error sound
    // is the only answer.
    EXPECT_EQ(slot.refreshes, 0);
    EXPECT_TRUE(Playing(GuiSounds::MenuError));
}

INSTANTIATE_TEST_SUITE_P(Slots, ShopPriceRefusalTest,
                         ::testing::Values(RefusalCase{"HoldsAnotherThing", "Sword", 1, 5},
                                           RefusalCase{"RoomForOneOfTwo", "ManaBottle", 4, 5},
                                           RefusalCase{"Full", "ManaBottle", 5, 5}, RefusalCase{"Unbound", "", 0, 0}),
                         [](const ::testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

TEST_F(ShopPriceListItemTest, AWholePurchaseThatFitsGoesInWithItsCount) {
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf("ManaBottle"));
    // Exactly enough room: 3 + 2 reaches the capacity of 5. The price of 40 covers both bottles,
    // and the slot is refreshed once, not once per bottle.
    CountingSlot slot("ManaBottle", 3, 5);
    EXPECT_TRUE(subItem.TryBuyThingAndPutTo(slot));
    EXPECT_EQ(slot.Count(), 5);
    EXPECT_EQ(slot.refreshes, 1);
    EXPECT_EQ(Players().Gold(), kStartGold - 40);
}

// ---- gold before runes, the exchange ----

TEST_F(ShopPriceListItemTest, GoldIsTriedBeforeRunesAndShortOfGoldTheExchangeIsOfferedWithoutTryingRunes) {
    // The runes are listed first on purpose, and the player could pay with either, so gold being
    // charged shows that the currency decides and not the place in the list.
    ShopScrollThingPriceSubItem& subItem =
        SubItem(OwnPrice("test_both", "Sword", {Price(PriceTypeEnum::Rune, 5), Price(PriceTypeEnum::Gold, 150)}));
    CountingSlot first("", 0, 1);
    EXPECT_TRUE(subItem.TryBuyThingAndPutTo(first));
    EXPECT_EQ(Players().Gold(), kStartGold - 150);
    EXPECT_EQ(Players().Rune(), kStartRune);

    // Now 50 short of the 150. The player has runes enough for the second price, yet the exchange
    // is offered for the missing gold and the slot stays empty.
    SetGold(100);
    CountingSlot second("", 0, 1);
    EXPECT_FALSE(subItem.TryBuyThingAndPutTo(second));
    EXPECT_EQ(Players().Rune(), kStartRune) << "runes are not tried while a gold price exists";
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(exchange_->MissingType(), PriceTypeEnum::Gold);
    EXPECT_EQ(exchange_->NeedAmount(), 50);
}

TEST_F(ShopPriceListItemTest, ShortOfGoldTheExchangesConfirmationBuysIntoTheDropSlot) {
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf("Sword"));
    ShopBagSlot& bag = Bag(3);
    SetGold(100);
    DragOnto(subItem, bag.GetGameObject());
    // At this point nothing has been bought: the drop has only opened the exchange, which must
    // remember this slot until it is confirmed.
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_EQ(exchange_->NeedAmount(), 50);
    // Gives the dialog time to open before it is confirmed.
    RunFor(0.5f);
    exchange_->Buy();
    Step();
    EXPECT_EQ(bag.ThingId(), "Sword");
    // 100 held + 50 exchanged - 150 paid leaves 0; a larger balance would mean that more than the
    // missing part was exchanged.
    EXPECT_EQ(Players().Gold(), 0) << "the missing 50 was bought and all 150 paid";
    EXPECT_LT(Players().Rune(), kStartRune) << "paid for in runes";
}

TEST_F(ShopPriceListItemTest, RunesOnlyPricesPayInRunesAndRefreshTheRuneCounters) {
    ShopScrollThingPriceSubItem& subItem = SubItem(PriceOf("Ring"));
    CountingSlot slot("", 0, 1);
    // Cleared after the sub-item is made and before the purchase, so only the refresh caused by
    // paying is compared.
    spy_->refreshed.clear();
    EXPECT_TRUE(subItem.TryBuyThingAndPutTo(slot));
    // This thing has no gold price, so runes are charged directly, and gold and its counters must
    // stay untouched.
    EXPECT_EQ(Players().Rune(), kStartRune - 25);
    EXPECT_EQ(Players().Gold(), kStartGold);
    EXPECT_EQ(spy_->refreshed, std::vector<CouterValueType>{CouterValueType::Rune});
}

}  // namespace
}  // namespace tarnvale::test
