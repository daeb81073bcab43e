#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// Takes its object away once its lifetime has passed.
class Suicide final : public CachedComponent {
public:
    struct Settings {
        float lifeTime = 0;
    };
    void Configure(const Settings& settings) { lifeTime_ = settings.lifeTime; }

    float CurrentTime() const { return currentTime_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float lifeTime_ = 0;
    float currentTime_ = 0;
};

}  // namespace tarnvale
