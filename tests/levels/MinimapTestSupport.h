#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "levels/HeroHallMapPointPreferences.h"
#include "levels/LevelBounds.h"
#include "levels/MapManager.h"
#include "levels/MapPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

namespace tarnvale::test {

inline constexpr MapManager::PointType kAllMarkerKinds[] = {
    MapManager::PointType::Enemy,     MapManager::PointType::Boss,     MapManager::PointType::Hero,
    MapManager::PointType::Neutral,   MapManager::PointType::HeroHall, MapManager::PointType::Portal,
    MapManager::PointType::Blink,     MapManager::PointType::Blinling, MapManager::PointType::Tick,
    MapManager::PointType::FirePlace, MapManager::PointType::Tower,    MapManager::PointType::MarshTrap};

inline std::string MarkerTemplatePath(MapManager::PointType type) {
    return "Test/MapPoints/Kind" + std::to_string(static_cast<int>(type));
}

// A marker of the kind with a sprite below it; the altar's also pulses.
// `extra` adds what a test wants on the marker (fog preferences, say).
inline void RegisterMarkerTemplate(MapManager::PointType type, const HeroHallMapPointPreferences::Settings& altar = {},
                                   std::function<void(engine::GameObject&)> extra = {}) {
    engine::Template templ;
    templ.name = "Point" + std::to_string(static_cast<int>(type));
    templ.build = [type, altar, extra](engine::GameObject& root) {
        engine::GameObject& picture = engine::GameObject::Create("Picture", &root.GetTransform());
        picture.AddComponent<ui::Sprite>();
        root.AddComponent<MapPoint>(MapPoint::Settings{type});
        if (type == MapManager::PointType::HeroHall) root.AddComponent<HeroHallMapPointPreferences>(altar);
        if (extra) extra(root);
    };
    engine::Resources::RegisterTemplate(MarkerTemplatePath(type), std::move(templ));
}

// A minimap that holds a marker template for each of the kinds.
inline MapManager::Settings MinimapSettings(std::span<const MapManager::PointType> kinds) {
    MapManager::Settings settings;
    for (MapManager::PointType type : kinds) {
        RegisterMarkerTemplate(type);
        settings.templatesPoint.push_back(engine::TemplateRef{MarkerTemplatePath(type)});
    }
    return settings;
}

inline MapManager::Settings MinimapSettings(std::initializer_list<MapManager::PointType> kinds) {
    return MinimapSettings(std::span<const MapManager::PointType>(kinds.begin(), kinds.size()));
}

inline MapManager::Settings MinimapSettings() { return MinimapSettings(kAllMarkerKinds); }

// On top of `Base`: a level 40 x 40 world units wide around the origin and
// the minimap's layer, a container with the map's picture and the fog's
// overlay, named in `settings` with a marker template of every kind. The
// test adds the map once it has set up what the map meets.
template <class Base>
class MinimapLevelFixture : public Base {
protected:
    void MakeMinimapLevel(const std::string& containerName, const engine::Vector3& pictureAt) {
        engine::GameObject& ground = engine::GameObject::Create("Bounds");
        engine::GameObject& up = engine::GameObject::Create("UpRight", &ground.GetTransform());
        engine::GameObject& down = engine::GameObject::Create("DownLeft", &ground.GetTransform());
        up.GetTransform().SetPosition({20, 0, 20});
        down.GetTransform().SetPosition({-20, 0, -20});
        LevelBounds::Settings bounds;
        bounds.upRightPoint = &up.GetTransform();
        bounds.downLeftPoint = &down.GetTransform();
        ground.AddComponent<LevelBounds>(bounds);

        container = &engine::GameObject::Create(containerName);
        engine::GameObject& pictureObject = engine::GameObject::Create("Map", &container->GetTransform());
        pictureObject.GetTransform().SetLocalPosition(pictureAt);
        picture = &pictureObject.AddComponent<ui::TextureWidget>();
        overlay = &engine::GameObject::Create("Fog", &container->GetTransform()).AddComponent<ui::TextureWidget>();
        settings = MinimapSettings();
        settings.mapContainerBody = container;
        settings.mapTexture = picture;
        settings.fogOfWarTexture = overlay;
    }

    // Something at `at` for a marker to follow.
    engine::GameObject& Thing(const engine::Vector3& at) {
        engine::GameObject& thing = engine::GameObject::Create("Thing");
        thing.GetTransform().SetPosition(at);
        return thing;
    }

    MapManager::Settings settings;
    engine::GameObject* container = nullptr;
    ui::TextureWidget* picture = nullptr;
    ui::TextureWidget* overlay = nullptr;
};

}  // namespace tarnvale::test
