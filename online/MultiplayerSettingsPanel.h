#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextEntry.h"

namespace tarnvale {

// A lobby with a rune limit and a find/cancel toggle. No screen opens it
// yet, so it is kept to the toggle, the rune limit and the back sound.
class MultiplayerSettingsPanel final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> alertText;
        engine::Ref<ui::TextEntry> runeCount;
        engine::Ref<ui::Button> findGameButton;
        engine::Ref<ui::Label> buttonTitle;
        engine::Ref<ui::Button> backButton;
    };
    void Configure(const Settings& settings);

    static int RuneLimit() { return runeLimit_.Get(); }

    void Init() override { InitFields(); }
    void InitFields();
    void FindGame();
    void ShowPreviousPanel();
    void CreateGame() {}
    bool FindingGame() const { return findingGame_; }

private:
    engine::Ref<ui::Label> alertText_;
    engine::Ref<ui::TextEntry> runeCount_;
    engine::Ref<ui::Button> findGameButton_;
    engine::Ref<ui::Label> buttonTitle_;
    engine::Ref<ui::Button> backButton_;
    bool findingGame_ = false;
    static inline engine::Static<int> runeLimit_{100};
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerSettingsPanel::Settings);

}  // namespace tarnvale
