// The consumable buttons against a hero carrying real bottles and scrolls:
// one button per stack with its count, a tap that uses one thing and locks
// the stack for its cooldown across the rebuild, the countdown, and the
// low-health blink of the healing stacks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/ui/ProgressControl.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/ThingBottle.h"
#include "items/ThingScroll.h"
#include "levels/ThingButton.h"
#include "levels/ThingsPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/foundation/ui/ProgressControlTestSupport.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// A value added here also needs a case in IdOf and a RegisterConsumable call in SetUp, because
// Carry creates things by the id that IdOf returns.
enum class Carried { LifeBottle, RegenerationBottle, ManaBottle, Scroll };

// The two consumable slots of a hero's inventory.
constexpr int kFirstConsumableSlot = 5;
constexpr int kSecondConsumableSlot = 6;
// Given to each thing registered by RegisterConsumable, in the same seconds RunFor takes. The
// waits below are computed from it, but the countdown text "5" in the tap test is a literal and
// has to change along with it.
constexpr float kCooldown = 5;

// Registers a template whose build step puts a T on the root object, so a test can have a
// consumable with known numbers without a row in the things table. T must have a nested Settings
// with the four fields assigned first.
template <class T>
void RegisterConsumable(const std::string& id, InventoryType type, const std::string& icon) {
    typename T::Settings settings;
    settings.thingId = id;
    settings.thingType = type;
    settings.iconName = icon;
    settings.cooldown = kCooldown;
    // Settings depends on T, so for a type without a percentage or a duration the branch is
    // discarded at compile time instead of failing to build. One function can therefore serve
    // bottles and scrolls alike.
    if constexpr (requires { settings.percentage; }) settings.percentage = 0.3f;
    if constexpr (requires { settings.duration; }) settings.duration = 4;
    engine::Template templ;
    templ.name = id;
    // The settings are captured by value because the template is built later, when this function's
    // local copy is gone.
    templ.build = [settings](engine::GameObject& root) { root.AddComponent<T>(settings); };
    engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + id, templ);
}

// Ids of our own, kept out of the things table so its rows change nothing.
std::string IdOf(Carried kind) {
    switch (kind) {
        case Carried::LifeBottle: return "BottleLifeTest";
        case Carried::RegenerationBottle: return "RegenerationDraughtTest";
        case Carried::ManaBottle: return "ManaDraughtTest";
        case Carried::Scroll: return "SlowdownScrollTest";
    }
    // Reached only by a value outside the enumerators, since the switch returns for all four of
    // them.
    return "";
}

// The tests build the panel first and call SpawnCarrying second, so that the panel already exists
// when OnHeroSpawned is raised. Health changes come last, through HealthTo, when there are stacks
// on the buttons to react.
class ConsumableButtonsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        RegisterConsumable<ThingBottleLife>(IdOf(Carried::LifeBottle), InventoryType::Bottles, "thing_lifebottle");
        RegisterConsumable<ThingBottleRegeneration>(IdOf(Carried::RegenerationBottle), InventoryType::Bottles,
                                                    "thing_regenerationbottle");
        RegisterConsumable<ThingBottleMana>(IdOf(Carried::ManaBottle), InventoryType::Bottles, "thing_manabottle");
        RegisterConsumable<ThingScrollSlowdown>(IdOf(Carried::Scroll), InventoryType::Scrolls, "thing_slowdownscroll");
    }

    // Builds the child widgets before adding the ThingButton, whose settings point at them. The
    // amount label hangs under the counter object, so switching the counter off takes the number
    // with it.
    ThingButton& MakeButton(int index) {
        engine::GameObject& root = engine::GameObject::Create("ThingButton" + std::to_string(index));
        ui::Sprite& icon = engine::GameObject::Create("Icon", &root.GetTransform()).AddComponent<ui::Sprite>();
        engine::GameObject& counter = engine::GameObject::Create("Counter", &root.GetTransform());
        ui::Label& amount = engine::GameObject::Create("Amount", &counter.GetTransform()).AddComponent<ui::Label>();
        ThingButton::Settings settings;
        settings.button = &root.AddComponent<ui::Button>();
        settings.iconSpr = &icon;
        settings.amountLbl = &amount;
        settings.counterObj = &counter;
        settings.progress = &MakeCountdown(root.GetTransform(), "Cooldown");
        return root.AddComponent<ThingButton>(settings);
    }

    // Buttons go into the fixture's list and the panel's settings in the same order, so buttons[0]
    // shows the first stack and buttons[1] the second. Call it once per test: a second call would
    // append to the list and leave the old buttons at the front.
    ThingsPanelControl& MakePanel(int buttonCount = 4) {
        ThingsPanelControl::Settings settings;
        for (int i = 0; i < buttonCount; ++i) {
            buttons.push_back(&MakeButton(i));
            settings.buttons.emplace_back(buttons.back());
        }
        panel = &engine::GameObject::Create("Things").AddComponent<ThingsPanelControl>(settings);
        Step();
        return *panel;
    }

    // Needs MakeHero to have run. ASSERT_TRUE leaves only this helper when a thing is refused: the
    // failure is recorded, but the calling test carries on with a smaller stack.
    void Carry(Carried kind, int count, int slot) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(hero->CreateAndAddThing(IdOf(kind), slot));
    }

    // Stacks take consecutive slots from kFirstConsumableSlot, so {life 3, scroll 1} puts three
    // bottles in slot 5 and one scroll in slot 6. Two stacks are the limit, as a third would land
    // in slot 7, past the consumable slots. The inventory is filled before the event is raised, so
    // the panel's handler finds it complete.
    TestHero& SpawnCarrying(const std::vector<std::pair<Carried, int>>& stacks) {
        MakeHero();
        int slot = kFirstConsumableSlot;
        for (const auto& [kind, count] : stacks) Carry(kind, count, slot++);
        HeroManager::OnHeroSpawned.Raise(*hero);
        Step();
        return *hero;
    }

    // Sets the health and raises the change event by hand, passing the values read back from the
    // hero. Without the Raise a test would rely on SetHealth to tell the panel.
    void HealthTo(int health) {
        hero->SetHealth(health);
        HeroManager::OnHeroHealthChanged.Raise(*hero, hero->Health(), hero->MaxHealth());
    }

    static std::string AmountOf(const ThingButton& button) { return button.Amount()->Text(); }
    static std::string SecondsOf(const ThingButton& button) {
        return button.Progress()->GetGameObject().GetComponentInChildren<ui::Label>()->Text();
    }

    std::vector<ThingButton*> buttons;
    ThingsPanelControl* panel = nullptr;
};

TEST_F(ConsumableButtonsTest, ThreeBottlesAndAScrollShowThreeAndOneAndTheRestIsHidden) {
    MakePanel(4);
    SpawnCarrying({{Carried::LifeBottle, 3}, {Carried::Scroll, 1}});
    // The opacity checks below expect the end values 1 and 0, so they are made a little after the
    // spawn and not in its own frame.
    RunFor(0.3f);
    ASSERT_EQ(panel->CurrentBridges().size(), 2u);
    EXPECT_EQ(AmountOf(*buttons[0]), "3");
    EXPECT_EQ(buttons[0]->Icon()->SpriteName(), "thing_lifebottle");
    EXPECT_EQ(AmountOf(*buttons[1]), "1");
    EXPECT_EQ(buttons[1]->Icon()->SpriteName(), "thing_slowdownscroll");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(buttons[i]->Icon()->Alpha(), 1) << i;
        EXPECT_TRUE(buttons[i]->CounterObj()->ActiveSelf()) << i;
    }
    // Two stacks on four buttons leave 2 and 3 over. Hidden here means a fully transparent icon
    // and an inactive counter, and a spare button must not be left locked either.
    for (int i = 2; i < 4; ++i) {
        EXPECT_FLOAT_EQ(buttons[i]->Icon()->Alpha(), 0) << i;
        EXPECT_FALSE(buttons[i]->CounterObj()->ActiveSelf()) << i;
        EXPECT_FALSE(buttons[i]->IsLocked()) << i;
    }
}

TEST_F(ConsumableButtonsTest, ATapUsesOneAndTheRebuiltButtonReadsTwoAndIgnoresTapsUntilTheCooldownEnds) {
    MakePanel(2);
    SpawnCarrying({{Carried::LifeBottle, 3}, {Carried::Scroll, 1}});
    // The hero starts low so that the check for more than 20 can see the bottle's effect.
    HealthTo(20);
    buttons[0]->Button()->Click();
    Step();
    EXPECT_GT(hero->Health(), 20);
    EXPECT_EQ(AmountOf(*buttons[0]), "2");
    EXPECT_TRUE(buttons[0]->IsLocked());
    EXPECT_TRUE(buttons[0]->Progress()->IsOn());
    EXPECT_EQ(SecondsOf(*buttons[0]), "5");
    ASSERT_NE(thingsManager->GetLockedThing(IdOf(Carried::LifeBottle)), nullptr);
    // The other stack is not locked by it.
    EXPECT_FALSE(buttons[1]->IsLocked());

    // One second into the five the stack is still locked. The second tap is checked on the label
    // and in the inventory slot, because an unchanged label alone would not prove that no bottle
    // was spent.
    RunFor(1);
    buttons[0]->Button()->Click();
    Step();
    EXPECT_EQ(AmountOf(*buttons[0]), "2");
    EXPECT_EQ(hero->Inventory().Slots()[kFirstConsumableSlot].Count(), 2);

    // With the second already run this passes six seconds in all, beyond the cooldown of five, so
    // the next tap counts and takes the stack from 2 to 1.
    RunFor(kCooldown);
    EXPECT_FALSE(buttons[0]->IsLocked());
    EXPECT_FALSE(buttons[0]->Progress()->IsOn());
    buttons[0]->Button()->Click();
    Step();
    EXPECT_EQ(AmountOf(*buttons[0]), "1");
}

TEST_F(ConsumableButtonsTest, TheLockOutlivesARebuildOfTheButtons) {
    MakePanel(2);
    SpawnCarrying({{Carried::Scroll, 2}});
    buttons[0]->Button()->Click();
    RunFor(2);
    // Raising the spawn event again makes the panel set up its buttons anew with the lock about
    // two seconds old.
    HeroManager::OnHeroSpawned.Raise(*hero);
    Step();
    EXPECT_TRUE(buttons[0]->IsLocked());
    // 5 - 2 + 0.2 gives 3.2 seconds, about 5.2 since the tap. A lock that began again at the
    // rebuild would still have some 1.8 seconds to go and fail the next check.
    RunFor(kCooldown - 2 + 0.2f);
    EXPECT_FALSE(buttons[0]->IsLocked());
}

TEST_F(ConsumableButtonsTest, NoUseAfterTheGameIsOver) {
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    MakePanel(1);
    SpawnCarrying({{Carried::Scroll, 2}});
    GameManager::Instance()->StartGame();
    GameManager::Instance()->LoseGame();
    ASSERT_TRUE(GameManager::IsGameOver());
    buttons[0]->Button()->Click();
    Step();
    EXPECT_EQ(AmountOf(*buttons[0]), "2");
    // No locked thing shows that the tap was turned away before the cooldown began, and not merely
    // that the count was left alone.
    EXPECT_EQ(thingsManager->GetLockedThing(IdOf(Carried::Scroll)), nullptr);
}

TEST_F(ConsumableButtonsTest, ALockOfNoTimeKeepsThePreviousTimeOutAndWithoutOneLocksNothing) {
    MakePanel(2);
    // Nothing to count down from: a lock would never end.
    buttons[1]->LockButton(0);
    EXPECT_FALSE(buttons[1]->IsLocked());
    EXPECT_FALSE(buttons[1]->Progress()->IsOn());

    buttons[0]->LockButton(3);
    RunFor(1);
    // One of the three seconds has passed. The zero must neither release the button nor restart
    // it: the remaining two run out within the 2.2 seconds that follow.
    buttons[0]->LockButton(0);
    EXPECT_TRUE(buttons[0]->IsLocked());
    RunFor(2.2f);
    EXPECT_FALSE(buttons[0]->IsLocked());
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits and underscores.
struct ThingCountdownCase {
    std::string name;
    float remaining;
    std::string shown;
};

class ConsumableCountdownTest : public ConsumableButtonsTest,
                                public ::testing::WithParamInterface<ThingCountdownCase> {};

TEST_P(ConsumableCountdownTest, TheCountdownShowsTheSecondsRoundedHalfUp) {
    MakePanel(1);
    // Sets the time directly, with no hero and no lock, so only the formatting is tested. Zero
    // gives an empty label and not "0".
    buttons[0]->UpdateRemainingTime(GetParam().remaining);
    EXPECT_EQ(SecondsOf(*buttons[0]), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Seconds, ConsumableCountdownTest,
                         ::testing::Values(ThingCountdownCase{"FourPointFiveShowsFive", 4.5f, "5"},
                                           ThingCountdownCase{"FourPointFourShowsFour", 4.4f, "4"},
                                           ThingCountdownCase{"ZeroShowsNothing", 0.0f, ""}),
                         [](const auto& tested) { return tested.param.name; });

struct BlinkCase {
    std::string name;
    Carried first;
    Carried second;
    // Hit points, not a percentage: 78 of 200 is 39 percent and 80 is exactly 40. The threshold is
    // exclusive, so 80 does not blink.
    int healthOf200;
    bool firstBlinks;
    bool secondBlinks;
};

class ConsumableBlinkTest : public ConsumableButtonsTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(ConsumableBlinkTest, LowHealthBlinksTheHealingStacksOnly) {
    const BlinkCase& c = GetParam();
    MakePanel(2);
    SpawnCarrying({{c.first, 1}, {c.second, 1}});
    // The case values stand for the percentages in their names only while the maximum is 200.
    ASSERT_EQ(hero->MaxHealth(), 200);
    HealthTo(c.healthOf200);
    EXPECT_EQ(buttons[0]->IsBlinking(), c.firstBlinks);
    EXPECT_EQ(buttons[1]->IsBlinking(), c.secondBlinks);
    RunFor(0.5f);
    // A blinking icon has left full opacity half a second in; a still one has not.
    EXPECT_EQ(buttons[0]->Icon()->Alpha() < 0.95f, c.firstBlinks);
    EXPECT_EQ(buttons[1]->Icon()->Alpha() < 0.95f, c.secondBlinks);
}

// The mana case puts the healing stack second, which shows that the blink follows the kind of
// thing and not the button's position.
INSTANTIATE_TEST_SUITE_P(
    Stacks, ConsumableBlinkTest,
    ::testing::Values(
        BlinkCase{"LifeBottleNotTheScrollAt39Percent", Carried::LifeBottle, Carried::Scroll, 78, true, false},
        BlinkCase{"RegenerationNotManaAt39Percent", Carried::ManaBottle, Carried::RegenerationBottle, 78, false, true},
        BlinkCase{"NothingAtExactly40Percent", Carried::LifeBottle, Carried::RegenerationBottle, 80, false, false},
        BlinkCase{"NothingAtFullHealth", Carried::LifeBottle, Carried::Scroll, 200, false, false}),
    [](const auto& tested) { return tested.param.name; });

// Of 200 points, 60 is 30 percent and blinks, 100 is 50 percent and stops it, and 30 is 15 percent
// and starts it again.
TEST_F(ConsumableButtonsTest, TheBlinkStopsWhenHealthIsBackAndWhenTheHeroDies) {
    MakePanel(2);
    SpawnCarrying({{Carried::LifeBottle, 1}, {Carried::RegenerationBottle, 1}});
    HealthTo(60);
    ASSERT_TRUE(buttons[0]->IsBlinking());
    HealthTo(100);
    EXPECT_FALSE(buttons[0]->IsBlinking());
    EXPECT_FLOAT_EQ(buttons[0]->Icon()->Alpha(), 1);

    HealthTo(30);
    ASSERT_TRUE(buttons[0]->IsBlinking());
    ASSERT_TRUE(buttons[1]->IsBlinking());
    // Health is still 30 when this is raised, so it is the death event that ends the blink and not
    // a health change. The half second afterwards shows that it does not start again.
    HeroManager::OnHeroKilled.Raise(*hero);
    EXPECT_FALSE(buttons[0]->IsBlinking());
    EXPECT_FALSE(buttons[1]->IsBlinking());
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(buttons[0]->Icon()->Alpha(), 1);
}

// Uses the game's own things instead of the registered ones, so a change to their ids or types
// shows up here. IsHealing is static and needs no panel.
TEST_F(ConsumableButtonsTest, TheBundledLifeBottleCountsAsHealing) {
    MakeHero();
    // The regeneration bottle asks for level 2.
    ASSERT_TRUE(hero->TrySetLevel(2));
    ASSERT_TRUE(hero->CreateAndAddThing("LifeBottle", kFirstConsumableSlot));
    ASSERT_TRUE(hero->CreateAndAddThing("RegenerationBottle", kSecondConsumableSlot));
    const auto& slots = hero->Inventory().Slots();
    EXPECT_TRUE(ThingsPanelControl::IsHealing(*slots[kFirstConsumableSlot].Things().front()));
    EXPECT_TRUE(ThingsPanelControl::IsHealing(*slots[kSecondConsumableSlot].Things().front()));
}

}  // namespace
}  // namespace tarnvale::test
