#include "foundation/flow/DownloadObb.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/services/ExpansionFile.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DownloadObb::Settings, autoDownloadContent, targetScene,
                                                showProgressBarDuaration)
TARNVALE_REGISTER_COMPONENT(DownloadObb);

namespace {
constexpr float kPollSeconds = 0.5f;
}  // namespace

void DownloadObb::StartDownload() { platform::ExpansionFile::StartDownload(); }

void DownloadObb::OnStart() {
    if (!engine::Application::IsAndroid()) return;
    const std::optional<std::filesystem::path> path = platform::ExpansionFile::StoragePath();
    if (!path) {
        Console::Warning("DownloadObb", "OnStart()", "no external storage: the expansion file cannot be found");
        ActionExtension::SafeInvoke(OnExternalStorageIsntAvailable);
        return;
    }
    StartRoutine(Waiting(*path));
    if (platform::ExpansionFile::MainFileExists(*path)) return;
    if (settings_.autoDownloadContent) {
        StartDownload();
    } else {
        ActionExtension::SafeInvoke(OnNeedDownloadContent, *this);
    }
}

void DownloadObb::OnUpdate() {
    if (asyncLoading_) progressValue_ = asyncLoading_->Progress();
}

engine::Routine DownloadObb::Waiting(std::filesystem::path path) {
    while (!platform::ExpansionFile::MainFileExists(path)) co_await engine::WaitSeconds{kPollSeconds};
    if (asyncLoading_) co_return;
    float elapsed = 0.0f;
    while (elapsed < settings_.showProgressBarDuaration) {
        elapsed += engine::Time::DeltaTime();
        progressAlpha_ = std::min(1.0f, elapsed / settings_.showProgressBarDuaration);
        co_await engine::NextFrame{};
    }
    progressAlpha_ = 1.0f;
    Console::Log("DownloadObb", "Waiting()", "the expansion file is there; loading", settings_.targetScene);
    asyncLoading_ = engine::SceneManager::LoadSceneAsync(settings_.targetScene);
    if (!asyncLoading_) co_return;  // the scene manager has logged the unknown scene
    co_await asyncLoading_;
}

}  // namespace tarnvale
