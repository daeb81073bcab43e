/*
 * Converts materials to and from JSON and looks up their named colours, floats and textures.
 * Reading fills a separate material and moves it into place as the last step, so a throw part-way
 * leaves the target untouched. Writing drops textures that have an off-screen target, so those do
 * not survive a round trip.
 */
#include "platform/engine/Material.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/MathJson.h"

namespace tarnvale::engine {

// A field of the wrong kind throws, so the reader keeps the whole material at its default.
void from_json(const nlohmann::json& j, Material& material) {
    // Starts from the defaults, so a field left out of the JSON resets to its default instead of
    // keeping what the target held.
    Material read;
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a material is an object", &j);
    if (j.contains("name")) j.at("name").get_to(read.name);
    if (j.contains("color")) j.at("color").get_to(read.color);
    if (j.contains("mainTexture")) j.at("mainTexture").get_to(read.mainTexture);
    if (j.contains("mainTextureOffset")) j.at("mainTextureOffset").get_to(read.mainTextureOffset);
    if (j.contains("colors")) {
        // The conversion to Color throws unless the value is an array of exactly four numbers, so
        // one bad entry rejects the whole material.
        for (const auto& [key, value] : j.at("colors").items()) read.colors.insert_or_assign(key, value.get<Color>());
    }
    if (j.contains("floats")) {
        for (const auto& [key, value] : j.at("floats").items()) read.floats.insert_or_assign(key, value.get<float>());
    }
    if (j.contains("textures")) {
        for (const auto& [key, value] : j.at("textures").items()) read.SetTexture(key, value.get<std::string>());
    }
    material = std::move(read);
}

void to_json(nlohmann::json& j, const Material& material) {
    // "colors" and "floats" are written even when empty; "textures" appears only once a path entry
    // is added below, and the reader accepts its absence.
    j = nlohmann::json{{"name", material.name},
                       {"color", material.color},
                       {"mainTexture", material.mainTexture},
                       {"mainTextureOffset", material.mainTextureOffset},
                       {"colors", nlohmann::json::object()},
                       {"floats", nlohmann::json::object()}};
    for (const auto& [key, value] : material.colors) j["colors"][key] = value;
    for (const auto& [key, value] : material.floats) j["floats"][key] = value;
    // An off-screen picture lives only while the game runs: only paths are written.
    for (const auto& [key, value] : material.textures) {
        if (!value.target) j["textures"][key] = value.path;
    }
}

std::optional<Color> Material::GetColor(std::string_view key) const {
    // The map's transparent comparator lets a string_view be searched for without building a
    // string.
    const auto found = colors.find(key);
    if (found == colors.end()) return std::nullopt;
    return found->second;
}

const MaterialTexture* Material::GetTexture(std::string_view key) const {
    const auto found = textures.find(key);
    // The pointer leads into the map: it lasts only while the entry exists, and a later SetTexture
    // on the same key changes what it shows.
    return found == textures.end() ? nullptr : &found->second;
}

std::optional<float> Material::GetFloat(std::string_view key) const {
    const auto found = floats.find(key);
    if (found == floats.end()) return std::nullopt;
    return found->second;
}

}  // namespace tarnvale::engine
