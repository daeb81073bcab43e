#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Static.h"

namespace tarnvale {

// The application's package name and version, as the platform reports them
// on Android; elsewhere no text and 0.
class Bundle final {
public:
    static std::string PackageName();
    static std::string VersionName();
    static std::int32_t VersionCode();

private:
    static void Init();

    static inline engine::Static<std::string> m_packageName{};
    static inline engine::Static<std::string> m_versionName{};
    static inline engine::Static<std::int32_t> m_versionCode{0};
    static inline engine::Static<bool> m_init{false};
};

}  // namespace tarnvale
