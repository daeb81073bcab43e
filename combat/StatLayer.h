#pragma once

#include <utility>

#include "combat/DamageTypeEnum.h"
#include "combat/IParametersContainer.h"
#include "combat/LayerRef.h"

namespace tarnvale {

// The one rule every stat layer follows: a stat is the inner layer's value v
// plus the deltas of the members that count, each asked against the same v.
// So members of one layer add up and never compound, while an outer layer
// compounds on everything inside it. Derived lists its members through
// ForEachCounted(f), calling f(member) for each member that counts now, in
// list order; it answers IsStun itself, since layers differ there.
template <class Derived, class Member>
class StatLayer : public IParametersContainer {
public:
    // The inner layer; nullptr when it was a component that is gone.
    IParametersContainer* ChildContainer() const { return childContainer_.Get(); }

    // The counted members' deltas against a given base, without the base.
    float GetStrength(float baseValue) { return Sum(baseValue, &Member::GetStrength); }
    float GetAgility(float baseValue) { return Sum(baseValue, &Member::GetAgility); }
    float GetIntelligence(float baseValue) { return Sum(baseValue, &Member::GetIntelligence); }
    float GetHealthRegeneration(float baseValue) { return Sum(baseValue, &Member::GetHealthRegeneration); }
    int GetMaxHealth(int baseValue) { return Sum(baseValue, &Member::GetMaxHealth); }
    float GetManaRegeneration(float baseValue) { return Sum(baseValue, &Member::GetManaRegeneration); }
    int GetMaxMana(int baseValue) { return Sum(baseValue, &Member::GetMaxMana); }
    float GetDamage(float baseValue) { return Sum(baseValue, &Member::GetDamage); }
    float GetPhysicsResist(float baseValue) { return Sum(baseValue, &Member::GetPhysicsResist); }
    float GetMagicResist(float baseValue) { return Sum(baseValue, &Member::GetMagicResist); }
    int GetArmor(int baseValue) { return Sum(baseValue, &Member::GetArmor); }
    int GetAttackRange(int baseValue) { return Sum(baseValue, &Member::GetAttackRange); }
    float GetVisualRange(float baseValue) { return Sum(baseValue, &Member::GetVisualRange); }
    float GetAttackSpeed(float baseValue) { return Sum(baseValue, &Member::GetAttackSpeed); }
    float GetMoveSpeed(float baseValue) { return Sum(baseValue, &Member::GetMoveSpeed); }
    float GetDodgeChance(float baseValue) { return Sum(baseValue, &Member::GetDodgeChance); }
    float GetCriticalChance(float baseValue) { return Sum(baseValue, &Member::GetCriticalChance); }
    float GetCriticalDamageChance(float baseValue) { return Sum(baseValue, &Member::GetCriticalDamageChance); }

    float Strength() override { return Chain(&IParametersContainer::Strength, &Member::GetStrength); }
    float Agility() override { return Chain(&IParametersContainer::Agility, &Member::GetAgility); }
    float Intelligence() override { return Chain(&IParametersContainer::Intelligence, &Member::GetIntelligence); }
    int Health() override { return health_; }
    void SetHealth(int value) override { health_ = value; }
    float HealthRegeneration() override {
        return Chain(&IParametersContainer::HealthRegeneration, &Member::GetHealthRegeneration);
    }
    int MaxHealth() override { return Chain(&IParametersContainer::MaxHealth, &Member::GetMaxHealth); }
    int Mana() override { return mana_; }
    void SetMana(int value) override { mana_ = value; }
    float ManaRegeneration() override {
        return Chain(&IParametersContainer::ManaRegeneration, &Member::GetManaRegeneration);
    }
    int MaxMana() override { return Chain(&IParametersContainer::MaxMana, &Member::GetMaxMana); }
    float Damage() override { return Chain(&IParametersContainer::Damage, &Member::GetDamage); }
    DamageTypeEnum DamageType() override { return Inner(&IParametersContainer::DamageType); }
    float PhysicsResist() override { return Chain(&IParametersContainer::PhysicsResist, &Member::GetPhysicsResist); }
    float MagicResist() override { return Chain(&IParametersContainer::MagicResist, &Member::GetMagicResist); }
    float MoveSpeed() override { return Chain(&IParametersContainer::MoveSpeed, &Member::GetMoveSpeed); }
    float AttackSpeed() override { return Chain(&IParametersContainer::AttackSpeed, &Member::GetAttackSpeed); }
    float DodgeChance() override { return Chain(&IParametersContainer::DodgeChance, &Member::GetDodgeChance); }
    float CriticalChance() override { return Chain(&IParametersContainer::CriticalChance, &Member::GetCriticalChance); }
    float CriticalDamageChance() override {
        return Chain(&IParametersContainer::CriticalDamageChance, &Member::GetCriticalDamageChance);
    }
    int AttackRange() override { return Chain(&IParametersContainer::AttackRange, &Member::GetAttackRange); }
    float VisualRange() override { return Chain(&IParametersContainer::VisualRange, &Member::GetVisualRange); }
    bool IsImmortal() override { return Flag(&IParametersContainer::IsImmortal, &Member::IsImmortal); }
    bool IsInvisible() override { return Flag(&IParametersContainer::IsInvisible, &Member::IsInvisible); }
    int HealthCoef() override { return Inner(&IParametersContainer::HealthCoef); }
    int ManaCoef() override { return Inner(&IParametersContainer::ManaCoef); }

protected:
    explicit StatLayer(LayerRef<IParametersContainer> childContainer) : childContainer_(std::move(childContainer)) {}

    // The inner flag ORed with every counted member's; for the layers whose
    // members carry a stun flag.
    bool StunOfInnerAndMembers() { return Flag(&IParametersContainer::IsStun, &Member::IsStun); }

private:
    // A destroyed inner component reads as zero, false and None: the unit
    // that lost its class keeps running on what its own members give.
    template <class V>
    V Inner(V (IParametersContainer::*stat)()) {
        IParametersContainer* child = childContainer_.Get();
        return child != nullptr ? (child->*stat)() : V{};
    }

    // M is Member or the base that declares the stat.
    template <class V, class M>
    V Sum(V baseValue, V (M::*delta)(V)) {
        V sum{};
        static_cast<Derived*>(this)->ForEachCounted([&](Member& member) { sum += (member.*delta)(baseValue); });
        return sum;
    }

    template <class V, class M>
    V Chain(V (IParametersContainer::*stat)(), V (M::*delta)(V)) {
        const V v = Inner(stat);
        return v + Sum(v, delta);
    }

    template <class M>
    bool Flag(bool (IParametersContainer::*innerFlag)(), bool (M::*memberFlag)()) {
        bool any = Inner(innerFlag);
        static_cast<Derived*>(this)->ForEachCounted([&](Member& member) { any = (member.*memberFlag)() || any; });
        return any;
    }

    LayerRef<IParametersContainer> childContainer_;
    int health_ = 0;
    int mana_ = 0;
};

}  // namespace tarnvale
