/*
 * Lays a poison pool at a tapped point and strikes around it on each second tick of a timer. The
 * tap stores the position, TakeEffect places the visual and starts the timer, CheckField deals the
 * damage, and ActiveEnd clears up when the time runs out or the ability is reset. The timer is
 * made once and reused between casts, while the second-tick subscription belongs to a single cast.
 */
#include "abilities/SpiderPoisonPool.h"

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SpiderPoisonPool::Settings, AbilityBase::Settings, poolEffect)

TARNVALE_REGISTER_COMPONENT(SpiderPoisonPool);

void SpiderPoisonPool::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    poolEffect_ = settings.poolEffect;
}

Timer* SpiderPoisonPool::ActiveTimer() {
    if (Timer* made = activeTimer_.Get()) return made;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    activeTimer_ = &timer;
    // The callback holds a weak reference instead of `this`, so a timeout that comes after the
    // pool is gone does nothing. It is subscribed only when a timer is made, so reusing the timer
    // adds no second listener.
    engine::Ref<SpiderPoisonPool> self(this);
    Listen(timer.OnTimeOutTick, [self](Timer& ended) {
        if (SpiderPoisonPool* pool = self.Get()) pool->ActiveEnd(ended);
    });
    return &timer;
}

// Looks at the stored timer without making one, so asking before the first cast has no side
// effect.
bool SpiderPoisonPool::IsActive() {
    const Timer* timer = activeTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

void SpiderPoisonPool::OnTouchToObject(engine::GameObject& touched) {
    OnTouchToPoint(touched.GetTransform().Position());
}

void SpiderPoisonPool::OnTouchToPoint(const engine::Vector3& point) {
    targetPosition_ = point;
    StartActivating(point);
    EndListenInput();
}

void SpiderPoisonPool::TakeEffect() {
    if (AbilitiesParticleSystem* pool = poolEffect_.Get()) {
        pool->GetTransform().SetPosition(targetPosition_);
        pool->SettingUPSystem(*this);
        pool->Play();
    }
    Timer* timer = ActiveTimer();
    if (timer == nullptr) {
        Console::Error("SpiderPoisonPool", "TakeEffect()", Id(), "no timer manager in the scene");
        return;
    }
    engine::Ref<SpiderPoisonPool> self(this);
    // The previous cast's subscription goes first; with two alive, each second would strike twice.
    Drop(checkField_);
    checkField_ = Listen(timer->OnSecondTick, [self] {
        if (SpiderPoisonPool* pool = self.Get()) pool->CheckField();
    });
    // No length at all: the pool lasts until the ability is stopped.
    const float time = Parameters().Time();
    if (time > 0) {
        timer->StartTimer(time);
    } else {
        timer->StartTimer();
    }
}

void SpiderPoisonPool::CheckField() {
    GamePerson* spider = Owner();
    if (spider == nullptr) return;
    const AbilitiesParticleSystem* pool = poolEffect_.Get();
    // The visual's present position wins over the tapped point, so the strikes follow the visual
    // if it is moved.
    const engine::Vector3 centre = pool != nullptr ? pool->GetTransform().Position() : targetPosition_;
    const tarnvale::Parameters& bag = Parameters();
    (void)AreaStrike::StrikeAround(*spider, centre, bag.Radius(), spider->Damage() * bag.DamageCoef());
}

void SpiderPoisonPool::ActiveEnd(Timer& timer) {
    // Keeps the clean-up to a running pool: Reset calls this even when the timer is idle. The
    // check has to precede StopTimer, as it reads the timer's started state.
    if (!IsActive()) return;
    Drop(checkField_);
    timer.StopTimer();
    timer.ResetTimer();
    if (Owner() != nullptr) StopListenActivation();
    ActiveEnded();
    targetPosition_ = engine::Vector3(0, 0, 0);
    if (AbilitiesParticleSystem* pool = poolEffect_.Get()) pool->Stop();
}

void SpiderPoisonPool::Stop() {
    Drop(checkField_);
    if (Timer* timer = activeTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    if (Owner() != nullptr) StopListenActivation();
    AbilityCooldownBase::Stop();
}

void SpiderPoisonPool::Reset() {
    if (Timer* timer = activeTimer_.Get()) ActiveEnd(*timer);
    AbilityCooldownBase::Reset();
}

void SpiderPoisonPool::Destroy() {
    Drop(checkField_);
    if (Timer* timer = activeTimer_.Get()) engine::Destroy(timer);
    // With the reference emptied, a later ActiveTimer call would make and subscribe a fresh timer.
    activeTimer_ = nullptr;
    AbilityCooldownBase::Destroy();
}

}  // namespace tarnvale
