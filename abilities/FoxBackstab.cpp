/*
 * Arms a number of charges, spends one on each non-passive hit that has an attacker, and strikes
 * that attacker back after a delay. Run only starts the animation and sets up the listeners;
 * TakeEffect then starts the cooldown, fills the counter and lights the aura. The counter is the
 * shared state: IsActive reads it, Hit lowers it, and the aura goes out when it reaches 0 or the
 * fox dies.
 */
#include "abilities/FoxBackstab.h"

#include <nlohmann/json.hpp>

#include "abilities/HitEffects.h"
#include "combat/AttackManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(FoxBackstab::Settings, AbilityBase::Settings, auraEffect, hitEffectTemplate)

TARNVALE_REGISTER_COMPONENT(FoxBackstab);

void FoxBackstab::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    auraEffect_ = settings.auraEffect;
    hitEffectTemplate_ = settings.hitEffectTemplate;
}

bool FoxBackstab::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    StartAnimation(Type());
    if (!ListenActivation()) return false;
    // The handler holds a reference it can test instead of a bare pointer, so a death raised after
    // this ability is gone does nothing.
    engine::Ref<FoxBackstab> self(this);
    // The listener of an earlier run is dropped first, so repeated runs do not pile up death
    // handlers.
    Drop(foxDeath_);
    foxDeath_ = Listen(Owner()->OnDeath, [self](GamePerson&) {
        if (FoxBackstab* backstab = self.Get()) backstab->FoxDead();
    });
    return true;
}

void FoxBackstab::TakeEffect() {
    StartCooldown(Parameters().Cooldown());
    hitEnemyCounter_ = Parameters().EnemyCount();
    AuraOn();
}

void FoxBackstab::Hit(const DamageInfo& hitInfo) {
    // Passive hits, such as the ticks of EffectDamagePerSecond, cost no charge and draw no answer.
    if (Owner() == nullptr || hitInfo.HasProperty(AttackManager::DAMAGE_PASSIVE)) return;
    if (hitEnemyCounter_ > 0) {
        // A hit without an aggressor leaves the charges alone, as there is nobody to answer.
        if (GamePerson* attacker = hitInfo.Aggressor()) {
            --hitEnemyCounter_;
            PlayHitEffect(*attacker);
            // The charge is already spent at this point, even if the strike later finds its target
            // gone. The attacker travels as a Ref because it may vanish during the wait.
            StartRoutine(StrikeBack(engine::Ref<GamePerson>(attacker)));
        }
    }
    if (hitEnemyCounter_ == 0) AuraOff();
}

engine::Routine FoxBackstab::StrikeBack(engine::Ref<GamePerson> attacker) {
    co_await engine::WaitSeconds{kStrikeDelay};
    GamePerson* fox = Owner();
    GamePerson* target = attacker.Get();
    AttackManager* attacks = AttackManager::Instance();
    if (fox == nullptr || target == nullptr || attacks == nullptr) co_return;
    // Read now: the fox's damage may have changed while the blow was coming.
    attacks->Hit(fox, target, fox->DamageType(), fox->Damage() * fox->CriticalDamageChance());
}

// The handler drops its own listener; the next successful Run sets up a new one. With the counter
// at 0, IsActive turns false and OnUpdate stops moving the aura.
void FoxBackstab::FoxDead() {
    Drop(foxDeath_);
    hitEnemyCounter_ = 0;
    AuraOff();
}

engine::Transform* FoxBackstab::EffectTransform() {
    // The transform is looked up on first use and again whenever the stored reference is empty.
    if (!effectTransform_) {
        if (engine::ParticleEmitter* aura = auraEffect_.Get()) effectTransform_ = &aura->GetTransform();
    }
    return effectTransform_.Get();
}

void FoxBackstab::AuraOn() {
    engine::ParticleEmitter* aura = auraEffect_.Get();
    if (aura == nullptr) return;
    aura->GetGameObject().SetActive(true);
    aura->Play();
}

void FoxBackstab::AuraOff() {
    engine::ParticleEmitter* aura = auraEffect_.Get();
    if (aura == nullptr) return;
    aura->Stop();
    aura->GetGameObject().SetActive(false);
}

void FoxBackstab::OnUpdate() {
    GamePerson* fox = Owner();
    if (fox == nullptr || !IsActive()) return;
    if (engine::Transform* placed = EffectTransform()) {
        placed->SetPosition(fox->GetTransform().Position() + engine::Vector3(0, kAuraHeight, 0));
    }
}

void FoxBackstab::PlayHitEffect(GamePerson& target) {
    (void)HitEffects::PlayAtInfoBar(hitEffectTemplate_, target, kHitEffectLifeTime);
}

}  // namespace tarnvale
