#pragma once

#include <string>

#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// One entry of a wave preset: the wave group, the enemy type key and the
// pause before the next spawn.
struct EnemyData {
    int group = 0;
    std::string type;
    float intervalToNextSpawn = 0;

    std::string ToString() const {
        return TextFormat::ToText(group) + " " + type + " " + TextFormat::ToText(intervalToNextSpawn);
    }
};

}  // namespace tarnvale
