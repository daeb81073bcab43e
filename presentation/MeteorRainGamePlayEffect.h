#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "presentation/MeteorGamePlayEffect.h"

namespace tarnvale {

// Launches its meteors one after another, `interval` apart, and goes back to
// the pool once the last one has had time to land.
class MeteorRainGamePlayEffect final : public CachedComponent {
public:
    struct Settings {
        std::vector<engine::Ref<MeteorGamePlayEffect>> meteors;
        float interval = 0.2f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void ActivateEffect();
    void DestroySelf();

    bool IsStart() const { return isStart_; }
    int Index() const { return index_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Routine DestroyAfter(float seconds);

    Settings settings_;
    bool isStart_ = false;
    float currentTime_ = 0;
    int index_ = 0;
};

}  // namespace tarnvale
