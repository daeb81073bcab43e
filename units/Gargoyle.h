#pragma once

#include <string>

#include "units/Enemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

// An enemy with the common behaviour unchanged.
class Gargoyle final : public Enemy {
public:
    struct Settings : Enemy::Settings {};
    void Configure(const Settings& settings) { Enemy::Configure(settings); }

    std::string Type() const override { return ToString(EnemyType::Gargoyle); }
};

}  // namespace tarnvale
