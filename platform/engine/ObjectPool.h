#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

// Copies of templates that are used over and over (shots, hit effects)
// handed out and taken back instead of built and destroyed each time. A copy
// given back is put to sleep with its destroy handling run (disable, destroy,
// its subscriptions and routines gone); handed out again it is woken with
// its creation and start handling run afresh, so an effect replays as new.
class ObjectPool {
public:
    // A sleeping copy of the template, or a new one, placed at the position
    // and rotation, at the top of the scene. Nothing (logged) for no template.
    static GameObject* Spawn(const std::shared_ptr<const Template>& templ, const Vector3& position = Vector3(0, 0, 0),
                             const Quaternion& rotation = Quaternion(1, 0, 0, 0));
    // Takes a handed-out copy back. A copy already given back, or an object
    // the pool never handed out, is logged and left alone (false).
    static bool Despawn(GameObject* instance);

    static bool IsSpawned(const GameObject& instance);
    // Sleeping copies of the template, ready to be handed out.
    static int SleepingCount(const Template& templ);

private:
    struct Member {
        Ref<GameObject> object;
        std::shared_ptr<const Template> templ;
        bool sleeping = false;
    };
    static Member* Find(const GameObject& instance);

    static inline Static<std::vector<Member>> members_{};
};

}  // namespace tarnvale::engine
