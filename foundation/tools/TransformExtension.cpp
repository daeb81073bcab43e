#include "foundation/tools/TransformExtension.h"

#include <vector>

namespace tarnvale {

void TransformExtension::SetPositionX(engine::Transform& t, float x) {
    engine::Vector3 p = t.Position();
    p.x = x;
    t.SetPosition(p);
}

void TransformExtension::SetPositionY(engine::Transform& t, float y) {
    engine::Vector3 p = t.Position();
    p.y = y;
    t.SetPosition(p);
}

void TransformExtension::SetPositionZ(engine::Transform& t, float z) {
    engine::Vector3 p = t.Position();
    p.z = z;
    t.SetPosition(p);
}

void TransformExtension::SetPositionXY(engine::Transform& t, float x, float y) {
    engine::Vector3 p = t.Position();
    p.x = x;
    p.y = y;
    t.SetPosition(p);
}

void TransformExtension::SetLocalPositionX(engine::Transform& t, float x) {
    engine::Vector3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionY(engine::Transform& t, float y) {
    engine::Vector3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionZ(engine::Transform& t, float z) {
    engine::Vector3 p = t.LocalPosition();
    p.z = z;
    t.SetLocalPosition(p);
}

void TransformExtension::SetLocalPositionXY(engine::Transform& t, float x, float y) {
    engine::Vector3 p = t.LocalPosition();
    p.x = x;
    p.y = y;
    t.SetLocalPosition(p);
}

void TransformExtension::DoForAllHierarchy(engine::Transform& root,
                                           const std::function<void(engine::Transform&)>& action) {
    if (!action) return;
    action(root);
    DoForOnlyChilds(root, action);
}

void TransformExtension::DoForOnlyChilds(engine::Transform& root,
                                         const std::function<void(engine::Transform&)>& action) {
    if (!action) return;
    // A copy: the action may re-parent children while we walk.
    const std::vector<engine::Transform*> children = root.Children();
    for (engine::Transform* child : children) DoForAllHierarchy(*child, action);
}

void TransformExtension::ResetLocal(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

}  // namespace tarnvale
