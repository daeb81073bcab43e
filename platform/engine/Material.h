#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"

namespace tarnvale::engine {

// How a renderer draws its object: a name, a main colour and texture (by
// resource path, empty for none) with its offset, and further named colours
// and floats the drawing reads. A value: a renderer holds its own copy, and
// swapping one in replaces every value at once.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    std::string mainTexture;
    Vector2 mainTextureOffset{0, 0};
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;

    [[nodiscard]] bool HasColor(std::string_view key) const { return colors.find(key) != colors.end(); }
    std::optional<Color> GetColor(std::string_view key) const;
    void SetColor(std::string_view key, const Color& value) { colors.insert_or_assign(std::string(key), value); }
    [[nodiscard]] bool HasFloat(std::string_view key) const { return floats.find(key) != floats.end(); }
    std::optional<float> GetFloat(std::string_view key) const;
    void SetFloat(std::string_view key, float value) { floats.insert_or_assign(std::string(key), value); }

    friend bool operator==(const Material&, const Material&) = default;
};

// Scene data: {"name": ..., "color": [r, g, b, a], "mainTexture": ...,
// "mainTextureOffset": [x, y], "colors": {key: [r, g, b, a]}, "floats": {key: n}};
// every field may be left out.
void from_json(const nlohmann::json& j, Material& material);
void to_json(nlohmann::json& j, const Material& material);

}  // namespace tarnvale::engine
