#pragma once

#include <string>

#include "units/Enemy.h"

namespace tarnvale {

// An enemy with the common behaviour unchanged.
class Skeleton final : public Enemy {
public:
    struct Settings : Enemy::Settings {};
    void Configure(const Settings& settings) { Enemy::Configure(settings); }

    std::string Type() const override { return "Skeleton"; }
};

}  // namespace tarnvale
