/*
 * Reads the package details from the platform on the first query and answers later ones from the
 * stored copies.
 */
#include "foundation/flow/Bundle.h"

#include "platform/engine/Application.h"

namespace tarnvale {

void Bundle::Init() {
    // Off Android m_init stays false and the fields keep their defaults.
    if (m_init.Get() || !engine::Application::IsAndroid()) return;
    m_packageName = engine::Application::PackageName();
    m_versionName = engine::Application::Version();
    m_versionCode = engine::Application::VersionCode();
    m_init = true;
}

std::string Bundle::PackageName() {
    Init();
    return m_packageName.Get();
}

std::string Bundle::VersionName() {
    Init();
    return m_versionName.Get();
}

std::int32_t Bundle::VersionCode() {
    Init();
    return m_versionCode.Get();
}

}  // namespace tarnvale
