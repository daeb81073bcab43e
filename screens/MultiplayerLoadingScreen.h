/*
 * Shows a multiplayer match being loaded, with one PlayerView per player holding the widgets and
 * one Shown value holding what to write into them. The chosen tip's id is static and therefore
 * shared between instances of the screen.
 */
#pragma once

#include <string>
#include <vector>

#include "combat/HeroType.h"
#include "foundation/flow/LoadingScreen.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextureWidget.h"

namespace tarnvale {

// One player's card on the multiplayer loading screen.
struct PlayerView {
    engine::Ref<ui::Label> name;
    engine::Ref<ui::TextureWidget> heroAvatar;
    engine::Ref<ui::Label> heroLevel;
    engine::Ref<ui::Label> gameWinned;
    engine::Ref<ui::Label> rank;
};

// The multiplayer game's loading screen: a tip and both players' cards.
class MultiplayerLoadingScreen final : public LoadingScreen {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<ui::Label> tip;
        // Localisation keys, not texts; ShowTip translates the chosen one.
        std::vector<std::string> tipIds;
        PlayerView my;
        PlayerView opponent;
    };
    void Configure(const Settings& settings);

    LoadingScreenType Type() const override { return LoadingScreenType::Multiplayer; }
    void PreInit() override;
    void PostInit() override;
    void SceneWasLoaded() override;

    // The reference follows lastTipId_, so its content changes with the next PreInit.
    static const std::string& LastTipId() { return lastTipId_.Get(); }

private:
    // What a card shows of one player.
    struct Shown {
        // These defaults appear on the local player's card when there is no players manager.
        std::string name;
        int heroLevel = 1;
        HeroType hero = HeroType::None;
        int gameWinned = 0;
        int rank = -1;
    };
    void FillViews();
    static void Fill(const PlayerView& view, const Shown& shown);
    void ShowTip();

    Settings settings_;
    // Outlives a single screen, so the next one can pass the last tip to PickNext.
    static inline engine::Static<std::string> lastTipId_{};
};

}  // namespace tarnvale
