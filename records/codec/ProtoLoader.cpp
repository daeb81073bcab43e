#include "records/codec/ProtoLoader.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace tarnvale {

ProtoResult<void> ProtoLoader::WriteFile(const std::string& path, const std::string& fileName,
                                         const ProtoByteArray& bytes) {
    if (!path.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) return ProtoError{ProtoErrorCode::FileSystem, "Cannot create folder " + path + ": " + ec.message()};
    }
    // Written whole to a temporary file and renamed over the old one, so a
    // crash never leaves a torn record file.
    const std::string file = path + fileName;
    if (!engine::Files::WriteAtomic(file, std::span<const std::uint8_t>(bytes))) {
        return ProtoError{ProtoErrorCode::FileSystem, "Cannot write " + file};
    }
    return {};
}

ProtoResult<std::optional<ProtoByteArray>> ProtoLoader::ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (std::filesystem::exists(path, ec)) {
            return ProtoError{ProtoErrorCode::FileSystem, "Not a file: " + path};
        }
        return std::optional<ProtoByteArray>{};
    }
    auto bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) return ProtoError{ProtoErrorCode::FileSystem, "Cannot read " + path};
    return std::optional<ProtoByteArray>{std::move(*bytes)};
}

std::optional<ProtoByteArray> ProtoLoader::ReadResource(std::string_view resourcePath) {
    // Resources belong to the running engine; the codec itself needs none, so
    // without one there is simply no resource.
    if (!engine::Runtime::HasCurrent()) return std::nullopt;
    return engine::Resources::LoadBytes(resourcePath);
}

}  // namespace tarnvale
