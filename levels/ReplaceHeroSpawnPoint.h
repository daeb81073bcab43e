#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class HeroSpawnPoint;

// A trigger on the way through a level: once the hero reaches it, the hero
// no longer respawns at the first point but at the replacing one.
class ReplaceHeroSpawnPoint final : public engine::Component {
public:
    struct Settings {
        // Its object stays inactive until the trigger fires.
        engine::Ref<HeroSpawnPoint> replacingSpawnPoint;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Settings settings_;
    bool fired_ = false;
};

}  // namespace tarnvale
