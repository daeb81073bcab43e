// The shop as the menu scene lays it out, driven by touches as a finger gives
// them: the lists its tabs build from the menu's prices, what a tap over the
// open shop reaches, and a purchase dragged into the bag with the exchange.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "items/BagSlot.h"
#include "items/ThingsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "presentation/TouchManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/ShopPanelControl.h"
#include "screens/shop/ShopScrollThingPriceItem.h"
#include "screens/shop/ShopThingsTab.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/IThingSlot.h"
#include "tests/support/UiFinger.h"

namespace tarnvale::test {
namespace {

class ShopMenuSceneTest : public UiFingerFixture {
protected:
    // Loading is spread over frames, so the scene is active only after enough steps; the further
    // second lets the menu reach the global map. A failed ASSERT here keeps the test body from
    // running, so tests can rely on shop_ being set.
    void SetUp() override {
        UiFingerFixture::SetUp();
        engine::SceneManager::RegisterFromData("MenuScene");
        TouchManager::SetLikeIPhone(true);
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("MenuScene"), nullptr);
        Step(engine::SceneManager::kLoadFrames + 2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
        RunFor(1.0f);
        ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
        // The shop may lie under either layout's root. The one that has it is kept in set_, which
        // the path helpers then put in front. If neither has it, shop_ stays null and the check
        // below stops the test.
        for (const char* set : {"PhonePanels", "TabletPanels"}) {
            if (engine::GameObject* found = FindOrNull(std::string(set) + "/Shop")) {
                set_ = set;
                shop_ = found->GetComponent<ShopPanelControl>();
            }
        }
        ASSERT_NE(shop_, nullptr);
    }

    // Takes the full path, unlike Find() and OnScreen(), because SetUp() calls it before set_ is
    // known.
    static engine::GameObject* FindOrNull(std::string_view path) { return FindUiOrNull(path); }
    engine::GameObject& Find(std::string_view path) { return FindUi(set_ + "/" + std::string(path)); }
    engine::Vector2 OnScreen(std::string_view path) { return UiOnScreen(set_ + "/" + std::string(path)); }

    // Hides the base version to add 0.3 seconds after each tap, since callers read the menu's
    // state right afterwards. The base name must be written out, or the function would call itself
    // without end.
    void TapAt(const engine::Vector2& at) {
        UiFingerFixture::TapAt(at);
        RunFor(0.3f);
    }
    void Tap(std::string_view path) { TapAt(OnScreen(path)); }
    // Both points are screen positions. It waits like TapAt(), so a drop has time to take effect
    // before the test goes on.
    void Drag(const engine::Vector2& a, const engine::Vector2& b) {
        DragBetween(a, b);
        RunFor(0.3f);
    }

    // A failed ASSERT leaves only this helper, not the calling test, which then carries on with
    // its next line.
    void OpenShop() {
        Tap("GlobalMap/Store");
        ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::Shop);
        ASSERT_EQ(shop_->State(), PanelControl::VisualState::Show);
    }

    // The object names of a tab's list items, in list order.
    std::vector<std::string> Listed(std::string_view tab) {
        std::vector<std::string> names;
        const auto* list = Find("Shop/Tabs/" + std::string(tab)).GetComponent<ShopThingsTab>();
        if (list == nullptr) {
            // The fatal ASSERT macros need a function that returns void, so a missing list is
            // recorded as a failure and an empty result is returned.
            ADD_FAILURE() << "no list on " << tab;
            return names;
        }
        // Empty references are skipped, so the result can be shorter than the list's own item
        // count.
        for (const engine::Ref<ShopScrollThingPriceItem>& item : list->Items())
            if (item) names.push_back(item->GetGameObject().Name());
        return names;
    }

    std::string set_;
    ShopPanelControl* shop_ = nullptr;
};

TEST_F(ShopMenuSceneTest, TheScenePlacesOneDragControlAndTheTouchTrackerItNeeds) {
    EXPECT_NE(DragAndDropControl::Instance(), nullptr);
    int trackers = 0;
    // Looks through the whole tree under each root, so a second tracker nested deep in the scene
    // would also raise the count above 1.
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects())
        trackers += static_cast<int>(root->GetComponentsInChildren<TouchManager>().size());
    EXPECT_EQ(trackers, 1);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

struct TabCase {
    const char* name;
    // Serves as both the tab button's name and the name of its list: "Items" is tapped at
    // Shop/TabButtons/Items and read from Shop/Tabs/Items.
    const char* tabButton;
    std::vector<std::string> items;
};

// GoogleTest finds this through the type's namespace, so it must stay beside TabCase. Without it,
// a failure message would print the struct's raw bytes.
void PrintTo(const TabCase& tab, std::ostream* out) { *out << tab.name; }

class ShopMenuSceneTabTest : public ShopMenuSceneTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ShopMenuSceneTabTest, TheTabListsTheMenusPricesOfItsGroups) {
    OpenShop();
    Tap("Shop/TabButtons/" + std::string(GetParam().tabButton));
    // The whole vectors are compared, so an extra item, a missing one or a changed order fails.
    // The leading number in each name is its place in the list.
    EXPECT_EQ(Listed(GetParam().tabButton), GetParam().items);
}

// A new profile's hero is level 1: the recommended things are those it wears
// now; the things tab opens on its weapons.
INSTANTIATE_TEST_SUITE_P(
    Tabs, ShopMenuSceneTabTest,
    ::testing::Values(TabCase{"Things", "Items", {"0-Items-Weapon-item"}},
                      TabCase{"Consumables", "Consumable", {"0-Consumable-Bottles-item", "1-Consumable-Scrolls-item"}}),
    [](const ::testing::TestParamInfo<TabCase>& tested) { return std::string(tested.param.name); });

// No tab is tapped, so opening the shop has to be enough to fill this list. The check for an empty
// list comes first because the loop would pass without testing anything. "0-Items-Weapon-item"
// would match, "0-Consumable-Bottles-item" would not.
TEST_F(ShopMenuSceneTest, TheRecommendedTabListsOnlyThingsToWear) {
    OpenShop();
    const std::vector<std::string> listed = Listed("Recommend");
    ASSERT_FALSE(listed.empty());
    for (const std::string& name : listed) EXPECT_NE(name.find("-Items-"), std::string::npos) << name;
}

TEST_F(ShopMenuSceneTest, TheOpenShopKeepsTapsFromTheMapsButtonsBeneathIt) {
    OpenShop();
    for (const char* button : {"GlobalMap/Settings", "GlobalMap/Store"}) {
        // The point is where the map's button lies, now under the shop. First the widget hit there
        // must belong to the shop, then a real tap must leave the menu's state and the panel
        // unchanged.
        const engine::Vector2 at = OnScreen(button);
        const ui::Widget* hit = ui::UiCamera::Current()->WidgetAt(at);
        ASSERT_NE(hit, nullptr) << button;
        EXPECT_TRUE(hit->GetTransform().IsChildOf(shop_->GetTransform()))
            << button << " reaches " << hit->GetGameObject().Name();
        TapAt(at);
        EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Shop) << button;
        EXPECT_EQ(shop_->State(), PanelControl::VisualState::Show) << button;
    }
    // Once the shop is gone the map answers again.
    Tap("Shop/Back");
    ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
    Tap("GlobalMap/Store");
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Shop);
}

// The sword costs 150 and the player has 100 gold, so 50 is missing. At 100 gold a rune that
// rounds up to one whole rune. Gold ends at 0, so the unused half of the rune's worth is not given
// back.
TEST_F(ShopMenuSceneTest, ASwordDraggedIntoTheBagIsBoughtWithTheExchangeAtTheGoldPacksRate) {
    OpenShop();
    Tap("Shop/TabButtons/Items");
    ASSERT_EQ(PlayersManager::Instance()->Gold(), 100);
    const int runes = PlayersManager::Instance()->Rune();
    ASSERT_GE(runes, 1);
    const std::vector<std::string> listed = Listed("Items");
    // Exactly one item is expected, which also makes listed[0] below valid.
    ASSERT_EQ(listed.size(), 1u);
    const std::vector<IThingSlot*> bag = shop_->BagSlots();
    ASSERT_FALSE(bag.empty());
    // The slot interface gives no transform here, so the cast goes across to the component behind
    // it. It yields null if the slot is not a component.
    auto* first = dynamic_cast<engine::Component*>(bag.front());
    ASSERT_NE(first, nullptr);
    // The icon's place is already in screen units, but the slot's is a world position, so it goes
    // through the camera first.
    Drag(OnScreen("Shop/Tabs/Items/List/Content/" + listed[0] + "/Grid/0-subItem/Icon"),
         ui::UiCamera::Current()->WorldToScreen(first->GetTransform().Position()));
    EXPECT_EQ(PlayersManager::Instance()->Rune(), runes) << "nothing is paid before the confirmation";
    Tap("Shop/Exchange/Ok");
    EXPECT_EQ(PlayersManager::Instance()->Rune(), runes - 1) << "50 gold missing at 100 a rune: one rune";
    EXPECT_EQ(PlayersManager::Instance()->Gold(), 0);
    // The drop was aimed at the first slot, so the sword must be in the first slot of the stored
    // bag as well.
    EXPECT_EQ(ThingsManager::Instance()->Bag().Slots().front().ThingId(), "Sword");
}

}  // namespace
}  // namespace tarnvale::test
