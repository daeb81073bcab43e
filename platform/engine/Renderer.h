#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

// What is drawn for its object, as the game sees it: on or off, whether a
// camera has it in view, and its material's colour and texture offset.
class Renderer final : public Component {
public:
    struct Settings {
        Color materialColor{1, 1, 1, 1};
        Vector2 mainTextureOffset{0, 0};
        float boundsRadius = 0.5f;  // of a sphere around the object's position
    };
    void Configure(const Settings& settings);

    // Enabled, on an active object, and inside the view of an active,
    // enabled camera (between its near and far planes).
    bool IsVisible() const;

    Color MaterialColor() const { return settings_.materialColor; }
    void SetMaterialColor(const Color& color) { settings_.materialColor = color; }
    // The colour's alpha, the other channels kept.
    float Alpha() const { return settings_.materialColor.a; }
    void SetAlpha(float alpha) { settings_.materialColor.a = alpha; }
    Vector2 MainTextureOffset() const { return settings_.mainTextureOffset; }
    void SetMainTextureOffset(const Vector2& offset) { settings_.mainTextureOffset = offset; }
    float BoundsRadius() const { return settings_.boundsRadius; }

private:
    Settings settings_;
};

}  // namespace tarnvale::engine
