/*
 * Launches the listed meteors on a timer and removes the object by a separate one. ActivateEffect
 * sets isStart_ and starts DestroyAfter; OnUpdate launches by index_ until the list runs out,
 * while the routine waits out the total time and calls DestroySelf.
 */
#include "presentation/MeteorRainGamePlayEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MeteorRainGamePlayEffect::Settings, meteors, interval)
TARNVALE_REGISTER_COMPONENT(MeteorRainGamePlayEffect);

void MeteorRainGamePlayEffect::OnStart() {
    // isStart_ is left alone, so an ActivateEffect made before OnStart still counts.
    currentTime_ = 0;
    index_ = 0;
}

void MeteorRainGamePlayEffect::ActivateEffect() {
    isStart_ = true;
    float total = 0;
    for (const auto& meteor : settings_.meteors) {
        if (const MeteorGamePlayEffect* one = meteor.Get()) total += one->Duration();
    }
    // Durations are summed though the falls can overlap: 3 meteors of 1 second at 0.2 apart give
    // 3.6 seconds, while the last lands after about 1.6.
    total += static_cast<float>(settings_.meteors.size()) * settings_.interval;
    StartRoutine(DestroyAfter(total));
}

void MeteorRainGamePlayEffect::OnUpdate() {
    if (!isStart_) return;
    const int count = static_cast<int>(settings_.meteors.size());
    if (count == 0) {
        isStart_ = false;
        return;
    }
    if (currentTime_ > settings_.interval) {
        if (MeteorGamePlayEffect* meteor = settings_.meteors[static_cast<std::size_t>(index_)].Get()) {
            meteor->ActivateMeteor();
        }
        // Keep the surplus: at 0.23 with an interval of 0.2, the remaining 0.03 counts toward the
        // next launch. An empty reference still uses up its turn.
        currentTime_ -= settings_.interval;
        ++index_;
        if (index_ >= count) isStart_ = false;
    }
    currentTime_ += engine::Time::DeltaTime();
}

engine::Routine MeteorRainGamePlayEffect::DestroyAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    DestroySelf();
}

void MeteorRainGamePlayEffect::DestroySelf() {
    // A rain made without the pool is simply destroyed.
    if (engine::ObjectPool::IsSpawned(GetGameObject())) {
        (void)engine::ObjectPool::Despawn(&GetGameObject());
    } else {
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace tarnvale
