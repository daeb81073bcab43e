#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextureWidget.h"

namespace tarnvale {

// The expansion check of the first scene on Android: polls until the main
// expansion file is there (offering a download while it is missing), fades
// the progress bar in, and loads the menu straight away, not through the
// loading scene. Elsewhere it does nothing.
class DownloadObb final : public engine::Component {
public:
    struct Settings {
        bool autoDownloadContent = false;
        std::string targetScene = "MenuScene";
        float showProgressBarDuaration = 0.5f;
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<ui::TextureWidget> screen;
        std::vector<std::string> screens;  // texture paths
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void()> OnExternalStorageIsntAvailable;
    static inline engine::StaticEvent<void(DownloadObb&)> OnNeedDownloadContent;

    void StartDownload();

    // The progress bar's alpha while it fades in, and the load's progress after.
    float ProgressAlpha() const { return progressAlpha_; }
    float ProgressValue() const { return progressValue_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Routine Waiting(std::filesystem::path path);
    void SetProgressAlpha(float alpha);

    Settings settings_;
    std::shared_ptr<engine::AsyncOperation> asyncLoading_;
    float progressAlpha_ = 0.0f;
    float progressValue_ = 0.0f;
};

}  // namespace tarnvale
