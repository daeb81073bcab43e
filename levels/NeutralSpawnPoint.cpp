/*
 * Keeps a shared list of the neutral spawn points that exist and lets each hand out its routes in
 * rotation; OnCreate enters a point and OnDestroy takes it out.
 */
#include "levels/NeutralSpawnPoint.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/ai/Route.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NeutralSpawnPoint::Settings, routes, placeRange)
TARNVALE_REGISTER_COMPONENT(NeutralSpawnPoint);

void NeutralSpawnPoint::Configure(const Settings& settings) {
    settings_ = settings;
    // The first test rejects negatives and NaN, since a comparison with NaN is false; the second
    // catches infinity.
    if (!(settings_.placeRange >= 0) || !std::isfinite(settings_.placeRange)) {
        engine::ReportDataError("neutral spawn point: placeRange must be 0 or more; it is 3.5");
        settings_.placeRange = 3.5f;
    }
}

void NeutralSpawnPoint::OnCreate() { spawnPoints_.Get().emplace_back(this); }

void NeutralSpawnPoint::OnDestroy() {
    // References to points that are already gone are swept out along with this one.
    std::erase_if(spawnPoints_.Get(),
                  [this](const engine::Ref<NeutralSpawnPoint>& point) { return !point || point.Get() == this; });
}

std::vector<NeutralSpawnPoint*> NeutralSpawnPoint::GetSpawnPoints() {
    std::vector<NeutralSpawnPoint*> points;
    for (const engine::Ref<NeutralSpawnPoint>& point : spawnPoints_.Get()) {
        if (NeutralSpawnPoint* live = point.Get()) points.push_back(live);
    }
    return points;
}

Route* NeutralSpawnPoint::GetNextRoute() {
    const auto& routes = settings_.routes;
    if (routes.empty()) return nullptr;
    // Configure may have brought a shorter list since the last call, so the index is checked
    // before use.
    if (lastRouteIndex_ < 0 || lastRouteIndex_ >= static_cast<int>(routes.size())) lastRouteIndex_ = 0;
    Route* route = routes[static_cast<std::size_t>(lastRouteIndex_)].Get();
    // With three routes the index runs 0, 1, 2, 0.
    lastRouteIndex_ = (lastRouteIndex_ + 1) % static_cast<int>(routes.size());
    return route;
}

}  // namespace tarnvale
