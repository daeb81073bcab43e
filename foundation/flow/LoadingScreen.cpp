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

std::string LoadingScreen::PickNext(const std::vector<std::string>& entries, const std::string& last) {
    if (entries.empty()) return last;
    std::vector<std::string> others = entries;
    if (const auto found = std::find(others.begin(), others.end(), last); found != others.end()) others.erase(found);
    // One entry that was also the last one shown: show it again.
    if (others.empty()) return last;
    return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

}  // namespace tarnvale
