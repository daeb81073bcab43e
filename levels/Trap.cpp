/*
 * Keeps a trap's state and its working time, which is stored as health. UpdateState stores the
 * state and calls the matching virtual method, which raises the events. ActivateTrap refills the
 * health but does not start the wear: a subclass has to call SubscribeActiveTime for the second
 * ticks to reach UpdateActiveTime.
 */
#include "levels/Trap.h"

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/MapManager.h"
#include "levels/TrapsManager.h"

namespace tarnvale {

void Trap::UpdateState(TrapState state) {
    // Stored before the call, because overrides and listeners may read CurrentTrapState.
    trapState_ = state;
    switch (state) {
        case TrapState::Active: ActivateTrap(); break;
        case TrapState::Inactive: DeactivateTrap(); break;
        case TrapState::Prepare: PrepareTrap(); break;
    }
}

void Trap::ActivateTrap() {
    SetHealth(MaxHealth());
    if (!InfinityWorkTimer()) ActionExtension::SafeInvoke(OnShowInfoBar);
    if (!used_) SetUsed(true);
    ActionExtension::SafeInvoke(OnTrapActivate, *this);
}

void Trap::DeactivateTrap() {
    ActionExtension::SafeInvoke(OnHideInfoBar);
    ActionExtension::SafeInvoke(OnTrapDeactivate, *this);
}

void Trap::PrepareTrap() { ActionExtension::SafeInvoke(OnTrapPrepare, *this); }

void Trap::SetUsed(bool used) {
    if (used_ == used) return;
    used_ = used;
    const TrapsManager* traps = TrapsManager::ExistingInstance();
    if (traps == nullptr || !traps->NeedCreateMinimapTick()) return;
    if (MapManager* map = MapManager::ExistingInstance()) map->CreateTickPoint(GetGameObject());
}

void Trap::InitTrapParameters() {
    const std::shared_ptr<const engine::Template> parameters = trapSettings_.trapParametersTemplate.Load();
    if (parameters == nullptr) {
        Console::Error("Trap", "OnCreate()", GetGameObject().Name(), "no stat template at",
                       trapSettings_.trapParametersTemplate.path);
    } else {
        SetBaseParameters(parameters.get());
    }
    SetHealth(MaxHealth());
}

Timer* Trap::ActiveTimer() {
    if (Timer* timer = activeTimer_.Get()) return timer;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) {
        Console::Error("Trap", "ActiveTimer()", GetGameObject().Name(), "no timer manager; the trap never wears out");
        return nullptr;
    }
    activeTimer_ = &timers->GetTimer(GetGameObject(), false);
    return activeTimer_.Get();
}

void Trap::SubscribeActiveTime() {
    Drop(activeTimeStep_);
    if (Timer* timer = ActiveTimer()) activeTimeStep_ = Listen(timer->OnSecondTick, [this] { UpdateActiveTime(); });
}

void Trap::UpdateActiveTime() {
    if (InfinityWorkTimer() || isHeroNearTrap_ || trapState_ != TrapState::Active) return;
    // With a maximum health of 3 the ticks leave 2, 1 and 0, and the third one ends the work.
    SetHealth(Health() - 1);
    if (Health() > 0) return;
    // Dropped before the state changes: a listener that reactivates the trap during the change
    // subscribes anew, and a later drop would remove that subscription.
    Drop(activeTimeStep_);
    UpdateState(TrapState::Inactive);
}

void Trap::PersonStart() {
    // Registered before TrapStart, so the manager knows the trap when its first state events are
    // raised.
    if (TrapsManager* traps = TrapsManager::ExistingInstance()) traps->RegisterTrap(*this);
    TrapStart();
}

void Trap::PersonDestroy() {
    // Runs before the events are cleared, so a subclass can still raise them.
    TrapDestroy();
    OnHideInfoBar.Clear();
    OnShowInfoBar.Clear();
    OnTrapActivate.Clear();
    OnTrapDeactivate.Clear();
    OnTrapPrepare.Clear();
}

}  // namespace tarnvale
