#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderTexture.h"

namespace tarnvale::engine {

// A view into the scene from its object's transform, looking along the
// object's forward (+Z) with +Y up, over the whole screen. Screen points are
// pixels from the bottom-left corner; the z of a screen point is the
// distance in front of the camera.
class Camera final : public Component {
public:
    struct Settings {
        float fieldOfView = 60.0f;  // vertical, degrees
        bool orthographic = false;
        float orthographicSize = 5.0f;  // half the view's height, in world units
        float nearClip = 0.3f;
        float farClip = 1000.0f;
        bool isMain = false;
    };
    void Configure(const Settings& settings);

    // The first active, enabled camera marked main, in scene order; nullptr without one.
    static Camera* Main();

    float FieldOfView() const { return settings_.fieldOfView; }
    // Between 0 and 180 exclusive; anything else is logged and ignored.
    void SetFieldOfView(float degrees);
    bool Orthographic() const { return settings_.orthographic; }
    void SetOrthographic(bool orthographic) { settings_.orthographic = orthographic; }
    float OrthographicSize() const { return settings_.orthographicSize; }
    // Positive; anything else is logged and ignored.
    void SetOrthographicSize(float size);
    float NearClip() const { return settings_.nearClip; }
    float FarClip() const { return settings_.farClip; }
    bool IsMain() const { return settings_.isMain; }
    void SetIsMain(bool main) { settings_.isMain = main; }
    // Screen width over height (the target's, while it draws into one).
    float Aspect() const;

    // What the view is cleared to before it draws.
    enum class ClearMode : std::int32_t { Skybox, SolidColor, DepthOnly, Nothing };
    ClearMode GetClearMode() const { return clearMode_; }
    void SetClearMode(ClearMode mode) { clearMode_ = mode; }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    // The off-screen picture it draws into instead of the screen; none by default.
    const RenderTextureHandle& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTextureHandle texture) { targetTexture_ = std::move(texture); }

    Vector3 Position() const;
    Quaternion Rotation() const;

    // The ray from the near plane through the screen point (its z is unused).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    // Pixels of the world point, and its distance in front of the camera as z.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point at the screen point, z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;

private:
    static bool Valid(const Settings& settings);
    // Half the view's width and height at one unit in front (perspective)
    // or in world units (orthographic).
    Vector2 HalfExtent() const;

    Settings settings_;
    ClearMode clearMode_ = ClearMode::Skybox;
    Color backgroundColor_{0, 0, 0, 1};
    RenderTextureHandle targetTexture_;
};

}  // namespace tarnvale::engine
