#pragma once

#include "items/ThingBase.h"

namespace tarnvale {

// A consumable: used once, then its id stays locked for its cooldown.
class ThingWithCooldown : public ThingBase {
public:
    struct Settings : ThingBase::Settings {
        float cooldown = 10;
    };
    void Configure(const Settings& settings) {
        ThingBase::Configure(settings);
        cooldown_ = settings.cooldown;
    }

    float Cooldown() const { return cooldown_; }

protected:
    void SetCooldown(float cooldown) { cooldown_ = cooldown; }

private:
    float cooldown_ = 10;
};

}  // namespace tarnvale
