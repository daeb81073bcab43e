/*
 * Turns the tracked touches into events and focus calls. Once per frame ProcessInput reports the
 * phases of both slots, then, when the routing clock allows, sends the first touch through Route
 * to a widget, the ground or an object. Whatever no widget took also reaches OnTouch afterwards.
 * During the start flight Route is skipped and the position goes straight to OnTouch and the
 * focus. OnStart must have run first, as it fetches the level's managers and registers the frame
 * step.
 */
#include "presentation/InputManager.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "combat/InputFocus.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/FrameOrder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/nav/Navigation.h"
#include "presentation/CameraManager.h"
#include "presentation/GamePlayEffectsManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "presentation/TouchManager.h"

namespace tarnvale {

static_assert(FrameOrder::kUiCamera == ui::UiCamera::kInputOrder, "the UI camera reads the touches first");

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InputManager::Settings, processingMask, enemyMask, navigationMask,
                                                uiMask, uiCamera, customDeltaTime)
TARNVALE_REGISTER_COMPONENT(InputManager);

namespace {

// The unsigned cast keeps sign bits out of the shift. For layer 8, mask 256 gives 1 and mask 255
// gives 0; the layer must lie in 0 to 31.
bool InMask(std::int32_t mask, int layer) { return (static_cast<std::uint32_t>(mask) >> layer) & 1u; }

// The focus a routing delivers to, while its owner lives.
InputFocus* RoutedFocus(const engine::Ref<engine::Component>& owner) { return dynamic_cast<InputFocus*>(owner.Get()); }

// The finger the UI camera knows the tracker's first slot by.
std::optional<int> UiFingerOfFirstSlot() {
    // The tracker and the UI camera each have their own id for the mouse, so that one is
    // translated; other fingers pass unchanged.
    const std::optional<int> finger = TouchManager::SlotFinger(0);
    if (finger && *finger == TouchManager::kMouseFinger) return ui::UiCamera::kMouse;
    return finger;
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
    // Every manager of the level's scene has been created by now.
    levelCamera_ = CameraManager::ExistingInstance();
    flight_ = StartLevelCameraManager::ExistingInstance();
    effects_ = GamePlayEffectsManager::ExistingInstance();
    // From the next frame on, in the input slot after the tracker: routing
    // needs the references above, and reads what the tracker wrote this frame.
    engine::Ref<InputManager> self(this);
    // A ref is captured instead of this, so a step that outlives the component finds null and does
    // nothing.
    Keep(engine::Runtime::Current().AddSystem(
        engine::FrameSlot::Input,
        [self] {
            if (InputManager* input = self.Get(); input && input->IsActiveAndEnabled()) input->ProcessInput();
        },
        FrameOrder::kInputRouting));
}

bool InputManager::FlightRunning() const {
    const StartLevelCameraManager* flight = flight_.Get();
    return flight && flight->IsCameraMoving();
}

void InputManager::ClickToPoint(const engine::Vector3& point) {
    if (GameManager::IsGameOver()) return;
    if (GamePlayEffectsManager* effects = effects_.Get()) effects->PlayEffect(point, GamePlayEffectType::Tap);
}

void InputManager::OnCreate() {
    Listen(GameManager::OnStateChange, [this] { StateChanged(); });
    // Stored squared so that ReportPhases needs no root: a width of 1000 gives 50, kept as 2500.
    const float width = static_cast<float>(engine::Application::ScreenWidth()) * kFlickFraction;
    maxDeltaDist_ = width * width;
}

// The events are static and outlive this object, so their listeners have to be dropped by hand.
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
                // Only the last move counts, not the whole drag. Against a limit of 2500, (40, 40)
                // gives 3200 and raises OnMoveEnd, while (30, 40) gives exactly 2500 and does not.
                // OnMoveEnd comes before OnTouchEnd.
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

void InputManager::ProcessInput() {
    // The clock stops growing once it reaches the limit, so a long idle time does not save up
    // several routings. It runs even while input is locked.
    if (currentTime_ < settings_.customDeltaTime) currentTime_ += engine::Time::DeltaTime();
    const bool flight = FlightRunning();
    const bool playing = GameManager::CurrentState() == GameStateEnum::Game && !LockInput_;
    if (!playing && !flight) return;
    ReportPhases();
    if (currentTime_ < settings_.customDeltaTime) return;
    if (!FirstTouch().Equals(TouchItem::zero()) && !SecondTouch().Equals(TouchItem::zero())) {
        // From -0.4 the clock needs 0.5 seconds to climb back to a limit of 0.1.
        currentTime_ = kTwoFingerPause;
        return;
    }
    // ReportPhases leaves touchItem_ on the second slot, so the first is read again.
    touchItem_ = TouchManager::GetTouchItem(0);
    if (touchItem_ == TouchItem::zero()) return;
    const engine::Vector2 position = touchItem_.position;
    // One focus takes the whole of this touch, even if it leaves the stack halfway.
    const engine::Ref<engine::Component> focus(InputFocusStack::TopOwner());
    if (!flight) {
        // Subtracting keeps the remainder: 0.11 becomes 0.01, and the next routing is due 0.09
        // seconds later. A flight does not charge the clock, so its touches can go out every
        // frame.
        currentTime_ -= settings_.customDeltaTime;
        if (Route(position, focus)) return;
    }
    OnTouch.Raise(position);
    if (InputFocus* taker = RoutedFocus(focus)) taker->TakeTouch(position);
}

bool InputManager::Route(const engine::Vector2& position, const engine::Ref<engine::Component>& focus) {
    ui::UiCamera* uiCamera = settings_.uiCamera.Get();
    if (!uiCamera) uiCamera = ui::UiCamera::Current();
    const std::optional<int> finger = UiFingerOfFirstSlot();
    if (uiCamera && finger) {
        if (engine::GameObject* widget = uiCamera->WidgetTookTouch(*finger)) {
            OnTouchUI.Raise(*widget);
            if (InputFocus* taker = RoutedFocus(focus)) taker->TakeTouchUI(*widget);
            return true;
        }
    }
    // The level's camera rig goes first; the main camera serves when the rig is missing or has no
    // camera.
    engine::Camera* camera = nullptr;
    if (CameraManager* rig = levelCamera_.Get()) camera = rig->MainCamera();
    if (!camera) camera = MainCamera();
    if (!camera) return false;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(position.x, position.y, 0)),
                                              engine::Physics::kUnlimited, settings_.processingMask);
    if (!hit || !hit->collider) return false;
    engine::GameObject& object = hit->collider->GetGameObject();
    // Ground is decided by layer alone, so an object whose layer is in both masks counts as ground
    // and the enemy mask is not consulted.
    if (InMask(settings_.navigationMask, object.Layer())) {
        // The tap mark, then the listeners, then the focus: the mark always came before the hero.
        ClickToPoint(hit->point);
        OnTouchedToPoint.Raise(hit->point);
        if (InputFocus* taker = RoutedFocus(focus)) taker->TakeTouchToPoint(hit->point);
    } else {
        OnTouchedToObject.Raise(object);
        if (InputFocus* taker = RoutedFocus(focus)) taker->TakeTouchToObject(object, settings_.enemyMask);
    }
    // Ground and object hits return false as well, so OnTouch and TakeTouch still follow.
    return false;
}

}  // namespace tarnvale
