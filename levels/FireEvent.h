#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// A fireplace of the level: the hero lights it by walking into its trigger
// collider, once for the whole level.
class FireEvent final : public CachedComponent {
public:
    struct Settings {
        // Shown once the fire burns.
        std::vector<engine::Ref<engine::ParticleEmitter>> fireEffects;
        // Shown while the fireplace waits for the hero.
        engine::Ref<engine::ParticleEmitter> triggerEffect;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(FireEvent&)> OnFireLighted;

    [[nodiscard]] bool IsLighted() const { return lighted_; }

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Light();

    Settings settings_;
    bool lighted_ = false;
};

}  // namespace tarnvale
