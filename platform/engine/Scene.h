#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarnvale::engine {

class GameObject;

// A set of scene objects. Owns them all (roots and children alike), in
// creation order.
class Scene {
public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    // True while its builder runs: its objects are dormant until then.
    bool IsBuilding() const { return building_; }
    // Live objects in creation order (slots of destroyed ones are skipped).
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> RootObjects() const;
    int ObjectCount() const;

private:
    friend class Runtime;
    friend class GameObject;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // null slots are compacted away
    bool persistent_;
    bool building_ = false;  // objects stay dormant until the builder returns
    bool hasHoles_ = false;
};

}  // namespace tarnvale::engine
