#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"

// Declares the pair for a settings type, in the type's namespace.
#define TARNVALE_UI_DECLARE_SETTINGS(Type)                 \
    void to_json(nlohmann::json& j, const Type& settings); \
    void from_json(const nlohmann::json& j, Type& settings)

namespace tarnvale::ui {

// Colours are authored as four numbers, r, g, b, a in 0..1.
inline engine::Color ToColor(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }
inline std::array<float, 4> FromColor(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace tarnvale::ui
