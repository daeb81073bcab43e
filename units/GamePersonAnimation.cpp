/*
 * Drives a unit's model through controller parameters and a stored copy of the controller's layer
 * 0 state. Commands such as attack, ability, death and reset mostly start a routine that raises a
 * parameter, waits until the stored state carries the expected tag, then lowers it again. That
 * copy is taken at start and on each unpaused update, so both the waits and CurrentState see the
 * last reading and not the live controller. In the other direction, clip events arrive through a
 * static table and are raised as this object's events, one of which, the idle end, feeds the idle
 * rotation.
 */
#include "units/GamePersonAnimation.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// Keys missing from the JSON keep the defaults of Settings, so a record without idleFrequency gets
// 3. The macro has to stand in the namespace of the type for the library to find its functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePersonAnimation::Settings, isDebug, idleFrequency)
TARNVALE_REGISTER_COMPONENT(GamePersonAnimation);

namespace {
// The path includes the layer name, because the result is compared with fullPathHash.
int StateHash(std::string_view fullPath) { return engine::AnimationController::HashOfName(fullPath); }
// Closer than this, the idle blend snaps to its target.
constexpr float kIdleBlendSnap = 0.05f;
// Seconds between two steps of the idle blend.
constexpr float kIdleBlendStep = 0.05f;
}  // namespace

// Pointers to members let one static table serve every instance. The array size is written out:
// with fewer rows than 30 the rest would hold an empty name and a null pointer, so change both
// together.
const std::array<GamePersonAnimation::Receiver, 30> GamePersonAnimation::kReceivers{{
    {"AnimCustomOne", &GamePersonAnimation::OnCustomOneCall},
    {"AnimCustomOneSound", &GamePersonAnimation::OnCustomOneCallSound},
    {"AnimCustomOneEffect", &GamePersonAnimation::OnCustomOneCallEffect},
    {"AnimCustomTwo", &GamePersonAnimation::OnCustomTwoCall},
    {"AnimCustomTwoSound", &GamePersonAnimation::OnCustomTwoCallSound},
    {"AnimCustomTwoEffect", &GamePersonAnimation::OnCustomTwoCallEffect},
    {"AnimCustomThree", &GamePersonAnimation::OnCustomThreeCall},
    {"AnimCustomThreeSound", &GamePersonAnimation::OnCustomThreeCallSound},
    {"AnimCustomThreeEffect", &GamePersonAnimation::OnCustomThreeCallEffect},
    {"AnimFirstAbilityStart", &GamePersonAnimation::OnFirstAbilityStarted},
    {"AnimSecondAbilityStart", &GamePersonAnimation::OnSecondAbilityStarted},
    {"AnimThirdAbilityStart", &GamePersonAnimation::OnThirdAbilityStarted},
    {"AnimIdleBegin", &GamePersonAnimation::OnIdleStarted},
    {"AnimIdleSound", &GamePersonAnimation::OnIdleSound},
    {"AnimIdleEnd", &GamePersonAnimation::OnIdleEnded},
    {"AnimWalkBegin", &GamePersonAnimation::OnWalkStarted},
    {"AnimStep", &GamePersonAnimation::OnStepSound},
    {"AnimWalkEnd", &GamePersonAnimation::OnWalkEnded},
    {"AnimStunBegin", &GamePersonAnimation::OnStunStarted},
    {"AnimStunSound", &GamePersonAnimation::OnStunSound},
    {"AnimStunEnd", &GamePersonAnimation::OnStunEnded},
    {"AnimDeadBegin", &GamePersonAnimation::OnDeadStarted},
    {"AnimDeadSound", &GamePersonAnimation::OnDeadSound},
    {"AnimDeadEnd", &GamePersonAnimation::OnDeadEnded},
    {"AnimAttackBegin", &GamePersonAnimation::OnAttackStarted},
    {"AnimAttackSound", &GamePersonAnimation::OnAttackSound},
    {"AnimAttackFxRun", &GamePersonAnimation::OnAttackFxRunned},
    {"AnimAttackHit", &GamePersonAnimation::OnAttackHitted},
    {"AnimAttackRunHit", &GamePersonAnimation::OnAttackHitRunned},
    {"AnimAttackEnd", &GamePersonAnimation::OnAttackEnded},
}};

// These paths must match the states of the controller. A state renamed there matches no hash here,
// and CurrentState then answers Dead for it.
GamePersonAnimation::GamePersonAnimation()
    : locomotionState(StateHash("Base Layer.Locomotion")),
      idleAttackState(StateHash("Base Layer.IdleAttack")),
      attackState(StateHash("Base Layer.Attack")),
      idleAbilityState(StateHash("Base Layer.IdleAbility")),
      abilityState1(StateHash("Base Layer.Ability_1")),
      abilityState2(StateHash("Base Layer.Ability_2")),
      abilityState3(StateHash("Base Layer.Ability_3")),
      deadState(StateHash("Base Layer.Dead")),
      stunState(StateHash("Base Layer.Stun")) {}

// A failed lookup is not remembered, so a controller added later is still found on the next call.
engine::AnimationController* GamePersonAnimation::Animator() {
    if (!animator_) animator_ = GetComponent<engine::AnimationController>();
    return animator_.Get();
}

// Nonzero only while an ability request is waiting: the ability routine puts the number back to 0
// once the ability state is reached.
int GamePersonAnimation::AbilityNumber() {
    engine::AnimationController* animator = Animator();
    return animator != nullptr ? animator->GetInteger("abilityNumber") : 0;
}

GamePersonAnimation::State GamePersonAnimation::CurrentState() {
    const int state = currentBaseState_.fullPathHash;
    if (state == idleAttackState || state == attackState) return State::Attack;
    if (state == idleAbilityState || state == abilityState1 || state == abilityState2 || state == abilityState3) {
        return State::Ability;
    }
    if (state == stunState) return State::Stun;
    // The dead state, and anything this base cannot place (the kinds place locomotion).
    return State::Dead;
}

// Runs at the end of each idle loop. With idleFrequency 3, the first three ends raise the counter
// to 3 and the fourth switches to the alternative idle. The next end switches back and already
// counts as 1, so from then on three ordinary loops lie between two alternatives.
void GamePersonAnimation::IdleEnd() {
    if (idleCounter_ >= settings_.idleFrequency) {
        idleNumber_ = 1;
        SetFloat("idle", 1);
        idleCounter_ = 0;
    } else if (idleNumber_ == 1) {
        idleNumber_ = 0;
        SetFloat("idle", 0);
        ++idleCounter_;
    } else {
        ++idleCounter_;
    }
}

// The speed and the idle count are reset even when the attack is then refused. For a type other
// than Default, its enum value is the ability number handed to the controller.
bool GamePersonAnimation::Attack(AttackTypeEnum type) {
    SetFloat("speed", 0);
    idleCounter_ = 0;
    if (type != AttackTypeEnum::Default) {
        ActivateAbility(static_cast<int>(type));
        return true;
    }
    if (CurrentState() == State::Ability) return false;
    ActivateAttack();
    return true;
}

// The reset has to come first, since it also clears isDie, which the death routine raises.
void GamePersonAnimation::Death() {
    ResetParameters();
    ActivateDeath();
}

// Listeners hear of the break before the reset starts. In any other state, stun and death
// included, nothing is raised or reset.
void GamePersonAnimation::BreakAttack() {
    const State state = CurrentState();
    if (state == State::Ability) {
        ActionExtension::SafeInvoke(OnAbilityBreak);
    } else if (state == State::Attack) {
        ActionExtension::SafeInvoke(OnAttackBreak);
    } else {
        return;
    }
    ResetToDefaultState();
}

void GamePersonAnimation::TurnOnStun() {
    SetBool("isStun", true);
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
}

// The stored state also stops being refreshed, so a routine waiting for a tag keeps waiting until
// Resume.
void GamePersonAnimation::Pause() {
    isPause_ = true;
    if (engine::AnimationController* animator = Animator()) animator->SetEnabled(false);
}

void GamePersonAnimation::Resume() {
    isPause_ = false;
    if (engine::AnimationController* animator = Animator()) animator->SetEnabled(true);
}

void GamePersonAnimation::SetBool(std::string_view key, bool value) {
    if (engine::AnimationController* animator = Animator()) animator->SetBool(key, value);
}

void GamePersonAnimation::SetFloat(std::string_view key, float value) {
    if (engine::AnimationController* animator = Animator()) animator->SetFloat(key, value);
}

void GamePersonAnimation::SetInt(std::string_view key, int value) {
    if (engine::AnimationController* animator = Animator()) animator->SetInteger(key, value);
}

// A pending ability request is left alone here; its own routine lowers it.
void GamePersonAnimation::ResetParameters() {
    SetBool("isDie", false);
    SetBool("isAttack", false);
    SetBool("isStun", false);
}

void GamePersonAnimation::ActivateAbility(int number) {
    SetBool("isAttack", false);
    StartRoutine(ActivateAbilityRoutine(number));
}

// isRestart stays raised until locomotion is read back, and the normal playback speed returns only
// then.
engine::Routine GamePersonAnimation::ResetToDefaultStateRoutine() {
    SetBool("isRestart", true);
    ResetParameters();
    if (!BaseStateTagIs("Locomotion")) co_await engine::WaitUntil([this] { return BaseStateTagIs("Locomotion"); });
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    SetBool("isRestart", false);
}

// Sets no parameter; a kind overrides it to start its own attack.
engine::Routine GamePersonAnimation::ActivateAttackRoutine() { co_await engine::NextFrame{}; }

engine::Routine GamePersonAnimation::ActivateAbilityRoutine(int number) {
    SetBool("isActivatedAbility", true);
    SetInt("abilityNumber", number);
    if (!BaseStateTagIs("AbilityAnimation")) {
        co_await engine::WaitUntil([this] { return BaseStateTagIs("AbilityAnimation"); });
    }
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    SetBool("isActivatedAbility", false);
    SetInt("abilityNumber", 0);
}

engine::Routine GamePersonAnimation::ActivateDeathRoutine() {
    SetBool("isDie", true);
    if (!BaseStateTagIs("Death")) co_await engine::WaitUntil([this] { return BaseStateTagIs("Death"); });
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    SetBool("isDie", false);
}

// Each step covers a quarter of the remaining distance, which alone would never land exactly on
// the target, hence the snap. From 0 to 1 the values run 0.25, 0.4375, 0.578 and so on; after
// eleven steps about 0.042 is left and the loop ends.
engine::Routine GamePersonAnimation::ChangeIdleRoutine(float number) {
    engine::AnimationController* animator = Animator();
    float value = animator != nullptr ? animator->GetFloat("idle") : 0.0f;
    while (std::fabs(value - number) > kIdleBlendSnap) {
        value += (number - value) * CHANGE_ANIMATOR_SPEED_FIELD_FACTOR;
        SetFloat("idle", value);
        co_await engine::WaitSeconds{kIdleBlendStep};
    }
    SetFloat("idle", number);
}

void GamePersonAnimation::OnCreate() {
    for (const Receiver& receiver : kReceivers) {
        AddMessageReceiver(std::string(receiver.clipEvent),
                           [this, event = receiver.event] { ActionExtension::SafeInvoke(this->*event); });
    }
}

// The first reading is taken here so that the state is known before the first update. Listening to
// its own OnIdleEnded ties the clip's AnimIdleEnd event to IdleEnd, including a kind's override.
void GamePersonAnimation::OnStart() {
    CopyBaseState();
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    Listen(OnIdleEnded, [this] { IdleEnd(); });
}

void GamePersonAnimation::OnUpdate() {
    if (!isPause_) CopyBaseState();
}

// Without a controller the record goes back to its default instead of keeping an old state.
void GamePersonAnimation::CopyBaseState() {
    engine::AnimationController* animator = Animator();
    currentBaseState_ = animator != nullptr ? animator->CurrentStateInfo(0) : engine::AnimationStateInfo{};
}

bool GamePersonAnimation::BaseStateTagIs(std::string_view tag) const { return currentBaseState_.IsTag(tag); }

void GamePersonAnimation::SetPlaybackSpeed(float speed) {
    if (engine::AnimationController* animator = Animator()) animator->SetSpeed(speed);
}

}  // namespace tarnvale
