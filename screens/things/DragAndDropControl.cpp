/*
 * Runs one shared drag through static calls that reach the scene's control. Starting a drag
 * records the sender, shows its icon and enables the component, whose update then moves the icon
 * with the pointer. Ending it disables the component again and, on request, also forgets the
 * sender; until the sender is forgotten or destroyed, no other drag can start. The drop search is
 * separate: it casts a ray from the pointer and reads nothing of the drag's state.
 */
#include "screens/things/DragAndDropControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"
#include "platform/ui/UiCamera.h"
#include "presentation/TouchManager.h"
#include "screens/things/DragAndDropFilter.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragAndDropControl::Settings, dradIcon)
TARNVALE_REGISTER_COMPONENT(DragAndDropControl);

int DragAndDropControl::DropMask() { return engine::LayerMask::GetMask({"UI"}); }

void DragAndDropControl::OnCreate() {
    instance_ = engine::Ref<DragAndDropControl>(this);
    // Puts the control at rest: no sender, icon transparent, updates off until a drag starts.
    ReleaseDrag();
}

void DragAndDropControl::OnStart() { ComputeHalfScreen(); }

void DragAndDropControl::OnDestroy() {
    // Clears the shared reference just when it still points here, so a control that registered
    // itself later stays in place.
    if (instance_.Get().Get() == this) instance_ = engine::Ref<DragAndDropControl>();
}

void DragAndDropControl::ComputeHalfScreen() {
    // Pixels times the coefficient give UI units. With a coefficient of 0.5, a 2048 by 1536 screen
    // has a half size of 512 by 384.
    const float scale = UIManager::ScreenCoef();
    halfScreen_ = engine::Vector2(static_cast<float>(engine::Application::ScreenWidth()),
                                  static_cast<float>(engine::Application::ScreenHeight())) *
                  scale * 0.5f;
    halfScreenKnown_ = true;
}

void DragAndDropControl::OnUpdate() {
    if (currentSender_) FollowPointer();
}

void DragAndDropControl::FollowPointer() {
    ui::Sprite* icon = settings_.dradIcon.Get();
    if (icon == nullptr) return;
    // Covers a drag that starts before OnStart has measured the screen.
    if (!halfScreenKnown_) ComputeHalfScreen();
    // Moves the origin from the screen's corner to its middle. With the numbers above, a pointer
    // at (1024, 768) scales to (512, 384) and lands on (0, 0).
    const engine::Vector2 at = TouchManager::WorkingItem().position * UIManager::ScreenCoef() - halfScreen_;
    icon->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
}

void DragAndDropControl::StartDrag(engine::Component& sender, std::string_view iconName) {
    currentSender_ = engine::Ref<engine::Component>(&sender);
    if (ui::Sprite* icon = settings_.dradIcon.Get()) {
        icon->SetSpriteName(iconName);
        // The icon is placed before it becomes visible, otherwise it could show for a moment where
        // the last drag left it.
        FollowPointer();
        icon->SetAlpha(1.0f);
    }
    SetEnabled(true);
}

void DragAndDropControl::StopDrag(bool needHide) {
    // Without hiding, the sender stays recorded and the icon stays visible where it stopped. New
    // drags are then refused until ReleaseDrag runs, which lets a sender finish its drop before
    // giving up the drag.
    if (needHide) ReleaseDrag();
    SetEnabled(false);
}

void DragAndDropControl::ReleaseDrag() {
    currentSender_.Reset();
    if (ui::Sprite* icon = settings_.dradIcon.Get()) icon->SetAlpha(0.0f);
    SetEnabled(false);
}

void DragAndDropControl::BeginDrag(engine::Component& sender, std::string_view iconName) {
    DragAndDropControl* control = Instance();
    if (control == nullptr) {
        Console::Error("DragAndDropControl", "BeginDrag()", "the scene has no drag control; no drag for",
                       sender.GetGameObject().Name());
        return;
    }
    // A sender destroyed mid-drag leaves its Ref empty: that drag is over.
    if (control->currentSender_) return;
    control->StartDrag(sender, iconName);
}

void DragAndDropControl::EndDrag(const engine::Component& sender, bool needHide) {
    DragAndDropControl* control = Instance();
    // An empty sender reference yields a null pointer, which equals no sender's address, so a late
    // or repeated call after the release does nothing.
    if (control == nullptr || control->currentSender_.Get() != &sender) return;
    control->StopDrag(needHide);
}

void DragAndDropControl::Relese() {
    if (DragAndDropControl* control = Instance()) control->ReleaseDrag();
}

bool DragAndDropControl::IsDragging() { return CurrentSender() != nullptr; }

// Null covers three cases alike: no control in the scene, no drag under way, and a sender that was
// destroyed during its drag.
engine::Component* DragAndDropControl::CurrentSender() {
    const DragAndDropControl* control = Instance();
    return control != nullptr ? control->currentSender_.Get() : nullptr;
}

std::vector<DragAndDropPlace*> DragAndDropControl::GetBottomObjects(int filterMask, float distance) {
    std::vector<DragAndDropPlace*> places;
    const ui::UiCamera* camera = ui::UiCamera::Current();
    if (camera == nullptr) {
        Console::Error("DragAndDropControl", "GetBottomObjects()", "no UI camera to cast the drop ray from");
        return places;
    }
    const ui::UiCamera::Ray ray = camera->RayThrough(TouchManager::WorkingItem().position);
    // Nearest first: the place drawn on top is the one the drop lands on.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray.origin, ray.direction, distance, filterMask)) {
        if (hit.collider == nullptr) continue;
        engine::GameObject& object = hit.collider->GetGameObject();
        // The place is tested before the filter, so an object carrying both counts as a place and
        // does not end the search. For hits on a place, then a filter, then another place, the
        // result holds just the first; a plain object between them is passed over.
        if (auto* place = object.GetComponent<DragAndDropPlace>()) {
            places.push_back(place);
        } else if (object.GetComponent<DragAndDropFilter>() != nullptr) {
            break;
        }
    }
    return places;
}

DragAndDropPlace* DragAndDropControl::GetBottomObject(int filterMask, float distance) {
    const std::vector<DragAndDropPlace*> places = GetBottomObjects(filterMask, distance);
    return places.empty() ? nullptr : places.front();
}

}  // namespace tarnvale
