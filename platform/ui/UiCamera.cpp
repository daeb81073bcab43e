/*
 * Turns touches and the mouse into pointer events on the objects of widgets. Once a frame the
 * input system hit-tests the pointers, notes whether visible UI took them, then presses, moves,
 * releases or hovers. A press records the object hit; later drags and the release go to that
 * object, wherever the pointer is by then. Press, Move and Release lead into the same steps
 * without real input. The UI root converts between screen pixels, UI units and world; without one
 * no widget can be hit.
 */
#include "platform/ui/UiCamera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Static.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

TARNVALE_UI_SETTINGS(UiCamera::Settings, dragThreshold, eventMask, readsInput)
TARNVALE_REGISTER_COMPONENT(UiCamera);

namespace {
engine::Static<engine::Ref<UiCamera>> current;

// Calls `deliver` on every live pointer handler of the object.
template <class F>
void Deliver(engine::GameObject* object, F&& deliver) {
    if (!object) return;
    for (PointerHandler* handler : object->GetComponents<PointerHandler>()) {
        // The cast reaches the component side of the handler for its enabled state, which is
        // checked just before each call, so a handler switched off by an earlier one is skipped.
        const auto* component = dynamic_cast<const engine::Component*>(handler);
        if (component && !component->IsActiveAndEnabled()) continue;
        deliver(*handler);
    }
}
}  // namespace

void UiCamera::Configure(const Settings& settings) {
    if (settings.dragThreshold >= 0) dragThreshold_ = settings.dragThreshold;
    eventMask_ = settings.eventMask;
    readsInput_ = settings.readsInput;
}

UiCamera* UiCamera::Current() { return current->Get(); }

bool UiCamera::IsHeldDown(const engine::GameObject& object) {
    const UiCamera* camera = Current();
    if (!camera) return false;
    return std::any_of(camera->pointers_.begin(), camera->pointers_.end(),
                       [&object](const Pointer& p) { return p.pressed.Get() == &object; });
}

void UiCamera::OnEnable() {
    // The camera enabled last becomes the current one.
    current = engine::Ref<UiCamera>(this);
    if (!readsInput_) return;
    // The system captures a reference rather than this, so it does nothing once the camera is
    // gone.
    engine::Ref<UiCamera> self(this);
    Drop(inputSystem_);  // one input system, however often it is switched on
    inputSystem_ = Keep(engine::Runtime::Current().AddSystem(
        engine::FrameSlot::Input,
        [self] {
            if (UiCamera* camera = self.Get()) camera->ReadInput();
        },
        kInputOrder));
}

void UiCamera::OnDisable() {
    Drop(inputSystem_);
    // Held presses are forgotten here, with no release, drag end or click delivered.
    pointers_.clear();
    frameHits_.clear();
}

UiRoot* UiCamera::Root() const { return UiRoot::Find(GetGameObject()); }

float UiCamera::UnitsPerPixel() const {
    const UiRoot* root = Root();
    return root ? root->PixelSizeAdjustment() : 1.f;
}

engine::Vector3 UiCamera::ScreenToWorld(const engine::Vector2& screen) const {
    const UiRoot* root = Root();
    if (!root) return {screen.x, screen.y, 0};
    const engine::Vector2 units = root->ScreenToUi(screen);
    return root->GetTransform().TransformPoint({units.x, units.y, 0});
}

engine::Vector2 UiCamera::WorldToScreen(const engine::Vector3& world) const {
    const UiRoot* root = Root();
    if (!root) return {world.x, world.y};
    const engine::Vector3 units = root->GetTransform().InverseTransformPoint(world);
    return root->UiToScreen({units.x, units.y});
}

UiCamera::Ray UiCamera::RayThrough(const engine::Vector2& screen) const {
    const UiRoot* root = Root();
    const engine::Vector3 forward = root ? root->GetTransform().Forward() : engine::Vector3(0, 0, 1);
    // The ray starts 1000 units back from the screen point, against the root's forward, so it
    // passes through the UI's plane on its way.
    return Ray{ScreenToWorld(screen) - forward * 1000.f, forward};
}

Widget* UiCamera::WidgetAt(const engine::Vector2& screen) const {
    ++hitTests_;
    const UiRoot* root = Root();
    if (!root) return nullptr;
    const engine::Vector3 point = ScreenToWorld(screen);
    Widget* best = nullptr;
    int bestPanelDepth = 0;
    // Picks the topmost widget at the point: the highest panel depth wins, then the highest widget
    // depth, and of equals the one met last. A widget without a panel counts as panel depth 0.
    for (Widget* widget : root->GetGameObject().GetComponentsInChildren<Widget>()) {
        if (!widget->HasCollider() || !widget->IsActiveAndEnabled()) continue;
        // The mask holds one bit per layer: a widget on layer 3 needs the bit of value 8.
        if ((eventMask_ & (1 << widget->GetGameObject().Layer())) == 0) continue;
        if (!widget->HitTest(point)) continue;
        const Panel* panel = widget->OwnerPanel();
        if (panel && panel->Clips()) {
            // The clip rectangle is in the panel's own space, so the point is brought there; the
            // part of a widget outside it cannot be hit.
            const engine::Vector3 local = panel->GetTransform().InverseTransformPoint(point);
            if (!panel->ClipRect().Contains({local.x, local.y})) continue;
        }
        const int panelDepth = panel ? panel->Depth() : 0;
        if (!best || panelDepth > bestPanelDepth ||
            (panelDepth == bestPanelDepth && widget->Depth() >= best->Depth())) {
            best = widget;
            bestPanelDepth = panelDepth;
        }
    }
    return best;
}

UiCamera::Pointer* UiCamera::Find(int finger) {
    const auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [finger](const Pointer& p) { return p.finger == finger; });
    return it == pointers_.end() ? nullptr : &*it;
}

const UiCamera::Pointer* UiCamera::Find(int finger) const {
    const auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [finger](const Pointer& p) { return p.finger == finger; });
    return it == pointers_.end() ? nullptr : &*it;
}

engine::GameObject* UiCamera::PressedObject(int finger) const {
    const Pointer* p = Find(finger);
    return p ? p->pressed.Get() : nullptr;
}

bool UiCamera::IsDragging(int finger) const {
    const Pointer* p = Find(finger);
    return p && p->dragging;
}

void UiCamera::Press(int finger, const engine::Vector2& screen) { PressOn(finger, screen, WidgetAt(screen)); }

void UiCamera::PressOn(int finger, const engine::Vector2& screen, Widget* hit) {
    if (Find(finger)) ReleaseOn(finger, screen, hit);  // a lost release: end the old press first
    engine::GameObject* object = hit ? &hit->GetGameObject() : nullptr;
    // Recorded before any event goes out, so handlers find the pointer already held, and recorded
    // even with nothing hit, so later moves and the release find it.
    pointers_.push_back(Pointer{finger, engine::Ref<engine::GameObject>(object), screen, screen, false});
    if (engine::GameObject* old = selected_.Get(); old != object) {
        // The new selection is stored first; then the old object hears of its loss before the new
        // one of its gain, and the press comes after both. Pressing empty space clears the
        // selection.
        selected_ = object;
        Deliver(old, [](PointerHandler& h) { h.OnPointerSelect(false); });
        Deliver(object, [](PointerHandler& h) { h.OnPointerSelect(true); });
    }
    Deliver(object, [](PointerHandler& h) { h.OnPointerPress(true); });
}

void UiCamera::Move(int finger, const engine::Vector2& screen) {
    Pointer* p = Find(finger);
    if (!p) {
        if (finger == kMouse) Hover(WidgetAt(screen));
        return;
    }
    const engine::Vector2 deltaPixels = screen - p->last;
    p->last = screen;
    engine::GameObject* object = p->pressed.Get();
    if (!p->dragging) {
        // With a threshold of 10 pixels, a move from (0, 0) to (6, 8) is exactly 10 long and
        // starts no drag; one to (9, 12) is 15 long and does. At 0.5 units per pixel that first
        // drag carries (4.5, 6).
        if (glm::length(screen - p->start) <= dragThreshold_) return;
        p->dragging = true;
        Deliver(object, [](PointerHandler& h) { h.OnPointerDragStart(); });
        // The drag carries the whole way moved since the press.
        const engine::Vector2 total = (screen - p->start) * UnitsPerPixel();
        Deliver(p->pressed.Get(), [total](PointerHandler& h) { h.OnPointerDrag(total); });
        return;
    }
    const engine::Vector2 delta = deltaPixels * UnitsPerPixel();
    // Held pointers are moved each frame input is read, so one standing still must send no empty
    // drags.
    if (delta.x == 0 && delta.y == 0) return;
    Deliver(object, [delta](PointerHandler& h) { h.OnPointerDrag(delta); });
}

void UiCamera::Release(int finger, const engine::Vector2& screen) {
    if (!Find(finger)) return;
    ReleaseOn(finger, screen, WidgetAt(screen));
}

void UiCamera::ReleaseOn(int finger, const engine::Vector2& screen, Widget* hit) {
    Pointer* p = Find(finger);
    if (!p) return;
    // The last stretch counts as movement, so a quick swipe can still become a drag, which rules
    // out the click.
    if (screen != p->last) Move(finger, screen);
    // Handlers run by the move may have changed the pointer list, so the pointer is looked up
    // again.
    p = Find(finger);
    if (!p) return;
    // Copied and removed before delivery, so handlers see the pointer as no longer held.
    const Pointer ended = *p;
    std::erase_if(pointers_, [finger](const Pointer& q) { return q.finger == finger; });
    engine::GameObject* object = ended.pressed.Get();
    if (ended.dragging) Deliver(object, [](PointerHandler& h) { h.OnPointerDragEnd(); });
    Deliver(object, [](PointerHandler& h) { h.OnPointerPress(false); });
    // A click needs a press that never became a drag and a release over the same object; objects
    // are compared, not widgets, so another widget of that object will do.
    if (!ended.dragging && object) {
        if (hit && &hit->GetGameObject() == object) Deliver(object, [](PointerHandler& h) { h.OnPointerClick(); });
    }
}

void UiCamera::Hover(Widget* hit) { SetHovered(hit ? &hit->GetGameObject() : nullptr); }

void UiCamera::SetHovered(engine::GameObject* object) {
    engine::GameObject* old = hovered_.Get();
    if (old == object) return;
    hovered_ = object;
    Deliver(old, [](PointerHandler& h) { h.OnPointerHover(false); });
    Deliver(object, [](PointerHandler& h) { h.OnPointerHover(true); });
}

engine::GameObject* UiCamera::WidgetTookTouch(int finger) const {
    // The hits belong to one frame; if input was not read in this one, the answer is that no
    // widget took the touch.
    if (frameHitsFrame_ != engine::Time::FrameCount()) return nullptr;
    const auto it =
        std::find_if(frameHits_.begin(), frameHits_.end(), [finger](const TouchHit& h) { return h.finger == finger; });
    return it == frameHits_.end() ? nullptr : it->shownWidget.Get();
}

Widget* UiCamera::HitForTouch(int finger, const engine::Vector2& screen) {
    Widget* hit = WidgetAt(screen);
    engine::GameObject* object = hit ? &hit->GetGameObject() : nullptr;
    // The touch counts as the UI's when any widget of the object hit shows:
    // an invisible hit area over the world leaves the touch to the game.
    bool shown = false;
    if (object) {
        const auto widgets = object->GetComponents<Widget>();
        shown = std::any_of(widgets.begin(), widgets.end(), [](const Widget* w) { return w && w->IsVisible(); });
    }
    std::erase_if(frameHits_, [finger](const TouchHit& h) { return h.finger == finger; });
    frameHits_.push_back(TouchHit{finger, engine::Ref<engine::GameObject>(shown ? object : nullptr)});
    // The hit is returned even when nothing of it shows, so the object still gets its pointer
    // events; only the record above leaves it out.
    return hit;
}

void UiCamera::ReadInput() {
    frameHits_.clear();
    frameHitsFrame_ = engine::Time::FrameCount();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        Widget* hit = HitForTouch(touch.fingerId, touch.position);
        switch (touch.phase) {
            case engine::TouchPhase::Began: PressOn(touch.fingerId, touch.position, hit); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // A held finger drags what it pressed; one not pressed here hovers nothing.
                if (Find(touch.fingerId)) Move(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: ReleaseOn(touch.fingerId, touch.position, hit); break;
        }
    }
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const bool pressed = engine::Input::MouseButtonPressed(0);
    const bool released = engine::Input::MouseButtonReleased(0);
    // An idle mouse with no press held skips the hit test. A held one is tested each frame even
    // when still, so WidgetTookTouch keeps answering for it.
    if (pressed || released || mouse != lastMouse_ || Find(kMouse)) {
        Widget* hit = HitForTouch(kMouse, mouse);
        if (pressed) {
            PressOn(kMouse, mouse, hit);
        } else if (released) {
            ReleaseOn(kMouse, mouse, hit);
        } else if (Find(kMouse)) {
            Move(kMouse, mouse);
        } else {
            Hover(hit);  // a mouse moved with no button down
        }
    }
    lastMouse_ = mouse;
}

}  // namespace tarnvale::ui
