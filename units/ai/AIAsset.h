#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Static.h"

namespace tarnvale {

class Root;

// A behaviour-tree asset: one stored JSON object per node. Its tree is
// loaded once into a template that every unit clones.
class AIAsset {
public:
    AIAsset(std::string name, std::vector<std::string> serializedNodes)
        : name_(std::move(name)), serializedNodes_(std::move(serializedNodes)) {}

    // The asset file data/<path>.json ({"serializedNodes": [texts]}); read
    // once per path. Nothing (logged once) for a missing or malformed file.
    static std::shared_ptr<const AIAsset> Load(std::string_view path);

    // The name the template cache knows the asset by.
    const std::string& Name() const { return name_; }
    const std::vector<std::string>& SerializedNodes() const { return serializedNodes_; }

    // A copy of the loaded template; nothing when the asset does not make a
    // tree with a main node. A failed load is remembered, so the asset is not
    // parsed again until Release.
    std::unique_ptr<Root> GetTreeRootInstance() const;

    // Drops every template and every remembered failure.
    static void Release();

private:
    struct Cached {
        std::shared_ptr<Root> root;  // empty for an asset that failed to load
    };

    std::string name_;
    std::vector<std::string> serializedNodes_;

    static inline engine::Static<std::unordered_map<std::string, Cached>> preloadedRoots_;
    static inline engine::Static<std::unordered_map<std::string, std::shared_ptr<const AIAsset>>> files_;
};

}  // namespace tarnvale
