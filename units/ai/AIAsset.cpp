/*
 * Two static caches serve all assets: files by path and tree templates by asset name. Load checks
 * a file before it makes an asset, and GetTreeRootInstance builds the template on first use and
 * gives each caller its own clone.
 */
#include "units/ai/AIAsset.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/Resources.h"
#include "units/ai/Root.h"

namespace tarnvale {

std::shared_ptr<const AIAsset> AIAsset::Load(std::string_view path) {
    const std::string key(path);
    if (const auto found = files_->find(key); found != files_->end()) return found->second;
    std::shared_ptr<const AIAsset> asset;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        Console::Error("AIAsset", "Load()", key, "no such asset");
    } else {
        // With exceptions off, bad text gives a discarded value. That is no object, so nodes stays
        // null and the checks below choose the message.
        const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
        const nlohmann::json* nodes = nullptr;
        if (file.is_object()) {
            const auto found = file.find("serializedNodes");
            if (found != file.end() && found->is_array()) nodes = &*found;
        }
        std::vector<std::string> texts;
        bool allTexts = nodes != nullptr;
        if (nodes) {
            for (const nlohmann::json& entry : *nodes) {
                // One entry that is not a text spoils the whole list: ["a", 3, "b"] stops
                // collecting at 3 and the file is refused.
                if (!entry.is_string()) allTexts = false;
                if (allTexts) texts.push_back(entry.get<std::string>());
            }
        }
        if (file.is_discarded()) {
            Console::Error("AIAsset", "Load()", key, "is not valid JSON");
        } else if (!allTexts) {
            Console::Error("AIAsset", "Load()", key, "needs \"serializedNodes\", a list of JSON texts");
        } else {
            asset = std::make_shared<const AIAsset>(key, std::move(texts));
        }
    }
    files_->emplace(key, asset);
    return asset;
}

std::unique_ptr<Root> AIAsset::GetTreeRootInstance() const {
    // The name alone is the key, so two assets of one name share the tree of whichever was loaded
    // first.
    auto found = preloadedRoots_->find(name_);
    if (found == preloadedRoots_->end()) {
        auto root = std::make_shared<Root>();
        Cached entry;
        if (root->LoadTree(serializedNodes_, name_)) {
            // A tree without a main node is still cached, so this is logged once, but it is never
            // cloned.
            if (!root->MainNode()) Console::Error("AIAsset", "GetTreeRootInstance()", name_, "holds no node");
            entry.root = std::move(root);
        }
        found = preloadedRoots_->emplace(name_, std::move(entry)).first;
    }
    const std::shared_ptr<Root>& templ = found->second.root;
    if (!templ || !templ->MainNode()) return nullptr;
    return templ->Clone();
}

void AIAsset::Release() {
    for (auto& [name, cached] : preloadedRoots_.Get()) {
        if (cached.root) cached.root->Release();
    }
    preloadedRoots_->clear();
    // Assets already handed out live on through their shared pointers; only the cache forgets
    // them.
    files_->clear();
}

}  // namespace tarnvale
