#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A place on a level where the hero appears: the one marked as the start
// at the first spawn, the nearest one at a revival. Every point in the
// scene lists itself while it exists.
class HeroSpawnPoint final : public CachedComponent {
public:
    struct Settings {
        bool isStart = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    bool IsStart() const { return settings_.isStart; }
    // The point's own placement.
    engine::Transform& SpawnPoint() { return CachedTransform(); }

    // The first listed point marked as the start; nullptr when none is.
    static HeroSpawnPoint* GetStartSpawnPoint();
    // The only point when there is one, else the nearest by squared
    // distance, a tie keeping the earlier; nullptr without points.
    static HeroSpawnPoint* GetNearestSpawnPoint(const engine::Vector3& position);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Settings settings_;
    static inline engine::Static<std::vector<engine::Ref<HeroSpawnPoint>>> points_{};
};

}  // namespace tarnvale
