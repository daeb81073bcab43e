/*
 * Waits for the Android expansion file, then loads the target scene. OnStart finds the storage
 * path, starts the Waiting routine and, if the file is missing, starts the download or raises an
 * event asking for it. Waiting polls for the file, fades the bar in and begins the load, whose
 * progress OnUpdate then copies to the bar.
 */
#include "foundation/flow/DownloadObb.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/services/ExpansionFile.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DownloadObb::Settings, autoDownloadContent, targetScene,
                                                showProgressBarDuaration, progress, screen, screens)
TARNVALE_REGISTER_COMPONENT(DownloadObb);

namespace {
constexpr float kPollSeconds = 0.5f;
}  // namespace

void DownloadObb::StartDownload() { platform::ExpansionFile::StartDownload(); }

void DownloadObb::OnStart() {
    if (!engine::Application::IsAndroid()) return;
    // With no pictures listed, the widget keeps the texture it has.
    if (!settings_.screens.empty()) {
        if (ui::TextureWidget* widget = settings_.screen.Get()) {
            const int index = engine::Random::Range(0, static_cast<int>(settings_.screens.size()));
            widget->SetTexture(settings_.screens[static_cast<std::size_t>(index)]);
        }
    }
    const std::optional<std::filesystem::path> path = platform::ExpansionFile::StoragePath();
    // Without a path there is nothing to poll, so the routine is not started and no scene is
    // loaded from here.
    if (!path) {
        Console::Warning("DownloadObb", "OnStart()", "no external storage: the expansion file cannot be found");
        ActionExtension::SafeInvoke(OnExternalStorageIsntAvailable);
        return;
    }
    // Started before the file check, so the same routine carries on whether the file is already
    // there or arrives later.
    StartRoutine(Waiting(*path));
    if (platform::ExpansionFile::MainFileExists(*path)) return;
    if (settings_.autoDownloadContent) {
        StartDownload();
    } else {
        // The listener receives this component and can call StartDownload on it.
        ActionExtension::SafeInvoke(OnNeedDownloadContent, *this);
    }
}

void DownloadObb::OnUpdate() {
    // Empty until Waiting has begun the load.
    if (!asyncLoading_) return;
    progressValue_ = asyncLoading_->Progress();
    if (ui::ProgressBar* bar = settings_.progress.Get()) bar->SetValue(progressValue_);
}

void DownloadObb::SetProgressAlpha(float alpha) {
    // Kept even when there is no bar, so ProgressAlpha still follows the fade.
    progressAlpha_ = alpha;
    ui::ProgressBar* bar = settings_.progress.Get();
    if (bar == nullptr) return;
    if (ui::Widget* widget = bar->GetComponent<ui::Widget>()) widget->SetAlpha(alpha);
}

// The path is taken by value because the routine outlives the local variable in OnStart.
engine::Routine DownloadObb::Waiting(std::filesystem::path path) {
    while (!platform::ExpansionFile::MainFileExists(path)) co_await engine::WaitSeconds{kPollSeconds};
    if (asyncLoading_) co_return;
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, which also avoids dividing by it; the full alpha is then set
    // below.
    while (elapsed < settings_.showProgressBarDuaration) {
        elapsed += engine::Time::DeltaTime();
        // The cap catches the last step: 0.6 s elapsed of 0.5 s would otherwise give 1.2.
        SetProgressAlpha(std::min(1.0f, elapsed / settings_.showProgressBarDuaration));
        co_await engine::NextFrame{};
    }
    SetProgressAlpha(1.0f);
    Console::Log("DownloadObb", "Waiting()", "the expansion file is there; loading", settings_.targetScene);
    asyncLoading_ = engine::SceneManager::LoadSceneAsync(settings_.targetScene);
    if (!asyncLoading_) co_return;  // the scene manager has logged the unknown scene
    co_await asyncLoading_;
}

}  // namespace tarnvale
