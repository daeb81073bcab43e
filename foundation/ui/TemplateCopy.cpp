/*
 * Instantiates a template at a world position and hangs the copy under a parent.
 */
#include "foundation/ui/TemplateCopy.h"

namespace tarnvale {

engine::GameObject& TemplateCopy::Under(const engine::Template& templ, engine::Transform& parent,
                                        const engine::Vector3& worldPosition) {
    engine::GameObject& copy = engine::Instantiate(templ, worldPosition);
    engine::Transform& t = copy.GetTransform();
    t.SetParent(&parent);
    // Comes after SetParent, so the local scale ends at 1.
    t.SetLocalScale({1, 1, 1});
    return copy;
}

}  // namespace tarnvale
