#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePersonAnimation;

// The lightning on the ork's hammer, played on its clip's first custom event.
class OrkEffects final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> hummerLightning;
    };
    void Configure(const Settings& settings) { hummerLightning_ = settings.hummerLightning; }

    // The animation bridge of its own object, found once.
    GamePersonAnimation* GpAnimation();
    void ActivateLightning();

protected:
    void OnStart() override;

private:
    engine::Ref<engine::ParticleEmitter> hummerLightning_;
    engine::Ref<GamePersonAnimation> gpAnimation_;
};

}  // namespace tarnvale
