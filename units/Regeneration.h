#pragma once

#include <functional>

#include "foundation/flow/Timer.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;

// Gives health and mana back once per game-time second: a share of the
// maximum gathers until at least one whole point can be handed over.
class Regeneration final : public CachedComponent {
public:
    using IncrementCallback = std::function<void(int)>;

    void Init(GamePerson& gamePerson) { owner_ = engine::Ref<GamePerson>(&gamePerson); }

    // Made on first use, on this unit's object, in game time.
    Timer* HealthTimer();
    Timer* ManaTimer();

    void StartHealthRegeneration(IncrementCallback incrementCallback);
    void StartManaRegeneration(IncrementCallback incrementCallback);
    void StopHealthRegeneration();
    void StopManaRegeneration();
    [[nodiscard]] bool IsActiveHealthRegeneration() {
        const Timer* timer = HealthTimer();
        return timer != nullptr && timer->IsWork();
    }
    [[nodiscard]] bool IsActiveManaRegeneration() {
        const Timer* timer = ManaTimer();
        return timer != nullptr && timer->IsWork();
    }

    [[nodiscard]] bool Locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }

    float HealthAccumulator() const { return healthAccumulator_; }
    float ManaAccumulator() const { return manaAccumulator_; }

protected:
    void OnDestroy() override;

private:
    Timer* MakeTimer(bool health);
    void HealthSecondTick();
    void ManaSecondTick();
    // One tick of either resource; the accumulator is read again after the
    // callback, which may have restarted the regeneration.
    void Tick(float& accumulator, float maximum, float rate, const IncrementCallback& callback);

    engine::Ref<Timer> healthTimer_;
    engine::Ref<Timer> manaTimer_;
    float healthAccumulator_ = 0;
    float manaAccumulator_ = 0;
    engine::Ref<GamePerson> owner_;
    IncrementCallback incrementManaCallback_;
    IncrementCallback incrementHealthCallback_;
    bool locked_ = false;
};

}  // namespace tarnvale
