#include "presentation/InputManager.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/nav/Navigation.h"
#include "platform/ui/Widget.h"
#include "presentation/CameraManager.h"
#include "presentation/GamePlayEffectsManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "presentation/TouchManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InputManager::Settings, processingMask, enemyMask, navigationMask,
                                                uiMask, uiCamera, customDeltaTime)
TARNVALE_REGISTER_COMPONENT(InputManager);

namespace {

bool InMask(std::int32_t mask, int layer) { return (static_cast<std::uint32_t>(mask) >> layer) & 1u; }

bool FlightRunning() {
    const StartLevelCameraManager* flight = StartLevelCameraManager::ExistingInstance();
    return flight && flight->IsCameraMoving();
}

// The widgets of the object, else those of its descendants; any one shown counts.
bool IsVisibleObjects(const engine::GameObject& object) {
    const auto own = object.GetComponents<ui::Widget>();
    const auto widgets = own.empty() ? object.GetComponentsInChildren<ui::Widget>() : own;
    for (const ui::Widget* widget : widgets) {
        if (widget && widget->IsVisible()) return true;
    }
    return false;
}

}  // namespace

TouchItem InputManager::FirstTouch() { return TouchManager::GetTouchItem(0); }
TouchItem InputManager::SecondTouch() { return TouchManager::GetTouchItem(1); }

engine::Camera* InputManager::MainCamera() {
    if (!mainCamera_) mainCamera_ = engine::Ref<engine::Camera>(engine::Camera::Main());
    return mainCamera_.Get();
}

nav::Grid* InputManager::WorldGrid() {
    // A miss is not kept: the level's grid may come after the first ask.
    if (!worldGrid_) worldGrid_ = engine::Ref<nav::NavGrid>(nav::Navigation::GridOwnerAt(engine::Vector3(0, 0, 0)));
    nav::NavGrid* owner = worldGrid_.Get();
    return owner ? owner->GetGrid() : nullptr;
}

void InputManager::OnStart() {
    Listen(OnTouchedToPoint, [this](const engine::Vector3& point) { ClickToPoint(point); });
}

void InputManager::ClickToPoint(const engine::Vector3& point) {
    if (GameManager::IsGameOver()) return;
    if (GamePlayEffectsManager* effects = GamePlayEffectsManager::ExistingInstance()) {
        effects->PlayEffect(point, GamePlayEffectType::Tap);
    }
}

void InputManager::OnCreate() {
    Listen(GameManager::OnStateChange, [this] { StateChanged(); });
    const float width = static_cast<float>(engine::Application::ScreenWidth()) * kFlickFraction;
    maxDeltaDist_ = width * width;
}

void InputManager::OnDestroy() {
    worldGrid_.Reset();
    OnTouchBegan.Clear();
    OnMove.Clear();
    OnMoveEnd.Clear();
    OnTouchEnd.Clear();
    OnTouchUI.Clear();
    OnTouchedToPoint.Clear();
    OnTouchedToObject.Clear();
    OnTouch.Clear();
}

void InputManager::StateChanged() {
    TouchManager::SetBlockEvents(!(GameManager::CurrentState() == GameStateEnum::Game && !GameManager::IsGameOver()));
}

void InputManager::ReportPhases() {
    for (int index = 0; index < 2; ++index) {
        touchItem_ = TouchManager::GetTouchItem(index);
        if (touchItem_ == TouchItem::zero()) continue;
        switch (touchItem_.phase) {
            case TouchPhaseEnum::ENDED: {
                const engine::Vector2 d = touchItem_.deltaPosition;
                if (d.x * d.x + d.y * d.y > maxDeltaDist_) OnMoveEnd.Raise(touchItem_);
                OnTouchEnd.Raise(touchItem_);
                break;
            }
            case TouchPhaseEnum::MOVED: OnMove.Raise(touchItem_); break;
            case TouchPhaseEnum::BEGAN: OnTouchBegan.Raise(touchItem_); break;
            default: break;
        }
    }
}

void InputManager::OnUpdate() {
    if (currentTime_ < settings_.customDeltaTime) currentTime_ += engine::Time::DeltaTime();
    const bool flight = FlightRunning();
    const bool playing = GameManager::CurrentState() == GameStateEnum::Game && !LockInput_;
    if (!playing && !flight) return;
    ReportPhases();
    if (currentTime_ < settings_.customDeltaTime) return;
    if (!FirstTouch().Equals(TouchItem::zero()) && !SecondTouch().Equals(TouchItem::zero())) {
        currentTime_ = kTwoFingerPause;
        return;
    }
    touchItem_ = TouchManager::GetTouchItem(0);
    if (touchItem_ == TouchItem::zero()) return;
    const engine::Vector2 position = touchItem_.position;
    if (!flight) {
        currentTime_ -= settings_.customDeltaTime;
        Route(position);
        // A widget took the touch: nothing else hears of it.
        if (routedToUi_) return;
    }
    OnTouch.Raise(position);
}

void InputManager::Route(const engine::Vector2& position) {
    routedToUi_ = false;
    if (ui::UiCamera* uiCamera = settings_.uiCamera.Get()) {
        const ui::UiCamera::Ray ray = uiCamera->RayThrough(position);
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(ray.origin, ray.direction, engine::Physics::kUnlimited, settings_.uiMask)) {
            if (!hit.collider) continue;
            engine::GameObject& object = hit.collider->GetGameObject();
            if (IsVisibleObjects(object)) {
                routedToUi_ = true;
                OnTouchUI.Raise(object);
                return;
            }
        }
    }
    engine::Camera* camera = nullptr;
    if (CameraManager* rig = CameraManager::ExistingInstance()) camera = rig->MainCamera();
    if (!camera) camera = MainCamera();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(position.x, position.y, 0)),
                                              engine::Physics::kUnlimited, settings_.processingMask);
    if (!hit || !hit->collider) return;
    engine::GameObject& object = hit->collider->GetGameObject();
    if (InMask(settings_.navigationMask, object.Layer())) {
        OnTouchedToPoint.Raise(hit->point);
    } else {
        OnTouchedToObject.Raise(object);
    }
}

}  // namespace tarnvale
