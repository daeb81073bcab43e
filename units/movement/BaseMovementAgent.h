#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"
#include "platform/nav/DynamicObstacle.h"
#include "units/movement/MoveState.h"

namespace tarnvale {

class GamePerson;

// Splits a moving unit in two: the physics proxy that is moved and the
// visible avatar that follows it smoothly and turns toward its motion. The
// base eases the proxy a fixed share of the remaining way each physics step.
class BaseMovementAgent : public CachedComponent {
public:
    struct Settings {
        bool isDebug = false;
        engine::Ref<engine::Transform> avatar;
        engine::Ref<engine::Transform> proxy;
    };
    void Configure(const Settings& settings) {
        isDebug_ = settings.isDebug;
        avatar_ = settings.avatar;
        proxy_ = settings.proxy;
    }

    static constexpr float MOVE_PROXY_SAMPLE_FACTOR = 0.2f;
    static constexpr float MOVE_AVATAR_SAMPLE_FACTOR = 0.3f;
    static constexpr float ROTATE_AVATAR_SAMPLE_FACTOR = 0.2f;
    static constexpr float REACHED_CURRENT_DESTINATION_FILTER = 0.25f;
    static constexpr float ROTATE_AVATAR_FILTER = 0.01f;
    static constexpr float APPLY_ROTATE_AVATAR_SPEED_FILTER = 0.1f;

    virtual float CurrentSpeed() { return currentSpeed_; }
    virtual float MaxSpeed() { return maxSpeed_; }
    // NaN is stored as 0.
    virtual void SetMaxSpeed(float value);

    virtual void Release() { proxyObstacle_.Reset(); }
    void Init(const engine::Vector3& position);
    virtual void MoveTo(const engine::Vector3& position);
    [[nodiscard]] virtual bool MoveToDestination(const engine::Vector3& position);
    [[nodiscard]] virtual bool BlinkTo(const engine::Vector3& position);
    virtual void Pause() { isPaused_ = true; }
    virtual void Resume() { isPaused_ = false; }
    virtual void Stop();
    void TurnOn();
    void TurnOff();
    // The entry for positions that arrive from outside.
    virtual void UpdateProxyPosition(const engine::Vector3& destination, float speed, float currentSpeed);

    MoveState CurrentMoveState();
    [[nodiscard]] bool EqualsCurrentDestination(const engine::Vector3& position) const;

    engine::Vector3 Destination() const { return destination_; }
    engine::Vector3 AvatarPosition() const { return avatar_ ? avatar_->Position() : engine::Vector3(0, 0, 0); }
    engine::Vector3 ProxyPosition();
    engine::Transform* Avatar() const { return avatar_.Get(); }
    engine::Transform* ProxyTransform() const { return proxy_.Get(); }
    GamePerson* Person();
    engine::Rigidbody* ProxyRigidBody();
    nav::DynamicObstacle* ProxyObstacle();
    [[nodiscard]] bool IsStopped() const { return isStopped_; }
    bool IsPaused() const { return isPaused_; }
    [[nodiscard]] bool IsDebug() const { return isDebug_; }

protected:
    void OnUpdate() override;
    void OnPhysicsStep() override;

    // The proxy stands still and blocks the others' paths.
    void FreezeAsObstacle();
    void PlaceAll(const engine::Vector3& position);

    engine::Vector3 destination_{0, 0, 0};
    float maxSpeed_ = 0;
    float currentSpeed_ = 0;
    bool isPaused_ = false;
    bool isStopped_ = false;

private:
    bool isDebug_ = false;
    engine::Ref<engine::Transform> avatar_;
    engine::Ref<engine::Transform> proxy_;
    engine::Ref<nav::DynamicObstacle> proxyObstacle_;
    engine::Ref<engine::Rigidbody> proxyRigidBody_;
    engine::Ref<GamePerson> person_;
};

}  // namespace tarnvale
