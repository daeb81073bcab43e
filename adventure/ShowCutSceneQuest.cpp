/*
 * Runs a camera preview as a quest step. Activate locks the hero and the input before the preview
 * starts and hides the HUD; RunQuest sends the camera back to the hero, and
 * PlayBackwardCutSceneDone returns control and ends the quest.
 */
#include "adventure/ShowCutSceneQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// A key absent from the scene data keeps its Settings default, so cutSceneSpeed reads 1.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShowCutSceneQuest::Settings, points, cutSceneSpeedCurve, cutSceneSpeed,
                                                hudPanel)
TARNVALE_REGISTER_COMPONENT(ShowCutSceneQuest);

void ShowCutSceneQuest::Init() { SetManualWaves(true); }

void ShowCutSceneQuest::Activate() {
    LockHeroMove(true);
    LockInput(true);
    RunNextWave();
    SetCameraLock(true);
    StartPreview();
    if (HUDPanelControl* hud = settings_.hudPanel.Get()) hud->Hide();
    TutorialQuest::Activate();
}

void ShowCutSceneQuest::RunQuest() {
    ReturnCamera(HeroPosition(), settings_.cutSceneSpeedCurve, settings_.cutSceneSpeed);
}

void ShowCutSceneQuest::PlayBackwardCutSceneDone() {
    LockHeroMove(false);
    if (HUDPanelControl* hud = settings_.hudPanel.Get()) hud->Show();
    LockInput(false);
    SetManualWaves(false);
    Done();
}

void ShowCutSceneQuest::Relese() {
    DestroyPoints();
    TutorialQuest::Relese();
}

}  // namespace tarnvale
