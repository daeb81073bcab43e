/*
 * Takes an aimed ability from Ready through Wait to Activating: Run claims the taps, a tap that
 * hits the ground starts the animation, and ActivateAbility applies the effect. Two things are
 * released separately. The flag takesTaps_ ends with the aim, while the place on the focus stack
 * lasts until OwnerListensAgain, so that taps made during the animation do not move the hero.
 */
#include "abilities/TargetTapAbility.h"

#include "combat/AbilityOwnerControls.h"
#include "combat/InputFocus.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameStateEnum.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "presentation/CameraManager.h"
#include "presentation/InputManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

bool TargetTapAbility::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    if (State() == AbilityState::Wait) {
        EndListenInput();
        return false;
    }
    if (State() != AbilityState::Ready) return false;
    GamePerson* owner = Owner();
    // Follows this aim only: dropped when the aim ends.
    Drop(ownerDeath_);
    ownerDeath_ = Listen(owner->OnDeath, [this](GamePerson&) { HeroDead(); });
    owner->StopMovement();
    StartListenInput();
    return true;
}

void TargetTapAbility::StartListenInput() {
    AbilitySelected();
    // Over the hero: the taps come here, and none to the hero, until OwnerListensAgain.
    takesTaps_ = InputFocusStack::Push(*this);
    SetState(AbilityState::Wait);
}

// Changes neither the state nor the focus stack. Callers see to both, which lets the activation
// path keep its place over the hero.
void TargetTapAbility::EndListenInput() {
    Drop(ownerDeath_);
    AbilityDeselected();
    takesTaps_ = false;
}

void TargetTapAbility::OwnerListensAgain() { InputFocusStack::Pop(*this); }

// TakesRoutedTaps sends a kind's taps either here and to TakeTouchToObject, or to TakeTouch, so
// one tap is not handled twice.
void TargetTapAbility::TakeTouchToPoint(const engine::Vector3& point) {
    if (takesTaps_ && TakesRoutedTaps()) OnTouchToPoint(point);
}

void TargetTapAbility::TakeTouchToObject(engine::GameObject& object, std::int32_t enemyMask) {
    if (!takesTaps_ || !TakesRoutedTaps()) return;
    // Stored before the handler runs, so OnTouchToObject reads the mask of this very touch.
    touchEnemyMask_ = enemyMask;
    OnTouchToObject(object);
}

void TargetTapAbility::TakeTouch(const engine::Vector2& screenPosition) {
    if (takesTaps_ && !TakesRoutedTaps()) OnTouch(screenPosition);
}

void TargetTapAbility::TakeTouchUI(engine::GameObject& widget) {
    if (takesTaps_) OnTouchUI(widget);
}

void TargetTapAbility::OnTouch(const engine::Vector2& screenPosition) {
    engine::Camera* camera = nullptr;
    if (CameraManager* rig = CameraManager::ExistingInstance()) camera = rig->MainCamera();
    InputManager* input = InputManager::ExistingInstance();
    // The input manager's camera is the fallback. With no camera or no input manager no ray is
    // cast, and the tap counts as a miss.
    if (camera == nullptr && input != nullptr) camera = input->MainCamera();
    std::optional<engine::RaycastHit> hit;
    if (camera != nullptr && input != nullptr) {
        hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(screenPosition.x, screenPosition.y, 0)),
                                       engine::Physics::kUnlimited, input->NavigationMask());
    }
    if (hit) {
        targetPoint_ = hit->point;
        if (LocksRotation()) {
            if (AbilityOwnerControls* controls = OwnerControls()) controls->SetManualLockRotation(true);
        }
        StartActivating(hit->point);
    } else {
        OwnerListensAgain();
        SetState(AbilityState::Ready);
    }
    // Runs after a hit as well, where it stops further taps but leaves Activating and the focus
    // place as they are.
    EndListenInput();
}

void TargetTapAbility::Face(const engine::Vector3& point) {
    GamePerson* owner = Owner();
    if (owner == nullptr) return;
    engine::Transform& body = owner->GetTransform();
    switch (FacesTarget()) {
        case Facing::None: return;
        case Facing::Full: body.LookAt(point); return;
        // Looking at a point on the body's own height keeps it from tilting: a body at y 2 and a
        // tap at y 5 give a look at y 2.
        case Facing::OwnHeight: body.LookAt(engine::Vector3(point.x, body.Position().y, point.z)); return;
    }
}

void TargetTapAbility::StartActivating(const engine::Vector3& point) {
    Face(point);
    SetState(AbilityState::Activating);
    StartAnimation(Type());
    (void)ListenActivation();
}

void TargetTapAbility::CancelAim() {
    EndListenInput();
    OwnerListensAgain();
    SetState(AbilityState::Ready);
}

void TargetTapAbility::OnTouchUI(engine::GameObject& /*touched*/) { DeferEndListenInput(); }

engine::Routine TargetTapAbility::DeffedEndListenInput() {
    // Game time that passes outside the game's pause: a paused game keeps the aim.
    float waited = 0.0f;
    // With frames of 0.08 s the sum runs 0.08, 0.16, 0.24, so the wait ends on the third unpaused
    // frame.
    while (waited < kDeferredCancelDelay) {
        co_await engine::NextFrame{};
        if (GameManager::CurrentState() != GameStateEnum::Pause) waited += engine::Time::DeltaTime();
    }
    if (CancelsInAnyState()) {
        EndListenInput();
        OwnerListensAgain();
        // An activation already under way keeps its state; only a waiting aim returns to Ready.
        if (State() == AbilityState::Wait) SetState(AbilityState::Ready);
        co_return;
    }
    // A ground tap during the delay has moved the state on, and that activation must not be
    // cancelled.
    if (State() != AbilityState::Wait) co_return;
    EndListenInput();
    OwnerListensAgain();
    SetState(AbilityState::Ready);
}

void TargetTapAbility::HeroDead() {
    EndListenInput();
    OwnerListensAgain();
    if (State() == AbilityState::Wait) SetState(AbilityState::Ready);
}

void TargetTapAbility::ActivateAbility() {
    if (!OwnerAlive()) return;
    if (NeedsTargetPoint() && !targetPoint_) return;
    if (LocksRotation()) {
        if (AbilityOwnerControls* controls = OwnerControls()) controls->SetManualLockRotation(false);
    }
    StopListenActivation();
    StartCooldown(Parameters().Cooldown());
    TakeEffect();
    OwnerListensAgain();
    // Cleared only after TakeEffect, which may read it, and so that an old point cannot pass the
    // check above at a later event.
    if (NeedsTargetPoint()) targetPoint_.reset();
    (void)AbilityBase::Run();
}

}  // namespace tarnvale
