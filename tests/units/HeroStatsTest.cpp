/*
 * Drives a hero through the calls that change its numbers, then compares the results with the
 * events raised and with what PlayersManager stores. A test usually sets up templates and stored
 * progress, brings the hero up with MakeHero, subscribes, and then acts. The templates are built
 * in code and registered under the folder their manager looks in; their build functions attach the
 * small component classes defined here. Destroyed objects go at a frame step, so tests that look
 * for leftovers step first.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/BoostBase.h"
#include "abilities/BoostsManager.h"
#include "abilities/ControlEffects.h"
#include "adventure/AdventureModeManager.h"
#include "items/Inventory.h"
#include "tests/units/HeroTestSupport.h"
#include "units/Hero.h"

namespace tarnvale::test {
namespace {

// A boost that adds maximum health while it is held.
class HealthBoost final : public BoostBase {
public:
    int GetMaxHealth(int) override { return 25; }
};

// An ability that only holds its levels.
class HeldAbility final : public AbilityBase {
public:
    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
};

// A hero's ability kit of two abilities, made in code.
void RegisterKit() {
    engine::Template kit;
    kit.name = "HeroKit";
    kit.build = [](engine::GameObject& root) {
        for (const char* id : {"guard", "rush"}) {
            AbilityBase::Settings settings;
            settings.id = id;
            settings.isOpen = true;
            engine::GameObject::Create(id, &root.GetTransform()).AddComponent<HeldAbility>(settings);
        }
    };
    // The key is the manager's folder plus the kit's name, so it has to be registered before
    // InitAbilities("HeroKit") asks for the kit by its short name.
    engine::Resources::RegisterTemplate(std::string(AbilitiesManager::kAbilitiesPath) + "HeroKit", kit);
}

class HeroStatsTest : public HeroFixture {
protected:
    // Handlers capture locals of the test body, which are already gone when TearDown runs.
    // Clearing the subscriptions first keeps an event raised while the hero is taken down from
    // writing into them.
    void TearDown() override {
        subscriptions.clear();
        HeroFixture::TearDown();
    }

    PlayersManager& Players() { return *PlayersManager::Instance(); }

    // The hero at a stored level and experience, before the gain.
    void StoreProgress(int level, int experience) {
        (void)Players().SetHeroLevel(HeroType::Lion, level);
        (void)Players().SetHeroExperience(HeroType::Lion, experience);
    }

    void RecordExperience() {
        subscriptions.push_back(hero->OnExperienceChanged.Subscribe(
            [this](Hero&, int stored, int need) { experienceEvents.emplace_back(stored, need); }));
    }

    std::vector<std::pair<int, int>> experienceEvents;
    std::vector<engine::Subscription> subscriptions;
};

// ---- level and experience -----------------------------------------------------------

TEST_F(HeroStatsTest, AGainThatCompletesALevelKeepsTheSurplusAndRefills) {
    // Level 10 needs 10200 here: 9000 + 1500 = 10500, so one level is gained and 300 is left over,
    // which counts toward the 12300 that level 11 needs.
    StoreProgress(10, 9000);
    MakeHero();
    // Both are set low first, so that being full afterwards can only come from the level gained.
    hero->SetHealth(20);
    hero->SetMana(5);
    RecordExperience();

    hero->AddExperience(1500);

    EXPECT_EQ(hero->Level(), 11);
    EXPECT_EQ(hero->Experience(), 300);
    ASSERT_EQ(experienceEvents.size(), 1u);
    EXPECT_EQ(experienceEvents[0], std::make_pair(300, 12300));
    EXPECT_EQ(hero->Health(), hero->MaxHealth());
    EXPECT_EQ(hero->Mana(), hero->MaxMana());
    EXPECT_EQ(hero->GettedExperience(), 1500);
}

TEST_F(HeroStatsTest, ReachingTheTopLevelStoresAFullBarAndLaterGainsOnlyCount) {
    StoreProgress(64, 0);
    MakeHero();
    RecordExperience();
    const int need = hero->ExperienceToNextLevel();
    hero->AddExperience(need + 40);

    EXPECT_EQ(hero->Level(), Hero::MAX_HERO_LEVEL);
    // The stored value is the full need, 422700, while the event reports the surplus of 40. Code
    // that reads one must not assume it equals the other.
    EXPECT_EQ(hero->Experience(), 422700);
    ASSERT_EQ(experienceEvents.size(), 1u);
    EXPECT_EQ(experienceEvents[0], std::make_pair(40, 422700));

    // At the top a gain neither moves the stored value nor raises the event; it goes into the
    // running total alone.
    hero->AddExperience(500);
    EXPECT_EQ(hero->Experience(), 422700);
    EXPECT_EQ(experienceEvents.size(), 1u);
    EXPECT_EQ(hero->GettedExperience(), need + 40 + 500);
}

TEST_F(HeroStatsTest, OneGainRaisesAtMostOneLevel) {
    StoreProgress(1, 0);
    MakeHero();
    // Three levels' worth: 300 + 600 + 1100.
    hero->AddExperience(2000);
    // Level 1 takes 300 of the 2000 and 1700 remain. That is more than the 600 level 2 needs, yet
    // the level stays at 2: the surplus is kept, not spent in the same call.
    EXPECT_EQ(hero->Level(), 2);
    EXPECT_EQ(hero->Experience(), 1700);
}

TEST_F(HeroStatsTest, ALevelChangeReachesTheClassCopyAndTheEvent) {
    MakeHero();
    std::vector<int> levels;
    subscriptions.push_back(hero->OnLevelChanged.Subscribe([&](Hero&, int level) { levels.push_back(level); }));
    EXPECT_TRUE(hero->TrySetLevel(7));
    EXPECT_EQ(hero->Level(), 7);
    // The level is held in two places, so both are read: a change that stopped at the hero would
    // leave its class parameters at the old level.
    EXPECT_EQ(hero->BaseParameters()->Level(), 7);
    EXPECT_EQ(levels, std::vector<int>{7});
}

// ---- the stat chain -------------------------------------------------------------------

TEST_F(HeroStatsTest, StrengthFromThingsRaisesMaximumHealthByItsWholePart) {
    ThingBase::Settings sword;
    sword.thingId = "StrongSword";
    sword.thingType = InventoryType::Weapons;
    RegisterThing(sword, 7.9f);
    MakeHero();
    const int before = hero->MaxHealth();
    ASSERT_TRUE(hero->CreateAndAddThing("StrongSword"));
    // 7.9 is cut to 7 before it becomes health: 7 * 10 = 70. With the fraction kept, the gain
    // would be 79.
    EXPECT_EQ(hero->MaxHealth(), before + 70);
}

TEST_F(HeroStatsTest, AHeroWithStrengthThingsCanBeFull) {
    ThingBase::Settings sword;
    sword.thingId = "StrongSword";
    RegisterThing(sword, 5.0f);
    MakeHero();
    ASSERT_TRUE(hero->CreateAndAddThing("StrongSword"));
    // Spawn has to fill health up to the hero's own maximum, strength from things included.
    // Filling to the maximum of Parameters() would leave this hero short of full from the start.
    hero->Spawn();
    EXPECT_GT(hero->MaxHealth(), hero->Parameters().MaxHealth());
    EXPECT_EQ(hero->Health(), hero->MaxHealth());
}

TEST_F(HeroStatsTest, CriticalDamageOfAPlainHeroIsTheChainsPlusOne) {
    MakeHero();
    // The hero adds a flat 1 to the chain's value, so the two getters are not interchangeable even
    // with no things held.
    EXPECT_FLOAT_EQ(hero->CriticalDamageChance(), hero->Parameters().CriticalDamageChance() + 1.0f);
}

TEST_F(HeroStatsTest, BoostsSitInsideTheChain) {
    MakeHero();
    const int before = hero->MaxHealth();
    auto& boost = hero->GetGameObject().AddComponent<HealthBoost>();
    hero->AddBoost(boost);
    EXPECT_EQ(hero->MaxHealth(), before + 25);
    hero->RemoveAllBoosts();
    EXPECT_EQ(hero->MaxHealth(), before);
}

// ---- things ----------------------------------------------------------------------------

TEST_F(HeroStatsTest, AThingAboveTheHerosLevelIsRefusedAndDestroyed) {
    ThingBase::Settings high;
    high.thingId = "HighRing";
    high.thingType = InventoryType::Jewels;
    high.minHeroLevel = 20;
    ThingBase::Settings low;
    low.thingId = "LowRing";
    low.thingType = InventoryType::Jewels;
    RegisterThing(high);
    RegisterThing(low);
    MakeHero();

    // One refused thing makes the whole call return false, but the list is still worked through:
    // LowRing comes after HighRing and is added.
    EXPECT_FALSE(hero->InitThings({{"HighRing", 1}, {"LowRing", 1}}));
    ASSERT_EQ(hero->Things().size(), 1u);
    EXPECT_EQ(hero->Things()[0]->Id(), "LowRing");
    // Destruction takes effect at a frame step, so the refused copy could still be among the
    // manager's children before it.
    Step();
    std::vector<std::string> left;
    for (engine::Transform* child : thingsManager->GetGameObject().GetTransform().Children())
        left.push_back(child->GetGameObject().Name());
    EXPECT_EQ(left, std::vector<std::string>{"LowRing_instance"});
}

TEST_F(HeroStatsTest, AUsedBottleCountsAndItsRemovalIsStored) {
    ThingBase::Settings bottle;
    bottle.thingId = "Bottle";
    bottle.thingType = InventoryType::Bottles;
    RegisterThing(bottle);
    MakeHero();
    ASSERT_TRUE(hero->AddThings(-1, {"Bottle", "Bottle"}));
    EXPECT_EQ(Players().GetHeroThings(HeroType::Lion), "Bottle;2");
    ThingBase* first = hero->Things()[0];
    // The use is counted by the thing's type, so the scroll counter stays at 0. The stored count
    // drops with the RemoveThing call below.
    first->Run(*hero);
    EXPECT_EQ(hero->UseBottleTimes(), 1);
    EXPECT_EQ(hero->UseScrollTimes(), 0);
    ASSERT_TRUE(hero->RemoveThing(*first));
    EXPECT_EQ(Players().GetHeroThings(HeroType::Lion), "Bottle;1");
}

// Stored thing counts come from files and server copies: however large, a
// hero's spawn makes no more things than its inventory holds.
struct StoredThingsCase {
    const char* name;
    const char* stored;
    int made;
    int held;
};

// Counts copies as they are built. The number held would not be enough: a spawn that made millions
// of copies and refused nearly all of them would still hold ten.
class HeroStoredThingsTest : public HeroStatsTest, public ::testing::WithParamInterface<StoredThingsCase> {
protected:
    // A bottle template that counts the copies made of it.
    void RegisterCountedBottle() {
        ThingBase::Settings bottle;
        bottle.thingId = "Bottle";
        bottle.thingType = InventoryType::Bottles;
        engine::Template templ;
        templ.name = "Bottle";
        // The settings are captured by value because the template is kept after this method
        // returns. The counter is reached through the test object, so the template may be built
        // only while that object lives.
        templ.build = [this, bottle](engine::GameObject& root) {
            ++made;
            root.AddComponent<StatThing>(bottle);
        };
        engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + "Bottle", templ);
    }
    int made = 0;
};

TEST_P(HeroStoredThingsTest, MakeNoMoreThingsThanTheInventoryHolds) {
    RegisterCountedBottle();
    MakeHero();
    Players().SetHeroThings(HeroType::Lion, GetParam().stored);
    (void)hero->InitThings(ThingsManager::GetHeroThings(HeroType::Lion));
    // For "Bottle;2000000000" 15 copies are made and 10 held, so 5 were refused. Two such entries
    // add up to 4000000000, past a 32-bit int, and must still end at the same numbers.
    EXPECT_EQ(made, GetParam().made);
    EXPECT_EQ(static_cast<int>(hero->Things().size()), GetParam().held);
}

// Two consumable slots of five: ten bottles fit, the rest of the fifteen the
// inventory holds in all are made, refused and destroyed.
INSTANTIATE_TEST_SUITE_P(
    Things, HeroStoredThingsTest,
    ::testing::Values(StoredThingsCase{"AFewBottles", "Bottle;3", 3, 3},
                      StoredThingsCase{"TwoBillionBottles", "Bottle;2000000000", 15, 10},
                      StoredThingsCase{"TwoCountsPastTheIntRange", "Bottle;2000000000,Bottle;2000000000", 15, 10},
                      StoredThingsCase{"ACountPastTheIntRange", "Bottle;99999999999", 15, 10}),
    [](const ::testing::TestParamInfo<StoredThingsCase>& tested) { return std::string(tested.param.name); });

TEST_F(HeroStoredThingsTest, ACountHandedInDirectlyIsCutAtTheInventoryAndLogged) {
    RegisterCountedBottle();
    MakeHero();
    // No stored text is read here: the list goes straight to the hero, so the hero has to make the
    // cut itself. False tells that not everything asked for was taken.
    EXPECT_FALSE(hero->InitThings({{"Bottle", INT_MAX}}));
    EXPECT_EQ(made, Hero::ThingsCapacity());
    EXPECT_EQ(hero->Things().size(), 10u);
    bool logged = false;
    for (const auto& line : LogCapture().Lines())
        logged = logged || line.text.find("beyond what the inventory holds") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(HeroStatsTest, AnEmptyOrUnknownThingIdAddsNothing) {
    MakeHero();
    EXPECT_FALSE(hero->CreateAndAddThing(""));
    EXPECT_FALSE(hero->CreateAndAddThing("NoSuchThing"));
    EXPECT_TRUE(hero->Things().empty());
}

// ---- boosts ----------------------------------------------------------------------------

TEST_F(HeroStatsTest, RemovingABoostThatIsNotHeldStillAnnouncesAndKeepsIt) {
    MakeHero();
    auto& boost = hero->GetGameObject().AddComponent<HealthBoost>();
    int changes = 0;
    subscriptions.push_back(hero->OnBoostsChanged.Subscribe([&](Hero&) { ++changes; }));
    // The boost is a component of the hero but was not given to AddBoost. Listeners are told once
    // all the same, and the component must survive the next step.
    hero->RemoveBoost(boost);
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(hero->GetGameObject().GetComponent<HealthBoost>(), &boost);
}

TEST_F(HeroStatsTest, OnlyOwnedKnownBoostsAreTakenIntoTheLevel) {
    engine::Template templ;
    templ.name = "Health";
    templ.build = [](engine::GameObject& root) { root.AddComponent<HealthBoost>(); };
    engine::Resources::RegisterTemplate(std::string(BoostsManager::kBoostsFolder) + "Health", templ);
    engine::GameObject::Create("Boosts").AddComponent<BoostsManager>();
    Players().AddBoost("Health", 1);
    Players().AddBoost("Ghost", 1);
    MakeHero();

    hero->InitBoosts({"Health", "UsedUp", "Ghost"});

    // "UsedUp" is chosen but no longer owned, "Ghost" is owned but has no template.
    ASSERT_EQ(hero->Boosts().size(), 1u);
    EXPECT_NE(dynamic_cast<HealthBoost*>(hero->Boosts()[0]), nullptr);
    EXPECT_TRUE(hero->IsBoostContains(typeid(HealthBoost)));
}

// ---- abilities ---------------------------------------------------------------------------

TEST_F(HeroStatsTest, AbilitiesComeFromTheKitAndStoreTheirLevels) {
    RegisterKit();
    auto& abilities = engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    MakeHero();
    int changes = 0;
    subscriptions.push_back(hero->OnAbilitiesChanged.Subscribe([&](Hero&) { ++changes; }));
    hero->InitAbilities("HeroKit");

    ASSERT_EQ(hero->Abilities().size(), 2u);
    // Two announcements for two abilities: a listener has to cope with several calls during one
    // InitAbilities.
    EXPECT_EQ(changes, 2);
    EXPECT_NE(hero->GetAbility("rush"), nullptr);
    const auto* guard = dynamic_cast<AbilityBase*>(hero->GetAbility("guard"));
    ASSERT_NE(guard, nullptr);
    // The levels are written to the player's store during the set-up itself, without any upgrade.
    EXPECT_EQ(Players().GetHeroAbility(HeroType::Lion, "guard"), guard->LevelData());
    EXPECT_EQ(hero->AbilityData()[0], "guard=" + guard->LevelData());
    EXPECT_GT(abilities.InstanceCount(), 0);
}

TEST_F(HeroStatsTest, ARespawnSetsTheHeldAbilitiesUpAgainWithoutNewCopies) {
    RegisterKit();
    auto& abilities = engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    MakeHero();
    hero->InitAbilities("HeroKit");
    const std::vector<IAbility*> held = hero->Abilities();
    const int copies = abilities.InstanceCount();

    hero->Respawn();
    // The same kit is asked for again and the hero must reuse what it holds. New copies would show
    // both in the pointers and in InstanceCount.
    hero->InitAbilities("HeroKit");

    EXPECT_EQ(hero->Abilities(), held);
    EXPECT_EQ(abilities.InstanceCount(), copies);
    for (IAbility* ability : held) EXPECT_EQ(dynamic_cast<AbilityBase*>(ability)->Owner(), hero);
}

TEST_F(HeroStatsTest, FreeTalentPointsAreTheLevelLessTheSpentOnes) {
    (void)Players().SetHeroLevel(HeroType::Lion, 4);
    RegisterKit();
    engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    MakeHero();
    hero->InitAbilities("HeroKit");
    int spent = 0;
    for (IAbility* ability : hero->Abilities()) spent += dynamic_cast<AbilityBase*>(ability)->LevelSum();
    // With 2 points spent the result is 4 - 2 = 2. The floor of 0 covers abilities whose levels
    // add up to more than the hero's level.
    EXPECT_EQ(hero->UpgradeFreePoints(), std::max(0, 4 - spent));
}

// ---- subscriptions ----------------------------------------------------------------------

// Destroyed in the middle of a fight (an aim followed, the attack pause
// running, abilities and a thing bound, the start of the game awaited), the
// hero leaves no subscription behind. What the fight made around it goes
// too: the ability copies and their manager, the thing, and the timer
// manager, which keeps a subscription per timer it made for as long as it lives.
TEST_F(HeroStatsTest, AHeroDestroyedMidFightLeavesNoSubscriptionBehind) {
    RegisterKit();
    ThingBase::Settings sword;
    sword.thingId = "StrongSword";
    RegisterThing(sword, 1.0f);
    // Made before the baseline is taken, so whatever the enemy subscribes to by itself is already
    // counted.
    PlainPerson& enemy = MakeEnemy({3, 0, 0});
    // The engine starts its animation and navigation passes with the first
    // unit that needs them and keeps them for the runtime: a first hero,
    // gone at once, starts them before the count.
    MakeHero();
    engine::Destroy(hero->GetGameObject().Parent());
    // The existing timer manager goes at once, so its subscriptions are not in the baseline and
    // the one made below can take its place.
    engine::DestroyNow(&TimerManager::Instance()->GetGameObject());
    Step();
    // The count is static and covers subscriptions of any owner, so the final comparison holds
    // only if everything made after this point is destroyed as well.
    const int before = engine::Subscription::LiveTokens();

    auto& timers = engine::GameObject::Create("FightTimers").AddComponent<TimerManager>();
    auto& abilities = engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    MakeHero();
    hero->InitAbilities("HeroKit");
    ASSERT_EQ(hero->Abilities().size(), 2u);
    ASSERT_TRUE(hero->CreateAndAddThing("StrongSword"));
    ASSERT_TRUE(hero->SetAimOfPersecution(&enemy));
    // Starts the attack pause. The asserts below make sure it really runs, since a hero with
    // nothing going on would prove nothing.
    hero->TurnOffAttack();
    ASSERT_NE(hero->LockAttackTimer(), nullptr);
    ASSERT_TRUE(hero->LockAttackTimer()->IsWork());
    Step();
    ASSERT_GT(engine::Subscription::LiveTokens(), before);

    std::vector<engine::GameObject*> fight{hero->GetGameObject().Parent(), &abilities.GetGameObject(),
                                           &timers.GetGameObject()};
    // RegisterKit puts the abilities under a common root, so the parent is listed to take that
    // root along. The same parent can appear twice.
    for (IAbility* ability : hero->Abilities()) {
        fight.push_back(dynamic_cast<engine::Component&>(*ability).GetGameObject().Parent());
    }
    for (ThingBase* thing : hero->Things()) fight.push_back(&thing->GetGameObject());
    // The fixture's pointer would dangle after the step, so it is dropped here.
    hero = nullptr;
    for (engine::GameObject* gone : fight) engine::Destroy(gone);
    // The aim dies in the very frame the hero goes, after its destroy
    // handling and before the engine lets go of it: nothing of the hero may hear it.
    engine::Subscription killer = Runtime().AddSystem(engine::FrameSlot::Destruction, [&enemy] {
        if (!enemy.IsDeath()) enemy.KillSelf();
    });
    Step();
    // The killer is a subscription too and would add one live token to the count.
    killer.Release();
    EXPECT_TRUE(enemy.IsDeath());
    EXPECT_EQ(engine::Subscription::LiveTokens(), before);
}

// ---- displayed effects --------------------------------------------------------------

TEST_F(HeroStatsTest, AnEffectThatEndedIsNoLongerDisplayed) {
    MakeHero();
    auto shield = std::make_shared<EffectImmortality>(1.0f);
    // Kept for comparison only: the effect may be freed once it ends, so this address is compared
    // and never read through.
    const IDisplayedEffect* shown = shield.get();
    hero->AddEffect(std::move(shield));
    const auto listed = [this, shown] {
        const std::vector<IDisplayedEffect*> all = hero->DisplayedEffects();
        return std::count(all.begin(), all.end(), shown);
    };
    // Listed as soon as it runs, with no change announced in between.
    EXPECT_EQ(listed(), 1);
    RunFor(1.5f);
    EXPECT_EQ(listed(), 0) << "an ended effect is gone from the list, not left behind";
}

// ---- the chain's changes ------------------------------------------------------------

// A change of abilities, boosts or things refreshes the hero's own values by
// a call and is then announced; the hero listens to none of its own events.
struct ChainChangeCase {
    std::string name;
    // A plain function pointer, to which lambdas without captures convert; the hero does not exist
    // yet when the cases are listed.
    void (*change)(Hero& hero);
    engine::Event<void(Hero&)> Hero::*event;
};

class HeroChainChangeTest : public HeroStatsTest, public ::testing::WithParamInterface<ChainChangeCase> {};

TEST_P(HeroChainChangeTest, RefreshesTheHeroThenAnnouncesTheChange) {
    MakeHero();
    engine::Event<void(Hero&)>& event = hero->*GetParam().event;
    // Asked before the test subscribes, as its own handler would turn the answer to yes.
    EXPECT_FALSE(event.HasSubscribers()) << "the hero listens to its own event";
    // A move speed of zero would equal the value planted next, and a missing refresh would go
    // unnoticed.
    ASSERT_GT(hero->MoveSpeed(), 0.0f);
    agent->SetMaxSpeed(0);
    float speedSeen = -1;
    // The handler reads the agent at the moment of the event: announced too early, it would see
    // the planted 0, and if not called at all, the -1 would stay.
    subscriptions.push_back(event.Subscribe([this, &speedSeen](Hero&) { speedSeen = agent->MaxSpeed(); }));
    GetParam().change(*hero);
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), hero->MoveSpeed());
    EXPECT_FLOAT_EQ(speedSeen, hero->MoveSpeed()) << "announced before the hero was refreshed";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HeroChainChangeTest,
    ::testing::Values(
        ChainChangeCase{"Abilities", [](Hero& hero) { hero.AbilitiesChanged(nullptr); }, &Hero::OnAbilitiesChanged},
        ChainChangeCase{"Boosts", [](Hero& hero) { hero.BoostsChanged(nullptr); }, &Hero::OnBoostsChanged},
        ChainChangeCase{"Things", [](Hero& hero) { hero.ThingsChanged(nullptr); }, &Hero::OnThingsChanged}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnvale::test
