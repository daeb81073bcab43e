#include "levels/RespawnHeroManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RespawnHeroManager::Settings, respawnTimes)
TARNVALE_REGISTER_COMPONENT(RespawnHeroManager);

void RespawnHeroManager::HeroDeath(Hero& hero, RespawnCallback respawnCallback) {
    StopAllRoutines();
    hero_ = &hero;
    respawnCallback_ = std::move(respawnCallback);
    ++deathTimes_;
    StartRoutine(Countdown(CurrentRespawnTime()));
}

float RespawnHeroManager::CurrentRespawnTime() const {
    const auto& times = settings_.respawnTimes;
    if (times.empty()) return 0;
    const auto row = std::min(static_cast<std::size_t>(std::max(deathTimes_ - 1, 0)), times.size() - 1);
    return std::max(times[row], 0.0f);
}

engine::Routine RespawnHeroManager::Countdown(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Hero* hero = hero_.Get();
    RespawnCallback callback = std::move(respawnCallback_);
    hero_ = nullptr;
    respawnCallback_ = nullptr;
    if (hero != nullptr && callback) callback(*hero);
}

}  // namespace tarnvale
