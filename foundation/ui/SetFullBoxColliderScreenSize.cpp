/*
 * Gives the first box among its object's colliders the screen's pixel width and height. With no
 * box it logs an error and changes nothing. The screen is read only when OnStart runs, so this
 * code does not follow a later change of resolution.
 */
#include "foundation/ui/SetFullBoxColliderScreenSize.h"

#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SetFullBoxColliderScreenSize);

void SetFullBoxColliderScreenSize::OnStart() {
    // One collider type holds every shape: only a box is stretched.
    engine::Collider* box = nullptr;
    for (engine::Collider* collider : GetGameObject().GetComponents<engine::Collider>()) {
        if (collider->Shape() == engine::ColliderShape::Box) {
            box = collider;
            // Further boxes on the same object keep their own size.
            break;
        }
    }
    if (!box) {
        Console::Error("SetFullBoxColliderScreenSize", "Start()", "no box collider on the object",
                       GetGameObject().Name());
        return;
    }
    box->SetSize({static_cast<float>(engine::Application::ScreenWidth()),
                  static_cast<float>(engine::Application::ScreenHeight()), 0.0f});
}

}  // namespace tarnvale
