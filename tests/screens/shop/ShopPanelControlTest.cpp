/*
 * Builds a complete shop screen in code and checks how it opens tabs, grows and shrinks its bag
 * rows, marks the slots a picked thing may go to, reports a full inventory and refreshes its
 * counters. The fixture's MakeShop wires each part into the screen's settings, adds the control
 * last and runs a frame; a test then calls Show or clicks a button and reads the result back
 * through the kept pointers. Counting tabs stand in for real ones and pass picks to the screen
 * through the selector it gave them. Bag and inventory changes go through the shared things
 * manager, so the tests see how the widgets follow the model.
 */
#include "screens/shop/ShopPanelControl.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/LayerRef.h"
#include "foundation/ui/CountersManager.h"
#include "items/BagContainer.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "screens/shop/ShopCounter.h"
#include "screens/shop/ShopScrollBagItem.h"
#include "screens/shop/ShopTab.h"
#include "screens/shop/ShopTabButton.h"
#include "screens/things/ShopBagSlot.h"
#include "screens/things/ShopInventorySlot.h"
#include "tests/screens/things/ThingSlotsFixture.h"

namespace tarnvale::test {
namespace {

// The order matters: tabs_ and buttons_ are filled from this array, and the tests reach them by
// position, so tabs_[0] is Recommend, tabs_[1] is Items and tabs_[4] is Chests.
constexpr std::array<ShopType, 5> kShopTestTypes{ShopType::Recommend, ShopType::Items, ShopType::Consumable,
                                                 ShopType::Boosters, ShopType::Chests};
// Weapon, clothes, armour, jewel, shoes, then two slots of scrolls or bottles.
constexpr std::array<std::int32_t, 7> kShopTestMasks{1, 2, 4, 8, 16, 96, 96};

// The counters test needs a reason to credit runes with; the inherited constructor takes the
// currency and the amount, and only the serialized name is new.
class ShopTestReason final : public ReasonChange {
public:
    using ReasonChange::ReasonChange;
    std::string Serialize() const override { return SerializeAs("ShopTestReason"); }
};

// A tab that counts what the screen asks of it.
class CountingShopTab final : public ShopTab {
public:
    void Configure(const Settings& settings) { ConfigureTab(settings); }
    // Keeps the selector instead of building any content, so that Pick can later act as a tap on a
    // thing in this tab.
    void Init(Selector selector) override {
        ++inits;
        selector_ = std::move(selector);
    }
    void Show() override {
        ++shows;
        shown = true;
    }
    void Hide() override {
        ++hides;
        shown = false;
    }
    // Tells the screen that a thing was picked, or with nullopt that the pick was dropped. Init
    // must have run first, as selector_ has no target until then.
    void Pick(const std::optional<std::string>& id) const { selector_(id); }

    // The three counts add up over the whole test, while shown holds just the last call, so a tab
    // hidden several times still reads false.
    int inits = 0;
    int shows = 0;
    int hides = 0;
    bool shown = false;

private:
    Selector selector_;
};

// The shop laid out in code around the data's slot and row templates: five
// tab buttons over counting tabs, seven inventory widgets, the bag grid with
// rows of four, the gold and rune counters, the shadow and the back button.
class ShopPanelControlTest : public ThingSlotsFixture {
protected:
    void SetUp() override {
        ThingSlotsFixture::SetUp();
        // The back button test asks SoundLibrary::Instance() what is playing, so a library has to
        // exist in the scene.
        engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
    }

    // Call this once per test: tabs_ and buttons_ are appended to and never cleared, so a second
    // call would shift no index but leave the new parts behind the old ones. Parts are made before
    // the control because its settings take pointers to them.
    ShopPanelControl& MakeShop(int minBagRows = 2) {
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root.AddComponent<ui::UiRoot>();
        engine::GameObject& object = engine::GameObject::Create("Shop", &root.GetTransform());
        object.AddComponent<ui::Panel>();
        ShopPanelControl::Settings settings;
        settings.minBagRows = minBagRows;
        back_ = &Under(object, "Back").AddComponent<ui::Button>();
        settings.backBtn = back_;
        engine::GameObject& shadow = Under(object, "Shadow");
        // The hit widget and the tween player share one object. The screen is given only the
        // player, and the tests look at the widget to see whether the shadow has a collider.
        shadowHit_ = &shadow.AddComponent<ui::Widget>();
        shadow_ = &shadow.AddComponent<TweensPlayer>();
        settings.shadowFilter = shadow_;
        ui::Grid::Settings cells;
        cells.cellHeight = 100;
        // One cell per line, because a cell here is a whole row from the template, and each row
        // brings four slot widgets.
        cells.maxPerLine = 1;
        settings.bagSlotsGrig = &Under(object, "Bag").AddComponent<ui::Grid>(cells);
        settings.bagSlotTemplate.path = "UI/Shop/ShopBagRow";
        gold_ = &Counter(object, ShopCounter::CounterType::Gold);
        rune_ = &Counter(object, ShopCounter::CounterType::Rune);
        settings.goldCounter = gold_;
        settings.runeCounter = rune_;
        const std::shared_ptr<const engine::Template> slot = engine::Resources::Load("UI/Things/ShopInventorySlot");
        // Widget positions follow the mask order, which is what SelectedInventory reports. 96 is
        // 32 + 64, so the last two widgets each accept two kinds, and a bottle marks both 5 and 6.
        for (std::int32_t mask : kShopTestMasks) {
            engine::GameObject& made =
                engine::Instantiate(*slot, {}, engine::Quaternion(1, 0, 0, 0), &object.GetTransform());
            ShopInventorySlot* widget = made.GetComponent<ShopInventorySlot>();
            widget->SetTypeMask(mask);
            settings.inventorySlots.emplace_back(widget);
        }
        for (ShopType type : kShopTestTypes) {
            ShopTab::Settings tabSettings;
            tabSettings.shopType = type;
            // The tab comes before its button, since the button's settings need its address.
            CountingShopTab& tab = Under(object, "Tab" + ToString(type)).AddComponent<CountingShopTab>(tabSettings);
            tabs_.push_back(&tab);
            engine::GameObject& buttonObject = Under(object, "Button" + ToString(type));
            ShopTabButton::Settings button;
            button.shopType = type;
            button.tab = &tab;
            button.icon = &buttonObject.AddComponent<ui::Sprite>();
            // Two different names let a test tell from IconName() alone whether the button is
            // selected.
            button.defaultIconName = "tab";
            button.selectedIconName = "tab_selected";
            button.button = &buttonObject.AddComponent<ui::Button>();
            ShopTabButton& made = buttonObject.AddComponent<ShopTabButton>(button);
            buttons_.push_back(&made);
            settings.tabsButtons.emplace_back(&made);
        }
        shop_ = &object.AddComponent<ShopPanelControl>(settings);
        // Tests read the Init counts and the number of bag rows straight after this method, so the
        // first frame is run here.
        Step();
        return *shop_;
    }

    static engine::GameObject& Under(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent.GetTransform());
    }
    ShopCounter& Counter(engine::GameObject& parent, ShopCounter::CounterType type) {
        engine::GameObject& object = Under(parent, "Counter" + ToString(type));
        ShopCounter::Settings counter;
        counter.counterType = type;
        // The label sits on the counter's own object, which is where Text looks for it.
        counter.counter = &object.AddComponent<ui::Label>();
        return object.AddComponent<ShopCounter>(counter);
    }
    static std::string Text(const ShopCounter& counter) {
        return counter.GetGameObject().GetComponent<ui::Label>()->Text();
    }

    // Changes the model's bag, not a widget, so the screen has to notice it by itself. A failed
    // ASSERT_NE leaves only this helper; the calling test goes on.
    void PutInBag(int slot, const char* id) {
        std::vector<std::string> ids{id};
        ASSERT_NE(Things().Bag().TryAddTo(ids, static_cast<std::size_t>(slot)), nullptr);
    }
    void TakeFromBag(int slot, const char* id) {
        std::vector<std::string> ids{id};
        ASSERT_NE(Things().Bag().TryRemoveFrom(ids, static_cast<std::size_t>(slot)), nullptr);
    }

    // Gives the positions of the marked widgets in ascending order, so a test can compare the
    // whole list and catch a mark too many as well as one missing. Needs MakeShop first, as shop_
    // is null before it.
    std::vector<int> SelectedInventory() const {
        std::vector<int> selected;
        for (std::size_t i = 0; i < shop_->InventorySlots().size(); ++i) {
            if (shop_->InventorySlots()[i]->IsSelected()) selected.push_back(static_cast<int>(i));
        }
        return selected;
    }
    int SelectedBagCount() const {
        int selected = 0;
        for (IThingSlot* slot : shop_->BagSlots()) selected += slot->IsSelected() ? 1 : 0;
        return selected;
    }

    // These point at components owned by the scene objects and stay null or empty until MakeShop
    // fills them.
    ShopPanelControl* shop_ = nullptr;
    ui::Button* back_ = nullptr;
    TweensPlayer* shadow_ = nullptr;
    ui::Widget* shadowHit_ = nullptr;
    ShopCounter* gold_ = nullptr;
    ShopCounter* rune_ = nullptr;
    std::vector<CountingShopTab*> tabs_;
    std::vector<ShopTabButton*> buttons_;
};

// ---- tabs ----

class ShopPanelTabTest : public ShopPanelControlTest, public ::testing::WithParamInterface<ShopType> {};

TEST_P(ShopPanelTabTest, OpeningOnATabSelectsOnlyItsButtonAndShowsOnlyItsTab) {
    ShopPanelControl& shop = MakeShop();
    shop.Show(GetParam());
    for (std::size_t i = 0; i < kShopTestTypes.size(); ++i) {
        // One pass over all five types checks both sides: the open tab is shown and the other four
        // are not. The type is added to the message, since the index alone would say little.
        const bool open = kShopTestTypes[i] == GetParam();
        EXPECT_EQ(buttons_[i]->IconName(), open ? "tab_selected" : "tab") << ToString(kShopTestTypes[i]);
        EXPECT_EQ(tabs_[i]->shown, open) << ToString(kShopTestTypes[i]);
    }
    // Buttons and tabs have switched before this wait; IsShow is asserted after the opening has
    // had time to run.
    RunFor(0.3f);
    EXPECT_TRUE(shop.IsShow());
}

INSTANTIATE_TEST_SUITE_P(EveryTab, ShopPanelTabTest, ::testing::ValuesIn(kShopTestTypes),
                         [](const auto& tested) { return ToString(tested.param); });

TEST_F(ShopPanelControlTest, EveryTabIsInitOnceAtTheStartAndTheOpenTabShowsAgainWhenTapped) {
    ShopPanelControl& shop = MakeShop();
    for (CountingShopTab* tab : tabs_) EXPECT_EQ(tab->inits, 1);
    shop.Show(ShopType::Items);
    // The count is taken after Show, so the test asks for exactly one more Show from the tap and
    // does not depend on how many the opening made.
    const int shows = tabs_[1]->shows;
    buttons_[1]->GetGameObject().GetComponent<ui::Button>()->Click();
    EXPECT_EQ(tabs_[1]->shows, shows + 1);
    EXPECT_EQ(shop.CurrentType(), ShopType::Items);
    buttons_[4]->GetGameObject().GetComponent<ui::Button>()->Click();
    EXPECT_TRUE(tabs_[4]->shown);
    EXPECT_FALSE(tabs_[1]->shown);
    EXPECT_EQ(buttons_[1]->IconName(), "tab");
}

TEST_F(ShopPanelControlTest, ThePlainShowLeavesTheScreenAsItWas) {
    ShopPanelControl& shop = MakeShop();
    // Show without a type is not a way to open the shop: the screen stays closed and no tab is
    // shown.
    shop.Show();
    RunFor(0.3f);
    EXPECT_FALSE(shop.IsShow());
    for (CountingShopTab* tab : tabs_) EXPECT_EQ(tab->shows, 0);
}

TEST_F(ShopPanelControlTest, BackPlaysTheBackwardClickAndAsksTheOwnerWithTheScreenStillOpen) {
    ShopPanelControl& shop = MakeShop();
    int asked = 0;
    engine::Subscription watch = shop.OnHidePanel.Subscribe([&asked] { ++asked; });
    shop.Show(ShopType::Recommend);
    RunFor(0.3f);
    back_->Click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(sound::SoundLibrary::Instance()->IsPlaying(AudioManager::GetGuiSoundName(GuiSounds::ClickBackward)));
    // The screen asks its owner to hide it and does not close by itself. The wait would let a
    // closing finish, so IsShow still being true afterwards shows that none was begun.
    RunFor(0.3f);
    EXPECT_TRUE(shop.IsShow());
}

// ---- bag rows ----

struct BagRowsCase {
    const char* name;
    // The size the model's bag is brought to before the shop is made.
    int bagSlots;
    // Whole rows of four that fit into bagSlots: 10 gives 2 with two slots over, and 3 gives 0.
    int rows;
};

// googletest finds this by overload and prints the case's name; without it a failure would show
// the struct as raw bytes.
void PrintTo(const BagRowsCase& tested, std::ostream* os) { *os << tested.name; }

class ShopPanelBagRowsTest : public ShopPanelControlTest, public ::testing::WithParamInterface<BagRowsCase> {};

TEST_P(ShopPanelBagRowsTest, TheStartMakesAWholeNumberOfRowsAndSurplusModelSlotsGetNoWidget) {
    // The difference to the bag's present size decides between adding and removing. From 8 slots,
    // Ten gives 2 to add and Three gives -5, negated below because the removal takes a positive
    // count.
    const int change = GetParam().bagSlots - Things().BagSlotCount();
    if (change > 0) Things().AddBugSlots(change);
    if (change < 0) Things().RemoveBugSlots(-change);
    ShopPanelControl& shop = MakeShop();
    // The Three case ends with no rows although MakeShop asks for a minimum of 2, so the minimum
    // does not create rows at the start.
    EXPECT_EQ(shop.BagRowCount(), GetParam().rows);
    ASSERT_EQ(shop.BagSlots().size(), static_cast<std::size_t>(GetParam().rows * 4));
    shop.Show(ShopType::Recommend);
    // Every widget is bound to the model slot of its place.
    for (std::size_t i = 0; i < shop.BagSlotWidgets().size(); ++i)
        EXPECT_EQ(shop.BagSlotWidgets()[i]->BagIndex(), static_cast<int>(i));
    // The surplus slots stay in the model: with 10 slots there are 8 widgets and the count is
    // still 10.
    EXPECT_EQ(Things().BagSlotCount(), GetParam().bagSlots);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopPanelBagRowsTest,
                         ::testing::Values(BagRowsCase{"Eight", 8, 2}, BagRowsCase{"Ten", 10, 2},
                                           BagRowsCase{"Twelve", 12, 3}, BagRowsCase{"Three", 3, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ShopPanelControlTest, AFullBagGrowsARowAndAnEmptiedLastRowGoesOnlyAboveTheMinimum) {
    ShopPanelControl& shop = MakeShop(2);
    shop.Show(ShopType::Recommend);
    const char* ids[] = {"Sword", "Cloak", "Cuirass", "Shield", "Ring", "Necklace", "Boots", "LifeBottle"};
    // Seven things in eight slots leave one empty widget, which is enough to keep the bag at two
    // rows.
    for (int i = 0; i < 7; ++i) PutInBag(i, ids[i]);
    EXPECT_EQ(shop.BagRowCount(), 2);
    PutInBag(7, ids[7]);  // no empty widget left
    EXPECT_EQ(shop.BagRowCount(), 3);
    // The new row adds four slots to the model as well, so 8 becomes 12 and widget 11 has a slot
    // to be bound to.
    EXPECT_EQ(Things().BagSlotCount(), 12);
    EXPECT_EQ(Things().Bag().SlotCount(), 12);
    ASSERT_EQ(shop.BagSlotWidgets().size(), 12u);
    EXPECT_EQ(shop.BagSlotWidgets()[11]->BagIndex(), 11);
    EXPECT_EQ(shop.BagSlotWidgets()[7]->ThingId(), "LifeBottle");

    TakeFromBag(7, "LifeBottle");  // the third row is empty: above the minimum, it goes
    // Growth is visible at once above, but the removal of a row is checked after a frame.
    Step();
    EXPECT_EQ(shop.BagRowCount(), 2);
    EXPECT_EQ(Things().BagSlotCount(), 8);
    EXPECT_EQ(shop.BagSlotWidgets().size(), 8u);
    // Slot 7 was emptied before, so taking 4, 5 and 6 clears the whole second row while the first
    // stays filled.
    for (int i = 4; i < 7; ++i) TakeFromBag(i, ids[i]);
    Step();
    // Two rows are the minimum: the empty second row stays.
    EXPECT_EQ(shop.BagRowCount(), 2);
    EXPECT_EQ(Things().BagSlotCount(), 8);
}

// ---- selection marks ----

TEST_F(ShopPanelControlTest, AThingTheHeroCannotUseMarksEveryBagSlotButNoInventorySlot) {
    ShopPanelControl& shop = MakeShop();
    shop.Show(ShopType::Recommend);
    // At level 1 the hero is below what the shield asks for; the bag can still hold it, so all 8
    // bag widgets (2 rows of 4) are marked and no inventory widget is.
    SetHeroLevel(1);
    tabs_[0]->Pick(std::string("Shield"));  // level 3
    EXPECT_TRUE(SelectedInventory().empty());
    EXPECT_EQ(SelectedBagCount(), 8);
    EXPECT_TRUE(shadowHit_->HasCollider());
    tabs_[0]->Pick(std::string("Necklace"));  // not for a warrior
    EXPECT_TRUE(SelectedInventory().empty());
    EXPECT_EQ(SelectedBagCount(), 8);

    tabs_[0]->Pick(std::string("Sword"));
    EXPECT_EQ(SelectedInventory(), std::vector<int>{0});
    tabs_[0]->Pick(std::string("LifeBottle"));
    EXPECT_EQ(SelectedInventory(), (std::vector<int>{5, 6}));

    // Dropping the pick has to undo all the marks, remove the shadow's collider and run its tween
    // backwards.
    tabs_[0]->Pick(std::nullopt);
    EXPECT_TRUE(SelectedInventory().empty());
    EXPECT_EQ(SelectedBagCount(), 0);
    EXPECT_FALSE(shadowHit_->HasCollider());
    EXPECT_EQ(shadow_->Direction(), TweensPlayer::PlayDirection::Reverse);
}

// ---- the thing manager's questions ----

TEST_F(ShopPanelControlTest, OnlyScrollSlotsEmptyOrNoBindingYetMeansAFullInventory) {
    SetHeroLevel(5);
    // No warrior wears a cloak: the clothes slot is left out of this hero's
    // inventory, so its widget finds no model slot and never counts as empty.
    std::vector<InventorySlot> slots = Inventory::HeroSlots();
    slots.erase(slots.begin() + 1);
    Things().SetInventory(std::make_shared<Inventory>(slots, LayerRef<IParametersContainer>()));
    ShopPanelControl& shop = MakeShop();
    // Never shown: no widget is bound yet.
    EXPECT_TRUE(shop.IsInventoryFull());
    // With no empty slot to choose from the answer falls back to Scrolls, so that value alone does
    // not mean a scroll slot is free.
    EXPECT_EQ(shop.GetRandomEmptyInventorySlot(), InventoryType::Scrolls);
    shop.Show(ShopType::Recommend);
    EXPECT_FALSE(shop.IsInventoryFull());
    // These fill the four remaining kinds one by one. The choice is random, so the loop asserts
    // only what must not come back: Scrolls, the fallback, and Clothes, whose slot was erased.
    for (const char* id : {"Sword", "Cuirass", "Ring", "Boots"}) {
        const InventoryType free = shop.GetRandomEmptyInventorySlot();
        EXPECT_NE(free, InventoryType::Scrolls);
        EXPECT_NE(free, InventoryType::Clothes);
        ThingBase* thing = Things().GetThing(id, nullptr);
        ASSERT_NE(thing, nullptr);
        ASSERT_TRUE(Things().Inventory().TryAdd(*thing, nullptr)) << id;
    }
    // The screen is shown again before it is asked, now that all four things are in the model; the
    // two scroll slots are still empty and do not count.
    shop.Show(ShopType::Recommend);
    EXPECT_TRUE(shop.IsInventoryFull());
    EXPECT_EQ(shop.GetRandomEmptyInventorySlot(), InventoryType::Scrolls);
    EXPECT_TRUE(Things().IsInventoryFull());
}

// ---- counters ----

TEST_F(ShopPanelControlTest, CountersMoveOnlyWhenShownOrAskedAndEachCurrencyOnItsOwn) {
    ShopPanelControl& shop = MakeShop();
    shop.Show(ShopType::Recommend);
    EXPECT_EQ(Text(*gold_), "(gold) 1 000");
    EXPECT_EQ(Text(*rune_), "(rune) 100");
    SetGold(1500);
    // The reason is built from the rune balance before the credit; argument evaluation comes
    // before the call, so the change it describes starts at 100.
    Players().CreditRune(5, ShopTestReason(Players().Rune(), 5));
    // The balance events leave the manual counters alone.
    EXPECT_EQ(Text(*gold_), "(gold) 1 000");
    // Goes through the registry and reaches the gold counter only. The rune balance is already 105
    // here, yet its label keeps 100 until UpdateManual names that currency.
    CountersManager::UpdateCounters(CouterValueType::Gold);
    EXPECT_EQ(Text(*gold_), "(gold) 1 500");
    EXPECT_EQ(Text(*rune_), "(rune) 100");
    shop.UpdateManual(CouterValueType::Rune);
    EXPECT_EQ(Text(*rune_), "(rune) 105");
}

}  // namespace
}  // namespace tarnvale::test
