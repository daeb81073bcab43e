#include "combat/EffectByTimer.h"

#include <typeinfo>
#include <utility>

#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

EffectByTimer::~EffectByTimer() { ReleaseTimer(); }

bool EffectByTimer::IsRunning() const {
    const Timer* timer = timer_.Get();
    return timer != nullptr && timer->IsStarted();
}

Timer& EffectByTimer::LifeTimer() {
    if (Timer* timer = timer_.Get()) return *timer;
    Timer& made = TimerManager::Instance()->GetTimer(engine::GameObject::Create("EffectLifeTimer"), false);
    timer_ = made;
    return made;
}

void EffectByTimer::Start(GamePerson& /*owner*/) {
    Timer& timer = LifeTimer();
    timer.StartTimer(duration);
    onTimeOut_ = timer.OnTimeOutTick.Subscribe([this](Timer& t) { StopEffect(t); });
    onProgress_ = timer.OnTimeOutTickProgress.Subscribe([this](float progress) { LifeTimeProgress(progress); });
}

void EffectByTimer::LifeTimeProgress(float progress) {
    ActionExtension::SafeInvoke(OnEffectLifeTimeProgressChange, progress);
}

void EffectByTimer::OwnerKilled(GamePerson& person) {
    ReleaseOnDeath(person);
    StopEffect(LifeTimer());
}

void EffectByTimer::StopEffect(Timer& t) {
    t.StopTimer();
    onTimeOut_ = {};
    onProgress_ = {};
    OnRemoveEffectEvent();
}

void EffectByTimer::End(GamePerson& /*owner*/) { ReleaseTimer(); }

void EffectByTimer::ReleaseTimer() {
    onTimeOut_ = {};
    onProgress_ = {};
    if (Timer* timer = timer_.Get()) engine::Destroy(&timer->GetGameObject());
    timer_.Reset();
}

std::shared_ptr<EffectBase> EffectByTimer::ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) {
    if (!newEffect) return newEffect;
    const EffectBase& offered = *newEffect;
    if (!IsSameKind(offered)) return newEffect;
    if (!SameNumbers(static_cast<const EffectByTimer&>(offered))) return newEffect;
    LifeTimer().StartTimer(duration);
    Absorbed();
    return nullptr;
}

}  // namespace tarnvale
