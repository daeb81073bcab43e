#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/EffectBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestPerson.h"
#include "units/GamePerson.h"
#include "units/Warrior.h"

namespace tarnvale::test {

// The plainest fighting unit: every behaviour is the base's.
class PlainPerson final : public GamePerson {
public:
    int updates = 0;
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    void UpdateParameters(GamePerson&) override { ++updates; }
};

// A person whose kind, invisibility and death the test sets.
class KindPerson final : public GamePerson {
public:
    tarnvale::PersonType kind = tarnvale::PersonType::Hero;
    bool invisible = false;
    bool dead = false;
    tarnvale::PersonType PersonType() const override { return kind; }
    bool IsInvisible() override { return invisible; }
    bool IsDeath() const override { return dead; }
};

// An effect whose stat changes and flags the test sets.
class StatEffect final : public EffectBase {
public:
    bool immortal = false;
    bool stun = false;
    int maxHealthDelta = 0;
    float criticalChanceDelta = 0;
    bool IsImmortal() override { return immortal; }
    bool IsStun() override { return stun; }
    int GetMaxHealth(int) override { return maxHealthDelta; }
    float GetCriticalChance(float) override { return criticalChanceDelta; }
};

inline PlainPerson& MakeUnit(const Warrior::Settings& classSettings, const GamePerson::Settings& personSettings = {}) {
    return MakeUnitOf<PlainPerson>(classSettings, personSettings);
}

}  // namespace tarnvale::test
