/*
 * Holds the showroom camera's destination, which the scene settings or SetDestination() supply,
 * and the constants of its glide.
 */
#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// The showroom's camera: glides to its destination and stops close to it.
class DemonstrationCameraControl final : public SingletonComponent<DemonstrationCameraControl> {
public:
    struct Settings {
        engine::Ref<engine::Transform> destination;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Share of the gap closed per update: 10 units away, the camera moves 1.5 and has 8.5 left.
    static constexpr float kGlide = 0.15f;
    static constexpr float kStopSqrDistance = 0.5f;

    // A null destination leaves the camera where it is.
    void SetDestination(engine::Transform* destination) { settings_.destination = destination; }
    engine::Transform* Destination() const { return settings_.destination.Get(); }

protected:
    void OnUpdate() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
