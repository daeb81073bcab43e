/*
 * Checks how CountersManager keeps controls registered per currency and refreshes them, above all
 * when a registered screen has been deleted in the meantime. Screens made by the fixture write the
 * calls they get into one shared list, in call order, and the tests compare that list and
 * RegisteredCount with what they expect. Registration itself already causes a "manual" line, so a
 * test that looks at the refresh alone clears the list first. Dead entries are dropped during a
 * refresh, which is why the count is read after UpdateCounters.
 */
#include "foundation/ui/CountersManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A screen with counters: writes every call it gets, under its object's
// name, into a list the test owns (so a call after its deletion shows as a
// line the test did not expect, and as a use after free under the sanitizers).
class CounterScreen final : public engine::Component, public ICounterControl {
public:
    // Must be set before the first call arrives, since Write does not test it; the fixture's
    // Screen() does so right after creation.
    std::vector<std::string>* calls = nullptr;
    // Optional victim: when set, its object is deleted from inside this screen's own refresh.
    CounterScreen* destroysOnRefresh = nullptr;

    void UpdateManual(CouterValueType type) override {
        Write("update " + ToString(type));
        // Deletes at once, not at the end of the frame, so the manager is still going through its
        // list when one of the entries dies. The line for this screen is already written by then.
        if (destroysOnRefresh != nullptr) engine::DestroyNow(&destroysOnRefresh->GetGameObject());
    }
    void SetManualUpdateMode() override { Write("manual"); }
    void SetAutomaticalUpdateMode() override { Write("automatic"); }

private:
    void Write(const std::string& what) { calls->push_back(GetGameObject().Name() + " " + what); }
};

// Counts calls without being a component.
class PlainControl final : public ICounterControl {
public:
    int calls = 0;
    void UpdateManual(CouterValueType) override { ++calls; }
    void SetManualUpdateMode() override { ++calls; }
    void SetAutomaticalUpdateMode() override { ++calls; }
};

class CountersManagerTest : public test::SceneFixture {
protected:
    // The list belongs to the fixture and not to the screen, so lines survive the deletion of the
    // screen that wrote them.
    CounterScreen& Screen(const std::string& name) {
        CounterScreen& screen = engine::GameObject::Create(name).AddComponent<CounterScreen>();
        screen.calls = &calls_;
        return screen;
    }
    std::vector<std::string> calls_;
};

TEST_F(CountersManagerTest, AScreenDestroyedWithoutUnregisteringIsSkippedAndDropped) {
    CounterScreen& shop = Screen("Shop");
    CounterScreen& map = Screen("Map");
    CountersManager::RegistrationCounter(CouterValueType::Gold, &shop);
    CountersManager::RegistrationCounter(CouterValueType::Gold, &map);
    engine::Destroy(&shop.GetGameObject());
    Step();  // deleted at the end of the frame, still registered
    // Removes the "manual" lines from the two registrations; what follows comes from the refresh
    // alone.
    calls_.clear();

    CountersManager::UpdateCounters(CouterValueType::Gold);

    EXPECT_EQ(calls_, (std::vector<std::string>{"Map update Gold"}));
    // The refresh has also removed the dead Shop entry, so the count falls from 2 to 1.
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Gold), 1);
}

TEST_F(CountersManagerTest, AScreenDestroyedByAnEarlierOneInTheSameRefreshIsSkipped) {
    CounterScreen& first = Screen("First");
    CounterScreen& second = Screen("Second");
    CounterScreen& third = Screen("Third");
    first.destroysOnRefresh = &second;
    // The order of registration matters: First must be refreshed before Second for the deletion to
    // hit an entry that is still to come. Third shows that the pass goes on behind the gap.
    for (CounterScreen* screen : {&first, &second, &third}) {
        CountersManager::RegistrationCounter(CouterValueType::Rune, screen);
    }
    calls_.clear();

    CountersManager::UpdateCounters(CouterValueType::Rune);

    EXPECT_EQ(calls_, (std::vector<std::string>{"First update Rune", "Third update Rune"}));
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Rune), 2);
}

TEST_F(CountersManagerTest, RegistersOnceInManualModeAndUnregistersToAutomatic) {
    CounterScreen& shop = Screen("Shop");
    CountersManager::RegistrationCounter(CouterValueType::Gold, &shop);
    CountersManager::RegistrationCounter(CouterValueType::Gold, &shop);
    CountersManager::UpdateCounters(CouterValueType::Gold);
    CountersManager::UpdateCounters(CouterValueType::Rune);  // another currency: not registered there
    CountersManager::UnregistrationCounter(CouterValueType::Gold, &shop);
    CountersManager::UpdateCounters(CouterValueType::Gold);

    // One "manual" for two registrations: the second one neither adds an entry nor switches the
    // mode again. The Rune refresh and the Gold refresh after unregistering leave no line.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Shop manual", "Shop update Gold", "Shop automatic"}));
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Gold), 0);
}

TEST_F(CountersManagerTest, AControlThatIsNoComponentIsRefusedAndNeverCalled) {
    PlainControl control;
    CountersManager::RegistrationCounter(CouterValueType::Gold, &control);
    CountersManager::UpdateCounters(CouterValueType::Gold);

    // Zero covers the mode switch too: the control is refused before SetManualUpdateMode is called
    // on it.
    EXPECT_EQ(control.calls, 0);
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Gold), 0);
    EXPECT_TRUE(LogCapture().Contains("CountersManager RegistrationCounter() the control is not a component"));
}

TEST_F(CountersManagerTest, UnregisteringFromOneCurrencyLeavesTheOtherListButSwitchesTheModeBack) {
    CounterScreen& map = Screen("Map");
    CountersManager::RegistrationCounter(CouterValueType::Gold, &map);
    CountersManager::RegistrationCounter(CouterValueType::Rune, &map);
    CountersManager::UnregistrationCounter(CouterValueType::Gold, &map);
    CountersManager::UpdateCounters(CouterValueType::Rune);

    // The mode is switched per registration and not counted per control. Map therefore gets
    // "manual" twice, and one "automatic" on leaving Gold although it is still listed under Rune,
    // where refreshes go on reaching it.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Map manual", "Map manual", "Map automatic", "Map update Rune"}));
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Rune), 1);
}

TEST_F(CountersManagerTest, TheFullResetSwitchesEveryLiveControlBackAndEmptiesTheRegistry) {
    CounterScreen& shop = Screen("Shop");
    CounterScreen& map = Screen("Map");
    CountersManager::RegistrationCounter(CouterValueType::Gold, &shop);
    CountersManager::RegistrationCounter(CouterValueType::Rune, &map);
    // Map dies while still registered, so the reset meets a dead entry under Rune and must not
    // call it.
    engine::DestroyNow(&map.GetGameObject());
    calls_.clear();

    CountersManager::UnregistrationAllCounters();
    // Refreshing both currencies after the reset proves that the lists are empty: a leftover entry
    // for Shop would add an "update" line.
    CountersManager::UpdateCounters(CouterValueType::Gold);
    CountersManager::UpdateCounters(CouterValueType::Rune);

    EXPECT_EQ(calls_, (std::vector<std::string>{"Shop automatic"}));
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Gold), 0);
    EXPECT_EQ(CountersManager::RegisteredCount(CouterValueType::Rune), 0);
}

}  // namespace
}  // namespace tarnvale
