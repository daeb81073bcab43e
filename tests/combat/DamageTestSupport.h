#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "combat/DamageInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale::test {

// A unit with a plain health pool: it takes the whole rounded amount, misses
// a hit of nothing, dies below 1 and reports through the hit's callbacks.
class TestPerson final : public GamePerson {
public:
    int health = 100;
    int hitsTaken = 0;
    // Runs inside the intake, before the callbacks: producers that answer a
    // hit with another one (a boss returning damage) do it here.
    std::function<void(const DamageInfo&)> onIntake;

    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }

    float TakeDamage(const DamageInfo& damageInfo) override {
        if (!IsClientControlled()) return 0;
        ++hitsTaken;
        if (onIntake) onIntake(damageInfo);
        const float amount = std::round(damageInfo.Amount());
        if (amount <= 0) {
            damageInfo.Failed();
            return 0;
        }
        health -= static_cast<int>(amount);
        if (health < 1) Death();
        damageInfo.Successful(amount);
        return amount;
    }
};

inline TestPerson& MakePerson(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<TestPerson>();
}

}  // namespace tarnvale::test
