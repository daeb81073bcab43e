#include "levels/MapManager.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MapManager);

void MapManager::CreatePortalPoint(engine::GameObject& owner) { CreatePoint(owner, PointType::Portal); }

void MapManager::CreateHeroHallPoint(engine::GameObject& owner) { CreatePoint(owner, PointType::HeroHall); }

void MapManager::CreateBlinkPoint(engine::GameObject& owner) { CreatePoint(owner, PointType::Blink); }

void MapManager::CreateTickPoint(engine::GameObject& owner) { CreatePoint(owner, PointType::Tick); }

void MapManager::CreateFirePlacePoint(engine::GameObject& owner) { CreatePoint(owner, PointType::FirePlace); }

void MapManager::CreateTowerPoint(engine::GameObject& owner) { CreatePoint(owner, PointType::Tower); }

void MapManager::CreateMarshTrapPoint(engine::GameObject& owner) { CreatePoint(owner, PointType::MarshTrap); }

void MapManager::DestroyBlinkPoint(const engine::GameObject& owner) { DestroyPoint(owner, PointType::Blink); }

std::vector<MapManager::MapPoint> MapManager::Points() const {
    std::vector<MapPoint> living;
    for (const MapPoint& point : points_) {
        if (point.owner) living.push_back(point);
    }
    return living;
}

void MapManager::CreatePoint(engine::GameObject& owner, PointType type) {
    points_.push_back(MapPoint{engine::Ref<engine::GameObject>(&owner), type});
}

void MapManager::DestroyPoint(const engine::GameObject& owner, PointType type) {
    const auto found = std::find_if(points_.begin(), points_.end(), [&owner, type](const MapPoint& point) {
        return point.type == type && point.owner.Get() == &owner;
    });
    if (found != points_.end()) points_.erase(found);
}

}  // namespace tarnvale
