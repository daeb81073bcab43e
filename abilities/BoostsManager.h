#pragma once

#include <string_view>

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

class BoostBase;
class GamePerson;

// The boosts' templates. For now only what the hero needs at the start of a
// level: a fresh boost by identifier, carried by its owner.
class BoostsManager final : public SingletonComponent<BoostsManager> {
public:
    // Boost templates live under this resource folder, named by identifier.
    static constexpr std::string_view kBoostsFolder = "Boosts/";

    // A copy of the boost template with that identifier, placed on the
    // owner's object; nullptr (logged) when no template has it.
    BoostBase* GetBoost(std::string_view id, GamePerson& owner);
};

}  // namespace tarnvale
