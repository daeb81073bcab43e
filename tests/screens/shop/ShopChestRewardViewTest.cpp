#include "screens/shop/ShopChestRewardView.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/ThingsManager.h"
#include "levels/DropChest.h"
#include "levels/DropChestsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/shop/ShopChestsTab.h"
#include "screens/things/IThingSlot.h"
#include "tests/support/SceneFixture.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {
namespace {

using engine::GameObject;

// A slot of the shop as the reward view sees it: one thing id, a count, a
// capacity and the kinds it takes.
class ChestRewardTestSlot final : public engine::Component, public IThingSlot {
public:
    // An aggregate, so a test can write {"LifeBottle", 4, 5} for id, count and capacity. Plain {}
    // gives an empty slot with five places that takes the kinds in the lowest eight bits.
    struct Settings {
        std::string id;
        int count = 0;
        int capacity = 5;
        InventoryType mask = static_cast<InventoryType>(0xff);
    };
    void Configure(const Settings& settings) { s_ = settings; }

    void UpdateSlot(bool /*immediately*/) override { ++updates; }
    // The id is reported only while something is held, so an id given together with a count of 0
    // still reads as an empty slot.
    std::string ThingId() const override { return s_.count > 0 ? s_.id : std::string(); }
    InventoryType ThingType() const override { return {}; }
    // Returns what did not fit, not what was taken: 0 means that all units went in, `count` that
    // none did. With 4 of 5 places used, adding 3 takes min(3, 5 - 4) = 1 and returns 2. The kind
    // mask plays no part here, so a caller has to ask SupportType first.
    int TryAdd(std::string_view id, int count) override {
        // The id is compared only while the slot holds something; an empty one takes on whatever
        // id comes.
        if (s_.count > 0 && s_.id != id) return count;
        const int taken = std::min(count, s_.capacity - s_.count);
        s_.id = std::string(id);
        s_.count += taken;
        return count - taken;
    }
    // Nothing can be taken out of a test slot: the whole amount comes back as not removed.
    int TryRemove(std::string_view /*id*/, int count) override { return count; }
    bool IsSelected() const override { return false; }
    void SetIsSelected(bool /*selected*/) override {}
    // Kinds are bits, and one bit in common with the mask is enough. A type with no bits set fits
    // no slot.
    bool SupportType(InventoryType type) const override {
        return (static_cast<int>(type) & static_cast<int>(s_.mask)) != 0;
    }
    ui::Sprite* Icon() const override { return nullptr; }
    int Count() const override { return s_.count; }
    int Capacity() const override { return s_.capacity; }

    int updates = 0;

private:
    Settings s_;
};

// The shop screen's slots, in their on-screen order.
class ChestRewardTestShop final : public engine::Component, public IThingSlotSource {
public:
    // Returned by value, so a slot pushed into the vector later shows up at the next call and not
    // in a list already handed out.
    std::vector<IThingSlot*> InventorySlots() const override { return inventory; }
    std::vector<IThingSlot*> BagSlots() const override { return bag; }
    std::vector<IThingSlot*> inventory;
    std::vector<IThingSlot*> bag;
};

// The chests tab over one open chest, its thing rewards shown by a thing
// view template, and a shop of test slots.
class ShopChestRewardViewTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        players_ = &GameObject::Create("Players").AddComponent<PlayersManager>();
        GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        ThingsManager::Settings things;
        for (const char* id : {"LifeBottle", "Shield", "Sword"})
            things.templates.push_back(std::string(ThingsManager::kThingsFolder) + id);
        GameObject::Create("Things").AddComponent<ThingsManager>(things);
        GameObject& chests = GameObject::Create("Chests");
        DropChest::Settings silver;
        // The id has to match the "test_chest-" prefix that Open writes and Stored cuts off. No
        // contents are set because the tests supply the rewards themselves.
        silver.id = "test_chest";
        chests.AddComponent<DropChest>(silver);
        chests.AddComponent<DropChestsManager>();
        engine::Template view;
        view.name = "Test/ThingView";
        // The object names are part of the setup: the tests find the badge by the paths
        // "CounterBar" and "CounterBar/Counter", so a renamed or moved child would no longer be
        // found.
        view.build = [](GameObject& root) {
            root.AddComponent<ui::Widget>();
            ShopChestThingRewardView::Settings settings;
            settings.viewFor = ChestRewardType::Thing;
            settings.title = &GameObject::Create("Title", &root.GetTransform()).AddComponent<ui::Label>();
            settings.icon = &GameObject::Create("Icon", &root.GetTransform()).AddComponent<ui::Sprite>();
            GameObject& bar = GameObject::Create("CounterBar", &root.GetTransform());
            TweensPlayer::Settings quick;
            // Short enough that the bar is at rest, at factor 0 or 1, after the 0.3 s the badge
            // test waits.
            quick.tweenDuration = 0.1f;
            settings.counterBar = &bar.AddComponent<TweensPlayer>(quick);
            settings.counter = &GameObject::Create("Counter", &bar.GetTransform()).AddComponent<ui::Label>();
            root.AddComponent<ShopChestThingRewardView>(settings);
        };
        engine::Resources::RegisterTemplate("Test/ThingView", view);
        shop_ = &GameObject::Create("Shop").AddComponent<ChestRewardTestShop>();
        Step();
    }

    // `into` decides whether the slot belongs to the inventory or the bag, and the order of the
    // calls is the order in which the shop lists them. The shop stores a bare pointer; the slot
    // itself lives on its GameObject.
    ChestRewardTestSlot& Slot(std::vector<IThingSlot*>& into, ChestRewardTestSlot::Settings settings) {
        ChestRewardTestSlot& slot = GameObject::Create("Slot").AddComponent<ChestRewardTestSlot>(settings);
        into.push_back(&slot);
        return slot;
    }
    // The tab shown over an open chest of these rewards.
    ShopChestsTab& Open(const std::vector<ChestReward>& rewards) {
        ShopChestsTab::Settings settings;
        settings.shopType = ShopType::Chests;
        settings.templates = {{"Test/ThingView"}};
        settings.shop = shop_;
        ShopChestsTab& tab = GameObject::Create("Tab").AddComponent<ShopChestsTab>(settings);
        tab.Init(nullptr);
        // The saved form is the chest id, a dash and the serialized rewards. It has to be in the
        // profile before Show, because that is when the tab lays out a chest that is already open.
        players_->SetLastOpenChest("test_chest-" + DropChest::SerializeRewards(rewards));
        tab.Show();
        return tab;
    }
    // Only for an index whose view is a thing view: the cast gives null for another class, and the
    // result is dereferenced. An index past the end throws from at().
    ShopChestThingRewardView& View(ShopChestsTab& tab, std::size_t i = 0) {
        return *dynamic_cast<ShopChestThingRewardView*>(tab.CurrentRewardViews().at(i).Get());
    }
    static std::string Counter(ShopChestThingRewardView& view) {
        return view.GetTransform().Find("CounterBar/Counter")->GetGameObject().GetComponent<ui::Label>()->Text();
    }
    // Reads the chest back from the profile, not from the tab, so a test sees what was saved. The
    // empty string, meaning no open chest, is handled first because substr with a start beyond the
    // end throws.
    std::vector<ChestReward> Stored() const {
        const std::string open = players_->LastOpenChest();
        return open.empty() ? std::vector<ChestReward>{}
                            : DropChest::DeserializeRewards(open.substr(std::string("test_chest-").size()));
    }

    PlayersManager* players_ = nullptr;
    ChestRewardTestShop* shop_ = nullptr;
};

// An amount of 1 leaves the label empty and the bar's tween at factor 0, while 3 writes "3" and
// runs the tween to 1. The view can be asked like a slot, but it only gives: it reports no free
// space and hands back both units offered to it.
TEST_F(ShopChestRewardViewTest, AnAmountOfOneShowsNoBadgeAndThreeShowThree) {
    ShopChestsTab& tab = Open({ChestReward(ChestRewardType::Thing, "LifeBottle", 1, "one"),
                               ChestReward(ChestRewardType::Thing, "LifeBottle", 3, "three")});
    RunFor(0.3f);
    ShopChestThingRewardView& one = View(tab, 0);
    ShopChestThingRewardView& three = View(tab, 1);
    const auto bar = [](ShopChestThingRewardView& view) {
        return view.GetTransform().Find("CounterBar")->GetGameObject().GetComponent<TweensPlayer>()->TweenFactor();
    };
    EXPECT_EQ(Counter(one), "");
    EXPECT_FLOAT_EQ(bar(one), 0.0f);
    EXPECT_EQ(Counter(three), "3");
    EXPECT_FLOAT_EQ(bar(three), 1.0f);
    EXPECT_EQ(three.Count(), 3);
    EXPECT_TRUE(three.Contains("LifeBottle"));
    EXPECT_FALSE(three.HaveFreeSpace());
    EXPECT_EQ(three.TryAdd("LifeBottle", 2), 2);
}

// One place is free, 5 - 4 = 1, so the tap moves one bottle and 3 - 1 = 2 remain. The saved chest
// is read straight after the tap, before any frame has passed, so saving must not wait for an
// animation.
TEST_F(ShopChestRewardViewTest, ATapOnThreeBottlesIntoABagSlotWithOnePlaceLeavesTwoInTheViewAndTheChest) {
    ChestRewardTestSlot& bag = Slot(shop_->bag, {"LifeBottle", 4, 5});
    ShopChestsTab& tab = Open({ChestReward(ChestRewardType::Thing, "LifeBottle", 3, "bottles")});
    ShopChestThingRewardView& view = View(tab);
    view.TryGetreward();
    EXPECT_EQ(bag.Count(), 5);
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(Counter(view), "2");
    const std::vector<ChestReward> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Amount(), 2);
    // A view that has run empty goes away after about half a second, so one that is still there
    // after a full second was really kept.
    RunFor(1);
    EXPECT_EQ(tab.CurrentRewardViews().size(), 1u);
    // The full slot takes nothing more: the view keeps its two.
    view.TryGetreward();
    EXPECT_EQ(view.Count(), 2);
}

// TouchTrigger(true) is the press and TouchTrigger(false) the release. The press records a Tap and
// StartDrag turns that into a Drag, so the first release moves nothing. A new press starts over,
// and its release moves both bottles and ends the chest.
TEST_F(ShopChestRewardViewTest, APressAndReleaseTakeTheRewardAndADragStartMakesTheReleaseNoTap) {
    ChestRewardTestSlot& bag = Slot(shop_->bag, {});
    ShopChestsTab& tab = Open({ChestReward(ChestRewardType::Thing, "LifeBottle", 2, "pressed")});
    ShopChestThingRewardView& view = View(tab);
    view.TouchTrigger(true);
    EXPECT_EQ(view.LastInput(), ShopChestThingRewardView::Input::Tap);
    view.StartDrag();
    EXPECT_EQ(view.LastInput(), ShopChestThingRewardView::Input::Drag);
    view.TouchTrigger(false);
    EXPECT_EQ(bag.Count(), 0) << "a drag's release is no tap";
    view.TouchTrigger(true);
    view.TouchTrigger(false);
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_EQ(players_->LastOpenChest(), "");
}

struct DestinationCase {
    // Becomes part of the gtest name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    const char* thing;
    int heroLevel;
    // The inventory slot: the thing it holds (empty for none) and its count.
    const char* inventoryHolds;
    int inventoryCount;
    InventoryType inventoryKinds;
    // Where the reward goes: "inventory", "bag" or "nowhere".
    const char* expected;
};

class ShopChestRewardViewDestinationTest : public ShopChestRewardViewTest,
                                           public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(ShopChestRewardViewDestinationTest, ATapPutsTheRewardWhereItFits) {
    const DestinationCase& c = GetParam();
    (void)players_->SetHeroLevel(SelectHeroManager::SelectedHeroType(), c.heroLevel);
    // With a capacity of 5 the inventory slot has room in each row, so a full slot is never the
    // reason why the reward passes it by.
    ChestRewardTestSlot& inventory = Slot(shop_->inventory, {c.inventoryHolds, c.inventoryCount, 5, c.inventoryKinds});
    ChestRewardTestSlot& bag = Slot(shop_->bag, {});
    ShopChestsTab& tab = Open({ChestReward(ChestRewardType::Thing, c.thing, 1, "only")});
    View(tab).TryGetreward();
    // The inventory is compared with its starting count because the row with bottles begins at 2;
    // a test for more than 0 would succeed there even if the tap did nothing.
    const std::string went = inventory.Count() > c.inventoryCount ? "inventory" : bag.Count() > 0 ? "bag" : "nowhere";
    EXPECT_EQ(went, c.expected);
    // The chest holds a single unit, so a reward that found a slot leaves no open chest behind.
    EXPECT_EQ(players_->LastOpenChest().empty(), std::string(c.expected) != "nowhere");
}

// The two Shield rows differ only in hero level: at 3 it goes into the armor slot, at 1 into the
// bag. The two LifeBottle rows differ in what the inventory holds: two of the same bottles draw
// the third to them, 2 + 1 = 3, while an empty slot of the right kind loses to the bag. The Sword
// finds an inventory slot that takes only bottles.
INSTANTIATE_TEST_SUITE_P(Cases, ShopChestRewardViewDestinationTest,
                         ::testing::Values(DestinationCase{"AShieldForAHeroOfItsLevelTakesTheInventory", "Shield", 3,
                                                           "", 0, InventoryType::Armors, "inventory"},
                                           DestinationCase{"AShieldForAHeroBelowItsLevelGoesToTheBag", "Shield", 1, "",
                                                           0, InventoryType::Armors, "bag"},
                                           DestinationCase{"ABottleJoinsTheSameBottlesInTheInventory", "LifeBottle", 1,
                                                           "LifeBottle", 2, InventoryType::Bottles, "inventory"},
                                           DestinationCase{"ABottleGoesToTheBagBeforeAnEmptyInventorySlot",
                                                           "LifeBottle", 1, "", 0, InventoryType::Bottles, "bag"},
                                           DestinationCase{"ASwordWithNoFittingSlotInTheInventoryGoesToTheBag", "Sword",
                                                           1, "", 0, InventoryType::Bottles, "bag"}),
                         [](const ::testing::TestParamInfo<DestinationCase>& c) { return std::string(c.param.name); });

// The only slot holds another thing and is full as well, so it refuses both bottles. The tap must
// then leave the amount of 2 untouched in the view and in the saved chest.
TEST_F(ShopChestRewardViewTest, WithNoPlaceAtAllTheViewKeepsItsRewardAndFloatsAgain) {
    Slot(shop_->bag, {"Sword", 5, 5});
    ShopChestsTab& tab = Open({ChestReward(ChestRewardType::Thing, "LifeBottle", 2, "kept")});
    View(tab).TryGetreward();
    EXPECT_EQ(View(tab).Count(), 2);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].Amount(), 2);
}

// TryRemove returns what it could not remove: 0 for a unit sold, 1 for an id the view doesn't
// hold. With the last unit the chest ends at once, with the string empty and the event raised
// once, while the view object lives on for between 0.4 s and 0.6 s.
TEST_F(ShopChestRewardViewTest, SellingTheLastUnitRemovesTheViewHalfASecondLaterAndEmptiesTheChest) {
    ShopChestsTab& tab = Open({ChestReward(ChestRewardType::Thing, "LifeBottle", 2, "sold")});
    int ended = 0;
    auto token = ShopChestsTab::OnSilverChestOpenEnd.Subscribe([&ended] { ++ended; });
    ShopChestThingRewardView& view = View(tab);
    // The Ref turns false when the view is destroyed, so its end can be checked without touching
    // `view`, which is dangling by then.
    engine::Ref<ShopChestThingRewardView> kept(&view);
    // One sold: the chest keeps the other.
    EXPECT_EQ(view.TryRemove("LifeBottle", 1), 0);
    EXPECT_EQ(Stored().at(0).Amount(), 1);
    // Another id is none of the view's.
    EXPECT_EQ(view.TryRemove("Sword", 1), 1);
    EXPECT_EQ(view.TryRemove("LifeBottle", 1), 0);
    EXPECT_EQ(players_->LastOpenChest(), "");
    EXPECT_EQ(ended, 1);
    RunFor(0.4f);
    EXPECT_TRUE(kept);
    RunFor(0.2f);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace tarnvale
