#pragma once

#include <string>
#include <vector>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityCooldownBase.h"
#include "abilities/ActivePeriodAbility.h"
#include "abilities/AreaStrike.h"
#include "abilities/TargetTapAbility.h"
#include "combat/AbilityOwnerControls.h"
#include "combat/AttackManager.h"
#include "combat/InputFocus.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/LevelManagersFixture.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale::test {

// A hero as the abilities see it: mana the test sets, taps it takes or
// gives up (the default input focus, under whatever an ability pushes), and
// the rotation lock.
class AbilityTestHero final : public GamePerson, public AbilityOwnerControls, public InputFocus {
public:
    int mana = 0;
    bool listensInput = true;
    int listenCalls = 0;
    int dontListenCalls = 0;
    bool rotationLocked = false;
    int stopMovementCalls = 0;

    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Hero; }
    int Mana() override { return mana; }
    int MaxMana() override { return 1000; }
    void DebitMana(int amount) override { mana -= amount; }
    void StopMovement() override { ++stopMovementCalls; }

    void ListenInput() override {
        listensInput = true;
        ++listenCalls;
    }
    void DontListenInput() override {
        listensInput = false;
        ++dontListenCalls;
    }
    bool ManualLockRotation() const override { return rotationLocked; }
    void SetManualLockRotation(bool value) override { rotationLocked = value; }

    // The routed taps reach it: nothing is pushed over it.
    bool HasFocus() const { return InputFocusStack::TopOwner() == this; }
};

// A passive ability: no animation, counts while held.
class TestPassiveAbility final : public AbilityBase {
public:
    using Settings = AbilityBase::Settings;
    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
};

// Plays animation 1 and takes effect on its event, cooling down from then.
class TestStrikeAbility final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;
    int effects = 0;
    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    bool Run() override { return RunOnAnimationEvent(); }

protected:
    void TakeEffect() override {
        ++effects;
        StartCooldown(Parameters().Cooldown());
    }
};

// Aims by a ground tap, locks the hero's turn and faces the point; takes effect on event 2.
class TestAimedAbility final : public TargetTapAbility {
public:
    using Settings = AbilityBase::Settings;
    int effects = 0;
    std::vector<engine::Vector3> pointsAtEffect;
    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }

protected:
    bool LocksRotation() const override { return true; }
    Facing FacesTarget() const override { return Facing::Full; }
    void TakeEffect() override {
        ++effects;
        if (TargetPoint()) pointsAtEffect.push_back(*TargetPoint());
    }
};

// Like the aimed one, but its deferred cancel hands the taps back to the hero whatever its state.
class TestAimedAnyStateAbility final : public TargetTapAbility {
public:
    using Settings = AbilityBase::Settings;
    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }

protected:
    bool CancelsInAnyState() const override { return true; }
    Facing FacesTarget() const override { return Facing::OwnHeight; }
};

// Lasts for its DURATION and strikes around the hero every second of it.
class TestAuraAbility final : public ActivePeriodAbility {
public:
    using Settings = AbilityBase::Settings;
    std::vector<GamePerson*> enemies;
    int seconds = 0;
    int struck = 0;
    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    bool Run() override {
        if (!CanActive() || !OwnerAlive()) return false;
        const tarnvale::Parameters& bag = Parameters();
        const float duration = bag.Duration();
        StartActivePeriod(duration, true);
        return AbilityBase::Run();
    }

protected:
    void OnActiveSecond() override {
        ++seconds;
        GamePerson* hero = Owner();
        if (hero == nullptr) return;
        const tarnvale::Parameters& bag = Parameters();
        struck += AreaStrike::Strike(*hero, enemies, hero->GetTransform().Position(), bag.Radius(),
                                     bag.Damage() * bag.DamageCoef());
    }
};

class AbilityFixture : public LevelManagersFixture {
protected:
    AbilityTestHero& MakeHero(int mana = 100) {
        engine::GameObject& body = engine::GameObject::Create("Hero");
        AbilityTestHero& hero = body.AddComponent<AbilityTestHero>();
        (void)InputFocusStack::PushAtBottom(hero);
        bridge = &body.AddComponent<GamePersonAnimation>();
        hero.mana = mana;
        return hero;
    }

    // An ability on its own object, as a template copy would hold it.
    template <class T>
    T& MakeAbility(const AbilityBase::Settings& settings, const std::string& name = "Ability") {
        return engine::GameObject::Create(name).AddComponent<T>(settings);
    }

    // Whole frames covering `seconds`.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    GamePersonAnimation* bridge = nullptr;
};

// An open ability with a base bag.
inline AbilityBase::Settings OpenAbility(const std::string& id, tarnvale::Parameters baseValue, int priority = 0) {
    AbilityBase::Settings settings;
    settings.id = id;
    settings.nodeId = id + "Node";
    settings.isOpen = true;
    settings.priority = priority;
    settings.baseValue = std::move(baseValue);
    return settings;
}

}  // namespace tarnvale::test
