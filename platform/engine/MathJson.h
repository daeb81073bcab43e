#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

// Vectors and colours in scene data are arrays of numbers: [x, y, z],
// [r, g, b, a]. Anything else fails the read, so the field keeps its default.
namespace nlohmann {

template <glm::length_t N>
struct adl_serializer<glm::vec<N, float, glm::defaultp>> {
    using Value = glm::vec<N, float, glm::defaultp>;
    static void to_json(json& j, const Value& v) {
        j = json::array();
        for (glm::length_t i = 0; i < N; ++i) j.push_back(v[i]);
    }
    static void from_json(const json& j, Value& v) {
        if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) {
            throw json::type_error::create(302, "a vector needs " + std::to_string(N) + " numbers", &j);
        }
        Value read{};
        for (glm::length_t i = 0; i < N; ++i) read[i] = j.at(static_cast<std::size_t>(i)).get<float>();
        v = read;
    }
};

}  // namespace nlohmann
