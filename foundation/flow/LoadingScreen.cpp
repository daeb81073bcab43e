#include "foundation/flow/LoadingScreen.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace tarnvale {

void LoadingScreen::Show() { GetGameObject().SetActive(true); }

void LoadingScreen::Hide() {
    GetGameObject().SetActive(false);
    SetProgress(0.0f);
}

void LoadingScreen::SetProgress(float value) { progress_ = std::clamp(value, 0.0f, 1.0f); }

int LoadingScreen::RandomIndex(int count) { return engine::Random::Range(0, count); }

}  // namespace tarnvale
