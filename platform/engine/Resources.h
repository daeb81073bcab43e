#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    // The root's authored placement: Instantiate puts the root where it is
    // told, so a caller that copies a template "as authored" passes these.
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

// A template read in the background: done in a later frame, on the main
// thread, with the template or nothing (an unknown or refused path). A routine
// can `co_await` the shared_ptr.
class TemplateRequest {
public:
    explicit TemplateRequest(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    // nullptr until done, and after it when nothing was loaded.
    const std::shared_ptr<const Template>& Asset() const { return asset_; }

    void Finish(std::shared_ptr<const Template> asset) {
        asset_ = std::move(asset);
        done_ = true;
    }

private:
    std::string path_;
    std::shared_ptr<const Template> asset_;
    bool done_ = false;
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

    // Loads at the end of the frame it is asked in (later when the path was
    // given a load time), so its awaiter goes on in the next frame; loads
    // finish in the order they become due.
    static std::shared_ptr<TemplateRequest> LoadTemplateAsync(std::string_view path);
    // How many frames a background load of that path takes (1 by default):
    // a slow asset for tests and the runner. Below 1 counts as 1.
    static void SetLoadFrames(std::string path, int frames);

    // Done at the end of the frame it is asked in.
    static std::shared_ptr<AsyncOperation> ReleaseUnusedResources();

    static constexpr const char* kExtensions[] = {".txt", ".json", ".csv", ".bytes", ".xml"};
};

// A fresh tree from a template, named after it; creation handlers run inside
// the call (when the template is active and the parent is active).
GameObject& Instantiate(const Template& templ, const Vector3& position = Vector3(0, 0, 0),
                        const Quaternion& rotation = Quaternion(1, 0, 0, 0), Transform* parent = nullptr);

}  // namespace tarnvale::engine
