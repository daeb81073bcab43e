#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tarnvale::engine {

struct Template;

// An authored reference to a template: its resource path ("EnemyModels/Skeleton").
// Apart from the registry so that a component's header can hold one in its
// settings without pulling the JSON library in.
struct TemplateRef {
    std::string path;

    bool IsSet() const { return !path.empty(); }
    // nullptr when unset or unknown.
    std::shared_ptr<const Template> Load() const;
};

void to_json(nlohmann::json& j, const TemplateRef& ref);
void from_json(const nlohmann::json& j, TemplateRef& ref);

}  // namespace tarnvale::engine
