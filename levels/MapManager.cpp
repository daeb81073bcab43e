#include "levels/MapManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MapManager);

void MapManager::CreatePortalPoint(engine::GameObject& owner) {
    points_.push_back(MapPoint{engine::Ref<engine::GameObject>(&owner), PointType::Portal});
}

std::vector<MapManager::MapPoint> MapManager::Points() const {
    std::vector<MapPoint> living;
    for (const MapPoint& point : points_) {
        if (point.owner) living.push_back(point);
    }
    return living;
}

}  // namespace tarnvale
