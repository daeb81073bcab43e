#include "foundation/flow/LoadingScreen.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/AtlasCatalogue.h"
#include "profile/AtlasesManager.h"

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

void LoadingScreen::ShowPicture(ui::TextureWidget* widget, UITextures key) {
    if (widget == nullptr) return;
    AtlasesManager* atlases = AtlasesManager::Instance();
    const ui::TextureInfo* texture = atlases == nullptr ? nullptr : atlases->GetTexture(key);
    // A key without a texture shows nothing rather than the last picture.
    widget->SetTexture(texture == nullptr ? std::string() : texture->path);
}

int LoadingScreen::RandomIndex(int count) { return engine::Random::Range(0, count); }

}  // namespace tarnvale
