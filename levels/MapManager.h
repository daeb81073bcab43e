#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The level's minimap. For now it only keeps the objects it was asked to
// mark and the kind of each mark; drawing them comes with the map itself.
class MapManager final : public SingletonComponent<MapManager> {
public:
    // The numbers are fixed: the fog of war and the online modes read them.
    enum class PointType {
        Enemy = 0,
        Boss = 1,
        Hero = 2,
        Neutral = 3,
        HeroHall = 4,
        Portal = 5,
        Blink = 6,
        Blinling = 7,
        Tick = 8,
        FirePlace = 9,
        Tower = 10,
        MarshTrap = 11,
    };
    struct MapPoint {
        engine::Ref<engine::GameObject> owner;
        PointType type;
    };

    // Marks an enemy spawn point on the map.
    void CreatePortalPoint(engine::GameObject& owner);
    // Marks an altar.
    void CreateHeroHallPoint(engine::GameObject& owner);
    // A blinking mark on a fireplace still to be lit.
    void CreateBlinkPoint(engine::GameObject& owner);
    // Marks a trap that has been used.
    void CreateTickPoint(engine::GameObject& owner);
    void CreateFirePlacePoint(engine::GameObject& owner);
    void CreateTowerPoint(engine::GameObject& owner);
    void CreateMarshTrapPoint(engine::GameObject& owner);

    // Takes away the first blinking mark on the object, if it has one.
    void DestroyBlinkPoint(const engine::GameObject& owner);

    // World extent of the level per axis, for the camera's pan.
    engine::Vector2 MapScale() const { return mapScale_; }

    // The marks whose owners still exist, in the order they came.
    std::vector<MapPoint> Points() const;

private:
    void CreatePoint(engine::GameObject& owner, PointType type);
    void DestroyPoint(const engine::GameObject& owner, PointType type);

    std::vector<MapPoint> points_;
    engine::Vector2 mapScale_{180, 180};
};

}  // namespace tarnvale
