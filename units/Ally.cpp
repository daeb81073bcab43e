/*
 * Runs a friendly unit whose outcomes come from the server: the class turns orders into animation,
 * agent and shot calls, and leaves damage and target choice alone. Stats are read through a chain,
 * from effects over the abilities container to the class layer, which looks up the current class
 * copy on each read. Init or Respawn starts a life by placing the agent, rebinding the shot to the
 * animation and spawning; Death takes the same parts down in order and leaves the removal to a
 * delayed routine. The animator and agent are looked up when needed, and most calls tolerate
 * either being absent.
 */
#include "units/Ally.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AbilitiesContainer.h"
#include "abilities/AbilitiesManager.h"
#include "abilities/AllyAbilityBase.h"
#include "combat/ForwardingLayer.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Time.h"
#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"
#include "units/movement/AllyMovementAgent.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

namespace {
constexpr const char* kClass = "Ally";
}  // namespace

// Keys missing from the data keep the defaults of Settings. The hero type is still plain text at
// this point; Configure turns it into the enum.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ally::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS, heroType)
TARNVALE_REGISTER_COMPONENT(Ally);

// The class layer as the ally holds it now: a class copy installed by a
// later Init is read at once, without building the chain again.
class Ally::ClassLayer final : public ForwardingLayer {
public:
    // The owner is held by a Ref, not a plain pointer, because this layer is shared and may
    // outlive the ally.
    explicit ClassLayer(Ally& owner) : owner_(&owner) {}

protected:
    // Null when the ally is gone or holds no class copy, as after Death.
    IParametersContainer* Target() const override {
        return owner_.Get() != nullptr ? owner_.Get()->BaseParameters() : nullptr;
    }

private:
    engine::Ref<Ally> owner_;
};

Ally::Ally() = default;
Ally::~Ally() = default;

// An unknown hero name is reported but does not reject the rest: the base settings are applied
// either way and the type falls back to None.
void Ally::Configure(const Settings& settings) {
    const std::optional<HeroType> type = TryParseHeroType(settings.heroType);
    if (!type) {
        engine::ReportDataError("ally heroType '" + engine::AsciiText::Printable(settings.heroType) +
                                "' names no hero; it is None");
    }
    GamePerson::Configure(settings);
    heroType_ = type.value_or(HeroType::None);
}

// A failed lookup is not kept, so an animator added later is found on the next call.
AllyAnimation* Ally::Animator() {
    if (!animator_) animator_ = GetComponent<AllyAnimation>();
    return animator_.Get();
}

// The search goes up the hierarchy, since the agent may sit on the container above the model.
AllyMovementAgent* Ally::Agent() {
    if (!agent_) agent_ = GetGameObject().GetComponentInParent<AllyMovementAgent>();
    return agent_.Get();
}

// ---- stat chain ------------------------------------------------------------------------

tarnvale::AbilitiesContainer& Ally::AbilitiesContainer() {
    // Built once, on first use. The abilities container sits on top of the class layer, so a later
    // change of class needs no rebuilding and added abilities stay in place.
    if (!abilitiesContainer_) {
        classLayer_ = std::make_shared<ClassLayer>(*this);
        abilitiesContainer_ =
            std::make_shared<tarnvale::AbilitiesContainer>(LayerRef<IParametersContainer>(classLayer_));
    }
    return *abilitiesContainer_;
}

LayerRef<IParametersContainer> Ally::EffectsChildContainer() {
    // Called for its side effect: it builds the chain, so the reference below wraps a real
    // container and not an empty pointer.
    AbilitiesContainer();
    return LayerRef<IParametersContainer>(abilitiesContainer_);
}

// The stored mana can exceed a maximum that has dropped since: 80 stored with a maximum of 50
// reads as 50.
int Ally::Mana() { return std::min(Parameters().Mana(), Parameters().MaxMana()); }

void Ally::SetMana(int value) {
    // The inner max keeps the clamp's bounds in order when the maximum is negative; the result is
    // then 0. With a maximum of 100, setting 130 stores 100.
    EffectsContainer().SetMana(std::clamp(value, 0, std::max(0, Parameters().MaxMana())));
    ManaChanged();
}

// Reads 0 without a class copy, so a dead ally has level 0.
int Ally::Level() {
    const CharacterClass* classCopy = BaseParameters();
    return classCopy != nullptr ? classCopy->Level() : 0;
}

void Ally::SetLevel(int level) {
    if (CharacterClass* classCopy = BaseParameters()) classCopy->SetLevel(level);
    // Raised even when there is no class copy to write to, with the level that was asked for.
    ActionExtension::SafeInvoke(OnLevelChanged, *this, level);
}

// ---- set up ------------------------------------------------------------------------------

void Ally::Init(const engine::Template* parameters, int level, int /*experience*/, float /*visualRange*/,
                float moveSpeed, const engine::Vector3& spawnPosition) {
    // Logged but not fatal: the rest of the setup still runs, so the ally appears and moves, only
    // without stats.
    if (parameters == nullptr) {
        Console::Error(kClass, "Init()", GetGameObject().Name(), "no class template; the ally has no stats");
    }
    SetBaseParameters(parameters);
    // The level goes onto the class copy, so this has to follow SetBaseParameters, which puts the
    // copy in place.
    if (CharacterClass* classCopy = BaseParameters()) classCopy->SetLevel(level);
    if (AllyMovementAgent* agent = Agent()) {
        agent->Init(spawnPosition);
        agent->TurnOn();
    }
    // Remembered outside the agent check, so the speed is known even if there is no agent to take
    // it.
    lastMoveSpeed_ = moveSpeed;
    if (AllyMovementAgent* agent = Agent()) agent->SetMaxSpeed(moveSpeed);
    if (AllyAnimation* animator = Animator()) animator->Reset();
    BindShot();
    SetColliderEnabled(true);
    Spawn();
}

void Ally::BindShot() {
    // Init and Respawn both come through here. Without dropping the earlier listener, a second
    // life would fire two shots per hit. The drop precedes the null check, so a missing animator
    // also leaves no old listener behind.
    Drop(onAttackHitted_);
    AllyAnimation* animator = Animator();
    if (animator == nullptr) return;
    onAttackHitted_ = Listen(animator->OnAttackHitted, [this] { ShotActivate(); });
}

void Ally::Spawn() {
    GamePerson::Spawn();
    // The info-bar panel keeps no bar for an ally, so none is asked for.
    if (AllyAnimation* animator = Animator()) animator->Reset();
}

// A refused target leaves the previous one in place.
bool Ally::SetAttackTarget(GamePerson* target) {
    if (target == nullptr || target->IsDeath()) return false;
    SetLastTarget(target);
    return true;
}

bool Ally::TryPlayAttack(int type) {
    // The type comes from the server.
    if (type < static_cast<int>(AttackTypeEnum::Default) || type > static_cast<int>(AttackTypeEnum::Third)) {
        Console::Error(kClass, "TryPlayAttack()", GetGameObject().Name(), "attack type", type,
                       "is none of 0..3; nothing is played");
        return false;
    }
    // Comes before StopMovement, so an attack without a valid target does not halt the ally on its
    // way.
    if (!IsValidLastTarget()) return false;
    StopMovement();
    AllyAnimation* animator = Animator();
    if (animator == nullptr) return false;
    // The cast makes the name lookup start in GamePersonAnimation, whatever AllyAnimation itself
    // declares under the name Attack.
    return static_cast<GamePersonAnimation*>(animator)->Attack(static_cast<AttackTypeEnum>(type));
}

// Runs when the animation reports the hit, some time after the attack began, so the target is
// checked again: it may have died in between.
void Ally::ShotActivate() {
    if (!IsValidLastTarget() || !ShotTemplate().IsSet()) return;
    ShotObject* shot = SpawnShot();
    if (shot == nullptr) return;
    // Only the look: the server reports the hit.
    shot->Init(LastTarget());
    shot->StartFlight();
}

// Takes nothing and reports 0, whatever the damage; no local hit changes the ally's health here.
float Ally::TakeDamage(const DamageInfo& /*damageInfo*/) { return 0; }

void Ally::KilledEnemy() { ActionExtension::SafeInvoke(OnKill, *this); }

// ---- movement --------------------------------------------------------------------------

engine::Vector3 Ally::MoveTo(const engine::Vector3& /*position*/, float /*moveSpeed*/) {
    // Both arguments are ignored. The caller gets the destination the agent already has, or the
    // ally's own position without an agent.
    AllyMovementAgent* agent = Agent();
    return agent != nullptr ? agent->Destination() : Position();
}

GamePerson* Ally::GetMovementTarget(const Targets& /*targets*/) { return nullptr; }

bool Ally::SetAimOfPersecution(GamePerson* /*target*/) { return false; }

void Ally::StopMovement() {
    // A paused ally's agent is left as it is, so a stop order during a pause has no effect, then
    // or after Resume.
    if (IsPaused()) return;
    AllyMovementAgent* agent = Agent();
    if (agent != nullptr && agent->CurrentMoveState() != MoveState::Stoped) agent->Stop();
}

bool Ally::BlinkTo(const engine::Vector3& position) {
    AllyMovementAgent* agent = Agent();
    return agent != nullptr && agent->BlinkTo(position);
}

// Any state but Idle and Walk blocks movement, and so does a missing animator.
bool Ally::CanMove() {
    AllyAnimation* animator = Animator();
    if (animator == nullptr) return false;
    const GamePersonAnimation::State state = animator->CurrentState();
    return state == GamePersonAnimation::State::Idle || state == GamePersonAnimation::State::Walk;
}

bool Ally::CanAttack() { return !IsPaused() && !IsStun(); }

// ---- abilities ---------------------------------------------------------------------------

void Ally::InitAbilities(std::string_view abilitiesKey, const std::vector<std::string>& abilitiesData) {
    if (abilitiesData.empty()) return;
    AbilitiesManager* manager = AbilitiesManager::Instance();
    if (manager == nullptr) {
        Console::Error(kClass, "InitAbilities()", "no abilities manager; abilities", std::string(abilitiesKey),
                       "are left out");
        return;
    }
    for (AllyAbilityBase* ability : manager->GetAllyAbilities(abilitiesKey)) {
        // For the id heal the prefix is heal=, so the entry heal=2 hands 2 to the ability. If two
        // entries share an id, the first one counts.
        const std::string prefix = ability->Id() + "=";
        // The whole "<id>=" prefix: an id inside another entry must not feed this ability.
        const auto entry = std::find_if(abilitiesData.begin(), abilitiesData.end(),
                                        [&](const std::string& data) { return data.starts_with(prefix); });
        // An empty id would make the prefix a bare equals sign, so it is refused. An ability
        // without an entry is simply not held by this ally.
        if (ability->Id().empty() || entry == abilitiesData.end()) continue;
        // The ability gets its owner and data before it joins the container, so the container does
        // not receive one that is not set up.
        ability->Init(*this, entry->substr(prefix.size()));
        AbilitiesContainer().Add(*ability);
        // Each copy is followed while it lives: its handles go with it.
        auto follow = std::make_shared<std::vector<engine::ListenHandle>>();
        follow->push_back(
            Listen(ability->OnAbilityLevelChanged, [this](AllyAbilityBase& changed) { AbilitiesChanged(changed); }));
        // The handler shares ownership of the list, since the local pointer ends with this pass of
        // the loop. By the time it runs, the list also holds its own handle, so both listeners are
        // dropped.
        follow->push_back(Listen(ability->OnDestroyInstance(), [this, follow](IAbility&) {
            for (engine::ListenHandle& handle : *follow) Drop(handle);
        }));
        // Announced after the ability was added, so whoever reacts already finds it among the held
        // ones.
        AbilitiesChanged(*ability);
    }
}

// The first ability of the type decides: if its Run fails, no other one of that type is tried.
bool Ally::PlayAbility(AttackTypeEnum type) {
    for (AllyAbilityBase* ability : Abilities()) {
        if (ability->Type() == type) return ability->Run();
    }
    return false;
}

// A new list of plain pointers on each call, leaving out abilities of other kinds. It owns
// nothing, so it should not be kept past the abilities' lives.
std::vector<AllyAbilityBase*> Ally::Abilities() {
    std::vector<AllyAbilityBase*> held;
    for (IAbility* ability : AbilitiesContainer().Abilities()) {
        if (auto* allyAbility = dynamic_cast<AllyAbilityBase*>(ability)) held.push_back(allyAbility);
    }
    return held;
}

// ---- effects -----------------------------------------------------------------------------

void Ally::ActivateEffect(engine::ParticleEmitter& effect) {
    StartRoutine(ActivateEffectSteps(engine::Ref<engine::ParticleEmitter>(&effect)));
}

// The effect is passed as a Ref by value: the routine keeps its own copy across the wait, and the
// copy tells whether the emitter still exists afterwards.
engine::Routine Ally::ActivateEffectSteps(engine::Ref<engine::ParticleEmitter> effect) {
    engine::ParticleEmitter* emitter = effect.Get();
    if (emitter == nullptr) co_return;
    emitter->Play();
    co_await engine::WaitSeconds{emitter->Duration() + kEffectTail};
    // Looked up again, because the pointer from before the wait may belong to a destroyed emitter.
    if (engine::ParticleEmitter* still = effect.Get()) still->Stop();
}

// ---- lifecycle ---------------------------------------------------------------------------

void Ally::Pause() {
    GamePerson::Pause();
    if (AllyAnimation* animator = Animator()) animator->Pause();
    // The agent is touched only while the object is active in the scene; the animator and the base
    // are paused in either case.
    if (GetGameObject().ActiveInHierarchy()) {
        if (AllyMovementAgent* agent = Agent()) agent->Pause();
    }
}

void Ally::Resume() {
    GamePerson::Resume();
    if (AllyAnimation* animator = Animator()) animator->Resume();
    if (GetGameObject().ActiveInHierarchy()) {
        if (AllyMovementAgent* agent = Agent()) agent->Resume();
    }
}

void Ally::Respawn() {
    // Routines still waiting, such as the one started by ActivateEffect, end here, so their last
    // steps do not run in the new life.
    StopAllRoutines();
    if (AllyMovementAgent* agent = Agent()) {
        // The agent starts again from where the ally stands, and is placed before it is turned on,
        // as in Init.
        agent->Init(Position());
        agent->TurnOn();
    }
    if (AllyAnimation* animator = Animator()) animator->Reset();
    BindShot();
    SetColliderEnabled(true);
    StopMovement();
    Spawn();
    ActionExtension::SafeInvoke(OnRespawn, *this);
}

void Ally::Death() {
    // Once per life: a second kill order finds the model already going.
    if (IsDeath()) return;
    // The stop must reach the agent while it is still on; after that the stats and the target are
    // let go, and the ally reads level 0.
    StopMovement();
    if (AllyMovementAgent* agent = Agent()) agent->TurnOff();
    SetBaseParameters(nullptr);
    SetLastTarget(nullptr);
    GamePerson::Death();
    if (AllyAnimation* animator = Animator()) animator->Death();
    SetColliderEnabled(false);
    // Last, after the death animation has been started and the collider is off, so the body no
    // longer blocks anything while it waits to be removed.
    DestroySelf();
}

// The parent is looked up after the wait, not before. With a parent the whole container goes, and
// the agent on it too; without one only the ally's own object does.
engine::Routine Ally::WaitAndDestroyObject() {
    co_await engine::WaitSeconds{kDestroyDelay};
    engine::Transform* parent = Parent();
    engine::Destroy(parent != nullptr ? &parent->GetGameObject() : &GetGameObject());
}

// The way out without a death animation. The agent is released, not just turned off, before the
// base removes the object.
void Ally::DestroySelfForce() {
    if (AllyMovementAgent* agent = Agent()) agent->Release();
    SetBaseParameters(nullptr);
    SetLastTarget(nullptr);
    GamePerson::DestroySelfForce();
}

void Ally::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = CachedCollider()) collider->SetEnabled(enabled);
}

// ---- handlers ------------------------------------------------------------------------------

void Ally::PersonUpdate() {
    RotateToTarget();
    AllyUpdate();
}

void Ally::RotateToTarget() {
    if (!IsValidLastTarget()) return;
    engine::Vector3 direction = LastTarget()->Position() - Position();
    // Measured with the height difference included, in squared length; a target this close does
    // not turn the ally.
    if (glm::dot(direction, direction) <= kRotateFilter) return;
    direction.y = 0;
    // A target straight above or below leaves a zero vector once the height is removed, and that
    // gives no direction to look along.
    if (glm::dot(direction, direction) <= 0) return;
    // Covers a share of the remaining turn each frame: 0.02 s at a rotation speed of 5 is a tenth
    // of it, so the turn slows down as it nears the target.
    SetRotation(
        engine::Slerp(Rotation(), engine::LookRotation(direction), engine::Time::DeltaTime() * RotationSpeed()));
}

void Ally::PersonDestroy() {
    // The ally's own destroy step runs first, while its routines, listeners and events are still
    // in place.
    AllyDestroy();
    StopAllRoutines();
    Drop(onAttackHitted_);
    OnLevelChanged.Clear();
    OnKill.Clear();
}

}  // namespace tarnvale
