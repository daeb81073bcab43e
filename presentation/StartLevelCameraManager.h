#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class CameraManager;

enum class CameraMovementType : std::int32_t { Linear = 0, Jumping = 1 };

// In data by name ("Linear", "Jumping") or number; anything else is logged
// and reads as Linear.
void to_json(nlohmann::json& j, CameraMovementType type);
void from_json(const nlohmann::json& j, CameraMovementType& type);

// Flies the camera rig along the level's points when the level opens; a
// touch rushes it to the last point. Then it hands the rig to the level
// camera and raises OnMoveOver.
class StartLevelCameraManager final : public SingletonComponent<StartLevelCameraManager> {
public:
    struct Settings {
        bool isWork = false;
        std::vector<engine::Ref<engine::GameObject>> movePoints;
        engine::Ref<engine::GameObject> cameraTransform;
        CameraMovementType cameraMovementType = CameraMovementType::Linear;
        float duration = 7;
        float moveSpeed = 0;
        float rotationSpeed = 0.04f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Within this squared distance a point counts as reached.
    static constexpr float kReachedSqrDistance = 2.0f;
    // How much faster the flight goes once a touch asks to skip it.
    static constexpr float kRushFactor = 10.0f;

    static inline engine::StaticEvent<void()> OnMoveOver;

    bool IsCameraMoving() const { return IsCameraMoving_; }
    void EndMoveOfScreenTouch() { OnScreenTouch({0, 0}); }
    bool IsOver() const { return over_; }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Move();
    void OnScreenTouch(const engine::Vector2& position);
    void EndMove();
    engine::GameObject* CurrentPoint() const;

    Settings settings_;
    float speed_ = 0;
    std::size_t currentPoint_ = 0;
    engine::Ref<CameraManager> cameraManager_;
    bool IsCameraMoving_ = false;
    bool listening_ = false;
    bool over_ = false;
};

}  // namespace tarnvale
