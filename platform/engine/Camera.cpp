/*
 * Converts between screen pixels and world space from the lens settings and the object's
 * transform. A screen point goes through ToViewport to a -1..1 range, is scaled by HalfExtent into
 * the camera's own space, then rotated and moved into the world; WorldToScreenPoint takes the same
 * path backwards. Nothing is cached, so each conversion reads the current transform, settings and
 * screen size.
 */
#include "platform/engine/Camera.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Camera::Settings, fieldOfView, orthographic, orthographicSize, nearClip,
                                                farClip, isMain)
TARNVALE_REGISTER_COMPONENT(Camera);

// The near plane needs no finite check of its own: it must be below a far plane that is finite.
// NaN fails these comparisons, so it is refused too.
bool Camera::Valid(const Settings& s) {
    return s.fieldOfView > 0 && s.fieldOfView < 180 && s.orthographicSize > 0 && std::isfinite(s.orthographicSize) &&
           s.nearClip > 0 && s.farClip > s.nearClip && std::isfinite(s.farClip);
}

void Camera::Configure(const Settings& settings) {
    if (!Valid(settings)) {
        Log::Error("Camera: needs 0 < field of view < 180, a positive size and 0 < near < far; keeps its settings");
        return;
    }
    settings_ = settings;
}

Camera* Camera::Main() {
    for (Camera* camera : ActiveComponentsOf<Camera>()) {
        if (camera->IsMain() && camera->Enabled()) return camera;
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(degrees > 0 && degrees < 180)) {
        Log::Error("Camera: a field of view must lie between 0 and 180 degrees; ignored");
        return;
    }
    settings_.fieldOfView = degrees;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0) || !std::isfinite(size)) {
        Log::Error("Camera: an orthographic size must be positive; ignored");
        return;
    }
    settings_.orthographicSize = size;
}

float Camera::Aspect() const {
    if (targetTexture_)
        return static_cast<float>(targetTexture_->Width()) / static_cast<float>(targetTexture_->Height());
    const int height = Application::ScreenHeight();
    // Without a usable height the view counts as square, which avoids a division by zero.
    return height > 0 ? static_cast<float>(Application::ScreenWidth()) / static_cast<float>(height) : 1.0f;
}

Vector3 Camera::Position() const { return GetTransform().Position(); }
Quaternion Camera::Rotation() const { return GetTransform().Rotation(); }

// The vertical half comes first and the aspect widens it. At 60 degrees on a 1920 x 1080 screen,
// tan(30°) gives about 0.577 high and 0.577 * 1.778 = 1.026 wide.
Vector2 Camera::HalfExtent() const {
    const float halfHeight =
        settings_.orthographic ? settings_.orthographicSize : std::tan(glm::radians(settings_.fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

namespace {
// -1..1 across the screen.
Vector2 ToViewport(const Vector3& screenPoint) {
    // At least one pixel, so an unset screen size cannot divide by zero. On a 1920 wide screen, x
    // = 1440 gives 2 * 1440 / 1920 - 1 = 0.5.
    const float w = static_cast<float>(std::max(1, Application::ScreenWidth()));
    const float h = static_cast<float>(std::max(1, Application::ScreenHeight()));
    return {2 * screenPoint.x / w - 1, 2 * screenPoint.y / h - 1};
}
}  // namespace

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector2 v = ToViewport(screenPoint);
    const Vector2 half = HalfExtent();
    const Quaternion rotation = Rotation();
    // Orthographic rays all run along the camera's forward; the screen point moves only their
    // origin.
    if (settings_.orthographic) {
        const Vector3 local(v.x * half.x, v.y * half.y, settings_.nearClip);
        return {Position() + rotation * local, rotation * Vector3(0, 0, 1)};
    }
    const Vector3 through(v.x * half.x, v.y * half.y, 1);  // one unit in front
    // Scaling before normalizing puts the origin on the near plane itself: with z = 1 in the
    // vector, a near clip of 0.3 lands at depth 0.3 even towards the corners.
    return {Position() + rotation * (through * settings_.nearClip), glm::normalize(rotation * through)};
}

// The z returned is negative for a point behind the camera, and in perspective the division by it
// mirrors x and y, so check its sign before using the pixels.
Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 local = glm::inverse(Rotation()) * (worldPoint - Position());
    const Vector2 half = HalfExtent();
    Vector2 v;
    if (settings_.orthographic) {
        v = {local.x / half.x, local.y / half.y};
    } else if (std::abs(local.z) > kEpsilon) {
        v = {local.x / (local.z * half.x), local.y / (local.z * half.y)};
    } else {
        v = {0, 0};  // on the camera's own plane: no direction to project along
    }
    const float w = static_cast<float>(Application::ScreenWidth());
    const float h = static_cast<float>(Application::ScreenHeight());
    return {(v.x + 1) * 0.5f * w, (v.y + 1) * 0.5f * h, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Vector2 v = ToViewport(screenPoint);
    const Vector2 half = HalfExtent();
    const float depth = screenPoint.z;
    // Perspective offsets grow with depth: v.x = 0.5, a half width of 1.026 and depth 10 give 5.13
    // units sideways. At depth 0 every perspective point falls on the camera's position.
    const Vector3 local = settings_.orthographic ? Vector3(v.x * half.x, v.y * half.y, depth)
                                                 : Vector3(v.x * half.x * depth, v.y * half.y * depth, depth);
    return Position() + Rotation() * local;
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool CameraRegistered() { return tarnvale_registered_Camera; }
}  // namespace tarnvale::engine::detail
