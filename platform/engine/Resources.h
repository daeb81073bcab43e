#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Math.h"

namespace tarnvale::engine {

class GameObject;
class Transform;

// An object tree to instantiate, looked up by resource path: built in code
// (RegisterTemplate) or read from data/templates/<path>.json on first use.
struct Template {
    std::string name;
    bool active = true;
    // Adds the root's components and children. Runs while the new tree is
    // dormant, so every creation handler sees the whole tree.
    std::function<void(GameObject& root)> build;
};

// Assets under the resources root (the bundled data folder by default).
// Paths use "/" and may leave out the extension ("tables/enemy_costs" finds
// "tables/enemy_costs.csv"); anything outside [A-Za-z0-9_ ./-], "..", an
// absolute path or a path leaving the root is refused with a log line.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // The file a path names, when it is valid and exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool IsValidPath(std::string_view path);
    static const std::filesystem::path& Root();

    static void RegisterTemplate(std::string path, Template templ);
    // nullptr for an unknown path. A path no code registered is looked up
    // in data/templates/ and kept once read.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // The template at a path (the same as LoadTemplate).
    static std::shared_ptr<const Template> Load(std::string_view path) { return LoadTemplate(path); }

    // Done at the end of the frame it is asked in.
    static std::shared_ptr<AsyncOperation> ReleaseUnusedResources();

    static constexpr const char* kExtensions[] = {".txt", ".json", ".csv", ".bytes", ".xml"};
};

// A fresh tree from a template, named after it; creation handlers run inside
// the call (when the template is active and the parent is active).
GameObject& Instantiate(const Template& templ, const Vector3& position = Vector3(0, 0, 0),
                        const Quaternion& rotation = Quaternion(1, 0, 0, 0), Transform* parent = nullptr);

}  // namespace tarnvale::engine
