/*
 * Runs the boss's super attack as a timed blow on a remembered spot. AttackSuperHit stores the
 * target's position, and ActivateSuperHit starts the timer and places the effect there. The
 * timer's minute tick then picks a target near that spot and queues the hit, while its time-out
 * stops the timer.
 */
#include "units/MamontBoss.h"

#include "foundation/flow/Timer.h"
#include "units/EnemyBossSettingsJson.h"
#include "units/HeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MamontBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS, rangeDestruction,
                                                duration, superAttackEffect)
TARNVALE_REGISTER_COMPONENT(MamontBoss);

Timer* MamontBoss::SuperHitTimer() {
    // Listeners are added only when the timer is made; adding them on every call would queue
    // several hits for one tick.
    if (superHitTimer_) return superHitTimer_.Get();
    Timer* timer = HeldTimer(superHitTimer_);
    if (timer == nullptr) return nullptr;
    Listen(timer->OnMinuteTick, [this] { SuperHitTick(); });
    Listen(timer->OnTimeOutTick, [this](Timer& ticked) { EndSuperHit(ticked); });
    return timer;
}

void MamontBoss::AttackSuperHit() {
    if (!IsValidLastTarget()) return;
    lastPositionTarget_ = LastTarget()->Position();
    ActivateSuperHit();
    CountHit();
}

void MamontBoss::ActivateSuperHit() {
    Timer* timer = SuperHitTimer();
    if (timer == nullptr) return;
    // No reset: the seconds and minutes carry over from the earlier blows.
    timer->StartTimer(duration_);
    if (engine::ParticleEmitter* effect = superAttackEffect_.Get()) {
        effect->GetTransform().SetPosition(lastPositionTarget_ + engine::Vector3(0, kEffectHeight, 0));
        ActivateEffect(effect);
    }
}

void MamontBoss::SuperHitTick() {
    const std::vector<engine::Ref<GamePerson>> heroes =
        HeroManager::GetHeroesInRange(lastPositionTarget_, rangeDestruction_);
    // Only the first hero listed becomes the target, and one hit is queued however many stand in
    // the area.
    if (!heroes.empty() && heroes.front()) SetLastTarget(heroes.front().Get());
    // Without a hero in the area the earlier target is struck wherever it stands.
    if (!IsValidLastTarget()) return;
    QueueHit(HitOrder(SuperHit()));
}

void MamontBoss::EndSuperHit(Timer& timer) { timer.StopTimer(); }

}  // namespace tarnvale
