/*
 * Runs a tower that picks the nearest enemy in range, shoots at it and waits out a reload. A
 * hero's contact makes it Active, and the base class wears that state down by the second.
 * PersonUpdate either looks for a target or fires at the one it holds; ShotActivate launches the
 * shot, whose end leads to AttackHit. TurnOffAttack then starts the lock timer, which holds
 * PersonUpdate back until its time-out calls TurnOnAttack.
 */
#include "levels/TowerTrap.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/DamageOrderAllocator.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/LevelContact.h"
#include "levels/MapManager.h"
#include "platform/engine/MathJson.h"
#include "presentation/AudioManager.h"
#include "units/EnemyManager.h"
#include "units/GamePersonSettingsJson.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TowerTrap::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                trapParametersTemplate, infinityWorkTimer, attackRangeAura,
                                                activateTrapRange, activateTrapAuraColor, attackRangeAuraColor)
TARNVALE_REGISTER_COMPONENT(TowerTrap);

void TowerTrap::PersonCreate() {
    Listen(GameManager::OnPauseGame, [this] { Pause(); });
    Listen(GameManager::OnResumeGame, [this] { Resume(); });
    // The stat template is loaded first, because the range is read from the parameters right after
    // and kept in attackRange_.
    InitTrapParameters();
    attackRange_ = Parameters().AttackRange();
    heroSpawned_ = Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { UpdateDamageByCurrentGero(hero); });
    Listen(GameManager::OnStartGame, [this] { SpawnTower(); });
}

void TowerTrap::TrapStart() {
    enemies_ = EnemyManager::ExistingInstance();
    // The timer runs from the start, but its second ticks count only once ActivateTrap has
    // subscribed to them.
    if (Timer* timer = ActiveTimer()) timer->StartTimer();
    if (GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance()) bars->AssignInfoBar(*this);
    // Comes last, after the info bar is assigned: it raises OnHideInfoBar, which a bar assigned
    // later could not hear, and it gives the aura its idle look.
    UpdateState(TrapState::Inactive);
}

void TowerTrap::TrapDestroy() {
    gamePersons_.clear();
    SetLastTarget(nullptr);
}

void TowerTrap::SpawnTower() {
    if (engine::ParticleEmitter* aura = settings_.attackRangeAura.Get()) aura->GetGameObject().SetActive(true);
    CreateMinimapPoint();
}

void TowerTrap::CreateMinimapPoint() {
    if (MapManager* map = MapManager::ExistingInstance()) map->CreateTowerPoint(GetGameObject());
}

void TowerTrap::OnTriggerEnter(engine::Collider& other) {
    if (UnitOnContact<Hero>(other) == nullptr) return;
    SetHeroNearTrap(true);
    // Also when already working: the time is refilled.
    UpdateState(TrapState::Active);
}

void TowerTrap::OnTriggerExit(engine::Collider& other) {
    if (UnitOnContact<Hero>(other) == nullptr) return;
    // Leaving does not switch the tower off; it only lets UpdateActiveTime take health again. With
    // a maximum health of 10 the tower goes Inactive on the tenth second tick after he leaves,
    // unless he comes back.
    SetHeroNearTrap(false);
}

void TowerTrap::ActivateTrap() {
    Trap::ActivateTrap();
    UpdateAuraEffect();
    // Replaces the previous subscription, so a tower activated again while working still loses one
    // health per second, not two.
    SubscribeActiveTime();
}

void TowerTrap::DeactivateTrap() {
    Trap::DeactivateTrap();
    UpdateAuraEffect();
}

void TowerTrap::UpdateAuraEffect() {
    engine::ParticleEmitter* aura = settings_.attackRangeAura.Get();
    if (aura == nullptr) return;
    // Reads the stored state, which UpdateState sets before it calls ActivateTrap or
    // DeactivateTrap; calling either of them directly would show the look of the old state.
    switch (CurrentTrapState()) {
        case TrapState::Active:
            aura->SetStartSize(static_cast<float>(AttackRange()) * 4.0f);
            aura->SetStartColor(settings_.attackRangeAuraColor);
            break;
        case TrapState::Inactive:
            aura->SetStartSize(settings_.activateTrapRange * 4.0f);
            aura->SetStartColor(settings_.activateTrapAuraColor);
            break;
        case TrapState::Prepare: break;
    }
}

void TowerTrap::UpdateDamageByCurrentGero(Hero& hero) {
    // Copied once, so later changes to the hero's damage do not reach the tower. A hero with 40
    // damage gives shots of 30; before a hero spawns the value is 0.
    shotDamage_ = hero.Damage() * DAMAGE_COEF;
    // Only the first hero after the tower's creation counts.
    Drop(heroSpawned_);
}

void TowerTrap::PersonUpdate() {
    if (CurrentTrapState() == TrapState::Inactive || IsPaused()) return;
    // The running lock timer is the reload. The field is read directly, so no timer is made before
    // the first shot.
    const Timer* lock = lockAttackTimer_.Get();
    if (lock != nullptr && lock->IsStarted() && !lock->IsPaused()) return;
    if (GameManager::IsGameOver()) return;
    // A valid target is kept, even when another enemy comes nearer; a new search starts only after
    // it dies or leaves the range.
    if (IsValidLastTarget()) {
        ShotActivate();
        TurnOffAttack();
        return;
    }
    // The shot follows on a later frame.
    SetLastTarget(GetNearestTarget());
}

bool TowerTrap::IsValidLastTarget() {
    const GamePerson* target = LastTarget();
    if (target == nullptr || target->IsDeath() || IsPaused()) return false;
    const engine::Vector3 offset = target->GetTransform().Position() - GetTransform().Position();
    const auto range = static_cast<float>(AttackRange());
    // Compares squares to spare the root, and the edge counts as in range: an offset of (3, 0, 4)
    // gives 25, which passes for a range of 5.
    return glm::dot(offset, offset) <= range * range;
}

void TowerTrap::FindEnemies() {
    // Cleared even without an enemy manager, so that GetNearestTarget then finds an empty list and
    // returns nullptr.
    gamePersons_.clear();
    if (const EnemyManager* enemies = enemies_.Get()) {
        enemies->GetEnemiesInRange(GetTransform().Position(), static_cast<float>(AttackRange()), gamePersons_);
    }
}

GamePerson* TowerTrap::GetNearestTarget() {
    FindEnemies();
    const engine::Vector3 here = GetTransform().Position();
    GamePerson* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<GamePerson>& held : gamePersons_) {
        GamePerson* enemy = held.Get();
        // The list holds references, and one whose enemy is gone yields nullptr.
        if (enemy == nullptr) continue;
        const engine::Vector3 offset = enemy->GetTransform().Position() - here;
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

std::shared_ptr<tarnvale::Damage> TowerTrap::InflictDamage(GamePerson* target) {
    return MakeDamageOrder(this, target, DamageTypeEnum::Magic, shotDamage_, DamageCallback{}, DamageCallback{},
                           DamageEffects{}, MakeDamageProperties());
}

void TowerTrap::KilledEnemy() { Console::Log("TowerTrap", "KilledEnemy()", GetGameObject().Name(), "killed an enemy"); }

void TowerTrap::ShotActivate() {
    // Without a shot template nothing is launched, yet PersonUpdate still starts the reload.
    if (!IsValidLastTarget() || ShotTemplate().path.empty()) return;
    ShotObject* shot = SpawnShot();
    if (shot == nullptr) return;
    if (const engine::Transform* pivot = ShotPivot()) shot->GetTransform().SetRotation(pivot->Rotation());
    GamePerson* target = LastTarget();
    shot->Init(InflictDamage(target));
    shot->StartFlight();
    AudioManager::PlayEnvironment(EnvironmentSounds::Tower, &GetTransform(), nullptr);
    Console::Log("TowerTrap", "ShotActivate()", GetGameObject().Name(), "shoots at", target->GetGameObject().Name());
    // One handle serves all shots, so only the latest shot's end calls AttackHit.
    Drop(shotEnd_);
    shotEnd_ = Listen(shot->OnEndFlight, [this] { AttackHit(); });
}

void TowerTrap::AttackHit() {
    // Asked again at the end of the flight, as the target may have died or moved out of range
    // meanwhile. The order is made for the target held now.
    if (!IsValidLastTarget()) return;
    if (AttackManager* attacks = AttackManager::ExistingInstance()) attacks->Hit(InflictDamage(LastTarget()));
}

Timer* TowerTrap::LockAttackTimer() {
    if (Timer* timer = lockAttackTimer_.Get()) return timer;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) return nullptr;
    lockAttackTimer_ = &timers->GetTimer(GetGameObject(), false);
    return lockAttackTimer_.Get();
}

void TowerTrap::TurnOffAttack() {
    Timer* lock = LockAttackTimer();
    if (lock == nullptr) return;
    // The time-out is the inverse of the speed: 2 gives 0.5 and 4 gives 0.25.
    const float attackSpeed = AttackSpeed();
    // Without a speed the last reload time stays; its count starts over all the same.
    lock->SetTimeOut(attackSpeed > 0 ? 1.0f / attackSpeed : lock->TimeOutDelay());
    lock->StartTimer();
    Drop(lockTimeOut_);
    lockTimeOut_ = Listen(lock->OnTimeOutTick, [this](Timer& timer) { TurnOnAttack(timer); });
}

void TowerTrap::TurnOnAttack(Timer& timer) {
    Drop(lockTimeOut_);
    // Once the lock no longer counts as started, PersonUpdate may fire again.
    timer.StopTimer();
    timer.ResetTimer();
}

}  // namespace tarnvale
