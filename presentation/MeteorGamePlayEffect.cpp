/*
 * Plays one meteor run: ActivateMeteor puts the particle object back at its start, shows it and
 * tweens it to zero, and the tween's finish calls BurnMeteor, which hides it and plays the burn.
 */
#include "presentation/MeteorGamePlayEffect.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MeteorGamePlayEffect::Settings, meteorParticle, burnParticle, duration)
TARNVALE_REGISTER_COMPONENT(MeteorGamePlayEffect);

void MeteorGamePlayEffect::OnStart() {
    // Recorded once, so that a later OnStart cannot take the landing place for the start.
    if (startPos_) return;
    if (engine::ParticleEmitter* meteor = settings_.meteorParticle.Get()) {
        startPos_ = meteor->GetTransform().LocalPosition();
    }
}

void MeteorGamePlayEffect::ActivateMeteor() {
    engine::ParticleEmitter* meteor = settings_.meteorParticle.Get();
    if (meteor == nullptr) {
        Console::Error("MeteorGamePlayEffect", "ActivateMeteor()", "no meteor particle on", GetGameObject().Name());
        return;
    }
    engine::GameObject& falling = meteor->GetGameObject();
    if (startPos_) falling.GetTransform().SetLocalPosition(*startPos_);
    falling.SetActive(true);
    ui::PositionTween& tween = ui::PositionTween::Start(falling, settings_.duration, engine::Vector3(0, 0, 0));
    meteorTweener_ = engine::Ref<ui::PositionTween>(&tween);
    // Drop handlers left on the tween, so that one finish burns the meteor once.
    tween.OnFinished().Clear();
    tween.OnFinished().Add(*this, [this] { BurnMeteor(); });
    meteor->Play();
}

void MeteorGamePlayEffect::BurnMeteor() {
    if (engine::ParticleEmitter* meteor = settings_.meteorParticle.Get()) {
        meteor->Stop();
        meteor->GetGameObject().SetActive(false);
    }
    // BurnMeteor can also be called directly; with its handler gone, a tween still under way does
    // not trigger a second burn.
    if (ui::PositionTween* tween = meteorTweener_.Get()) tween->OnFinished().Clear();
    if (engine::ParticleEmitter* burn = settings_.burnParticle.Get()) burn->Play();
}

void MeteorGamePlayEffect::OnDestroy() {
    if (engine::ParticleEmitter* burn = settings_.burnParticle.Get()) burn->Stop();
}

}  // namespace tarnvale
