#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "combat/HeroType.h"
#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

class Hero;
class ThingBase;

// The things' templates and the heroes' stored things. For now only what
// the hero needs: a fresh thing by identifier and the per-hero thing text.
class ThingsManager final : public SingletonComponent<ThingsManager> {
public:
    // Thing templates live under this resource folder, named by identifier.
    static constexpr std::string_view kThingsFolder = "Things/";

    // A copy of the thing template with that identifier, kept under the
    // manager and named "<name>_instance"; nullptr for an unknown one.
    ThingBase* GetThing(std::string_view id, Hero* owner);

    // Identifier to count from the hero's stored text ("id;n" joined by ",";
    // a missing or unreadable count counts 1; empty entries are skipped).
    static std::map<std::string, int> GetHeroThings(HeroType heroType);
    // Counts the things per identifier and stores them for the hero.
    static void SetHeroThings(HeroType heroType, const std::vector<ThingBase*>& things);
    // The stored text's counts as written; every count and the total
    // saturate at the int range.
    struct StoredThings {
        std::map<std::string, int> counts;
        int total = 0;
    };
    static StoredThings CountThings(std::string_view text);
    // The text form both of them use, read as CountThings and cut to what a
    // hero's inventory holds (the cut is logged).
    static std::map<std::string, int> ParseThings(std::string_view text);
    static std::string FormatThings(const std::vector<ThingBase*>& things);
};

}  // namespace tarnvale
