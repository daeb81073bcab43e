#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class FogOfWarPoint;
class LevelBounds;
class MapPoint;

// The minimap's fog: a camera of its own draws soft reveal points around
// the hero, the altars and the fireplaces into an off-screen picture the
// minimap lays over its map.
class FogOfWarManager final : public SingletonComponent<FogOfWarManager> {
public:
    struct Settings {
        engine::Ref<engine::Camera> fowCamera;
        // The reveal point copied for each marker that lifts the fog.
        engine::TemplateRef pointTemplate;
        // Where the reveal points live (the manager itself when unset).
        engine::Ref<engine::Transform> pointsParent;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr int kDepthBits = 24;

    float Factor() const;
    engine::Vector2 Size() const { return size_; }
    // Draws into a fresh picture of the size from now on; the one before is given back.
    engine::RenderTextureHandle Init(int width, int height);
    void AddPoint(MapPoint& marker);
    void RemovePoint(MapPoint& marker);
    // A reveal point's local position for a world position.
    engine::Vector2 GetPosition(const engine::Vector3& position);
    // Live reveal points, in the order they were made.
    std::vector<FogOfWarPoint*> Points() const;

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Settings settings_;
    std::vector<engine::Ref<FogOfWarPoint>> points_;
    engine::Vector2 size_{0, 0};
    engine::Ref<LevelBounds> bounds_;
};

}  // namespace tarnvale
