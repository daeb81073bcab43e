#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

// What is drawn for its object, as the game sees it: on or off, whether a
// camera has it in view, and the material it draws with (its own copy,
// which another can replace and be replaced by again).
class Renderer final : public Component {
public:
    struct Settings {
        // The material's colour and texture offset: these two win over the
        // same fields of `material`.
        Color materialColor{1, 1, 1, 1};
        Vector2 mainTextureOffset{0, 0};
        float boundsRadius = 0.5f;  // of a sphere around the object's position
        Material material;
    };
    void Configure(const Settings& settings);

    // Enabled, on an active object, and inside the view of an active,
    // enabled camera (between its near and far planes).
    bool IsVisible() const;

    // What it draws with now; SetMaterial replaces all of it.
    const Material& CurrentMaterial() const { return material_; }
    Material& CurrentMaterial() { return material_; }
    void SetMaterial(const Material& material) { material_ = material; }

    Color MaterialColor() const { return material_.color; }
    void SetMaterialColor(const Color& color) { material_.color = color; }
    // The colour's alpha, the other channels kept.
    float Alpha() const { return material_.color.a; }
    void SetAlpha(float alpha) { material_.color.a = alpha; }
    Vector2 MainTextureOffset() const { return material_.mainTextureOffset; }
    void SetMainTextureOffset(const Vector2& offset) { material_.mainTextureOffset = offset; }
    // The resource path of the main texture; empty for none.
    const std::string& MainTexture() const { return material_.mainTexture; }
    void SetMainTexture(std::string path) { material_.mainTexture = std::move(path); }
    float BoundsRadius() const { return boundsRadius_; }

private:
    Material material_;
    float boundsRadius_ = 0.5f;
};

}  // namespace tarnvale::engine
