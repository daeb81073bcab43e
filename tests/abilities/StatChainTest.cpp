/*
 * Builds small chains of parameter layers over fixed bases, puts members with known fractions into
 * them and compares what the layers report with hand-worked numbers. A layer is read in two ways:
 * through the chain, which gives the inner value plus the deltas of its members, and through its
 * Get methods, which give only the sum of deltas against a base passed in. Read and SumOf turn a
 * Stat into the matching call for each way. Further tests cover inactive and destroyed members,
 * flags, values stored per layer, and a chain whose innermost component is gone.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesContainer.h"
#include "abilities/BoostsContainer.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/StatChainSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using test::Stat;

// Asks for the stat through the chain, so the answer includes the layers beneath. Integer stats
// are widened to float so that one comparison serves them all.
float Read(IParametersContainer& layer, Stat stat) {
    switch (stat) {
        case Stat::Strength: return layer.Strength();
        case Stat::Agility: return layer.Agility();
        case Stat::Intelligence: return layer.Intelligence();
        case Stat::HealthRegeneration: return layer.HealthRegeneration();
        case Stat::MaxHealth: return static_cast<float>(layer.MaxHealth());
        case Stat::ManaRegeneration: return layer.ManaRegeneration();
        case Stat::MaxMana: return static_cast<float>(layer.MaxMana());
        case Stat::Damage: return layer.Damage();
        case Stat::PhysicsResist: return layer.PhysicsResist();
        case Stat::MagicResist: return layer.MagicResist();
        case Stat::AttackRange: return static_cast<float>(layer.AttackRange());
        case Stat::VisualRange: return layer.VisualRange();
        case Stat::AttackSpeed: return layer.AttackSpeed();
        case Stat::MoveSpeed: return layer.MoveSpeed();
        case Stat::DodgeChance: return layer.DodgeChance();
        case Stat::CriticalChance: return layer.CriticalChance();
        case Stat::CriticalDamageChance: return layer.CriticalDamageChance();
        // Armor has no case that reads the chain, so it ends in the failure below just as Count
        // does. Callers skip it before they call.
        case Stat::Armor:
        case Stat::Count: break;
    }
    // ADD_FAILURE records the failure and carries on, so a value must still be returned.
    ADD_FAILURE() << "no chain stat";
    return 0;
}

// A layer's own sum of deltas against a given base.
template <class Layer>
float SumOf(Layer& layer, Stat stat, float base) {
    // The integer stats take a whole base, so any fraction is cut off here. The bases from
    // DistinctBases are whole numbers and lose nothing.
    const int whole = static_cast<int>(base);
    switch (stat) {
        case Stat::Strength: return layer.GetStrength(base);
        case Stat::Agility: return layer.GetAgility(base);
        case Stat::Intelligence: return layer.GetIntelligence(base);
        case Stat::HealthRegeneration: return layer.GetHealthRegeneration(base);
        case Stat::MaxHealth: return static_cast<float>(layer.GetMaxHealth(whole));
        case Stat::ManaRegeneration: return layer.GetManaRegeneration(base);
        case Stat::MaxMana: return static_cast<float>(layer.GetMaxMana(whole));
        case Stat::Damage: return layer.GetDamage(base);
        case Stat::PhysicsResist: return layer.GetPhysicsResist(base);
        case Stat::MagicResist: return layer.GetMagicResist(base);
        case Stat::Armor: return static_cast<float>(layer.GetArmor(whole));
        case Stat::AttackRange: return static_cast<float>(layer.GetAttackRange(whole));
        case Stat::VisualRange: return layer.GetVisualRange(base);
        case Stat::AttackSpeed: return layer.GetAttackSpeed(base);
        case Stat::MoveSpeed: return layer.GetMoveSpeed(base);
        case Stat::DodgeChance: return layer.GetDodgeChance(base);
        case Stat::CriticalChance: return layer.GetCriticalChance(base);
        case Stat::CriticalDamageChance: return layer.GetCriticalDamageChance(base);
        case Stat::Count: break;
    }
    ADD_FAILURE() << "no stat";
    return 0;
}

// Every stat a different base, so a stat wired to its neighbour shows.
std::shared_ptr<test::FixedLayer> DistinctBases() {
    auto base = std::make_shared<test::FixedLayer>();
    // Slots hold 20, 40, 60 and so on. Half of each is whole as well (10, 20, 30), so a +50 %
    // delta on an integer stat needs no rounding.
    for (std::size_t i = 0; i < test::kStatCount; ++i) base->value[i] = 20.0f * static_cast<float>(i + 1);
    return base;
}

class StatChainTest : public test::SceneFixture {
protected:
    // Puts each component on a new object of its own, so a test can destroy one member without
    // touching the others.
    template <class T>
    T& Make(const char* name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }
};

// One row of the parameter table. The name also becomes the suffix of the generated test, so it
// must be unique and made of letters and digits only.
struct StatCase {
    const char* name;
    Stat stat;
    // GoogleTest finds this by argument-dependent lookup and prints the name in failures instead
    // of the raw bytes of the struct.
    friend void PrintTo(const StatCase& c, std::ostream* os) { *os << c.name; }
};

class EachStatTest : public StatChainTest, public ::testing::WithParamInterface<StatCase> {};

// Each layer kind, one member with +50 % on the stat under test and a
// second with +50 % too: that stat is base × 2 (deltas of one layer see the
// same base), and every other stat stays at its base.
TEST_P(EachStatTest, TwoMembersAddHalfOfTheSameBaseAndTouchNoOtherStat) {
    const Stat stat = GetParam().stat;
    auto base = DistinctBases();
    const float v = base->V(stat);

    // The three layers stand side by side on the same base and are not stacked, so each starts
    // from v and none sees another's deltas.
    AbilitiesContainer abilities(base);
    BoostsContainer boosts(base);
    test::AlwaysCountedEffects effects(base);
    for (int i = 0; i < 2; ++i) {
        auto& ability = Make<test::TestAbility>("Ability");
        // The two abilities get different ids, a0 and a1, so they do not pass for the same
        // ability.
        ability.id = "a" + std::to_string(i);
        ability.fractions.Set(stat, 0.5f);
        abilities.Add(ability);
        auto& boost = Make<test::TestBoost>("Boost");
        boost.fractions.Set(stat, 0.5f);
        boosts.Add(boost);
        auto effect = std::make_shared<test::TestEffect>();
        effect->fractions.Set(stat, 0.5f);
        effects.effects.push_back(effect);
    }

    // Holds the layer by its interface, so that three unrelated container types fit in one list.
    // The sum is worked out beforehand, because SumOf needs the concrete type.
    struct Layer {
        const char* kind;
        IParametersContainer& chain;
        float sum;
    };
    // The sums are taken here, so this list has to be built after both rounds of Add have run.
    const std::vector<Layer> layers{{"abilities", abilities, SumOf(abilities, stat, v)},
                                    {"boosts", boosts, SumOf(boosts, stat, v)},
                                    {"effects", effects, SumOf(effects, stat, v)}};
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.kind);
        // Two members of 0.5 give 0.5v + 0.5v = v, with the base itself left out of the sum.
        EXPECT_FLOAT_EQ(layer.sum, v) << "the layer's own sum against the base";
        for (std::size_t i = 0; i < test::kStatCount; ++i) {
            const Stat other = static_cast<Stat>(i);
            if (other == Stat::Armor) continue;  // no layer reads it into the chain
            // With a base of 40 the stat must read 40 + 20 + 20 = 80. If the second member built
            // on the first, it would read 40 × 1.5 × 1.5 = 90.
            const float expected = other == stat ? 2.0f * v : base->V(other);
            EXPECT_FLOAT_EQ(Read(layer.chain, other), expected) << "stat #" << i;
        }
    }
}

// Armor is left out because Read has no chain value for it. The next test checks it through
// GetArmor instead.
INSTANTIATE_TEST_SUITE_P(
    StatChain, EachStatTest,
    ::testing::Values(StatCase{"Strength", Stat::Strength}, StatCase{"Agility", Stat::Agility},
                      StatCase{"Intelligence", Stat::Intelligence},
                      StatCase{"HealthRegeneration", Stat::HealthRegeneration}, StatCase{"MaxHealth", Stat::MaxHealth},
                      StatCase{"ManaRegeneration", Stat::ManaRegeneration}, StatCase{"MaxMana", Stat::MaxMana},
                      StatCase{"Damage", Stat::Damage}, StatCase{"PhysicsResist", Stat::PhysicsResist},
                      StatCase{"MagicResist", Stat::MagicResist}, StatCase{"AttackRange", Stat::AttackRange},
                      StatCase{"VisualRange", Stat::VisualRange}, StatCase{"AttackSpeed", Stat::AttackSpeed},
                      StatCase{"MoveSpeed", Stat::MoveSpeed}, StatCase{"DodgeChance", Stat::DodgeChance},
                      StatCase{"CriticalChance", Stat::CriticalChance},
                      StatCase{"CriticalDamageChance", Stat::CriticalDamageChance}),
    [](const ::testing::TestParamInfo<StatCase>& p) { return std::string(p.param.name); });

// Each layer holds one member with its own fraction, so a result shows which layer it came from:
// 40 × 0.25 = 10, 40 × 0.5 = 20 and 40 × 2 = 80. The 40 is handed in by the test and not read from
// the layer beneath.
TEST_F(StatChainTest, ArmorIsSummedByEveryLayerAgainstTheGivenBase) {
    auto base = DistinctBases();
    AbilitiesContainer abilities(base);
    BoostsContainer boosts(base);
    test::AlwaysCountedEffects effects(base);
    auto& ability = Make<test::TestAbility>("Ability");
    ability.fractions.Set(Stat::Armor, 0.25f);
    abilities.Add(ability);
    auto& boost = Make<test::TestBoost>("Boost");
    boost.fractions.Set(Stat::Armor, 0.5f);
    boosts.Add(boost);
    auto effect = std::make_shared<test::TestEffect>();
    effect->fractions.Set(Stat::Armor, 2.0f);
    effects.effects.push_back(effect);

    EXPECT_EQ(abilities.GetArmor(40), 10);
    EXPECT_EQ(boosts.GetArmor(40), 20);
    EXPECT_EQ(effects.GetArmor(40), 80);
}

TEST_F(StatChainTest, TwoHalfMoveSpeedEffectsOnFourGiveEight) {
    auto base = std::make_shared<test::FixedLayer>();
    base->Set(Stat::MoveSpeed, 4);
    test::AlwaysCountedEffects effects(base);
    // Each effect adds 4 × 0.5 = 2. Compounding would give 4 × 1.5 × 1.5 = 9, so the two rules
    // cannot be confused.
    for (int i = 0; i < 2; ++i) {
        auto effect = std::make_shared<test::TestEffect>();
        effect->fractions.Set(Stat::MoveSpeed, 0.5f);
        effects.effects.push_back(effect);
    }
    EXPECT_FLOAT_EQ(effects.MoveSpeed(), 8.0f) << "4 + 2 + 2: one layer's members do not compound";
}

// The hero's chain without things: class ← boosts ← abilities ← effects.
TEST_F(StatChainTest, OuterLayersCompoundOnTheInnerOnes) {
    auto classLayer = std::make_shared<test::FixedLayer>();
    classLayer->Set(Stat::Damage, 100);
    // The chain is built from the inside out, since each constructor takes the layer beneath it.
    // Boosts stay empty here and must hand the 100 on unchanged.
    auto boosts = std::make_shared<BoostsContainer>(classLayer);
    auto abilities = std::make_shared<AbilitiesContainer>(boosts);
    test::AlwaysCountedEffects effects(abilities);

    auto& ability = Make<test::TestAbility>("Ability");
    ability.fractions.Set(Stat::Damage, 0.2f);
    abilities->Add(ability);
    auto effect = std::make_shared<test::TestEffect>();
    effect->fractions.Set(Stat::Damage, 0.5f);
    effects.effects.push_back(effect);

    // 100 from the class plus 0.2 × 100 from the ability.
    EXPECT_FLOAT_EQ(abilities->Damage(), 120.0f);
    // 120 + 0.5 × 120 = 180. An effect that took its share of the class's 100 would give 170.
    EXPECT_FLOAT_EQ(effects.Damage(), 180.0f) << "the effect's 50 % is taken of 120";
    // Compares addresses, so it proves that each layer points at the very object it was built on
    // and not at an equal one.
    ASSERT_EQ(effects.ChildContainer(), abilities.get());
    ASSERT_EQ(abilities->ChildContainer(), boosts.get());
}

struct InactiveCase {
    const char* name;
    bool boost;  // else an ability
    friend void PrintTo(const InactiveCase& c, std::ostream* os) { *os << c.name; }
};

class InactiveMemberTest : public StatChainTest, public ::testing::WithParamInterface<InactiveCase> {};

// Gives the inactive member a fraction of 1 on every stat, so that any leak would double a value
// and be plain to see.
TEST_P(InactiveMemberTest, AddsNothingToAnyStatOrFlag) {
    auto base = DistinctBases();
    // Holds whichever layer the case builds. Add and GetArmor are called on the concrete container
    // first, and only then is it moved in here, so that the checks at the end can be shared.
    std::unique_ptr<IParametersContainer> layer;
    if (GetParam().boost) {
        auto& boost = Make<test::TestBoost>("Boost");
        // Switched off before Add, so the layer never holds it as an active member.
        boost.active = false;
        boost.immortal = boost.stun = boost.invisible = true;
        for (std::size_t i = 0; i < test::kStatCount; ++i) boost.fractions.of[i] = 1.0f;
        auto boosts = std::make_unique<BoostsContainer>(base);
        boosts->Add(boost);
        // Armor is checked here because the loop at the end skips it. An active member with a
        // fraction of 1 would give 50.
        EXPECT_EQ(boosts->GetArmor(50), 0);
        layer = std::move(boosts);
    } else {
        auto& ability = Make<test::TestAbility>("Ability");
        ability.active = false;
        ability.immortal = ability.invisible = true;
        for (std::size_t i = 0; i < test::kStatCount; ++i) ability.fractions.of[i] = 1.0f;
        auto abilities = std::make_unique<AbilitiesContainer>(base);
        abilities->Add(ability);
        EXPECT_EQ(abilities->GetArmor(50), 0);
        layer = std::move(abilities);
    }
    for (std::size_t i = 0; i < test::kStatCount; ++i) {
        const Stat stat = static_cast<Stat>(i);
        if (stat == Stat::Armor) continue;
        EXPECT_FLOAT_EQ(Read(*layer, stat), base->V(stat)) << "stat #" << i;
    }
    // The base raises no flag of its own, so a true value here could only come from the inactive
    // member.
    EXPECT_FALSE(layer->IsImmortal());
    EXPECT_FALSE(layer->IsStun());
    EXPECT_FALSE(layer->IsInvisible());
}

INSTANTIATE_TEST_SUITE_P(StatChain, InactiveMemberTest,
                         ::testing::Values(InactiveCase{"Ability", false}, InactiveCase{"Boost", true}),
                         [](const ::testing::TestParamInfo<InactiveCase>& p) { return std::string(p.param.name); });

// Separates two kinds of value: damage type and the coefficients are fetched from the innermost
// layer, while health and mana belong to the layer that is asked.
TEST_F(StatChainTest, PassedThroughValuesComeFromTheClassAndStoredOnesStayPerLayer) {
    auto classLayer = std::make_shared<test::FixedLayer>();
    classLayer->damageType = DamageTypeEnum::Magic;
    classLayer->healthCoef = 7;
    classLayer->manaCoef = 9;
    // Non-zero on purpose: if an outer layer asked inwards, it would return 55 or 66 instead of 0.
    classLayer->health = 55;
    classLayer->mana = 66;
    auto boosts = std::make_shared<BoostsContainer>(classLayer);
    AbilitiesContainer abilities(boosts);

    EXPECT_EQ(abilities.DamageType(), DamageTypeEnum::Magic);
    EXPECT_EQ(abilities.HealthCoef(), 7);
    EXPECT_EQ(abilities.ManaCoef(), 9);
    EXPECT_EQ(abilities.Health(), 0) << "a fresh layer stores 0 and does not ask inwards";
    EXPECT_EQ(abilities.Mana(), 0);

    // Writes to the outermost layer only. The checks that follow look at the layers beneath to
    // show that nothing was written through to them.
    abilities.SetHealth(120);
    abilities.SetMana(30);
    EXPECT_EQ(abilities.Health(), 120);
    EXPECT_EQ(abilities.Mana(), 30);
    EXPECT_EQ(boosts->Health(), 0) << "a write stays in the layer written";
    EXPECT_EQ(classLayer->health, 55);
    EXPECT_EQ(classLayer->mana, 66);
}

// Raises one flag at a time, at different depths, so that each check shows where the flag came
// from and that the others stay down.
TEST_F(StatChainTest, FlagsOrInnerAndActiveMembersButTheAbilitiesLayerIsNeverStunned) {
    auto classLayer = std::make_shared<test::FixedLayer>();
    auto boosts = std::make_shared<BoostsContainer>(classLayer);
    AbilitiesContainer abilities(boosts);
    EXPECT_FALSE(abilities.IsImmortal());
    EXPECT_FALSE(abilities.IsInvisible());

    auto& boost = Make<test::TestBoost>("Boost");
    boost.stun = true;
    boosts->Add(boost);
    // The stun shows on the layer that holds the boost but stops there, although the abilities
    // layer sits directly on top of it.
    EXPECT_TRUE(boosts->IsStun());
    EXPECT_FALSE(abilities.IsStun()) << "abilities carry no stun and pass none on";

    auto& ability = Make<test::TestAbility>("Ability");
    ability.invisible = true;
    abilities.Add(ability);
    EXPECT_TRUE(abilities.IsInvisible());
    EXPECT_FALSE(abilities.IsImmortal());

    // Set after both layers were built and already queried, so the outer layer must read the flag
    // at call time and not keep an earlier answer.
    classLayer->immortal = true;
    EXPECT_TRUE(abilities.IsImmortal()) << "the class's flag reaches the outer layers";
}

TEST_F(StatChainTest, AMemberThatIsGoneCountsNoMore) {
    auto base = std::make_shared<test::FixedLayer>();
    base->Set(Stat::Damage, 10);
    BoostsContainer boosts(base);
    auto& boost = Make<test::TestBoost>("Boost");
    boost.fractions.Set(Stat::Damage, 1.0f);
    boosts.Add(boost);
    ASSERT_FLOAT_EQ(boosts.Damage(), 20.0f);

    // From here on the boost reference must not be used, as its object is being destroyed. A frame
    // is run before the layer is read again.
    engine::Destroy(&boost.GetGameObject());
    Step();
    EXPECT_FLOAT_EQ(boosts.Damage(), 10.0f);
    // The member has left the list as well, and is not merely skipped in the sum.
    EXPECT_TRUE(boosts.Boosts().empty());
}

// Here the innermost layer is a component on a game object and not a shared object, so it can
// vanish while the layers above live on.
TEST_F(StatChainTest, AChainWhoseClassComponentIsGoneReadsItsOwnMembersOnly) {
    auto& classLayer = Make<test::FixedClassComponent>("Class");
    classLayer.Set(Stat::Damage, 100).Set(Stat::MaxHealth, 300);
    classLayer.damageType = DamageTypeEnum::Magic;
    classLayer.immortal = true;
    auto boosts = std::make_shared<BoostsContainer>(LayerRef<IParametersContainer>(classLayer));
    test::AlwaysCountedEffects effects(boosts);
    // Neither layer has members, so these values come from the class component alone. The checks
    // after its destruction would mean little without them.
    ASSERT_FLOAT_EQ(effects.Damage(), 100.0f);
    ASSERT_TRUE(effects.IsImmortal());

    // Destroyed at once, with no frame run before the checks.
    engine::DestroyNow(&classLayer.GetGameObject());
    EXPECT_EQ(boosts->ChildContainer(), nullptr);
    // With no inner layer the base counts as 0, and without members nothing is added to it. The
    // type falls back to None and the flag to false.
    EXPECT_FLOAT_EQ(effects.Damage(), 0.0f);
    EXPECT_EQ(effects.MaxHealth(), 0);
    EXPECT_EQ(effects.DamageType(), DamageTypeEnum::None);
    EXPECT_FALSE(effects.IsImmortal());
}

}  // namespace
}  // namespace tarnvale
