/*
 * Starts the wave at once and shows it by a preview over the configured points, with movement,
 * input and camera locked. RunQuest brings the camera back to the hero, and
 * PlayBackwardCutSceneDone gives control back.
 */
#include "adventure/KillWaveQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KillWaveQuest::Settings, points, cutSceneSpeedCurve, cutSceneSpeed)
TARNVALE_REGISTER_COMPONENT(KillWaveQuest);

void KillWaveQuest::Init() { SetManualWaves(true); }

void KillWaveQuest::Activate() {
    LockHeroMove(true);
    LockInput(true);
    // The spawn is followed first, so that the wave started next is noticed.
    FollowWaveSpawn();
    RunNextWave();
    SetCameraLock(true);
    StartPreview();
    ShowGameHud(false);
    TutorialQuest::Activate();
}

void KillWaveQuest::RunQuest() {
    FollowWaveEnd();
    ShowBlinkingPoint(EnemiesPoint());
    respawnHeroPosition_ = HeroPosition();
    ReturnCamera(respawnHeroPosition_, settings_.cutSceneSpeedCurve, settings_.cutSceneSpeed);
}

void KillWaveQuest::PlayBackwardCutSceneDone() {
    LockHeroMove(false);
    // Movement is free already; the HUD and the input come back together after 1 second.
    StartRoutine(GiveControlBack(kHudBackDelay));
}

engine::Routine KillWaveQuest::GiveControlBack(float delay) {
    co_await engine::WaitSeconds{delay};
    ShowGameHud(true);
    LockInput(false);
}

void KillWaveQuest::Relese() {
    // Manual wave mode stays on: the next quest starts its own wave.
    RemoveEnemiesPoint();
    DestroyPoints();
    TutorialQuest::Relese();
}

}  // namespace tarnvale
