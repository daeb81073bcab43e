#pragma once

#include "units/GamePersonAnimation.h"

namespace tarnvale {

// A showroom unit's animation: it walks on the spot at a chosen speed,
// reports its state from the animator alone and toggles stone on a press.
class DemoAnimation : public GamePersonAnimation {
public:
    struct Settings : GamePersonAnimation::Settings {
        float maxSpeed = 10;
    };
    void Configure(const Settings& settings) {
        GamePersonAnimation::Configure(settings);
        maxSpeed_ = settings.maxSpeed;
    }

    // How far "speed" moves towards its target each frame.
    static constexpr float kSpeedBlend = 0.25f;
    static constexpr float kWalkingSpeed = 0.1f;
    static constexpr float kMovingSpeed = 0.01f;

    State CurrentState() override;
    void IdleEnd() override;
    void Resume() override;
    engine::Routine ActivateAttackRoutine() override;
    virtual void Stun();

    float CurrentSpeed() const { return currentSpeed_; }
    void SetCurrentSpeed(float speed) { currentSpeed_ = speed; }
    float MaxSpeed() const { return maxSpeed_; }

protected:
    void OnUpdate() override;

private:
    float currentSpeed_ = 0;
    float maxSpeed_ = 10;
};

}  // namespace tarnvale
