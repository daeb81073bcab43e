#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "abilities/BoostBase.h"
#include "combat/EffectBase.h"
#include "combat/IAbility.h"
#include "combat/IParametersContainer.h"
#include "combat/StatLayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tarnvale::test {

// The summed stats of the chain, plus armor, which only the layers' sums know.
enum class Stat : std::size_t {
    // The values serve as array indexes in Fractions and FixedLayer, so they must run from 0
    // without gaps.
    Strength,
    Agility,
    Intelligence,
    HealthRegeneration,
    MaxHealth,
    ManaRegeneration,
    MaxMana,
    Damage,
    PhysicsResist,
    MagicResist,
    Armor,
    AttackRange,
    VisualRange,
    AttackSpeed,
    MoveSpeed,
    DodgeChance,
    CriticalChance,
    CriticalDamageChance,
    // The number of stats, not a stat: it has to stay last, and using it as an index would read
    // past the end of the arrays.
    Count,
};
inline constexpr std::size_t kStatCount = static_cast<std::size_t>(Stat::Count);

// A fraction of the base per stat: 0.5 adds half the base. Whole-number
// stats round inside the member, as the game's own members do.
struct Fractions {
    // Starts at zero throughout, so a member adds nothing to a stat until a test sets it.
    std::array<float, kStatCount> of{};
    // Returns the object itself, so several stats can be set in one expression.
    Fractions& Set(Stat stat, float fraction) {
        of[static_cast<std::size_t>(stat)] = fraction;
        return *this;
    }
    // Gives only the amount to add, not the new total: a fraction of 0.5 on a base of 10 returns
    // 5, and a negative fraction returns a reduction.
    float F(Stat stat, float base) const { return of[static_cast<std::size_t>(stat)] * base; }
    // The cast drops the part after the point, toward zero: 0.5 of 25 is 12.5 and gives 12, and
    // -0.5 of 25 gives -12. Each member cuts its own share, so two such members add 24 and not 25.
    int I(Stat stat, int base) const { return static_cast<int>(of[static_cast<std::size_t>(stat)] * base); }
};

// Stands in for the class layer: fixed values, as a template and level give.
class FixedLayer : public IParametersContainer {
public:
    // One slot for each Stat, all zero at first. The armor slot can be set, but no getter of this
    // class returns it.
    std::array<float, kStatCount> value{};
    DamageTypeEnum damageType = DamageTypeEnum::Physics;
    bool immortal = false;
    bool stun = false;
    bool invisible = false;
    // Served as they stand by HealthCoef() and ManaCoef(); this layer does not multiply anything
    // by them.
    int healthCoef = 10;
    int manaCoef = 12;
    // Current health and mana start at 0 and are not tied to the maximum, so a test that needs a
    // living unit sets them itself.
    int health = 0;
    int mana = 0;

    FixedLayer& Set(Stat stat, float v) {
        value[static_cast<std::size_t>(stat)] = v;
        return *this;
    }
    float V(Stat stat) const { return value[static_cast<std::size_t>(stat)]; }
    // For the whole-number stats: the value is held as a float and cut toward zero, so 99.9 is
    // reported as 99.
    int W(Stat stat) const { return static_cast<int>(V(stat)); }

    float Strength() override { return V(Stat::Strength); }
    float Agility() override { return V(Stat::Agility); }
    float Intelligence() override { return V(Stat::Intelligence); }
    int Health() override { return health; }
    // Stores the number as given, with no limit at zero or at MaxHealth(), so a test sees exactly
    // what the outer layers passed down.
    void SetHealth(int v) override { health = v; }
    float HealthRegeneration() override { return V(Stat::HealthRegeneration); }
    int MaxHealth() override { return W(Stat::MaxHealth); }
    int Mana() override { return mana; }
    void SetMana(int v) override { mana = v; }
    float ManaRegeneration() override { return V(Stat::ManaRegeneration); }
    int MaxMana() override { return W(Stat::MaxMana); }
    float Damage() override { return V(Stat::Damage); }
    DamageTypeEnum DamageType() override { return damageType; }
    float PhysicsResist() override { return V(Stat::PhysicsResist); }
    float MagicResist() override { return V(Stat::MagicResist); }
    float MoveSpeed() override { return V(Stat::MoveSpeed); }
    float AttackSpeed() override { return V(Stat::AttackSpeed); }
    float DodgeChance() override { return V(Stat::DodgeChance); }
    float CriticalChance() override { return V(Stat::CriticalChance); }
    float CriticalDamageChance() override { return V(Stat::CriticalDamageChance); }
    int AttackRange() override { return W(Stat::AttackRange); }
    float VisualRange() override { return V(Stat::VisualRange); }
    bool IsImmortal() override { return immortal; }
    bool IsStun() override { return stun; }
    bool IsInvisible() override { return invisible; }
    int HealthCoef() override { return healthCoef; }
    int ManaCoef() override { return manaCoef; }
};

// The class layer as the scene component it really is.
class FixedClassComponent final : public engine::Component, public FixedLayer {};

// The eighteen deltas of a member, from its fractions.
#define TARNVALE_TEST_DELTAS(Fr)                                                                      \
    float GetStrength(float b) override { return Fr.F(test::Stat::Strength, b); }                     \
    float GetAgility(float b) override { return Fr.F(test::Stat::Agility, b); }                       \
    float GetIntelligence(float b) override { return Fr.F(test::Stat::Intelligence, b); }             \
    float GetHealthRegeneration(float b) override { return Fr.F(test::Stat::HealthRegeneration, b); } \
    int GetMaxHealth(int b) override { return Fr.I(test::Stat::MaxHealth, b); }                       \
    float GetManaRegeneration(float b) override { return Fr.F(test::Stat::ManaRegeneration, b); }     \
    int GetMaxMana(int b) override { return Fr.I(test::Stat::MaxMana, b); }                           \
    float GetDamage(float b) override { return Fr.F(test::Stat::Damage, b); }                         \
    float GetPhysicsResist(float b) override { return Fr.F(test::Stat::PhysicsResist, b); }           \
    float GetMagicResist(float b) override { return Fr.F(test::Stat::MagicResist, b); }               \
    int GetArmor(int b) override { return Fr.I(test::Stat::Armor, b); }                               \
    int GetAttackRange(int b) override { return Fr.I(test::Stat::AttackRange, b); }                   \
    float GetVisualRange(float b) override { return Fr.F(test::Stat::VisualRange, b); }               \
    float GetAttackSpeed(float b) override { return Fr.F(test::Stat::AttackSpeed, b); }               \
    float GetMoveSpeed(float b) override { return Fr.F(test::Stat::MoveSpeed, b); }                   \
    float GetDodgeChance(float b) override { return Fr.F(test::Stat::DodgeChance, b); }               \
    float GetCriticalChance(float b) override { return Fr.F(test::Stat::CriticalChance, b); }         \
    float GetCriticalDamageChance(float b) override { return Fr.F(test::Stat::CriticalDamageChance, b); }

// An ability that records what the container relays to it.
class TestAbility : public engine::Component, public IAbility {
public:
    // Appears in the journal after the letter of each call, so abilities that share a journal need
    // different ids to be told apart.
    std::string id = "a1";
    // Only reported through IsActive(). The deltas do not look at it, so leaving out an inactive
    // ability is up to the layer that sums them.
    bool active = true;
    bool immortal = false;
    bool invisible = false;
    Fractions fractions;
    int attacks = 0;
    int hits = 0;
    int stops = 0;
    int destroys = 0;
    // Shared, so the order of calls across abilities can be read.
    std::shared_ptr<std::string> journal = std::make_shared<std::string>();

    engine::Event<void(IAbility&)>& OnDestroyInstance() override { return onDestroyInstance_; }
    const std::string& Id() const override { return id; }
    bool IsActive() override { return active; }
    // The generated methods read the fractions at every call, so a test can change them after the
    // ability has been added. The macro ends with a method body, so no semicolon follows.
    TARNVALE_TEST_DELTAS(fractions)
    bool IsImmortal() override { return immortal; }
    bool IsInvisible() override { return invisible; }
    // Counts the call and writes to the journal but leaves the damage untouched. An attack relayed
    // to ability a1 adds "Aa1 ", and a following hit makes it "Aa1 Ha1 ".
    void Attack(tarnvale::Damage&) override {
        ++attacks;
        *journal += "A" + id + " ";
    }
    void Hit(const DamageInfo&) override {
        ++hits;
        *journal += "H" + id + " ";
    }
    void Stop() override {
        ++stops;
        *journal += "S" + id + " ";
    }
    // Records the call first and then asks the engine to remove the whole game object, along with
    // the other components on it.
    void Destroy() override {
        ++destroys;
        *journal += "D" + id + " ";
        engine::Destroy(&GetGameObject());
    }

protected:
    // Raised here and not in Destroy(), so listeners also hear when the object is removed in
    // another way; the destroys counter and the journal then stay unchanged.
    void OnDestroy() override { onDestroyInstance_.Raise(*this); }

private:
    engine::Event<void(IAbility&)> onDestroyInstance_;
};

// An ability that is no scene object: nothing would say when it goes away.
class PlainAbility final : public IAbility {
public:
    std::string id = "plain";
    Fractions fractions;
    // Returned because the interface asks for it. Nothing in this class raises the event, so a
    // container that subscribes would wait in vain.
    engine::Event<void(IAbility&)>& OnDestroyInstance() override { return onDestroyInstance_; }
    const std::string& Id() const override { return id; }
    bool IsActive() override { return true; }
    TARNVALE_TEST_DELTAS(fractions)
    bool IsImmortal() override { return false; }
    bool IsInvisible() override { return false; }
    void Attack(tarnvale::Damage&) override {}
    void Hit(const DamageInfo&) override {}
    void Stop() override {}
    // Does nothing, so the ability stays usable after the call and its lifetime rests with whoever
    // owns it.
    void Destroy() override {}

private:
    engine::Event<void(IAbility&)> onDestroyInstance_;
};

// A boost whose answers are all public fields. A test can switch it off or change its flags and
// fractions while it is held, and the next question gets the new answer.
class TestBoost : public BoostBase {
public:
    bool active = true;
    bool immortal = false;
    bool stun = false;
    bool invisible = false;
    Fractions fractions;

    bool IsActive() override { return active; }
    TARNVALE_TEST_DELTAS(fractions)
    bool IsImmortal() override { return immortal; }
    bool IsStun() override { return stun; }
    bool IsInvisible() override { return invisible; }
};

// A kind derived from another: Contains must tell them apart.
class DerivedTestBoost final : public TestBoost {};

// Overrides the deltas and the stun flag alone; everything else is inherited from EffectBase.
class TestEffect final : public EffectBase {
public:
    Fractions fractions;
    bool stun = false;
    TARNVALE_TEST_DELTAS(fractions)
    bool IsStun() override { return stun; }
};

// An outer layer whose members always count, built on the one layer rule,
// so a whole chain can be stacked without the effects container itself.
class AlwaysCountedEffects final : public StatLayer<AlwaysCountedEffects, EffectBase> {
public:
    explicit AlwaysCountedEffects(LayerRef<IParametersContainer> child) : StatLayer(std::move(child)) {}
    // Tests fill this directly, and the class tells an effect nothing about being added or
    // removed. The pointers must not be null, since each is dereferenced when the stats are
    // summed.
    std::vector<std::shared_ptr<EffectBase>> effects;
    // Stunned through the layer below or through a member, by the rule that StatLayer already
    // holds.
    bool IsStun() override { return StunOfInnerAndMembers(); }

    template <class F>
    void ForEachCounted(F&& f) const {
        // Visits the effects in the order they were added and filters none out, so even an effect
        // that has run its course counts while it is in the list.
        for (const auto& effect : effects) f(*effect);
    }
};

}  // namespace tarnvale::test
