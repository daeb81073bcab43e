/*
 * Keeps a shared map from route number to spawn point, filled as points are created and emptied as
 * they are destroyed. The route number is read at both ends, so it must be configured before
 * OnCreate and stay the same afterwards.
 */
#include "levels/EnemySpawnPoint.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/MapManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemySpawnPoint::Settings, routeNumber, placeRange, createOnMinimap)
TARNVALE_REGISTER_COMPONENT(EnemySpawnPoint);

void EnemySpawnPoint::Configure(const Settings& settings) {
    settings_ = settings;
    // The negated test also catches NaN, which fails every comparison; isfinite catches infinity.
    if (!(settings_.placeRange >= 0) || !std::isfinite(settings_.placeRange)) {
        engine::ReportDataError("enemy spawn point: placeRange must be 0 or more; it is 3.5");
        settings_.placeRange = 3.5f;
    }
}

void EnemySpawnPoint::OnCreate() {
    auto& points = spawnPoints_.Get();
    const auto held = points.find(settings_.routeNumber);
    // The first living point keeps the route; an entry whose point is gone is simply replaced.
    if (held != points.end() && held->second && held->second.Get() != this) {
        Console::Error("EnemySpawnPoint", "OnCreate()", GetGameObject().Name(), ": route", settings_.routeNumber,
                       "already has the spawn point", held->second->GetGameObject().Name(), "; that one stays");
        return;
    }
    points[settings_.routeNumber] = this;
}

void EnemySpawnPoint::OnStart() {
    if (!settings_.createOnMinimap) return;
    if (MapManager* map = MapManager::Instance()) map->CreatePortalPoint(GetGameObject());
}

void EnemySpawnPoint::OnDestroy() {
    auto& points = spawnPoints_.Get();
    const auto held = points.find(settings_.routeNumber);
    // A refused duplicate must not take the holder's entry with it, so only its own or a dead
    // entry is erased.
    if (held != points.end() && (!held->second || held->second.Get() == this)) points.erase(held);
}

EnemySpawnPoint* EnemySpawnPoint::GetSpawnPoint(int route) {
    const auto& points = spawnPoints_.Get();
    // With points for routes 1 and 2, asking for route 4 gives the point of route 1.
    if (const auto found = points.find(route); found != points.end() && found->second) return found->second.Get();
    const auto first = points.find(1);
    return first != points.end() ? first->second.Get() : nullptr;
}

}  // namespace tarnvale
