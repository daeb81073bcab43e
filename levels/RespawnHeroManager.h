#pragma once

#include <functional>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

class Hero;

// The hero's respawns on a level: counts the deaths and the respawns used
// and runs the countdown after a death. For now the countdown's length per
// death comes straight from scene data; the costs come with the levels.
class RespawnHeroManager final : public SingletonComponent<RespawnHeroManager> {
public:
    struct Settings {
        // Seconds of the countdown at the first, second, ... death; the last repeats.
        std::vector<float> respawnTimes;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    using RespawnCallback = std::function<void(Hero&)>;

    int UseRespawnTimes() const { return useRespawnTimes_; }
    void CountRespawnUsed() { ++useRespawnTimes_; }
    int DeathTimes() const { return deathTimes_; }
    bool IsCountingDown() const { return hero_.IsSet(); }

    // Counts the death and starts the countdown afresh; at its end the
    // callback gets the hero once, if it still exists.
    void HeroDeath(Hero& hero, RespawnCallback respawnCallback);

private:
    float CurrentRespawnTime() const;
    engine::Routine Countdown(float seconds);

    Settings settings_;
    engine::Ref<Hero> hero_;
    RespawnCallback respawnCallback_;
    int useRespawnTimes_ = 0;
    int deathTimes_ = 0;
};

}  // namespace tarnvale
