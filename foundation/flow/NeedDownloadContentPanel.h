#pragma once

#include "foundation/flow/DownloadObb.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace tarnvale {

// Offers the expansion download when the check finds the file missing; it
// fades out once the player asks and is not offered again in that run.
class NeedDownloadContentPanel final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Button> startDownloadBtn;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kFadeSeconds = 0.1f;

    void StartDownload();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Settings settings_;
    engine::Ref<DownloadObb> loader_;
};

}  // namespace tarnvale
