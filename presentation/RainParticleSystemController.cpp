/*
 * Moves the rain's object to a followed transform every frame. OnCreate follows the camera manager
 * and starts the particles; when OnMoveOver is raised, StartGame switches to the current hero.
 */
#include "presentation/RainParticleSystemController.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "presentation/CameraManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RainParticleSystemController::Settings, target)
TARNVALE_REGISTER_COMPONENT(RainParticleSystemController);

void RainParticleSystemController::OnCreate() {
    rain_ = engine::Ref<engine::ParticleEmitter>(GetGameObject().GetComponent<engine::ParticleEmitter>());
    const CameraManager* camera = CameraManager::ExistingInstance();
    // Overwrites the target from Configure. Without a camera manager the reference is empty and
    // the rain stays where it is.
    target_ =
        camera != nullptr ? engine::Ref<engine::Transform>(&camera->GetTransform()) : engine::Ref<engine::Transform>();
    Listen(StartLevelCameraManager::OnMoveOver, [this] { StartGame(); });
    if (engine::ParticleEmitter* rain = rain_.Get()) rain->Play(true);
}

void RainParticleSystemController::StartGame() {
    const Hero* hero = HeroManager::CurrentHero();
    // No hero gives an empty target, not the camera's, so the rain stops following.
    target_ =
        hero != nullptr ? engine::Ref<engine::Transform>(&hero->GetTransform()) : engine::Ref<engine::Transform>();
}

void RainParticleSystemController::OnUpdate() {
    // A destroyed hero leaves the rain where it last was.
    if (const engine::Transform* target = target_.Get()) GetTransform().SetPosition(target->Position());
}

}  // namespace tarnvale
