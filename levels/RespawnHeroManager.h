#pragma once

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The hero's respawns on a level. For now it only counts the respawns used;
// the countdown and its costs come with the levels.
class RespawnHeroManager final : public SingletonComponent<RespawnHeroManager> {
public:
    int UseRespawnTimes() const { return useRespawnTimes_; }
    void CountRespawnUsed() { ++useRespawnTimes_; }

private:
    int useRespawnTimes_ = 0;
};

}  // namespace tarnvale
