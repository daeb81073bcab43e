#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "levels/HeroHallMapPointPreferences.h"
#include "levels/MapManager.h"
#include "levels/MapPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Sprite.h"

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
inline MapManager::Settings MinimapSettings(std::initializer_list<MapManager::PointType> kinds) {
    MapManager::Settings settings;
    for (MapManager::PointType type : kinds) {
        RegisterMarkerTemplate(type);
        settings.templatesPoint.push_back(engine::TemplateRef{MarkerTemplatePath(type)});
    }
    return settings;
}

inline MapManager::Settings MinimapSettings() {
    MapManager::Settings settings;
    for (MapManager::PointType type : kAllMarkerKinds) {
        RegisterMarkerTemplate(type);
        settings.templatesPoint.push_back(engine::TemplateRef{MarkerTemplatePath(type)});
    }
    return settings;
}

}  // namespace tarnvale::test
