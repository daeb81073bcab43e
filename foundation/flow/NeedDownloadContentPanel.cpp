#include "foundation/flow/NeedDownloadContentPanel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NeedDownloadContentPanel::Settings, startDownloadBtn)
TARNVALE_REGISTER_COMPONENT(NeedDownloadContentPanel);

void NeedDownloadContentPanel::OnCreate() {
    Listen(DownloadObb::OnNeedDownloadContent, [this](DownloadObb& loader) {
        loader_ = &loader;
        (void)ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 1.0f);
    });
}

void NeedDownloadContentPanel::OnStart() {
    if (ui::Button* button = settings_.startDownloadBtn.Get()) Listen(button->OnClick(), [this] { StartDownload(); });
}

void NeedDownloadContentPanel::StartDownload() {
    ui::AlphaTween& fade = ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 0.0f);
    fade.OnFinished().Clear();
    fade.OnFinished().Add(*this, [this] {
        if (DownloadObb* loader = loader_.Get()) loader->StartDownload();
    });
}

}  // namespace tarnvale
