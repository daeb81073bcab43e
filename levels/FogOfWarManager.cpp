/*
 * Lifts the minimap's fog by keeping a reveal point for each hero, hero hall and fireplace marker
 * that has a target, all drawn by a separate orthographic camera into a texture. Points come and
 * go with the markers, through MapManager's create and destroy events. On each update the living
 * points follow their targets, calling back into GetPosition to turn a world position into a local
 * one. The camera stays off until Init gives it a texture, and the size passed to Init also sets
 * the scale of that conversion.
 */
#include "levels/FogOfWarManager.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/FogOfWarPoint.h"
#include "levels/FogOfWarPointPreferences.h"
#include "levels/LevelBounds.h"
#include "levels/MapManager.h"
#include "levels/MapPoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tarnvale {

// The member names are the JSON keys, so renaming one breaks saved settings. A key missing from
// the data keeps the value of a default-built Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FogOfWarManager::Settings, fowCamera, pointTemplate, pointsParent)
TARNVALE_REGISTER_COMPONENT(FogOfWarManager);

namespace {

// RemovePoint needs no such test: a marker of another type never got a point, so its search finds
// nothing.
bool FogOfWarManagerLiftsFog(MapManager::PointType type) {
    return type == MapManager::PointType::Hero || type == MapManager::PointType::HeroHall ||
           type == MapManager::PointType::FirePlace;
}

}  // namespace

void FogOfWarManager::OnCreate() {
    // It draws only once the minimap has given it a picture.
    if (engine::Camera* camera = settings_.fowCamera.Get()) {
        camera->SetEnabled(false);
        camera->SetClearMode(engine::Camera::ClearMode::SolidColor);
        camera->SetOrthographic(true);
    }
    Listen(MapManager::OnCreatePoint, [this](MapPoint& marker) { AddPoint(marker); });
    Listen(MapManager::OnDestroyPoint, [this](MapPoint& marker) { RemovePoint(marker); });
}

void FogOfWarManager::OnUpdate() {
    for (const engine::Ref<FogOfWarPoint>& held : points_) {
        if (FogOfWarPoint* point = held.Get()) point->Follow(*this);
    }
}

// One over the picture's height, held to at least 1 so that the zero size before Init does not
// divide by zero. For a 512 by 256 picture Size() * Factor() is (2, 1).
float FogOfWarManager::Factor() const { return 1.0f / std::max(1.0f, size_.y); }

engine::RenderTextureHandle FogOfWarManager::Init(int width, int height) {
    engine::Camera* camera = settings_.fowCamera.Get();
    if (camera == nullptr) {
        Console::Error("FogOfWarManager", "Init()", GetGameObject().Name(), "has no fog camera; no fog is drawn");
        return nullptr;
    }
    // Released before the new texture is set, because afterwards the camera no longer leads to the
    // old one.
    if (const engine::RenderTextureHandle& before = camera->TargetTexture()) before->Release();
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    auto target = std::make_shared<engine::RenderTexture>(
        width, height, kDepthBits, engine::RenderTexture::Format::ARGB32, engine::RenderTexture::ColorSpace::Default);
    camera->SetTargetTexture(target);
    camera->SetEnabled(true);
    return camera->TargetTexture();
}

void FogOfWarManager::AddPoint(MapPoint& marker) {
    if (!FogOfWarManagerLiftsFog(marker.Type())) return;
    engine::Transform* target = marker.Target();
    if (target == nullptr) return;
    const std::shared_ptr<const engine::Template> templ = settings_.pointTemplate.Load();
    if (!templ) {
        Console::Error("FogOfWarManager", "AddPoint()", "no reveal point template", settings_.pointTemplate.path);
        return;
    }
    engine::Transform* parent = settings_.pointsParent ? settings_.pointsParent.Get() : &GetTransform();
    engine::GameObject& copy = engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, parent);
    FogOfWarPoint* point = copy.GetComponent<FogOfWarPoint>();
    if (point == nullptr) {
        Console::Error("FogOfWarManager", "AddPoint()", settings_.pointTemplate.path, "holds no reveal point");
        engine::DestroyNow(&copy);
        return;
    }
    // Clears the template's own offset and scale first; Init then moves the point to its target.
    point->SetLocalPosition({0, 0, 0});
    point->SetLocalScale({1, 1, 1});
    point->Init(marker.Type(), *target, marker.GetGameObject().GetComponent<FogOfWarPointPreferences>());
    points_.emplace_back(point);
}

void FogOfWarManager::RemovePoint(MapPoint& marker) {
    // A point does not know its marker, so type and target together identify it. One point goes
    // per call, and dead references are passed over.
    const auto found = std::find_if(points_.begin(), points_.end(), [&marker](const engine::Ref<FogOfWarPoint>& held) {
        const FogOfWarPoint* point = held.Get();
        return point != nullptr && point->Type() == marker.Type() && point->Target() == marker.Target();
    });
    if (found == points_.end()) return;
    // Taken out before the erase, which invalidates the iterator.
    FogOfWarPoint* point = found->Get();
    points_.erase(found);
    point->Hide();
    point->Destroy();
}

engine::Vector2 FogOfWarManager::GetPosition(const engine::Vector3& position) {
    // Found once: reveal points are placed every frame.
    if (!bounds_) bounds_ = LevelBounds::ExistingInstance();
    LevelBounds* bounds = bounds_.Get();
    const engine::Camera* camera = settings_.fowCamera.Get();
    // Without bounds or a camera the points sit at the origin; missing bounds are looked up again
    // on the next call.
    if (bounds == nullptr || camera == nullptr) return {0, 0};
    const engine::Vector2 offset = bounds->GetFactorPivotOffset(position, ui::Pivot::Center);
    const engine::Vector2 turned{offset.y, -offset.x};
    // With a 512 by 256 picture and an orthographic size of 5 the scale is (20, 10). An offset of
    // (0.1, 0.25) is turned to (0.25, -0.1) and lands at (5, -1).
    const engine::Vector2 scale = size_ * Factor() * camera->OrthographicSize() * 2.0f;
    return turned * scale;
}

std::vector<FogOfWarPoint*> FogOfWarManager::Points() const {
    std::vector<FogOfWarPoint*> points;
    for (const engine::Ref<FogOfWarPoint>& held : points_) {
        if (FogOfWarPoint* point = held.Get()) points.push_back(point);
    }
    return points;
}

}  // namespace tarnvale
