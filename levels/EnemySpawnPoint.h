#pragma once

#include <map>

#include "levels/SpawnPointBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Where the waves let the enemies of one route in. One point per route.
class EnemySpawnPoint final : public SpawnPointBase {
public:
    struct Settings {
        int routeNumber = 1;
        float placeRange = 3.5f;
        bool createOnMinimap = false;
    };
    void Configure(const Settings& settings);

    int RouteNumber() const { return settings_.routeNumber; }
    float PlaceRange() override { return settings_.placeRange; }
    bool CreateOnMinimap() const { return settings_.createOnMinimap; }

    // The point of the route, else that of route 1; nullptr when neither exists.
    static EnemySpawnPoint* GetSpawnPoint(int route);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Settings settings_;
    static inline engine::Static<std::map<int, engine::Ref<EnemySpawnPoint>>> spawnPoints_{};
};

}  // namespace tarnvale
