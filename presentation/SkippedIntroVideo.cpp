#include "presentation/SkippedIntroVideo.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SkippedIntroVideo);

void SkippedIntroVideo::OnCreate() {
    Listen(engine::SceneManager::SceneLoaded, [this](const std::string&) { Init(); });
}

void SkippedIntroVideo::Init() {
    // Said once, for the load that brought the menu.
    if (announced_) return;
    announced_ = true;
    AudioManager::OnIntroVideoEnded();
}

}  // namespace tarnvale
