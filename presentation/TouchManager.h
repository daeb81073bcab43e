#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {
class Collider;
class Rigidbody;
class ScreenText;
}  // namespace tarnvale::engine
#include "presentation/TouchItem.h"

namespace tarnvale {

// Tracks at most two touches per frame in a two-slot cache, recognises taps
// and swipes when a touch ends, and raises the touch events. Its state is
// class-level: one scene component runs the frame's step, in the engine's
// input slot after the UI camera, and the cache outlives a scene switch. Off
// the phone it follows the left mouse button.
class TouchManager final : public engine::Component {
public:
    static constexpr int MAX_TOUCHES = 2;
    // A gesture with at most this many samples and path may still be a tap.
    static constexpr int kTapMaxSamples = 4;
    static constexpr float kTapMaxPath = 88.0f;
    // Squared frame movement above which a move is reported.
    static constexpr float kMoveEventSqr = 25.0f;
    // How far a tap looks for an object.
    static constexpr float kTapRayLength = 10.0f;
    // The finger a slot reports when the mouse plays it.
    static constexpr int kMouseFinger = -1;

    static inline engine::StaticEvent<void(const TouchItem&)> TouchBeganEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> TouchMoveEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> TouchEndedEvent;
    static inline engine::StaticEvent<void(const engine::Touch&, const TouchItem&)> MoveRightEvent;
    static inline engine::StaticEvent<void(const engine::Touch&, const TouchItem&)> MoveLeftEvent;
    static inline engine::StaticEvent<void(const engine::Touch&, const TouchItem&)> MoveUpEvent;
    static inline engine::StaticEvent<void(const engine::Touch&, const TouchItem&)> MoveDownEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> TapEvent;
    static inline engine::StaticEvent<void(engine::GameObject&, const TouchItem&)> ObjectTapEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> SwipeEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> SwipeUpEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> SwipeDownEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> SwipeLeftEvent;
    static inline engine::StaticEvent<void(const TouchItem&)> SwipeRightEvent;

    // The frame's step; returns the touch count.
    static int ProcessTouches();

    static int TouchCount() { return count_.Get(); }
    static bool IsTouchValid(int id) { return id >= 0 && id < count_.Get(); }
    // The slot's record while the index counts this frame (so a released
    // mouse button leaves nothing behind) and a touch wrote the slot this
    // frame (so a lifted first finger never shows through the second).
    static TouchItem GetTouchItem(int id);
    // The platform finger that wrote the slot this frame (kMouseFinger for
    // the mouse); nullopt when the slot holds nothing this frame.
    static std::optional<int> SlotFinger(int id);
    [[nodiscard]] static bool GetTouchPos(int id, engine::Vector2& position);
    [[nodiscard]] static bool GetTouchStartPos(int id, engine::Vector2& position);
    [[nodiscard]] static bool GetTouchDeltaPos(int id, engine::Vector2& delta);
    [[nodiscard]] static bool GetTouchPhase(int id, TouchPhaseEnum& phase);
    // The object the main camera's ray through the touch meets first, and where.
    [[nodiscard]] static bool TouchedObject(int id, engine::GameObject*& object, float distance,
                                            engine::Vector2& screenPosition, engine::Vector3& worldPosition);
    // Whether the first thing the main camera's ray through the touch meets
    // (within `distance`) is this shape; the world output is where.
    [[nodiscard]] static bool TouchedShape(int id, const engine::Collider& shape,
                                           float distance = engine::Physics::kUnlimited);
    [[nodiscard]] static bool TouchedShape(int id, const engine::Collider& shape, float distance,
                                           engine::Vector2& screenPosition);
    [[nodiscard]] static bool TouchedShape(int id, const engine::Collider& shape, float distance,
                                           engine::Vector2& screenPosition, engine::Vector3& worldPosition);
    // Whether the touch is on a text laid on the screen.
    [[nodiscard]] static bool TouchedScreenText(int id, const engine::ScreenText& text);
    [[nodiscard]] static bool TouchedScreenText(int id, const engine::ScreenText& text, engine::Vector2& position);
    // The name of the screen text the main camera reports under the touch.
    static std::optional<std::string> TouchedScreenElement(int id);
    // The turn a finger's last move would give a grabbed body: the axis
    // between the rays through where it was and where it is, and the move's
    // length in pixels times `torqueScalar`.
    [[nodiscard]] static bool RotationAxisTorque(int id, float torqueScalar, engine::Vector3& axis, float& torque);
    [[nodiscard]] static bool RotationAxisTorque(int id, engine::Vector3& axis, float& torque) {
        return RotationAxisTorque(id, 1.0f, axis, torque);
    }
    static bool RotateBody(int id, float torqueScalar, engine::Rigidbody& body);
    static bool RotateBody(int id, engine::Rigidbody& body) { return RotateBody(id, 1.0f, body); }

    static bool LikeIPhone() { return likeIPhone_.Get(); }
    static void SetLikeIPhone(bool on) { likeIPhone_ = on; }
    static bool BlockEvents() { return blockEvents_.Get(); }
    static void SetBlockEvents(bool on) { blockEvents_ = on; }
    static float SqrDelta() { return sqrDelta_.Get(); }
    // The record processed last.
    static const TouchItem& WorkingItem() { return touchItem_.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void ProcessRealTouches();
    static void PublishSlot(int slot, int fingerId);
    static void ProcessMouseEvents();
    static void TouchGistureProceed(const engine::Touch& touch);
    static bool TryParseDot();
    static bool TryParseSwipe();
    static void GetTappedObject();
    static void UpdatePosition();
    static std::optional<engine::Ray> RayThrough(const engine::Vector2& screen);

    template <class Sig, class... A>
    static void Raise(engine::Event<Sig>& event, A&&... args) {
        if (!blockEvents_.Get()) event.Raise(std::forward<A>(args)...);
    }

    static inline engine::Static<int> count_{0};
    static inline engine::Static<bool> mouseLeftButtonDown_{false};
    static inline engine::Static<std::array<TouchItem, MAX_TOUCHES>> touchCache_{};
    static inline engine::Static<float> sqrDelta_{8.0f};
    static inline engine::Static<bool> likeIPhone_{false};
    static inline engine::Static<bool> blockEvents_{false};
    static inline engine::Static<TouchItem> touchItem_{};
    static inline engine::Static<std::array<bool, MAX_TOUCHES>> slotThisFrame_{};
    static inline engine::Static<std::array<int, MAX_TOUCHES>> slotFinger_{};
};

}  // namespace tarnvale
