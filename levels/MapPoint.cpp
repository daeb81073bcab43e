/*
 * Keeps one minimap marker on its target. Init hands over the target and the flags, then
 * UpdatePoint moves, turns and fades the marker by the frame's time. Showing and updating both go
 * through Place, which asks the map where the target's world position lies. The target is held by
 * a reference that is checked at each use, so once it is gone the marker stays where it last
 * stood.
 */
#include "levels/MapPoint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "levels/AltarHero.h"
#include "levels/HeroHallMapPointPreferences.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

// These strings are the spellings read from data, "Blinling" included, so changing one breaks the
// data that uses it. A string that matches none becomes the first entry, Enemy.
NLOHMANN_JSON_SERIALIZE_ENUM(MapManager::PointType, {{MapManager::PointType::Enemy, "Enemy"},
                                                     {MapManager::PointType::Boss, "Boss"},
                                                     {MapManager::PointType::Hero, "Hero"},
                                                     {MapManager::PointType::Neutral, "Neutral"},
                                                     {MapManager::PointType::HeroHall, "HeroHall"},
                                                     {MapManager::PointType::Portal, "Portal"},
                                                     {MapManager::PointType::Blink, "Blink"},
                                                     {MapManager::PointType::Blinling, "Blinling"},
                                                     {MapManager::PointType::Tick, "Tick"},
                                                     {MapManager::PointType::FirePlace, "FirePlace"},
                                                     {MapManager::PointType::Tower, "Tower"},
                                                     {MapManager::PointType::MarshTrap, "MarshTrap"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MapPoint::Settings, pointType)
TARNVALE_REGISTER_COMPONENT(MapPoint);

void MapPoint::OnCreate() {
    // Looked up once: a pooled marker keeps them for every reuse.
    if (!widget_.IsSet()) widget_ = GetGameObject().GetComponentInChildren<ui::Widget>(true);
    heroHallMapPointPreferences_ = GetGameObject().GetComponent<HeroHallMapPointPreferences>();
    map_ = MapManager::ExistingInstance();
}

void MapPoint::Init(engine::Transform& target, bool isTrackRotation, bool isBlinking, bool isHide) {
    // Set before anything is shown, because ShowPoint places the marker from this target.
    target_ = engine::Ref<engine::Transform>(&target);
    isTrackRotation_ = isTrackRotation;
    isBlinking_ = isBlinking;
    if (HeroHallMapPointPreferences* altarMarker = heroHallMapPointPreferences_.Get()) {
        altarMarker->Init(widget_.Get(), target.GetGameObject().GetComponent<AltarHero>());
    }
    if (isHide) {
        HidePoint();
    } else {
        ShowPoint();
    }
}

void MapPoint::ShowPoint() {
    // Placed before it is activated, so a reused marker does not appear at its former target's
    // spot.
    if (MapManager* map = map_.Get()) Place(*map);
    GetGameObject().SetActive(true);
}

void MapPoint::HidePoint() { GetGameObject().SetActive(false); }

void MapPoint::Place(MapManager& map) {
    const engine::Transform* target = target_.Get();
    if (target == nullptr) return;
    const engine::Vector2 at = map.GetPosition(target->Position());
    SetLocalPosition({at.x, at.y, 0});
}

void MapPoint::UpdatePoint(MapManager& map, float deltaTime) {
    const engine::Transform* target = target_.Get();
    if (target == nullptr) return;
    Place(map);
    if (isTrackRotation_) {
        const engine::Vector3 euler = target->LocalEulerAngles();
        // The target's turn about the vertical axis becomes a roll in the map's plane: a y of 0
        // gives a z of 180, and a y of 90 gives 90.
        CachedTransform().SetLocalEulerAngles({euler.x, 0, 180 - euler.y});
    }
    if (isBlinking_) {
        // The clamp makes the fade land exactly on 0 or 1, where the direction flips. From 0.95
        // going up, a frame of 0.1 s gives 1.05, held at 1, and the next such frame goes down to
        // 0.9.
        blinkingProgress_ = std::clamp(blinkingProgress_ + deltaTime * kBlinkSpeed * blinkingDirection_, 0.0f, 1.0f);
        if (ui::Widget* widget = widget_.Get()) widget->SetAlpha(blinkingProgress_);
        if (blinkingProgress_ <= 0 || blinkingProgress_ >= 1) blinkingDirection_ = -blinkingDirection_;
    }
}

}  // namespace tarnvale
