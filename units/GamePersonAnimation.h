#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/IAnimation.h"

namespace tarnvale {

// Stands between a unit's logic and the animation controller on its model:
// the clips' named events become events of ours, the controller's state is
// read once a frame and classified, the unit's commands become parameter
// settings held until the controller gets there, and the game's pause
// freezes the model.
class GamePersonAnimation : public CachedComponent, public IAnimation {
public:
    struct Settings {
        bool isDebug = false;
        // Ordinary idle loops between two plays of the alternative idle.
        int idleFrequency = 3;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The kinds read locomotion as walking above this agent speed.
    static constexpr float SPEED_WALK_OR_IDLE_FILTER = 0.03f;
    // The step of the idle blend.
    static constexpr float CHANGE_ANIMATOR_SPEED_FIELD_FACTOR = 0.25f;
    // The playback speed the routines restore.
    static constexpr float DEFAULT_ANIMATOR_SPEED = 1.0f;

    engine::Event<void()> OnCustomOneCall;
    engine::Event<void()> OnCustomOneCallSound;
    engine::Event<void()> OnCustomOneCallEffect;
    engine::Event<void()> OnFirstAbilityStarted;
    engine::Event<void()> OnCustomTwoCall;
    engine::Event<void()> OnCustomTwoCallSound;
    engine::Event<void()> OnCustomTwoCallEffect;
    engine::Event<void()> OnSecondAbilityStarted;
    engine::Event<void()> OnCustomThreeCall;
    engine::Event<void()> OnCustomThreeCallSound;
    engine::Event<void()> OnCustomThreeCallEffect;
    engine::Event<void()> OnThirdAbilityStarted;
    engine::Event<void()> OnIdleStarted;
    engine::Event<void()> OnIdleSound;
    engine::Event<void()> OnIdleEnded;
    engine::Event<void()> OnWalkStarted;
    engine::Event<void()> OnStepSound;
    engine::Event<void()> OnWalkEnded;
    engine::Event<void()> OnStunStarted;
    engine::Event<void()> OnStunSound;
    engine::Event<void()> OnStunEnded;
    engine::Event<void()> OnDeadStarted;
    engine::Event<void()> OnDeadSound;
    engine::Event<void()> OnDeadEnded;
    engine::Event<void()> OnAttackStarted;
    engine::Event<void()> OnAttackSound;
    engine::Event<void()> OnAttackFxRunned;
    engine::Event<void()> OnAttackHitted;
    engine::Event<void()> OnAttackHitRunned;
    engine::Event<void()> OnAttackEnded;
    engine::Event<void()> OnAttackBreak;
    engine::Event<void()> OnAbilityBreak;

    // The classes of animation state a unit is in.
    enum class State : std::int32_t { Attack = 0, Dead = 1, Idle = 2, Walk = 3, Stun = 4, Ability = 5, Win = 6 };

    GamePersonAnimation();

    // The controller on the same object, looked up on first use; nullptr without one.
    engine::AnimationController* Animator();
    int AbilityNumber();
    virtual float AnimationDuration(State /*animationState*/) { return 0; }
    float IdleNumber() const { return idleNumber_; }
    // A fresh attack starts from the ordinary idle.
    void ResetIdleNumber() { idleNumber_ = 0; }
    virtual State CurrentState();

    virtual void IdleEnd();
    // False only for an ordinary attack during an ability: it never interrupts one.
    [[nodiscard]] bool Attack(AttackTypeEnum type) override;
    void Death() override;
    void Reset() override { ResetToDefaultState(); }
    virtual void BreakAttack();
    void TurnOnStun() override;
    void TurnOffStun() override { SetBool("isStun", false); }
    virtual void Pause();
    virtual void Resume();
    [[nodiscard]] bool IsPause() const { return isPause_; }

    void SetBool(std::string_view key, bool value);
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, int value);

    virtual void ResetParameters();
    void ResetToDefaultState() { StartRoutine(ResetToDefaultStateRoutine()); }
    virtual engine::Routine ResetToDefaultStateRoutine();
    void ActivateAttack() { StartRoutine(ActivateAttackRoutine()); }
    virtual engine::Routine ActivateAttackRoutine();
    virtual void ActivateAbility(int number);
    virtual engine::Routine ActivateAbilityRoutine(int number);
    void ActivateDeath() { StartRoutine(ActivateDeathRoutine()); }
    virtual engine::Routine ActivateDeathRoutine();
    void ChangeIdle(float number) { StartRoutine(ChangeIdleRoutine(number)); }
    virtual engine::Routine ChangeIdleRoutine(float number);

    // The clip event names this component answers, each with the event it raises.
    struct Receiver {
        std::string_view clipEvent;
        engine::Event<void()> GamePersonAnimation::*event;
    };
    static const std::array<Receiver, 30> kReceivers;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The state record of layer 0 as last read.
    const engine::AnimationStateInfo& CurrentBaseState() const { return currentBaseState_; }
    void CopyBaseState();
    [[nodiscard]] bool BaseStateTagIs(std::string_view tag) const;
    void SetPlaybackSpeed(float speed);
    // The pause flag alone, for kinds that keep the animator as it is.
    void SetPauseFlag(bool paused) { isPause_ = paused; }

    const int locomotionState;
    const int idleAttackState;
    const int attackState;
    const int idleAbilityState;
    const int abilityState1;
    const int abilityState2;
    const int abilityState3;
    const int deadState;
    const int stunState;

private:
    Settings settings_;
    engine::Ref<engine::AnimationController> animator_;
    engine::AnimationStateInfo currentBaseState_;
    int idleCounter_ = 0;
    float idleNumber_ = 0;
    bool isPause_ = false;
};

}  // namespace tarnvale
