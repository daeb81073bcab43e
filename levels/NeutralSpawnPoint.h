#pragma once

#include <vector>

#include "levels/SpawnPointBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class Route;

// A place on a level where a neutral group stands, with the routes the group
// walks, handed out in turn. Every point in the scene lists itself while it
// exists.
class NeutralSpawnPoint final : public SpawnPointBase {
public:
    struct Settings {
        std::vector<engine::Ref<Route>> routes;
        float placeRange = 3.5f;
    };
    void Configure(const Settings& settings);

    float PlaceRange() override { return settings_.placeRange; }
    // The next of the point's routes, starting again after the last; nullptr
    // for a point without routes.
    Route* GetNextRoute();

    // The listed points, in the order they came.
    static std::vector<NeutralSpawnPoint*> GetSpawnPoints();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Settings settings_;
    int lastRouteIndex_ = 0;
    static inline engine::Static<std::vector<engine::Ref<NeutralSpawnPoint>>> spawnPoints_{};
};

}  // namespace tarnvale
