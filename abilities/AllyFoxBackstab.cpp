/*
 * Answers hits on the ally with a limited number of counterattacks. Run waits for the animation's
 * event, ActivateAbility then loads the charges and lights the aura, and Hit spends them until the
 * aura goes out. The charge counter is the shared state: IsActive reads it, and OnUpdate moves the
 * aura only while it is above zero.
 */
#include "abilities/AllyFoxBackstab.h"

#include "abilities/HitEffects.h"
#include "combat/AttackManager.h"
#include "combat/DamageInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllyFoxBackstab::Settings, AllyAbilityBase::Settings, hitEffectTemplate, auraEffect)
TARNVALE_REGISTER_COMPONENT(AllyFoxBackstab);

void AllyFoxBackstab::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    hitEffectTemplate_ = settings.hitEffectTemplate;
    auraEffect_ = settings.auraEffect;
}

void AllyFoxBackstab::ActivateAbility() {
    if (!OwnerAlive()) return;
    // Later events of the same animation must not refill the charges.
    StopListenActivation();
    // Assigned, not added: charges left from an earlier run are replaced.
    hitEnemyCounter_ = Parameters().EnemyCount();
    AuraOn();
}

void AllyFoxBackstab::Hit(const DamageInfo& hitInfo) {
    Ally* fox = Owner();
    if (fox == nullptr) return;
    if (hitEnemyCounter_ > 0) {
        // The charge is spent even when the hit has no aggressor to strike back at. With 2
        // charges, the first hit leaves 1 and the aura stays; the second leaves 0 and it goes out
        // below.
        --hitEnemyCounter_;
        if (GamePerson* attacker = hitInfo.Aggressor()) {
            if (AttackManager* attacks = AttackManager::ExistingInstance()) {
                attacks->Hit(fox, attacker, fox->DamageType(), fox->Damage() * fox->CriticalDamageChance());
            }
            (void)HitEffects::PlayOnTitleBar(hitEffectTemplate_, *attacker);
        }
    }
    if (hitEnemyCounter_ == 0) AuraOff();
}

engine::Transform* AllyFoxBackstab::EffectTransform() {
    // Looked up once and kept, so that OnUpdate does not fetch the transform from the emitter each
    // time.
    if (!effectTransform_) {
        if (engine::ParticleEmitter* aura = auraEffect_.Get()) effectTransform_ = &aura->GetTransform();
    }
    return effectTransform_.Get();
}

void AllyFoxBackstab::AuraOn() {
    engine::ParticleEmitter* aura = auraEffect_.Get();
    if (aura == nullptr) return;
    aura->GetGameObject().SetActive(true);
    aura->Play();
}

void AllyFoxBackstab::AuraOff() {
    engine::ParticleEmitter* aura = auraEffect_.Get();
    if (aura == nullptr) return;
    aura->Stop();
    aura->GetGameObject().SetActive(false);
}

void AllyFoxBackstab::OnUpdate() {
    Ally* fox = Owner();
    if (fox == nullptr || hitEnemyCounter_ <= 0) return;
    if (engine::Transform* aura = EffectTransform())
        aura->SetPosition(fox->Position() + engine::Vector3(0, kAuraHeight, 0));
}

}  // namespace tarnvale
