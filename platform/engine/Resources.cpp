/*
 * Turns resource paths into files, bytes, text and templates, and builds objects from templates.
 * LoadBytes and LoadText go through Resolve, which checks the spelling of the path first and then
 * where the file really lies. Templates come from a cache that RegisterTemplate and LoadTemplate
 * fill. The root folder, that cache and the queues of pending loads and unloads live in one record
 * reached through RuntimeAccess; the asynchronous calls add to the queues without doing the work.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/engine/AsciiText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/RuntimeAccess.h"
#include "platform/engine/SceneData.h"

namespace tarnvale::engine {
namespace {

constexpr std::size_t kMaxPathLength = 256;

bool AllowedChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == ' ' ||
           ch == '.' || ch == '/' || ch == '-';
}

// Compares whole path components, so /data/res2/a is not inside /data/res. Both paths must be
// canonical, since dots and links are not resolved here.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return r == root.end();
}

}  // namespace

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    if (!std::all_of(path.begin(), path.end(), AllowedChar)) return false;
    if (path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Refuses a//b for its empty part, and a..b as well as ../b, because two dots in a row
        // anywhere in a part are enough; a name like icon.v2 passes.
        if (part.empty() || part == "." || part.find("..") != std::string_view::npos) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

const std::filesystem::path& Resources::Root() { return detail::RuntimeAccess::Resources().root; }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    if (!IsValidPath(path)) {
        Log::Error("Resources: refused the path \"" + AsciiText::Printable(path) + "\"");
        return std::nullopt;
    }
    const auto& resources = detail::RuntimeAccess::Resources();
    // The exact name goes first, then the name with each extension in turn; the first regular file
    // decides, even when it is then refused.
    std::vector<std::filesystem::path> candidates{resources.root / std::string(path)};
    for (const char* ext : kExtensions) candidates.push_back(resources.root / (std::string(path) + ext));
    for (const auto& candidate : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // A link inside the folder must not lead out of it.
        const auto real = std::filesystem::weakly_canonical(candidate, ec);
        if (ec || !Inside(real, resources.canonicalRoot)) {
            Log::Error("Resources: \"" + AsciiText::Printable(path) + "\" leads outside the resources folder");
            return std::nullopt;
        }
        return real;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector, which callers can tell from the nullopt of a failure.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Resources::RegisterTemplate(std::string path, Template templ) {
    if (!IsValidPath(path)) {
        Log::Error("Resources: refused the template path \"" + AsciiText::Printable(path) + "\"");
        return;
    }
    // Replaces a template already under this path; holders of the old one keep it alive through
    // their shared_ptr.
    detail::RuntimeAccess::Resources().templates[std::move(path)] = std::make_shared<const Template>(std::move(templ));
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    auto& templates = detail::RuntimeAccess::Resources().templates;
    auto it = templates.find(path);
    // A registered template is found here before scene data is asked for. A failed load is not
    // cached, so the next call tries again.
    if (it != templates.end()) return it->second;
    auto data = SceneData::LoadTemplate(path);
    if (!data) return nullptr;
    auto made = std::make_shared<const Template>(SceneData::MakeTemplate(data, path));
    templates.emplace(std::string(path), made);
    return made;
}

std::shared_ptr<TemplateRequest> Resources::LoadTemplateAsync(std::string_view path) {
    auto request = std::make_shared<TemplateRequest>(std::string(path));
    auto& resources = detail::RuntimeAccess::Resources();
    const auto slow = resources.loadFrames.find(path);
    // Copied into the queue entry, so a later SetLoadFrames affects new requests only. A path with
    // no entry takes 1 frame.
    const int frames = slow != resources.loadFrames.end() ? slow->second : 1;
    resources.pendingLoads.push_back({request, frames});
    return request;
}

void Resources::SetLoadFrames(std::string path, int frames) {
    detail::RuntimeAccess::Resources().loadFrames[std::move(path)] = std::max(1, frames);
}

std::shared_ptr<AsyncOperation> Resources::ReleaseUnusedResources() {
    // The queue and the caller share this operation; nothing is released during this call.
    auto operation = std::make_shared<AsyncOperation>();
    detail::RuntimeAccess::Resources().pendingUnloads.push_back(operation);
    return operation;
}

GameObject& Instantiate(const Template& templ, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject& root = detail::RuntimeAccess::CreateObject(std::string(templ.name), parent);
    // Dormant while it is built, so creation handlers see the whole tree.
    root.activeSelf_ = false;
    root.activeInHierarchy_ = false;
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    // The placement is set before this, so the builder can read it. The builder may also destroy
    // the root, hence the test before activation.
    if (templ.build) templ.build(root);
    if (templ.active && !root.IsDestroyed()) root.SetActive(true);
    return root;
}

}  // namespace tarnvale::engine
