#pragma once

#include "foundation/tools/CachedComponent.h"
#include "levels/MapManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

class HeroHallMapPointPreferences;

// One marker of the minimap: follows its target across the map, turns with
// it or blinks when asked. Pooled by the map manager per kind.
class MapPoint final : public CachedComponent {
public:
    struct Settings {
        // The kind ("type" names the component itself in scene data).
        MapManager::PointType pointType = MapManager::PointType::Enemy;
    };
    void Configure(const Settings& settings) { type_ = settings.pointType; }

    // How fast a blinking marker fades, in alpha per second.
    static constexpr float kBlinkSpeed = 1.0f;

    MapManager::PointType Type() const { return type_; }
    engine::Transform* Target() const { return target_.Get(); }
    bool IsTrackRotation() const { return isTrackRotation_; }
    bool IsBlinking() const { return isBlinking_; }
    ui::Widget* Widget() const { return widget_.Get(); }
    HeroHallMapPointPreferences* HeroHallPreferences() const { return heroHallMapPointPreferences_.Get(); }
    float BlinkingProgress() const { return blinkingProgress_; }

    void Init(engine::Transform& target, bool isTrackRotation, bool isBlinking, bool isHide);
    // Placed at its target and drawn.
    void ShowPoint();
    void HidePoint();
    // The frame's follow, turn and blink; the map calls it for shown markers.
    void UpdatePoint(MapManager& map, float deltaTime);

protected:
    void OnCreate() override;

private:
    void Place(MapManager& map);

    MapManager::PointType type_ = MapManager::PointType::Enemy;
    engine::Ref<engine::Transform> target_;
    bool isTrackRotation_ = false;
    bool isBlinking_ = false;
    engine::Ref<ui::Widget> widget_;
    engine::Ref<HeroHallMapPointPreferences> heroHallMapPointPreferences_;
    engine::Ref<MapManager> map_;
    float blinkingDirection_ = 1;
    float blinkingProgress_ = 0;
};

}  // namespace tarnvale
