/*
 * Changes single axes of a transform's position, walks transform trees and resets local values.
 * The position setters all go through one read, edit, write-back helper, which a flag switches
 * between world and local space. The two walkers call each other to descend the tree. Nothing is
 * stored between calls.
 */
#include "foundation/tools/TransformExtension.h"

#include <vector>

namespace tarnvale {

namespace {

// Reads the world or local position, lets `edit` change some axes, writes it back.
template <class Edit>
void EditPosition(engine::Transform& t, bool local, Edit edit) {
    // `p` is a copy, so an edit takes effect only through the setter below, and it must go back to
    // the space it was read from. Setting x to 5 on (1, 2, 3) writes (5, 2, 3).
    engine::Vector3 p = local ? t.LocalPosition() : t.Position();
    edit(p);
    if (local) {
        t.SetLocalPosition(p);
    } else {
        t.SetPosition(p);
    }
}

}  // namespace

void TransformExtension::SetPositionX(engine::Transform& t, float x) {
    EditPosition(t, false, [x](engine::Vector3& p) { p.x = x; });
}
void TransformExtension::SetPositionY(engine::Transform& t, float y) {
    EditPosition(t, false, [y](engine::Vector3& p) { p.y = y; });
}
void TransformExtension::SetPositionZ(engine::Transform& t, float z) {
    EditPosition(t, false, [z](engine::Vector3& p) { p.z = z; });
}
void TransformExtension::SetPositionXY(engine::Transform& t, float x, float y) {
    EditPosition(t, false, [x, y](engine::Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
void TransformExtension::SetLocalPositionX(engine::Transform& t, float x) {
    EditPosition(t, true, [x](engine::Vector3& p) { p.x = x; });
}
void TransformExtension::SetLocalPositionY(engine::Transform& t, float y) {
    EditPosition(t, true, [y](engine::Vector3& p) { p.y = y; });
}
void TransformExtension::SetLocalPositionZ(engine::Transform& t, float z) {
    EditPosition(t, true, [z](engine::Vector3& p) { p.z = z; });
}
void TransformExtension::SetLocalPositionXY(engine::Transform& t, float x, float y) {
    EditPosition(t, true, [x, y](engine::Vector3& p) {
        p.x = x;
        p.y = y;
    });
}

void TransformExtension::DoForAllHierarchy(engine::Transform& root,
                                           const std::function<void(engine::Transform&)>& action) {
    // Calling an empty std::function would throw, so both public entry points test for it.
    if (!action) return;
    // Runs before the children are read, so children that the action adds to or removes from
    // `root` count in the walk.
    action(root);
    DoForOnlyChilds(root, action);
}

void TransformExtension::DoForOnlyChilds(engine::Transform& root,
                                         const std::function<void(engine::Transform&)>& action) {
    if (!action) return;
    // A copy: the action may re-parent children while we walk.
    const std::vector<engine::Transform*> children = root.Children();
    // The copied list holds plain pointers: the action must not destroy a sibling still waiting
    // its turn. Recursion goes as deep as the tree.
    for (engine::Transform* child : children) DoForAllHierarchy(*child, action);
}

void TransformExtension::ResetLocal(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    // The real part comes first in this constructor.
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

}  // namespace tarnvale
