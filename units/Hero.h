#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// The player's hero. For now it only keeps what the end of a game reports:
// its deaths and the bottles and scrolls used on this level; movement,
// combat and the stat chain come with the hero itself.
class Hero final : public engine::Component {
public:
    // Multipliers of every ability's cooldown and mana cost, game-wide.
    static inline engine::Static<float> coolDownCoef{1.0f};
    static inline engine::Static<float> manaCostCoef{1.0f};

    int DeadTimes() const { return deadTimes_; }
    int UseBottleTimes() const { return useBottleTimes_; }
    int UseScrollTimes() const { return useScrollTimes_; }

    // Counted by the hero's own death and by the things it uses.
    void CountDeath() { ++deadTimes_; }
    void CountBottleUsed() { ++useBottleTimes_; }
    void CountScrollUsed() { ++useScrollTimes_; }

private:
    int deadTimes_ = 0;
    int useBottleTimes_ = 0;
    int useScrollTimes_ = 0;
};

}  // namespace tarnvale
