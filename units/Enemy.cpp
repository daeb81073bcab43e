/*
 * Carries an enemy through one life: Init prepares it and ends in Spawn, orders arrive through
 * SetAttackTarget and MoveTo, and Death pays the reward and takes the unit down. An accepted
 * attack starts an animation and the lock timer; the animation's events then call AttackHit or
 * ShotActivate, which turn the last target into a damage order. TakeDamage records who dealt how
 * much, and PayReward splits the experience by that record. When the server drives the unit, an
 * attack order here only records the target and incoming damage is refused.
 */
#include "units/Enemy.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "abilities/CastBase.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/TreeMemoryKeys.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "platform/engine/Collider.h"
#include "profile/PlayersManager.h"
#include "units/EnemyAnimation.h"
#include "units/GamePlayEffectRequests.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/Sensor.h"
#include "units/ai/FSMmemory.h"
#include "units/ai/Mind.h"
#include "units/ai/Route.h"
#include "units/movement/EnemyMovementAgent.h"
#include "units/movement/MoveState.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

namespace {

// Compares by address, so it finds the very same person and not an equal one.
bool Contains(const PersonActions::Targets& targets, const GamePerson* person) {
    return std::any_of(targets.begin(), targets.end(),
                       [person](const engine::Ref<GamePerson>& target) { return target.Get() == person; });
}
}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

// ---- components -------------------------------------------------------------

EnemyAnimation* Enemy::Animator() {
    // The result is kept after the first successful lookup; while nothing is found, each call
    // searches again and callers must expect null.
    if (!animator_) animator_ = GetComponent<EnemyAnimation>();
    return animator_.Get();
}

EnemyMovementAgent* Enemy::Agent() {
    // The agent is searched for up the hierarchy, while the animator and the mind are taken from
    // the enemy's own object.
    if (!agent_) agent_ = GetGameObject().GetComponentInParent<EnemyMovementAgent>();
    return agent_.Get();
}

// Inside the class the name Mind means this method, which is why the type is written as
// tarnvale::Mind in the method bodies.
Mind* Enemy::Mind() {
    if (!mind_) mind_ = GetComponent<tarnvale::Mind>();
    return mind_.Get();
}

// Builds a key on each call; code that writes every tick should hold a MemoryKey and use the other
// overload.
void Enemy::WriteMemory(std::string_view key, MemoryValue value) { WriteMemory(MemoryKey(key), std::move(value)); }

// The value is silently dropped when there is no mind or the mind has no memory, so callers need
// no checks of their own.
void Enemy::WriteMemory(const MemoryKey& key, MemoryValue value) {
    tarnvale::Mind* mind = Mind();
    FSMmemory* memory = mind != nullptr ? mind->Memory() : nullptr;
    if (memory != nullptr) memory->SetItem(key, std::move(value));
}

void Enemy::SetSensorRange(std::string_view name, float range) {
    tarnvale::Mind* mind = Mind();
    if (Sensor* sensor = mind != nullptr ? mind->GetSensor(name) : nullptr) sensor->SetRange(range);
}

// ---- answers ------------------------------------------------------------------

bool Enemy::IsImmortal() { return GamePerson::IsImmortal() || castsContainer_.IsImmortal(); }

bool Enemy::IsInvisible() { return GamePerson::IsInvisible() || castsContainer_.IsInvisible(); }

bool Enemy::IsFindTarget() { return castsContainer_.IsFindTarget(); }

// Movement is allowed only from the idle and walk animations, so an attack in progress holds the
// enemy in place. Without an animator it cannot move at all.
bool Enemy::CanMove() {
    EnemyAnimation* animator = Animator();
    if (animator == nullptr) return false;
    const GamePersonAnimation::State state = animator->CurrentState();
    return state == GamePersonAnimation::State::Idle || state == GamePersonAnimation::State::Walk;
}

// A running lock timer is the pause between attacks. With no timer to ask, only a pause or a stun
// stands in the way.
bool Enemy::CanAttack() {
    const Timer* timer = LockAttackTimer();
    return !(timer != nullptr && timer->IsWork()) && !IsPaused() && !IsStun();
}

void Enemy::SetControlType(ControlTypeEnum controlType) {
    // The base goes first because IsClientControlled is read right after it and must already give
    // the new answer.
    GamePerson::SetControlType(controlType);
    const bool client = IsClientControlled();
    // The flag in memory, the mind's activity and the agent's movement mode change together: the
    // client runs the mind and pathfinding, the server leaves the mind idle and the agent on
    // manual moves.
    WriteMemory(TreeMemoryKeys::kFullControl, client);
    if (tarnvale::Mind* mind = Mind()) mind->SetIsActive(client);
    if (EnemyMovementAgent* agent = Agent()) {
        if (client) {
            agent->InitPathfindingMoveControlType();
        } else {
            agent->InitManualMoveControlType();
        }
    }
}

// ---- start --------------------------------------------------------------------

void Enemy::Init(const engine::Template* parameters, const EnemyCost& costs, float visualRange, Route* route,
                 const SpawnPoint& spawnPoint, const std::vector<CastBase*>& casts, float parametersCoef) {
    for (CastBase* cast : casts) {
        if (cast != nullptr) AddCast(*cast);
    }
    TurnOffSelection();
    // Parameters must be in place before the coefficient is set and before MoveSpeed and
    // AttackRange are read below.
    SetBaseParameters(parameters);
    if (CharacterClass* stats = BaseParameters()) stats->SetParametersCoef(parametersCoef);
    SetPosition(spawnPoint.position);
    SetRotation(spawnPoint.rotation);
    if (EnemyMovementAgent* agent = Agent()) {
        agent->Init(spawnPoint.position);
        agent->TurnOn();
        agent->SetMaxSpeed(MoveSpeed());
    }
    SetSensorRange(TreeMemoryKeys::kVisibleArea, visualRange);
    SetSensorRange(TreeMemoryKeys::kAttackArea, static_cast<float>(AttackRange()));
    tarnvale::Mind* mind = Mind();
    if (mind != nullptr) mind->Resume();
    WriteMemory(TreeMemoryKeys::kIsWasAttacked, false);
    if (EnemyAnimation* animator = Animator()) {
        animator->Reset();
        // Dropping the old handles first keeps a repeated Init from subscribing twice, which would
        // land each hit twice.
        Drop(onAttackHitted_);
        Drop(onAttackHitRunned_);
        onAttackHitted_ = Listen(animator->OnAttackHitted, [this] { AttackHit(); });
        onAttackHitRunned_ = Listen(animator->OnAttackHitRunned, [this] { ShotActivate(); });
    }
    // A null route is written as an empty value, so a route left in memory from an earlier life
    // does not stay there.
    WriteMemory(TreeMemoryKeys::kEnemyRoute, route != nullptr ? MemoryValue(engine::Ref<Route>(route)) : MemoryValue());
    routeNumber_ = route != nullptr ? route->RouteNumber() : 0;
    // The mind is activated only after the sensors and its memory entries are set.
    if (mind != nullptr) mind->SetIsActive(IsClientControlled());
    costs_ = costs;
    // Damage records of an earlier life would otherwise take a share of this one's experience.
    abusers_.clear();
    // Death switches the collider off, so a reused enemy needs it back on.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
    // Clears a pause left running, so the enemy can attack at once.
    if (Timer* lock = LockAttackTimer()) TurnOnAttack(*lock);
    // Stays last: Spawn runs the casts on this enemy, and they should find it fully set up.
    Spawn();
}

void Enemy::Spawn() {
    GamePerson::Spawn();
    // Every cast the enemy carries is set going as it comes to life.
    for (CastBase* cast : castsContainer_.Casts()) cast->Run(*this);
    // The panel is optional; without one the enemy simply has no info bar.
    if (GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance()) bars->AssignInfoBar(*this);
}

// ---- targets and attack ---------------------------------------------------------

bool Enemy::SetAttackTarget(GamePerson* target) {
    if (target == nullptr || target->IsDeath()) return false;
    // Movement stops before the attack is tried, so an enemy still waiting out its pause stands
    // still even though the order is then refused.
    StopMovement();
    if (!AttackProcessing(target)) return false;
    // The enemy took the target above; the base only records it as the last one.
    if (IsClientControlled()) (void)GamePerson::SetAttackTarget(target);
    return true;
}

// Keeps to the last target while it is valid and still among the candidates; otherwise the base
// chooses. This stops the enemy from switching between targets on each query.
GamePerson* Enemy::GetAttackTarget(const Targets& targets) {
    if (IsValidLastTarget() && Contains(targets, LastTarget())) return LastTarget();
    return GamePerson::GetAttackTarget(targets);
}

void Enemy::FaceTowards(GamePerson& target, bool always) {
    engine::Vector3 direction = target.Position() - Position();
    // The filter works on the squared length, so 0.1 means a distance of about 0.32. It keeps the
    // enemy from spinning when it stands almost on top of its target.
    if (!always && glm::dot(direction, direction) <= kFacingFilter) return;
    direction.y = 0;
    // A target straight above or below passes the filter but has no direction left once the height
    // is removed, and a zero vector gives no rotation.
    if (glm::dot(direction, direction) <= 0) return;
    SetRotation(engine::LookRotation(direction));
}

// Refuses during a manual lock, a pause between attacks, a stun or a game pause. Damage is not
// dealt here; it waits for the animation's hit event.
bool Enemy::AttackProcessing(GamePerson* attackPerson) {
    if (manualLockAttack_ || !CanAttack()) return false;
    SetLastTarget(attackPerson);
    // On a server-driven enemy the target is recorded and true is returned, but no animation,
    // pause or event is started; TryPlayAttack plays the animation there.
    if (IsValidLastTarget() && IsClientControlled()) {
        if (EnemyAnimation* animator = Animator())
            (void)animator->Attack(AttackTypeEnum::Default);  // a refused attack animation changes nothing here
        // The pause starts with the attack and not with the hit, so the attack rate does not
        // depend on the animation's timing.
        TurnOffAttack();
        ActionExtension::SafeInvoke(OnStartAttackAnimation, *this, AttackTypeEnum::Default);
    }
    return true;
}

// The counterpart of AttackProcessing for a server-driven enemy: it plays the given attack on the
// last target and starts no pause.
bool Enemy::TryPlayAttack(int type) {
    if (IsClientControlled() || !IsValidLastTarget()) return false;
    StopMovement();
    EnemyAnimation* animator = Animator();
    return animator != nullptr && animator->Attack(static_cast<AttackTypeEnum>(type));
}

// Outside a level's scene there may be no timer manager: the enemy then has no attack pause.
Timer* Enemy::LockAttackTimer() { return HeldTimer(lockAttackTimer_); }

Timer* Enemy::HeldTimer(engine::Ref<Timer>& held) {
    if (!held) {
        TimerManager* timers = TimerManager::ExistingInstance();
        if (timers == nullptr) return nullptr;
        // The reference is to the caller's field, so the timer is stored there and the next call
        // returns the same one.
        held = &timers->GetTimer(GetGameObject(), false);
    }
    return held.Get();
}

void Enemy::DropTimer(engine::Ref<Timer>& held) {
    // The reference is reset even when the timer is already gone, so a later HeldTimer call makes
    // a new one.
    if (Timer* timer = held.Get()) engine::Destroy(timer);
    held.Reset();
}

void Enemy::TurnOffAttack() {
    Timer* lock = LockAttackTimer();
    if (lock == nullptr) return;
    const float attackSpeed = AttackSpeed();
    // An enemy that cannot attack at all waits as long as the timer allows.
    lock->StartTimer(attackSpeed > 0 ? 1.0f / attackSpeed : std::numeric_limits<float>::max());
    // One listener at a time: a pause restarted before it ran out would otherwise leave the
    // earlier listener in place.
    Drop(onLockTimeOut_);
    onLockTimeOut_ = Listen(lock->OnTimeOutTick, [this](Timer& ticked) { TurnOnAttack(ticked); });
}

// Ends the pause, whether the timer ran out or Init clears it. A stopped timer is what lets
// CanAttack answer true.
void Enemy::TurnOnAttack(Timer& timer) {
    Drop(onLockTimeOut_);
    timer.StopTimer();
    timer.ResetTimer();
}

void Enemy::AttackHit() {
    // The target may have become invalid between the start of the animation and this event; the
    // hit is then lost.
    if (!IsValidLastTarget()) return;
    std::shared_ptr<tarnvale::Damage> damage = InflictDamage(LastTarget());
    if (AttackManager* attacks = AttackManager::ExistingInstance()) attacks->Hit(std::move(damage));
}

void Enemy::ShotActivate() {
    if (!IsValidLastTarget() || !ShotTemplate().IsSet()) return;
    ShotObject* projectile = SpawnShot();
    if (projectile == nullptr) return;
    // The damage is worked out at launch, so the projectile carries the strength the enemy had
    // when it fired.
    projectile->Init(InflictDamage(LastTarget()));
    projectile->StartFlight();
}

std::shared_ptr<Damage> Enemy::InflictDamage(GamePerson* target) {
    std::shared_ptr<tarnvale::Damage> order = GamePerson::InflictDamage(target);
    const HeroManager* heroes = HeroManager::ExistingInstance();
    const float difficulty = heroes != nullptr ? heroes->DificultCoef() : 1.0f;
    // The factors multiply: a base amount of 20 with difficulty 1.5 and a floating coefficient of
    // 0.9 gives 27. Without a hero manager the difficulty counts as 1.
    order->SetAmount(order->Amount() * difficulty * FloatingDamageCoef());
    return order;
}

// ---- damage received ----------------------------------------------------------

void Enemy::AddAbuse(GamePerson* aggressor, float amount) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // amounts; one NaN would spoil every share in PayReward.
    if (aggressor == nullptr || !(amount > 0)) return;
    for (auto& [abuser, total] : abusers_) {
        // One entry per attacker: hits of 10 and 15 from the same person make a single total of
        // 25.
        if (abuser.Get() == aggressor) {
            total += amount;
            return;
        }
    }
    abusers_.emplace_back(engine::Ref<GamePerson>(aggressor), amount);
}

float Enemy::TakeDamage(const DamageInfo& damageInfo) {
    if (IsServerControlled()) return 0;
    // The casts see every hit first, whatever becomes of it.
    castsContainer_.Hit(damageInfo);
    GamePerson* aggressor = damageInfo.Aggressor();
    bool attackerNear = false;
    if (aggressor != nullptr) {
        const float distance = glm::length(aggressor->Position() - Position());
        // The comparison is strict, so an attacker exactly at attack range does not count as near.
        attackerNear = distance < static_cast<float>(AttackRange());
    }
    // The point stored is the enemy's own position at the moment of the hit, not the attacker's.
    if (attackerNear) WriteMemory(TreeMemoryKeys::kPointOfAttack, Position());
    // Written on every hit, so a hit from afar or without an attacker clears the mark that a near
    // one set.
    WriteMemory(TreeMemoryKeys::kIsWasAttacked, attackerNear);
    // Set before the damage lands, because PayReward reads it to find the killer should this hit
    // be fatal.
    lastAbuser_ = aggressor;
    return LandDamage(damageInfo, [this, aggressor](float amount) { AddAbuse(aggressor, amount); });
}

// ---- movement -------------------------------------------------------------------

engine::Vector3 Enemy::MoveTo(const engine::Vector3& point, float moveSpeed) {
    // Written on every tick of a move order: the key is interned once.
    static const MemoryKey kPointOfMovementKey(TreeMemoryKeys::kPointOfMovement);
    // A move order ends the current attack on a client-driven enemy; otherwise PersonUpdate would
    // keep turning it to the old target.
    if (IsClientControlled()) SetLastTarget(nullptr);
    EnemyMovementAgent* agent = Agent();
    if (agent == nullptr) return Position();
    if (!CanMove()) {
        StopMovement();
    } else if (agent->MoveToWalkableDestination(point)) {
        agent->SetMaxSpeed(moveSpeed);
        if (IsClientControlled()) return GamePerson::MoveTo(agent->Destination(), moveSpeed);
        return agent->Destination();
    }
    // Reached when the enemy may not move or the agent found no way. The point in memory becomes
    // the agent's own destination, replacing the one that could not be followed.
    WriteMemory(kPointOfMovementKey, agent->Destination());
    return agent->Destination();
}

bool Enemy::BlinkTo(const engine::Vector3& point) {
    EnemyMovementAgent* agent = Agent();
    if (agent == nullptr || !agent->BlinkTo(point)) return false;
    // After a jump the old pursuit aim is cleared and the landing point becomes the movement
    // point, so memory no longer points to where the enemy was heading before.
    WriteMemory(TreeMemoryKeys::kAimOfPersecution, MemoryValue());
    WriteMemory(TreeMemoryKeys::kPointOfMovement, point);
    return true;
}

void Enemy::StopMovement() {
    // Does nothing on a dead enemy, so CleanEnemy has to run before the base's Death.
    if (IsDeath()) return;
    EnemyMovementAgent* agent = Agent();
    if (agent != nullptr && agent->CurrentMoveState() != MoveState::Stoped) agent->Stop();
}

GamePerson* Enemy::GetMovementTarget(const Targets& targets) { return GamePerson::GetMovementTarget(targets); }

// ---- selection ------------------------------------------------------------------

void Enemy::TurnOnSelection() {
    ActionExtension::SafeInvoke(OnSelectionChanged, true);
    if (engine::GameObject* selector = selector_.Get()) selector->SetActive(true);
}

void Enemy::TurnOffSelection() {
    ActionExtension::SafeInvoke(OnSelectionChanged, false);
    if (engine::GameObject* selector = selector_.Get()) selector->SetActive(false);
}

// ---- casts ----------------------------------------------------------------------

void Enemy::AddCast(CastBase& cast) {
    // The cast is given its owner before the container holds it, so the container never has a cast
    // without one from here.
    cast.Init(*this);
    castsContainer_.Add(cast);
}

// ---- pause and parameters ---------------------------------------------------------

void Enemy::Pause() {
    GamePerson::Pause();
    if (EnemyAnimation* animator = Animator()) animator->Pause();
    if (EnemyMovementAgent* agent = Agent()) agent->Pause();
    if (tarnvale::Mind* mind = Mind()) mind->Pause();
}

void Enemy::Resume() {
    GamePerson::Resume();
    if (EnemyAnimation* animator = Animator()) animator->Resume();
    if (EnemyMovementAgent* agent = Agent()) agent->Resume();
    if (tarnvale::Mind* mind = Mind()) mind->Resume();
}

void Enemy::UpdateParameters(GamePerson& /*owner*/) {
    // Init copied these values to the agent and the sensor, so a change of parameters has to be
    // passed on to them again.
    if (EnemyMovementAgent* agent = Agent()) agent->SetMaxSpeed(MoveSpeed());
    SetSensorRange(TreeMemoryKeys::kAttackArea, static_cast<float>(AttackRange()));
}

// ---- end of life ------------------------------------------------------------------

void Enemy::PayReward() {
    GamePerson* killer = lastAbuser_.Get();
    int level = 1;
    bool paysGold = false;
    if (killer != nullptr && killer->PersonType() == PersonType::Trap) {
        // A trap has no hero level of its own here, so the current hero's level sets the reward,
        // or 1 when there is no hero.
        Hero* hero = HeroManager::CurrentHero();
        level = hero != nullptr ? hero->Level() : 1;
        paysGold = true;
    } else if (auto* hero = dynamic_cast<Hero*>(killer); hero != nullptr && killer->PersonType() == PersonType::Hero) {
        level = hero->Level();
        paysGold = true;
    }
    if (paysGold) {
        const int gold = costs_.GetGold(level);
        if (PlayersManager* players = PlayersManager::ExistingInstance()) {
            // The reason is built before the credit, so it holds the balance from before the
            // reward.
            const KillEnemyReasonChange reason(players->Gold(), gold);
            players->CreditGold(gold, reason);
            players->SetGettedGoldInGame(gold);
        }
        const engine::Transform* pivot = TitleBarPivot();
        GamePlayEffectRequests::Request(pivot != nullptr ? pivot->Position() : Position(), GamePlayEffectType::Money);
        killer->KilledEnemy();
    }
    float sum = 0;
    for (const auto& [abuser, total] : abusers_) sum += total;
    // With no recorded damage there is nobody to share with, and the division below would be by
    // zero.
    if (!(sum > 0)) return;
    const int experience = costs_.GetExp(level);
    // Copied: an attacker's experience handler may change the enemy.
    const auto shares = abusers_;
    for (const auto& [abuser, total] : shares) {
        GamePerson* attacker = abuser.Get();
        // An attacker that no longer exists still counts in the sum, so its share is lost and not
        // spread over the others.
        if (attacker == nullptr) continue;
        // Each share follows the damage dealt: 100 experience over totals of 30 and 10 gives 75
        // and 25. Halves round to the even number, so 5 split equally is 2.5 each and pays 2 to
        // both.
        const float share = static_cast<float>(experience) * total / sum;
        attacker->AddExperience(static_cast<int>(TextFormat::RoundHalfToEven(share)));
    }
}

void Enemy::Death() {
    // Once per life: a second death would pay the reward again.
    if (IsDeath()) return;
    // Must come before CleanEnemy, which forgets the last attacker.
    PayReward();
    CleanEnemy();
    if (EnemyAnimation* animator = Animator()) animator->Death();
    GamePerson::Death();
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    TurnOffSelection();
    DestroySelf();
}

void Enemy::CleanEnemy() {
    if (tarnvale::Mind* mind = Mind()) {
        mind->SetIsActive(false);
        mind->Release();
    }
    // The agent is stopped while it is still on, and only then turned off.
    StopMovement();
    if (EnemyMovementAgent* agent = Agent()) agent->TurnOff();
    SetBaseParameters(nullptr);
    SetLastTarget(nullptr);
    lastAbuser_.Reset();
}

// Removes the enemy without a reward or a death animation. The records go first and the base's own
// removal comes last.
void Enemy::DestroySelfForce() {
    abusers_.clear();
    if (tarnvale::Mind* mind = Mind()) mind->Release();
    if (EnemyMovementAgent* agent = Agent()) agent->Release();
    SetBaseParameters(nullptr);
    SetLastTarget(nullptr);
    lastAbuser_.Reset();
    GamePerson::DestroySelfForce();
}

// ---- handlers -----------------------------------------------------------------------

void Enemy::PersonUpdate() {
    // Facing is corrected every frame, so the enemy keeps turning with a target that moves during
    // an attack.
    if (GamePerson* target = LastTarget(); target != nullptr && IsValidLastTarget()) FaceTowards(*target, false);
    EnemyUpdate();
}

void Enemy::PersonDestroy() {
    // The kind's hook runs first, while the timer, the listeners and the events still exist.
    EnemyDestroy();
    // The listeners capture this enemy, so they are dropped before it goes, and the timer is
    // destroyed after its listener.
    Drop(onLockTimeOut_);
    Drop(onAttackHitted_);
    Drop(onAttackHitRunned_);
    DropTimer(lockAttackTimer_);
    OnSelectionChanged.Clear();
    OnStartAttackAnimation.Clear();
}

}  // namespace tarnvale
