#pragma once

#include <vector>

#include "levels/Trap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class TrapEffectController;
class TrapTriggerEvent;

// The marsh: the hero arms it through its arming area, the first enemy to
// step in switches it on, and while it works every enemy in it is slowed
// until it leaves or the marsh dries up.
class MarshTrap final : public Trap {
public:
    struct Settings : Trap::Settings {
        int attackRange = 0;
        // The movement slowdown an enemy in the marsh gets.
        float speedDecreasePersent = 0;
        // Draws the marsh's area.
        engine::Ref<engine::ParticleEmitter> auraFlloat;
        // Shown while the marsh works.
        engine::Ref<engine::GameObject> activeState;
        engine::Ref<TrapTriggerEvent> prepareTrapTrigger;
    };
    void Configure(const Settings& settings) {
        ConfigureTrap(settings);
        settings_ = settings;
    }

    // The damage order that slows an enemy.
    static constexpr float kSlowdownDamage = 0.1f;

    int AttackRange() override { return settings_.attackRange; }
    void ActivateTrap() override;
    void DeactivateTrap() override;
    void PrepareTrap() override;
    void CreateMinimapPoint() override;

    // The enemies it slows now, in the order they came in.
    const std::vector<engine::Ref<GamePerson>>& Enemies() const { return enemies_; }
    // Once per stay: a slowing order to an enemy not yet in the list.
    void SetNegativeEffect(GamePerson& enemy);

protected:
    void PersonCreate() override;
    void TrapStart() override;
    void TrapDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override { Touched(other); }
    void OnTriggerStay(engine::Collider& other) override { Touched(other); }
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Touched(engine::Collider& other);
    void PersonEntered(tarnvale::PersonType type);
    // Takes every effect off the enemy (the slowdown with the rest).
    static void Release(GamePerson& enemy);

    Settings settings_;
    engine::Ref<TrapEffectController> trapEffectController_;
    std::vector<engine::Ref<GamePerson>> enemies_;
};

}  // namespace tarnvale
