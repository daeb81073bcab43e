#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Assert.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace tarnvale::engine {

class Collider;
class Component;
class GameObject;
class Transform;

namespace detail {
// A small number per component type, handed out on first use: each
// component records the id of its own (most derived) type when it is added,
// so a look-up by type compares numbers instead of casting. 0 means unknown
// (the look-ups then cast).
int NextComponentTypeId();
template <class T>
int ComponentTypeId() {
    static const int id = NextComponentTypeId();
    return id;
}
// The component as a T, or nullptr (defined after Component).
template <class T>
T* ComponentAs(Component* c);
// How the collision world calls the trigger handlers (Physics.cpp).
struct ContactDelivery;
}  // namespace detail

// What Listen hands back: the component may drop that one subscription early
// (an aim lost, a target's death, a timer done). An empty handle, a dropped
// one and one from before a pool's reuse all drop nothing.
class ListenHandle {
public:
    ListenHandle() = default;
    bool IsSet() const { return key_ != 0; }

private:
    friend class Component;
    explicit ListenHandle(std::uint32_t key) : key_(key) {}
    std::uint32_t key_ = 0;
};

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
    int RoutineCount() const;

    // Shortcuts to the object's lookups.
    template <class T>
    T* GetComponent() const;

    // Torn down: its handlers will not run again and the engine lets go of it
    // at the end of the frame. Calling into a retired component is a fault.
    bool IsRetired() const { return removing_; }

protected:
    Component() = default;

    // Engine hooks around the game's own handlers, for engine-level bases
    // (the singleton base registers here) so a game class never has to call
    // a base handler. BeforeOnCreate runs right before OnCreate; AfterOnDestroy
    // right after OnDestroy, or when the component goes without its destroy
    // handler (a scene torn down under it), once, and only after BeforeOnCreate.
    virtual void BeforeOnCreate() {}
    virtual void AfterOnDestroy() {}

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

    // Subscribes until the handle is dropped, at the latest until the
    // component goes: whatever is left is released after OnDestroy (and at a
    // pool's reuse), so no handler outlives its component. Takes a
    // StaticEvent as well as an object's own Event. A lifetime subscription
    // made in OnCreate may ignore the handle; one made where it can run twice
    // keeps it.
    template <class Sig, class F>
    ListenHandle Listen(Event<Sig>& event, F&& handler) {
        TV_ASSERT(!removing_, "Listen on a component that was already destroyed");
        return Keep(event.Subscribe(std::forward<F>(handler)));
    }
    // Holds a token the platform handed out (an engine system's, say) on the
    // same terms as Listen.
    ListenHandle Keep(Subscription token);
    // Releases that one subscription now and empties the handle.
    void Drop(ListenHandle& handle);
    bool IsListening(const ListenHandle& handle) const;
    // The subscriptions the component holds right now.
    int ListeningCount() const { return static_cast<int>(subscriptions_.size()); }

    // A receiver for GameObject::SendMessage(name).
    void AddMessageReceiver(std::string name, std::function<void()> receiver);

private:
    friend class Runtime;
    friend class GameObject;
    friend struct detail::ContactDelivery;
    template <class T>
    friend T* detail::ComponentAs(Component* c);

    struct Receiver {
        std::string name;
        std::function<void()> call;
    };
    // Keys rise with every Listen, so the list stays sorted by key.
    struct Held {
        Subscription token;
        std::uint32_t key;
    };
    const Held* FindHeld(std::uint32_t key) const;

    // Sort key within a pass: execution order, then creation order.
    bool RunsBefore(const Component& other) const {
        return order_ != other.order_ ? order_ < other.order_ : sequence_ < other.sequence_;
    }
    bool CanRun() const;

    // Components are made by the ten thousand: keep them small (the size
    // decides the allocation bucket and how many share a cache line). The
    // flags a pass reads of every component come first, beside the table
    // pointer, so that the walk touches one line per component.
    std::uint8_t passes_ = 0;  // the per-frame handlers its type overrides (detail::kUpdatePass, ...)
    bool runnable_ = false;    // CanRun(), kept by the runtime on every change, read by the passes
    bool enabled_ = true;
    GameObject* gameObject_ = nullptr;
    std::vector<Held> subscriptions_;
    std::unique_ptr<std::vector<Receiver>> receivers_;  // most components receive no message
    Routine::Handle routines_;                          // first of its running routines, linked through their promises
    std::uint64_t sequence_ = 0;
    int typeId_ = 0;  // of the most derived type; 0 until added
    int order_ = 0;
    int createdFrame_ = 0;
    std::uint32_t nextListenKey_ = 1;  // never reset, so an old handle never drops a new subscription
    bool created_ = false;             // OnCreate ran
    bool usesHooks_ = false;           // its type overrides BeforeOnCreate or AfterOnDestroy
    bool hooked_ = false;              // BeforeOnCreate ran and AfterOnDestroy has not
    bool enableSent_ = false;          // OnEnable ran without a matching OnDisable
    bool destroySent_ = false;         // OnDestroy ran
    bool started_ = false;
    bool startQueued_ = false;
    bool inRunning_ = false;  // has its slot in the per-frame passes (kept across a pool's reuse)
    bool markedForDestroy_ = false;
    bool removing_ = false;  // being torn down: lists drop it
};

}  // namespace tarnvale::engine

#include "platform/engine/GameObject.h"

namespace tarnvale::engine {

namespace detail {
// Per wanted type T, what each component type id is known to be: 0 not
// asked yet, 1 a T, -1 not. A fact about the program's types, not game
// state, so it outlives runtimes. Main thread only, like every look-up.
template <class T>
inline std::vector<signed char> componentKinds;

template <class T>
T* ComponentAs(Component* c) {
    using Wanted = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Wanted, Component>) {
        return c;
    } else if constexpr (std::is_base_of_v<Component, Wanted>) {
        const int id = c->typeId_;
        if constexpr (std::is_final_v<Wanted>) {
            // Nothing derives from a final type: the id alone decides.
            if (id != 0) return id == ComponentTypeId<Wanted>() ? static_cast<T*>(c) : nullptr;
        }
        auto& kinds = componentKinds<Wanted>;
        const auto slot = static_cast<std::size_t>(id);
        if (id != 0 && slot < kinds.size() && kinds[slot] != 0) return kinds[slot] > 0 ? static_cast<T*>(c) : nullptr;
        T* found = dynamic_cast<T*>(c);
        if (id != 0) {
            if (kinds.size() <= slot) kinds.resize(slot + 1, 0);
            kinds[slot] = found ? 1 : -1;
        }
        return found;
    } else {
        return dynamic_cast<T*>(c);  // an interface a component may also implement
    }
}
}  // namespace detail

// Asked by many components on every frame: defined here so they inline.
inline Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

// The runtime keeps the flag in step with every change to the enabled flag,
// the teardown and the object's activity, so the engine's per-item loops read
// it without reaching into the object.
inline bool Component::IsActiveAndEnabled() const {
    TV_ASSERT(runnable_ == CanRun(), "a component's runnable flag missed a change");
    return runnable_;
}

template <class T>
T* Component::GetComponent() const {
    TV_ASSERT(!removing_, "GetComponent on a component that was already destroyed");
    return gameObject_->GetComponent<T>();
}

}  // namespace tarnvale::engine
