/*
 * Builds the shop's recommended, things and consumables tabs in a small scene and checks which
 * items they list, how they number them, and how they work with the list and the drag bar. The
 * fixture first creates the players, thing templates, prices, clipped list and bar, since the tabs
 * are built from that shared state. MakeTab creates a tab and calls Init, which fills Items(); the
 * tests read the result back as object names of the form number-group-subgroup-item. A second,
 * parameterised fixture puts a widget into the list's content and follows ScrollTo to the spring's
 * resting place.
 */
#include "screens/shop/ShopThingsTab.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/ManualBoundsScrollView.h"
#include "foundation/ui/WrapScrollItemContent.h"
#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "items/ThingsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "profile/PlayersManager.h"
#include "screens/shop/ShopDragAndDropBar.h"
#include "screens/shop/ShopItemsSubtabButton.h"
#include "screens/shop/ShopScrollThingPriceItem.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// One price of the catalogue: its thing and "group/subgroup".
struct ShopTabTestPrice {
    const char* thingId;
    const char* section;
};

// The prices of the test catalogue, in table order. The Lion (a warrior)
// may not carry the necklace; the shield needs level 3.
const std::vector<ShopTabTestPrice> kShopTabTestPrices{{"Sword", "things/weapons"},   {"Necklace", "things/boots"},
                                                       {"Ring", "things/rings"},      {"Shield", "armour/shields"},
                                                       {"Cuirass", "armour/cuirass"}, {"Boots", "armour/boots"},
                                                       {"LifeBottle", "use/bottles"}};

// The three thing tabs over a clipped vertical list, with the bundled thing
// templates and a catalogue of grouped prices.
class ShopThingsTabTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        ThingsManager::Settings things;
        // A thing is registered by template path, so "Sword" becomes kThingsFolder followed by
        // "Sword"; its price below refers to it by the bare id.
        for (const ShopTabTestPrice& price : kShopTabTestPrices)
            things.templates.push_back(std::string(ThingsManager::kThingsFolder) + price.thingId);
        engine::GameObject::Create("Things").AddComponent<ThingsManager>(things);
        engine::GameObject& prices = engine::GameObject::Create("Prices");
        for (const ShopTabTestPrice& price : kShopTabTestPrices) {
            StoreThingPrice::Settings settings;
            settings.id = std::string("price_") + price.thingId;
            settings.thingId = price.thingId;
            // The tabs select on both halves of this string: storeGroups names the part before the
            // slash, UpdateSubTab the part after it.
            settings.groupAndSubgrounp = price.section;
            prices.AddComponent<StoreThingPrice>(settings);
        }
        prices.AddComponent<StorePricesManager>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root.AddComponent<ui::UiRoot>();
        list_ = &engine::GameObject::Create("List", &root.GetTransform());
        ui::Panel::Settings clip;
        clip.clipping = ui::Panel::Clipping::SoftClip;
        // The region is centred on the origin, so its width of 400 reaches from -200 to 200 and
        // its height of 300 from -150 to 150.
        clip.clipRegion = {0, 0, 400, 300};
        list_->AddComponent<ui::Panel>(clip);
        ui::ScrollView::Settings vertical;
        vertical.movement = ui::ScrollView::Movement::Vertical;
        // Only the tab moves the list here: no spring back into the content's bounds.
        vertical.restrictWithinPanel = false;
        scroll_ = &list_->AddComponent<ManualBoundsScrollView>(vertical);
        content_ = &engine::GameObject::Create("Content", &list_->GetTransform());
        WrapScrollItemContent::Settings wrap;
        wrap.scrollContentRoot = &content_->GetTransform();
        wrap.scrollView = scroll_;
        wrapper_ = &engine::GameObject::Create("Wrapper").AddComponent<WrapScrollItemContent>(wrap);
        engine::GameObject& bar = engine::GameObject::Create("Bar", &root.GetTransform());
        ui::Widget::Settings barBounds;
        // Alpha 0 makes the bar start hidden. The drag bar test relies on this and raises the
        // alpha itself when it wants the bar shown.
        barBounds.color = {1, 1, 1, 0};
        ShopDragAndDropBar::Settings barSettings;
        barSettings.bounds = &bar.AddComponent<ui::Widget>(barBounds);
        barSettings.button = &bar.AddComponent<ui::Button>();
        bar_ = &bar.AddComponent<ShopDragAndDropBar>(barSettings);
        Step();
    }

    // Each tab class has its own Settings type, hence the template. No subtab buttons are set
    // here; a test that needs them adds them to the returned settings before it creates the tab.
    template <class Tab>
    typename Tab::Settings TabSettings(std::vector<std::string> groups) const {
        typename Tab::Settings settings;
        settings.dragAndDropBar = bar_;
        settings.scrollList = scroll_;
        settings.contentWrapper = wrapper_;
        settings.itemTemplate.path = "UI/Shop/ShopPriceItem";
        settings.storeGroups = std::move(groups);
        return settings;
    }
    // Init runs straight after creation with no frame in between, so the items can be read as soon
    // as this returns.
    template <class Tab>
    Tab& MakeTab(std::vector<std::string> groups) {
        Tab& tab = engine::GameObject::Create("Tab").AddComponent<Tab>(TabSettings<Tab>(std::move(groups)));
        tab.Init(nullptr);
        return tab;
    }
    // The two icon names differ so that IconName() tells whether the button is marked as the open
    // one.
    ShopItemsSubtabButton& SubtabButton(ItemsType type, const char* subgroup) {
        engine::GameObject& object = engine::GameObject::Create(std::string("Subtab") + subgroup);
        ShopItemsSubtabButton::Settings settings;
        settings.itemsType = type;
        settings.icon = &object.AddComponent<ui::Sprite>();
        settings.defaultIconName = "sub";
        settings.selectedIconName = "sub_selected";
        settings.storeSubgroupTitle = subgroup;
        return object.AddComponent<ShopItemsSubtabButton>(settings);
    }

    // An entry that no longer holds an item becomes "(gone)", so a stale list fails the comparison
    // of names instead of being dereferenced.
    static std::vector<std::string> ItemNames(const ShopThingsTab& tab) {
        std::vector<std::string> names;
        for (const auto& item : tab.Items()) names.push_back(item ? item->GetGameObject().Name() : "(gone)");
        return names;
    }

    engine::GameObject* list_ = nullptr;
    engine::GameObject* content_ = nullptr;
    ManualBoundsScrollView* scroll_ = nullptr;
    WrapScrollItemContent* wrapper_ = nullptr;
    ShopDragAndDropBar* bar_ = nullptr;
};

using Names = std::vector<std::string>;

// The necklace is the one price in things/boots and the Lion may not carry it, so that subgroup
// yields nothing. Rings, third in the table, therefore gets number 1 and not 2.
TEST_F(ShopThingsTabTest, ASubgroupWhosePricesAllFailTheFilterMakesNoItemAndTheNumbersCloseUp) {
    ShopItemsTab& tab = MakeTab<ShopItemsTab>({"things"});
    EXPECT_EQ(ItemNames(tab), (Names{"0-things-weapons-item", "1-things-rings-item"}));
    // Every item lies under the list's content, in order.
    ASSERT_EQ(wrapper_->Items().size(), 2u);
    EXPECT_EQ(tab.Items()[0]->GetTransform().Parent(), &content_->GetTransform());
}

// At the starting level just the boots pass the recommended tab's check, while the things tab
// lists the shield and cuirass too. The two tabs thus differ on level, though the things tab still
// drops what the hero's class may not carry.
TEST_F(ShopThingsTabTest, TheRecommendedTabLeavesOutWhatTheHeroIsTooLowForAndTheThingsTabListsIt) {
    ShopRecommendTab& recommend = MakeTab<ShopRecommendTab>({"armour"});
    EXPECT_EQ(ItemNames(recommend), (Names{"0-armour-boots-item"}));
    ShopItemsTab& items = MakeTab<ShopItemsTab>({"armour"});
    EXPECT_EQ(ItemNames(items), (Names{"0-armour-shields-item", "1-armour-cuirass-item", "2-armour-boots-item"}));

    // The screen rebuilds the recommended tab when the hero grows.
    ASSERT_TRUE(PlayersManager::Instance()->SetHeroLevel(HeroType::Lion, 3));
    // Clear and Init together make the rebuild. The numbers start at 0 again and follow table
    // order, so boots moves from 0 to 2 behind the two things that level 3 lets in.
    recommend.Clear();
    recommend.Init(nullptr);
    EXPECT_EQ(ItemNames(recommend), (Names{"0-armour-shields-item", "1-armour-cuirass-item", "2-armour-boots-item"}));
}

// The necklace appears here as 1-things-boots-item, so the class filter of the things tab does not
// apply. The number restarts with each group: bottles is 0 in "use", and weapons is 0 again in
// "things".
TEST_F(ShopThingsTabTest, TheConsumablesTabListsEveryAvailableThingNumberedPerGroup) {
    ShopConsumableTab& tab = MakeTab<ShopConsumableTab>({"use", "things"});
    EXPECT_EQ(ItemNames(tab),
              (Names{"0-use-bottles-item", "0-things-weapons-item", "1-things-boots-item", "2-things-rings-item"}));
}

TEST_F(ShopThingsTabTest, OneSubgroupPerGroupStopsAtTheFirstGroupWithoutIt) {
    ShopItemsTab& tab = MakeTab<ShopItemsTab>({"things", "armour"});
    tab.UpdateSubTab("boots");
    // The things group has boots (none the Lion may carry): numbered 0 in each group.
    EXPECT_EQ(ItemNames(tab), (Names{"0-armour-boots-item"}));
    // Armour does have shields, but things comes first in the group list and has no such subgroup,
    // so the walk ends before armour is reached.
    tab.UpdateSubTab("shields");  // the first group lacks it
    EXPECT_TRUE(tab.Items().empty());
    // Things has weapons and armour has none. Stopping at the second group keeps the item already
    // made for the first.
    tab.UpdateSubTab("weapons");
    EXPECT_EQ(ItemNames(tab), (Names{"0-things-weapons-item"}));
}

TEST_F(ShopThingsTabTest, ShowingTheThingsTabAlwaysOpensTheWeaponSubtabAndMarksOnlyItsButton) {
    ShopItemsSubtabButton& weapons = SubtabButton(ItemsType::Weapon, "weapons");
    ShopItemsSubtabButton& rings = SubtabButton(ItemsType::Decorations, "rings");
    ShopItemsTab::Settings settings = TabSettings<ShopItemsTab>({"things"});
    // Rings stands first on purpose: if the tab opened the first button's subgroup instead of
    // weapons, the names below would differ.
    settings.subtabButtons = {&rings, &weapons};
    ShopItemsTab& tab = engine::GameObject::Create("Tab").AddComponent<ShopItemsTab>(settings);
    Step();
    tab.Init(nullptr);
    EXPECT_EQ(ItemNames(tab), (Names{"0-things-weapons-item"}));
    (void)ShopItemsSubtabButton::OnTabClicked.Raise(ItemsType::Decorations);
    EXPECT_EQ(ItemNames(tab), (Names{"0-things-rings-item"}));
    EXPECT_EQ(rings.IconName(), "sub_selected");
    EXPECT_EQ(weapons.IconName(), "sub");
    // The rings subtab is open at this point, so Show has to change both the list and the marked
    // button, not merely keep them.
    tab.Show();
    EXPECT_EQ(ItemNames(tab), (Names{"0-things-weapons-item"}));
    EXPECT_EQ(weapons.IconName(), "sub_selected");
    EXPECT_EQ(rings.IconName(), "sub");
}

TEST_F(ShopThingsTabTest, TheDragBarFollowsTheListOnlyWhileShown) {
    MakeTab<ShopRecommendTab>({"things"});
    Step();
    // A known position, so that any move made while the bar is hidden shows up as a value other
    // than zero.
    bar_->GetTransform().SetLocalPosition({0, 0, 0});
    scroll_->MoveRelative({0, 120});
    Step();
    EXPECT_EQ(bar_->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));  // hidden: left alone
    bar_->GetGameObject().GetComponent<ui::Widget>()->SetAlpha(1);
    Step();
    // The bar takes the negated y of the list. With the list at 120 the bar stands at -120, and
    // another 120 upwards takes it to -240. The start is read rather than assumed, since building
    // the tab may have placed the list.
    const float start = bar_->GetTransform().LocalPosition().y;
    EXPECT_EQ(start, -scroll_->GetTransform().LocalPosition().y);
    scroll_->MoveRelative({0, 120});
    Step();
    EXPECT_EQ(bar_->GetTransform().LocalPosition().y, start - 120);
}

// Init and two UpdateTab calls make three builds over one shared bar. Each build has to replace
// the previous handler; adding another would make a single tap act several times.
TEST_F(ShopThingsTabTest, TappingTheBarAfterABuildKeepsOneTapHandler) {
    ShopItemsTab& tab = MakeTab<ShopItemsTab>({"things"});
    tab.UpdateTab();
    tab.UpdateTab();
    EXPECT_EQ(bar_->Button()->OnClick().SubscriberCount(), 1);
}

// ---- scrolling a picked thing into view ----

struct ShopScrollCase {
    const char* name;
    float y;        // the widget's centre in the content (the region spans -150 to 150)
    bool springs;   // the list moves
    // Read just for the cases that spring; the others leave the test before it is compared.
    float targetY;  // where the content's position springs to
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const ShopScrollCase& tested, std::ostream* os) { *os << tested.name; }

class ShopThingsTabScrollTest : public ShopThingsTabTest, public ::testing::WithParamInterface<ShopScrollCase> {};

TEST_P(ShopThingsTabScrollTest, APickedThingIsBroughtFullyIntoViewVerticallyOnly) {
    ShopRecommendTab& tab = MakeTab<ShopRecommendTab>({"things"});
    Step();  // the list has measured itself again
    // The list back at its origin: the region spans -150 to 150.
    scroll_->GetTransform().SetLocalPosition({0, 0, 0});
    // The visible part of the content depends on the list's position and the clip offset together,
    // so both are reset; with one left over, the limits in the table would not hold.
    scroll_->ClipPanel()->SetClipOffset({0, 0});
    engine::GameObject& picked = engine::GameObject::Create("Picked", &content_->GetTransform());
    ui::Widget::Settings size;
    size.width = 100;
    size.height = 60;
    ui::Widget& widget = picked.AddComponent<ui::Widget>(size);
    // Far to the side as well: the list never scrolls sideways.
    picked.GetTransform().SetLocalPosition({500, GetParam().y, 0});
    tab.ScrollTo(widget);
    EXPECT_EQ(scroll_->IsSpringing(), GetParam().springs);
    if (!GetParam().springs) return;
    EXPECT_EQ(scroll_->SpringTarget(), engine::Vector2(0, GetParam().targetY));
    EXPECT_EQ(scroll_->ActiveSpringStrength(), ShopThingsTab::kScrollSpringStrength);
    // The comparisons below are exact, so the spring has to land on its target within this time
    // and not just come near it.
    RunFor(3);
    EXPECT_EQ(scroll_->GetTransform().LocalPosition().y, GetParam().targetY);
    EXPECT_EQ(scroll_->GetTransform().LocalPosition().x, 0);
}

// The widget is 60 high, so it reaches 30 to either side of its centre. At 119.8 its top is at
// 149.8, still inside. At -150 its bottom is at -180, 30 too low, and the list rises by 30. At
// -140.5 the overhang is 20.5, which rounds to the even 20; rounding halves up would give 21.
INSTANTIATE_TEST_SUITE_P(Places, ShopThingsTabScrollTest,
                         ::testing::Values(ShopScrollCase{"Inside", 0, false, 0},
                                           ShopScrollCase{"BarelyInside", 119.8f, false, 0},
                                           ShopScrollCase{"HalfBelow", -150, true, 30},
                                           ShopScrollCase{"HalfAbove", 150, true, -30},
                                           ShopScrollCase{"HalfToEven", -140.5f, true, 20}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tarnvale::test
