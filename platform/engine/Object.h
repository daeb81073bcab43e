#pragma once

#include <memory>

namespace tarnvale::engine {

namespace detail {
// Shared by an object and every Ref to it; emptied when the object dies.
struct RefTarget {
    const void* alive = nullptr;
};
}  // namespace detail

// What GameObject, Component and Transform have in common: a stable id and
// the weak-reference anchor.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId_; }
    // True once the object has really been destroyed (not merely marked).
    bool IsDestroyed() const { return destroyed_; }

    const std::shared_ptr<detail::RefTarget>& RefAnchor() {
        if (!anchor_) anchor_ = std::make_shared<detail::RefTarget>(detail::RefTarget{this});
        return anchor_;
    }

protected:
    Object();
    virtual ~Object();

    // Empties every Ref; called by the runtime at destruction.
    void MarkDestroyed() {
        destroyed_ = true;
        if (anchor_) anchor_->alive = nullptr;
    }

private:
    friend class Runtime;
    std::shared_ptr<detail::RefTarget> anchor_;
    int instanceId_;
    bool destroyed_ = false;
};

}  // namespace tarnvale::engine
