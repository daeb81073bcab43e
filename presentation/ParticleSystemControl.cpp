/*
 * Pauses or resumes one particle system according to whether its renderer is visible. OnUpdate
 * gets both through Target and TargetRenderer, which look them up on first use and keep them.
 */
#include "presentation/ParticleSystemControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParticleSystemControl::Settings, playMode, target, includeChilds)
TARNVALE_REGISTER_COMPONENT(ParticleSystemControl);

engine::ParticleEmitter* ParticleSystemControl::Target() {
    if (!target_.IsSet()) {
        engine::ParticleEmitter* chosen = settings_.target.Get();
        // The configured system wins; the choice is kept in target_, so a later Configure does not
        // change it.
        if (chosen == nullptr) chosen = GetGameObject().GetComponent<engine::ParticleEmitter>();
        target_ = engine::Ref<engine::ParticleEmitter>(chosen);
    }
    return target_.Get();
}

engine::Renderer* ParticleSystemControl::TargetRenderer() {
    if (!targetRenderer_.IsSet()) {
        if (const engine::ParticleEmitter* target = Target()) {
            // Taken from the target's object, which may not be this one.
            targetRenderer_ = engine::Ref<engine::Renderer>(target->GetGameObject().GetComponent<engine::Renderer>());
        }
    }
    return targetRenderer_.Get();
}

void ParticleSystemControl::OnUpdate() {
    if (settings_.playMode != AnimatePlayMode::OnlyAtCamera) return;
    engine::ParticleEmitter* target = Target();
    if (target == nullptr || !target->HasLiveParticles()) return;
    const engine::Renderer* renderer = TargetRenderer();
    // No renderer counts as out of view, so such a system is paused.
    const bool visible = renderer != nullptr && renderer->IsVisible();
    if (visible && !target->IsPlaying()) {
        target->Play(settings_.includeChilds);
    } else if (!visible && target->IsPlaying()) {
        target->Pause(settings_.includeChilds);
    }
}

}  // namespace tarnvale
