/*
 * Turns the platform's touches or the mouse into two touch slots and raises events about them. A
 * system in the input slot calls ProcessTouches, which works on one scratch record, touchItem_,
 * and copies it into touchCache_. The query functions read that cache through GetTouchItem, and
 * only for slots marked in slotThisFrame_. Listeners run in the middle of this pass, so what they
 * can query depends on whether the slot was published before their event.
 */
#include "presentation/TouchManager.h"

#include <cmath>

#include "foundation/tools/FrameOrder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ScreenText.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TouchManager);

namespace {

TouchPhaseEnum ToPhase(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return TouchPhaseEnum::BEGAN;
        case engine::TouchPhase::Moved: return TouchPhaseEnum::MOVED;
        case engine::TouchPhase::Stationary: return TouchPhaseEnum::STATIONARY;
        case engine::TouchPhase::Ended: return TouchPhaseEnum::ENDED;
        case engine::TouchPhase::Canceled: return TouchPhaseEnum::CANCELED;
    }
    // Reached only by a value outside the enum. Canceled is the mild choice, since that phase
    // raises no event.
    return TouchPhaseEnum::CANCELED;
}

}  // namespace

void TouchManager::OnCreate() {
    // Every reader of the records (the router, the camera, the joystick) runs after this.
    engine::Ref<TouchManager> self(this);
    Keep(engine::Runtime::Current().AddSystem(
        engine::FrameSlot::Input,
        [self] {
            if (const TouchManager* tracker = self.Get(); tracker && tracker->IsActiveAndEnabled()) ProcessTouches();
        },
        FrameOrder::kTouchTracking));
}

void TouchManager::OnDestroy() {
    // The events are static, so they outlive this component. Clearing them drops every listener,
    // whoever added it.
    TouchBeganEvent.Clear();
    TouchMoveEvent.Clear();
    TouchEndedEvent.Clear();
    MoveRightEvent.Clear();
    MoveLeftEvent.Clear();
    MoveUpEvent.Clear();
    MoveDownEvent.Clear();
    TapEvent.Clear();
    ObjectTapEvent.Clear();
    SwipeEvent.Clear();
    SwipeUpEvent.Clear();
    SwipeDownEvent.Clear();
    SwipeLeftEvent.Clear();
    SwipeRightEvent.Clear();
}

int TouchManager::ProcessTouches() {
    // likeIPhone_ sends any other platform down the touch path as well.
    if (engine::Application::IsIPhone() || engine::Application::IsAndroid() || likeIPhone_.Get()) {
        ProcessRealTouches();
    } else {
        ProcessMouseEvents();
    }
    return count_.Get();
}

TouchItem TouchManager::GetTouchItem(int id) {
    // The upper bound is tested before at(), which throws on an index past the array.
    if (!IsTouchValid(id) || id >= MAX_TOUCHES || !slotThisFrame_->at(static_cast<std::size_t>(id))) {
        return TouchItem::zero();
    }
    return touchCache_->at(static_cast<std::size_t>(id));
}

std::optional<int> TouchManager::SlotFinger(int id) {
    // A started touch has valid set, so it can never equal the zero record; the queries below use
    // the same test for "no touch". The finger id is kept apart from the slot because they can
    // differ: finger 2 is tracked in slot 0.
    if (GetTouchItem(id).Equals(TouchItem::zero())) return std::nullopt;
    return slotFinger_->at(static_cast<std::size_t>(id));
}

bool TouchManager::GetTouchPos(int id, engine::Vector2& position) {
    const bool ok = !GetTouchItem(id).Equals(TouchItem::zero());
    // Written on failure too, so the caller's variable never keeps an old value. Since (0, 0) can
    // also be a real position, only the result tells the two apart.
    position = ok ? GetTouchItem(id).position : engine::Vector2(0, 0);
    return ok;
}

bool TouchManager::GetTouchStartPos(int id, engine::Vector2& position) {
    const bool ok = !GetTouchItem(id).Equals(TouchItem::zero());
    position = ok ? GetTouchItem(id).startPosition : engine::Vector2(0, 0);
    return ok;
}

bool TouchManager::GetTouchDeltaPos(int id, engine::Vector2& delta) {
    const bool ok = !GetTouchItem(id).Equals(TouchItem::zero());
    delta = ok ? GetTouchItem(id).deltaPosition : engine::Vector2(0, 0);
    return ok;
}

bool TouchManager::GetTouchPhase(int id, TouchPhaseEnum& phase) {
    const bool ok = !GetTouchItem(id).Equals(TouchItem::zero());
    // CANCELED also stands for "no touch" here, so check the result before reading the phase as a
    // real cancel.
    phase = ok ? GetTouchItem(id).phase : TouchPhaseEnum::CANCELED;
    return ok;
}

std::optional<engine::Ray> TouchManager::RayThrough(const engine::Vector2& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera there is no ray, and the callers treat that as nothing touched.
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0));
}

bool TouchManager::TouchedObject(int id, engine::GameObject*& object, float distance, engine::Vector2& screenPosition,
                                 engine::Vector3& worldPosition) {
    // The outputs are reset first, so each early return below leaves null and zeros behind.
    object = nullptr;
    screenPosition = {0, 0};
    worldPosition = {0, 0, 0};
    const TouchItem item = GetTouchItem(id);
    if (item.Equals(TouchItem::zero())) return false;
    const auto ray = RayThrough(item.position);
    if (!ray) return false;
    const auto hit = engine::Physics::Raycast(*ray, distance);
    if (!hit || !hit->collider) return false;
    object = &hit->collider->GetGameObject();
    screenPosition = item.position;
    worldPosition = hit->point;
    return true;
}

bool TouchManager::TouchedShape(int id, const engine::Collider& shape, float distance) {
    engine::Vector2 screen;
    engine::Vector3 world;
    return TouchedShape(id, shape, distance, screen, world);
}

bool TouchManager::TouchedShape(int id, const engine::Collider& shape, float distance,
                                engine::Vector2& screenPosition) {
    engine::Vector3 world;
    return TouchedShape(id, shape, distance, screenPosition, world);
}

bool TouchManager::TouchedShape(int id, const engine::Collider& shape, float distance, engine::Vector2& screenPosition,
                                engine::Vector3& worldPosition) {
    screenPosition = {0, 0};
    worldPosition = {0, 0, 0};
    const TouchItem item = GetTouchItem(id);
    if (item.Equals(TouchItem::zero())) return false;
    const auto ray = RayThrough(item.position);
    if (!ray) return false;
    // Only the first hit counts: a shape behind another one is not touched.
    const auto hit = engine::Physics::Raycast(*ray, distance);
    if (!hit || hit->collider != &shape) return false;
    screenPosition = item.position;
    worldPosition = hit->point;
    return true;
}

bool TouchManager::TouchedScreenText(int id, const engine::ScreenText& text) {
    engine::Vector2 position;
    return TouchedScreenText(id, text, position);
}

bool TouchManager::TouchedScreenText(int id, const engine::ScreenText& text, engine::Vector2& position) {
    position = {0, 0};
    const TouchItem item = GetTouchItem(id);
    if (item.Equals(TouchItem::zero()) || !text.HitTest(item.position)) return false;
    position = item.position;
    return true;
}

std::optional<std::string> TouchManager::TouchedScreenElement(int id) {
    const TouchItem item = GetTouchItem(id);
    const engine::Camera* camera = engine::Camera::Main();
    if (item.Equals(TouchItem::zero()) || !camera) return std::nullopt;
    const engine::ScreenText* text = engine::ScreenText::TopmostAt(*camera, item.position);
    if (!text) return std::nullopt;
    // This is the name of the object that carries the text, not the text shown.
    return text->GetGameObject().Name();
}

bool TouchManager::RotationAxisTorque(int id, float torqueScalar, engine::Vector3& axis, float& torque) {
    axis = {0, 0, 0};
    torque = 0;
    const TouchItem item = GetTouchItem(id);
    if (item.Equals(TouchItem::zero())) return false;
    const auto now = RayThrough(item.position);
    // Position minus delta is where the finger was before this move: (110, 50) with a delta of
    // (10, 0) gives (100, 50).
    const auto before = RayThrough(item.position - item.deltaPosition);
    if (!now || !before) return false;
    // The axis is perpendicular to both rays and is not normalised, so its length also scales what
    // RotateBody applies. A resting finger gives two equal rays, hence a zero axis and zero
    // torque, and the call still returns true.
    axis = glm::cross(now->direction, before->direction);
    // A delta of (3, 4) has length 5, so a scalar of 2 gives a torque of 10.
    torque = glm::length(item.deltaPosition) * torqueScalar;
    return true;
}

bool TouchManager::RotateBody(int id, float torqueScalar, engine::Rigidbody& body) {
    engine::Vector3 axis;
    float torque = 0;
    if (!RotationAxisTorque(id, torqueScalar, axis, torque)) return false;
    body.AddTorque(axis * torque);
    return true;
}

void TouchManager::ProcessRealTouches() {
    count_ = engine::Input::TouchCount();
    // Unmarks both slots, so a finger that is gone reads as no touch although its last record
    // stays in touchCache_.
    slotThisFrame_.Set({false, false});
    for (int i = 0; i < count_.Get(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A third finger shares a slot with one of the first two.
        const int slot = touch.fingerId == 0 || touch.fingerId == 1 ? touch.fingerId : touch.fingerId % 2;
        // The scratch record is loaded from the slot, changed in place and written back by
        // PublishSlot. The gesture functions work on this same record, so it must hold the current
        // touch before they run.
        TouchItem& item = touchItem_.Get();
        item = touchCache_->at(static_cast<std::size_t>(slot));
        item.deltaPosition = touch.deltaPosition;
        item.position = touch.position;
        // Sampled before the phase, so an ending touch's last move counts in its gesture.
        if (item.positions && std::sqrt(touch.deltaPosition.x * touch.deltaPosition.x +
                                        touch.deltaPosition.y * touch.deltaPosition.y) > sqrDelta_.Get()) {
            item.positions->push_back(touch.position);
        }
        // A slot never started begins, whatever the platform says.
        const TouchPhaseEnum phase = item.valid ? ToPhase(touch.phase) : TouchPhaseEnum::BEGAN;
        switch (phase) {
            case TouchPhaseEnum::BEGAN:
                item.phase = TouchPhaseEnum::BEGAN;
                item.startPosition = touch.position;
                item.deltaPosition = {0, 0};
                // A new list rather than a cleared one: copies of the previous touch share the old
                // list and keep their samples.
                item.positions = std::make_shared<std::vector<engine::Vector2>>();
                item.gesture = TouchGesture::Other;
                item.distanceX = item.distanceY = 0;
                // Nothing in this pass clears it again, so later touches in the slot follow the
                // phase the platform reports.
                item.valid = true;
                PublishSlot(slot, touch.fingerId);
                Raise(TouchBeganEvent, item);
                break;
            case TouchPhaseEnum::MOVED: {
                item.phase = TouchPhaseEnum::MOVED;
                const engine::Vector2 d = touch.deltaPosition;
                // Adds up the path, not the displacement: moving 5 right and 5 back gives 10.
                // Moves too small to report, or made while events are blocked, still count towards
                // the tap limit.
                item.distanceX += std::fabs(d.x);
                item.distanceY += std::fabs(d.y);
                if (d.x * d.x + d.y * d.y > kMoveEventSqr && !blockEvents_.Get()) {
                    PublishSlot(slot, touch.fingerId);
                    TouchMoveEvent.Raise(item);
                    // The larger axis picks the direction, and a tie goes to the vertical one: (3,
                    // -5) raises MoveDownEvent, (4, 4) raises MoveUpEvent.
                    if (std::fabs(d.x) > std::fabs(d.y)) {
                        (d.x > 0 ? MoveRightEvent : MoveLeftEvent).Raise(touch, item);
                    } else {
                        (d.y > 0 ? MoveUpEvent : MoveDownEvent).Raise(touch, item);
                    }
                }
                break;
            }
            case TouchPhaseEnum::STATIONARY: item.phase = TouchPhaseEnum::STATIONARY; break;
            case TouchPhaseEnum::ENDED:
                item.phase = TouchPhaseEnum::ENDED;
                // Runs before the ended event, so that event's record already carries the
                // recognised gesture.
                TouchGistureProceed(touch);
                Raise(TouchEndedEvent, touchItem_.Get());
                break;
            case TouchPhaseEnum::CANCELED: item.phase = TouchPhaseEnum::CANCELED; break;
        }
        // Needed after the switch as well: several branches publish nothing themselves, and this
        // stores the final phase and gesture for the readers that run later.
        PublishSlot(slot, touch.fingerId);
    }
}

void TouchManager::PublishSlot(int slot, int fingerId) {
    // Before a began or moved event as well: its listeners read the touch
    // they are told of through GetTouchItem (the map's drag and pinch do).
    touchCache_->at(static_cast<std::size_t>(slot)) = touchItem_.Get();
    slotThisFrame_->at(static_cast<std::size_t>(slot)) = true;
    slotFinger_->at(static_cast<std::size_t>(slot)) = fingerId;
}

void TouchManager::TouchGistureProceed(const engine::Touch& /*touch*/) {
    // The order decides when the sample count is exactly kTapMaxSamples, which both tests let
    // through: a short path is then a tap, a longer one a swipe.
    if (TryParseDot()) return;
    if (TryParseSwipe()) return;
    // Left for a touch with fewer samples than kTapMaxSamples but a path longer than kTapMaxPath.
    touchItem_->gesture = TouchGesture::Other;
}

bool TouchManager::TryParseDot() {
    TouchItem& item = touchItem_.Get();
    const std::size_t samples = item.positions ? item.positions->size() : 0;
    // Both limits must hold, and a touch without a sample list counts as zero samples.
    if (samples > static_cast<std::size_t>(kTapMaxSamples) || item.distanceX + item.distanceY > kTapMaxPath) {
        return false;
    }
    // Set before the event, so tap listeners already see Dot in the record.
    item.gesture = TouchGesture::Dot;
    Raise(TapEvent, item);
    GetTappedObject();
    return true;
}

bool TouchManager::TryParseSwipe() {
    TouchItem& item = touchItem_.Get();
    const std::size_t samples = item.positions ? item.positions->size() : 0;
    if (samples < static_cast<std::size_t>(kTapMaxSamples)) return false;
    // The direction comes from start to end, whatever the path between: (100, 100) to (40, 120)
    // gives (-60, 20), a left swipe.
    const engine::Vector2 d = item.position - item.startPosition;
    // Raised before the gesture is set: the record still carries the one it had.
    if (std::fabs(d.x) > std::fabs(d.y)) {
        Raise(d.x > 0 ? SwipeRightEvent : SwipeLeftEvent, item);
    } else {
        Raise(d.y > 0 ? SwipeUpEvent : SwipeDownEvent, item);
    }
    item.gesture = TouchGesture::Swipe;
    Raise(SwipeEvent, item);
    return true;
}

void TouchManager::GetTappedObject() {
    // Without subscribers the raycast is skipped altogether.
    if (blockEvents_.Get() || !ObjectTapEvent.HasSubscribers()) return;
    const TouchItem item = touchItem_.Get();
    const auto ray = RayThrough(item.position);
    if (!ray) return;
    const auto hit = engine::Physics::Raycast(*ray, kTapRayLength);
    if (!hit || !hit->collider) return;
    ObjectTapEvent.Raise(hit->collider->GetGameObject(), item);
}

void TouchManager::UpdatePosition() {
    const engine::Vector2 mouse = engine::Input::MousePosition();
    // The delta must be taken before the position is overwritten; in the other order it would
    // always be zero.
    touchItem_->deltaPosition = mouse - touchItem_->position;
    touchItem_->position = mouse;
}

// Plays one touch from the left button: press, hold and release become began, moved and ended. No
// gesture is recognised on this path, so it raises TapEvent at the press and no swipe, direction
// or object tap events.
void TouchManager::ProcessMouseEvents() {
    count_ = 0;
    // The mouse only ever plays the first finger.
    slotThisFrame_.Set({true, false});
    slotFinger_->at(0) = kMouseFinger;
    TouchItem& item = touchItem_.Get();
    // mouseLeftButtonDown_ pairs each release with a press seen here; a release without one is
    // ignored.
    if (engine::Input::MouseButtonPressed(0) && !mouseLeftButtonDown_.Get()) {
        mouseLeftButtonDown_ = true;
        item.phase = TouchPhaseEnum::BEGAN;
        item.position = item.startPosition = engine::Input::MousePosition();
        item.deltaPosition = {0, 0};
        item.gesture = TouchGesture::Other;
        item.distanceX = item.distanceY = 0;
        item.valid = true;
        count_ = 1;
        // Stored before the events, so listeners that call GetTouchItem find the new touch.
        touchCache_->at(0) = item;
        Raise(TapEvent, item);
        Raise(TouchBeganEvent, item);
        return;
    }
    if (engine::Input::MouseButtonReleased(0) && mouseLeftButtonDown_.Get()) {
        mouseLeftButtonDown_ = false;
        item.phase = TouchPhaseEnum::ENDED;
        // Takes in the last movement, so the ended record holds the place of the release.
        UpdatePosition();
        touchCache_->at(0) = item;
        count_ = 1;
        Raise(TouchEndedEvent, item);
        return;
    }
    if (mouseLeftButtonDown_.Get()) {
        // A held button reports MOVED even when the mouse rests and the delta is zero; STATIONARY
        // does not occur on this path.
        item.phase = TouchPhaseEnum::MOVED;
        UpdatePosition();
        touchCache_->at(0) = item;
        count_ = 1;
        Raise(TouchMoveEvent, item);
    }
}

}  // namespace tarnvale
