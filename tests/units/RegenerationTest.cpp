/*
 * Runs health regeneration over game time and checks when whole points are handed out, then does
 * the same for places that refill a person on contact. Regeneration doesn't change health itself:
 * it passes whole points to a callback, and the fixture's callback adds them and starts it again
 * until the maximum is reached. RegenerationValue is first applied by hand with a chosen delta,
 * then through colliders and the current hero.
 */
#include "units/Regeneration.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "tests/support/TestPerson.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/RegenerationPlace.h"

namespace tarnvale::test {
namespace {

// A person whose maxima and rates the test sets; health is the base's.
class RegenPerson final : public GamePerson {
public:
    int maxHealth = 100;
    // A share of the maximum for each second: 0.01 of 100 is one point.
    float healthRate = 0.01f;
    int mana = 0;
    int maxMana = 100;
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Hero; }
    int MaxHealth() override { return maxHealth; }
    float HealthRegenerationPerSecondPercent() override { return healthRate; }
    int Mana() override { return mana; }
    // Caps at the maximum and sets no lower bound. Tests that need an exact value write the field
    // directly.
    void SetMana(int value) override { mana = value < maxMana ? value : maxMana; }
    void AddMana(int amount) override { SetMana(mana + amount); }
    int MaxMana() override { return maxMana; }
};

class RegenerationTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        person = &AddTestPerson<RegenPerson>(unit);
        regeneration = &unit.AddComponent<Regeneration>();
        regeneration->Init(*person);
        // What the hero does: add, and start again while still below the maximum.
        heroCallback = [this](int amount) {
            person->AddHealth(amount);
            // Passes the member itself, so each gift arranges the next one. The points are added
            // first, so reaching the maximum ends the chain.
            if (person->Health() < person->MaxHealth()) regeneration->StartHealthRegeneration(heroCallback);
        };
    }
    RegenPerson* person = nullptr;
    Regeneration* regeneration = nullptr;
    std::function<void(int)> heroCallback;
};

struct TickCase {
    std::string name;
    int maxHealth;
    // Half a second past the last tick, so frame rounding can't decide whether that tick is
    // counted.
    float seconds;
    int gained;
};

class RegenerationTickTest : public RegenerationTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(RegenerationTickTest, GivesWholePointsOncePerGameSecond) {
    person->maxHealth = GetParam().maxHealth;
    person->SetHealth(10);
    regeneration->StartHealthRegeneration(heroCallback);
    ASSERT_TRUE(regeneration->IsActiveHealthRegeneration());
    RunFor(GetParam().seconds);
    // Three ticks of 1.5 without restarts would gather 4.5 and give 4, but 3 is expected. With a
    // maximum of 50, the callback must not run on the first tick's 0.5, or its restart would drop
    // that half and no point would ever come.
    EXPECT_EQ(person->Health(), 10 + GetParam().gained);
}

// 150 × 0.01 = 1.5 a tick: 1 given, the restart drops the half.
// 50 × 0.01 = 0.5 a tick: a point every second tick.
INSTANTIATE_TEST_SUITE_P(Rates, RegenerationTickTest,
                         ::testing::Values(TickCase{"Max150ThreeTicks", 150, 3.5f, 3},
                                           TickCase{"Max50OneTick", 50, 1.5f, 0},
                                           TickCase{"Max50FourTicks", 50, 4.5f, 2}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RegenerationTest, LockedKeepsTheTimerRunningAndGivesNothing) {
    person->maxHealth = 150;
    person->SetHealth(10);
    // Locked before the start, which still takes effect: three ticks pass that would otherwise
    // have given 3 points.
    regeneration->SetLocked(true);
    regeneration->StartHealthRegeneration(heroCallback);
    RunFor(3.5f);
    EXPECT_TRUE(regeneration->IsActiveHealthRegeneration());
    EXPECT_EQ(person->Health(), 10);
}

TEST_F(RegenerationTest, StoppedRegenerationGivesNothing) {
    person->maxHealth = 150;
    person->SetHealth(10);
    regeneration->StartHealthRegeneration(heroCallback);
    // Stopped before a frame has run. Unlike the lock, this also ends the active state.
    regeneration->StopHealthRegeneration();
    RunFor(2.5f);
    EXPECT_FALSE(regeneration->IsActiveHealthRegeneration());
    EXPECT_EQ(person->Health(), 10);
}

TEST_F(RegenerationTest, WithoutACallbackATickOnlyGathers) {
    person->maxHealth = 150;
    person->SetHealth(10);
    regeneration->StartHealthRegeneration(nullptr);
    RunFor(2.5f);
    EXPECT_EQ(person->Health(), 10);
    // Two ticks of 1.5. Nothing takes the points and nothing restarts the regeneration, so the
    // whole sum stays.
    EXPECT_FLOAT_EQ(regeneration->HealthAccumulator(), 3.0f);
}

struct PlaceCase {
    std::string name;
    RegenerationValueType type;
    int health;
    int mana;
    // Seconds of contact covered by one Apply.
    float delta;
    int healthAfter;
    int manaAfter;
    float accumulatorAfter;
};

class RegenerationValueTest : public RegenerationTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RegenerationValueTest, AddsAShareOfTheCurrentValue) {
    const PlaceCase& c = GetParam();
    person->SetHealth(c.health);
    person->mana = c.mana;
    RegenerationValue value{c.type, 0.1f, 0};
    // Whole points go to the person and the rest stays in the accumulator. ManaHalf: 0.1 × 50 ×
    // 0.5 = 2.5, so 2 are added and 0.5 is kept. An empty pool gains nothing, since its share is
    // taken of 0.
    value.Apply(*person, c.delta);
    EXPECT_EQ(person->Health(), c.healthAfter);
    EXPECT_EQ(person->mana, c.manaAfter);
    EXPECT_NEAR(value.accumulator, c.accumulatorAfter, 1e-4);
}

// 0.1 × 40 = 4 a second of contact.
INSTANTIATE_TEST_SUITE_P(
    Entries, RegenerationValueTest,
    ::testing::Values(PlaceCase{"HealthWholeSecond", RegenerationValueType::Health, 40, 0, 1.0f, 44, 0, 0.0f},
                      PlaceCase{"HealthFraction", RegenerationValueType::Health, 40, 0, 0.1f, 40, 0, 0.4f},
                      PlaceCase{"ManaEmptyPool", RegenerationValueType::Mana, 40, 0, 1.0f, 40, 0, 0.0f},
                      PlaceCase{"ManaFull", RegenerationValueType::Mana, 40, 100, 1.0f, 40, 100, 0.0f},
                      PlaceCase{"ManaHalf", RegenerationValueType::Mana, 40, 50, 0.5f, 40, 52, 0.5f}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(RegenerationTest, APlaceRefillsTheCurrentHeroOnContactOnly) {
    engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
    engine::GameObject& heroObject = person->GetGameObject();
    engine::Rigidbody::Settings body;
    body.isKinematic = true;
    heroObject.AddComponent<engine::Rigidbody>(body);
    engine::Collider::Settings shape;
    shape.shape = engine::ColliderShape::Sphere;
    heroObject.AddComponent<engine::Collider>(shape);
    // The object now holds two persons: TestHero makes it the current hero, while the health
    // watched is that of RegenPerson.
    HeroManager::SetCurrentHero(&heroObject.AddComponent<test::TestHero>());
    heroObject.GetTransform().SetPosition({20, 0, 0});
    person->SetHealth(40);

    RegenerationPlace::Settings settings;
    // The full current health each second. At 60 frames a second, five frames give 40 × 5 / 60,
    // about 3.3, enough for a whole point; a share of 0.1 would give only 0.33.
    settings.values = {RegenerationValue{RegenerationValueType::Health, 1.0f, 0}};
    engine::GameObject& spring = engine::GameObject::Create("Spring");
    shape.radius = 2;
    shape.isTrigger = true;
    spring.AddComponent<engine::Collider>(shape);
    spring.AddComponent<RegenerationPlace>(settings);
    Step(5);
    // Out of contact, 20 units away, nothing may be gained; otherwise the check after the move
    // would prove nothing.
    ASSERT_EQ(person->Health(), 40);

    heroObject.GetTransform().SetPosition({0, 0, 0});
    Step(5);
    EXPECT_GT(person->Health(), 40);
}

}  // namespace
}  // namespace tarnvale::test
