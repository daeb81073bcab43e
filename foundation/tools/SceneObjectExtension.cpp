/*
 * Switches whole object trees on or off and tells whether an object carries a given kind of
 * component. The switches pass a callback to the hierarchy walk, which sets each object
 * separately; the tests treat a null component pointer as absent.
 */
#include "foundation/tools/SceneObjectExtension.h"

#include "foundation/tools/TransformExtension.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Rigidbody.h"

namespace tarnvale {

void SceneObjectExtension::ActivateHierarchy(engine::GameObject& go) {
    TransformExtension::DoForAllHierarchy(go.GetTransform(),
                                          [](engine::Transform& t) { t.GetGameObject().SetActive(true); });
}

// ActivateHierarchy does not undo this exactly: it also turns on descendants that were already off
// before.
void SceneObjectExtension::DeactivateHierarchy(engine::GameObject& go) {
    TransformExtension::DoForAllHierarchy(go.GetTransform(),
                                          [](engine::Transform& t) { t.GetGameObject().SetActive(false); });
}

bool SceneObjectExtension::HasRigidbody(const engine::GameObject& go) {
    return go.GetComponent<engine::Rigidbody>() != nullptr;
}

bool SceneObjectExtension::HasCollider(const engine::GameObject& go) {
    return go.GetComponent<engine::Collider>() != nullptr;
}

bool SceneObjectExtension::HasAnimation(const engine::GameObject& go) {
    return go.GetComponent<engine::ClipPlayer>() != nullptr;
}

bool SceneObjectExtension::HasAnimator(const engine::GameObject& go) {
    return go.GetComponent<engine::AnimationController>() != nullptr;
}

}  // namespace tarnvale
