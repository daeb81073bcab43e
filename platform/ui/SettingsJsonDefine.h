#pragma once

#include <nlohmann/json.hpp>

#include "platform/ui/SettingsJson.h"

// The widget types' settings are read and written by functions declared
// beside each type (its header needs no JSON library) and defined with these
// in its .cpp. A type's settings may extend those of the type it is built
// on (a label's hold a widget's): the base's fields come first, then its own,
// with the struct's defaults for missing keys, as nlohmann's flat macro does.
#define TARNVALE_UI_SETTINGS(Type, ...)                                                         \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {              \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

#define TARNVALE_UI_EXTENDED_SETTINGS(Type, Base, ...)                                          \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                \
        to_json(nlohmann_json_j, static_cast<const Base&>(nlohmann_json_t));                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {              \
        from_json(nlohmann_json_j, static_cast<Base&>(nlohmann_json_t));                        \
        const Type nlohmann_json_default_obj{};                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }
