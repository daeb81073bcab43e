#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "presentation/AnimateParameters.h"

namespace tarnvale {

// Pauses a particle system while no camera sees it and resumes it in view,
// so off-screen effects cost nothing. A system without live particles is
// left alone: it has finished, and coming into view must not restart it.
class ParticleSystemControl final : public engine::Component {
public:
    struct Settings {
        AnimatePlayMode playMode = AnimatePlayMode::OnlyAtCamera;
        engine::Ref<engine::ParticleEmitter> target;
        bool includeChilds = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The authored system, else the object's own.
    engine::ParticleEmitter* Target();
    engine::Renderer* TargetRenderer();

protected:
    void OnUpdate() override;

private:
    Settings settings_;
    engine::Ref<engine::ParticleEmitter> target_;
    engine::Ref<engine::Renderer> targetRenderer_;
};

}  // namespace tarnvale
