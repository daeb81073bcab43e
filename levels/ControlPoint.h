#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// One point of a route. Units aim at a random spot around it, so a column of
// enemies spreads out instead of walking in single file.
class ControlPoint final : public CachedComponent {
public:
    struct Settings {
        float randomRange = 3.0f;
    };
    void Configure(const Settings& settings) { randomRange_ = settings.randomRange; }

    float RandomRange() const { return randomRange_; }
    // A random spot within plus or minus the range on both ground axes, put
    // on the nearest walkable cell of the world grid.
    engine::Vector3 GetPosition();

protected:
    // The authored spot may sit off the walkable floor; the point moves onto it.
    void OnStart() override;

private:
    float randomRange_ = 3.0f;
};

}  // namespace tarnvale
