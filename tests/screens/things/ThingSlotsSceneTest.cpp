// The thing slots' test scene from its data file, driven by touches as a
// finger would give them: drags between the slots and onto the sell bar,
// and a purchase through the description panel with the fast exchange.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "items/BagSlot.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/ThingsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiCamera.h"
#include "presentation/TouchManager.h"
#include "profile/PlayersManager.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/ThingSlotsTestScreen.h"
#include "tests/support/UiFinger.h"

namespace tarnvale::test {
namespace {

// Loads the real scene for each test and reaches its widgets by path, while the expected results
// are read from the managers behind them.
class ThingSlotsSceneTest : public UiFingerFixture {
protected:
    void SetUp() override {
        UiFingerFixture::SetUp();
        // Registration comes before the load, which asks for the scene by name.
        ThingSlotsTestScreen::RegisterScene();
        TouchManager::SetLikeIPhone(true);
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(ThingSlotsTestScreen::kSceneName), nullptr);
        // Loading takes several frames, so the scene is stepped past them with some to spare. The
        // check that follows stops the test before its body if the scene is not the active one.
        Step(engine::SceneManager::kLoadFrames + 10);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), ThingSlotsTestScreen::kSceneName);
    }

    static engine::GameObject& Find(std::string_view path) { return FindUi(path); }
    static engine::Vector2 OnScreen(std::string_view path) { return UiOnScreen(path); }

    // Both positions are worked out before the gesture starts, so the target is where the widget
    // stood before the drag moved anything.
    void Drag(std::string_view from, std::string_view to) { DragBetween(OnScreen(from), OnScreen(to)); }
    void Tap(std::string_view path) { TapAt(OnScreen(path), 20); }

    bool Logged(std::string_view text) {
        for (const auto& line : LogCapture().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Looks the slot up again on each call, so an expectation after a drag sees the new state. The
    // index is not checked and must lie within the bag.
    static const BagSlot& BagAt(int index) {
        return ThingsManager::Instance()->Bag().Slots()[static_cast<std::size_t>(index)];
    }
    static const InventorySlot& InventoryAt(int index) {
        return ThingsManager::Instance()->Inventory().Slots()[static_cast<std::size_t>(index)];
    }
};

TEST_F(ThingSlotsSceneTest, TheSceneBuildsItsWidgetsAndFillsAFreshProfile) {
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(Logged("Scene data"));
    for (int i = 0; i < 7; ++i) Find("Layout/Inventory" + std::to_string(i));
    for (int i = 0; i < 8; ++i) Find("Layout/Bag" + std::to_string(i));
    EXPECT_EQ(BagAt(0).ThingId(), "Sword");
    EXPECT_EQ(BagAt(1).Count(), 3);
    EXPECT_EQ(InventoryAt(5).Count(), 4);
    // These starting amounts, 200 gold and 5 runes, are what the sums in the next test build on.
    EXPECT_TRUE(Logged("ThingSlotsTest ready gold 200 rune 5"));
}

// One continuous story: each step relies on the slots and money the step before it left, so the
// order cannot change.
TEST_F(ThingSlotsSceneTest, DragsMoveAndSellAndThePanelBuysWithTheExchange) {
    Drag("Layout/Bag0/Icon", "Layout/Inventory0");
    EXPECT_TRUE(BagAt(0).IsEmpty());
    EXPECT_EQ(InventoryAt(0).ThingId(), "Sword");
    EXPECT_FALSE(DragAndDropControl::IsDragging());

    // Bag1 starts with 3 bottles. The drop sells one for 10 gold, which takes the balance from 200
    // to 210.
    Drag("Layout/Bag1/Icon", "Layout/ShopSellBar");
    EXPECT_EQ(BagAt(1).Count(), 2) << "one thing sold per drop";
    EXPECT_EQ(PlayersManager::Instance()->Gold(), 210);

    // A drop onto a stack of the same thing also moves a single one: the bag goes from 2 to 1 and
    // the inventory slot from 4 to 5.
    Drag("Layout/Bag1/Icon", "Layout/Inventory5");
    EXPECT_EQ(BagAt(1).Count(), 1);
    EXPECT_EQ(InventoryAt(5).Count(), 5);

    // A shield is no shoe: the drop changes nothing.
    Drag("Layout/Bag2/Icon", "Layout/Inventory4");
    EXPECT_EQ(BagAt(2).ThingId(), "Shield");

    // With 210 gold in hand and 10 missing, the price is 220. Buy only opens the exchange, and the
    // payment waits for Ok.
    Tap("Offer");
    Tap("Layout/ThingDescription/Buy");
    EXPECT_EQ(PlayersManager::Instance()->Rune(), 5) << "nothing is paid before the confirmation";
    Tap("Layout/FastExchange/Ok");
    // The rune covers just the missing 10; the rest of its 50 gold worth is not credited, so the
    // balance ends at 0.
    EXPECT_EQ(PlayersManager::Instance()->Gold(), 0);
    EXPECT_EQ(PlayersManager::Instance()->Rune(), 4) << "10 gold missing at 50 a rune: one rune";
    // Bag0 is free because the first drag moved the sword out of it.
    EXPECT_EQ(BagAt(0).ThingId(), "Cuirass") << "a level 1 Lion gets it in the bag";
    EXPECT_TRUE(Logged("ThingSlotWidget moved Sword from Bag0 to Inventory0"));
    EXPECT_TRUE(Logged("ThingSlotWidget sold LifeBottle from Bag1 gold 210 rune 5"));
    EXPECT_TRUE(Logged("ThingDescriptionControl bought Cuirass x 1 gold 0 rune 4"));
    // Walks the lines instead of counting errors, so a failure prints the text of the offending
    // line.
    for (const auto& line : LogCapture().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
}  // namespace tarnvale::test
