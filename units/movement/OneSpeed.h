/*
 * Keeps a unit's speed limits in one settings block and serves them through the interface that
 * steering reads. Configure replaces the whole block, while the setters change one limit at a
 * time. The preferred speed is held beside the block and is capped by the maximum at the moment it
 * is set.
 */
#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/nav/SpeedDefinition.h"

namespace tarnvale {

// The speeds the proxy's path steering reads: one speed in every direction.
class OneSpeed final : public CachedComponent, public nav::SpeedDefinition {
public:
    struct Settings {
        float _maxSpeed = 10;
        float _minSpeed = 0.1f;
        float _maxAngularSpeed = 6;
        float _maxAcceleration = 20;
        float _maxDeceleration = 30;
        float _maxAngularAcceleration = 40;
    };
    // preferredSpeed_ is not part of the block, so it keeps its value here.
    void Configure(const Settings& settings) { values_ = settings; }

    float maxAcceleration() const override { return values_._maxAcceleration; }
    float maxDeceleration() const override { return values_._maxDeceleration; }
    float maxAngularAcceleration() const override { return values_._maxAngularAcceleration; }
    float minimumSpeed() const override { return values_._minSpeed; }
    float maximumSpeed() const override { return values_._maxSpeed; }
    float maximumAngularSpeed() const override { return values_._maxAngularSpeed; }
    void SetMaxAcceleration(float value) { values_._maxAcceleration = value; }
    void SetMaxDeceleration(float value) { values_._maxDeceleration = value; }
    void SetMaxAngularAcceleration(float value) { values_._maxAngularAcceleration = value; }
    void SetMinimumSpeed(float value) { values_._minSpeed = value; }
    void SetMaximumSpeed(float value) { values_._maxSpeed = value; }
    void SetMaximumAngularSpeed(float value) { values_._maxAngularSpeed = value; }

    void SignalStop() override {}
    // Never above the maximum.
    void SetPreferredSpeed(float speed) override {
        // With a maximum of 10, asking for 12 stores 10 and asking for 4 stores 4. NaN fails the
        // comparison and so stores the maximum.
        preferredSpeed_ = speed < values_._maxSpeed ? speed : values_._maxSpeed;
    }
    // The direction is ignored: the answer is the maximum whichever way is asked about.
    float GetPreferredSpeed(const engine::Vector3& /*direction*/) const override { return values_._maxSpeed; }
    float PreferredSpeed() const { return preferredSpeed_; }
    void CloneFrom(const nav::SpeedDefinition& other) override;

private:
    Settings values_;
    float preferredSpeed_ = 0;
};

}  // namespace tarnvale
