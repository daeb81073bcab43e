/*
 * Declares a loading screen that keeps a texture widget and a list of picture keys per instance,
 * while the chosen key is static and shared.
 */
#pragma once

#include <vector>

#include "foundation/flow/LoadingScreen.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextureWidget.h"
#include "profile/UITextures.h"

namespace tarnvale {

// The cooperative game's loading screen: a picture, no tip.
class CooperativeLoadingScreen final : public LoadingScreen {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<ui::TextureWidget> screen;
        std::vector<UITextures> screens;
    };
    void Configure(const Settings& settings);

    LoadingScreenType Type() const override { return LoadingScreenType::Cooperative; }
    void PreInit() override;
    void PostInit() override;
    // Nothing to refresh once the scene is there; the picture stays as PostInit set it.
    void SceneWasLoaded() override {}

    static UITextures LoadScreenKey() { return loadScreenKey_.Get(); }

private:
    engine::Ref<ui::TextureWidget> screen_;
    std::vector<UITextures> screens_;
    // Starts at LoadingScreen_1 and is replaced in PreInit; being static, it lets LoadScreenKey()
    // work without an instance.
    static inline engine::Static<UITextures> loadScreenKey_{UITextures::LoadingScreen_1};
};

}  // namespace tarnvale
