/*
 * Computes how much a hero's stats change while a trouble applies, as a delta and not as the
 * reduced stat. Each class overrides the getters for the stats it touches and leaves the rest to
 * HeroTroubleBase. Configure stores the coefficients, and the getters keep no state of their own,
 * so a new Configure shows in the next call.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/TroubleLongBase.h"

namespace tarnvale {

// The hero troubles take a share of a stat away while they run: each delta
// is the negative product of its coefficient and the inner layer's value.

class HeroGeneralTrouble final : public HeroTroubleBase {
public:
    // With the zero defaults the stat is left as it is, so a coefficient missing from the settings
    // means no effect on that stat.
    struct Settings : HeroTroubleBase::Settings {
        float strengthCoef = 0;
        float agilityCoef = 0;
        float intelligenceCoef = 0;
    };
    void Configure(const Settings& settings);

    float StrengthCoef() const { return strengthCoef_; }
    float AgilityCoef() const { return agilityCoef_; }
    float IntelligenceCoef() const { return intelligenceCoef_; }

    // With a strengthCoef of 0.25 and a baseValue of 40 this returns -10, which the caller has to
    // add to the stat. Nothing is clamped: a coefficient of 1.5 would return -60, more than the
    // stat holds.
    float GetStrength(float baseValue) override { return -(strengthCoef_ * baseValue); }
    float GetAgility(float baseValue) override { return -(agilityCoef_ * baseValue); }
    float GetIntelligence(float baseValue) override { return -(intelligenceCoef_ * baseValue); }

private:
    float strengthCoef_ = 0;
    float agilityCoef_ = 0;
    float intelligenceCoef_ = 0;
};

class HeroMoveSpeedTrouble final : public HeroTroubleBase {
public:
    struct Settings : HeroTroubleBase::Settings {
        float moveSpeedCoef = 0;
    };
    void Configure(const Settings& settings);

    float MoveSpeedCoef() const { return moveSpeedCoef_; }
    // A coefficient is a fraction, not a percentage: 0.3 on a speed of 5 gives -1.5.
    float GetMoveSpeed(float baseValue) override { return -(moveSpeedCoef_ * baseValue); }

private:
    float moveSpeedCoef_ = 0;
};

class HeroPhysicsResistTrouble final : public HeroTroubleBase {
public:
    struct Settings : HeroTroubleBase::Settings {
        float physicsResistCoef = 0;
    };
    void Configure(const Settings& settings);

    float PhysicsResistCoef() const { return physicsResistCoef_; }
    // The sign follows baseValue: a coefficient of 0.5 turns a resist of 10 into -5, but a resist
    // of -10 into +5, so the delta pulls the stat towards zero.
    float GetPhysicsResist(float baseValue) override { return -(physicsResistCoef_ * baseValue); }

private:
    float physicsResistCoef_ = 0;
};

class HeroDamageTrouble final : public HeroTroubleBase {
public:
    struct Settings : HeroTroubleBase::Settings {
        float damageCoef = 0;
    };
    void Configure(const Settings& settings);

    float DamageCoef() const { return damageCoef_; }
    float GetDamage(float baseValue) override { return -(damageCoef_ * baseValue); }

private:
    float damageCoef_ = 0;
};

// These pairs sit in the namespace of the Settings types because nlohmann::json finds them by
// argument-dependent lookup.
void to_json(nlohmann::json& j, const HeroGeneralTrouble::Settings& settings);
void from_json(const nlohmann::json& j, HeroGeneralTrouble::Settings& settings);
void to_json(nlohmann::json& j, const HeroMoveSpeedTrouble::Settings& settings);
void from_json(const nlohmann::json& j, HeroMoveSpeedTrouble::Settings& settings);
void to_json(nlohmann::json& j, const HeroPhysicsResistTrouble::Settings& settings);
void from_json(const nlohmann::json& j, HeroPhysicsResistTrouble::Settings& settings);
void to_json(nlohmann::json& j, const HeroDamageTrouble::Settings& settings);
void from_json(const nlohmann::json& j, HeroDamageTrouble::Settings& settings);

}  // namespace tarnvale
