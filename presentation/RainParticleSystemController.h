#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// Keeps the level's rain over the camera during the opening fly-over and
// over the hero once the game starts.
class RainParticleSystemController final : public engine::Component {
public:
    struct Settings {
        // Replaced when the rain is created; kept only as a place to author.
        engine::Ref<engine::Transform> target;
    };
    void Configure(const Settings& settings) { target_ = settings.target; }

    engine::Transform* Target() const { return target_.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartGame();

    engine::Ref<engine::Transform> target_;
    engine::Ref<engine::ParticleEmitter> rain_;
};

}  // namespace tarnvale
