#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace tarnvale::engine {

class Collider;
class GameObject;
class Transform;

// Base of every behaviour on a scene object. The runtime calls the protected
// handlers through its own bookkeeping; their defaults do nothing.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    // Enabling runs OnEnable (and, if needed, schedules OnStart); disabling
    // runs OnDisable. Per-frame handlers run only while enabled.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Lower runs first within each pass; then creation order. Read once, when
    // the component is added.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a routine; it runs at once up to its first wait. Refused (logged)
    // when the object is inactive.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    int RoutineCount() const { return routineCount_; }

    // Shortcuts to the object's lookups.
    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Subscribes for the component's lifetime: the token is released after
    // OnDestroy, so no handler outlives its component.
    template <class Sig, class F>
    void Listen(Event<Sig>& event, F&& handler) {
        subscriptions_.push_back(event.Subscribe(std::forward<F>(handler)));
    }

    // A receiver for GameObject::SendMessage(name).
    void AddMessageReceiver(std::string name, std::function<void()> receiver);

private:
    friend class Runtime;
    friend class GameObject;

    struct Receiver {
        std::string name;
        std::function<void()> call;
    };

    // Sort key within a pass: execution order, then creation order.
    bool RunsBefore(const Component& other) const {
        return order_ != other.order_ ? order_ < other.order_ : sequence_ < other.sequence_;
    }
    bool CanRun() const;

    GameObject* gameObject_ = nullptr;
    std::vector<Subscription> subscriptions_;
    std::vector<Receiver> receivers_;
    std::uint64_t sequence_ = 0;
    int order_ = 0;
    int createdFrame_ = 0;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;      // OnCreate ran
    bool enableSent_ = false;   // OnEnable ran without a matching OnDisable
    bool destroySent_ = false;  // OnDestroy ran
    bool started_ = false;
    bool startQueued_ = false;
    bool markedForDestroy_ = false;
    bool removing_ = false;  // being torn down: lists drop it
};

}  // namespace tarnvale::engine

#include "platform/engine/GameObject.h"

namespace tarnvale::engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace tarnvale::engine
