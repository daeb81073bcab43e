#pragma once

#include "abilities/BoostBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

class GamePerson;
class Hero;

// Brings its hero back once, a moment after the hero's death, and is used
// up by it. For now only the revival: its displayed effect comes with the
// other boosts.
class SecondChanceBoost final : public BoostBase {
public:
    static constexpr float kReviveDelay = 3.5f;

    bool IsActive() override { return isActive_; }
    // The hero carrying the boost: the one on the object it was placed under.
    Hero* Owner();

protected:
    void OnStart() override;

private:
    engine::Routine ReviveLater();

    engine::Ref<Hero> owner_;
    bool isActive_ = false;
};

}  // namespace tarnvale
