/*
 * Reuses template instances by keeping those it made in one list, each with a sleeping flag. Spawn
 * drops entries whose object is gone, then wakes a sleeper of the same template or builds and
 * records a new copy. Despawn takes back only what the list shows as handed out. The flag is
 * changed before game code can run in either direction, so nested calls see the new state.
 */
#include "platform/engine/ObjectPool.h"

#include <algorithm>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/RuntimeAccess.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

ObjectPool::Member* ObjectPool::Find(const GameObject& instance) {
    for (Member& member : members_.Get()) {
        // Matches by address. The returned pointer leads into the vector, so it must not be used
        // after anything that may add or erase members.
        if (member.object.Get() == &instance) return &member;
    }
    return nullptr;
}

GameObject* ObjectPool::Spawn(const std::shared_ptr<const Template>& templ, const Vector3& position,
                              const Quaternion& rotation) {
    if (!templ) {
        Log::Error("ObjectPool: Spawn without a template");
        return nullptr;
    }
    auto& members = members_.Get();
    // Copies destroyed by their users are no longer the pool's.
    std::erase_if(members, [](const Member& m) { return !m.object; });
    for (Member& member : members) {
        // Templates are compared by pointer: two separately loaded templates with equal content do
        // not share sleepers.
        if (!member.sleeping || member.templ != templ) continue;
        GameObject& object = *member.object;
        // Cleared before SetActive, so a Spawn made from the creation handling cannot pick this
        // copy again. The position and rotation are also set first, so that handling sees the
        // final placement.
        member.sleeping = false;
        object.GetTransform().SetParent(nullptr, false);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
        object.SetActive(true);  // creation handling runs here, start before its next update
        // Returns the object itself, not through member, since a nested Spawn may have grown the
        // list and moved its entries.
        return &object;
    }
    GameObject& made = Instantiate(*templ, position, rotation);
    members.push_back(Member{Ref<GameObject>(made), templ, false});
    return &made;
}

bool ObjectPool::Despawn(GameObject* instance) {
    if (instance == nullptr) {
        Log::Error("ObjectPool: Despawn of nothing");
        return false;
    }
    Member* member = Find(*instance);
    if (member == nullptr) {
        Log::Error("ObjectPool: Despawn of '" + AsciiText::Printable(instance->Name()) +
                   "', which the pool never handed out; left alone");
        return false;
    }
    if (member->sleeping) {
        Log::Error("ObjectPool: Despawn of '" + AsciiText::Printable(instance->Name()) +
                   "', which was already given back; left alone");
        return false;
    }
    // Taking it back would list as ready for use an object that is about to go away.
    if (instance->IsMarkedForDestroy()) {
        Log::Error("ObjectPool: Despawn of '" + AsciiText::Printable(instance->Name()) +
                   "', which is being destroyed; left alone");
        return false;
    }
    // Set before Recycle runs the destroy handling, so a second Despawn from there is refused
    // instead of recursing. member is not touched after this line, as that handling may change the
    // list.
    member->sleeping = true;
    // Asleep at the top of the scene, so whatever it hung under does not take it along.
    instance->GetTransform().SetParent(nullptr, true);
    detail::RuntimeAccess::Recycle(*instance);
    return true;
}

bool ObjectPool::IsSpawned(const GameObject& instance) {
    const Member* member = Find(instance);
    return member != nullptr && !member->sleeping;
}

int ObjectPool::SleepingCount(const Template& templ) {
    return static_cast<int>(std::count_if(members_.Get().begin(), members_.Get().end(), [&templ](const Member& m) {
        // Sleepers destroyed elsewhere stay listed until the next Spawn clears them out, so they
        // are filtered here.
        return m.sleeping && m.object && m.templ.get() == &templ;
    }));
}

}  // namespace tarnvale::engine
