/*
 * Deals repeated area damage around the lion from a timer that starts on the animation's event
 * rather than on the press. Run checks that the ability may start, plays the animation and
 * listens; ActivateAbility then begins the cooldown, takes a fresh timer and hooks Tick and
 * StopTicks to it. The timer reference and both listen handles belong together, so StopTicks
 * releases them as one on time-out, restart or destruction.
 */
#include "abilities/LionSmashingBlades.h"

#include "abilities/AreaStrike.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(LionSmashingBlades);

bool LionSmashingBlades::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    SetState(AbilityState::Activating);
    StartAnimation(Type());
    return ListenActivation();
}

void LionSmashingBlades::ActivateAbility() {
    if (Owner() == nullptr) return;
    StopListenActivation();
    StartCooldown(Parameters().Cooldown());
    // One set of blades at a time: a period still running ends here rather
    // than leaving its timer behind.
    StopTicks();
    // The cooldown is already running here, so without a timer manager the use is spent although
    // no blades turn.
    if (TimerManager* timers = TimerManager::Instance()) {
        Timer& timer = timers->GetTimer(GetGameObject(), false);
        activeTimer_ = &timer;
        // The handlers check this reference on each call, so a tick that outlives the component
        // does nothing.
        engine::Ref<LionSmashingBlades> self(this);
        secondTick_ = Listen(timer.OnSecondTick, [self] {
            if (LionSmashingBlades* blades = self.Get()) blades->Tick();
        });
        timeOut_ = Listen(timer.OnTimeOutTick, [self](Timer&) {
            if (LionSmashingBlades* blades = self.Get()) blades->StopTicks();
        });
        timer.StartTimer(kBladesTime);
    } else {
        Console::Error("LionSmashingBlades", "ActivateAbility()", Id(), "no timer manager in the scene");
    }
    (void)AbilityBase::Run();
}

void LionSmashingBlades::Tick() {
    GamePerson* lion = Owner();
    if (lion == nullptr) return;
    // Position and numbers are read anew on each tick, so the blades follow the lion. Damage 200
    // with coefficient 1.5 strikes for 200 * 1.5 * 0.25 = 75.
    const tarnvale::Parameters& bag = Parameters();
    (void)AreaStrike::StrikeAround(*lion, lion->GetTransform().Position(), bag.Radius(),
                                   lion->Damage() * bag.DamageCoef() * kTickShare);
}

void LionSmashingBlades::StopTicks() {
    // A timer destroyed under us leaves its handles behind: they go too.
    Drop(secondTick_);
    Drop(timeOut_);
    Timer* timer = activeTimer_.Get();
    if (timer == nullptr) return;
    engine::Destroy(timer);
    activeTimer_ = nullptr;
}

void LionSmashingBlades::Destroy() {
    StopTicks();
    AbilityCooldownBase::Destroy();
}

}  // namespace tarnvale
