#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

class UiRoot;
class Widget;

// The camera that looks at a UI root (it sits under one): it turns screen
// points into points and rays of the UI, finds the widget under a point, and
// delivers each finger's (and the mouse's) press, click and drag to the
// pointer handlers of the object hit. While `readsInput` is on it takes the
// engine's touches and mouse every frame, first in the input slot; tests may
// also drive it with Press, Move and Release. Reading input, it hit-tests each
// touch once and remembers what it found, so the game's input router asks it
// instead of testing the UI again.
class UiCamera final : public engine::Component {
public:
    struct Settings {
        float dragThreshold = 10;     // pixels a finger moves before a press becomes a drag
        std::int32_t eventMask = -1;  // layers whose widgets take hits
        bool readsInput = true;
    };
    void Configure(const Settings& settings);

    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;
    };

    static constexpr int kMouse = -1;  // the finger id of the mouse
    // Its place in the input slot: before any reader of the game's.
    static constexpr int kInputOrder = -100;

    // The root this camera looks at; nullptr when it sits under none.
    UiRoot* Root() const;
    // A screen point (pixels, y up) on the UI's plane, in world space.
    engine::Vector3 ScreenToWorld(const engine::Vector2& screen) const;
    Ray RayThrough(const engine::Vector2& screen) const;
    // The screen point (pixels, y up) a world point shows at on the UI's plane.
    engine::Vector2 WorldToScreen(const engine::Vector3& world) const;

    // The widget whose active hit area is on top at a screen point: the
    // highest panel depth, then the highest widget depth, then the one later
    // in the tree. Widgets outside their clipping panel's region take no hit.
    Widget* WidgetAt(const engine::Vector2& screen) const;

    void Press(int finger, const engine::Vector2& screen);
    void Move(int finger, const engine::Vector2& screen);
    void Release(int finger, const engine::Vector2& screen);
    // The object a finger pressed, while it is down.
    engine::GameObject* PressedObject(int finger) const;
    bool IsDragging(int finger) const;
    engine::GameObject* HoveredObject() const { return hovered_.Get(); }
    engine::GameObject* SelectedObject() const { return selected_.Get(); }

    // The object of the visible widget that this finger's touch (or the
    // mouse's, kMouse) met in this frame's input; nullptr when it met none,
    // only hidden ones, or the camera read no input this frame.
    engine::GameObject* WidgetTookTouch(int finger) const;
    // Hit tests made so far (WidgetAt calls), so a test can count them.
    int HitTestCount() const { return hitTests_; }

    // Some finger of the current camera holds the object pressed.
    static bool IsHeldDown(const engine::GameObject& object);

    // The camera enabled last that is still alive; nullptr when none.
    static UiCamera* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        int finger = 0;
        engine::Ref<engine::GameObject> pressed;
        engine::Vector2 start{0, 0};
        engine::Vector2 last{0, 0};
        bool dragging = false;
    };
    // What one touch met in this frame's input.
    struct TouchHit {
        int finger = 0;
        engine::Ref<engine::GameObject> shownWidget;
    };
    Pointer* Find(int finger);
    const Pointer* Find(int finger) const;
    // The pointer operations on a hit already made.
    void PressOn(int finger, const engine::Vector2& screen, Widget* hit);
    void ReleaseOn(int finger, const engine::Vector2& screen, Widget* hit);
    void Hover(Widget* hit);
    // One hit test for a touch of this frame, remembered by finger.
    Widget* HitForTouch(int finger, const engine::Vector2& screen);
    void ReadInput();
    void SetHovered(engine::GameObject* object);
    float UnitsPerPixel() const;

    std::vector<Pointer> pointers_;
    std::vector<TouchHit> frameHits_;
    int frameHitsFrame_ = -1;  // the frame frameHits_ belong to
    mutable int hitTests_ = 0;
    engine::Ref<engine::GameObject> hovered_;
    engine::Ref<engine::GameObject> selected_;
    engine::Vector2 lastMouse_{0, 0};
    // The engine system that feeds it input while it is enabled.
    engine::ListenHandle inputSystem_;
    float dragThreshold_ = 10;
    std::int32_t eventMask_ = -1;
    bool readsInput_ = true;
};

TARNVALE_UI_DECLARE_SETTINGS(UiCamera::Settings);

}  // namespace tarnvale::ui
