/*
 * Plays the lightning emitter each time the animation bridge raises its custom event, through a
 * listener added in OnStart if the bridge is found.
 */
#include "units/OrkEffects.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrkEffects::Settings, hummerLightning)
TARNVALE_REGISTER_COMPONENT(OrkEffects);

GamePersonAnimation* OrkEffects::GpAnimation() {
    // While none is found, each call looks again.
    if (!gpAnimation_) gpAnimation_ = GetComponent<GamePersonAnimation>();
    return gpAnimation_.Get();
}

void OrkEffects::OnStart() {
    if (GamePersonAnimation* animation = GpAnimation())
        Listen(animation->OnCustomOneCall, [this] { ActivateLightning(); });
}

void OrkEffects::ActivateLightning() {
    if (engine::ParticleEmitter* lightning = hummerLightning_.Get()) lightning->Play();
}

}  // namespace tarnvale
