/*
 * Turns world points into clamped UI points around the screen's centre. OfScreen takes the sizes
 * once, so a resized screen needs a new area, while the scale factor is read at each ToUi call.
 * ToUi does not check which side of the camera a point lies on; IsInFrontOf answers that
 * separately.
 */
#include "levels/InfoBarArea.h"

#include <cmath>

#include "foundation/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

namespace {
// The bound is the screen's pixel size taken as UI units, as the bars have
// always clamped.
float InfoBarAreaClamp(float value, std::int32_t bound) {
    // The limit is the full size on either side of the centre: with 1920 pixels, x may run from
    // -1920 to 1920.
    const float limit = static_cast<float>(bound);
    if (std::fabs(value) > limit) return value > 0 ? limit : -limit;
    return value;
}
}  // namespace

InfoBarArea InfoBarArea::OfScreen() {
    InfoBarArea area;
    area.areaWidth = engine::Application::ScreenWidth();
    area.areaHeight = engine::Application::ScreenHeight();
    area.beginAxesOffset =
        engine::Vector2(static_cast<float>(area.areaWidth), static_cast<float>(area.areaHeight)) / 2.0f;
    return area;
}

engine::Vector3 InfoBarArea::ToUi(const engine::Camera& camera, const engine::Vector3& world, float offsetY) const {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    const float coef = UIManager::ScreenCoef();
    float x = (screen.x - beginAxesOffset.x) * coef;
    // The offset is added after scaling, so it stays in UI units whatever the screen size.
    float y = (screen.y - beginAxesOffset.y) * coef + offsetY;
    x = InfoBarAreaClamp(x, areaWidth);
    y = InfoBarAreaClamp(y, areaHeight);
    return {x, y, 0};
}

// A point exactly on the edge still counts as inside.
bool InfoBarArea::IsBeyondHalfScreen(const engine::Vector3& ui) const {
    return std::fabs(ui.x) > beginAxesOffset.x || std::fabs(ui.y) > beginAxesOffset.y;
}

bool InfoBarArea::IsInFrontOf(const engine::Transform& camera, const engine::Vector3& world) {
    const engine::Vector3 towards = world - camera.Position();
    const float length = glm::length(towards);
    // A point at the camera's own position has no direction, and the division below would be by
    // zero.
    if (length <= 0) return false;
    return glm::dot(camera.Forward(), towards / length) > 0;
}

}  // namespace tarnvale
