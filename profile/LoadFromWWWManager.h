#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "profile/WWWDataLoader.h"

namespace tarnvale {

// Downloads from the settings server: the request address of a file and at
// most one running download per source.
class LoadFromWWWManager final {
public:
    using ResultCallback = WWWDataLoader::ResultCallback;
    using LoaderEntry = std::pair<std::string, engine::Ref<WWWDataLoader>>;

    // The version part of every settings-server file name.
    static constexpr const char* CURRENT_VERSION = "1";
    // The setting that holds the server's address ("http://host:port"); empty: no server.
    static constexpr const char* kAddressSetting = "settingsServer.address";
    // The setting that bounds a table download's body, in bytes.
    static constexpr const char* kMaxDownloadSetting = "tables.maxDownloadBytes";
    static constexpr std::size_t kDefaultMaxDownloadBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxDownloadBytesCeiling = 64 * 1024 * 1024;

    LoadFromWWWManager() = delete;

    // The request template: the server's address followed by
    // "/get-settings?time={0}&filename=release/{1}/{2}"; empty when no
    // usable address is set.
    static std::string WwwPath();

    // The address of a settings-server file, its parts percent-encoded (a
    // blank reads "%20"); empty when no usable address is set.
    static std::string FileUrl(std::string_view fileName, std::string_view createTime);

    // Starts the download of `source` + ".csv", or finds the running one,
    // and returns its progress. -1 when nothing could be started (no
    // network, no server address); the callback of a running download stays
    // the one it was started with.
    static float LoadDataRequest(const std::string& source, ResultCallback resultCallback);

    // The body limit of a download: the setting when it is a size from 1 byte
    // to the ceiling, else (logged) the default.
    static std::size_t MaxDownloadBytes();

    // Drops a finished loader from the downloads in progress.
    static void RemoveLoader(const WWWDataLoader* doneLoader);

    // The downloads in progress, by source.
    static const std::vector<LoaderEntry>& WwwDataLoaders() { return wwwDataLoaders_.Get(); }

private:
    static inline engine::Static<std::vector<LoaderEntry>> wwwDataLoaders_{};
};

}  // namespace tarnvale
