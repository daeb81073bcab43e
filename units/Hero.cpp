/*
 * Turns touches into an aim or a point of movement, and animation events into damage. Both choices
 * are kept in the mind's memory, where the target pickers read the aim back. An attack runs in two
 * steps: SetAttackTarget starts the animation and the attack pause, and the damage comes later,
 * when the animator raises the hit events that Respawn binds. Respawn and Death switch the same
 * parts on and off: touches, mind, movement agent, collider and sound listener.
 */
#include "units/Hero.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "abilities/AbilitiesContainer.h"
#include "abilities/BoostBase.h"
#include "abilities/BoostsContainer.h"
#include "adventure/AdventureModeManager.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/IAbility.h"
#include "combat/IDisplayedEffect.h"
#include "combat/InputFocus.h"
#include "combat/TreeMemoryKeys.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/ThingBase.h"
#include "items/ThingsManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/SoundListener.h"
#include "platform/engine/Time.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/UnitProperties.h"
#include "profile/PlayersManager.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/EnemyManager.h"
#include "units/HeroAnimation.h"
#include "units/HeroManager.h"
#include "units/Regeneration.h"
#include "units/Sensor.h"
#include "units/ai/FSMmemory.h"
#include "units/ai/Mind.h"
#include "units/movement/HeroMovementAgent.h"
#include "units/movement/MoveState.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

namespace {
constexpr const char* kClass = "Hero";

// Compares addresses, so a null person would match an empty reference in the list; callers check
// theirs first.
bool Contains(const PersonActions::Targets& targets, const GamePerson* person) {
    return std::any_of(targets.begin(), targets.end(),
                       [person](const engine::Ref<GamePerson>& target) { return target.Get() == person; });
}

bool LayerInMask(int layer, std::int32_t mask) {
    // The range check comes before the shift, which is undefined for a negative count or one of 32
    // and more. Layer 3 tests bit value 8, so a mask of 12 accepts it and a mask of 4 does not.
    return layer >= 0 && layer < 32 && (mask & (std::int32_t{1} << layer)) != 0;
}
}  // namespace

Hero::Hero() = default;
Hero::~Hero() = default;

// ---- components -----------------------------------------------------------

HeroAnimation* Hero::Animator() {
    // Only a found component is remembered: a miss gives null and is looked up again on the next
    // call, so callers check the result. Mind and Agent work the same way.
    if (!animator_) animator_ = GetComponent<HeroAnimation>();
    return animator_.Get();
}

Mind* Hero::Mind() {
    if (!mind_) mind_ = GetComponent<tarnvale::Mind>();
    return mind_.Get();
}

HeroMovementAgent* Hero::Agent() {
    if (!agent_) agent_ = GetGameObject().GetComponentInParent<HeroMovementAgent>();
    return agent_.Get();
}

engine::SoundListener* Hero::Listener() {
    // Looked up once: a model without a listener does not search every frame.
    if (!listenersLookedUp_) {
        listener_ = GetGameObject().GetComponentInChildren<engine::SoundListener>(true);
        listenersLookedUp_ = true;
    }
    return listener_.Get();
}

Regeneration& Hero::Regeneration() {
    if (!regeneration_) {
        tarnvale::Regeneration* found = GetComponent<tarnvale::Regeneration>();
        // Adds the component when the object has none, which is why this can return a reference.
        // Init runs once, before the component is remembered.
        if (found == nullptr) found = &GetGameObject().AddComponent<tarnvale::Regeneration>();
        found->Init(*this);
        regeneration_ = found;
    }
    return *regeneration_;
}

// ---- touch control ----------------------------------------------------------

void Hero::ListenInput() {
    takesTouches_ = true;
    // DontListenInput lowers the flag but leaves the hero on the stack, so listening again after a
    // respawn must not push a second entry.
    if (!InputFocusStack::Holds(*this)) (void)InputFocusStack::PushAtBottom(*this);
}

void Hero::DontListenInput() { takesTouches_ = false; }

void Hero::TakeTouchToPoint(const engine::Vector3& point) {
    if (takesTouches_) TouchedToPoint(point);
}

void Hero::TakeTouchToObject(engine::GameObject& object, std::int32_t enemyMask) {
    if (takesTouches_) TouchedToTheObject(object, enemyMask);
}

void Hero::TouchedToPoint(const engine::Vector3& point) {
    if (IsDeath() || GameManager::IsGameOver()) return;
    nav::Grid* grid = nav::Navigation::WorldGrid();
    if (grid == nullptr) return;
    HeroMovementAgent* agent = Agent();
    const nav::NavigationUnit* unit = agent != nullptr ? agent->ProxyUnit() : nullptr;
    // Stands in for the agent's unit when there is none, so the search for a cell still has
    // properties to work with.
    const nav::FixedUnitProperties anyUnit;
    const nav::UnitProperties& properties = unit != nullptr ? static_cast<const nav::UnitProperties&>(*unit) : anyUnit;
    const std::optional<engine::Vector3> cell =
        grid->NearestWalkablePerimeterCell(point, engine::Vector3(0, 0, 0), properties, false);
    // No walkable cell means the tap is ignored: the present aim and point of movement stay.
    if (!cell) return;
    SetTouchedDestination(*cell);
    ActionExtension::SafeInvoke(OnSetTouchDestination, *this, *cell, MoveSpeed());
}

void Hero::SetTouchedDestination(const engine::Vector3& point) {
    if (HeroAnimation* animator = Animator()) animator->BreakAttack();
    // The aim must go before the new point is written: clearing it sets the point to the hero's
    // own position, which would overwrite the tapped one.
    ClearAimOfPersecution();
    SetPointOfMovement(point);
}

void Hero::TouchedToTheObject(engine::GameObject& object, std::int32_t enemyMask) {
    if (IsDeath() || GameManager::IsGameOver()) return;
    if (LayerInMask(object.Layer(), enemyMask)) {
        GamePerson* target = object.GetComponent<GamePerson>();
        // False for a null or dead target and for the aim already held, so the target is
        // dereferenced only when it exists and the event tells of a new aim.
        if (SetAimOfPersecution(target)) ActionExtension::SafeInvoke(OnSetTouchTarget, *this, *target);
    }
    if (object.GetTransform().Parent() != nullptr) {
        // A tap on a child collider of an enemy chooses the enemy.
        GamePerson* target = object.GetComponentInParent<GamePerson>();
        if (target != nullptr && LayerInMask(target->GetGameObject().Layer(), enemyMask) &&
            SetAimOfPersecution(target)) {
            ActionExtension::SafeInvoke(OnSetTouchTarget, *this, *target);
        }
    }
}

// ---- aim and memory -----------------------------------------------------------

GamePerson* Hero::AimOfPersecution() {
    tarnvale::Mind* mind = Mind();
    const FSMmemory* memory = mind != nullptr ? mind->Memory() : nullptr;
    return memory != nullptr ? memory->GetItem<GamePerson*>(TreeMemoryKeys::kAimOfPersecution) : nullptr;
}

void Hero::AssignAimOfPersecution(GamePerson* value) {
    tarnvale::Mind* mind = Mind();
    FSMmemory* memory = mind != nullptr ? mind->Memory() : nullptr;
    // Without a memory the aim is not stored, and the marker is not moved either.
    if (memory == nullptr) return;
    memory->SetItem(TreeMemoryKeys::kAimOfPersecution,
                    value != nullptr ? MemoryValue(engine::Ref<GamePerson>(value)) : MemoryValue());
    // The marker follows the aim.
    if (EnemyManager* enemies = EnemyManager::ExistingInstance()) enemies->SelectEnemy(value);
}

// Returns true only when the aim changed. A null or dead target is refused and leaves everything
// as it was.
bool Hero::SetAimOfPersecution(GamePerson* target) {
    if (target == nullptr || target->IsDeath()) return false;
    bool changed = false;
    if (GamePerson* current = AimOfPersecution(); target != current) {
        // The mind restarts only when one aim replaces another; a first aim is taken without a
        // restart.
        if (current != nullptr) {
            if (tarnvale::Mind* mind = Mind()) mind->Restart();
        }
        AssignAimOfPersecution(target);
        // Follows this aim only: the old aim's goes first.
        Drop(onAimDeath_);
        onAimDeath_ = Listen(target->OnDeath, [this](GamePerson& person) { AimOfPersecutionDeath(person); });
        // The base only records the aim; the hero has already taken it.
        (void)GamePerson::SetAimOfPersecution(target);
        changed = true;
    }
    // Done for an aim already held too, so tapping the same enemy again drops a point of movement
    // but still returns false.
    SetPointOfMovement(std::nullopt);
    SetAimOfAttack(nullptr);
    return changed;
}

void Hero::ClearAimOfPersecution() {
    // With no aim to clear, the point of movement is left alone and the mind is not restarted.
    if (AimOfPersecution() == nullptr) return;
    Drop(onAimDeath_);
    AssignAimOfPersecution(nullptr);
    // Both memory items are written before the restart, so the mind begins again with no aim and
    // with the hero's own place as the point.
    SetPointOfMovement(Position());
    if (tarnvale::Mind* mind = Mind()) mind->Restart();
}

void Hero::AimOfPersecutionDeath(GamePerson& person) {
    Drop(onAimDeath_);
    // The death of someone who is no longer the aim ends the subscription and changes nothing
    // else.
    if (&person == AimOfPersecution()) ClearAimOfPersecution();
}

void Hero::SetPointOfMovement(const std::optional<engine::Vector3>& value) {
    tarnvale::Mind* mind = Mind();
    FSMmemory* memory = mind != nullptr ? mind->Memory() : nullptr;
    if (memory == nullptr) return;
    // An empty optional stores an empty value, which means no point at all; that differs from a
    // point where the hero already stands.
    memory->SetItem(TreeMemoryKeys::kPointOfMovement, value ? MemoryValue(*value) : MemoryValue());
}

void Hero::SetAimOfAttack(GamePerson* value) {
    tarnvale::Mind* mind = Mind();
    FSMmemory* memory = mind != nullptr ? mind->Memory() : nullptr;
    if (memory == nullptr) return;
    memory->SetItem(TreeMemoryKeys::kAimOfAttack,
                    value != nullptr ? MemoryValue(engine::Ref<GamePerson>(value)) : MemoryValue());
}

// ---- targets and attack -------------------------------------------------------

GamePerson* Hero::GetAttackTarget(const Targets& targets) {
    if (targets.empty()) return nullptr;
    // While an aim is held the hero attacks nothing else.
    if (IsValidAimOfPersecution()) {
        GamePerson* aim = AimOfPersecution();
        // An aim outside the list gives null and not the next best: with A and B in the list and C
        // as the aim, neither A nor B is attacked.
        return Contains(targets, aim) ? aim : nullptr;
    }
    if (IsValidLastTarget() && Contains(targets, LastTarget())) return LastTarget();
    return GetNearestTarget(targets);
}

GamePerson* Hero::GetMovementTarget(const Targets& targets) {
    // Unlike in GetAttackTarget, the aim need not be in the list, so the hero can walk to an enemy
    // that is out of reach. After it come the last target, the last living aggressor and then the
    // nearest, each only if listed.
    if (GamePerson* aim = AimOfPersecution()) return aim;
    if (targets.empty()) return nullptr;
    if (IsValidLastTarget() && Contains(targets, LastTarget())) return LastTarget();
    if (GamePerson* aggressor = lastAggressor_.Get();
        aggressor != nullptr && !aggressor->IsDeath() && Contains(targets, aggressor)) {
        return aggressor;
    }
    GamePerson* nearest = GetNearestTarget(targets);
    if (nearest == nullptr) Console::DebugWarning(kClass, "GetMovementTarget()", "New target is null");
    return nearest;
}

GamePerson* Hero::GetNearestTarget(const Targets& targets) {
    const engine::Vector3 here = Position();
    GamePerson* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<GamePerson>& candidate : targets) {
        GamePerson* person = candidate.Get();
        if (person == nullptr) continue;
        const engine::Vector3 offset = person->Position() - here;
        // Squared distance keeps the same order without a root: an offset of (3, 0, 4) gives 25
        // and beats (0, 0, 6) with 36.
        const float distance = glm::dot(offset, offset);
        // Strictly nearer only: a tie keeps the earlier one.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = person;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Hero::SetAttackTarget(GamePerson* target) {
    if (target == nullptr || target->IsDeath()) return false;
    // Must come before the aim is set: for a moving hero it clears the aim, so in the other order
    // the target just taken would be lost.
    StopMovement();
    // The tree's pick becomes the aim, which from then on limits the choice; the
    // attack below goes ahead whether or not the aim changed.
    (void)SetAimOfPersecution(target);
    // While the attack is locked or the animation refuses, the result is false and the base is not
    // told, but the aim stays taken.
    if (!AttackProcessing(target)) return false;
    return GamePerson::SetAttackTarget(target);
}

bool Hero::AttackProcessing(GamePerson* target) {
    if (!CanAttack()) return false;
    HeroAnimation* animator = Animator();
    // Asked after the cheaper checks because it starts the animation. The target and the pause are
    // set only once it accepts, so a refused attack costs no waiting time.
    if (animator == nullptr || !animator->Attack(AttackTypeEnum::Default)) return false;
    // AttackHit and ShotActivate read this target when the animation reaches its hit event.
    SetLastTarget(target);
    TurnOffAttack();
    ActionExtension::SafeInvoke(OnStartAttackAnimation, *this, AttackTypeEnum::Default);
    return true;
}

bool Hero::CanAttack() {
    const Timer* timer = LockAttackTimer();
    // A missing timer counts as no lock. The manual lock, a pause and a stun each block the attack
    // on their own.
    return !(timer != nullptr && timer->IsWork()) && !manualLockAttack_ && !IsPaused() && !IsStun();
}

// Outside a level's scene there may be no timer manager: the hero then simply has no attack pause.
Timer* Hero::LockAttackTimer() {
    if (!lockAttackTimer_) {
        TimerManager* timers = TimerManager::Instance();
        if (timers == nullptr) return nullptr;
        lockAttackTimer_ = &timers->GetTimer(GetGameObject(), false);
    }
    return lockAttackTimer_.Get();
}

void Hero::TurnOffAttack() {
    Timer* lock = LockAttackTimer();
    if (lock == nullptr) return;
    Timer& timer = *lock;
    // Attacks per second, so the pause is its inverse: a speed of 2 waits 0.5 s, a speed of 0.5
    // waits 2 s.
    const float attackSpeed = AttackSpeed();
    // A hero that cannot attack at all waits as long as the timer allows.
    timer.StartTimer(attackSpeed > 0 ? 1.0f / attackSpeed : std::numeric_limits<float>::max());
    // The previous subscription goes first, so one timeout does not call TurnOnAttack twice.
    Drop(onLockTimeOut_);
    onLockTimeOut_ = Listen(timer.OnTimeOutTick, [this](Timer& ticked) { TurnOnAttack(ticked); });
}

void Hero::TurnOnAttack(Timer& timer) {
    // Respawn calls this directly to end a pause early, so the subscription is dropped here and
    // not left to the timeout.
    Drop(onLockTimeOut_);
    timer.StopTimer();
    timer.ResetTimer();
}

void Hero::AttackHit() {
    GamePerson* target = LastTarget();
    // The target may have become invalid between the start of the animation and its hit event;
    // then no damage is made.
    if (!IsValidLastTarget()) return;
    std::shared_ptr<tarnvale::Damage> damage = InflictDamage(target);
    // Abilities and then items get the damage before it is moved into the attack manager; after
    // the move the pointer here is empty.
    AbilitiesContainer().Attack(*damage);
    Inventory().Attack(*damage);
    if (AttackManager* attacks = AttackManager::Instance()) attacks->Hit(std::move(damage));
}

void Hero::ShotActivate() {
    if (!IsValidLastTarget() || !ShotTemplate().IsSet()) return;
    // Spawned before the damage is made, so a failed spawn does not set off the attack handlers of
    // abilities and items.
    ShotObject* projectile = SpawnShot();
    if (projectile == nullptr) return;
    std::shared_ptr<tarnvale::Damage> damage = InflictDamage(LastTarget());
    AbilitiesContainer().Attack(*damage);
    Inventory().Attack(*damage);
    // The projectile must hold its damage before the flight starts.
    projectile->Init(std::move(damage));
    projectile->StartFlight();
}

float Hero::TakeDamage(const DamageInfo& damageInfo) {
    AbilitiesContainer().Hit(damageInfo);
    // Remembered for GetMovementTarget, which may go after the aggressor when there is no aim and
    // no usable last target.
    lastAggressor_ = damageInfo.Aggressor();
    return GamePerson::TakeDamage(damageInfo);
}

// ---- movement -------------------------------------------------------------------

engine::Vector3 Hero::MoveTo(const engine::Vector3& position, float moveSpeed) {
    // Walking forgets the last target, so PersonUpdate stops turning the hero toward it and a hit
    // event that still arrives deals no damage.
    SetLastTarget(nullptr);
    HeroMovementAgent* agent = Agent();
    if (agent == nullptr) return Position();
    // When paused or refused, the answer is the destination the agent already had, not the
    // requested one.
    if (IsPaused() || !agent->MoveToWalkableDestination(position)) return agent->Destination();
    // The agent's limit is the hero's own speed; the moveSpeed argument only goes on to the base.
    agent->SetMaxSpeed(MoveSpeed());
    return GamePerson::MoveTo(agent->Destination(), moveSpeed);
}

void Hero::StopMovement() {
    HeroMovementAgent* agent = Agent();
    // An agent already stopped returns here with the aim untouched, so callers that need the aim
    // gone must clear it themselves, as Death does.
    if (IsPaused() || agent == nullptr || agent->CurrentMoveState() == MoveState::Stoped) return;
    ClearAimOfPersecution();
    agent->Stop();
    SetPointOfMovement(agent->ProxyPosition());
}

bool Hero::BlinkTo(const engine::Vector3& position) {
    HeroMovementAgent* agent = Agent();
    if (agent == nullptr || !agent->BlinkTo(position)) return false;
    // Cleared only after a successful blink; a refused one leaves the chase as it was.
    ClearAimOfPersecution();
    return true;
}

bool Hero::CanMove() {
    HeroAnimation* animator = Animator();
    if (animator == nullptr || manualLockMove_) return false;
    const GamePersonAnimation::State state = animator->CurrentState();
    // States other than idle and walk, an attack among them, hold the hero in place.
    return state == GamePersonAnimation::State::Idle || state == GamePersonAnimation::State::Walk;
}

void Hero::RotationTo(const engine::Vector3& direction) {
    // Compares the squared length, so a direction too short to give a steady heading is ignored.
    if (glm::dot(direction, direction) <= ROTATE_FACTOR) return;
    const engine::Vector3 flat(direction.x, 0, direction.z);
    // Height is dropped to keep the hero upright. A target straight above or below leaves a zero
    // vector, which has no heading to look along.
    if (glm::dot(flat, flat) <= 0) return;
    const engine::Quaternion toward = engine::LookRotation(flat);
    // Turns by a share of the remaining angle: at speed 10 and a 0.02 s frame the share is 0.2, so
    // 90 degrees shrinks by 18 in that frame.
    SetRotation(engine::Slerp(Rotation(), toward, engine::Time::DeltaTime() * RotationSpeed()));
}

// ---- lifecycle --------------------------------------------------------------------

void Hero::Respawn() {
    // The object may have been switched off by WaitAndDestroyObject after the last death.
    GetGameObject().SetActive(true);
    // A pending deactivation and the effect routines end here.
    StopAllRoutines();
    if (engine::SoundListener* listener = Listener()) listener->SetEnabled(true);
    if (HeroMovementAgent* agent = Agent()) {
        // The agent is placed where the hero stands before it is turned on.
        agent->Init(Position());
        agent->TurnOn();
        agent->SetMaxSpeed(MoveSpeed());
    }
    // Drops an aim left from before and makes the present place the point of movement.
    SetTouchedDestination(Position());
    if (tarnvale::Mind* mind = Mind()) {
        mind->Resume();
        mind->SetIsActive(true);
    }
    if (HeroAnimation* animator = Animator()) {
        animator->Reset();
        // Every respawn binds them again: the old pair goes first.
        Drop(onAttackHitted_);
        Drop(onAttackHitRunned_);
        onAttackHitted_ = Listen(animator->OnAttackHitted, [this] { AttackHit(); });
        onAttackHitRunned_ = Listen(animator->OnAttackHitRunned, [this] { ShotActivate(); });
    }
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
    // Ends an attack pause that was still running, so the hero can strike at once.
    if (Timer* lock = LockAttackTimer()) TurnOnAttack(*lock);
    manualLockAttack_ = false;
    manualLockMove_ = false;
    manualLockRotation_ = false;
    StopMovement();
    Spawn();
    ListenInput();
    // The held abilities start again from the levels the profile keeps.
    if (HeroManager* manager = HeroManager::ExistingInstance(); manager && HeroManager::CurrentHero() == this) {
        manager->UpdateAbilities();
    }
    ActionExtension::SafeInvoke(OnRespawn, *this);
}

void Hero::Spawn() {
    GamePerson::Spawn();
    if (HeroAnimation* animator = Animator()) animator->Reset();
    UpdateDisplayedEffects();
    UpdateParameters(*this);
}

void Hero::Death() {
    // A repeated call ends here, so one death is not counted twice in deadTimes_.
    if (IsDeath()) return;
    DontListenInput();
    if (tarnvale::Mind* mind = Mind()) mind->SetIsActive(false);
    // Needs the agent still on, so it comes before TurnOff.
    StopMovement();
    if (HeroMovementAgent* agent = Agent()) agent->TurnOff();
    if (engine::SoundListener* listener = Listener()) listener->SetEnabled(false);
    SetLastTarget(nullptr);
    // StopMovement skips the aim when the agent already stands still, so it is cleared here as
    // well.
    ClearAimOfPersecution();
    // Clearing moves the marker only if there was an aim; this resets it in either case.
    if (EnemyManager* enemies = EnemyManager::ExistingInstance()) enemies->ResetSelectorEnemy();
    Regeneration().StopHealthRegeneration();
    Regeneration().StopManaRegeneration();
    GamePerson::Death();
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (HeroAnimation* animator = Animator()) animator->Death();
    ++deadTimes_;
}

engine::Routine Hero::WaitAndDestroyObject() {
    // Death is checked after the wait, since the hero may have been revived meanwhile.
    co_await engine::WaitSeconds{kDeactivateDelay};
    // A hero is never destroyed by its death: Respawn switches it on again.
    if (IsDeath()) GetGameObject().SetActive(false);
}

void Hero::DestroySelfForce() {
    // The mind and the agent are released before the base takes over the destruction.
    if (tarnvale::Mind* mind = Mind()) mind->Release();
    if (HeroMovementAgent* agent = Agent()) agent->Release();
    SetBaseParameters(nullptr);
    SetLastTarget(nullptr);
    GamePerson::DestroySelfForce();
}

void Hero::Pause() {
    GamePerson::Pause();
    // The base records the pause even for an inactive hero; the agent and the mind are paused only
    // on an active one.
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (HeroMovementAgent* agent = Agent()) agent->Pause();
    if (tarnvale::Mind* mind = Mind()) mind->Pause();
}

void Hero::Resume() {
    GamePerson::Resume();
    // Comes before the active check, so the animator resumes on an inactive hero too.
    if (HeroAnimation* animator = Animator()) animator->Resume();
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (HeroMovementAgent* agent = Agent()) agent->Resume();
    if (tarnvale::Mind* mind = Mind()) mind->Resume();
}

void Hero::AssignInfoBar() {
    // Once: the bar stays with the hero through his deaths and respawns.
    Drop(onStartGame_);
    if (GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance()) bars->AssignInfoBar(*this);
}

void Hero::KilledEnemy() { ActionExtension::SafeInvoke(OnKill, *this); }

void Hero::PlayWin() {
    StopMovement();
    if (HeroAnimation* animator = Animator()) animator->Win();
}

float Hero::WinAnimationDuration() {
    HeroAnimation* animator = Animator();
    return animator != nullptr ? animator->AnimationDuration(GamePersonAnimation::State::Win) : 0.0f;
}

// ---- effects --------------------------------------------------------------------------

void Hero::ActivateEffect(engine::ParticleEmitter& particleSystem) {
    // Passes a reference and not a bare pointer, because the routine outlives this call and must
    // notice if the emitter goes away.
    StartRoutine(ActivateEffectRoutine(engine::Ref<engine::ParticleEmitter>(&particleSystem)));
}

void Hero::ActivateEffect(AbilitiesParticleSystem& effect) {
    // The effect is set up from its ability before it plays; if the hero has no such ability, it
    // plays as it is.
    if (IAbility* ability = GetAbility(effect.AbilityID())) effect.SettingUPSystem(*ability);
    effect.Play();
}

engine::Routine Hero::ActivateEffectRoutine(engine::Ref<engine::ParticleEmitter> particleSystem) {
    engine::ParticleEmitter* emitter = particleSystem.Get();
    if (emitter == nullptr) co_return;
    emitter->Play();
    // Waits slightly past the emitter's own length: a 2 s effect is stopped after 2.1 s.
    co_await engine::WaitSeconds{emitter->Duration() + 0.1f};
    // Read again because the emitter may have been destroyed during the wait, which would leave
    // the earlier pointer dangling.
    if (engine::ParticleEmitter* still = particleSystem.Get()) still->Stop();
}

// ---- handlers ---------------------------------------------------------------------------

void Hero::PersonCreate() {
    // The info bar waits for the game to start; AssignInfoBar then drops this subscription.
    onStartGame_ = Listen(GameManager::OnStartGame, [this] { AssignInfoBar(); });
    HeroCreate();
}

void Hero::PersonStart() { HeroStart(); }

void Hero::PersonUpdate() {
    // Turns a little toward the last target on each update, unless rotation is locked by hand.
    if (GamePerson* target = LastTarget(); target != nullptr && IsValidLastTarget() && !manualLockRotation_) {
        RotationTo(target->Position() - Position());
    }
    HeroUpdate();
}

void Hero::PersonDestroy() {
    // The kind's own cleanup runs first, while the routines and event subscriptions still exist.
    HeroDestroy();
    StopAllRoutines();
    OnLevelChanged.Clear();
    OnExperienceChanged.Clear();
    OnKill.Clear();
    OnAbilitiesChanged.Clear();
    OnThingsChanged.Clear();
    // LockAttackTimer obtained this timer for the hero alone, so it is destroyed with him, if it
    // was ever made.
    if (Timer* timer = lockAttackTimer_.Get()) engine::Destroy(timer);
    lockAttackTimer_.Reset();
    coolDownCoef = 1.0f;
    manaCostCoef = 1.0f;
}

}  // namespace tarnvale
