#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The level's minimap. For now it only keeps the objects it was asked to
// mark and the kind of each mark; drawing them comes with the map itself.
class MapManager final : public SingletonComponent<MapManager> {
public:
    enum class PointType {
        Portal = 5,
    };
    struct MapPoint {
        engine::Ref<engine::GameObject> owner;
        PointType type;
    };

    // Marks an enemy spawn point on the map.
    void CreatePortalPoint(engine::GameObject& owner);

    // The marks whose owners still exist, in the order they came.
    std::vector<MapPoint> Points() const;

private:
    std::vector<MapPoint> points_;
};

}  // namespace tarnvale
