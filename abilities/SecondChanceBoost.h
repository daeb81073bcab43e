#pragma once

#include <string>

#include "abilities/BoostBase.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

class GamePerson;
class Hero;

// Brings its hero back once, a moment after the hero's death, and is used
// up by it.
class SecondChanceBoost final : public BoostBase, public IDisplayedEffect {
public:
    static constexpr float kReviveDelay = 3.5f;

    [[nodiscard]] bool IsActive() override { return isActive_; }
    // Listens to this hero's death from now on, and no longer to an earlier owner's.
    void SetOwner(Hero& hero) override;
    Hero* Owner() const { return LastOwner(); }
    // False once the hero came back by other means before the boost could revive it:
    // it stays shown but answers no more deaths, so the hero needs the usual countdown.
    [[nodiscard]] bool WillRevive() const override { return !passedOver_; }

    std::string EffectIconName() const override { return "effect_icon_second_chance"; }
    [[nodiscard]] bool EffectIsActive() const override { return isActive_; }
    std::string EffectName() const override { return "DisplayedEffect_Second_Chance_name"; }

private:
    void OwnerDeath(GamePerson& person);
    engine::Routine ReviveLater(engine::Ref<Hero> owner);

    bool isActive_ = false;
    bool passedOver_ = false;
    // Dropped at the death and at a change of owner; a live one goes with the boost.
    engine::ListenHandle ownerDeath_;
};

}  // namespace tarnvale
