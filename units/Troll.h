#pragma once

#include <string>

#include "units/Enemy.h"

namespace tarnvale {

// An enemy with the common behaviour unchanged.
class Troll final : public Enemy {
public:
    struct Settings : Enemy::Settings {};
    void Configure(const Settings& settings) { Enemy::Configure(settings); }

    std::string Type() const override { return "Troll"; }
};

}  // namespace tarnvale
