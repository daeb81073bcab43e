#include "profile/LoadFromWWWManager.h"

#include <algorithm>
#include <span>

#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

constexpr const char* kClassName = "LoadFromWWWManager";

// Everything but the unreserved characters and the path separator is
// percent-encoded, so a table path can never change the query's shape.
std::string PercentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                           u == '.' || u == '_' || u == '~' || u == '/';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out += engine::AsciiText::Hex(std::span(&u, 1), true);
        }
    }
    return out;
}

// The server address from the settings, when it is set and is an http(s) one.
std::string ServerAddress() {
    const auto address = engine::Settings::GetString(LoadFromWWWManager::kAddressSetting);
    if (!address || address->empty()) return {};
    if (!address->starts_with("http://") && !address->starts_with("https://")) {
        Console::Error(kClassName, "setting", LoadFromWWWManager::kAddressSetting,
                       "is not an http:// or https:// address; no settings server");
        return {};
    }
    return *address;
}

}  // namespace

std::string LoadFromWWWManager::WwwPath() {
    const std::string address = ServerAddress();
    if (address.empty()) return {};
    return address + "/get-settings?time={0}&filename=release/{1}/{2}";
}

std::string LoadFromWWWManager::FileUrl(std::string_view fileName, std::string_view createTime) {
    const std::string address = ServerAddress();
    if (address.empty()) return {};
    return address + "/get-settings?time=" + PercentEncode(createTime) + "&filename=release/" + CURRENT_VERSION + "/" +
           PercentEncode(fileName);
}

float LoadFromWWWManager::LoadDataRequest(const std::string& source, ResultCallback resultCallback) {
    const std::string operation = "LoadDataRequest( " + source + ", callback )";
    auto& loaders = wwwDataLoaders_.Get();
    // A loader whose object is gone no longer counts as running.
    std::erase_if(loaders, [](const LoaderEntry& entry) { return !entry.second; });
    const auto running =
        std::find_if(loaders.begin(), loaders.end(), [&](const LoaderEntry& entry) { return entry.first == source; });
    if (running != loaders.end()) {
        return running->second->Progress();
    }
    if (!engine::Application::InternetReachable()) {
        Console::DebugError(kClassName, operation, "Network not reachable");
        return -1.0f;
    }
    const std::string url = FileUrl(source + ".csv", "");
    if (url.empty()) {
        Console::DebugLog(kClassName, operation, "no settings server");
        return -1.0f;
    }
    auto& object = engine::GameObject::Create(source + "_DataLoader");
    auto& loader = object.AddComponent<WWWDataLoader>();
    loaders.emplace_back(source, engine::Ref<WWWDataLoader>(loader));
    loader.LoadFrom(url, std::move(resultCallback));
    return loader.Progress();
}

std::size_t LoadFromWWWManager::MaxDownloadBytes() {
    const auto limit = engine::Settings::GetInt(kMaxDownloadSetting);
    if (!limit) return kDefaultMaxDownloadBytes;
    if (*limit < 1 || static_cast<std::size_t>(*limit) > kMaxDownloadBytesCeiling) {
        Console::Warning(kClassName, "setting", kMaxDownloadSetting, *limit, "is out of range; the limit stays",
                         kDefaultMaxDownloadBytes, "bytes");
        return kDefaultMaxDownloadBytes;
    }
    return static_cast<std::size_t>(*limit);
}

void LoadFromWWWManager::RemoveLoader(const WWWDataLoader* doneLoader) {
    if (doneLoader == nullptr) return;
    auto& loaders = wwwDataLoaders_.Get();
    const auto found = std::find_if(loaders.begin(), loaders.end(),
                                    [&](const LoaderEntry& entry) { return entry.second.Get() == doneLoader; });
    if (found != loaders.end()) loaders.erase(found);
}

}  // namespace tarnvale
