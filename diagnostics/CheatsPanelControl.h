#pragma once

#include <string>

#include "combat/HeroType.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// The developer's panel: currency grants, hero levels, adventure stars for
// the tutorial stages, a full profile reset and the frame-rate display switch.
// Each cheat is bound to a button in the scene.
class CheatsPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> fpsButtonTile;
        engine::Ref<engine::GameObject> body;
    };
    void Configure(const Settings& settings);

    static constexpr int kGrant = 10000;
    static constexpr const char* kFirstTutorialStage = "E1_S1_N";

    void Init() override;
    void ShowTrigger();
    void Add10000Gold();
    void Add10000Rune();
    void FoxLevelUp() { LevelUp(HeroType::Fox); }
    void HawkLevelUp() { LevelUp(HeroType::Hawk); }
    void LionLevelUp() { LevelUp(HeroType::Lion); }
    void SalamanderLevelUp() { LevelUp(HeroType::Salamander); }
    void BearLevelUp() { LevelUp(HeroType::Bear); }
    void SnakeLevelUp() { LevelUp(HeroType::Snake); }
    void CrowLevelUp() { LevelUp(HeroType::Crow); }
    void SpiderLevelUp() { LevelUp(HeroType::Spider); }
    void UnlockAllLevels();
    void UnlockFirstTutorial();
    void UnlockSecondTutorial() { UnlockTutorialStages(1); }
    void UnlockThirdTutorial() { UnlockTutorialStages(2); }
    void UnlockFourthTutorial() { UnlockTutorialStages(3); }
    void FinishTutorial();
    void ResetDailyQuest();
    void ResetProfile();
    void ShowFPSTrigger();

    // "hide FPS counter" while the display is on, else "show FPS counter".
    static std::string FpsButtonText();

private:
    void LevelUp(HeroType hero);
    // The first `passed` stages get their first two stars, every other stage an entry.
    void UnlockTutorialStages(std::size_t passed);
    void UpdateFpsButton();

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(CheatsPanelControl::Settings);

}  // namespace tarnvale
