#include "foundation/flow/LoadingScreen.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/AlphaTween.h"

namespace tarnvale {

void LoadingScreen::Show() {
    GetGameObject().SetActive(true);
    (void)ui::AlphaTween::Start(GetGameObject(), 0.0f, 1.0f);
}

void LoadingScreen::Hide() {
    GetGameObject().SetActive(false);
    (void)ui::AlphaTween::Start(GetGameObject(), 0.0f, 0.0f);
    SetProgress(0.0f);
}

void LoadingScreen::SetProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (ui::ProgressBar* bar = progressBar_.Get()) bar->SetValue(progress_);
}

int LoadingScreen::RandomIndex(int count) { return engine::Random::Range(0, count); }

}  // namespace tarnvale
