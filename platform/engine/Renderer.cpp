/*
 * Applies a renderer's settings and decides whether a camera has it in view. The object counts as
 * a sphere of boundsRadius_ around its position, which is tested against the active cameras until
 * one sees it. Configure sets that radius and the material, and the JSON mapping lets both come
 * from data.
 */
#include "platform/engine/Renderer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Renderer::Settings, materialColor, mainTextureOffset, boundsRadius,
                                                material)
TARNVALE_REGISTER_COMPONENT(Renderer);

void Renderer::Configure(const Settings& settings) {
    // Written as a negated >= so that NaN is refused too. The check comes before the first
    // assignment, so a bad radius changes nothing.
    if (!(settings.boundsRadius >= 0) || !std::isfinite(settings.boundsRadius)) {
        Log::Error("Renderer: a bounds radius must not be negative; the renderer keeps its settings");
        return;
    }
    material_ = settings.material;
    // These two follow the whole-material copy, which would otherwise overwrite them.
    material_.color = settings.materialColor;
    material_.mainTextureOffset = settings.mainTextureOffset;
    boundsRadius_ = settings.boundsRadius;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Vector3 at = GetTransform().Position();
    const float r = boundsRadius_;
    for (const Camera* camera : ActiveComponentsOf<Camera>()) {
        if (!camera->Enabled()) continue;
        // Where the sphere is in the camera's view: depth and screen position.
        const Vector3 screen = camera->WorldToScreenPoint(at);
        if (screen.z + r < camera->NearClip() || screen.z - r > camera->FarClip()) continue;
        if (screen.z <= 0) return true;  // the camera is inside the sphere
        // Stepping along the camera's own right and up axes keeps the depth, so the difference is
        // the half width and half height on screen. A centre at x = -20 with a reach of 30 still
        // overlaps, as -20 + 30 >= 0.
        const Vector3 edge = camera->WorldToScreenPoint(at + camera->Rotation() * Vector3(r, r, 0));
        const Vector3 reach = glm::abs(edge - screen);  // the radius in pixels, at that depth
        const auto w = static_cast<float>(Application::ScreenWidth());
        const auto h = static_cast<float>(Application::ScreenHeight());
        if (screen.x + reach.x >= 0 && screen.x - reach.x <= w && screen.y + reach.y >= 0 && screen.y - reach.y <= h) {
            return true;
        }
    }
    return false;
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool RendererRegistered() { return tarnvale_registered_Renderer; }
}  // namespace tarnvale::engine::detail
