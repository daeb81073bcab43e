#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "foundation/ui/GamePanels.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// Switches a level's panels: the game panel, the pause panel and the end of
// the game. A level may hold only one set; it then serves both layouts. A
// level that names its sets by template gets only the chosen layout's copy,
// under this object.
class UIGameManager final : public SingletonComponent<UIGameManager> {
public:
    struct Settings {
        engine::Ref<GamePanels> panelsForTablet;
        engine::Ref<GamePanels> panelsForPhone;
        engine::TemplateRef panelsForTabletTemplate;
        engine::TemplateRef panelsForPhoneTemplate;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    GamePanels* CurrentPanels() const { return currentPanels_.Get(); }
    PanelControl* GamePanel() const;

    void ShowGamePanel();
    void ShowPausePanel();
    void ShowEndGamePanel();
    // Every panel of the set but `reserve` is hidden, visible or not.
    void TurnOffAnotherPanels(const PanelControl* reserve);
    void TurnOffAllPanels();

protected:
    void OnCreate() override;

private:
    void ShowOnly(PanelControl* panel);
    GamePanels* MakePanelsFromTemplate(bool mobile);

    Settings settings_;
    engine::Ref<GamePanels> currentPanels_;
};

}  // namespace tarnvale
