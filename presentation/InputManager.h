#pragma once

#include <cstdint>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/nav/Grid.h"
#include "platform/nav/NavGrid.h"
#include "platform/ui/UiCamera.h"
#include "presentation/TouchItem.h"

namespace tarnvale {

class CameraManager;
class GamePlayEffectsManager;
class StartLevelCameraManager;

// The game's input router. In the engine's input slot, after the UI camera
// and the touch tracker, it reports the phases of the first two touches
// every frame and, at a limited rate, routes the first touch: to the widget
// the UI camera says took it, else to walkable ground, else to an object of
// the level. Besides its events, each routed touch goes to the focus on top
// of the input focus stack (the hero, or an aimed ability pushed over it).
class InputManager final : public SingletonComponent<InputManager> {
public:
    struct Settings {
        std::int32_t processingMask = -1;
        std::int32_t enemyMask = 0;
        std::int32_t navigationMask = 0;
        // Still read from scene data, no longer used for routing: the UI
        // camera's own hit test decides what a widget takes.
        std::int32_t uiMask = 0;
        engine::Ref<ui::UiCamera> uiCamera;
        float customDeltaTime = 0.1f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // What a second finger costs the routing clock, so a pinch never ends in a tap.
    static constexpr float kTwoFingerPause = -0.4f;
    // Fraction of the screen width whose square a flick's last move exceeds.
    static constexpr float kFlickFraction = 0.05f;

    static inline engine::StaticEvent<void(const TouchItem&)> OnTouchBegan;
    static inline engine::StaticEvent<void(const TouchItem&)> OnMove;
    static inline engine::StaticEvent<void(const TouchItem&)> OnMoveEnd;
    static inline engine::StaticEvent<void(const TouchItem&)> OnTouchEnd;
    static inline engine::StaticEvent<void(engine::GameObject&)> OnTouchUI;
    static inline engine::StaticEvent<void(const engine::Vector3&)> OnTouchedToPoint;
    static inline engine::StaticEvent<void(engine::GameObject&)> OnTouchedToObject;
    static inline engine::StaticEvent<void(const engine::Vector2&)> OnTouch;

    std::int32_t NavigationMask() const { return settings_.navigationMask; }
    std::int32_t EnemyMask() const { return settings_.enemyMask; }
    // The walkable grid under the world origin, looked up once it exists.
    nav::Grid* WorldGrid();
    static TouchItem FirstTouch();
    static TouchItem SecondTouch();
    engine::Camera* MainCamera();
    bool LockInput() const { return LockInput_; }
    void SetLockInput(bool on) { LockInput_ = on; }
    float MaxDeltaDist() const { return maxDeltaDist_; }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void StateChanged();
    // The frame's step, in the input slot.
    void ProcessInput();
    void ReportPhases();
    [[nodiscard]] bool FlightRunning() const;
    // True when a widget took the touch: then nothing else hears of it.
    [[nodiscard]] bool Route(const engine::Vector2& position, const engine::Ref<engine::Component>& focus);
    // Marks the ground where a tap sent the hero.
    void ClickToPoint(const engine::Vector3& point);

    Settings settings_;
    TouchItem touchItem_;
    float maxDeltaDist_ = 0;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<nav::NavGrid> worldGrid_;
    // The level's camera rig, fly-over and effects, looked up once at start:
    // they come with the level's scene.
    engine::Ref<CameraManager> levelCamera_;
    engine::Ref<StartLevelCameraManager> flight_;
    engine::Ref<GamePlayEffectsManager> effects_;
    float currentTime_ = 0;
    bool LockInput_ = false;
};

}  // namespace tarnvale
