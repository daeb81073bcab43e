#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// Sits on an animated model and turns the named events of its clips into
// events other components subscribe to. Nothing happens for an event
// nobody listens to.
class AnimationCallback final : public engine::Component {
public:
    engine::Event<void()> OnCustomOneCall;
    engine::Event<void()> OnCustomTwoCall;
    engine::Event<void()> OnCustomThreeCall;
    engine::Event<void()> OnIdleStarted;
    engine::Event<void()> OnIdleEnded;
    engine::Event<void()> OnWalkStarted;
    engine::Event<void()> OnWalkEnded;
    engine::Event<void()> OnStunStarted;
    engine::Event<void()> OnStunEnded;
    engine::Event<void()> OnDeadStarted;
    engine::Event<void()> OnDeadEnded;
    engine::Event<void()> OnAttacStarted;
    engine::Event<void()> OnAttacFxRunned;
    engine::Event<void()> OnAttacHitted;
    engine::Event<void()> OnAttacHitRunned;
    engine::Event<void()> OnAttacEnded;

    void AnimCustomOne();
    void AnimCustomTwo();
    void AnimCustomThree();
    void AnimIdleBegin();
    void AnimIdleEnd();
    void AnimWalkBegin();
    void AnimWalkEnd();
    void AnimStunBegin();
    void AnimStunEnd();
    void AnimDeadBegin();
    void AnimDeadEnd();
    void AnimAttackBegin();
    void AnimAttackFxRun();
    void AnimAttackHit();
    void AnimAttackRunHit();
    void AnimAttackEnd();

    // The clip event names this component answers, each with its relay.
    struct Relay {
        std::string_view clipEvent;
        void (AnimationCallback::*relay)();
    };
    static const std::array<Relay, 16> kRelays;

protected:
    void OnCreate() override;
};

}  // namespace tarnvale
