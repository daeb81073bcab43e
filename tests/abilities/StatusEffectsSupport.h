#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "abilities/Parameters.h"
#include "combat/AttackManager.h"
#include "combat/EffectsContainer.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/LevelManagersFixture.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/IAnimation.h"

namespace tarnvale::test {

// How a case reads the stat it checks on a unit.
using StatRead = std::function<float(GamePerson&)>;

inline const StatRead kMoveSpeed = [](GamePerson& u) { return u.MoveSpeed(); };
inline const StatRead kAttackSpeed = [](GamePerson& u) { return u.AttackSpeed(); };
inline const StatRead kDamage = [](GamePerson& u) { return u.Damage(); };
inline const StatRead kPhysicsResist = [](GamePerson& u) { return u.PhysicsResist(); };
inline const StatRead kMagicResist = [](GamePerson& u) { return u.MagicResist(); };
inline const StatRead kHealthRegeneration = [](GamePerson& u) { return u.Parameters().HealthRegeneration(); };
inline const StatRead kManaRegeneration = [](GamePerson& u) { return u.Parameters().ManaRegeneration(); };
inline const StatRead kDodge = [](GamePerson& u) { return u.DodgeChance(); };
inline const StatRead kCritical = [](GamePerson& u) { return u.CriticalChance(); };
inline const StatRead kCriticalDamage = [](GamePerson& u) { return u.CriticalDamageChance(); };
inline const StatRead kInvisible = [](GamePerson& u) { return u.IsInvisible() ? 1.0f : 0.0f; };

// A stat an effect changes: the unit's base settings, the effect, how the
// stat is read, and its value before and while the effect runs.
struct StatEffectCase {
    const char* name;
    std::function<void(Warrior::Settings&)> base;
    std::function<std::shared_ptr<EffectBase>()> effect;
    StatRead stat;
    float before;
    float during;
};

// Records the stun state a unit's animation was last put in.
class StunProbe final : public engine::Component, public IAnimation {
public:
    bool stunShown = false;
    int turnedOn = 0;
    bool Attack(AttackTypeEnum) override { return true; }
    void Death() override {}
    void Reset() override {}
    void TurnOnStun() override {
        stunShown = true;
        ++turnedOn;
    }
    void TurnOffStun() override { stunShown = false; }
};

// A target that keeps every hit it is handed.
class HitRecorder final : public GamePerson {
public:
    struct Received {
        float amount;
        bool forced;
        bool passive;
    };
    std::vector<Received> hits;
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    float TakeDamage(const DamageInfo& damageInfo) override {
        hits.push_back({damageInfo.Amount(), damageInfo.HasProperty(AttackManager::DAMAGE_FORCED),
                        damageInfo.HasProperty(AttackManager::DAMAGE_PASSIVE)});
        return damageInfo.Amount();
    }
};

// A unit with a mana pool of its own size, clamped to 0..maxMana as the
// heroes' and allies' pools are; the plain unit has none.
class ManaPerson final : public GamePerson {
public:
    int maxMana = 0;
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    int Mana() override { return mana_; }
    void SetMana(int value) override {
        mana_ = std::clamp(value, 0, maxMana);
        ManaChanged();
    }
    int MaxMana() override { return maxMana; }

private:
    int mana_ = 0;
};

class StatusEffectsFixture : public LevelManagersFixture {
protected:
    PlainPerson& Unit(const Warrior::Settings& settings = {}) { return MakeUnit(settings); }

    // Whole frames covering `seconds`.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame)); }

    // The case's stat reads `before`, then `during` while its effect runs,
    // and `before` again once it has ended (every case lasts 3 s).
    void ExpectStatChangedWhileItRuns(const StatEffectCase& c, Warrior::Settings settings = {}) {
        c.base(settings);
        PlainPerson& unit = Unit(settings);
        ASSERT_FLOAT_EQ(c.stat(unit), c.before);
        unit.AddEffect(c.effect());
        EXPECT_NEAR(c.stat(unit), c.during, 1e-4f);
        Run(5.0f);
        EXPECT_FLOAT_EQ(c.stat(unit), c.before);
    }

    static bool Holds(GamePerson& unit, const EffectBase& effect) {
        for (const auto& listed : unit.Effects()) {
            if (listed.get() == &effect) return true;
        }
        return false;
    }
};

}  // namespace tarnvale::test
