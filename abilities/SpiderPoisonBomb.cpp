/*
 * Throws a poison bomb at a tapped enemy. The tap is resolved to a unit and remembered as the
 * current target; when TakeEffect runs, that target gets a cast effect, a smoke copy that follows
 * it and an effect object holding the damage figures. From then on the bomb's life is the effect's
 * work, and this ability keeps no list of the bombs it has planted.
 */
#include "abilities/SpiderPoisonBomb.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/PooledCopy.h"
#include "abilities/SpiderEffects.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SpiderPoisonBomb::Settings, AbilityBase::Settings, explosionTemplate, smokeTemplate,
                              castEffectTemplate)

TARNVALE_REGISTER_COMPONENT(SpiderPoisonBomb);

void SpiderPoisonBomb::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    explosionTemplate_ = settings.explosionTemplate;
    smokeTemplate_ = settings.smokeTemplate;
    castEffectTemplate_ = settings.castEffectTemplate;
}

namespace {

// The range is checked first because a shift by a negative count, or by 32 or more, is undefined.
// Layer 8 tests bit 256, so a mask of 768 matches and 512 does not.
bool OnLayer(const engine::GameObject& object, std::int32_t mask) {
    const int layer = object.Layer();
    return layer >= 0 && layer < 32 && (mask & (std::int32_t{1} << layer)) != 0;
}

}  // namespace

GamePerson* SpiderPoisonBomb::TappedEnemy(engine::GameObject& touched, std::int32_t enemyMask) {
    GamePerson* target = nullptr;
    if (OnLayer(touched, enemyMask)) target = touched.GetComponent<GamePerson>();
    // A weapon or a shield is a collider of its own under the enemy.
    if (touched.Parent() != nullptr) {
        GamePerson* above = touched.GetComponentInParent<GamePerson>();
        // The layer that counts here is that of the unit's own object, not of the collider
        // touched.
        if (above != nullptr && OnLayer(above->GetGameObject(), enemyMask)) target = above;
    }
    return target;
}

void SpiderPoisonBomb::OnTouchToPoint(const engine::Vector3& /*point*/) { DeferEndListenInput(); }

void SpiderPoisonBomb::OnTouchToObject(engine::GameObject& touched) {
    GamePerson* target = TappedEnemy(touched, TouchEnemyMask());
    if (target == nullptr || target->IsDeath()) {
        CancelAim();
        return;
    }
    // Set before activation starts, since TakeEffect reads its target from here.
    currentTarget_ = target;
    StartActivating(target->GetTransform().Position());
    EndListenInput();
}

void SpiderPoisonBomb::TakeEffect() {
    GamePerson* spider = Owner();
    GamePerson* target = currentTarget_.Get();
    if (spider == nullptr || target == nullptr) return;
    engine::Transform& body = target->GetTransform();
    if (auto* cast = TakePooledCopy<AbilitiesParticleSystem>(castEffectTemplate_, body.Position(), Id())) {
        cast->Play();
        StartRoutine(StopCastEffect(engine::Ref<AbilitiesParticleSystem>(cast)));
    }
    auto* smoke = TakePooledCopy<AbilitiesParticleSystem>(smokeTemplate_, body.Position(), Id());
    if (smoke != nullptr) smoke->GetTransform().SetParent(&body);
    const tarnvale::Parameters& bag = Parameters();
    // Read once per cast, so later changes to the spider's damage leave a planted bomb as it was.
    // With damage 50, an around coefficient of 1.5 and a damage coefficient of 0.25, the burst is
    // 75 and each poison second 12.5.
    const float damage = spider->Damage();
    target->AddEffect(std::make_shared<EffectSpiderPoisonBomb>(bag.Radius(), damage * bag.AroundDamageCoef(),
                                                               damage * bag.DamageCoef(), spider, smoke,
                                                               explosionTemplate_, this));
}

engine::Routine SpiderPoisonBomb::StopCastEffect(engine::Ref<AbilitiesParticleSystem> effect) {
    float wait = kCastEffectTail;
    if (AbilitiesParticleSystem* cast = effect.Get()) {
        if (engine::ParticleEmitter* system = cast->ParentSystem()) wait += system->Duration();
    }
    co_await engine::WaitSeconds{wait};
    // Resolved again after the wait, because the copy may have been destroyed meanwhile and the
    // earlier pointer would dangle.
    AbilitiesParticleSystem* cast = effect.Get();
    if (cast == nullptr) co_return;
    cast->Stop();
    (void)engine::ObjectPool::Despawn(&cast->GetGameObject());
}

}  // namespace tarnvale
