#include "abilities/TargetTapAbility.h"

#include "combat/AbilityOwnerControls.h"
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
    engine::Ref<TargetTapAbility> self(this);
    ownerDeath_ = owner->OnDeath.Subscribe([self](GamePerson&) {
        if (TargetTapAbility* ability = self.Get()) ability->HeroDead();
    });
    owner->StopMovement();
    StartListenInput();
    return true;
}

void TargetTapAbility::StartListenInput() {
    AbilitySelected();
    if (AbilityOwnerControls* controls = OwnerControls()) controls->DontListenInput();
    SetState(AbilityState::Wait);
    engine::Ref<TargetTapAbility> self(this);
    if (TakesRoutedTaps()) {
        touch_ = InputManager::OnTouchedToPoint.Subscribe([self](const engine::Vector3& point) {
            if (TargetTapAbility* ability = self.Get()) ability->OnTouchToPoint(point);
        });
        touchObject_ = InputManager::OnTouchedToObject.Subscribe([self](engine::GameObject& touched) {
            if (TargetTapAbility* ability = self.Get()) ability->OnTouchToObject(touched);
        });
    } else {
        touch_ = InputManager::OnTouch.Subscribe([self](const engine::Vector2& position) {
            if (TargetTapAbility* ability = self.Get()) ability->OnTouch(position);
        });
    }
    touchUi_ = InputManager::OnTouchUI.Subscribe([self](engine::GameObject& touched) {
        if (TargetTapAbility* ability = self.Get()) ability->OnTouchUI(touched);
    });
}

void TargetTapAbility::EndListenInput() {
    ownerDeath_ = engine::Subscription{};
    AbilityDeselected();
    touch_ = engine::Subscription{};
    touchObject_ = engine::Subscription{};
    touchUi_ = engine::Subscription{};
}

void TargetTapAbility::OwnerListensAgain() {
    if (AbilityOwnerControls* controls = OwnerControls()) controls->ListenInput();
}

void TargetTapAbility::OnTouch(const engine::Vector2& screenPosition) {
    engine::Camera* camera = nullptr;
    if (CameraManager* rig = CameraManager::ExistingInstance()) camera = rig->MainCamera();
    InputManager* input = InputManager::ExistingInstance();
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
    EndListenInput();
}

void TargetTapAbility::Face(const engine::Vector3& point) {
    GamePerson* owner = Owner();
    if (owner == nullptr) return;
    engine::Transform& body = owner->GetTransform();
    switch (FacesTarget()) {
        case Facing::None: return;
        case Facing::Full: body.LookAt(point); return;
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
    while (waited < kDeferredCancelDelay) {
        co_await engine::NextFrame{};
        if (GameManager::CurrentState() != GameStateEnum::Pause) waited += engine::Time::DeltaTime();
    }
    if (CancelsInAnyState()) {
        EndListenInput();
        OwnerListensAgain();
        if (State() == AbilityState::Wait) SetState(AbilityState::Ready);
        co_return;
    }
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
    if (NeedsTargetPoint()) targetPoint_.reset();
    (void)AbilityBase::Run();
}

void TargetTapAbility::OnDestroy() {
    ownerDeath_ = engine::Subscription{};
    touch_ = engine::Subscription{};
    touchObject_ = engine::Subscription{};
    touchUi_ = engine::Subscription{};
    AbilityBase::OnDestroy();
}

}  // namespace tarnvale
