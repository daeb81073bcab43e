#pragma once

#include <optional>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/NavigationMessage.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SteerableUnit.h"
#include "units/movement/MoveState.h"
#include "units/movement/OneSpeed.h"

namespace tarnvale {

class GamePerson;

// The steering agent: the same avatar-and-proxy split as the other agents,
// but it keeps its own move state and tells the proxy's steering again every
// frame where to go, so a pause lasts only while the game or the person
// holds it. It can lock the proxy's freeze mode, make both bodies triggers
// and push the proxy.
class MovementAgent : public CachedComponent {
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

    static constexpr float SET_NEW_DESTINATION_INTERVAL = 0.3f;
    static constexpr float MOVE_AVATAR_SAMPLE_FACTOR = 0.3f;
    static constexpr float ROTATE_AVATAR_SAMPLE_FACTOR = 0.1f;
    static constexpr float REACHED_CURRENT_DESTINATION_FILTER = 0.25f;
    static constexpr float ROTATE_AVATAR_FILTER = 0.01f;
    static constexpr float APPLY_ROTATE_AVATAR_SPEED_FILTER = 0.1f;

    virtual void Handle(const nav::NavigationMessage& message);
    virtual engine::Vector3 Destination() { return destination_; }
    virtual float CurrentSpeed();
    virtual float MaxSpeed();
    // NaN counts as 0; the turning speed is left as it is.
    virtual void SetMaxSpeed(float value);
    virtual void InitDestination(const engine::Vector3& position);
    [[nodiscard]] virtual bool SetDestination(const engine::Vector3& position);
    [[nodiscard]] virtual bool SetWalkableDestination(const engine::Vector3& position);

    MoveState CurrentMoveState() const { return moveState_; }
    void Init(const engine::Vector3& position);
    [[nodiscard]] bool BlinkTo(const engine::Vector3& position);
    void Stop();
    void Pause();
    void Resume();
    void TurnOn();
    void TurnOff();
    void Release();

    [[nodiscard]] bool CanSetNewDestination() const { return elapsedTime_ > SET_NEW_DESTINATION_INTERVAL; }
    void CanSetNewDestinationTimerTick();
    std::optional<engine::Vector3> GetWalkablePosition(const engine::Vector3& position);

    // The proxy body's constraints; None without a body.
    engine::BodyConstraints FreezeMode();
    // Ignored while the mode is locked.
    void SetFreezeMode(engine::BodyConstraints mode);
    void SetFreezeModeAndLock(engine::BodyConstraints mode);
    void UnlockSetFreezeMode() { lockSetFreezeMode_ = false; }
    [[nodiscard]] bool IsFreezeModeLocked() const { return lockSetFreezeMode_; }
    // Both the proxy's and the avatar's colliders.
    void SetIsTrigger(bool value);
    void AddForce(const engine::Vector3& force);

    // What the steering asks about the unit.
    float Radius();
    nav::AttributeMask Attributes();
    float MinimumSpeed();
    float MaximumSpeed();
    float GetPreferredSpeed(const engine::Vector3& /*direction*/) { return MaxSpeed(); }

    engine::Transform* Avatar() const { return avatar_.Get(); }
    engine::Transform* Proxy() const { return proxy_.Get(); }
    nav::DynamicObstacle* Obstacle();
    engine::Rigidbody* ProxyRigidBody();
    nav::NavigationUnit* Unit();
    OneSpeed* SpeedComponent();
    nav::PathSteering* Steer();
    nav::SteerableUnit* SteerableComponent();
    GamePerson* Person();
    [[nodiscard]] bool IsDebug() const { return isDebug_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    template <typename T>
    T* FindOnProxy(engine::Ref<T>& cache);
    engine::Vector3 ProxyPoint() const { return proxy_ ? proxy_->Position() : engine::Vector3(0, 0, 0); }
    void PlaceAll(const engine::Vector3& position);

    bool isDebug_ = false;
    engine::Ref<engine::Transform> avatar_;
    engine::Ref<engine::Transform> proxy_;
    engine::Vector3 destination_{0, 0, 0};
    engine::Ref<engine::Rigidbody> proxyRigidBody_;
    engine::Ref<OneSpeed> speedComponent_;
    engine::Ref<nav::NavigationUnit> unit_;
    engine::Ref<nav::DynamicObstacle> obstacle_;
    float elapsedTime_ = 0;
    engine::Ref<nav::PathSteering> steer_;
    engine::Ref<nav::SteerableUnit> steerableComponent_;
    engine::Ref<GamePerson> person_;
    bool lockSetFreezeMode_ = false;
    MoveState moveState_ = MoveState::Stoped;
};

}  // namespace tarnvale
