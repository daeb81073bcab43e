#pragma once

#include <vector>

#include "levels/SpawnPointBase.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A place on a level where the hero appears: the one marked as the start
// at the first spawn, the nearest one at a revival. Every point in the
// scene lists itself while it exists.
class HeroSpawnPoint final : public SpawnPointBase {
public:
    struct Settings {
        bool isStart = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    bool IsStart() const { return settings_.isStart; }
    // The marker itself, where the hero is put.
    engine::Transform& Marker() { return CachedTransform(); }
    // The radius of the point's sphere collider; 0 without one.
    float PlaceRange() override;

    // The first listed point marked as the start; nullptr when none is.
    static HeroSpawnPoint* GetStartSpawnPoint();
    // The only point when there is one, else the nearest by squared
    // distance, a tie keeping the earlier; nullptr without points.
    static HeroSpawnPoint* GetNearestSpawnPoint(const engine::Vector3& position);
    static std::vector<HeroSpawnPoint*> GetSpawnPoints();
    // Takes the first listed point off the list (the point stays in the scene).
    static void RemoveFirst();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Settings settings_;
    engine::Ref<engine::Collider> sphere_;
    static inline engine::Static<std::vector<engine::Ref<HeroSpawnPoint>>> points_{};
};

}  // namespace tarnvale
