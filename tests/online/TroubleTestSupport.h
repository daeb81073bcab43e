/*
 * Builds the settings that the trouble tests hand to AddComponent: a shared template fills id,
 * name and use limit for whichever trouble type it is given, and two helpers add a time and a
 * coefficient on top. What none of them sets, such as the group, keeps its default.
 */
#pragma once

#include <string>

#include "online/HeroTroubles.h"
#include "online/WaveTroubles.h"

namespace tarnvale::test {

// A trouble's settings with its id (its name made from it) and use limit.
template <class T>
typename T::Settings TroubleSettings(const char* id, int maxUseTimes) {
    typename T::Settings settings;
    settings.id = id;
    settings.troubleName = std::string(id) + " name";
    settings.maxUseTimes = maxUseTimes;
    return settings;
}

inline HeroDamageTrouble::Settings HeroDamage(const char* id, int maxUseTimes, float activityTime, float damageCoef) {
    auto settings = TroubleSettings<HeroDamageTrouble>(id, maxUseTimes);
    settings.activityTime = activityTime;
    settings.damageCoef = damageCoef;
    return settings;
}

inline WaveHealthTrouble::Settings WaveHealth(const char* id, int maxUseTimes, float rechargeTime, float healthCoef) {
    auto settings = TroubleSettings<WaveHealthTrouble>(id, maxUseTimes);
    settings.rechargeTime = rechargeTime;
    settings.healthCoef = healthCoef;
    return settings;
}

}  // namespace tarnvale::test
