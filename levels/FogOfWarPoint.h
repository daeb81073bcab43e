#pragma once

#include "foundation/tools/CachedComponent.h"
#include "levels/MapManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class FogOfWarManager;
class FogOfWarPointPreferences;

// One soft circle the fog camera draws to lift the fog around a marked
// hero, altar or fireplace. Its look lives in its renderer's material.
class FogOfWarPoint final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::Renderer> point;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The names the fog's shader reads.
    static constexpr const char* kColorKey = "_Color";
    static constexpr const char* kRadiusKey = "_Radius";
    static constexpr const char* kInsideGlowKey = "_InsideGlow";

    MapManager::PointType Type() const { return type_; }
    engine::Transform* Target() const { return target_.Get(); }

    engine::Color PointColor() const;
    void SetPointColor(const engine::Color& color);
    float PointRadius() const;
    // Clamped to 0..0.5.
    void SetPointRadius(float radius);
    float PointGlow() const;
    // Clamped to 0..1.
    void SetPointGlow(float glow);
    // Drawn at all.
    bool IsShown() const;

    void Init(MapManager::PointType type, engine::Transform& target, FogOfWarPointPreferences* preferences);
    void Show();
    void Hide();
    void Destroy();
    void UpdateValues(const FogOfWarPointPreferences& preferences);
    // Follows the target; nothing once it is gone.
    void Follow(FogOfWarManager& manager);

protected:
    void OnCreate() override;

private:
    engine::Material* PointMaterial() const;

    Settings settings_;
    MapManager::PointType type_ = MapManager::PointType::Hero;
    engine::Ref<engine::Transform> target_;
    engine::Ref<FogOfWarManager> manager_;
};

}  // namespace tarnvale
