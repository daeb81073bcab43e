/*
 * Declares a loading screen whose widgets and candidate lists belong to the instance, while the
 * current tip and picture key are shared statics. Configure supplies the lists, PreInit picks from
 * them, and PostInit and SceneWasLoaded put the result on the widgets.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/flow/LoadingScreen.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "profile/UITextures.h"

namespace tarnvale {

// The usual loading screen: a tip and a picture, both changing at every switch.
class DefaultLoadingScreen final : public LoadingScreen {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<ui::Label> tip;
        // Independent of the screens list: tip and picture are picked separately, so the two lists
        // need not match in length or order.
        std::vector<std::string> tipIds;  // localisation keys
        engine::Ref<ui::TextureWidget> screen;
        std::vector<UITextures> screens;
    };
    void Configure(const Settings& settings);

    LoadingScreenType Type() const override { return LoadingScreenType::Default; }
    void PreInit() override;
    void PostInit() override;
    void SceneWasLoaded() override;

    static const std::string& LastTipId() { return lastTipId_.Get(); }
    static UITextures LoadScreenKey() { return loadScreenKey_.Get(); }

private:
    void ShowTip();

    engine::Ref<ui::Label> tip_;
    engine::Ref<ui::TextureWidget> screen_;
    std::vector<std::string> tipIds_;
    std::vector<UITextures> screens_;

    // The static getters above report the picks of whichever instance ran PreInit last.
    static inline engine::Static<std::string> lastTipId_{};
    static inline engine::Static<UITextures> loadScreenKey_{UITextures::LoadingScreen_1};
};

}  // namespace tarnvale
