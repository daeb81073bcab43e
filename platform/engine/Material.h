#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"
#include "platform/engine/RenderTexture.h"

namespace tarnvale::engine {

// A named texture of a material: a picture by resource path, or an
// off-screen picture a camera draws into.
struct MaterialTexture {
    std::string path;
    std::shared_ptr<const RenderTexture> target;
    friend bool operator==(const MaterialTexture&, const MaterialTexture&) = default;
};

// How a renderer draws its object: a name, a main colour and texture (by
// resource path, empty for none) with its offset, and further named colours,
// floats and textures the drawing reads. A value: a renderer holds its own copy, and
// swapping one in replaces every value at once.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    std::string mainTexture;
    Vector2 mainTextureOffset{0, 0};
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, MaterialTexture, std::less<>> textures;

    [[nodiscard]] bool HasColor(std::string_view key) const { return colors.find(key) != colors.end(); }
    std::optional<Color> GetColor(std::string_view key) const;
    void SetColor(std::string_view key, const Color& value) { colors.insert_or_assign(std::string(key), value); }
    [[nodiscard]] bool HasFloat(std::string_view key) const { return floats.find(key) != floats.end(); }
    std::optional<float> GetFloat(std::string_view key) const;
    void SetFloat(std::string_view key, float value) { floats.insert_or_assign(std::string(key), value); }

    // Nothing when the key names no texture.
    const MaterialTexture* GetTexture(std::string_view key) const;
    void SetTexture(std::string_view key, std::string path) {
        textures.insert_or_assign(std::string(key), MaterialTexture{std::move(path), nullptr});
    }
    void SetTexture(std::string_view key, std::shared_ptr<const RenderTexture> target) {
        textures.insert_or_assign(std::string(key), MaterialTexture{{}, std::move(target)});
    }

    friend bool operator==(const Material&, const Material&) = default;
};

// Scene data: {"name": ..., "color": [r, g, b, a], "mainTexture": ...,
// "mainTextureOffset": [x, y], "colors": {key: [r, g, b, a]}, "floats": {key: n},
// "textures": {key: resource path}};
// every field may be left out.
void from_json(const nlohmann::json& j, Material& material);
void to_json(nlohmann::json& j, const Material& material);

}  // namespace tarnvale::engine
