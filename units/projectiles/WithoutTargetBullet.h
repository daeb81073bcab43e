#pragma once

#include <memory>
#include <optional>

#include "units/projectiles/ShotObject.h"

namespace tarnvale {

// A straight shot: flies along a fixed direction for a fixed range (or to a
// given end point) and hits the enemies it touches, each with an order of
// its own. An immortal one passes through them all.
class WithoutTargetBullet : public ShotObject {
public:
    struct Settings : ShotObject::Settings {};
    void Configure(const Settings& settings) { ShotObject::Configure(settings); }

    void SetParams(const engine::Vector3& direction, bool isImmortal, float distance, bool destroyOnEndPosition,
                   std::optional<engine::Vector3> endPosition = std::nullopt);
    using ShotObject::Init;
    void Init(std::shared_ptr<Damage> damage) override;
    void StartFlight() override;

    // The squared distance the shot flies.
    float SquaredRange() const { return dist_; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnUpdate() override;

private:
    std::optional<engine::Vector3> direction_;
    engine::Vector3 startPosition_{0, 0, 0};
    std::optional<engine::Vector3> endPosition_;
    bool isImmortal_ = false;
    bool destroyOnEndPosition_ = false;
};

}  // namespace tarnvale
