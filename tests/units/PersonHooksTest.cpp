#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/RegenerationEffects.h"
#include "combat/EffectBase.h"
#include "foundation/flow/GameManager.h"
#include "tests/units/AllyTestSupport.h"
#include "tests/units/EnemyKindsTestSupport.h"
#include "units/Ally.h"
#include "units/EnemyBoss.h"
#include "units/Hero.h"

namespace tarnvale::test {
namespace {

// An effect that counts the frames it was stepped in.
class FrameCountingEffect final : public EffectBase {
public:
    int updates = 0;
    void Update(GamePerson& /*owner*/) override { ++updates; }
};

// What the kinds' hooks saw, kept outside the persons so it outlives them.
struct HookJournal {
    int creates = 0;
    int starts = 0;
    int updates = 0;
    // The effect's count when the kind's update hook last ran.
    int effectTicksAtUpdate = -1;
    std::shared_ptr<FrameCountingEffect> effect;
    // "hook" from the kind's destroy hook, "gone" from the person's last event.
    std::string ending;

    void Update() {
        ++updates;
        if (effect) effectTicksAtUpdate = effect->updates;
    }
};

// The journal the kind being made writes to; its create hook runs while it is added.
HookJournal* g_hookJournal = nullptr;

// One kind per level, each overriding only the hooks of its own level.
class HookedHero final : public Hero {
public:
    HeroType Type() const override { return HeroType::Lion; }

protected:
    void HeroCreate() override { ++g_hookJournal->creates; }
    void HeroStart() override { ++g_hookJournal->starts; }
    void HeroUpdate() override { g_hookJournal->Update(); }
    void HeroDestroy() override { g_hookJournal->ending += "hook "; }
};

class HookedEnemy final : public Enemy {
public:
    std::string Type() const override { return "HookedEnemy"; }

protected:
    void EnemyCreate() override { ++g_hookJournal->creates; }
    void EnemyStart() override { ++g_hookJournal->starts; }
    void EnemyUpdate() override { g_hookJournal->Update(); }
    void EnemyDestroy() override { g_hookJournal->ending += "hook "; }
};

class HookedBoss final : public EnemyBoss {
public:
    std::string Type() const override { return "HookedBoss"; }

protected:
    void BossCreate() override { ++g_hookJournal->creates; }
    void BossStart() override { ++g_hookJournal->starts; }
    void BossUpdate() override { g_hookJournal->Update(); }
    void BossDestroy() override { g_hookJournal->ending += "hook "; }
};

class HookedAlly final : public Ally {
public:
    HeroType Type() const override { return HeroType::Fox; }

protected:
    void AllyCreate() override { ++g_hookJournal->creates; }
    void AllyStart() override { ++g_hookJournal->starts; }
    void AllyUpdate() override { g_hookJournal->Update(); }
    void AllyDestroy() override { g_hookJournal->ending += "hook "; }
};

// The hero's surroundings, the enemy factory, and what an ally meets besides.
class PersonHooksFixture : public EnemyKindFixture {
public:
    HookedHero& MakeHookedHero() { return MakeHeroOf<HookedHero>(SturdyClass()); }
    HookedEnemy& MakeHookedEnemy() { return SpawnKind<HookedEnemy>({}, {0, 0, 0}, SturdyClass()); }
    HookedBoss& MakeHookedBoss() { return SpawnKind<HookedBoss>({}, {0, 0, 0}, SturdyClass()); }
    HookedAlly& MakeHookedAlly() {
        allyClass_ = WarriorTemplate(SturdyClass());
        AllyAnimation* allyAnimation = nullptr;
        AllyMovementAgent* allyAgent = nullptr;
        return BuildAllyModel<HookedAlly>({}, {0, 0, 0}, allyClass_, allyAnimation, allyAgent);
    }

protected:
    void SetUp() override {
        EnemyKindFixture::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("AllyManagers");
        managers.AddComponent<GameManager>();
        managers.AddComponent<AbilitiesManager>();
        g_hookJournal = &journal;
        Step();
    }
    // The scene goes first: its persons' destroy hooks still write.
    void TearDown() override {
        EnemyKindFixture::TearDown();
        g_hookJournal = nullptr;
    }

    static Warrior::Settings SturdyClass() {
        Warrior::Settings settings = PlainEnemyClass(1000);
        settings.baseMaxMana = 50;
        return settings;
    }

    HookJournal journal;

private:
    engine::Template allyClass_;
};

struct HookKindCase {
    std::string name;
    std::function<GamePerson&(PersonHooksFixture&)> make;
    // Enemies hold their whole frame, effects included, while paused.
    bool freezesWhilePaused;
};

// Names the row in a failure message.
[[maybe_unused]] void PrintTo(const HookKindCase& row, std::ostream* out) { *out << row.name; }

class PersonHooksTest : public PersonHooksFixture, public ::testing::WithParamInterface<HookKindCase> {};

TEST_P(PersonHooksTest, AKindWithOnlyItsHooksTicksItsEffectsFirstAndRunsEachHookOnce) {
    GamePerson& person = GetParam().make(*this);
    Step();
    EXPECT_EQ(journal.creates, 1);
    EXPECT_EQ(journal.starts, 1);

    journal.effect = std::make_shared<FrameCountingEffect>();
    person.AddEffect(journal.effect);
    const int updatesBefore = journal.updates;
    Step(5);
    // Once a frame each, the effects before the kind's part.
    EXPECT_EQ(journal.effect->updates, 5);
    EXPECT_EQ(journal.updates - updatesBefore, 5);
    EXPECT_EQ(journal.effectTicksAtUpdate, 5);

    person.Pause();
    Step(3);
    EXPECT_EQ(journal.effect->updates, GetParam().freezesWhilePaused ? 5 : 8);
    person.Resume();
    Step();
    EXPECT_EQ(journal.effect->updates, GetParam().freezesWhilePaused ? 6 : 9);

    auto gone = person.OnObjectDestroyed.Subscribe([this](GamePerson&) { journal.ending += "gone "; });
    engine::Destroy(&person.GetGameObject());
    Step();
    EXPECT_EQ(journal.ending, "hook gone ");
    EXPECT_EQ(journal.starts, 1);
}

TEST_P(PersonHooksTest, AKindWithOnlyItsHooksRegenerates) {
    GamePerson& person = GetParam().make(*this);
    Step();
    person.SetHealth(500);
    ASSERT_EQ(person.Health(), 500);
    // A tenth of the maximum a second, for four seconds.
    person.AddEffect(std::make_shared<EffectHealthRegeneration>(4.0f, 0.1f));
    RunFor(2.5f);
    EXPECT_GE(person.Health(), 700);
    EXPECT_FALSE(person.IsDeath());
}

TEST_P(PersonHooksTest, AKindWithOnlyItsHooksDiesOnce) {
    GamePerson& person = GetParam().make(*this);
    Step();
    int deaths = 0;
    auto died = person.OnDeath.Subscribe([&deaths](GamePerson&) { ++deaths; });
    person.KillSelf();
    person.KillSelf();
    Step(3);
    EXPECT_TRUE(person.IsDeath());
    EXPECT_EQ(deaths, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PersonHooksTest,
    ::testing::Values(
        HookKindCase{"Hero", [](PersonHooksFixture& f) -> GamePerson& { return f.MakeHookedHero(); }, false},
        HookKindCase{"Enemy", [](PersonHooksFixture& f) -> GamePerson& { return f.MakeHookedEnemy(); }, true},
        HookKindCase{"Boss", [](PersonHooksFixture& f) -> GamePerson& { return f.MakeHookedBoss(); }, true},
        HookKindCase{"Ally", [](PersonHooksFixture& f) -> GamePerson& { return f.MakeHookedAlly(); }, false}),
    [](const ::testing::TestParamInfo<HookKindCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarnvale::test
